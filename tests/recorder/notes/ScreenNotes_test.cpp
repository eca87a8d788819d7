// The screen notes offscreen: the Notes key's form, the list's limit, the place of a note shown,
// the macros, the keys, the timeout, the settings dialog, the menus and the notes that follow the
// recording area, and the menus of the main dialog and of its Other-options tab.
#include "recorder/notes/ScreenNotes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "platform/registry/Registry.h"
#include "platform/system/UserName.h"
#include "recorder/notes/CNoteSetDlg.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

using namespace reelsp2;

// Each test gets its own ScreenNotes, a list that gathers what the notes post to their owner
// window, and a prompter whose queued answers stand in for message boxes and file dialogs.
// Cleaning runs both before and after a test, so notes and windows do not carry over.
class NotesTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    forms::EnsureApplication();
    Clean();
    // What earlier tests posted goes before this one listens.
    Run(10);
    // The callback captures the fixture, so Clean has to take it away again before the fixture is
    // gone.
    notes.notesOwnerWindow = [this](int wParam) { checks.push_back(wParam); };
  }
  void TearDown() override {
    Clean();
    AppStateTest::TearDown();
  }
  // The listener goes first, so removing the notes cannot add to checks. The modified flag is
  // cleared last, whatever the removal did to it.
  void Clean() {
    notes.notesOwnerWindow = nullptr;
    notes.RemoveAllNotes(false);
    notes.LastAreaRect = {};
    notes.NotesModified = false;
  }
  // Text and place are set before the window is shown, because showing reads both. Tests keep the
  // returned reference while they create more notes, so a note must stay at its address when the
  // list grows.
  CNoteDlg& Shown(const std::string& text, NoteRect place = {100, 100, 300, 160}) {
    CNoteDlg* note = notes.CreateNote();
    EXPECT_NE(note, nullptr);
    note->Text = text;
    note->PosSize = place;
    notes.ShowNoteWindow(*note);
    return *note;
  }
  // Runs what was posted for this long.
  static void Run(int ms) {
    // The loop body runs before the clock is looked at, so posted work is handled at least once
    // however short the time. The steady clock keeps the wait right if the system time is changed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
      forms::Application::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
  }
  // The number is padded to three digits: 4 opens \Note004 and 256 opens \Note256. Number 0 holds
  // the default note, and the note at list index i is stored under i + 1.
  static registry::Key Subkey(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "\\Note%03d", i);
    return registry::Key::Open(registry::Root::CurrentUser, NotesKeyPath() + name);
  }
  // Writes a subkey by hand with just the values given, so a test can imitate a store in which
  // some are missing.
  static void WriteSubkey(int i, const std::string& text, std::vector<std::pair<const char*, uint32_t>> dwords) {
    char name[16];
    std::snprintf(name, sizeof name, "\\Note%03d", i);
    registry::Key key = registry::Key::Create(registry::Root::CurrentUser, NotesKeyPath() + name);
    // The stored size counts the terminating null, hence the + 1.
    key.SetValue("Text", registry::kRegSz, text.c_str(), uint32_t(text.size() + 1));
    for (const auto& [value, number] : dwords) key.SetValue(value, registry::kRegDword, &number, 4);
  }
  // A failed query is reported under the value's name and yields 0, so the test goes on to its
  // other checks.
  static uint32_t Dword(const registry::Key& key, const char* name) {
    uint32_t value = 0, type = 0, size = 4;
    EXPECT_EQ(key.QueryValue(name, &type, &value, &size), registry::kErrorSuccess) << name;
    return value;
  }

  ScreenNotes notes;
  // The argument of each call to the owner callback, in order of arrival.
  std::vector<int> checks;
  base::ScriptedPrompter m_prompter;
};

