/*
 * Turns text into 5x7 bitmap glyphs and draws them scaled into a rectangle of an Image. Build
 * checks the art table and packs it into bit rows at compile time, and Glyph indexes that table by
 * character. TextMeasure and TextDraw both go through Lines and Measure, so a measured text and a
 * drawn one take the same size at the same scale.
 */
#include "datakit/font.h"

#include <algorithm>
#include <vector>

namespace datakit {
namespace {

struct GlyphArt {
  char c;
  // Seven rows of five, '#' set, '.' clear, separated by '|'.
  const char* art;
};

// Entries run in character order from the space with no gaps, because Glyph finds a character by
// subtracting kFirstGlyph; Build refuses to compile any other order or shape.
constexpr GlyphArt kGlyphArt[] = {
    {' ', ".....|.....|.....|.....|.....|.....|....."},
    {'!', "..#..|..#..|..#..|..#..|..#..|.....|..#.."},
    {'"', ".#.#.|.#.#.|.....|.....|.....|.....|....."},
    {'#', ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#."},
    {'$', "..#..|.####|#.#..|.###.|..#.#|####.|..#.."},
    {'%', "##...|##..#|...#.|..#..|.#...|#..##|...##"},
    {'&', ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#"},
    {'\'', "..#..|..#..|.....|.....|.....|.....|....."},
    {'(', "...#.|..#..|.#...|.#...|.#...|..#..|...#."},
    {')', ".#...|..#..|...#.|...#.|...#.|..#..|.#..."},
    {'*', ".....|..#..|#.#.#|.###.|#.#.#|..#..|....."},
    {'+', ".....|..#..|..#..|#####|..#..|..#..|....."},
    {',', ".....|.....|.....|.....|.##..|..#..|.#..."},
    {'-', ".....|.....|.....|#####|.....|.....|....."},
    {'.', ".....|.....|.....|.....|.....|.##..|.##.."},
    {'/', ".....|....#|...#.|..#..|.#...|#....|....."},
    {'0', ".###.|#...#|#..##|#.#.#|##..#|#...#|.###."},
    {'1', "..#..|.##..|..#..|..#..|..#..|..#..|.###."},
    {'2', ".###.|#...#|....#|...#.|..#..|.#...|#####"},
    {'3', "#####|...#.|..#..|...#.|....#|#...#|.###."},
    {'4', "...#.|..##.|.#.#.|#..#.|#####|...#.|...#."},
    {'5', "#####|#....|####.|....#|....#|#...#|.###."},
    {'6', "..##.|.#...|#....|####.|#...#|#...#|.###."},
    {'7', "#####|....#|...#.|..#..|.#...|.#...|.#..."},
    {'8', ".###.|#...#|#...#|.###.|#...#|#...#|.###."},
    {'9', ".###.|#...#|#...#|.####|....#|...#.|.##.."},
    {':', ".....|.##..|.##..|.....|.##..|.##..|....."},
    {';', ".....|.##..|.##..|.....|.##..|..#..|.#..."},
    {'<', "...#.|..#..|.#...|#....|.#...|..#..|...#."},
    {'=', ".....|.....|#####|.....|#####|.....|....."},
    {'>', ".#...|..#..|...#.|....#|...#.|..#..|.#..."},
    {'?', ".###.|#...#|....#|...#.|..#..|.....|..#.."},
    {'@', ".###.|#...#|....#|.##.#|#.#.#|#.#.#|.###."},
    {'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#"},
    {'B', "####.|#...#|#...#|####.|#...#|#...#|####."},
    {'C', ".###.|#...#|#....|#....|#....|#...#|.###."},
    {'D', "###..|#..#.|#...#|#...#|#...#|#..#.|###.."},
    {'E', "#####|#....|#....|####.|#....|#....|#####"},
    {'F', "#####|#....|#....|####.|#....|#....|#...."},
    {'G', ".###.|#...#|#....|#.###|#...#|#...#|.####"},
    {'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#"},
    {'I', ".###.|..#..|..#..|..#..|..#..|..#..|.###."},
    {'J', "..###|...#.|...#.|...#.|...#.|#..#.|.##.."},
    {'K', "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#"},
    {'L', "#....|#....|#....|#....|#....|#....|#####"},
    {'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"},
    {'N', "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#"},
    {'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###."},
    {'P', "####.|#...#|#...#|####.|#....|#....|#...."},
    {'Q', ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#"},
    {'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#"},
    {'S', ".####|#....|#....|.###.|....#|....#|####."},
    {'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
    {'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###."},
    {'V', "#...#|#...#|#...#|#...#|#...#|.#.#.|..#.."},
    {'W', "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#."},
    {'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#"},
    {'Y', "#...#|#...#|.#.#.|..#..|..#..|..#..|..#.."},
    {'Z', "#####|....#|...#.|..#..|.#...|#....|#####"},
    {'[', ".###.|.#...|.#...|.#...|.#...|.#...|.###."},
    {'\\', ".....|#....|.#...|..#..|...#.|....#|....."},
    {']', ".###.|...#.|...#.|...#.|...#.|...#.|.###."},
    {'^', "..#..|.#.#.|#...#|.....|.....|.....|....."},
    {'_', ".....|.....|.....|.....|.....|.....|#####"},
    {'`', ".#...|..#..|.....|.....|.....|.....|....."},
    {'a', ".....|.....|.###.|....#|.####|#...#|.####"},
    {'b', "#....|#....|#.##.|##..#|#...#|#...#|####."},
    {'c', ".....|.....|.###.|#....|#....|#...#|.###."},
    {'d', "....#|....#|.##.#|#..##|#...#|#...#|.####"},
    {'e', ".....|.....|.###.|#...#|#####|#....|.###."},
    {'f', "..##.|.#..#|.#...|###..|.#...|.#...|.#..."},
    {'g', ".....|.####|#...#|#...#|.####|....#|.###."},
    {'h', "#....|#....|#.##.|##..#|#...#|#...#|#...#"},
    {'i', "..#..|.....|.##..|..#..|..#..|..#..|.###."},
    {'j', "...#.|.....|..##.|...#.|...#.|#..#.|.##.."},
    {'k', "#....|#....|#..#.|#.#..|##...|#.#..|#..#."},
    {'l', ".##..|..#..|..#..|..#..|..#..|..#..|.###."},
    {'m', ".....|.....|##.#.|#.#.#|#.#.#|#...#|#...#"},
    {'n', ".....|.....|#.##.|##..#|#...#|#...#|#...#"},
    {'o', ".....|.....|.###.|#...#|#...#|#...#|.###."},
    {'p', ".....|####.|#...#|#...#|####.|#....|#...."},
    {'q', ".....|.####|#...#|#...#|.####|....#|....#"},
    {'r', ".....|.....|#.##.|##..#|#....|#....|#...."},
    {'s', ".....|.....|.####|#....|.###.|....#|####."},
    {'t', ".#...|.#...|###..|.#...|.#...|.#..#|..##."},
    {'u', ".....|.....|#...#|#...#|#...#|#..##|.##.#"},
    {'v', ".....|.....|#...#|#...#|#...#|.#.#.|..#.."},
    {'w', ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#."},
    {'x', ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#"},
    {'y', ".....|#...#|#...#|#...#|.####|....#|.###."},
    {'z', ".....|.....|#####|...#.|..#..|.#...|#####"},
    {'{', "...##|..#..|..#..|.#...|..#..|..#..|...##"},
    {'|', "..#..|..#..|..#..|..#..|..#..|..#..|..#.."},
    {'}', "##...|..#..|..#..|...#.|..#..|..#..|##..."},
    {'~', ".....|.....|.#...|#.#.#|...#.|.....|....."},
};
constexpr int kFirstGlyph = ' ';
constexpr int kGlyphCount = sizeof(kGlyphArt) / sizeof(kGlyphArt[0]);
// The printable ASCII range runs from ' ' (32) to '~' (126), 95 characters.
static_assert(kGlyphCount == 95, "every printable ASCII character");

constexpr const char* kMissingArt = "#####|#...#|#...#|#...#|#...#|#...#|#####";

// Each row takes kGlyphWidth + 1 characters of art, so row r starts at r * 6. Pixels shift in from
// the right, leaving the leftmost column in bit 4: a row "#...#" becomes 0b10001, 17. The
// separators are never read.
constexpr GlyphRows Parse(const char* art) {
  GlyphRows rows{};
  for (int r = 0; r < kGlyphHeight; ++r) {
    uint8_t bits = 0;
    for (int col = 0; col < kGlyphWidth; ++col) {
      char p = art[r * (kGlyphWidth + 1) + col];
      bits = static_cast<uint8_t>((bits << 1) | (p == '#' ? 1 : 0));
    }
    rows[r] = bits;
  }
  return rows;
}

// The art checked and turned into bit rows once, at compile time.
constexpr std::array<GlyphRows, kGlyphCount> Build() {
  std::array<GlyphRows, kGlyphCount> table{};
  for (int i = 0; i < kGlyphCount; ++i) {
    // A throw reached while evaluating the constexpr kGlyphs is not a constant expression, so a
    // bad entry stops compilation rather than failing at run time.
    if (kGlyphArt[i].c != kFirstGlyph + i) throw "glyphs out of order";
    const char* a = kGlyphArt[i].art;
    // Checks the 41 characters before the terminator: positions 5, 11, ..., 35 must be '|' and all
    // others '#' or '.'; a short string fails at its terminator and a long one at the test below.
    for (int k = 0; k < kGlyphHeight * (kGlyphWidth + 1) - 1; ++k) {
      bool bar = k % (kGlyphWidth + 1) == kGlyphWidth;
      if (bar ? a[k] != '|' : (a[k] != '#' && a[k] != '.')) throw "bad glyph art";
    }
    if (a[kGlyphHeight * (kGlyphWidth + 1) - 1] != '\0') throw "bad glyph length";
    table[i] = Parse(a);
  }
  return table;
}

constexpr std::array<GlyphRows, kGlyphCount> kGlyphs = Build();

// One entry per character: ASCII bytes as they are, a UTF-8 sequence as one
// character the font lacks.
std::vector<std::vector<GlyphRows>> Lines(std::string_view text) {
  // Starts with one empty line, so empty text still yields one line, and "A\n" gives two lines,
  // the second with no glyphs.
  std::vector<std::vector<GlyphRows>> lines(1);
  for (char ch : text) {
    // Bytes 0x80..0xBF are UTF-8 continuation bytes and are dropped; a lead byte of 0xC0 or above
    // reaches Glyph and gets the missing glyph, so "é" (0xC3 0xA9) shows as one box.
    auto b = static_cast<unsigned char>(ch);
    if (ch == '\n') {
      lines.emplace_back();
    } else if (b >= 0x80 && b < 0xC0) {
      continue;  // continuation of a multi-byte character
    } else {
      lines.back().push_back(Glyph(ch));
    }
  }
  return lines;
}

// Width comes from the longest line and height from the line count, each less the trailing gap:
// "AB" at scale 2 is (2 * 6 - 1) * 2 = 22 wide and (8 - 1) * 2 = 14 high. With no glyphs width
// stays 0, while height is never below 7 * scale.
TextSize Measure(const std::vector<std::vector<GlyphRows>>& lines, int scale) {
  size_t columns = 0;
  for (const auto& line : lines) columns = std::max(columns, line.size());
  TextSize size;
  if (columns > 0) size.width = (static_cast<int>(columns) * kCellWidth - 1) * scale;
  size.height = (static_cast<int>(lines.size()) * kCellHeight - 1) * scale;
  return size;
}

}  // namespace

GlyphRows Glyph(char c) {
  // The cast maps every byte to 0..255, so characters below ' ' (a tab, a carriage return) index
  // below 0 and bytes from 0x7F up index past the table; both get the missing glyph.
  int i = static_cast<unsigned char>(c) - kFirstGlyph;
  if (i < 0 || i >= kGlyphCount) return MissingGlyph();
  return kGlyphs[static_cast<size_t>(i)];
}

GlyphRows MissingGlyph() { return Parse(kMissingArt); }

// A scale of 0 or below, which TextDraw takes as a fit, is measured here as 1.
TextSize TextMeasure(std::string_view text, int scale) { return Measure(Lines(text), std::max(scale, 1)); }

int TextDraw(Image& image, const Rect& rect, std::string_view text, const TextStyle& style) {
  // Paper outside 0..255, such as the default -1, leaves the picture under the rectangle as it
  // was.
  if (style.paper >= 0 && style.paper <= 255) RectFill(image, rect, static_cast<uint8_t>(style.paper));
  std::vector<std::vector<GlyphRows>> lines = Lines(text);
  int scale = style.scale;
  // The largest whole scale that fits both ways, at least 1: a 100x40 rectangle and "AB" (11x7 at
  // scale 1) give min(100 / 11, 40 / 7) = min(9, 5) = 5. Text with no glyphs, or too big even at
  // 1, is drawn at 1.
  if (scale <= 0) {
    TextSize one = Measure(lines, 1);
    scale = 1;
    if (one.width > 0 && one.height > 0) {
      scale = std::max(1, std::min(rect.width / one.width, rect.height / one.height));
    }
  }
  // Everything is clipped to the rectangle as well as the picture.
  auto plot = [&](int x, int y) {
    if (x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height) {
      image.Set(x, y, style.ink);
    }
  };
  TextSize size = Measure(lines, scale);
  // When the text is taller than the rectangle this offset is negative and clipping cuts both top
  // and bottom.
  int y = rect.y + (rect.height - size.height) / 2;
  for (const auto& line : lines) {
    // Each line is aligned by its own width, so lines of different lengths start at different x.
    int width = line.empty() ? 0 : (static_cast<int>(line.size()) * kCellWidth - 1) * scale;
    int x = rect.x;
    if (style.align == TextAlign::Centre) x += (rect.width - width) / 2;
    if (style.align == TextAlign::Right) x += rect.width - width;
    for (const GlyphRows& glyph : line) {
      for (int r = 0; r < kGlyphHeight; ++r) {
        for (int col = 0; col < kGlyphWidth; ++col) {
          // Column col reads bit kGlyphWidth - 1 - col; each set pixel becomes a scale x scale
          // block.
          if (((glyph[r] >> (kGlyphWidth - 1 - col)) & 1) == 0) continue;
          for (int sy = 0; sy < scale; ++sy) {
            for (int sx = 0; sx < scale; ++sx) plot(x + col * scale + sx, y + r * scale + sy);
          }
        }
      }
      x += kCellWidth * scale;
    }
    y += kCellHeight * scale;
  }
  return scale;
}

}  // namespace datakit
