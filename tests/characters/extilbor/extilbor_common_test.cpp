// EXtilbor's own numbers in the shared states: the back step is a short
// hop that comes down by itself on frame 9, and the air dashes last and
// leave by their direction; in the power mode both go faster.
#include <gtest/gtest.h>

#include <vector>

#include "context/game_context.h"
#include "extilbor_rig.h"
#include "platform/input.h"

namespace extilbor_test {
namespace {

class EXtilborCommonTest : public EXtilborRig {
 protected:
  // EXtilbor powered up the way a fight does it, in a one-round fight, low
  // and with a full gauge; the movement values stay those of the mode until
  // the fight's reset.
  void PoweredUp() {
    LowWithFullGauge(1000, 0, 1);
    CharacterEXtilbor& c = P1();
    Run(1);
    ASSERT_EQ(c.action, CharacterEXtilbor::kPowerUp);
    ASSERT_EQ(c.powerMode, 1);
  }
  // Back out of the mode, as the next fight would have it.
  void PoweredDown() {
    P1().FightReset();
    context->roundsToWin = 2;
  }
};

// Frames of three ticks (one in the power mode): the hop leaves on frame 2
// at a constant speed back, 1.0 up under 0.04 a tick, goes round frames 7
// and 8 while in the air, comes down on frame 9 with the landing sound and
// stands after it.
TEST_F(EXtilborCommonTest, TheBackStepHopsLoopsFrames7And8InTheAirAndLandsOnFrame9) {
  struct Row {
    const char* name;
    int8_t facing;
    bool powered;
    int launchTick;
    double vx;
    int frameTicks;
  } rows[] = {
      {"facing right", 1, false, 7, -1.6, 3},
      {"facing left", -1, false, 7, -1.6, 3},
      {"in the power mode", 1, true, 3, -1.8, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.powered) PoweredUp();
    Start(kActionBackStep, 300, 0, r.facing);
    P1().powerMode = r.powered ? 1 : 0;
    P1().groundDashes = 1;
    P2().x = 300 + 100 * r.facing;
    std::vector<int> frames = {P1().frame};
    int t = 0;
    int landing = 0;
    double launchX = 0;
    while (P1().action == kActionBackStep && t < 300) {
      const double x = P1().x;
      Run(1);
      ++t;
      CharacterEXtilbor& c = P1();
      if (t < r.launchTick) {
        EXPECT_EQ(c.x, 300) << "tick " << t;
        EXPECT_EQ(c.groundDashes, 0) << "a hop lends no dash momentum";
        EXPECT_EQ(c.afterimageLength, 2);
      }
      if (t == r.launchTick) {
        launchX = x;
        EXPECT_EQ(c.vx, r.vx);
        EXPECT_EQ(c.vy, -1.0);
        EXPECT_EQ(c.ay, 0.04);
      }
      if (c.action != kActionBackStep) break;
      if (frames.empty() || frames.back() != c.frame) frames.push_back(c.frame);
      if (landing == 0 && c.frame == 9) {
        landing = t;
        EXPECT_EQ(c.y, 0);
        EXPECT_EQ(c.vx, 0);
        EXPECT_EQ(c.vy, 0);
        EXPECT_NEAR(c.x, launchX + r.vx * r.facing * (t - r.launchTick), 1e-9) << "a constant speed through the air";
        EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{t, sfx::kLanding}}));
      }
      if (t > r.launchTick && landing == 0) {
        EXPECT_LT(c.y, 0) << "tick " << t;
        EXPECT_EQ(c.vx, r.vx) << "tick " << t;
      }
    }
    // Up at 1.0 and down again under 0.04 a tick: 50 ticks in the air.
    EXPECT_EQ(landing - r.launchTick, 50);
    EXPECT_EQ(t - landing, r.frameTicks) << "frame 9 plays out on the ground";
    EXPECT_EQ(P1().action, kActionStand);
    ASSERT_GE(frames.size(), 10u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(frames[i], static_cast<int>(i));
    for (size_t i = 9; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i], i % 2 == 1 ? 7 : 8) << i;
    EXPECT_EQ(frames.back(), 9);
    if (r.powered) PoweredDown();
  }
}

// Released, the forward air dash lasts 48 ticks and the back one 40; held
// the dash's way, 100 and 120. Each flies level at 1.5 (1.7 in the power
// mode) and leaves falling under 0.03, the forward one at 1.3 ahead, the
// back one at 0.9 back; turned round by its exit, the drift keeps its way
// on the screen.
TEST_F(EXtilborCommonTest, TheAirDashesLastByTheStickAndLeaveDriftingAt1Point3AheadOr0Point9Back) {
  struct Row {
    const char* name;
    uint16_t id;
    int8_t facing;
    uint8_t stick;
    bool powered;
    bool turns;  // the opponent goes behind while it dashes
    int ticks;
    double vx;
    double exitVx;
  } rows[] = {
      {"forward, released", kActionAirDashForward, 1, 0, false, false, 48, 1.5, 1.3},
      {"forward, held", kActionAirDashForward, 1, kInputRight, false, false, 100, 1.5, 1.3},
      {"forward, back held", kActionAirDashForward, 1, kInputLeft, false, false, 48, 1.5, 1.3},
      {"forward facing left, held", kActionAirDashForward, -1, kInputLeft, false, false, 100, 1.5, 1.3},
      {"back, released", kActionAirDashBack, 1, 0, false, false, 40, -1.5, -0.9},
      {"back, held", kActionAirDashBack, 1, kInputLeft, false, false, 120, -1.5, -0.9},
      {"back, forward held", kActionAirDashBack, 1, kInputRight, false, false, 40, -1.5, -0.9},
      {"back facing left, held", kActionAirDashBack, -1, kInputRight, false, false, 120, -1.5, -0.9},
      {"forward, turned by its exit", kActionAirDashForward, 1, 0, false, true, 48, 1.5, -1.3},
      {"back, turned by its exit", kActionAirDashBack, 1, 0, false, true, 40, -1.5, 0.9},
      {"forward in the power mode", kActionAirDashForward, 1, 0, true, false, 48, 1.7, 1.3},
      {"back in the power mode, held", kActionAirDashBack, 1, kInputLeft, true, false, 120, -1.7, -0.9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.powered) PoweredUp();
    StartMoving(r.id, 320, -150, r.facing, 0.4, 1.0, 0.05);
    P1().powerMode = r.powered ? 1 : 0;
    Run(1, r.stick);
    EXPECT_EQ(P1().vx, r.vx);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
    EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, sfx::kLightSwing}}));
    if (r.turns) P2().x = 320 - 150 * r.facing;
    int ticks = 1;
    while (P1().action == r.id && ticks < 300) {
      Run(1, r.stick);
      ++ticks;
      if (P1().action != r.id) break;
      EXPECT_EQ(P1().vx, r.vx) << "tick " << ticks;
      EXPECT_EQ(P1().y, -150) << "level, tick " << ticks;
      if (ticks > 12) {
        EXPECT_TRUE(P1().frame == 2 || P1().frame == 3) << "its last two frames go round, tick " << ticks;
      }
    }
    EXPECT_EQ(ticks, r.ticks);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().facing, r.turns ? -r.facing : r.facing);
    EXPECT_EQ(P1().vx, r.exitVx);
    EXPECT_EQ(P1().ay, 0.03);
    if (r.powered) PoweredDown();
  }
}

}  // namespace
}  // namespace extilbor_test
