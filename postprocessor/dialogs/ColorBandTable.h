#pragma once
// Edits of a window's band table that keep its rules: break 8 is in use and closes the table,
// 2 to 8 breaks are in use, and the breaks in use run in the table's direction.
#include <string>
#include <vector>

#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

int BreaksInUse(const PlotWindowSettings& s);

// The table's direction: break 8 less the first break in use (the cells are coloured in the
// same direction); 0 when no break is in use.
double BandTableSpan(const PlotWindowSettings& s);

// The breaks in use in list order (break number order), as the dialog lists them.
std::vector<int> ListedBreaks(const PlotWindowSettings& s);

enum class BandEdit { Done, TableFull, AlreadyListed, TooFew, NoneSelected };

// A new break at x: the highest-numbered break not in use takes it, in palette cell 13, and the
// values in use are sorted in the table's direction by the table's exchange sort (values move,
// colours stay with their break numbers). Refused when 8 breaks are in use or a break in use lies
// within 0.00001 of x.
BandEdit AddBandBreak(PlotWindowSettings& s, double x);

// Takes the break behind list position `position` (0-based, as ListedBreaks) out of use; when
// that was break 8, the highest break left moves into it, so that break 8 still closes the table.
// Refused when only 2 breaks are in use or the position lists no break.
BandEdit DeleteBandBreak(PlotWindowSettings& s, int position);

}  // namespace vesk
