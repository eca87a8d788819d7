#include "platform/system/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace sys {
namespace {

// posix_spawn attributes and file actions, released on every path.
class SpawnSetup {
 public:
  // The program gets standard input, output and error and none of our other descriptors: a plot
  // file, a socket or a pipe left open in it would keep a file locked or a peer waiting after we end.
  // Nor does it inherit our ignoring of SIGPIPE: a pipeline in it ends as pipelines do.
  SpawnSetup() {
    m_actionsOk = posix_spawn_file_actions_init(&m_actions) == 0 &&
                  posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1) == 0;
    m_attributesOk = posix_spawnattr_init(&m_attributes) == 0;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    m_attributesOk = m_attributesOk && posix_spawnattr_setsigdefault(&m_attributes, &defaults) == 0 &&
                     posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF) == 0;
  }
  ~SpawnSetup() {
    if (m_actionsOk) posix_spawn_file_actions_destroy(&m_actions);
    if (m_attributesOk) posix_spawnattr_destroy(&m_attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  bool Ok() const { return m_actionsOk && m_attributesOk; }
  int ChangeFolder(const std::string& folder) {
    return posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str());
  }
  posix_spawn_file_actions_t* Actions() { return &m_actions; }
  posix_spawnattr_t* Attributes() { return &m_attributes; }

 private:
  posix_spawn_file_actions_t m_actions{};
  posix_spawnattr_t m_attributes{};
  bool m_actionsOk = false;
  bool m_attributesOk = false;
};

StartResult Failure(int error) {
  StartResult result;
  result.errorNumber = error;
  result.errorText = std::strerror(error);
  return result;
}

int WaitFor(pid_t pid) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  if (done < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

StartResult StartProgram(const std::vector<std::string>& arguments, const StartOptions& options) {
  if (arguments.empty() || arguments.front().empty()) return Failure(ENOENT);

  SpawnSetup setup;
  if (!setup.Ok()) return Failure(ENOMEM);
  if (!options.workingFolder.empty()) {
    if (int error = setup.ChangeFolder(options.workingFolder); error != 0) return Failure(error);
  }

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // glibc's posix_spawnp reports a program that cannot be executed (missing, not executable, a
  // missing working folder) as its return value, so "started" means the program really runs.
  pid_t pid = 0;
  if (int error = posix_spawnp(&pid, argv[0], setup.Actions(), setup.Attributes(), argv.data(), environ); error != 0) {
    return Failure(error);
  }

  StartResult result;
  result.started = true;
  if (options.wait == StartWait::Wait) {
    result.exitCode = WaitFor(pid);
  } else {
    // Someone must collect the program's exit or it stays a zombie until we end; a blocked
    // waiter per program keeps the caller free and owns nothing else.
    std::thread([pid, ended = options.ended] {
      const int code = WaitFor(pid);
      if (ended) ended(code);
    }).detach();
  }
  return result;
}

StartResult OpenWithDesktop(const std::string& path) { return StartProgram({"xdg-open", path}); }

}  // namespace sys
