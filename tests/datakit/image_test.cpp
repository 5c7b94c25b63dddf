/*
 * Tests the paletted Image drawing primitives and the bitmap font. Each test draws rectangles,
 * spans, lines, circles, pastes or text into a fresh Image, then checks the result by counting
 * pixels of one colour or by reading text back through Read. Read matches each drawn cell against
 * Glyph over the printable range. It needs a scaled font pixel to cover a uniform scale-by-scale
 * block.
 */
#include "datakit/image.h"

#include <gtest/gtest.h>

#include <string>

#include "datakit/font.h"

namespace {

using namespace datakit;

// Each matching pixel adds the bool-to-int 1, so the result is the number of pixels holding that
// colour.
int Count(const Image& img, uint8_t colour) {
  int n = 0;
  for (uint8_t p : img.pixels()) n += p == colour;
  return n;
}

TEST(Shapes, RectanglesClipToThePicture) {
  Image img(10, 8);
  RectFill(img, {-3, 6, 5, 10}, 4);  // columns 0..1, rows 6..7
  EXPECT_EQ(Count(img, 4), 4);
  EXPECT_EQ(img.At(1, 7), 4);
  EXPECT_EQ(img.At(2, 7), 0);

  Image frame(10, 8);
  RectFrame(frame, {1, 1, 6, 5}, 9);
  // The top and bottom edges give 6 pixels each, and the sides add only the 3 rows between them:
  // 18. The far corner is (1+6-1, 1+5-1) = (6, 5).
  EXPECT_EQ(Count(frame, 9), 2 * 6 + 2 * 3);
  EXPECT_EQ(frame.At(1, 1), 9);
  EXPECT_EQ(frame.At(6, 5), 9);
  EXPECT_EQ(frame.At(2, 2), 0);
  RectFrame(frame, {0, 0, 10, 8}, 3, 20);  // thicker than half: filled
  EXPECT_EQ(Count(frame, 3), 80);

  // A span keeps to its row and the picture: nothing wraps into the next
  // row, nothing is written for rows outside.
  Image span(10, 3);
  // The span's end is exclusive and both ends are clipped: -4..3 leaves columns 0..2, three
  // pixels. 8..40 leaves columns 8 and 9.
  span.SpanFill(-4, 3, 1, 5);
  span.SpanFill(8, 40, 1, 6);
  // Start equal to end is an empty span and writes nothing.
  span.SpanFill(5, 5, 1, 7);
  span.SpanFill(0, 10, -1, 7);
  span.SpanFill(0, 10, 3, 7);
  EXPECT_EQ(Count(span, 5), 3);
  EXPECT_EQ(Count(span, 6), 2);
  EXPECT_EQ(Count(span, 7), 0);
  EXPECT_EQ(span.At(9, 1), 6);
  EXPECT_EQ(span.At(0, 2), 0);

  // Writes outside the picture are dropped, and reads outside return 0.
  img.Set(-1, 0, 1);
  img.Set(10, 0, 1);
  EXPECT_EQ(img.At(-1, 0), 0);
  EXPECT_EQ(Image(-5, 3).pixels().size(), 0u);
}

TEST(Shapes, LinesIncludeBothEndsAndStayConnected) {
  struct Case {
    int x0, y0, x1, y1, pixels;
  };
  // A line takes one pixel per step along its longer axis, so the count is that axis length plus
  // one. For example, (0,0)-(9,3) spans 10 columns and gives 10 pixels.
  const Case cases[] = {{0, 0, 9, 0, 10}, {3, 7, 3, 1, 7}, {0, 0, 5, 5, 6}, {0, 0, 9, 3, 10}, {9, 1, 1, 6, 9}};
  for (const Case& c : cases) {
    Image img(12, 12);
    LineDraw(img, c.x0, c.y0, c.x1, c.y1, 1);
    EXPECT_EQ(Count(img, 1), c.pixels) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    EXPECT_EQ(img.At(c.x0, c.y0), 1);
    EXPECT_EQ(img.At(c.x1, c.y1), 1);
  }
  Image img(4, 4);
  // Only the diagonal (0,0)..(3,3) lies inside the 4x4 picture.
  LineDraw(img, -10, -10, 20, 20, 2);  // clipped, no writes outside
  EXPECT_EQ(Count(img, 2), 4);
}

TEST(Shapes, CirclesAreSymmetricAndTheRingLiesOnTheDisc) {
  for (int r : {0, 1, 3, 7}) {
    Image disc(21, 21), ring(21, 21);
    CircleFill(disc, 10, 10, r, 1);
    CircleFrame(ring, 10, 10, r, 1);
    // The disc reaches exactly r pixels right of the centre and stops there.
    EXPECT_EQ(disc.At(10 + r, 10), 1);
    EXPECT_EQ(disc.At(10 + r + 1, 10), 0);
    EXPECT_EQ(ring.At(10, 10 - r), 1);
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        EXPECT_EQ(disc.At(x, y), disc.At(20 - x, y));
        EXPECT_EQ(disc.At(x, y), disc.At(y, x));
        if (ring.At(x, y)) {
          EXPECT_EQ(disc.At(x, y), 1);
        }
      }
    }
    // At radius 0 or 1 the ring may cover the centre, so the hole is checked only from 2.
    if (r >= 2) {
      EXPECT_EQ(ring.At(10, 10), 0);
    }
  }
}

