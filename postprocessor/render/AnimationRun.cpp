/*
 * Opens the run file and an optional difference file for one draw, and supplies the steps that
 * depend on the run, such as menu state, date text and the hydrograph marker. A missing run file
 * throws, while a missing difference file is only recorded, and ReportUnreadDifference later
 * passes that on to the result. The difference run's header is taken from slot kEditSlot, which
 * must be filled before the run is shortened or its record offsets are computed.
 */
#include "postprocessor/render/AnimationRun.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/render/Renderer.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/PlotFileHeader.h"

namespace vesk {

// Both files are asked for the same output number. A record that starts exactly at the file size
// has no bytes left: with a size of 1000, offset 1000 is past the end and 999 is not.
bool AnimationFiles::PastEnd(const SlotTables& tables, int item, int64_t h) const {
  if (TimeRecordOffset(tables.handles[static_cast<size_t>(item)], h) >= run.size) return true;
  return difference && TimeRecordOffset(tables.handles[kEditSlot], h) >= difference->size;
}

AnimationFiles OpenAnimationFiles(const PlotFrame& frame, int item, bool difference) {
  const PortfolioItem& it = frame.itemSlots.items[static_cast<size_t>(item)];
  const PlotWindowSettings& s = frame.settings;
  AnimationFiles files;
  files.path = it.itemFolder + it.itemRunName + ".w2p";
  files.run = OpenBigFile(files.path);
  if (!files.run.file.IsOpen()) throw PlotDrawError(files.path, "The run file cannot be opened.");
  if (difference) {
    files.difference = OpenBigFile(s.differenceFile);
    if (!files.difference->file.IsOpen()) {
      // Emptying the optional makes ShowsDifference false and Files hand out a null difference, so
      // later steps treat the draw as a plain run.
      files.difference.reset();
      files.differenceUnread = "Error reading file " + s.differenceFile + "\rThe window shows the run without the difference.";
    }
  }
  return files;
}

void ReportUnreadDifference(const AnimationFiles& files, RenderResult& result) {
  if (!files.differenceUnread) return;
  result.messages.push_back(*files.differenceUnread);
  result.settingChanges.differenceDropped = true;
}

void ReadFramesAhead(const PlotFrame& frame, int item, int64_t h, const AnimationFiles& files) {
  constexpr int kFramesAhead = 8;
  // From output 20 with a skip of 3, direction 1 asks for 23, 26 and so on up to 44. Any other
  // value goes backwards from 17.
  const int64_t step = frame.animationDirection == 1 ? frame.frameSkip : -frame.frameSkip;
  const SlotTables& tables = frame.itemSlots;
  const int32_t p = tables.items[static_cast<size_t>(item)].itemConstituentPosition;
  for (int k = 1; k <= kFramesAhead; ++k) {
    WillReadOutputTime(tables.handles[static_cast<size_t>(item)], h + k * step, p, files.run.file);
    if (files.difference) WillReadOutputTime(tables.handles[kEditSlot], h + k * step, p, files.difference->file);
  }
}

void ShortenToDifferenceRun(const SlotTables& tables, int item) {
  RunHeader& run = tables.headers[static_cast<size_t>(item)];
  PortfolioItem& it = tables.items[static_cast<size_t>(item)];
  // With ends at day 200 and 150 the run now ends at 150. A start day of 180 then goes back to the
  // first day, while 150 itself stays. The slot is changed in place, and a second call changes
  // nothing more.
  run.runTimes[kEndDayColumn] = std::min(run.runTimes[kEndDayColumn], tables.headers[kEditSlot].runTimes[kEndDayColumn]);
  if (it.itemPlotOptions[1].Number() > run.runTimes[kEndDayColumn]) it.itemPlotOptions[1] = run.runTimes[kFirstDayColumn];
}

void SetRunMenuItems(PlotWindowTarget& form, const PortfolioItem& it, const RunHeader& run, const PlotWindowSettings& s,
                     bool vectorsShown) {
  // Keeps the tributary lookup inside its array when the item's branch is 0 or too large.
  const int b = std::clamp(static_cast<int>(it.itemBranch), 1, kMaxBranches);
  form.SetMenuVisible("cmdoutlet", false);
  if (it.itemBranch == 1 && run.outletCount != 0) {
    form.SetMenuVisible("cmdoutlet", true);
    form.SetMenuVisible("dash3", true);
  }
  form.SetMenuVisible("cmdtrib", false);
  if (run.tributaryCount[static_cast<size_t>(b)] != 0) {
    form.SetMenuVisible("cmdtrib", true);
    form.SetMenuVisible("dash3", true);
  }
  if (vectorsShown) form.SetMenuVisible("cmdvel", it.itemFileVariant != 2 && it.itemFileVariant != kVariantRiverine);
  // A value other than 0 or 1 leaves the check mark as it was.
  if (s.arrowOption == 0 || s.arrowOption == 1) form.SetMenuChecked("cmdvel", s.arrowOption == 1);
  form.SetMenuVisible("cmddate", true);
  if (s.dateOption == 0 || s.dateOption == 1) form.SetMenuChecked("cmddate", s.dateOption == 1);
}

std::string AnimationDateText(const OutputRecord& record) {
  std::string month = record.monthName;
  // Blanks inside the month name go too, so a padded name still gives single blanks, as in "5
  // March 2020".
  std::erase(month, ' ');
  return base::Trim(base::NumberText(record.dayOfMonth)) + " " + month + " " + base::Trim(base::NumberText(record.year));
}

void DrawHydrographMarker(const PlotFrame& frame, graphics::Surface& window, int item, double day) {
  const FrameItem* shown = frame.Item(item);
  if (shown == nullptr) return;
  const PlotWindowSettings& s = frame.settings;
  const RunHeader& run = shown->header;
  const auto& panel = frame.hydrographScale;
  window.SetScale(panel[1], panel[4], panel[2], panel[3]);
  for (const double t : {run.runTimes[kFirstDayColumn], run.runTimes[kEndDayColumn]}) {
    // Days on the panel's edge are left out, as the comparison is strict on both sides.
    if (s.hgXMin < t && t < s.hgXMax) window.Line(t, s.hgYMin, t, s.hgYMax, graphics::PaletteColor(9));
  }
  window.SetDrawMode(graphics::kModeXorPen);
  window.Line(day, s.hgYMin, day, s.hgYMax, graphics::PaletteColor(3));
  // The copy pen must come back, or whatever is drawn next would be combined with the pixels below
  // it.
  window.SetDrawMode(graphics::kModeCopyPen);
  // The scale left behind is the unmirrored one, so a caller that draws a mirrored section has to
  // set its own again.
  SetWindowScale(window, frame.Corners(false));
}

std::string UnreadRecordMessage(int64_t h) {
  return "The time record of output " + std::to_string(h) + " cannot be read. File may be corrupt.";
}

}  // namespace vesk
