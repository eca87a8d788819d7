#pragma once
// The registration of an automation server with the session bus: a service file that names the
// program the bus starts, with the automation marker, when a client creates an object.
#include <string>
#include <vector>

#include "platform/automation/Members.h"

namespace automation {

// The argument that tells a program the bus started it for a client.
inline constexpr const char* kAutomationMarker = "-Automation";

// The file's text; the program's path is quoted for the bus's own reading of the line.
std::string ServiceFileText(const ClassInfo& cls, const std::string& programPath);
// The user's own service file of the class: "<data folder>/dbus-1/services/<bus name>.service",
// the data folder $XDG_DATA_HOME or ~/.local/share.
std::string UserServiceFilePath(const ClassInfo& cls);
// Writes the user's service file beside its place and renames it over; false when it cannot.
bool RegisterServer(const ClassInfo& cls, const std::string& programPath);

// Whether the arguments carry the automation marker: "Embedding" or "Automation" right after a
// "-" or "/"; the marker's argument is taken out of them.
bool TakeAutomationMarker(std::vector<std::string>& arguments);

}  // namespace automation
