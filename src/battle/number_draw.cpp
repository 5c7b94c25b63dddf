#include "battle/number_draw.h"

void NumberDraw(Graphics& graphics, const Surface* picture, uint8_t colourKey, const DigitStrip& strip, int32_t right,
                int32_t top, uint32_t value, int32_t spacing, bool blend) {
  int32_t x = right - strip.width;
  do {
    const int32_t digit = static_cast<int32_t>(value % 10);
    Rect dst, src;
    RectMake(dst, x, top, strip.width, strip.height);
    RectMake(src, strip.x + digit * strip.width, strip.y, strip.width, strip.height);
    if (blend) {
      graphics.BltBlend(dst, picture, src, colourKey, 0, 0);
    } else {
      graphics.BltMasked(dst, picture, src, colourKey, 0);
    }
    value /= 10;
    x -= strip.width + spacing;
  } while (value != 0);
}
