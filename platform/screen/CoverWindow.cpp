/*
 * Copies the root window's contents into a pixmap, shows it as the background of a window over the
 * whole virtual screen, and lets the owner draw on it and read input from it. Open does everything
 * in a fixed order: the copy first, then the cover window, then both grabs and the focus. After
 * that the owner polls TakeEvents and calls the drawing methods, which send their requests and
 * flush at once. All of it shares the single connection that belongs to the Display held in Impl,
 * and coordinates are relative to the cover except inside WindowAt, which works in root
 * coordinates.
 */
#include "platform/screen/CoverWindow.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/screen/DisplayImpl.h"
#include "platform/screen/HotKeys.h"

namespace screen {

namespace {

// Glyphs of the X cursor font.
constexpr uint16_t kCrosshairGlyph = 34;
constexpr uint16_t kArrowGlyph = 68;
// The cover window selects all of these. A pointer grab accepts only pointer events, so Grab and
// SetPointerShape strip the key and focus bits.
constexpr uint32_t kEvents = XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_KEY_PRESS |
                             XCB_EVENT_MASK_FOCUS_CHANGE;

// The virtual-key code of a key symbol; "+" is the + key (187) on layouts where it has a key of its
// own, as "=" is where it is the shifted symbol.
int VirtualKey(uint32_t keysym) { return keysym == '+' ? 187 : int(VirtualKeyOfKeySym(keysym)); }

}  // namespace

// Holds the display and every server resource of the cover. An id of 0 means not created yet, so
// the destructor also works for an Impl that Open abandons halfway.
struct CoverWindow::Impl {
  std::unique_ptr<Display> display;
  // Borrowed from display. The destructor's body runs before the members are destroyed, so the
  // connection is still there when the resources are released.
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  Rect area;
  xcb_window_t window = 0;
  xcb_pixmap_t picture = 0;
  xcb_gcontext_t xorGc = 0;
  xcb_gcontext_t textGc = 0;
  xcb_font_t font = 0;
  // Metrics to fall back on when the server does not answer the font query.
  int32_t charWidth = 6, ascent = 10, descent = 3;
  xcb_cursor_t crosshair = 0, arrow = 0, hidden = 0;
  xcb_keycode_t minKeycode = 0;
  uint8_t symsPerCode = 0;
  // One flat table with symsPerCode entries for each keycode, starting at minKeycode.
  std::vector<xcb_keysym_t> keysyms;

  ~Impl() {
    if (c == nullptr) return;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    if (window != 0) xcb_destroy_window(c, window);
    if (picture != 0) xcb_free_pixmap(c, picture);
    for (xcb_cursor_t cursor : {crosshair, arrow, hidden}) {
      if (cursor != 0) xcb_free_cursor(c, cursor);
    }
    if (font != 0) xcb_close_font(c, font);
    xcb_flush(c);
  }

  // In the cursor font each shape is followed by its mask, hence glyph + 1. The colours are black
  // for the shape and white for its outline.
  xcb_cursor_t GlyphCursor(xcb_font_t cursorFont, uint16_t glyph) const {
    const xcb_cursor_t cursor = xcb_generate_id(c);
    xcb_create_glyph_cursor(c, cursor, cursorFont, cursorFont, glyph, uint16_t(glyph + 1), 0, 0, 0, 0xFFFF, 0xFFFF,
                            0xFFFF);
    return cursor;
  }

  void MakeCursors() {
    // The server keeps the finished cursors independently of the font, so the font is closed as
    // soon as both are made.
    const xcb_font_t cursorFont = xcb_generate_id(c);
    xcb_open_font(c, cursorFont, 6, "cursor");
    crosshair = GlyphCursor(cursorFont, kCrosshairGlyph);
    arrow = GlyphCursor(cursorFont, kArrowGlyph);
    xcb_close_font(c, cursorFont);
    // Cursor pixmaps must have a depth of 1. The same one serves as source and mask and can be
    // freed once the cursor exists.
    const xcb_pixmap_t empty = xcb_generate_id(c);
    xcb_create_pixmap(c, 1, empty, root, 1, 1);
    hidden = xcb_generate_id(c);
    xcb_create_cursor(c, hidden, empty, empty, 0, 0, 0, 0, 0, 0, 0, 0);
    xcb_free_pixmap(c, empty);
  }

