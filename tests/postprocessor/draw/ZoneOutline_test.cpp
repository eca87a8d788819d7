/*
 * Checks the border drawn around a section's cells by reading single pixels back from a screen
 * surface. The fixture writes a plot file, reads its header into the shared program state, sets
 * one criterion and fills the window with red, so a pixel that is still red shows nothing drawn
 * there. The tests vary the criterion, the target surface, the run kind or the file, call
 * DrawZoneOutline and look a few pixels around known elevations. The scale is held both on the
 * surface and in the plot window's draw cache, and the two must agree.
 */
#include "postprocessor/draw/ZoneOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/base/Prompt.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace vesk {
namespace {

const graphics::Color kRed = graphics::Rgb(200, 0, 0);

// The Animation window of the section run at its first output, criterion 1 on constituent 12
// between 1 and 1: layers 4 to 6 (85 down to 70) of every segment form the zone. A red window of
// 4 pixels per unit of elevation.
class ZoneOutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    plotDevices.currentPlotForm = &plotWindow;
    programFlags.currentWindow = 1;
    testsupport::WritePlotFile(folder.File("run.w2p"), testsupport::SectionRun());
    portfolio.itemCount = 1;
    PortfolioItem& it = portfolio.item[1];
    it.itemWindow = 1;
    it.itemFolder = folder.Path() + "/";
    it.itemRunName = "run";
    it.itemModelType = kPlotFileRun;
    it.itemPlotType = kAnimation;
    it.itemBranch = 1;
    // The file has to be written and the item filled in before this. The section's ends below come
    // from the header it reads, and a failure here keeps the test body from running.
    ASSERT_TRUE(ReadPlotFileHeader(folder.File("run.w2p"), 1));
    const RunHeader& run = runs.runHeader[1];
    left = run.segmentBoundaryDistance[2];
    right = run.segmentBoundaryDistance[10];
    PlotWindowSettings& s = portfolio.window[1];
    s.windowType = kAnimation;
    // xMin lies left of the section, so the left border stands clear of the frame, while xMax
    // falls on the right border itself.
    s.xMin = left - (right - left) / 20, s.xMax = right, s.yMin = 40, s.yMax = 100;
    s.cellMarkingFlag = 1;
    s.criteriaConstituent1 = 12;
    s.criteriaLowerBound1 = 1, s.criteriaUpperBound1 = 1;
    auto& scale = plotWindow.DrawCache().windowScale;
    scale[1] = left - (right - left) / 10, scale[2] = right + (right - left) / 10, scale[3] = 30, scale[4] = 105;
    plotWindow.DrawCache().hitBoxes.xAxisBox.MinY = 32;
    window = graphics::Surface::ForScreen(600, 300);
    // The 75 units from 105 down to 30 take 300 pixels, so elevation 85 lies on row (105 - 85) x 4
    // = 80. Across, the section with a tenth of its width on both sides takes 600 pixels, which
    // puts left at column 50 and right at column 550.
    window->SetScale(scale[1], scale[4], scale[2], scale[3]);
    window->Box(scale[1], scale[3], scale[2], scale[4], kRed, true);
  }

  double Mid() const { return (left + right) / 2; }
  // The colour a whole number of pixels off the point (x, y).
  graphics::Color Off(graphics::Surface& s, double x, double y, int dx, int dy) {
    // The conversion needs the user scale, so both coordinates are worked out before the switch to
    // pixels. A positive dy goes down the screen, towards lower elevations.
    const auto px = static_cast<double>(std::lround(s.ToPixelX(x)) + dx);
    const auto py = static_cast<double>(std::lround(s.ToPixelY(y)) + dy);
    s.SetScaleMode(graphics::ScaleMode::Pixels);
    const graphics::Color c = s.Point(px, py);
    const auto& scale = plotWindow.DrawCache().windowScale;
    // Puts the user scale back for the next call. The printer surface in the tests has the same
    // scale, so this serves both.
    s.SetScale(scale[1], scale[4], scale[2], scale[3]);
    return c;
  }

  testsupport::ScratchFolder folder;
  std::unique_ptr<graphics::Surface> window;
  // The plot window drawn, whose draw cache the frames lend.
  testsupport::NullPlotWindow plotWindow{600, 300};
  base::ScriptedPrompter prompter;
  float left = 0, right = 0;
};

TEST_F(ZoneOutlineTest, TheZoneHasABlackBorderWithAWhiteCore) {
  EXPECT_FALSE(DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0)) << "nothing to report";
  for (double y : {85.0, 70.0}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(Off(*window, Mid(), y, 0, 0), graphics::kWhite);
    EXPECT_EQ(Off(*window, Mid(), y, 0, -1), graphics::kBlack);
    EXPECT_EQ(Off(*window, Mid(), y, 0, 1), graphics::kBlack);
    EXPECT_EQ(Off(*window, Mid(), y, 0, 2), kRed);
  }
  EXPECT_EQ(Off(*window, Mid(), 78, 0, 0), kRed) << "no edge inside the zone";
  EXPECT_EQ(Off(*window, left, 78, 1, 0), graphics::kBlack) << "a left border is 3 wide";
  // At xMax the border is one pixel, which the frame repair draws black again.
  EXPECT_EQ(Off(*window, right, 78, 0, 0), graphics::kBlack);
  EXPECT_NE(Off(*window, right, 78, -1, 0), graphics::kBlack);
  EXPECT_EQ(Off(*window, Mid(), 42, 0, 0), graphics::kWhite) << "blanked below the section's bottom";
  EXPECT_EQ(window->ForeColor(), graphics::kBlack);
  EXPECT_EQ(window->DrawWidth(), 1);
}

