#pragma once
// An automation class as its server and its clients both know it: the bus name that stands for
// its class identifier, the object and its interface, and the member table with each member's
// dispatch identifier, kind and types. Calls name a member by its dispatch identifier; the bus
// carries its name.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace automation {

// The value types of the members, in the order of Value's alternatives.
enum class VarType { Empty, I2, I4, R8, Bool, Bstr };
// Empty, I2 (16-bit), I4, R8, BOOL (true or false; true is -1 to callers that count it), text.
using Value = std::variant<std::monostate, int16_t, int32_t, double, bool, std::string>;

enum class MemberKind { Property, Method };

struct Member {
  int32_t dispid = 0;
  const char* name = "";
  MemberKind kind = MemberKind::Method;
  VarType type = VarType::Empty;  // a property's type; a method's result
  std::vector<VarType> parameters;
  // Waits for the user: the caller waits for the answer however long it takes.
  bool longCall = false;
};

struct ClassInfo {
  const char* progId = "";
  const char* busName = "";  // the class identifier, as the session bus names it
  const char* objectPath = "";
  const char* interfaceName = "";
  std::span<const Member> members;
};

// Null when the class has no such member.
const Member* FindMember(const ClassInfo& cls, int32_t dispid);
const Member* FindMember(const ClassInfo& cls, const std::string& name);

// The value as type: integers narrowed or widened (16-bit values to their low 16 bits), numbers
// and BOOL into each other (non-zero is true); text only from text. False when it cannot be had.
bool ConvertValue(const Value& value, VarType type, Value& converted);

}  // namespace automation
