// The screen shake and the palette flashes, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "context/context_fixture.h"

namespace {

namespace hl = host::headless;

// ---------------------------------------------------------------------------
// Shake

struct ShakeFrame {
  int32_t x;
  int32_t y;
  double angleX;
  double angleY;
  int32_t hold;
};

void ExpectShake(GameContext& ctx, const std::vector<ShakeFrame>& frames) {
  for (size_t f = 0; f < frames.size(); ++f) {
    ctx.ShakeUpdate();
    EXPECT_EQ(ctx.shakeOffsetX, frames[f].x) << "frame " << f;
    EXPECT_EQ(ctx.shakeOffsetY, frames[f].y) << "frame " << f;
    EXPECT_EQ(ctx.shakeAngleX, frames[f].angleX) << "frame " << f;
    EXPECT_EQ(ctx.shakeAngleY, frames[f].angleY) << "frame " << f;
    EXPECT_EQ(ctx.shakeHold, frames[f].hold) << "frame " << f;
  }
}

TEST_F(ContextTest, ShakeStepsThroughItsAnglesAndDecaysAfterItsHold) {
  auto ctx = Make();
  ctx->shakeAmplitude = 20;
  ctx->shakeHold = 2;
  // The first frame after the reset: the whole amplitude across, none down.
  // Offsets are truncated toward zero (-19.4 gives -19).
  ExpectShake(*ctx, {
                        {20, 0, 83, 107, 1},
                        {2, 19, 166, 214, 0},
                        {-19, -11, 249, 321, 0},  // amplitude 20 (decay starts after this frame)
                        {-6, -11, 332, 68, 0},    // 19
                        {15, 16, 55, 175, 0},     // 18.05
                        {9, 1, 138, 282, 0},
                        {-12, -15, 221, 29, 0},
                        {-11, 7, 304, 136, 0},
                    });
  EXPECT_DOUBLE_EQ(ctx->shakeAmplitude, 20 * 0.95 * 0.95 * 0.95 * 0.95 * 0.95 * 0.95);

  // A new shake goes on from the angles the last one left.
  ctx->shakeAmplitude = 8;
  ExpectShake(*ctx, {
                        {4, 5, 27, 243, 0},
                        {6, -6, 110, 350, 0},
                        {-2, -1, 193, 97, 0},
                        {-6, 6, 276, 204, 0},
                    });

  // Only the fight reset starts the pattern again.
  ctx->BattleReset();
  ctx->shakeAmplitude = 8;
  ExpectShake(*ctx, {{8, 0, 83, 107, 0}});
}

TEST_F(ContextTest, ShakeOfTenWithoutHoldEndsAfter45Frames) {
  auto ctx = Make();
  ctx->shakeAmplitude = 10;
  for (int f = 1; f <= 44; ++f) ctx->ShakeUpdate();
  EXPECT_GT(ctx->shakeAmplitude, 1);
  ctx->ShakeUpdate();
  EXPECT_EQ(ctx->shakeAmplitude, 0);
  EXPECT_EQ(ctx->shakeOffsetX, 0);
  EXPECT_EQ(ctx->shakeOffsetY, 0);
  // Below 1 nothing moves, not even the angles.
  const double angleX = ctx->shakeAngleX;
  ctx->shakeAmplitude = 0.99;
  ctx->shakeOffsetX = 3;
  ctx->ShakeUpdate();
  EXPECT_EQ(ctx->shakeOffsetX, 3);
  EXPECT_EQ(ctx->shakeAngleX, angleX);
  EXPECT_EQ(ctx->shakeAmplitude, 0.99);
}

// ---------------------------------------------------------------------------
// Flashes

// What one frame of a flash did: the level, the percent it handed to the
// palette fade (-1 when the palette was not written) and the mode after.
struct FlashFrame {
  double level;
  int percent;
  uint8_t mode;
};

class Flash : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ctx = Make();
  }

  // Source colours: black for the fades to white and white for the fades
  // to black, so the colour written shows the percent.
  void Source(uint8_t grey) {
    for (auto& entry : ctx->palette) entry = PaletteEntry{grey, grey, grey, 0};
  }

  // One frame with a marker colour in the hardware palette first: a frame
  // that writes no palette leaves the marker.
  int FrameRun() {
    std::vector<PaletteEntry> marker(256, PaletteEntry{1, 2, 3, 0});
    host::DisplayPaletteSet(marker.data(), 0, 256);
    ctx->FlashUpdate();
    std::vector<PaletteEntry> shown = hl::Palette();
    // Only entries 1 to 254 are the flash's.
    EXPECT_EQ(shown[0].green, 2);
    EXPECT_EQ(shown[255].green, 2);
    const PaletteEntry& e = shown[1];
    if (e.red == 1 && e.green == 2 && e.blue == 3) return -1;
    EXPECT_EQ(shown[254].red, e.red);
    const bool toWhite = ctx->palette[1].red == 0;
    for (int p = 0; p <= 100; ++p) {
      const int expected = toWhite ? 255 * (100 - p) / 100 : 255 * p / 100;
      if (e.red == expected) return p;
    }
    ADD_FAILURE() << "colour " << int(e.red) << " is no percent";
    return -2;
  }

  void Expect(const std::vector<FlashFrame>& frames) {
    for (size_t f = 0; f < frames.size(); ++f) {
      const int percent = FrameRun();
      EXPECT_NEAR(ctx->flashLevel, frames[f].level, 1e-9) << "frame " << f;
      EXPECT_EQ(percent, frames[f].percent) << "frame " << f;
      EXPECT_EQ(ctx->flashMode, frames[f].mode) << "frame " << f;
    }
  }

  std::unique_ptr<GameContext> ctx;
};

