// Dov's computer player on scripted draws: for a few situations per level
// the input it gives and the exact draws it makes, in order; and the codes
// it gives over a fight of two computer players.
#include <gtest/gtest.h>

#include <set>

#include "characters/dov/dov_rig.h"

namespace dov_test {
namespace {

class DovCpuTest : public DovRig {
 protected:
  // Player 1 standing at 240 facing right, the opponent standing `gap`
  // ahead, both on the ground, nothing connected.
  void Scene(double gap, float level) {
    Start(0);
    CharacterDov& c = P1();
    c.cpuLevel = level;
    c.cpuPlan = 0;
    c.cpuTimerA = c.cpuTimerB = 0;
    c.justGuardEnabled = 0;
    c.throwImmune = 0;
    P2().x = 240 + gap;
    P2().action = 0;
    P2().hitsLeft = 0;
    P2().freezeOpponent = 0;
  }
  // The three holding-back draws, none of them holding back.
  static Draws NoGuard() { return {{999, 1000}, {1999, 2000}, {999, 1000}}; }
};

TEST_F(DovCpuTest, WithNothingToDoItChoosesAWalk) {
  Scene(360, 4);
  // The neutral rule's roll finds nothing, no dash, no jump plan, no jump;
  // then a walk to the front of 30 + 50 ticks.
  Think(NoGuard() + Draws{{0, 100}, {999, 1000}, {999, 1000}, {99, 100}, {70, 100}, {10, 100}, {50, 200}});
  CharacterDov& c = P1();
  EXPECT_EQ(c.cpuTimerA, 80);
  EXPECT_EQ(c.cpuTimerB, 0);
  EXPECT_EQ(c.command, CommandNone);
  EXPECT_EQ(c.stickX, 0) << "the walk shows on the next tick";
  EXPECT_EQ(c.backTimer, 0);
  // The walk then holds right, with no draw of its own (at level 4 the
  // neutral rule always rolls).
  Think(NoGuard() + Draws{{99, 100}, {999, 1000}, {999, 1000}, {99, 100}});
  EXPECT_EQ(c.stickX, 1);
  // At a screen edge the rest of the walk is cut to 15 ticks.
  EXPECT_EQ(c.cpuTimerA, c.EdgeCheck() != 0 ? 15 : 79);
}

TEST_F(DovCpuTest, NeutralAttacksByLevel) {
  // Level 1: the neutral rule needs a draw below 25.
  Scene(100, 1);
  Think(NoGuard() + Draws{{5, 100}, {10, 1000}});
  EXPECT_EQ(P1().pressed[0], 1) << "A from 80 to 120 ahead";
  EXPECT_EQ(P1().stickY, 0);
  // Close and against a guard the crouching A band is wider.
  Scene(40, 4);
  P2().action = 150;
  // First the chance to place an object while the opponent guards.
  Think(NoGuard() + Draws{{99, 100}, {0, 100}, {70, 1000}});
  EXPECT_EQ(P1().pressed[0], 1);
  EXPECT_EQ(P1().stickY, 1);
  // Far off, B or C by a draw, toward the front.
  Scene(180, 3);
  Think(NoGuard() + Draws{{10, 100}, {40, 1000}, {0, 2}});
  EXPECT_EQ(P1().pressed[2], 1);
  EXPECT_EQ(P1().stickX, 1);
}

TEST_F(DovCpuTest, HitStunChoosesItsPlanSideAndRecovery) {
  Scene(200, 2);
  CharacterDov& c = P1();
  Enter(c, 53);
  Think(NoGuard() + Draws{{3, 100}, {20, 100}, {100, 320}});
  EXPECT_EQ(c.cpuPlan, 3);
  EXPECT_EQ(c.stickX, -1);
  EXPECT_EQ(c.pressed[3], 1) << "100 is below the distance ahead";
}

TEST_F(DovCpuTest, TheDivePlanJumpsThenCallsTheAirSpecialThenSetsAPlacedObjectOff) {
  Scene(150, 4);
  CharacterDov& c = P1();
  c.cpuPlan = 6;
  Think(NoGuard());
  EXPECT_EQ(c.stickY, -1);
  EXPECT_EQ(c.stickX, 1);
  Enter(c, kActionFall);
  c.y = -40;
  Think(NoGuard());
  EXPECT_EQ(c.command, CommandForwardDownForward);
  EXPECT_EQ(c.cpuPlan, 6);
  Enter(c, CharacterDov::kRisingA);
  c.placedObjectOut = 1;
  Think(NoGuard() + Draws{{0, 2}});
  EXPECT_EQ(c.cpuPlan, 0);
  EXPECT_EQ(c.pressed[3], 1);
  EXPECT_EQ(c.stickX, 1);
}

TEST_F(DovCpuTest, OutOfACrouchingJustGuardTheNearAnswersFallThroughToTheMiddleOnes) {
  struct Case {
    const char* name;
    double gap;
    Draws rest;  // after the three holding-back draws
    int16_t command;
  } cases[] = {
      // 100 ahead: the near rules draw twice (the two chances out of reach
      // make no draw), then the middle reach's super comes.
      {"near, then the middle reach", 100, {{99, 100}, {99, 100}, {0, 100}}, CommandDoubleQuarterBack},
      // 130 ahead: only the middle reach.
      {"middle reach", 130, {{0, 100}}, CommandDoubleQuarterBack},
      // Nothing comes: both reaches draw all their chances; cold, the
      // heat rules' chances are drawn and wasted.
      {"nothing",
       100,
       {{99, 100}, {99, 100}, {99, 100}, {0, 100}, {0, 100}, {99, 100}, {999, 1000}, {999, 1000}, {99, 100},
        {70, 100}, {10, 100}, {50, 200}},
       CommandNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Scene(k.gap, 4);
    CharacterDov& c = P1();
    Enter(c, kActionJustGuardCrouch);
    c.power = k.command == CommandNone ? 0 : 1000;
    Think(NoGuard() + k.rest);
    EXPECT_EQ(c.command, k.command);
  }
}

TEST_F(DovCpuTest, AnOpponentsJustGuardIsAnsweredByRoll) {
  Scene(80, 4);
  CharacterDov& c = P1();
  c.heat = 600;
  P2().action = kActionJustGuardStand;
  Think(NoGuard() + Draws{{0, 100}, {1, 100}});
  EXPECT_EQ(c.command, 72) << "a code that starts nothing";
  Scene(80, 4);
  P2().action = kActionJustGuardStand;
  Think(NoGuard() + Draws{{0, 100}, {20, 100}});
  EXPECT_EQ(c.cpuPlan, 2);
}

TEST_F(DovCpuTest, FollowUpsReadTheModeAndThePlacing) {
  struct Case {
    const char* name;
    int32_t placedOut;
    Draws rest;  // after the three holding-back draws
    int16_t command;
    uint8_t d;
    int32_t plan;
    int8_t stickX;
  } cases[] = {
      // Placed and not yet waiting, the rising special's band starts lower.
      {"rising special", 1, {{0, 100}, {650, 1000}, {1, 2}}, 41, 0, 0, 0},
      // Nothing placed: no rising special at 560, but the plan to wait, and
      // the pass goes on to a walk.
      {"nothing placed: the wait",
       0,
       {{0, 100}, {560, 1000}, {0, 100}, {999, 1000}, {999, 1000}, {99, 100}, {70, 100}, {10, 100}, {50, 200}},
       CommandNone,
       0,
       1,
       0},
      // Late in the roll: the jump-in and, with the object placed, the set-off.
      // The jump-in's stick goes back or up; the set-off press then points
      // it forward.
      {"jump in and set off", 1, {{0, 100}, {950, 1000}, {0, 2}, {0, 2}}, CommandNone, 1, 4, 1},
      {"jump in", 0, {{0, 100}, {750, 1000}, {0, 2}}, CommandNone, 0, 4, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Scene(100, 4);
    CharacterDov& c = P1();
    Enter(c, CharacterDov::kCloseB);
    c.hitResult = kHitHit;
    c.placedObjectOut = k.placedOut;
    Think(NoGuard() + k.rest);
    EXPECT_EQ(c.command, k.command);
    EXPECT_EQ(c.pressed[3], k.d);
    EXPECT_EQ(c.cpuPlan, k.plan);
    EXPECT_EQ(c.stickX, k.stickX);
  }
}

TEST_F(DovCpuTest, TheCodesOfAFightBetweenComputerPlayers) {
  Fighters();
  SelectionTablesOpen(P1());
  SelectionTablesOpen(P2());
  for (CharacterBase* s : slots) {
    s->cpuControlled = 1;
    s->cpuLevel = 4;
    s->power = 3000;
    s->heat = 600;
  }
  P1().x = 240;
  P2().x = 400;
  const std::set<int> allowed = {CommandNone, 0, 1, 20, 22, 30, 31, 32, 40, 41, 42, 52, 72, 100, 101, 102, 110, 111};
  std::set<int> seen;
  for (int t = 0; t < 6000; ++t) {
    driver.Tick(TickInput{});
    seen.insert(P1().command);
    seen.insert(P2().command);
    for (CharacterBase* s : slots) s->life = 9999;
  }
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << "code " << code;
  EXPECT_GE(seen.size(), 3u);
}

}  // namespace
}  // namespace dov_test