TEST_F(NotesTest, SavingFewerNotesLeavesNoSubkeyOfAnEarlierSaveUpToTheLastThatIsRead) {
  for (int i = 0; i < 10; ++i) notes.CreateNote()->Text = "note " + std::to_string(i);
  ASSERT_TRUE(notes.SaveNotesToRegistry(NotesKeyPath()));
  // A store once written with a full list, as a load reads it to its end.
  WriteSubkey(256, "the last there can be", {});
  while (notes.NoteCount() > 3) notes.DeleteNote(*notes.GetNoteAt(notes.NoteCount() - 1));
  // Three notes are left, so this save writes Note000 to Note003. It must also delete Note004 to
  // Note010 of the first save and the lone Note256, which lies beyond a gap; stopping at the first
  // missing number would leave that one behind.
  ASSERT_TRUE(notes.SaveNotesToRegistry(NotesKeyPath()));
  EXPECT_FALSE(notes.NotesModified);
  // Four subkeys for three notes, as Note000 is the default note.
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Subkey(i).IsOpen()) << i;
  for (int i : {4, 9, 10, 255, 256}) EXPECT_FALSE(Subkey(i).IsOpen()) << i;

  ASSERT_TRUE(notes.LoadNotesFromRegistry(NotesKeyPath()));
  ASSERT_EQ(notes.NoteCount(), 3);
  EXPECT_EQ(notes.GetNoteAt(2)->Text, "note 2");
}

TEST_F(NotesTest, TheStoredValuesCarryTheHotKeyItsModifiersAndThePlaceAsTheStoreExpects) {
  CNoteDlg& note = *notes.CreateNote();
  note.Text = "keys";
  note.HotKey = 0x70;
  note.HotKeyMod = 3;
  note.PassKey = 2;
  // A negative coordinate and one wider than 16 bits show that the place is stored as full signed
  // 32-bit numbers.
  note.PosSize = {-5, 10, 200, 0x12345};
  ASSERT_TRUE(notes.SaveNotesToRegistry(NotesKeyPath()));
  const registry::Key key = Subkey(1);
  // Key 0x70 in the low word and modifiers 3 shifted up by 16 bits give 0x00030070. The modifiers
  // are stored here and again in HotKeyMod.
  EXPECT_EQ(Dword(key, "HotKey"), 0x00030070u) << "the modifiers in the high word";
  EXPECT_EQ(Dword(key, "HotKeyMod"), 0x00020003u) << "the pass bits in the high word";
  uint32_t type = 0, size = 16;
  unsigned char rect[16];
  ASSERT_EQ(key.QueryValue("PosSize", &type, rect, &size), registry::kErrorSuccess);
  EXPECT_EQ(type, registry::kRegBinary);
  // Four little-endian numbers: -5 is FB FF FF FF, 10 is 0A, 200 is C8 and 0x12345 is 45 23 01 00.
  // The length 16 is given because the bytes contain nulls, which would otherwise end the string.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(rect), 16),
            std::string("\xFB\xFF\xFF\xFF\x0A\0\0\0\xC8\0\0\0\x45\x23\x01\0", 16));
  // The size of a LOGFONT with single-byte characters: five 4-byte numbers, eight single bytes and
  // a face name of 32 make 60.
  size = 60;
  unsigned char font[60];
  EXPECT_EQ(key.QueryValue("Font", &type, font, &size), registry::kErrorSuccess);
  EXPECT_EQ(size, 60u);
}

TEST_F(NotesTest, EveryAttributeOfTheDefaultNoteComesBackFromTheStore) {
  // The fields get telling values, so one that is skipped or stored under another's name shows up
  // in the comparison. A new attribute of CNoteAtt belongs in this list too.
  const CNoteAtt all{.Text = "every\r\nfield", .BackColor = 0x102030, .FrameColor = 0x405060, .FontColor = 0x708090,
                     .FrameWidth = 4,
                     .Font = {.lfHeight = -17, .lfEscapement = 9, .lfWeight = 700, .lfItalic = 1,
                              .lfPitchAndFamily = 34, .lfFaceName = {'S', 'e', 'r', 'i', 'f'}},
                     .PosSize = {-3, 4, 500, 600}, .Topmost = 0, .Visible = 1, .Movable = 1, .TimeChk = 2,
                     .Timeout = 1234, .HotKey = 0x71, .HotKeyMod = 6, .PassKey = 3};
  notes.DefaultNote = all;
  ASSERT_TRUE(notes.SaveNotesToRegistry(NotesKeyPath()));
  // Without this reset the comparison at the end would pass even if the load did nothing.
  ResetNoteAttributes(notes.DefaultNote);
  ASSERT_NE(notes.DefaultNote, all);
  notes.LoadNotesFromRegistry(NotesKeyPath());
  EXPECT_EQ(notes.DefaultNote, all);
}

