// Quenda's computer player with scripted draws: each pass runs over a replay
// stream of chosen words, so a test sets every draw the pass makes, and the
// stream used up exactly (no word left, none missing) shows the pass drew as
// often as the rules say and stopped where they say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/cpu_quenda.h"
#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

class QuendaCpuTest : public QuendaRig {
 protected:
  // The computer player reads fields only: no data is loaded.
  QuendaCpuTest() { withData = false; }
  void SetUp() override {
    QuendaRig::SetUp();
    Reset();
  }
  // Two fresh characters: level 1, player 1 at x 240 facing right with the
  // opponent 160 in front, no heat or power, a walk to the right running
  // (no walking draws, and a pass that gets that far ends with the stick
  // to the right).
  void Reset() {
    FightersUnloaded();
    Level(1);
    Place(160);
    P1().heat = 0;
    P1().power = 0;
    P1().cpuTimerA = 1000;
  }
};

// --- Rules 1 to 7 ---

TEST_F(QuendaCpuTest, TheGuardIntentHoldsBackBelowEachThreshold) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Reset();
    Level(level);
    Enter(P2(), kActionGetUp);  // the pass ends right after the guard intent
    struct Case {
      const char* name;
      uint16_t action;
      bool airborne;
      int32_t plan;
      uint8_t throwImmune;
      int draw;       // which of the three draws decides
      int threshold;  // the first value that does not hold back
    } cases[] = {
        {"ground", 0, false, 0, 0, 0, 25 * level},
        {"air", 9, true, 0, 0, 0, 55 * level},
        {"air cautious", 9, true, 3, 0, 0, 55 * level + 400},
        {"air just guard", kActionJustGuardAir, true, 0, 0, 0, 55 * level + 300},
        {"plain", 0, false, 0, 0, 1, 8 * level},
        {"guarding", 151, false, 0, 0, 1, 24 * level},
        {"guarding and throw immune", 151, false, 0, 2, 1, 120 * level},
        {"attacking", 200, false, 0, 0, 2, 40 * level},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Enter(P1(), c.action);
      P1().y = c.airborne ? -60 : 0;
      P1().cpuPlan = c.plan;
      P1().throwImmune = c.throwImmune;
      for (int value : {c.threshold - 1, c.threshold}) {
        Draws draws = kQuietGuard;
        draws[c.draw].value = value;
        Think(draws);
        EXPECT_EQ(P1().backTimer, value < c.threshold ? 60 : 0) << value;
        ExpectInput("", 0, 0, CommandNone);
      }
    }
    // The third draw is made outside an attack too, and holds nothing back.
    Enter(P1(), 0);
    Think({{999, 1000}, {1999, 2000}, {0, 1000}});
    EXPECT_EQ(P1().backTimer, 0);
  }
}

TEST_F(QuendaCpuTest, PassesThatEndEarly) {
  {
    SCOPED_TRACE("a just guard held holds back thirty ticks and nothing else");
    P1().cpuPlan = 2;
    Enter(P1(), 200);
    P1().justGuardEnabled = 1;
    Think(kQuietGuard);
    EXPECT_EQ(P1().backTimer, 30);
    EXPECT_EQ(P1().cpuPlan, 2);
    ExpectInput("", 0, 0, CommandNone);
    Enter(P1(), 0);
    P1().justGuardEnabled = 1;
    Think(kQuietGuard);
    EXPECT_EQ(P1().cpuPlan, 0);
  }

  {
    SCOPED_TRACE("the tick ends early in the take off and in the air ex shot over a reeling opponent");
    Reset();
    Enter(P1(), kActionJumpForward);
    Think(kQuietGuard);
    ExpectInput("", 0, 0, CommandNone);
    Enter(P1(), 264);
    P1().y = -50;
    P1().hitsLeft = 2;
    Enter(P2(), 55);
    Think(kQuietGuard);
    P1().hitsLeft = 1;
    Think(kQuietGuard + QuietTail(1));
  }
}

