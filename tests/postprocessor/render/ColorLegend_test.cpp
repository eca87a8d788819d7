/*
 * Checks the legends mostly as data: a layout function returns a picture of fills, lines, arrows
 * and texts, and the tests compare its elements with positions worked out by hand. LayOut also
 * fills the fixture's result with the hit boxes and, where the constituent's defaults are used,
 * the scale to adopt. Two tests draw for real, one to look at arrow pixels and one to print.
 * Window, item and default tables are global state that the fixture rebuilds before each test, so
 * a test changes just the settings it is about.
 */
#include "postprocessor/render/ColorLegend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/driver/DefaultColorBands.h"
#include "postprocessor/render/LimitingFactorLegend.h"
#include "postprocessor/state.h"
#include "tests/support/NullPlotWindow.h"

namespace vesk {
namespace {

using Kind = LegendElement::Kind;

// Window 1 with axes 0..100 by 0..100 inside the scale -10..140 by -10..110, one item of
// constituent 3 whose defaults are 0 to 30 by 5.
class LegendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    programFlags.currentWindow = 1;
    plotDevices.currentPlotForm = &window;
    PlotWindowSettings& s = Settings();
    s.windowType = kAnimation;
    s.xMin = 0, s.xMax = 100, s.yMin = 0, s.yMax = 100;
    // With 1 the legend takes the constituent's default scale; tests that give a scale of their
    // own set it to 0.
    s.colorLegendDefault = 1;
    s.windowWidth = 9000;
    auto& scale = CurrentDrawCache().windowScale;
    // Entries 1 to 4 are left, right, bottom and top, whereas SetScale below takes left, top,
    // right, bottom. Both must describe the same area.
    scale[1] = -10, scale[2] = 140, scale[3] = -10, scale[4] = 110;
    window.Canvas().SetScale(-10, 110, 140, -10);
    portfolio.itemCount = 1;
    PortfolioItem& item = portfolio.item[1];
    item.itemWindow = 1;
    item.itemPlotType = kAnimation;
    item.itemModelType = kCommandFileRun;
    item.itemConstituent = 3;
    ConstituentTable& table = builtInTables.constituents;
    // Command-file and plot-file runs get equal limits and steps; their titles differ, which shows
    // the table a legend was built from.
    for (auto* column : {&table.cmdRunConstLegendMin, &table.w2ConstLegendMin}) (*column)[3] = 0;
    for (auto* column : {&table.cmdRunConstLegendMax, &table.w2ConstLegendMax}) (*column)[3] = 30;
    for (auto* column : {&table.cmdRunConstLegendStep, &table.w2ConstLegendStep}) (*column)[3] = 5;
    for (size_t line = 1; line <= 3; ++line) {
      table.cmdRunConstLegendTitle[3][line] = "Title " + std::to_string(line);
      table.w2ConstLegendTitle[3][line] = "Run title " + std::to_string(line);
    }
    for (int n = 0; n <= 14; ++n) programSettings.categoryColors[static_cast<size_t>(n)] = graphics::PaletteColor(n);
    colorScale.scaleColorCount = 255;
    // The red part equals the level, so no two levels share a colour and a strip can be traced to
    // its level.
    for (int i = 1; i <= 255; ++i) colorScale.scaleColor[static_cast<size_t>(i)] = graphics::Rgb(i, 255 - i, 7);
  }

