/*
 * Owns the list of screen notes and carries out what users, keys, menus and the recording area ask
 * of them. A note is added by CreateNote and gets its window in ShowNoteWindow; while that window
 * exists its rectangle counts, and PosSize is refreshed from it before saving, hiding or moving.
 * Menu choices are numbered as a base plus the note's list index and end in OnNoteCommand. Edits
 * set NotesModified, which a successful save or load clears, and changes that may affect which
 * keys are needed post a key hook check to the UI thread. Notes are stored in a file or under
 * numbered registry subkeys.
 */
#include "recorder/notes/ScreenNotes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "platform/base/Bytes.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/UiThread.h"
#include "platform/registry/Registry.h"
#include "platform/system/UserName.h"
#include "recorder/engine/NoteFields.h"
#include "recorder/engine/NotesFile.h"
#include "recorder/hotkey/CHkDlg.h"
#include "recorder/notes/CNoteSetDlg.h"
#include "recorder/settings/RecorderSettings.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

// The smallest rectangle a note is moved to when it is shown.
constexpr int32_t kMinPlaced = 8;
// Each further note shown at the same place goes this far right and down.
constexpr int32_t kOverlapShift = 8;
// A longer text is cut to this length for its menu caption and gets "..." added, so a caption is
// at most 43 long.
constexpr size_t kMenuTextChars = 40;

// PosSize is a copy that goes stale once the window is moved. Without a window it keeps the last
// known place, which is where the note is shown next.
void RefreshPosSize(CNoteDlg& note) {
  if (note.Window() != nullptr) note.PosSize = note.WindowRect();
}

int32_t WidthOf(const NoteRect& r) { return r.right - r.left; }
int32_t HeightOf(const NoteRect& r) { return r.bottom - r.top; }

// Number 0 is the default note and number i is the note at list index i - 1, so the first note
// goes to "Note001". The buffer holds "Note", the longest int of 11 characters and the ending
// null.
std::string NoteSubkey(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "Note%03d", i);
  return name;
}

// The four bytes are stored as they lie in memory; QueryDword puts them together low byte first,
// which matches on a little-endian machine.
void SetDword(registry::Key& key, std::string_view name, uint32_t value) {
  key.SetValue(name, registry::kRegDword, &value, 4);
}

// Four 32-bit values make 16 bytes. ReadNoteValues takes them back at offsets 0, 4, 8 and 12, so
// the order here must not change.
std::string PlaceBytes(const NoteRect& r) {
  std::string bytes;
  for (const int32_t v : {r.left, r.top, r.right, r.bottom}) base::AppendI32(bytes, v);
  return bytes;
}

// Walks the same field table as ReadNoteValues, so the names match on both sides. A text that
// cannot be written ends the walk with false; the results of the other writes are not looked at.
bool WriteNoteValues(const CNoteAtt& n, registry::Key& key) {
  for (const NoteField& field : kNoteFields) {
    const std::string_view name = field.name;
    switch (field.kind) {
      case NoteFieldKind::Text:
        // The size counts the ending null as well, which is why the reader cuts the text at the
        // first null.
        if (key.SetValue(name, registry::kRegSz, n.Text.c_str(), uint32_t(n.Text.size() + 1)) !=
            registry::kErrorSuccess) {
          return false;
        }
        break;
      case NoteFieldKind::Color: SetDword(key, name, n.*field.color); break;
      case NoteFieldKind::Number: SetDword(key, name, uint32_t(n.*field.number)); break;
      case NoteFieldKind::Font: {
        const std::string font = n.Font.Bytes();
        key.SetValue(name, registry::kRegBinary, font.data(), uint32_t(font.size()));
        break;
      }
      case NoteFieldKind::Place: {
        const std::string rect = PlaceBytes(n.PosSize);
        key.SetValue(name, registry::kRegBinary, rect.data(), uint32_t(rect.size()));
        break;
      }
      // The key goes in the low word and the modifiers in the high word: key 0x70 with modifier 2
      // is stored as 0x00020070.
      case NoteFieldKind::HotKey: SetDword(key, name, uint32_t(n.HotKey) | uint32_t(n.HotKeyMod) << 16); break;
      case NoteFieldKind::HotKeyMod:
        // Here the modifiers are in the low word and PassKey is above them: modifier 2 with
        // PassKey 1 is stored as 0x00010002. The mask keeps PassKey to 16 bits.
        SetDword(key, name, uint32_t(n.HotKeyMod) | (uint32_t(n.PassKey) & 0xFFFF) << 16);
        break;
    }
  }
  return true;
}

