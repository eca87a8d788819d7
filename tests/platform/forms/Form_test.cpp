// Forms in twips, their resize and close requests, modal forms answered by a script, timers on
// the user-interface thread and the real message box behind base::MsgBox.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QThread>
#include <QWidget>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DialogPrompter.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/ModalScript.h"
#include "platform/forms/Panel.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/SurfaceView.h"
#include "platform/graphics/Surface.h"

namespace {

// Fixture for the tests of forms and their controls. SetUp makes sure the application exists
// before a test builds a widget, then checks the scale. At 96 dpi a pixel is 1440 / 96 = 15 twips,
// and the twip figures below rest on that. The check is an ASSERT, so on another scale the test
// body does not run.
class Forms : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication();
    ASSERT_DOUBLE_EQ(forms::Screen::TwipsPerPixelX(), 15.0) << "the tests assume 96 dpi";
  }
};

// Checks one placement against three scales: the form's outer size in twips, a form scale set to
// pixels, and a panel inside that form.
TEST_F(Forms, PlacesInTwipsAndInTheContainersScale) {
  forms::Form form("f");
  form.Move(1500, 750, 12000, 9000);
  // The widget is the form's inner area, while Move gives the outer size. 12000 twips are 800
  // pixels, less a border on both sides; the height of 600 pixels loses the caption as well.
  QWidget* window = form.WindowHandle().widget;
  EXPECT_EQ(window->x(), 100);
  EXPECT_EQ(window->width(), 800 - 2 * forms::kFrameBorderPixels);
  EXPECT_EQ(window->height(), 600 - 2 * forms::kFrameBorderPixels - forms::kCaptionPixels);
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), 12000 - 2 * forms::kFrameBorderPixels * 15);

  // One unit now stands for 15 twips, which is one pixel, so the label's numbers below come back
  // unchanged as its widget geometry.
  form.SetTwipsPerUnit(15);  // a pixel scale
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), 800 - 2 * forms::kFrameBorderPixels);
  forms::Label label(form, "x");
  label.Move(120, 10, 60, 17);
  EXPECT_EQ(label.Handle().widget->geometry(), QRect(120, 10, 60, 17));

  forms::Panel panel(form);  // panels place their children in twips
  forms::Label inner(panel, "y");
  // The form's pixel scale does not carry over to the panel: 1500, 300, 750, 150 divided by 15
  // give 100, 20, 50, 10.
  inner.Move(1500, 300, 750, 150);
  EXPECT_EQ(inner.Handle().widget->geometry(), QRect(100, 20, 50, 10));
}

