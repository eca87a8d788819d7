#pragma once
// Keys of the X keyboard as the grabs of this folder need them: the keycodes of a key symbol, the
// modifier masks and the lock-key variants a grab is made in. For this folder's sources only.
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace screen {

// The keycodes that give the symbol, first those that give it unshifted.
std::vector<xcb_keycode_t> KeycodesOf(xcb_connection_t* conn, uint32_t sym);
// The X modifier mask of hot-key flags (kModAlt, kModControl, kModShift, kModWin).
uint16_t XModifiers(uint32_t flags);
// A grab's modifiers with the lock keys in every state: none, CapsLock, NumLock, both.
std::vector<uint16_t> LockVariants(xcb_connection_t* conn, uint16_t modifiers);

}  // namespace screen