  PlotWindowSettings& Settings() { return portfolio.window[1]; }
  RenderArea Area() {
    // The frame is built anew at each call, so settings changed since the last layout count. It is
    // held in a member so that it lives on after the function returns.
    frame.emplace(PlotFrameOf(1));
    return RenderArea{.window = 1, .device = 0, .surface = window.Canvas(), .frame = *frame, .plotLeft = -10,
                      .plotRight = 140, .plotBottom = -10, .plotTop = 110, .mainItem = 1, .printerText = {}};
  }
  std::optional<PlotFrame> frame;
  LegendPicture LayOut(LegendLayout layOut) {
    // Clearing the result keeps boxes of an earlier layout from showing up again; the check that a
    // window without vectors has no key box depends on it.
    result = {};
    DevicePen pen(window.Canvas());
    return layOut(Area(), pen, result);
  }
  // The pointers lead into the picture passed in, so that picture must stay alive as long as they
  // are used.
  static std::vector<const LegendElement*> Of(const LegendPicture& picture, Kind kind) {
    std::vector<const LegendElement*> found;
    for (const LegendElement& e : picture.Elements())
      if (e.kind == kind) found.push_back(&e);
    return found;
  }
  // The texts of the body: everything before the three titles.
  static std::vector<std::string> BodyTexts(const LegendPicture& picture) {
    std::vector<std::string> texts = picture.Texts();
    // The picture must hold at least three texts, or the unsigned subtraction wraps. This fits
    // legends whose titles come last: a velocity key adds its own texts at the end, and the
    // limiting factor legend puts its titles first.
    texts.resize(texts.size() - 3);
    return texts;
  }
  // Gives null if the element recorded no box. The pointer is good until the next LayOut replaces
  // the result.
  const HitBox* Box(RenderedBox element) const {
    for (const RecordedBox& b : result.hitBoxes)
      if (b.element == element) return &b.box;
    return nullptr;
  }
  // Text height in scale units. The sign is dropped, since y grows upward in this scale.
  double H() { return std::fabs(window.Canvas().TextHeight("x")); }

  testsupport::NullPlotWindow window{800, 600};
  RenderResult result;
};

TEST_F(LegendTest, DefaultBandsAreFiveEqualBandsBetweenTheConstituentLimits) {
  struct Case {
    double lo, hi;
    float breaks[4];  // breaks 1, 2, 3 and 8
  };
  // A fifth of the range separates the breaks: 30 / 5 = 6 gives 6, 12, 18, 24. With the limits
  // swapped the same rule counts down from 30.
  for (const Case& c : {Case{0, 30, {6, 12, 18, 24}}, Case{30, 0, {24, 18, 12, 6}}}) {
    PlotWindowSettings s;
    // These are markers in entries that the defaults must leave alone.
    s.bandValue[6] = 66, s.bandValue[7] = 77, s.bandColor[5] = 5;
    ApplyDefaultBands(s, c.lo, c.hi);
    EXPECT_EQ(s.bandValue[1], c.breaks[0]);
    EXPECT_EQ(s.bandValue[2], c.breaks[1]);
    EXPECT_EQ(s.bandValue[3], c.breaks[2]);
    EXPECT_EQ(s.bandValue[8], c.breaks[3]);
    EXPECT_EQ(s.bandValue[5], static_cast<float>(c.hi)) << "break 5 keeps the upper limit";
    // Entry 0 is not used. Four breaks are in use, in slots 1, 2, 3 and 8.
    const int16_t active[9] = {0, 1, 1, 1, 0, 0, 0, 0, 1};
    for (size_t k = 1; k <= 8; ++k) EXPECT_EQ(s.bandActive[k], active[k]) << k;
    // Four breaks separate five bands, so slot 9 has a colour but no break: it is the band beyond
    // break 8. The 5 is the marker set above.
    const int16_t colours[10] = {0, 9, 11, 10, 0, 5, 0, 0, 14, 12};
    for (size_t k = 1; k <= 9; ++k) EXPECT_EQ(s.bandColor[k], colours[k]) << k;
    EXPECT_EQ(s.bandValue[6], 66) << "breaks 6 and 7 keep their values";
    EXPECT_EQ(s.bandValue[7], 77);
  }
}

