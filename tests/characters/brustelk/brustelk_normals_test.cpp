// Brustelk's normals and run attacks on the tick driver: the strike of each
// (power, sound, hits), the slide out of the run, the jump cancels, the
// loops, the crouch C's flash and mark, the leaps that land hard, and how
// each ends. Every frame lasts three ticks, so frame n starts on tick 3n + 1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/brustelk/brustelk_rig.h"

namespace brustelk_test::normals {
namespace {

constexpr uint8_t kUp = 0x08;
constexpr uint8_t kDown = 0x04;
constexpr uint8_t kRight = 0x01;

class BrustelkNormalsTest : public BrustelkRig {};

TEST_F(BrustelkNormalsTest, EachGroundNormalStrikesOnItsFrameAndEnds) {
  struct Row {
    uint16_t id;
    int strikeFrame;
    int16_t gain;
    uint8_t sound;
    int16_t hits;
    bool crouchEnd;  // ends in the crouch while down is held
  } rows[] = {
      {200, 1, 5, 21, 1, false},  {201, 1, 15, 20, 1, false}, {202, 2, 15, 20, 1, false}, {203, 2, 35, 20, 1, false},
      {204, 1, 5, 21, 1, true},   {205, 3, 13, 20, 1, true},  {206, 1, 25, 20, 6, true},
  };
  for (const Row& r : rows) {
    for (const bool down : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.id << (down ? " down held" : ""));
      const uint8_t in = down ? kDown : 0;
      Place(240.25);
      P1().power = 100;
      Start(r.id);
      Run(3 * r.strikeFrame, in);
      EXPECT_EQ(P1().power, 100);
      EXPECT_EQ(P1().hitsLeft, 0);
      Run(1, in);
      EXPECT_EQ(P1().power, 100 + r.gain);
      EXPECT_EQ(P1().hitsLeft, r.hits);
      EXPECT_TRUE(Sounded(Now(), r.sound));
      while (P1().action == r.id && Now() < 100) Run(1, in);
      EXPECT_EQ(Now(), 18);
      EXPECT_EQ(P1().action, down && r.crouchEnd ? kActionCrouch : kActionStand);
      // Started standing, nothing moved it.
      EXPECT_EQ(P1().x, 240.25);
    }
  }
}

// Out of the run (the momentum flag set) a ground normal slides on at the
// run's speed, 0.06 slower every tick, until it stops; started standing it
// does not move at all.
TEST_F(BrustelkNormalsTest, ANormalOutOfTheRunSlidesOn) {
  Place(240);
  P1().groundDashes = 1;
  P1().vx = 1.5;
  Start(203);
  double expected = 240;
  for (int t = 1; t <= 10; ++t) {
    Run(1);
    expected += 1.5 - 0.06 * t;
    EXPECT_NEAR(P1().x, expected, 1e-9) << "tick " << t;
  }
  // A slow slide runs out: the last step may go a little past zero, then
  // the move stands still and the flag is down.
  Place(240);
  P1().groundDashes = 1;
  P1().vx = 0.2;
  Start(203);
  Run(4);
  EXPECT_NEAR(P1().x, 240 + 0.14 + 0.08 + 0.02 - 0.04, 1e-9);
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 0);

  Place(240);
  P1().groundDashes = 0;
  P1().vx = 1.5;
  Start(203);
  Run(5);
  EXPECT_EQ(P1().x, 240);
}

