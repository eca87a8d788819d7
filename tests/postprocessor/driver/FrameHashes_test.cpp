// The frames the benchmarks time, small, drawn offscreen through the plot driver as the program
// draws them, each picture's hash compared with the one stored below. A change to the drawing code
// that is meant to keep the pictures keeps every hash; one that is meant to change a picture
// updates its hash, and the PNG written beside the test shows what changed.
//
// The hashes were taken from the drawing code as it stood before the renderers were given their
// values by the driver; a run on another machine with other fonts draws other text pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/PrintedAnimation.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/render/CurveFixture.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/PlotItems.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SectionRun.h"

namespace vesk {
namespace {

// FNV-1a over the pixels' colours, row by row, going on from `hash`.
uint64_t PictureHash(const graphics::Surface& surface, uint64_t hash = 14695981039346656037ull) {
  for (int y = 0; y < surface.PixelHeight(); ++y)
    for (int x = 0; x < surface.PixelWidth(); ++x) {
      const auto colour = static_cast<uint32_t>(surface.PointInPixels(x, y));
      for (int b = 0; b < 4; ++b) {
        hash ^= (colour >> (8 * b)) & 0xFFu;
        hash *= 1099511628211ull;
      }
    }
  return hash;
}

// The pictures as the drawing code drew them when this test was written.
const std::map<std::string, uint64_t> kStoredHashes = {
    {"section", 0x619188339e690458ull},
    {"section_smoothed", 0x7d90f4f624b8202cull},
    {"section_banded", 0x9119e2def6d4c945ull},  // its legend reads "<20", "20-40" .. "80-100"
    {"riverine", 0xd363218407154bafull},
    {"vectors", 0x97b0a371c012d643ull},
    {"grid", 0xa5f59ea9750804bcull},
    {"zone_outline", 0x0dfc5ea23e081833ull},
    {"time_depth", 0xc4d7f2dedde0218eull},
    {"profiles_overlaid", 0x64047f3ca3facbfcull},
    {"profiles_separated", 0xf523c426df99f1fcull},
    {"time_series", 0x65cfd2decdfc848cull},
    {"dam_releases", 0x9af938134cbfdbdcull},
    {"zone_volume", 0xbabcd1554a0badb0ull},
    {"printed_animation", 0x1f66b0892647d585ull},
};

class FrameHashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication();
    ResetProgramState();
    plotDevices.currentPlotForm = &window;
    programFlags.currentWindow = 1;
    programFlags.reloadData = 1;
    programSettings.dataFolder = folder.Path();
    colorScale.exactGreyLevels = 256;
    testsupport::UseTestColourMap();
    if (!report) report = std::make_unique<dialogs::frmcheck>();
  }
  void TearDown() override {
    plotDevices.printer = nullptr;
    report.reset();
    ResetProgramState();
  }

