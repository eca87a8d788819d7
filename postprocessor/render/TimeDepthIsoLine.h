#pragma once
// The iso line of one Time-Depth redraw: per strip, the elevations where the column's profile
// passes through the value, marked in the plot as a thin band and written, a row per strip, to the
// sheet "ISO Value" of a new workbook that is then opened for the user.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Surface.h"
#include "platform/spreadsheet/WorkbookWriter.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

inline constexpr float kNoIsoLine = -999;
inline constexpr char kIsoSheet[] = "ISO Value";

// Opens a saved workbook for the user; true when a program took it. The desktop's opener, unless a
// test puts its own in place.
using WorkbookOpener = std::function<bool(const std::string& path)>;
WorkbookOpener& IsoWorkbookOpener();

// A profile point: elevation and value, from the surface down.
using ProfilePoint = std::pair<float, float>;

// Where the profile passes through value, from the surface down; a point equal to the value gives a
// crossing for both pairs that share it.
std::vector<float> IsoCrossings(const std::vector<ProfilePoint>& profile, float value);

class TimeDepthIsoLine {
 public:
  explicit TimeDepthIsoLine(float value);

  // A row for the strip of this day: the day, then each crossing, each marked on the window.
  void Strip(graphics::Surface& window, const PlotWindowSettings& settings, float day, double interval,
             const std::vector<ProfilePoint>& profile);
  // Saves the workbook at path and opens it with the desktop's program for it; a workbook that
  // cannot be saved gives a warning, one that no program opens a note, each naming its file.
  void Show(const std::string& path, RenderResult& reports) const;

  const spreadsheet::WorkbookWriter& Workbook() const { return m_book; }

 private:
  // A number cell holding the value of the number's 7-digit text, as the sheet takes it on entry.
  void Put(int column, float value);

  float m_value;
  spreadsheet::WorkbookWriter m_book;
  int m_row = 3;
};

}  // namespace vesk