TEST_F(BrustelkNormalsTest, JumpCancelsNeedTheirHitResultAndUpHeld) {
  struct Case {
    uint16_t id;
    int32_t hitResult;
    bool air;
    uint8_t airActions;
    int jumpsTo;  // 0: no jump
  } cases[] = {
      {200, 2, false, 0, 5}, {200, 0, false, 0, 0}, {201, 3, false, 0, 5}, {202, 3, false, 0, 0},
      {203, 2, false, 0, 0}, {203, 3, false, 0, 5}, {204, 2, false, 0, 5}, {205, 2, false, 0, 0},
      {205, 3, false, 0, 5}, {206, 3, false, 0, 0}, {232, 3, false, 0, 5}, {231, 3, false, 0, 0},
      {207, 2, true, 0, 15}, {207, 2, true, 1, 0},  {208, 3, true, 0, 15}, {209, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " hit " << c.hitResult << " air actions " << int{c.airActions});
    Place(240, c.air ? -200 : 0);
    P1().airActions = c.airActions;
    Start(c.id);
    // Never on its first frame.
    P1().hitResult = c.hitResult;
    Run(1, kUp | kRight);
    ASSERT_EQ(P1().action, c.id);
    Run(2);
    ASSERT_EQ(P1().frame, 1);
    P1().hitResult = c.hitResult;
    Run(1, kUp | kRight);
    EXPECT_EQ(P1().action, c.jumpsTo ? c.jumpsTo : c.id);
    if (c.jumpsTo) {
      EXPECT_EQ(P1().hitResult, 0);
      if (c.air) {
        EXPECT_EQ(P1().airActions, 1);
      }
    }
  }
}

TEST_F(BrustelkNormalsTest, TheAirAPlaysItsMiddleFramesThreeMoreTimes) {
  const struct {
    uint16_t id;
    int ticks;
  } rows[] = {{207, 36}, {208, 18}, {209, 18}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    Place(240, -400);
    Start(r.id);
    std::vector<int> frames;
    while (P1().action == r.id && Now() < 100) {
      if (P1().frameTimer == 0) frames.push_back(P1().frame);
      Run(1);
    }
    EXPECT_EQ(Now(), r.ticks);
    EXPECT_EQ(P1().action, kActionFall);
    if (r.id == 207) {
      EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 4, 5}));
    }
  }
  // Coming down ends any of them in the landing at once.
  Place(240, -2);
  P1().vy = 3;
  Start(209);
  Run(1);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(BrustelkNormalsTest, TheCrouchCFlashesAndSetsOffWhatLiesAroundIt) {
  Place(240);
  // Objects that keep their marks: where the box around (240, -10) of half
  // size 90 x 50 reaches.
  const struct {
    double x, y;
    bool marked;
  } spots[] = {{329.5, -59.5, true}, {330, -10, false}, {150.5, 39, true}, {240, -60, false}, {240, 40, false}};
  std::vector<int> slots;
  for (const auto& s : spots) slots.push_back(ObjectPut(401, s.x, s.y));
  Start(206);
  Run(4);
  for (size_t i = 0; i < std::size(spots); ++i) EXPECT_EQ(P1().objectMarked[slots[i]], spots[i].marked ? 1 : 0) << i;
  const std::vector<Spawn> flash = SpawnsOf(404);
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0].tick, 4);
  EXPECT_EQ(flash[0].x, 240);
  EXPECT_EQ(flash[0].y, -30);
  EXPECT_EQ(flash[0].layer, 1);
  EXPECT_EQ(flash[0].blendMode, 2);
  // While hits are armed every frame may connect anew; once they are spent
  // the result stays.
  P1().hitResult = 3;
  Run(3);
  EXPECT_EQ(P1().hitResult, 0);
  P1().hitResult = 3;
  P1().hitsLeft = 0;
  Run(3);
  EXPECT_EQ(P1().hitResult, 3);
}

