/*
 * Serves one object of a class on the session bus to a single client. Publish makes the object
 * reachable, and the first caller running as the same user becomes the client; from then on the
 * bus name is free for another server, and other callers are refused. Messages enter through
 * ObjectBridge and reach ObjectServer::Impl::Handle, which checks the member and its arguments and
 * hands an IncomingCall to the owner's Invoke. The answer goes back when the call gets its Reply,
 * or as an error when it is dropped without one. When the client leaves the bus, Released is
 * called.
 */
#include "platform/automation/AutomationServer.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTimer>
#include <QVariantMap>

#include "platform/automation/BusValues.h"

namespace automation {

namespace {

constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";
// AutomationObject::Create tries again on this error and on no other, so the refusal of a second
// client must keep this name.
constexpr const char* kAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
constexpr const char* kUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
constexpr const char* kUnknownProperty = "org.freedesktop.DBus.Error.UnknownProperty";
constexpr const char* kFailed = "org.freedesktop.DBus.Error.Failed";
// The lifetime call of the class factory: creates the object, answers nothing.
constexpr const char* kCreate = "Create";

}  // namespace

// What one call needs until it is answered. member points into the class's table, which must
// outlive the call.
struct IncomingCall::Impl {
  const Member* member = nullptr;
  Access access = Access::Call;
  std::vector<Value> arguments;
  // Takes the answer: a result, or null with an error text.
  std::function<void(const Value* result, const std::string& error)> answer;
  bool answered = false;
};

IncomingCall::IncomingCall(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}

// A call dropped without a reply is answered with an error here. Without it the caller would wait
// for its timeout, or forever in the case of a longCall member.
IncomingCall::~IncomingCall() {
  if (!m->answered && m->answer) m->answer(nullptr, "The call was not answered.");
}

const Member& IncomingCall::member() const { return *m->member; }
Access IncomingCall::access() const { return m->access; }
const std::vector<Value>& IncomingCall::arguments() const { return m->arguments; }
bool IncomingCall::Answered() const { return m->answered; }

void IncomingCall::Reply(const Value& result) {
  if (m->answered) return;
  // Set before the conversion, so a result of the wrong type uses up the one answer: the caller
  // gets the error, and a later Reply does nothing.
  m->answered = true;
  Value converted;
  // Calls and Gets answer in the member's own type. A Put answers with nothing, since the standard
  // Set call has no result.
  const VarType type = m->access == Access::Call ? m->member->type
                       : m->access == Access::Get ? m->member->type
                                                  : VarType::Empty;
  if (!ConvertValue(result, type, converted)) return m->answer(nullptr, "The result has the wrong type.");
  // The pointer is to a local value, so the answer function must use it before it returns.
  m->answer(&converted, {});
}

namespace {

// Passes Qt's virtual-object callbacks on to a function and describes the class in introspection
// XML built from its member table.
class ObjectBridge : public QDBusVirtualObject {
 public:
  explicit ObjectBridge(const ClassInfo& cls) : m_cls(cls) {}

  std::function<bool(const QDBusMessage& message, const QDBusConnection& connection)> Handle;

  // False tells Qt that the message was not handled here, which is also the outcome while no
  // function is set.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    return Handle && Handle(message, connection);
  }

  // Qt adds the enclosing node element itself, so this returns the interface alone. Create comes
  // first because it is not in the member table.
  QString introspect(const QString&) const override {
    QString xml = QString("<interface name=\"%1\">\n  <method name=\"%2\"/>\n").arg(Text(m_cls.interfaceName), kCreate);
    // Publishes the dispatch identifier with each member, since D-Bus itself knows members by
    // name.
    const auto annotation = [](const Member& m) {
      return QString("    <annotation name=\"net.fenmarch.Automation.DispatchId\" value=\"%1\"/>\n").arg(m.dispid);
    };
    for (const Member& m : m_cls.members) {
      if (m.kind == MemberKind::Property) {
        xml += QString("  <property name=\"%1\" type=\"%2\" access=\"readwrite\">\n").arg(Text(m.name),
                                                                                           BusSignature(m.type));
        xml += annotation(m) + "  </property>\n";
        continue;
      }
      xml += QString("  <method name=\"%1\">\n").arg(Text(m.name));
      for (size_t i = 0; i < m.parameters.size(); ++i) {
        xml += QString("    <arg name=\"arg%1\" type=\"%2\" direction=\"in\"/>\n").arg(i).arg(BusSignature(m.parameters[i]));
      }
      // A method of type Empty has no out argument, in line with Answer, which then sends an empty
      // reply.
      if (m.type != VarType::Empty) {
        xml += QString("    <arg name=\"result\" type=\"%1\" direction=\"out\"/>\n").arg(BusSignature(m.type));
      }
      xml += annotation(m) + "  </method>\n";
    }
    return xml + "</interface>\n";
  }

 private:
  const ClassInfo& m_cls;
};

}  // namespace

struct ObjectServer::Impl {
  explicit Impl(const ClassInfo& c) : cls(c), bridge(c) {}