TEST_F(NotesTest, AMissingModifierValueIsTakenFromTheHotKeysHighWordAndAGapEndsTheNotes) {
  // Note000 gives the default note a colour, which the listed notes are to inherit where they have
  // none of their own.
  WriteSubkey(0, "", {{"BackColor", 0x00FF00}});
  // Low word 0x41 is the key, high word 5 the modifiers. With no HotKeyMod value, the 5 is what
  // counts.
  WriteSubkey(1, "older store", {{"HotKey", 0x00050041}});
  // Here the two values disagree: the high word of HotKey says 5, the low word of HotKeyMod says
  // 2. HotKeyMod wins.
  WriteSubkey(2, "newer store", {{"HotKey", 0x00050041}, {"HotKeyMod", 0x00030002}});
  // Note003 is missing.
  WriteSubkey(4, "after the gap", {});
  ASSERT_TRUE(notes.LoadNotesFromRegistry(NotesKeyPath()));
  // Reading stops at the missing Note003, so Note004 is never reached although it exists.
  ASSERT_EQ(notes.NoteCount(), 2);
  EXPECT_EQ(notes.GetNoteAt(0)->HotKey, 0x41);
  EXPECT_EQ(notes.GetNoteAt(0)->HotKeyMod, 5);
  EXPECT_EQ(notes.GetNoteAt(1)->HotKeyMod, 2);
  EXPECT_EQ(notes.GetNoteAt(1)->BackColor, 0x00FF00u) << "a missing value keeps the default note's";
  EXPECT_EQ(checks, std::vector<int>{}) << "posted, not yet handled";
  Run(20);
  // One check for the whole load, though both notes have a hot key.
  EXPECT_EQ(checks, std::vector<int>{1}) << "the keys are checked after the load";
}

// The limit matches the store, where listed notes run from Note001 to Note256. Both ways of adding
// a note return null at the limit and leave the list as it is, so callers must test the result.
TEST_F(NotesTest, TheListHoldsAtMost256NotesAndAFurtherOneIsRefused) {
  for (int i = 0; i < 256; ++i) ASSERT_NE(notes.CreateNote(), nullptr) << i;
  EXPECT_EQ(notes.CreateNote(), nullptr);
  EXPECT_EQ(notes.NewNote(), nullptr);
  EXPECT_EQ(notes.NoteCount(), 256);
}

TEST_F(NotesTest, NotesShownAtOnePlaceStepEightPixelsRightAndDown) {
  const NoteRect place{200, 150, 360, 210};
  CNoteDlg& a = Shown("a", place);
  // The place is taken by the first note, so this one moves from 200, 150 to 208, 158 and keeps
  // its size.
  CNoteDlg& b = Shown("b", place);
  // This one meets the first note and, after one step, the second, so it moves twice: 200 + 8 + 8
  // = 216.
  CNoteDlg& c = Shown("c", place);
  EXPECT_EQ(a.WindowRect(), place);
  EXPECT_EQ(b.WindowRect(), (NoteRect{208, 158, 368, 218}));
  EXPECT_EQ(c.WindowRect(), (NoteRect{216, 166, 376, 226}));
  // The stepped place is written back to the attributes, so a save stores where the window really
  // is.
  EXPECT_EQ(c.PosSize, c.WindowRect());
  EXPECT_EQ(notes.CountVisibleNotes(), 3);
}

TEST_F(NotesTest, ANoteNeverPlacedKeepsTheWindowsOwnPlaceAndTakesItIntoItsAttributes) {
  // An all-zero rectangle means that the note has no place yet.
  CNoteDlg& note = Shown("", {});
  EXPECT_NE(note.PosSize, NoteRect{});
  EXPECT_EQ(note.PosSize, note.WindowRect());
  EXPECT_FALSE(note.Text.empty()) << "a note without text shows the window's own";
  EXPECT_NE(note.Font.lfHeight, 0) << "and takes the window's font";
}

