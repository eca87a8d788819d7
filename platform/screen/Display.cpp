/*
 * Opens the X display, answers questions about its monitors, windows, pointer and cursor, copies
 * areas of the screen into memory and frames an area with four thin windows. Display::Open accepts
 * only screens with 32-bit BGRA pixels, and the rest of the code relies on that layout. It also
 * records which extensions are present, and the later methods choose their path by those flags.
 * ScreenGrabber and FrameOverlay keep a pointer to the Display's internals and use its connection
 * even in their destructors, so the Display must outlive both. A failed request shows as a null
 * reply, which the queries turn into an empty, false or fallback result.
 */
#include "platform/screen/Display.h"

#include "platform/screen/DisplayImpl.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace screen {

namespace {

base::Error<ScreenError> Failure(ScreenError kind, std::string message) {
  return {kind, std::move(message), {}};
}

// Looks through the visuals of every depth. The result points into the connection's setup data, so
// it is valid only while the connection is open and must not be freed.
xcb_visualtype_t* FindVisual(const xcb_screen_t* screen, xcb_visualid_t id) {
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
      if (v.data->visual_id == id) return v.data;
    }
  }
  return nullptr;
}

// Has to come before any request of the extension, because xcb shuts the connection down when an
// absent extension is used. The data belongs to the connection and is not freed here.
bool HasExtension(xcb_connection_t* c, xcb_extension_t* extension) {
  const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, extension);
  return data != nullptr && data->present;
}

}  // namespace

