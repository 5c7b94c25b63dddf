// Colours and drawing shared by every kind of programmer art in the set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datakit/font.h"
#include "datakit/image.h"
#include "datakit/picture_writer.h"

namespace datagen {

using datakit::Colour;
using datakit::ColourTable;
using datakit::Image;
using datakit::Rect;

// The 80 system colours: the object picture's colour table, which a fight
// puts at palette entries 175..254 and which the effects, the stage
// backdrops and the result screen's pictures draw with. The game names some
// entries by number (the darkening and shadow colour 176, the juggle bars
// 194, 201, 208 and 211, the curtain 231, the armour tints 223 and 233); they
// sit where those numbers land.
namespace sys {
constexpr uint8_t kKey = 0;
constexpr uint8_t kBlack = 1;   // palette 176
constexpr uint8_t kGrey = 2;    // 2..9 dark to light
constexpr uint8_t kRed = 10;    // 10..17
constexpr uint8_t kBlue = 18;   // 18..25 (19 = palette 194)
constexpr uint8_t kGreen = 26;  // palette 201, then 27..31 a green ramp
constexpr uint8_t kOrange = 32;
constexpr uint8_t kYellow = 33;  // palette 208
constexpr uint8_t kAmber = 34;
constexpr uint8_t kRust = 35;
constexpr uint8_t kAlarm = 36;  // palette 211
constexpr uint8_t kPink = 37;
constexpr uint8_t kCyan = 38;    // 38..45
constexpr uint8_t kPurple = 46;  // 46..53 (48 = palette 223)
constexpr uint8_t kGold = 54;    // 54..61 (56 = palette 231, 58 = 233)
constexpr uint8_t kSkin = 62;    // 62..69
constexpr uint8_t kSky = 70;     // 70..77
constexpr uint8_t kWhite = 78;
constexpr uint8_t kPale = 79;
constexpr int kCount = 80;
}  // namespace sys

ColourTable SystemColours();

// count colours from a to b, appended.
void RampAppend(ColourTable& table, Colour a, Colour b, int count);
// A colour from hue (degrees), saturation and value (0..1).
Colour Hsv(double hue, double saturation, double value);
// The table padded with black up to count entries.
ColourTable Padded(ColourTable table, int count);

// A label drawn with the built-in font; scale 0 takes the largest that fits.
void Label(Image& image, const Rect& rect, std::string_view text, uint8_t ink, int paper = -1, int scale = 0,
           datakit::TextAlign align = datakit::TextAlign::Centre);
// A filled box with a one-pixel border and a centred label.
void Panel(Image& image, const Rect& rect, uint8_t fill, uint8_t border, std::string_view text, uint8_t ink);
// One glyph whose font pixels are sx wide and sy high.
void GlyphStretch(Image& image, int x, int y, char c, int sx, int sy, uint8_t ink);
// A line radius pixels thick (discs along it).
void ThickLine(Image& image, double x0, double y0, double x1, double y1, int radius, uint8_t colour);
// Horizontal bands top to bottom, one per colour, filling the rectangle.
void Bands(Image& image, const Rect& rect, const std::vector<uint8_t>& colours);
// Every count-th row and column of the rectangle in the colour (a grid).
void Grid(Image& image, const Rect& rect, int step, uint8_t colour);

constexpr double kPi = 3.14159265358979323846;
// A data name as the labels show it: in capitals.
std::string Upper(std::string text);

}  // namespace datagen
