#include "platform/instance/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace instance {

namespace {
constexpr int kAnswerMs = 1000;
}  // namespace

struct SingleInstance::Impl {
  QString path;
  std::unique_ptr<QLocalServer> server;
};

SingleInstance::SingleInstance(const std::string& name) : m_impl(std::make_unique<Impl>()) {
  // The runtime folder is the user's own (mode 0700), so no other user reaches the socket.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  m_impl->path = folder + "/" + QString::fromStdString(name) + ".instance";
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::EarlierInstanceFound() {
  // Two copies started at once must not both become the first: the check and the listening go
  // under one lock.
  QLockFile lock(m_impl->path + ".lock");
  lock.setStaleLockTime(10000);
  // Without the lock (a runtime folder that cannot be written) the check still runs, unguarded.
  lock.tryLock(5000);

  QLocalSocket socket;
  socket.connectToServer(m_impl->path);
  if (socket.waitForConnected(kAnswerMs)) {
    socket.write("activate\n");
    socket.waitForBytesWritten(kAnswerMs);
    socket.disconnectFromServer();
    return true;
  }
  // Nobody answers: a socket left by a copy that ended abnormally is removed.
  QLocalServer::removeServer(m_impl->path);
  m_impl->server = std::make_unique<QLocalServer>();
  m_impl->server->setSocketOptions(QLocalServer::UserAccessOption);
  m_impl->server->listen(m_impl->path);
  QObject::connect(m_impl->server.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* later = m_impl->server->nextPendingConnection()) {
      QObject::connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
      if (Activate) Activate();
    }
  });
  return false;
}

}  // namespace instance
