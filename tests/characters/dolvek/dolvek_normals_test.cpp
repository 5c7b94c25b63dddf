// Dolvek's normals, the ground throw and the run's attacks on the tick
// driver: the momentum a ground normal slides on, what each strikes with,
// the jump cancels and their conditions, the standing C's burst and repeated
// frames, the sweep, the six attacks out of the run, and the throw with
// where it holds the opponent and when it deals its damage.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "context/game_context.h"
#include "platform/input.h"
#include "support/dolvek_rig.h"

namespace {

class DolvekNormalsTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    Fighters();
    HitStandIn();
  }
  // Player 1 alone on the driver, starting `id` at (240.6, 0) facing right,
  // player 2 at 262 (throw range) unless moved.
  void Start(uint16_t id, double vx = 0, uint8_t groundDashes = 0) {
    driver.players = 1;
    driver.ticks = 0;
    hitOutcome = 0;
    armed.clear();
    soundEffects.clear();
    CharacterDolvek& c = P1();
    c.x = 240.6;
    c.y = 0;
    c.vx = vx;
    c.vy = c.ay = 0;
    c.facing = 1;
    c.hitsLeft = 0;
    c.power = 0;
    c.groundDashes = groundDashes;
    c.airActions = 0;
    P2().x = 262;
    P2().y = 0;
    P2().action = kActionStand;
    Enter(c, id);
  }

};

TEST_F(DolvekNormalsTest, AGroundNormalOutOfTheRunSlidesOnItsMomentumAnotherStandsStill) {
  // Standing A out of the brake at 1.2: 20 ticks of 0.06, then still.
  Start(dolvek::kStandA, 1.2, 1);
  Run(1);
  EXPECT_NEAR(P1().vx, 1.14, 1e-12);
  Run(19);
  EXPECT_NEAR(P1().vx, 0, 1e-9);
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  // Pressed from a standstill (a walk's speed left over) it does not move.
  Start(dolvek::kStandA, 0.8, 0);
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  // The close B brakes by 0.03.
  Start(dolvek::kCloseB, 1.2, 1);
  Run(1);
  EXPECT_NEAR(P1().vx, 1.17, 1e-12);
}

TEST_F(DolvekNormalsTest, EachNormalStrikesOnItsFrameWithItsPowerAndSound) {
  struct Case {
    uint16_t id;
    int activeFrame;
    int16_t power;
    uint8_t sound;
    bool air;
  };
  const Case cases[] = {
      {200, 2, 5, 21, false},  {201, 3, 15, 20, false}, {202, 4, 15, 20, false}, {203, 4, 35, 18, false},
      {204, 1, 5, 21, false},  {205, 2, 13, 20, false}, {207, 2, 5, 21, true},   {208, 2, 13, 20, true},
      {209, 2, 30, 20, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    if (k.air) P1().y = -200;
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(k.activeFrame)));
    EXPECT_EQ(P1().power, 0);
    Run(1);
    EXPECT_EQ(P1().power, k.power);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{driver.ticks, k.sound}}));
    EXPECT_EQ(armed.back(), 1);
    // One hit only.
    Run(1);
    EXPECT_EQ(P1().power, k.power);
  }
}

TEST_F(DolvekNormalsTest, TheJumpCancelsAndTheirConditions) {
  struct Case {
    uint16_t id;
    int32_t result;
    bool jumps;
  };
  const Case cases[] = {
      {200, 2, true},  {200, 3, true}, {200, 0, false}, {201, 2, true},  {202, 3, false}, {203, 2, false},
      {203, 3, true},  {204, 2, true}, {205, 2, true},  {206, 3, false}, {207, 2, true},  {208, 3, true},
      {209, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " result " << k.result);
    const bool air = k.id >= 207;
    Start(k.id);
    if (air) P1().y = -200;
    Run(3);  // frame 1
    P1().hitResult = k.result;
    Run(1, kInputUp | kInputRight);
    if (!k.jumps) {
      EXPECT_EQ(P1().action, k.id);
      continue;
    }
    EXPECT_EQ(P1().action, air ? kActionAirJumpForward : kActionJumpForward);
    EXPECT_EQ(P1().hitResult, 0);
    if (air) {
      EXPECT_EQ(P1().airActions, 1);
    }
  }
  // Not on frame 0, and in the air once a jump only.
  Start(200);
  P1().hitResult = 3;
  Run(1, kInputUp);
  EXPECT_EQ(P1().action, 200);
  Start(207);
  P1().y = -200;
  P1().airActions = 1;
  Run(3);
  P1().hitResult = 3;
  Run(1, kInputUp);
  EXPECT_EQ(P1().action, 207);
}

