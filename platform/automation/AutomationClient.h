#pragma once
// The client side of an automation class: an object created through the session bus, which
// starts a server of its own for it, and the calls of its members by dispatch identifier. The
// object's end is its release: the server sees the client go and ends.
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/AutomationServer.h"
#include "platform/automation/Members.h"
#include "platform/base/Result.h"

namespace automation {

class AutomationObject {
 public:
  // Needs the program's application object (no event loop). Fails when the bus or the class
  // cannot be reached or the server does not start.
  static base::Result<std::unique_ptr<AutomationObject>, AutomationError> Create(const ClassInfo& cls);
  ~AutomationObject();
  AutomationObject(const AutomationObject&) = delete;
  AutomationObject& operator=(const AutomationObject&) = delete;

  base::Result<Value, AutomationError> Get(int32_t dispid);
  // value is converted to the property's type.
  base::Status<AutomationError> Put(int32_t dispid, const Value& value);
  // arguments are converted to the member's parameter types; the result is in its result type.
  base::Result<Value, AutomationError> Call(int32_t dispid, const std::vector<Value>& arguments = {});

  // How long a call waits for the server's answer (members that wait for the user excepted);
  // the bus's usual wait until set. A call that is not answered in time fails.
  void SetCallTimeout(int milliseconds);

  // The server's connection on the bus: its unique name, which every call is sent to.
  const std::string& ServerName() const;

  struct Impl;

 private:
  explicit AutomationObject(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m;
};

}  // namespace automation
