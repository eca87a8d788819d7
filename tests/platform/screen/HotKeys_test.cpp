// The one table between virtual keys and X key symbols, both ways.
#include "platform/screen/HotKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyTable, EveryVirtualKeyWithASymbolComesBackFromIt) {
  int mapped = 0;
  for (uint32_t vk = 1; vk < 256; ++vk) {
    const uint32_t sym = screen::KeySymOfVirtualKey(vk);
    if (sym == 0) continue;
    ++mapped;
    EXPECT_EQ(screen::VirtualKeyOfKeySym(sym), vk) << std::hex << vk;
  }
  EXPECT_GT(mapped, 80) << "letters, digits, F1 to F24, the keypad and the editing keys";
}

TEST(KeyTable, SymbolsOfTheSameKeyGiveItsVirtualKey) {
  const std::pair<uint32_t, uint32_t> kCases[] = {
      {'a', 'A'}, {'Q', 'Q'}, {0xFFC2, 0x74} /* F5 */, {0xFF8D, 13} /* keypad Enter */, {0xFFAB, 107},
      {'=', 187}, {'-', 189}, {0xFE03, 0} /* AltGr has no virtual key */};
  for (const auto& [sym, vk] : kCases) EXPECT_EQ(screen::VirtualKeyOfKeySym(sym), vk) << std::hex << sym;
  EXPECT_EQ(screen::KeySymOfVirtualKey(13), 0xFF0Du) << "Enter is Return, not the keypad's";
}

}  // namespace
