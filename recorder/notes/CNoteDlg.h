#pragma once
// One screen note: its attributes and, while it is shown, its window with the text displayed (the
// note's text with its macros expanded) and the timer of its timeout.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/NoteWindow.h"
#include "platform/forms/Timer.h"
#include "recorder/engine/CNoteAtt.h"

namespace reelsp2 {

class ScreenNotes;

class CNoteDlg : public CNoteAtt {
 public:
  // A copy of the notes' default note, hidden, whose window's events go to notes. Made only
  // through ScreenNotes::CreateNote, which enters it in the list with the serial it gives.
  CNoteDlg(ScreenNotes& notes, uint64_t serial);
  ~CNoteDlg();
  CNoteDlg(const CNoteDlg&) = delete;
  CNoteDlg& operator=(const CNoteDlg&) = delete;

  // Null while the note is hidden.
  forms::NoteWindow* Window() const { return m_window.get(); }
  // The window with the note's colours, text and font; Visible becomes 1.
  void CreateNoteWindow();
  // The window goes; Visible becomes 0.
  void DestroyNoteWindow();
  // The window's rectangle; PosSize while there is none.
  NoteRect WindowRect() const;
  void MoveWindowTo(const NoteRect& rect);

  // The text the window shows (the expanded text).
  const std::string& ShownText() const { return m_shownText; }
  void SetShownText(const std::string& text);
  // The window takes the attributes' colours, frame and font again.
  void RefreshLook();

  // Timer 1: started with Timeout ms when TimeChk is set and Timeout > 0.
  void StartTimer1();
  void StopTimer1();
  bool Timer1Running() const { return timer1.Enabled(); }

  // Tells the notes apart when a posted command arrives after a note was deleted.
  uint64_t Serial() const { return m_serial; }

 private:
  ScreenNotes& m_notes;
  forms::Timer timer1;
  std::unique_ptr<forms::NoteWindow> m_window;
  std::string m_shownText;
  uint64_t m_serial;
};

// The font description and the window's font, field by field.
forms::NoteFont ToNoteFont(const LogFont& font);
LogFont ToLogFont(const forms::NoteFont& font, const LogFont& kept);

}  // namespace reelsp2
