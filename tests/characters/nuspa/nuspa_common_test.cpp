// Nuspa's shared states where they differ from jask's family: the jumps'
// numbers, the run that loops 2 and 3 and its brake's trail, the hop
// back-step, the air dashes' exits, the air release's fall, the recoil hop,
// the air jumps' gravity, and the bursts other classes' hits may name,
// which nuspa only stands through.
#include <gtest/gtest.h>

#include <set>

#include "characters/nuspa/nuspa_rig.h"

namespace nuspa_test {
namespace {

// Held-input bits for Run and RunWhile; with player 1 facing right, kRight is forward and kLeft is
// back, as the air-dash cases use them.
constexpr uint8_t kRight = 0x01;
constexpr uint8_t kLeft = 0x02;

using NuspaCommonTest = NuspaRig;

// The ids' takeoff vx: 4 gives 0, 5 gives 0.7 and 6 gives -0.9. Out of the run, 4 gives 0.3 and 5
// gives 1.1, while 6 keeps -0.9. Every case shares vy -2.8 and ay 0.048.
TEST_F(NuspaCommonTest, TheJumpsTakeOff) {
  struct Case {
    uint16_t id;
    bool out;  // out of the run
    double vx;
  } cases[] = {{4, false, 0}, {5, false, 0.7}, {6, false, -0.9}, {4, true, 0.3}, {5, true, 1.1}, {6, true, -0.9}};
  CharacterNuspa& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << (k.out ? " out of the run" : ""));
    Start(k.id);
    // A nonzero groundDashes is what marks the jump as taken out of the run; the run's brake
    // leaves it at 1.
    c.groundDashes = k.out ? 1 : 0;
    RunTo(2);
    // The takeoff values are checked one tick after frame 2 arrives.
    Run(1);
    // Exact equality on doubles holds only while the code assigns these values as they stand
    // rather than computing them.
    EXPECT_EQ(c.vy, -2.8);
    EXPECT_EQ(c.ay, 0.048);
    EXPECT_EQ(c.vx, k.vx);
  }
  {
    SCOPED_TRACE("the air jumps write their gravity every tick");
    Start(kActionAirJumpUp, 240, -100);
    Run(1);
    // Clearing ay between ticks shows it is rewritten on every tick, not only set on entry.
    c.ay = 0;
    Run(1);
    EXPECT_EQ(c.ay, 0.048);
  }
}

TEST_F(NuspaCommonTest, TheRunLoopsAndItsBrakeKeepsATrail) {
  CharacterNuspa& c = P1();
  Start(kActionForwardDash);
  std::set<int> frames;
  int ticks = 0;
  // The 500-tick cap ends the loop even if the run never leaves its state.
  while (c.action == kActionForwardDash && ticks < 500) {
    Run(1);
    ++ticks;
    // Frames are recorded only while still running, so the brake's frames stay out of the set.
    if (c.action == kActionForwardDash) frames.insert(c.frame);
    if (ticks == 1) {
      EXPECT_EQ(c.vx, 2.5) << "at full speed from its first tick";
      EXPECT_EQ(c.afterimageLength, 1);
    }
  }
  EXPECT_EQ(ticks, 60) << "let go, it lasts its minimum";
  // Only frames 0 to 3 ever show, with 2 and 3 repeating until the run ends.
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));
  ASSERT_EQ(c.action, kActionRunBrake);
  // The brake leaves groundDashes at 1, which is the mark the out-of-the-run jumps read.
  EXPECT_EQ(c.groundDashes, 1);
  Run(1);
  // The first brake tick takes 0.07 off 2.5. The result is compared within a tolerance because the
  // subtraction is not exact in binary.
  EXPECT_NEAR(c.vx, 2.5 - 0.07, 1e-12);
  EXPECT_EQ(c.afterimageLength, 1) << "the brake's own trail";
  RunWhile(kActionRunBrake);
  EXPECT_EQ(c.action, kActionStand);
  {
    SCOPED_TRACE("held forward it lasts its maximum");
    Start(kActionForwardDash);
    EXPECT_EQ(RunWhile(kActionForwardDash, 500, kRight), 80);
  }
}

