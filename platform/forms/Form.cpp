/*
 * Keeps a form's frame in twips, borders and caption included, and matches it with a Qt window
 * measured in pixels. Setters change the fields and push them out through ApplyFrame; what the
 * user does comes back through FormWindow and two event filters into the User methods, which
 * update the fields and run the callbacks. A flag and a comparison of sizes keep changes made by
 * code from returning as the user's. ShowModal waits in an event loop of its own until Hide ends
 * it, and Unload, once not cancelled, finishes through Hide.
 */
#include "platform/forms/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "platform/forms/FormsImpl.h"
#include "platform/forms/ModalScript.h"
#include "platform/forms/Screen.h"

namespace forms {

namespace {

// Rounds to the nearest pixel: at 15 twips to the pixel, 4800 twips are 320 pixels and 4807 are
// 320 as well.
int ToPixels(int32_t twips, double twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

struct FrameChrome {
  int border = 0, caption = 0;
};
// What the frame adds around the window's widget, in pixels: nothing for a borderless form.
FrameChrome FramePixels(bool borderless) {
  return borderless ? FrameChrome{} : FrameChrome{kFrameBorderPixels, kCaptionPixels};
}

int32_t ToTwips(int pixels, double twipsPerPixel) {
  return static_cast<int32_t>(std::lround(pixels * twipsPerPixel));
}

// The top-level window; it reports what the user does to its form.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form) : m_form(form) {}
  bool applying = false;  // geometry set by code: no echo to the form

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The size reported is that of the widget without its frame; UserResized adds the frame again.
    if (!applying) m_form.UserResized(width(), height());
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    // For a window of its own, x() and y() include the frame, as does the position that ApplyFrame
    // hands to move.
    if (!applying) m_form.UserMoved(x(), y());
  }
  // The form decides: an ignored event leaves the window open.
  void closeEvent(QCloseEvent* event) override {
    if (m_form.UserClose()) event->accept();
    else event->ignore();
  }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
      WindowState state = WindowState::Normal;
      // Minimized is tested first because a maximized window that is then minimized carries both
      // flags.
      if (windowState() & Qt::WindowMinimized) state = WindowState::Minimized;
      else if (windowState() & Qt::WindowMaximized) state = WindowState::Maximized;
      m_form.UserStateChanged(state);
    } else if (event->type() == QEvent::ActivationChange && m_form.ActiveChanged) {
      m_form.ActiveChanged(isActiveWindow());
    }
  }

 private:
  Form& m_form;
};

// With key preview a form sees each key before the focused control inside it; a key that its
// KeyDown sets to 0 goes no further.
class KeyPreviewFilter : public QObject {
 public:
  // Belongs to the window and goes with it, though it is installed on the whole application and so
  // sees the events of other windows too.
  KeyPreviewFilter(Form& form, QWidget* window) : QObject(window), m_form(form), m_window(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !m_form.KeyPreview()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Lets pass what is not meant for a widget of this form, including events sent to objects that
    // are no widgets.
    if (!widget || widget->window() != m_window) return false;
    // A key the control leaves is passed on to its parents: the form has seen it already.
    if (event == m_lastEvent && m_lastWidget && widget != m_lastWidget && widget->isAncestorOf(m_lastWidget))
      return false;
    // The event's address is only compared, never followed. It is not enough alone, since a later
    // event may have the same address; hence the widget is kept too, and only a parent of it
    // counts as a repeat.
    m_lastEvent = event;
    m_lastWidget = widget;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = VirtualKey(key->key());
    const int shift = ShiftState(key->modifiers());
    // A release is reported but always goes on to the control, whatever KeyUp does with the code.
    if (!press) {
      if (code != 0) m_form.UserKeyUp(code, shift);
      return false;
    }
    if (code != 0) {
      // The code is passed by reference. When KeyDown has set it to 0 the event ends here, so
      // KeyPress does not run and the control gets nothing.
      m_form.UserKey(code, shift);
      if (code == 0) return true;
    }
    int typed = TypedCharacter(*key);
    if (typed == 0) return false;
    // The same rule for the character: KeyPress swallows it by setting it to 0. A key without a
    // character has left already.
    m_form.UserKeyPress(typed);
    return typed == 0;
  }

