#pragma once
// What the full draw of an Animation window and its frame step share: the run's files open for
// the draw, the difference run's end, the menu items that follow the run, the date text and the
// time marker of the hydrograph panel.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/render/SectionField.h"
#include "postprocessor/runfiles/BigFile.h"

namespace vesk {

// The run file of the window's item and, while the window shows a difference, the difference
// run's file, open for one draw.
struct AnimationFiles {
  std::string path;
  OpenedBigFile run;
  std::optional<OpenedBigFile> difference;
  // The warning that the difference file could not be opened, for the caller to show.
  std::optional<std::string> differenceUnread;

  SectionFiles Files() const { return {run.file, difference ? &difference->file : nullptr}; }
  bool ShowsDifference() const { return difference.has_value(); }
  // Whether the time record of output time h begins at or past the end of either file, the run
  // in slot item and the difference run in slot 61: the shorter file ends the animation.
  bool PastEnd(const SlotTables& tables, int item, int64_t h) const;
};

// Opens the files of the frame's window, the difference run's while difference; a run file that
// cannot be opened is a draw error naming it. A difference file that cannot be opened leaves the
// draw without its difference.
AnimationFiles OpenAnimationFiles(const PlotFrame& frame, int item, bool difference);

// A difference file that could not be opened: its warning into the result, and the window's
// difference dropped.
void ReportUnreadDifference(const AnimationFiles& files, RenderResult& result);

// Asks the disk for the records of the next frames in the direction of travel, so that while one
// frame paints the next ones are read: a pass over a run not yet in memory then waits little more
// than a warm one.
void ReadFramesAhead(const PlotFrame& frame, int item, int64_t h, const AnimationFiles& files);

// With a difference, the run in slot item ends with the shorter of the two runs, and a start day
// after that end goes back to the run's first day.
void ShortenToDifferenceRun(const SlotTables& tables, int item);

// The outlet, tributary and vector items of the window's menu by what the run has.
void SetRunMenuItems(PlotWindowTarget& form, const PortfolioItem& item, const RunHeader& run,
                     const PlotWindowSettings& s, bool vectorsShown);

// "day month year" of the time record.
std::string AnimationDateText(const OutputRecord& record);

// The hydrograph panel's lines of the run's first and last output day, and the time marker at day
// drawn with the XOR pen, so that drawing it again removes it; the window's scale after.
void DrawHydrographMarker(const PlotFrame& frame, graphics::Surface& window, int item, double day);

// The draw error of a time record that cannot be read where the run says it lies.
std::string UnreadRecordMessage(int64_t h);

}  // namespace vesk
