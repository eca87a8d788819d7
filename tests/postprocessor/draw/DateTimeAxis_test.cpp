#include "postprocessor/draw/DateTimeAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace vesk {
namespace {

// A wide window whose X runs over the axis in days and whose Y runs upwards from -20 to 100.
struct AxisWindow {
  explicit AxisWindow(float xMin, float xMax, int pixels = 2400) : surface(graphics::Surface::ForScreen(pixels, 300)) {
    const float span = xMax - xMin;
    surface->SetScale(xMin - span / 20, 100, xMax + span / 20, -20);
    axis.xMin = xMin;
    axis.xMax = xMax;
    axis.yMin = 0;
    axis.yMax = 100;
    // Day 0 is 1 January 1990.
    axis.startDate = base::CivilDate{1990, 1, 1};
    axis.startDay = 0;
    axis.box = &box;
    axis.overlay = &overlay;
  }
  int16_t Draw() {
    DevicePen pen(*surface);
    return DrawCalendarDateLabels(pen, axis);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 1; i <= overlay.windowOverlayCount; ++i) {
      if (overlay.windowOverlayElements[i].kind == "TEXT") texts.push_back(overlay.windowOverlayElements[i].text);
    }
    return texts;
  }
  int Count(const std::string& kind) const {
    int n = 0;
    for (int i = 1; i <= overlay.windowOverlayCount; ++i) n += overlay.windowOverlayElements[i].kind == kind;
    return n;
  }

  std::unique_ptr<graphics::Surface> surface;
  CalendarAxis axis;
  HitBox box;
  OverlayList overlay;
};

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(CalendarAxis, LengthClassesChooseTheirPassesAndFormats) {
  // 2000 days from 1 Jan 1990: years only, two digits, each the year that ends at its tick.
  AxisWindow years(0, 2000);
  EXPECT_EQ(years.Draw(), 0);
  EXPECT_EQ(years.Texts(), (std::vector<std::string>{"90", "91", "92", "93", "94"}));
  // Just under 2000: years in four digits under one-letter months.
  AxisWindow middle(0, 1999.9f);
  EXPECT_EQ(middle.Draw(), 1);
  const std::vector<std::string> texts = middle.Texts();
  EXPECT_TRUE(Contains(texts, "1990") && Contains(texts, "J") && !Contains(texts, "90")) << texts.size();
}

TEST(CalendarAxis, MiddleClassFormatsFollowTheLength) {
  struct Case {
    float length;
    std::string year, month;
  };
  for (const Case& c : {Case{360, "1990", "Jan-90"}, Case{359, " ", "Jan-90"}, Case{800, "1990", "J"},
                        Case{799, "1990", "Jan"}, Case{500, "1990", "Jan"}, Case{499, "1990", "Jan-90"}}) {
    AxisWindow window(0, c.length);
    window.Draw();
    const std::vector<std::string> texts = window.Texts();
    EXPECT_TRUE(Contains(texts, c.month)) << c.length;
    EXPECT_TRUE(Contains(texts, c.year)) << c.length;
  }
}

TEST(CalendarAxis, ShortClassDaysUnderMonthsOrWithFullDates) {
  // 1 Jan .. 2 Mar 1990 holds two firsts of a month after the start: "mmm yy" under which "dd".
  AxisWindow twoMonths(0, 60, 6000);
  EXPECT_EQ(twoMonths.Draw(), 1);
  std::vector<std::string> texts = twoMonths.Texts();
  EXPECT_TRUE(Contains(texts, "Jan 90"));
  // The days follow the months; the first day's label closes at the second day's tick.
  const auto firstDay = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.size() == 2; });
  ASSERT_NE(firstDay, texts.end());
  EXPECT_EQ(*firstDay, "01");
  // 10 .. 40: one first of a month, so no month label and the days read in full.
  AxisWindow oneMonth(10, 40, 6000);
  EXPECT_EQ(oneMonth.Draw(), 0);
  texts = oneMonth.Texts();
  EXPECT_EQ(texts.front(), "01/11/90");
  EXPECT_FALSE(Contains(texts, "Jan 90"));
}

