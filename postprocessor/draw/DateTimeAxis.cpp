/*
 * Draws the ticks and labels of a time axis, either as model-day numbers or as calendar dates. For
 * dates, the span in days selects one or two passes, and each pass walks the calendar day by day
 * from the start date. At a boundary on the axis a pass draws the line and tick, then labels the
 * interval that has just ended. The steps share the pen: Tick leaves it at the tick's end, and
 * RowTop reads the label's height from there, so their order matters.
 */
#include "postprocessor/draw/DateTimeAxis.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "postprocessor/draw/AxisSteps.h"
#include "postprocessor/draw/AxisWalk.h"
#include "postprocessor/draw/OverlayList.h"

namespace vesk {

namespace {

// A damaged axis end must not walk for ever: ten thousand years of days is more than any run.
constexpr long kMaxWalkDays = 3660000;
// A year's label sits at its middle, at most 183 days before the year ends. Walking 190 days past
// xMax therefore reaches the closing 1 January of any year whose middle is on the axis.
constexpr double kMiddleYearsReach = 190;  // days the middle class's year pass walks past xMax

enum class Pass { LongYears, MiddleYears, MiddleMonths, ShortMonths, ShortDays };

// A calendar date stepped one day at a time, cheaper than a serial conversion per day.
struct WalkDate {
  int year, month, day;
  void Next() {
    if (++day > base::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
};

// Adding 100 before the second remainder keeps a negative value in 0..99; 2005 gives "05".
std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", ((value % 100) + 100) % 100);
  return text;
}

std::string FourDigits(int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

bool IsBoundary(Pass pass, const WalkDate& date) {
  switch (pass) {
    case Pass::LongYears:
    case Pass::MiddleYears: return date.month == 1 && date.day == 1;
    case Pass::MiddleMonths:
    case Pass::ShortMonths: return date.day == 1;
    case Pass::ShortDays: return true;
  }
  return false;
}

class CalendarPasses {
 public:
  CalendarPasses(DevicePen& pen, const CalendarAxis& axis)
      : m_pen(pen), m_axis(axis), m_range(axis.xMax - axis.xMin), m_h(pen.Height("x")) {}

  // Returns 1 when the labels take a second row, 0 for a single row.
  int16_t Draw() {
    if (m_range >= 2000) {
      Run(Pass::LongYears);
      return 0;
    }
    if (m_range > 60) {
      Run(Pass::MiddleYears);
      Run(Pass::MiddleMonths);
      return 1;
    }
    // Months go first because m_monthPrinted decides how the day pass writes its labels: "05"
    // beneath a month row, or the full "03/05/98" without one.
    Run(Pass::ShortMonths);
    Run(Pass::ShortDays);
    return m_monthPrinted ? 1 : 0;
  }

 private:
  // Thins crowded labels evenly. In phase 0 nothing is printed yet, phase 1 counts the labels
  // skipped after the first one, and phase 2 repeats that count as a fixed stride. If labels 2 and
  // 3 do not fit after label 1, the stride is 2 and labels 1, 4, 7 are printed.
  struct PassState {
    std::optional<double> previousBoundary;
    double lastLabelEnd = -999;
    int phase = 0;
    int stride = 0;
    int countdown = 0;
  };

  bool OnScreen() const { return m_pen.OnScreen(); }

  std::string LabelText(Pass pass, const WalkDate& date) const {
    const std::string month = base::MonthAbbrev(date.month);
    switch (pass) {
      case Pass::LongYears: return TwoDigits(date.year);
      // Below 360 days the year row holds only a blank, since the month labels then carry the year
      // themselves.
      case Pass::MiddleYears: return m_range < 360 ? " " : FourDigits(date.year);
      case Pass::MiddleMonths:
        if (m_range >= 800) return month.substr(0, 1);
        if (m_range >= 500) return month;
        return month + "-" + TwoDigits(date.year);
      case Pass::ShortMonths: return month + " " + TwoDigits(date.year);
      case Pass::ShortDays:
        if (m_monthPrinted) return TwoDigits(date.day);
        return TwoDigits(date.month) + "/" + TwoDigits(date.day) + "/" + TwoDigits(date.year);
    }
    return {};
  }

  void BoundaryLine(Pass pass, double d) {
    const bool multiplotClear = m_axis.multiplotFlag == 0;
    switch (pass) {
      case Pass::LongYears:
        if (d != m_axis.xMin) {
          m_pen.DottedLine(d, m_axis.yMin, d, m_axis.yMax, !m_axis.longYearLinesFollowMultiplot || multiplotClear);
        }
        break;
      case Pass::MiddleYears:
        // This pass walks beyond xMax, so it needs the upper limit that the other passes get from
        // the end of their walk.
        if (d != m_axis.xMin && d < m_axis.xMax) m_pen.DottedLine(d, m_axis.yMin, d, m_axis.yMax, multiplotClear);
        break;
      case Pass::ShortMonths:
        if (d != m_axis.xMin) m_pen.DottedLine(d, m_axis.yMin, d, m_axis.yMax, multiplotClear);
        break;
      default: break;
    }
  }

  void Tick(Pass pass, double d) {
    const bool longTick = pass == Pass::MiddleYears || pass == Pass::ShortMonths;
    const double end = m_axis.yMin - (longTick ? m_h / 2 : m_h / 4);
    // Past xMax there is no tick, but the pen still moves to the height where one would end;
    // otherwise RowTop would start from wherever the last label left it.
    if (pass == Pass::MiddleYears && d >= m_axis.xMax) {
      m_pen.MoveTo(m_pen.X(), end);
      return;
    }
    m_pen.Line(d, m_axis.yMin, d, end);
    if (!OnScreen()) return;
    if (m_axis.overlay) AppendOverlayLine(*m_axis.overlay, d, m_axis.yMin, d, end);
    if (m_axis.box) m_axis.box->MaxY = m_pen.Y();
  }

  // Labels of the long ticks go one text height further from the tick's end, which leaves the
  // first row to the months or days of the other pass.
  double RowTop(Pass pass) const {
    const bool secondRow = pass == Pass::MiddleYears || pass == Pass::ShortMonths;
    if (!secondRow) return m_pen.Y();
    if (OnScreen()) return m_pen.Y() + m_pen.SignedHeight("x");
    return m_pen.Y() - m_pen.Height("X");
  }

  void Label(Pass pass, PassState& state, const std::string& text, double left, double top) {
    // Ticks and lines are already drawn by now; only the text is left out.
    if (OnScreen() && m_axis.multiplotFlag != 0) return;
    // Off screen, a month label counts as printed once it is attempted, even if it is then dropped
    // for lack of room.
    if (pass == Pass::ShortMonths && !OnScreen()) m_monthPrinted = true;
    bool printed;
    if (state.phase == 2) {
      printed = state.countdown == 0;
      if (printed) {
        state.countdown = state.stride;
      } else {
        --state.countdown;
      }
    } else {
      printed = left > state.lastLabelEnd + m_pen.Width("x");
    }
    // A year label must fit wholly between xMin and xMax. The test comes after the stride's
    // countdown, so a label dropped here has still used its turn.
    if (pass == Pass::MiddleYears && (left < m_axis.xMin || left + m_pen.Width(text) > m_axis.xMax)) printed = false;
    if (!printed) {
      // Labels dropped before the first printed one are not counted in the stride.
      if (state.phase == 1) ++state.stride;
      return;
    }
    m_pen.MoveTo(left, top);
    if (OnScreen() && m_axis.overlay) AppendOverlayText(*m_axis.overlay, left, top, text);
    m_pen.Print(text);
    state.lastLabelEnd = m_pen.X();
    if (OnScreen() && m_axis.box) m_axis.box->MinY = m_axis.box->MaxY - m_pen.Height(text);
    if (pass == Pass::ShortMonths) m_monthPrinted = true;
    if (state.phase == 1) {
      state.phase = 2;
      state.countdown = state.stride;
    } else if (state.phase == 0) {
      state.phase = 1;
    }
  }

  void Run(Pass pass) {
    PassState state;
    const double end = pass == Pass::MiddleYears ? m_axis.xMax + kMiddleYearsReach : m_axis.xMax;
    const long serial = base::DaySerial(m_axis.startDate.year, m_axis.startDate.month, m_axis.startDate.day);
    // Going through the serial gives the right day before across a month or year start: 1 January
    // 1998 yields 31 December 1997.
    const base::CivilDate before = base::DateFromSerial(serial - 1);
    WalkDate dayBefore{before.year, before.month, before.day};
    WalkDate date{m_axis.startDate.year, m_axis.startDate.month, m_axis.startDate.day};
    // The day is counted in whole days: a single-precision counter would stop advancing.
    for (long k = 0; k <= kMaxWalkDays && date.year <= 9999; ++k, dayBefore = date, date.Next()) {
      const double d = m_axis.startDay + static_cast<double>(k);
      // Written as a negation so that a day or end that is not a number also stops the walk.
      if (!(d <= end)) break;
      if (!IsBoundary(pass, date)) continue;
      if (d < m_axis.xMin) {
        // Only the year pass remembers a boundary left of the axis, so a year that began before
        // xMin can be labelled at its true middle. The other passes start labelling with the first
        // interval that begins on the axis.
        if (pass == Pass::MiddleYears) state.previousBoundary = d;
        continue;
      }
      BoundaryLine(pass, d);
      Tick(pass, d);
      if (state.previousBoundary) {
        // The day before the boundary belongs to the interval being labelled: on 1 March it is the
        // last of February, so the text names February.
        const std::string text = LabelText(pass, dayBefore);
        // Centres the text between the two boundaries: 31 and 59 give 45, less half the text's
        // width.
        const double left = (*state.previousBoundary + d) / 2 - m_pen.Width(text) / 2;
        Label(pass, state, text, left, RowTop(pass));
      }
      state.previousBoundary = d;
    }
  }

  DevicePen& m_pen;
  const CalendarAxis& m_axis;
  const float m_range;
  const double m_h;
  bool m_monthPrinted = false;
};

// Model-day numbers every step, each centred under its tick.
void DrawModelDayLabels(DevicePen& pen, const PlotWindowSettings& s, HitBox* box) {
  const float xMin = static_cast<float>(s.hgXMin), xMax = static_cast<float>(s.hgXMax);
  const float step = static_cast<float>(s.hgXStep), yMin = static_cast<float>(s.hgYMin);
  const double h = pen.Height("x");
  WalkAxisSteps(xMin, xMax, step, [&](float x) {
    pen.Line(x, yMin, x, yMin - h / 4);
    if (pen.OnScreen() && box) box->MaxY = pen.Y();
    const std::string text = TickLabel(x, step);
    // The pen is still at the tick's lower end, which becomes the top of the text.
    pen.MoveTo(x - pen.Width(text) / 2, pen.Y());
    pen.Print(text);
    if (pen.OnScreen() && box) box->MinY = box->MaxY - pen.Height(text);
  });
}

}  // namespace

// A new object for each call, so m_monthPrinted starts false for every axis.
int16_t DrawCalendarDateLabels(DevicePen& pen, const CalendarAxis& axis) { return CalendarPasses(pen, axis).Draw(); }

// startDay is the axis position of startDate, and later dates are counted from it in whole days.
// twoRows stays 0 for model-day numbers, which need one row.
void DrawTimeAxis(int16_t& twoRows, const base::CivilDate& startDate, double startDay, DevicePen& pen,
                  const PlotWindowSettings& s, HitBox* box) {
  twoRows = 0;
  if (s.timeSeriesXDates != 1) {
    DrawModelDayLabels(pen, s, box);
    return;
  }
  CalendarAxis axis{.xMin = static_cast<float>(s.hgXMin),
                    .xMax = static_cast<float>(s.hgXMax),
                    .yMin = static_cast<float>(s.hgYMin),
                    .yMax = static_cast<float>(s.hgYMax),
                    .startDate = startDate,
                    .startDay = startDay,
                    .multiplotFlag = s.multiplotFlag,
                    .longYearLinesFollowMultiplot = false,
                    .box = box,
                    .overlay = nullptr};
  twoRows = DrawCalendarDateLabels(pen, axis);
}

}  // namespace vesk
