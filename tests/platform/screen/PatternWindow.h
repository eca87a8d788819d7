#pragma once
// Test helpers on the X display of the test: a window showing a known picture, and the pointer
// moved and its buttons and keys held through xdotool.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xtest {

// BGRA pixels, top row first.
struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> bgra;
  uint32_t At(int32_t x, int32_t y) const;  // 0x00RRGGBB
};

// Blocks of colours on a 4-pixel grid, every colour a multiple of 8 (exact in RGB555), a
// different top and bottom and left and right, so that a flipped or shifted frame shows.
Picture TestPattern(int32_t width, int32_t height);

// A borderless window above all others showing the picture at (x, y), until destroyed.
class PatternWindow {
 public:
  PatternWindow(const Picture& picture, int32_t x, int32_t y);
  ~PatternWindow();
  PatternWindow(const PatternWindow&) = delete;
  PatternWindow& operator=(const PatternWindow&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

// xdotool with these arguments; false when it failed.
bool XDoTool(const std::vector<std::string>& arguments);

}  // namespace xtest
