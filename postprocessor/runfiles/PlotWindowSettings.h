#pragma once
// The saved settings of one plot window (windows 1..6). The defaults are the values every window
// gets at start-up before a portfolio is loaded; its placement is set by start-up from the screen.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"

namespace vesk {

inline constexpr int kBandBreaks = 8;
inline constexpr int kBandColors = 9;
inline constexpr int kProfileSubPlots = 15;
inline constexpr int kCurvesPerWindow = 15;

// Colour of the k-th curve of a window whose item takes the default colour.
inline base::Array1<int16_t> DefaultCurveColors() {
  base::Array1<int16_t> colors(kCurvesPerWindow);
  const int16_t firstFive[5] = {4, 2, 1, 0, 3};
  for (int k = 1; k <= kCurvesPerWindow; ++k) colors[k] = k <= 5 ? firstFive[k - 1] : int16_t(k - 1);
  return colors;
}

struct PlotWindowSettings {
  // Window and placement; twips, held in 32 bits.
  int16_t windowType = 0;
  int16_t windowShared = 0;
  int16_t showLegend = 1;
  int32_t windowTop = 0, windowLeft = 0, windowWidth = 0, windowHeight = 0;

  // Titles and axes.
  std::string plotTitle, xTitle, yTitle;
  double plotTitleDefault = 1, xTitleDefault = 1, yTitleDefault = 1;
  float xMin = 0, xMax = 0, xStep = 0, yMin = 0, yMax = 0, yStep = 0;
  double xScaleDefault = 1, yScaleDefault = 1;
  double savedXMin = 0, savedXMax = 0, savedXStep = 0, savedYMin = 0, savedYMax = 0, savedYStep = 0;
  double savedXScaleDefault = 1, savedYScaleDefault = 1;
  float vAxisMin = 0, vAxisMax = 0, vAxisStep = 0;
  double showGrid = 0;
  int16_t timeSeriesXDates = 0;

  // Colour legend and bands.
  float colorLegendMin = 0, colorLegendMax = 0, colorLegendStep = 0;
  double colorLegendDefault = 1;
  int16_t colorOption = 0;
  int16_t colorType = 0;
  int16_t useDefaultBands = 1;
  base::Array1<float> bandValue{kBandBreaks};
  base::Array1<int16_t> bandActive{kBandBreaks};
  base::Array1<int16_t> bandColor{kBandColors};

  // Animation overlays.
  int16_t verticalSmoothing = 0;
  int16_t horizontalSmoothing = 0;
  double arrowOption = 0;
  float defaultArrowScale = 0, xScalingFactor = 0, yScalingFactor = 0;
  int16_t dateOption = 1;
  int16_t outletOption = 0, tribOption = 0;
  double gridFlag = 0;
  int16_t orientation = 0;

  // Withdrawal zone.
  int16_t withdrawalZone = 0;
  std::string withdrawalDataFile;
  int16_t pumpNumber = 0;

  // Hydrograph panel.
  int16_t hydrographFlag = 0;
  std::string hydrographFile;
  double hydrographType = 1;
  double hgXScaleDefault = 1, hgYScaleDefault = 1;
  double hgXMin = 0, hgXMax = 0, hgXStep = 0, hgYMin = 0, hgYMax = 0, hgYStep = 0;
  std::string hgTitle, hgXTitle, hgYTitle;
  double hgTitleDefault = 1, hgXTitleDefault = 1, hgYTitleDefault = 1;

  // Zone criteria.
  int16_t cellMarkingFlag = 0;
  int16_t criteriaConstituent1 = 0, criteriaConstituent2 = 0, criteriaConstituent3 = 0;
  float criteriaLowerBound1 = 0, criteriaLowerBound2 = 0, criteriaLowerBound3 = 0;
  float criteriaUpperBound1 = 100, criteriaUpperBound2 = 100, criteriaUpperBound3 = 100;
  int16_t criteriaDefaultLegend = 1;
  std::string criteriaLegend;
  double zoneDownstreamSegment = 0, zoneUpstreamSegment = 0;

  // Profiles and second runs.
  int16_t statisticsFlag = 0;
  int16_t multiplotFlag = 0;
  int16_t multidayFlag = 0;
  base::Array1<int16_t> defaultProfileTitle{kProfileSubPlots, 1};
  base::Array1<std::string> profileTitle{kProfileSubPlots};
  double profileFontOption = 0;
  double legendDateFlag = 0;
  double secondProfileFlag = 0;
  std::string secondModelFile;
  int16_t differenceFlag = 0;
  std::string differenceFile;

  // Curve colours; never stored.
  base::Array1<int16_t> defaultCurveColor = DefaultCurveColors();

  bool operator==(const PlotWindowSettings&) const = default;
};

}  // namespace vesk
