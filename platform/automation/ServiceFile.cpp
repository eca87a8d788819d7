/*
 * Writes the service file through which the session bus starts a server, and recognises such a
 * start in the program's arguments. RegisterServer joins the path and the text; the Exec line ends
 * with the marker that TakeAutomationMarker later removes.
 */
#include "platform/automation/ServiceFile.h"

#include "platform/base/Path.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace automation {

std::string ServiceFileText(const ClassInfo& cls, const std::string& programPath) {
  std::string quoted = "\"";
  for (char c : programPath) {
    // The characters the bus's reader takes as special inside double quotes.
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return std::string("[D-BUS Service]\nName=") + cls.busName + "\nExec=" + quoted + " " + kAutomationMarker + "\n";
}

std::string UserServiceFilePath(const ClassInfo& cls) {
  const std::string data = base::UserDataFolder();
  if (data.empty()) return {};
  return data + "/dbus-1/services/" + cls.busName + ".service";
}

bool RegisterServer(const ClassInfo& cls, const std::string& programPath) {
  const std::string path = UserServiceFilePath(cls);
  if (path.empty()) return false;
  std::error_code ec;
  // A failure here is not tested, because opening the file below then fails too.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // In the same folder, so the rename replaces the old file in one step and the bus does not read
  // a half-written one.
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ServiceFileText(cls, programPath);
    if (!out.flush()) {
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  std::filesystem::remove(temporary, ec);
  return false;
}

bool TakeAutomationMarker(std::vector<std::string>& arguments) {
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Tries every dash or slash, so "--Automation" matches at its second dash. Only the first
    // matching argument is removed.
    for (size_t at = a.find_first_of("-/"); at != std::string::npos; at = a.find_first_of("-/", at + 1)) {
      const std::string rest = a.substr(at + 1);
      if (rest.rfind("Embedding", 0) == 0 || rest.rfind("Automation", 0) == 0) {
        arguments.erase(arguments.begin() + std::ptrdiff_t(i));
        return true;
      }
    }
  }
  return false;
}

}  // namespace automation