TEST_F(Flash, WhiteRisesHoldsAndFalls) {
  Source(0);
  ctx->FlashWhiteStart(4, 2, 5);
  Expect({
      {25, 75, kFlashWhite},
      {50, 50, kFlashWhite},
      {75, 25, kFlashWhite},
      {100, 0, kFlashWhite},
      {100, -1, kFlashWhite},  // hold: the palette stays
      {100, -1, kFlashWhite},
      {80, 20, kFlashWhite},
      {60, 40, kFlashWhite},
      {40, 60, kFlashWhite},
      {20, 80, kFlashWhite},
      {0, 100, kFlashWhite},
      {0, -1, kFlashOff},
      {0, -1, kFlashOff},
  });
}

TEST_F(Flash, LevelsAreFractionsAndThePercentIsTruncated) {
  Source(0);
  ctx->FlashWhiteStart(3, 0, 3);
  Expect({
      {100.0 / 3, 67, kFlashWhite},
      {200.0 / 3, 34, kFlashWhite},
      {100, 0, kFlashWhite},
      {200.0 / 3, 34, kFlashWhite},
      {100.0 / 3, 67, kFlashWhite},
      {0, 100, kFlashWhite},
      {0, -1, kFlashOff},
  });
  // Toward black a level of -66.7 is 34 percent, not 33.
  Source(255);
  ctx->FlashBlackStart(3, 1, 4);
  Expect({
      {-100.0 / 3, 67, kFlashBlack},
      {-200.0 / 3, 34, kFlashBlack},
      {-100, 0, kFlashBlack},
      {-100, -1, kFlashBlack},
      {-75, 25, kFlashBlack},
      {-50, 50, kFlashBlack},
      {-25, 75, kFlashBlack},
      {0, 100, kFlashBlack},
      {0, -1, kFlashOff},
  });
}

TEST_F(Flash, WithoutOutFramesTheFlashEndsAtOnce) {
  struct Case {
    const char* what;
    bool white;
    int32_t in;
    int32_t out;
    std::vector<FlashFrame> frames;
  };
  const Case cases[] = {
      {"white, 0 out-frames", true, 2, 0, {{50, 50, kFlashWhite}, {100, 0, kFlashWhite}, {0, 100, kFlashWhite}, {0, -1, kFlashOff}}},
      {"white, -3 out-frames", true, 1, -3, {{100, 0, kFlashWhite}, {0, 100, kFlashWhite}, {0, -1, kFlashOff}}},
      {"black, 0 out-frames", false, 1, 0, {{-100, 0, kFlashBlack}, {0, 100, kFlashBlack}, {0, -1, kFlashOff}}},
      {"black, -1 out-frames", false, 2, -1, {{-50, 50, kFlashBlack}, {-100, 0, kFlashBlack}, {0, 100, kFlashBlack}, {0, -1, kFlashOff}}},
      {"white, no frames at all", true, 0, 0, {{0, -1, kFlashOff}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ctx->BattleReset();
    Source(c.white ? 0 : 255);
    if (c.white) {
      ctx->FlashWhiteStart(c.in, 0, c.out);
    } else {
      ctx->FlashBlackStart(c.in, 0, c.out);
    }
    Expect(c.frames);
  }
}

TEST_F(Flash, BlackDuringWhiteFallsThroughZeroBeforeTouchingThePalette) {
  Source(0);
  ctx->FlashWhiteStart(2, 5, 2);
  Expect({{50, 50, kFlashWhite}, {100, 0, kFlashWhite}, {100, -1, kFlashWhite}});
  // A new flash starts from the level there is.
  Source(255);
  ctx->FlashBlackStart(4, 0, 2);
  Expect({
      {50, -1, kFlashBlack},
      {0, -1, kFlashBlack},
      {-50, 50, kFlashBlack},
      {-100, 0, kFlashBlack},
      {-50, 50, kFlashBlack},
      {0, 100, kFlashBlack},
      {0, -1, kFlashOff},
  });
}

TEST_F(Flash, NoFlashNoPalette) {
  Source(0);
  Expect({{0, -1, kFlashOff}, {0, -1, kFlashOff}});
}

}  // namespace
