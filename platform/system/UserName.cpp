/*
 * Looks up the effective user's name in the password database; a failed lookup or a missing entry
 * gives an empty string.
 */
#include "platform/system/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace sys {

std::string UserName() {
  struct passwd entry{};
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return found->pw_name != nullptr ? found->pw_name : "";
}

}  // namespace sys