  const ClassInfo& cls;
  ObjectBridge bridge;
  QDBusConnection connection{QDBusConnection::sessionBus()};
  // The unique name of the client, empty until one is taken. It is never cleared, so a server
  // whose client has left accepts no other.
  QString client;
  // Set while a client is being watched; ClientGone also reads it as the sign that the release is
  // still to be reported.
  std::unique_ptr<QDBusServiceWatcher> watcher;
  ObjectServer* owner = nullptr;

  // Static, and given copies of the connection and message, so that an answer given later does not
  // reach back into the server object. wrapped is set for property reads, whose standard reply is
  // a variant around the value.
  static void Answer(const QDBusConnection& connection, const QDBusMessage& message, const Value* result,
                     const std::string& error, bool wrapped) {
    if (result == nullptr) {
      connection.send(message.createErrorReply(kFailed, QString::fromStdString(error)));
      return;
    }
    QDBusMessage reply = message.createReply();
    if (!std::holds_alternative<std::monostate>(*result)) {
      const QVariant value = ToBus(*result);
      reply << (wrapped ? QVariant::fromValue(QDBusVariant(value)) : value);
    }
    connection.send(reply);
  }

  // The creation: the first caller becomes the client, when it runs as this user.
  bool TakeClient(const QDBusMessage& message) {
    const QString sender = message.service();
    // The bus does not reuse unique names while it runs, so comparing names is enough to recognise
    // the client.
    if (!client.isEmpty()) return sender == client;
    QDBusConnectionInterface* bus = connection.interface();
    const QDBusReply<uint> uid = bus->serviceUid(sender);
    // A refused caller leaves client empty, so the next one can still be taken.
    if (!uid.isValid() || uid.value() != uint(::getuid())) return false;
    client = sender;
    // With the bus name released, the next Create sent to it can start a server of its own instead
    // of reaching this one.
    bus->unregisterService(Text(cls.busName));
    // The watch starts before the check below whether the client is still there. The other way
    // round, a client leaving between the two steps would go unnoticed and the server would never
    // end.
    watcher = std::make_unique<QDBusServiceWatcher>(client, connection, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceUnregistered, [this] { ClientGone(); });
    // A client that is gone already is never heard of again.
    if (!bus->isServiceRegistered(client).value()) QTimer::singleShot(0, [this] { ClientGone(); });
    // Runs while the first message is still being handled, so the owner can set up its object
    // before that message is dispatched or answered.
    if (owner->Created) owner->Created();
    return true;
  }

  void ClientGone() {
    // Both the watcher and the timer set in TakeClient can report the same end; the first clears
    // the watcher and the second stops here, so Released is called once.
    if (!watcher) return;
    watcher.reset();
    if (owner->Released) owner->Released();
  }

  void Dispatch(const QDBusMessage& message, const Member& member, Access access, std::vector<Value> arguments,
                bool wrapped) {
    auto impl = std::make_unique<IncomingCall::Impl>();
    impl->member = &member;
    impl->access = access;
    impl->arguments = std::move(arguments);
    const QDBusConnection c = connection;
    // Holds its own copies of the connection and message, so Invoke may keep the call and answer
    // it after this method has returned.
    impl->answer = [c, message, wrapped](const Value* result, const std::string& error) {
      Answer(c, message, result, error, wrapped);
    };
    auto call = std::make_shared<IncomingCall>(std::move(impl));
    // Without an Invoke the call is destroyed at the end of this method, and its destructor sends
    // the error.
    if (owner->Invoke) owner->Invoke(std::move(call));
  }

  // The arguments in the types the member takes; false, with the caller told, when they do not fit.
  bool ReadArguments(const QDBusMessage& message, const QList<QVariant>& given, const std::vector<VarType>& types,
                     std::vector<Value>& values) {
    // The count is checked first, which keeps types[i] in range. The loop stops at the first
    // misfit, so after false the values are incomplete and must not be used.
    bool fits = given.size() == qsizetype(types.size());
    for (qsizetype i = 0; fits && i < given.size(); ++i) {
      Value value, converted;
      fits = FromBus(given[i], value) && ConvertValue(value, types[size_t(i)], converted);
      values.push_back(std::move(converted));
    }
    if (!fits) connection.send(message.createErrorReply(kInvalidArgs, "The arguments do not fit the member."));
    return fits;
  }

  // Null for an unknown name and also for a method, so a method cannot be read or set through the
  // properties interface.
  const Member* Property(const QString& name) {
    const Member* m = FindMember(cls, name.toStdString());
    return m != nullptr && m->kind == MemberKind::Property ? m : nullptr;
  }

  // Asks the owner for each property in turn and sends one map of names to values. A property
  // answered with an error is left out and does not fail the whole reply.
  void GetAll(const QDBusMessage& message) {
    QVariantMap all;
    for (const Member& m : cls.members) {
      if (m.kind != MemberKind::Property) continue;
      auto impl = std::make_unique<IncomingCall::Impl>();
      impl->member = &m;
      impl->access = Access::Get;
      // Refers to the local map, so Invoke must answer the call and let go of it before returning;
      // it cannot be kept for later as in Dispatch.
      impl->answer = [&all, &m](const Value* result, const std::string&) {
        if (result != nullptr) all.insert(Text(m.name), ToBus(*result));
      };
      // Gets are answered at once; the call is done with when it goes here.
      if (owner->Invoke) owner->Invoke(std::make_shared<IncomingCall>(std::move(impl)));
    }
    connection.send(message.createReply(QVariant::fromValue(all)));
  }