// SetFont answers whether it took the font, and a refusal has to leave the earlier font in place.
// The cases share one form and label, so each starts from what the last one left: after the
// second, the three refused ones must all still find DejaVu Sans at 7.
TEST_F(Forms, OnlyAnInstalledFaceOfSomeSizeCanBeSet) {
  forms::Form form("f");
  forms::Label label(form, "x");
  struct Case {
    forms::FontSpec font;
    // Both the answer expected from SetFont and the choice of which font must be in force
    // afterwards.
    bool taken;
  };
  const Case cases[] = {
      {{"Arial", 9, false}, true},            // a Windows name with an installed face
      {{"DejaVu Sans", 7, true}, true},       // an installed face under its own name
      {{"No Such Face", 9, false}, false},
      {{"   ", 9, false}, false},
      {{"Arial", 0, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font.name + " " + std::to_string(c.font.size));
    // Copied before the calls, since a refused font is compared with what stood here.
    const forms::FontSpec formBefore = form.Font(), labelBefore = label.Font();
    EXPECT_EQ(form.SetFont(c.font), c.taken);
    EXPECT_EQ(label.SetFont(c.font), c.taken);
    // Either side is a named object that outlives the reference, so nothing is copied and nothing
    // dangles.
    const forms::FontSpec& kept = c.taken ? c.font : formBefore;
    EXPECT_EQ(form.Font().name, kept.name);
    EXPECT_EQ(form.Font().size, kept.size);
    EXPECT_EQ(label.Font().name, (c.taken ? c.font : labelBefore).name);
  }
}

TEST_F(Forms, MenuBarCountsInTheInnerHeight) {
  forms::Form form("f");
  form.Move(0, 0, 9000, 6000);
  // Read before the first menu item exists; adding it must cost the inner height exactly one menu
  // bar, at 15 twips a pixel.
  const double without = form.ScaleHeight();
  forms::MenuItem file(form, "&File");
  EXPECT_DOUBLE_EQ(without - form.ScaleHeight(), forms::kMenuBarPixels * 15.0);
}

TEST_F(Forms, SizeChangesRunResizeOnceAndTheirEchoIsIgnored) {
  forms::Form form("f");
  form.Move(0, 0, 9000, 6000);
  int resizes = 0;
  // Set after the first Move, so that the initial sizing is not counted.
  form.Resize = [&] { ++resizes; };
  // One twip more is less than a pixel, yet it counts as a change. The second call repeats the
  // value and must not run Resize again.
  form.SetWidth(9001);
  form.SetWidth(9001);
  EXPECT_EQ(resizes, 1);
  form.Show();
  // Lets Qt deliver the resize event that showing the window queues; the form has to recognise the
  // size as its own.
  QApplication::processEvents();
  EXPECT_EQ(resizes, 1) << "the window's own resize event repeats our change";

  QWidget* window = form.WindowHandle().widget;
  // Sizes the widget directly, past the form, so the form learns of it only through the event.
  // Qt's size is the inner area, so Width and Height must add the borders and the caption back
  // before turning pixels into twips.
  window->resize(700, 500);  // as the user drags the frame
  QApplication::processEvents();
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(form.Width(), (700 + 2 * forms::kFrameBorderPixels) * 15);
  EXPECT_EQ(form.Height(), (500 + 2 * forms::kFrameBorderPixels + forms::kCaptionPixels) * 15);
  form.SetState(forms::WindowState::Minimized);
  EXPECT_EQ(resizes, 3) << "minimising raises a resize for the handler to ignore";
  form.Hide();
}

// A close from the window and an Unload from code end the same way when nothing refuses. A refused
// close must leave the form visible and loaded, and must not run UnloadEvent: the count is still
// only 1 at the end.
TEST_F(Forms, CloseRequestCanBeRefused) {
  forms::Form form("f");
  bool refuse = true;
  int unloads = 0;
  // The handler answers through its reference argument; true stops the close, and the widget's
  // close() then returns false.
  form.QueryUnload = [&](bool& cancel) { cancel = refuse; };
  form.UnloadEvent = [&] { ++unloads; };
  form.Show();
  EXPECT_FALSE(form.WindowHandle().widget->close());
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Loaded());
  refuse = false;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(unloads, 1);
}

TEST_F(Forms, KeyPreviewSeesKeysBeforeTheFocusedControlAndCanSwallowThem) {
  forms::Form form("f");
  forms::TextBox text(form);
  std::vector<int> seen;
  // The key comes by reference, so a handler that sets it to 0 keeps it from the control. Other
  // keys go on to the box unchanged.
  form.KeyDown = [&](int& key, int) {
    seen.push_back(key);
    if (key == 46) key = 0;  // Delete is the form's
  };
  QWidget* edit = text.Handle().widget;
  // Sends straight to the edit widget, so the test does not depend on which window has the focus.
  // sendEvent returns after the event is handled, which lets the event live on the stack.
  auto press = [edit](Qt::Key key, const QString& typed) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(edit, &event);
  };
  press(Qt::Key_A, "a");
  EXPECT_TRUE(seen.empty()) << "without key preview the form sees nothing";
  form.SetKeyPreview(true);
  press(Qt::Key_B, "b");
  press(Qt::Key_Delete, "");
  press(Qt::Key_Escape, "");  // left by the box and passed to its parents: still seen once
  // The first A is missing because preview was still off. B arrives as its letter code 66, Delete
  // as 46 and Escape as 27, once each.
  EXPECT_EQ(seen, (std::vector<int>{'B', 46, 27}));
  EXPECT_EQ(text.Text(), "ab") << "typed keys still reach the box";
}