Display::Display(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
Display::~Display() = default;

base::Result<std::unique_ptr<Display>, ScreenError> Display::Open() {
  // Read only to tell the failures apart and to name the display in messages; xcb_connect looks at
  // DISPLAY itself.
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0') {
      return Failure(ScreenError::WaylandOnly,
                     "Screen recording needs an X display, and this Wayland session offers none. "
                     "Start the recorder where XWayland runs, with DISPLAY set.");
    }
    return Failure(ScreenError::NoDisplay, "Screen recording needs an X display, and DISPLAY is not set.");
  }
  auto impl = std::make_unique<Impl>();
  int screenNumber = 0;
  impl->conn = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns an object even when it fails, so the error has to be asked for.
  if (xcb_connection_has_error(impl->conn)) {
    return Failure(ScreenError::ConnectionFailed, std::string("Cannot open the X display ") + name + ".");
  }
  const xcb_setup_t* setup = xcb_get_setup(impl->conn);
  auto roots = xcb_setup_roots_iterator(setup);
  // Steps to the screen that DISPLAY names: ":0.1" gives screenNumber 1 and one step. Running out
  // of roots means that there is no such screen.
  for (int i = 0; i < screenNumber && roots.rem; ++i) xcb_screen_next(&roots);
  if (!roots.rem) return Failure(ScreenError::ConnectionFailed, std::string("The X display ") + name + " has no such screen.");
  impl->screen = roots.data;

  // Storage size differs from depth: a screen of depth 24 usually keeps each pixel in 32 bits.
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
    if (f.data->depth == impl->screen->root_depth) impl->bitsPerPixel = f.data->bits_per_pixel;
  }
  const xcb_visualtype_t* visual = FindVisual(impl->screen, impl->screen->root_visual);
  // Frames are read as BGRA bytes; other layouts would need a converter of their own.
  if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR || impl->bitsPerPixel != 32 ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) {
    return Failure(ScreenError::UnsupportedDepth,
                   "Screen recording needs a true-colour display of 24 or 32 bits per pixel.");
  }

  xcb_connection_t* c = impl->conn;
  if (HasExtension(c, &xcb_shm_id)) {
    Reply<xcb_shm_query_version_reply_t> r(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
    impl->shm = r != nullptr;
  }
  if (HasExtension(c, &xcb_xfixes_id)) {
    // XFixes expects the client to state its version before other requests. The cursor image has
    // been there since version 1, so any answer from 1 up will do.
    Reply<xcb_xfixes_query_version_reply_t> r(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    impl->xfixes = r != nullptr && r->major_version >= 1;
  }
  if (HasExtension(c, &xcb_randr_id)) {
    Reply<xcb_randr_query_version_reply_t> r(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    // Monitor lists came with RandR 1.5: 1.4 is refused, 1.5 and 2.0 pass.
    impl->randr = r != nullptr && (r->major_version > 1 || r->minor_version >= 5);
  }
  return std::unique_ptr<Display>(new Display(std::move(impl)));
}

// The smallest box around all active monitors, or the whole root window when RandR is too old,
// does not answer or lists no monitor. Monitors of 1920x1080 at (0, 0) and 1280x1024 at (1920, 0)
// give 0, 0, 3200, 1080.
Rect Display::VirtualScreen() const {
  Rect box{0, 0, m->screen->width_in_pixels, m->screen->height_in_pixels};
  if (!m->randr) return box;
  Reply<xcb_randr_get_monitors_reply_t> r(xcb_randr_get_monitors_reply(
      m->conn, xcb_randr_get_monitors(m->conn, m->screen->root, 1), nullptr));
  if (r == nullptr) return box;
  // Starts inside out so that the first monitor replaces all four edges. The count below keeps
  // these extremes from being returned.
  Rect monitors{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  int count = 0;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
    const xcb_randr_monitor_info_t& info = *it.data;
    monitors.left = std::min<int32_t>(monitors.left, info.x);
    monitors.top = std::min<int32_t>(monitors.top, info.y);
    monitors.right = std::max<int32_t>(monitors.right, info.x + info.width);
    monitors.bottom = std::max<int32_t>(monitors.bottom, info.y + info.height);
    ++count;
  }
  return count > 0 ? monitors : box;
}

// The window manager publishes the active window as a property of the root. The result is 0 when
// there is no such property or it is empty.
uint32_t Display::ActiveWindow() const {
  static const char kName[] = "_NET_ACTIVE_WINDOW";
  // The 1 asks for the atom only if it already exists. The length leaves out the terminating zero,
  // which is not part of the name.
  Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(m->conn, xcb_intern_atom(m->conn, 1, sizeof kName - 1, kName), nullptr));
  if (atom == nullptr || atom->atom == XCB_ATOM_NONE) return 0;
  Reply<xcb_get_property_reply_t> value(xcb_get_property_reply(
      m->conn, xcb_get_property(m->conn, 0, m->screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
  // The length is in bytes, and one window id takes four.
  if (value == nullptr || xcb_get_property_value_length(value.get()) < 4) return 0;
  return *static_cast<const uint32_t*>(xcb_get_property_value(value.get()));
}

// The reported geometry is relative to the parent, which may be a window manager's frame, so only
// the size is taken from it. The position comes from translating the window's own origin to the
// root. The window's border is not included.
std::optional<Rect> Display::WindowRect(uint32_t window) const {
  if (window == 0) return std::nullopt;
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m->conn, xcb_get_geometry(m->conn, window), nullptr));
  if (g == nullptr) return std::nullopt;
  Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
      m->conn, xcb_translate_coordinates(m->conn, window, m->screen->root, 0, 0), nullptr));
  if (at == nullptr) return std::nullopt;
  return Rect{at->dst_x, at->dst_y, at->dst_x + g->width, at->dst_y + g->height};
}

// Finds the innermost window around the middle of the given one, such as the content inside a
// frame. The middle is computed once, from the outer window, and stays the same on the way down:
// 0, 0, 800, 600 gives (400, 300).
std::optional<Rect> Display::TargetWindowArea(uint32_t window) const {
  const auto areaOf = [&](xcb_window_t w) { return WindowRect(w); };
  std::optional<Rect> area = areaOf(window);
  if (!area) return std::nullopt;
  const int32_t cx = (area->left + area->right) / 2, cy = (area->top + area->bottom) / 2;
  // Down through the visible children under the middle point.
  for (xcb_window_t w = window;;) {
    // Besides the coordinates, this reply names the mapped child of w that contains the point, and
    // that child is what the walk uses.
    Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        m->conn, xcb_translate_coordinates(m->conn, m->screen->root, w, int16_t(cx), int16_t(cy)), nullptr));
    // Ends at a window with no child there. The last test keeps the loop from turning forever on
    // the same window.
    if (at == nullptr || at->child == XCB_WINDOW_NONE || at->child == w) break;
    w = at->child;
    // If the child's rectangle cannot be read, the last known one is kept.
    if (std::optional<Rect> inner = areaOf(w)) area = inner;
  }
  return area;
}