// The value into bytes that hold the field's present value: a missing value, or one larger than
// the field, leaves them as they are.
bool QueryInto(const registry::Key& key, std::string_view name, unsigned char* bytes, uint32_t size) {
  uint32_t type = 0, got = size;
  return key.QueryValue(name, &type, bytes, &got) == registry::kErrorSuccess;
}

bool QueryDword(const registry::Key& key, std::string_view name, uint32_t& value) {
  unsigned char b[4];
  // Starting from the present value means that bytes the query does not fill keep their present
  // content. When the query fails, the caller's value is not touched.
  for (int k = 0; k < 4; ++k) b[k] = uint8_t(value >> (8 * k));
  if (!QueryInto(key, name, b, 4)) return false;
  value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return true;
}

// Takes colours and signed numbers through the same unsigned reader. A number such as -1 travels
// as 0xFFFFFFFF and comes back as -1; the assertion keeps out types for which the casts would lose
// bits.
template <class T>
void QueryField(const registry::Key& key, std::string_view name, T& field) {
  static_assert(sizeof(T) == 4);
  auto value = uint32_t(field);
  if (QueryDword(key, name, value)) field = T(value);
}

// Reads over whatever the note already holds, so a missing value keeps the present setting. Only a
// text that cannot be read makes the result false, and then the fields after it in the table are
// not read.
bool ReadNoteValues(CNoteAtt& n, const registry::Key& key) {
  uint32_t hotKey = 0;
  bool hotKeyRead = false;
  for (const NoteField& field : kNoteFields) {
    const std::string_view name = field.name;
    switch (field.kind) {
      case NoteFieldKind::Text: {
        // The first query has no buffer and just asks for the size; the second fills a string of
        // that size. An empty value skips the second query.
        uint32_t type = 0, size = 0;
        if (key.QueryValue(name, &type, nullptr, &size) != registry::kErrorSuccess) return false;
        std::string text(size, '\0');
        if (size > 0 && key.QueryValue(name, &type, text.data(), &size) != registry::kErrorSuccess) return false;
        n.Text = text.substr(0, text.find('\0'));
        break;
      }
      case NoteFieldKind::Color: QueryField(key, name, n.*field.color); break;
      case NoteFieldKind::Number: QueryField(key, name, n.*field.number); break;
      case NoteFieldKind::Font: {
        std::string font = n.Font.Bytes();
        if (QueryInto(key, name, reinterpret_cast<unsigned char*>(font.data()), uint32_t(font.size()))) {
          n.Font = LogFont::FromBytes(reinterpret_cast<const unsigned char*>(font.data()));
        }
        break;
      }
      case NoteFieldKind::Place: {
        std::string rect = PlaceBytes(n.PosSize);
        auto* r = reinterpret_cast<unsigned char*>(rect.data());
        if (QueryInto(key, name, r, 16)) {
          n.PosSize = {base::LoadI32(r), base::LoadI32(r + 4), base::LoadI32(r + 8), base::LoadI32(r + 12)};
        }
        break;
      }
      case NoteFieldKind::HotKey:
        hotKey = uint32_t(n.HotKey) | uint32_t(n.HotKeyMod) << 16;
        hotKeyRead = QueryDword(key, name, hotKey);
        // Takes the low word only. The whole value is kept in hotKey for the modifiers' fallback
        // below, which therefore needs the hot key to come earlier in the field table.
        n.HotKey = uint16_t(hotKey);
        break;
      case NoteFieldKind::HotKeyMod: {
        uint32_t hotKeyMod = n.HotKeyMod;
        // Stores of earlier versions kept the modifiers in the high word of the hot key alone.
        if (QueryDword(key, name, hotKeyMod)) n.HotKeyMod = uint16_t(hotKeyMod);
        else if (hotKeyRead) n.HotKeyMod = uint16_t(hotKey >> 16);
        break;
      }
    }
  }
  return true;
}

