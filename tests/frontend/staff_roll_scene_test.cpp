// The staff roll: the music and the fade in on the first frame, the scroll
// and where the picture stops, a button ending the roll on the next frame,
// the fade out, and a second visit from the top.
#include "frontend/staff_roll_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "datakit/image.h"
#include "datakit/picture_writer.h"
#include "frontend/frontend_fixture.h"

namespace {

namespace hl = host::headless;

constexpr int kRollHeight = 2520;

// Each row names itself in its first two pixels (row % 250 and row / 250;
// the loader moves every colour up by one).
void RollPictureWrite(const TempDir& dir) {
  datakit::Image roll(320, kRollHeight, 3);
  for (int y = 0; y < kRollHeight; ++y) {
    roll.Set(0, y, static_cast<uint8_t>(y % 250));
    roll.Set(1, y, static_cast<uint8_t>(y / 250));
  }
  dir.Write("system/stfr.dat",
            datakit::PictureFileBytes(datakit::ColourRamp({0, 40, 80}, {249, 250, 251}, 250), roll));
}

// The picture row shown at the top of the last presented frame.
int TopRowShown() {
  const std::vector<uint8_t> frame = hl::FramePixels();
  if (frame.size() < 2) return -1;
  return (frame[1] - 1) * 250 + (frame[0] - 1);
}

using SeenRoll = Observed<StaffRollScene>;

class StaffRoll : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    RollPictureWrite(dir);
    dir.Write("wave/bgm/bgm05.wav", LongSound());
    ContextMake();
    roll = std::make_unique<SeenRoll>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  }

  SceneId Frame(const std::vector<uint8_t>& keys = {}) {
    Hold(keys);
    roll->seen.clear();
    return roll->Update();
  }

  // The first frame of a visit: music, draw, fade in.
  void VisitStarts() {
    SCOPED_TRACE("visit start");
    EXPECT_EQ(Frame(), kSceneStaffRoll);
    ASSERT_NE(ctx->bgmChannel, NoChannel);
    EXPECT_TRUE(sound.IsPlaying(ctx->bgmChannel));
    EXPECT_TRUE(Buffer(ctx->bgmChannel)->Looping());
    ASSERT_EQ(roll->seen.size(), static_cast<size_t>(FadeSteps + 1));
    // Its own draw, then the fade's 21, the first of which sees the palette
    // the roll came in with.
    EXPECT_EQ(roll->seen[2].palette[100].green, 0);
    EXPECT_EQ(roll->seen[3].palette[100].green, roll->scenePalette[100].green * 5 / 100);
    for (int e = 0; e < 255; ++e) ASSERT_EQ(hl::Palette()[e].red, roll->scenePalette[e].red) << e;
    EXPECT_EQ(TopRowShown(), 0);
    EXPECT_EQ(roll->scrollPosition, 0.5);
  }

  // The exit frame: a fade to black with the music down from -500 to
  // -2500, then the music stopped and the scene ready for its next visit.
  void VisitEnds(SceneId got) {
    SCOPED_TRACE("visit end");
    EXPECT_EQ(got, kSceneTitle);
    ASSERT_EQ(roll->seen.size(), static_cast<size_t>(FadeSteps));
    for (int k = 1; k < FadeSteps; ++k) {
      EXPECT_EQ(roll->seen[k].volume, -500 - 100 * (k - 1)) << k;
      EXPECT_EQ(roll->seen[k].palette[100].green, roll->scenePalette[100].green * (100 - 5 * (k - 1)) / 100) << k;
    }
    for (int e = 0; e < 255; ++e) ASSERT_EQ(hl::Palette()[e].green, 0) << e;
    EXPECT_EQ(ctx->bgmChannel, NoChannel);
    EXPECT_EQ(roll->scrollPosition, 0);
    EXPECT_EQ(roll->skipRequested, 0);
  }

  std::unique_ptr<SeenRoll> roll;
};