TEST_F(NotesTest, MacrosAreReplacedOnlyWhereTheTextHoldsThem) {
  // Two dots in the name show that %file% drops the folder and just the last extension.
  settings.AVIFileName = "/home/u/clips/demo.take2.avi";
  char date[128], time[128];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%x", &local);
  std::strftime(time, sizeof time, "%X", &local);
  // A key of nullopt means that no key text is at hand; %key% then becomes empty and does not stay
  // in the text.
  struct Case {
    std::string text;
    std::optional<std::string> key;
    std::string expected;
  } cases[] = {
      {"Key: %key%", std::string("Ctrl+A"), "Key: Ctrl+A"},
      {"Key: %key%!", std::nullopt, "Key: !"},
      {"%key%%key%", std::string("F5"), "F5F5"},
      {"by %uname%", std::nullopt, "by " + sys::UserName()},
      {"%date%", std::nullopt, date},
      {"%file% in %path%", std::nullopt, "demo.take2 in /home/u/clips/demo.take2.avi"},
      {"%KEY% and %file", std::string("A"), "%KEY% and %file"},
  };
  // The rows also show that a repeated macro is replaced at both places, that names are
  // case-sensitive (%KEY% stays) and that a macro without its closing percent sign is left as
  // text.
  for (const Case& c : cases) EXPECT_EQ(ExpandNoteMacros(c.text, c.key), c.expected) << c.text;
  // The clock may turn between the two readings.
  const std::string shown = ExpandNoteMacros("%time%");
  EXPECT_TRUE(shown == time || shown.size() == std::string(time).size()) << shown;
}

TEST_F(NotesTest, KeysChangeTheKeyTextsAndANotesHotKeyTogglesItSwallowedUnlessPassed) {
  CNoteDlg& keys = Shown("Pressed: %key%");
  CNoteDlg& swallowing = Shown("swallowing");
  swallowing.HotKey = 'H';
  // Modifier bits as used here: 1 is Shift, 2 is Ctrl.
  swallowing.HotKeyMod = 2;  // Ctrl
  CNoteDlg& passing = Shown("passing");
  passing.HotKey = 'P';
  // Both pass bits: 1 lets the key through when it shows the note, 2 when it hides it.
  passing.PassKey = 3;
  EXPECT_TRUE(notes.NotesUseKeyMacro());

  // The second argument marks a release and the third holds the modifiers that are down. The
  // result is 1 when the key is to be swallowed and 0 when it goes on to other programs.
  EXPECT_EQ(notes.HandleNoteKey('A', true, 0), 0);
  EXPECT_EQ(keys.ShownText(), "Pressed: ") << "a release changes nothing";
  EXPECT_EQ(notes.HandleNoteKey('A', false, 1), 0);
  EXPECT_EQ(keys.ShownText(), "Pressed: Shift+A");
  // 160 is the virtual key code of the left Shift key. A modifier pressed alone shows its own
  // name, without a second Shift in front.
  EXPECT_EQ(notes.HandleNoteKey(160, false, 1), 0);
  EXPECT_EQ(keys.ShownText(), "Pressed: " + LoadResString(112)) << "Shift alone";

  // Modifiers must match exactly: the note asks for 2, so neither 3 nor 0 toggles it.
  EXPECT_EQ(notes.HandleNoteKey('H', false, 3), 0) << "an extra modifier";
  EXPECT_EQ(notes.HandleNoteKey('H', false, 0), 0) << "a missing one";
  EXPECT_NE(swallowing.Window(), nullptr);
  EXPECT_EQ(notes.HandleNoteKey('H', false, 2), 1) << "hidden, the key swallowed";
  EXPECT_EQ(swallowing.Window(), nullptr);
  EXPECT_EQ(notes.HandleNoteKey('H', false, 2), 1) << "shown, the key swallowed";
  EXPECT_NE(swallowing.Window(), nullptr);
  // A swallowed key still changes the key texts of the other notes.
  EXPECT_EQ(keys.ShownText(), "Pressed: Ctrl+H");

  EXPECT_EQ(notes.HandleNoteKey('P', false, 0), 0) << "hidden, the key passed";
  EXPECT_EQ(passing.Window(), nullptr);
  EXPECT_EQ(notes.HandleNoteKey('P', false, 0), 0) << "shown, the key passed";
  EXPECT_NE(passing.Window(), nullptr);
}

