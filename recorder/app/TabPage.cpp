#include "recorder/app/TabPage.h"

namespace reelsp2 {

TabPage::TabPage(forms::Container& dialog, std::string tabText, std::string helpTopic)
    : m_window(dialog), m_tabText(std::move(tabText)), m_helpTopic(std::move(helpTopic)) {
  m_window.SetVisible(false);
}

TabPage::~TabPage() = default;

// A page whose settings have no controls yet has nothing to show again.
void TabPage::Refresh() {}

void TabPage::SetRecordingLock(bool locked) { m_window.SetEnabled(!locked); }

}  // namespace reelsp2
