#include "postprocessor/portfolio/NewItemDefaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <type_traits>

namespace vesk {
namespace {

// A window setting of whatever type, read and written as a number.
struct WindowField {
  const char* name;
  double (*get)(const PlotWindowSettings&);
  void (*set)(PlotWindowSettings&, double);
  double value;  // what it is given
};

template <auto M>
constexpr WindowField Field(const char* name, double value) {
  return {name, [](const PlotWindowSettings& s) { return static_cast<double>(s.*M); },
          [](PlotWindowSettings& s, double v) { s.*M = static_cast<std::remove_reference_t<decltype(s.*M)>>(v); }, value};
}

using S = PlotWindowSettings;

// The settings a window takes when its only item is stored, and their values.
const WindowField kOnlyItemWindow[] = {
    Field<&S::xScaleDefault>("xScaleDefault", 1),
    Field<&S::yScaleDefault>("yScaleDefault", 1),
    Field<&S::savedXScaleDefault>("savedXScaleDefault", 1),
    Field<&S::savedYScaleDefault>("savedYScaleDefault", 1),
    Field<&S::xTitleDefault>("xTitleDefault", 1),
    Field<&S::yTitleDefault>("yTitleDefault", 1),
    Field<&S::plotTitleDefault>("plotTitleDefault", 1),
    Field<&S::colorLegendDefault>("colorLegendDefault", 1),
    Field<&S::hgXScaleDefault>("hgXScaleDefault", 1),
    Field<&S::hgYScaleDefault>("hgYScaleDefault", 1),
    Field<&S::showLegend>("showLegend", 1),
    Field<&S::horizontalSmoothing>("horizontalSmoothing", 1),
    Field<&S::verticalSmoothing>("verticalSmoothing", 1),
    Field<&S::useDefaultBands>("useDefaultBands", 1),
    Field<&S::colorOption>("colorOption", 0),
};

// The settings every window of a new item takes, shared or not.
const WindowField kNewItemWindow[] = {
    Field<&S::dateOption>("dateOption", 1),         Field<&S::outletOption>("outletOption", 0),
    Field<&S::tribOption>("tribOption", 0),         Field<&S::hydrographFlag>("hydrographFlag", 0),
    Field<&S::colorType>("colorType", 0),           Field<&S::orientation>("orientation", 0),
};

// Every listed setting away from the value it is given, so that each one left out shows.
PlotWindowSettings Changed() {
  PlotWindowSettings s;
  using Rows = std::span<const WindowField>;
  for (const Rows rows : {Rows(kOnlyItemWindow), Rows(kNewItemWindow)}) {
    for (const WindowField& row : rows) row.set(s, row.value == 1 ? 0 : 1);
  }
  s.windowShared = 7;
  s.xMin = 12.5f;  // not listed: kept
  return s;
}

struct Fixture {
  base::Array1<PlotWindowSettings> window{kPlotWindows};
  base::Array1<PortfolioItem> item{kEditSlot};
  int itemCount = 0;

  Fixture() {
    for (int w = 1; w <= kPlotWindows; ++w) window[w] = Changed();
  }
  // Appends an item of the given type in window w, and sets the window's type as the editor does.
  int Add(int w, int16_t type) {
    PortfolioItem& it = item[++itemCount];
    it.itemWindow = static_cast<int16_t>(w);
    it.itemPlotType = type;
    it.itemUseDefaultColor = it.itemUseDefaultLocationText = it.itemUseDefaultDepthText = 0;
    it.itemShowTimeInLegend = 0;
    it.itemPlotFieldData = 1;
    it.itemFieldSymbolSize = 9;
    window[w].windowType = type;
    return itemCount;
  }
  EditedPortfolio Edited() { return {window, item, itemCount}; }
};

TEST(NewItemDefaults, TheOnlyItemOfAWindowGivesItTheWindowDefaults) {
  Fixture p;
  const int n = p.Add(3, kTimeSeries);
  SetNewItemDefaults(p.Edited(), n);
  const PlotWindowSettings& s = p.window[3];
  for (const WindowField& row : kOnlyItemWindow) EXPECT_EQ(row.get(s), row.value) << row.name;
  for (const WindowField& row : kNewItemWindow) EXPECT_EQ(row.get(s), row.value) << row.name;
  EXPECT_EQ(s.windowShared, 0);
  EXPECT_FLOAT_EQ(s.xMin, 12.5f);
  const PortfolioItem& it = p.item[n];
  EXPECT_EQ(it.itemUseDefaultColor, 1);
  EXPECT_EQ(it.itemUseDefaultLocationText, 1);
  EXPECT_EQ(it.itemUseDefaultDepthText, 1);
  EXPECT_EQ(it.itemShowTimeInLegend, 1);
  EXPECT_EQ(it.itemPlotFieldData, 0);
  EXPECT_EQ(it.itemFieldSymbolSize, 3);
}

TEST(NewItemDefaults, AnItemJoiningACurveWindowSharesItAndKeepsItsScalesAndTitles) {
  Fixture p;
  p.Add(2, kProfile);
  const int n = p.Add(2, kProfile);
  SetNewItemDefaults(p.Edited(), n);
  const PlotWindowSettings& s = p.window[2];
  EXPECT_EQ(s.windowShared, -1);
  for (const WindowField& row : kNewItemWindow) EXPECT_EQ(row.get(s), row.value) << row.name;
  for (const WindowField& row : kOnlyItemWindow) EXPECT_EQ(row.get(s), row.get(Changed())) << row.name;
}

TEST(NewItemDefaults, StoringAnItemMarksEveryWindowOfSeveralCurveItemsShared) {
  Fixture p;
  p.Add(1, kAnimation);
  p.Add(1, kAnimation);  // an Animation window is never shared
  p.Add(4, kDamReleases);
  p.Add(4, kDamReleases);
  const int n = p.Add(5, kTimeDepth);
  SetStoredItemWindowDefaults(p.Edited(), n);
  EXPECT_EQ(p.window[1].windowShared, 0);
  EXPECT_EQ(p.window[4].windowShared, -1);
  EXPECT_EQ(p.window[5].windowShared, 0);
  EXPECT_EQ(p.window[6].windowShared, 0);  // no item
  // A stored item in place of another keeps its own display settings and the window's mirroring.
  EXPECT_EQ(p.item[n].itemFieldSymbolSize, 9);
  EXPECT_EQ(p.window[5].orientation, 1);
  for (const WindowField& row : kOnlyItemWindow) EXPECT_EQ(row.get(p.window[5]), row.value) << row.name;
}

TEST(NewItemDefaults, AnItemOutsideTheSlotsOrWindowsChangesNoWindow) {
  for (const int n : {0, kEditSlot}) {
    Fixture p;
    p.Add(2, kProfile);
    SetNewItemDefaults(p.Edited(), n);
    EXPECT_EQ(p.window[2].xScaleDefault, 0) << n;
    EXPECT_EQ(p.item[1].itemFieldSymbolSize, 9) << n;
  }
  Fixture p;
  const int n = p.Add(2, kProfile);
  p.item[n].itemWindow = 0;
  SetNewItemDefaults(p.Edited(), n);
  EXPECT_EQ(p.item[n].itemFieldSymbolSize, 3);
  for (int w = 1; w <= kPlotWindows; ++w) EXPECT_EQ(p.window[w].xScaleDefault, 0) << w;
}

}  // namespace
}  // namespace vesk