TEST_F(QuendaCpuTest, HitStunPlansDefenceAndAirRecovery) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Reset();
    Level(level);
    Place(100);
    Enter(P1(), 60);
    // Plan 3 below 8 L, a side, the draw that decides nothing, the recovery.
    Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {0, 240}, {99, 320}});
    EXPECT_EQ(P1().cpuPlan, 3);
    ExpectInput("D", -1, 0, CommandNone);
    Think(kQuietGuard + Draws{{8 * level, 100}, {50, 100}, {239, 240}, {100, 320}});
    EXPECT_EQ(P1().cpuPlan, 0);
    ExpectInput("", 1, 0, CommandNone);
    // No recovery into an attack that has just started close by.
    Enter(P2(), 230);
    Think(kQuietGuard + Draws{{99, 100}, {0, 100}, {0, 240}, {0, 320}});
    ExpectInput("", -1, 0, CommandNone);
    P2().frame = 3;
    Think(kQuietGuard + Draws{{99, 100}, {0, 100}, {0, 240}, {0, 320}});
    ExpectInput("D", -1, 0, CommandNone);
    // Only at the first tick of each frame.
    P1().frameTimer = 1;
    Enter(P2(), 0);
    Think(kQuietGuard + QuietTail(level));
  }
}

// --- Rules 8 to 11: around just guards ---

TEST_F(QuendaCpuTest, OutOfAStandingOrCrouchingJustGuard) {
  {
    SCOPED_TRACE("counters out of a standing just guard");
    Level(2);
    Enter(P1(), kActionJustGuardStand);
    struct Case {
      double ahead;
      uint16_t opponent;
      Draws draws;
      std::string buttons;
      int stickX, stickY;
      int pressedA;
    } cases[] = {
        {30, 0, {{5, 100}}, "A", 0, 1, 1},
        {30, 0, {{6, 100}, {3, 100}}, "A", 0, 0, 1},
        {50, 0, {{3, 100}}, "A", 0, 0, 1},
        // Against 201, 202 and 205 the first group is tried first.
        {50, 202, {{4, 100}, {3, 100}}, "B", 0, 1, 0},
        // This row stores 3 in the A flag, which starts no normal.
        {70, 205, {{3, 100}}, "A(3)", 0, 1, 3},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << k.ahead << " " << k.opponent);
      Place(k.ahead);
      Enter(P2(), k.opponent);
      Think(kQuietGuard + k.draws);
      ExpectInput(k.buttons, k.stickX, k.stickY, CommandNone);
      EXPECT_EQ(P1().pressed[0], k.pressedA);
    }
    // Not against 200 and 204, nor after the sixth tick.
    Place(30);
    Enter(P2(), 204);
    P2().hitsLeft = 0;
    // The specials' six draws out of a just guard follow (two groups at 30).
    const Draws specials(6, Draw{99, 100});
    Think(kQuietGuard + specials + QuietTail(2));
    Enter(P2(), 0);
    P1().frameTimer = 6;
    Think(kQuietGuard + specials + QuietTail(2));
  }

  {
    SCOPED_TRACE("the secret comes out of a just guard only at full power");
    Reset();
    Enter(P1(), kActionJustGuardCrouch);
    P1().heat = 0;
    Place(120);
    // dx 120: the second group, FDF C and QCF C need heat; then the secret.
    for (int16_t power : {2999, 3000}) {
      SCOPED_TRACE(power);
      P1().power = power;
      Think(kQuietGuard + Draws{{0, 100}, {0, 100}} + (power == 3000 ? Draws{} : QuietTail(1)));
      if (power == 3000) {
        ExpectInput("", 0, 0, 95);
        continue;
      }
      // The third group does not apply at 120, so the pass goes on.
      EXPECT_EQ(P1().command, CommandNone);
    }
  }

  {
    SCOPED_TRACE("specials out of a just guard by distance");
    Reset();
    Level(3);
    Enter(P1(), kActionJustGuardStand);
    P1().frameTimer = 6;
    P1().heat = 600;
    P1().power = 1500;
    struct Case {
      double ahead;
      Draws draws;
      int command;
    } cases[] = {
        {90, {{8, 100}}, 22},
        {90, {{9, 100}, {2, 100}}, 12},
        {70, {{9, 100}, {3, 100}, {5, 100}, {2, 3}}, 122},
        // 90: the super needs 80; the secret full power; the next group.
        {90, {{9, 100}, {3, 100}, {5, 100}, {0, 100}, {8, 100}}, 12},
        {200, {{9, 100}, {3, 100}}, CommandNone},
        {230, {{2, 100}, {1, 3}}, 11},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.ahead);
      Place(k.ahead);
      Draws draws = kQuietGuard + k.draws;
      // With heat, the heat release's chance is drawn before the rest.
      if (k.command == CommandNone) draws = draws + Draws{{99, 100}} + QuietTail(3);
      Think(draws);
      EXPECT_EQ(P1().command, k.command);
    }
  }
}