// The search goes on behind the inserted text, so a replacement that contains the macro itself
// cannot loop forever. With "a%key%b" and "F1" the macro is found at 1, the text becomes "aF1b"
// and the next search starts at 3.
std::string Replaced(std::string text, std::string_view macro, const std::string& by) {
  for (size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + by.size())) {
    text.replace(at, macro.size(), by);
  }
  return text;
}

std::string TimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[128];
  // strftime returns 0 when the result does not fit, and the buffer's content is then undefined,
  // so an empty string is returned instead.
  return std::strftime(text, sizeof text, format, &local) > 0 ? text : "";
}

// The general codes for Shift, Ctrl and Alt are 16 to 18; 160 to 165 are their left and right
// variants.
bool IsModifierKey(uint32_t vk) { return (vk >= 16 && vk <= 18) || (vk >= 160 && vk <= 165); }

// The notes files' dialog, for saving or loading.
base::FileDialogRequest NotesFileRequest(base::FileDialogMode mode) {
  base::FileDialogRequest request;
  request.mode = mode;
  request.filter = LoadResString(173);
  request.defaultExtension = "scn";
  return request;
}

}  // namespace

ScreenNotes::ScreenNotes() = default;

ScreenNotes::~ScreenNotes() = default;

// The list owns its notes, so this destroys the note: pointers and references to it are dead
// afterwards, and the notes behind it move down one index.
void ScreenNotes::EraseNote(size_t index) { NoteList.erase(NoteList.begin() + std::ptrdiff_t(index)); }

// Leaves NotesModified and the key hook to the callers, which set them once the list has its final
// content.
void ScreenNotes::DeleteEveryNote() {
  while (!NoteList.empty()) EraseNote(NoteList.size() - 1);
}

void ScreenNotes::PostNoteCommand(int id, uint64_t serial) {
  // The command runs later, when the note or this whole object may be gone. The weak pointer
  // guards the object, and the note is looked up by serial instead of being held by pointer; if it
  // is no longer listed, the command is dropped.
  forms::PostToUiThread([this, alive = std::weak_ptr<bool>(m_alive), id, serial] {
    if (!alive.lock()) return;
    for (const auto& n : NoteList) {
      if (n->Serial() == serial) {
        OnNoteCommand(id, n.get());
        // Must leave the loop at once: the command may have erased the note or added others, which
        // makes the loop's iterators invalid.
        return;
      }
    }
  });
}

void ScreenNotes::SaveNotesCommand() {
  base::FileDialogRequest request = NotesFileRequest(base::FileDialogMode::Save);
  request.overwritePrompt = true;
  if (const auto path = base::ChooseFile(request)) WriteNotesFile(*path);
}

void ScreenNotes::LoadNotesCommand() {
  // Loading replaces the whole list, so changed notes are offered for saving first.
  if (NotesModified && base::MsgBox(LoadResString(175), base::MsgButtons::YesNo, base::MsgIcon::Question,
                                    applicationName) == base::MsgResult::Yes) {
    SaveNotesCommand();
  }
  const auto path = base::ChooseFile(NotesFileRequest(base::FileDialogMode::Open));
  if (!path) return;
  // A file that cannot be read is left alone.
  if (const auto bytes = base::ReadBytes(*path)) ParseNotesFile(bytes.value());
}

void ScreenNotes::EditNoteFromMenu(int index) {
  CNoteDlg* note = GetNoteAt(index);
  // The menu's last entry carries an index one past the last note. No note is found for it, and
  // that is how the sort entry is recognised.
  if (note == nullptr) return SortNotes();
  ShowNoteWindow(*note);
  OnNoteCommand(kCmdNoteSettings, note);
}

void ScreenNotes::ShowIfStoredShown(CNoteDlg& note) {
  if (note.Visible == 0) return;
  // The flag just loaded tells how the note was stored, not that it has a window now, so it is set
  // back before the window is made.
  note.Visible = 0;
  ShowNoteWindow(note);
}

// Has to come after the notes are shown, because ShowNoteWindow sets NotesModified for each of
// them. The result is false when the load left no notes.
bool ScreenNotes::LoadEnded() {
  PostCheckKeyHook(1);
  NotesModified = false;
  return !NoteList.empty();
}

void ScreenNotes::Restyled(CNoteDlg& note) {
  note.RefreshLook();
  NotesModified = true;
}

