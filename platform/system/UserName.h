#pragma once
// The name the user logged in with.
#include <string>

namespace sys {

// Empty when the system does not know it.
std::string UserName();

}  // namespace sys
