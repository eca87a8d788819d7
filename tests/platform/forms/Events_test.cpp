// The event rules the programs rely on: code that changes a control runs its event at once and
// nested; option buttons run Click only when switched on; lists run Click on every selection made
// by code; a muted flag makes guarded handlers return.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include <QMenu>
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/ScopedFlag.h"
#include "platform/forms/TextBox.h"

namespace {

class EventRules : public ::testing::Test {
 protected:
  // Qt widgets need the application object, and the tests build their forms in their own bodies,
  // after this has run. It runs before every test, so repeated calls must do no harm.
  void SetUp() override { forms::EnsureApplication(); }
  std::vector<std::string> log;
};

TEST_F(EventRules, CodeChangeRunsTheEventAtOnceAndNested) {
  forms::Form form("f");
  forms::ListBox list(form);
  forms::TextBox text(form);
  list.AddItem("a");
  list.AddItem("b");
  list.Click = [&] {
    log.push_back("click begins");
    text.SetText(list.List(list.ListIndex()));
    log.push_back("click ends");
  };
  text.Change = [&] { log.push_back("change " + text.Text()); };

  list.SetListIndex(1);
  log.push_back("after");
  // The text's change stands between the two click entries, so SetText ran its event before it
  // returned, and SetListIndex returned only after the whole Click.
  EXPECT_EQ(log, (std::vector<std::string>{"click begins", "change b", "click ends", "after"}));
}

TEST_F(EventRules, ListClickRunsOnEveryCodeSelectionIncludingTheSameEntry) {
  forms::Form form("f");
  forms::ListBox list(form);
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  list.AddItem("one");
  list.AddItem("two");
  EXPECT_EQ(clicks, 0) << "filling runs nothing";
  list.SetListIndex(0);
  list.SetListIndex(0);
  // Taking the selection away counts too: 0, 0 again and -1 make the three clicks.
  list.SetListIndex(-1);
  EXPECT_EQ(clicks, 3);
  list.Clear();
  EXPECT_EQ(clicks, 3) << "clearing runs nothing";
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(EventRules, UserSelectionRunsClickOnceAndCodeSelectionIsNotEchoed) {
  forms::Form form("f");
  forms::ListBox list(form);
  list.AddItem("one");
  list.AddItem("two");
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  list.SetListIndex(1);
  EXPECT_EQ(clicks, 1) << "the toolkit's own signal must not run Click a second time";
  // The cast is unchecked and holds only as long as ListBox is built on a QListWidget.
  auto* widget = static_cast<QListWidget*>(list.Handle().widget.data());
  // Going to the Qt widget directly bypasses SetListIndex, so the change arrives by the toolkit's
  // signal.
  widget->setCurrentRow(0);  // as the user's click arrives from the toolkit
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(EventRules, OptionButtonRunsClickOnlyWhenSwitchedOn) {
  forms::Form form("f");
  forms::Panel frame(form);
  forms::OptionButton first(frame, "1"), second(frame, "2");
  forms::OptionButton elsewhere(form, "other group");
  // Switched on before the others, this button would go off if options on the form and in the
  // frame shared one group.
  elsewhere.SetValue(true);
  int firstClicks = 0, secondClicks = 0;
  first.Click = [&] { ++firstClicks; };
  second.Click = [&] { ++secondClicks; };

  first.SetValue(true);
  first.SetValue(true);  // already on
  EXPECT_EQ(firstClicks, 1);
  second.SetValue(true);  // switches the first off without its Click
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_FALSE(first.Value());
  // Switching off by code runs no Click, on this button or the other.
  second.SetValue(false);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_TRUE(elsewhere.Value()) << "another container is another group";
}

TEST_F(EventRules, CheckBoxComboAndTextRunTheirEventsOnChange) {
  forms::Form form("f");
  forms::CheckBox check(form, "c");
  forms::ComboBox combo(form);
  forms::TextBox text(form, "start");
  int checks = 0, combos = 0, changes = 0;
  check.Click = [&] { ++checks; };
  combo.Click = [&] { ++combos; };
  text.Change = [&] { ++changes; };

  check.SetValue(1);
  check.SetValue(1);
  check.SetValue(0);
  // Setting 1 again changes nothing and so does not count, unlike selecting the same list entry
  // again.
  EXPECT_EQ(checks, 2) << "Click runs when the value changes";

  combo.AddItem("x");
  combo.SetListIndex(0);
  combo.SetListIndex(-1);  // clearing the selection from code runs Click too
  EXPECT_EQ(combos, 2);
  EXPECT_EQ(combo.Text(), "");

  // The box already holds this text, so only the next line counts as a change.
  text.SetText("start");
  text.SetText("next");
  EXPECT_EQ(changes, 1) << "Change runs when the text differs";
}

TEST_F(EventRules, KeyPressCanSwallowAKey) {
  forms::Form form("f");
  forms::TextBox text(form);
  std::vector<int> keys;
  // The key comes by reference, and a handler that sets it to 0 stops it from reaching the text.
  // Logging it first keeps swallowed keys in the list.
  text.KeyPress = [&](int& key) {
    keys.push_back(key);
    if (key == 13 || key == 'x') key = 0;
  };
  text.Type("axb");
  text.PressKey(13);
  EXPECT_EQ(text.Text(), "ab");
  EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'b', 13}));
}

