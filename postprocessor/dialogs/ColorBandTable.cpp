/*
 * Edits a window's table of colour breaks, held as parallel arrays indexed from 1 in which an
 * active flag marks the breaks in use. Unused slots may lie between used ones, so callers work
 * with list positions and ListedBreaks turns these into break numbers.
 */
#include "postprocessor/dialogs/ColorBandTable.h"

#include <cmath>
#include <utility>

namespace vesk {

namespace {

constexpr double kSameBreak = 0.00001;
constexpr int16_t kNewBandColor = 13;

bool InUse(const PlotWindowSettings& s, int k) { return s.bandActive[k] == 1; }

}  // namespace

int BreaksInUse(const PlotWindowSettings& s) {
  int n = 0;
  for (int k = 1; k <= kBandBreaks; ++k) n += InUse(s, k) ? 1 : 0;
  return n;
}

double BandTableSpan(const PlotWindowSettings& s) {
  for (int k = 1; k <= kBandBreaks; ++k) {
    if (InUse(s, k)) return static_cast<double>(s.bandValue[kBandBreaks]) - s.bandValue[k];
  }
  return 0;
}

std::vector<int> ListedBreaks(const PlotWindowSettings& s) {
  std::vector<int> listed;
  for (int k = 1; k <= kBandBreaks; ++k) {
    if (InUse(s, k)) listed.push_back(k);
  }
  return listed;
}

BandEdit AddBandBreak(PlotWindowSettings& s, double x) {
  if (BreaksInUse(s) >= kBandBreaks) return BandEdit::TableFull;
  // Taken before the new break is stored, because that break could become the first in use and
  // alter the direction.
  const double span = BandTableSpan(s);
  int slot = 0;
  for (int k = 1; k <= kBandBreaks; ++k) {
    if (!InUse(s, k)) {
      // Later free slots overwrite earlier ones, and the full-table test guarantees at least one.
      // With break 1 at 0 and break 8 at 100, adding 150 fills slot 7; the sort then leaves 100 in
      // 7 and 150 in 8.
      slot = k;
    } else if (std::fabs(s.bandValue[k] - x) < kSameBreak) {
      return BandEdit::AlreadyListed;
    }
  }
  s.bandValue[slot] = static_cast<float>(x);
  s.bandActive[slot] = 1;
  s.bandColor[slot] = kNewBandColor;
  // Not a stable sort: equal values may swap, as the stored tables were sorted.
  for (int i = 1; i <= kBandBreaks; ++i) {
    if (!InUse(s, i)) continue;
    for (int j = i + 1; j <= kBandBreaks; ++j) {
      if (!InUse(s, j)) continue;
      if ((span > 0 && s.bandValue[i] > s.bandValue[j]) || (span < 0 && s.bandValue[i] < s.bandValue[j])) {
        std::swap(s.bandValue[i], s.bandValue[j]);
      }
    }
  }
  return BandEdit::Done;
}

BandEdit DeleteBandBreak(PlotWindowSettings& s, int position) {
  if (BreaksInUse(s) <= 2) return BandEdit::TooFew;
  const std::vector<int> listed = ListedBreaks(s);
  if (position < 0 || position >= static_cast<int>(listed.size())) return BandEdit::NoneSelected;
  s.bandActive[listed[static_cast<size_t>(position)]] = 0;
  int highest = 0;
  for (int k = 1; k <= kBandBreaks; ++k) {
    if (InUse(s, k)) highest = k;
  }
  // With 10, 20 and 30 in breaks 1, 4 and 8, deleting the last position moves 20 into break 8 and
  // frees break 4; break 8 keeps its own colour.
  if (highest != kBandBreaks) {
    s.bandActive[highest] = 0;
    s.bandActive[kBandBreaks] = 1;
    s.bandValue[kBandBreaks] = s.bandValue[highest];
  }
  return BandEdit::Done;
}

}  // namespace vesk
