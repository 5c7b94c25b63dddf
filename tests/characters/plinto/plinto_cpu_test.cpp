// Plinto's computer player. Each pass runs on a replay stream of chosen
// words, so a test sets every draw the pass makes; that the stream is used
// up exactly shows the pass drew as often as its rules say, in their order,
// and stopped where they say.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/plinto/plinto_rig.h"

namespace {

using P = CharacterPlinto;

class PlintoCpuTest : public PlintoRig {
 protected:
  static constexpr int kLevels[] = {1, 2, 3, 4};

  void SetUp() override {
    PlintoRig::SetUp();
    Fresh();
  }
  void Fresh(int level = 1) {
    FightersUnloaded();
    for (int side = 0; side < 2; ++side) {
      Fighter(side).cpuControlled = 1;
      Fighter(side).cpuLevel = static_cast<float>(level);
    }
    Place(160);
  }
};

// --- The first rules ---

TEST_F(PlintoCpuTest, TheGuardIntentHoldsBackBelowEachThreshold) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh(level);
    Enter(P2(), kActionGetUp);  // the pass ends after the guard intent
    struct Case {
      const char* name;
      uint16_t action;
      bool airborne;
      int32_t plan;
      uint8_t throwImmune;
      int draw;
      int threshold;
    };
    const Case cases[] = {
        {"ground", 0, false, 0, 0, 0, 25 * level},
        {"air", 9, true, 0, 0, 0, 55 * level},
        {"cautious", 0, false, 3, 0, 0, 25 * level + 400},
        {"air just guard", kActionJustGuardAir, true, 0, 0, 0, 55 * level + 300},
        {"throw immune", 0, false, 0, 3, 1, 40 * level},
        {"guarding", 151, false, 0, 0, 1, 24 * level},
        {"plain", 0, false, 0, 0, 1, 8 * level},
        {"attacking", 200, false, 0, 0, 2, 40 * level},
        {"not attacking: drawn, not counted", 0, false, 0, 0, 2, 0},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Enter(P1(), c.action);
      P1().y = c.airborne ? -60 : 0;
      P1().cpuPlan = c.plan;
      P1().throwImmune = c.throwImmune;
      for (int value : {c.threshold - 1, c.threshold}) {
        if (value < 0) continue;
        Draws draws = kQuietGuard;
        draws[static_cast<size_t>(c.draw)].value = value;
        Think(draws);
        EXPECT_EQ(P1().backTimer, value < c.threshold ? 60 : 0) << value;
        ExpectInput("", 0, 0, CommandNone);
      }
    }
  }
}

// The hit reactions' first tick: the plan, the side and one draw for the
// recovery press against the distance; none against an attack starting
// close by.
TEST_F(PlintoCpuTest, AHitReactionDrawsThePlanTheSideAndTheRecovery) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh(level);
    Place(100);
    Enter(P1(), 52);
    Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {99, 320}});
    EXPECT_EQ(P1().cpuPlan, 3);
    ExpectInput("D", -1, 0, CommandNone);
    Think(kQuietGuard + Draws{{8 * level, 100}, {50, 100}, {100, 320}});
    EXPECT_EQ(P1().cpuPlan, 0);
    ExpectInput("", 1, 0, CommandNone);
    Enter(P2(), 201);
    Think(kQuietGuard + Draws{{0, 100}, {0, 100}, {0, 320}});
    ExpectInput("", -1, 0, CommandNone);
  }
  // Nothing after the guard intent while a jump takes off, nor while the EX
  // rising strike keeps its hits on a reeling opponent.
  Fresh();
  P1().cpuPlan = 4;
  Enter(P1(), 5);
  Think(kQuietGuard);
  ExpectInput("", 0, 0, CommandNone);
  Enter(P1(), P::kRisingEx);
  P1().hitsLeft = 2;
  Enter(P2(), 60);
  Think(kQuietGuard);
  ExpectInput("", 0, 0, CommandNone);
}

// --- Just guards ---

