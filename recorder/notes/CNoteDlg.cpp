/*
 * Keeps a note's attributes and its window in step. The attributes exist for the note's whole
 * life, while the window comes and goes with CreateNoteWindow and DestroyNoteWindow. Changes to
 * colours, font or text reach the screen through RefreshLook, which does nothing while the note is
 * hidden. Events of the window and the timer are passed to ScreenNotes, which must therefore
 * outlive the note.
 */
#include "recorder/notes/CNoteDlg.h"

#include "recorder/notes/ScreenNotes.h"

namespace reelsp2 {

namespace {

// Where a note never placed comes up, and the text a note without one shows.
constexpr NoteRect kFirstPlace{40, 40, 240, 100};
constexpr const char* kNewNoteText = "Screen note: double-click to edit, right-click for the menu";

}  // namespace

forms::NoteFont ToNoteFont(const LogFont& f) {
  return {f.FaceName(), f.lfHeight, f.lfWeight, f.lfItalic != 0, f.lfUnderline != 0, f.lfStrikeOut != 0};
}

LogFont ToLogFont(const forms::NoteFont& font, const LogFont& kept) {
  // Starts from kept, so that fields NoteFont does not carry survive the trip; width 0 lets the
  // new height decide the character width.
  LogFont f = kept;
  f.SetFaceName(font.face);
  f.lfHeight = font.height;
  f.lfWidth = 0;
  f.lfWeight = font.weight;
  f.lfItalic = font.italic ? 1 : 0;
  f.lfUnderline = font.underline ? 1 : 0;
  f.lfStrikeOut = font.strikeOut ? 1 : 0;
  return f;
}

CNoteDlg::CNoteDlg(ScreenNotes& notes, uint64_t serial)
    : CNoteAtt(notes.DefaultNote), m_notes(notes), m_serial(serial) {
  // The default note's attributes are copied as they stand, so its Visible must not carry over to
  // a note without a window.
  Visible = 0;
  timer1.Tick = [this] { m_notes.OnNoteTimer(*this); };
}

CNoteDlg::~CNoteDlg() = default;

void CNoteDlg::CreateNoteWindow() {
  if (m_window) return;
  m_window = std::make_unique<forms::NoteWindow>();
  Visible = 1;
  if (Text.empty()) Text = kNewNoteText;
  // The text goes in with its macros unexpanded; SetShownText replaces it with the expanded one.
  m_shownText = Text;
  // A font never chosen is the window's own.
  if (Font.lfHeight == 0) Font = ToLogFont(forms::NoteWindow::DialogFont(), Font);
  // Placed before the handlers below are set, so this first placing cannot mark the notes as
  // modified. PosSize is not used here; MoveWindowTo puts the window elsewhere.
  m_window->SetRect({kFirstPlace.left, kFirstPlace.top, kFirstPlace.right, kFirstPlace.bottom});
  m_window->SetTopmost(Topmost != 0);
  RefreshLook();
  m_window->DoubleClick = [this] { m_notes.OnNoteDoubleClick(*this); };
  m_window->EditEnded = [this](const std::string& text) { m_notes.OnNoteEditEnded(*this, text); };
  m_window->ContextMenu = [this](int x, int y) { m_notes.OnNoteContextMenu(*this, x, y); };
  m_window->Resized = [this] { m_notes.NotesModified = true; };
  m_window->Moved = [this] { m_notes.NotesModified = true; };
}

void CNoteDlg::DestroyNoteWindow() {
  // Stopped first, so that no timeout fires for a note that has no window.
  StopTimer1();
  m_window.reset();
  Visible = 0;
}

NoteRect CNoteDlg::WindowRect() const {
  if (!m_window) return PosSize;
  const forms::WindowRect r = m_window->Rect();
  return {r.left, r.top, r.right, r.bottom};
}

void CNoteDlg::MoveWindowTo(const NoteRect& r) {
  if (m_window) m_window->SetRect({r.left, r.top, r.right, r.bottom});
}

void CNoteDlg::SetShownText(const std::string& text) {
  m_shownText = text;
  RefreshLook();
}

void CNoteDlg::RefreshLook() {
  if (!m_window) return;
  m_window->SetLook({m_shownText, BackColor, FrameColor, FontColor, FrameWidth, ToNoteFont(Font)});
}

void CNoteDlg::StartTimer1() {
  // Switching it off first makes a second call start the full time again, and leaves the timer off
  // when the note has no timeout.
  timer1.SetEnabled(false);
  if (TimeChk == 0 || Timeout <= 0) return;
  timer1.SetInterval(Timeout);
  timer1.SetEnabled(true);
}

void CNoteDlg::StopTimer1() { timer1.SetEnabled(false); }

}  // namespace reelsp2