// The orb slam (215) and the run's down C (235) leap on reaching frame 3,
// hold frames 3 and 4 until they come down, and land hard on frame 5.
TEST_F(BrustelkNormalsTest, TheLeapsHoldTheirFlightUntilTheyLand) {
  const struct {
    uint16_t id;
    double vx;
    double brake;
    double landingFactor;
  } rows[] = {{215, 2.0, 0.035, 1.0}, {235, 2.5, 0.025, 0.3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    Place(100);
    P1().vx = 1.5;  // whatever speed it came in with is dropped
    Start(r.id);
    Run(8);
    EXPECT_EQ(P1().x, 100);
    Run(1);
    EXPECT_EQ(P1().frame, 3);
    EXPECT_EQ(P1().vx, r.vx);
    EXPECT_EQ(P1().vy, -0.8);
    int flight = 0;
    while (P1().y < 0 && flight < 200) {
      Run(1);
      ++flight;
      if (P1().frame != 5) {
        EXPECT_TRUE(P1().frame == 3 || P1().frame == 4) << "tick " << Now();
      }
    }
    EXPECT_GT(flight, 40);
    // The landing tick: frame 5, the ground shakes, dust and its sound.
    EXPECT_EQ(P1().frame, 5);
    EXPECT_EQ(P1().frameTimer, 1);
    EXPECT_TRUE(Sounded(Now(), sfx::kImpact));
    EXPECT_EQ(Effects(sfx::kGroundImpact).size(), 1u);
    EXPECT_NEAR(P1().vx, (r.vx - r.brake * flight) * r.landingFactor, 1e-9);
    if (r.id == 235) {
      EXPECT_EQ(P1().hitsLeft, 1);
    }
    RunWhile(r.id);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(BrustelkNormalsTest, TheForwardKickAndTheRunAttacks) {
  {
    SCOPED_TRACE("TheForwardKickStepsInOnItsStrike");
    Place(240);
    P1().groundDashes = 1;
    P1().vx = 1.5;
    P1().power = 0;
    Start(216);
    Run(9);
    EXPECT_EQ(P1().x, 240);
    EXPECT_EQ(P1().groundDashes, 0);
    Run(1);
    EXPECT_EQ(P1().power, 20);
    EXPECT_EQ(P1().hitsLeft, 1);
    EXPECT_EQ(P1().x, 241.5);
    Run(1);
    EXPECT_NEAR(P1().x, 241.5 + 1.465, 1e-9);
    RunWhile(216);
    EXPECT_EQ(Now(), 21);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_NEAR(P1().vx, 1.5 - 11 * 0.035, 1e-9);
  }
  {
    SCOPED_TRACE("TheRunAttacksLungeOnAndStrike");
    const struct {
      uint16_t id;
      int strikeFrame;
      int16_t gain;
    } rows[] = {{230, 1, 5}, {231, 2, 10}, {232, 2, 10}, {233, 1, 5}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(100);
      P1().groundDashes = 1;
      P1().vx = 1.5;
      P1().power = 0;
      Start(r.id);
      Run(1);
      EXPECT_EQ(P1().x, 101.9);
      EXPECT_EQ(P1().groundDashes, 0);
      EXPECT_EQ(P1().afterimageLength, 3);
      Run(1);
      EXPECT_NEAR(P1().x, 101.9 + 1.87, 1e-9);
      Run(3 * r.strikeFrame - 1);
      EXPECT_EQ(P1().power, r.gain);
      EXPECT_EQ(P1().hitsLeft, 1);
      RunWhile(r.id);
      EXPECT_EQ(Now(), 15);
      EXPECT_EQ(P1().action, kActionStand);
    }
  }
  // The run's down B keeps the run's speed for two frames, hops, strikes on
  // frame 6 and, still in the air at its end, falls.
  {
    SCOPED_TRACE("TheRunHopStrikesOnTheWayAndFalls");
    Place(100);
    P1().groundDashes = 1;
    P1().vx = 1.5;
    P1().power = 0;
    Start(234);
    Run(1);
    EXPECT_EQ(P1().hitsLeft, 1);
    Run(5);
    EXPECT_EQ(P1().x, 109);
    Run(1);
    EXPECT_EQ(P1().vx, 1.1);
    EXPECT_EQ(P1().y, -1.2);
    Run(12);
    EXPECT_EQ(P1().power, 25);
    EXPECT_LT(P1().y, 0);
    RunWhile(234);
    EXPECT_EQ(Now(), 30);
    EXPECT_EQ(P1().action, kActionFall);
    // Landing early ends it in the landing with its speed gone.
    Place(100, -1);
    P1().vy = 2;
    Start(234);
    Run(1);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().vx, 0);
  }
}



}  // namespace
}  // namespace brustelk_test::normals
