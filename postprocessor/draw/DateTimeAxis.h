#pragma once
// Time axes in model days: plain day numbers, or calendar dates whose kind and format follow the
// length of the axis (years; years under months; months under days), with ticks at the calendar
// boundaries, dotted boundary lines and thinned labels. The hydrograph panel's time axis and the
// date X axis of time plots share these rules.
#include <cstdint>

#include "platform/base/Calendar.h"
#include "postprocessor/draw/DevicePen.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/portfolio/PlotElements.h"

namespace vesk {

// One calendar axis. The device is in a scale with X in model days and Y growing upwards.
struct CalendarAxis {
  float xMin = 0, xMax = 0;  // days
  float yMin = 0, yMax = 0;  // ticks hang below yMin; boundary lines run up to yMax
  // Model day startDay is the date startDate; the walk starts there whatever xMin is.
  base::CivilDate startDate;
  double startDay = 0;
  int16_t multiplotFlag = 0;  // on the window: no labels and fewer boundary lines when not 0
  // The year lines of an axis of 2000 days or more obey multiplotFlag on the window too.
  bool longYearLinesFollowMultiplot = false;
  // Window only, either may be null: the label band (MaxY at every tick end, MinY one label
  // below), and the overlay list that gets a "LINE" per tick and a "TEXT" per printed label.
  HitBox* box = nullptr;
  OverlayList* overlay = nullptr;
};

// Draws the calendar-date labels and returns twoRows: 1 when the labels stand in two rows.
int16_t DrawCalendarDateLabels(DevicePen& pen, const CalendarAxis& axis);

// The hydrograph panel's time axis of the window `s` (hgXMin..hgXMax, hgYMin..hgYMax): model-day
// labels every hgXStep, or calendar dates when timeSeriesXDates is 1. twoRows is set as above;
// on the window `box` is the panel's X-axis label band.
void DrawTimeAxis(int16_t& twoRows, const base::CivilDate& startDate, double startDay, DevicePen& pen,
                  const PlotWindowSettings& s, HitBox* box);

}  // namespace vesk
