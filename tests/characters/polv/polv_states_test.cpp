// The shared states as polv plays them: its jumps that hang and loop until
// they land, its hop of a forward dash with the skid after it, the back
// step, the early wake-up with the get-up hop, and the states whose frames
// it plays differently.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "support/polv_rig.h"

namespace {

using namespace polv;

class PolvStatesTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    Fighters(Sequences());
    driver.players = 1;
  }
  static SequenceDurations Sequences() {
    SequenceDurations s = PolvSequences();
    for (int id : {4, 5, 6, 14, 15, 16}) s[id] = UnitFrames(8);
    s[96] = UnitFrames(12);
    s[162] = UnitFrames(16);
    // The hop comes down in its frame 6.
    s[163] = UnitFrames(10);
    s[163][6] = 30;
    s[164] = UnitFrames(8);
    s[178] = UnitFrames(3);
    s[180] = UnitFrames(14);
    return s;
  }
  void Start(uint16_t id, double y = 0) {
    CharacterPolv& c = P1();
    c.x = 300.5;
    c.y = y;
    c.facing = 1;
    c.vx = c.vy = c.ay = 0;
    P2().x = 460;
    driver.ticks = 0;
    soundEffects.clear();
    Enter(c, id);
  }
};

TEST_F(PolvStatesTest, TheJumpsHangThenLoopTheirLastFramesUntilTheyLand) {
  struct Case {
    uint16_t id;
    double vx;
  } cases[] = {{4, 0}, {5, 1.0}, {6, -1.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    ASSERT_TRUE(RunToFrame(3));
    Run(1);  // the take-off
    EXPECT_EQ(P1().vx, k.vx);
    EXPECT_EQ(P1().vy, -2.8) << "no gravity through frame 4";
    ASSERT_TRUE(RunToFrame(5));
    const double vy = P1().vy;
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, vy + 0.055);
    std::vector<uint16_t> frames;
    while (P1().action == k.id) {
      Run(1);
      if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
    }
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
    EXPECT_NE(std::find(frames.begin(), frames.end(), 4), frames.end());
    // Frames 4..7 looped: frame 4 came back after 7.
    int loops = 0;
    for (size_t i = 1; i < frames.size(); ++i)
      if (frames[i - 1] == 7 && frames[i] == 4) ++loops;
    EXPECT_GE(loops, 1);
  }
  // The air jumps likewise, without a voice.
  Start(kActionAirJumpForward, -100);
  RunWhile(kActionAirJumpForward, 1000);
  EXPECT_EQ(P1().action, kActionLanding);
}

TEST_F(PolvStatesTest, TheForwardDashHopsAndSkids) {
  Start(kActionForwardDash);
  ASSERT_TRUE(RunToFrame(2));
  Run(1);
  EXPECT_EQ(P1().vx, 2.5);
  EXPECT_LT(P1().y, 0);
  int passes = 0;
  while (P1().action == kActionForwardDash) {
    const uint16_t before = P1().frame;
    Run(1);
    if (before == 5 && P1().frame == 4) ++passes;
  }
  EXPECT_EQ(passes, 3) << "frames 4 and 5 three more times";
  EXPECT_EQ(P1().action, kActionRunBrake);
  EXPECT_GT(P1().vx, 0) << "into the skid with its speed";
  RunWhile(kActionRunBrake, 100);
  EXPECT_EQ(P1().action, kActionStandUp);

  // Back held, it comes down without the extra passes.
  Start(kActionForwardDash);
  passes = 0;
  while (P1().action == kActionForwardDash) {
    const uint16_t before = P1().frame;
    Run(1, kInputLeft);
    if (before == 5 && P1().frame == 4) ++passes;
  }
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(P1().action, kActionRunBrake);
}

