#pragma once
// The one rule for what a kill or a crash left behind: the temporary files of saves and the
// private folders of extractions, which the next save or extraction beside them removes.
#include <string>
#include <string_view>

namespace base {

enum class TemporaryKind { File, Folder };

// Removes from folder the temporaries of the kind named prefix + six letters or digits (as mkstemp
// and mkdtemp make them) that are ours (same owner) and untouched for ten minutes, so that a save
// or an extraction still at work elsewhere keeps its own. A temporary folder goes only when it
// holds nothing but such files of ours; anything else in it keeps it.
void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix, TemporaryKind kind);

}  // namespace base
