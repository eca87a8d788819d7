#include "platform/system/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <ctime>

#include "platform/base/Path.h"

namespace sys {
namespace {

// Everything the handler reads is set up beforehand in fixed storage: inside the handler only
// calls that are safe there (open, write, close, sigaction, raise) and backtrace, loaded ahead.
constexpr size_t kPathRoom = 4096;
constexpr int kMostFrames = 64;
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

char g_program[256];
// Two paths, swapped by index, so that a new folder never tears the path a handler is reading.
char g_paths[2][kPathRoom];
std::atomic<int> g_currentPath{-1};
volatile sig_atomic_t g_handling = 0;
// A stack of its own, so that a stack overflow can still be told.
alignas(16) char g_alternateStack[64 * 1024];

void Copy(char* to, size_t room, const std::string& text) {
  const size_t n = text.size() < room - 1 ? text.size() : room - 1;
  std::memcpy(to, text.data(), n);
  to[n] = '\0';
}

void Put(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t wrote = ::write(fd, text, left);
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<size_t>(wrote);
  }
}

// Decimal or hexadecimal digits of value, into buffer (at least 24 characters).
const char* Digits(unsigned long long value, unsigned base, char* buffer) {
  char* end = buffer + 23;
  *end = '\0';
  do {
    *--end = "0123456789abcdef"[value % base];
    value /= base;
  } while (value != 0);
  return end;
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

void Report(int fd, int signal, const siginfo_t* info, void* const* frames, int frameCount) {
  char number[24];
  Put(fd, g_program);
  Put(fd, ": fatal signal ");
  Put(fd, Digits(static_cast<unsigned>(signal), 10, number));
  Put(fd, " (");
  Put(fd, SignalName(signal));
  Put(fd, ")");
  // A fault's address, when the fault is the processor's and not a signal sent by a call.
  if (info != nullptr && info->si_code > 0 && signal != SIGABRT) {
    Put(fd, " at address 0x");
    Put(fd, Digits(reinterpret_cast<unsigned long long>(info->si_addr), 16, number));
  }
  Put(fd, ", process ");
  Put(fd, Digits(static_cast<unsigned long long>(::getpid()), 10, number));
  Put(fd, ", time ");
  Put(fd, Digits(static_cast<unsigned long long>(std::time(nullptr)), 10, number));
  Put(fd, "\nBacktrace, innermost call first:\n");
  backtrace_symbols_fd(frames, frameCount, fd);
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  // A second fault while telling of the first ends the program by it at once.
  if (g_handling == 0) {
    g_handling = 1;
    static void* frames[kMostFrames];
    const int frameCount = backtrace(frames, kMostFrames);
    Report(STDERR_FILENO, signal, info, frames, frameCount);
    if (const int current = g_currentPath.load(); current >= 0) {
      const int fd = ::open(g_paths[current], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd >= 0) {
        Report(fd, signal, info, frames, frameCount);
        ::close(fd);
        Put(STDERR_FILENO, "Written to ");
        Put(STDERR_FILENO, g_paths[current]);
        Put(STDERR_FILENO, "\n");
      }
    }
  }
  // The signal's own course: the program ends by it, as it would have without the handler.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

}  // namespace

std::string CrashFilePath(const std::string& program, const std::string& folder) {
  return base::JoinPath(folder, program + ".crash.txt");
}

void SetCrashFolder(const std::string& folder) {
  if (folder.empty()) {
    g_currentPath.store(-1);
    return;
  }
  const int next = g_currentPath.load() == 0 ? 1 : 0;
  Copy(g_paths[next], kPathRoom, CrashFilePath(g_program, folder));
  g_currentPath.store(next);
}

void InstallCrashHandler(const std::string& program, const std::string& folder) {
  Copy(g_program, sizeof g_program, program);
  SetCrashFolder(folder);
  // The first backtrace loads the unwinder, which must not happen inside the handler.
  void* warmUp[1];
  backtrace(warmUp, 1);
  stack_t alternate{};
  alternate.ss_sp = g_alternateStack;
  alternate.ss_size = sizeof g_alternateStack;
  ::sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace sys