void ScreenNotes::PostCheckKeyHook(int wParam) {
  if (!notesOwnerWindow) return;
  forms::PostToUiThread([this, alive = std::weak_ptr<bool>(m_alive), wParam] {
    // The callback is tested again here because it may have been cleared between posting and
    // running.
    if (alive.lock() && notesOwnerWindow) notesOwnerWindow(wParam);
  });
}

int ScreenNotes::NoteCount() const { return int(NoteList.size()); }

int ScreenNotes::CountVisibleNotes() const {
  return int(std::count_if(NoteList.begin(), NoteList.end(), [](const auto& n) { return n->Window() != nullptr; }));
}

// Null for an index outside the list; the menu handlers rely on this for the sort entry.
CNoteDlg* ScreenNotes::GetNoteAt(int index) const {
  return index >= 0 && index < NoteCount() ? NoteList[size_t(index)].get() : nullptr;
}

int ScreenNotes::IndexOfNote(const CNoteDlg& note) const {
  for (size_t i = 0; i < NoteList.size(); ++i) {
    if (NoteList[i].get() == &note) return int(i);
  }
  return -1;
}

CNoteDlg* ScreenNotes::CreateNote() {
  // A note beyond the list's room would belong nowhere: none is made.
  if (NoteList.size() >= kMaxNotes) return nullptr;
  // The serial goes up with each note made and is not tied to the list position, so it still
  // identifies the note after sorting or deleting.
  NoteList.push_back(std::make_unique<CNoteDlg>(*this, ++m_lastSerial));
  return NoteList.back().get();
}

bool ScreenNotes::NotesUseKeyMacro() const {
  return std::any_of(NoteList.begin(), NoteList.end(), [](const auto& n) {
    // A hot key counts even for a hidden note, since pressing it must be able to show the note. A
    // key macro matters only while there is a window to show the key in.
    return n->HotKey != 0 || (n->Window() != nullptr && n->HoldsKeyMacro());
  });
}

// Compares without regard to case, and notes with equal texts keep their order. The cast to
// unsigned char is needed because tolower is undefined for negative char values. Sorting changes
// list indexes, and with them menu ids and registry subkey numbers.
void ScreenNotes::SortNotes() {
  std::stable_sort(NoteList.begin(), NoteList.end(), [](const auto& a, const auto& b) {
    const std::string& x = a->Text;
    const std::string& y = b->Text;
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q));
    });
  });
}

void ScreenNotes::RemoveAllNotes(bool ask) {
  if (ask && base::MsgBox(LoadResString(172), base::MsgButtons::YesNo, base::MsgIcon::Question, applicationName, 2) !=
                 base::MsgResult::Yes) {
    return;
  }
  DeleteEveryNote();
  PostCheckKeyHook(1);
  // The defaults for new notes are reset along with the list, so nothing set earlier carries over.
  ResetNoteAttributes(DefaultNote);
  NotesModified = false;
}

bool ScreenNotes::WriteNotesFile(const std::string& path) {
  std::vector<CNoteAtt> notes;
  for (const auto& n : NoteList) {
    RefreshPosSize(*n);
    // Copies just the CNoteAtt part of the note, after its place has been refreshed from the
    // window.
    notes.push_back(*n);
  }
  if (!base::WriteBytes(path, NotesFileText(DefaultNote, notes))) return false;
  NotesModified = false;
  return true;
}

bool ScreenNotes::ParseNotesFile(std::string_view fileBytes) {
  // The bytes are read completely before anything is deleted, so unreadable content leaves the
  // present notes as they are.
  const std::optional<NotesFileContent> content = ReadNotesFile(fileBytes, DefaultNote);
  if (!content) return false;
  DeleteEveryNote();
  if (content->defaultRead) {
    DefaultNote = content->defaultNote;
    for (const CNoteAtt& read : content->notes) {
      CNoteDlg* note = CreateNote();
      // Assigns the stored attributes only; through the cast the note keeps its own serial and
      // window handling.
      static_cast<CNoteAtt&>(*note) = read;
      ShowIfStoredShown(*note);
    }
  }
  return LoadEnded();
}

std::string NotesKeyPath() { return RecorderSettingsKey("Notes"); }

