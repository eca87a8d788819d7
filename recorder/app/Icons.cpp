#include "recorder/app/Icons.h"

#include <cmath>

namespace reelsp2 {

namespace {

constexpr int kSize = 32;
constexpr uint32_t kClear = 0x00000000;
constexpr uint32_t kBody = 0xFF404850;   // the camera's grey body
constexpr uint32_t kLens = 0xFF5080C0;
constexpr uint32_t kRed = 0xFFD02020;
constexpr uint32_t kAmber = 0xFFE0A000;

bool InCircle(int x, int y, double cx, double cy, double r) {
  const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}

// A camera body with a lens, and the state's mark in the lens: none, a red dot, or two bars.
IconPixels Camera(int mark) {
  IconPixels icon{kSize, kSize, std::vector<uint32_t>(size_t{kSize} * kSize, kClear)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      uint32_t& p = icon.argb[size_t(y) * kSize + size_t(x)];
      if (x >= 2 && x < 30 && y >= 8 && y < 28) p = kBody;
      if (x >= 6 && x < 14 && y >= 4 && y < 8) p = kBody;  // the viewfinder
      if (InCircle(x, y, 16, 18, 8)) p = kLens;
      if (mark == 1 && InCircle(x, y, 16, 18, 5)) p = kRed;
      if (mark == 2 && y >= 13 && y < 23 && ((x >= 12 && x < 15) || (x >= 17 && x < 20))) p = kAmber;
    }
  }
  return icon;
}

}  // namespace

IconPixels LoadIcon(int id) {
  switch (id) {
    case 145: return Camera(0);
    case 129: return Camera(1);
    case 128: return Camera(2);
    default: return {};
  }
}

}  // namespace reelsp2
