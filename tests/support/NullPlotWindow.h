#pragma once
// A plot window that is only its picture: placement, menus and showing do nothing.
#include <memory>
#include <string>

#include "postprocessor/driver/PlotWindowTarget.h"

namespace testsupport {

class NullPlotWindow : public vesk::PlotWindowTarget {
 public:
  NullPlotWindow(int widthPixels, int heightPixels) : m_canvas(graphics::Surface::ForScreen(widthPixels, heightPixels)) {}
  graphics::Surface& Canvas() override { return *m_canvas; }
  void SetTop(double) override {}
  void SetLeft(double) override {}
  void SetWidth(double) override {}
  void SetHeight(double) override {}
  void HideSubPlotBoxes() override {}
  void HideMapHolder() override {}
  void SetMenuVisible(const std::string&, bool) override {}
  void SetMenuEnabled(const std::string&, bool) override {}
  void SetMenuChecked(const std::string&, bool) override {}
  void SetMenuCaption(const std::string&, const std::string&) override {}
  void Show() override {}
  void Hide() override {}

 private:
  std::unique_ptr<graphics::Surface> m_canvas;
};

}  // namespace testsupport
