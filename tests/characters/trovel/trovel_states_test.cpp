// The shared states as trovel plays them: its jumps, the landing that
// stands up, the run with its brake, the hopping back step, the air dashes,
// the air heat release and the air just guard, on trovel's numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/trovel/trovel_rig.h"
#include "support/fixture_checks.h"
#include "context/game_context.h"

namespace {

using namespace trovel_test;
using namespace trovel;

class TrovelStatesTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    Alone();
  }
};

TEST_F(TrovelStatesTest, JumpsRiseAndFallOnTrovelsNumbers) {
  struct Case {
    uint16_t id;
    double vx;
  } cases[] = {{kActionJumpUp, 0}, {kActionJumpForward, 0.7}, {kActionJumpBack, -0.7}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Alone();
    Enter(T(), k.id);
    // Frames 0 and 1 of four file frames: the take-off as frame 2 begins.
    Run(24);
    EXPECT_EQ(T().y, 0);
    Run(1);
    EXPECT_DOUBLE_EQ(T().vy, -2.7);
    EXPECT_DOUBLE_EQ(T().ay, 0.042);
    EXPECT_DOUBLE_EQ(T().vx, k.vx);
    // The take-off frame rises at its speed; gravity from frame 3.
    Run(11);
    EXPECT_DOUBLE_EQ(T().vy, -2.7);
    Run(1);
    EXPECT_DOUBLE_EQ(T().vy, -2.7 + 0.042);
    // Down again: the landing, then standing up.
    const int ticks = RunWhile(k.id, 400) + RunWhile(kActionFall, 400);
    EXPECT_LT(ticks, 400);
    EXPECT_EQ(T().action, kActionLanding);
    RunWhile(kActionLanding);
    EXPECT_EQ(T().action, kActionStandUp);
  }
}

// Cheap checks run together, each on a fixture of its own.
class TrovelStateChecks : public TrovelStatesTest {
 public:
  void AJumpOutOfTheRunKeepsItsMomentumButNotTheBackJump();
  void AirJumpsHoldTheirGravityAndLeaveTheRunsMomentum();
  void TheAirJustGuardEndsWithoutTurning();
};

void TrovelStateChecks::AJumpOutOfTheRunKeepsItsMomentumButNotTheBackJump() {
  for (uint16_t id : {kActionJumpUp, kActionJumpForward, kActionJumpBack}) {
    SCOPED_TRACE(id);
    Alone();
    Enter(T(), id);
    T().groundDashes = 1;
    Run(25);
    EXPECT_DOUBLE_EQ(T().vx, id == kActionJumpUp ? 0.4 : id == kActionJumpForward ? 1.1 : -0.7);
    EXPECT_EQ(T().groundDashes, id == kActionJumpBack ? 1 : 0);
  }
}

void TrovelStateChecks::AirJumpsHoldTheirGravityAndLeaveTheRunsMomentum() {
  Alone(240, -100);
  Enter(T(), kActionAirJumpForward);
  T().groundDashes = 1;
  Run(1);
  EXPECT_DOUBLE_EQ(T().vy, -2.7 + 0.042);
  EXPECT_DOUBLE_EQ(T().vx, 0.7);
  T().ay = 0.5;
  Run(1);
  EXPECT_DOUBLE_EQ(T().ay, 0.042);
  EXPECT_EQ(T().groundDashes, 1);
}

// Held forward the run lasts 120 ticks, released 60, then it brakes by
// 0.03 a tick; frames 2 and 3 go round meanwhile.
TEST_F(TrovelStatesTest, TheRunLastsByTheStickAndBrakes) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held);
    Alone();
    Enter(T(), kActionForwardDash);
    const int ticks = RunWhile(kActionForwardDash, 500, held ? 0x01 : 0x00);
    EXPECT_EQ(ticks, held ? 120 : 60);
    EXPECT_EQ(T().action, kActionRunBrake);
    EXPECT_EQ(T().groundDashes, 1);
    Run(1);
    EXPECT_DOUBLE_EQ(T().vx, 1.6 - 0.03);
  }
  Alone();
  Enter(T(), kActionForwardDash);
  for (int t = 0; t < 100; ++t) {
    Run(1, 0x01);
    if (T().action != kActionForwardDash) break;
    if (t >= 6) {
      EXPECT_GE(T().frame, 2);
      EXPECT_LE(T().frame, 3);
      EXPECT_DOUBLE_EQ(T().vx, 1.6);
    }
  }
}

