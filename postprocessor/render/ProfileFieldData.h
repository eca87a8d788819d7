#pragma once
// Field observations beside a model profile: which observations belong to the profile (its day,
// its segment, the window's elevation axis) and how far each lies from the model's value at the
// observation's elevation.
#include <cstdint>
#include <functional>
#include <string>

#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/portfolio/FieldData.h"
#include "postprocessor/portfolio/PlotSideFileWriter.h"
#include "postprocessor/portfolio/ProfilePoints.h"

namespace vesk {

// What an observation must meet to belong to an item's profile; every bound is inclusive.
struct ProfileFieldWindow {
  double day = 0, interval = 0;           // within half an interval and 0.01 day of the day
  double nearEdge = 0, farEdge = 0;       // the segment's boundary distances
  double bottom = 0, top = 0;             // the window's Y axis
};

// The matching window of the frame's item slot `item` at segment seg and profile day `day`.
ProfileFieldWindow FieldWindowOf(const PlotFrame& frame, int item, int seg, double day);

bool ObservationBelongs(const ProfileFieldWindow& window, double time, double location, double elevation);

// The model value at elevation e: the surface value above the surface, the bottom value below
// the bottom, else interpolated along the points. Needs at least one point.
double ProfileValueAt(const ProfilePoints& points, double e);

// The differences of the observations compared with one profile.
struct ProfileComparison {
  int32_t count = 0;
  double sumAbs = 0, sumSquares = 0;

  void Add(double observed, double model);
  // Mean absolute and root-mean-square difference; 0 when nothing was compared.
  double Abs() const;
  double Rms() const;
};

// How a plot shows the observations of a profile: each with its symbol, or, for the line symbol,
// joined each to the one before.
struct ObservationDrawing {
  bool lineSymbol = false;
  std::function<void(float value, float elevation)> marker;
  std::function<void(float x1, float y1, float x2, float y2)> line;
};

// Draws the observations that belong to the profile, in file order, writes each to the side file
// and compares it with the profile's points when the item has a profile (an item without one
// compares none). With the line symbol the first observation, and one after an observation whose
// value is -9999, has no line to it.
ProfileComparison DrawProfileObservations(const FieldObservations& obs, const ProfilePoints& points,
                                          const ProfileFieldWindow& window, PlotSideFileWriter& side,
                                          const ObservationDrawing& drawing);

// Adds a profile's comparison to the window's sums, as the statistics commands read them.
void AddToWindowSums(WindowDrawCache& cache, const ProfileComparison& comparison);

// Stores the figures of the window's next profile with statistics; more than the window can hold
// are not stored.
void StoreProfileStatistics(WindowDrawCache& cache, const ProfileComparison& comparison, const std::string& label,
                            double day, double location);

// Clears the window's sums and stored profiles at the start of a draw.
void ResetProfileStatistics(WindowDrawCache& cache);

}  // namespace vesk
