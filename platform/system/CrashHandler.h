#pragma once
// What a program leaves behind when a fatal signal ends it. Started from a desktop menu, a program
// that faults ends without a word; with the handler it writes the signal and the calls it was in
// to standard error and to a crash file, then ends by the signal as before (a core dump included).
#include <string>

namespace sys {

// The signals handled: SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT (an uncaught exception or a
// failed assertion ends by SIGABRT). SIGPIPE is ignored: a write to a pipe that nobody reads any
// more (standard error of a program whose terminal or log reader has gone, where the toolkit
// writes its warnings) then fails instead of ending the program without a word. Programs started
// through StartProgram get SIGPIPE's default back.
void InstallCrashHandler(const std::string& program, const std::string& folder);
// The folder of the crash file from now on, for a program that learns its data folder after start;
// an empty folder writes to standard error only.
void SetCrashFolder(const std::string& folder);
// "<folder>/<program>.crash.txt": replaced by each crash, so it tells of the last one.
std::string CrashFilePath(const std::string& program, const std::string& folder);

}  // namespace sys