TEST_F(PlintoCpuTest, OutOfAJustGuardTheCountersAndSpecials) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh(level);
    const int L = level;
    // The standing just guard's counter, in its first six ticks.
    Place(30);
    Enter(P1(), 168);
    Think(kQuietGuard + Draws{{3 * L - 1, 100}});
    ExpectInput("A", 0, 1, CommandNone);
    Place(100);
    Enter(P1(), 168);
    Think(kQuietGuard + Draws{{L - 1, 100}});
    ExpectInput("", 0, 0, 20);
    // Against a B the first group is tried first (the forward-down-forward
    // from farther than 60), then the low B.
    Enter(P2(), 202);
    P2().hitsLeft = 0;
    Place(60);
    Enter(P1(), 168);
    Think(kQuietGuard + Draws{{L, 100}, {3 * L - 1, 100}});
    ExpectInput("B", 0, 1, CommandNone);
    Enter(P2(), 0);

    // The specials: close, the stance only with heat; the projectile by H2.
    Place(50);
    Enter(P1(), 169);
    P1().heat = 400;
    Think(kQuietGuard + Draws{{0, 100}, {2 * L - 1, 100}});
    ExpectInput("", 0, 0, 12);
    P1().heat = 600;
    Enter(P1(), 169);
    Think(kQuietGuard + Draws{{L - 1, 100}});
    ExpectInput("", 0, 0, 32);
    // The half circle supers with power, one of two by a draw.
    P1().power = 2000;
    Enter(P1(), 169);
    Think(kQuietGuard + Draws{{99, 100}, {99, 100}, {99, 100}, {4 * L - 1, 100}, {1, 2}});
    ExpectInput("", 0, 0, 172);
    // From afar the projectile, or the double quarter that starts nothing.
    Place(230);
    Enter(P1(), 169);
    Think(kQuietGuard + Draws{{5 * L - 1, 100}});
    ExpectInput("", 0, 0, 11);
    P1().power = 1000;
    Enter(P1(), 169);
    Think(kQuietGuard + Draws{{99, 100}, {L - 1, 100}, {2, 3}});
    ExpectInput("", 0, 0, 112);
  }
}

TEST_F(PlintoCpuTest, TheAirJustGuardAndTheOpponentsJustGuard) {
  Fresh(4);
  // The air just guard on the first tick of its second frame.
  Place(50);
  Enter(P1(), kActionJustGuardAir);
  P1().frame = 1;
  P1().y = -80;
  P2().y = -100;  // plinto 20 lower
  Think(kQuietGuard + Draws{{20, 100}, {19, 100}});
  ExpectInput("A", 0, 0, CommandNone);
  P2().y = -60;  // plinto 20 higher
  Think(kQuietGuard + Draws{{20, 100}, {19, 100}});
  ExpectInput("B", 0, 0, CommandNone);
  Think(kQuietGuard + Draws{{19, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);

  // The opponent just guarded: on the ground a special by a roll, in the
  // air the plan to just guard its answer.
  P1().cpuPlan = 0;
  Enter(P1(), 0);
  P1().y = 0;
  P2().y = 0;
  Enter(P2(), 168);
  P1().heat = 600;
  Think(kQuietGuard + Draws{{59, 100}, {3, 100}});
  ExpectInput("", 0, 0, 32);
  P1().power = 1000;
  P1().heat = 0;
  Think(kQuietGuard + Draws{{59, 100}, {14, 100}, {1, 2}});
  ExpectInput("", 0, 0, 171);
  P2().freezeOpponent = 5;  // not while it freezes plinto
  P1().cpuTimerA = 10;
  Think(kQuietGuard + Draws{{0, 100}} + QuietTail(4));
  ExpectInput("", 1, 0, CommandNone);
  P2().freezeOpponent = 0;
  Enter(P1(), 9);
  P1().y = -40;
  Think(kQuietGuard + Draws{{59, 100}, {19, 100}});
  EXPECT_EQ(P1().cpuPlan, 2);
}

// --- Plans ---

TEST_F(PlintoCpuTest, ThePlansSpreadOverSeveralTicks) {
  Fresh(2);
  Place(200);
  // The jump plan: up with a drawn stick; in the jump the air dash; once the
  // dash has started the plan is over.
  P1().cpuPlan = 4;
  P1().cpuTimerA = 10;
  Think(kQuietGuard + Draws{{0, 2}} + QuietTail(2));
  ExpectInput("", 1, -1, CommandNone);  // the walk turns the stick
  Enter(P1(), 5);
  P1().y = -10;
  Think(kQuietGuard + Draws{{1, 2}});
  ExpectInput("", 0, 0, CommandDoubleTapRight);
  Enter(P1(), kActionAirDashForward);
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 0);
  // Armed, then B on the way down from a jump.
  P1().y = 0;
  Enter(P1(), 0);
  P1().cpuPlan = 5;
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 6);
  Enter(P1(), kActionFall);
  P1().y = -20;
  Think(kQuietGuard);
  ExpectInput("B", 0, 0, CommandNone);
  EXPECT_EQ(P1().cpuPlan, 0);
  // The dive plan: jump forward, and the diving kick once higher than 30.
  P1().cpuPlan = 7;
  P1().y = -30;
  Think(kQuietGuard);
  ExpectInput("", 1, -1, CommandNone);
  P1().y = -31;
  Think(kQuietGuard);
  ExpectInput("", 1, -1, CommandBackDown);
  EXPECT_EQ(P1().cpuPlan, 0);
}