TEST_F(DolvekNormalsTest, TheStandingCPutsOutItsBurstAndRepeatsFramesFiveToSeven) {
  Start(dolvek::kStandC);
  P1().x = 240.6;
  std::vector<int> shown;
  int t = 0;
  while (P1().action == dolvek::kStandC && t < 200) {
    if (P1().frameTimer == 0) shown.push_back(P1().frame);
    Run(1);
    ++t;
    if (t == 13) {
      const std::vector<int> burst = Objects(dolvek::kObjectBurst);
      ASSERT_EQ(burst.size(), 1u);
      const SubObject& o = P1().objects[burst[0]];
      EXPECT_EQ(o.x, 255);
      EXPECT_EQ(o.y, 0);
      EXPECT_EQ(o.facing, 1);
      EXPECT_EQ(o.blendMode, 2);
      EXPECT_EQ(o.layer, 1);
      EXPECT_EQ(o.pendingSound, 1);
      EXPECT_EQ(P1().objectProtect[burst[0]], 0);
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 5, 6, 7, 5, 6, 7, 8, 9}));
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(DolvekNormalsTest, TheSweepSlidesOutAndLoopsWhileFast) {
  Start(dolvek::kSweep);
  ASSERT_TRUE(RunToFrame(1));
  Run(1);
  EXPECT_EQ(armed.back(), 1);
  ASSERT_TRUE(RunToFrame(3));
  Run(1);
  EXPECT_NEAR(P1().vx, 4.5 - 0.08, 1e-12);
  EXPECT_EQ(P1().power, 25);
  EXPECT_EQ(soundEffects.back().id, 20);
  std::vector<int> frames;
  while (P1().action == dolvek::kSweep) {
    if (P1().frameTimer == 0 && (frames.empty() || frames.back() != P1().frame)) frames.push_back(P1().frame);
    Run(1, kInputDown);
  }
  // Frames 3 and 4 go round until the speed falls to 0.6 (4.5 to 0.6 in 49
  // ticks: nine passes of six ticks), then it plays out and crouches.
  EXPECT_EQ(frames, (std::vector<int>{4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 5, 6}));
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().power, 25) << "the kick comes once";
}

TEST_F(DolvekNormalsTest, TheRunsAttacks) {
  struct Case {
    uint16_t id;
    int activeFrame;
    int16_t power;
    uint8_t sound;
    uint16_t end;
  };
  const Case cases[] = {
      {230, 2, 5, 21, kActionStand},  {231, 2, 10, 20, kActionStand},  {232, 3, 35, 20, kActionStand},
      {233, 1, 5, 21, kActionCrouch}, {234, 2, 10, 20, kActionCrouch}, {235, 7, 35, 20, kActionStand},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 2.0, 1);
    Run(1);
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
    if (k.id == 232 || k.id == 235) {
      EXPECT_EQ(P1().vx, 0) << "from a standstill";
    } else {
      EXPECT_NEAR(P1().vx, 1.97, 1e-12);
    }
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(k.activeFrame)));
    if (k.id == 232) {
      EXPECT_EQ(P1().vx, 0);
    }
    Run(1);
    EXPECT_EQ(P1().power, k.power);
    EXPECT_EQ(soundEffects.back(), (Request{driver.ticks, k.sound}));
    EXPECT_EQ(armed.back(), 1);
    if (k.id == 232) {
      EXPECT_NEAR(P1().vx, 2.93, 1e-12);
    }
    RunWhile(k.id);
    EXPECT_EQ(P1().action, k.end);
  }
  // The hop of C with down: it leaves at frame 3 and comes down on the
  // landing frames, from 15.
  Start(235);
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(P1().vx, 1.5);
  EXPECT_EQ(P1().ay, 0.032);
  Run(1);
  EXPECT_LT(P1().y, 0);
  for (int t = 0; P1().frame < 15 && t < 300; ++t) Run(1);
  EXPECT_EQ(P1().frame, 15);
  EXPECT_EQ(P1().frameTimer, 1) << "set down on 15, the tick counted";
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
}

TEST_F(DolvekNormalsTest, TheThrowTakesOnlyAGroundedOpponentOnTheFirstTickOfFrameOne) {
  for (const bool airborne : {false, true}) {
    SCOPED_TRACE(airborne);
    Start(dolvek::kThrow);
    P2().y = airborne ? -1 : 0;
    P1().hitsLeft = 1;  // left over from an earlier move
    Run(12);
    const std::vector<int16_t> expected = {0, 0, 0, airborne ? int16_t{0} : int16_t{1}, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(armed, expected);
    EXPECT_EQ(P1().action, kActionStand) << "a miss plays out";
  }
  Start(dolvek::kThrow);
  RunWhile(dolvek::kThrow, 100, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(DolvekNormalsTest, TheThrowLiftsTurnsAndDropsTheOpponentThenDealsItsDamage) {
  Start(dolvek::kThrow);
  P2().vx = 0.7;
  hitOutcome = kHitHit;
  Run(4);  // the connect on frame 1's first tick
  ASSERT_EQ(P1().hitResult, kHitHit);
  Run(1);
  ASSERT_EQ(P1().action, dolvek::kThrowFollowThrough);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P2().vx, 0);
  EXPECT_EQ(P2().juggleFree, 1);
  const std::vector<EffectSlot> spark = Effects(0);
  ASSERT_EQ(spark.size(), 1u);
  EXPECT_EQ(spark[0].x, 240 + 37);
  EXPECT_EQ(spark[0].y, -42);
  struct Hold {
    uint16_t pose;
    double x;
    double y;
  };
  const Hold holds[] = {{103, 240.6 + 41, -86}, {103, 240.6 + 36, -97}, {103, 240.6 + 34, -97},
                        {kActionGroundHitVariant, 240.6 + 36, 0}};
  P2().facing = 1;
  const int32_t life = P2().life;
  for (int f = 1; f <= 4; ++f) {
    SCOPED_TRACE(f);
    ASSERT_TRUE(RunToFrame(static_cast<uint16_t>(f)));
    const Hold& h = holds[f - 1];
    EXPECT_EQ(P2().action, h.pose);
    EXPECT_EQ(P2().x, h.x);
    EXPECT_EQ(P2().y, h.y);
    EXPECT_EQ(P2().facing, f >= 3 ? -1 : 1) << "turned from frame 3";
    EXPECT_EQ(P2().life, life) << "no damage before frame 4 has begun";
  }
  EXPECT_EQ(context->shakeAmplitude, 3);
  const int32_t damage = Damage(1250);
  Run(1);
  EXPECT_EQ(P2().life, life - damage);
  RunWhile(dolvek::kThrowFollowThrough);
  EXPECT_EQ(P1().action, kActionStand);
}

}  // namespace
