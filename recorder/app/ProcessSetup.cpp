#include "recorder/app/ProcessSetup.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/Path.h"
#include "platform/system/CrashHandler.h"

namespace reelsp2 {
namespace {

// $XDG_DATA_HOME/Reelsp2, else ~/.local/share/Reelsp2, made when missing; "" without a home.
std::string DataFolder() {
  const std::string data = base::UserDataFolder();
  if (data.empty()) return {};
  const std::string folder = data + "/Reelsp2";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace

void PrepareProcess() {
  sys::InstallCrashHandler("Reelsp2", DataFolder());
  std::setlocale(LC_NUMERIC, "C");
  // Under a file-size limit the kernel signals a write past it, and the signal's default ends the
  // process at the AVI writer's next reservation, leaving an empty file. Ignored, the write fails
  // like a full disk, which the writer handles by finishing the file at its last whole chunk.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace reelsp2
