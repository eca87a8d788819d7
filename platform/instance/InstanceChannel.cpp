/*
 * Passes request and answer lines between running copies of a program over a Unix socket named
 * after the channel inside a folder only this user can enter. InstanceServer::Listen takes a lock
 * file, uses InstanceClient::Connect to see whether another copy already answers, and only then
 * binds the socket; from there Qt signals feed each complete line to Answer and write back its
 * result. The client side uses plain blocking system calls with a time limit instead of signals.
 * Both sides build the path through SocketPath and check the peer's user id before any text is
 * exchanged.
 */
#include "platform/instance/InstanceChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/base/FileDescriptor.h"

namespace instance {

namespace {

constexpr int kAnswerMs = 5000;
constexpr qint64 kLongestLine = 4096;

// A folder that is ours alone: a real folder (not a link), owned by us, closed to everyone else.
bool IsPrivateFolder(const std::string& path) {
  // lstat looks at the path itself, so a symbolic link fails S_ISDIR even when it points to a good
  // folder. The mask 077 covers the group and other bits: mode 0700 passes, 0750 does not.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The other end of a connected socket runs as this user.
bool PeerIsUs(int64_t descriptor) {
  // The kernel supplies these credentials for the connected socket, so they do not depend on
  // anything the other process sends.
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == ::geteuid();
}

QString SocketPath(const std::string& name) {
  const std::string folder = ChannelFolder();
  if (folder.empty()) return {};
  return QString::fromStdString(folder + "/" + name + ".instance");
}

}  // namespace

std::string ChannelFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    if (IsPrivateFolder(runtime)) return runtime;
  }
  const std::string fallback = "/tmp/runtime-" + std::to_string(::geteuid());
  // An existing folder is accepted at this point because an earlier copy may have made it. Since
  // every user can create names in /tmp, the ownership and mode check below still decides.
  if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(fallback) ? fallback : std::string();
}

struct InstanceServer::Impl {
  QString path;
  std::string name;
  std::unique_ptr<QLocalServer> server;
};

InstanceServer::InstanceServer(const std::string& name) : m_impl(std::make_unique<Impl>()) {
  m_impl->path = SocketPath(name);
  m_impl->name = name;
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listen() {
  if (m_impl->path.isEmpty()) return false;
  // Two copies started at once must not both become the one that answers: the check and the
  // listening go under one lock.
  QLockFile lock(m_impl->path + ".lock");
  lock.setStaleLockTime(10000);
  // Waits up to five seconds for another copy that is starting. The lock is released when Listen
  // returns, by which time the socket is either listening or given up.
  if (!lock.tryLock(5000)) return false;
  // Connecting is the test for a live copy, since the socket file alone may be a leftover. This
  // must come before removeServer, which would otherwise take the path away from a copy that still
  // answers.
  if (InstanceClient::Connect(m_impl->name)) return false;
  // Nobody answers: a socket left by a copy that ended abnormally is removed.
  QLocalServer::removeServer(m_impl->path);
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(m_impl->path)) return false;
  m_impl->server = std::move(server);
  QLocalServer* raw = m_impl->server.get();
  // The server object is both sender and context, so the connection ends with it and the lambda
  // cannot run after raw is destroyed.
  QObject::connect(raw, &QLocalServer::newConnection, raw, [this, raw] {
    while (QLocalSocket* peer = raw->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      if (!PeerIsUs(peer->socketDescriptor())) {
        peer->abort();
        continue;
      }
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
        // One readyRead may bring several lines or part of one; complete lines are answered in
        // order and the rest stays in the socket's buffer until more arrives.
        while (peer->canReadLine()) {
          const std::string request = peer->readLine(kLongestLine).trimmed().toStdString();
          const std::string answer = Answer ? Answer(request) : std::string();
          peer->write(QByteArray::fromStdString(answer + "\n"));
        }
        // A line longer than any request is no request: the peer is dropped.
        if (peer->bytesAvailable() > kLongestLine) peer->abort();
      });
    }
  });
  return true;
}

// A plain socket on this side: a copy that only asks needs no event loop, nor a display.
struct InstanceClient::Impl {
  base::FileDescriptor socket;
  std::string pending;  // read beyond the last answer
};

InstanceClient::InstanceClient(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
InstanceClient::~InstanceClient() = default;

std::unique_ptr<InstanceClient> InstanceClient::Connect(const std::string& name) {
  const QString path = SocketPath(name);
  if (path.isEmpty()) return nullptr;
  const QByteArray bytes = path.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equality is refused too, which leaves room for the terminating zero that the zeroed address
  // already holds.
  if (size_t(bytes.size()) >= sizeof address.sun_path) return nullptr;
  std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
  auto impl = std::make_unique<Impl>();
  impl->socket = base::FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!impl->socket.IsOpen()) return nullptr;
  if (::connect(impl->socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return nullptr;
  if (!PeerIsUs(impl->socket.Get())) return nullptr;
  return std::unique_ptr<InstanceClient>(new InstanceClient(std::move(impl)));
}

bool InstanceClient::Tell(const std::string& request) {
  const std::string line = request + "\n";
  // With MSG_NOSIGNAL a server that has gone away gives a failed send instead of a SIGPIPE that
  // would end this process.
  return ::send(m_impl->socket.Get(), line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size());
}

std::optional<std::string> InstanceClient::Ask(const std::string& request) {
  if (!Tell(request)) return std::nullopt;
  std::string& pending = m_impl->pending;
  // One deadline covers the whole answer, so text arriving in small pieces does not extend the
  // wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
  while (pending.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait{m_impl->socket.Get(), POLLIN, 0};
    if (left.count() <= 0 || ::poll(&wait, 1, int(left.count())) <= 0) return std::nullopt;
    char buffer[512];
    const ssize_t got = ::recv(m_impl->socket.Get(), buffer, sizeof buffer, 0);
    // Zero bytes means the other side closed the connection before finishing its line.
    if (got <= 0 || pending.size() > size_t(kLongestLine)) return std::nullopt;
    pending.append(buffer, size_t(got));
  }
  const size_t end = pending.find('\n');
  std::string answer = pending.substr(0, end);
  // Drops the answer and its newline but keeps what follows, which the next Ask looks at before it
  // polls.
  pending.erase(0, end + 1);
  return answer;
}

}  // namespace instance
