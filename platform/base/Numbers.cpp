#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <optional>

namespace base {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A value as decimal digits d1 d2 ... with the point after `pointPos` digits (pointPos may be
// negative or beyond the digits), so rounding at a decimal place is exact on the text.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros unless the value is zero ("0")
  int pointPos = 1;

  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The value to `significant` digits, correctly rounded by the C library.
Decimal ToDecimal(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value) && value != 0;
  // to_chars rounds as printf's "%.*e" does and is several times faster, which the side files'
  // millions of numbers feel.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                       significant - 1);
  (void)ec;  // 64 characters hold any double at 17 digits
  const char* e = std::find(buf, end, 'e');
  int exp10 = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exp10);
  d.digits.reserve(static_cast<size_t>(significant));
  for (const char* c = buf; c < e; ++c)
    if (IsDigit(*c)) d.digits.push_back(*c);
  d.pointPos = exp10 + 1;
  return d;
}

// Rounds half away from zero keeping `places` digits after the point.
void RoundAt(Decimal& d, int places) {
  int keep = d.pointPos + places;  // digits kept
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.assign(1, '0');
    d.pointPos = 1;
    return;
  }
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  if (d.digits.empty()) {
    d.digits.assign(1, '0');
    d.pointPos = 1;
  }
}

// The digit at 0-based position index from the leftmost digit, '0' outside the digits.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// Exponent form from 10^significant up and below 10^-4, as the stored files have it.
std::string GeneralText(double value, int significant, bool leadingBlank) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : (leadingBlank ? " Inf" : "Inf");
  std::string sign = std::signbit(value) && value != 0 ? "-" : (leadingBlank ? " " : "");
  if (value == 0) return sign + "0";
  Decimal d = ToDecimal(value, significant);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  int exp10 = d.pointPos - 1;
  bool exponentForm = exp10 >= significant || exp10 < -4;
  std::string out = sign;
  if (exponentForm) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    out += buf;
    return out;
  }
  if (d.pointPos <= 0) {
    out += '.';
    out.append(static_cast<size_t>(-d.pointPos), '0');
    out += d.digits;
  } else if (d.pointPos >= static_cast<int>(d.digits.size())) {
    out += d.digits;
    out.append(d.pointPos - d.digits.size(), '0');
  } else {
    out.append(d.digits, 0, d.pointPos);
    out += '.';
    out.append(d.digits, d.pointPos);
  }
  return out;
}

struct PatternParts {
  std::string prefix, suffix;  // literal text around the number
  int intZeros = 0;            // digits always written before the point
  bool grouping = false;
  bool hasPoint = false;
  int fracMin = 0, fracMax = 0;
  bool hasExponent = false;
  bool exponentPlus = false;
  int expDigits = 0;
  int mantissaIntDigits = 0;  // "0" and "#" before the point, for the exponent form
};

PatternParts ParsePattern(std::string_view pattern) {
  PatternParts p;
  size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) {
    p.prefix = std::string(pattern);
    return p;
  }
  p.prefix = std::string(pattern.substr(0, first));
  size_t i = first;
  bool inFraction = false;
  int fracPos = 0;
  for (; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '0' || c == '#') {
      if (inFraction) {
        ++fracPos;
        p.fracMax = fracPos;
        if (c == '0') p.fracMin = fracPos;
      } else {
        ++p.mantissaIntDigits;
        if (c == '0') ++p.intZeros;
      }
    } else if (c == '.' && !inFraction) {
      inFraction = true;
      p.hasPoint = true;
    } else if (c == ',' && !inFraction) {
      p.grouping = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < pattern.size() && (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
      p.hasExponent = true;
      p.exponentPlus = pattern[i + 1] == '+';
      i += 2;
      while (i < pattern.size() && pattern[i] == '0') {
        ++p.expDigits;
        ++i;
      }
      break;
    } else {
      break;
    }
  }
  p.suffix = std::string(pattern.substr(std::min(i, pattern.size())));
  return p;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

}  // namespace

namespace {

// Digits with at most one point and at most 15 significant digits: the digits as a whole number,
// exact in a double, divided by an exact power of ten, which IEEE division rounds correctly, so the
// value equals the full conversion's. Fixed-column files are mostly such numbers; nullopt for the
// rest.
std::optional<double> ExactDecimal(std::string_view digits) {
  constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  uint64_t mantissa = 0;
  int significant = 0, decimals = 0;
  bool afterPoint = false;
  for (char c : digits) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (mantissa != 0 || c != '0') ++significant;
    if (significant > 15) return std::nullopt;
    mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
    if (afterPoint) ++decimals;
  }
  if (decimals > 22) return std::nullopt;
  return static_cast<double>(mantissa) / kPowers[decimals];
}

}  // namespace

