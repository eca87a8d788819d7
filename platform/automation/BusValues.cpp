/*
 * Carries values between the variant of the member tables and the QVariant that Qt's D-Bus module
 * marshals. ToBus and BusSignature pair the same types, so a value goes out as its signature
 * announces. FromBus accepts more types than ToBus sends and knows nothing of a member's declared
 * type.
 */
#include "platform/automation/BusValues.h"

#include <QDBusVariant>

namespace automation {

const char* BusSignature(VarType type) {
  switch (type) {
    case VarType::I2: return "n";
    case VarType::I4: return "i";
    case VarType::R8: return "d";
    case VarType::Bool: return "b";
    case VarType::Bstr: return "s";
    default: return "";
  }
}

QVariant ToBus(const Value& value) {
  // The exact C++ type matters, since Qt picks the wire type from it: a short goes out as "n", an
  // int as "i".
  if (const auto* v = std::get_if<int16_t>(&value)) return QVariant::fromValue<short>(*v);
  if (const auto* v = std::get_if<int32_t>(&value)) return QVariant::fromValue<int>(*v);
  if (const auto* v = std::get_if<double>(&value)) return QVariant::fromValue<double>(*v);
  if (const auto* v = std::get_if<bool>(&value)) return QVariant::fromValue<bool>(*v);
  // The bus carries UTF-8 only: bytes that are not become replacement characters.
  if (const auto* v = std::get_if<std::string>(&value)) return QString::fromUtf8(v->data(), qsizetype(v->size()));
  return {};
}

bool FromBus(const QVariant& variant, Value& value) {
  if (variant.metaType() == QMetaType::fromType<QDBusVariant>()) {
    return FromBus(variant.value<QDBusVariant>().variant(), value);
  }
  // Each type lands where its range fits: 65535 as UShort needs I4, 4294967295 as UInt needs R8.
  // 64-bit integers beyond 2^53 lose their lowest digits.
  switch (variant.metaType().id()) {
    case QMetaType::Short: value = int16_t(variant.value<short>()); return true;
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Int: value = int32_t(variant.toInt()); return true;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: value = variant.toDouble(); return true;
    case QMetaType::Bool: value = variant.toBool(); return true;
    case QMetaType::QString: value = variant.toString().toStdString(); return true;
    default: return false;
  }
}

}  // namespace automation
