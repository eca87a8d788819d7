#pragma once
// A plot window that is only its picture and the pictures of its sub-plot boxes: placement, menus
// and showing do nothing.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "postprocessor/draw/PlotWindowTarget.h"

namespace testsupport {

class NullPlotWindow : public vesk::PlotWindowTarget {
 public:
  NullPlotWindow(int widthPixels, int heightPixels) : m_canvas(graphics::Surface::ForScreen(widthPixels, heightPixels)) {}
  graphics::Surface& Canvas() override { return *m_canvas; }
  void SetTop(double) override {}
  void SetLeft(double) override {}
  void SetWidth(double) override {}
  void SetHeight(double) override {}
  void HideSubPlotBoxes() override { placed.fill(false); }
  graphics::Surface* SubPlotBox(int k) override { return k >= 0 && k < 16 ? m_boxes[static_cast<size_t>(k)].get() : nullptr; }
  // A box of the twips given, at 15 twips a pixel.
  void PlaceSubPlotBox(int k, double left, double top, double width, double height) override {
    if (k < 0 || k >= 16) return;
    placement[static_cast<size_t>(k)] = {left, top, width, height};
    auto& box = m_boxes[static_cast<size_t>(k)];
    const int w = std::max(1, static_cast<int>(width / 15)), h = std::max(1, static_cast<int>(height / 15));
    if (!box) box = graphics::Surface::ForScreen(w, h);
    box->Resize(w, h);
    placed[static_cast<size_t>(k)] = true;
  }
  void HideMapHolder() override {}
  void SetMenuVisible(const std::string&, bool) override {}
  void SetMenuEnabled(const std::string&, bool) override {}
  void SetMenuChecked(const std::string&, bool) override {}
  void SetMenuCaption(const std::string&, const std::string&) override {}
  void Show() override {}
  void Hide() override {}

  // The boxes placed since they were last hidden.
  std::array<bool, 16> placed{};
  std::array<std::array<double, 4>, 16> placement{};  // left, top, width, height in twips

 private:
  std::unique_ptr<graphics::Surface> m_canvas;
  std::array<std::unique_ptr<graphics::Surface>, 16> m_boxes;
};

}  // namespace testsupport