  // Reads the table for all keycodes once, while the cover opens. Without a reply symsPerCode
  // stays 0, and KeyOf then answers 0 for every key.
  void ReadKeyboardMapping() {
    const xcb_setup_t* setup = xcb_get_setup(c);
    minKeycode = setup->min_keycode;
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    Reply<xcb_get_keyboard_mapping_reply_t> r(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, minKeycode, count), nullptr));
    if (r == nullptr) return;
    symsPerCode = r->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.get());
    keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r.get()));
  }

  int KeyOf(xcb_keycode_t code) const {
    // The plain symbol first, then the shifted one ("+" is Shift and "=" on many layouts).
    for (uint8_t column = 0; column < std::min<uint8_t>(symsPerCode, 2); ++column) {
      // With minKeycode 8 and 7 symbols per code, keycode 24 starts at 16 * 7 = 112, and its
      // shifted symbol is at 113. A code below minKeycode wraps to a huge index, which the next
      // line rejects.
      const size_t at = size_t(code - minKeycode) * symsPerCode + column;
      if (code >= minKeycode && at < keysyms.size()) {
        if (const int key = VirtualKey(keysyms[at]); key != 0) return key;
      }
    }
    return 0;
  }

  // Takes both grabs or neither, trying up to 50 times with 10 ms between tries, so it gives up
  // after about half a second plus the round trips.
  bool Grab() {
    // A cover that was just mapped may not be viewable yet, and another program may let go soon.
    for (int attempt = 0; attempt < 50; ++attempt) {
      Reply<xcb_grab_pointer_reply_t> p(xcb_grab_pointer_reply(
          c,
          xcb_grab_pointer(c, 0, window, uint16_t(kEvents & ~XCB_EVENT_MASK_KEY_PRESS & ~XCB_EVENT_MASK_FOCUS_CHANGE),
                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, crosshair, XCB_CURRENT_TIME),
          nullptr));
      Reply<xcb_grab_keyboard_reply_t> k(xcb_grab_keyboard_reply(
          c, xcb_grab_keyboard(c, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
      if (p != nullptr && k != nullptr && p->status == XCB_GRAB_STATUS_SUCCESS && k->status == XCB_GRAB_STATUS_SUCCESS) {
        return true;
      }
      // One of the two may have succeeded. It is released before waiting so that a half-held input
      // does not lock out the user or the other program.
      xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
      xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The window's rectangle in root coordinates, or nothing when it is gone, not viewable or
  // input-only, since an input-only window shows nothing to pick.
  std::optional<Rect> RectOf(xcb_window_t w) const {
    Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    if (a == nullptr || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) {
      return std::nullopt;
    }
    return display->WindowRect(w);
  }
};

CoverWindow::CoverWindow(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
CoverWindow::~CoverWindow() = default;

// An error return at any step destroys impl, which takes down the cover and whatever it had
// grabbed.
base::Result<std::unique_ptr<CoverWindow>, ScreenError> CoverWindow::Open() {
  auto display = Display::Open();
  if (!display) return display.error();
  auto impl = std::make_unique<Impl>();
  impl->display = std::move(display.value());
  const Display::Impl& d = impl->display->Internals();
  xcb_connection_t* c = impl->c = d.conn;
  impl->root = d.screen->root;
  // Read once and kept: the size of the picture and all later conversions between cover and root
  // coordinates rest on this value.
  impl->area = impl->display->VirtualScreen();
  const uint16_t width = uint16_t(impl->area.right - impl->area.left);
  const uint16_t height = uint16_t(impl->area.bottom - impl->area.top);

  // The picture, with every window above the desktop in it.
  impl->picture = xcb_generate_id(c);
  // The pixmap needs the root's depth, both for copying from the root and for serving as the
  // background of a window of that depth.
  xcb_create_pixmap(c, d.screen->root_depth, impl->picture, impl->root, width, height);
  const xcb_gcontext_t copyGc = xcb_generate_id(c);
  // By default a copy from the root leaves out what its child windows cover. The copy must also
  // come before the cover is mapped, or the cover would be in its own picture.
  const uint32_t copyValues[] = {XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS};
  xcb_create_gc(c, copyGc, impl->root, XCB_GC_SUBWINDOW_MODE, copyValues);
  xcb_copy_area(c, impl->root, impl->picture, copyGc, int16_t(impl->area.left), int16_t(impl->area.top), 0, 0, width,
                height);
  xcb_free_gc(c, copyGc);

  impl->MakeCursors();
  impl->ReadKeyboardMapping();
  impl->window = xcb_generate_id(c);
  // Override-redirect: no window manager frames or moves it.
  const uint32_t values[] = {impl->picture, 1, kEvents};
  // The values follow the order of their mask bits: background pixmap, override-redirect, event
  // mask. With the picture as background, the server repaints the cover by itself, and Restore
  // only has to clear.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, impl->window, impl->root, int16_t(impl->area.left),
                    int16_t(impl->area.top), width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, d.screen->root_visual,
                    XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  xcb_map_window(c, impl->window);
  const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
  xcb_configure_window(c, impl->window, XCB_CONFIG_WINDOW_STACK_MODE, above);

  impl->xorGc = xcb_generate_id(c);
  // XOR with 0xFFFFFF flips all 24 colour bits: 0x123456 becomes 0xEDCBA9, and a second pass turns
  // it back.
  const uint32_t xorValues[] = {XCB_GX_XOR, 0xFFFFFF, 1};
  xcb_create_gc(c, impl->xorGc, impl->window, XCB_GC_FUNCTION | XCB_GC_FOREGROUND | XCB_GC_LINE_WIDTH, xorValues);
  impl->font = xcb_generate_id(c);
  xcb_open_font(c, impl->font, 5, "fixed");
  impl->textGc = xcb_generate_id(c);
  const uint32_t textValues[] = {0xFFFFFF, 0x000000, impl->font};
  xcb_create_gc(c, impl->textGc, impl->window, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_FONT, textValues);
  // A width of at least 1 keeps TextSize from reporting zero width for text that is not empty.
  if (Reply<xcb_query_font_reply_t> f(xcb_query_font_reply(c, xcb_query_font(c, impl->font), nullptr)); f != nullptr) {
    impl->charWidth = std::max<int32_t>(f->max_bounds.character_width, 1);
    impl->ascent = f->font_ascent;
    impl->descent = f->font_descent;
  }
  // The grabs need a viewable window, so this comes after mapping.
  if (!impl->Grab()) {
    return base::Error<ScreenError>{ScreenError::ConnectionFailed,
                                    "Another program holds the pointer or the keyboard.", {}};
  }
  // The server refuses the focus to a window that is not viewable; the successful grab has shown
  // that the cover is. Should the cover go away, the focus reverts to the window under the
  // pointer.
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, impl->window, XCB_CURRENT_TIME);
  xcb_flush(c);
  return std::unique_ptr<CoverWindow>(new CoverWindow(std::move(impl)));
}

Rect CoverWindow::Area() const { return m->area; }

int CoverWindow::Descriptor() const { return xcb_connection_has_error(m->c) ? -1 : xcb_get_file_descriptor(m->c); }

// Drains what has arrived without waiting and returns it in order of arrival; the list is empty
// when nothing was pending.
std::vector<CoverEvent> CoverWindow::TakeEvents() {
  std::vector<CoverEvent> events;
  while (xcb_generic_event_t* raw = xcb_poll_for_event(m->c)) {
    std::unique_ptr<xcb_generic_event_t, FreeDeleter> e(raw);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    switch (e->response_type & 0x7F) {
      case XCB_MOTION_NOTIFY: {
        const auto* motion = reinterpret_cast<const xcb_motion_notify_event_t*>(raw);
        events.push_back({CoverEvent::Kind::Motion, {motion->event_x, motion->event_y}, 0, 0});
        break;
      }
      case XCB_BUTTON_PRESS: {
        const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(raw);
        uint32_t flags = 0;
        const uint16_t held = press->state;
        // The state field describes the moment before the press, so the pressed button has to be
        // added from detail. A left press with Shift held gives 1 | 4 = 5.
        if ((held & XCB_BUTTON_MASK_1) != 0 || press->detail == 1) flags |= 1;
        if ((held & XCB_BUTTON_MASK_3) != 0 || press->detail == 3) flags |= 2;
        if ((held & XCB_MOD_MASK_SHIFT) != 0) flags |= 4;
        if ((held & XCB_MOD_MASK_CONTROL) != 0) flags |= 8;
        if ((held & XCB_BUTTON_MASK_2) != 0 || press->detail == 2) flags |= 16;
        // The wheel is no button of the picks.
        if (press->detail <= 3) events.push_back({CoverEvent::Kind::Press, {press->event_x, press->event_y}, flags, 0});
        break;
      }
      case XCB_KEY_PRESS: {
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(raw);
        // A key without a known code is still reported, with key 0.
        events.push_back({CoverEvent::Kind::Key, {key->event_x, key->event_y}, 0, m->KeyOf(key->detail)});
        break;
      }
      case XCB_FOCUS_OUT: {
        // The cover's own grabs move the focus too; only another window taking it counts.
        const auto* focus = reinterpret_cast<const xcb_focus_out_event_t*>(raw);
        if (focus->mode == XCB_NOTIFY_MODE_NORMAL) events.push_back({CoverEvent::Kind::FocusLost, {}, 0, 0});
        break;
      }
      default: break;
    }
  }
  return events;
}

// Without a reply this gives (0, 0), which cannot be told from the top left corner.
CoverPoint CoverWindow::Pointer() const {
  Reply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(m->c, xcb_query_pointer(m->c, m->window), nullptr));
  return r != nullptr ? CoverPoint{r->win_x, r->win_y} : CoverPoint{};
}

// Clearing paints the window's background, which is the picture, so it removes labels and inverted
// lines alike.
void CoverWindow::Restore(const Rect& rect) {
  xcb_clear_area(m->c, 0, m->window, int16_t(rect.left), int16_t(rect.top), uint16_t(std::max(rect.right - rect.left, 0)),
                 uint16_t(std::max(rect.bottom - rect.top, 0)));
  xcb_flush(m->c);
}

// To erase a shape, pass the same points and pen width again. A negative width becomes 0, which X
// draws as its thinnest line.
void CoverWindow::XorLines(const std::vector<CoverPoint>& points, int penWidth) {
  if (points.empty()) return;
  const uint32_t width = uint32_t(std::max(penWidth, 0));
  xcb_change_gc(m->c, m->xorGc, XCB_GC_LINE_WIDTH, &width);
  std::vector<xcb_point_t> line;
  for (const CoverPoint& p : points) line.push_back({int16_t(p.x), int16_t(p.y)});
  // A closed outline would invert its first corner twice, as separate segments do: draw it as one
  // line so that every pixel is inverted once.
  xcb_poly_line(m->c, XCB_COORD_MODE_ORIGIN, m->window, m->xorGc, uint32_t(line.size()), line.data());
  xcb_flush(m->c);
}

// Counts bytes, one per character: with the fallback metrics, 5 characters measure 30 by 13.
CoverPoint CoverWindow::TextSize(const std::string& text) const {
  return {int32_t(text.size()) * m->charWidth, m->ascent + m->descent};
}

void CoverWindow::DrawLabel(CoverPoint at, const std::string& text) {
  // The request holds the length in one byte, so longer text is cut. Unlike the inverted lines, a
  // label overwrites the picture and goes away only through Restore. X places text by its
  // baseline, hence the added ascent.
  const std::string shown = text.substr(0, 255);
  xcb_image_text_8(m->c, uint8_t(shown.size()), m->window, m->textGc, int16_t(at.x), int16_t(at.y + m->ascent),
                   shown.c_str());
  xcb_flush(m->c);
}

// The server reports the jump as motion, just as if the user had moved the pointer.
void CoverWindow::MovePointer(CoverPoint to) {
  xcb_warp_pointer(m->c, XCB_NONE, m->window, 0, 0, 0, 0, int16_t(to.x), int16_t(to.y));
  xcb_flush(m->c);
}

void CoverWindow::SetPointerShape(PointerShape shape) {
  const xcb_cursor_t cursor = shape == PointerShape::Crosshair ? m->crosshair
                              : shape == PointerShape::Arrow   ? m->arrow
                                                               : m->hidden;
  // While the pointer is grabbed the grab decides the cursor, so the grab is changed and not the
  // window. The event mask is replaced along with it and must therefore match the one in Grab.
  xcb_change_active_pointer_grab(m->c, cursor, XCB_CURRENT_TIME,
                                 uint16_t(kEvents & ~XCB_EVENT_MASK_KEY_PRESS & ~XCB_EVENT_MASK_FOCUS_CHANGE));
  xcb_flush(m->c);
}

std::optional<CoverWindow::WindowHit> CoverWindow::WindowAt(CoverPoint at) const {
  // Into root coordinates, which RectOf uses: with the area starting at -1920, cover x 100 is root
  // x -1820.
  const int32_t x = at.x + m->area.left, y = at.y + m->area.top;
  std::optional<WindowHit> hit;
  // Down through the shown windows under the point, the topmost of each level first.
  for (xcb_window_t parent = m->root;;) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m->c, xcb_query_tree(m->c, parent), nullptr));
    // The window may close during the walk; the hit found so far then stands.
    if (tree == nullptr) break;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    std::optional<WindowHit> found;
    // The server lists children from bottom to top, so the loop runs backwards.
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0 && !found; --i) {
      // The cover lies on top and contains every point, so it would otherwise hide all real
      // windows.
      if (children[i] == m->window) continue;
      const std::optional<Rect> r = m->RectOf(children[i]);
      // Right and bottom edges are exclusive, so a point on the border of two adjoining windows
      // belongs to one of them.
      if (r && x >= r->left && x < r->right && y >= r->top && y < r->bottom) found = WindowHit{children[i], *r};
    }
    if (!found) break;
    hit = found;
    parent = found->window;
  }
  if (hit) {
    hit->rect = {hit->rect.left - m->area.left, hit->rect.top - m->area.top, hit->rect.right - m->area.left,
                 hit->rect.bottom - m->area.top};
  }
  return hit;
}

}  // namespace screen
