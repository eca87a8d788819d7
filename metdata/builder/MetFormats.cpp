/*
 * Builds the text of the met files: head lines, data lines, file names and the closing report of
 * skipped records. The three line functions put their values in column order and pass them to
 * Fields, which formats each by a column table and right-aligns it. A value too wide for its
 * column comes back as an error instead of a shifted line. The column tables and the value lists
 * are matched by position alone, so a change in one needs the same change in the other.
 */
#include "metdata/builder/MetFormats.h"

#include <array>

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

// One column of a data line. The pattern serves only to give the count of decimals; the width is
// what the line keeps to.
struct FieldColumn {
  const char* pattern;
  int width;
  // Every pattern of the met files is of the fixed form, which the fast formatter writes.
  constexpr int Decimals() const { return base::FixedPatternDecimals(pattern); }
};
// The columns of each data line, in the order of its values.
constexpr FieldColumn kW2Fields[] = {{kDayPattern, 8},   {kValuePattern, 8}, {kValuePattern, 8}, {kValuePattern, 8},
                                   {kValuePattern, 8}, {kValuePattern, 8}, {kTwoDecimals, 16}};
constexpr FieldColumn kRqualIntermediateFields[] = {{kDayPattern, 8},   {kValuePattern, 8}, {kValuePattern, 8},
                                                  {kValuePattern, 8}, {kTwoDecimals, 8},  {kValuePattern, 8},
                                                  {kTwoDecimals, 8},  {kTwoDecimals, 16}};
// Differs from the table above only in pressure and solar radiation, which have one decimal here;
// the widths agree.
constexpr FieldColumn kLcdRqualIntermediateFields[] = {{kDayPattern, 8},   {kValuePattern, 8}, {kValuePattern, 8},
                                                     {kValuePattern, 8}, {kOneDecimal, 8},   {kValuePattern, 8},
                                                     {kOneDecimal, 8},   {kTwoDecimals, 16}};
// After the stamp: the values from the cloud cover on.
constexpr FieldColumn kRqualDataFields[] = {{kValuePattern, 8}, {kValuePattern, 8}, {kValuePattern, 8},
                                          {kOneDecimal, 8},   {kValuePattern, 8}, {kOneDecimal, 8},
                                          {kTwoDecimals, 16}};
// The longest data line, for the room a line is built in.
constexpr size_t kLongestLine = 72;

// Decimals is negative for a pattern that is not of the fixed form. Checking the tables at compile
// time means Fields never hands such a count to the formatter.
template <size_t N>
constexpr bool AllFixed(const FieldColumn (&columns)[N]) {
  for (const FieldColumn& column : columns)
    if (column.Decimals() < 0) return false;
  return true;
}
static_assert(AllFixed(kW2Fields) && AllFixed(kRqualIntermediateFields) && AllFixed(kLcdRqualIntermediateFields) &&
              AllFixed(kRqualDataFields));

// Keeps the message and the place of a field's error and gives it the kind that the builds report.
BuildError Refused(const base::Error<FieldError>& error) {
  return {BuildErrorKind::FieldRefused, error.message, error.where};
}

// The values in their columns after prefix; the first value refused ends the line with its error.
template <size_t N>
base::Result<std::string, BuildErrorKind> Fields(std::string line, const std::array<double, N>& values,
                                                 const FieldColumn (&columns)[N]) {
  // Room for the longest line is taken once, so appending the columns does not reallocate.
  line.reserve(kLongestLine);
  for (size_t k = 0; k < N; ++k) {
    const std::string text = base::FormatFixed(values[k], columns[k].Decimals());
    const auto width = static_cast<size_t>(columns[k].width);
    // Text that fits is padded on the left in place. Only text wider than its column goes on to
    // PadField: 12345 with three decimals is "12345.000", nine characters for a width of eight.
    if (text.size() <= width) {  // a year's lines by the million: no copies of PadField's here
      line.append(width - text.size(), ' ');
      line += text;
      continue;
    }
    auto field = PadField(columns[k].width, text);
    if (!field) return Refused(field.error());
    line += field.value();
  }
  return line;
}

}  // namespace

std::vector<std::string> MetHeadLines(MetModel model, const std::string& title) {
  if (model == MetModel::W2) return {title, "", kW2ColumnHead};
  return {"*****RQUA4*****", title, "METEOROLOGY FILE", "     UIM   WINDH    RLEN", "     1.0    10.0   0.003",
          kRqualColumnHead};
}