// With three notes, Note000 takes the defaults and Note001 to Note003 the notes; the subkeys from
// Note004 on are then deleted. NotesModified stays as it was if a subkey cannot be created.
bool ScreenNotes::SaveNotesToRegistry(const std::string& notesKey) {
  for (int i = 0; i <= NoteCount(); ++i) {
    registry::Key key = registry::Key::Create(registry::Root::CurrentUser, notesKey + "\\" + NoteSubkey(i));
    if (!key.IsOpen()) return false;
    if (i == 0) {
      WriteNoteValues(DefaultNote, key);
    } else {
      CNoteDlg& note = *NoteList[size_t(i - 1)];
      RefreshPosSize(note);
      WriteNoteValues(note, key);
    }
  }
  // Up to the last subkey a load reads, so that no note of an earlier save comes back.
  registry::Key parent = registry::Key::Open(registry::Root::CurrentUser, notesKey, registry::Key::Access::ReadWrite);
  for (int i = NoteCount() + 1; i <= int(kMaxNotes); ++i) parent.DeleteTree(NoteSubkey(i));
  NotesModified = false;
  return true;
}

bool ScreenNotes::LoadNotesFromRegistry(const std::string& notesKey) {
  DeleteEveryNote();
  for (int i = 0; i <= int(kMaxNotes); ++i) {
    const registry::Key key = registry::Key::Open(registry::Root::CurrentUser, notesKey + "\\" + NoteSubkey(i));
    // The first missing subkey ends the load, so the numbers must run without gaps. If Note000
    // itself is missing, nothing is read and the list stays empty.
    if (!key.IsOpen()) break;
    if (i == 0) {
      ReadNoteValues(DefaultNote, key);
      continue;
    }
    // Cannot be null: the list was emptied above and the loop makes at most kMaxNotes notes.
    CNoteDlg* note = CreateNote();
    ReadNoteValues(*note, key);
    ShowIfStoredShown(*note);
  }
  return LoadEnded();
}

// Also used for a note that already has a window, for instance by the edit menu and by showing all
// notes.
void ScreenNotes::ShowNoteWindow(CNoteDlg& note) {
  note.CreateNoteWindow();
  const NoteRect wanted = note.PosSize;
  // A smaller rectangle, such as one of all zeros, leaves the window where it was created. 8 wide
  // and 9 high is the smallest that is used.
  if (WidthOf(wanted) >= kMinPlaced && HeightOf(wanted) > kMinPlaced) note.MoveWindowTo(wanted);
  note.PosSize = note.WindowRect();
  for (const auto& other : NoteList) {
    if (other.get() == &note || other->Window() == nullptr) continue;
    RefreshPosSize(*other);
    if (other->PosSize == note.PosSize) {
      // One pass over the list: if other notes lie at left 100 and 108 and are met in that order,
      // a note wanted at 100 moves to 108 and then to 116.
      note.PosSize = {note.PosSize.left + kOverlapShift, note.PosSize.top + kOverlapShift,
                      note.PosSize.right + kOverlapShift, note.PosSize.bottom + kOverlapShift};
      note.MoveWindowTo(note.PosSize);
    }
  }
  // The values are the note's own; the call is made for the refresh of its look, now that the
  // window exists.
  ApplyNoteFont(note, note.Font, note.FontColor);
  note.Window()->Show();
  PostCheckKeyHook(0);
  NotesModified = true;
  // Shown without a pressed key, so "%key%" becomes empty. The timer is not restarted here because
  // the next line starts it under its own conditions.
  ShowKeyText(note, ExpandNoteMacros(note.Text), false);
  if (note.TimeChk != 0 && note.Timeout > 0) note.StartTimer1();
}

void ScreenNotes::HideNoteWindow(CNoteDlg& note) {
  note.StopTimer1();
  // Must come before the window is destroyed, or the place the user moved it to would be lost.
  RefreshPosSize(note);
  note.DestroyNoteWindow();
  PostCheckKeyHook(0);
  NotesModified = true;
}

void ScreenNotes::ToggleNoteWindow(int index) {
  CNoteDlg* note = GetNoteAt(index);
  if (note == nullptr) return SortNotes();
  // A window is disabled while its settings dialog is open. Such a note is not hidden, so a hot
  // key cannot destroy the window under the dialog.
  if (note->Window() != nullptr && note->Window()->Enabled()) HideNoteWindow(*note);
  else ShowNoteWindow(*note);
  PostCheckKeyHook(0);
  NotesModified = true;
}