  // Window 1 at fixed axes, its steps a tenth of each range.
  PlotWindowSettings& UseWindow(float xMin, float xMax, float yMin, float yMax) {
    PlotWindowSettings& s = portfolio.window[1];
    s.windowWidth = 900 * 15, s.windowHeight = 600 * 15;
    s.xScaleDefault = 0, s.yScaleDefault = 0;
    s.xMin = xMin, s.xMax = xMax, s.xStep = (xMax - xMin) / 10;
    s.yMin = yMin, s.yMax = yMax, s.yStep = (yMax - yMin) / 10;
    s.showLegend = 1;
    return s;
  }
  PortfolioItem& AddItem(int16_t type) { return testsupport::AddRunItem(1, folder.Path(), "run", type); }
  void WriteRun(const testsupport::PlotFileLayout& layout) {
    testsupport::WritePlotFile(folder.File("run.w2p"), layout);
    ASSERT_TRUE(ReadPlotFileHeader(folder.File("run.w2p"), 1));
  }
  // The section run whose tracer rises by 10 from segment to segment and by 1 from layer to layer.
  static testsupport::PlotFileLayout VariedSectionRun() {
    testsupport::PlotFileLayout layout = testsupport::SectionRun();
    for (testsupport::OutputTimeLayout& out : layout.outputs) {
      std::vector<float>& tracer = out.cells[0];
      for (size_t c = 0; c < tracer.size(); ++c)
        tracer[c] = float(10 * int(c % testsupport::kSectionSegments) + int(c / testsupport::kSectionSegments));
    }
    return layout;
  }
  // An Animation window over the whole branch of the section run at output 1.
  PlotWindowSettings& SectionWindow(const testsupport::PlotFileLayout& layout = VariedSectionRun()) {
    PortfolioItem& it = AddItem(kAnimation);
    it.itemPlotOptions[1] = 1;
    WriteRun(layout);
    const auto& distance = runs.runHeader[1].segmentBoundaryDistance;
    PlotWindowSettings& s = UseWindow(float(distance[2]), float(distance[10]), 40, 100);
    s.colorLegendDefault = 0, s.colorLegendMin = 0, s.colorLegendMax = 100, s.colorLegendStep = 10;
    return s;
  }
  void Draw(int device = 0) {
    base::ShowMessages(DrawPlotWindow(device, *report));
    for (const base::MessageRequest& shown : prompter.messages) ADD_FAILURE() << shown.prompt;
  }
  // The hash of the picture, or of the window's picture and its sub-plot boxes.
  void ExpectStoredHash(const std::string& name) {
    uint64_t hash = PictureHash(window.Canvas());
    for (int k = 0; k < 16; ++k)
      if (window.placed[size_t(k)]) {
        window.SubPlotBox(k)->SavePng("frame_" + name + "_box" + std::to_string(k) + ".png");
        hash = PictureHash(*window.SubPlotBox(k), hash);
      }
    ExpectStoredHash(name, window.Canvas(), hash);
  }
  void ExpectStoredHash(const std::string& name, const graphics::Surface& picture) {
    ExpectStoredHash(name, picture, PictureHash(picture));
  }
  void ExpectStoredHash(const std::string& name, const graphics::Surface& picture, uint64_t hash) {
    picture.SavePng("frame_" + name + ".png");
    const auto stored = kStoredHashes.find(name);
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(hash));
    if (stored == kStoredHashes.end()) {
      ADD_FAILURE() << "no stored hash for " << name << ": {\"" << name << "\", " << text << "},";
    } else {
      EXPECT_EQ(stored->second, hash) << name << " drew another picture: " << text;
    }
  }

  testsupport::ScratchFolder folder;
  testsupport::NullPlotWindow window{900, 600};
  base::ScriptedPrompter prompter;
  std::unique_ptr<dialogs::frmcheck> report;
};

TEST_F(FrameHashTest, SectionsUnsmoothedAndSmoothedBlendedAndBanded) {
  struct Case {
    const char* name;
    int16_t horizontal, vertical, colorType;
  };
  for (const Case& c : {Case{"section", 0, 0, 0}, Case{"section_smoothed", 2, 3, 0}, Case{"section_banded", 3, 2, 1}}) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    SetUp();
    PlotWindowSettings& s = SectionWindow();
    s.horizontalSmoothing = c.horizontal, s.verticalSmoothing = c.vertical, s.colorType = c.colorType;
    for (int b = 1; b <= 5; ++b) {
      s.bandActive[size_t(b)] = 1;
      s.bandValue[size_t(b)] = float(20 * b);
      s.bandColor[size_t(b)] = int16_t(8 + b);
    }
    Draw();
    ExpectStoredHash(c.name);
  }
}

TEST_F(FrameHashTest, RiverineSection) {
  testsupport::PlotFileLayout river = VariedSectionRun();
  river.tag = "RVV1";
  river.riverFirst.assign(testsupport::kSectionSegments, 0.002f);
  river.riverLengths.assign(testsupport::kSectionSegments, 1000);
  river.riverThird.assign(testsupport::kSectionSegments, 45);
  river.riverLayers.assign(testsupport::kSectionLayers, 5);
  SectionWindow(river);
  ASSERT_EQ(portfolio.item[1].itemFileVariant, kVariantRiverine);
  Draw();
  ExpectStoredHash("riverine");
}

