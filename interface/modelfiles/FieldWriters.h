#pragma once
// Fixed-width fields of model input cards. A value that fits no field fails the writer with the
// message telling why, for the caller to show, and nothing is written: a number cut into its
// whole part or a half-written card would be read by the model as a different value.
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "platform/base/TextFile.h"

namespace tez {

enum class FieldError { DoesNotFit, BadArguments };
using FieldText = base::Result<std::string, FieldError>;
using FieldStatus = base::Status<FieldError>;

// The plain text of a number: up to 15 significant digits, a "0" before a leading point, no
// trailing zeros, no point for whole numbers (0.5, -1.25, 5).
std::string DefaultNumberText(double value);

// n - length blanks and the value's text.
FieldText RightJustifyInteger(int n, long long value);
// As RightJustifyInteger; a value whose text is longer than n takes the first n characters of its
// "0.###" text ("12345.6789" gives "12345.67" in a field of 8), and value becomes what that text
// says. A whole part longer than n does not fit.
FieldText RightJustifyReal(int n, double& value);
// The same for a value that is a text, such as a form field: placed as it stands, blanks
// included; a longer text that is a number is shortened as above and value becomes that text.
// A longer text that is no number does not fit.
FieldText RightJustifyReal(int n, std::string& value);
// The text and blanks up to n.
FieldText LeftJustifyText(int n, const std::string& text);

// N fields of width, each the same value, fieldsPerLine to a line, label before each line. Type
// code "F" alone writes; a value's text must leave at least one blank in its field.
FieldStatus PrintFields(int N, double value, int fieldsPerLine, const std::string& typeCode, int width,
                        base::LineFileWriter& out, const std::string& label);
// values(1..N) in the same layout: "F" real values, "I" whole numbers (zero as blanks), "A" the
// element's text as it stands.
FieldStatus PrintFieldsA(int N, const base::Array1<double>& values, int fieldsPerLine, const std::string& typeCode,
                         int width, base::LineFileWriter& out, const std::string& label);
FieldStatus PrintFieldsA(int N, const base::Array1<std::string>& values, int fieldsPerLine,
                         const std::string& typeCode, int width, base::LineFileWriter& out, const std::string& label);

}  // namespace tez