// A key that gives a character runs KeyDown, then KeyPress; its release runs KeyUp. The log joins
// the three handlers so that their order is checked too.
TEST_F(Forms, KeyPreviewGivesTypedCharactersAndReleasesToo) {
  forms::Form form("f");
  form.SetKeyPreview(true);
  std::vector<std::string> seen;
  form.KeyDown = [&](int& key, int shift) { seen.push_back("down " + std::to_string(key) + "/" + std::to_string(shift)); };
  form.KeyPress = [&](int& ascii) { seen.push_back("press " + std::to_string(ascii)); };
  form.KeyUp = [&](int& key, int shift) { seen.push_back("up " + std::to_string(key) + "/" + std::to_string(shift)); };
  QWidget* window = form.WindowHandle().widget;
  auto send = [window](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, const QString& typed) {
    QKeyEvent event(type, key, mods, typed);
    QApplication::sendEvent(window, &event);
  };
  send(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  send(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  send(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier, "");  // types nothing
  // Carries no text, like Page Down above, but still gives a KeyPress, with 27.
  send(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "");
  // The number after the slash is the shift state, where Ctrl counts 2: Ctrl with Page Down gives
  // "down 34/2" and no press.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 32/0", "press 32", "up 32/0", "down 34/2", "down 27/0", "press 27"}));
}

// A picture view covering its form, and the mouse events the window would give it.
struct PictureOnForm {
  // The form is sized first, because the picture takes its size from the form's inner area.
  PictureOnForm() {
    form.Move(0, 0, 6000, 4500);
    picture.Move(0, 0, form.ScaleWidth(), form.ScaleHeight());
  }
  // The point is in the view's own pixels, and the global position is worked out from it. By Qt's
  // rule, held is the state after the event: a press includes its own button, a release leaves it
  // out.
  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = picture.Handle().widget;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, mods);
    QApplication::sendEvent(target, &event);
  }
  // The order of these members matters. The picture is built from the form and the image, so both
  // must come before it; destruction runs in reverse and takes the picture first.
  forms::Form form{"f"};
  std::unique_ptr<graphics::Surface> image = graphics::Surface::ForScreen(200, 100);
  forms::SurfaceView picture{form, *image};
};

