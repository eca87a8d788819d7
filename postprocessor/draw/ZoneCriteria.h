#pragma once
// The up to three criteria of a window's zone: a constituent code (0 = not in use) and inclusive
// bounds.
#include <array>
#include <cstdint>

#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

struct ZoneCriterion {
  int16_t code = 0;
  float lower = 0, upper = 0;
  bool Holds(float value) const { return lower <= value && value <= upper; }
};

inline std::array<ZoneCriterion, 3> ZoneCriteriaOf(const PlotWindowSettings& s) {
  return {ZoneCriterion{s.criteriaConstituent1, s.criteriaLowerBound1, s.criteriaUpperBound1},
          ZoneCriterion{s.criteriaConstituent2, s.criteriaLowerBound2, s.criteriaUpperBound2},
          ZoneCriterion{s.criteriaConstituent3, s.criteriaLowerBound3, s.criteriaUpperBound3}};
}

}  // namespace vesk
