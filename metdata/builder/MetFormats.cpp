#include "metdata/builder/MetFormats.h"

#include <optional>

#include "metdata/finder/FinderText.h"
#include "metdata/finder/Helpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"

namespace wendlor {

namespace {

constexpr const char* kDayPattern = "##0.0000";
constexpr const char* kValuePattern = "###0.000";
constexpr const char* kTwoDecimals = "####0.00";
constexpr const char* kOneDecimal = "#####0.0";

// Appends the fields in order; the first one refused ends the line with its error.
class LineBuilder {
 public:
  LineBuilder& Add(double value, const char* pattern, int width) {
    if (!m_error) {
      auto field = FormatField(value, pattern, width);
      if (field) m_line += field.value();
      else m_error = field.error();
    }
    return *this;
  }
  LineBuilder& Text(const std::string& value, int width) {
    if (!m_error) Append(PadField(width, value));
    return *this;
  }
  base::Result<std::string, BuildErrorKind> Done() {
    if (m_error) return *m_error;
    return m_line;
  }

 private:
  void Append(const base::Result<std::string, FieldError>& field) {
    if (field) m_line += field.value();
    else m_error = BuildError{BuildErrorKind::FieldRefused, field.error().message, field.error().where};
  }
  std::string m_line;
  std::optional<BuildError> m_error;
};

}  // namespace

std::vector<std::string> MetHeadLines(MetModel model, const std::string& title) {
  if (model == MetModel::W2) return {title, "", kW2ColumnHead};
  return {"*****RQUA4*****", title, "METEOROLOGY FILE", "     UIM   WINDH    RLEN", "     1.0    10.0   0.003",
          kRqualColumnHead};
}

base::Result<std::string, BuildErrorKind> FormatField(double value, const char* pattern, int width) {
  auto field = PadField(width, base::FormatPattern(value, pattern));
  if (!field) return BuildError{BuildErrorKind::FieldRefused, field.error().message, field.error().where};
  return field.value();
}

base::Result<std::string, BuildErrorKind> W2DataLine(const W2Values& v) {
  return LineBuilder()
      .Add(v.day, kDayPattern, 8)
      .Add(v.airTemp, kValuePattern, 8)
      .Add(v.dewPoint, kValuePattern, 8)
      .Add(v.windSpeed, kValuePattern, 8)
      .Add(v.windDirection, kValuePattern, 8)
      .Add(v.cloud, kValuePattern, 8)
      .Add(v.precip, kTwoDecimals, 16)
      .Done();
}

base::Result<std::string, BuildErrorKind> RqualIntermediateLine(const RqualValues& v) {
  return LineBuilder()
      .Add(v.day, kDayPattern, 8)
      .Add(v.cloud, kValuePattern, 8)
      .Add(v.airTemp, kValuePattern, 8)
      .Add(v.dewPoint, kValuePattern, 8)
      .Add(v.pressure, kTwoDecimals, 8)
      .Add(v.windSpeed, kValuePattern, 8)
      .Add(v.solar, kTwoDecimals, 8)
      .Add(v.precip, kTwoDecimals, 16)
      .Done();
}

base::Result<std::string, BuildErrorKind> RqualDataLine(const std::string& stamp, const std::string& hourText,
                                                        const RqualValues& v) {
  return LineBuilder()
      .Text(stamp, 6)
      .Text(hourText, 2)
      .Add(v.cloud, kValuePattern, 8)
      .Add(v.airTemp, kValuePattern, 8)
      .Add(v.dewPoint, kValuePattern, 8)
      .Add(v.pressure, kOneDecimal, 8)
      .Add(v.windSpeed, kValuePattern, 8)
      .Add(v.solar, kOneDecimal, 8)
      .Add(v.precip, kTwoDecimals, 16)
      .Done();
}

std::string StationText(std::string_view row) {
  std::string text;
  int tabs = 0;
  for (char c : row) {
    if (c == '\t' && ++tabs == 3) break;
    text += c == '\t' ? ' ' : c;
  }
  return text;
}

std::string LastChars(std::string_view text, size_t n) {
  return std::string(text.size() > n ? text.substr(text.size() - n) : text);
}

std::string JoinedNumber(double value) {
  std::string text = base::NumberTextTrimmed(value);
  // Joined into a text a number keeps its zero before the point.
  if (text.starts_with('.')) text.insert(0, 1, '0');
  else if (text.starts_with("-.")) text.insert(1, 1, '0');
  return text;
}

MetFileNames IswoFileNames(const std::string& outputFolder, std::string_view staCode, std::string_view yr) {
  std::string stem = base::JoinPath(outputFolder, "met.ISWO." + LastChars(staCode, 6) + "." + LastChars(yr, 2));
  return {stem + ".npt", stem + ".tmp", stem + ".everyhr.npt", stem + ".rim"};
}

MetFileNames IshdFileNames(const std::string& outputFolder, std::string_view staCode, std::string_view yr,
                           double shiftHours) {
  std::string station = LastChars(staCode, 6), year = LastChars(yr, 4);
  std::string stem = base::JoinPath(outputFolder, "met.ISHD." + station + "." + year);
  std::string filled =
      base::JoinPath(outputFolder, "met.ISHD." + station + ".GMT" + JoinedNumber(shiftHours) + "hr." + year);
  return {stem + ".npt", stem + ".tmp", filled + ".everyhr.npt", filled + ".rim"};
}

std::string SkippedRecordsReport(const SkipCounts& c, MetModel model) {
  bool w2 = model == MetModel::W2;
  long last = w2 ? c.wdir : c.pres;
  long skipped = c.dbt + c.dpt + c.cld + c.wspd + last;
  // With no line read there is nothing to take a share of.
  std::string percent = c.read > 0 ? base::FormatPattern(static_cast<double>(skipped) / c.read * 100, "##") : "0";
  return "# records skipped due to data missing or out-of-range:" + msgBreak + std::to_string(skipped) + "/" +
         std::to_string(c.read) + " = " + percent + "%" + msgBreak + "  #bad (dbt) = " + std::to_string(c.dbt) +
         "\r  #bad (dpt) = " + std::to_string(c.dpt) + "\r  #bad (cld) = " + std::to_string(c.cld) +
         "\r  #bad (wspd) = " + std::to_string(c.wspd) + (w2 ? "\r  #bad (wdir) = " : "\r  #bad (pres) = ") +
         std::to_string(last) + msgBreak + "File will now open in editor.";
}

}  // namespace wendlor