 private:
  Form& m_form;
  QWidget* m_window;
  const QEvent* m_lastEvent = nullptr;
  QPointer<QWidget> m_lastWidget;
};

// Reports the mouse over the inner area to the form, in the order the programs expect.
class MouseFilter : public QObject {
 public:
  MouseFilter(Form& form, QWidget* client) : QObject(client), m_form(form) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    Form::MouseAction action;
    switch (event->type()) {
      case QEvent::MouseButtonPress: action = Form::MouseAction::Down; break;
      case QEvent::MouseMove: action = Form::MouseAction::Move; break;
      case QEvent::MouseButtonRelease: action = Form::MouseAction::Up; break;
      case QEvent::MouseButtonDblClick: action = Form::MouseAction::DoubleClick; break;
      default: return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A press or release names its own button; a move the buttons held.
    const int button = static_cast<int>(action == Form::MouseAction::Move ? mouse->buttons().toInt()
                                                                           : mouse->button()) & 7;
    const QPointF at = mouse->position();
    m_form.UserMouse(action, button, ShiftState(mouse->modifiers()), at.x(), at.y());
    // The event is only watched, and the client widget still handles it.
    return false;
  }

 private:
  Form& m_form;
};

// The frame around a form that opens inside a main window's child area; null for a window of
// its own.
QMdiSubWindow* ChildFrame(const WidgetHandle& window) {
  return window.widget ? qobject_cast<QMdiSubWindow*>(window.widget->parentWidget()) : nullptr;
}

std::unique_ptr<WidgetHandle> MakeClient() {
  return HandleOf(new QWidget);
}

}  // namespace

// The client widget is made first, for the base class, and moved into the window here. The window
// has to be in m_window before ApplyFrame, which fetches it from there.
Form::Form(const std::string& name) : Container(MakeClient()), m_name(name), m_caption(name) {
  m_window = std::make_unique<WidgetHandle>();
  auto* window = new FormWindow(*this);
  m_window->widget = window;
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_window->menuBar = new QMenuBar(window);
  // The bar exists from the start but stays hidden until SetHasMenu. Its fixed height lets
  // ChromePixelsY count it without asking the widget.
  m_window->menuBar->setFixedHeight(kMenuBarPixels);
  m_window->menuBar->setVisible(false);
  layout->setMenuBar(m_window->menuBar);
  QWidget* client = ClientHandle().widget;
  client->setParent(window);
  layout->addWidget(client);
  window->setWindowTitle(ToQt(m_caption));
  window->setFont(ToQFont(m_font));
  // Qt sends a key to the focused widget first, so a filter on the window alone would see it too
  // late; this one sits on the application.
  QCoreApplication::instance()->installEventFilter(new KeyPreviewFilter(*this, window));
  // Moves without a button reach the form only when it asks for them.
  client->setMouseTracking(true);
  client->installEventFilter(new MouseFilter(*this, client));
  // The frame is ours to keep in twips; start with the screen's default window size.
  m_width = 4800;
  m_height = 3600;
  ApplyFrame();
}

Form::~Form() {
  // Takes the window's children with it: the menu bar, the client widget and both filters.
  if (m_window && m_window->widget) delete m_window->widget.data();
}

void Form::SetCaption(const std::string& caption) {
  m_caption = caption;
  m_window->widget->setWindowTitle(ToQt(caption));
}

