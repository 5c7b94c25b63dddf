/*
 * Tests the Graphics blits, FillRect, RectMake and the handling of lost surfaces against a
 * headless host. The fixture creates a window, initialises Graphics on it, fills both blend tables
 * with values that are neither symmetric nor the identity, and paints the back buffer with a
 * pattern that depends on position, so a misplaced read shows up as a wrong byte. The main test
 * runs every mode over a table of placements and compares the result with a per-pixel model built
 * from the unclipped destination. Smaller worked tests then pin down clipping, mirroring, the
 * shadow's upward row stepping, the ripple's three-column shift and the return codes: 1 when
 * something is drawn or there is nothing to draw, 0 for a bad blend selector or a lost surface.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/headless.h"
#include "platform/graphics.h"
#include "support/temp_dir.h"

namespace {

// Index treated as transparent. The picture values 10..249 never equal it, so only the pixels
// Picture overwrites are keyed.
constexpr uint8_t kKey = 9;

// A picture whose every pixel tells its own column and row apart; a
// diagonal pattern of the key, and some pixels of colour 0.
std::unique_ptr<Surface> Picture(int width, int height) {
  // Colour 0 is written after the key, so it wins where both rules hold. For example, (0, 0) is
  // keyed, while (3, 1) and (1, 3) both give x * y % 11 == 3 and become 0.
  auto s = SurfaceCreate(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t v = static_cast<uint8_t>(10 + (x * 3 + y * 7) % 240);
      if ((x + y) % 5 == 0) v = kKey;
      if ((x * y) % 11 == 3) v = 0;
      s->Row(y)[x] = v;
    }
  }
  return s;
}

// Wraps mod 256. For example, (1, 0) is 7 and (0, 1) is 13, so a read one row or column off gives
// a different byte.
uint8_t ScreenPattern(int x, int y) { return static_cast<uint8_t>(x * 7 + y * 13); }

class Blit : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp aborts the test, so no test body runs without a window.
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    // Every screen helper dereferences the back buffer, so a failed Init must stop here.
    ASSERT_TRUE(graphics.backBuffer);
    // Tables that are neither symmetric nor the identity, so a swapped
    // index shows.
    uint8_t* mix = graphics.BlendTable(0);
    uint8_t* add = graphics.BlendTable(1);
    // Index i is first * 256 + second. For example, mix[1 * 256 + 0] is (7936 + 5 + 7) mod 256 =
    // 12, while mix[0 * 256 + 1] is 38, so swapping the operands changes the result.
    for (int i = 0; i < 65536; ++i) {
      mix[i] = static_cast<uint8_t>(i * 31 + (i >> 8) * 5 + 7);
      add[i] = static_cast<uint8_t>(i * 17 + (i >> 8) * 3 + 1);
    }
    ScreenReset();
  }
  // Builds the pattern once, row-major. Every later reset copies it whole into the back buffer,
  // which the tests then index as y * kScreenWidth + x.
  void ScreenReset() {
    if (pattern.empty()) {
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) pattern.push_back(ScreenPattern(x, y));
      }
    }
    graphics.backBuffer->pixels = pattern;
  }
  // Returns a reference, so tests can read or poke a single screen pixel.
  uint8_t& Screen(int x, int y) { return graphics.backBuffer->Row(y)[x]; }
  std::vector<uint8_t> ScreenCopy() { return graphics.backBuffer->pixels; }
  // Columns [x0, x1) of screen row y.
  std::vector<int> RowOf(int y, int x0, int x1) {
    std::vector<int> out;
    for (int x = x0; x < x1; ++x) out.push_back(Screen(x, y));
    return out;
  }

  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
  std::vector<uint8_t> pattern;
};

// ---------------------------------------------------------------------------
// Every mode over one table of placements, checked against a model that
// works pixel by pixel from the unclipped placement: screen pixel (X, Y)
// inside the destination takes source column left + (X - dst.left), or
// right - 1 - (X - dst.left) mirrored, and row top + (Y - dst.top).

enum class Mode { Masked, Blend0, Blend1, AddColour, Silhouette, Shadow, Ripple };

// One blit setup shared by every mode. pictureWidth and pictureHeight size the Picture, and dst
// and src go straight to the blit.
struct Placement {
  const char* name;
  int pictureWidth;
  int pictureHeight;
  Rect dst;
  Rect src;
  bool draws;  // false: the blit returns 1 and the screen is untouched
  // False only where the mirrored read would land outside the picture, so the model expects the
  // screen untouched when mirrored.
  bool mirroredDraws = true;
};

// Builds a rectangle from its position and size; right is x + w and bottom is y + h.
Rect R(int x, int y, int w, int h) {
  Rect r;
  return RectMake(r, x, y, w, h);
}

// The screen is 320 x 240. For example, "cut at the right" at x = 300 keeps 20 of its 40 columns,
// and the "off" cases end exactly on an edge or start just past one.
const Placement kPlacements[] = {
    {"inside", 40, 60, R(100, 50, 40, 60), R(0, 0, 40, 60), true},
    {"cut at the left", 40, 60, R(-10, 50, 40, 60), R(0, 0, 40, 60), true},
    {"cut at the top", 40, 60, R(100, -20, 40, 60), R(0, 0, 40, 60), true},
    {"cut at the right", 40, 60, R(300, 50, 40, 60), R(0, 0, 40, 60), true},
    {"cut at the bottom", 40, 60, R(100, 200, 40, 60), R(0, 0, 40, 60), true},
    {"cut on all four edges", 400, 300, R(-30, -20, 400, 300), R(0, 0, 400, 300), true},
    {"window of a strip", 120, 60, R(10, 30, 40, 60), R(40, 0, 40, 60), true},
    {"window of a strip cut at the left", 120, 60, R(-10, 30, 40, 60), R(40, 0, 40, 60), true},
    {"window of a strip cut at the right", 120, 60, R(290, 30, 40, 60), R(40, 0, 40, 60), true},
    {"window not at the picture's top", 40, 60, R(50, 100, 40, 30), R(0, 20, 40, 30), true},
    {"off the left", 40, 60, R(-40, 50, 40, 60), R(0, 0, 40, 60), false},
    {"off the right", 40, 60, R(320, 50, 40, 60), R(0, 0, 40, 60), false},
    {"off the top", 40, 60, R(100, -60, 40, 60), R(0, 0, 40, 60), false},
    {"off the bottom", 40, 60, R(100, 240, 40, 60), R(0, 0, 40, 60), false},
    {"empty destination", 40, 60, R(100, 50, 0, 60), R(0, 0, 40, 60), false},
    {"empty source", 40, 60, R(100, 50, 40, 60), R(0, 0, 40, 0), false},
    {"window wider than its picture", 40, 60, R(100, 50, 50, 60), R(0, 0, 50, 60), false},
    {"window taller than its picture", 40, 60, R(100, 50, 40, 70), R(0, 0, 40, 70), false},
    {"window left of its picture", 40, 60, R(100, 50, 40, 60), R(-5, 0, 40, 60), false},
    // The part that reaches outside the picture is cut off by the screen;
    // mirrored, the cut comes off the other end and the window stays out.
    {"overhang cut by the screen", 40, 60, R(-5, 50, 45, 60), R(-5, 0, 45, 60), true, false},
};

const char* ModeName(Mode m) {
  switch (m) {
    case Mode::Masked: return "masked";
    case Mode::Blend0: return "blend 0";
    case Mode::Blend1: return "blend 1";
    case Mode::AddColour: return "add colour";
    case Mode::Silhouette: return "silhouette";
    case Mode::Shadow: return "shadow";
    case Mode::Ripple: return "ripple";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

constexpr uint8_t kColour = 200;

TEST_F(Blit, EveryModeMatchesThePerPixelModel) {
  const Mode modes[] = {Mode::Masked, Mode::Blend0,     Mode::Blend1, Mode::AddColour,
                        Mode::Silhouette, Mode::Shadow, Mode::Ripple};
  const uint8_t* mix = graphics.BlendTable(0);
  const uint8_t* add = graphics.BlendTable(1);
  // Counts the cases whose expected screen differs from the starting one. This guards against a
  // model that quietly expects nothing.
  int drawnCases = 0;
  for (const Placement& p : kPlacements) {
    auto picture = Picture(p.pictureWidth, p.pictureHeight);
    for (Mode mode : modes) {
      // The shadow keeps its vertical source when cut at the top; its own
      // cases below cover that.
      if (mode == Mode::Shadow && p.dst.top < 0) continue;
      for (int mirror = 0; mirror < 2; ++mirror) {
        // With key 0, no pixel counts as transparent, except in the shadow and the silhouette.
        for (uint8_t key : {kKey, uint8_t{0}}) {
          SCOPED_TRACE(std::string(ModeName(mode)) + ", " + p.name + (mirror ? ", mirrored" : "") +
                       (key ? ", keyed" : ", key 0"));
          // Each case starts from the same screen, so cases cannot leak into one another.
          ScreenReset();
          std::vector<uint8_t> before = ScreenCopy();
          int result = 0;
          switch (mode) {
            case Mode::Masked: result = graphics.BltMasked(p.dst, picture.get(), p.src, key, mirror); break;
            case Mode::Blend0: result = graphics.BltBlend(p.dst, picture.get(), p.src, key, mirror, 0); break;
            case Mode::Blend1: result = graphics.BltBlend(p.dst, picture.get(), p.src, key, mirror, 1); break;
            case Mode::AddColour:
              result = graphics.BltAddColour(p.dst, picture.get(), p.src, key, mirror, kColour);
              break;
            case Mode::Silhouette:
              result = graphics.BltSilhouette(p.dst, picture.get(), p.src, key, mirror, kColour);
              break;
            case Mode::Shadow: result = graphics.BltShadow(p.dst, picture.get(), p.src, key, mirror, kColour); break;
            case Mode::Ripple: result = graphics.BltRipple(p.dst, picture.get(), p.src, key, mirror); break;
          }
          // Every placement returns 1, including the ones that draw nothing.
          EXPECT_EQ(result, 1);

          std::vector<uint8_t> expected = before;
          if (p.draws && (!mirror || p.mirroredDraws)) {
            // Rows above the screen are skipped, but sy below is still counted from the unclipped
            // top. For example, "cut at the top" at -20 starts screen row 0 at source row 20.
            int top = std::max(p.dst.top, 0);
            for (int y = top; y < std::min(p.dst.bottom, kScreenHeight); ++y) {
              int sy = p.src.top + (y - p.dst.top);
              if (mode == Mode::Shadow) {
                // The shadow starts at the window's last row and climbs 3 rows per screen row,
                // counted from the clipped top. For src 0..60 it reads 59, 56, …, 2 and stops at
                // -1.
                sy = p.src.bottom - 1 - 3 * (y - top);
                if (sy < p.src.top) break;
              }
              // The ripple skips screen columns 0 to 2, so its read three columns to the left
              // stays on screen.
              int firstX = std::max(p.dst.left, mode == Mode::Ripple ? 3 : 0);
              for (int x = firstX; x < std::min(p.dst.right, kScreenWidth); ++x) {
                int i = x - p.dst.left;
                // Mirrored, screen offset i reads from the window's right end. For example, "cut
                // at the left" at -10 has i = 10 at x = 0, which reads column 39 - 10 = 29.
                int sx = mirror ? p.src.right - 1 - i : p.src.left + i;
                // A bad placement row fails here instead of reading outside the picture.
                if (sx < 0 || sx >= p.pictureWidth || sy < 0 || sy >= p.pictureHeight) {
                  FAIL() << "the model left the picture at " << sx << "," << sy;
                }
                uint8_t s = picture->Row(sy)[sx];
                // The screen operand comes from the untouched copy, never from values already
                // written in this case.
                uint8_t d = before[static_cast<size_t>(y) * kScreenWidth + x];
                bool keyed = (key != 0 || mode == Mode::Shadow) && s == key;
                if (keyed || (mode == Mode::Silhouette && key == 0)) continue;
                uint8_t& e = expected[static_cast<size_t>(y) * kScreenWidth + x];
                // The operand order differs per mode. Blends index source-first, add-colour uses
                // the colour as second operand, the shadow indexes screen-first against the
                // colour, and the ripple copies the original pixel three columns left.
                switch (mode) {
                  case Mode::Masked: e = s; break;
                  case Mode::Blend0: e = mix[s * 256 + d]; break;
                  case Mode::Blend1: e = add[s * 256 + d]; break;
                  case Mode::AddColour: e = add[s * 256 + kColour]; break;
                  case Mode::Silhouette: e = kColour; break;
                  case Mode::Shadow: e = mix[d * 256 + kColour]; break;
                  case Mode::Ripple: e = before[static_cast<size_t>(y) * kScreenWidth + x - 3]; break;
                }
              }
            }
          }
          if (expected != before) ++drawnCases;
          // ASSERT stops at the first wrong case, so the trace names it alone.
          ASSERT_EQ(ScreenCopy(), expected);
        }
      }
    }
  }
  // Guard the model itself: most cases drew something.
  EXPECT_GT(drawnCases, 250);
}

// Opaque runs of every length from 1 to 240, one a row, each starting at its
// own column, copied whole, cut at either edge and mirrored: the long-run
// copies must match the pixel-by-pixel model as the short ones do.
TEST_F(Blit, LongRunsMatchThePerPixelModel) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 240;
  auto picture = SurfaceCreate(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Keeps each run inside the row: start is at most 299 - y, so start + y + 1 is at most 300.
    // For example, y = 10 gives start = 370 mod 290 = 80, which makes columns 80..90 opaque.
    const int start = (y * 37) % (kWidth - y);
    for (int x = 0; x < kWidth; ++x) {
      const bool opaque = x >= start && x < start + y + 1;
      picture->Row(y)[x] = opaque ? static_cast<uint8_t>(10 + (x * 3 + y * 7) % 240) : kKey;
    }
  }
  const Rect source = R(0, 0, kWidth, kHeight);
  // At 10 the picture fits whole, at -37 the left is cut, and at 61 the right is cut at 320.
  for (const int left : {10, -37, 61}) {
    for (int mirror = 0; mirror < 2; ++mirror) {
      SCOPED_TRACE(std::to_string(left) + (mirror ? ", mirrored" : ""));
      ScreenReset();
      std::vector<uint8_t> expected = ScreenCopy();
      const Rect dst = R(left, 0, kWidth, kHeight);
      EXPECT_EQ(graphics.BltMasked(dst, picture.get(), source, kKey, mirror), 1);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = std::max(left, 0); x < std::min(left + kWidth, kScreenWidth); ++x) {
          const int i = x - left;
          // Mirrored, screen offset i shows picture column 299 - i.
          const uint8_t v = picture->Row(y)[mirror ? kWidth - 1 - i : i];
          if (v != kKey) expected[static_cast<size_t>(y) * kScreenWidth + x] = v;
        }
      }
      ASSERT_EQ(ScreenCopy(), expected);
    }
  }
}

// ---------------------------------------------------------------------------
// Worked examples, column by column.

std::vector<int> Columns(int from, int step, int count) {
  // An arithmetic run; for example, Columns(59, -3, 3) is {59, 56, 53}.
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from + step * i);
  return out;
}

TEST_F(Blit, ClippedAndMirroredColumns) {
  // A picture whose row 0 holds its column number + 1 (nothing is keyed).
  auto strip = SurfaceCreate(120, 60);
  for (int y = 0; y < 60; ++y) {
    // Stores column + 1 so that column 0 is not colour 0.
    for (int x = 0; x < 120; ++x) strip->Row(y)[x] = static_cast<uint8_t>(x + 1);
  }
  Rect d, s;
  struct Case {
    const char* name;
    int x;
    Rect src;
    int mirror;
    int screenFrom;
    std::vector<int> columns;  // picture columns shown from screenFrom on
  } cases[] = {
      {"40 wide at x = -10 shows columns 10 to 39", -10, RectMake(s, 0, 0, 40, 60), 0, 0, Columns(10, 1, 30)},
      {"mirrored at x = -10 shows columns 29 down to 0", -10, RectMake(s, 0, 0, 40, 60), 1, 0, Columns(29, -1, 30)},
      {"mirrored at x = 300 shows 39 down to 20", 300, RectMake(s, 0, 0, 40, 60), 1, 300, Columns(39, -1, 20)},
      {"mirrored window 40 to 79 shows exactly those", 100, RectMake(s, 40, 0, 40, 60), 1, 100, Columns(79, -1, 40)},
      {"mirrored window 40 to 79 cut at the left", -10, RectMake(s, 40, 0, 40, 60), 1, 0, Columns(69, -1, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenReset();
    // Every case draws at row 10, where the source row is 0.
    EXPECT_EQ(graphics.BltMasked(RectMake(d, c.x, 10, 40, 60), strip.get(), c.src, 0, c.mirror), 1);
    // Reads one screen pixel per expected column, starting at screenFrom. The -1 below turns each
    // value back into a column number.
    std::vector<int> shown = RowOf(10, c.screenFrom, c.screenFrom + static_cast<int>(c.columns.size()));
    for (int& v : shown) v -= 1;
    EXPECT_EQ(shown, c.columns);
  }
}

TEST_F(Blit, BlendSelectorOutsideTheTwoTablesDrawsNothing) {
  auto picture = Picture(40, 60);
  Rect d, s;
  std::vector<uint8_t> before = ScreenCopy();
  // The second call has an empty destination and still returns 0, so the selector is rejected even
  // when the rectangle is empty, which would otherwise return 1.
  EXPECT_EQ(graphics.BltBlend(RectMake(d, 0, 0, 40, 60), picture.get(), RectMake(s, 0, 0, 40, 60), 0, 0, 2), 0);
  EXPECT_EQ(graphics.BltBlend(RectMake(d, 0, 0, 0, 0), picture.get(), RectMake(s, 0, 0, 40, 60), 0, 0, 255), 0);
  EXPECT_EQ(ScreenCopy(), before);
}

TEST_F(Blit, SilhouetteWithKeyZeroDrawsNothing) {
  auto picture = Picture(40, 60);
  Rect d, s;
  std::vector<uint8_t> before = ScreenCopy();
  // Returns 1 but leaves the screen as it was.
  EXPECT_EQ(graphics.BltSilhouette(RectMake(d, 0, 0, 40, 60), picture.get(), RectMake(s, 0, 0, 40, 60), 0, 0, 5), 1);
  EXPECT_EQ(ScreenCopy(), before);
}

TEST_F(Blit, RippleAtTheLeftEdgeStartsThreeColumnsIn) {
  // Key test only: a picture keyed everywhere except column 3.
  auto picture = SurfaceCreate(10, 1);
  for (int x = 0; x < 10; ++x) picture->Row(0)[x] = kKey;
  picture->Row(0)[3] = 1;
  Rect d, s;
  // Screen column 3 takes source column 3, the one opaque pixel. Every other column is keyed or
  // lies left of column 3.
  EXPECT_EQ(graphics.BltRipple(RectMake(d, 0, 5, 10, 1), picture.get(), RectMake(s, 0, 0, 10, 1), kKey, 0), 1);
  // Screen columns 0..2 never change; column 3 takes source column 3 and
  // shows the pixel 3 to its left.
  std::vector<int> expected;
  for (int x = 0; x < 10; ++x) expected.push_back(ScreenPattern(x, 5));
  expected[3] = ScreenPattern(0, 5);
  EXPECT_EQ(RowOf(5, 0, 10), expected);

  // Key 0: the whole row inside the rectangle shifts right by 3, each pixel
  // taking its neighbour's old value, not a value already moved.
  ScreenReset();
  // A null picture returns 1 without shifting anything.
  EXPECT_EQ(graphics.BltRipple(RectMake(d, 0, 5, 10, 1), nullptr, RectMake(s, 0, 0, 10, 1), 0, 0), 1);
  EXPECT_EQ(RowOf(5, 0, 10)[9], ScreenPattern(9, 5)) << "a missing picture draws nothing";
  // With key 0 and the real picture, every column from 3 on is written.
  EXPECT_EQ(graphics.BltRipple(RectMake(d, 0, 5, 10, 1), picture.get(), RectMake(s, 0, 0, 10, 1), 0, 0), 1);
  for (int x = 3; x < 10; ++x) EXPECT_EQ(Screen(x, 5), ScreenPattern(x - 3, 5)) << x;
  for (int x = 0; x < 3; ++x) EXPECT_EQ(Screen(x, 5), ScreenPattern(x, 5)) << x;
}

TEST_F(Blit, ShadowRowsAreReadUpwardFromTheLastRow) {
  // Row r of the picture is keyed everywhere but in column r, so the one
  // pixel a screen row changes tells which source row it read.
  auto picture = SurfaceCreate(64, 60);
  for (int y = 0; y < 60; ++y) {
    // The picture is 64 wide, so each of its 60 rows has its marker column.
    for (int x = 0; x < 64; ++x) picture->Row(y)[x] = x == y ? 1 : kKey;
  }
  Rect d, s;
  struct Case {
    const char* name;
    int top;
    int height;
    std::vector<int> rows;  // source rows read by screen rows max(top, 0)...
  } cases[] = {
      {"30x60 into 30x20 reads rows 59, 56, ..., 2", 100, 20, Columns(59, -3, 20)},
      {"a taller destination stops at the window's top row", 100, 30, Columns(59, -3, 20)},
      {"cut at the screen's top still starts at the last row", -5, 20, Columns(59, -3, 15)},
      {"cut at the screen's bottom", 230, 20, Columns(59, -3, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenReset();
    std::vector<uint8_t> before = ScreenCopy();
    EXPECT_EQ(graphics.BltShadow(RectMake(d, 0, c.top, 64, c.height), picture.get(), RectMake(s, 0, 0, 64, 60), kKey,
                                 0, kColour),
              1);
    std::vector<int> seen;
    // Scanning top to bottom, the column of each changed pixel gives the source row in screen-row
    // order.
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (Screen(x, y) != before[static_cast<size_t>(y) * kScreenWidth + x]) seen.push_back(x);
      }
    }
    EXPECT_EQ(seen, c.rows);
  }
}

TEST_F(Blit, ShadowTestsKeyZeroLikeAnyKey) {
  auto picture = SurfaceCreate(4, 3);  // all colour 0 but pixel (1, 2)
  picture->Row(2)[1] = 7;
  Rect d, s;
  uint8_t* mix = graphics.BlendTable(0);
  // One screen row reads source row 2 only, where 7 at column 1 is the one pixel not equal to key
  // 0.
  EXPECT_EQ(graphics.BltShadow(RectMake(d, 0, 0, 4, 1), picture.get(), RectMake(s, 0, 0, 4, 3), 0, 0, kColour), 1);
  EXPECT_EQ(Screen(0, 0), ScreenPattern(0, 0));
  EXPECT_EQ(Screen(1, 0), mix[ScreenPattern(1, 0) * 256 + kColour]);
  EXPECT_EQ(Screen(2, 0), ScreenPattern(2, 0));
}

TEST_F(Blit, FillRectIsClippedToTheScreen) {
  struct Case {
    const char* name;
    Rect rect;
    // The rectangle expected to change: [left, right) x [top, bottom).
    int left, top, right, bottom;  // expected filled area; left == right: none
  } cases[] = {
      {"(-5, -5, 5, 5) fills 0 to 4", Rect{-5, -5, 5, 5}, 0, 0, 5, 5},
      {"inside", R(10, 20, 30, 40), 10, 20, 40, 60},
      {"over the right and bottom", R(300, 230, 50, 50), 300, 230, 320, 240},
      {"the whole screen and more", Rect{-100, -100, 1000, 1000}, 0, 0, 320, 240},
      {"off the screen", R(320, 0, 10, 10), 0, 0, 0, 0},
      {"empty", R(10, 10, 0, 5), 0, 0, 0, 0},
      {"upside down", Rect{10, 20, 30, 10}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenReset();
    // FillRect returns 1 whether it fills all, part or none of the screen.
    EXPECT_EQ(graphics.FillRect(c.rect, 3), 1);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        ASSERT_EQ(Screen(x, y), in ? 3 : ScreenPattern(x, y)) << x << "," << y;
      }
    }
  }
}

TEST_F(Blit, RectMakeWrapsLikeTheMachine) {
  Rect r;
  Rect& same = RectMake(r, 5, -7, 10, 20);
  EXPECT_EQ(&same, &r);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, -7);
  EXPECT_EQ(r.right, 15);
  EXPECT_EQ(r.bottom, 13);
  // An overflowing size wraps to an empty rectangle, which draws nothing.
  RectMake(r, 0x7FFFFFF0, 0, 0x20, 10);
  EXPECT_LT(r.right, r.left);
  auto picture = Picture(40, 60);
  std::vector<uint8_t> before = ScreenCopy();
  Rect s;
  EXPECT_EQ(graphics.BltMasked(r, picture.get(), RectMake(s, 0, 0, 40, 60), 0, 0), 1);
  EXPECT_EQ(graphics.FillRect(r, 1), 1);
  EXPECT_EQ(ScreenCopy(), before);
}

TEST_F(Blit, APictureChangedAfterItWasDrawnIsDrawnAsItIsNow) {
  // Each change turns a transparent pixel opaque and an opaque one
  // transparent, after the picture was drawn once with the key.
  struct Case {
    const char* name;
    std::function<void(Surface&)> change;
  };
  const Case cases[] = {
      {"through a row",
       [](Surface& p) {
         // Changes a single row through Row.
         p.Row(7)[0] = 33;     // (0 + 7) % 5 != 0: was opaque
         p.Row(7)[3] = 44;     // (3 + 7) % 5 == 0: was the key
         p.Row(7)[12] = kKey;  // was opaque
       }},
      {"through the pixels", [](Surface& p) { std::fill(p.pixels.begin() + 40 * 3, p.pixels.begin() + 40 * 4, 55); }},
      {"by a whole new set",
       [](Surface& p) {
         std::vector<uint8_t> striped(p.pixels.size());
         // Values are i mod 256. Since 256 is a multiple of 4, they equal the key only where i % 4
         // == 1, which is keyed anyway.
         for (size_t i = 0; i < striped.size(); ++i) striped[i] = i % 4 == 1 ? kKey : static_cast<uint8_t>(i);
         p.pixels = striped;
       }},
      {"by a copy of another picture", [](Surface& p) { p = *Picture(40, 60); }},
  };
  Rect d, s;
  RectMake(d, 100, 50, 40, 60);
  RectMake(s, 0, 0, 40, 60);
  for (const Case& c : cases) {
    for (int mirror = 0; mirror < 2; ++mirror) {
      SCOPED_TRACE(std::string(c.name) + (mirror ? ", mirrored" : ""));
      auto picture = Picture(40, 60);
      // Keys out row 5 of the picture drawn first, so the pattern copied in later differs from it
      // there.
      if (std::string(c.name) == "by a copy of another picture") {
        for (int x = 0; x < 40; ++x) picture->Row(5)[x] = kKey;
      }
      ScreenReset();
      // The first draw, whose screen is thrown away. Only the draw after the change is checked.
      graphics.BltMasked(d, picture.get(), s, kKey, mirror);
      c.change(*picture);
      ScreenReset();
      graphics.BltMasked(d, picture.get(), s, kKey, mirror);
      for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 40; ++x) {
          const uint8_t v = picture->Row(y)[mirror ? 39 - x : x];
          // A keyed pixel leaves the pattern at its screen position.
          const uint8_t expected = v == kKey ? ScreenPattern(100 + x, 50 + y) : v;
          ASSERT_EQ(Screen(100 + x, 50 + y), expected) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(Blit, MissingPictureDrawsNothing) {
  Rect d, s;
  std::vector<uint8_t> before = ScreenCopy();
  RectMake(d, 0, 0, 40, 60);
  RectMake(s, 0, 0, 40, 60);
  // Each blit returns 1 for a null picture and draws nothing.
  EXPECT_EQ(graphics.BltMasked(d, nullptr, s, 0, 0), 1);
  EXPECT_EQ(graphics.BltBlend(d, nullptr, s, 0, 0, 0), 1);
  EXPECT_EQ(graphics.BltAddColour(d, nullptr, s, 0, 0, 1), 1);
  EXPECT_EQ(graphics.BltSilhouette(d, nullptr, s, kKey, 0, 1), 1);
  EXPECT_EQ(graphics.BltShadow(d, nullptr, s, 0, 0, 1), 1);
  EXPECT_EQ(ScreenCopy(), before);
}

TEST_F(Blit, LostSurfacesReportZeroAndDrawNothing) {
  auto picture = Picture(40, 60);
  Rect d, s;
  RectMake(d, 0, 0, 40, 60);
  RectMake(s, 0, 0, 40, 60);
  std::vector<uint8_t> before = ScreenCopy();

  // The picture alone lost.
  picture->lost = true;
  EXPECT_EQ(graphics.BltMasked(d, picture.get(), s, 0, 0), 0);
  EXPECT_EQ(graphics.BltRipple(d, picture.get(), s, 0, 0), 0);
  // A lost picture also reads as 0 from its top-left pixel.
  EXPECT_EQ(graphics.SurfaceTopLeftPixel(picture.get()), 0);
  EXPECT_EQ(ScreenCopy(), before);
  picture->lost = false;
  // Clearing the flag makes the picture drawable again. This draw changes the screen, which the
  // reset below restores for the final comparison.
  EXPECT_EQ(graphics.BltMasked(d, picture.get(), s, 0, 0), 1);

  // The display lost: every surface made before, back buffer included.
  ScreenReset();
  // Marks every surface that exists, back buffer included, as lost.
  host::headless::DisplayLose();
  EXPECT_TRUE(graphics.backBuffer->Lost());
  EXPECT_EQ(graphics.BltMasked(d, picture.get(), s, 0, 0), 0);
  EXPECT_EQ(graphics.FillRect(d, 1), 0);
  EXPECT_EQ(graphics.Present(), 0);
  // A picture made after the loss is fine, the back buffer stays lost and
  // is never restored.
  auto fresh = Picture(40, 60);
  EXPECT_FALSE(fresh->Lost());
  // Each mode returns 0 because the back buffer is lost, even with a picture made after the loss.
  for (Mode m : {Mode::Masked, Mode::Blend0, Mode::AddColour, Mode::Silhouette, Mode::Shadow, Mode::Ripple}) {
    int result = -1;
    switch (m) {
      case Mode::Masked: result = graphics.BltMasked(d, fresh.get(), s, kKey, 0); break;
      case Mode::Blend0: result = graphics.BltBlend(d, fresh.get(), s, kKey, 1, 0); break;
      case Mode::AddColour: result = graphics.BltAddColour(d, fresh.get(), s, kKey, 0, 1); break;
      case Mode::Silhouette: result = graphics.BltSilhouette(d, fresh.get(), s, kKey, 0, 1); break;
      case Mode::Shadow: result = graphics.BltShadow(d, fresh.get(), s, kKey, 0, 1); break;
      default: result = graphics.BltRipple(d, fresh.get(), s, kKey, 0); break;
    }
    EXPECT_EQ(result, 0) << ModeName(m);
  }
  // ScaleUp2x also returns 0.
  EXPECT_EQ(graphics.ScaleUp2x(), 0);
  EXPECT_EQ(ScreenCopy(), before);
}

TEST_F(Blit, NothingIsDrawnBeforeTheDeviceExists) {
  Graphics bare;
  auto picture = Picture(40, 60);
  Rect d, s;
  RectMake(d, 0, 0, 40, 60);
  RectMake(s, 0, 0, 40, 60);
  // Without Init, each call returns 1.
  EXPECT_EQ(bare.BltMasked(d, picture.get(), s, 0, 0), 1);
  EXPECT_EQ(bare.FillRect(d, 1), 1);
  EXPECT_EQ(bare.Present(), 1);
}

TEST_F(Blit, BackBufferIsNotItsOwnSource) {
  Rect d, s;
  std::vector<uint8_t> before = ScreenCopy();
  // Drawing the back buffer onto itself returns 1 and changes nothing.
  EXPECT_EQ(graphics.BltMasked(RectMake(d, 10, 10, 20, 20), graphics.backBuffer.get(), RectMake(s, 0, 0, 20, 20), 0, 0),
            1);
  EXPECT_EQ(ScreenCopy(), before);
}

}  // namespace
