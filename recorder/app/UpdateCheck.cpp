/*
 * Fetches a small text file, reads its keys and puts what they say into the shared updateCheck,
 * which is kept in the Vcheck key. The work is split by thread: FetchUpdateFile only builds a
 * result, and FinishUpdateCheck applies and saves it. StartUpdateCheck runs the first on a worker
 * and queues the second to the dialog's thread, while UpdateCheckThread does both for its caller
 * in one go. InitUpdateCheckState resets the whole state, so it belongs before any check.
 * UpdateChecker ties this to the dialog through two callbacks and shows a bar when the stored
 * server version is newer.
 */
#include "recorder/app/UpdateCheck.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/network/WebDownload.h"
#include "platform/system/Process.h"
#include "recorder/app/BlankTrim.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/CVerBarDlg.h"
#include "recorder/app/CVersionCheckDlg.h"
#include "recorder/app/RegistryHelpers.h"
#include "recorder/app/ResourceStrings.h"
#include "recorder/app/state.h"

namespace reelsp2 {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// An update file is a few lines; a server that sends more is not answering with one.
constexpr int64_t kUpdateFileLimit = int64_t{64} * 1024;
constexpr int kDownloadTimeoutMs = 20000;
constexpr size_t kLineLimit = 254;

std::string VcheckKey() { return AppRegistryPath() + "Vcheck"; }

// The numbers given of "Version: ", in their order; fewer than three change only those.
void ReadVersionNumbers(const std::string& text, UpdateFileValues& values) {
  std::istringstream numbers(text);
  std::optional<uint32_t>* fields[] = {&values.major, &values.minor, &values.fix};
  for (auto* field : fields) {
    unsigned long value = 0;
    // Reading stops at the first thing that is not a number. "3 1" sets major and minor and leaves
    // fix empty; "2.5.1" sets only major, because the next read meets the dot.
    if (!(numbers >> value)) return;
    *field = uint32_t(value);
  }
}

// A value the file did not give keeps what the state held before, whether from an earlier check or
// from the registry.
void ApplyValues(const UpdateFileValues& values, UpdateCheckState& state) {
  if (values.major) state.lvMajor = *values.major;
  if (values.minor) state.lvMinor = *values.minor;
  if (values.fix) state.lvFix = *values.fix;
  if (values.NewVerMsg) state.NewVerMsg = *values.NewVerMsg;
  if (values.NewVerURL) state.NewVerURL = *values.NewVerURL;
  if (values.Message) state.Message = *values.Message;
  if (values.MessageURL) state.MessageURL = *values.MessageURL;
}

}  // namespace

UpdateFileValues ReadUpdateFile(std::string_view bytes) {
  UpdateFileValues values;
  struct Key {
    std::string_view name;
    std::optional<std::string> UpdateFileValues::*field;
  };
  // Each name is paired with a pointer to its member, so a further text key needs only a row here.
  // The colon and blank belong to the name and keep "Message: " from matching a "MessageURL: "
  // line.
  static constexpr Key kTextKeys[] = {{"NewVerMsg: ", &UpdateFileValues::NewVerMsg},
                                      {"NewVerURL: ", &UpdateFileValues::NewVerURL},
                                      {"Message: ", &UpdateFileValues::Message},
                                      {"MessageURL: ", &UpdateFileValues::MessageURL}};
  base::ForEachLine(bytes, [&](std::string_view raw) {
    // The cut comes before the trimming, so blanks at the start of a line count towards the limit.
    std::string line(raw.substr(0, kLineLimit));
    TrimBlanks(line);
    if (line.empty() || line[0] == ';') return true;
    if (line.rfind("Version: ", 0) == 0) {
      ReadVersionNumbers(line.substr(9), values);
      return true;
    }
    for (const Key& key : kTextKeys) {
      // A key that appears twice keeps its last value.
      if (line.rfind(key.name, 0) == 0) values.*key.field = line.substr(key.name.size());
    }
    return true;
  });
  return values;
}

std::string UpdateFileAddress(const UpdateCheckState& state) {
  std::string suffix = LoadResString(27000);
  // English has no suffix: "EN" adds just ".txt" to the address, where "DE" would add "DE.txt".
  if (suffix == "EN") suffix.clear();
  return state.updateAddress + suffix + ".txt";
}

