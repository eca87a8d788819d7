#pragma once
// A page of the main dialog's tab control: a panel of controls that the dialog shows while its tab
// is selected. The pages' own controls come with each page's class; the dialog reaches them only
// through these operations.
#include <string>

#include "platform/forms/Panel.h"

namespace reelsp2 {

class TabPage {
 public:
  // tabText: the tab's caption; helpTopic: the name of the page's help topic.
  TabPage(forms::Container& dialog, std::string tabText, std::string helpTopic);
  virtual ~TabPage();
  TabPage(const TabPage&) = delete;
  TabPage& operator=(const TabPage&) = delete;

  const std::string& TabText() const { return m_tabText; }
  const std::string& HelpTopic() const { return m_helpTopic; }
  forms::Panel& Window() { return m_window; }

  // The page's controls show the settings again.
  virtual void Refresh();
  // While a recording runs or is paused the page takes no changes.
  virtual void SetRecordingLock(bool locked);

 private:
  forms::Panel m_window;
  std::string m_tabText;
  std::string m_helpTopic;
};

}  // namespace reelsp2
