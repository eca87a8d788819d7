#pragma once
// The program's user-interface session: one per process, on the thread that runs the forms.
#include <functional>
#include <memory>
#include <string>

namespace forms {

class Application {
 public:
  // Starts the session; title is the default title of message boxes.
  Application(int& argc, char** argv, const std::string& title);
  // Why no session can start here (no display for windows, or one that no X server answers),
  // or "" when one can; the toolkit itself would end the process with an abort instead.
  static std::string StartProblem();
  // For a program's main before its session starts: false, after "program: why" on standard
  // error, when no session can start here.
  static bool CanStart(const std::string& program);
  // Whether the session's windows are on a screen a person sees, not on the offscreen platform of
  // tests and tools, where nobody can answer them.
  static bool OnScreen();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the event loop until Quit; returns the exit code.
  int Run();
  static void Quit(int code = 0);
  // Lets pending window events run, so handlers may be entered again from inside a handler.
  static void DoEvents();
  // The default title of message boxes ("" until a session starts).
  static const std::string& Title();
  static bool Running();
  // A number text read with the user's regional number format (0 when it is not a number there);
  // programs check their locale with it before everything else reads numbers the fixed way.
  static double RegionalNumber(const std::string& text);
  // ended runs when the desktop session ends (the user logs out or the system shuts down): the
  // program must keep what it would lose now, for it may not be asked again.
  static void OnSessionEnd(std::function<void()> ended);
  // The user's Documents folder ("" when unknown).
  static std::string DocumentsFolder();

 private:
  struct Session;
  std::unique_ptr<Session> m_session;
};

// A session for tests and tools that have no main of their own; starts one once and keeps it.
void EnsureApplication(const std::string& title = "test");

}  // namespace forms
