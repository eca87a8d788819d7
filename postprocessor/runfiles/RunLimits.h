#pragma once
// Sizes of the fixed per-slot tables. A plot file whose counts exceed them is refused rather than
// read past the tables' ends.
#include <cstdint>

namespace vesk {

inline constexpr int32_t kMaxSegments = 500;
inline constexpr int32_t kMaxLayers = 500;
inline constexpr int32_t kMaxConstituents = 500;
inline constexpr int32_t kMaxBranches = 20;
inline constexpr int32_t kMaxOutlets = 20;
inline constexpr int32_t kMaxBarriers = 20;
inline constexpr int32_t kMaxTributariesPerBranch = 20;
inline constexpr int32_t kMaxPumpLabels = 10;
inline constexpr int32_t kRunTimesColumns = 14;
inline constexpr int32_t kBranchVolumeSlots = 100;

// Item slots 0..61: 1..60 hold the portfolio's items, 61 the item being edited.
inline constexpr int32_t kMaxItems = 60;
inline constexpr int32_t kEditSlot = 61;
inline constexpr int32_t kPlotWindows = 6;
// A window number 1..kPlotWindows.
inline constexpr bool IsPlotWindow(int w) { return w >= 1 && w <= kPlotWindows; }

}  // namespace vesk
