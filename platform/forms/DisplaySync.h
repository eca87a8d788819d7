#pragma once
// Waits until the display server has carried out everything the program has sent it so far, so
// that another program reading the screen next sees what was just painted. Nothing to wait for
// without an X display.
namespace forms {

void SyncWithDisplay();

}  // namespace forms