TEST_F(LegendTest, DefaultBandsChangeOnlyABandedWindowThatUsesThem) {
  struct Case {
    int16_t colorType, useDefaults;
    bool changed;
  };
  // Both switches must be on: bands as the colour type, and the use of the default ones. The 99
  // stays unless the bands are refilled, and then it becomes 30 / 5 = 6.
  for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
    Settings() = PlotWindowSettings();
    Settings().colorType = c.colorType;
    Settings().useDefaultBands = c.useDefaults;
    Settings().bandValue[1] = 99;
    SetDefaultBands(1);
    EXPECT_EQ(Settings().bandValue[1] == 6, c.changed) << c.colorType << c.useDefaults;
  }
  // A plot-file run takes its own columns.
  portfolio.item[1].itemModelType = kPlotFileRun;
  // Only the plot-file maximum is raised. A first break of 50 / 5 = 10 shows that this column was
  // read; the command-file column would still give 6.
  builtInTables.constituents.w2ConstLegendMax[3] = 50;
  Settings().colorType = Settings().useDefaultBands = 1;
  SetDefaultBands(1);
  EXPECT_EQ(Settings().bandValue[1], 10);
}

TEST_F(LegendTest, BandedBodyLabelsEachBandByItsBreaksWithEndMarksByTheTablesDirection) {
  Settings().colorType = 1;
  // The constituent's step does not turn the marks: a rising table reads as the band dialog reads it.
  const std::vector<std::string> rising = {"<6", "6-12", "12-18", "18-24", ">24"};
  for (const double step : {5.0, 0.0, -5.0}) {
    builtInTables.constituents.cmdRunConstLegendStep[3] = step;
    // The marker shows that the bands are filled again for each step value and not carried over.
    Settings().bandValue[1] = 99;
    SetDefaultBands(1);  // as the driver does before it draws the legend
    const LegendPicture picture = LayOut(LayOutColorLegend);
    EXPECT_EQ(BodyTexts(picture), rising) << step;
    EXPECT_EQ(picture.Texts().back(), "Title 1");
    EXPECT_EQ(sharedDrawData.sections.frame.colorScaleStart, 0);
    // The colour scale of a banded legend counts bands, so it runs from 0 to the number of breaks
    // plus one.
    EXPECT_EQ(sharedDrawData.sections.frame.colorScaleEnd, 5) << "four breaks in use";
  }
  // A user's falling table under a rising constituent step.
  builtInTables.constituents.cmdRunConstLegendStep[3] = 5;
  PlotWindowSettings& s = Settings();
  s.useDefaultBands = 0;
  // The active flags still stand from the default bands, so slots 1, 2, 3 and 8 stay in use. As
  // the breaks now fall, the first label is the one above 24 and the last the one below 6.
  s.bandValue[1] = 24, s.bandValue[2] = 18, s.bandValue[3] = 12, s.bandValue[8] = 6;
  EXPECT_EQ(BodyTexts(LayOut(LayOutColorLegend)), (std::vector<std::string>{">24", "18-24", "12-18", "6-12", "<6"}));
  s.useDefaultBands = 1;
  // Turning the flag back on changes nothing by itself; this call is what writes the default
  // breaks over the falling ones.
  SetDefaultBands(1);
  // From the top: light blue, light cyan, light green, yellow, light red, each outlined.
  const LegendPicture picture = LayOut(LayOutColorLegend);
  std::vector<graphics::Color> fills;
  for (const LegendElement* e : Of(picture, Kind::Fill)) fills.push_back(e->colour);
  EXPECT_EQ(fills, (std::vector<graphics::Color>{graphics::Rgb(0, 0, 255), graphics::Rgb(0, 255, 255),
                                                 graphics::Rgb(0, 255, 0), graphics::Rgb(255, 255, 0),
                                                 graphics::Rgb(255, 0, 0)}));
  EXPECT_EQ(Of(picture, Kind::Outline).size(), 5u);
  const HitBox* box = Box(RenderedBox::ColorLegend);
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->MinX, 104);  // a tenth of the 40-unit margin right of xMax
  EXPECT_DOUBLE_EQ(box->MaxX, 136);
  EXPECT_DOUBLE_EQ(box->MinY, 0);
  // The top lies a tenth of the axis height, here 10, and three title lines below yMax.
  EXPECT_DOUBLE_EQ(box->MaxY, 90 - 3 * H());
}

