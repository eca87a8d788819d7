/*
 * Ties the update check to the main dialog through a link, two hooks and a worker thread. An
 * automatic check that is due starts the worker, which posts its result back to the dialog's
 * thread, and a later ShowVersionBar call shows the bar if that result is newer. The methods
 * belong on the dialog's thread, because they use the shared state without a lock.
 */
#include "recorder/update/UpdateChecker.h"

#include <cstdlib>
#include <ctime>

#include "recorder/update/CVerBarDlg.h"
#include "recorder/update/CVersionCheckDlg.h"
#include "recorder/update/UpdateCheck.h"

namespace reelsp2 {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

UpdateChecker::UpdateChecker(forms::Form& dialog, forms::Label& status, UpdateCheckHooks& hooks, DialogPost post)
    : lblUpdateCheck(dialog, "Check for updates"), m_dialog(dialog), m_hooks(hooks), m_post(std::move(post)) {
  constexpr double kWidth = 110;
  // The link takes its room from the status label: one at 10, 400 wide, shrinks to 286, and the
  // link spans 300 to 410.
  status.SetWidth(status.Width() - kWidth - 4);
  lblUpdateCheck.Move(status.Left() + status.Width() + 4, status.Top(), kWidth, status.Height());
  lblUpdateCheck.SetAlignment(forms::Alignment::Right);
  lblUpdateCheck.SetForeColor(128 * 65536);
  lblUpdateCheck.SetUnderline(true);
  lblUpdateCheck.SetMousePointer(forms::MousePointer::Hand);
  lblUpdateCheck.Click = [] {
    CVersionCheckDlg check;
    check.ShowModal();
  };
  m_hooks.AutomaticUpdateCheck = [this] { AutomaticCheck(int64_t(std::time(nullptr))); };
  m_hooks.ShowVersionBar = [this] { ShowVersionBar(); };
}

// The hooks capture this, so they are cleared first. The join may wait for a running download, but
// destroying a joinable thread would end the program.
UpdateChecker::~UpdateChecker() {
  m_hooks.AutomaticUpdateCheck = nullptr;
  m_hooks.ShowVersionBar = nullptr;
  if (m_worker.joinable()) m_worker.join();
}

void UpdateChecker::AutomaticCheck(int64_t now) {
  if (updateCheck.VerCheckDays <= 0 || now - updateCheck.lastAttempt <= 60) return;
  updateCheck.lastAttempt = now;
  // The absolute difference also makes a check due when the clock was set back far enough. With 7
  // days the limit is 604800 seconds.
  if (std::llabs(now - updateCheck.Ltch) > int64_t(updateCheck.VerCheckDays) * kSecondsPerDay) StartUpdateCheck();
}

void UpdateChecker::StartUpdateCheck() {
  if (*m_checking) return;
  // The previous worker has already queued its result, so this wait is short; assigning over a
  // joinable thread would end the program.
  if (m_worker.joinable()) m_worker.join();
  *m_checking = true;
  const std::string address = UpdateFileAddress(updateCheck);
  // The worker reads nothing of the state: its result reaches the state as a task queued to the
  // dialog's thread, after whatever that thread is doing.
  m_worker = std::thread([post = m_post, checking = m_checking, address] {
    UpdateFetch fetch = FetchUpdateFile(address);
    const int64_t now = int64_t(std::time(nullptr));
    post([checking, fetch = std::move(fetch), now] {
      FinishUpdateCheck(fetch, now);
      *checking = false;
    });
  });
}

void UpdateChecker::ShowVersionBar() {
  // At most one bar exists, and one closed for good stays away until a successful check resets
  // lvAsked.
  if (m_bar || updateCheck.lvAsked != 0 || !ServerVersionIsNewer(updateCheck)) return;
  m_bar = std::make_unique<CVerBarDlg>(m_dialog, [this] {
    updateCheck.lvAsked = 1;
    SaveUpdateSettings();
    // The bar's own handler is running: it goes once that handler has returned.
    m_post([this, alive = std::weak_ptr<bool>(m_alive)] {
      if (alive.lock()) CloseVersionBar();
    });
  });
}

void UpdateChecker::CloseVersionBar() { m_bar.reset(); }

}  // namespace reelsp2
