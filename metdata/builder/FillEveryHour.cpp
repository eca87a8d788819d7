#include "metdata/builder/FillEveryHour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "metdata/builder/MetCalendar.h"
#include "metdata/builder/SourceLines.h"
#include "metdata/finder/FinderText.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplacementFile.h"

namespace wendlor {

namespace {

// The builders turn degrees into radians by 57.3, so their full circle is this, not 2 pi.
constexpr double kFullCircle = 360 / 57.3;
constexpr double kMissing = -999;
constexpr int kLastHour = 24000;
constexpr size_t kMaxValues = 8;
constexpr size_t kW2Direction = 4, kRqualPressure = 4;

using ValueSet = std::array<double, kMaxValues>;

// The intermediate file: head lines read whole, then numbers read one after another across lines.
class IntermediateReader {
 public:
  explicit IntermediateReader(const std::string& path) : m_path(path) { m_open = m_lines.Open(path); }
  bool IsOpen() const { return m_open; }
  const std::string& LastLine() const { return m_lastLine; }

  // The next whole line; false at the end.
  bool Line(std::string& line) {
    std::string_view view;
    if (!m_lines.Next(view)) return false;
    line = m_lastLine = std::string(view);
    return true;
  }

  enum class Outcome { Read, End, PastEnd, NotANumber };
  // count numbers; End when the file ends before the first, PastEnd when it ends inside the set.
  Outcome Values(ValueSet& set, size_t count) {
    for (size_t k = 0; k < count; ++k) {
      std::string_view token;
      if (!Token(token)) return k == 0 ? Outcome::End : Outcome::PastEnd;
      if (!base::IsNumberText(token)) return Outcome::NotANumber;
      set[k] = base::ReadNumber(token);
    }
    return Outcome::Read;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

  // By hand: the standard searches for either of two characters ask for each character alone.
  bool Token(std::string_view& token) {
    for (;;) {
      const auto begin = std::find_if_not(m_rest.begin(), m_rest.end(), IsBlank);
      if (begin != m_rest.end()) {
        const auto end = std::find_if(begin, m_rest.end(), IsBlank);
        token = std::string_view(begin, end);
        m_rest = std::string_view(end, m_rest.end());
        return true;
      }
      if (!m_lines.Next(m_rest)) return false;
    }
  }

  std::string m_path;
  SourceLines m_lines;
  bool m_open = false;
  std::string_view m_rest;
  std::string m_lastLine;
};

// One value between its previous (p) and current (c) observation, r of the way.
double Between(double p, double c, double r) { return p + (c - p) * r; }

// A wind direction goes the shorter way round and stays within one turn, so 350 then 10 degrees
// passes north rather than south.
double DirectionBetween(double p, double c, double r) {
  double turn = c - p;
  if (std::fabs(turn) <= kFullCircle / 2) return Between(p, c, r);
  turn += turn > 0 ? -kFullCircle : kFullCircle;
  double v = std::fmod(p + turn * r, kFullCircle);
  return v < 0 ? v + kFullCircle : v;
}

// Days are written to four decimals, so an hour this close to an observation is that observation's.
constexpr double kSameTime = 1e-4;

// A missing pressure makes every hour it brackets missing too, not a value part of the way to -999;
// an hour at the other observation's time keeps that observation's value.
double PressureBetween(double p, double c, double r, double span) {
  if (p != kMissing && c != kMissing) return Between(p, c, r);
  if (c != kMissing && (1 - r) * span < kSameTime) return c;
  if (p != kMissing && r * span < kSameTime) return p;
  return kMissing;
}

class Filler {
 public:
  Filler(MetModel mode, std::string twoDigitYear, const base::Array1<int>& cumulativeDays, base::StreamedLineFile& out)
      : m_mode(mode), m_yy(std::move(twoDigitYear)), m_cumulativeDays(cumulativeDays), m_out(out) {}

  size_t Count() const { return m_mode == MetModel::W2 ? 7 : 8; }

