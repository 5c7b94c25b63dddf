// Gorwen's normals, throws and dash attacks: where each strikes, what it
// gains, how the repeated ones repeat and when their hit closes, how the
// throws take hold, carry and let go. Hits come from a stand-in of the hit
// resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gorwen_rig.h"
#include "platform/input.h"

namespace {

class GorwenMovesTest : public GorwenRig {
 protected:
  void SetUp() override {
    GorwenRig::SetUp();
    Fighters(ProfileSequences());
  }
};

TEST_F(GorwenMovesTest, EachAttackStrikesOnItsFrameWithItsPowerAndSwing) {
  struct Row {
    uint16_t id;
    bool air;
    int armedTick;  // the first tick the attack is armed (three ticks a frame)
    int16_t power;  // gained by the end of that tick
    int sound;      // requested on it (-1: none)
  };
  const Row rows[] = {
      {200, false, 7, 5, 21},   {201, false, 4, 15, 20},  {202, false, 10, 15, 20}, {203, false, 1, 0, -1},
      {204, false, 4, 5, 21},   {205, false, 7, 13, 20},  {206, false, 7, 25, 20},  {207, true, 7, 5, 21},
      {208, true, 10, 13, 20},  {209, true, 12, 15, 20},  {210, false, 19, 20, 20}, {230, false, 4, 5, 21},
      {231, false, 7, 10, 20},  {232, false, 1, 0, -1},   {233, false, 4, 5, 21},   {234, false, 7, 10, 20},
      {235, false, 1, 0, -1},   {256, false, 9, 30, 21},  {221, false, 12, 30, 21},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, r.air ? -150 : 0);
    armed.clear();
    HitStandIn();
    RequestsFromHere();
    Run(r.armedTick);
    EXPECT_EQ(ArmedTick(), r.armedTick);
    EXPECT_EQ(P1().power, r.power);
    if (r.sound >= 0) {
      EXPECT_TRUE(Sounded(r.armedTick, r.sound));
    }
  }
}

TEST_F(GorwenMovesTest, TheStandingCIsRepeatedByCInItsTenthFrameTwiceAtMost) {
  Start(203);
  SpawnsRecord();
  RunTo(10);
  ASSERT_EQ(P1().action, 203);
  EXPECT_EQ(SpawnsOf(400).size(), 1u) << "the flash as frame 6 began";
  for (int press = 1; press <= 3; ++press) {
    Run(1, kInputC);
    EXPECT_EQ(P1().frame, press <= 2 ? 6 : 10) << press;
    EXPECT_EQ(P1().hitsLeft, 1);
    EXPECT_EQ(P1().power, 15 * std::min(press, 2));
    EXPECT_EQ(SpawnsOf(400).size(), 1u + std::min(press, 2));
    if (press <= 2) RunTo(10);
  }
  EXPECT_EQ(RunWhile(203), 3 - 1);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(GorwenMovesTest, TheCrouchingCLungesAndItsHitClosesAfterTheThirdPass) {
  for (uint16_t id : {uint16_t{206}, uint16_t{235}}) {
    SCOPED_TRACE(id);
    Start(id);
    if (id == 235) {
      P1().vx = 2.2;
    }
    std::vector<int> passesArmed;
    int lastPass = -1;
    for (int t = 0; t < 200 && P1().action == id; ++t) {
      Run(1);
      if (P1().actionVarA != lastPass && P1().frame == 3) {
        lastPass = P1().actionVarA;
        passesArmed.push_back(P1().hitsLeft);
      }
      if (id == 206 && P1().frame == 2 && P1().frameTimer == 0) {
        EXPECT_EQ(P1().vx, 1.9) << "the lunge";
      }
    }
    // Armed through the first two repeats, shut from the third.
    EXPECT_EQ(passesArmed, (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(P1().action, kActionCrouch);
  }
}

TEST_F(GorwenMovesTest, TheGroundThrowTakesOnlyAsFrameOneBeginsAndTheFollowUpLetsGo) {
  // Armed on that one tick only, and only against an opponent on the
  // ground.
  Start(220);
  HitStandIn();
  Run(6);
  EXPECT_EQ(armed, (std::vector<int16_t>{0, 0, 0, 1, 0, 0}));
  Start(220);
  P2().y = -5;
  armed.clear();
  Run(6);
  EXPECT_EQ(ArmedTick(), 0);

  Start(220);
  P2().y = 0;
  hitOutcome = kHitHit;
  hitOnce = true;
  Run(5);
  EXPECT_EQ(P1().action, 221);
  EXPECT_EQ(P2().action, 107);
  EXPECT_EQ(P1().frame, 0);
  ASSERT_TRUE(RunToFrame(1));
  Run(1);
  EXPECT_EQ(P2().action, kActionHitStandFirst) << "let go reeling";
  // It hops after it and lands into frame 9.
  while (P1().action == 221 && P1().frame < 9) Run(1);
  EXPECT_EQ(P1().frame, 9);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(GorwenMovesTest, TheAirThrowCarriesTheOpponentUpAndSlamsIt) {
  Start(248, 240, -80);
  P2().x = 259;
  P2().y = -80;
  HitStandIn();
  hitOutcome = kHitHit;
  hitOnce = true;
  Run(4);  // armed as frame 1 begins, caught
  ASSERT_EQ(P1().action, 249);
  EXPECT_EQ(P2().action, 110);
  EXPECT_EQ(P2().juggleFree, 1);
  Run(1);
  EXPECT_EQ(P1().vx, -2.5 + 0.035);
  RunTo(4);
  EXPECT_EQ(P2().action, 121) << "turned over at frame 3";
  EXPECT_DOUBLE_EQ(P2().x, P1().x - P1().vx * P1().facing + 19 * P1().facing);
  int32_t lifeLeft = 0;
  while (P1().action == 249 && P1().frame < 8) {
    lifeLeft = P2().life - Damage(1100);
    Run(1);
  }
  EXPECT_EQ(P1().frame, 8);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(P2().x, P1().x);
  EXPECT_EQ(P2().life, lifeLeft);
  EXPECT_GE(P1().hitStop, 58);
  EXPECT_GE(P2().hitStop, 58);
  EXPECT_GE(P1().markerHideTimer, 29);
  // A hop back, and the landing.
  EXPECT_LT(RunWhile(249, 400), 400);
  EXPECT_EQ(P1().action, kActionLanding);

  // A miss goes on as the air C from its frame 2.
  Start(248, 240, -150);
  hitOutcome = 0;
  RunWhile(248);
  EXPECT_EQ(P1().action, 209);
  EXPECT_EQ(P1().frame, 2);
}

TEST_F(GorwenMovesTest, TheDashAttacksWearTheRunsSpeedOffAndTheLeapLandsFurtherOn) {
  Start(230);
  P1().vx = 2.2;
  Run(3);
  EXPECT_DOUBLE_EQ(P1().vx, 2.2 - 3 * 0.03);
  EXPECT_EQ(P1().groundDashes, 0);
  // The down C's slide wears off a third as fast.
  Start(235);
  P1().vx = 2.2;
  Run(3);
  EXPECT_DOUBLE_EQ(P1().vx, 2.2 - 3 * 0.01);
  // The C leaps at frame 2 and lands 30 pixels on into frame 3.
  Start(232);
  ASSERT_TRUE(RunToFrame(2));
  EXPECT_EQ(P1().vy, -1.5);
  double before = P1().x;
  while (P1().frame == 2 && P1().action == 232) {
    before = P1().x;
    Run(1);
  }
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().x, before + 30);
}

}  // namespace