// Puts the fields into effect without changing them and without running Resize. A window of its
// own is sized without its frame, a child's frame with it: 4800 twips at 15 to the pixel make the
// child's frame 320 wide, and the other window 320 less two borders.
void Form::ApplyFrame() {
  auto* window = WidgetOf<FormWindow>(*m_window);
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  const int outerW = ToPixels(m_width, tx), outerH = ToPixels(m_height, ty);
  const auto [border, caption] = FramePixels(m_borderless);
  const int innerW = std::max(0, outerW - 2 * border);
  const int innerH = std::max(0, outerH - 2 * border - caption);
  // Covers the events that Qt sends during the calls below. Those that come later are caught by
  // the comparison in UserResized.
  window->applying = true;
  if (QMdiSubWindow* sub = ChildFrame(*m_window)) {
    // A child window: its frame is placed in the main window's child area.
    sub->move(ToPixels(m_left, tx), ToPixels(m_top, ty));
    sub->resize(outerW, outerH);
  } else {
    window->move(ToPixels(m_left, tx), ToPixels(m_top, ty));
    window->resize(innerW, innerH);
  }
  window->applying = false;
}

void Form::SetLeft(int32_t twips) { m_left = twips; ApplyFrame(); }

void Form::CentreOn(const Form& owner) {
  // Half the difference in size goes on each side: an owner at 1000 and 6000 wide puts a form 4800
  // wide at 1600. A form larger than its owner sticks out evenly.
  m_left = owner.m_left + (owner.m_width - m_width) / 2;
  m_top = owner.m_top + (owner.m_height - m_height) / 2;
  ApplyFrame();
}
void Form::SetTop(int32_t twips) { m_top = twips; ApplyFrame(); }

// The one way for code to change the size. An unchanged size returns at once, so a Resize handler
// that sets the same size again does not start an endless round.
void Form::ApplySize(int32_t width, int32_t height) {
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  ApplyFrame();
  if (Resize) Resize();
}

void Form::SetWidth(int32_t twips) { ApplySize(twips, m_height); }
void Form::SetHeight(int32_t twips) { ApplySize(m_width, twips); }

// Takes the size of the inner area and adds borders, caption and menu bar, the same amounts that
// ScaleWidth and ScaleHeight take off.
void Form::SetInnerSize(int32_t width, int32_t height) {
  ApplySize(width + static_cast<int32_t>(std::lround(ChromePixelsX() * Screen::TwipsPerPixelX())),
            height + static_cast<int32_t>(std::lround(ChromePixelsY() * Screen::TwipsPerPixelY())));
}

void Form::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  m_left = left;
  m_top = top;
  ApplySize(width, height);
  // ApplySize does nothing when the size stays the same, so the new position needs this call of
  // its own.
  ApplyFrame();
}

int Form::ChromePixelsX() const { return m_borderless ? 0 : 2 * kFrameBorderPixels; }

// Unlike FramePixels this counts the menu bar, which lies inside the window's widget: it takes
// room from the inner area but not from the size given to the window. A borderless form can still
// have one.
int Form::ChromePixelsY() const {
  if (m_borderless) return m_hasMenu ? kMenuBarPixels : 0;
  return 2 * kFrameBorderPixels + kCaptionPixels + (m_hasMenu ? kMenuBarPixels : 0);
}

double Form::ScaleWidth() const {
  // A frame smaller than its borders gives 0, never a negative size.
  const double inner = m_width - ChromePixelsX() * Screen::TwipsPerPixelX();
  return std::max(0.0, inner) / TwipsPerUnit();
}

double Form::ScaleHeight() const {
  const double inner = m_height - ChromePixelsY() * Screen::TwipsPerPixelY();
  return std::max(0.0, inner) / TwipsPerUnit();
}

bool Form::SetFont(const FontSpec& font) {
  // A refused font leaves both the field and the window as they were.
  if (!FontCanBeSet(font)) return false;
  m_font = font;
  m_window->widget->setFont(ToQFont(font));
  return true;
}

void Form::SetState(WindowState state) {
  if (state == m_state) return;
  auto* window = WidgetOf<FormWindow>(*m_window);
  window->applying = true;
  if (state == WindowState::Minimized) window->setWindowState(Qt::WindowMinimized);
  else if (state == WindowState::Maximized) window->setWindowState(Qt::WindowMaximized);
  else window->setWindowState(Qt::WindowNoState);
  window->applying = false;
  // Qt may have reported the change already through changeEvent, which the flag does not hold
  // back. UserStateChanged ignores a state already in force, so Resize runs once either way.
  UserStateChanged(state);
}

