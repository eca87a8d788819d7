/*
 * Looks up a text by its number in a sorted table fixed at compile time. A lookup is a binary
 * search followed by a check that the row found really has the number asked for, so a number in
 * one of the gaps gives an empty text. Nothing here changes at run time, so lookups need no set-up
 * and no order of calls. Several texts hold printf-style placeholders such as %d and %s, which
 * must change together with the arguments of the code that formats them.
 */
#include "recorder/settings/ResourceStrings.h"

#include <algorithm>
#include <iterator>

namespace reelsp2 {

namespace {

// A plain number and a pointer to a literal, which lets the whole table be constexpr.
struct Entry {
  int id;
  const char* text;  // Windows-1252, as every text the recorder shows
};

// Sorted by number. Captions 123 to 127 must differ from one another: a second recorder reads a
// running one's state back from them. The window titles 148 to 150 begin with "Reelspan", which
// is how a running recorder's window is found.
constexpr Entry kStrings[] = {
    {100, "The automation system could not be started. Reelspan 2 will close."},
    {101, "&About Reelspan 2..."},
    {108, "Install Reelspan 2 version %d.%d.%d%s over the version in the destination folder?"},
    {109, "Pause/Resume Hot Key"},
    {110, "Start/Stop Hot Key"},
    {111, "Single Frame Hot Key"},
    {112, "Shift+"},
    {113, "Ctrl+"},
    {114, "Alt+"},
    {115, "(none)"},
    {116, "This hot key is in use by another program. Choose another key in the Hot Keys tab."},
    {117, "The reserve file %s cannot be created. Check the folder of the AVI file and the free disk space."},
    {119, "Reelspan 2 version %d.%d.%d%s is already installed. Install it again?"},
    {120, "%d frames recorded, %d frames dropped"},
    {123, "Stop"},
    {124, "Start"},
    {125, "Pause"},
    {126, "Resume"},
    {127, "Start Paused"},
    {128, "Pan Lock Hot Key"},
    {129, "Remove Reelspan 2 and all of its settings from this computer?"},
    {134, "(Automatic)"},
    {135, "Uncompressed"},
    {136, "Set every option back to its default value?"},
    {141, "Screen Area"},
    {142, "Hot Keys"},
    {143, "AVI File"},
    {144, "Sound"},
    {148, "Reelspan 2"},
    {149, "Reelspan 2 - Recording"},
    {150, "Reelspan 2 - Paused"},
    {158, "Reelspan 2 Help"},
    {159, "Reelspan 2 Read Me"},
    {160, "Reelspan 2 Home Page"},
    {161, "Uninstall Reelspan 2"},
    {163, "The folder %s cannot be created."},
    {164, "The folder %s cannot be written to."},
    {165, "Some program files could not be copied. Reelspan 2 may not work properly."},
    {169, "Other Options"},
    {171, "Writing to the AVI file failed. The recording was stopped."},
    {172, "Remove all screen notes?"},
    {173, "Screen notes (*.scn)|*.scn|All files (*.*)|*.*||"},
    {174, "Screen Notes"},
    {175, "The screen notes were changed. Save them first?"},
    {176, "The installation folder %s cannot be created."},
    {177, "Reelspan 2 Setup"},
    {184, "Sound is recorded along with the frames."},
    {185, "Sound cannot be recorded when the playback rate differs from the capture rate."},
    {186, "Default sound device"},
    {191, "Sort Notes"},
    {192, "https://www.fenmarch.example/reelspan"},
    {193, "Key pressed"},
    {194, "User name"},
    {195, "Date"},
    {196, "Time"},
    {197, "AVI file name"},
    {198, "AVI file path"},
    {199, "()"},
    {205, "%key%"},
    {206, "%uname%"},
    {207, "%date%"},
    {208, "%time%"},
    {209, "%file%"},
    {210, "%path%"},
    {220, "8 bits"},
    {221, "16 bits"},
    {224, "8000 Hz"},
    {225, "11025 Hz"},
    {226, "22050 Hz"},
    {227, "44100 Hz"},
    {229, "Mono"},
    {230, "Stereo"},
    {27000, "EN"},
    {27016, "The update information could not be read. Check the Internet connection and try again later."},
};

}  // namespace

// The caller gets a string of its own, so changing the result leaves the table alone. An unknown
// number raises no error.
std::string LoadResString(int id) {
  // Relies on ascending numbers: a row added out of order could make existing rows unfindable. The
  // search stops at the first number not below id, so 116 stops at its own row and 118 at the row
  // of 119.
  const auto* found = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                       [](const Entry& e, int key) { return e.id < key; });
  // The end test must come first: a number above 27016 leaves found past the last row, where
  // nothing may be read. For 118 the second test sees 119 and gives the empty string.
  if (found == std::end(kStrings) || found->id != id) return {};
  return found->text;
}

}  // namespace reelsp2
