/*
 * Turns the reason a met-file build stopped into the text of its message box. Two switches give
 * each kind its run-time error number and its description and must stay in step, and
 * BuildErrorText joins both with the place of the failure. The kinds without a number have no
 * description here either.
 */
#include "metdata/builder/BuildError.h"

#include "metdata/finder/FinderText.h"

namespace wendlor {

int ErrorNumber(BuildErrorKind kind) {
  switch (kind) {
    case BuildErrorKind::FileNotFound: return 53;
    case BuildErrorKind::TypeMismatch: return 13;
    case BuildErrorKind::SubscriptOutOfRange: return 9;
    case BuildErrorKind::Overflow: return 6;
    case BuildErrorKind::InputPastEnd: return 62;
    case BuildErrorKind::ReadFailed: return 57;
    case BuildErrorKind::PathAccess: return 75;
    case BuildErrorKind::FieldRefused:
    case BuildErrorKind::CannotWrite:
    case BuildErrorKind::FillFailed: break;
  }
  return 0;
}

std::string ErrorDescription(BuildErrorKind kind) {
  switch (kind) {
    case BuildErrorKind::FileNotFound: return "File not found";
    case BuildErrorKind::TypeMismatch: return "Type mismatch";
    case BuildErrorKind::SubscriptOutOfRange: return "Subscript out of range";
    case BuildErrorKind::Overflow: return "Overflow";
    case BuildErrorKind::InputPastEnd: return "Input past end of file";
    case BuildErrorKind::ReadFailed: return "Device I/O error";
    case BuildErrorKind::PathAccess: return "Path/File access error";
    case BuildErrorKind::FieldRefused:
    case BuildErrorKind::CannotWrite:
    case BuildErrorKind::FillFailed: break;
  }
  return {};
}

// For FieldRefused, CannotWrite and FillFailed the message comes out empty, so the fill builds its
// own errors of such kinds directly.
BuildError MakeBuildError(BuildErrorKind kind, std::string where) {
  return {kind, ErrorDescription(kind), std::move(where)};
}

std::string BuildErrorText(const BuildError& error) {
  int number = ErrorNumber(error.kind);
  // An overflow reads "Error 6", "Overflow" and the place, parted by msgBreak; a kind numbered 0
  // starts with its message.
  std::string text = number != 0 ? "Error " + std::to_string(number) + msgBreak + error.message : error.message;
  if (error.kind != BuildErrorKind::FillFailed && !error.where.empty()) text += msgBreak + error.where;
  return text;
}

}  // namespace wendlor
