// Dolvek's states below 200 on its own values: the run with its brake and
// the jumps out of it, the sliding back step, the air dashes, one arc for
// every jump, the air heat release, the hop back, the power burst's frames,
// the wake-up and the states that spend the run's momentum.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input.h"
#include "support/dolvek_rig.h"

namespace {

class DolvekStatesTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    Fighters();
  }
  // Player 1 put into `id` at (240, y) with the given speeds, facing right
  // toward player 2 at 400.
  void Place(uint16_t id, double y = 0, double vx = 0, double vy = 0) {
    CharacterDolvek& c = P1();
    c.x = 240;
    c.y = y;
    c.vx = vx;
    c.vy = vy;
    c.ay = 0;
    c.facing = 1;
    c.groundDashes = 0;
    P2().x = 400;
    Enter(c, id);
    soundEffects.clear();
    voices.clear();
    driver.ticks = 0;
  }
};

TEST_F(DolvekStatesTest, TheRunLastsSixtyTicksReleasedAndUpToOneHundredTwentyHeld) {
  struct Case {
    int heldTicks;
    int brakesOn;
  };
  // Released forward after its 60th tick it brakes at once.
  for (const Case& k : {Case{0, 60}, Case{59, 60}, Case{80, 81}, Case{1000, 120}}) {
    SCOPED_TRACE(k.heldTicks);
    Place(kActionForwardDash);
    int t = 0;
    while (P1().action == kActionForwardDash && t < 300) {
      Run(1, t < k.heldTicks ? kInputRight : 0);
      ++t;
      if (P1().action != kActionForwardDash) break;
      EXPECT_EQ(P1().groundDashes, 1);
      // Still for the start-up frames, 2.0 in the running frames 3 and 4.
      EXPECT_EQ(P1().vx, t <= 9 ? 0.0 : 2.0) << t;
      EXPECT_LE(P1().frame, 4);
    }
    EXPECT_EQ(t, k.brakesOn);
    EXPECT_EQ(P1().action, kActionRunBrake);
    EXPECT_TRUE(soundEffects.empty()) << "the run requests no sound";
  }
}

TEST_F(DolvekStatesTest, TheBrakeSlidesSixtySevenTicksAndKeepsTheMomentumUntilThen) {
  Place(kActionRunBrake, 0, 2.0);
  P1().groundDashes = 1;
  Run(66);
  EXPECT_NEAR(P1().vx, 0.02, 1e-9);
  EXPECT_EQ(P1().groundDashes, 1);
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  EXPECT_EQ(P1().action, kActionRunBrake) << "spent, it plays its sequence out";
  EXPECT_EQ(RunWhile(kActionRunBrake), 90 - 67);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekStatesTest, AJumpOutOfTheRunKeepsItsFacingAndFliesFarther) {
  struct Case {
    uint8_t stick;
    uint16_t jump;
    double launchVx;
    int8_t facingAtLaunch;
  };
  // Player 2 stands behind: a jump from standing would turn round at once.
  for (const bool fromRun : {true, false}) {
    for (const Case& k : {Case{kInputUp | kInputRight, kActionJumpForward, 1.1, 1}, Case{kInputUp, kActionJumpUp, 0.4, 1},
                          Case{kInputUp | kInputLeft, kActionJumpBack, -0.7, 1}}) {
      SCOPED_TRACE(testing::Message() << k.jump << (fromRun ? " from the run" : " from the brake"));
      Place(fromRun ? uint16_t{kActionForwardDash} : uint16_t{kActionRunBrake}, 0, fromRun ? 0 : 1.2);
      if (!fromRun) P1().groundDashes = 1;
      Run(fromRun ? 12 : 4, kInputRight);
      P2().x = 100;
      Run(1, k.stick);
      ASSERT_EQ(P1().action, k.jump);
      EXPECT_EQ(P1().hitResult, 0);
      const int takeoff = k.jump == kActionJumpBack ? 2 : 3;
      ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(takeoff), 30, k.stick));
      Run(1, k.stick);
      EXPECT_EQ(P1().vx, k.launchVx);
      // Gravity from frame 3: the back jump's launch tick has none yet.
      EXPECT_EQ(P1().vy, k.jump == kActionJumpBack ? -2.7 : -2.7 + 0.042);
      EXPECT_EQ(P1().facing, k.facingAtLaunch);
      // The back jump neither reads nor spends the momentum.
      EXPECT_EQ(P1().groundDashes, k.jump == kActionJumpBack ? 1 : 0);
    }
  }
  // From standing: the usual speeds, facing the opponent.
  Place(kActionJumpForward);
  P2().x = 100;
  Run(1);
  EXPECT_EQ(P1().facing, -1);
  ASSERT_TRUE(RunToFrame(3));
  Run(1);
  EXPECT_EQ(P1().vx, 0.7);
}