TEST_F(QuendaCpuTest, OutOfAnAirJustGuardAndAgainstTheOpponents) {
  {
    SCOPED_TRACE("out of an air just guard");
    Level(1);
    Enter(P1(), kActionJustGuardAir);
    P1().frame = 1;
    P1().y = -80;
    Place(60, 240);
    P1().y = -80;
    P2().y = -50;  // s = -30
    Think(kQuietGuard + Draws{{4, 100}});
    EXPECT_EQ(P1().cpuPlan, 3);
    Think(kQuietGuard + Draws{{5, 100}, {4, 100}});
    ExpectInput("A", 0, 0, CommandNone);
    P2().y = -10;  // s = -70
    Think(kQuietGuard + Draws{{5, 100}, {5, 100}, {4, 100}});
    ExpectInput("C", 0, 0, CommandNone);
  }

  {
    SCOPED_TRACE("answering the opponents just guard");
    Reset();
    Level(2);
    Enter(P2(), 169);
    P1().heat = 600;
    P1().power = 1000;
    struct Case {
      double y;
      int roll;
      Draws tail;
      int command;
      int plan;
    } cases[] = {
        {0, 2, {}, 22, 0},
        {0, 3, {}, 12, 0},
        // With heat, the heat release's chance is drawn before the rest.
        {-50, 3, Draws{{99, 100}} + QuietTail(2), CommandNone, 0},
        {0, 13, {{2, 3}}, 122, 0},
        {-50, 86, {}, CommandNone, 2},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.roll);
      Enter(P1(), 9);
      P1().y = k.y;
      P1().cpuPlan = 0;
      Think(kQuietGuard + Draws{{29, 100}, {k.roll, 100}} + k.tail);
      EXPECT_EQ(P1().command, k.command);
      EXPECT_EQ(P1().cpuRoll, k.roll);
      EXPECT_EQ(P1().cpuPlan, k.plan);
    }
    // Not while it is frozen by the opponent's just guard.
    P1().cpuPlan = 0;
    P2().freezeOpponent = 5;
    Enter(P1(), 0);
    Think(kQuietGuard + Draws{{0, 100}, {99, 100}} + QuietTail(2));
  }
}

TEST_F(QuendaCpuTest, TheHeatReleaseCutsAGuardedSpecialShort) {
  Level(1);
  P1().heat = 501;
  Enter(P2(), 152);
  for (uint16_t own : {250, 251, 252, 270, 271, 272}) {
    Enter(P1(), own);
    Think(kQuietGuard + Draws{{7, 100}});
    EXPECT_EQ(P1().command, 52) << own;
  }
  Enter(P1(), 253);
  Think(kQuietGuard + Draws{{7, 100}} + QuietTail(1));
}

// --- Rule 14: the plans ---