// The velocity vectors, the model's grid and the zone outline over the section.
TEST_F(FrameHashTest, SectionOverlays) {
  testsupport::PlotFileLayout layout = VariedSectionRun();
  const int ns = testsupport::kSectionSegments, nl = testsupport::kSectionLayers;
  for (testsupport::OutputTimeLayout& out : layout.outputs) {
    std::vector<float> across(size_t(ns * nl)), down(size_t(ns * nl));
    for (int k = 1; k <= nl; ++k)
      for (int s = 1; s <= ns; ++s) {
        across[size_t((k - 1) * ns + s - 1)] = 0.05f * float((s + k) % 4 - 2);
        down[size_t((k - 1) * ns + s - 1)] = 0.0005f * float((s * k) % 3 - 1);
      }
    out.cells.resize(2);
    out.cells.push_back(std::vector<float>(size_t(ns * nl)));
    out.cells.push_back(across);
    out.cells.push_back(down);
  }
  PlotWindowSettings& s = SectionWindow(layout);
  s.arrowOption = 1, s.xScalingFactor = 0.1f, s.yScalingFactor = 0.001f;
  Draw();
  ExpectStoredHash("vectors");

  s.arrowOption = 0, s.gridFlag = 1;
  Draw();
  ExpectStoredHash("grid");

  s.gridFlag = 0, s.cellMarkingFlag = 1;
  s.criteriaConstituent1 = 12, s.criteriaLowerBound1 = 1, s.criteriaUpperBound1 = 1;
  Draw();
  ExpectStoredHash("zone_outline");
}

TEST_F(FrameHashTest, TimeDepth) {
  PortfolioItem& it = AddItem(kTimeDepth);
  it.itemPlotOptions[3] = 4;
  WriteRun(VariedSectionRun());
  PlotWindowSettings& s = UseWindow(0, 52, 40, 100);
  s.colorLegendDefault = 0, s.colorLegendMin = 0, s.colorLegendMax = 100, s.colorLegendStep = 10;
  Draw();
  ExpectStoredHash("time_depth");
}

TEST_F(FrameHashTest, ProfilesOverlaidAndSeparated) {
  WriteRun(VariedSectionRun());
  for (double day : {1.0, 20.0, 40.0}) {
    PortfolioItem& it = AddItem(kProfile);
    it.itemConstituent = 1;
    it.itemPlotOptions[1] = 12.5, it.itemPlotOptions[2] = day, it.itemPlotOptions[3] = 3;
  }
  PlotWindowSettings& s = UseWindow(0, 100, 40, 100);
  Draw();
  ExpectStoredHash("profiles_overlaid");
  s.multiplotFlag = 1;
  Draw();
  ExpectStoredHash("profiles_separated");
}

TEST_F(FrameHashTest, CurvePlots) {
  WriteRun(curvetest::CurveRun(40));
  struct Case {
    const char* name;
    int16_t type, constituent, position;
    float yMin, yMax;
  };
  for (const Case& c : {Case{"time_series", kTimeSeries, 1, 1, 0, 30}, Case{"dam_releases", kDamReleases, 22, 0, 0, 70},
                        Case{"zone_volume", kZoneVolume, 135, 3, 0, 2000}}) {
    SCOPED_TRACE(c.name);
    portfolio.itemCount = 0;
    for (int n = 0; n < 2; ++n) {
      PortfolioItem& it = AddItem(c.type);
      it.itemConstituent = c.constituent, it.itemConstituentPosition = c.position;
      it.itemPlotOptions[1] = 12.345, it.itemPlotOptions[2] = n == 0 ? 1 : -3, it.itemPlotOptions[3] = 3;
      if (c.type == kDamReleases) it.itemConstituent = n == 0 ? 22 : 5, it.itemConstituentPosition = int16_t(2 * n);
    }
    PlotWindowSettings& s = UseWindow(0, 42, c.yMin, c.yMax);
    s.criteriaConstituent1 = 1, s.criteriaLowerBound1 = 10, s.criteriaUpperBound1 = 10;
    Draw();
    ExpectStoredHash(c.name);
  }
}

// The Animation window on the printer's page: the driver's picture, then what the print command
// adds to it.
TEST_F(FrameHashTest, PrintedAnimationWindow) {
  PlotWindowSettings& s = SectionWindow();
  s.horizontalSmoothing = 3, s.outletOption = 1;
  Draw();
  auto page = graphics::Surface::ForScreen(1700, 1000);
  plotDevices.printer = page.get();
  Draw(1);
  EXPECT_FALSE(PrintAnimationWindow(AnimationFrameOf(programFlags.currentWindow), CurrentPrinterText()).animationEnds);
  plotDevices.printer = nullptr;
  ExpectStoredHash("printed_animation", *page);
}

}  // namespace
}  // namespace vesk
