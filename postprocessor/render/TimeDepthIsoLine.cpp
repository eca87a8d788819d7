/*
 * Finds where a chosen value is crossed in each profile of a time-depth plot, marks the crossings
 * on the window and collects them in a workbook. Strip is called once per profile and adds one
 * row; Show then saves the workbook and opens it.
 */
#include "postprocessor/render/TimeDepthIsoLine.h"

#include "platform/base/Numbers.h"
#include "platform/system/Process.h"

namespace vesk {

// Returned by reference, so a caller can put another opener in its place, which Show then uses.
WorkbookOpener& IsoWorkbookOpener() {
  static WorkbookOpener opener = [](const std::string& path) { return sys::OpenWithDesktop(path).started; };
  return opener;
}

std::vector<float> IsoCrossings(const std::vector<ProfilePoint>& profile, float value) {
  std::vector<float> crossings;
  for (size_t p = 1; p < profile.size(); ++p) {
    const auto [upperZ, upperV] = profile[p - 1];
    const auto [lowerZ, lowerV] = profile[p];
    if (!((upperV <= value && value <= lowerV) || (upperV >= value && value >= lowerV))) continue;
    // Interpolates linearly between the two points: 20 at elevation 10 and 16 at elevation 8 cross
    // 17 at 8.5. Two equal values would divide by zero, so their midpoint is taken.
    crossings.push_back(upperV == lowerV ? (upperZ + lowerZ) / 2
                                         : upperZ + (value - upperV) * (lowerZ - upperZ) / (lowerV - upperV));
  }
  return crossings;
}

TimeDepthIsoLine::TimeDepthIsoLine(float value) : m_value(value) {
  // The sheet must have its new name first, since the numbers are addressed by it.
  m_book.RenameSheet("Sheet1", kIsoSheet);
  m_book.SetNumber(kIsoSheet, 1, 1, base::ReadNumber(base::NumberTextSingle(value)));
}

void TimeDepthIsoLine::Put(int column, float value) {
  m_book.SetNumber(kIsoSheet, m_row, column, base::ReadNumber(base::NumberTextSingle(value)));
}

void TimeDepthIsoLine::Strip(graphics::Surface& window, const PlotWindowSettings& settings, float day,
                             double interval, const std::vector<ProfilePoint>& profile) {
  Put(1, day);
  int column = 2;
  // Half the band's height: a y range of 30 gives 0.1, so a band 0.2 high.
  const double h = (static_cast<double>(settings.yMax) - settings.yMin) / 300;
  for (float e : IsoCrossings(profile, m_value)) {
    Put(column++, e);
    // The band inverts what lies under it against the colour at its left end.
    window.SetDrawMode(graphics::kModeXorPen);
    const graphics::Color under = window.Point(day - interval / 2, e);
    window.Box(day - interval / 2, e + h, day + interval / 2, e - h, under, true);
    window.SetDrawWidth(1);
    window.SetDrawMode(graphics::kModeCopyPen);
  }
  // Moves on even without a crossing, so each profile keeps its own row with its day.
  ++m_row;
}

void TimeDepthIsoLine::Show(const std::string& path, RenderResult& reports) const {
  if (const auto saved = m_book.Save(path); !saved) {
    // A failed save is a warning and ends here, as there is no file to open. A missing program is
    // only a note, because the workbook is already saved.
    reports.messages.push_back(saved.error().message);
    return;
  }
  if (!IsoWorkbookOpener()(path)) {
    reports.notes.push_back("The iso line was saved in the workbook " + path + ", but no program was found to open it.");
  }
}

}  // namespace vesk
