// Welta's ground normals played through on the class rig: the slide out of
// the hop's landing and crouching C's brake, the jump out by each normal's
// rule, and the strike, the hit carrier and the end of each.
#include <gtest/gtest.h>

#include <vector>

#include "welta_rig.h"

namespace {

class WeltaNormalsTest : public WeltaRig {
 protected:
  void SetUp() override {
    WeltaRig::SetUp();
    Fighters(ProfileSequences());
    SpawnsRecord();
  }
  // Player 1 into `id` at x 240.6 still carrying the hop's speed `vx`, with
  // the hop's ground dash counted or not.
  void BeginSliding(uint16_t id, double vx, bool outOfHop) {
    Start(id, 240.6);
    P1().vx = vx;
    P1().groundDashes = outOfHop ? 1 : 0;
  }
};

// Out of the hop's landing a normal slides on with the hop's speed, losing
// its own braking a tick; started any other way it stands still.
TEST_F(WeltaNormalsTest, TheGroundNormalsSlideOnOnlyOutOfTheHop) {
  struct Row {
    uint16_t id;
    double braking;
  };
  const Row rows[] = {{200, 0.06}, {201, 0.03}, {202, 0.06}, {203, 0.06}, {204, 0.03}, {205, 0.03}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    BeginSliding(r.id, 1.5, true);
    double x = 240.6;
    double vx = 1.5;
    for (int t = 1; t <= 8; ++t) {
      Run(1);
      vx -= r.braking;
      x += vx;
      ASSERT_EQ(P1().action, r.id) << "tick " << t;
      EXPECT_NEAR(P1().vx, vx, 1e-9) << "tick " << t;
      EXPECT_NEAR(P1().x, x, 1e-9) << "tick " << t;
      EXPECT_EQ(P1().groundDashes, 1);
    }
    // The same speed without the hop's dash: it stands.
    BeginSliding(r.id, 1.5, false);
    Run(3);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().x, 240.6);
    // The hop's dash with its speed spent: it stands and the dash is gone.
    BeginSliding(r.id, 0, true);
    Run(1);
    EXPECT_EQ(P1().x, 240.6);
    EXPECT_EQ(P1().groundDashes, 0);
  }
}

// Crouching C out of the hop brakes through frames 0 to 2 only and keeps
// the speed left for the rest of the move; from a crouch it stays put.
TEST_F(WeltaNormalsTest, TheCrouchingCBrakesThroughItsFirstThreeFrames) {
  BeginSliding(206, 1.5, true);
  double x = 240.6;
  double vx = 1.5;
  for (int t = 1; t <= 18; ++t) {
    Run(1);
    if (t <= 9) vx -= 0.03;
    x += vx;
    EXPECT_NEAR(P1().vx, vx, 1e-9) << "tick " << t;
    EXPECT_NEAR(P1().x, x, 1e-9) << "tick " << t;
    EXPECT_EQ(P1().groundDashes, t <= 9 ? 1 : 0) << "tick " << t;
  }
  EXPECT_NEAR(vx, 1.23, 1e-9);
  EXPECT_EQ(P1().action, kActionStand) << "six frames of three ticks";
  BeginSliding(206, 1.5, false);
  Run(6);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().x, 240.6);
}

// Up held after contact jumps out of the light normals and 205 on any
// contact, out of stand C only on a clean hit, never out of far B and
// crouching C, and never on the first frame.
TEST_F(WeltaNormalsTest, TheGroundNormalsJumpOutByTheirRules) {
  struct Row {
    uint16_t id;
    uint16_t frame;
    int32_t hit;
    uint8_t keys;
    uint16_t after;
  };
  const Row rows[] = {
      {200, 1, 2, kUpKey, kActionJumpUp},
      {201, 1, 3, kUpKey | kRightKey, kActionJumpForward},
      {204, 1, 2, kUpKey | kLeftKey, kActionJumpBack},
      {205, 2, 2, kUpKey, kActionJumpUp},
      {203, 3, 3, kUpKey, kActionJumpUp},
      {203, 3, 2, kUpKey, 203},
      {202, 3, 3, kUpKey, 202},
      {206, 2, 3, kUpKey, 206},
      {200, 0, 3, kUpKey, 200},
      {201, 1, 0, kUpKey, 201},
      {201, 1, 3, kRightKey, 201},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame << " hit " << r.hit << " keys " << int{r.keys});
    Start(r.id);
    P1().frame = r.frame;
    P1().frameTimer = 1;
    P1().hitResult = r.hit;
    Run(1, r.keys);
    EXPECT_EQ(P1().action, r.after);
    if (r.after != r.id) {
      EXPECT_EQ(P1().frame, 0);
      EXPECT_EQ(P1().hitResult, 0);
    }
  }
}

// Each normal arms its blow on its frame with the power and the swing, puts
// its hit carrier at welta's whole-pixel feet on its frame, and at its end
// turns to the opponent and stands, the crouching ones crouching with down
// held.
TEST_F(WeltaNormalsTest, TheGroundNormalsStrikeOnTheirFramesAndTurnAsTheyEnd) {
  struct Row {
    uint16_t id;
    int armedTick;
    int16_t power;
    uint8_t sound;
    int soundTick;
    uint16_t carrier;  // 0: none
    int carrierTick;
    int ticks;  // to its end
    bool crouches;
  };
  const Row rows[] = {
      {200, 7, 5, 21, 7, 0, 0, 12, false},    {201, 10, 15, 20, 10, 420, 4, 15, false},
      {202, 13, 15, 20, 13, 421, 10, 18, false}, {203, 13, 35, 35, 13, 424, 19, 24, false},
      {204, 4, 5, 21, 4, 0, 0, 9, true},      {205, 7, 13, 20, 7, 422, 4, 12, true},
      {206, 4, 25, 20, 10, 0, 0, 18, true},
  };
  HitStandIn();
  for (const Row& r : rows) {
    for (bool down : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.id << (down ? " down held" : ""));
      Start(r.id, 240.6);
      SpawnsFromHere();
      RequestsFromHere();
      armed.clear();
      const uint8_t keys = down ? kDownKey : 0;
      for (int t = 1; t < r.ticks; ++t) {
        Run(1, keys);
        if (t == r.ticks / 2) P2().x = 200;  // over to welta's back
        ASSERT_EQ(P1().action, r.id) << "tick " << t;
      }
      EXPECT_EQ(P1().facing, 1);
      Run(1, keys);
      EXPECT_EQ(ArmedTick(), r.armedTick);
      EXPECT_EQ(P1().power, r.power);
      EXPECT_TRUE(Sounded(r.soundTick, r.sound));
      const std::vector<Spawn> carried = SpawnsOf(r.carrier);
      if (r.carrier != 0) {
        ASSERT_EQ(carried.size(), 1u);
        EXPECT_EQ(carried[0].tick, r.carrierTick);
        EXPECT_EQ(carried[0].x, 240);
        EXPECT_EQ(carried[0].y, 0);
      }
      EXPECT_EQ(P1().action, down && r.crouches ? kActionCrouch : kActionStand);
      EXPECT_EQ(P1().frame, 0);
      EXPECT_EQ(P1().facing, -1) << "a normal turns as it ends";
    }
  }
}

}  // namespace