// --- Follow-ups, neutral attacks, dash-in and the walk ---

TEST_F(PlintoCpuTest, FollowUpsByTheNormalThatConnected) {
  struct Case {
    const char* name;
    uint16_t action;
    int32_t hitResult;
    double ahead;
    bool opponentAirborne;
    int16_t power;
    int roll;
    Draws after;  // the row's own draws
    std::string buttons;
    int stickX;
    int stickY;
    int command;
    int32_t plan;
  };
  const Case cases[] = {
      {"200 B", 200, 2, 100, false, 0, 450, {}, "B", 0, 0, CommandNone, 0},
      {"200 low B", 200, 2, 130, false, 0, 600, {}, "B", 0, 1, CommandNone, 0},
      {"200 wait, armed", 200, 2, 200, false, 0, 800, {{0, 4}}, "", 0, 0, CommandNone, 5},
      {"200 jump-in", 200, 3, 200, false, 0, 960, {{0, 2}}, "", -1, -1, CommandNone, 4},
      {"201 stance on an airborne hit", 201, 3, 60, true, 0, 100, {}, "", 0, 0, 30, 0},
      {"201 running super", 201, 2, 60, true, 1000, 460, {{2, 3}}, "", 0, 0, 172, 0},
      {"201 hop", 201, 2, 60, false, 0, 900, {{1, 2}}, "", 0, -1, CommandNone, 0},
      {"201 hop into the dive", 201, 2, 60, false, 0, 900, {{0, 2}}, "", 0, -1, CommandNone, 7},
      {"202 projectile", 202, 2, 160, false, 0, 500, {{2, 3}}, "", 0, 0, 12, 0},
      {"203 release", 203, 2, 160, false, 0, 680, {}, "", 0, 0, CommandNone, 1},
      {"203 double quarter on a hit", 203, 3, 160, false, 1000, 740, {{0, 3}}, "", 0, 0, 110, 0},
      {"203 no double quarter on a guard", 203, 2, 160, false, 1000, 740, {}, "", 0, 0, CommandNone, 1},
      {"206 hop on a hit", 206, 3, 160, false, 0, 900, {{1, 2}}, "", 0, -1, CommandNone, 0},
      {"207 C", 207, 2, 100, false, 0, 500, {}, "C", 0, 0, CommandNone, 0},
      {"208 stick drawn", 208, 2, 100, false, 0, 960, {{0, 2}}, "", -1, 0, CommandNone, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh(4);
    Place(k.ahead);
    Enter(P1(), k.action);
    if (k.action >= 207) P1().y = -50;
    P1().hitResult = k.hitResult;
    P1().power = k.power;
    P2().y = k.opponentAirborne ? -40 : 0;
    Think(kQuietGuard + Draws{{0, 100}, {k.roll, 1000}} + k.after);
    ExpectInput(k.buttons, k.stickX, k.stickY, k.command);
    EXPECT_EQ(P1().cpuPlan, k.plan);
  }
  // A then goes on: the neutral rules come next and may press more.
  Fresh(1);
  Place(70);
  Enter(P1(), 200);
  P1().hitResult = 2;
  P1().cpuTimerA = 10;
  Think(kQuietGuard + Draws{{0, 100}, {100, 1000}} + QuietTail(1));
  ExpectInput("A", 1, 0, CommandNone);
  // The jump C's row needs the character rising.
  Fresh(1);
  Enter(P1(), 209);
  P1().y = -50;
  P1().hitResult = 2;
  P1().vy = -1;
  Think(kQuietGuard + Draws{{0, 100}, {100, 1000}});
  EXPECT_EQ(P1().command, 40);
}

TEST_F(PlintoCpuTest, NeutralAttacksByWhereTheTwoStand) {
  struct Case {
    const char* name;
    double ahead;
    double y;
    double opponentY;
    double opponentVy;
    uint16_t opponentAction;
    int16_t power;
    int roll;
    Draws after;
    std::string buttons;
    int stickX;
    int stickY;
    int command;
  };
  const Case cases[] = {
      {"throw", 30, 0, 0, 0, 0, 0, 3, {}, "C", -1, 0, CommandNone},
      {"low A", 40, 0, 0, 0, 0, 0, 10, {}, "A", 0, 1, CommandNone},
      {"stance from afar", 120, 0, 0, 0, 0, 0, 41, {}, "", 0, 0, 30},
      {"secret against an attack from afar", 230, 0, 0, 0, 203, 3000, 54, {}, "", 0, 0, 98},
      {"no secret against a standing opponent", 230, 0, 0, 0, 0, 3000, 54, {}, "", 1, 0, CommandNone},
      {"running super against an attack", 60, 0, 0, 0, 203, 2000, 51, {{0, 2}}, "", 0, 0, 171},
      {"rising opponent: jump back", 60, 0, -30, -1, 0, 0, 5, {}, "", -1, -1, CommandNone},
      {"falling attacker: the rising strike", 60, 0, -30, 1, 207, 0, 15, {}, "", 0, 0, 20},
      {"falling: not past 4 otherwise", 60, 0, -30, 1, 0, 0, 15, {}, "", 1, 0, CommandNone},
      {"air to ground B", 50, -60, 0, 0, 0, 0, 150, {}, "B", 0, 0, CommandNone},
      {"air to air C on one below", 100, -100, -50, 0, 0, 0, 110, {}, "C", 0, 0, CommandNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh(4);
    Place(k.ahead);
    P1().y = k.y;
    P2().y = k.opponentY;
    P2().vy = k.opponentVy;
    Enter(P2(), k.opponentAction);
    P1().power = k.power;
    P1().cpuTimerA = 10;
    const bool walks = k.buttons.empty() && k.command == CommandNone && k.stickY == 0;
    Draws draws = kQuietGuard + Draws{{0, 100}, {k.roll, 1000}} + k.after;
    if (walks) draws = draws + Draws{{999, 1000}, {99, 100}};
    Think(draws);
    ExpectInput(k.buttons, k.stickX, k.stickY, k.command);
  }
}

TEST_F(PlintoCpuTest, TheDashInTheHopsAndTheWalk) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh(level);
    const Draws neutral = level == 4 ? Draws{{99, 100}, {999, 1000}} : Draws{{99, 100}};
    // Dash in on a guarding opponent; from afar the pass ends all the same.
    Enter(P2(), 151);
    Place(80);
    Think(kQuietGuard + neutral + Draws{{level - 1, 100}});
    ExpectInput("", 0, 0, CommandDoubleTapRight);
    Place(120);
    Think(kQuietGuard + neutral + Draws{{level - 1, 100}});
    ExpectInput("", 0, 0, CommandNone);
    Enter(P2(), 0);
    // The hops: the plan drawn first, then by the distance.
    Place(120);
    Think(kQuietGuard + neutral + Draws{{999, 1000}, {1, 100}, {8 * level - 1, 100}});
    ExpectInput("", 1, -1, CommandNone);
    EXPECT_EQ(P1().cpuPlan, 3);
    Place(250);
    Think(kQuietGuard + neutral + Draws{{999, 1000}, {1, 100}, {99, 100}, {1, 100}});
    ExpectInput("", 0, -1, CommandNone);
    EXPECT_EQ(P1().cpuPlan, 0);
    // A new walk: a retreat from close by, then toward the opponent; each
    // 60 ticks and a draw of 200 long.
    Place(80);
    P1().cpuTimerA = P1().cpuTimerB = 0;
    Think(kQuietGuard + neutral + Draws{{999, 1000}, {99, 100}, {49, 100}, {10, 200}, {79, 100}, {150, 200}});
    EXPECT_EQ(P1().cpuTimerB, 70);
    EXPECT_EQ(P1().cpuTimerA, 210);
    ExpectInput("", 0, 0, CommandNone);
    Think(kQuietGuard + neutral + Draws{{999, 1000}, {99, 100}});
    ExpectInput("", 1, 0, CommandNone);
  }
}

// Two computer players fight on the placeholder data with the battle's own
// hit resolution: the codes plinto's player gives, tick by tick, are only
// those its rules name.
TEST_F(PlintoCpuTest, AComputerFightGivesOnlyTheRulesCodes) {
  context->viewRect = {160, 0, 480, 240};
  const std::set<int> allowed = {0,  1,  10, 11, 12,  20,  22,  30,  32,  40,
                                 42, 52, 98, 99, 110, 111, 112, 170, 171, 172};
  // The fight goes on: nobody is knocked out.
  const std::set<int> given = ComputerFightCodes(15000, 7, true);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(given.size(), 8u) << "the computer used its commands";
}

}  // namespace
