// The Hot-keys tab and its capture dialog offscreen: keys pressed in the dialog's field become the
// hot key, the keys are released while it is open and taken again after, and the pan settings.
#include "recorder/app/CMyPropertyPage1.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "DialogFixture.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/ModalScript.h"
#include "recorder/hotkey/CHkDlg.h"
#include "recorder/settings/ResourceStrings.h"

namespace {

using reelsp2::LoadResString;
using reelsp2::settings;

// Sends key presses to the capture dialog's field and follows the result into the settings, the
// button captions and the set of held hot keys. The capture dialog is modal, so its steps are
// queued in a ModalScript before the page's button is pressed; they run while it is open, and the
// checks follow once it has closed. The last test links the pan check boxes with the same kind of
// modifier bits.
void Press(reelsp2::CHkDlg& capture, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(capture.txtHotKey.Handle().widget.data(), &event);
}

TEST_F(DialogTest, AKeyPressedAloneOrWithShiftBecomesCtrlShiftAndTheKeysAreTakenAgain) {
  auto dialog = Make();
  // The modifier bits are 1 for Alt, 2 for Ctrl and 4 for Shift. F5 alone and Shift+A both become
  // 2 + 4 = 6, all three together make 7, and Alt alone stays 1.
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t vk, mod;
    const char* text;
  } kCases[] = {{Qt::Key_F5, Qt::NoModifier, 0x74, 6, "Ctrl+Shift+F5"},
                {Qt::Key_A, Qt::ShiftModifier, 'A', 6, "Ctrl+Shift+A"},
                {Qt::Key_F9, Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier, 0x78, 7, "Ctrl+Shift+Alt+F9"},
                {Qt::Key_PageUp, Qt::AltModifier, 0x21, 1, "Alt+Page Up"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    forms::ModalScript script;
    // Starts as true so that the check below also fails if the scripted step never runs.
    bool keysHeldMeanwhile = true;
    script.Then([&](forms::Form& form) {
      keysHeldMeanwhile = !m_held.empty();
      auto& capture = static_cast<reelsp2::CHkDlg&>(form);
      EXPECT_EQ(capture.lblTitle.Caption(), LoadResString(110));
      Press(capture, c.key, c.modifiers);
      EXPECT_EQ(capture.txtHotKey.Text(), c.text);
      Press(capture, Qt::Key_Return);  // Enter is the dialog's OK, never the key
    });
    dialog->hotKeysPage->cmdStartKey.Press();
    EXPECT_FALSE(keysHeldMeanwhile);
    EXPECT_EQ(settings.StartKey, c.vk);
    EXPECT_EQ(settings.StartMod, c.mod);
    EXPECT_EQ(settings.StartDesc, c.text);
    EXPECT_EQ(dialog->hotKeysPage->cmdStartKey.Caption(), c.text);
    // The same keys are held again after every case, whichever key was chosen.
    EXPECT_EQ(m_held, (std::set<int>{1, 2, 4}));
  }
  // The new key starts a recording.
  dialog->OnHotKey(1);
  // The start is carried out from the event queue, so the state is read only after it has run.
  RunPosted();
  EXPECT_EQ(dialog->RecordState(), reelsp2::Recording);
  dialog->OnCommand(reelsp2::kCmdStartStop);
}

TEST_F(DialogTest, ModifiersAloneClearTheKeyAndCancelOrOkWithoutAKeyChangeNothing) {
  auto dialog = Make();
  // Three steps for the three presses below, used in order: a cleared key that is cancelled, OK
  // without a key press, and a cleared key confirmed with OK.
  forms::ModalScript script;
  script.Then([](forms::Form& form) {
    auto& capture = static_cast<reelsp2::CHkDlg&>(form);
    Press(capture, Qt::Key_Control, Qt::ControlModifier);
    capture.cmdCancel.Press();
  });
  script.Then([](forms::Form& form) { static_cast<reelsp2::CHkDlg&>(form).cmdOK.Press(); });
  script.Then([](forms::Form& form) {
    auto& capture = static_cast<reelsp2::CHkDlg&>(form);
    Press(capture, Qt::Key_Shift, Qt::ShiftModifier);
    capture.cmdOK.Press();
  });
  dialog->hotKeysPage->cmdPauseKey.Press();
  EXPECT_EQ(settings.PauseKey, 114);
  dialog->hotKeysPage->cmdPauseKey.Press();
  EXPECT_EQ(settings.PauseKey, 114);
  EXPECT_EQ(settings.PauseDesc, "F3");
  dialog->hotKeysPage->cmdPauseKey.Press();
  // A modifier on its own empties the field, and OK stores that as key 0 with the text for no key.
  EXPECT_EQ(settings.PauseKey, 0);
  EXPECT_EQ(settings.PauseDesc, LoadResString(115));
  EXPECT_EQ(script.shownCaptions, (std::vector<std::string>(3, LoadResString(109))));
  // Hot key 2 has dropped out, as there is no longer a key to hold for it.
  EXPECT_EQ(m_held, (std::set<int>{1, 4}));
}

TEST_F(DialogTest, ThePanCheckBoxesAreTheBitsOfPanModifiersAndHotKey4TogglesPanLocked) {
  auto dialog = Make();
  reelsp2::CMyPropertyPage1& page = *dialog->hotKeysPage;
  EXPECT_EQ(page.chkPanShift.Value(), 1);
  EXPECT_EQ(page.chkPanCtrl.Value(), 1);
  EXPECT_EQ(page.chkPanAlt.Value(), 0);
  page.chkPanAlt.SetValue(1);
  page.chkPanShift.SetValue(0);
  // Shift and Ctrl were on, 4 + 2 = 6. Adding Alt and removing Shift leaves 1 + 2 = 3.
  EXPECT_EQ(settings.PanModifiers, 3);
  // The hot key changes the check box as well, so page and setting stay in step.
  dialog->OnHotKey(4);
  EXPECT_EQ(page.chkPanLocked.Value(), 1);
  page.chkPanLocked.SetValue(0);
  EXPECT_EQ(settings.PanLocked, 0);
}

}  // namespace
