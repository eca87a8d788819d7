#pragma once
// What the plot driver needs of a plot window (`window1`): its drawing surface, its placement in
// twips, the few controls the driver itself shows or hides, showing the window, and the cache of
// what its draws leave for later, which the window owns and lends to each draw.
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/draw/WindowDrawCache.h"

namespace vesk {

class PlotWindowTarget {
 public:
  virtual ~PlotWindowTarget() = default;

  // The client area in the window's own scale, font and pen.
  virtual graphics::Surface& Canvas() = 0;

  // Placement in twips, one property at a time, as a form's Top, Left, Width and Height.
  virtual void SetTop(double twips) = 0;
  virtual void SetLeft(double twips) = 0;
  virtual void SetWidth(double twips) = 0;
  virtual void SetHeight(double twips) = 0;

  // The sixteen sub-plot boxes Picture1(0..15) of separated profiles.
  virtual void HideSubPlotBoxes() = 0;
  // Box k (0..15) as a picture of its own with its own scale, font and pen; null where the window
  // has no boxes. Placing it, in twips of the window's client area, shows it cleared.
  virtual graphics::Surface* SubPlotBox(int /*k*/) { return nullptr; }
  virtual void PlaceSubPlotBox(int /*k*/, double /*left*/, double /*top*/, double /*width*/, double /*height*/) {}
  // The placeholder of a Time-Depth window's map picture.
  virtual void HideMapHolder() = 0;
  // A menu item by its name in the program ("cmddata", "doubling", "Smoothing", ...). Check marks
  // are set from code only.
  virtual void SetMenuVisible(const std::string& name, bool visible) = 0;
  virtual void SetMenuEnabled(const std::string& name, bool enabled) = 0;
  virtual void SetMenuChecked(const std::string& name, bool checked) = 0;
  virtual void SetMenuCaption(const std::string& name, const std::string& caption) = 0;

  // Shows what has been drawn so far, while a long draw goes on.
  virtual void Refresh() {}
  // A long draw's progress, every so many records: shows what has been drawn so far and lets the
  // user's pending events run, among them an Esc that asks the draw to stop.
  virtual void ShowProgress() { Refresh(); }
  // Whether the user has asked the long draw going on to stop.
  virtual bool StopRequested() const { return false; }
  // The window's caption, which a long read extends with its progress.
  virtual std::string WindowCaption() const { return {}; }
  virtual void SetWindowCaption(const std::string&) {}

  // Shows the window modeless, without owner; Hide hides it.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  WindowDrawCache& DrawCache() { return m_drawCache; }
  const WindowDrawCache& DrawCache() const { return m_drawCache; }

 private:
  WindowDrawCache m_drawCache;
};

}  // namespace vesk