TEST_F(PolvStatesTest, TheBackStepLeapsEvenWithGravityLeftFromAJump) {
  Start(kActionBackStep);
  P1().ay = 0.055;  // as the last jump left it
  ASSERT_TRUE(RunToFrame(3, 20));
  EXPECT_EQ(P1().action, kActionBackStep);
  EXPECT_EQ(P1().vx, -3.5);
  const double x = P1().x;
  RunWhile(kActionBackStep, 400);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_LT(P1().x, x);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(PolvStatesTest, LyingPolvWakesAfterSeventyTicksAndHopsUp) {
  Start(kActionLying);
  P1().life = 100;
  int ticks = RunWhile(kActionLying, 200);
  EXPECT_EQ(ticks, 70);
  EXPECT_EQ(P1().action, kActionGetUp);
  ASSERT_TRUE(RunToFrame(3, 20));
  EXPECT_EQ(P1().vy, -1.8);
  RunWhile(kActionGetUp, 400);
  EXPECT_EQ(P1().action, kActionStandUp);
  EXPECT_EQ(P1().y, 0);
  // At no life it stays down until its sequence ends.
  Start(kActionLying);
  P1().life = 0;
  EXPECT_GT(RunWhile(kActionLying, 400), 70);
}

TEST_F(PolvStatesTest, TheGetUpFallsThroughFrameEightAndItsHopSetsItsOwnGravity) {
  Start(kActionGetUp);
  P1().ay = 0.032;  // as the knock-down left it
  Run(6);
  ASSERT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().y, 0) << "the ground holds it up";
  EXPECT_NEAR(P1().vy, 6 * 0.032, 1e-9);
  ASSERT_TRUE(RunToFrame(3, 20));
  EXPECT_EQ(P1().vy, -1.8);
  EXPECT_EQ(P1().ay, 0.05);
  for (int t = 0; t < 400 && P1().frame != 9; ++t) Run(1);
  ASSERT_EQ(P1().frame, 9) << "down in frames 5 to 8";
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  Run(2);
  EXPECT_EQ(P1().vy, 0) << "no gravity from frame 9 on";
}

TEST_F(PolvStatesTest, TheHighJumpIdIsAFallThatKeepsItsSpeed) {
  Start(kActionHighJumpUp, -30);
  P1().vx = 0.5;
  P1().ay = 0.03;
  RunWhile(kActionHighJumpUp, 200);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(soundEffects.back().id, 9);
}

TEST_F(PolvStatesTest, ThePowerBurstRisesOnThreeAndBurstsOnSix) {
  Start(kActionPowerBurst);
  P1().power = 1000;
  ASSERT_TRUE(RunToFrame(3));
  Run(1);
  EXPECT_LT(P1().vy, 0);
  EXPECT_EQ(P1().power, 1000);
  ASSERT_TRUE(RunToFrame(6));
  Run(1);
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P1().actionVarA, 1) << "one burst, counted once";
  RunWhile(kActionPowerBurst, 600);
  EXPECT_EQ(P1().action, kActionLanding);
}

TEST_F(PolvStatesTest, TheAirHeatReleasePlaysOnceAndFallsWithItsSpeed) {
  Start(kActionHeatReleaseAir, -80);
  P1().vx = 1.25;
  P1().vy = -0.5;
  P1().heat = 800;
  Run(1);
  EXPECT_LT(P1().heat, 1) << "spent, then refilling";
  EXPECT_EQ(P1().vx, 0);
  const int ticks = RunWhile(kActionHeatReleaseAir, 100);
  EXPECT_EQ(ticks, 4 * 3 - 1) << "its four frames once";
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_DOUBLE_EQ(P1().vx, 1.25);
  EXPECT_DOUBLE_EQ(P1().vy, -0.5);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(PolvStatesTest, TheAirHeatReleaseGivesItsSpeedBackAsHundredthsTimesAHundredth) {
  // Counts of hundredths (115, -255) whose times-0.01 and divided-by-100
  // values differ in the last place: the fall gets the former.
  ASSERT_NE(115 * 0.01, 115 / 100.0);
  ASSERT_NE(-255 * 0.01, -255 / 100.0);
  Start(kActionHeatReleaseAir, -80);
  P1().vx = 1.1567;
  P1().vy = -2.5512;
  P1().heat = 800;
  RunWhile(kActionHeatReleaseAir, 100);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vx, 115 * 0.01);
  EXPECT_EQ(P1().vy, -255 * 0.01);
}

TEST_F(PolvStatesTest, TheHopBackStandsFacingTheOpponent) {
  Start(kActionHopBack);
  P1().facing = -1;  // turned away, as a blow may leave it
  RunWhile(kActionHopBack, 400);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().facing, 1);
}

}  // namespace
