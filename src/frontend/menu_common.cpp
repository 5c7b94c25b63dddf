#include "frontend/menu_common.h"

#include "app/scene.h"
#include "platform/dik.h"
#include "platform/input.h"

void EscapeExitPoll(Scene& scene) {
  Input& input = *scene.input;
  input.KeyboardStateRead(input.keyboardState);
  if (input.keyboardState[DIK_ESCAPE] & 0x80) scene.exitRequest = kExitBack;
}

void PaletteApplyTitleDimmed(Graphics& graphics, const PaletteEntry* palette) {
  graphics.PaletteApply(palette);
  graphics.PaletteFadeBlack(palette, kTitleColourFirst, kTitleColourFirst + kTitleColourCount, kTitleDimPercent);
}