// The back step hops: pushed off at frame 2, it wears off 0.04 a tick,
// touches down and, once spent on the ground, lands through 13 and stands
// up.
TEST_F(TrovelStatesTest, TheBackStepHopsAndLandsThroughTheLanding) {
  Enter(T(), kActionBackStep);
  T().groundDashes = 1;
  Run(6);
  EXPECT_EQ(T().x, 240);
  EXPECT_EQ(T().groundDashes, 0);
  Run(1);
  EXPECT_DOUBLE_EQ(T().vx, -2.5 + 0.04);
  EXPECT_DOUBLE_EQ(T().x, 240 - 2.46);
  EXPECT_DOUBLE_EQ(T().y, -1.0);
  bool airborne = true;
  int ticks = 0;
  while (T().action == kActionBackStep && ticks < 300) {
    Run(1);
    ++ticks;
    if (T().y < 0) airborne = true;
    EXPECT_LE(T().vx, 0);
  }
  EXPECT_TRUE(airborne);
  EXPECT_EQ(T().action, kActionLanding);
  EXPECT_EQ(T().y, 0);
  RunWhile(kActionLanding);
  EXPECT_EQ(T().action, kActionStandUp);
}

TEST_F(TrovelStatesTest, AirDashesLoopTheirLastTwoFramesAndExitOnTheirSpeeds) {
  struct Case {
    uint16_t id;
    uint8_t stick;
    int ticks;
    double exitVx;
  } cases[] = {
      {kActionAirDashForward, 0x01, 120, 1.3},
      {kActionAirDashForward, 0x00, 48, 1.3},
      {kActionAirDashBack, 0x02, 120, -0.9},
      {kActionAirDashBack, 0x00, 48, -0.9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " stick " << int{k.stick});
    Alone(240, -100, 600);
    Enter(T(), k.id);
    int ticks = 0;
    while (T().action == k.id && ticks < 300) {
      Run(1, k.stick);
      ++ticks;
      if (T().action == k.id) {
        EXPECT_LT(T().frame, T().FrameCount(k.id));
      }
    }
    EXPECT_EQ(ticks, k.ticks);
    EXPECT_EQ(T().action, kActionFall);
    EXPECT_DOUBLE_EQ(T().vx, k.exitVx);
    EXPECT_DOUBLE_EQ(T().ay, 0.03);
  }
}

TEST_F(TrovelStatesTest, TheAirHeatReleaseFlashesByFrameAndFallsAtItsOwnGravity) {
  Alone(240, -100);
  Enter(T(), kActionHeatReleaseAir);
  T().vx = 0.5;
  T().vy = -1.25;
  T().ay = 0.02;
  T().heat = 600;
  Run(1);
  EXPECT_LT(T().heat, 1);
  EXPECT_TRUE(Effects(sfx::kReleaseFlash).empty());
  RunTo(1);
  Run(1);
  EXPECT_EQ(Effects(sfx::kReleaseFlash).size(), 1u);
  RunTo(2);
  Run(1);
  EXPECT_EQ(Effects(sfx::kReleaseWave).size(), 1u);
  RunWhile(kActionHeatReleaseAir);
  EXPECT_EQ(T().action, kActionFall);
  EXPECT_DOUBLE_EQ(T().vx, 50 * 0.01);
  EXPECT_DOUBLE_EQ(T().vy, -125 * 0.01);
  EXPECT_DOUBLE_EQ(T().ay, 0.035);
}

void TrovelStateChecks::TheAirJustGuardEndsWithoutTurning() {
  Alone(240, -150, 400);
  Enter(T(), kActionJustGuardAir);
  T().facing = -1;
  RunWhile(kActionJustGuardAir);
  EXPECT_EQ(T().action, kActionFall);
  EXPECT_EQ(T().facing, -1);
}

// The smaller differences of trovel's shared states.
TEST(TrovelStates, TheSmallerDifferences) {
  EachOnItsOwnFixture<TrovelStateChecks>({
      {"a jump out of the run keeps its momentum but not the back jump",
       &TrovelStateChecks::AJumpOutOfTheRunKeepsItsMomentumButNotTheBackJump},
      {"air jumps hold their gravity and leave the runs momentum",
       &TrovelStateChecks::AirJumpsHoldTheirGravityAndLeaveTheRunsMomentum},
      {"the air just guard ends without turning", &TrovelStateChecks::TheAirJustGuardEndsWithoutTurning},
  });
}

}  // namespace