TEST_F(QuendaCpuTest, ThePlans) {
  {
    SCOPED_TRACE("the jump plan jumps then air dashes until the dash has begun");
    P1().cpuPlan = 4;
    Think(kQuietGuard + Draws{{0, 2}} + QuietTail(1));
    EXPECT_EQ(P1().stickY, -1);
    EXPECT_EQ(P1().stickX, 1) << "the walk later in the pass turns the stick";
    Enter(P1(), kActionJumpUp);
    P1().y = -10;
    Think(kQuietGuard + Draws{{1, 2}});
    ExpectInput("", 0, 0, 1);
    EXPECT_EQ(P1().cpuPlan, 4);
    Enter(P1(), kActionAirDashForward);
    Think(kQuietGuard + Draws{{1, 2}} + QuietTail(1));
    EXPECT_EQ(P1().cpuPlan, 0);
  }

  {
    SCOPED_TRACE("the dash plans tap until the run then press their button");
    Reset();
    struct Case {
      int32_t plan;
      std::string buttons;
    } cases[] = {{6, "A"}, {8, "B"}, {10, "C"}};
    for (const Case& k : cases) {
      SCOPED_TRACE(k.plan);
      P1().cpuPlan = k.plan;
      Enter(P1(), 0);
      Think(kQuietGuard);
      ExpectInput("", 0, 0, 1);
      Enter(P1(), 163);
      Think(kQuietGuard);
      EXPECT_EQ(P1().cpuPlan, k.plan + 1);
      ExpectInput(k.buttons, 0, 0, CommandNone);
    }
    // Facing left the tap is a left one.
    P1().cpuPlan = 5;
    P1().facing = -1;
    Enter(P1(), 0);
    Think(kQuietGuard);
    EXPECT_EQ(P1().command, 0);
    Enter(P1(), 163);
    Think(kQuietGuard + QuietTail(1));
    EXPECT_EQ(P1().cpuPlan, 0);
    // Crouching A until it has started.
    P1().cpuPlan = 12;
    Enter(P1(), 0);
    Think(kQuietGuard);
    ExpectInput("A", 0, 1, CommandNone);
    Enter(P1(), 204);
    Think(kQuietGuard + QuietTail(1));
    EXPECT_EQ(P1().cpuPlan, 0);
  }
}

// --- Rule 15: after an own attack connected ---

