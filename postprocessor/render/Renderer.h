#pragma once
// What a renderer is given and what it gives back. A renderer draws the picture of one plot type
// into the plot area that the plot driver has laid out, and returns what it recorded on the way;
// the driver keeps that where the window's handlers and its later frames look for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/draw/PlotFrame.h"

namespace vesk {

// The plot area of one draw of window `window`.
struct RenderArea {
  int window = 0;  // 1..6
  int device = 0;  // 0 the window on the screen, 1 the printer
  // The device, already in the Scale rectangle below.
  graphics::Surface& surface;
  // What the renderer draws from.
  const PlotFrame& frame;
  double plotLeft = 0, plotRight = 0, plotBottom = 0, plotTop = 0;
  // The room around the axes, as fractions of the axis ranges.
  double marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  int32_t legendRows = 0;  // rows of the legend strip above the plot
  int32_t mainItem = 0;    // the window's first item, on whose run the plot is built
  // The printed-text routines while printing (device 1).
  std::optional<PrinterText> printerText;
};

// The clickable elements a renderer draws; legend rows count from 1.
enum class RenderedBox { ColorLegend, VelocityKey, DayLabel, LegendItem };

struct RecordedBox {
  RenderedBox element = RenderedBox::ColorLegend;
  int row = 0;  // LegendItem only: 1..10
  HitBox box;
};

// A colour legend's value range and tick step.
struct LegendScale {
  float min = 0, max = 0, step = 0;
};

// The run an Animation draw showed, which the item editor starts from next.
struct DrawnRun {
  std::string folder;
  std::string name;
};

struct RenderResult {
  int16_t redrawRequested = 0;        // Profile renderers: 1 asks for the whole pass again
  std::optional<int32_t> legendRows;  // the legend strip laid out anew; else the driver's stays
  bool animationDrawn = false;        // the Animation field was painted
  bool sideFileOpened = false;        // the window's side file was made anew
  // Kept for the screen only: the window's clickable boxes and the decorations drawn again over
  // every animation frame.
  std::vector<RecordedBox> hitBoxes;
  std::vector<OverlayElement> overlay;
  // The animation must end: the run has no further frame, or one cannot be drawn. The driver ends
  // it before it shows the messages, so that no tick steps a frame while one waits.
  bool animationEnds = false;
  // Warnings in the order they arose, which the driver shows once the renderer is done, and then
  // what the user is only told.
  std::vector<std::string> messages;
  std::vector<std::string> notes;
  // The colour legend's scale taken from its defaults, which the driver keeps in the window's
  // settings for the cells painted after it and the later draws.
  std::optional<LegendScale> legendScale;
  // For later draws and the item editor: the run drawn, and whether every item's data are to be
  // read again (the draw moved an item's start day).
  std::optional<DrawnRun> drawnRun;
  bool reloadRequested = false;
};

// A file a renderer cannot read; the driver reports it and goes on without that part.
class PlotDrawError : public std::runtime_error {
 public:
  PlotDrawError(std::string file, const std::string& message, RenderResult before = {})
      : std::runtime_error(message), m_file(std::move(file)), m_before(std::move(before)) {}
  const std::string& file() const { return m_file; }
  // The warnings of the same draw that arose before it, which the driver shows first.
  const std::vector<std::string>& earlier() const { return m_before.messages; }
  // What the draw had decided for later draws before it failed, which the driver keeps.
  const RenderResult& before() const { return m_before; }

 private:
  std::string m_file;
  RenderResult m_before;
};

// What the user is told of a file a renderer cannot read.
inline std::string UnreadFileMessage(const PlotDrawError& e) { return "Error reading file " + e.file() + "\r" + e.what(); }

using Renderer = std::function<RenderResult(const RenderArea&)>;

// The renderers by plot type. A type whose entry is empty is drawn with its frame, axes and
// titles only.
struct Renderers {
  Renderer profilesOverlaid;   // 2 Profile, one plot of all profiles
  Renderer profilesSeparated;  // 2 Profile, one sub-plot per profile
  Renderer timeSeries;         // 3
  Renderer damReleases;        // 4
  Renderer timeDepth;          // 5
  Renderer animation;          // 1, drawn anew
  Renderer animationFrame;     // 1, the current frame again without a time step
  Renderer zoneVolume;         // 6
  Renderer avgConst;           // 7
  Renderer traces;             // 8
  // The colour legends of Animation and Time-Depth windows, by the kind of run and constituent.
  Renderer colorLegend;           // command-file runs, constituents up to 17
  Renderer limitingFactorLegend;  // command-file runs, the algae limiting factor
  Renderer colorVectorLegend;     // plot-file runs
  // Drawn over an Animation frame, after every step and after a full draw: the velocity vectors
  // (also on the printer, after the window's picture) and the outline of the model's cells.
  Renderer velocityVectorOverlay;
  Renderer modelGridOverlay;
};

}  // namespace vesk
