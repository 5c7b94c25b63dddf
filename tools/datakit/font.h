// A small bitmap font for labels in programmer art: 5x7 glyphs in 6x8 cells
// for the printable ASCII characters. Any other character (a Japanese
// caption, a control character) shows as a hollow box, one per UTF-8
// character, so the length of a label still shows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "datakit/image.h"

namespace datakit {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// A glyph with the gap to its right and below.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 8;

// Rows top-down; bit 4 is the leftmost pixel.
using GlyphRows = std::array<uint8_t, kGlyphHeight>;
GlyphRows Glyph(char c);
// The glyph shown for characters the font lacks.
GlyphRows MissingGlyph();

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  uint8_t ink = 1;
  int paper = -1;     // fills the rectangle first when 0 .. 255
  int scale = 0;      // pixels per font pixel; 0 picks the largest that fits (at least 1)
  TextAlign align = TextAlign::Centre;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

// The size of a text ('\n' starts a new line) at a scale, without the gap
// after the last column and below the last line.
TextSize TextMeasure(std::string_view text, int scale);

// Draws the text into the rectangle, centred vertically and aligned across
// by the style; nothing is drawn outside the rectangle. Returns the scale
// used.
int TextDraw(Image& image, const Rect& rect, std::string_view text, const TextStyle& style);

}  // namespace datakit
