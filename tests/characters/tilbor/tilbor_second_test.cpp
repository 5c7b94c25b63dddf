// Tilbor's shared states on each form's numbers (the jumps, the run, the
// back step, the air dashes, lying, the air recovery, the power burst) and
// the second form's own attacks: its normals, dash attacks, air throw, grab
// hold and rushing supers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input.h"
#include "tilbor_rig.h"

namespace {

class TilborSecondTest : public TilborRig {
 protected:
  void SetUp() override {
    TilborRig::SetUp();
    BothForms();
  }
  uint8_t Forward() { return P1().facing == 1 ? kInputRight : kInputLeft; }
  uint8_t Back() { return P1().facing == 1 ? kInputLeft : kInputRight; }
};

// Both forms leave the ground as frame 2 begins and fall only from frame 3;
// out of the run the neutral and forward jumps fly farther. Every jump ends
// in the fall.
TEST_F(TilborSecondTest, EachFormJumpsOnItsNumbersWithoutGravityUntilFrame3) {
  struct Row {
    int form;
    uint16_t id;
    bool fromRun;
    double vy;
    double ay;
    double vx;
  } rows[] = {
      {0, 4, false, -2.8, 0.04, 0},  {0, 5, false, -2.8, 0.04, 0.7},   {0, 6, false, -2.8, 0.04, -0.7},
      {0, 5, true, -2.8, 0.04, 1.1}, {1, 4, false, -2.7, 0.045, 0},    {1, 5, false, -2.7, 0.045, 0.8},
      {1, 6, true, -2.7, 0.045, -0.8}, {1, 4, true, -2.7, 0.045, 0.4}, {1, 5, true, -2.7, 0.045, 1.2},
  };
  TilborUnderTest& c = P1();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "form " << r.form << " jump " << r.id << (r.fromRun ? " out of the run" : ""));
    StartIn(r.form, r.id);
    c.groundDashes = r.fromRun ? 1 : 0;
    ASSERT_TRUE(RunToFrame(2));
    EXPECT_EQ(c.y, 0);
    Steps(1);
    EXPECT_EQ(c.vy, r.vy);
    EXPECT_EQ(c.ay, r.ay);
    EXPECT_EQ(c.vx, r.vx);
    Steps(2);
    EXPECT_EQ(c.vy, r.vy) << "no gravity in the rest of frame 2";
    EXPECT_EQ(c.frame, 3);
    Steps(1);
    EXPECT_DOUBLE_EQ(c.vy, r.vy + r.ay);
    RunWhile(r.id);
    EXPECT_EQ(c.action, kActionFall);
  }
  // The air jumps likewise end in the fall.
  for (const int form : {0, 1}) {
    StartIn(form, kActionAirJumpForward, 240, -200);
    Steps(1);
    EXPECT_DOUBLE_EQ(c.vy, (form == 0 ? -2.8 : -2.7) + (form == 0 ? 0.04 : 0.045));
    RunWhile(kActionAirJumpForward);
    EXPECT_EQ(c.action, kActionFall) << form;
  }
}

// The run goes on, in any frame, for 60 ticks released and 120 held
// forward (not on a tick on which its sequence wraps), then brakes into the
// stand. The first form's brake keeps the
// run's momentum to its end; the second's spends it with its speed.
TEST_F(TilborSecondTest, EachFormRunsOnItsSpeedAndBrakes) {
  TilborUnderTest& c = P1();
  for (const int form : {0, 1}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(testing::Message() << "form " << form << (held ? " held" : " released"));
      StartIn(form, kActionForwardDash);
      int ticks = 0;
      while (c.action == kActionForwardDash && ticks < 300) {
        Run(1, held ? Forward() : uint8_t{0});
        ++ticks;
        if (c.action == kActionForwardDash) {
          EXPECT_EQ(c.vx, form == 0 ? 1.5 : 1.7);
        }
      }
      // The run's sequence here goes round every 12 ticks: on its 60th and
      // 120th ticks it wraps, and that tick ends there, so the brake comes
      // a tick later.
      EXPECT_EQ(ticks, held ? 121 : 61);
      EXPECT_EQ(c.action, kActionRunBrake);
    }
    c.vx = 0.02;
    c.groundDashes = 1;
    Run(1);
    EXPECT_EQ(c.vx, 0);
    EXPECT_EQ(c.groundDashes, form == 0 ? 1 : 0) << form;
    RunWhile(kActionRunBrake);
    EXPECT_EQ(c.action, kActionStand);
  }
}

// The back step hops: off the ground as frame 2 begins, frames 7 and 8
// again in the air, down on frame 9 with the landing's sound.
TEST_F(TilborSecondTest, TheBackStepHopsAndLandsOnFrame9) {
  TilborUnderTest& c = P1();
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    StartIn(form, kActionBackStep);
    ASSERT_TRUE(RunToFrame(2));
    Steps(1);
    EXPECT_EQ(c.vx, -1.6);
    EXPECT_EQ(c.vy, -1.0) << "no gravity on the ground";
    bool looped = false;
    int t = 0;
    for (; t < 400 && c.frame != 9; ++t) {
      RequestsFromHere();
      const uint16_t before = c.frame;
      Run(1);
      looped = looped || (before == 8 && c.frame == 7);
    }
    EXPECT_TRUE(looped);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.frameTimer, 0) << "the landing's tick ends there";
    EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 9}}));
    RunWhile(kActionBackStep);
    EXPECT_EQ(c.action, kActionStand);
  }
}