TEST_F(EventRules, KeyDownSeesEveryKeyFirstAndCanSwallowAnEditingKey) {
  forms::Form form("f");
  forms::TextBox text(form, "120.5");
  QWidget* widget = text.Handle().widget;
  // Sends a key straight to the widget, so neither focus nor a visible window is needed. sendEvent
  // returns after the event has been handled, which lets the event live on the stack.
  auto press = [widget](Qt::Key key, const QString& typed = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &event);
  };
  // Hides the fixture's log of strings. KeyDown codes go in as they are and KeyPress codes
  // negated, so one list shows both the kind of event and the order.
  std::vector<int> log;
  bool swallow = true;
  text.KeyDown = [&](int& code, int) {
    log.push_back(code);
    if (swallow && code != 36) code = 0;  // Home is let through
  };
  text.KeyPress = [&](int& key) { log.push_back(-key); };
  press(Qt::Key_Backspace);  // the cursor stands at the end
  press(Qt::Key_Home);
  press(Qt::Key_Delete);
  press(Qt::Key_7, "7");
  EXPECT_EQ(text.Text(), "120.5");
  // There is no negative entry, so the swallowed 7 did not come through as a KeyPress.
  EXPECT_EQ(log, (std::vector<int>{8, 36, 46, '7'})) << "a swallowed key reaches no KeyPress";

  swallow = false;
  log.clear();
  // Home was let through while the other keys were swallowed, so Delete takes the leading 1 of
  // "120.5" and the 7 then goes in at the front.
  press(Qt::Key_Delete);  // the cursor went home before
  EXPECT_EQ(text.Text(), "20.5");
  press(Qt::Key_7, "7");
  EXPECT_EQ(text.Text(), "720.5");
  // Delete types no character and has only a KeyDown, while the 7 has its KeyDown first and its
  // KeyPress after.
  EXPECT_EQ(log, (std::vector<int>{46, '7', -'7'}));
}

// A list whose Click counts unless the program's flag mutes it.
struct GuardedList {
  GuardedList() {
    list.AddItem("a");
    // The handler holds this object's address, so a GuardedList must stay where it was built and
    // not be copied.
    list.Click = [this] {
      if (ignoreEvents == 1) return;
      ++handled;
    };
  }
  // The form stands before the list because members are built in this order and the list needs its
  // form.
  forms::Form form{"f"};
  forms::ListBox list{form};
  int ignoreEvents = 0;
  int handled = 0;
};