TEST_F(NotesTest, ATimeoutHidesTheNoteOrClearsItsKeyTextButNotAfterZeroMilliseconds) {
  CNoteDlg& hiding = Shown("hides");
  hiding.TimeChk = 1;
  hiding.Timeout = 60;
  // The note was first shown without a timeout, so it is shown again for the new setting to take
  // effect.
  notes.ShowNoteWindow(hiding);
  CNoteDlg& never = Shown("stays");
  never.TimeChk = 1;
  never.Timeout = 0;
  notes.ShowNoteWindow(never);
  CNoteDlg& clearing = Shown("Key %key%");
  // With 2 the timeout empties the key text and leaves the window up; with 1, as above, it hides
  // the note.
  clearing.TimeChk = 2;
  clearing.Timeout = 60;
  // The key press starts this note's time, so it needs no second showing.
  notes.HandleNoteKey('Q', false, 0);
  EXPECT_EQ(clearing.ShownText(), "Key Q");
  // Well beyond the 60 ms, so that a slow machine still gets both timers handled.
  Run(250);
  EXPECT_EQ(hiding.Window(), nullptr);
  EXPECT_EQ(hiding.Visible, 0);
  EXPECT_NE(never.Window(), nullptr);
  EXPECT_NE(clearing.Window(), nullptr);
  EXPECT_EQ(clearing.ShownText(), "Key ");
}

TEST_F(NotesTest, MovableNotesFollowTheAreaByTheMoveOfItsCorner) {
  CNoteDlg& moving = Shown("moves", {100, 100, 200, 150});
  moving.Movable = 1;
  CNoteDlg& staying = Shown("stays", {300, 100, 400, 150});
  CNoteDlg* hidden = notes.CreateNote();
  hidden->Movable = 1;
  hidden->PosSize = {0, 0, 50, 50};
  // The rectangle is given with its corners swapped, and false stores it without moving a note. It
  // is the base from which the next call measures.
  EXPECT_EQ(notes.MoveNotesWithArea({50, 60, 10, 20}, false), 0) << "only remembered";
  EXPECT_EQ(notes.LastAreaRect, (NoteRect{10, 20, 50, 60})) << "corners in order";
  // The corner goes from 10, 20 to 40, 25, so notes move by 30 and 5: 100, 100 becomes 130, 105.
  // The area also grows here, which does not matter. The hidden note moves too but has no window
  // to count.
  EXPECT_EQ(notes.MoveNotesWithArea({40, 25, 90, 70}, true), 1) << "one window moved";
  EXPECT_EQ(moving.WindowRect(), (NoteRect{130, 105, 230, 155}));
  EXPECT_EQ(staying.WindowRect(), (NoteRect{300, 100, 400, 150}));
  EXPECT_EQ(hidden->PosSize, (NoteRect{30, 5, 80, 55})) << "a hidden note's place goes along";
}

TEST_F(NotesTest, TheSettingsDialogStoresSecondsAsRoundedMillisecondsAndRefusesValuesOutOfRange) {
  CNoteDlg& note = Shown("timed");
  CNoteSetDlg dialog(notes, note);
  EXPECT_FALSE(dialog.chkPlaceTop.Enabled()) << "no recording area yet";
  EXPECT_FALSE(dialog.chkPassShow.Enabled()) << "no hot key yet";
  // Switching the timeout on must also select one of its actions, and hiding is the one preset.
  dialog.chkTimeout.SetValue(1);
  EXPECT_TRUE(dialog.optTimeoutHide.Value());
  // One attempt to apply: the two texts typed, whether they are taken, and the note's timeout
  // afterwards, which after a refusal is the one from the row before.
  struct Field {
    const char* timeout;
    const char* frame;
    bool applied;
    // 1.2345 seconds are 1234.5 ms and round up to 1235. In the third row the timeout of 2 is
    // valid but the frame of 17 is not, and the timeout still stays 1235: the fields are checked
    // before anything is stored.
    int32_t ms;
  } fields[] = {{"1.2345", "4", true, 1235}, {"3600.1", "4", false, 1235}, {"2", "17", false, 1235},
                {"x", "1", false, 1235},     {"0", "0", true, 0}};
  for (const Field& f : fields) {
    // Emptied for each row, so the count below is that row's own: one message for a refusal, none
    // for success.
    m_prompter.messages.clear();
    dialog.txtTimeout.SetText(f.timeout);
    dialog.txtFrameWidth.SetText(f.frame);
    EXPECT_EQ(dialog.ApplyNoteSettings(), f.applied) << f.timeout << " " << f.frame;
    EXPECT_EQ(note.Timeout, f.ms) << f.timeout;
    EXPECT_EQ(m_prompter.messages.size(), f.applied ? 0u : 1u) << f.timeout << " " << f.frame;
  }
  EXPECT_EQ(note.TimeChk, 1);
  EXPECT_EQ(note.FrameWidth, 0);
}

