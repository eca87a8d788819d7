#pragma once
// The screen notes: the list and its file and registry forms, the note windows' operations, the
// text macros, the notes' keys, the notes menus and their commands, and the notes that move with a
// panned recording area. The main dialog owns the notes and hands them to the tabs and the
// automation interface; everything here runs on the window's thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/PopupMenu.h"
#include "recorder/engine/CNoteAtt.h"
#include "recorder/notes/CNoteDlg.h"

namespace reelsp2 {

// Commands of the notes menus.
inline constexpr int kCmdHideNote = 32772;
inline constexpr int kCmdNoteSettings = 32773;
inline constexpr int kCmdNewNoteLikeThis = 32774;
inline constexpr int kCmdDeleteNote = 32775;
inline constexpr int kCmdToggleNoteBase = 32777;  // + the note's index; + the count sorts
inline constexpr int kCmdEditNoteBase = 33034;
inline constexpr int kCmdHideAllNotes = 33291;
inline constexpr int kCmdRemoveAllNotes = 33292;
inline constexpr int kCmdShowAllNotes = 33293;
inline constexpr int kCmdNewNote = 33295;
inline constexpr int kCmdSaveNotes = 33296;
inline constexpr int kCmdLoadNotes = 33297;
inline constexpr int kFirstNoteCommand = 32772;
inline constexpr int kLastNoteCommand = 33297;

// The text with every macro present replaced: %key% by keyText (empty when none), %uname%,
// %date%, %time%, %file% and %path% by the user name, the date and time now and the AVI file.
std::string ExpandNoteMacros(const std::string& text, const std::optional<std::string>& keyText = std::nullopt);

// The key of the notes under the recorder's settings key.
std::string NotesKeyPath();

class ScreenNotes {
 public:
  ScreenNotes();
  ~ScreenNotes();
  ScreenNotes(const ScreenNotes&) = delete;
  ScreenNotes& operator=(const ScreenNotes&) = delete;

  // Tells the owner, after what runs now, to check its keyboard hook: wParam 1 after the notes'
  // keys may have changed, 0 after a note was shown or hidden.
  void PostCheckKeyHook(int wParam);

  // The list.
  int NoteCount() const;
  int CountVisibleNotes() const;
  // Null for an index outside the list.
  CNoteDlg* GetNoteAt(int index) const;
  // -1 when the note is not in the list.
  int IndexOfNote(const CNoteDlg& note) const;
  // A note of the default attributes at the end of the list; null when the list is full.
  CNoteDlg* CreateNote();
  // True when a note has a hot key or a shown note's text holds "%key%": the keys must be watched.
  bool NotesUseKeyMacro() const;
  void SortNotes();
  // ask: the question first, No its default; any answer but Yes changes nothing.
  void RemoveAllNotes(bool ask);

  // The notes file: false when it cannot be written; the notes of the file in place of the list,
  // true when it gave at least one (a file without its begin line changes nothing).
  bool WriteNotesFile(const std::string& path);
  bool ParseNotesFile(std::string_view fileBytes);
  // The Notes key: false when a subkey cannot be made; the key's notes in place of the list, true
  // when it gave at least one.
  bool SaveNotesToRegistry(const std::string& notesKey);
  bool LoadNotesFromRegistry(const std::string& notesKey);

  // One note.
  void ShowNoteWindow(CNoteDlg& note);
  void HideNoteWindow(CNoteDlg& note);
  // An index not below the count sorts the notes.
  void ToggleNoteWindow(int index);
  void ShowKeyText(CNoteDlg& note, const std::string& expanded, bool restart);
  void SetNoteTextValue(CNoteDlg& note, const std::string& text);
  void ApplyNoteBackColor(CNoteDlg& note, uint32_t color);
  void ApplyNoteFrameColor(CNoteDlg& note, uint32_t color);
  void ApplyNoteFrameWidth(CNoteDlg& note, int32_t width);
  void ApplyNoteFont(CNoteDlg& note, const LogFont& font, uint32_t color);
  void SetNoteTopmost(CNoteDlg& note, int32_t topmost);
  void DeleteNote(CNoteDlg& note);
  CNoteDlg* NewNote();
  CNoteDlg* NewNoteLikeThis(const CNoteDlg& note);
  void HideAllNoteWindows();
  void ShowAllNoteWindows();

  // A key seen by the keyboard hook, with its modifiers (1 Shift, 2 Ctrl, 4 Alt): updates the key
  // texts and toggles the note whose hot key it is. 1 when the key is to be swallowed.
  int HandleNoteKey(uint32_t virtualKey, bool released, uint32_t shift);

  // Puts the corners of area in order; with move, every Movable note goes along by the move of its
  // top-left corner since the area last given. Returns the number of note windows moved.
  int MoveNotesWithArea(const NoteRect& area, bool move);

  // The items of a notes submenu: one per note (its text's first 40 characters), checked while it
  // is shown, then the sort item at base + the count.
  std::vector<forms::PopupItem> BuildNotesMenu(int base) const;
  // The notes menu: with note, a note's own context menu, everything enabled; without, the menu of
  // the Other-options tab and of the main dialog, without the first items of one note.
  std::vector<forms::PopupItem> NotesMenu(const CNoteDlg* note) const;
  // A command of the notes menus; note for those of one note. False for ids that are none of them.
  bool OnNoteCommand(int id, CNoteDlg* note);

  // The note window's own events.
  void OnNoteDoubleClick(CNoteDlg& note);
  void OnNoteEditEnded(CNoteDlg& note, const std::string& text);
  void OnNoteContextMenu(CNoteDlg& note, int x, int y);
  void OnNoteTimer(CNoteDlg& note);

  // The screen notes in creation order, at most kMaxNotes.
  std::vector<std::unique_ptr<CNoteDlg>> NoteList;
  // The attributes a new note starts with, whether the notes changed since they were last saved
  // or loaded, and the recording area the notes were last told of (all zero until then).
  CNoteAtt DefaultNote;
  bool NotesModified = false;
  NoteRect LastAreaRect;
  // Where the notes post their check of the keyboard hook (wParam 1: the hook may be needed or no
  // longer; 0: nothing to do): the owner, while it runs.
  std::function<void(int wParam)> notesOwnerWindow;

 private:
  void EraseNote(size_t index);
  void DeleteEveryNote();
  // After a change of a note's look.
  void Restyled(CNoteDlg& note);
  // Runs a command of a note's menu after the menu's own event: the command may delete the note
  // and its window with it.
  void PostNoteCommand(int id, uint64_t serial);
  void SaveNotesCommand();
  void LoadNotesCommand();
  void EditNoteFromMenu(int index);
  // A note stored shown is shown again; its window shows it from then on.
  void ShowIfStoredShown(CNoteDlg& note);
  // After a load: the hook is told of the new notes, and the loaded list counts as saved.
  bool LoadEnded();

  uint64_t m_lastSerial = 0;
  // Held while the notes live, for the tasks they post to themselves.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace reelsp2
