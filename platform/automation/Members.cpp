/*
 * Finds members in a class's table and converts values to a member's type. Both lookups scan in
 * table order and return a pointer into the table itself. ConvertValue settles Empty and text
 * first, then takes every number through a double, which holds each 32-bit integer exactly.
 */
#include "platform/automation/Members.h"

#include <cmath>

namespace automation {

const Member* FindMember(const ClassInfo& cls, int32_t dispid) {
  for (const Member& m : cls.members) {
    if (m.dispid == dispid) return &m;
  }
  return nullptr;
}

const Member* FindMember(const ClassInfo& cls, const std::string& name) {
  for (const Member& m : cls.members) {
    if (name == m.name) return &m;
  }
  return nullptr;
}

namespace {

// The number a value holds, when it holds one.
bool AsNumber(const Value& value, double& number) {
  if (const auto* v = std::get_if<int16_t>(&value)) number = *v;
  else if (const auto* v = std::get_if<int32_t>(&value)) number = *v;
  else if (const auto* v = std::get_if<double>(&value)) number = *v;
  else if (const auto* v = std::get_if<bool>(&value)) number = *v ? -1 : 0;
  else return false;
  return true;
}

}  // namespace

bool ConvertValue(const Value& value, VarType type, Value& converted) {
  if (type == VarType::Empty) {
    converted = std::monostate{};
    return true;
  }
  if (type == VarType::Bstr) {
    if (!std::holds_alternative<std::string>(value)) return false;
    converted = value;
    return true;
  }
  double number = 0;
  // Infinities and NaN have no integer to round to. A refusal leaves converted untouched.
  if (!AsNumber(value, number) || !std::isfinite(number)) return false;
  switch (type) {
    // Keeps the low 16 bits instead of refusing: 40000 becomes -25536.
    case VarType::I2: converted = int16_t(int64_t(std::llround(number)) & 0xFFFF); return true;
    case VarType::I4:
      // The limits apply before rounding, so 2147483647.4 is refused, while 2.5 passes and becomes
      // 3.
      if (number < -2147483648.0 || number > 2147483647.0) return false;
      converted = int32_t(std::llround(number));
      return true;
    case VarType::R8: converted = number; return true;
    case VarType::Bool: converted = number != 0; return true;
    default: return false;
  }
}

}  // namespace automation
