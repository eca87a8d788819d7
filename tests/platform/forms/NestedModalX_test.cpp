// A modal form opened from a modal form, on a real X display: the X server shows it above its
// parent and painted, with its parent named as the window to keep it above, a key typed on the
// display reaches it, and its closing gives control back to the parent.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "tests/platform/screen/PatternWindow.h"

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The X server as a client other than the forms sees it.
class XServer {
 public:
  XServer() : m_x(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(m_x) == 0) m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
  }
  ~XServer() { xcb_disconnect(m_x); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool Connected() const { return m_root != 0; }

  // Where window stands among the root's children, counted from the bottom of the stack; -1 when
  // it is not one of them.
  long StackPlace(xcb_window_t window) const {
    ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, m_root), nullptr), &std::free);
    if (!tree) return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const xcb_window_t* end = children + xcb_query_tree_children_length(tree.get());
    const xcb_window_t* found = std::find(children, end, window);
    return found == end ? -1 : found - children;
  }
  bool Viewable(xcb_window_t window) const {
    ReplyPtr<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, window), nullptr), &std::free);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
  }
  // The window a window manager is told to keep this one above (WM_TRANSIENT_FOR), 0 when none.
  xcb_window_t TransientFor(xcb_window_t window) const {
    ReplyPtr<xcb_get_property_reply_t> p(
        xcb_get_property_reply(
            m_x, xcb_get_property(m_x, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!p || xcb_get_property_value_length(p.get()) < 4) return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(p.get()));
  }
  // The pixel the screen shows at (x, y), 0x00RRGGBB; ~0 when it cannot be read.
  uint32_t PixelAt(int x, int y) const {
    ReplyPtr<xcb_get_image_reply_t> image(
        xcb_get_image_reply(m_x,
                            xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(x),
                                          static_cast<int16_t>(y), 1, 1, ~0u),
                            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 4) return ~0u;
    const uint8_t* p = xcb_get_image_data(image.get());
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  }

 private:
  xcb_connection_t* m_x;
  xcb_window_t m_root = 0;
};

xcb_window_t WindowOf(const forms::Form& form) { return static_cast<xcb_window_t>(form.WindowHandle().widget->winId()); }

// The centre of a control on the screen, in pixels.
QPoint CentreOf(const forms::Control& control) {
  const QWidget* widget = control.Handle().widget;
  return widget->mapToGlobal(widget->rect().center());
}

TEST(NestedModalOnX, AModalFormOpenedFromAModalFormIsShownAbovePaintedAndAnsweredByAKey) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  forms::EnsureApplication();
  XServer server;
  ASSERT_TRUE(server.Connected());

  // The two forms overlap as a legend dialog and its time dialog do, both at the screen's corner.
  forms::Form outer("outer"), inner("inner");
  outer.SetCaption("Legend Options");
  outer.SetFixedDialog(true);
  outer.Move(0, 0, 8835, 6405);
  forms::TextBox day(outer);
  day.Move(240, 600, 1800, 315);
  inner.SetCaption("Select Time");
  inner.SetFixedDialog(true);
  inner.Move(0, 0, 6165, 4095);
  inner.SetKeyPreview(true);
  // A patch of a colour nothing else shows, so a pixel of it is the inner form's own painting.
  constexpr uint32_t kPatch = 0x2040C0;  // red + 256 green + 65536 blue
  forms::Label patch(inner, "");
  patch.Move(1500, 1000, 1500, 1000);
  patch.SetBackColor(kPatch);
  int innerKey = 0;
  inner.KeyDown = [&](int& keyCode, int) {
    innerKey = keyCode;
    if (keyCode == 13) inner.Hide();
  };
  // The time box opens its dialog on the press of the button, as the program's does.
  bool innerReturned = false;
  day.Click = [&] {
    inner.ShowModal();
    innerReturned = true;
    outer.Hide();
  };

  // The X server's view while the nested form is up, polled from the event loop until it shows
  // the form painted above its parent; then Enter is typed on the display.
  bool above = false, painted = false;
  xcb_window_t transientFor = 0;
  uint32_t shown = 0;
  bool clicked = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  forms::Timer probe(20, true);
  probe.Tick = [&] {
    if (std::chrono::steady_clock::now() > deadline) {
      probe.SetEnabled(false);
      inner.Hide();
      outer.Hide();
      return;
    }
    if (!clicked) {
      if (!server.Viewable(WindowOf(outer))) return;
      const QPoint at = CentreOf(day);
      clicked = xtest::XDoTool({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
      return;
    }
    if (!inner.Visible() || !server.Viewable(WindowOf(inner))) return;
    above = server.StackPlace(WindowOf(inner)) > server.StackPlace(WindowOf(outer));
    transientFor = server.TransientFor(WindowOf(inner));
    const QPoint at = CentreOf(patch);
    shown = server.PixelAt(at.x(), at.y());
    painted = shown == ((kPatch & 0xFF) << 16 | (kPatch & 0xFF00) | kPatch >> 16);
    if (above && painted) {
      probe.SetEnabled(false);
      xtest::XDoTool({"key", "Return"});
    }
  };
  outer.ShowModal();

  EXPECT_TRUE(clicked);
  EXPECT_TRUE(above) << "the nested form is not above its parent";
  // What keeps it there under a window manager.
  EXPECT_EQ(transientFor, WindowOf(outer)) << "the nested form is not kept above its parent";
  EXPECT_TRUE(painted) << "the nested form's patch shows " << std::hex << shown;
  EXPECT_EQ(innerKey, 13);
  EXPECT_TRUE(innerReturned);
}

}  // namespace
