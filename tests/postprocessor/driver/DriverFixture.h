#pragma once
// A plot window and a table of renderers that record what the driver asks of them, over a program
// state reset before each case.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Message.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotDevices.h"

namespace vesk {

// The standard output of a program run with the arguments; empty when it does not end in time.
std::string RunTool(const std::string& program, const std::vector<std::string>& arguments);

class FakePlotWindow : public PlotWindowTarget {
 public:
  explicit FakePlotWindow(std::vector<std::string>& log);
  graphics::Surface& Canvas() override { return *m_canvas; }
  void SetTop(double twips) override;
  void SetLeft(double twips) override;
  void SetWidth(double twips) override;
  void SetHeight(double twips) override;
  void HideSubPlotBoxes() override { m_log.push_back("HideSubPlotBoxes"); }
  void HideMapHolder() override { m_log.push_back("HideMapHolder"); }
  void SetMenuVisible(const std::string& name, bool visible) override { menus[name].visible = visible; }
  void SetMenuEnabled(const std::string& name, bool enabled) override { menus[name].enabled = enabled; }
  void SetMenuChecked(const std::string& name, bool checked) override { menus[name].checked = checked; }
  void SetMenuCaption(const std::string& name, const std::string& caption) override { menus[name].caption = caption; }
  void Show() override { m_log.push_back("Show"); }
  void Hide() override { m_log.push_back("Hide"); }

  // The menu items the driver has set, by name, as they stand now.
  struct MenuState {
    bool visible = true, enabled = true, checked = false;
    std::string caption;
  };
  std::map<std::string, MenuState> menus;

 private:
  std::vector<std::string>& m_log;
  std::unique_ptr<graphics::Surface> m_canvas;
};

// Every renderer logs "<name>(<device>)" and keeps a copy of the area it was given.
class RecordingRenderers {
 public:
  struct Seen {
    std::string name;
    int window = 0, device = 0;
    double plotLeft = 0, plotRight = 0, plotBottom = 0, plotTop = 0;
    double marginLeft = 0, marginBottom = 0;
    int32_t legendRows = 0, mainItem = 0;
    std::vector<int32_t> items;
    double scaleLeft = 0;  // the surface's ScaleLeft when the renderer ran
    int16_t busy = 0, cancelDrawing = 0;  // the window's busy flag and the Esc flag then
  };

  explicit RecordingRenderers(std::vector<std::string>& log) : m_log(log) {}
  Renderers Table();

  std::vector<Seen> seen;
  int repeatRequests = 0;    // passes the Profile renderer asks for again
  std::string failingName;   // throws PlotDrawError from this renderer
  std::string brokenName;    // throws another error from this renderer
  std::string printedTitle;  // printed by the Time Series renderer on the printer
  RenderResult answer;       // what the Animation renderer returns

 private:
  Renderer Recorder(const std::string& name);
  std::vector<std::string>& m_log;
};

// A used window 1 of the given type with fixed axes 0..100 by 0..10 and `items` items of a
// plot-file run; the window is the current one. A compatibility report shown while drawing is
// answered by `modal`.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void UseWindow(int16_t type, int items);
  void Draw(int device);
  static int Count(const std::vector<std::string>& calls, const std::string& name);

  std::vector<std::string> log;
  std::unique_ptr<FakePlotWindow> window;
  std::unique_ptr<RecordingRenderers> renderers;
  std::unique_ptr<forms::ModalScript> modal;
  std::unique_ptr<dialogs::frmcheck> report;
  // The messages of a phase called on its own.
  base::Messages phaseMessages;
};

}  // namespace vesk
