#include "postprocessor/driver/PLOTS1.h"

#include <exception>
#include <string>

#include "platform/base/Message.h"
#include "postprocessor/draw/GridLines.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/driver/AutomaticScales.h"
#include "postprocessor/driver/ColorDepthWarning.h"
#include "postprocessor/driver/AxisTitles.h"
#include "postprocessor/driver/HydrographData.h"
#include "postprocessor/driver/HydrographPanel.h"
#include "postprocessor/driver/MainAxes.h"
#include "postprocessor/driver/PlotArea.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/driver/PlotTitle.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/driver/WindowMenus.h"
#include "postprocessor/driver/WindowPlacement.h"
#include "postprocessor/driver/DefaultColorBands.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

void ReportUnreadFile(int w, const PlotDrawError& e, base::Messages& messages) {
  KeepDrawChanges(w, e.before());
  for (const std::string& message : e.earlier()) messages.push_back(base::Warning(message));
  messages.push_back(base::Warning(UnreadFileMessage(e)));
}

// Marks a window busy for the length of a long draw, so that its handlers ignore the user meanwhile
// (Esc only sets cancelDrawing), and clears the mark however the draw ends.
class WindowBusy {
 public:
  explicit WindowBusy(size_t w) : m_w(w) { driverState.windowBusy[m_w] = 1; }
  ~WindowBusy() { driverState.windowBusy[m_w] = 0; }
  WindowBusy(const WindowBusy&) = delete;
  WindowBusy& operator=(const WindowBusy&) = delete;

 private:
  size_t m_w;
};

// Clears the window's busy flag however the draw ends.
class BusyFlagGuard {
 public:
  explicit BusyFlagGuard(size_t window) : m_window(window) {}
  ~BusyFlagGuard() { driverState.windowBusy[m_window] = 0; }
  BusyFlagGuard(const BusyFlagGuard&) = delete;
  BusyFlagGuard& operator=(const BusyFlagGuard&) = delete;

 private:
  size_t m_window;
};

void WarnColorDepth(base::Messages& messages) {
  if (auto warning = ColorDepthWarning()) messages.push_back(*warning);
}

// The date origin of the window's first item.
void TakeDateOrigin(int w) {
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i) {
    if (portfolio.item[static_cast<size_t>(i)].itemWindow != w) continue;
    driverState.values.mainItem = i;
    driverState.dateAxisStartDate = portfolio.item[static_cast<size_t>(i)].itemStartDate;
    driverState.dateAxisStartDay = runs.runHeader[static_cast<size_t>(i)].runTimes[kFirstDayColumn];
    return;
  }
}

RenderArea AreaOf(int w, int device, const PlotFrame& frame) {
  const DriverValues& v = driverState.values;
  RenderArea area{.window = w,
                  .device = device,
                  .surface = *DeviceSurface(device),
                  .frame = frame,
                  .plotLeft = v.plotLeft,
                  .plotRight = v.plotRight,
                  .plotBottom = v.plotBottom,
                  .plotTop = v.plotTop,
                  .marginLeft = v.marginLeft,
                  .marginRight = v.marginRight,
                  .marginTop = v.marginTop,
                  .marginBottom = v.marginBottom,
                  .legendRows = v.legendRows,
                  .mainItem = v.mainItem,
                  .printerText = {}};
  if (device != 0 && plotDevices.printer != nullptr) area.printerText.emplace(CurrentPrinterText());
  return area;
}

// What a renderer recorded goes where the window's handlers and its next frames look for it; its
// boxes and decorations belong to the window on the screen only.
void Keep(int w, int device, const RenderResult& result, base::Messages& messages) {
  const size_t sw = static_cast<size_t>(w);
  KeepDrawChanges(w, result);
  base::Append(messages, RenderReports(result));
  if (result.legendRows) driverState.values.legendRows = *result.legendRows;
  if (result.animationDrawn) driverState.windowAnimationDrawn[sw] = 1;
  if (result.sideFileOpened) sideFile.tmpFileOpen = 1;
  if (const std::optional<LegendScale>& scale = result.legendScale) {
    PlotWindowSettings& s = portfolio.window[sw];
    s.colorLegendMin = scale->min, s.colorLegendMax = scale->max, s.colorLegendStep = scale->step;
  }
  if (device != 0) return;
  WindowHitBoxes& boxes = CurrentDrawCache().hitBoxes;
  for (const RecordedBox& recorded : result.hitBoxes) {
    switch (recorded.element) {
      case RenderedBox::ColorLegend: boxes.colorLegendBox = recorded.box; break;
      case RenderedBox::VelocityKey: boxes.velKeyBox = recorded.box; break;
      case RenderedBox::DayLabel: boxes.dayLabelBox = recorded.box; break;
      case RenderedBox::LegendItem:
        if (recorded.row >= 1 && boxes.legendItemBox.InRange(recorded.row)) {
          boxes.legendItemBox[static_cast<size_t>(recorded.row)] = recorded.box;
        }
        break;
    }
  }
  for (const OverlayElement& element : result.overlay) AppendOverlayElement(CurrentDrawCache().overlays, element);
}

