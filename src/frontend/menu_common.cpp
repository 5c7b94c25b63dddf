#include "frontend/menu_common.h"

#include "context/scene.h"
#include "host/dik.h"
#include "platform/input.h"

void EscapeExitPoll(Scene& scene) {
  // A lost read leaves the buffer as it was: no key counts this frame.
  uint8_t keys[256] = {};
  scene.input->KeyboardStateRead(keys);
  if (keys[DIK_ESCAPE] & 0x80) scene.exitRequest = kExitBack;
}

int8_t CursorWrap(int value, int lowest, int highest) {
  if (value > highest) return static_cast<int8_t>(lowest);
  if (value < lowest) return static_cast<int8_t>(highest);
  return static_cast<int8_t>(value);
}

void PaletteApplyTitleDimmed(Graphics& graphics, const PaletteEntry* palette) {
  graphics.PaletteApply(palette);
  graphics.PaletteFadeBlack(palette, kTitleColourFirst, kTitleColourFirst + kTitleColourCount, kTitleDimPercent);
}