TEST_F(StaffRoll, LoadsItsPaletteAtEntries1To250) {
  EXPECT_EQ(roll->scenePalette[0].green, 0);
  EXPECT_EQ(roll->scenePalette[1].green, 40);
  EXPECT_EQ(roll->scenePalette[250].green, 250);
  EXPECT_EQ(roll->scenePalette[251].green, 0);
  EXPECT_EQ(roll->scrollPosition, 0);
  EXPECT_EQ(roll->skipRequested, 0);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(StaffRoll, ScrollsByThreeTenthsStopsAtRow2280HoldsAndEndsPast2800) {
  VisitStarts();
  for (int frame = 1; frame <= 40; ++frame) {
    ASSERT_EQ(Frame(), kSceneStaffRoll);
    ASSERT_NEAR(roll->scrollPosition, 0.5 + 0.3 * frame, 1e-9) << frame;
    ASSERT_EQ(TopRowShown(), static_cast<int>(roll->scrollPosition)) << frame;
  }
  // Every frame is drawn as it scrolls, so the long middle is skipped here:
  // near the stop the picture halts at row 2280 (the rows 2280 to 2519 on
  // screen) and stays there.
  roll->scrollPosition = 2277.5;
  for (int frame = 1; frame <= 20; ++frame) {
    ASSERT_EQ(Frame(), kSceneStaffRoll);
    ASSERT_EQ(TopRowShown(), std::min(static_cast<int>(roll->scrollPosition), StaffRollScene::kScrollStop)) << frame;
  }
  EXPECT_EQ(TopRowShown(), StaffRollScene::kScrollStop);
  // Still there at 2800; the frame after the position passes it ends the roll.
  roll->scrollPosition = 2799.5;
  EXPECT_EQ(Frame(), kSceneStaffRoll);  // 2799.8
  EXPECT_EQ(Frame(), kSceneStaffRoll);  // 2800.1
  EXPECT_EQ(TopRowShown(), StaffRollScene::kScrollStop);
  VisitEnds(Frame());
}

TEST_F(StaffRoll, AnyButtonOfEitherPlayerEndsTheRollOnTheNextFrameAndTheNextVisitStartsAtTheTop) {
  for (int side = 0; side < 2; ++side) {
    const PlayerKeys& k = kKeys[side];
    for (uint8_t button : {k.a, k.b, k.c, k.d}) {
      SCOPED_TRACE(testing::Message() << "side " << side << " key " << int{button});
      VisitStarts();
      // Scroll a little, then press in the middle of the roll.
      for (int i = 0; i < 20; ++i) ASSERT_EQ(Frame(), kSceneStaffRoll);
      const int shown = TopRowShown();
      ASSERT_GT(shown, 0);
      EXPECT_EQ(Frame({button}), kSceneStaffRoll);
      EXPECT_EQ(roll->skipRequested, 1);
      // The press frame still scrolled and drew.
      ASSERT_EQ(roll->seen.size(), 1u);
      // Released or still held, the next frame ends the roll.
      VisitEnds(Frame(side == 0 ? std::vector<uint8_t>{button} : std::vector<uint8_t>{}));
    }
  }
}

TEST_F(StaffRoll, APressInTheFirstFrameAfterTheFadeInEndsTheFollowingFrame) {
  VisitStarts();
  EXPECT_EQ(Frame({kKeys[1].a}), kSceneStaffRoll);
  EXPECT_EQ(roll->scrollPosition, 0.8);
  VisitEnds(Frame());
  VisitStarts();
}

TEST_F(StaffRoll, DirectionsAndEscapeDoNotEndIt) {
  VisitStarts();
  for (uint8_t key : {kKeys[0].up, kKeys[1].down, DIK_ESCAPE}) {
    EXPECT_EQ(Frame({key}), kSceneStaffRoll);
    EXPECT_EQ(Frame(), kSceneStaffRoll);
  }
  EXPECT_EQ(roll->skipRequested, 0);
  EXPECT_FALSE(host::MessagePeek());
}

TEST_F(StaffRoll, WithoutItsPictureTheRollStillRunsAndEnds) {
  TempDir empty;
  host::DataRootSet(empty.path());
  SeenRoll bare(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  Hold({});
  EXPECT_EQ(bare.Update(), kSceneStaffRoll);
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
  EXPECT_EQ(bare.Update(), kSceneStaffRoll);
  Hold({kKeys[0].a});
  EXPECT_EQ(bare.Update(), kSceneStaffRoll);
  EXPECT_EQ(bare.Update(), kSceneTitle);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

}  // namespace
