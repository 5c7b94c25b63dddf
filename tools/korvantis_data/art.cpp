/*
 * Provides the shared drawing helpers and the 80-entry system colour table. SystemColours builds
 * that table entry by entry, and the position of each entry must match the sys:: index constants.
 * Colours come from fixed values, ramps made with datakit::ColourRamp, or Hsv. The drawing helpers
 * build on datakit's fill, frame, circle and text routines to make labels, panels, stretched
 * glyphs, thick lines, bands and grids.
 */
#include "korvantis_data/art.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace datagen {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void RampAppend(ColourTable& table, Colour a, Colour b, int count) {
  for (const Colour& c : datakit::ColourRamp(a, b, count)) table.push_back(c);
}

Colour Hsv(double hue, double saturation, double value) {
  // The hue is wrapped into 0..360, so for example -30 becomes 330.
  double h = std::fmod(hue, 360.0);
  if (h < 0) h += 360.0;
  double c = value * saturation;
  // For example, hue 120 with saturation and value 1 gives c=1 and x=0, which falls in the
  // 120..180 branch and yields pure green (0, 255, 0).
  double x = c * (1.0 - std::fabs(std::fmod(h / 60.0, 2.0) - 1.0));
  double m = value - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) {
    r = c, g = x;
  } else if (h < 120) {
    r = x, g = c;
  } else if (h < 180) {
    g = c, b = x;
  } else if (h < 240) {
    g = x, b = c;
  } else if (h < 300) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  auto channel = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L)); };
  return {channel(r + m), channel(g + m), channel(b + m)};
}

// A table already longer than count is returned unchanged, not cut.
ColourTable Padded(ColourTable table, int count) {
  while (static_cast<int>(table.size()) < count) table.push_back({0, 0, 0});
  return table;
}

ColourTable SystemColours() {
  // The counts add up to 80: 2 singles, 3 ramps of 8, 1 green, 5 greens, 6 singles, 5 ramps of 8
  // and 2 singles. Reordering or resizing any ramp shifts every sys:: index after it.
  ColourTable t;
  t.push_back({255, 0, 255});  // the key, never shown
  t.push_back({8, 8, 20});
  RampAppend(t, {40, 40, 48}, {236, 236, 240}, 8);
  RampAppend(t, {80, 8, 8}, {255, 150, 140}, 8);
  RampAppend(t, {10, 14, 70}, {150, 180, 255}, 8);
  t.push_back({40, 220, 60});
  RampAppend(t, {10, 60, 16}, {170, 255, 170}, 5);
  t.push_back({250, 140, 30});
  t.push_back({250, 230, 40});
  t.push_back({255, 190, 40});
  t.push_back({190, 90, 30});
  t.push_back({240, 40, 30});
  t.push_back({250, 130, 190});
  RampAppend(t, {10, 60, 70}, {170, 255, 255}, 8);
  RampAppend(t, {50, 10, 70}, {230, 170, 255}, 8);
  RampAppend(t, {60, 40, 10}, {255, 230, 140}, 8);
  RampAppend(t, {90, 50, 30}, {255, 220, 190}, 8);
  RampAppend(t, {30, 60, 120}, {200, 230, 255}, 8);
  t.push_back({255, 255, 255});
  t.push_back({250, 250, 220});
  return t;
}

void Label(Image& image, const Rect& rect, std::string_view text, uint8_t ink, int paper, int scale,
           datakit::TextAlign align) {
  datakit::TextStyle style;
  style.ink = ink;
  style.paper = paper;
  style.scale = scale;
  style.align = align;
  datakit::TextDraw(image, rect, text, style);
}

void Panel(Image& image, const Rect& rect, uint8_t fill, uint8_t border, std::string_view text, uint8_t ink) {
  datakit::RectFill(image, rect, fill);
  datakit::RectFrame(image, rect, border);
  // The label area is inset 2 pixels on each side so the text does not touch the border.
  if (!text.empty()) Label(image, {rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4}, text, ink);
}

void GlyphStretch(Image& image, int x, int y, char c, int sx, int sy, uint8_t ink) {
  datakit::GlyphRows rows = datakit::Glyph(c);
  for (int r = 0; r < datakit::kGlyphHeight; ++r) {
    for (int col = 0; col < datakit::kGlyphWidth; ++col) {
      // The highest glyph bit is the leftmost column.
      if (((rows[static_cast<size_t>(r)] >> (datakit::kGlyphWidth - 1 - col)) & 1) == 0) continue;
      datakit::RectFill(image, {x + col * sx, y + r * sy, sx, sy}, ink);
    }
  }
}

void ThickLine(Image& image, double x0, double y0, double x1, double y1, int radius, uint8_t colour) {
  double length = std::hypot(x1 - x0, y1 - y0);
  // One step per pixel of length keeps the disc centres at most a pixel apart. A zero-length line
  // still draws one disc.
  int steps = std::max(1, static_cast<int>(std::ceil(length)));
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    datakit::CircleFill(image, static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
                        static_cast<int>(std::lround(y0 + (y1 - y0) * t)), radius, colour);
  }
}

void Bands(Image& image, const Rect& rect, const std::vector<uint8_t>& colours) {
  if (colours.empty() || rect.height <= 0) return;
  int n = static_cast<int>(colours.size());
  for (int row = 0; row < rect.height; ++row) {
    // A band is chosen in proportion to the row. For example, with height 10 and 3 colours, rows
    // 0–3 use band 0, rows 4–6 band 1 and rows 7–9 band 2.
    int band = std::min(n - 1, row * n / rect.height);
    datakit::RectFill(image, {rect.x, rect.y + row, rect.width, 1}, colours[static_cast<size_t>(band)]);
  }
}

void Grid(Image& image, const Rect& rect, int step, uint8_t colour) {
  // A step of 0 or less would keep the loops below from advancing.
  if (step <= 0) return;
  for (int x = rect.x; x < rect.x + rect.width; x += step)
    datakit::RectFill(image, {x, rect.y, 1, rect.height}, colour);
  for (int y = rect.y; y < rect.y + rect.height; y += step)
    datakit::RectFill(image, {rect.x, y, rect.width, 1}, colour);
}

}  // namespace datagen
