// The shared free states on the tick driver: walks, crouching, jumps and
// their arcs, falls and landings, the result pose.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

class CommonMovementTest : public BixRig {};

TEST_F(CommonMovementTest, WalksAtTheirSpeedsWithFootstepsOnFramesTwoAndSix) {
  struct Case {
    uint8_t stick;
    uint16_t action;
    double vx;
  };
  for (const Case& c : {Case{kInputRight, kActionWalkForward, 0.8}, Case{kInputLeft, kActionWalkBack, -1.1}}) {
    SCOPED_TRACE(c.action);
    Fighters();
    voices.clear();
    const int start = driver.ticks;
    double x = P1().x;
    for (int t = 1; t <= 24; ++t) {
      Run(1, c.stick);
      x += c.vx;
      ASSERT_EQ(P1().action, c.action);
      ASSERT_EQ(P1().vx, c.vx);
      ASSERT_EQ(P1().x, x) << t;
    }
    // Eight frames of three ticks: the voice on the first tick of frames 2
    // and 6, and the sequence back at frame 0.
    EXPECT_EQ(voices, (std::vector<Request>{{start + 7, 0}, {start + 19, 0}}));
    EXPECT_EQ(P1().frame, 0);
  }
}

TEST_F(CommonMovementTest, CrouchingStandingUpAndTheirEnds) {
  Fighters();
  Run(5, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouchDown);
  Run(1, kInputDown);  // two frames of three ticks
  EXPECT_EQ(P1().action, kActionCrouch);
  Run(12, kInputDown);  // the crouch loops
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().frameTimer, 0);
  // The crouch keeps facing the opponent, even one that jumped over.
  P2().x = 100;
  Run(1, kInputDown);
  EXPECT_EQ(P1().facing, -1);
  P2().x = 400;
  Run(1, kInputDown);
  Run(1);
  EXPECT_EQ(P1().action, kActionStandUp);
  EXPECT_EQ(P1().facing, 1);
  Run(4);
  EXPECT_EQ(P1().action, kActionStandUp);
  Run(1);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(CommonMovementTest, JumpsTakeOffOnFrameTwoAndLandFromFrameThree) {
  SequenceDurations s = BixSequences();
  for (int id : {4, 5, 6}) s[id] = {1, 1, 1, 60, 1, 1};
  struct Case {
    uint8_t stick;
    uint16_t action;
    double vx;
  };
  for (const Case& c : {Case{kInputUp, kActionJumpUp, 0}, Case{kInputUp | kInputRight, kActionJumpForward, 0.9},
                        Case{kInputUp | kInputLeft, kActionJumpBack, -0.9}}) {
    SCOPED_TRACE(c.action);
    Fighters(s);
    voices.clear();
    soundEffects.clear();
    const int start = driver.ticks;
    Run(1, c.stick);
    EXPECT_EQ(P1().action, c.action);
    Run(5);
    // The take-off frames stay on the ground.
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 0);
    Run(1);
    // The first tick of frame 2 launches and already falls by one step.
    EXPECT_EQ(P1().vy, -3.2 + 0.048);
    EXPECT_EQ(P1().y, -3.2 + 0.048);
    EXPECT_EQ(P1().vx, c.vx);
    EXPECT_EQ(P1().ay, 0.048);
    EXPECT_EQ(voices, (std::vector<Request>{{start + 7, 1}}));
    double x = P1().x;
    // Up and down again inside frame 3: the landing comes on tick 139.
    const int airborne = RunWhile(c.action);
    EXPECT_EQ(7 + airborne, 139);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
    // The speed is kept through the landing tick.
    for (int t = 0; t < airborne; ++t) x += c.vx;
    EXPECT_EQ(P1().x, x);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 139, 9}}));
    // The landing ends in the stand up, and that in the stand.
    Run(6);
    EXPECT_EQ(P1().action, kActionStandUp);
    Run(6);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(CommonMovementTest, AJumpComingDownInItsTakeOffFramesDoesNotLand) {
  SequenceDurations s = BixSequences();
  s[4] = {1, 1, 1, 60, 1, 1};
  Fighters(s);
  Enter(P1(), kActionJumpUp);
  P1().frame = 1;
  P1().y = -1;
  P1().vy = 5;
  Run(1);
  // The ground holds it, but the jump goes on to its take-off.
  EXPECT_EQ(P1().action, kActionJumpUp);
  EXPECT_EQ(P1().y, 0);
  Run(3);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_LT(P1().y, 0);
}