TEST_F(NotesTest, TheSettingsDialogTakesTheHotKeyPassBitsPlacementAndDefault) {
  // Must be set before the dialog is built, as the placement boxes are enabled according to the
  // area.
  notes.LastAreaRect = {10, 20, 410, 320};
  CNoteDlg& note = Shown("placed", {100, 100, 200, 140});
  CNoteSetDlg dialog(notes, note);
  EXPECT_TRUE(dialog.chkPlaceTop.Enabled());
  dialog.OnHotKeyPressed('K', 2 | 4);
  EXPECT_EQ(dialog.txtHotKey.Text(), LoadResString(113) + LoadResString(114) + "K");
  EXPECT_TRUE(dialog.chkPassShow.Enabled());
  // Hiding sets bit 2 of PassKey, and with the other box left off the result is 2.
  dialog.chkPassHide.SetValue(1);
  dialog.chkPlaceBottom.SetValue(1);
  dialog.chkPlaceTop.SetValue(1);
  EXPECT_EQ(dialog.chkPlaceBottom.Value(), 0) << "one placement at a time";
  dialog.chkMakeDefault.SetValue(1);
  dialog.txtFrameWidth.SetText("6");
  // Choosing a macro puts it into the text and sets the list back to its first entry, so the same
  // macro can be chosen again.
  dialog.cboMacros.SetListIndex(1);
  EXPECT_EQ(dialog.cboMacros.ListIndex(), 0);
  ASSERT_TRUE(dialog.ApplyNoteSettings());
  EXPECT_EQ(note.HotKey, 'K');
  EXPECT_EQ(note.HotKeyMod, 6);
  EXPECT_EQ(note.PassKey, 2);
  EXPECT_EQ(note.Text, "%uname%placed") << "the macro typed at the caret";
  // Left, top and right come from the area 10, 20, 410. The note was 40 high (100 to 140), so the
  // bottom is 20 + 40 = 60.
  EXPECT_EQ(note.WindowRect(), (NoteRect{10, 20, 410, 60})) << "along the top, its height kept";
  EXPECT_EQ(notes.DefaultNote.FrameWidth, 6);
  // The default note takes over the look but neither text nor place; otherwise new notes would
  // begin as copies lying on this one.
  EXPECT_TRUE(notes.DefaultNote.Text.empty());
  EXPECT_EQ(notes.DefaultNote.PosSize, NoteRect{});
}

TEST_F(NotesTest, TheMenusListTheNotesAndEnableOnlyWhatCanAct) {
  // Searches the top level, passing over separators and submenus. The item is returned as a copy,
  // since the menu is rebuilt later in the test.
  const auto find = [](const std::vector<forms::PopupItem>& items, int id) {
    for (const auto& i : items) {
      if (i.id == id && !i.separator && i.submenu.empty()) return i;
    }
    ADD_FAILURE() << "no item " << id;
    return forms::PopupItem{};
  };
  std::vector<forms::PopupItem> menu = notes.NotesMenu(nullptr);
  EXPECT_FALSE(menu[0].enabled) << "the toggle submenu without notes";
  for (int id : {kCmdSaveNotes, kCmdRemoveAllNotes, kCmdHideAllNotes, kCmdShowAllNotes}) {
    EXPECT_FALSE(find(menu, id).enabled) << id;
  }
  EXPECT_TRUE(find(menu, kCmdNewNote).enabled);

  // 41 characters, one more than a caption holds, so it is cut to 40 and gets three dots. The note
  // is created but not shown.
  notes.CreateNote()->Text = std::string(40, 'b') + "c";
  Shown("a short one");
  menu = notes.NotesMenu(nullptr);
  EXPECT_TRUE(menu[0].enabled);
  EXPECT_TRUE(find(menu, kCmdHideAllNotes).enabled);
  EXPECT_TRUE(find(menu, kCmdShowAllNotes).enabled) << "one of two shown";
  // A reference into menu, so menu must not be assigned again while toggles is in use.
  const std::vector<forms::PopupItem>& toggles = menu[0].submenu;
  ASSERT_EQ(toggles.size(), 4u);
  EXPECT_EQ(toggles[0].caption, std::string(40, 'b') + "...");
  EXPECT_FALSE(toggles[0].checked);
  EXPECT_TRUE(toggles[1].checked);
  // The notes take the identifiers base + 0 and base + 1; the next one, base plus the number of
  // notes, is the sort command.
  EXPECT_EQ(toggles[3].id, kCmdToggleNoteBase + 2);
  EXPECT_EQ(notes.NotesMenu(notes.GetNoteAt(0))[0].id, kCmdHideNote) << "a note's own menu begins with its commands";

  ASSERT_TRUE(notes.OnNoteCommand(toggles[3].id, nullptr));
  EXPECT_EQ(notes.GetNoteAt(0)->Text, "a short one") << "the last item sorts";
  // After sorting, index 1 is the long note, which was hidden. Toggling it makes both visible; an
  // index taken before the sort would have hidden the other one.
  ASSERT_TRUE(notes.OnNoteCommand(kCmdToggleNoteBase + 1, nullptr));
  EXPECT_EQ(notes.CountVisibleNotes(), 2);
}

