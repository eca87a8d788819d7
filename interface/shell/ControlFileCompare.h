#pragma once
// File > Compare Control Files: asks for a file in a folder and shows every w2_con*.npt of that
// folder side by side in the comparison window.
#include <memory>

#include "interface/model.h"
#include "interface/shell/frmCompare.h"
#include "platform/forms/MdiArea.h"

namespace tez {

// window: the comparison window, made on the first comparison and reused by later ones; it opens
// inside childArea.
void CompareControlFiles(Model& model, std::unique_ptr<frmCompare>& window, forms::MdiArea& childArea);

}  // namespace tez