// Runs a renderer the program has; a file it cannot read is reported and the draw goes on without
// its picture. Returns its request to repeat the pass.
int16_t Render(const Renderer& renderer, int w, int device, base::Messages& messages) {
  if (!renderer) return 0;
  try {
    const PlotFrame frame = PlotFrameOf(w);
    const RenderResult result = renderer(AreaOf(w, device, frame));
    Keep(w, device, result, messages);
    return result.redrawRequested;
  } catch (const PlotDrawError& e) {
    ReportUnreadFile(w, e, messages);
    return 0;
  }
}

// The frame of the plot area, drawn again over the curves on the screen.
void RedrawFrame(int device, const PlotWindowSettings& settings) {
  if (device != 0) return;
  DeviceSurface(0)->Box(settings.xMin, settings.yMin, settings.xMax, settings.yMax, graphics::PaletteColor(0), false);
}

void Dispatch(int w, int device, const Renderers& renderers, base::Messages& messages) {
  PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(w)];
  DriverValues& v = driverState.values;
  const int16_t type = settings.windowType;
  const bool resizePending = plotCommand.windowResizePending[static_cast<size_t>(w)] != 0;
  const WindowDrawCache& cache = CurrentDrawCache();
  const size_t sw = static_cast<size_t>(w);
  PlotWindowTarget& form = *plotDevices.currentPlotForm;
  // A curve plot waits for the resize timer; its frame is drawn again over the curves. The window
  // is busy while its records are read, and an Esc of an earlier draw does not end this one.
  auto curves = [&](const Renderer& renderer) {
    if (resizePending) return;
    {
      const WindowBusy busy(sw);
      driverState.cancelDrawing = 0;
      Render(renderer, w, device, messages);
    }
    RedrawFrame(device, settings);
  };

  if (type == kTimeSeries) curves(renderers.timeSeries);
  if (type == kDamReleases) curves(renderers.damReleases);
  if (type == kAnimation) {
    if (portfolio.item[static_cast<size_t>(v.mainItem)].itemFileVariant == kVariantRiverine) {
      for (const char* menu : {"cmdsuper", "doubling", "Smoothing", "cmdvel"}) form.SetMenuVisible(menu, false);
    }
    // The cells and the legend of a banded window agree with the constituent's defaults.
    SetDefaultBands(v.mainItem);
    if (plotCommand.redrawSameFrame == 0) {
      if (device == 0) WarnColorDepth(messages);
      Render(renderers.animation, w, device, messages);
    } else {
      CurrentDrawCache().hgTimeMarkerX = -999;
      Render(renderers.animationFrame, w, device, messages);
    }
    // The overlays of the picture on the window; a printed window gets its vectors from the
    // print command, after the picture.
    if (device == 0 && settings.hydrographFlag != 2) {
      SetWindowScale(form.Canvas(), form.DrawCache(), settings.orientation == 1);
      if (settings.arrowOption == 1) Render(renderers.velocityVectorOverlay, w, device, messages);
      if (settings.gridFlag == 1) Render(renderers.modelGridOverlay, w, device, messages);
    }
  }
  if (type == kTimeDepth) {
    if (!resizePending) WarnColorDepth(messages);
    curves(renderers.timeDepth);
  }
  // The grid lines of a mirrored Animation window run in the mirrored rectangle; the Scale calls
  // go to the window whatever the device.
  const bool mirrored = type == kAnimation && settings.orientation == 1;
  if (mirrored) {
    v.plotLeft = cache.windowAltScale[1];
    v.plotRight = cache.windowAltScale[2];
    form.Canvas().SetScale(v.plotRight, v.plotTop, v.plotLeft, v.plotBottom);
  }
  DrawGridLines(settings, *DeviceSurface(device), device);
  if (mirrored) {
    v.plotLeft = cache.windowScale[1];
    v.plotRight = cache.windowScale[2];
    form.Canvas().SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
  }
  if (type == kZoneVolume) curves(renderers.zoneVolume);
  if (type == kAvgConst) curves(renderers.avgConst);
  if (type == kTraces) curves(renderers.traces);
}