TEST_F(EventRules, MutedFlagMakesGuardedHandlersReturnAndIsClearedOnEveryWayOut) {
  GuardedList g;
  {
    // Without a second argument the guard sets the flag to 1, the value the handler tests for.
    forms::ScopedFlag<int> guard(g.ignoreEvents);
    g.list.SetListIndex(0);
  }
  EXPECT_EQ(g.handled, 0);
  EXPECT_EQ(g.ignoreEvents, 0);
  try {
    // The throw leaves the block early, and the guard's destructor clears the flag while the stack
    // unwinds.
    forms::ScopedFlag<int> guard(g.ignoreEvents);
    throw std::runtime_error("fill failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(g.ignoreEvents, 0);
  // Entry 0 is already selected, but choosing it again by code still runs Click, so the count
  // shows that the flag no longer mutes.
  g.list.SetListIndex(0);
  EXPECT_EQ(g.handled, 1);
}

TEST_F(EventRules, NestedGuardsGiveBackTheValueTheyFound) {
  GuardedList g;
  {
    forms::ScopedFlag<int> outer(g.ignoreEvents);
    {
      forms::ScopedFlag<int> inner(g.ignoreEvents);
    }
    // The inner guard found 1 and gave back 1. Resetting to 0 would have let events through while
    // the outer guard still stood.
    EXPECT_EQ(g.ignoreEvents, 1);
    g.list.SetListIndex(0);
    {
      forms::ScopedFlag<int> inner(g.ignoreEvents);
      // Giving back early also returns to the value found, here 1, so the selection below stays
      // muted.
      inner.Restore();
      EXPECT_EQ(g.ignoreEvents, 1);
      g.list.SetListIndex(0);
    }
    EXPECT_EQ(g.handled, 0);
    {
      // A procedure that lets events through for one step.
      forms::ScopedFlag<int> unmuted(g.ignoreEvents, 0);
      // With the flag at 0 for this block, the handler counts once; afterwards the flag is 1
      // again.
      g.list.SetListIndex(0);
    }
    EXPECT_EQ(g.handled, 1);
    EXPECT_EQ(g.ignoreEvents, 1);
    outer.Restore();
    EXPECT_EQ(g.ignoreEvents, 0);
    g.ignoreEvents = 1;  // set by code after the early restore: the end of the scope leaves it
  }
  // The outer guard had already given back its 0, so its destructor did nothing more and the later
  // 1 survives.
  EXPECT_EQ(g.ignoreEvents, 1);
}

TEST_F(EventRules, SortedListKeepsOrderIgnoringCaseAndHoldsTheStoredBytes) {
  forms::Form form("f");
  forms::ListBox list(form, true);
  list.AddItem("beta");
  list.AddItem("Alpha");
  list.AddItem("gamma\tm\xB3");  // Windows-1252 superscript three
  EXPECT_EQ(list.List(0), "Alpha");
  EXPECT_EQ(list.List(1), "beta");
  EXPECT_EQ(list.List(2), "gamma\tm\xB3");
  auto* widget = static_cast<QListWidget*>(list.Handle().widget.data());
  // The list gives the program its Windows-1252 bytes, while the widget holds the same text as
  // Unicode: byte B3 becomes U+00B3.
  EXPECT_EQ(widget->item(2)->text(), QString::fromUtf8("gamma\tm\u00B3"));
}

TEST_F(EventRules, MultiSelectListReportsEachSelectedEntry) {
  forms::Form form("f");
  forms::ListBox list(form, false, forms::ListStyle::MultiExtended);
  for (const char* name : {"a", "b", "c"}) list.AddItem(name);
  // Selecting a second entry keeps the first, and the entry between them stays unselected.
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_TRUE(list.Selected(2));
}

TEST_F(EventRules, MenuCheckMarksAreSetOnlyByCode) {
  forms::Form form("f");
  forms::MenuItem file(form, "&File");
  forms::MenuItem entry(file, "&Grid");
  int clicks = 0;
  entry.Click = [&] { ++clicks; };
  entry.SetChecked(true);
  // Qt flips the mark of a checkable action when it is triggered. The entry must still be checked
  // afterwards, both in its own state and in the action's, because only the program decides about
  // the mark.
  entry.Handle().action->trigger();  // the user's choice
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(entry.Checked());
  EXPECT_TRUE(entry.Handle().action->isChecked());
  entry.SetEnabled(false);
  entry.Choose();
  EXPECT_EQ(clicks, 1) << "a disabled entry runs nothing";
}

TEST_F(EventRules, DashCaptionIsASeparatorLineWithoutText) {
  forms::Form form("f");
  forms::MenuItem file(form, "&File");
  forms::MenuItem line(file, "-");
  forms::MenuItem entry(file, "&Grid");
  EXPECT_TRUE(line.Handle().action->isSeparator());
  EXPECT_TRUE(line.Handle().action->text().isEmpty()) << "a separator's text is drawn as a heading";
  // The dash stays readable as the caption although the action's text is empty, so the caption
  // cannot be read back from the action.
  EXPECT_EQ(line.Caption(), "-");
  EXPECT_FALSE(entry.Handle().action->isSeparator());

  // A caption set later decides the same way.
  entry.SetCaption("-");
  EXPECT_TRUE(entry.Handle().action->isSeparator());
  EXPECT_TRUE(entry.Handle().action->text().isEmpty());
  // The way back works too: the action stops being a separator and gets its text again.
  line.SetCaption("&Old");
  EXPECT_FALSE(line.Handle().action->isSeparator());
  EXPECT_EQ(line.Handle().action->text(), "&Old");
}

TEST_F(EventRules, LabelClickRunsWhenTheButtonIsLetGoOverIt) {
  forms::Form form("f");
  forms::Label label(form, "link");
  label.Move(0, 0, 1500, 300);
  int clicks = 0;
  label.Click = [&] { ++clicks; };
  QWidget* widget = label.Handle().widget;
  // Sends one mouse event at a place inside the widget's own coordinates. The buttons still held
  // are given as they stand after the event, so a release names none.
  auto mouse = [widget](QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  label.SetCaption("changed");
  EXPECT_EQ(clicks, 0) << "a caption set by code is no click";
  mouse(QEvent::MouseButtonPress, {5, 5});
  EXPECT_EQ(clicks, 0) << "the press alone is no click";
  mouse(QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(clicks, 1);
  mouse(QEvent::MouseButtonPress, {5, 5});
  mouse(QEvent::MouseButtonRelease, {500, 5});  // dragged off the label first
  EXPECT_EQ(clicks, 1);
  label.SetEnabled(false);
  mouse(QEvent::MouseButtonPress, {5, 5});
  mouse(QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(clicks, 1) << "a disabled label takes no clicks";
}

TEST_F(EventRules, ListMouseUpFollowsThePressesClickAndCodeRunsNone) {
  forms::Form form("f");
  forms::ListBox list(form);
  list.Move(0, 0, 1500, 1500);
  list.AddItem("one");
  list.AddItem("two");
  // The list is shown so that its rows are laid out; the place of row 0, worked out below, depends
  // on that.
  form.Show();
  list.Click = [&] { log.push_back("click " + std::to_string(list.ListIndex())); };
  list.MouseUp = [&] { log.push_back("up " + std::to_string(list.ListIndex())); };
  list.SetListIndex(1);
  QListWidget* widget = static_cast<QListWidget*>(list.Handle().widget.data());
  const QPoint at = widget->visualItemRect(widget->item(0)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The right button is used, so the test also shows that its press selects the row and its
    // release runs MouseUp.
    QMouseEvent event(type, at, widget->viewport()->mapToGlobal(at), Qt::RightButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, Qt::NoModifier);
    // A Qt item view takes its mouse events on the viewport, the inner widget that the row's
    // rectangle is measured in.
    QApplication::sendEvent(widget->viewport(), &event);
  }
  // The selection by code gives the first click and no MouseUp. The press then selects row 0 and
  // runs Click, and the release runs MouseUp with the new row already in place.
  EXPECT_EQ(log, (std::vector<std::string>{"click 1", "click 0", "up 0"}));
  form.Hide();
}

TEST_F(EventRules, DisabledButtonIgnoresPresses) {
  forms::Form form("f");
  forms::CommandButton button(form, "OK");
  int clicks = 0;
  button.Click = [&] { ++clicks; };
  button.Press();
  button.SetEnabled(false);
  button.Press();
  // The press before the button was disabled makes the one click; the press after it adds none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRules, FolderListOpensByCodeAndSelectsByClick) {
  forms::Form form("f");
  forms::DirListBox dir(form);
  const std::string root = ::testing::TempDir() + "dirlist_case";
  std::filesystem::create_directories(root + "/sub");
  int changes = 0, clicks = 0;
  dir.Change = [&] { ++changes; };
  dir.Click = [&] { ++clicks; };
  dir.SetPath(root + "/");
  // The slash at the end is dropped before folders are compared, so both calls name one folder and
  // Change runs once.
  dir.SetPath(root);  // the same folder
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dir.Path(), root);
  ASSERT_GE(dir.ListCount(), 2);
  EXPECT_EQ(dir.List(dir.ListIndex()), root);
  // The subfolder is looked up from the end, so the check holds however many entries stand before
  // it.
  EXPECT_EQ(dir.List(dir.ListCount() - 1), root + "/sub");
  dir.SetListIndex(dir.ListCount() - 1);
  EXPECT_EQ(clicks, 1);
  // Click runs for the selection, but the path moves only when SetPath is called.
  EXPECT_EQ(dir.Path(), root) << "a single click does not open the folder";
  const auto cwd = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is changed only around the one call
  // that needs it and put back before the checks.
  std::filesystem::current_path(root);
  dir.SetPath("sub/");  // a relative folder counts from the current folder
  std::filesystem::current_path(cwd);
  // The path was made absolute when it was set, so it stays right after the current folder has
  // changed back.
  EXPECT_EQ(dir.Path(), root + "/sub");
  std::filesystem::remove_all(root);
}

}  // namespace

TEST_F(EventRules, OpeningAMenuRunsItsClick) {
  forms::Form form("f");
  forms::MenuItem menu(form, "&Animation");
  forms::MenuItem entry(menu, "&Go");
  int opened = 0;
  menu.Click = [&] { ++opened; };
  // QMenu sends this signal just before it opens. Sending it by hand runs the same handler without
  // a menu appearing on the screen.
  emit menu.Handle().menu->aboutToShow();
  EXPECT_EQ(opened, 1);
}
