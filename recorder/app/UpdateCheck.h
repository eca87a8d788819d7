#pragma once
// The check for a newer version: the state kept in the Vcheck key, the update file and its
// reading, the fetch that runs on a worker thread, and the automatic check of the main dialog.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/forms/Label.h"
#include "recorder/app/ProgramVersion.h"

namespace reelsp2 {

struct UpdateCheckState {
  ProgramVersion current;
  std::string productName = "Reelspan 2";
  std::string makerName = "Fenmarch";
  std::string homePage;
  // A setting of the Vcheck key ("UpdateAddress"), so that a test or a mirror can serve the file.
  std::string updateAddress = "https://www.fenmarch.example/vers/qz2";
  int32_t machineDefaultInterval = 7;
  // 0 or less: no automatic check; less than 0 also hides the interval in the dialog.
  int32_t VerCheckDays = 7;
  uint32_t lvMajor = 0, lvMinor = 0, lvFix = 0;
  int32_t lvAsked = 0;
  std::string NewVerMsg, NewVerURL, Message, MessageURL;
  int64_t Ltch = 0;
  int64_t lastAttempt = 0;
};
// Read and written on the user-interface thread only; the worker hands its result over.
inline UpdateCheckState updateCheck;

// What an update file says; a key it does not hold stays empty.
struct UpdateFileValues {
  std::optional<uint32_t> major, minor, fix;
  std::optional<std::string> NewVerMsg, NewVerURL, Message, MessageURL;
};
UpdateFileValues ReadUpdateFile(std::string_view bytes);

// The update address, the language suffix (string 27000, none for "EN") and ".txt".
std::string UpdateFileAddress(const UpdateCheckState& state);

// The outcome of one fetch: whether the file came, and what it says.
struct UpdateFetch {
  bool downloaded = false;
  UpdateFileValues values;
};
// Any thread: touches no state.
UpdateFetch FetchUpdateFile(const std::string& address);
// The user-interface thread: a fetch's outcome into the state; true for a successful check.
bool FinishUpdateCheck(const UpdateFetch& fetch, int64_t now);
// The dialog's check, on the caller's thread.
bool UpdateCheckThread();

bool ServerVersionIsNewer(const UpdateCheckState& state);

// The version, the names, the home page (string 192, then "HomePage.url" beside the program),
// the machine default interval and the last attempt, 540 seconds before now; then the Vcheck key.
void InitUpdateCheckState(int64_t now);
void LoadUpdateSettings();
void SaveUpdateSettings();

// Opens a web page in the desktop's browser, when address is a web address.
bool OpenWebPage(const std::string& address);

class CReelspanDlg;
class CVerBarDlg;

// The automatic check, the new-version bar and the command that opens the update-check dialog,
// of one main dialog, which it hooks into.
class UpdateChecker {
 public:
  explicit UpdateChecker(CReelspanDlg& dialog);
  ~UpdateChecker();
  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;

  // The dialog became inactive while stopped.
  void AutomaticCheck(int64_t now);
  void StartUpdateCheck();
  // The other activation changes.
  void ShowVersionBar();
  void CloseVersionBar();
  CVerBarDlg* VersionBar() const { return m_bar.get(); }
  // Whether a check started by StartUpdateCheck has still to hand its result over.
  bool Checking() const { return *m_checking; }

  // At the right of the status line.
  forms::Label lblUpdateCheck;

 private:
  CReelspanDlg& m_dialog;
  std::thread m_worker;
  // Shared with the task the worker queues, which may run after this checker is gone.
  std::shared_ptr<std::atomic<bool>> m_checking = std::make_shared<std::atomic<bool>>(false);
  std::unique_ptr<CVerBarDlg> m_bar;
  // Held while this checker lives, for the tasks it queues to itself.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace reelsp2
