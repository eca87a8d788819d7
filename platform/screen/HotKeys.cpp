#include "platform/screen/HotKeys.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/screen/DisplayImpl.h"
#include "platform/screen/KeyboardMap.h"

namespace screen {

namespace {

// The modifiers that tell hot keys apart; the lock keys are not among them.
constexpr uint16_t kHotKeyModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

struct Grab {
  xcb_keycode_t keycode = 0;
  uint16_t modifiers = 0;  // without the lock keys
};

}  // namespace

// Letters, digits, function keys and keypad digits are ranges; the other keys by this table.
constexpr std::pair<uint32_t, uint32_t> kKeyTable[] = {
    {0x08, 0xFF08}, {0x09, 0xFF09}, {0x0D, 0xFF0D}, {0x13, 0xFF13}, {0x1B, 0xFF1B}, {0x20, 0x0020},
    {0x21, 0xFF55}, {0x22, 0xFF56}, {0x23, 0xFF57}, {0x24, 0xFF50}, {0x25, 0xFF51}, {0x26, 0xFF52},
    {0x27, 0xFF53}, {0x28, 0xFF54}, {0x2C, 0xFF61}, {0x2D, 0xFF63}, {0x2E, 0xFFFF}, {0x6A, 0xFFAA},
    {0x6B, 0xFFAB}, {0x6D, 0xFFAD}, {0x6E, 0xFFAE}, {0x6F, 0xFFAF}, {0x91, 0xFF14}, {0xBA, ';'},
    {0xBB, '='},    {0xBC, ','},    {0xBD, '-'},    {0xBE, '.'},    {0xBF, '/'},    {0xC0, '`'},
    {0xDB, '['},    {0xDC, '\\'},   {0xDD, ']'},    {0xDE, '\''},
    {0x0D, 0xFF8D},  // keypad Enter, found only from the symbol
};

uint32_t KeySymOfVirtualKey(uint32_t vk) {
  if (vk >= 'A' && vk <= 'Z') return vk - 'A' + 'a';
  if (vk >= '0' && vk <= '9') return vk;
  if (vk >= 0x70 && vk <= 0x87) return 0xFFBE + (vk - 0x70);  // F1 to F24
  if (vk >= 0x60 && vk <= 0x69) return 0xFFB0 + (vk - 0x60);  // keypad digits
  for (const auto& [code, sym] : kKeyTable) {
    if (code == vk) return sym;
  }
  return 0;
}

uint32_t VirtualKeyOfKeySym(uint32_t sym) {
  if (sym >= 'a' && sym <= 'z') return sym - 'a' + 'A';
  if (sym >= 'A' && sym <= 'Z') return sym;
  if (sym >= '0' && sym <= '9') return sym;
  if (sym >= 0xFFBE && sym <= 0xFFBE + 23) return 0x70 + (sym - 0xFFBE);
  if (sym >= 0xFFB0 && sym <= 0xFFB9) return 0x60 + (sym - 0xFFB0);
  for (const auto& [code, keySym] : kKeyTable) {
    if (keySym == sym) return code;
  }
  return 0;
}

struct HotKeys::Impl {
  std::unique_ptr<Display> display;
  xcb_connection_t* conn = nullptr;
  xcb_window_t root = 0;
  xcb_window_t wakeWindow = 0;  // told to end the reading thread
  std::function<void(int)> pressed;
  std::mutex lock;
  std::map<int, Grab> grabs;
  std::thread reader;

  void Ungrab(const Grab& grab) {
    for (uint16_t m : LockVariants(conn, grab.modifiers)) xcb_ungrab_key(conn, grab.keycode, root, m);
    xcb_flush(conn);
  }

  void Read() {
    while (xcb_generic_event_t* raw = xcb_wait_for_event(conn)) {
      Reply<xcb_generic_event_t> event(raw);
      const uint8_t type = event->response_type & 0x7F;
      if (type == XCB_CLIENT_MESSAGE &&
          reinterpret_cast<xcb_client_message_event_t*>(event.get())->window == wakeWindow) {
        return;
      }
      if (type != XCB_KEY_PRESS) continue;
      const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event.get());
      int id = 0;
      {
        std::lock_guard guard(lock);
        for (const auto& [gid, grab] : grabs) {
          if (grab.keycode == key->detail && grab.modifiers == (key->state & kHotKeyModifiers)) id = gid;
        }
      }
      if (id != 0 && pressed) pressed(id);
    }
  }
};

HotKeys::HotKeys(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}

HotKeys::~HotKeys() {
  {
    std::lock_guard guard(m->lock);
    for (const auto& [id, grab] : m->grabs) m->Ungrab(grab);
    m->grabs.clear();
  }
  // A message to our own window, from our own connection, is the one event that ends the reader.
  xcb_client_message_event_t wake{};
  wake.response_type = XCB_CLIENT_MESSAGE;
  wake.format = 32;
  wake.window = m->wakeWindow;
  wake.type = XCB_ATOM_NONE;
  xcb_send_event(m->conn, 0, m->wakeWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&wake));
  xcb_flush(m->conn);
  if (m->reader.joinable()) m->reader.join();
  xcb_destroy_window(m->conn, m->wakeWindow);
  xcb_flush(m->conn);
}

base::Result<std::unique_ptr<HotKeys>, ScreenError> HotKeys::Open(std::function<void(int id)> pressed) {
  auto display = Display::Open();
  if (!display) return display.error();
  auto impl = std::make_unique<Impl>();
  impl->display = std::move(display.value());
  const Display::Impl& d = impl->display->Internals();
  impl->conn = d.conn;
  impl->root = d.screen->root;
  impl->pressed = std::move(pressed);
  impl->wakeWindow = xcb_generate_id(impl->conn);
  xcb_create_window(impl->conn, 0, impl->wakeWindow, impl->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_flush(impl->conn);
  Impl* raw = impl.get();
  impl->reader = std::thread([raw] { raw->Read(); });
  return std::unique_ptr<HotKeys>(new HotKeys(std::move(impl)));
}

bool HotKeys::Register(int id, uint32_t modifiers, uint32_t virtualKey) {
  Unregister(id);
  const uint32_t sym = KeySymOfVirtualKey(virtualKey);
  if (sym == 0) return false;
  const std::vector<xcb_keycode_t> codes = KeycodesOf(m->conn, sym);
  if (codes.empty()) return false;
  const Grab grab{codes.front(), XModifiers(modifiers)};
  // Another client's grab of the same key is refused with an error that arrives later than the
  // request: each variant's answer is awaited, and a refusal of any takes back the others.
  std::vector<xcb_void_cookie_t> cookies;
  for (uint16_t variant : LockVariants(m->conn, grab.modifiers)) {
    cookies.push_back(xcb_grab_key_checked(m->conn, 1, m->root, variant, grab.keycode, XCB_GRAB_MODE_ASYNC,
                                           XCB_GRAB_MODE_ASYNC));
  }
  bool refused = false;
  for (xcb_void_cookie_t cookie : cookies) {
    if (Reply<xcb_generic_error_t> error{xcb_request_check(m->conn, cookie)}) refused = true;
  }
  if (refused) {
    m->Ungrab(grab);
    return false;
  }
  std::lock_guard guard(m->lock);
  m->grabs[id] = grab;
  return true;
}

void HotKeys::Unregister(int id) {
  std::lock_guard guard(m->lock);
  const auto found = m->grabs.find(id);
  if (found == m->grabs.end()) return;
  m->Ungrab(found->second);
  m->grabs.erase(found);
}

}  // namespace screen
