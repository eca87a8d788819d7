#pragma once
// The kinds of plot file, as the header reader sets itemFileVariant.
#include <cstdint>

namespace vesk {

inline constexpr int16_t kDrv1Variant = 2;  // "DRV1"
inline constexpr int16_t kRvv1Variant = 3;  // "RVV1", riverine runs
inline constexpr int16_t kW2v3Variant = 4;  // "W2V3", and files read with the feet-and-miles conversion

}  // namespace vesk