  base::Status<BuildErrorKind> Write(const ValueSet& v) {
    base::Result<std::string, BuildErrorKind> line = std::string();
    if (m_mode == MetModel::W2) {
      line = W2DataLine({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    } else {
      DayStamp stamp = DayToStamp(m_yy, base::FormatPattern(v[0], "##0.0000"), m_cumulativeDays);
      line = RqualDataLine(stamp.stamp, stamp.hourText, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    }
    if (!line) return line.error();
    m_out.Line(line.value());
    return {};
  }

  ValueSet Interpolate(const ValueSet& p, const ValueSet& c, double t) const {
    double r = (t - p[0]) / (c[0] - p[0]);
    ValueSet v{};
    v[0] = t;
    for (size_t k = 1; k < Count(); ++k) {
      if (m_mode == MetModel::W2 && k == kW2Direction) v[k] = DirectionBetween(p[k], c[k], r);
      else if (m_mode == MetModel::Rqual && k == kRqualPressure) v[k] = PressureBetween(p[k], c[k], r, c[0] - p[0]);
      else v[k] = Between(p[k], c[k], r);
    }
    return v;
  }

 private:
  MetModel m_mode;
  std::string m_yy;
  const base::Array1<int>& m_cumulativeDays;
  base::StreamedLineFile& m_out;
};

BuildError FillError(BuildErrorKind kind, const std::string& description, const std::string& inputPath,
                     const std::string& lastLine) {
  int number = ErrorNumber(kind);
  return {BuildErrorKind::FillFailed,
          (number != 0 ? "Error " + std::to_string(number) + " " : std::string()) + description + msgBreak + "in file:" + msgBreak + inputPath + msgBreak +
              "last record read before error (NextLin) =" + lastLine,
          inputPath};
}

}  // namespace

std::string LeftOutWarning(long leftOut) {
  return std::to_string(leftOut) + (leftOut == 1 ? " observation was" : " observations were") +
         " left out of the every-hour file: each lies before the observation above it.";
}

base::Result<FillOutcome, BuildErrorKind> FillEveryHour(const std::string& inputPath, const std::string& outputPath,
                                                 MetModel mode, const base::Array1<int>& cumulativeDays) {
  IntermediateReader in(inputPath);
  auto fail = [&](BuildErrorKind kind, const std::string& description = "") {
    return FillError(kind, description.empty() ? ErrorDescription(kind) : description, inputPath, in.LastLine());
  };
  if (!in.IsOpen()) return fail(BuildErrorKind::FileNotFound);
  base::StreamedLineFile out(outputPath);

  std::string line;
  size_t headLines = mode == MetModel::W2 ? 3 : 1;
  for (size_t k = 0; k < headLines; ++k) {
    if (!in.Line(line)) return fail(BuildErrorKind::InputPastEnd);
    out.Line(line);
    if (mode == MetModel::Rqual && line.find("RQUA4") != std::string::npos) headLines = 6;
  }

  std::string yy = outputPath.size() >= 6 ? outputPath.substr(outputPath.size() - 6, 2) : std::string();
  Filler filler(mode, yy, cumulativeDays, out);
  auto readSet = [&](ValueSet& set) -> base::Result<bool, BuildErrorKind> {
    switch (in.Values(set, filler.Count())) {
      case IntermediateReader::Outcome::Read: return true;
      case IntermediateReader::Outcome::End: return false;
      case IntermediateReader::Outcome::PastEnd: return fail(BuildErrorKind::InputPastEnd);
      case IntermediateReader::Outcome::NotANumber: break;
    }
    return fail(BuildErrorKind::TypeMismatch);
  };

  ValueSet previous{}, current{};
  auto first = readSet(previous);
  if (!first) return first.error();
  if (!first.value()) return fail(BuildErrorKind::InputPastEnd);
  double d0 = previous[0];
  double h0 = (d0 - std::floor(d0)) * 24;
  if (std::fabs(h0 - std::floor(h0)) < 0.001)
    if (auto written = filler.Write(previous); !written) return fail(written.error().kind, written.error().message);

  FillOutcome outcome;
  for (;;) {
    auto next = readSet(current);
    if (!next) return next.error();
    if (!next.value()) break;
    double d1 = current[0];
    if (d1 < d0) {
      ++outcome.leftOut;
      continue;
    }
    for (int i = static_cast<int>(std::floor(h0)) + 1; i <= kLastHour; ++i) {
      double t = std::floor(d0) + i / 24.0;
      if (t > d1) break;
      if (t > d0 && t <= d1 && (mode == MetModel::Rqual || t >= 1)) {
        if (auto written = filler.Write(filler.Interpolate(previous, current, t)); !written)
          return fail(written.error().kind, written.error().message);
        ++outcome.count;
      }
    }
    previous = current;
    d0 = d1;
    h0 = (d0 - std::floor(d0)) * 24;
  }
  if (auto committed = out.Commit(); !committed)
    return BuildError{BuildErrorKind::CannotWrite, committed.error().message, outputPath};
  return outcome;
}

}  // namespace wendlor
