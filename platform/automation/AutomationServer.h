#pragma once
// The server side of an automation class on the session bus. A server started for automation
// takes the class's bus name, serves the one client whose call reaches it first (the creation)
// and lets the name go at once, so that the next creation starts a server of its own. Calls of
// any other peer are refused; the end of the client's connection is the object's release.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Members.h"
#include "platform/base/Result.h"

namespace automation {

enum class AutomationError { NoBus, NameTaken, NotCreated, CallFailed, WrongType };

enum class Access { Get, Put, Call };

// One call of a member, answered at once or later. A call dropped unanswered fails at the caller.
class IncomingCall {
 public:
  struct Impl;
  explicit IncomingCall(std::unique_ptr<Impl> impl);
  ~IncomingCall();
  IncomingCall(const IncomingCall&) = delete;
  IncomingCall& operator=(const IncomingCall&) = delete;

  const Member& member() const;
  Access access() const;
  // In the member's parameter types; a put's value is the only argument, in the property's type.
  const std::vector<Value>& arguments() const;
  // The result, in the member's type (a put and a method without result take Empty).
  void Reply(const Value& result = {});
  bool Answered() const;

 private:
  std::unique_ptr<Impl> m;
};

class ObjectServer {
 public:
  explicit ObjectServer(const ClassInfo& cls);
  ~ObjectServer();
  ObjectServer(const ObjectServer&) = delete;
  ObjectServer& operator=(const ObjectServer&) = delete;

  // Takes the class's bus name and serves the object; needs the program's event loop.
  base::Status<AutomationError> Publish();
  // Each call of the client, on the user-interface thread, one at a time.
  std::function<void(std::shared_ptr<IncomingCall> call)> Invoke;
  // The object was created: its client is known.
  std::function<void()> Created;
  // The client let the object go: its connection ended.
  std::function<void()> Released;

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

}  // namespace automation