// Does not assign note.Text, so the macros stay in it and can be expanded again for the next key.
void ScreenNotes::ShowKeyText(CNoteDlg& note, const std::string& expanded, bool restart) {
  if (note.Window() == nullptr) return;
  note.SetShownText(expanded);
  if (restart) note.StartTimer1();
}

void ScreenNotes::SetNoteTextValue(CNoteDlg& note, const std::string& text) {
  note.Text = text;
  note.SetShownText(text);
  NotesModified = true;
}

void ScreenNotes::ApplyNoteBackColor(CNoteDlg& note, uint32_t color) {
  note.BackColor = color;
  Restyled(note);
}

void ScreenNotes::ApplyNoteFrameColor(CNoteDlg& note, uint32_t color) {
  note.FrameColor = color;
  Restyled(note);
}

void ScreenNotes::ApplyNoteFrameWidth(CNoteDlg& note, int32_t width) {
  note.FrameWidth = width;
  Restyled(note);
}

void ScreenNotes::ApplyNoteFont(CNoteDlg& note, const LogFont& font, uint32_t color) {
  note.Font = font;
  note.FontColor = color;
  Restyled(note);
}

void ScreenNotes::SetNoteTopmost(CNoteDlg& note, int32_t topmost) {
  note.Topmost = topmost;
  if (note.Window() != nullptr) note.Window()->SetTopmost(topmost != 0);
  NotesModified = true;
}

void ScreenNotes::DeleteNote(CNoteDlg& note) {
  note.StopTimer1();
  const int index = IndexOfNote(note);
  // The note is destroyed here, so nothing below may use the reference.
  if (index >= 0) EraseNote(size_t(index));
  PostCheckKeyHook(1);
  NotesModified = true;
}

CNoteDlg* ScreenNotes::NewNote() {
  CNoteDlg* note = CreateNote();
  if (note != nullptr) ShowNoteWindow(*note);
  return note;
}

CNoteDlg* ScreenNotes::NewNoteLikeThis(const CNoteDlg& from) {
  // The list may reallocate when it grows, but it holds pointers to the notes, so the reference to
  // the source note stays valid.
  CNoteDlg* note = CreateNote();
  if (note == nullptr) return nullptr;
  note->BackColor = from.BackColor;
  note->FrameColor = from.FrameColor;
  note->FontColor = from.FontColor;
  note->FrameWidth = from.FrameWidth;
  note->Text = from.Text;
  // Taken from the window, since the source's PosSize may be out of date. The new note thus lands
  // on the source, and ShowNoteWindow shifts it by 8 so that both can be seen.
  note->PosSize = from.WindowRect();
  note->Topmost = from.Topmost;
  note->Font = from.Font;
  note->Movable = from.Movable;
  note->TimeChk = from.TimeChk;
  note->Timeout = from.Timeout;
  note->HotKey = from.HotKey;
  note->HotKeyMod = from.HotKeyMod;
  note->PassKey = from.PassKey;
  ShowNoteWindow(*note);
  return note;
}

void ScreenNotes::HideAllNoteWindows() {
  for (const auto& n : NoteList) HideNoteWindow(*n);
}

void ScreenNotes::ShowAllNoteWindows() {
  for (const auto& n : NoteList) ShowNoteWindow(*n);
  NotesModified = true;
}

// Each step works on the result of the one before. Without a key, "%key%" is removed; "%file%"
// gives the recording's base name and "%path%" the whole stored name.
std::string ExpandNoteMacros(const std::string& text, const std::optional<std::string>& keyText) {
  std::string s = Replaced(text, "%key%", keyText.value_or(""));
  // Each outside call only when the text still asks for it.
  if (s.find("%uname%") != std::string::npos) s = Replaced(s, "%uname%", sys::UserName());
  if (s.find("%date%") != std::string::npos) s = Replaced(s, "%date%", TimeText("%x"));
  if (s.find("%time%") != std::string::npos) s = Replaced(s, "%time%", TimeText("%X"));
  if (s.find("%file%") != std::string::npos) s = Replaced(s, "%file%", base::BaseNameOf(settings.AVIFileName));
  if (s.find("%path%") != std::string::npos) s = Replaced(s, "%path%", settings.AVIFileName);
  return s;
}