TEST_F(LegendTest, BandValuesAreCutAfterThreeDecimalsAndBoxesCloseUpWhenSpaceIsShort) {
  PlotWindowSettings& s = Settings();
  s.colorType = 1;
  s.useDefaultBands = 0;
  s.bandValue[1] = 0.123456f, s.bandValue[2] = 2.9999f;
  // Break 8 is not in use here, and the legend then has no closing band above the last break: two
  // breaks give two labels.
  s.bandActive[1] = s.bandActive[2] = 1;
  const LegendPicture picture = LayOut(LayOutColorLegend);
  // 2.9999 is cut to 2.999 where rounding would give 3.000, and the zero before the point is left
  // out.
  EXPECT_EQ(BodyTexts(picture), (std::vector<std::string>{"<.123", ".123-2.999"}));
  // The first box is the upper one and y grows upward, so the difference is positive. It needs at
  // least two boxes.
  auto pitch = [&](const LegendPicture& p) {
    const auto fills = Of(p, Kind::Fill);
    return fills[0]->y1 - fills[1]->y1;
  };
  EXPECT_NEAR(pitch(picture), 1.5 * H(), 1e-9);
  // A legend top close to its bottom spreads the n + 1 steps over the space there is.
  s.yMax = 5 * static_cast<float>(H());
  const LegendPicture tight = LayOut(LayOutColorLegend);
  // With yMax at 5 text heights the top is 4.5 - 3 = 1.5 heights. Two breaks make three steps, so
  // the boxes stand 0.5 heights apart instead of 1.5.
  const double top = s.yMax - 0.1 * s.yMax - 3 * H();
  EXPECT_NEAR(pitch(tight), top / 3, 1e-9);
}

TEST_F(LegendTest, ContinuousBodyTicksEveryStepFromTopToBottom) {
  struct Case {
    float min, max, step;
    std::vector<std::string> labels;
  };
  // The number of decimals follows the step: 0.1 gives one, so zero reads .0, while a step of 5
  // gives none. Both ends get a tick, hence 20 / 5 + 1 = 5 labels from -10 to 10.
  const Case cases[] = {{0, 30, 5, {"0", "5", "10", "15", "20", "25", "30"}},
                        {0, 0.5f, 0.1f, {".0", ".1", ".2", ".3", ".4", ".5"}},
                        {-10, 10, 5, {"-10", "-5", "0", "5", "10"}},
                        {30, 0, -10, {"30", "20", "10", "0"}}};
  Settings().colorLegendDefault = 0;
  for (const Case& c : cases) {
    Settings().colorLegendMin = c.min, Settings().colorLegendMax = c.max, Settings().colorLegendStep = c.step;
    const LegendPicture picture = LayOut(LayOutColorLegend);
    EXPECT_EQ(BodyTexts(picture), c.labels) << c.min << ".." << c.max;
    const auto ticks = Of(picture, Kind::Line);
    ASSERT_EQ(ticks.size(), c.labels.size());
    EXPECT_DOUBLE_EQ(ticks.front()->y1, 90 - 3 * H()) << "the first value stands at the legend top";
    // The tolerance is wider here because steps such as 0.1f are not exact and the error adds up
    // on the way down.
    EXPECT_NEAR(ticks.back()->y1, 0, 1e-4) << "the last at its bottom";
    EXPECT_EQ(sharedDrawData.sections.frame.colorScaleStart, c.min);
    EXPECT_EQ(sharedDrawData.sections.frame.colorScaleEnd, c.max);
    EXPECT_FALSE(result.legendScale.has_value()) << "the window keeps its own scale";
  }
  // The bar is one strip per colour level, level 1 at the top.
  const LegendPicture bar = LayOut(LayOutColorLegend);
  // The settings of the last case are still in force, but the number of strips depends on the
  // colour count of 255 and not on the scale.
  const auto strips = Of(bar, Kind::Fill);
  ASSERT_EQ(strips.size(), 255u);
  EXPECT_EQ(strips.front()->colour, colorScale.scaleColor[1]);
  EXPECT_DOUBLE_EQ(strips.back()->y2, 0);
}

