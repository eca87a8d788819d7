/*
 * Turns numbers and texts into fixed-width fields, by two routes with different rules on fit. The
 * justify functions return one padded field that may fill its whole width, and for reals they may
 * write the shortened value back into the caller's variable. The print functions write a run of
 * fields to the output file, each with at least one leading blank, and leave their inputs as they
 * were. Both array overloads go through the same type check, bounds check and field layout. Text
 * that can't fit comes back as an error that carries the message and the offending text.
 */
#include "interface/modelfiles/FieldWriters.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "interface/modelfiles/RunError.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

// Shorter and shorter texts of a real value, tried in this order.
constexpr std::array<const char*, 4> kRealPatterns = {"0.###", "0.##", "0.#", "0."};

const std::string kScalarHint = "This can occur, for example, if you have specified a segment length that exceeds 999999. meters";

base::Error<FieldError> TooLong(const std::string& text, int n) {
  std::string message = text + msgBreak + "is too long for a field of " + std::to_string(n) + " as you have specified.";
  return {FieldError::DoesNotFit, message, text};
}

// The first pattern text of value shorter than limit characters.
std::optional<std::string> FittingRealText(double value, size_t limit) {
  // Decimals are given up one at a time until the text is short enough. With a limit of 8,
  // 1234.567 is 8 characters and is passed over, so "1234.57" is used. A limit of 0 fits nothing.
  for (const char* pattern : kRealPatterns) {
    std::string text = base::FormatPattern(value, pattern);
    if (text.size() < limit) return text;
  }
  return std::nullopt;
}

base::Error<FieldError> ScalarTooLong(const std::string& routine, double value, int width) {
  // The message shows the text without decimals, the shortest one tried, so LS is the least length
  // the value could have had.
  std::string whole = base::FormatPattern(value, "0.");
  std::string message = "Error in " + routine + " routine... Length of scalar > length of field available for scalar:" +
                        msgBreak + whole + msgBreak + "LF,LS=" + std::to_string(width) + " " +
                        std::to_string(whole.size()) + msgBreak + kScalarHint;
  return {FieldError::DoesNotFit, message, whole};
}

// Lays out N field texts: the label before the first field of a line, a line end after every
// fieldsPerLine fields and after the last. The whole run is built first and written only when
// every field fits, so a failure leaves no partial card.
FieldStatus WriteRun(int N, int fieldsPerLine, int width, base::LineFileWriter& out, const std::string& label,
                     const std::function<std::optional<base::Error<FieldError>>(int i, std::string& text)>& fieldText) {
  // With N of 10 and 9 fields per line this gives the label, nine fields and a line end, then the
  // label again, one field and a line end. An N of 0 or less gives an empty run and success.
  std::string run;
  int onLine = 0;
  for (int i = 1; i <= N; ++i) {
    std::string text;
    if (auto error = fieldText(i, text)) return *error;
    if (onLine == 0) run += label;
    ++onLine;
    // The subtraction is unsigned, so fieldText must never hand back a text longer than width; a
    // longer one would wrap to a huge count of blanks.
    run += std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
    if (i == N || onLine == fieldsPerLine) {
      run += "\r\n";
      onLine = 0;
    }
  }
  out.Raw(run);
  return {};
}

std::optional<base::Error<FieldError>> CheckBounds(int N, size_t upper) {
  // N is tested for being positive first because a negative N cast to size_t would look like a
  // huge index. The check covers the whole run before any element is read.
  if (N > 0 && static_cast<size_t>(N) > upper) {
    return base::Error<FieldError>{FieldError::BadArguments, ErrorText(ErrSubscript()) + msgBreak + "in PrintFieldsA.",
                                   std::to_string(N)};
  }
  return std::nullopt;
}

// Type "F" of a real value; "I" and "A" of a text already made; each must leave one blank.
std::optional<base::Error<FieldError>> ArrayField(const std::string& typeCode, double number, const std::string& asText,
                                                  int width, std::string& text) {
  if (typeCode == "F") {
    auto fitting = FittingRealText(number, static_cast<size_t>(width));
    if (!fitting) return ScalarTooLong("PrintFieldsA", number, width);
    text = *fitting;
    return std::nullopt;
  }
  text = typeCode == "I" ? base::FormatPattern(number, "#") : asText;
  // The comparison is signed and strict: a text of exactly width characters is refused, since it
  // would touch the field before it.
  if (static_cast<int>(text.size()) < width) return std::nullopt;
  const char* kind = typeCode == "I" ? "integer" : "alpha";
  std::string message = std::string("Error in PrintFields routine... Length of ") + kind +
                        " > length of field requested for " + kind + ":" + msgBreak + text;
  return base::Error<FieldError>{FieldError::DoesNotFit, message, text};
}