int Display::BitsPerPixel() const { return m->bitsPerPixel; }

// Position, modifiers and buttons come from one reply and so belong to the same moment. Without a
// reply the state is left as it was.
bool Display::QueryPointer(PointerState& state) const {
  Reply<xcb_query_pointer_reply_t> r(
      xcb_query_pointer_reply(m->conn, xcb_query_pointer(m->conn, m->screen->root), nullptr));
  if (r == nullptr) return false;
  state.x = r->root_x;
  state.y = r->root_y;
  state.shift = (r->mask & XCB_MOD_MASK_SHIFT) != 0;
  state.control = (r->mask & XCB_MOD_MASK_CONTROL) != 0;
  // Alt is taken from the first modifier, where keyboard maps usually put it.
  state.alt = (r->mask & XCB_MOD_MASK_1) != 0;
  state.leftButton = (r->mask & XCB_BUTTON_MASK_1) != 0;
  state.rightButton = (r->mask & XCB_BUTTON_MASK_3) != 0;
  return true;
}

// Fills image only after every check has passed, so a false result leaves it unchanged. The
// position is that of the hot spot: the picture's top left corner lies at x - xHot, y - yHot. The
// pixels are ARGB with the colours already multiplied by alpha.
bool Display::GetCursorImage(CursorImage& image) const {
  if (!m->xfixes) return false;
  Reply<xcb_xfixes_get_cursor_image_reply_t> r(
      xcb_xfixes_get_cursor_image_reply(m->conn, xcb_xfixes_get_cursor_image(m->conn), nullptr));
  if (r == nullptr || r->width == 0 || r->height == 0) return false;
  const int length = xcb_xfixes_get_cursor_image_cursor_image_length(r.get());
  // Makes sure that the reply holds all the pixels the size promises before they are copied.
  if (length < int(r->width) * int(r->height)) return false;
  const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(r.get());
  image.x = r->x;
  image.y = r->y;
  image.xHot = r->xhot;
  image.yHot = r->yhot;
  image.width = r->width;
  image.height = r->height;
  image.pixels.assign(pixels, pixels + size_t(r->width) * r->height);
  return true;
}

// Draws an inverted outline straight onto the screen, across all windows. A second call with the
// same rectangle and pen removes it, as long as the pixels below have not changed in between.
void Display::XorRectangle(const Rect& rect, int penWidth) const {
  xcb_connection_t* c = m->conn;
  // The graphics context is made at the first call and reused; after that only the line width is
  // changed.
  if (m->xorGc == 0) {
    m->xorGc = xcb_generate_id(c);
    // Values in the order of their mask bits.
    const uint32_t values[] = {XCB_GX_XOR, 0xFFFFFF, uint32_t(penWidth), XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS};
    xcb_create_gc(c, m->xorGc, m->screen->root,
                  XCB_GC_FUNCTION | XCB_GC_FOREGROUND | XCB_GC_LINE_WIDTH | XCB_GC_SUBWINDOW_MODE, values);
  } else {
    const uint32_t width = uint32_t(penWidth);
    xcb_change_gc(c, m->xorGc, XCB_GC_LINE_WIDTH, &width);
  }
  // X draws an outline one pixel wider and higher than the size it is given, hence the - 1: edges
  // 100 and 200 give width 99 and cover pixels 100 to 199.
  const xcb_rectangle_t r{int16_t(rect.left), int16_t(rect.top),
                          uint16_t(std::max(rect.right - rect.left - 1, 0)),
                          uint16_t(std::max(rect.bottom - rect.top - 1, 0))};
  xcb_poly_rectangle(c, m->screen->root, m->xorGc, 1, &r);
  xcb_flush(c);
}

