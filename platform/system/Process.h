#pragma once
// Starting outside programs. A program is started from an argument list, never through a shell, so
// a path with blanks, quotes or "$(...)" reaches the program as one argument and runs nothing.
#include <functional>
#include <string>
#include <vector>

namespace sys {

enum class StartWait { NoWait, Wait };

struct StartResult {
  bool started = false;
  // When the program could not start: the system's error number (errno) and its text.
  int errorNumber = 0;
  std::string errorText;
  // With StartWait::Wait: the program's exit code, or -1 when it ended by a signal.
  int exitCode = -1;
};

struct StartOptions {
  StartWait wait = StartWait::NoWait;
  // Folder the program starts in; empty keeps the caller's current folder.
  std::string workingFolder;
  // Without a wait: called with the exit code (-1 after a signal) when the program ends, on the
  // thread that waits for it; the caller hands it on to its own thread.
  std::function<void(int exitCode)> ended;
};

// arguments[0] is the program: a path, or a bare name looked up in PATH. An empty list does not
// start. Without a wait the program runs on its own; it is reaped when it ends, leaving nothing
// behind.
StartResult StartProgram(const std::vector<std::string>& arguments, const StartOptions& options = {});

// Opens a document with the desktop's default program for its kind ("xdg-open"), without a wait.
StartResult OpenWithDesktop(const std::string& path);

}  // namespace sys
