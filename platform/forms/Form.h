#pragma once
// A top-level window. Its place and size are the outer frame in twips (32-bit values), as stored
// in settings files; its inner area, below the menu bar, holds the controls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/forms/ClickSequence.h"
#include "platform/forms/Control.h"

namespace forms {

enum class WindowState { Normal, Minimized, Maximized };

class Form : public Container {
 public:
  explicit Form(const std::string& name);
  ~Form() override;

  const std::string& Name() const { return m_name; }
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);  // Windows-1252

  int32_t Left() const { return m_left; }
  int32_t Top() const { return m_top; }
  int32_t Width() const { return m_width; }
  int32_t Height() const { return m_height; }
  void SetLeft(int32_t twips);
  void SetTop(int32_t twips);
  // A size change from code runs Resize at once.
  void SetWidth(int32_t twips);
  void SetHeight(int32_t twips);
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  // Places the form so that its centre is owner's: a window opened from another comes up over it.
  void CentreOn(const Form& owner);
  // Sizes the frame so that the inner area below the caption and any menu bar is width by height.
  void SetInnerSize(int32_t width, int32_t height);

  double ScaleWidth() const override;
  double ScaleHeight() const override;
  const FontSpec& ContainerFont() const override { return m_font; }
  const FontSpec& Font() const { return m_font; }
  // False, and the font stays, when no face of that name is installed or the size is not above 0.
  bool SetFont(const FontSpec& font);
  const std::string& Tag() const { return m_tag; }
  void SetTag(const std::string& tag) { m_tag = tag; }
  uint32_t BackColor() const { return m_backColor; }

  WindowState State() const { return m_state; }
  void SetState(WindowState state);
  // A fixed dialog frame: no resizing, no minimise or maximise buttons.
  void SetFixedDialog(bool fixed);
  // No frame, caption or border, kept above the other windows: the inner area is the whole form.
  void SetBorderless(bool borderless);
  // Puts the window in the layer above all normal windows (true) or back into it (false), without
  // moving, sizing or activating it.
  void SetTopMost(bool onTop);
  bool TopMost() const;
  // Keys reach the form's KeyDown before the focused control (and only with key preview).
  void SetKeyPreview(bool preview) { m_keyPreview = preview; }
  bool KeyPreview() const { return m_keyPreview; }
  // The control that has (or, while the form is inactive, will have) the focus; null when none.
  Control* ActiveControl() const;

  bool Visible() const { return m_visible; }
  void Show();
  // Shows the form without taking the focus from the window that has it.
  void ShowWithoutActivating();
  // Shows the form and returns when it is hidden or unloaded; see ModalScript for tests.
  void ShowModal();
  void Hide();
  // Brings the form to the front and gives it the focus.
  void Activate();
  // Paints the form and its controls now rather than when the event loop next runs.
  void Refresh();
  // Closes the form as the program does: QueryUnload may refuse; otherwise Unload runs and the
  // form is hidden and marked unloaded. Returns false when refused.
  bool Unload();
  bool Loaded() const { return m_loaded; }
  // The window's icon, big and small: width × height 0xAARRGGBB pixels, top row first.
  void SetIcon(int width, int height, const std::vector<uint32_t>& argb);
  // Menu bar present: its height counts in the frame.
  void SetHasMenu(bool hasMenu);
  bool HasMenu() const { return m_hasMenu; }

  // Events.
  std::function<void()> Resize;
  std::function<void(bool& cancel)> QueryUnload;  // close box, system close or Unload
  std::function<void()> UnloadEvent;
  std::function<void(int& keyCode, int shift)> KeyDown;
  // With key preview too: the character a key types, after KeyDown (the handler may set it to 0 to
  // keep it from the control), and the release of a key.
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int& keyCode, int shift)> KeyUp;
  // The mouse over the inner area and the controls on it that leave it to the form; x and y in
  // pixels of the inner area. button: 1 left, 2 right, 4 middle; shift as for keys. A click comes
  // after its MouseUp; a double click comes in place of the second press, and its release gives
  // MouseUp without Click.
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void()> Click;
  std::function<void()> DblClick;
  // The window became the active one (true) or stopped being it (false).
  std::function<void(bool active)> ActiveChanged;

  // Called by the toolkit side when the user resizes, moves or closes the window.
  void UserResized(int32_t width, int32_t height);
  void UserMoved(int32_t left, int32_t top);
  bool UserClose();
  void UserKey(int& keyCode, int shift);
  void UserKeyPress(int& keyAscii);
  void UserKeyUp(int& keyCode, int shift);
  enum class MouseAction { Down, Move, Up, DoubleClick };
  void UserMouse(MouseAction action, int button, int shift, double x, double y);
  void UserStateChanged(WindowState state);
  WidgetHandle& WindowHandle() const { return *m_window; }

 private:
  void ApplyFrame();
  void ApplySize(int32_t width, int32_t height);
  int ChromePixelsX() const;
  int ChromePixelsY() const;

  std::string m_name, m_caption, m_tag;
  int32_t m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  FontSpec m_font;
  uint32_t m_backColor = 0xC0C0C0;
  WindowState m_state = WindowState::Normal;
  bool m_visible = false, m_loaded = true, m_keyPreview = false, m_hasMenu = false;
  bool m_unloading = false;
  bool m_borderless = false;
  ClickSequence m_clicks;
  std::unique_ptr<WidgetHandle> m_window;  // the top-level window around the inner area
};

// The program's name for Form::SetTopMost: onTop other than 0 puts the form above the others.
inline void SetTopMost(Form& form, int16_t onTop) { form.SetTopMost(onTop != 0); }

// The frame a form adds around its inner area, in pixels: borders, caption and menu bar.
inline constexpr int kFrameBorderPixels = 4;
inline constexpr int kCaptionPixels = 23;
inline constexpr int kMenuBarPixels = 20;

}  // namespace forms