// Returns 1 when the key is to be kept from going further and 0 when it may pass on. Releases are
// ignored, so letting go of a hot key does not toggle the note back.
int ScreenNotes::HandleNoteKey(uint32_t virtualKey, bool released, uint32_t shift) {
  if (released) return 0;
  // Keeps Shift 1, Ctrl 2 and Alt 4; another bit would make the exact comparison with HotKeyMod
  // fail.
  shift &= 7;
  for (int i = 0; i < NoteCount(); ++i) {
    CNoteDlg& note = *NoteList[size_t(i)];
    if (note.Window() != nullptr && note.HoldsKeyMacro()) {
      // A modifier key already appears through its bit in shift, so its name is left empty to
      // avoid showing it twice.
      const std::string name = IsModifierKey(virtualKey) ? "" : VirtualKeyName(int32_t(virtualKey));
      const std::string keyText = ((shift & 1) != 0 ? LoadResString(112) : "") +
                                  ((shift & 2) != 0 ? LoadResString(113) : "") +
                                  ((shift & 4) != 0 ? LoadResString(114) : "") + name;
      ShowKeyText(note, ExpandNoteMacros(note.Text, keyText), true);
    }
    // The modifiers must match exactly: Shift with Ctrl gives 3 and does not trigger a note set to
    // 2. The first match returns, so of several notes with one hot key the earliest in the list
    // reacts.
    if (note.HotKey != 0 && virtualKey == note.HotKey && shift == note.HotKeyMod) {
      ToggleNoteWindow(i);
      // After the toggle, a window means the note was just shown, which PassKey bit 1 governs; bit
      // 2 governs hiding. With PassKey 2, the press that shows the note returns 1 and the press
      // that hides it returns 0.
      if (note.Window() != nullptr) return (note.PassKey & 1) != 0 ? 0 : 1;
      return (note.PassKey & 2) != 0 ? 0 : 1;
    }
  }
  return 0;
}

int ScreenNotes::MoveNotesWithArea(const NoteRect& given, bool move) {
  NoteRect area = given;
  // An area dragged leftwards or upwards arrives with its edges reversed: left 200 and right 50
  // become 50 and 200.
  if (area.right < area.left) std::swap(area.left, area.right);
  if (area.bottom < area.top) std::swap(area.top, area.bottom);
  int moved = 0;
  if (move) {
    // Notes follow the top left corner only. If left goes from 100 to 130, they move 30 to the
    // right; a change of just the right or bottom edge moves nothing.
    const int32_t dx = area.left - LastAreaRect.left, dy = area.top - LastAreaRect.top;
    for (const auto& n : NoteList) {
      if (n->Movable == 0) continue;
      RefreshPosSize(*n);
      n->PosSize = {n->PosSize.left + dx, n->PosSize.top + dy, n->PosSize.right + dx, n->PosSize.bottom + dy};
      // A hidden movable note has its stored place shifted too, so it reappears in step with the
      // area, but it is not counted in the result.
      if (n->Window() != nullptr) {
        n->MoveWindowTo(n->PosSize);
        ++moved;
      }
    }
  }
  // Stored even when nothing is to move, so that the next move is measured from this area.
  LastAreaRect = area;
  return moved;
}

std::vector<forms::PopupItem> ScreenNotes::BuildNotesMenu(int base) const {
  using forms::PopupItem;
  std::vector<PopupItem> items;
  for (int i = 0; i < NoteCount(); ++i) {
    const CNoteDlg& note = *NoteList[size_t(i)];
    const std::string caption =
        note.Text.substr(0, kMenuTextChars) + (note.Text.size() > kMenuTextChars ? "..." : "");
    items.push_back(PopupItem::Command(caption, base + i, true, note.Window() != nullptr));
  }
  items.push_back(PopupItem::Separator());
  // One id past the last note: the handlers find no note there and sort the list.
  items.push_back(PopupItem::Command(LoadResString(191), base + NoteCount()));
  return items;
}

