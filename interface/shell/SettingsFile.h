#pragma once
// The settings file tez.ini in the user folder: its lines on creation, the seven tool paths read
// at start, and the Options > Set Paths entries that choose a program and rewrite its key.
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"

namespace tez {

inline const std::string kSettingsSection = "[tez]";

// The section line and the seven key lines that a new file holds, in their order.
std::vector<std::string> DefaultSettingsLines(const std::string& appFolder);

// Creates the file with its default lines when it is missing, after saying so. False, after a
// message, when it cannot be written: tez cannot run without it.
bool CreateSettingsFile(ProgramSettings& s);

// Reads the seven keys in their order, each missing or empty key with its warning, then gives the
// post-processor path its fallback.
void ReadSettings(ProgramSettings& s);

// One entry of Options > Set Paths.
struct SetPathEntry {
  std::string title, filter, key;
  std::string ProgramSettings::*field;
};
// The six entries: "vesk", "aviviewer", "editor", "webbrowser", "psugui", "acrobat".
const SetPathEntry& SetPathEntryOf(const std::string& name);

// Lets the user choose the entry's program; on OK the field takes the path as chosen and its key's
// line is rewritten in the file. A cancel changes nothing.
void SetToolPath(const SetPathEntry& entry, ProgramSettings& s);

}  // namespace tez
