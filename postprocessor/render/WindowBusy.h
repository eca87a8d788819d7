#pragma once
// Marks a window busy for the length of a long draw, so that its handlers ignore the user meanwhile
// (Esc only sets cancelDrawing), and clears the mark however the draw ends.
#include <cstddef>

#include "postprocessor/state/driver.h"

namespace vesk {

class WindowBusy {
 public:
  explicit WindowBusy(size_t w) : m_w(w) { driverState.windowBusy[m_w] = 1; }
  ~WindowBusy() { driverState.windowBusy[m_w] = 0; }
  WindowBusy(const WindowBusy&) = delete;
  WindowBusy& operator=(const WindowBusy&) = delete;

 private:
  size_t m_w;
};

}  // namespace vesk
