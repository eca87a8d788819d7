#pragma once
// The check for a newer version: the state kept in the Vcheck key, the fetch of the update file
// that a worker thread may run, and the hand-over of its outcome to the state.
#include <cstdint>
#include <string>

#include "recorder/engine/UpdateFile.h"
#include "recorder/settings/ProgramVersion.h"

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

}  // namespace reelsp2
