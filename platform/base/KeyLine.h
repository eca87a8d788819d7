#pragma once
// Lines of a key and a value: the key fills columns 1 to 20, its last character a colon, and the
// value runs from column 21. The portfolio files are made of them; the post-processor reads and
// writes them, and tez rewrites the lines that name an item's run when it copies a run folder.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

inline constexpr size_t kKeyLineWidth = 20;

// The portfolio lines of an item that name its run: the run's folder and its plot file's name.
inline constexpr char kLocationKey[] = "LOCATION OF FILES  :";
inline constexpr char kRunNameKey[] = "RUN NAME           :";

// Columns 1 to 20, or the whole of a shorter line.
std::string_view KeyOfLine(std::string_view line);
// Everything from column 21 on, as written.
std::string ValueOfLine(std::string_view line);

}  // namespace base