TEST_F(DolvekStatesTest, EveryJumpHasOneArcAndNoneLandsBeforeFrameFour) {
  for (const uint16_t id : {kActionJumpUp, kActionJumpForward, kActionJumpBack}) {
    SCOPED_TRACE(id);
    // On the ground and falling through the start-up and the take-off
    // frame, yet no landing before frame 4.
    Place(id, 0, 0, 1);
    ASSERT_TRUE(RunToFrame(4));
    EXPECT_EQ(P1().action, id);
    if (id != kActionJumpBack) {
      EXPECT_EQ(P1().ay, 0.042);
    }
  }
  for (const uint16_t id : {kActionJumpUp, kActionJumpForward, kActionJumpBack, kActionAirJumpUp,
                            kActionAirJumpForward, kActionAirJumpBack}) {
    SCOPED_TRACE(id);
    const bool air = id >= kActionAirJumpUp;
    // The arc: -2.7, then 0.042 a tick from frame 3 (the air jumps at once).
    Place(id, air ? -200 : 0);
    const int takeoff = air ? 0 : id == kActionJumpBack ? 2 : 3;
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(takeoff)));
    Run(1);
    double vy = -2.7;
    if (takeoff != 2) vy += 0.042;
    EXPECT_EQ(P1().vy, vy);
    EXPECT_EQ(P1().ay, 0.042);
    ASSERT_TRUE(RunToFrame(3));
    Run(1);
    vy = P1().vy;
    Run(1);
    EXPECT_EQ(P1().vy, vy + 0.042);
    EXPECT_TRUE(voices.empty()) << "no voice at the launch";
  }
}

TEST_F(DolvekStatesTest, TheFallLeavesItsSpeedToTheLandingWhichStandsUp) {
  Place(kActionFall, -1, 0.7, 2);
  P1().groundDashes = 1;
  Run(1);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().vx, 0.7) << "the fall keeps its speed";
  EXPECT_EQ(P1().groundDashes, 0);
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  RunWhile(kActionLanding);
  EXPECT_EQ(P1().action, kActionStandUp);
}

TEST_F(DolvekStatesTest, TheBackStepSlidesUntilItsSpeedIsSpentThenStands) {
  Place(kActionBackStep);
  P1().groundDashes = 1;
  Run(1);
  EXPECT_EQ(P1().groundDashes, 0);
  EXPECT_EQ(P1().afterimageLength, 2);
  Run(8);
  EXPECT_EQ(P1().vx, 0) << "still through the start-up";
  Run(1);  // frame 3: the push-off
  EXPECT_NEAR(P1().vx, -3.1 + 0.04, 1e-12);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{10, 17}}));
  int slide = 1;
  bool heldFive = false;
  while (P1().action == kActionBackStep && slide < 200) {
    // The fast part keeps frames 3 and 4 going round.
    if (P1().vx < -2.2) {
      EXPECT_LE(P1().frame, 4);
    }
    if (P1().frame == 5) heldFive = true;
    Run(1);
    ++slide;
  }
  EXPECT_EQ(slide, 78);
  EXPECT_TRUE(heldFive);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(soundEffects.size(), 1u);
}

TEST_F(DolvekStatesTest, AirDashesLastByTheStickAndLeaveDriftingTheWayTheyWent) {
  struct Case {
    uint16_t id;
    uint8_t stick;
    int ticks;
    double exitVx;
  };
  for (const Case& k : {Case{kActionAirDashForward, 0, 39, 1.3}, Case{kActionAirDashForward, kInputRight, 120, 1.3},
                        Case{kActionAirDashForward, kInputLeft, 39, 1.3}, Case{kActionAirDashBack, 0, 48, -0.9},
                        Case{kActionAirDashBack, kInputLeft, 120, -0.9}, Case{kActionAirDashBack, kInputRight, 48, -0.9}}) {
    SCOPED_TRACE(testing::Message() << k.id << " stick " << int{k.stick});
    Place(k.id, -150, 0.3, 1.0);
    P1().x = 300;
    P2().x = 610;
    P1().ay = 0.05;
    Run(1, k.stick);
    EXPECT_EQ(P1().vx, k.id == kActionAirDashForward ? 2.0 : -2.0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{1, 17}}));
    EXPECT_EQ(RunWhile(k.id, 300, k.stick) + 1, k.ticks);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vx, k.exitVx);
    EXPECT_EQ(P1().ay, 0.03);
    EXPECT_EQ(P1().y, -150) << "level all the way";
  }
  // Turned round by the exit, the drift keeps its direction on the screen.
  Place(kActionAirDashForward, -150);
  Run(30);
  P2().x = 100;
  RunWhile(kActionAirDashForward);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().vx, -1.3);
}

TEST_F(DolvekStatesTest, AnAirDashCutShortGivesTheFallItsGravityBack) {
  // The dash holds dolvek level with no gravity and gives it back only at
  // its own end: an air A out of it takes it at once, or dolvek would hang
  // in the air for the rest of the round.
  TablesOpen();
  Place(kActionAirDashForward, -150);
  Run(5);
  ASSERT_EQ(P1().ay, 0);
  Run(1, kInputA);
  ASSERT_EQ(P1().action, dolvek::kJumpA);
  EXPECT_EQ(P1().ay, 0.03);
  for (int t = 0; t < 600 && P1().y < 0; ++t) Run(1);
  EXPECT_EQ(P1().y, 0) << "down again";
}