// The picture has no handlers here, so its mouse events go to the form. The positions arrive as
// the pixels sent, 10,20, although the form's scale is twips.
TEST_F(Forms, MouseOverThePictureReachesTheFormInTheOrderOfAClickAndADoubleClick) {
  PictureOnForm shown;
  forms::Form& form = shown.form;
  std::vector<std::string> seen;
  auto mouse = [&](const char* what) {
    // The returned handler outlives this call, so it holds its own copy of what; seen is held by
    // reference and lives to the end of the test.
    return [&seen, what](int button, int shift, double x, double y) {
      seen.push_back(std::string(what) + " " + std::to_string(button) + "/" + std::to_string(shift) + " " +
                     std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
  };
  form.MouseDown = mouse("down");
  form.MouseMove = mouse("move");
  form.MouseUp = mouse("up");
  form.Click = [&] { seen.push_back("click"); };
  form.DblClick = [&] { seen.push_back("dblclick"); };
  auto send = [&shown](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                       Qt::KeyboardModifiers mods) { shown.Send(type, at, button, held, mods); };
  send(QEvent::MouseMove, {10, 20}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  send(QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::RightButton, Qt::AltModifier);
  // A move has no button of its own, so the form reports the held one: "move 2/4", with 2 for the
  // right button and 4 for Alt.
  send(QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::RightButton, Qt::AltModifier);
  send(QEvent::MouseButtonRelease, {30, 40}, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  // Qt sends this in place of the second press, so the form reports dblclick with no down before
  // it. The release that follows gives an up and no further click.
  send(QEvent::MouseButtonDblClick, {30, 40}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  send(QEvent::MouseButtonRelease, {30, 40}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // On the form even the right button makes a click, and it comes after the up.
  EXPECT_EQ(seen, (std::vector<std::string>{"move 0/0 10,20", "down 2/4 10,20", "move 2/4 30,40", "up 2/0 30,40",
                                            "click", "dblclick", "up 1/0 30,40"}));
}

TEST_F(Forms, APictureViewWithHandlersTakesItsOwnPressesAndTheReleaseAfterADoubleClickIsNoClick) {
  PictureOnForm shown;
  forms::Form& form = shown.form;
  forms::SurfaceView& picture = shown.picture;
  std::vector<std::string> seen;
  // Stands here to catch a press that gets through to the form; "form down" must not appear in the
  // log.
  form.MouseDown = [&](int, int, double, double) { seen.push_back("form down"); };
  picture.MouseDown = [&](int button, int, double x, double y) {
    seen.push_back("down " + std::to_string(button) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  };
  picture.MouseUp = [&](int button, int, double, double) { seen.push_back("up " + std::to_string(button)); };
  picture.Click = [&] { seen.push_back("click"); };
  picture.DblClick = [&] { seen.push_back("dblclick"); };
  auto send = [&shown](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    shown.Send(type, at, button, held);
  };
  send(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton);
  // Unlike on the form, the right button on a picture view gives down and up but no click.
  send(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 10,20", "up 1", "click", "dblclick", "up 1", "down 2 5,5",
                                            "up 2"}));
}

TEST_F(Forms, APictureViewShowsItsPictureAndTheFormsBackgroundBeyondIt) {
  forms::Form form("f");
  form.Move(0, 0, 6000, 4500);
  const std::unique_ptr<graphics::Surface> image = graphics::Surface::ForScreen(50, 40);
  // Cls fills the surface with the back colour, so the colour has to be set before it.
  image->SetBackColor(graphics::Rgb(200, 10, 20));
  image->Cls();
  forms::SurfaceView picture(form, *image);
  picture.Move(0, 0, 100 * 15, 80 * 15);  // twice the picture each way
  QWidget* view = picture.Handle().widget;
  const QColor background = view->palette().color(view->backgroundRole());
  // If the two colours were equal, the pixel checks below could not tell the picture from the
  // background.
  ASSERT_NE(background, QColor(200, 10, 20));
  // Painted alone, as a repaint of the view paints it: nothing of the form is drawn beneath.
  const QImage shown = view->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(100, 80));
  // The last pixel of the 50 by 40 picture. The points after it are the first column to its right,
  // the first row below it and the far corner of the view.
  EXPECT_EQ(shown.pixelColor(49, 39), QColor(200, 10, 20));
  for (const QPoint at : {QPoint(50, 0), QPoint(0, 40), QPoint(99, 79)})
    EXPECT_EQ(shown.pixelColor(at), background) << at.x() << "," << at.y();
}

// The form is not shown here, so ActiveControl has to follow SetFocus without an active window on
// the screen.
TEST_F(Forms, FocusMovesByCodeAndTheFormReportsTheControlHoldingIt) {
  forms::Form form("f");
  forms::Panel panel(form);
  forms::TextBox text(form);
  forms::ListBox list(panel);
  forms::ComboBox combo(form);
  forms::CommandButton hidden(form, "hidden"), disabled(form, "disabled");
  hidden.SetVisible(false);
  disabled.SetEnabled(false);
  // Creating controls gives none of them the focus.
  EXPECT_EQ(form.ActiveControl(), nullptr);

  text.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &text);
  list.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &list) << "a control inside a panel";
  // Both calls must do nothing, neither moving the focus nor clearing it, so the list keeps it.
  hidden.SetFocus();
  disabled.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &list) << "hidden and disabled controls cannot take the focus";
  combo.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &combo);
}