// The axes, titles and legends around the plot area, before the renderer draws inside it.
void DrawFurniture(int w, int device, const Renderers& renderers, base::Messages& messages) {
  DrawXAxis(w, device);
  DrawVelocityAxis(w, device);
  const double leftmostLabelX = DrawYAxis(w, device);
  SetDefaultXTitle(w);
  DrawXAxisTitle(w, device);
  DrawCriteriaLabel(w, device);
  SetDefaultYTitle(w);
  DrawRotatedYTitle(w, device, leftmostLabelX);
  DrawPlotTitle(w, device);
  if (const Renderer* legend = ChooseColorLegend(w, renderers)) {
    // A banded legend shows the constituent's default bands when the window uses them.
    SetDefaultBands(driverState.values.mainItem);
    Render(*legend, w, device, messages);
  }
  DrawStatisticsHeads(w, device);
}

// One call from entry to done; returns early at the two early ends and when no plot area can be
// laid out.
void DrawWindowPhases(int w, int device, dialogs::frmcheck& compatibilityReport, const Renderers& renderers,
                      base::Messages& messages) {
  PlotWindowTarget& form = *plotDevices.currentPlotForm;
  PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(w)];
  DriverValues& v = driverState.values;
  const size_t sw = static_cast<size_t>(w);

  driverState.windowPlotted[sw] = 1;
  driverState.windowAnimationDrawn[sw] = 0;
  v.hgFileYTitle.clear();
  TakeDateOrigin(w);
  SetFirstMenuStates(w, form);

  for (;;) {
    PlaceWindow(w, form);
    if (device == 0) {
      form.Canvas().Cls();
      form.Canvas().SetDrawStyle(graphics::kDrawSolid);
      if (programFlags.startingUp == 1) return;
      if (auto dropped = ConfigureWindowMenus(w, form)) messages.push_back(*dropped);
      RestrictMultiplotMenus(w, form);
    }
    ApplyWindowFont(w, form.Canvas());
    SetDefaultCriteriaLegend(w);
    if (device != 0) SetUpPrinter(*plotDevices.printer, WorkCanvas(), drawState.printing);
    CountWindowItems(w);
    if (!TakeFirstItem(w, compatibilityReport, messages)) return;
    SetPlotMargins(w, device);
    base::Append(messages, ReadHydrographData(w));
    // The headroom of an Animation axis is measured on the window even while printing.
    SetAutomaticScales(w, form.Canvas());
    if (!SetPlotArea(w, device)) return;
    DrawFurniture(w, device, renderers, messages);
    base::Append(messages, DrawHydrographPanel(w, device));
    if (settings.windowType != kProfile) break;
    form.SetMenuVisible("cmddata", true);
    // A renderer that fails before it answers must not leave an earlier request to repeat.
    v.redrawRequested = 0;
    if (settings.multiplotFlag == 0) {
      v.redrawRequested = Render(renderers.profilesOverlaid, w, device, messages);
    } else if (settings.multiplotFlag == 1) {
      v.redrawRequested = Render(renderers.profilesSeparated, w, device, messages);
    }
    if (v.redrawRequested != 1) break;
  }
  Dispatch(w, device, renderers, messages);
  programFlags.reloadData = 0;
}

}  // namespace

void KeepDrawChanges(int w, const RenderResult& result) {
  if (const std::optional<DrawnRun>& run = result.drawnRun) {
    runList.currentRunDirectory = run->folder;
    runList.currentRunName = run->name;
  }
  if (result.reloadRequested) programFlags.reloadData = 1;
  if (w < 1 || w > kPlotWindows) return;
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  const SettingChanges& changes = result.settingChanges;
  if (changes.differenceDropped) s.differenceFlag = 0;
  if (changes.multidayOff) s.multidayFlag = 0;
  for (const auto& [box, title] : changes.profileTitles) {
    if (s.profileTitle.InRange(static_cast<long long>(box))) s.profileTitle[box] = title;
  }
}

base::Messages RenderReports(const RenderResult& result) {
  base::Messages messages;
  if (result.animationEnds) messages = StopAnimation();
  for (const std::string& message : result.messages) messages.push_back(base::Warning(message));
  for (const std::string& note : result.notes) {
    messages.push_back({note, "", base::MsgButtons::OK, base::MsgIcon::Information});
  }
  return messages;
}

base::Messages DrawPlotWindow(int& device, dialogs::frmcheck& compatibilityReport, const Renderers& renderers) {
  base::Messages messages;
  const int w = programFlags.currentWindow;
  if (w < 1 || w > kPlotWindows || plotDevices.currentPlotForm == nullptr) return messages;
  BusyFlagGuard busy(static_cast<size_t>(w));
  if (device != 0 && plotDevices.printer == nullptr) {
    messages.push_back(base::Warning("There is no printer to print on."));
    return messages;
  }
  try {
    DrawWindowPhases(w, device, compatibilityReport, renderers, messages);
  } catch (const PlotDrawError& e) {
    ReportUnreadFile(w, e, messages);
  } catch (const std::exception& e) {
    messages.push_back(base::Warning(std::string("Error drawing plot window ") + std::to_string(w) + "\r" + e.what()));
  }
  return messages;
}

}  // namespace vesk
