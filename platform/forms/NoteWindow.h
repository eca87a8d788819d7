#pragma once
// A screen note's window: a frameless window that stays where it is put, above the others when
// asked, painting a frame and a word-wrapped text in its own colours and font, moved by a drag
// anywhere and sized by a drag at its edges and corners, with a text box for editing its text in
// place. Its rectangle is in screen pixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace forms {

// A font as the notes store it: a negative height is the characters' height in pixels, a positive
// one the line's; weight 400 normal, 700 bold (0 normal).
struct NoteFont {
  std::string face;
  int32_t height = 0;
  int32_t weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

struct NoteLook {
  std::string text;  // Windows-1252, lines joined by CR LF
  uint32_t backColor = 0xFFFFFF;  // red + 256 green + 65536 blue
  uint32_t frameColor = 0;
  uint32_t fontColor = 0;
  int32_t frameWidth = 1;
  NoteFont font;
};

// right and bottom one beyond the last pixel.
struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const WindowRect&) const = default;
};

struct NoteWindowHandle;

class NoteWindow {
 public:
  NoteWindow();
  ~NoteWindow();
  NoteWindow(const NoteWindow&) = delete;
  NoteWindow& operator=(const NoteWindow&) = delete;

  // Repaints with the look.
  void SetLook(const NoteLook& look);
  void SetTopmost(bool topmost);
  WindowRect Rect() const;
  void SetRect(const WindowRect& rect);
  // Shows the window without taking the focus.
  void Show();
  // A disabled note takes no mouse; it is disabled while its settings are edited.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The window's id on the display.
  uint32_t WindowId() const;

  // The text box over the note, with text all selected and the focus.
  void BeginEdit(const std::string& text);
  bool Editing() const;

  // A double click on the note.
  std::function<void()> DoubleClick;
  // The text box lost the focus: its text (lines joined by CR LF); it is hidden.
  std::function<void(const std::string& text)> EditEnded;
  // The right button released over the note, at this screen point.
  std::function<void(int x, int y)> ContextMenu;
  // The size or the place changed, by the user or by code.
  std::function<void()> Resized;
  std::function<void()> Moved;

  // The font of a note that has none chosen: the dialogs' own.
  static NoteFont DialogFont();

 private:
  std::unique_ptr<NoteWindowHandle> m;
};

// The font dialog of the notes: screen fonts with their effects and the text colour; OK gives
// both. Nothing when cancelled.
struct FontChoice {
  NoteFont font;
  uint32_t color = 0;
};
std::optional<FontChoice> ChooseNoteFont(const FontChoice& start);
// Answers ChooseNoteFont in place of the dialog (tests); an empty one restores the dialog.
// Returns the one installed before.
using FontChooser = std::function<std::optional<FontChoice>(const FontChoice& start)>;
FontChooser SetFontChooser(FontChooser chooser);

}  // namespace forms
