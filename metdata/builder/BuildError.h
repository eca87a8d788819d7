#pragma once
// Why a met-file build stopped. The kinds that the program reports as numbered run-time errors
// carry that number; the message is the description shown after it.
#include <string>

#include "platform/base/Result.h"

namespace wendlor {

enum class BuildErrorKind {
  FileNotFound,         // 53
  TypeMismatch,         // 13: a field that should hold a number does not
  SubscriptOutOfRange,  // 9: a month outside 1 to 12
  Overflow,             // 6: a whole-number field beyond what an integer holds ("9E99" as a year)
  InputPastEnd,         // 62: a file that ends before what must follow
  FieldRefused,         // a value too wide for its column
  ReadFailed,           // 57: the source could not be read to its end
  PathAccess,           // 75: a source that is there but is a folder, a FIFO, a device or unreadable
  CannotWrite,          // the output could not be put in place
  FillFailed,           // the every-hour fill stopped; its message is the whole box text
};
using BuildError = base::Error<BuildErrorKind>;

// The run-time error number of a kind, 0 for the kinds that have none.
int ErrorNumber(BuildErrorKind kind);
// The description that goes with the number ("File not found").
std::string ErrorDescription(BuildErrorKind kind);
BuildError MakeBuildError(BuildErrorKind kind, std::string where);
// The box text of a stopped build: "Error " and the number where there is one, the message, and
// where it happened (the fill's message already says all).
std::string BuildErrorText(const BuildError& error);

}  // namespace wendlor
