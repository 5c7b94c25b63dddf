// Numbers drawn from a strip of digit glyphs: glyphs 0 to 9 side by side in
// a picture, glyph d at the strip's origin moved right by d times its width.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

struct DigitStrip {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Draws the decimal digits of value right-aligned: the last digit occupies
// rightX - width .. rightX at top y, and each further digit lies `advance`
// pixels further left (width + spacing for the battle display; an advance
// below the width lets the glyphs overlap). At least one digit is drawn, so
// 0 shows "0". With blend the glyphs are mixed half with the screen (blend
// table 0), otherwise drawn masked with the key.
void NumberDraw(Graphics& graphics, const Surface* picture, uint8_t key, const DigitStrip& strip, int32_t rightX,
                int32_t topY, uint32_t value, int32_t advance, bool blend);
