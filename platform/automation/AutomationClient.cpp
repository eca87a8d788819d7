/*
 * Creates an object in a server process over the session bus and passes property reads, writes and
 * method calls to it. Create opens a bus connection for this object alone, calls the class's bus
 * name and keeps the unique name of the server that answered; later messages go to that name. Get,
 * Put and Call look the member up by dispatch identifier, convert the values to its declared
 * types, send a blocking call and convert the answer back. Destroying the object closes its
 * connection, which the server takes as the release.
 */
#include "platform/automation/AutomationClient.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "platform/automation/BusValues.h"

namespace automation {

namespace {

// A server that is starting may take a while to come up on the bus.
constexpr int kCreateTimeoutMs = 30000;
// Creations that reach a server just taken by another client try again.
constexpr int kCreateAttempts = 5;
// Members that wait for the user wait as long as it takes.
constexpr int kNoTimeout = std::numeric_limits<int>::max();

base::Error<AutomationError> Failure(AutomationError kind, const QString& text) {
  return {kind, text.toStdString(), ""};
}

}  // namespace

struct AutomationObject::Impl {
  // Points to the caller's ClassInfo, which must outlive the object: each later call looks up its
  // member there.
  const ClassInfo* cls = nullptr;
  QString connectionName;
  QDBusConnection connection{QString()};
  std::string server;
  int callTimeoutMs = -1;  // the bus's usual wait

  // Qt closes a named connection once its name is dropped and the last copy is gone. The name is
  // dropped here and the connection member goes right after, so a Create that fails also leaves
  // nothing open.
  ~Impl() {
    if (!connectionName.isEmpty()) QDBusConnection::disconnectFromBus(connectionName);
  }

  // Blocks without an event loop. A call that times out also comes back as an error message, so it
  // ends as CallFailed like an error sent by the server.
  base::Result<QDBusMessage, AutomationError> Send(const QDBusMessage& message, int timeoutMs) {
    const QDBusMessage reply = connection.call(message, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
      return Failure(AutomationError::CallFailed, reply.errorName() + ": " + reply.errorMessage());
    }
    return reply;
  }

  // Addressed to the unique name, not the class's bus name, which may by now belong to a server
  // started for another client.
  QDBusMessage Message(const QString& interface, const QString& member) const {
    return QDBusMessage::createMethodCall(QString::fromStdString(server), Text(cls->objectPath), interface, member);
  }

  // For a member without a result the answer's content is ignored. Otherwise exactly one value
  // must come back, and it must convert to the declared type.
  base::Result<Value, AutomationError> Result(const QDBusMessage& reply, VarType type) {
    Value value;
    if (type == VarType::Empty) return value;
    const QList<QVariant> out = reply.arguments();
    Value converted;
    if (out.size() != 1 || !FromBus(out[0], value) || !ConvertValue(value, type, converted)) {
      return Failure(AutomationError::WrongType, "The answer has the wrong type.");
    }
    return converted;
  }
};

AutomationObject::AutomationObject(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
AutomationObject::~AutomationObject() = default;

const std::string& AutomationObject::ServerName() const { return m->server; }

void AutomationObject::SetCallTimeout(int milliseconds) { m->callTimeoutMs = milliseconds; }

base::Result<std::unique_ptr<AutomationObject>, AutomationError> AutomationObject::Create(const ClassInfo& cls) {
  // Qt shares connections by name within the process, so a repeated name would join two objects to
  // one connection, and the server could not tell their ends apart. The counter is atomic so that
  // threads can create objects at the same time.
  static std::atomic<int> objects{0};
  auto impl = std::make_unique<Impl>();
  impl->cls = &cls;
  // A connection of the object's own: closing it is the release.
  impl->connectionName = QString("automation-object-%1").arg(++objects);
  impl->connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, impl->connectionName);
  if (!impl->connection.isConnected()) {
    return Failure(AutomationError::NoBus, "The session bus cannot be reached: " + impl->connection.lastError().message());
  }
  QString lastError;
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    const QDBusMessage create =
        QDBusMessage::createMethodCall(Text(cls.busName), Text(cls.objectPath), Text(cls.interfaceName), "Create");
    const QDBusMessage reply = impl->connection.call(create, QDBus::Block, kCreateTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
      // The sender of the reply is the server's unique name on the bus.
      impl->server = reply.service().toStdString();
      return std::unique_ptr<AutomationObject>(new AutomationObject(std::move(impl)));
    }
    lastError = reply.errorName() + ": " + reply.errorMessage();
    // Access denied means the server reached already has another client. It gives up the bus name
    // when it takes one, so a call shortly after can start a fresh server. Other errors, a timeout
    // among them, would not improve by repeating and end the loop.
    if (reply.errorName() != "org.freedesktop.DBus.Error.AccessDenied") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return Failure(AutomationError::NotCreated, "The object could not be created: " + lastError);
}

base::Result<Value, AutomationError> AutomationObject::Get(int32_t dispid) {
  const Member* member = FindMember(*m->cls, dispid);
  if (member == nullptr || member->kind != MemberKind::Property) {
    return Failure(AutomationError::WrongType, "No such property.");
  }
  QDBusMessage get = m->Message("org.freedesktop.DBus.Properties", "Get");
  get << Text(m->cls->interfaceName) << Text(member->name);
  auto reply = m->Send(get, m->callTimeoutMs);
  if (!reply) return reply.error();
  return m->Result(reply.value(), member->type);
}

base::Status<AutomationError> AutomationObject::Put(int32_t dispid, const Value& value) {
  const Member* member = FindMember(*m->cls, dispid);
  Value converted;
  // The value is checked and converted before anything is sent, so a misfit never reaches the
  // server.
  if (member == nullptr || member->kind != MemberKind::Property || !ConvertValue(value, member->type, converted)) {
    return Failure(AutomationError::WrongType, "No such property of that type.");
  }
  QDBusMessage set = m->Message("org.freedesktop.DBus.Properties", "Set");
  // The standard Set call takes the value as a D-Bus variant, hence the wrapping.
  set << Text(m->cls->interfaceName) << Text(member->name) << QVariant::fromValue(QDBusVariant(ToBus(converted)));
  auto reply = m->Send(set, m->callTimeoutMs);
  if (!reply) return reply.error();
  return {};
}

base::Result<Value, AutomationError> AutomationObject::Call(int32_t dispid, const std::vector<Value>& arguments) {
  const Member* member = FindMember(*m->cls, dispid);
  // The count must match exactly; there are no optional arguments.
  if (member == nullptr || member->kind != MemberKind::Method || arguments.size() != member->parameters.size()) {
    return Failure(AutomationError::WrongType, "No such method with these arguments.");
  }
  QDBusMessage call = m->Message(Text(m->cls->interfaceName), Text(member->name));
  for (size_t i = 0; i < arguments.size(); ++i) {
    Value converted;
    if (!ConvertValue(arguments[i], member->parameters[i], converted)) {
      return Failure(AutomationError::WrongType, "An argument has the wrong type.");
    }
    call << ToBus(converted);
  }
  // Members marked longCall ignore SetCallTimeout: their answer may depend on the user, and the
  // largest int means no time limit to the bus.
  auto reply = m->Send(call, member->longCall ? kNoTimeout : m->callTimeoutMs);
  if (!reply) return reply.error();
  return m->Result(reply.value(), member->type);
}

}  // namespace automation
