// Welta's hops and the shared states it plays with values of its own,
// played through on the class rig: the hops' flights, landings and the
// forward hop's brake; the early wake from lying; guards that keep their
// stance; the landing rising through the stand-up; the air recoveries
// falling on; the result pose dropping straight down.
#include <gtest/gtest.h>

#include <vector>

#include "welta_rig.h"

namespace {

class WeltaStatesTest : public WeltaRig {
 protected:
  void SetUp() override {
    WeltaRig::SetUp();
    Fighters(ProfileSequences());
  }
  // Ticks (three a frame) of these file frames.
  static std::vector<SpriteFrame> TickFrames(const std::vector<uint16_t>& ticks) {
    std::vector<SpriteFrame> frames;
    for (uint16_t t : ticks) frames.push_back({t, 0, 0, 0, 1, 1});
    return frames;
  }
};

// The forward hop takes off as frame 3 begins at 2.0 ahead and 1.0 up,
// sinking 0.02 a tick faster; in the air frames 5 and 6 repeat; touching
// down puts it on frame 7, where it brakes 0.04 a tick to its end, the
// hop's ground dash still counted for a normal out of it.
TEST_F(WeltaStatesTest, TheForwardHopLoopsInTheAirLandsOnFrameSevenAndBrakes) {
  SpriteFramesSet(P1(), kActionForwardDash, TickFrames({3, 3, 3, 3, 3, 3, 3, 3, 3}));
  Start(kActionForwardDash, 240);
  P1().vx = 1.0;
  P1().groundDashes = 1;
  std::vector<int> frames;  // the frames it passes in the air
  int landed = 0;
  int ticks = 0;
  while (P1().action == kActionForwardDash && ticks < 300) {
    Run(1);
    ++ticks;
    if (ticks < 10) {
      EXPECT_EQ(P1().x, 240) << "still before take-off, tick " << ticks;
    }
    if (ticks == 10) {
      EXPECT_EQ(P1().vx, 2.0);
      EXPECT_EQ(P1().vy, -1.0);
      EXPECT_EQ(P1().ay, 0.02);
      EXPECT_EQ(P1().y, -1.0);
      EXPECT_TRUE(Voiced(10, 0));
    }
    if (P1().y < 0 && (frames.empty() || frames.back() != P1().frame)) frames.push_back(P1().frame);
    if (landed == 0 && ticks > 10 && P1().y == 0) {
      landed = ticks;
      EXPECT_EQ(P1().frame, 7);
      EXPECT_EQ(P1().frameTimer, 0);
      EXPECT_EQ(P1().vy, 0);
      EXPECT_EQ(P1().vx, 2.0);
      EXPECT_DOUBLE_EQ(P1().x, 240 + 2.0 * 101);
    }
  }
  EXPECT_EQ(landed, 110);
  ASSERT_GE(frames.size(), 6u);
  EXPECT_EQ(frames[0], 3);
  EXPECT_EQ(frames[1], 4);
  for (size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i], i % 2 == 0 ? 5 : 6) << i;
  // Frames 7 and 8 brake, then the stand.
  EXPECT_EQ(ticks, 116);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_NEAR(P1().vx, 2.0 - 6 * 0.04, 1e-9);
  EXPECT_NEAR(P1().x, 442 + 6 * 2.0 - 0.04 * 21, 1e-9);
  EXPECT_EQ(P1().groundDashes, 1);
}