UpdateFetch FetchUpdateFile(const std::string& address) {
  UpdateFetch fetch;
  auto bytes = net::DownloadBytes(address, kDownloadTimeoutMs, kUpdateFileLimit);
  if (!bytes) return fetch;
  fetch.downloaded = true;
  fetch.values = ReadUpdateFile(bytes.value());
  return fetch;
}

bool FinishUpdateCheck(const UpdateFetch& fetch, int64_t now) {
  // A failed fetch leaves Ltch alone, so the check stays due and a later automatic attempt can try
  // again.
  if (!fetch.downloaded) return false;
  updateCheck.Ltch = now;
  ApplyValues(fetch.values, updateCheck);
  // Clearing the mark lets the version bar appear again after each successful check, even if the
  // user closed it before.
  updateCheck.lvAsked = 0;
  SaveUpdateSettings();
  return true;
}

// The caller waits here for the whole download.
bool UpdateCheckThread() {
  return FinishUpdateCheck(FetchUpdateFile(UpdateFileAddress(updateCheck)), int64_t(std::time(nullptr)));
}

bool ServerVersionIsNewer(const UpdateCheckState& state) {
  const ProgramVersion& v = state.current;
  // The build number takes no part in the comparison.
  return VersionNumber(v.major, v.minor, v.fix) < VersionNumber(state.lvMajor, state.lvMinor, state.lvFix);
}

void InitUpdateCheckState(int64_t now) {
  updateCheck = UpdateCheckState{};
  updateCheck.current = CurrentVersion();
  updateCheck.homePage = LoadResString(192);
  if (auto lines = base::ReadLines(programFolder + "HomePage.url", kUpdateFileLimit)) {
    for (std::string line : lines.value()) {
      if (line.rfind("URL=", 0) != 0) continue;
      line.erase(0, 4);
      // The loop does not stop at a match, so the last "URL=" line with an address wins; an empty
      // one keeps the earlier home page.
      if (!TrimBlanks(line).empty()) updateCheck.homePage = line;
    }
  }
  // A version with a build number is checked daily; the others take the machine's "VCD" value,
  // with 7 passed as the fallback.
  updateCheck.machineDefaultInterval =
      updateCheck.current.build != 0
          ? 1
          : ReadRegDword(registry::Root::LocalMachine,
                         "SOFTWARE\\" + updateCheck.makerName + "\\" + updateCheck.productName, "VCD", 7);
  updateCheck.VerCheckDays = updateCheck.machineDefaultInterval;
  // AutomaticCheck wants more than 60 seconds since the last attempt. Starting 540 seconds back
  // lets the first one through at once.
  updateCheck.lastAttempt = now - 540;
  // This comes last because the numbers set above are the fallbacks for values the key does not
  // hold.
  LoadUpdateSettings();
}

void LoadUpdateSettings() {
  const std::string key = VcheckKey();
  auto dword = [&](const char* name, int32_t current) {
    return ReadRegDword(registry::Root::CurrentUser, key, name, current);
  };
  auto text = [&](const char* name) { return ReadRegString(registry::Root::CurrentUser, key, name); };
  updateCheck.VerCheckDays = dword("VerCheckDays", updateCheck.VerCheckDays);
  updateCheck.lvAsked = dword("lvAsked", updateCheck.lvAsked);
  updateCheck.lvMajor = uint32_t(dword("lvMajor", int32_t(updateCheck.lvMajor)));
  updateCheck.lvMinor = uint32_t(dword("lvMinor", int32_t(updateCheck.lvMinor)));
  updateCheck.lvFix = uint32_t(dword("lvFix", int32_t(updateCheck.lvFix)));
  // The registry holds 32 bits. Going through uint32_t keeps times after early 2038 positive:
  // 2147483648 is stored as a negative int32_t and comes back as itself.
  updateCheck.Ltch = int64_t(uint32_t(dword("Ltch", int32_t(uint32_t(updateCheck.Ltch)))));
  updateCheck.NewVerURL = text("NewVerURL");
  updateCheck.Message = text("Message");
  updateCheck.MessageURL = text("MessageURL");
  if (std::string address = text("UpdateAddress"); !address.empty()) updateCheck.updateAddress = address;
}

