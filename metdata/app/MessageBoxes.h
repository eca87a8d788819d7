#pragma once
// The message boxes through which the program shows what its finder and builder code report.
#include <string>

#include "metdata/finder/Notice.h"

namespace wendlor {

void ShowNotice(const Notice& notice);
void ShowNotices(const Notices& notices);
// The usual box of the program: the text, a warning icon and an OK button.
void ShowWarning(const std::string& text);

}  // namespace wendlor
