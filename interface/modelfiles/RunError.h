#pragma once
// Numbered failures of tez and how its messages are put together. The numbers are the ones the
// messages have always shown, so users and their notes keep matching them.
#include <string>

namespace tez {

// Joins the parts of every message of tez.
inline const std::string msgBreak = "\r\r";

struct RunError {
  int number = 0;
  std::string description;
  bool operator==(const RunError&) const = default;
};

inline RunError ErrInvalidArgument() { return {5, "Invalid procedure call or argument"}; }
inline RunError ErrOverflow() { return {6, "Overflow"}; }
inline RunError ErrOutOfMemory(const std::string& reason) { return {7, "Out of memory: " + reason}; }
inline RunError ErrSubscript(const std::string& reason = "") {
  return {9, reason.empty() ? "Subscript out of range" : "Subscript out of range: " + reason};
}
inline RunError ErrDivisionByZero() { return {11, "Division by zero"}; }
inline RunError ErrTypeMismatch() { return {13, "Type mismatch"}; }
inline RunError ErrFileNotFound() { return {53, "File not found"}; }
inline RunError ErrInputPastEnd() { return {62, "Input past end of file"}; }
inline RunError ErrPermissionDenied() { return {70, "Permission denied"}; }
inline RunError ErrPathAccess() { return {75, "Path/File access error"}; }
inline RunError ErrObjectNotSet() { return {91, "Object variable not set"}; }

// "Error 53 File not found": how a numbered failure opens its message.
inline std::string ErrorText(const RunError& error) {
  return "Error " + std::to_string(error.number) + " " + error.description;
}

// The message of a file that could not be written: error 75, the path and the system's reason.
inline std::string CannotWriteText(const std::string& path, const std::string& reason) {
  return ErrorText(ErrPathAccess()) + msgBreak + "writing:" + msgBreak + path + msgBreak + reason;
}

}  // namespace tez
