// The screen effects a character's moves start, and the afterimage trail's
// ring of poses.
#include <gtest/gtest.h>

#include "character/character_base.h"
#include "support/fight_rig.h"

namespace {

// Each test starts from two reset characters on sides 0 and 1, so poses and trail slots begin from
// the reset state.
class ScreenEffectsTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    p1 = &Make(0);
    p2 = &Make(1);
    p1->FightReset();
    p2->FightReset();
  }

  // Sets the five fields that AfterimageStart and AfterimageRecord copy into each trail slot.
  void Pose(CharacterBase& c, double x, double y, int8_t facing, uint16_t action, uint16_t frame) {
    c.x = x;
    c.y = y;
    c.facing = facing;
    c.action = action;
    c.frame = frame;
  }
  // Checks one ring slot across the five parallel trail arrays. SCOPED_TRACE tags any failure with
  // the slot index.
  static void ExpectEntry(const CharacterBase& c, int i, double x, double y, int8_t facing, uint16_t action,
                          uint16_t frame) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.trailX[i], x);
    EXPECT_EQ(c.trailY[i], y);
    EXPECT_EQ(c.trailFacing[i], facing);
    EXPECT_EQ(c.trailAction[i], action);
    EXPECT_EQ(c.trailFrame[i], frame);
  }

  TestCharacter* p1 = nullptr;
  TestCharacter* p2 = nullptr;
};

// The shake is stored as given. The horizontal and vertical camera bias is negated when side 1
// sets it, so p2's 20 becomes -20 and p2's 50 becomes -50, while p1's -50 stays -50. The frame
// counts are stored unchanged.
TEST_F(ScreenEffectsTest, ShakeAndCameraBiasBySide) {
  p1->ScreenShake(7, 12);
  EXPECT_EQ(context->shakeAmplitude, 7.0);
  EXPECT_EQ(context->shakeHold, 12);

  p2->CameraBiasX(20, 30);
  EXPECT_EQ(context->cameraBiasX, -20);
  EXPECT_EQ(context->cameraBiasXFrames, 30);
  p1->CameraBiasX(20, 31);
  EXPECT_EQ(context->cameraBiasX, 20);
  EXPECT_EQ(context->cameraBiasXFrames, 31);
  p2->CameraBiasY(50, 3);
  EXPECT_EQ(context->cameraBiasY, -50);
  EXPECT_EQ(context->cameraBiasYFrames, 3);
  p1->CameraBiasY(-50, 120);
  EXPECT_EQ(context->cameraBiasY, -50);
  EXPECT_EQ(context->cameraBiasYFrames, 120);
}

// With drawEveryFrame 0 the stored count is the given one halved, truncated toward zero: 3 gives
// 1, 5 gives 2, 1 gives 0, -3 gives -1 and 61 gives 30. With drawEveryFrame 1 the count is kept.
TEST_F(ScreenEffectsTest, FrameCountsHalvedWhenEverySecondFrameIsDrawn) {
  struct Case {
    int32_t drawEveryFrame;
    int32_t frames;
    int32_t stored;
  } cases[] = {{1, 3, 3}, {0, 3, 1}, {0, 5, 2}, {0, 1, 0}, {0, -3, -1}, {1, 61, 61}, {0, 61, 30}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.frames);
    context->drawEveryFrame = k.drawEveryFrame;
    p1->tintVariant = 0;
    p1->TintSet(223, k.frames);
    EXPECT_EQ(p1->tintColour, 223);
    EXPECT_EQ(p1->tintFrames, k.stored);
    EXPECT_EQ(p1->tintVariant, 0);  // the caller's to set
    p2->ScreenDarkenSet(176, k.frames);
    EXPECT_EQ(p2->darkenColour, 176);
    EXPECT_EQ(p2->darkenFrames, k.stored);
    // darkenSide holds the side of the character that darkened last: 1 after p2 here, and 0 after
    // p1 below.
    EXPECT_EQ(context->darkenSide, 1);
    context->BackdropTimerSet(k.frames);
    EXPECT_EQ(context->backdropTimer, k.stored);
  }
  p1->ScreenDarkenSet(0, 4);
  EXPECT_EQ(context->darkenSide, 0);
}