TEST_F(LegendTest, ContinuousBodyTakesTheConstituentDefaultsAndWidensItsBoxToTheLabels) {
  // These values are decoys: with the defaults on, none of them may show up in the legend.
  Settings().colorLegendMin = 7, Settings().colorLegendMax = 8, Settings().colorLegendStep = 9;
  const LegendPicture picture = LayOut(LayOutColorLegend);
  // The layout leaves the window's settings to its caller and reports the default scale in the
  // result.
  ASSERT_TRUE(result.legendScale.has_value());
  EXPECT_EQ(result.legendScale->min, 0);
  EXPECT_EQ(result.legendScale->max, 30);
  EXPECT_EQ(result.legendScale->step, 5);
  EXPECT_EQ(BodyTexts(picture).front(), "0") << "the ticks run on the defaults, not on the window's old scale";
  EXPECT_EQ(sharedDrawData.sections.frame.colorScaleEnd, 30);
  const HitBox* box = Box(RenderedBox::ColorLegend);
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->MaxX, 125);
  // 120 is the left edge without labels, so the search starts there. x1 is the left end of a text.
  // The titles are included too, which does no harm as long as they are narrower than the box.
  double left = 120;
  for (const LegendElement* e : Of(picture, Kind::Text)) left = std::min(left, e->x1);
  EXPECT_DOUBLE_EQ(box->MinX, left) << "the widest label reaches furthest left";
  // The titles are centred on the widened box.
  const LegendElement* title = Of(picture, Kind::Text).back();
  // Half the text width added to its left end gives the middle of the title.
  EXPECT_NEAR(title->x1 + window.Canvas().TextWidth(title->text) / 2, (box->MinX + box->MaxX) / 2, 1e-9);
}

TEST_F(LegendTest, CrowdedTicksKeepEveryTickButSkipLabelsCloserThanATextHeight) {
  Settings().colorLegendDefault = 0;
  Settings().colorLegendMin = 0, Settings().colorLegendMax = 30, Settings().colorLegendStep = 0.5f;
  const LegendPicture picture = LayOut(LayOutColorLegend);
  const auto ticks = Of(picture, Kind::Line);
  // 30 / 0.5 = 60 steps, and one more tick for the first value.
  ASSERT_EQ(ticks.size(), 61u);
  std::vector<double> labelYs;
  const auto texts = Of(picture, Kind::Text);
  // Writing i + 3 leaves out the three titles without an unsigned subtraction. A label starts half
  // a text height above its tick, so taking that off gives the height of the tick.
  for (size_t i = 0; i + 3 < texts.size(); ++i) labelYs.push_back(texts[i]->y1 - H() / 2);
  ASSERT_GT(labelYs.size(), 1u);
  ASSERT_LT(labelYs.size(), 61u);
  EXPECT_DOUBLE_EQ(labelYs.front(), ticks.front()->y1) << "the first label is never skipped";
  size_t next = 0;
  // Starting far above the legend makes the first tick pass the distance test. The loop then
  // replays the rule from top to bottom: a tick gets a label if it is more than a text height
  // below the last label printed, not below the last tick.
  double last = 1e10;
  for (const LegendElement* tick : ticks) {
    const bool printed = next < labelYs.size() && std::fabs(labelYs[next] - tick->y1) < 1e-9;
    EXPECT_EQ(printed, last - tick->y1 > H()) << tick->y1;
    if (printed) last = labelYs[next++];
  }
}

