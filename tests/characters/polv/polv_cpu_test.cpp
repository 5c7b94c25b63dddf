// Polv's computer player. Each pass is driven by a replay stream of chosen
// words, so a test sets every draw the pass makes; that the stream is used
// up exactly (no word left, none missing) shows the pass drew as often as
// the rules say and stopped where they say.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "characters/polv/character_polv.h"
#include "host/host.h"
#include "support/polv_rig.h"

namespace {

using namespace polv;

// The guard intent's three draws, none holding back.
const Draws kNoGuard = {{999, 1000}, {1999, 2000}, {999, 1000}};

// The approach's chance failing (or, at level 4, a roll no row takes), then
// neither the jump plan nor a hop; the walk is running.
Draws NothingMore(int level) {
  Draws d = {{99, 100}};
  if (99 < 25 * level) d.push_back({999, 1000});
  d.push_back({999, 1000});
  d.push_back({99, 100});
  return d;
}

// Two polv characters as the roster makes them, without data: the computer
// player reads and writes fields only. Player 1 faces right at x 240, the
// opponent in front of it facing left.
class PolvCpuTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    FightersUnloaded();
    for (CharacterBase* c : slots) {
      c->cpuControlled = 1;
      c->cpuLevel = 1;
    }
    Place(160);
    // A walk under way: the last rule draws nothing.
    P1().cpuTimerA = 100;
  }
};

TEST_F(PolvCpuTest, AWallDiveStillStrikingAReelingOpponentIsLeftAlone) {
  Enter(P1(), kWallDropLanding);
  P1().hitsLeft = 2;
  Enter(P2(), 55);
  Think(kNoGuard);
  ExpectInput("", 0, 0, CommandNone);
  // With one hit left it goes on (and walks).
  P1().hitsLeft = 1;
  Think(kNoGuard + NothingMore(1));
  ExpectInput("", 1, 0, CommandNone);
}

TEST_F(PolvCpuTest, CountersOutOfAStandingJustGuard) {
  // At every level.
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    Level(level);
    const int hit = 3 * level - 1;
    const int miss = 3 * level;
    Enter(P1(), kActionJustGuardStand);
    Enter(P2(), kActionStand);
    P2().hitsLeft = 0;
    // Close: A + down; the first chance failing, A.
    Place(39);
    Think(kNoGuard + Draws{{hit, 100}});
    ExpectInput("A", 0, 1, CommandNone);
    Think(kNoGuard + Draws{{miss, 100}, {hit, 100}});
    ExpectInput("A", 0, 0, CommandNone);
    // Against a B at 60 to 70 only the B draw is made.
    Place(65);
    Enter(P2(), kFarB);
    Think(kNoGuard + Draws{{hit, 100}});
    ExpectInput("B", 0, 0, CommandNone);
    // After six ticks of the just guard, nothing of this.
    P1().frameTimer = 6;
    P2().hitsLeft = 1;
    // The specials out of a just guard still draw: four chances near, one
    // more for the next distance.
    Think(kNoGuard + Draws{{99, 100}, {99, 100}, {99, 100}, {99, 100}, {99, 100}} + NothingMore(level));
    ExpectInput("", 1, 0, CommandNone);
  }
}

TEST_F(PolvCpuTest, SpecialsOutOfAJustGuardByDistance) {
  // At every level.
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    Level(level);
    Enter(P1(), kActionJustGuardCrouch);
    P1().power = 1000;
    // Close, cool: the first chance fails on heat, the second gives 12.
    Place(60);
    Think(kNoGuard + Draws{{0, 100}, {3 * level - 1, 100}});
    ExpectInput("", 0, 0, 12);
    // The super chance against a grounded opponent gives a code that starts
    // nothing, with one draw more.
    Think(kNoGuard + Draws{{99, 100}, {99, 100}, {4 * level - 1, 100}, {2, 3}});
    ExpectInput("", 0, 0, 102);
    // Full power against a high opponent: the rising grab.
    P1().power = 3000;
    P2().y = -31;
    Think(kNoGuard + Draws{{99, 100}, {99, 100}, {0, 100}, {3 * level - 1, 100}});
    ExpectInput("", 0, 0, 122);
    // Far: a draw of a single value still counts.
    P2().y = 0;
    Place(121);
    Think(kNoGuard + Draws{{level - 1, 100}, {level - 1, 100}, {0, 0}});
    ExpectInput("", 0, 0, 30);
    // At exactly 120 no group applies.
    Place(120);
    Think(kNoGuard + NothingMore(level));
  }
}