TEST_F(QuendaCpuTest, FollowUpsAfterAConnectedAttack) {
  {
    SCOPED_TRACE("follow ups after a connected attack");
    Level(4);
    struct Case {
      const char* name;
      uint16_t own;
      int32_t result;
      double ahead;
      double opponentY;
      int16_t power;
      Draws draws;  // after the chance of 25 L (a 0)
      std::string buttons;
      int stickY;
      int command;
      int plan;
    } cases[] = {
        {"200 close", 200, 3, 40, 0, 0, {{399, 1000}}, "A", 0, CommandNone, 0},
        {"200 guarded adds down C", 200, 2, 40, 0, 0, {{10, 1000}, {29, 100}}, "AC", 1, CommandNone, 0},
        {"200 dash plans", 200, 3, 40, 0, 0, {{800, 1000}, {0, 2}, {1, 2}}, "", 0, CommandNone, 6},
        {"200 dash plans, B", 200, 3, 40, 0, 0, {{800, 1000}, {1, 2}, {0, 2}}, "", 0, CommandNone, 8},
        {"200 jump", 200, 3, 40, 0, 0, {{971, 1000}, {1, 2}}, "", -1, CommandNone, 4},
        {"201 in the air", 201, 3, 40, -60, 0, {{100, 1000}, {1, 2}}, "", 0, 21, 0},
        {"201 dash plan", 201, 2, 81, 0, 0, {{800, 1000}, {0, 1}}, "", 0, CommandNone, 8},
        {"203 secret at full power", 203, 3, 60, 0, 3000, {{401, 1000}}, "", 0, 95, 0},
        {"203 no secret below it", 203, 3, 60, 0, 2999, {{401, 1000}}, "", 0, CommandNone, 0},
        {"232 back down", 232, 2, 130, 0, 0, {{500, 1000}}, "", 0, 41, 0},
        {"206 has no secret row", 206, 3, 60, 0, 3000, {{401, 1000}}, "", 0, CommandNone, 0},
        {"207 plan", 207, 3, 60, 0, 0, {{700, 1000}, {0, 4}}, "", 0, CommandNone, 3},
        {"209 stick", 209, 3, 60, 0, 0, {{951, 1000}, {0, 2}}, "", 0, CommandNone, 0},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      Place(k.ahead);
      P2().y = k.opponentY;
      Enter(P1(), k.own);
      P1().hitResult = k.result;
      P1().power = k.power;
      P1().heat = 0;
      P1().cpuPlan = 0;
      Draws draws = kQuietGuard + Draws{{0, 100}} + k.draws;
      // Rows that leave nothing written fall through to the neutral game.
      const bool through = k.buttons.empty() && k.command == CommandNone && k.plan == 0 && k.stickY == 0 &&
                           std::string(k.name) != "209 stick";
      if (through) draws = draws + QuietTail(4);
      Think(draws);
      EXPECT_EQ(Buttons(), k.buttons);
      EXPECT_EQ(P1().stickY, k.stickY);
      EXPECT_EQ(P1().command, k.command);
      EXPECT_EQ(P1().cpuPlan, k.plan);
    }
  }

  {
    SCOPED_TRACE("after the running b its plan row lets the neutral game follow");
    Reset();
    Level(1);
    Place(120);
    Enter(P1(), 231);
    P1().hitResult = 3;
    Think(kQuietGuard + Draws{{0, 100}, {650, 1000}, {0, 2}} + QuietTail(1));
    EXPECT_EQ(P1().cpuPlan, 8);
    P1().cpuPlan = 0;
    Place(100);
    Think(kQuietGuard + Draws{{0, 100}, {650, 1000}, {0, 2}} + QuietTail(1));
    EXPECT_EQ(P1().cpuPlan, 12);
  }
}

