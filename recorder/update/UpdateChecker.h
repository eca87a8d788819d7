#pragma once
// The automatic check, the new-version bar and the link that opens the update-check dialog, of
// one main dialog: the fetch runs on a worker thread, and its outcome reaches the state as a task
// queued to the dialog's thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace reelsp2 {

class CVerBarDlg;

// What the main dialog calls of its update check, set while a checker lives.
struct UpdateCheckHooks {
  // The dialog became inactive while stopped.
  std::function<void()> AutomaticUpdateCheck;
  // The other activation changes.
  std::function<void()> ShowVersionBar;
};

// Runs a task on the dialog's thread after what runs there now, while the dialog lives.
using DialogPost = std::function<void(std::function<void()>)>;

class UpdateChecker {
 public:
  // The checker's link goes at the right of status, which gives it room; hooks are the dialog's.
  UpdateChecker(forms::Form& dialog, forms::Label& status, UpdateCheckHooks& hooks, DialogPost post);
  ~UpdateChecker();
  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;

  void AutomaticCheck(int64_t now);
  void StartUpdateCheck();
  void ShowVersionBar();
  void CloseVersionBar();
  CVerBarDlg* VersionBar() const { return m_bar.get(); }
  // Whether a check started by StartUpdateCheck has still to hand its result over.
  bool Checking() const { return *m_checking; }

  // At the right of the status line.
  forms::Label lblUpdateCheck;

 private:
  forms::Form& m_dialog;
  UpdateCheckHooks& m_hooks;
  DialogPost m_post;
  std::thread m_worker;
  // Shared with the task the worker queues, which may run after this checker is gone.
  std::shared_ptr<std::atomic<bool>> m_checking = std::make_shared<std::atomic<bool>>(false);
  std::unique_ptr<CVerBarDlg> m_bar;
  // Held while this checker lives, for the tasks it queues to itself.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace reelsp2
