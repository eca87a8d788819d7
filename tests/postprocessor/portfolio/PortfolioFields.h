/*
 * Hands each field to a caller's function object by reference, so that one list serves to fill a
 * record and to compare it. Fields are numbers, texts or plot options, so the function object has
 * to be generic and choose by the field's type at compile time.
 */
#pragma once
// Every stored field of a window and of an item, named here by hand with its line in the file
// format's table (k for the repeated lines), so that tests check the program's own tables
// against them.
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

// f gets the line, k and the field. k is 0 for a line that occurs once in a window's block and
// starts at 1 for a repeated one, so element 0 of the arrays is not visited.
template <class F>
void VisitWindowFields(PlotWindowSettings& s, F&& f) {
  f(1, 0, s.windowType);
  f(2, 0, s.windowShared);
  f(5, 0, s.showLegend);
  f(10, 0, s.plotTitle);
  f(11, 0, s.xTitle);
  f(12, 0, s.yTitle);
  f(13, 0, s.xMin);
  f(14, 0, s.xMax);
  f(15, 0, s.xStep);
  f(16, 0, s.yMin);
  f(17, 0, s.yMax);
  f(18, 0, s.yStep);
  f(19, 0, s.colorLegendMin);
  f(20, 0, s.colorLegendMax);
  f(21, 0, s.colorLegendStep);
  f(22, 0, s.plotTitleDefault);
  f(23, 0, s.xTitleDefault);
  f(24, 0, s.yTitleDefault);
  f(25, 0, s.xScaleDefault);
  f(26, 0, s.yScaleDefault);
  f(27, 0, s.colorLegendDefault);
  f(28, 0, s.verticalSmoothing);
  f(29, 0, s.horizontalSmoothing);
  f(30, 0, s.withdrawalZone);
  f(31, 0, s.withdrawalDataFile);
  f(32, 0, s.pumpNumber);
  f(33, 0, s.vAxisMin);
  f(34, 0, s.vAxisMax);
  f(35, 0, s.vAxisStep);
  f(36, 0, s.colorOption);
  f(37, 0, s.arrowOption);
  f(38, 0, s.defaultArrowScale);
  f(39, 0, s.xScalingFactor);
  f(40, 0, s.yScalingFactor);
  f(41, 0, s.dateOption);
  f(42, 0, s.hydrographFlag);
  f(43, 0, s.hydrographFile);
  f(44, 0, s.hydrographType);
  f(45, 0, s.hgXScaleDefault);
  f(46, 0, s.hgYScaleDefault);
  f(47, 0, s.hgXMin);
  f(48, 0, s.hgXMax);
  f(49, 0, s.hgXStep);
  f(50, 0, s.hgYMin);
  f(51, 0, s.hgYMax);
  f(52, 0, s.hgYStep);
  f(53, 0, s.hgXTitleDefault);
  f(54, 0, s.hgYTitleDefault);
  f(55, 0, s.hgTitleDefault);
  f(56, 0, s.hgXTitle);
  f(57, 0, s.hgYTitle);
  f(58, 0, s.hgTitle);
  f(59, 0, s.outletOption);
  f(60, 0, s.tribOption);
  f(61, 0, s.colorType);
  f(62, 0, s.useDefaultBands);
  // The three lines of a band stay together: 63, 64 and 65 for band 1, then the same three for
  // band 2. Three separate loops would visit them in another order.
  for (int k = 1; k <= 8; ++k) {
    f(63, k, s.bandValue[k]);
    f(64, k, s.bandActive[k]);
    f(65, k, s.bandColor[k]);
  }
  // The ninth color has no value or active flag beside it, so it has its own line number and k
  // stays 0.
  f(66, 0, s.bandColor[9]);
  f(67, 0, s.statisticsFlag);
  f(68, 0, s.cellMarkingFlag);
  f(69, 0, s.criteriaConstituent1);
  f(70, 0, s.criteriaConstituent2);
  f(71, 0, s.criteriaConstituent3);
  f(72, 0, s.criteriaLowerBound1);
  f(73, 0, s.criteriaLowerBound2);
  f(74, 0, s.criteriaLowerBound3);
  f(75, 0, s.criteriaUpperBound1);
  f(76, 0, s.criteriaUpperBound2);
  f(77, 0, s.criteriaUpperBound3);
  f(78, 0, s.criteriaDefaultLegend);
  f(79, 0, s.criteriaLegend);
  f(80, 0, s.differenceFlag);
  f(81, 0, s.differenceFile);
  f(82, 0, s.gridFlag);
  f(83, 0, s.multiplotFlag);
  f(84, 0, s.multidayFlag);
  for (int k = 1; k <= 15; ++k) f(85, k, s.defaultProfileTitle[k]);
  for (int k = 1; k <= 15; ++k) f(86, k, s.profileTitle[k]);
  f(87, 0, s.legendDateFlag);
  f(88, 0, s.secondProfileFlag);
  f(89, 0, s.secondModelFile);
  f(90, 0, s.zoneDownstreamSegment);
  f(91, 0, s.zoneUpstreamSegment);
  f(92, 0, s.profileFontOption);
  f(93, 0, s.showGrid);
  f(94, 0, s.orientation);
  f(95, 0, s.timeSeriesXDates);
}

// No item line is repeated, so f gets only the line and the field.
template <class F>
void VisitItemFields(PortfolioItem& item, F&& f) {
  f(1, item.itemWindow);
  f(2, item.itemFolder);
  f(3, item.itemRunName);
  f(4, item.itemModelType);
  f(5, item.itemPlotType);
  f(6, item.itemBranch);
  f(7, item.itemConstituent);
  f(8, item.itemConstituentPosition);
  f(9, item.itemPlotOptions[1]);
  f(10, item.itemPlotOptions[2]);
  f(11, item.itemPlotOptions[3]);
  f(12, item.itemPlotColor);
  f(13, item.itemUseDefaultColor);
  f(14, item.itemLocationText);
  f(15, item.itemUseDefaultLocationText);
  f(16, item.itemDepthText);
  f(17, item.itemUseDefaultDepthText);
  f(18, item.itemShowTimeInLegend);
  f(19, item.itemPlotFieldData);
  f(20, item.itemFieldDataFile);
  f(21, item.itemFieldDataSymbol);
  f(22, item.itemFieldSymbolSize);
  f(23, item.itemTraceName);
}

}  // namespace vesk