TEST_F(DolvekStatesTest, TheAirHeatReleaseGivesBackItsEntrySpeedToTheHundredth) {
  // Counts of hundredths (115, -255) whose times-0.01 and divided-by-100
  // values differ in the last place: the fall gets the former.
  Place(kActionHeatReleaseAir, -80, 1.1567, -2.5512);
  P1().heat = 700;
  P1().ay = 0.2;
  Run(1);
  EXPECT_LT(P1().heat, 1) << "spent, then the tick's passive gain";
  EXPECT_EQ(P1().freezeOpponent, 90 - 1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_TRUE(Effects(1).empty()) << "the flash waits for frame 1";
  Run(3);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{4, 18}}));
  EXPECT_EQ(Effects(1).size(), 1u);
  Run(3);
  EXPECT_EQ(Effects(4).size(), 1u);
  EXPECT_EQ(RunWhile(kActionHeatReleaseAir), 5) << "played once";
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vx, 115 * 0.01);
  EXPECT_EQ(P1().vy, -255 * 0.01);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(DolvekStatesTest, TheHopBackLeavesAtFrameThreeAndComesDownOnFrameTen) {
  Place(kActionHopBack);
  Run(9);
  EXPECT_EQ(P1().vx, -0.5);
  EXPECT_EQ(P1().vy, -1.0);
  EXPECT_EQ(P1().ay, 0.028);
  int t = 0;
  while (P1().frame != 10 && t < 200) {
    Run(1);
    ++t;
    EXPECT_LE(P1().frame, 10);
  }
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(soundEffects.back().id, 9);
  RunWhile(kActionHopBack);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekStatesTest, ThePowerBurstRisesAtThreeBurstsAtSixAndFallsHarderFromEighteen) {
  Place(kActionPowerBurst, -100, 0.5, 0.5);
  P1().power = 1500;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  ASSERT_TRUE(RunToFrame(3));
  Run(1);
  EXPECT_EQ(P1().vy, -1.5 + 0.025);
  EXPECT_EQ(P1().hitsLeft, 1);
  ASSERT_TRUE(RunToFrame(6));
  Run(1);
  EXPECT_EQ(P1().power, 500);
  EXPECT_EQ(P1().actionVarA, 1) << "the burst is counted";
  ASSERT_EQ(Effects(9).size(), 1u);
  EXPECT_EQ(Effects(9)[0].y, std::trunc(P1().y) - 60);
  ASSERT_TRUE(RunToFrame(17));
  EXPECT_EQ(P1().ay, 0);
  ASSERT_TRUE(RunToFrame(18));
  EXPECT_EQ(P1().ay, 0.035);
  RunWhile(kActionPowerBurst);
  EXPECT_EQ(P1().action, kActionLanding);
}

TEST_F(DolvekStatesTest, WakingUpEarlySpendsTheMomentumAndTheGetUpStandsUp) {
  Place(kActionLying);
  P1().life = 100;
  Run(100);
  ASSERT_EQ(P1().action, kActionLying);
  P1().groundDashes = 1;
  Run(1);
  EXPECT_EQ(P1().action, kActionGetUp);
  EXPECT_EQ(P1().frameTimer, 1) << "the get-up begins with a tick counted";
  EXPECT_EQ(P1().groundDashes, 0);
  RunWhile(kActionGetUp);
  EXPECT_EQ(P1().action, kActionStandUp);
  Place(kActionGetUp);
  RunWhile(kActionGetUp, 100, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(DolvekStatesTest, TheStatesThatSpendTheRunsMomentum) {
  struct Case {
    uint16_t id;
    bool firstTick;  // cleared on the first tick
    bool later;      // and on the ticks after it
  };
  const Case cases[] = {
      {0, true, true},       {1, true, true},       {2, true, true},       {3, true, true},
      {7, true, true},       {8, true, true},       {9, true, true},       {13, true, true},
      {11, true, true},      {52, true, true},      {56, true, true},      {72, true, true},
      {77, true, true},      {150, true, false},    {155, true, false},    {157, true, true},
      {158, true, true},     {164, true, true},     {167, true, true},     {168, true, true},
      {169, true, true},     {120, true, true},     {14, false, false},    {61, false, false},
      {97, false, false},    {96, false, false},    {156, false, false},   {170, false, false},
      {kActionForwardDash, false, false},           {kActionJumpUp, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Place(k.id, k.id == 14 || k.id == 61 || k.id == 156 || k.id == 170 ? -100 : 0);
    P1().groundDashes = 1;
    P1().ActionRun();
    EXPECT_EQ(P1().groundDashes, k.firstTick ? 0 : 1);
    P1().groundDashes = 1;
    P1().ActionRun();
    EXPECT_EQ(P1().groundDashes, k.later ? 0 : 1);
  }
}

TEST_F(DolvekStatesTest, TheResultPoseFallsStraightDown) {
  Place(kActionResultPose, -30, 1.0);
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0.035);
}

}  // namespace
