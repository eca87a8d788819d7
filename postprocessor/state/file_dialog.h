#pragma once
// The request to the file chooser forms and their answer.
#include <string>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct FileDialogState {
  std::string fileDialogExtension;  // without a dot; "*" lists every file
  std::string fileDialogFolder;
  std::string fileDialogResult;  // empty when cancelled; "XXX" for a multi-select answer
};

inline FileDialogState fileDialog;
inline const StateReset fileDialogReset{fileDialog};

}  // namespace vesk
