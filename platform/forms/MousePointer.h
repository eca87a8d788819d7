#pragma once
// The screen's mouse pointer: the one pointer shown over every window of the program, which the
// programs turn into the hourglass while they work. A control may show a pointer of its own.
namespace forms {

// Hand: over what opens something when clicked, as a web link does.
enum class MousePointer { Default, Hourglass, Hand };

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
