/*
 * Fetches a small text file from the update address, merges what it says into the shared
 * updateCheck state and keeps most of that state in the user's registry key. InitUpdateCheckState
 * has to run first, since it sets the defaults that the stored settings then override. A check has
 * two halves: the fetch touches no shared state and may run on a worker, while the finishing half
 * changes and saves the state on the user-interface thread. UpdateCheckThread joins both halves on
 * one thread.
 */
#include "recorder/update/UpdateCheck.h"

#include <cstdio>
#include <ctime>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/network/WebDownload.h"
#include "platform/system/Process.h"
#include "recorder/engine/BlankTrim.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

// An update file is a few lines; a server that sends more is not answering with one.
constexpr int64_t kUpdateFileLimit = int64_t{64} * 1024;
constexpr int kDownloadTimeoutMs = 20000;

std::string VcheckKey() { return AppRegistryPath() + "Vcheck"; }

// A field the file does not give keeps its earlier value, so a file with only a Message leaves the
// known version number unchanged.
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

// The suffix goes between address and extension: a base ending in "qz2" gives "qz2.txt" for "EN",
// and would give "qz2DE.txt" for "DE".
std::string UpdateFileAddress(const UpdateCheckState& state) {
  std::string suffix = LoadResString(27000);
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

// A failed fetch changes nothing, not even Ltch, so it does not count as a check and the next
// automatic one stays due.
bool FinishUpdateCheck(const UpdateFetch& fetch, int64_t now) {
  if (!fetch.downloaded) return false;
  updateCheck.Ltch = now;
  ApplyValues(fetch.values, updateCheck);
  // Lets the version bar appear again after a successful check, even when the user had closed it.
  updateCheck.lvAsked = 0;
  SaveUpdateSettings();
  return true;
}

// Starts no thread, despite its name: the caller waits for the download, which has a timeout of
// 20000 ms.
bool UpdateCheckThread() {
  return FinishUpdateCheck(FetchUpdateFile(UpdateFileAddress(updateCheck)), int64_t(std::time(nullptr)));
}

// An equal version is not newer. The build number is left out, so a beta does not count as older
// than the release with the same three numbers.
bool ServerVersionIsNewer(const UpdateCheckState& state) {
  const ProgramVersion& v = state.current;
  return VersionNumber(v.major, v.minor, v.fix) < VersionNumber(state.lvMajor, state.lvMinor, state.lvFix);
}

void InitUpdateCheckState(int64_t now) {
  updateCheck = UpdateCheckState{};
  updateCheck.current = CurrentVersion();
  updateCheck.homePage = LoadResString(192);
  // Without the file, string 192 stays the home page. With several usable "URL=" lines the last
  // one wins, and a blank one is passed over.
  if (auto lines = base::ReadLines(programFolder + "HomePage.url", kUpdateFileLimit)) {
    for (std::string line : lines.value()) {
      if (line.rfind("URL=", 0) != 0) continue;
      line.erase(0, 4);
      if (!TrimBlanks(line).empty()) updateCheck.homePage = line;
    }
  }
  // A beta checks daily whatever the machine's setting; other builds take the machine's VCD value,
  // or 7 days when it is absent.
  updateCheck.machineDefaultInterval =
      updateCheck.current.build != 0
          ? 1
          : ReadRegDword(registry::Root::LocalMachine,
                         "SOFTWARE\\" + updateCheck.makerName + "\\" + updateCheck.productName, "VCD", 7);
  updateCheck.VerCheckDays = updateCheck.machineDefaultInterval;
  // AutomaticCheck wants more than 60 seconds since the last attempt; 540 lets the first one
  // through at once.
  updateCheck.lastAttempt = now - 540;
  LoadUpdateSettings();
}

// A missing number keeps its current value, while a missing text becomes empty. Only the update
// address keeps its default then.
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
  // The time is stored in 32 bits. Going through uint32_t avoids a negative time from 2038 on:
  // 2200000000 is stored as -2094967296 and read back as 2200000000.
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
  // WriteRegString takes the text before the value name, the reverse of WriteRegDword's order;
  // swapped arguments would still compile.
  WriteRegString(key, updateCheck.NewVerURL, "NewVerURL");
  WriteRegString(key, updateCheck.Message, "Message");
  WriteRegString(key, updateCheck.MessageURL, "MessageURL");
}

// Addresses may come from the downloaded file or HomePage.url, so anything but a web address is
// refused before it reaches the desktop.
bool OpenWebPage(const std::string& address) {
  if (!net::IsWebAddress(address)) return false;
  return sys::OpenWithDesktop(address).started;
}

}  // namespace reelsp2
