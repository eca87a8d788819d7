#include "platform/screen/KeyboardMap.h"

#include "platform/screen/DisplayImpl.h"
#include "platform/screen/HotKeys.h"

namespace screen {

namespace {

constexpr uint32_t kNumLockSym = 0xFF7F;

uint16_t NumLockMask(xcb_connection_t* conn) {
  const std::vector<xcb_keycode_t> numLock = KeycodesOf(conn, kNumLockSym);
  if (numLock.empty()) return 0;
  Reply<xcb_get_modifier_mapping_reply_t> map(
      xcb_get_modifier_mapping_reply(conn, xcb_get_modifier_mapping(conn), nullptr));
  if (!map) return 0;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
  const int per = map->keycodes_per_modifier;
  for (int mod = 0; mod < 8; ++mod) {
    for (int i = 0; i < per; ++i) {
      if (codes[mod * per + i] == numLock.front()) return uint16_t(1u << mod);
    }
  }
  return 0;
}

}  // namespace

std::vector<xcb_keycode_t> KeycodesOf(xcb_connection_t* conn, uint32_t sym) {
  const xcb_setup_t* setup = xcb_get_setup(conn);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
      conn, xcb_get_keyboard_mapping(conn, setup->min_keycode, uint8_t(count)), nullptr));
  std::vector<xcb_keycode_t> codes;
  if (!map) return codes;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  const int per = map->keysyms_per_keycode;
  for (int column = 0; column < per && codes.empty(); ++column) {
    for (int k = 0; k < count; ++k) {
      if (syms[k * per + column] == sym) codes.push_back(xcb_keycode_t(setup->min_keycode + k));
    }
  }
  return codes;
}

uint16_t XModifiers(uint32_t flags) {
  uint16_t m = 0;
  if (flags & kModAlt) m |= XCB_MOD_MASK_1;
  if (flags & kModControl) m |= XCB_MOD_MASK_CONTROL;
  if (flags & kModShift) m |= XCB_MOD_MASK_SHIFT;
  if (flags & kModWin) m |= XCB_MOD_MASK_4;
  return m;
}

std::vector<uint16_t> LockVariants(xcb_connection_t* conn, uint16_t modifiers) {
  const uint16_t numLock = NumLockMask(conn);
  std::vector<uint16_t> v{modifiers, uint16_t(modifiers | XCB_MOD_MASK_LOCK)};
  if (numLock != 0) {
    v.push_back(uint16_t(modifiers | numLock));
    v.push_back(uint16_t(modifiers | numLock | XCB_MOD_MASK_LOCK));
  }
  return v;
}

}  // namespace screen
