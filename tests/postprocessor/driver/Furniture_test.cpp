// Pictures of the axes, titles and legends the driver draws around a plot, on the window (PNG
// files beside the test) and on the printer (a PDF whose text is read back).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

class FurnitureTest : public DriverTest {
 protected:
  PlotWindowSettings& Settings() { return portfolio.window[1]; }
  // Draws window 1 on the screen into `png`, then on a landscape page, and returns the page's text.
  std::string DrawBoth(const std::string& png) {
    Draw(0);
    EXPECT_TRUE(window->Canvas().SavePng(png));
    const std::string pdf = (std::filesystem::current_path() / (png + ".pdf")).string();
    auto printer = graphics::Surface::ForPrinter({pdf, "", "window 1"});
    EnsureLandscapePrinter(*printer, drawState.printing);
    plotDevices.printer = printer.get();
    Draw(1);
    EXPECT_TRUE(printer->EndDoc());
    plotDevices.printer = nullptr;
    return RunTool("pdftotext", {pdf, "-"});
  }
};

TEST_F(FurnitureTest, TimeSeriesWithADateAxis) {
  UseWindow(kTimeSeries, 1);
  runs.runHeader[1].runDisplayName = "lake";
  runs.runHeader[1].branchCount = 1;
  Settings().timeSeriesXDates = 1;
  Settings().xMin = 91, Settings().xMax = 300;  // 1 April to 27 October 2001
  Settings().yStep = 2;
  const std::string text = DrawBoth("time_series_dates.png");
  for (const char* label : {"May-01", "Sep-01", "Date", "lake", "10"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label << " in:\n" << text;
  }
}

TEST_F(FurnitureTest, ProfileWithVelocityAxisAndStatisticsHeads) {
  UseWindow(kProfile, 1);
  runs.runHeader[1].runDisplayName = "lake";
  runs.runHeader[1].branchCount = 1;
  portfolio.item[1].itemPlotFieldData = 1;
  PlotWindowSettings& s = Settings();
  s.withdrawalZone = 1;
  s.vAxisMin = 0, s.vAxisMax = 0.1f, s.vAxisStep = 0.02f;
  s.statisticsFlag = 1;
  s.xStep = 20, s.yStep = 2;
  s.yTitle = "Elevation (Meters)";
  s.yTitleDefault = 0;
  const std::string text = DrawBoth("profile_velocity.png");
  for (const char* label : {"Velocity (ft/s)", "ABS", "RMS", "0.04", "80"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label << " in:\n" << text;
  }
}

}  // namespace
}  // namespace vesk
