#pragma once
// The plot windows' placement as the portfolio keeps it: twips in 32-bit values, which the
// portfolio file turns into fractions of the screen when it is saved.
#include <cstdint>

namespace vesk {

// A form's position or size in twips as stored: the nearest whole number, a half to the even
// neighbour.
int32_t StoredTwips(double twips);

// Copies Top, Left, Width and Height of windows 1..6 into their stored placement.
void SaveWindowPlacement();

// The present placement of window n compared with the stored one and stored; true when it
// differed, which also marks the portfolio as changed.
bool StoreWindowPlacement(int n);

}  // namespace vesk
