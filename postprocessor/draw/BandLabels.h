#pragma once
// The range labels of a band table, one rule for the band legend and the band dialog: which bands
// a table shows, in order, and what each reads.
#include <string>
#include <vector>

#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

// A break's value as a label shows it: its shortest single-precision text, without the leading
// blank, cut (never rounded) after the third decimal; an exponent stays.
std::string BandBreakText(float value);

struct BandLabel {
  int band = 0;       // 1..9
  int breakNo = 0;    // the break that closes it: the band's own, break 8 for band 9
  std::string label;  // "<1.5", "1.5-3", ">6"
};

// The shown bands from band 1 on: band k (1..8) when break k is in use, band 9 when break 8 is.
// The labels follow the direction the cells are coloured in (BandDirection), so that the legend
// and the band dialog read alike: the first reads "<" and its break (">" when the table falls), the band beyond the last break
// ">" and break 8 ("<" unless the table rises), the others their two breaks, the lower first.
std::vector<BandLabel> BandLabels(const PlotWindowSettings& s);

}  // namespace vesk
