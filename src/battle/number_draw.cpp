/*
 * Draws an unsigned number one decimal digit at a time, from the lowest digit at the right edge
 * leftward, each glyph cut from the digit strip.
 */
#include "battle/number_draw.h"

void NumberDraw(Graphics& graphics, const Surface* picture, uint8_t key, const DigitStrip& strip, int32_t rightX,
                int32_t topY, uint32_t value, int32_t advance, bool blend) {
  int32_t x = rightX;
  do {
    const auto digit = static_cast<int32_t>(value % 10);
    Rect dst;
    Rect src;
    RectMake(dst, x - strip.width, topY, strip.width, strip.height);
    // Example: digit 7 with a strip 8 wide is read from strip.x + 56.
    RectMake(src, strip.x + digit * strip.width, strip.y, strip.width, strip.height);
    if (blend) {
      graphics.BltBlend(dst, picture, src, key, 0, 0);
    } else {
      graphics.BltMasked(dst, picture, src, key, 0);
    }
    value /= 10;
    x -= advance;
  } while (value != 0);
}