base::Result<std::string, BuildErrorKind> W2DataLine(const W2Values& v) {
  // Six columns of 8 and one of 16 make the 64 characters. The order within the braces must follow
  // kW2Fields.
  return Fields<7>({}, {v.day, v.airTemp, v.dewPoint, v.windSpeed, v.windDirection, v.cloud, v.precip}, kW2Fields);
}

base::Result<std::string, BuildErrorKind> RqualIntermediateLine(const RqualValues& v, MetBuilder builder) {
  return Fields<8>({}, {v.day, v.cloud, v.airTemp, v.dewPoint, v.pressure, v.windSpeed, v.solar, v.precip},
                   builder == MetBuilder::Lcd ? kLcdRqualIntermediateFields : kRqualIntermediateFields);
}

base::Result<std::string, BuildErrorKind> RqualDataLine(const std::string& stamp, const std::string& hourText,
                                                        const RqualValues& v) {
  // The stamp and the hour take 6 + 2 = 8 characters, the room the Julian day has in the
  // intermediate line. The day in v is therefore not written here, and the whole line comes to 8 +
  // 6 * 8 + 16 = 72.
  auto stampField = PadField(6, stamp), hourField = PadField(2, hourText);
  if (!stampField) return Refused(stampField.error());
  if (!hourField) return Refused(hourField.error());
  return Fields<7>(stampField.value() + hourField.value(),
                   {v.cloud, v.airTemp, v.dewPoint, v.pressure, v.windSpeed, v.solar, v.precip}, kRqualDataFields);
}

std::string StationText(std::string_view row) {
  std::string text;
  int tabs = 0;
  for (char c : row) {
    // The count rises only on a tab, as the second test runs only then. A row "A", "B", "C", "D"
    // joined by tabs gives "A B C"; a row with fewer than three tabs is taken whole.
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
  // Year "1999" leaves "99" in the name. The four names returned must stand in the order of
  // MetFileNames: direct, intermediate, every hour, rim.
  std::string stem = base::JoinPath(outputFolder, "met.ISWO." + LastChars(staCode, 6) + "." + LastChars(yr, 2));
  return {stem + ".npt", stem + ".tmp", stem + ".everyhr.npt", stem + ".rim"};
}

MetFileNames IshdFileNames(const std::string& outputFolder, std::string_view staCode, std::string_view yr,
                           double shiftHours) {
  std::string station = LastChars(staCode, 6), year = LastChars(yr, 4);
  std::string stem = base::JoinPath(outputFolder, "met.ISHD." + station + "." + year);
  // Only the filled files carry the time shift in their names: a shift of -5 gives "GMT-5hr", so
  // results for different shifts lie side by side. The direct and intermediate names are the same
  // for all shifts.
  std::string filled =
      base::JoinPath(outputFolder, "met.ISHD." + station + ".GMT" + JoinedNumber(shiftHours) + "hr." + year);
  return {stem + ".npt", stem + ".tmp", filled + ".everyhr.npt", filled + ".rim"};
}

std::string SkippedRecordsReport(const SkipCounts& c, MetModel model) {
  bool w2 = model == MetModel::W2;
  // Each model has one field of its own, wind direction for W2 and pressure for RQUAL. Only that
  // one enters the sum, so the total agrees with the counts listed: 3 bad dbt and 2 bad wdir among
  // 100 lines read show as "5/100 = 5%" for W2.
  long last = w2 ? c.wdir : c.pres;
  long skipped = c.dbt + c.dpt + c.cld + c.wspd + last;
  // With no line read there is nothing to take a share of.
  std::string percent = c.read > 0 ? base::FormatPattern(static_cast<double>(skipped) / static_cast<double>(c.read) * 100, "##") : "0";
  return "# records skipped due to data missing or out-of-range:" + msgBreak + std::to_string(skipped) + "/" +
         std::to_string(c.read) + " = " + percent + "%" + msgBreak + "  #bad (dbt) = " + std::to_string(c.dbt) +
         "\r  #bad (dpt) = " + std::to_string(c.dpt) + "\r  #bad (cld) = " + std::to_string(c.cld) +
         "\r  #bad (wspd) = " + std::to_string(c.wspd) + (w2 ? "\r  #bad (wdir) = " : "\r  #bad (pres) = ") +
         std::to_string(last) + msgBreak + "File will now open in editor.";
}

}  // namespace wendlor