TEST_F(LegendTest, AStepThatCannotWalkTheScaleLabelsOnlyItsEnds) {
  Settings().colorLegendDefault = 0;
  struct Case {
    float min, max, step;
    std::vector<std::string> labels;
  };
  // A zero or NaN step cannot advance, -5 leads away from 30, and equal limits need one label. The
  // fifth case would take 10^12 steps. In the last, floats near 100000 lie about 0.008 apart, so
  // adding 0.000001 would change nothing.
  const Case cases[] = {{0, 30, 0, {".000", "30.000"}},
                        {0, 30, -5, {"0", "30"}},
                        {12, 12, 2, {"12"}},
                        {0, 30, std::nanf(""), {".000", "30.000"}},
                        {0, 1e9f, 0.001f, {".000", "1000000000.000"}},
                        {100000, 100001, 1e-6f, {"100000.000", "100001.000"}}};
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    Settings().colorLegendMin = c.min, Settings().colorLegendMax = c.max, Settings().colorLegendStep = c.step;
    const LegendPicture picture = LayOut(LayOutColorLegend);
    EXPECT_EQ(BodyTexts(picture), c.labels) << c.min << " " << c.max << " " << c.step;
    EXPECT_EQ(Of(picture, Kind::Fill).size(), 255u) << "the bar is drawn";
    EXPECT_EQ(picture.Texts().back(), "Title 1");
  }
  // The limit covers all the cases together and would be broken by a legend that really walked the
  // very long scale.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(LegendTest, PlotFileLegendOfADifferenceWindowDefaultsToMinusTenToTenByTwo) {
  portfolio.item[1].itemModelType = kPlotFileRun;
  Settings().differenceFlag = 1;
  const LegendPicture picture = LayOut(LayOutColorVectorLegend);
  // From -10 to 10 by 2 there are 20 / 2 + 1 = 11 ticks.
  EXPECT_EQ(Of(picture, Kind::Line).size(), 11u);
  EXPECT_EQ(BodyTexts(picture).front(), "-10");
  EXPECT_EQ(BodyTexts(picture).back(), "10");
  EXPECT_EQ(picture.Texts().back(), "Run title 1");
  EXPECT_EQ(sharedDrawData.sections.frame.colorScaleStart, -10);
  // Without the difference the plot-file defaults apply.
  Settings().differenceFlag = 0;
  // The layout clears the old result first, so the 30 below can come from this pass alone.
  LayOut(LayOutColorVectorLegend);
  ASSERT_TRUE(result.legendScale.has_value());
  EXPECT_EQ(result.legendScale->max, 30);
}

