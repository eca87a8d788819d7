#pragma once
// Field observations beside a model profile: which observations belong to the profile (its day,
// its segment, the window's elevation axis) and how far each lies from the model's value at the
// observation's elevation.
#include <cstdint>

#include "postprocessor/state/profiles.h"

namespace vesk {

// What an observation must meet to belong to an item's profile; every bound is inclusive.
struct ProfileFieldWindow {
  double day = 0, interval = 0;           // within half an interval and 0.01 day of the day
  double nearEdge = 0, farEdge = 0;       // the segment's boundary distances
  double bottom = 0, top = 0;             // the window's Y axis
};

// The matching window of item slot `item` at segment seg and profile day `day` in window w.
ProfileFieldWindow FieldWindowOf(int item, int seg, double day, int w);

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

// Adds a profile's comparison to window w's sums, as the statistics commands read them.
void AddToWindowSums(int w, const ProfileComparison& comparison);

// Stores the figures of the next profile of window w with statistics; more than the window can
// hold are not stored.
void StoreProfileStatistics(int w, const ProfileComparison& comparison, const std::string& label, double day,
                            double location);

// Clears window w's sums and stored profiles at the start of a draw.
void ResetProfileStatistics(int w);

}  // namespace vesk