// The back hop takes off as frame 2 begins at 2.0 back and 1.0 up, sinking
// 0.035 a tick faster, shows its last frame until it touches down, and
// lands stopped in the landing.
TEST_F(WeltaStatesTest, TheBackHopHoldsItsLastFrameAndLandsIntoTheLanding) {
  Start(kActionBackStep, 240);
  P1().vx = 1.0;
  int ticks = 0;
  while (P1().action == kActionBackStep && ticks < 300) {
    Run(1);
    ++ticks;
    if (ticks < 7) {
      EXPECT_EQ(P1().x, 240) << "still before take-off, tick " << ticks;
    }
    if (ticks == 7) {
      EXPECT_EQ(P1().vx, -2.0);
      EXPECT_EQ(P1().vy, -1.0);
      EXPECT_EQ(P1().ay, 0.035);
      EXPECT_TRUE(Voiced(7, 0));
    }
    if (ticks >= 13 && P1().action == kActionBackStep) {
      EXPECT_EQ(P1().frame, 4) << "tick " << ticks;
    }
  }
  EXPECT_EQ(ticks, 65);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_DOUBLE_EQ(P1().x, 240 - 2.0 * 58);
}

// Alive, welta gets up once frame 0 of lying has run 61 ticks, the get-up
// taking that tick's step; not on a later frame, and never knocked out:
// then it lies until the sequence ends.
TEST_F(WeltaStatesTest, LyingGetsUpAfter61TicksOfItsFirstFrame) {
  struct Row {
    const char* name;
    int32_t life;
    std::vector<uint16_t> frames;  // in ticks
    int ticks;                      // to the get-up
  };
  const Row rows[] = {
      {"alive, a long first frame", 9999, {120, 3, 3}, 62},
      {"knocked out", 0, {120, 3, 3}, 126},
      {"alive, a long second frame", 9999, {3, 120, 3}, 126},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteFramesSet(P1(), kActionLying, TickFrames(r.frames));
    Start(kActionLying);
    P1().life = r.life;
    P1().groundDashes = 1;
    EXPECT_EQ(RunWhile(kActionLying, 300), r.ticks);
    EXPECT_EQ(P1().action, kActionGetUp);
    EXPECT_EQ(P1().frameTimer, r.ticks == 62 ? 1 : 0);
    EXPECT_EQ(P1().groundDashes, 0);
  }
}

// A guard keeps the stance it was struck in whatever the stick does, and
// at its end turns to the opponent: a standing guard stands, or crouches
// with down held; a crouching guard stays down.
TEST_F(WeltaStatesTest, GuardsKeepTheirStanceToTheirEnd) {
  struct Row {
    uint16_t id;
    uint8_t keys;
    uint16_t end;
  };
  const Row rows[] = {
      {150, kDownKey, kActionCrouch}, {151, 0, kActionStand}, {152, kDownKey, kActionCrouch},
      {153, 0, kActionCrouch},        {155, kDownKey, kActionCrouch},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " keys " << int{r.keys});
    Start(r.id);
    P2().x = 200;  // over to welta's back
    int ticks = 0;
    while (P1().action == r.id && ticks < 100) {
      Run(1, r.keys);
      ++ticks;
    }
    EXPECT_EQ(ticks, 12) << "the guard ran its four frames in its own stance";
    EXPECT_EQ(P1().action, r.end);
    EXPECT_EQ(P1().facing, -1);
  }
}

// The landing rises through the stand-up (down held crouches instead); the
// air recoveries fall on when they end in the air.
TEST_F(WeltaStatesTest, TheLandingAndTheRecoveriesEndWeltasWay) {
  Start(kActionLanding);
  EXPECT_EQ(RunWhile(kActionLanding, 20), 6);
  EXPECT_EQ(P1().action, kActionStandUp);
  Start(kActionLanding);
  Run(1, kDownKey);
  EXPECT_EQ(P1().action, kActionCrouchDown);
  for (uint16_t id : {157, 158}) {
    SCOPED_TRACE(id);
    Start(id, 240, -150);
    EXPECT_EQ(RunWhile(id, 50), 12);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_LT(P1().y, -150) << "still rising";
  }
}

// The result pose drops straight down: no drift forward.
TEST_F(WeltaStatesTest, TheResultPoseDropsStraightDown) {
  StartMoving(kActionResultPose, 240, -30, 1, 0.6, 0, 0);
  Run(10);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0.035);
  EXPECT_EQ(P1().x, 240);
  EXPECT_GT(P1().y, -30);
}

}  // namespace