TEST_F(LegendTest, VelocityKeyLabelsTheSpeedFactorsBelowARaisedLegend) {
  portfolio.item[1].itemModelType = kPlotFileRun;
  PlotWindowSettings& s = Settings();
  struct Case {
    float x, y;
    const char* across;
    const char* down;
  };
  s.arrowOption = 1;
  // The factors keep at least one decimal and are rounded to at most four, so 2 reads 2.0 and
  // 0.123456 reads 0.1235. Unlike the legend's numbers they keep the zero before the point.
  for (const Case& c : {Case{0.5f, 2, "0.5 m/s", "2.0 mm/s"}, Case{0.123456f, 0.001f, "0.1235 m/s", "0.001 mm/s"}}) {
    s.xScalingFactor = c.x, s.yScalingFactor = c.y;
    const std::vector<std::string> texts = LayOut(LayOutColorVectorLegend).Texts();
    // Guards the indexes below, which count back from the end of the list.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[texts.size() - 3], c.across);
    EXPECT_EQ(texts[texts.size() - 2], c.down);
    EXPECT_EQ(texts.back(), "Velocity");
  }
  // The factors of the last case still apply, so the key box further down is measured with the
  // labels 0.1235 m/s and 0.001 mm/s.
  const LegendPicture picture = LayOut(LayOutColorVectorLegend);
  EXPECT_DOUBLE_EQ(Box(RenderedBox::ColorLegend)->MinY, 30) << "the legend ends 30 per cent above yMin";
  EXPECT_NEAR(Of(picture, Kind::Line).back()->y1, 30, 1e-4);
  const auto arrows = Of(picture, Kind::Arrow);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0]->x1, 125) << "orientation 0: the horizontal arrow runs from x2 to x1";
  EXPECT_EQ(arrows[0]->x2, 120);
  EXPECT_EQ(arrows[1]->x1, 125);
  EXPECT_EQ(arrows[1]->y2, 0);
  const HitBox* key = Box(RenderedBox::VelocityKey);
  ASSERT_NE(key, nullptr);
  const graphics::Surface& c = window.Canvas();
  // The box reaches to whichever is furthest left: the shaft at 120, the upper label centred on
  // the arrow's middle at 122.5, or the lower label centred on 120.
  EXPECT_DOUBLE_EQ(key->MinX, std::min({120.0, 122.5 - c.TextWidth("0.1235 m/s") / 2, 120 - c.TextWidth("0.001 mm/s") / 2}));
  EXPECT_DOUBLE_EQ(key->MaxX, std::max(125.0, 122.5 + c.TextWidth("0.1235 m/s") / 2));
  // The key goes one text height below yMin = 0. Its top is measured from the horizontal arrow at
  // y 5.
  EXPECT_DOUBLE_EQ(key->MinY, -H());
  EXPECT_DOUBLE_EQ(key->MaxY, 5 + 2.25 * H());
  // A mirrored window turns the key: the horizontal arrow from x1 to x2, the vertical one at x1.
  s.orientation = 1;
  const LegendPicture turned = LayOut(LayOutColorVectorLegend);
  const auto mirrored = Of(turned, Kind::Arrow);
  EXPECT_EQ(mirrored[0]->x1, 120);
  EXPECT_EQ(mirrored[0]->x2, 125);
  EXPECT_EQ(mirrored[1]->x1, 120);
  // Without vectors the legend reaches yMin and has no key.
  s.arrowOption = 0;
  const LegendPicture plain = LayOut(LayOutColorVectorLegend);
  EXPECT_TRUE(Of(plain, Kind::Arrow).empty());
  // Null here means that this layout recorded no key, not that an older one was left over.
  EXPECT_EQ(Box(RenderedBox::VelocityKey), nullptr);
  EXPECT_DOUBLE_EQ(Box(RenderedBox::ColorLegend)->MinY, 0);
}

TEST_F(LegendTest, KeyArrowsOfAMirroredWindowKeepTheirHeadsOnTheirShafts) {
  portfolio.item[1].itemModelType = kPlotFileRun;
  PlotWindowSettings& s = Settings();
  s.arrowOption = 1;
  s.orientation = 1;
  auto& alt = CurrentDrawCache().windowAltScale;
  // The alternative scale gets the same left and right as the window's own, so the expected tip
  // position holds in the mirrored window too.
  alt[1] = -10, alt[2] = 140;
  DrawColorVectorLegend(Area());
  graphics::Surface& c = window.Canvas();
  EXPECT_EQ(c.ScaleLeft(), -10) << "the legend leaves the window in the scale it was given";
  // The horizontal key arrow points right, to x2 = 125 at y = 5: its head lies left of the tip.
  int headPixels = 0, strayPixels = 0;
  // The tip is turned into pixels so that the search around it can move in whole pixels.
  const double px = c.ToPixelX(125), py = c.ToPixelY(5);
  for (int dx = -12; dx <= 12; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      // The row of the tip holds the shaft, which is black as well and would be counted as part of
      // the head.
      if (dy == 0) continue;
      // Point takes scale units, so the pixel position is converted back before the look-up.
      if (c.Point(c.FromPixelX(px + dx), c.FromPixelY(py + dy)) != graphics::kBlack) continue;
      (dx <= 0 ? headPixels : strayPixels) += 1;
    }
  // Without this check an arrow drawn without a head would pass the one below.
  EXPECT_GT(headPixels, 0);
  EXPECT_EQ(strayPixels, 0) << "no barb beyond the tip";
}

