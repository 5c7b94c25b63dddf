// Numbers from a strip of digit glyphs, right-aligned.
#include "battle/number_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

constexpr uint8_t kKey = 1;
constexpr uint8_t kScreen = 200;

// A strip of glyphs at (4, 3), each `width` wide and 5 high; glyph d is
// filled with colour 50 + d except its rightmost column, which is the key.
std::unique_ptr<Surface> Strip(int width) {
  auto s = SurfaceCreate(4 + 10 * width + 4, 12);
  for (int y = 0; y < s->height; ++y) {
    for (int x = 0; x < s->width; ++x) s->Row(y)[x] = kKey;
  }
  for (int d = 0; d < 10; ++d) {
    for (int y = 3; y < 8; ++y) {
      for (int x = 0; x < width - 1; ++x) s->Row(y)[4 + d * width + x] = static_cast<uint8_t>(50 + d);
    }
  }
  return s;
}

class Numbers : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    ASSERT_TRUE(graphics.backBuffer);
    uint8_t* mix = graphics.BlendTable(0);
    for (int i = 0; i < 65536; ++i) mix[i] = static_cast<uint8_t>((i >> 8) + 100);
  }
  void Clear() { graphics.backBuffer->pixels.assign(graphics.backBuffer->pixels.size(), kScreen); }
  // Screen row y from x0 to x1 as glyph digits ('.' for the untouched
  // screen, '?' for anything else).
  std::string Row(int y, int x0, int x1, int offset) {
    std::string out;
    for (int x = x0; x < x1; ++x) {
      const int v = graphics.backBuffer->Row(y)[x];
      out += v == kScreen ? '.' : (v >= offset && v < offset + 10) ? static_cast<char>('0' + v - offset) : '?';
    }
    return out;
  }

  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
};

TEST_F(Numbers, DigitsEndAtTheRightEdgeOneAdvanceApart) {
  struct Case {
    uint32_t value;
    int width;
    int advance;
    int right;
    const char* row;  // screen columns 0 .. 19 of the glyphs' rows
  } cases[] = {
      // 0 is one digit.
      {0, 4, 4, 16, "............000....."},
      {907, 4, 4, 16, "....999.000.777....."},
      // Width 3 with a spacing of 2: an advance of 5.
      {42, 3, 5, 16, "........44...22....."},
      // An advance below the width: each glyph to the left is drawn over
      // the one to its right.
      {1205, 5, 3, 20, "......1111222000555."},
      {4294967295u, 2, 2, 20, "4.2.9.4.9.6.7.2.9.5."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto strip = Strip(c.width);
    Clear();
    NumberDraw(graphics, strip.get(), kKey, DigitStrip{4, 3, c.width, 5}, c.right, 6, c.value, c.advance, false);
    for (int y = 6; y < 11; ++y) EXPECT_EQ(Row(y, 0, 20, 50), c.row) << y;
    EXPECT_EQ(Row(5, 0, 20, 50), std::string(20, '.'));
    EXPECT_EQ(Row(11, 0, 20, 50), std::string(20, '.'));
  }
}

TEST_F(Numbers, BlendedGlyphsMixWithTheScreen) {
  auto strip = Strip(4);
  Clear();
  NumberDraw(graphics, strip.get(), kKey, DigitStrip{4, 3, 4, 5}, 12, 0, 38, 4, true);
  // The mixing table here gives glyph colour + 50: 100 + 50 + d.
  EXPECT_EQ(Row(0, 0, 13, 150), "....333.888..");
}

}  // namespace
