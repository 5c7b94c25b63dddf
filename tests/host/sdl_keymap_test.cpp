#include "host/sdl/sdl_keymap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "host/dik.h"

namespace {

using host::detail::DikFromSdlScancode;

struct KeyCase {
  SDL_Scancode sdl;
  uint8_t dik;
  const char* what;
};

TEST(SdlKeymap, DefaultBindingsFunctionKeysAndEscapeSitOnTheirKeys) {
  const KeyCase cases[] = {
      // Player 1.
      {SDL_SCANCODE_J, DIK_J, "J"},
      {SDL_SCANCODE_G, DIK_G, "G"},
      {SDL_SCANCODE_N, DIK_N, "N"},
      {SDL_SCANCODE_Y, DIK_Y, "Y"},
      {SDL_SCANCODE_Q, DIK_Q, "Q"},
      {SDL_SCANCODE_W, DIK_W, "W"},
      {SDL_SCANCODE_E, DIK_E, "E"},
      {SDL_SCANCODE_D, DIK_D, "D"},
      // Player 2: arrows (extended codes) and the keys right of P, laid out
      // as on the Japanese board the bindings were made on.
      {SDL_SCANCODE_RIGHT, 0xCD, "right arrow"},
      {SDL_SCANCODE_LEFT, 0xCB, "left arrow"},
      {SDL_SCANCODE_DOWN, 0xD0, "down arrow"},
      {SDL_SCANCODE_UP, 0xC8, "up arrow"},
      {SDL_SCANCODE_P, DIK_P, "P"},
      {SDL_SCANCODE_LEFTBRACKET, DIK_AT, "right of P"},
      {SDL_SCANCODE_RIGHTBRACKET, DIK_LBRACKET, "second right of P"},
      {SDL_SCANCODE_BACKSLASH, DIK_RBRACKET, "third right of P"},
      {SDL_SCANCODE_NONUSHASH, DIK_RBRACKET, "ISO key left of Enter"},
      {SDL_SCANCODE_EQUALS, DIK_CIRCUMFLEX, "left of Backspace"},
      {SDL_SCANCODE_APOSTROPHE, DIK_COLON, "right of the semicolon"},
      // The scenes' and the battle's keys.
      {SDL_SCANCODE_ESCAPE, 0x01, "Escape"},
      {SDL_SCANCODE_F1, 0x3B, "F1"},
      {SDL_SCANCODE_F2, 0x3C, "F2"},
      {SDL_SCANCODE_F3, 0x3D, "F3"},
      {SDL_SCANCODE_F4, 0x3E, "F4"},
      {SDL_SCANCODE_F5, 0x3F, "F5"},
      {SDL_SCANCODE_F6, 0x40, "F6"},
      {SDL_SCANCODE_F7, 0x41, "F7"},
      {SDL_SCANCODE_F8, 0x42, "F8"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(DikFromSdlScancode(c.sdl), c.dik) << c.what;
  // The default binding constants themselves.
  EXPECT_EQ(DIK_J, 0x24);
  EXPECT_EQ(DIK_G, 0x22);
  EXPECT_EQ(DIK_N, 0x31);
  EXPECT_EQ(DIK_Y, 0x15);
  EXPECT_EQ(DIK_Q, 0x10);
  EXPECT_EQ(DIK_W, 0x11);
  EXPECT_EQ(DIK_E, 0x12);
  EXPECT_EQ(DIK_D, 0x20);
  EXPECT_EQ(DIK_P, 0x19);
  EXPECT_EQ(DIK_AT, 0x91);
  EXPECT_EQ(DIK_LBRACKET, 0x1A);
  EXPECT_EQ(DIK_RBRACKET, 0x1B);
}

TEST(SdlKeymap, EveryCodeComesFromOneKeyExceptKnownTwins) {
  // Keys that share a code on purpose: the two positions of the key after
  // the bracket keys, the two mute keys, and the previous-track key whose
  // code is the circumflex's.
  const std::set<uint8_t> twins = {DIK_RBRACKET, DIK_MUTE, DIK_CIRCUMFLEX};
  std::map<uint8_t, int> owner;
  int mapped = 0;
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    uint8_t dik = DikFromSdlScancode(sc);
    if (dik == 0) continue;
    ++mapped;
    auto [it, fresh] = owner.emplace(dik, sc);
    if (!fresh) {
      EXPECT_TRUE(twins.count(dik)) << "scan codes " << it->second << " and " << sc << " both give " << int(dik);
    }
  }
  EXPECT_GT(mapped, 100);
  EXPECT_EQ(DikFromSdlScancode(SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(DikFromSdlScancode(-1), 0);
  EXPECT_EQ(DikFromSdlScancode(SDL_NUM_SCANCODES), 0);
}

}  // namespace