TEST_F(ScreenEffectsTest, AfterimageStartFillsTheRingOnlyWhenIdle) {
  TestCharacter& c = *p1;
  Pose(c, 123.5, -20.25, -1, 210, 3);
  c.AfterimageStart(4);
  EXPECT_EQ(c.afterimageLength, 4);
  EXPECT_EQ(c.afterimageStep, 4);
  for (int i = 0; i < kTrailLength; ++i) ExpectEntry(c, i, 123.5, -20.25, -1, 210, 3);

  // Running: a new start changes the length only.
  Pose(c, 300, 0, 1, 211, 0);
  c.AfterimageStart(2);
  EXPECT_EQ(c.afterimageLength, 2);
  EXPECT_EQ(c.afterimageStep, 2);
  // Slot 17 still holds the first pose, so the second start did not refill the ring while a trail
  // was running.
  ExpectEntry(c, 17, 123.5, -20.25, -1, 210, 3);

  // Fading after the action change: still no refill.
  c.SequenceRestart();
  // SequenceRestart turns the running trail into a fade and zeroes the length. In both tests the
  // fade starts at three times the length that was running: 2 gives 6 here, and 3 gives 9 in the
  // next test.
  EXPECT_EQ(c.afterimageFade, 6);
  EXPECT_EQ(c.afterimageLength, 0);
  c.AfterimageStart(5);
  EXPECT_EQ(c.afterimageLength, 5);
  EXPECT_EQ(c.afterimageStep, 5);
  EXPECT_EQ(c.afterimageFade, 6);
  ExpectEntry(c, 0, 123.5, -20.25, -1, 210, 3);

  // Idle again: the ring takes the current pose.
  c.afterimageLength = 0;
  c.afterimageFade = 0;
  c.AfterimageStart(1);
  for (int i = 0; i < kTrailLength; ++i) ExpectEntry(c, i, 300, 0, 1, 211, 0);
}

// AfterimageRecord writes the pose at trailPos and advances it, so 58 goes to 59 and then wraps to
// 0. It also resets the step to the length and clears any fade.
TEST_F(ScreenEffectsTest, AfterimageRecordRunsFadesAndStandsStillInAFreeze) {
  TestCharacter& c = *p1;
  c.AfterimageStart(3);
  c.trailPos = 58;
  c.afterimageFade = 2;  // a running trail forgets an old fade
  c.afterimageStep = 9;
  Pose(c, 100, -5, 1, 200, 1);
  c.AfterimageRecord();
  ExpectEntry(c, 58, 100, -5, 1, 200, 1);
  EXPECT_EQ(c.trailPos, 59);
  EXPECT_EQ(c.afterimageFade, 0);
  EXPECT_EQ(c.afterimageStep, 3);
  Pose(c, 101, -6, -1, 201, 2);
  c.AfterimageRecord();
  ExpectEntry(c, 59, 101, -6, -1, 201, 2);
  EXPECT_EQ(c.trailPos, 0);  // wraps
  c.AfterimageRecord();
  EXPECT_EQ(c.trailPos, 1);

  // The opponent's freeze: nothing recorded, nothing faded.
  p2->freezeOpponent = 5;
  Pose(c, 400, 0, 1, 0, 0);
  c.AfterimageRecord();
  EXPECT_EQ(c.trailPos, 1);
  // AfterimageStart(3) filled every slot with the reset pose, and p1 resets to x 240.
  EXPECT_EQ(c.trailX[1], 240);  // still the pose of the start
  c.SequenceRestart();
  EXPECT_EQ(c.afterimageFade, 9);
  c.AfterimageRecord();
  EXPECT_EQ(c.afterimageFade, 9);

  // Fading: one less per drawn frame, the ring standing still.
  p2->freezeOpponent = 0;
  // With the freeze over, each record takes one off the fade, from 9 down to 0, and writes no
  // slot. Once the fade is 0 it stays there.
  for (int f = 8; f >= 0; --f) {
    c.AfterimageRecord();
    EXPECT_EQ(c.afterimageFade, f);
    EXPECT_EQ(c.trailPos, 1);
  }
  c.AfterimageRecord();
  EXPECT_EQ(c.afterimageFade, 0);
}

}  // namespace