void SaveUpdateSettings() {
  const std::string key = VcheckKey();
  if (updateCheck.VerCheckDays != updateCheck.machineDefaultInterval) {
    WriteRegDword(key, "VerCheckDays", updateCheck.VerCheckDays);
  }
  WriteRegDword(key, "lvAsked", updateCheck.lvAsked);
  WriteRegDword(key, "lvMajor", int32_t(updateCheck.lvMajor));
  WriteRegDword(key, "lvMinor", int32_t(updateCheck.lvMinor));
  WriteRegDword(key, "lvFix", int32_t(updateCheck.lvFix));
  WriteRegDword(key, "Ltch", int32_t(uint32_t(updateCheck.Ltch)));
  // WriteRegString takes the value before the name, the reverse of WriteRegDword.
  WriteRegString(key, updateCheck.NewVerURL, "NewVerURL");
  WriteRegString(key, updateCheck.Message, "Message");
  WriteRegString(key, updateCheck.MessageURL, "MessageURL");
}

bool OpenWebPage(const std::string& address) {
  // The desktop opens more than web pages, so the address is tested first. True means that the
  // opener was started, not that a page appeared.
  if (!net::IsWebAddress(address)) return false;
  return sys::OpenWithDesktop(address).started;
}

UpdateChecker::UpdateChecker(CReelspanDlg& dialog) : lblUpdateCheck(dialog, "Check for updates"), m_dialog(dialog) {
  constexpr double kWidth = 110;
  forms::Label& status = dialog.lblStatus;
  // The status line gives up 114 units, and the label is placed from its new width. With left 10
  // and width 400 the status shrinks to 286 and the label runs from 300 to 410, the old right
  // edge.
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
  dialog.AutomaticUpdateCheck = [this] { AutomaticCheck(int64_t(std::time(nullptr))); };
  dialog.ShowVersionBar = [this] { ShowVersionBar(); };
}

// The callbacks hold this checker and are cleared first. The join then waits out a running fetch,
// since destroying a joinable std::thread ends the program; the dialog must therefore outlive the
// checker.
UpdateChecker::~UpdateChecker() {
  m_dialog.AutomaticUpdateCheck = nullptr;
  m_dialog.ShowVersionBar = nullptr;
  if (m_worker.joinable()) m_worker.join();
}

void UpdateChecker::AutomaticCheck(int64_t now) {
  if (updateCheck.VerCheckDays <= 0 || now - updateCheck.lastAttempt <= 60) return;
  // The attempt is noted even when no check is due, so the dates are compared at most about once a
  // minute.
  updateCheck.lastAttempt = now;
  // With 7 days the limit is 604800 seconds. The absolute difference also makes a check due when
  // the clock was set far back and Ltch lies in the future.
  if (std::llabs(now - updateCheck.Ltch) > int64_t(updateCheck.VerCheckDays) * kSecondsPerDay) StartUpdateCheck();
}

void UpdateChecker::StartUpdateCheck() {
  if (*m_checking) return;
  // The flag is cleared only by the task the worker queues as its last step, so this join is
  // short. Assigning to a thread that is still joinable would end the program.
  if (m_worker.joinable()) m_worker.join();
  *m_checking = true;
  const std::string address = UpdateFileAddress(updateCheck);
  // The worker reads nothing of the state: its result reaches the state as a task queued to the
  // dialog's thread, after whatever that thread is doing.
  m_worker = std::thread([&dialog = m_dialog, checking = m_checking, address] {
    UpdateFetch fetch = FetchUpdateFile(address);
    // Taken when the fetch ends, so a delay in the dialog's queue does not shift the recorded
    // time.
    const int64_t now = int64_t(std::time(nullptr));
    dialog.Post([checking, fetch = std::move(fetch), now] {
      FinishUpdateCheck(fetch, now);
      *checking = false;
    });
  });
}

void UpdateChecker::ShowVersionBar() {
  // One bar at a time, and none once the user has closed it for the version on record.
  if (m_bar || updateCheck.lvAsked != 0 || !ServerVersionIsNewer(updateCheck)) return;
  m_bar = std::make_unique<CVerBarDlg>(m_dialog, [this] {
    // Saved at once, so the bar stays away after a restart too, until the next successful check
    // clears the mark.
    updateCheck.lvAsked = 1;
    SaveUpdateSettings();
    // The bar's own handler is running: it goes once that handler has returned.
    m_dialog.Post([this, alive = std::weak_ptr<bool>(m_alive)] {
      // The weak pointer does not prolong the checker's life: once the checker is gone the lock
      // fails and this is not touched.
      if (alive.lock()) CloseVersionBar();
    });
  });
}

void UpdateChecker::CloseVersionBar() { m_bar.reset(); }

}  // namespace reelsp2
