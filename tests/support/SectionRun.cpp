#include "tests/support/SectionRun.h"

#include <bit>
#include <cstdint>

namespace testsupport {

namespace {

float Bits(int value) { return std::bit_cast<float>(static_cast<int32_t>(value)); }

}  // namespace

PlotFileLayout SectionRun() {
  PlotFileLayout layout = SimpleRun(kSectionSegments, kSectionLayers, kSectionOutputs);
  layout.layerValues.clear();
  for (int k = 1; k <= kSectionLayers; ++k) layout.layerValues.push_back(100.0f - 5.0f * float(k - 1));
  layout.constituentCodes = {1, 12};
  const int nb = 1, ns = kSectionSegments, lv = layout.leadingValues;
  for (OutputTimeLayout& out : layout.outputs) {
    out.time.topLayer = 2;
    out.time.surfaceElevation = 95;
    std::vector<float>& v = out.time.values;
    v.assign(2 + size_t(lv) + 3 * size_t(ns) + nb, 0);
    v[0] = Bits(9);
    for (int s = 1; s <= ns; ++s) {
      v[size_t(nb + s - 1)] = Bits(10);
      v[size_t(2 + lv + ns + nb + s - 1)] = 95;
      v[size_t(2 + lv + 2 * ns + nb + s - 1)] = Bits(2);
    }
    std::vector<float> tracer(size_t(ns * kSectionLayers)), zone(size_t(ns * kSectionLayers));
    for (int k = 1; k <= kSectionLayers; ++k)
      for (int s = 1; s <= ns; ++s) {
        tracer[size_t((k - 1) * ns + s - 1)] = float(k);
        zone[size_t((k - 1) * ns + s - 1)] = k >= 4 && k <= 6 ? 1.0f : 0.0f;
      }
    out.cells = {tracer, zone};
  }
  return layout;
}

}  // namespace testsupport