void Form::SetFixedDialog(bool fixed) {
  QWidget* window = m_window->widget;
  // CustomizeWindowHint drops the default title bar buttons and leaves only the title.
  Qt::WindowFlags flags = fixed ? (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                                : Qt::Window;
  // Read before the flags change, because setting them hides the window.
  const bool shown = window->isVisible();
  window->setWindowFlags(flags);
  if (shown) window->show();
}

// Replaces the whole set of flags, so a later SetFixedDialog or SetTopMost builds on what is set
// here. The frame is applied again because the same outer size now leaves more for the widget.
void Form::SetBorderless(bool borderless) {
  m_borderless = borderless;
  QWidget* window = m_window->widget;
  const bool shown = window->isVisible();
  window->setWindowFlags(borderless ? (Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) : Qt::Window);
  ApplyFrame();
  if (shown) window->show();
}

void Form::SetTopMost(bool onTop) {
  QWidget* window = m_window->widget;
  const bool shown = window->isVisible();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  // Changing a flag hides a shown window; it comes back where it was, not activated.
  if (shown) {
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
}

bool Form::TopMost() const { return m_window->widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The outer height stays as it is; ScaleHeight shrinks by the height of the bar while the menu is
// on.
void Form::SetHasMenu(bool hasMenu) {
  m_hasMenu = hasMenu;
  m_window->menuBar->setVisible(hasMenu);
}

void Form::Show() {
  m_visible = true;
  // From here on Unload asks its handlers; a form never shown has nothing to unload.
  m_loaded = true;
  m_window->widget->show();
  if (QMdiSubWindow* sub = ChildFrame(*m_window)) sub->show();
}

void Form::ShowWithoutActivating() {
  QWidget* window = m_window->widget;
  window->setAttribute(Qt::WA_ShowWithoutActivating, true);
  Show();
  // The mark is taken back so that a later Show activates the window again.
  window->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void Form::SetIcon(int width, int height, const std::vector<uint32_t>& argb) {
  // Fewer pixels than width times height would let the image read past the end of the vector.
  if (width <= 0 || height <= 0 || argb.size() < size_t(width) * size_t(height)) return;
  const QImage image(reinterpret_cast<const uchar*>(argb.data()), width, height, qsizetype{width} * 4, QImage::Format_ARGB32);
  // The image above only borrows the caller's pixels; the copy has its own.
  m_window->widget->setWindowIcon(QIcon(QPixmap::fromImage(image.copy())));
}

void Form::ShowModal() {
  m_visible = true;
  m_loaded = true;
  // A scripted answer takes the place of the window and the loop: nothing is shown, and the form
  // is hidden unless the script has done so.
  if (ModalScript::Answer(*this)) {
    if (m_visible) Hide();
    return;
  }
  QWidget* window = m_window->widget;
  // A window manager keeps a window above the one it is transient for. Left to itself the toolkit
  // makes a dialog transient for the whole program, so a form opened from a modal form could go
  // under it, out of sight, while it holds the input: it is made the owner's own.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  // Set while the window is hidden, as Qt applies a change of modality only at the next show.
  window->setWindowModality(Qt::ApplicationModal);
  // Forces the native window into being; without it windowHandle() could be null on the next line.
  window->winId();
  window->windowHandle()->setTransientParent(owner != nullptr && owner != window ? owner->windowHandle() : nullptr);
  window->show();
  window->raise();
  window->activateWindow();
  QEventLoop loop;
  // Hide finds the loop through this pointer. The loop lives on the stack of this call, so the
  // pointer is cleared as soon as exec returns.
  m_window->modalLoop = &loop;
  loop.exec();
  m_window->modalLoop = nullptr;
  // A later plain Show must not block the other windows or stay tied to this owner.
  window->setWindowModality(Qt::NonModal);
  window->windowHandle()->setTransientParent(nullptr);
}

void Form::Hide() {
  m_visible = false;
  m_window->widget->hide();
  if (QMdiSubWindow* sub = ChildFrame(*m_window)) sub->hide();
  // Only marks the loop to end: ShowModal goes on after the handler that called Hide has returned.
  if (m_window->modalLoop) m_window->modalLoop->quit();
}

Control* Form::ActiveControl() const {
  QWidget* window = m_window->widget;
  // The window remembers its focus widget while another window is active, so the answer does not
  // depend on this one being in front.
  return ControlOf(window->focusWidget(), window);
}

void Form::Activate() {
  if (QMdiSubWindow* sub = ChildFrame(*m_window)) {
    // Inside a main window the child area decides which form is active, so the request goes there.
    sub->mdiArea()->setActiveSubWindow(sub);
    return;
  }
  m_window->widget->raise();
  m_window->widget->activateWindow();
}

// Paints before it returns, so progress shows even in a long run that handles no events.
void Form::Refresh() { m_window->widget->repaint(); }

// True when the form is unloaded or on its way, false only when QueryUnload cancels. While
// UnloadEvent runs, m_unloading makes a second call from its handler return at once. Hide comes
// after the event and also ends a modal loop.
bool Form::Unload() {
  if (m_unloading || !m_loaded) return true;
  bool cancel = false;
  if (QueryUnload) QueryUnload(cancel);
  if (cancel) return false;
  if (!m_loaded) return true;  // the close request has unloaded the form itself
  m_unloading = true;
  if (UnloadEvent) UnloadEvent();
  Hide();
  m_loaded = false;
  m_unloading = false;
  return true;
}

// The comparison also protects the exact twips: a width of 4807 at 15 to the pixel shows as 320
// pixels, and taking that echo for the user's would turn it into 4800.
void Form::UserResized(int width, int height) {
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  const auto [border, caption] = FramePixels(m_borderless);
  // A size that rounds to the one in force is the echo of our own change.
  if (width == std::max(0, ToPixels(m_width, tx) - 2 * border) &&
      height == std::max(0, ToPixels(m_height, ty) - 2 * border - caption))
    return;
  m_width = ToTwips(width + 2 * border, tx);
  m_height = ToTwips(height + 2 * border + caption, ty);
  if (Resize) Resize();
}

void Form::UserMoved(int left, int top) {
  m_left = ToTwips(left, Screen::TwipsPerPixelX());
  m_top = ToTwips(top, Screen::TwipsPerPixelY());
}

bool Form::UserClose() {
  // A window whose form is not loaded may close without questions.
  if (!m_loaded) return true;
  return Unload();
}

// The handler may change the code through the reference; KeyPreviewFilter looks at it afterwards.
void Form::UserKey(int& keyCode, int shift) {
  if (m_keyPreview && KeyDown) KeyDown(keyCode, shift);
}

void Form::UserKeyPress(int& keyAscii) {
  if (m_keyPreview && KeyPress) KeyPress(keyAscii);
}

void Form::UserKeyUp(int& keyCode, int shift) {
  if (m_keyPreview && KeyUp) KeyUp(keyCode, shift);
}

// MouseUp runs before Click. Qt sends a double click in place of the second press, so that press
// runs DblClick and no MouseDown.
void Form::UserMouse(MouseAction action, int button, int shift, double x, double y) {
  switch (action) {
    case MouseAction::Down:
      m_clicks.Press();
      if (MouseDown) MouseDown(button, shift, x, y);
      break;
    case MouseAction::Move:
      if (MouseMove) MouseMove(button, shift, x, y);
      break;
    case MouseAction::Up:
      if (MouseUp) MouseUp(button, shift, x, y);
      // Release is called first so that the press is finished even when no Click handler is set.
      if (m_clicks.Release() && Click) Click();
      break;
    case MouseAction::DoubleClick:
      m_clicks.DoubleClick();
      if (DblClick) DblClick();
      break;
  }
}

// Both SetState and the window report here, and a state already in force ends at once. The field
// is set before Resize, so its handler sees the new state.
void Form::UserStateChanged(WindowState state) {
  if (state == m_state) return;
  m_state = state;
  if (Resize) Resize();
}

}  // namespace forms