TEST_F(NuspaCommonTest, TheHopBackStep) {
  CharacterNuspa& c = P1();
  Start(kActionBackStep);
  c.groundDashes = 1;
  // The opponent is placed to player 1's left, so standing up turns player 1 to face -1.
  N(1).x = 100;
  std::set<int> airborne;
  std::set<int> landed;
  int landings = 0;
  while (c.action == kActionBackStep) {
    // actionVarA turns nonzero on landing. Reading it before the tick lets a change from 0 count
    // as one landing.
    const bool wasDown = c.actionVarA != 0;
    Run(1);
    // The loop leaves before recording, so the stand's frame never enters either set.
    if (c.action != kActionBackStep) break;
    if (c.actionVarA != 0 && !wasDown) ++landings;
    (c.actionVarA == 0 ? airborne : landed).insert(c.frame);
    if (c.frame == 1 && c.frameTimer == 1) {
      EXPECT_EQ(c.vx, -1.9);
      // On frame 1's first tick, the takeoff vy of -1.0 already carries one tick of 0.04 gravity.
      EXPECT_NEAR(c.vy, -1.0 + 0.04, 1e-12);
    }
  }
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(airborne, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(landed, (std::set<int>{4, 5}));
  EXPECT_EQ(c.action, kActionStand);
  EXPECT_EQ(c.facing, -1) << "it turns to the opponent as it stands";
  EXPECT_EQ(c.groundDashes, 1) << "the run's momentum is left alone";
  {
    SCOPED_TRACE("one that never lands goes round 2 and 3 as it falls");
    // Started 2000 above the ground, the step is still falling after 200 ticks.
    Start(kActionBackStep, 240, -2000);
    Run(200);
    EXPECT_EQ(c.action, kActionBackStep);
    EXPECT_TRUE(c.frame == 2 || c.frame == 3);
  }
}

TEST_F(NuspaCommonTest, TheAirDashesLeaveByTheWayTheyEnd) {
  struct Case {
    const char* name;
    uint16_t id;
    uint8_t held;
    int ticks;
    double vx;
  } cases[] = {
      {"forward held to its end", kActionAirDashForward, kRight, 120, 1.6},
      {"forward let go", kActionAirDashForward, 0, 40, 1.3},
      {"back held", kActionAirDashBack, kLeft, 120, -0.9},
      {"back let go", kActionAirDashBack, 0, 40, -0.9},
  };
  CharacterNuspa& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Player 1 starts at height 150, so these cases end by the dash's own length.
    Start(k.id, 240, -150);
    EXPECT_EQ(RunWhile(k.id, 500, k.held), k.ticks);
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_EQ(c.vx, k.vx);
    EXPECT_EQ(c.ay, 0.03);
  }
  {
    SCOPED_TRACE("their last two frames go round");
    Start(kActionAirDashForward, 240, -150);
    std::set<int> frames;
    // 100 held ticks stay inside the 120 a held forward dash lasts, so every tick is still the
    // dash.
    for (int i = 0; i < 100; ++i) {
      Run(1, kRight);
      frames.insert(c.frame);
    }
    const int n = c.FrameCount(kActionAirDashForward);
    EXPECT_EQ(*frames.rbegin(), n - 1);
    Run(1, kRight);
    // After the last frame the dash goes back to frame n-2, not to 0.
    EXPECT_GE(c.frame, n - 2);
  }
}

TEST_F(NuspaCommonTest, TheAirReleaseTheRecoilHopAndTheBursts) {
  CharacterNuspa& c = P1();
  {
    SCOPED_TRACE("the air release falls at 0.035 whatever gravity it had");
    Start(kActionHeatReleaseAir, 240, -100);
    c.vx = 1;
    c.vy = -1;
    // Unusual velocities and gravity show that the release keeps vx and vy and overwrites only ay.
    c.ay = 0.02;
    RunWhile(kActionHeatReleaseAir);
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_EQ(c.vx, 1);
    EXPECT_EQ(c.vy, -1);
    EXPECT_EQ(c.ay, 0.035);
  }
  {
    SCOPED_TRACE("the recoil hop takes off as frame 1 comes and lands onto 4");
    Start(kActionHopBack);
    RunTo(1);
    EXPECT_EQ(c.vx, -0.5);
    EXPECT_EQ(c.vy, -1.0);
    EXPECT_EQ(c.ay, 0.028);
    std::set<int> airborne;
    // Starting on frame 1, the loop keeps going until the hop has passed frame 1 and is back on
    // the ground. It stops on the landing tick.
    while (c.y < 0 || c.frame < 2) {
      Run(1);
      if (c.y < 0) airborne.insert(c.frame);
    }
    EXPECT_EQ(airborne, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(c.frame, 4);
    RunWhile(kActionHopBack);
    EXPECT_EQ(c.action, kActionStand);
  }
  {
    SCOPED_TRACE("a hit naming a burst leaves nuspa standing");
    for (uint16_t id : {kActionBurst, kActionPowerBurst}) {
      Start(kActionStand);
      // The burst is entered directly, as another class's hit would name it. Power and vx are set
      // afterwards to show the state spends no power, stops player 1 and throws no ring.
      Enter(c, id);
      c.power = 1500;
      c.vx = 1;
      Run(30);
      EXPECT_EQ(c.action, id);
      EXPECT_EQ(c.vx, 0);
      EXPECT_EQ(c.y, 0);
      EXPECT_EQ(c.power, 1500);
      EXPECT_TRUE(Effects(sfx::kBurstRing).empty());
    }
  }
}

}  // namespace
}  // namespace nuspa_test