// The air dashes fly level; each ends after its ticks into the fall with
// its exit speed.
TEST_F(TilborSecondTest, TheAirDashesFlyLevelForTheirTicks) {
  struct Row {
    int form;
    uint16_t id;
    bool held;
    double vx;
    int ticks;
    double exitVx;
  } rows[] = {
      {0, 165, false, 1.1, 48, 1.3}, {0, 165, true, 1.1, 100, 1.3},  {0, 166, true, -1.1, 120, -0.9},
      {1, 165, true, 1.5, 120, 1.3}, {1, 166, false, -1.5, 48, -0.9},
  };
  TilborUnderTest& c = P1();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "form " << r.form << " dash " << r.id << (r.held ? " held" : ""));
    StartIn(r.form, r.id, 240, -150);
    RequestsFromHere();
    const uint8_t key = r.held ? (r.id == 165 ? Forward() : Back()) : uint8_t{0};
    int ticks = 0;
    while (c.action == r.id && ticks < 300) {
      Run(1, key);
      ++ticks;
      if (c.action == r.id) {
        EXPECT_EQ(c.vx, r.vx);
        EXPECT_EQ(c.y, -150);
      }
    }
    EXPECT_EQ(ticks, r.ticks);
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_EQ(c.vx, r.exitVx);
    EXPECT_EQ(c.ay, 0.03);
    EXPECT_EQ(SoundEffectsHere().front(), (Request{1, 21}));
  }
}

// Lying, a living character gets up only out of the first frame; the air
// recovery ends in the fall; the power burst rises on 2, bursts on 5 with
// its effect 70 above.
TEST_F(TilborSecondTest, LyingAirRecoveryAndTheBurstsOnEachFormsFrames) {
  TilborUnderTest& c = P1();
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    StartIn(form, kActionLying);
    c.life = 100;
    c.frameTimer = 100;
    Steps(1);
    EXPECT_EQ(c.action, kActionGetUp);
    EXPECT_EQ(c.frameTimer, 0) << "the get-up starts on the next tick";
    StartIn(form, kActionLying);
    c.life = 100;
    c.frame = 1;
    c.frameTimer = 100;
    Steps(1);
    EXPECT_EQ(c.action, kActionLying) << "only in frame 0";

    StartIn(form, kActionAirRecoverToward, 240, -300);
    c.groundDashes = 1;
    RunWhile(kActionAirRecoverToward);
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_EQ(c.groundDashes, form == 0 ? 0 : 1);

    StartIn(form, kActionPowerBurst, 240, -100);
    c.power = 1000;
    ASSERT_TRUE(RunToFrame(2));
    Steps(1);
    EXPECT_EQ(c.vy, -1.5 + 0.025);
    ASSERT_TRUE(RunToFrame(5));
    Steps(1);
    EXPECT_EQ(c.power, 0);
    ExpectEffect(9, {240, -100 - 70 + std::trunc(c.y + 100), 2, 1, 255});
  }
}

// The second form's standing C lunges from its frame 2 and slows down; its
// crouching C hits twice and jumps out only after a clean hit.
TEST_F(TilborSecondTest, TheSecondFormsStandingCLungesAndItsNormalsCancelByTheirTable) {
  TilborUnderTest& c = P1();
  StartIn(1, 203);
  ASSERT_TRUE(RunToFrame(2));
  Steps(1);
  EXPECT_EQ(c.vx, 2.0);
  EXPECT_EQ(c.hitsLeft, 1);
  EXPECT_EQ(c.power, 35);
  Steps(2);
  EXPECT_EQ(c.vx, 2.0) << "the lunge slows from frame 3";
  Steps(1);
  EXPECT_DOUBLE_EQ(c.vx, 1.92);
  // Out of the run it slides before the lunge, 0.06 a tick.
  StartIn(1, 203);
  c.vx = 1.7;
  c.groundDashes = 1;
  Steps(1);
  EXPECT_DOUBLE_EQ(c.vx, 1.64);

  struct Cancel {
    uint16_t id;
    int result;
    bool jumps;
  } cancels[] = {{206, 2, false}, {206, 3, true}, {205, 2, true}, {202, 2, false}, {202, 3, true}, {203, 3, false}};
  for (const Cancel& k : cancels) {
    StartIn(1, k.id);
    ASSERT_TRUE(RunToFrame(1));
    c.hitResult = k.result;
    Run(1, kInputUp);
    EXPECT_EQ(c.action, k.jumps ? uint16_t{kActionJumpUp} : k.id) << k.id << " after " << k.result;
  }
  StartIn(1, 206);
  ASSERT_TRUE(RunToFrame(2));
  Steps(1);
  EXPECT_EQ(c.hitsLeft, 2);
  RunWhile(206);
  EXPECT_EQ(c.action, kActionCrouch);
}

