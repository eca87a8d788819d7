// A server and its clients on the test's own session bus: the server runs on the test's event
// loop, each client on a thread of its own, as it would in a program of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/automation/AutomationClient.h"
#include "platform/automation/AutomationServer.h"
#include "platform/forms/Application.h"
#include "tests/support/Await.h"

namespace automation {
namespace {

using enum VarType;
// The numbers are the ones Serve switches on; after them come the name, the kind, the result type
// and the argument types. Server and client are given the same table, and values are converted to
// its types on the way.
const Member kTestMembers[] = {
    {1, "Count", MemberKind::Property, I2, {}},
    {2, "Echo", MemberKind::Method, Bstr, {Bstr}},
    {3, "Add", MemberKind::Method, I4, {I4, I4}},
    {4, "Wait", MemberKind::Method, Empty, {}, true},
};
const ClassInfo kTestClass{"Test.Class", "net.fenmarch.Test.Class", "/net/fenmarch/Test/Class", "net.fenmarch.Test.Class",
                           kTestMembers};

class AutomationBus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object must exist before events are processed, and the callbacks are set
    // before Publish so that no client can arrive while they are empty.
    forms::EnsureApplication();
    server.Invoke = [this](const std::shared_ptr<IncomingCall>& call) { Serve(call); };
    server.Created = [this] { ++created; };
    server.Released = [this] { ++released; };
    ASSERT_TRUE(server.Publish()) << "the test runs on a bus of its own";
  }

  // Runs in the server's event loop on the test's thread. std::get throws when a value has another
  // type, so this relies on the arguments already having the types declared in kTestMembers.
  void Serve(const std::shared_ptr<IncomingCall>& call) {
    const std::vector<Value>& args = call->arguments();
    switch (call->member().dispid) {
      case 1:
        // Put and Get share this case, and both answer with the value now stored.
        if (call->access() == Access::Put) count = std::get<int16_t>(args[0]);
        return call->Reply(count);
      case 2:
        // "drop" is never answered: the call goes unanswered.
        if (std::get<std::string>(args[0]) != "drop") call->Reply(args[0]);
        return;
      case 3: return call->Reply(std::get<int32_t>(args[0]) + std::get<int32_t>(args[1]));
      // The timer's copy of call keeps it alive after Serve returns, so the answer can be sent
      // later while the loop goes on running.
      case 4: QTimer::singleShot(waitMs, Qt::PreciseTimer, [call] { call->Reply(); }); return;
    }
  }

  // Runs client on a thread of its own while the server's loop runs here.
  void AsClient(const std::function<void()>& client) {
    // The client blocks until the server answers, and the server answers from the loop below, so
    // the two cannot share a thread. A failed ASSERT in client leaves just that function, so done
    // is still set.
    std::atomic<bool> done{false};
    std::thread thread([&] {
      client();
      done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    thread.join();
    // What the client's end set off arrives here a little later.
    const int before = released;
    testsupport::Await([&] { return released != before; },
                       [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); });
  }

  ObjectServer server{kTestClass};
  int16_t count = 0;
  int waitMs = 0;
  // Counted on the server's thread and read on the client's, hence atomic. count stays on the
  // server's thread and waitMs is set before the client starts, so these are plain.
  std::atomic<int> created{0};
  std::atomic<int> released{0};
};

TEST_F(AutomationBus, TheCreatorPutsGetsAndCallsAndItsReleaseEndsTheObject) {
  AsClient([&] {
    auto object = AutomationObject::Create(kTestClass);
    ASSERT_TRUE(object) << object.error().message;
    // Count is 16 bits wide, so 40000 wraps to 40000 - 65536 = -25536.
    EXPECT_TRUE(object.value()->Put(1, int32_t(40000)));
    auto got = object.value()->Get(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got.value(), Value(int16_t(-25536))) << "16 bits wide";
    // The 16-bit 3 is widened to the declared 32 bits, so Serve can read it as int32_t.
    auto sum = object.value()->Call(3, {int32_t(2), int16_t(3)});
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum.value(), Value(int32_t(5)));
    auto echo = object.value()->Call(2, {std::string("Zürich")});
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo.value(), Value(std::string("Zürich")));
    EXPECT_FALSE(object.value()->Call(3, {std::string("x"), int32_t(1)})) << "wrong argument type";
    EXPECT_FALSE(object.value()->Call(2, {std::string("drop")})) << "an unanswered call fails rather than hangs";
    EXPECT_EQ(created, 1);
    EXPECT_EQ(released, 0);
  });
  EXPECT_EQ(released, 1) << "the client's end is the release";
}

TEST_F(AutomationBus, OtherPeersAreRefusedAndTheNameIsGoneAfterTheCreation) {
  AsClient([&] {
    auto object = AutomationObject::Create(kTestClass);
    ASSERT_TRUE(object);
    auto second = AutomationObject::Create(kTestClass);
    EXPECT_FALSE(second) << "one server serves one creation";

    // A connection of its own is a different peer on the bus, even within one process. It calls
    // the server by its unique name, as the class's name is gone after the creation.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other-peer");
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(object.value()->ServerName()),
                                                       kTestClass.objectPath, kTestClass.interfaceName, "Add");
    call << 1 << 2;
    const QDBusMessage reply = other.call(call);
    EXPECT_EQ(reply.errorName().toStdString(), "org.freedesktop.DBus.Error.AccessDenied");
    QDBusConnection::disconnectFromBus("other-peer");
    EXPECT_TRUE(object.value()->Call(3, {int32_t(1), int32_t(1)})) << "the creator still is served";
  });
  EXPECT_EQ(created, 1);
  EXPECT_EQ(released, 1);
}

TEST_F(AutomationBus, CallsGoToTheCreatedServerAloneAndFailAtTheirTimeout) {
  AsClient([&] {
    auto object = AutomationObject::Create(kTestClass);
    ASSERT_TRUE(object);
    // Unique names on D-Bus begin with a colon.
    EXPECT_EQ(object.value()->ServerName().rfind(':', 0), 0u) << "the server's unique name, not the class's";
    object.value()->SetCallTimeout(300);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(object.value()->Call(2, {std::string("drop")}));
    // The limit lies well under the 25 seconds a D-Bus call waits by default, so a call that fell
    // back to that default would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(object.value()->Call(3, {int32_t(1), int32_t(1)})) << "a late answer leaves later calls alone";
  });
}

TEST_F(AutomationBus, ALongCallIsAnsweredAfterMoreThanTheBusTimeout) {
  // This is two seconds past the 25 second default of D-Bus. The check for 26 seconds leaves one
  // second of slack and shows that the client really waited for the answer.
  waitMs = 27000;
  AsClient([&] {
    auto object = AutomationObject::Create(kTestClass);
    ASSERT_TRUE(object);
    const auto start = std::chrono::steady_clock::now();
    auto waited = object.value()->Call(4);
    EXPECT_TRUE(waited) << waited.error().message;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(26));
  });
}

}  // namespace
}  // namespace automation
