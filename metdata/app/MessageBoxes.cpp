/*
 * Turns notices into boxes with an OK button, a list giving one box per notice in order; icons
 * other than Exclamation become none.
 */
#include "metdata/app/MessageBoxes.h"

#include "platform/base/Prompt.h"

namespace wendlor {

void ShowNotice(const Notice& notice) {
  base::MsgBox(notice.text, base::MsgButtons::OK,
               notice.icon == NoticeIcon::Exclamation ? base::MsgIcon::Exclamation : base::MsgIcon::None);
}

void ShowNotices(const Notices& notices) {
  for (const Notice& notice : notices) ShowNotice(notice);
}

void ShowWarning(const std::string& text) { ShowNotice({text, NoticeIcon::Exclamation}); }

}  // namespace wendlor