TEST_F(CommonMovementTest, AJumpThatOutlastsItsSequenceFallsAndLandsFromTheFall) {
  Fighters();
  Run(1, kInputUp);
  Run(17);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_LT(P1().y, 0);
  EXPECT_EQ(P1().ay, 0.048) << "the fall keeps the jump's gravity";
  RunWhile(kActionFall);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().ay, 0);
}

TEST_F(CommonMovementTest, AirJumpsLaunchOnTheirFirstTick) {
  SequenceDurations s = BixSequences();
  for (int id : {14, 15, 16}) s[id] = {1, 1, 1, 60, 1, 1};
  struct Case {
    uint16_t action;
    double vx;
  };
  for (const Case& c : {Case{kActionAirJumpUp, 0}, Case{kActionAirJumpForward, 0.9}, Case{kActionAirJumpBack, -0.9}}) {
    SCOPED_TRACE(c.action);
    Fighters(s);
    voices.clear();
    const int start = driver.ticks;
    Enter(P1(), c.action);
    P1().y = -50;
    P1().vx = 3;
    Run(1);
    EXPECT_EQ(P1().vy, -3.2 + 0.048);
    EXPECT_EQ(P1().vx, c.vx);
    EXPECT_EQ(P1().y, -50 + (-3.2 + 0.048));
    EXPECT_EQ(voices, (std::vector<Request>{{start + 1, 1}}));
    EXPECT_EQ(1 + RunWhile(c.action), 147);
    EXPECT_EQ(P1().action, kActionLanding);
  }
}

TEST_F(CommonMovementTest, TheFallLandsAtAnyFrameWithItsVelocityCleared) {
  Fighters();
  Enter(P1(), kActionFall);
  P1().y = -30;
  P1().vx = 0.5;
  P1().ay = 0.05;
  soundEffects.clear();
  const int start = driver.ticks;
  EXPECT_EQ(RunWhile(kActionFall), 35);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 35, 9}}));
}

TEST_F(CommonMovementTest, TheLandingEndsCrouchingWhileDownIsHeld) {
  Fighters();
  // The ground control would start a crouch itself; the landing's own end
  // rule shows with the body run alone.
  Enter(P1(), kActionLanding);
  P1().stickY = 1;
  for (int t = 0; t < 6; ++t) P1().ActionRun();
  EXPECT_EQ(P1().action, kActionCrouch);
  Enter(P1(), kActionLanding);
  P1().stickY = 0;
  for (int t = 0; t < 6; ++t) P1().ActionRun();
  EXPECT_EQ(P1().action, kActionStandUp);
}

TEST_F(CommonMovementTest, HighJumpsHaveNoBodyOfTheirOwn) {
  Fighters();
  for (uint16_t id : {kActionHighJumpUp, kActionHighJumpForward, kActionHighJumpBack}) {
    Enter(P1(), id);
    P1().vx = 2;
    P1().vy = -3;
    for (int t = 0; t < 12; ++t) P1().ActionRun();
    EXPECT_EQ(P1().action, id);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().frame, 0) << "four frames looped";
  }
}

TEST_F(CommonMovementTest, TheResultPoseTumblesInTheAirAndHoldsItsLastFrameOnTheGround) {
  Fighters();
  Enter(P1(), kActionResultPose);
  P1().y = -100;
  std::vector<int> frames;
  int landed = 0;
  for (int t = 1; t <= 90; ++t) {
    P1().ActionRun();
    P1().Move();
    if (!landed && P1().soundEffectRequest == 7) landed = t;
    frames.push_back(P1().frame);
  }
  EXPECT_EQ(landed, 76);
  // Frames 0 and 1 alternate while falling; frame 2 is skipped.
  for (int t = 1; t < 76; ++t) ASSERT_LT(frames[t - 1], 2) << t;
  EXPECT_EQ(frames[75], 2);
  EXPECT_EQ(frames[77], 3);
  EXPECT_EQ(frames[89], 4) << "the last frame holds";
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  double x = 240;
  for (int t = 0; t < 75; ++t) x += 0.3;
  EXPECT_EQ(P1().x, x);
}

}  // namespace
