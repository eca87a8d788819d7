/*
 * Maps each report notice to one message box; a warning is a notice whose plain flag is false.
 */
#include "interface/helpers/Warnings.h"

#include "platform/base/Prompt.h"

namespace tez {

void ShowNotice(const Notice& notice) {
  base::MsgBox(notice.text, base::MsgButtons::OK, notice.plain ? base::MsgIcon::None : base::MsgIcon::Exclamation,
               kProgramTitle);
}

void ShowWarning(const std::string& message) { ShowNotice({message, false}); }

}  // namespace tez