// The first n characters of the three-decimal text of a value whose text is longer than n: the
// decimals that do not fit are cut off, not rounded. Cutting into the whole number would write
// another value, so that is refused.
FieldText Shortened(int n, double value, const std::string& text) {
  // With n of 6, 123.45678 becomes "123.457" and is cut to "123.45". A point at index n is still
  // accepted, so n of 3 gives "123". The result can also be shorter than n, as when 0.1234567
  // becomes "0.123", so callers still have to pad it.
  const std::string rounded = base::FormatPattern(value, "0.###");
  if (n < 0 || rounded.find('.') > static_cast<size_t>(n)) return TooLong(text, n);
  return rounded.substr(0, static_cast<size_t>(n));
}

// The print functions treat a type code outside these three as nothing to do: they write no fields
// and return success, before the bounds are looked at.
bool KnownArrayType(const std::string& typeCode) { return typeCode == "F" || typeCode == "I" || typeCode == "A"; }

}  // namespace

// Puts a zero before a bare decimal point, so ".5" becomes "0.5" and "-.5" becomes "-0.5". The
// added character counts towards the field width.
std::string DefaultNumberText(double value) {
  std::string text = base::NumberTextTrimmed(value);
  if (text.starts_with('.')) text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  return text;
}

FieldText RightJustifyInteger(int n, long long value) {
  std::string text = std::to_string(value);
  // A text of exactly n characters passes and gets no blank. A negative n always fails here, which
  // keeps the unsigned padding count below from wrapping.
  if (static_cast<int>(text.size()) > n) return TooLong(text, n);
  return std::string(static_cast<size_t>(n) - text.size(), ' ') + text;
}

FieldText RightJustifyReal(int n, double& value) {
  std::string text = DefaultNumberText(value);
  if (static_cast<int>(text.size()) > n) {
    auto shortened = Shortened(n, value, text);
    if (!shortened) return shortened;
    text = shortened.value();
    // The caller's variable takes the value as written, so later calculations agree with the file:
    // 123.45678 in a field of 6 leaves 123.45 behind. When the text fits or the call fails, value
    // is unchanged.
    value = base::ReadNumber(text);
  }
  return std::string(static_cast<size_t>(n) - text.size(), ' ') + text;
}

FieldText RightJustifyReal(int n, std::string& value) {
  if (static_cast<int>(value.size()) > n) {
    // Only a text that is too long has to be a number, because only a number can lose decimals. A
    // text that fits is padded as it stands, whatever it holds.
    if (!base::IsNumberText(value)) return TooLong(value, n);
    auto shortened = Shortened(n, base::ReadNumber(value), value);
    if (!shortened) return shortened;
    value = shortened.value();
  }
  return std::string(static_cast<size_t>(n) - value.size(), ' ') + value;
}

FieldText LeftJustifyText(int n, const std::string& text) {
  if (static_cast<int>(text.size()) > n) return TooLong(text, n);
  return text + std::string(static_cast<size_t>(n) - text.size(), ' ');
}

FieldStatus PrintFields(int N, double value, int fieldsPerLine, const std::string& typeCode, int width,
                        base::LineFileWriter& out, const std::string& label) {
  // Clamping the width at 0 keeps a negative one from becoming a huge limit. The fit is tested
  // before the type code, so an oversized value fails even for a type that writes nothing.
  auto fitting = FittingRealText(value, static_cast<size_t>(std::max(width, 0)));
  if (!fitting) return ScalarTooLong("PrintFields", value, width);
  if (typeCode != "F") return {};
  // The one fitted text is repeated for all N fields.
  return WriteRun(N, fieldsPerLine, width, out, label, [&](int, std::string& text) {
    text = *fitting;
    return std::optional<base::Error<FieldError>>();
  });
}

FieldStatus PrintFieldsA(int N, const base::Array1<double>& values, int fieldsPerLine, const std::string& typeCode,
                         int width, base::LineFileWriter& out, const std::string& label) {
  if (!KnownArrayType(typeCode)) return {};
  if (auto error = CheckBounds(N, values.Upper())) return *error;
  return WriteRun(N, fieldsPerLine, width, out, label, [&](int i, std::string& text) {
    double number = values[static_cast<size_t>(i)];
    return ArrayField(typeCode, number, DefaultNumberText(number), width, text);
  });
}

FieldStatus PrintFieldsA(int N, const base::Array1<std::string>& values, int fieldsPerLine,
                         const std::string& typeCode, int width, base::LineFileWriter& out, const std::string& label) {
  if (!KnownArrayType(typeCode)) return {};
  if (auto error = CheckBounds(N, values.Upper())) return *error;
  return WriteRun(N, fieldsPerLine, width, out, label, [&](int i, std::string& text) {
    const std::string& element = values[static_cast<size_t>(i)];
    // Types "F" and "I" format the number read from the element, while "A" writes the element's
    // own text unchanged.
    return ArrayField(typeCode, base::ReadNumber(element), element, width, text);
  });
}

}  // namespace tez
