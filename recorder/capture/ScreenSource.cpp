/*
 * Joins a display connection and a grabber of one fixed size into a single screen source. The
 * display answers for the pointer, the cursor, the screen's extent and the XOR rectangle, the
 * grabber for pixels and frame memory. Opening goes display first, then grabber, and a failure of
 * either is returned as the error.
 */
#include "recorder/capture/ScreenSource.h"

#include <cstring>

namespace reelsp2 {

namespace {

class XScreenSource : public IScreenSource {
 public:
  XScreenSource(std::unique_ptr<screen::Display> display, std::unique_ptr<screen::ScreenGrabber> grabber)
      : m_display(std::move(display)), m_grabber(std::move(grabber)) {}

  screen::Rect VirtualScreen() override { return m_display->VirtualScreen(); }
  int BitsPerPixel() override { return m_display->BitsPerPixel(); }
  bool Pointer(screen::PointerState& state) override { return m_display->QueryPointer(state); }
  bool Cursor(screen::CursorImage& image) override { return m_display->GetCursorImage(image); }
  bool Grab(int32_t x, int32_t y, uint8_t* bgra) override {
    // Frame memory of our own is read into by the server itself.
    if (m_grabber->GrabInto(x, y, bgra)) return true;
    // This way takes a copy: bgra needs room for the grabber's width × height × 4 bytes.
    if (!m_grabber->Grab(x, y)) return false;
    std::memcpy(bgra, m_grabber->Pixels(), size_t(m_grabber->Width()) * size_t(m_grabber->Height()) * 4);
    return true;
  }
  uint8_t* FrameMemory() override { return m_grabber->AddBuffer(); }
  void XorRectangle(const screen::Rect& rect, int penWidth) override { m_display->XorRectangle(rect, penWidth); }

 private:
  // Declared before the grabber, which was opened on it: members are destroyed in reverse order,
  // so the display goes last.
  std::unique_ptr<screen::Display> m_display;
  std::unique_ptr<screen::ScreenGrabber> m_grabber;
};

}  // namespace

base::Result<std::unique_ptr<IScreenSource>, screen::ScreenError> OpenXScreenSource(int32_t width, int32_t height) {
  auto display = screen::Display::Open();
  if (!display) return display.error();
  auto grabber = screen::ScreenGrabber::Open(*display.value(), width, height);
  if (!grabber) return grabber.error();
  return std::unique_ptr<IScreenSource>(
      std::make_unique<XScreenSource>(std::move(display.value()), std::move(grabber.value())));
}

}  // namespace reelsp2