// ShowModal would normally wait for a user. While a ModalScript is in place, a step of the script
// plays that part, and ShowModal returns once the form is hidden.
TEST_F(Forms, ModalFormsAreAnsweredByTheScriptWithoutBlocking) {
  forms::Form dialog("getfile");
  dialog.SetCaption("Open Portfolio File");
  forms::CommandButton ok(dialog, "OK");
  std::string answer;
  ok.Click = [&] {
    answer = "chosen";
    dialog.Hide();
  };
  forms::ModalScript script;
  // The step runs with the form already visible. Pressing OK runs its Click handler, which records
  // the answer and hides the dialog.
  script.Then([&](forms::Form& shown) {
    EXPECT_EQ(&shown, &dialog);
    EXPECT_TRUE(shown.Visible());
    ok.Press();
  });
  dialog.ShowModal();
  EXPECT_EQ(answer, "chosen");
  dialog.ShowModal();  // no step left: closed as by its close box
  EXPECT_FALSE(dialog.Visible());
  // The caption is noted at each showing, including the second, which had no step to answer it.
  EXPECT_EQ(script.shownCaptions, (std::vector<std::string>{"Open Portfolio File", "Open Portfolio File"}));
}

TEST_F(Forms, TimerTicksOnTheInterfaceThreadWhileEnabled) {
  forms::Timer timer(5, false);
  int ticks = 0;
  const auto thread = QThread::currentThread();
  // The second tick switches the timer off from inside its own handler, and no third may follow.
  timer.Tick = [&] {
    EXPECT_EQ(QThread::currentThread(), thread);
    if (++ticks == 2) timer.SetEnabled(false);
  };
  timer.SetEnabled(true);
  // Limits the wait to five seconds, so a timer that does not tick fails the test instead of
  // hanging it.
  QElapsedTimer clock;
  clock.start();
  while (ticks < 2 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(Forms, MessageBoxShowsTheCallersTitleTextIconAndButtons) {
  forms::DialogPrompter prompter;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  // Queued before MsgBox blocks, so it runs inside the message box's own event loop, when the box
  // is the active modal widget. The captured locals stay alive because MsgBox returns only after
  // the box is closed.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    // Comes last, as the click ends the box; what the test wants to know must be read before it.
    box->button(QMessageBox::No)->click();
  });
  const base::MsgResult result =
      base::MsgBox("Changes have been made to the portfolio.\rSave the changes?", base::MsgButtons::YesNoCancel,
                   base::MsgIcon::Question, "Vesk");
  EXPECT_EQ(result, base::MsgResult::No);
  EXPECT_EQ(title, "Vesk");
  // The caller's carriage return reaches the box as a line feed.
  EXPECT_EQ(text, "Changes have been made to the portfolio.\nSave the changes?");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, 3);
}

}  // namespace

namespace {

TEST_F(Forms, ToolTipsReachTheWidgetInTheirCodePage) {
  forms::Form form("f");
  forms::CommandButton button(form, "&Find");
  EXPECT_EQ(button.ToolTipText(), "");
  // The text is in a single-byte code page, where byte B1 is the plus-minus sign. The getter gives
  // the same bytes back, while the widget must hold the Unicode character U+00B1. The closing
  // bracket also ends the hex escape.
  button.SetToolTipText("lat (\xB1) offset");
  EXPECT_EQ(button.ToolTipText(), "lat (\xB1) offset");
  EXPECT_EQ(button.Handle().widget->toolTip(), QString::fromUtf8("lat (\u00B1) offset"));
  button.SetToolTipText("");
  EXPECT_TRUE(button.Handle().widget->toolTip().isEmpty());
}

}  // namespace