TEST(CalendarAxis, FirstBoundaryOpensTheFirstIntervalOnlyInTheMiddleYearsPass) {
  // Days 400..1100 from 1 Jan 1990. 1 Jan 1991 (day 365) lies before the axis, yet the year pass
  // closes 1991 at 1 Jan 1992 (day 730); 1993 would close at day 1461, more than 190 days after
  // the end, and gets no label. The month pass labels nothing at its first tick (1 Mar 1991): its
  // first label is March's.
  AxisWindow window(400, 1100);
  window.Draw();
  const std::vector<std::string> texts = window.Texts();
  ASSERT_GT(texts.size(), 3u);
  EXPECT_EQ(texts[0], "1991");
  EXPECT_EQ(texts[1], "1992");
  EXPECT_EQ(texts[2], "Mar");
  EXPECT_FALSE(Contains(texts, "1993"));
}

TEST(CalendarAxis, MultiplotWindowGetsTicksOnly) {
  AxisWindow window(0, 60);
  window.axis.multiplotFlag = 1;
  EXPECT_EQ(window.Draw(), 0);
  EXPECT_EQ(window.Count("TEXT"), 0);
  EXPECT_GT(window.Count("LINE"), 60);
}

TEST(CalendarAxis, CrowdedLabelsKeepTheStrideFoundBeforeTheSecondLabel) {
  // Day labels of a 60-day axis on 300 pixels collide; after the second printed label every
  // (stride + 1)-th label is printed.
  AxisWindow window(0, 60, 300);
  window.Draw();
  std::vector<double> centres;
  for (int i = 1; i <= window.overlay.windowOverlayCount; ++i) {
    const OverlayElement& e = window.overlay.windowOverlayElements[i];
    if (e.kind == "TEXT" && e.text.size() == 2) centres.push_back(e.x1 + window.surface->TextWidth(e.text) / 2);
  }
  ASSERT_GE(centres.size(), 4u);
  const double spacing = centres[1] - centres[0];
  EXPECT_GT(spacing, 1.5);  // labels were dropped between the first two
  for (size_t k = 1; k + 1 < centres.size(); ++k) EXPECT_NEAR(centres[k + 1] - centres[k], spacing, 1e-6) << k;
}

TEST(CalendarAxis, MonthNamesDoNotFollowTheLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  AxisWindow window(0, 499);
  window.Draw();
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_TRUE(Contains(window.Texts(), "Mar-90"));
}

TEST(CalendarAxis, DamagedEndsDrawNothingOrStopInTime) {
  const auto start = std::chrono::steady_clock::now();
  AxisWindow nan(0, std::nanf(""));
  nan.Draw();
  EXPECT_EQ(nan.overlay.windowOverlayCount, 0);
  AxisWindow huge(0, 1e30f);
  huge.Draw();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(TimeAxis, ModelDayLabelsEveryStepWithoutLeadingBlanks) {
  auto surface = graphics::Surface::ForScreen(800, 200);
  surface->SetScale(-10, 10, 110, -2);
  PlotWindowSettings s;
  s.hgXMin = 0, s.hgXMax = 100, s.hgXStep = 20, s.hgYMin = 0, s.hgYMax = 10;
  HitBox box;
  int16_t twoRows = 5;
  DevicePen pen(*surface);
  DrawTimeAxis(twoRows, base::CivilDate{1990, 1, 1}, 0, pen, s, &box);
  EXPECT_EQ(twoRows, 0);
  // The last label "100" is centred on its tick.
  EXPECT_NEAR(surface->CurrentX(), 100 + surface->TextWidth("100") / 2, 1e-9);
  EXPECT_NEAR(box.MaxY, -std::fabs(surface->TextHeight("x")) / 4, 1e-9);
  // A zero step draws nothing and returns.
  s.hgXStep = 0;
  surface->SetCurrentX(-5);
  DrawTimeAxis(twoRows, base::CivilDate{1990, 1, 1}, 0, pen, s, &box);
  EXPECT_EQ(surface->CurrentX(), -5);
}

}  // namespace
}  // namespace vesk
