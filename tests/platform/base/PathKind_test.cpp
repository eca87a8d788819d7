/*
 * Checks how a path is classified and which message explains why it cannot be read as a file. The
 * first test creates one entry of several kinds in a scratch folder and runs KindOfPath and
 * ReadableFileProblem over them; an empty message means the path is a readable file. The second
 * needs a user bound by file permissions, so under root it does its checking in a child process.
 */
#include "platform/base/PathKind.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "tests/support/ScratchFolder.h"

namespace {

TEST(PathKind, NamesWhatIsAtAPathAndTheWordsThatRefuseIt) {
  testsupport::ScratchFolder scratch;
  const std::string file = scratch.File("a.txt");
  std::ofstream(file) << "x";
  const std::string fifo = scratch.File("pipe.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A link is judged by its target: this one leads nowhere and counts as missing, while the link
  // to a.txt counts as a file.
  const std::string dangling = scratch.File("link.txt");
  ASSERT_EQ(::symlink(scratch.File("gone").c_str(), dangling.c_str()), 0);
  const std::string linked = scratch.File("tofile.txt");
  ASSERT_EQ(::symlink(file.c_str(), linked.c_str()), 0);
  const std::string socketPath = scratch.File("s.sock");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_NE(sock, -1);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path has to fit the fixed array in the address with its terminating zero, so this check
  // must come before the copy.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  // Binding is what creates the socket entry in the folder.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  struct Case {
    std::string path;
    base::PathKind kind;
    std::string message;
  };
  const Case cases[] = {
      {file, base::PathKind::File, ""},
      {linked, base::PathKind::File, ""},
      {scratch.File("none.txt"), base::PathKind::Missing, "File not found: " + scratch.File("none.txt")},
      {file + "/below", base::PathKind::Missing, "File not found: " + file + "/below"},
      {dangling, base::PathKind::Missing, "File not found: " + dangling},
      {scratch.Path(), base::PathKind::Folder, "Not a regular file (a folder): " + scratch.Path()},
      {fifo, base::PathKind::Fifo, "Not a regular file (a FIFO): " + fifo},
      {"/dev/null", base::PathKind::Device, "Not a regular file (a device): /dev/null"},
      {socketPath, base::PathKind::Socket, "Not a regular file (a socket): " + socketPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(base::KindOfPath(c.path), c.kind);
    EXPECT_EQ(base::ReadableFileProblem(c.path), c.message);
  }
  ::close(sock);
}

// A file without read rights, and a file in a folder without search rights, as a user who is not
// root (root reads everything): the test drops to "nobody" in a child when it runs as root.
TEST(PathKind, AFileTheProgramMayNotReadIsUnreadable) {
  testsupport::ScratchFolder scratch;
  const std::string locked = scratch.File("locked.txt");
  std::ofstream(locked) << "x";
  ASSERT_EQ(::chmod(locked.c_str(), 0200), 0);
  const std::string closedFolder = scratch.File("closed");
  ASSERT_EQ(::mkdir(closedFolder.c_str(), 0700), 0);
  // The file is made while the folder can still be entered; the next step takes the search right
  // away, and then even its owner cannot reach it.
  std::ofstream(closedFolder + "/in.txt") << "x";
  ASSERT_EQ(::chmod(closedFolder.c_str(), 0600), 0);
  // Lets the other user pass through the scratch folder. Without it the locked file would be out
  // of reach because of its parent, not because of its own mode.
  ASSERT_EQ(::chmod(scratch.Path().c_str(), 0777), 0);

  auto check = [&] {
    return base::KindOfPath(locked) == base::PathKind::Unreadable &&
           base::ReadableFileProblem(locked) == "Permission denied: " + locked &&
           base::KindOfPath(closedFolder + "/in.txt") == base::PathKind::Unreadable;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(check());
    return;
  }
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // The child leaves through _exit, so it neither runs the scratch folder's destructor nor goes on
  // with the parent's tests. Its status carries the result: 0 passed, 1 failed, 2 could not change
  // user.
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
