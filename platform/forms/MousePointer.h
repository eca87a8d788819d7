#pragma once
// The screen's mouse pointer: the one pointer shown over every window of the program, which the
// programs turn into the hourglass while they work.
namespace forms {

enum class MousePointer { Default, Hourglass };

namespace Screen {
MousePointer Pointer();
void SetPointer(MousePointer pointer);
}  // namespace Screen

// Shows the hourglass for its lifetime and puts back the pointer it found on every way out.
class WaitPointer {
 public:
  WaitPointer();
  ~WaitPointer();
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;

 private:
  MousePointer m_previous;
};

}  // namespace forms