// Under the jump plan the pass goes on with up held: a button alone keeps
// that stick, and only a standing or crouching press sets it again.
TEST_F(QuendaCpuTest, AButtonAloneKeepsTheJumpPlansUp) {
  Level(4);
  struct Case {
    const char* name;
    uint16_t own;
    double opponentY;
    int roll;
    std::string buttons;
    int stickY;
  } cases[] = {
      {"201 C alone", 201, -60, 500, "C", -1},
      {"207 B alone", 207, -60, 100, "B", -1},
      {"200 B standing", 200, -60, 100, "B", 0},
      {"205 C crouching", 205, 0, 50, "C", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Place(60);
    P2().y = k.opponentY;
    Enter(P1(), k.own);
    P1().hitResult = 2;
    P1().cpuPlan = 4;
    // The plan's stick to the left, the follow-up's chance and its roll.
    Think(kQuietGuard + Draws{{0, 2}, {0, 100}, {k.roll, 1000}});
    EXPECT_EQ(Buttons(), k.buttons);
    EXPECT_EQ(P1().stickY, k.stickY);
    EXPECT_EQ(P1().stickX, -1);
    EXPECT_EQ(P1().cpuPlan, 4);
  }
}

// --- Rules 16 to 19 ---

TEST_F(QuendaCpuTest, TheNeutralGame) {
  Level(1);
  struct Case {
    const char* name;
    double ahead;
    double y, opponentY, opponentVy;
    int roll;
    Draws tail;
    std::string buttons;
    int stickX, stickY;
    int command;
  } cases[] = {
      {"throw attempt", 30, 0, 0, 0, 4, {}, "C", -1, 0, CommandNone},
      {"crouching A", 45, 0, 0, 0, 22, {}, "A", 0, 1, CommandNone},
      {"far B", 100, 0, 0, 0, 60, {}, "B", 0, 0, CommandNone},
      {"QCF from afar", 250, 0, 0, 0, 180, {{2, 3}}, "", 0, 0, 12},
      {"back down", 100, 0, 0, 0, 200, {}, "", 0, 0, 40},
      {"back jump from a rising opponent", 50, 0, -60, -1, 9, {}, "", -1, -1, CommandNone},
      {"B at a falling opponent", 50, 0, -120, 1, 20, {}, "B", 0, 0, CommandNone},
      {"air A", 50, -60, 0, 0, 49, {}, "A", 0, 0, CommandNone},
      // The air QCF row draws before its other tests.
      {"air QCF", 250, -20, 0, 0, 200, {{0, 320}, {0, 3}}, "", 0, 0, 10},
      {"air QCF drawn too high", 150, -20, 0, 0, 200, {{50, 320}}, "", 1, 0, CommandNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Place(k.ahead);
    P1().y = k.y;
    P2().y = k.opponentY;
    P2().vy = k.opponentVy;
    Enter(P1(), k.y < 0 ? kActionFall : kActionStand);
    P1().cpuPlan = 0;
    Draws draws = kQuietGuard + Draws{{24, 100}, {k.roll, 1000}} + k.tail;
    if (k.buttons.empty() && k.command == CommandNone && k.stickY == 0) {
      draws = draws + Draws{{999, 1000}, {99, 100}};
    }
    Think(draws);
    ExpectInput(k.buttons, k.stickX, k.stickY, k.command);
    EXPECT_EQ(P1().cpuRoll, k.roll);
  }
}

TEST_F(QuendaCpuTest, DashesRandomPlansAndWalks) {
  Level(2);
  // A dash at a guarding opponent.
  Place(200);
  Enter(P2(), 151);
  Think(kQuietGuard + Draws{{99, 100}, {5, 100}});
  ExpectInput("", 0, 0, 1);
  // A back step from close by, well away from the walls.
  Enter(P2(), 0);
  Place(100);
  Think(kQuietGuard + Draws{{99, 100}, {3, 100}});
  ExpectInput("", 0, 0, 0);
  Place(100, 100);
  Think(kQuietGuard + Draws{{99, 100}, {3, 100}} + Draws{{999, 1000}, {99, 100}});
  // The rare jump plan; the hop check with its jumps.
  Place(200);
  Think(kQuietGuard + Draws{{99, 100}, {1, 1000}});
  EXPECT_EQ(P1().cpuPlan, 4);
  P1().cpuPlan = 0;
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {15, 100}, {1, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);
  ExpectInput("", 0, -1, CommandNone);
  Place(150);
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {16, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 1, -1, CommandNone);
  // Walks: a new pair of timers; the first away walk is 45 at least.
  P1().cpuTimerA = 0;
  P1().cpuTimerB = 0;
  Place(100);
  // The neutral game, the back step's chance, the rare plans, then the walk.
  const Draws quiet = {{99, 100}, {99, 100}, {999, 1000}, {99, 100}};
  Think(kQuietGuard + quiet + Draws{{49, 100}, {0, 200}, {30, 100}, {10, 200}});
  EXPECT_EQ(P1().cpuTimerB, 40) << "the second choice, away again, replaced the first";
  EXPECT_EQ(P1().stickX, 0);
  P1().cpuTimerB = 0;
  Think(kQuietGuard + quiet + Draws{{49, 100}, {0, 200}, {29, 100}, {10, 200}});
  EXPECT_EQ(P1().cpuTimerB, 45);
  EXPECT_EQ(P1().cpuTimerA, 40);
  // Walking on, cut short at the wall.
  P1().cpuTimerA = 0;
  P1().cpuTimerB = 30;
  P1().x = 20;
  Think(kQuietGuard + QuietTail(2));
  EXPECT_EQ(P1().stickX, -1);
  EXPECT_EQ(P1().cpuTimerB, 15);
}

}  // namespace
}  // namespace quenda_test