TEST_F(ZoneOutlineTest, WithoutCriteriaTheWetSectionIsOutlined) {
  portfolio.window[1].criteriaConstituent1 = 0;
  DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0);
  // The outline now runs from 95 down to 50, so 85, a border of the zone in the test before, lies
  // inside and stays red.
  EXPECT_EQ(Off(*window, Mid(), 95, 0, 0), graphics::kWhite);
  EXPECT_EQ(Off(*window, Mid(), 95, 0, 1), graphics::kBlack);
  EXPECT_EQ(Off(*window, Mid(), 50, 0, -1), graphics::kBlack) << "the bottom of layer 10";
  EXPECT_EQ(Off(*window, Mid(), 85, 0, 0), kRed);
}

TEST_F(ZoneOutlineTest, AConstituentTheRunLacksTestsZero) {
  portfolio.window[1].criteriaConstituent1 = 99;
  portfolio.window[1].criteriaLowerBound1 = 1;  // 0 lies outside: no cell is in the zone
  DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0);
  EXPECT_EQ(Off(*window, Mid(), 85, 0, 1), kRed);
  // The top of the wet section is looked at too: a constituent that is not found must not act like
  // constituent 0, which outlines the whole wet section.
  EXPECT_EQ(Off(*window, Mid(), 95, 0, 1), kRed);
}

TEST_F(ZoneOutlineTest, ThePrinterGetsTheOutlineAndTheFrameOnly) {
  auto printer = graphics::Surface::ForScreen(600, 300);
  const auto& scale = plotWindow.DrawCache().windowScale;
  printer->SetScale(scale[1], scale[4], scale[2], scale[3]);
  printer->Box(scale[1], scale[3], scale[2], scale[4], kRed, true);
  DrawZoneOutline(PlotFrameOf(1), *window, printer.get(), 1);
  EXPECT_EQ(Off(*printer, Mid(), 85, 0, 1), graphics::kBlack);
  EXPECT_EQ(Off(*printer, Mid(), 42, 0, 0), kRed) << "no background fill";
  EXPECT_EQ(Off(*printer, Mid(), 40, 0, 0), graphics::kBlack) << "the frame";
  EXPECT_EQ(Off(*window, Mid(), 85, 0, 1), kRed) << "nothing on the window";
}

TEST_F(ZoneOutlineTest, CommandFileAndRiverineRunsDrawNothing) {
  // Variant 0 stands for the command-file case here; the other case stays a plot-file run. The
  // window is not filled again between the two, which works because neither may draw on it.
  for (int16_t variant : {int16_t(0), kVariantRiverine}) {
    SCOPED_TRACE(variant);
    PortfolioItem& it = portfolio.item[1];
    it.itemModelType = variant == 0 ? kCommandFileRun : kPlotFileRun;
    it.itemFileVariant = variant;
    DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0);
    EXPECT_EQ(Off(*window, Mid(), 85, 0, 1), kRed);
    EXPECT_EQ(Off(*window, Mid(), 40, 0, 0), kRed) << "no frame repair";
  }
}

TEST_F(ZoneOutlineTest, AnUnreadableRunIsReportedOncePerWindowAndFile) {
  portfolio.item[1].itemRunName = "gone";
  const auto first = DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0);
  ASSERT_TRUE(first);
  EXPECT_NE(first->find("gone.w2p"), std::string::npos) << *first;
  EXPECT_FALSE(DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0)) << "told once";
  EXPECT_EQ(Off(*window, Mid(), 40, 0, 0), graphics::kBlack) << "the frame is still repaired";
}

TEST_F(ZoneOutlineTest, ATruncatedRunEndsTheOutlineSilently) {
  // The header read in SetUp stays in the shared state, so the shorter file is met when the output
  // record is read. The length ends inside the first time record, and the test expects neither a
  // message nor a partial outline at 85.
  testsupport::PlotFileLayout layout = testsupport::SectionRun();
  layout.fileLength = testsupport::TimeRecordOffset(layout, 1) + 480 + 100;
  testsupport::WritePlotFile(folder.File("run.w2p"), layout);
  EXPECT_FALSE(DrawZoneOutline(PlotFrameOf(1), *window, nullptr, 0));
  EXPECT_EQ(Off(*window, Mid(), 85, 0, 1), kRed);
}

}  // namespace
}  // namespace vesk