TEST_F(NotesTest, RemovingAllNotesAsksFirstAndNoKeepsEverything) {
  Shown("kept");
  CNoteDlg* note = notes.CreateNote();
  note->Text = "changed";
  notes.NotesModified = true;
  notes.DefaultNote.FrameWidth = 5;
  m_prompter.AnswerMessage(base::MsgResult::No);
  ASSERT_TRUE(notes.OnNoteCommand(kCmdRemoveAllNotes, nullptr));
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, LoadResString(172));
  // The second button, No, is preset, so a hasty Enter deletes nothing.
  EXPECT_EQ(m_prompter.messages[0].defaultButton, 2);
  EXPECT_EQ(notes.NoteCount(), 2);
  EXPECT_TRUE(notes.NotesModified);
  m_prompter.AnswerMessage(base::MsgResult::Yes);
  notes.OnNoteCommand(kCmdRemoveAllNotes, nullptr);
  EXPECT_EQ(notes.NoteCount(), 0);
  EXPECT_FALSE(notes.NotesModified);
  // Removing all notes also resets the default note: the frame width of 5 goes back to 1.
  EXPECT_EQ(notes.DefaultNote.FrameWidth, 1);
}

TEST_F(NotesTest, SavedNotesComeBackFromTheFileAndTheShownOnesAreShownAgain) {
  const std::string file = m_dir + "/mine.scn";
  // The colour is set after the window is shown, so the file must be written from the note's
  // current attributes.
  Shown("first\r\nline two", {20, 30, 220, 90}).FontColor = 0x0000FF;
  notes.CreateNote()->Text = "hidden";
  m_prompter.AnswerFile(file);
  ASSERT_TRUE(notes.OnNoteCommand(kCmdSaveNotes, nullptr));
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(m_prompter.fileDialogs[0].defaultExtension, "scn");
  EXPECT_FALSE(notes.NotesModified);

  notes.CreateNote()->Text = "unsaved";
  notes.NotesModified = true;
  // The answers are queued in the order the command asks: first the question about the changed
  // notes, then the file.
  m_prompter.AnswerMessage(base::MsgResult::No);
  m_prompter.AnswerFile(file);
  ASSERT_TRUE(notes.OnNoteCommand(kCmdLoadNotes, nullptr));
  EXPECT_EQ(m_prompter.messages.at(0).prompt, LoadResString(175)) << "asked first: the notes were changed";
  // The file's two notes replace the three in the list; they are not added to them.
  ASSERT_EQ(notes.NoteCount(), 2);
  EXPECT_EQ(notes.GetNoteAt(0)->Text, "first\r\nline two");
  EXPECT_NE(notes.GetNoteAt(0)->Window(), nullptr);
  EXPECT_EQ(notes.GetNoteAt(0)->WindowRect(), (NoteRect{20, 30, 220, 90}));
  EXPECT_EQ(notes.GetNoteAt(0)->FontColor, 0x0000FFu);
  EXPECT_EQ(notes.GetNoteAt(1)->Window(), nullptr);
  // The text is judged before the list is touched, so a wrong file does not cost the user the
  // current notes.
  EXPECT_FALSE(notes.ParseNotesFile("no notes here\r\n")) << "a file without notes";
  EXPECT_EQ(notes.NoteCount(), 2) << "changes nothing";
}

}  // namespace