TEST_F(PolvCpuTest, OutOfAnAirJustGuard) {
  // At every level.
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    Level(level);
    Enter(P1(), kActionJustGuardAir);
    P1().frame = 1;
    P1().y = -40;
    P2().y = -20;  // d = -20
    Place(50);
    P1().y = -40;
    P2().y = -20;
    Think(kNoGuard + Draws{{5 * level - 1, 100}});
    EXPECT_EQ(P1().cpuPlan, 3);
    Think(kNoGuard + Draws{{5 * level, 100}, {5 * level - 1, 100}});
    ExpectInput("A", 0, 0, CommandNone);
    Think(kNoGuard + Draws{{99, 100}, {99, 100}, {5 * level - 1, 100}});
    ExpectInput("B", 0, 0, CommandNone);
    Think(kNoGuard + Draws{{99, 100}, {99, 100}, {99, 100}, {level - 1, 100}});
    ExpectInput("", 0, 0, 30);
  }
}

TEST_F(PolvCpuTest, AnsweringAnOpponentsJustGuard) {
  Level(2);
  Enter(P2(), kActionJustGuardStand);
  // On the ground: the roll chooses; near, u below 13 gives the C wall jump.
  Place(80);
  Think(kNoGuard + Draws{{29, 100}, {12, 100}});
  ExpectInput("", 0, 0, 32);
  EXPECT_EQ(P1().cpuRoll, 12);
  Place(150);
  Think(kNoGuard + Draws{{29, 100}, {12, 100}});
  ExpectInput("", 0, 0, 30);
  // u 13..16 with power: 0 (a tap to the left) or 100.
  P1().power = 1000;
  Place(50);
  Think(kNoGuard + Draws{{29, 100}, {13, 100}, {1, 2}});
  ExpectInput("", 0, 0, 100);
  // In the air: u below 20 holds back for a just guard.
  P1().y = -50;
  Think(kNoGuard + Draws{{29, 100}, {19, 100}});
  EXPECT_EQ(P1().cpuPlan, 2);
  // Holding back while no just guard is possible: the chance is drawn but
  // no roll, and the upkeep drops the plan, which ends the pass.
  Think(kNoGuard + Draws{{29, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
}

TEST_F(PolvCpuTest, TheHeatReleaseCancelsTheSpecialsItCovers) {
  Enter(P2(), 150);
  P1().heat = 501;
  for (uint16_t own : {kLungeA, kLeapB, kLeapStrikeA, kLeapStrikeB}) {
    Enter(P1(), own);
    Think(kNoGuard + Draws{{7, 100}});
    ExpectInput("", 0, 0, 52);
  }
}

// --- Plans ---

TEST_F(PolvCpuTest, TheDashPlansDashAndStrikeInTheHop) {
  struct Case {
    int32_t plan;
    uint16_t action;
    int32_t after;
    std::string buttons;
    int stickX;
    int command;
  } cases[] = {
      {5, kActionStand, 0, "", 0, CommandDoubleTapRight},
      {6, kActionWalkForward, 7, "", 0, CommandDoubleTapRight},
      {7, kActionForwardDash, 7, "B", -1, CommandNone},
      {8, kActionCrouch, 9, "", 0, CommandDoubleTapRight},
      {9, kActionForwardDash, 9, "A", -1, CommandNone},
      {10, kActionStand, 10, "A", 0, CommandNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.plan);
    Enter(P1(), k.action);
    P1().cpuPlan = k.plan;
    Think(kNoGuard);
    EXPECT_EQ(P1().cpuPlan, k.after);
    ExpectInput(k.buttons, k.stickX, 0, k.command);
  }
  // Facing left the dash taps left.
  P1().facing = -1;
  P1().cpuPlan = 5;
  Enter(P1(), kActionStand);
  Think(kNoGuard);
  EXPECT_EQ(P1().command, CommandDoubleTapLeft);
}

// Plan 10 presses A on every free tick until a hit or a guard ends it.
TEST_F(PolvCpuTest, KeepPressingAUntilHitOrGuarding) {
  P1().cpuPlan = 10;
  for (int i = 0; i < 3; ++i) {
    Think(kNoGuard);
    ExpectInput("A", 0, 0, CommandNone);
  }
  Enter(P1(), 151);
  Think(kNoGuard + NothingMore(1));
  EXPECT_EQ(P1().cpuPlan, 0);
}

TEST_F(PolvCpuTest, TheJumpPlanHoldsUpAndAirDashesInEachJump) {
  P1().cpuPlan = 4;
  // Outside a jump the stick is drawn and the pass goes on.
  Think(kNoGuard + Draws{{0, 2}} + NothingMore(1));
  EXPECT_EQ(P1().stickY, -1);
  EXPECT_EQ(P1().stickX, 1) << "the walk overrides the sideways stick";
  EXPECT_EQ(P1().cpuPlan, 4);
  // In a jump: the air dash toward the facing side.
  Enter(P1(), kActionJumpUp);
  P1().y = -10;
  Think(kNoGuard + Draws{{1, 2}});
  ExpectInput("", 0, 0, CommandDoubleTapRight);
  // Landing does not end it.
  Enter(P1(), kActionLanding);
  P1().y = 0;
  Think(kNoGuard + Draws{{1, 2}} + NothingMore(1));
  EXPECT_EQ(P1().cpuPlan, 4);
}

// --- Follow-ups ---

TEST_F(PolvCpuTest, TheFollowUpsWaitForAPlan) {
  Enter(P1(), kStandA);
  P1().hitResult = kHitHit;
  P2().y = -30;
  // The chance is drawn, but with no plan no roll follows.
  Think(kNoGuard + Draws{{0, 100}} + NothingMore(1));
  ExpectInput("", 1, 0, CommandNone);
}

TEST_F(PolvCpuTest, FollowUpRowsAndTheirDraws) {
  // At every level.
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    Level(level);
    const Draw chance{25 * level - 1, 100};
    struct Case {
      const char* name;
      uint16_t own;
      int32_t hitResult;
      double ahead;
      double oppY;
      double heat;
      int16_t power;
      Draws draws;  // the roll and what the row draws
      std::string buttons;
      int stickX;
      int stickY;
      int command;
      int32_t plan;
    } cases[] = {
        {"A at a jumping opponent", kStandA, kHitHit, 60, -30, 0, 0, {{149, 1000}}, "B", 0, 1, CommandNone, 3},
        {"A close", kStandA, kHitHit, 39, 0, 0, 0, {{150, 1000}}, "A", 0, 1, CommandNone, 3},
        {"A guarded adds C", kStandA, kHitContact, 45, 0, 0, 0, {{300, 1000}, {19, 100}}, "AC", 0, 1, CommandNone, 3},
        {"crouch A rolls its plans", kCrouchA, kHitHit, 40, 0, 0, 0,
         {{700, 1000}, {0, 4}, {1, 3}, {0, 2}, {1, 3}}, "", 0, 0, CommandNone, 8},
        {"crouch A close keeps pressing A", kCrouchA, kHitHit, 40, 0, 0, 0,
         {{700, 1000}, {1, 4}, {1, 3}, {1, 2}, {0, 3}}, "", 0, 0, CommandNone, 10},
        {"close B launches the rising grab", kCloseB, kHitContact, 60, -30, 0, 1000, {{450, 1000}, {2, 3}}, "", 0, 0,
         122, 3},
        {"far B at 400 against a jump", kFarB, kHitHit, 60, -30, 0, 0, {{400, 1000}, {1, 2}}, "", 0, 0, 101, 3},
        {"far B sweeps", kFarB, kHitHit, 80, 0, 0, 0, {{300, 1000}, {6, 10}}, "C", 0, 1, CommandNone, 3},
        {"far B stands", kFarB, kHitHit, 80, 0, 0, 0, {{300, 1000}, {7, 10}}, "C", 0, 0, CommandNone, 3},
        {"far B at full power", kFarB, kHitHit, 60, -51, 0, 3000, {{199, 1000}}, "", 0, 0, 122, 3},
        {"stand C guarded with heat", kStandC, kHitContact, 60, 0, 600, 0, {{50, 1000}, {0, 2}}, "", 0, 0, 11, 3},
        {"stand C dash grab", kStandC, kHitHit, 60, 0, 0, 1000, {{551, 1000}, {0, 3}}, "", 0, 0, 170, 3},
        {"jump A sets a plan", kJumpA, kHitHit, 200, 0, 0, 0, {{700, 1000}, {0, 4}}, "", 0, 0, CommandNone, 3},
        {"jump B guarded", kJumpB, kHitContact, 60, -30, 0, 0, {{99, 1000}, {1, 2}}, "", 0, 0, 30, 3},
        {"jump C clean", kJumpC, kHitHit, 60, -30, 0, 0, {{49, 1000}, {0, 2}}, "", 0, 0, 32, 3},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      Enter(P1(), k.own);
      P1().hitResult = k.hitResult;
      P1().cpuPlan = 3;
      P1().heat = k.heat;
      P1().power = k.power;
      Place(k.ahead);
      P2().y = k.oppY;
      // The own air normals are in the air.
      if (k.own >= kJumpA && k.own <= kJumpC) P1().y = -40, P2().y = k.oppY - 40;
      // With heat the release cancel draws first.
      const Draws release = k.heat > 500 ? Draws{{99, 100}} : Draws{};
      Think(kNoGuard + release + Draws{chance} + k.draws);
      ExpectInput(k.buttons, k.stickX, k.stickY, k.command);
      EXPECT_EQ(P1().cpuPlan, k.plan);
    }
  }
}

// A connected move without a row for its roll lets the pass go on.
TEST_F(PolvCpuTest, ARollNoRowTakesGoesOn) {
  Enter(P1(), kJumpB);
  P1().hitResult = kHitHit;
  P1().cpuPlan = 3;
  P1().y = -40;
  P2().y = -60;
  Think(kNoGuard + Draws{{24, 100}, {60, 1000}, {99, 100}} + Draws{{999, 1000}, {99, 100}});
  ExpectInput("", 1, 0, CommandNone);
}

// --- Approach, dash in, movement ---

TEST_F(PolvCpuTest, TheApproachOnTheGround) {
  struct Case {
    const char* name;
    double ahead;
    uint16_t oppAction;
    int roll;
    std::string buttons;
    int stickX;
    int stickY;
    int command;
    int32_t plan;
  } cases[] = {
      {"the throw attempt", 39, kActionStand, 4, "C", -1, 0, CommandNone, 0},
      {"crouch A", 34, kActionStand, 24, "A", 0, 1, CommandNone, 0},
      {"crouch A longer against a free opponent", 34, kActionWalkForward, 44, "A", 0, 1, CommandNone, 0},
      {"crouch A longer against a reeling one", 34, 55, 54, "A", 0, 1, CommandNone, 0},
      {"B", 99, kActionStand, 234, "B", 0, 0, CommandNone, 0},
      {"the wall jump from afar", 81, kActionStand, 321, "", 0, 0, 30, 0},
      {"the C wall jump from farther", 151, kActionStand, 351, "", 0, 0, 32, 0},
      {"a dash plan", 99, kActionStand, 451, "", 0, 0, CommandNone, 6},
      {"a longer dash band against a reeling opponent", 99, 60, 579, "", 0, 0, CommandNone, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Place(k.ahead);
    Enter(P2(), k.oppAction);
    P1().cpuPlan = 0;
    Think(kNoGuard + Draws{{24, 100}, {k.roll, 1000}});
    ExpectInput(k.buttons, k.stickX, k.stickY, k.command);
    EXPECT_EQ(P1().cpuPlan, k.plan);
  }
}

TEST_F(PolvCpuTest, TheApproachAgainstAJumpAndFromTheAir) {
  // Under a rising opponent: the rising grab within half its height.
  P1().power = 1000;
  Place(59);
  P2().y = -120;
  P2().vy = -1;
  Think(kNoGuard + Draws{{24, 100}, {41, 1000}, {1, 3}});
  ExpectInput("", 0, 0, 121);
  Place(60);
  P2().y = -120;
  Think(kNoGuard + Draws{{24, 100}, {41, 1000}} + Draws{{999, 1000}, {99, 100}});
  ExpectInput("", 1, 0, CommandNone);
  // From the air against a grounded opponent the wall jump's band is
  // narrower than against one in the air.
  P1().y = -50;
  P2().y = 0;
  P2().vy = 0;
  Think(kNoGuard + Draws{{24, 100}, {660, 1000}} + Draws{{999, 1000}, {99, 100}});
  EXPECT_EQ(P1().command, CommandNone);
  P2().y = -20;
  Think(kNoGuard + Draws{{24, 100}, {660, 1000}, {2, 3}});
  EXPECT_EQ(P1().command, 32);
}

TEST_F(PolvCpuTest, TheDashInAndTheHops) {
  // Dash in on a guarding opponent; farther, the pass ends without it.
  Enter(P2(), 150);
  Place(99);
  Think(kNoGuard + Draws{{99, 100}, {0, 100}});
  EXPECT_EQ(P1().command, CommandDoubleTapRight);
  Place(100);
  Think(kNoGuard + Draws{{99, 100}, {0, 100}});
  ExpectInput("", 0, 0, CommandNone);
  // The rare jump plan, then the hop check: close by, up and forward.
  Enter(P2(), kActionStand);
  Place(160);
  Think(kNoGuard + Draws{{99, 100}, {1, 1000}});
  EXPECT_EQ(P1().cpuPlan, 4);
  P1().cpuPlan = 0;
  Place(130);
  Think(kNoGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {7, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);
  ExpectInput("", 1, -1, CommandNone);
  // Far off, a straight jump up.
  Place(241);
  Think(kNoGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {8, 100}, {1, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 0, -1, CommandNone);
}

TEST_F(PolvCpuTest, NewWalksTowardOrAway) {
  P1().cpuTimerA = 0;
  Place(50);
  Think(kNoGuard + NothingMore(1) + Draws{{39, 100}, {9, 200}, {79, 100}, {19, 200}});
  EXPECT_EQ(P1().cpuTimerB, 39) << "a walk away";
  EXPECT_EQ(P1().cpuTimerA, 49) << "and one toward, walked first";
}

// Over a computer fight on the placeholder data the computer gives only the
// codes its rules write: never the secret super's, nor a code no rule has.
TEST_F(PolvCpuTest, TheCommandsItGivesInAComputerFight) {
  const std::set<int> given = ComputerFightCodes();
  const std::set<int> allowed = {CommandNone, 0,   1,   10,  11,  12,  20,  21,  22,  30,  31,  32, 52,
                                 70,          71,  72,  100, 101, 102, 120, 121, 122, 170, 171, 172};
  for (const int code : given) EXPECT_TRUE(allowed.count(code)) << "code " << code;
  EXPECT_EQ(given.count(kCommandSecret), 0u);
  EXPECT_GE(given.size(), 6u);
}

}  // namespace