// ---- ScreenGrabber ----

struct ScreenGrabber::Impl {
  const Display::Impl* display = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  // The size of a full frame at 4 bytes per pixel; every buffer, shared or not, has this size.
  size_t bytes = 0;
  // A block of memory mapped both here and in the X server. Both fields are set together, or both
  // stay empty when there is no block.
  struct Segment {
    xcb_shm_seg_t id = 0;
    uint8_t* address = nullptr;
  };
  Segment own;  // the grabber's own buffer, when shared
  std::vector<Segment> added;
  std::vector<uint8_t> plain;  // without shared memory

  // The flush sends the detach requests, so that the server lets go of the memory too.
  ~Impl() {
    for (const Segment& s : added) Detach(s);
    Detach(own);
    xcb_flush(display->conn);
  }
  void Detach(const Segment& s) const {
    if (s.id != 0) xcb_shm_detach(display->conn, s.id);
    if (s.address != nullptr) shmdt(s.address);
  }
  uint8_t* Buffer() { return own.address != nullptr ? own.address : plain.data(); }

  // Creates a segment of one frame and attaches it on both sides. On a failure at any step it
  // returns an empty Segment, and the caller falls back or reports it.
  Segment AttachSharedMemory() const {
    Segment segment;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return segment;
    void* address = shmat(id, nullptr, 0);
    // shmat reports failure as -1, not as null.
    if (address != reinterpret_cast<void*>(-1)) {
      const xcb_shm_seg_t seg = xcb_generate_id(display->conn);
      // Waits for the server's verdict, since a server on another machine cannot attach our
      // memory. The wait also makes sure that the server is attached before the segment is marked
      // for removal below. The last argument, 0, lets the server write to it.
      Reply<xcb_generic_error_t> error(
          xcb_request_check(display->conn, xcb_shm_attach_checked(display->conn, seg, uint32_t(id), 0)));
      if (error == nullptr) {
        segment = {seg, static_cast<uint8_t*>(address)};
      } else {
        shmdt(address);
      }
    }
    // Marked for removal at once: it lives while the server and we are attached, and no further.
    shmctl(id, IPC_RMID, nullptr);
    return segment;
  }

  // Recognises a buffer by its start address only; a pointer into its middle is not found. Testing
  // own.id keeps a null buffer from matching an empty own segment.
  const Segment* SegmentOf(const uint8_t* buffer) const {
    if (buffer == own.address && own.id != 0) return &own;
    for (const Segment& s : added) {
      if (s.address == buffer) return &s;
    }
    return nullptr;
  }

  // The visible part of the area into buffer (packed at its start), from a segment or by copy.
  bool Read(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t* buffer) {
    xcb_connection_t* c = display->conn;
    const xcb_window_t root = display->screen->root;
    if (const Segment* segment = SegmentOf(buffer)) {
      // Waiting for the reply matters even though the pixels do not travel in it: once it is here,
      // the server has finished writing them.
      Reply<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(
          c, xcb_shm_get_image(c, root, int16_t(x), int16_t(y), uint16_t(w), uint16_t(h), ~0u,
                               XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id, 0),
          nullptr));
      return r != nullptr;
    }
    Reply<xcb_get_image_reply_t> r(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x), int16_t(y), uint16_t(w), uint16_t(h), ~0u),
        nullptr));
    if (r == nullptr) return false;
    const size_t need = size_t(w) * size_t(h) * 4;
    // A shorter reply would make the copy below read past its end.
    if (size_t(xcb_get_image_data_length(r.get())) < need) return false;
    std::memcpy(buffer, xcb_get_image_data(r.get()), need);
    return true;
  }

  bool GrabInto(int32_t x, int32_t y, uint8_t* buffer);
};