  void HandleProperties(const QDBusMessage& message) {
    const QList<QVariant> args = message.arguments();
    const QString member = message.member();
    // Handled first because GetAll names an interface but no property, which the lookup below
    // requires.
    if (member == "GetAll" && args.size() == 1) return GetAll(message);
    const Member* property = args.size() >= 2 ? Property(args[1].toString()) : nullptr;
    // The null check comes first for a reason: with fewer than two arguments property is null, and
    // args[0] is not touched. An empty interface name is accepted as the class's own.
    if (property == nullptr || (args[0].toString() != Text(cls.interfaceName) && !args[0].toString().isEmpty())) {
      connection.send(message.createErrorReply(kUnknownProperty, "No such property."));
      return;
    }
    if (member == "Get" && args.size() == 2) return Dispatch(message, *property, Access::Get, {}, true);
    std::vector<Value> value;
    if (member == "Set" && args.size() == 3) {
      // On a misfit ReadArguments has already sent the error, so there is nothing left to answer.
      if (ReadArguments(message, {args[2]}, {property->type}, value)) {
        Dispatch(message, *property, Access::Put, std::move(value), false);
      }
      return;
    }
    // Reached when the property exists but the member is neither Get nor Set or has the wrong
    // number of arguments, such as a Set without a value.
    connection.send(message.createErrorReply(kUnknownMethod, "No such member."));
  }

  // True means that the message is dealt with here, even if its answer comes later; false leaves
  // it to Qt.
  bool Handle(const QDBusMessage& message) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    const QString interface = message.interface();
    // Any first call creates the object, so that a peer that only looks at it still ends it.
    if (!TakeClient(message)) {
      connection.send(message.createErrorReply(kAccessDenied, "The object serves the client that created it only."));
      return true;
    }
    // Introspection and the peer's ping are the connection's own.
    if (interface == "org.freedesktop.DBus.Introspectable" || interface == "org.freedesktop.DBus.Peer") return false;
    if (interface == Text(kPropertiesInterface)) {
      HandleProperties(message);
      return true;
    }
    // D-Bus allows a call without an interface name; it is then looked up among the class's
    // members.
    if (!interface.isEmpty() && interface != Text(cls.interfaceName)) {
      connection.send(message.createErrorReply(kUnknownMethod, "No such interface."));
      return true;
    }
    // TakeClient has done the work of creation by now, so only the empty reply is left. The same
    // client may repeat the call and gets the same reply.
    if (message.member() == kCreate) {
      connection.send(message.createReply());
      return true;
    }
    const Member* member = FindMember(cls, message.member().toStdString());
    if (member == nullptr || member->kind != MemberKind::Method) {
      connection.send(message.createErrorReply(kUnknownMethod, "No such member."));
      return true;
    }
    std::vector<Value> arguments;
    if (ReadArguments(message, message.arguments(), member->parameters, arguments)) {
      Dispatch(message, *member, Access::Call, std::move(arguments), false);
    }
    return true;
  }
};

// Nothing is visible on the bus until Publish, which leaves the owner time to set Created,
// Released and Invoke.
ObjectServer::ObjectServer(const ClassInfo& cls) : m(std::make_unique<Impl>(cls)) {
  m->owner = this;
  m->bridge.Handle = [this](const QDBusMessage& message, const QDBusConnection&) { return m->Handle(message); };
}

ObjectServer::~ObjectServer() {
  // The watcher goes first, so that it reports no client's end during the tear-down. The path is
  // unregistered next, while the bridge Qt points to still exists.
  m->watcher.reset();
  m->connection.unregisterObject(Text(m->cls.objectPath));
}

base::Status<AutomationError> ObjectServer::Publish() {
  if (!m->connection.isConnected()) {
    return base::Error<AutomationError>{AutomationError::NoBus, "The session bus cannot be reached.", ""};
  }
  // The object is registered before the name is claimed: a call that started this server is
  // delivered as soon as the name is owned, and it must find the object in place.
  if (!m->connection.registerVirtualObject(Text(m->cls.objectPath), &m->bridge)) {
    return base::Error<AutomationError>{AutomationError::NameTaken, "The object cannot be served.", ""};
  }
  // Without queueing, a second copy fails at once instead of waiting for the name, and no later
  // copy can take the name over. After a failure here the object stays registered until the
  // destructor.
  const auto taken = m->connection.interface()->registerService(
      Text(m->cls.busName), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  if (!taken.isValid() || taken.value() != QDBusConnectionInterface::ServiceRegistered) {
    return base::Error<AutomationError>{AutomationError::NameTaken, "Another copy serves the class already.", ""};
  }
  return {};
}

}  // namespace automation
