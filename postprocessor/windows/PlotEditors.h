#pragma once
// Where a plot window hands a click or a command to the editing dialogs: the element editor, the
// adding of an item at a clicked cell, the starting-day and frame-rate dialogs. An entry that is
// empty does nothing; the program fills each one as its dialog is built.
#include <functional>

namespace vesk {

struct PlotEditors {
  std::function<void(int window)> EditClickedPlotElement;
  // A click in sub-plot box `box` (0..15) of a separated profile window.
  std::function<void(int window, int box)> EditSubPlotBox;
  std::function<void(double x, double y)> AddItemAtClick;
  std::function<void(int window)> SetStartingDay;
  std::function<void()> EditFrameRate;
};

}  // namespace vesk
