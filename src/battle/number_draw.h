// Numbers drawn from a strip of digit glyphs: the glyphs 0 to 9 side by side
// in one picture, glyph d at the strip's left edge plus d glyph widths.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

struct DigitStrip {
  int32_t x = 0;  // the glyph 0's top-left corner in the picture
  int32_t y = 0;
  int32_t width = 0;  // of one glyph
  int32_t height = 0;
};

// Draws the decimal digits of value right-aligned: the last digit covers
// right - width .. right, each further digit lies width + spacing further
// left (a negative spacing packs them tighter). At least one digit is drawn,
// so 0 shows "0". With blend the glyphs are mixed half and half with what is
// under them (blend table 0), otherwise copied with the colour key.
void NumberDraw(Graphics& graphics, const Surface* picture, uint8_t colourKey, const DigitStrip& strip, int32_t right,
                int32_t top, uint32_t value, int32_t spacing, bool blend);
