/*
 * Reads and writes whole files and runs work in child processes for the tests. Run starts a
 * program, gathers both its outputs until they end and only then waits for its exit code;
 * HaveProgram rests on it. InChild runs a function in a fork, so limits and signal settings end
 * with it.
 */
#include "tests/recorder/kit/TestKit.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/base/TextFile.h"

extern char** environ;

namespace testkit {

std::string ReadFile(const std::string& path) {
  auto bytes = base::ReadBytes(path);
  return bytes ? bytes.value() : std::string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  if (!base::WriteBytes(path, bytes)) throw std::runtime_error("cannot write " + path);
}

ProgramRun Run(const std::vector<std::string>& arguments) {
  ProgramRun run;
  int outPipe[2], errPipe[2];
  // O_CLOEXEC keeps the pipes' own descriptors out of the program; the copies made at 1 and 2 lose
  // the flag and stay open.
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return run;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // The parent's write ends are closed by now. If one were open, read would never report the end
  // of the output.
  if (rc == 0) {
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    // Both pipes are served in turn. Reading one to its end first could hang once the program
    // fills the other.
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->append(buffer, size_t(n));
        } else {
          // poll skips a negative descriptor, so a finished pipe no longer wakes the loop.
          fds[i].fd = -1;
          --open;
        }
      }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  return run;
}

bool HaveProgram(const std::string& name) { return Run({name, "-version"}).exitCode == 0; }

int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  // _exit skips exit handlers and the flushing of buffers copied from the parent, whose pending
  // output would otherwise appear twice.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testkit