// With a note, its own commands come first and the other entries are enabled regardless of the
// list's state. With null, entries that need notes follow the counts.
std::vector<forms::PopupItem> ScreenNotes::NotesMenu(const CNoteDlg* note) const {
  using forms::PopupItem;
  const bool any = NoteCount() > 0;
  const int visible = CountVisibleNotes();
  // A note's own menu can act on everything.
  const auto can = [note](bool enabled) { return note != nullptr || enabled; };
  std::vector<PopupItem> items;
  if (note != nullptr) {
    items.push_back(PopupItem::Command("&Hide", kCmdHideNote));
    items.push_back(PopupItem::Command("&Settings...", kCmdNoteSettings));
    items.push_back(PopupItem::Command("New Note &Like This", kCmdNewNoteLikeThis));
    items.push_back(PopupItem::Command("&Delete", kCmdDeleteNote));
    items.push_back(PopupItem::Separator());
  }
  items.push_back(PopupItem::Submenu("&Show/Hide Note", BuildNotesMenu(kCmdToggleNoteBase), can(any)));
  items.push_back(PopupItem::Submenu("&Edit Note", BuildNotesMenu(kCmdEditNoteBase)));
  items.push_back(PopupItem::Command("&New Note", kCmdNewNote));
  items.push_back(PopupItem::Command("Hide &All", kCmdHideAllNotes, can(visible > 0)));
  items.push_back(PopupItem::Command("Show A&ll", kCmdShowAllNotes, can(visible < NoteCount())));
  items.push_back(PopupItem::Command("&Remove All...", kCmdRemoveAllNotes, can(any)));
  items.push_back(PopupItem::Separator());
  items.push_back(PopupItem::Command("Sa&ve Notes...", kCmdSaveNotes, can(any)));
  items.push_back(PopupItem::Command("L&oad Notes...", kCmdLoadNotes));
  return items;
}

// Returns whether the id was handled. Without a note, the commands that need one fall through and
// give false.
bool ScreenNotes::OnNoteCommand(int id, CNoteDlg* note) {
  if (note != nullptr) {
    switch (id) {
      case kCmdHideNote: HideNoteWindow(*note); return true;
      case kCmdNoteSettings:
        // Otherwise the timeout could hide the note while its settings are open.
        note->StopTimer1();
        RunNoteSettings(*this, *note);
        return true;
      case kCmdNewNoteLikeThis: NewNoteLikeThis(*note); return true;
      case kCmdDeleteNote: DeleteNote(*note); return true;
      default: break;
    }
  }
  switch (id) {
    case kCmdHideAllNotes: HideAllNoteWindows(); return true;
    case kCmdRemoveAllNotes: RemoveAllNotes(true); return true;
    case kCmdShowAllNotes: ShowAllNoteWindows(); return true;
    case kCmdNewNote: NewNote(); return true;
    case kCmdSaveNotes: SaveNotesCommand(); return true;
    case kCmdLoadNotes: LoadNotesCommand(); return true;
    default: break;
  }
  // The range covers indexes 0 to kMaxNotes; the extra one is the sort entry of a full list.
  if (id >= kCmdToggleNoteBase && id < kCmdToggleNoteBase + int(kMaxNotes) + 1) {
    ToggleNoteWindow(id - kCmdToggleNoteBase);
    return true;
  }
  if (id >= kCmdEditNoteBase && id < kCmdEditNoteBase + int(kMaxNotes) + 1) {
    EditNoteFromMenu(id - kCmdEditNoteBase);
    return true;
  }
  return false;
}

void ScreenNotes::OnNoteDoubleClick(CNoteDlg& note) {
  note.StopTimer1();
  // Editing starts from the stored text with its macros, not from the expanded text on screen, so
  // the macros survive the edit.
  if (note.Window() != nullptr) note.Window()->BeginEdit(note.Text);
}

void ScreenNotes::OnNoteEditEnded(CNoteDlg& note, const std::string& text) { SetNoteTextValue(note, text); }

void ScreenNotes::OnNoteContextMenu(CNoteDlg& note, int x, int y) {
  note.StopTimer1();
  // Posted instead of run directly, because commands such as delete destroy the note whose handler
  // is still running.
  if (const std::optional<int> id = forms::TrackPopupMenu(NotesMenu(&note), x, y)) PostNoteCommand(*id, note.Serial());
}

// With TimeChk 2 the note stays and its text is shown again with "%key%" empty, which clears the
// last key. Any other value hides the note.
void ScreenNotes::OnNoteTimer(CNoteDlg& note) {
  if (note.TimeChk == 2) ShowKeyText(note, ExpandNoteMacros(note.Text), false);
  else HideNoteWindow(note);
}

}  // namespace reelsp2
