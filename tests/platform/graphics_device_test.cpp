/*
 * Tests the graphics device against the headless host. Each test initialises a Graphics object on
 * the window made in SetUp, draws with FillRect or BltMasked, and checks what the headless display
 * reports. Mode 1 opens a 640x480 display that doubles the 320x240 logical screen, while modes 0,
 * 2 and 255 show it undoubled. Present swaps the two buffers, and palette calls change the shown
 * colours without a Present.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/headless.h"
#include "platform/graphics.h"
#include "support/temp_dir.h"

namespace {

// SetUp only makes the window that Init needs; each test calls Init itself so it can choose the
// display mode.
class Device : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
  }
  // Logical pixel (x, y) of the test picture.
  static uint8_t Pattern(int x, int y, int frame) { return static_cast<uint8_t>(x * 3 + y * 5 + frame * 11); }
  // Draws the test picture over the logical screen through the blitter.
  void DrawFrame(int frame) {
    auto picture = SurfaceCreate(kScreenWidth, kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
      // Example: frame 1 at (2, 1) gives 2 x 3 + 1 x 5 + 11 = 22; the cast keeps only the low
      // eight bits of larger sums.
      for (int x = 0; x < kScreenWidth; ++x) picture->Row(y)[x] = Pattern(x, y, frame);
    }
    Rect r;
    RectMake(r, 0, 0, kScreenWidth, kScreenHeight);
    ASSERT_EQ(graphics.BltMasked(r, picture.get(), r, 0, 0), 1);
  }
  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
};

TEST_F(Device, ModeOneShowsTheLogicalScreenDoubled) {
  graphics.Init(hwnd, 1);
  ASSERT_EQ(host::headless::DisplayWidth(), 640);
  ASSERT_EQ(host::headless::DisplayHeight(), 480);
  // Two frames: the second must show only its own picture, doubled, with
  // nothing left over from the first in the right and bottom parts.
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrame(frame);
    ASSERT_EQ(graphics.Present(), 1);
    std::vector<uint8_t> shown = host::headless::FramePixels();
    ASSERT_EQ(shown.size(), 640u * 480u);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // Shown pixel (5, 3) must hold logical pixel (2, 1), so every 2x2 block repeats one
        // logical pixel, and the second frame must replace the first everywhere.
        ASSERT_EQ(shown[static_cast<size_t>(y) * 640 + x], Pattern(x / 2, y / 2, frame)) << x << "," << y;
      }
    }
  }
}

TEST_F(Device, ScaleUp2xDoublesInPlace) {
  graphics.Init(hwnd, 1);
  DrawFrame(3);
  // ScaleUp2x works in the back buffer itself, so the 640x480 result is read there without a
  // Present.
  ASSERT_EQ(graphics.ScaleUp2x(), 1);
  const Surface& back = *graphics.backBuffer;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(back.Row(y)[x], Pattern(x / 2, y / 2, 3)) << x << "," << y;
  }
}

TEST_F(Device, OtherModesShow320x240Undoubled) {
  for (uint8_t mode : {0, 2, 255}) {
    SCOPED_TRACE(int{mode});
    // Each mode gets a fresh headless host, window and Graphics, released at the end, so nothing
    // from the previous mode's display remains.
    host::headless::Use();
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    Graphics g;
    g.Init(hwnd, mode);
    EXPECT_EQ(host::headless::DisplayWidth(), 320);
    EXPECT_EQ(host::headless::DisplayHeight(), 240);
    Rect r;
    // Only pixel (0, 0) is set; indices 1 and 320 are its right and lower neighbours, which
    // doubling would also have set.
    g.FillRect(RectMake(r, 0, 0, 1, 1), 7);
    EXPECT_EQ(g.ScaleUp2x(), 1);  // nothing to double
    ASSERT_EQ(g.Present(), 1);
    std::vector<uint8_t> shown = host::headless::FramePixels();
    ASSERT_EQ(shown.size(), 320u * 240u);
    EXPECT_EQ(shown[0], 7);
    EXPECT_EQ(shown[1], 0);
    EXPECT_EQ(shown[320], 0);
    g.Release();
  }
}

TEST_F(Device, PresentFlipsTheTwoBuffers) {
  graphics.Init(hwnd, 0);
  Rect r;
  RectMake(r, 0, 0, 320, 240);
  graphics.FillRect(r, 1);
  graphics.Present();
  graphics.FillRect(r, 2);
  graphics.Present();
  // The back buffer now holds the frame before last.
  EXPECT_EQ(graphics.backBuffer->Row(100)[100], 1);
  // The display shows the last frame while the back buffer keeps the first, so Present swaps the
  // buffers rather than copying one into the other.
  EXPECT_EQ(host::headless::FramePixels()[0], 2);
  EXPECT_EQ(host::headless::PresentCount(), 2u);
}

TEST_F(Device, PaletteChangesShowOnTheScreenWithoutAPresent) {
  graphics.Init(hwnd, 0);
  Rect r;
  graphics.FillRect(RectMake(r, 0, 0, 320, 240), 3);
  graphics.FillRect(RectMake(r, 0, 0, 1, 1), 255);
  graphics.Present();
  PaletteEntry source[256];
  for (auto& e : source) e = PaletteEntry{200, 100, 51, 0};
  uint64_t presents = host::headless::PresentCount();

  // PaletteApply sets entries 0 to 254 only.
  EXPECT_EQ(graphics.PaletteApply(source), 1);
  // FrameColours gives each shown pixel's colour: pixel 1 uses entry 3 and pixel 0 uses entry 255,
  // which PaletteApply leaves unset, so it stays black.
  EXPECT_EQ(host::headless::FrameColours()[1], 0xC86433u);
  EXPECT_EQ(host::headless::FrameColours()[0], 0x000000u);

  // The fades: numbers of the worked examples, seen on the shown frame.
  EXPECT_EQ(graphics.PaletteFadeBlack(source, 0, 255, 50), 0);
  EXPECT_EQ(host::headless::FrameColours()[1], 0x643219u);  // (100, 50, 25)
  EXPECT_EQ(graphics.PaletteFadeWhite(source, 0, 255, 50), 0);
  EXPECT_EQ(host::headless::FrameColours()[1], 0xE3B199u);  // (227, 177, 153)
  EXPECT_EQ(graphics.PaletteFadeWhite(source, 0, 255, 0), 0);
  EXPECT_EQ(host::headless::FrameColours()[1], 0xFFFFFFu);
  EXPECT_EQ(graphics.PaletteFadeBlack(source, 0, 255, 0), 0);
  EXPECT_EQ(host::headless::FrameColours()[1], 0x000000u);
  // Outside [from, to) the hardware keeps what it held.
  EXPECT_EQ(graphics.PaletteFadeBlack(source, 4, 255, 100), 0);
  EXPECT_EQ(host::headless::FrameColours()[1], 0x000000u);

  // A range from the same positions of the array.
  PaletteEntry range[256] = {};
  range[3] = PaletteEntry{1, 2, 3, 0};
  range[255] = PaletteEntry{9, 9, 9, 0};
  // With a count of 1, start 3 sets entry 3 from range[3], and start 255 reaches the one entry
  // PaletteApply skips.
  EXPECT_EQ(graphics.PaletteApplyRange(range, 3, 1), 1);
  EXPECT_EQ(host::headless::FrameColours()[1], 0x010203u);
  EXPECT_EQ(graphics.PaletteApplyRange(range, 255, 1), 1);
  EXPECT_EQ(host::headless::FrameColours()[0], 0x090909u);

  EXPECT_EQ(host::headless::PresentCount(), presents);
}

TEST_F(Device, ReleaseTwiceIsHarmless) {
  graphics.Init(hwnd, 1);
  graphics.Release();
  EXPECT_FALSE(graphics.Initialised());
  EXPECT_FALSE(graphics.backBuffer);
  graphics.Release();
  EXPECT_FALSE(host::headless::DisplayOpen());
  Rect r;
  // Drawing after Release still reports 1 rather than failing.
  EXPECT_EQ(graphics.FillRect(RectMake(r, 0, 0, 5, 5), 1), 1);
}

}  // namespace