double ReadNumber(std::string_view text) {
  // Most texts hold nothing to skip; those are read where they lie.
  const bool skips = std::any_of(text.begin(), text.end(), IsSkipped);
  std::string skipped;
  if (skips) {
    skipped.reserve(text.size());
    for (char c : text)
      if (!IsSkipped(c)) skipped.push_back(c);
  }
  const std::string_view clean = skips ? std::string_view(skipped) : text;
  size_t i = 0;
  bool negative = false;
  if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) negative = clean[i++] == '-';
  size_t start = i;
  bool digits = false, point = false;
  while (i < clean.size()) {
    if (IsDigit(clean[i])) {
      digits = true;
    } else if (clean[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  const bool exponentFollows =
      i < clean.size() && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd');
  if (!exponentFollows) {
    if (const auto fast = ExactDecimal(clean.substr(start, i - start))) {
      return negative ? -*fast : *fast;
    }
  }
  std::string number(clean.substr(start, i - start));
  if (i < clean.size() && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) exponent += clean[j++];
    size_t expStart = j;
    while (j < clean.size() && IsDigit(clean[j])) exponent += clean[j++];
    if (j > expStart) number += exponent;
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large gives infinity (a later conversion refuses it); too small gives zero.
    value = number.find("e-") != std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

bool IsNumberText(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < e; ++i) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < e && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expStart = i;
    while (i < e && IsDigit(text[i])) ++i;
    if (i == expStart) return false;
  }
  return i == e;
}

bool ToInt16(double value, int16_t& out) {
  int32_t wide;
  if (!ToInt32(value, wide) || wide < -32768 || wide > 32767) return false;
  out = static_cast<int16_t>(wide);
  return true;
}

bool ToInt32(double value, int32_t& out) {
  if (std::isnan(value)) return false;
  double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return false;
  out = static_cast<int32_t>(rounded);
  return true;
}

bool ReadInt32(std::string_view text, int32_t& out) { return ToInt32(ReadNumber(text), out); }

int16_t ClampInt16(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::nearbyint(value);
  if (rounded < -32768) return -32768;
  if (rounded > 32767) return 32767;
  return static_cast<int16_t>(rounded);
}

int32_t ClampInt32(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::nearbyint(value);
  if (rounded < -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (rounded > 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

std::string NumberText(double value) { return GeneralText(value, 15, true); }
std::string NumberTextSingle(float value) { return GeneralText(value, 7, true); }
std::string NumberTextTrimmed(double value) { return GeneralText(value, 15, false); }
std::string NumberTextSingleTrimmed(float value) { return GeneralText(value, 7, false); }

namespace {

// The fixed form by whole-number arithmetic, or nothing where it could differ from the pattern
// engine: a value beyond what the arithmetic holds exactly, or one whose scaled value lies so near
// a half that its fifteen significant digits decide the rounding.
std::optional<std::string> FixedByArithmetic(double value, int decimals) {
  constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  constexpr int kMaxDecimals = 6;
  constexpr double kLargest = 1e14;  // scaled values below this are whole numbers in a double exactly
  if (decimals > kMaxDecimals || !std::isfinite(value)) return std::nullopt;
  const double scaled = std::fabs(value) * kPowers[decimals];
  if (!(scaled < kLargest)) return std::nullopt;
  const double whole = std::floor(scaled);
  // Wider than the fifteenth significant digit and the error of the scaling together.
  const double window = std::max(scaled, 1.0) * 1e-13;
  if (std::fabs(scaled - whole - 0.5) <= window) return std::nullopt;
  const auto units = static_cast<int64_t>(scaled - whole > 0.5 ? whole + 1 : whole);
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, units);
  (void)ec;  // 24 characters hold any value below kLargest
  std::string_view text(digits, static_cast<size_t>(end - digits));
  std::string out;
  if (std::signbit(value) && units != 0) out += '-';
  const auto places = static_cast<size_t>(decimals);
  if (text.size() <= places) {
    out += "0.";
    out.append(places - text.size(), '0');
    out += text;
  } else {
    out += text.substr(0, text.size() - places);
    out += '.';
    out += text.substr(text.size() - places);
  }
  return out;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (std::optional<std::string> fixed = FixedByArithmetic(value, decimals)) return *fixed;
  return FormatPattern(value, "0." + std::string(static_cast<size_t>(decimals), '0'));
}

std::string FormatPattern(double value, std::string_view pattern) {
  if (std::isnan(value) || std::isinf(value)) return NumberTextTrimmed(value);
  // The met files' millions of fields have this form; the engine below costs several times more.
  if (const int decimals = FixedPatternDecimals(pattern); decimals > 0)
    if (std::optional<std::string> fixed = FixedByArithmetic(value, decimals)) return *fixed;
  PatternParts p = ParsePattern(pattern);
  // Fifteen significant digits first, so that a value such as 1.005 rounds as its decimal text
  // reads rather than as its binary neighbour.
  Decimal d = ToDecimal(value, 15);
  if (value == 0) {
    d.digits.assign(1, '0');
    d.pointPos = 1;
    d.negative = false;
  }
  int exp10 = 0;
  if (p.hasExponent && !d.IsZero()) {
    int intDigits = std::max(1, p.mantissaIntDigits);
    exp10 = d.pointPos - intDigits;
    d.pointPos = intDigits;
    RoundAt(d, p.fracMax);
    if (d.pointPos > intDigits) {  // 9.99 rounded up to 10.0
      d.pointPos = intDigits;
      ++exp10;
    }
  } else {
    RoundAt(d, p.fracMax);
  }
  std::string intPart;
  for (int i = 0; i < d.pointPos; ++i) intPart += DigitAt(d, i);
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "" : intPart.substr(nz);
  if (static_cast<int>(intPart.size()) < p.intZeros) intPart.insert(0, p.intZeros - intPart.size(), '0');
  if (p.grouping) intPart = GroupThousands(intPart);
  std::string frac;
  for (int i = 0; i < p.fracMax; ++i) frac += DigitAt(d, d.pointPos + i);
  while (static_cast<int>(frac.size()) > p.fracMin && !frac.empty() && frac.back() == '0') frac.pop_back();
  bool negative = d.negative && !d.IsZero();
  std::string out = p.prefix;
  if (negative) out += '-';
  out += intPart;
  if (p.hasPoint) {
    out += '.';
    out += frac;
  }
  if (p.hasExponent) {
    out += 'E';
    if (exp10 < 0) {
      out += '-';
    } else if (p.exponentPlus) {
      out += '+';
    }
    std::string e = std::to_string(std::abs(exp10));
    if (static_cast<int>(e.size()) < p.expDigits) e.insert(0, p.expDigits - e.size(), '0');
    out += e;
  }
  out += p.suffix;
  return out;
}

}  // namespace base
