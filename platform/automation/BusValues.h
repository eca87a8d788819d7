#pragma once
// Values between the member table's types and the bus's, for the server and the client.
#include <QString>
#include <QVariant>

#include "platform/automation/Members.h"

namespace automation {

// The bus's type code of a value type: "n", "i", "d", "b" or "s"; "" for Empty.
const char* BusSignature(VarType type);
QVariant ToBus(const Value& value);
// Any integer, floating, boolean or text argument (a variant inside unwrapped); false otherwise.
bool FromBus(const QVariant& variant, Value& value);
inline QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace automation