ScreenGrabber::ScreenGrabber(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
ScreenGrabber::~ScreenGrabber() = default;

base::Result<std::unique_ptr<ScreenGrabber>, ScreenError> ScreenGrabber::Open(const Display& display,
                                                                             int32_t width, int32_t height) {
  // X carries window coordinates as signed 16-bit numbers, which end at 32767.
  if (width < 1 || height < 1 || width > 32767 || height > 32767) {
    return Failure(ScreenError::NoImage, "The screen area must be 1 to 32767 pixels wide and high.");
  }
  auto impl = std::make_unique<Impl>();
  impl->display = &display.Internals();
  impl->width = width;
  impl->height = height;
  // Widened before multiplying, because large areas exceed 32 bits. A 1920x1080 frame takes
  // 8,294,400 bytes.
  impl->bytes = size_t(width) * size_t(height) * 4;
  if (impl->display->shm) impl->own = impl->AttachSharedMemory();
  // The ordinary buffer is allocated only when there is no shared one; Buffer and Pixels choose
  // between them by the same test.
  if (impl->own.address == nullptr) impl->plain.assign(impl->bytes, 0);
  return std::unique_ptr<ScreenGrabber>(new ScreenGrabber(std::move(impl)));
}

bool ScreenGrabber::Grab(int32_t x, int32_t y) { return m->GrabInto(x, y, m->Buffer()); }

// Gives the caller a further frame to pass to GrabInto, or null without shared memory. The grabber
// keeps ownership and unmaps it in its destructor. Adding more buffers does not move the earlier
// ones, because the list holds only their addresses.
uint8_t* ScreenGrabber::AddBuffer() {
  if (!m->display->shm) return nullptr;
  const Impl::Segment segment = m->AttachSharedMemory();
  if (segment.address == nullptr) return nullptr;
  m->added.push_back(segment);
  return segment.address;
}

// Accepts only the grabber's own shared buffer and those from AddBuffer. For any other pointer it
// returns false and writes nothing.
bool ScreenGrabber::GrabInto(int32_t x, int32_t y, uint8_t* buffer) {
  return m->SegmentOf(buffer) != nullptr && m->GrabInto(x, y, buffer);
}

// Fills buffer with a full frame whose top left corner is at x, y on the screen, with black where
// the frame extends past the root window.
bool ScreenGrabber::Impl::GrabInto(int32_t x, int32_t y, uint8_t* buffer) {
  const int32_t w = width, h = height;
  const int32_t rootW = display->screen->width_in_pixels, rootH = display->screen->height_in_pixels;
  // Computed in 64 bits, as x + w could overflow 32 bits for a position near the limit.
  const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  const int64_t x1 = std::min<int64_t>(int64_t(x) + w, rootW), y1 = std::min<int64_t>(int64_t(y) + h, rootH);
  // An area entirely off the screen is a black frame and counts as success.
  if (x1 <= x0 || y1 <= y0) {
    std::memset(buffer, 0, bytes);
    return true;
  }
  const int32_t cw = int32_t(x1 - x0), ch = int32_t(y1 - y0);
  // The server refuses an image request that reaches outside the root, so only the clipped part is
  // asked for.
  if (!Read(int32_t(x0), int32_t(y0), cw, ch, buffer)) return false;
  if (cw == w && ch == h) return true;
  // The server packed the visible part at the start: move each row to its place, last row first
  // (targets never lie before their sources), then blacken what lies off the screen.
  const size_t stride = size_t(w) * 4, part = size_t(cw) * 4;
  // The offset of the visible part within the frame. For a 100x50 frame at (-10, -5), cw is 90, ch
  // is 45, dx is 10 and dy is 5.
  const int32_t dx = int32_t(x0 - x), dy = int32_t(y0 - y);
  for (int32_t row = ch - 1; row >= 0; --row) {
    // In that example the last row, 44, moves from byte 44 * 360 = 15840 to 49 * 400 + 40 = 19640.
    // Source and target can overlap within a row, which memcpy does not allow.
    std::memmove(buffer + size_t(dy + row) * stride + size_t(dx) * 4, buffer + size_t(row) * part, part);
  }
  // Blackening has to wait until all rows have moved, because the space above and beside them
  // still held packed pixels. This clears the rows above, the loop clears the left and right
  // margins, and the last call clears the rows below.
  std::memset(buffer, 0, size_t(dy) * stride);
  for (int32_t row = dy; row < dy + ch; ++row) {
    uint8_t* line = buffer + size_t(row) * stride;
    std::memset(line, 0, size_t(dx) * 4);
    std::memset(line + size_t(dx) * 4 + part, 0, stride - size_t(dx) * 4 - part);
  }
  std::memset(buffer + size_t(dy + ch) * stride, 0, size_t(h - dy - ch) * stride);
  return true;
}

// Rows run from top to bottom, each Width() * 4 bytes without padding. The next Grab overwrites
// them.
const uint8_t* ScreenGrabber::Pixels() const { return m->own.address != nullptr ? m->own.address : m->plain.data(); }
int32_t ScreenGrabber::Width() const { return m->width; }
int32_t ScreenGrabber::Height() const { return m->height; }
// Tells only about the grabber's own buffer, not about those from AddBuffer.
bool ScreenGrabber::SharedMemory() const { return m->own.address != nullptr; }

// ---- FrameOverlay ----

struct FrameOverlay::Impl {
  const Display::Impl* display = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  xcb_window_t sides[4] = {};  // top, bottom, left, right

  // Puts the four strips, 2 pixels thick, just outside the area, so that they do not cover any of
  // it. For 200x100 at (100, 50) the top strip is 204x2 at (98, 48), and the right one starts at x
  // 300.
  void Place(int32_t x, int32_t y) {
    const int32_t boxes[4][4] = {{x - 2, y - 2, width + 4, 2},
                                 {x - 2, y + height, width + 4, 2},
                                 {x - 2, y, 2, height},
                                 {x + width, y, 2, height}};
    for (int i = 0; i < 4; ++i) {
      // In the order of the mask bits. Negative positions survive the cast, as the server reads
      // them back as signed. Each call also raises the strips above other windows again.
      const uint32_t values[] = {uint32_t(boxes[i][0]), uint32_t(boxes[i][1]), uint32_t(boxes[i][2]),
                                 uint32_t(boxes[i][3]), XCB_STACK_MODE_ABOVE};
      xcb_configure_window(display->conn, sides[i],
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                           values);
    }
    xcb_flush(display->conn);
  }
};

FrameOverlay::FrameOverlay(const Display& display, const Rect& area) : m(std::make_unique<Impl>()) {
  m->display = &display.Internals();
  // X refuses windows with a width or height of 0, so an empty area is framed as a single pixel.
  m->width = std::max(area.right - area.left, 1);
  m->height = std::max(area.bottom - area.top, 1);
  xcb_connection_t* c = m->display->conn;
  for (xcb_window_t& side : m->sides) {
    side = xcb_generate_id(c);
    // Override-redirect: no window manager frames it, moves it or gives it the focus.
    const uint32_t values[] = {0x000000, 1};
    // Created as 1x1 at the origin and unmapped. Place gives the strips their real boxes before
    // they are mapped, so they do not flash up in the corner.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, side, m->display->screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, m->display->screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  }
  m->Place(area.left, area.top);
  for (xcb_window_t side : m->sides) xcb_map_window(c, side);
  xcb_flush(c);
}

FrameOverlay::~FrameOverlay() {
  for (xcb_window_t side : m->sides) xcb_destroy_window(m->display->conn, side);
  xcb_flush(m->display->conn);
}

// Takes the new top left corner of the area; its size stays as it was at construction.
void FrameOverlay::MoveTo(int32_t x, int32_t y) { m->Place(x, y); }

// The colour is used directly as a pixel value, which works because Display::Open accepts only
// 0xRRGGBB visuals.
void FrameOverlay::SetColor(uint32_t rgb) {
  for (xcb_window_t side : m->sides) {
    xcb_change_window_attributes(m->display->conn, side, XCB_CW_BACK_PIXEL, &rgb);
    // A new background colour does not repaint what is already shown, so the strip is cleared. A
    // width and height of 0 mean the whole window.
    xcb_clear_area(m->display->conn, 0, side, 0, 0, 0, 0);
  }
  xcb_flush(m->display->conn);
}

}  // namespace screen
