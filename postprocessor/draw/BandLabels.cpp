/*
 * Builds the texts of a band table from its active breaks in one walk, each label joining its own
 * break to the one before it. The direction from BandDirection decides the signs and which break
 * is written first.
 */
#include "postprocessor/draw/BandLabels.h"

#include "platform/base/Numbers.h"
#include "postprocessor/draw/ColorMapping.h"

namespace vesk {

std::string BandBreakText(float value) {
  const std::string text = base::NumberTextSingleTrimmed(value);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  const size_t exponent = text.find('E', point);
  std::string digits = text.substr(0, exponent);
  // Keeps the point and three decimals: "1.23456" becomes "1.234".
  if (digits.size() > point + 4) digits.resize(point + 4);
  return exponent == std::string::npos ? digits : digits + text.substr(exponent);
}

std::vector<BandLabel> BandLabels(const PlotWindowSettings& s) {
  const double direction = BandDirection(s);
  int inUse = 0;
  for (int k = 1; k <= kBandBreaks; ++k) inUse += s.bandActive[k] == 1 ? 1 : 0;
  std::vector<BandLabel> labels;
  std::string previous;
  for (int k = 1; k <= kBandColors; ++k) {
    // Band 9 has no break of its own, so an active break 8 yields two labels, one for band 8 and
    // one for band 9.
    const int b = k == kBandColors ? kBandBreaks : k;
    if (s.bandActive[b] != 1) continue;
    const std::string v = BandBreakText(s.bandValue[b]);
    const int shown = static_cast<int>(labels.size()) + 1;
    std::string label;
    if (shown == 1) {
      label = (direction >= 0 ? "<" : ">") + v;
    } else if (shown == inUse + 1) {
      // One label more than there are active breaks means band 9. With 1.5, 3 and 6 in breaks 1, 2
      // and 8 the labels are "<1.5", "1.5-3", "3-6" and ">6".
      label = (direction > 0 ? ">" : "<") + v;
    } else {
      label = direction > 0 ? previous + "-" + v : v + "-" + previous;
    }
    labels.push_back({k, b, label});
    previous = v;
  }
  return labels;
}

}  // namespace vesk
