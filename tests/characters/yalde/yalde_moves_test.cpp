// Yalde's normals, dashes and throws: the dash and its attacks, the
// momentum a normal keeps out of it, the back hop into the fast dash, the
// throws' catches, holds and draws, and the rushes' second hit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/yalde/yalde_rig.h"

namespace yalde_test {
namespace {

// The fixture adds nothing to the rig: each test starts a move, sets its frame, timer and pressed
// bytes by hand, and steps the body once or runs it.
class YaldeMovesTest : public YaldeRig {};

TEST_F(YaldeMovesTest, TheDashTakesItsAttacksOnAFreshPressOnFramesFiveAndSix) {
  struct Case {
    int frame;
    int button;
    uint8_t pressed;
    uint16_t after;
  } cases[] = {
      {4, 0, 1, 250}, {5, 0, 1, 259}, {6, 1, 1, 263}, {6, 2, 1, 260},
      {7, 2, 1, 250}, {5, 0, 2, 250},  // only a fresh press
  };
  // Each case sets one button's byte on one dash frame. A byte of 1 on frame 5 or 6 starts that
  // button's attack from frame 0. On frames 4 and 7, or with a byte of 2, the dash runs on.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << k.frame << " button " << k.button << " byte " << int{k.pressed});
    Start(CharacterYalde::kDash);
    // Every pressed byte is cleared so that only the case's button is seen.
    for (uint8_t& b : P1().pressed) b = 0;
    P1().frame = static_cast<uint16_t>(k.frame);
    P1().frameTimer = 1;
    P1().pressed[k.button] = k.pressed;
    Body();
    EXPECT_EQ(P1().action, k.after);
    if (k.after != CharacterYalde::kDash) {
      EXPECT_EQ(P1().frame, 0);
    }
  }
  // A, then B, then C.
  Start(CharacterYalde::kDash);
  for (uint8_t& b : P1().pressed) b = 0;
  P1().frame = 5;
  P1().pressed[1] = 1;
  // With B and C both fresh on frame 5, the dash takes B's attack, not C's.
  P1().pressed[2] = 1;
  Body();
  EXPECT_EQ(P1().action, CharacterYalde::kDashB);
}

TEST_F(YaldeMovesTest, TheDashSpeedsUpAtFrameTwoAndCountsAsConnectedAtEveryFrame) {
  for (uint16_t id : {CharacterYalde::kDash, CharacterYalde::kFastDash}) {
    SCOPED_TRACE(id);
    Start(id);
    P1().groundDashes = 1;
    P1().vx = 1;
    Body();
    EXPECT_EQ(P1().groundDashes, 0) << "its first tick spends the momentum";
    EXPECT_EQ(P1().vx, 0);
    ASSERT_TRUE(RunToFrame(2));
    Run(1);
    // One tick after frame 2 begins, the speed is set and one 0.05 slowdown is taken: 2.5 - 0.05 =
    // 2.45 for the dash, 4.0 - 0.05 = 3.95 for the fast dash.
    EXPECT_DOUBLE_EQ(P1().vx, (id == CharacterYalde::kDash ? 2.5 : 4.0) - 0.05);
    EXPECT_EQ(P1().hitResult, 3);
    RunWhile(id);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(YaldeMovesTest, ANormalOutOfTheDashStopsDeadUnlessTheTapCameAgain) {
  for (int dashes : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "groundDashes " << dashes);
    Start(200);
    P1().vx = 2.0;
    P1().groundDashes = dashes;
    Body();
    // With groundDashes 1 the normal keeps the dash's 2.0 less one 0.06 slowdown, 1.94; with 0 it
    // stops on its first tick.
    EXPECT_DOUBLE_EQ(P1().vx, dashes == 1 ? 2.0 - 0.06 : 0.0);
  }
  // The crouching B keeps its speed, pushes at frame 3 and slows from there.
  Start(205);
  P1().vx = 1.0;
  P1().groundDashes = 1;
  Body();
  EXPECT_DOUBLE_EQ(P1().vx, 1.0 - 0.06);
  P1().frame = 3;
  P1().frameTimer = 0;
  P1().vx = 0;
  Body();
  // Frame 3 sets the push of 0.5 and takes one 0.02 slowdown on the same tick, giving 0.48.
  EXPECT_DOUBLE_EQ(P1().vx, 0.5 - 0.02);
}

TEST_F(YaldeMovesTest, TheBackHopTurnsIntoTheFastDashOnlyOnceLanded) {
  Start(kActionBackStep);
  ASSERT_TRUE(RunToFrame(2));
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vx, -2.5);
  EXPECT_LT(P1().y, 0);
  // A forward double tap while y is still below zero leaves the hop running.
  P1().command = CommandDoubleTapRight;
  Body();
  EXPECT_EQ(P1().action, kActionBackStep) << "not in the air";
  // Frames 2 and 3 go round until it lands on 4.
  int ticks = 0;
  // The 400-tick bound makes a hop that never lands fail rather than hang.
  while (P1().y < 0 && ticks < 400) {
    Run(1);
    ++ticks;
    ASSERT_EQ(P1().action, kActionBackStep);
    if (P1().y < 0) {
      ASSERT_LT(P1().frame, 4);
    }
  }
  EXPECT_EQ(P1().frame, 4);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_TRUE(Sounded(Now(), 9));
  // A tap away from the opponent does not start the fast dash, even on the ground.
  P1().command = CommandDoubleTapLeft;
  Body();
  EXPECT_EQ(P1().action, kActionBackStep) << "the tap away";
  P1().command = CommandDoubleTapRight;
  Body();
  EXPECT_EQ(P1().action, CharacterYalde::kFastDash);
}

TEST_F(YaldeMovesTest, TheGroundThrowCatchesOnOneTickAndScattersItsShardsByTwelveDraws) {
  Start(CharacterYalde::kGroundThrow);
  P1().frame = 2;
  P1().frameTimer = 0;
  P2().y = 0;
  Body();
  EXPECT_EQ(P1().hitsLeft, 1);
  Body();
  EXPECT_EQ(P1().hitsLeft, 0) << "the second tick of frame 2";
  P1().hitResult = 3;
  Body();
  EXPECT_EQ(P1().action, CharacterYalde::kGroundThrowHold);
  EXPECT_EQ(P2().action, 107);

  // The blow at frame 6: a shard at (20, -60), then six more where the
  // draws put them, x before y.
  P1().x = 300.7;
  P1().facing = -1;
  P1().frame = 6;
  P1().frameTimer = 0;
  Draws draws;
  const int xs[6] = {0, 99, 50, 7, 93, 61};
  const int ys[6] = {79, 0, 40, 11, 78, 3};
  // Each shard takes an x draw in 0..100 and a y draw in 0..80, shifted by -50 and -60. The second
  // pair, 99 and 0, puts a shard at (349, -60).
  for (int k = 0; k < 6; ++k) {
    draws.push_back(RandomIn(0, 100, xs[k]));
    draws.push_back(RandomIn(0, 80, ys[k]));
  }
  RandomScript(draws);
  const int32_t life = P2().life;
  const int32_t damage = Damage(1200);
  Body();
  // All twelve draws must be used, so a shard that skipped or reordered a draw fails here.
  ExpectAllDrawn();
  EXPECT_EQ(P2().action, 81);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_DOUBLE_EQ(P2().knockbackX, -2.5);
  const std::vector<int> shards = Objects(CharacterYalde::kShard);
  ASSERT_EQ(shards.size(), 7u);
  EXPECT_EQ(Obj(shards[0]).x, 280);
  EXPECT_EQ(Obj(shards[0]).y, -60);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Obj(shards[k + 1]).x, 300 + xs[k] - 50) << k;
    EXPECT_EQ(Obj(shards[k + 1]).y, ys[k] - 60) << k;
  }
}