TEST(Shapes, PasteSkipsTheTransparentColour) {
  Image sprite(3, 2, 0);
  sprite.Set(1, 0, 5);
  sprite.Set(2, 1, 6);
  Image target(4, 4, 9);
  ImagePaste(target, sprite, 2, 2, 0);
  EXPECT_EQ(target.At(2, 2), 9);
  EXPECT_EQ(target.At(3, 2), 5);
  EXPECT_EQ(target.At(3, 3), 9);  // sprite's (1, 1) is transparent
  // With no transparent colour passed, the sprite's 0 at (0,0) replaces the target's 9.
  ImagePaste(target, sprite, 0, 0);
  EXPECT_EQ(target.At(0, 0), 0);
}

// Reads text back from an image by matching each 6x8 cell (at a scale)
// against the font: the labels must be readable.
std::string Read(const Image& img, int x0, int y0, int scale, int count, uint8_t ink) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    GlyphRows rows{};
    for (int r = 0; r < kGlyphHeight; ++r) {
      for (int c = 0; c < kGlyphWidth; ++c) {
        int x = x0 + (i * kCellWidth + c) * scale;
        int y = y0 + r * scale;
        // Every pixel of a scaled font pixel must agree.
        uint8_t v = img.At(x, y);
        for (int s = 0; s < scale * scale; ++s) EXPECT_EQ(img.At(x + s % scale, y + s / scale), v);
        // Columns shift in left to right, so the leftmost pixel ends as the row's highest bit.
        rows[r] = static_cast<uint8_t>((rows[r] << 1) | (v == ink));
      }
    }
    char found = '?';
    int matches = 0;
    for (int ch = 32; ch < 127; ++ch) {
      if (Glyph(static_cast<char>(ch)) == rows) {
        found = static_cast<char>(ch);
        ++matches;
      }
    }
    // '#' marks a cell that matches no glyph or more than one.
    text += matches == 1 ? found : '#';
  }
  return text;
}

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
  for (int a = 32; a < 127; ++a) {
    GlyphRows g = Glyph(static_cast<char>(a));
    bool blank = g == GlyphRows{};
    EXPECT_EQ(blank, a == ' ') << static_cast<char>(a);
    EXPECT_NE(g, MissingGlyph()) << static_cast<char>(a);
    for (int b = a + 1; b < 127; ++b) EXPECT_NE(g, Glyph(static_cast<char>(b))) << static_cast<char>(a) << static_cast<char>(b);
  }
  // A tab and a non-ASCII byte both fall back to the missing glyph.
  EXPECT_EQ(Glyph('\t'), MissingGlyph());
  EXPECT_EQ(Glyph(static_cast<char>(0xE6)), MissingGlyph());
}

TEST(Font, TextReadsBackAtItsPlace) {
  std::string all;
  // Space is left out because its blank glyph would not show where a cell starts.
  for (int c = 33; c < 127; ++c) all += static_cast<char>(c);
  for (int scale : {1, 2, 3}) {
    int width = static_cast<int>(all.size()) * kCellWidth * scale;
    Image img(width + 20, 40, 0);
    TextDraw(img, {10, 0, width, 40}, all, {7, -1, scale, TextAlign::Left});
    // One line of text is (kCellHeight - 1) * scale rows tall and is centred vertically in the 40
    // rows.
    int top = (40 - (kCellHeight - 1) * scale) / 2;
    EXPECT_EQ(Read(img, 10, top, scale, static_cast<int>(all.size()), 7), all) << scale;
  }
}

TEST(Font, LabelsCentreScaleAndStayInTheirRectangle) {
  Image img(120, 60, 0);
  const Rect rect{10, 10, 100, 30};
  // "AB" is 11 x 7 at scale 1: 9 fits across, 4 down.
  EXPECT_EQ(TextDraw(img, rect, "AB", {5, 1, 0, TextAlign::Centre}), 4);
  TextSize size = TextMeasure("AB", 4);
  EXPECT_EQ(size.width, 44);
  EXPECT_EQ(size.height, 28);
  // Centring at scale 4 puts the text at x = 10 + 28 = 38 and y = 10 + (30 - 28) / 2 = 11.
  EXPECT_EQ(Read(img, 10 + (100 - 44) / 2, 10 + 1, 4, 2, 5), "AB");
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 120; ++x) {
      bool inside = x >= 10 && x < 110 && y >= 10 && y < 40;
      // Paper or ink inside, untouched outside.
      EXPECT_EQ(img.At(x, y) != 0, inside) << x << "," << y;
    }
  }

  // Too long for its rectangle: cut at the rectangle, nothing outside.
  Image small(40, 20, 0);
  // Ten characters need 59 columns even at scale 1, so scale 1 is used and the text is cut.
  EXPECT_EQ(TextDraw(small, {5, 5, 20, 8}, "LONG LABEL", {3, -1, 0, TextAlign::Right}), 1);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (x < 5 || x >= 25 || y < 5 || y >= 13) {
        EXPECT_EQ(small.At(x, y), 0);
      }
    }
  }

  // Two lines, right-aligned; a UTF-8 character is one box.
  EXPECT_EQ(TextMeasure("ab\ncde", 1).width, 17);
  // Two lines make 7 + 8 = 15 rows, and the wider line "cde" is 3 * 6 - 1 = 17 columns.
  EXPECT_EQ(TextMeasure("ab\ncde", 1).height, 15);
  EXPECT_EQ(TextMeasure("\xE6\x97\xA5\xE6\x9C\xAC", 1).width, 11);
  Image two(40, 20, 0);
  TextDraw(two, {0, 0, 40, 20}, "ab\ncde", {1, -1, 1, TextAlign::Right});
  // Centring 15 rows in 20 gives top 2. Right alignment starts "ab" at 40 - 11, and "cde" follows
  // one cell lower at row 10.
  EXPECT_EQ(Read(two, 40 - 11, 2, 1, 2, 1), "ab");
  EXPECT_EQ(Read(two, 40 - 17, 10, 1, 3, 1), "cde");
}

}  // namespace