TEST_F(LegendTest, LimitingFactorLegendListsTheFourFactorsInTheirColours) {
  portfolio.item[1].itemConstituent = 18;
  builtInTables.constituents.cmdRunConstLegendTitle[18][1] = "Limiting";
  const LegendPicture picture = LayOut(LayOutLimitingFactorLegend);
  const std::vector<std::string> texts = picture.Texts();
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
            (std::vector<std::string>{" Light", " Phosphorus", " Nitrogen", " Carbon"}));
  EXPECT_EQ(texts[2], "Limiting");
  const auto boxes = Of(picture, Kind::Fill);
  ASSERT_EQ(boxes.size(), 4u);
  const graphics::Color colours[] = {graphics::Rgb(0, 0, 0), graphics::Rgb(0, 128, 0), graphics::Rgb(0, 0, 255),
                                     graphics::Rgb(255, 0, 0)};
  const double top = 90 - 3 * H();
  for (size_t r = 0; r < 4; ++r) {
    EXPECT_EQ(boxes[r]->colour, colours[r]) << r;
    // Boxes are one text height tall and 1.5 apart, which leaves half a height between them: the
    // first runs from 1.5 to 0.5 heights below the top.
    EXPECT_NEAR(boxes[r]->y1, top - 1.5 * static_cast<double>(r + 1) * H(), 1e-9) << r;
    EXPECT_NEAR(boxes[r]->y2 - boxes[r]->y1, H(), 1e-9);
    EXPECT_NEAR(boxes[r]->x2 - boxes[r]->x1, window.Canvas().TextWidth("x"), 1e-9);
    // The text stands at the box's far corner.
    const LegendElement* text = Of(picture, Kind::Text)[3 + r];
    EXPECT_EQ(text->x1, boxes[r]->x2);
    EXPECT_EQ(text->y1, boxes[r]->y2);
  }
  const HitBox* box = Box(RenderedBox::ColorLegend);
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->MinX, 115);
  EXPECT_DOUBLE_EQ(box->MaxX, 120);
}

TEST_F(LegendTest, PrintedLegendsRecordNoBoxesAndDrawOnThePage) {
  auto printer = graphics::Surface::ForPrinter({::testing::TempDir() + "legend.pdf", "", ""});
  // The global only borrows the printer; the local pointer owns it, so the global is set back to
  // null before the function ends.
  plotDevices.printer = printer.get();
  printer->SetScale(-10, 110, 140, -10);
  auto work = CreateWorkCanvas();
  portfolio.item[1].itemModelType = kPlotFileRun;
  Settings().arrowOption = 1;
  const PlotFrame frame = PlotFrameOf(1);
  RenderArea printed{.window = 1, .device = 1, .surface = *printer, .frame = frame, .plotLeft = -10, .plotRight = 140,
                     .plotBottom = -10, .plotTop = 110, .mainItem = 1,
                     .printerText = PrinterText{*printer, *work, drawState.printing}};
  const RenderResult r = DrawColorVectorLegend(printed);
  // Hit boxes belong to the screen, and a printout must not report any for the window to take
  // over.
  EXPECT_TRUE(r.hitBoxes.empty());
  // The legend must leave the page in the scale it was given, as it does with the window.
  EXPECT_EQ(printer->ScaleLeft(), -10);
  EXPECT_TRUE(printer->EndDoc());
  plotDevices.printer = nullptr;
}

}  // namespace
}  // namespace vesk