TEST_F(YaldeMovesTest, TheAirThrowGoesOnAsTheAirCWhenItMisses) {
  Start(CharacterYalde::kAirThrow, 240, -80);
  RunWhile(CharacterYalde::kAirThrow, 200);
  EXPECT_EQ(P1().action, CharacterYalde::kAirC);
  EXPECT_EQ(P1().frame, 2);
  // Caught at frame 1: the opponent held 46 ahead and 70 up.
  Start(CharacterYalde::kAirThrow, 240, -80);
  P1().frame = 1;
  P1().hitResult = 3;
  Body();
  EXPECT_EQ(P1().action, CharacterYalde::kAirThrowHold);
  EXPECT_EQ(P2().action, 100);
  // 240 + 46 = 286 ahead, and -80 - 70 = -150 up.
  EXPECT_DOUBLE_EQ(P2().x, 286);
  EXPECT_DOUBLE_EQ(P2().y, -150);
}

TEST_F(YaldeMovesTest, TheRushesMakeTheirSecondHitAsTheySay) {
  struct Case {
    uint16_t id;
    int32_t firstResult;
    uint16_t frame;
    int16_t hits;
  } cases[] = {
      {253, 3, 11, 1}, {253, 2, 15, 0}, {255, 2, 15, 0}, {255, 3, 11, 1}, {254, 2, 11, 1}, {254, 0, 11, 1},
  };
  // At the last tick of frame 10 (timer 2), 253 and 255 go to frame 11 with one new hit only when
  // the first hit's result was 3, and jump to 15 otherwise. 254 goes to 11 with either result.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " first result " << k.firstResult);
    Start(k.id);
    P1().frame = 10;
    P1().frameTimer = 2;
    P1().hitResult = k.firstResult;
    P1().hitsLeft = 0;
    Body();
    EXPECT_EQ(P1().frame, k.frame);
    EXPECT_EQ(P1().hitsLeft, k.hits);
  }
}

}  // namespace
}  // namespace yalde_test