// The air jump cancel turns to the opponent first, and reads the stick
// against the new facing.
TEST_F(TilborSecondTest, TheSecondFormsAirJumpCancelFacesTheOpponentFirst) {
  TilborUnderTest& c = P1();
  StartIn(1, 207, 240, -200, -1);
  P2().x = 400;
  ASSERT_TRUE(RunToFrame(1));
  c.hitResult = 2;
  Run(1, kInputUp | kInputRight);
  EXPECT_EQ(c.facing, 1);
  EXPECT_EQ(c.action, kActionAirJumpForward);
  EXPECT_EQ(c.airActions, 1);
}

// The dash attacks: the down A and B end crouching, the down C alone jumps
// out, the C keeps the run's speed through frame 3.
TEST_F(TilborSecondTest, TheSecondFormsDashAttacksEndAndCancelByTheirTable) {
  TilborUnderTest& c = P1();
  for (const uint16_t id : {uint16_t{230}, uint16_t{233}, uint16_t{234}, uint16_t{235}}) {
    StartIn(1, id);
    RunWhile(id, 200, kInputDown);
    EXPECT_EQ(c.action, id == 233 || id == 234 ? kActionCrouch : kActionStand) << id;
  }
  StartIn(1, 235);
  ASSERT_TRUE(RunToFrame(1));
  c.hitResult = 2;
  Run(1, kInputUp);
  EXPECT_EQ(c.action, kActionJumpUp);
  StartIn(1, 232);
  c.vx = 1.7;
  ASSERT_TRUE(RunToFrame(3));
  Run(3);
  EXPECT_EQ(c.vx, 1.7);
  Run(1);
  EXPECT_DOUBLE_EQ(c.vx, 1.665);
}

// The second form's air throw reaches on frame 1 and slams for 1100;
// missed it goes on as the air C from frame 2.
TEST_F(TilborSecondTest, TheSecondFormsAirThrowReachesOnFrame1) {
  TilborUnderTest& c = P1();
  StartIn(1, 248, 240, -100);
  P2().x = 270;
  P2().y = -100;
  ASSERT_TRUE(RunToFrame(1));
  EXPECT_EQ(c.hitsLeft, 1);
  c.hitResult = 3;
  Run(1);
  EXPECT_EQ(c.action, 249);
  for (int t = 0; t < 1000 && !(c.frame == 2 && c.frameTimer == 0 && c.action == 249); ++t) Run(1);
  const int32_t life = P2().life;
  const int32_t damage = Damage(1100);
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(P2().life, life - damage);

  StartIn(1, 248, 240, -300);
  RunWhile(248);
  EXPECT_EQ(c.action, 209);
  EXPECT_EQ(c.frame, 2);
}

// The second form's hold has no follow-ups: the opponent leaves it on frame
// 5, tossed up and back.
TEST_F(TilborSecondTest, TheSecondFormsHoldTossesTheOpponentWithoutFollowUps) {
  TilborUnderTest& c = P1();
  StartIn(1, 251);
  ASSERT_TRUE(RunToFrame(5));
  EXPECT_EQ(P2().action, 63);
  EXPECT_EQ(P2().knockbackX, 0.5);
  EXPECT_EQ(P2().knockbackY, -2.6);
  for (int16_t command = 10; command <= 12; ++command) {
    StartIn(1, 251);
    c.frame = 9;
    c.command = command;
    c.power = 3000;
    c.life = 100;
    Body();
    EXPECT_EQ(c.action, 251) << command;
  }
}

// The rushing supers: the power and flash on frame 4, the rush at 6.0 from
// frame 5, slowing from frame 9; the screen shakes on every tick of a hit.
TEST_F(TilborSecondTest, TheRushingSupersFlashRushAndShakeOnTheirHit) {
  TilborUnderTest& c = P1();
  for (const uint16_t id : {uint16_t{303}, uint16_t{304}, uint16_t{305}}) {
    SCOPED_TRACE(id);
    const int level = id - 302;
    StartIn(1, id);
    c.power = 3000;
    ASSERT_TRUE(RunToFrame(4));
    EXPECT_EQ(c.power, 3000);
    Run(1);
    ExpectSuperFlash(level, static_cast<int16_t>(3000 - 1000 * level), 240 + 19, -34,
                     static_cast<uint8_t>(level == 1 ? 19 : level == 2 ? 5 : 64));
    ASSERT_TRUE(RunToFrame(5, 600));
    Steps(1);
    EXPECT_EQ(c.vx, 6.0);
    for (int t = 0; t < 3; ++t) {
      context->shakeAmplitude = 0;
      c.hitResult = 3;
      Body();
      EXPECT_EQ(context->shakeAmplitude, 10) << t;
    }
    ASSERT_TRUE(RunToFrame(9, 600));
    const double before = c.vx;
    Steps(1);
    EXPECT_DOUBLE_EQ(c.vx, std::max(0.0, before - 0.2));
    RunWhile(id, 600);
    EXPECT_EQ(c.action, kActionStand);
  }
}

}  // namespace
