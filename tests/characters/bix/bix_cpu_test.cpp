// Bix's computer player. Each pass is driven by a replay stream of chosen
// words, so a test sets every draw the pass makes; that the stream is used
// up exactly (no word left, none missing) shows the pass drew as often as
// the rules say and stopped where they say. Then a long computer against
// computer fight of bix against bix at each level on the battle scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/bix/bix_battle_fixture.h"
#include "battle/replay_header.h"
#include "character/cpu_player.h"
#include "characters/bix/character_bix.h"
#include "host/host.h"
#include "host/dik.h"
#include "support/bix_rig.h"

namespace {

// Two bix characters made as the roster makes them, without their data:
// the computer player reads and writes fields only. Player 1 stands at
// x 240 facing right, player 2 at 400 facing left.
class BixCpuTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    Fresh();
  }
  // New characters, computer-held at level 1, placed as at the start.
  void Fresh() {
    FightersUnloaded();
    for (int side = 0; side < 2; ++side) {
      Fighter(side).cpuControlled = 1;
      Fighter(side).cpuLevel = 1;
    }
    Place(160);
  }
};

// The same pass at each of the four levels, one fresh pair of characters a
// level.
class BixCpuLevelTest : public BixCpuTest {
 protected:
  static constexpr int kLevels[] = {1, 2, 3, 4};
};

// --- Input reset and guard intent ---

TEST_F(BixCpuLevelTest, TheGettingUpTickProducesNoInput) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    Place(50);
    // Everything that would write input otherwise: the jump plan, a walk,
    // a hit-stun frame start, an attack that connected.
    P1().cpuPlan = 4;
    P1().cpuTimerA = 20;
    P1().cpuTimerB = 3;
    P1().stickX = 1;
    P1().stickY = 1;
    P1().pressed[0] = P1().pressed[3] = 1;
    P1().command = 22;
    P1().backTimer = 45;
    Enter(P2(), kActionGetUp);
    for (uint16_t own : {uint16_t{0}, uint16_t{52}, uint16_t{200}}) {
      SCOPED_TRACE(own);
      Enter(P1(), own);
      P1().hitResult = 3;
      Think(kQuietGuard);
      ExpectInput("", 0, 0, CommandNone);
      EXPECT_EQ(P1().backTimer, 0);
      EXPECT_EQ(P1().cpuPlan, 4);
    }
    // The timers ran one tick on each pass.
    EXPECT_EQ(P1().cpuTimerA, 17);
    EXPECT_EQ(P1().cpuTimerB, 0);
  }
}

TEST_F(BixCpuLevelTest, TheGuardIntentHoldsBackBelowEachThreshold) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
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
    };
    const Case cases[] = {
        {"ground", 0, false, 0, 0, 0, 25 * level},
        {"air", 9, true, 0, 0, 0, 55 * level},
        {"air cautious", 9, true, 3, 0, 0, 55 * level + 400},
        {"ground cautious", 0, false, 3, 0, 0, 25 * level + 400},
        {"air just guard", kActionJustGuardAir, true, 0, 0, 0, 55 * level + 300},
        {"throw immune", 0, false, 0, 3, 1, 40 * level},
        {"plain", 0, false, 0, 0, 1, 8 * level},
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
      }
    }
  }
}

TEST_F(BixCpuTest, AtLevelOneTheFirstDrawHoldsBackInTwoAndAHalfFiveAndAHalfAndFortyFiveAndAHalfPercent) {
  Enter(P2(), kActionGetUp);
  struct Case {
    bool airborne;
    int32_t plan;
    int holding;  // of the 1000 values of the draw
  };
  for (const Case& c : {Case{false, 0, 25}, Case{true, 0, 55}, Case{true, 3, 455}}) {
    P1().y = c.airborne ? -30 : 0;
    P1().cpuPlan = c.plan;
    Think({{c.holding - 1, 1000}, {1999, 2000}, {999, 1000}});
    EXPECT_EQ(P1().backTimer, 60);
    Think({{c.holding, 1000}, {1999, 2000}, {999, 1000}});
    EXPECT_EQ(P1().backTimer, 0);
  }
}

TEST_F(BixCpuTest, WhileGuardingTheSecondDrawAlwaysHoldsBackAndTheThirdIsDrawnOutsideAnAttack) {
  Enter(P2(), kActionGetUp);
  for (uint16_t guard : {uint16_t{150}, uint16_t{153}, uint16_t{156}}) {
    Enter(P1(), guard);
    Think({{999, 1000}, {1999, 2000}, {999, 1000}});
    EXPECT_EQ(P1().backTimer, 60) << guard;
  }
  Enter(P1(), 157);
  Think({{999, 1000}, {1999, 2000}, {999, 1000}});
  EXPECT_EQ(P1().backTimer, 0);
  // Outside an attack the third draw is made all the same and counts for
  // nothing.
  Enter(P1(), 0);
  Think({{999, 1000}, {1999, 2000}, {0, 1000}});
  EXPECT_EQ(P1().backTimer, 0);
}

TEST_F(BixCpuTest, AJustGuardPlanHoldsBackThirtyTicks) {
  Place(50);
  P1().cpuPlan = 2;
  P1().justGuardEnabled = 1;
  Enter(P1(), 200);
  P1().justGuardEnabled = 1;
  Think(kQuietGuard);
  EXPECT_EQ(P1().backTimer, 30);
  EXPECT_EQ(P1().cpuPlan, 2);  // still attacking: the plan stays
  ExpectInput("", 0, 0, CommandNone);

  Enter(P1(), 0);
  P1().justGuardEnabled = 1;
  Think({{0, 1000}, {1999, 2000}, {999, 1000}});
  EXPECT_EQ(P1().backTimer, 30);  // over the guard intent's 60
  EXPECT_EQ(P1().cpuPlan, 0);
}

// --- Hit-stun, take-off ---

TEST_F(BixCpuLevelTest, AHitReactionsFirstTickDrawsThePlanTheSideAndTheRecoveryPress) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    Place(100);
    Enter(P1(), 52);
    P1().y = -50;  // h = 50
    Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {60, 240}, {99, 320}});
    EXPECT_EQ(P1().cpuPlan, 3);
    ExpectInput("D", -1, 0, CommandNone);

    // The second draw decides the press.
    Think(kQuietGuard + Draws{{8 * level, 100}, {50, 100}, {10, 240}, {100, 320}});
    EXPECT_EQ(P1().cpuPlan, 0);
    ExpectInput("", 1, 0, CommandNone);

    // An attack starting close by: no press whatever the draws.
    Enter(P2(), 201);
    Think(kQuietGuard + Draws{{0, 100}, {0, 100}, {0, 240}, {0, 320}});
    ExpectInput("", -1, 0, CommandNone);
    P2().frame = 3;
    Think(kQuietGuard + Draws{{0, 100}, {0, 100}, {0, 240}, {0, 320}});
    ExpectInput("D", -1, 0, CommandNone);
  }
}

TEST_F(BixCpuTest, OnlyTheFirstTickOfAReactionFrameReacts) {
  Place(100);
  Enter(P1(), 52);
  P1().frameTimer = 1;
  P1().cpuPlan = 3;
  P1().cpuTimerA = 10;
  // The pass goes on: the plan is dropped in the reaction, then the approach,
  // movement and the walk.
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 1, 0, CommandNone);
}

TEST_F(BixCpuTest, TheTakeOffOfAJumpWaits) {
  Place(100);
  P1().cpuPlan = 4;  // not even the air dash
  for (uint16_t jump : {4, 5, 6, 10, 11, 12}) {
    Enter(P1(), jump);
    Think(kQuietGuard);
    ExpectInput("", 0, 0, CommandNone);
  }
  // Once airborne the plan's air dash comes.
  Enter(P1(), 5);
  P1().y = -1;
  Think(kQuietGuard + Draws{{0, 2}});
  ExpectInput("", 0, 0, CommandDoubleTapRight);
}

// --- Just guards ---

TEST_F(BixCpuLevelTest, TheSecretSuperComesOnlyOutOfAJustGuardWithFullPower) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    Place(50);
    for (uint16_t guard : {uint16_t{168}, uint16_t{169}}) {
      SCOPED_TRACE(guard);
      // The standing just guard's counter is tried first: one draw at 50.
      const Draws counter = guard == 168 ? Draws{{99, 100}} : Draws{};
      Enter(P1(), guard);
      P1().power = 3000;
      Think(kQuietGuard + counter + Draws{{99, 100}, {99, 100}, {99, 100}, {level - 1, 100}});
      EXPECT_EQ(P1().command, 93);

      // Just too high a draw, or one point of power less: every other special
      // is tried, then the pass goes on.
      P1().cpuTimerA = 10;
      for (auto [power, value] : {std::pair{3000, level}, std::pair{2999, 0}}) {
        Enter(P1(), guard);
        P1().power = static_cast<int16_t>(power);
        Think(kQuietGuard + counter + Draws{{99, 100}, {99, 100}, {99, 100}, {value, 100}} +
              Draws{{99, 100}, {99, 100}, {99, 100}} + QuietTail(level));
        EXPECT_NE(P1().command, 93);
        ExpectInput("", 1, 0, CommandNone);
      }
    }
  }
}

TEST_F(BixCpuTest, TheSecretSuperIsNotTriedFromOtherStates) {
  Place(50);
  P1().power = 3000;
  P1().cpuTimerA = 10;
  for (uint16_t own : {uint16_t{0}, uint16_t{151}, uint16_t{170}, uint16_t{200}}) {
    SCOPED_TRACE(own);
    Enter(P1(), own);
    P1().y = own == 170 ? -40 : 0;
    // Draws of 0 would start anything that drew here.
    const Draws tail = own == 0 ? Draws{{99, 100}, {999, 1000}, {99, 100}} : QuietTail(1);
    Think(kQuietGuard + tail);
    EXPECT_NE(P1().command, 93);
  }
}

TEST_F(BixCpuTest, TheStandingJustGuardCountersByDistanceAndTheOpponentsMove) {
  Enter(P1(), kActionJustGuardStand);
  P1().frameTimer = 5;
  // Close: the crouching A, then the standing A.
  Place(30);
  Think(kQuietGuard + Draws{{2, 100}});
  ExpectInput("A", 0, 1, CommandNone);
  Think(kQuietGuard + Draws{{3, 100}, {2, 100}});
  ExpectInput("A", 0, 0, CommandNone);
  // The opponent's 201 at 70: B; at 100: A forward.
  Enter(P2(), 201);
  Place(70);
  Think(kQuietGuard + Draws{{2, 100}});
  ExpectInput("B", 0, 0, CommandNone);
  Place(100);
  Think(kQuietGuard + Draws{{2, 100}});
  ExpectInput("A", 1, 0, CommandNone);
  // 200 gets none of it: the specials follow, here the one of the middle
  // band.
  Enter(P2(), 200);
  Place(100);
  P1().heat = 600;
  Think(kQuietGuard + Draws{{2, 100}});
  ExpectInput("", 0, 0, 12);
}

TEST_F(BixCpuTest, JustGuardSpecialsByBand) {
  Enter(P1(), kActionJustGuardCrouch);
  Place(90);
  P1().heat = 600;
  Think(kQuietGuard + Draws{{2, 100}});
  EXPECT_EQ(P1().command, 32);
  // Heat adds two to the chance of 22.
  Think(kQuietGuard + Draws{{99, 100}, {4, 100}});
  EXPECT_EQ(P1().command, 22);
  P1().heat = 0;
  P1().power = 1000;
  Think(kQuietGuard + Draws{{0, 100}, {3, 100}, {3, 100}, {1, 2}});
  EXPECT_EQ(P1().command, 121);
  Place(200);
  P1().power = 2000;
  Think(kQuietGuard + Draws{{1, 100}});
  EXPECT_EQ(P1().command, 101);
  P1().heat = 501;
  P1().power = 0;
  Think(kQuietGuard + Draws{{50, 100}, {4, 100}});
  EXPECT_EQ(P1().command, 22);
}

TEST_F(BixCpuLevelTest, TheAirJustGuardSetsCautionOrCounters) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    Place(50);
    Enter(P1(), kActionJustGuardAir);
    P1().frame = 1;
    P1().y = -60;
    P2().y = -90;  // d = 30: the opponent is higher
    Think(kQuietGuard + Draws{{5 * level - 1, 100}});
    EXPECT_EQ(P1().cpuPlan, 3);
    ExpectInput("", 0, 0, CommandNone);
    P1().cpuPlan = 0;
    Think(kQuietGuard + Draws{{5 * level, 100}, {5 * level - 1, 100}});
    ExpectInput("A", 0, 0, CommandNone);
    P2().y = -40;  // d = -20
    Think(kQuietGuard + Draws{{99, 100}, {0, 100}});
    ExpectInput("B", 0, 0, CommandNone);
    P2().y = -20;  // d = -40, h = 40
    Think(kQuietGuard + Draws{{99, 100}, {0, 100}});
    ExpectInput("C", 0, 0, CommandNone);
    // Not on the first tick of frame 1: nothing of this.
    P1().frameTimer = 1;
    P1().cpuTimerA = 10;
    Think(kQuietGuard + QuietTail(level));
    ExpectInput("", 1, 0, CommandNone);
  }
}

TEST_F(BixCpuTest, AnOpponentsJustGuardIsAnsweredOnTheGroundAndAwaitedInTheAir) {
  Place(50);
  Enter(P2(), kActionJustGuardStand);
  P1().heat = 600;
  Think(kQuietGuard + Draws{{14, 100}, {3, 100}});
  EXPECT_EQ(P1().command, 32);
  EXPECT_EQ(P1().cpuRoll, 3);
  Think(kQuietGuard + Draws{{0, 100}, {12, 100}});
  EXPECT_EQ(P1().command, 22);
  P1().power = 1000;
  Think(kQuietGuard + Draws{{0, 100}, {16, 100}, {1, 2}});
  EXPECT_EQ(P1().command, 120);
  Think(kQuietGuard + Draws{{0, 100}, {13, 100}, {0, 2}});
  EXPECT_EQ(P1().command, CommandDoubleTapLeft);

  // In the air: the just guard plan (the pass ends), or 22 when close.
  Enter(P1(), kActionFall);
  P1().y = -50;
  Think(kQuietGuard + Draws{{0, 100}, {19, 100}});
  EXPECT_EQ(P1().cpuPlan, 2);
  ExpectInput("", 0, 0, CommandNone);
  P1().cpuPlan = 0;
  Think(kQuietGuard + Draws{{0, 100}, {21, 100}});
  EXPECT_EQ(P1().command, 22);
  // While the opponent's freeze runs, the chance is drawn and nothing comes
  // of it (then the heat release's draw and the rest).
  P2().freezeOpponent = 10;
  P1().cpuTimerA = 10;
  Think(kQuietGuard + Draws{{0, 100}} + Draws{{99, 100}} + QuietTail(1));
  EXPECT_EQ(P1().command, CommandNone);
}

TEST_F(BixCpuLevelTest, TheHeatReleaseCancelsTheListedMovesWhileTheOpponentGuards) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    Place(60);
    Enter(P2(), 151);
    for (uint16_t own : {250, 251, 260, 261, 262, 306, 307, 308, 315, 316, 317}) {
      Enter(P1(), own);
      P1().heat = 501;
      Think(kQuietGuard + Draws{{8 * level - 1, 100}});
      EXPECT_EQ(P1().command, 52) << own;
    }
    // maxMode counts as heat.
    Enter(P1(), 250);
    P1().heat = 0;
    P1().maxMode = 1;
    Think(kQuietGuard + Draws{{0, 100}});
    EXPECT_EQ(P1().command, 52);
    // Heat 500 makes no draw; a move off the list draws but cancels nothing.
    P1().maxMode = 0;
    P1().heat = 500;
    P1().cpuTimerA = 10;
    Think(kQuietGuard + QuietTail(level));
    EXPECT_EQ(P1().command, CommandNone);
    Enter(P1(), 252);
    P1().heat = 600;
    Think(kQuietGuard + Draws{{0, 100}} + QuietTail(level));
    EXPECT_EQ(P1().command, CommandNone);
  }
}

// --- Plans ---

TEST_F(BixCpuTest, TheJumpPlanJumpsAndAirDashesAndTheRestOfThePassGoesOn) {
  // On the ground the stick's draw gives up or up-left, and the pass goes
  // on: without a walk the jump stays as drawn ...
  Place(100);
  P1().cpuPlan = 4;
  P1().cpuTimerA = 20;
  P1().cpuTimerB = 0;
  const Draws quiet = QuietTail(1);
  Think(kQuietGuard + Draws{{0, 2}} + quiet);
  ExpectInput("", 1, -1, CommandNone);  // ... a walk to the right turns it
  EXPECT_EQ(P1().cpuPlan, 4);
  P1().cpuTimerA = 0;
  // No walk: the new walk's draws set only the timers.
  Think(kQuietGuard + Draws{{0, 2}} + quiet + Draws{{99, 100}, {99, 100}, {0, 200}});
  ExpectInput("", -1, -1, CommandNone);
  P1().cpuTimerB = 0;
  Think(kQuietGuard + Draws{{1, 2}} + quiet + Draws{{99, 100}, {99, 100}, {0, 200}});
  ExpectInput("", 0, -1, CommandNone);
  EXPECT_EQ(P1().cpuPlan, 4);

  // The hop check later in the pass replaces the plan.
  P1().cpuTimerA = 20;
  P1().cpuTimerB = 0;
  Think(kQuietGuard + Draws{{1, 2}, {99, 100}, {999, 1000}, {1, 100}, {8, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 1, -1, CommandNone);
  P1().cpuPlan = 4;
  Think(kQuietGuard + Draws{{1, 2}, {99, 100}, {999, 1000}, {1, 100}, {7, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);

  // In the jump: the stick's draw is still made, then the air dash, and the
  // pass ends.
  P1().cpuPlan = 4;
  for (uint16_t jump : {4, 5, 6}) {
    Enter(P1(), jump);
    P1().y = -50;
    Think(kQuietGuard + Draws{{0, 2}});
    ExpectInput("", 0, 0, CommandDoubleTapRight);
  }
  PlaceFacingLeft(100);
  Enter(P1(), 5);
  P1().y = -50;
  Think(kQuietGuard + Draws{{1, 2}});
  ExpectInput("", 0, 0, CommandDoubleTapLeft);
  // Falling is not the jump: the stick again, and the pass goes on.
  Place(100);
  Enter(P1(), kActionFall);
  P1().y = -50;
  P1().cpuTimerA = 20;
  Think(kQuietGuard + Draws{{0, 2}} + quiet);
  ExpectInput("", 1, -1, CommandNone);
  // The landing does not end the plan.
  Enter(P1(), kActionLanding);
  P1().y = 0;
  Think(kQuietGuard + Draws{{0, 2}} + quiet);
  EXPECT_EQ(P1().cpuPlan, 4);
  // A hit ends the plan.
  Enter(P1(), 50);
  P1().frameTimer = 1;
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 0);
}

// On the tick driver with the shared states' data: the input step calls the
// computer player, and the ground control jumps on its stick.
class BixCpuTickTest : public BixRig {};

TEST_F(BixCpuTickTest, TheJumpPlansStickJumpsThroughTheGroundControl) {
  driver.players = 1;
  for (auto [value, jump] : {std::pair{0, kActionJumpBack}, std::pair{1, kActionJumpUp}}) {
    Fighters();
    P1().cpuControlled = 1;
    P1().cpuLevel = 1;
    P1().cpuPlan = 4;
    // The stick, then the rest of the pass: no approach, no new plan, no
    // hop, and a walk chosen for later ticks.
    RandomScript(kQuietGuard + Draws{{value, 2}} + QuietTail(1) + Draws{{99, 100}, {99, 100}, {0, 200}});
    Run(1);
    ExpectAllDrawn();
    EXPECT_EQ(P1().action, jump);
    EXPECT_EQ(P1().stickY, -1);
    context->replayFile.Close();
  }
}

TEST_F(BixCpuTest, PlanUpkeep) {
  Place(100);
  P1().cpuTimerA = 10;
  // The just guard plan without the just guard: dropped, the pass ends.
  P1().cpuPlan = 2;
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 0, 0, CommandNone);
  // The follow-up plan once free: dropped, the pass goes on.
  P1().cpuPlan = 1;
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 1, 0, CommandNone);
  // ... but kept while attacking.
  Enter(P1(), 200);
  P1().cpuPlan = 1;
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 1);
  // Caution ends in a guard.
  Enter(P1(), 152);
  P1().cpuPlan = 3;
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 0);
}

TEST_F(BixCpuTest, TheJumpInArmsOnTheGroundAndPressesBFalling) {
  Place(100);
  P1().cpuPlan = 5;
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 6);
  ExpectInput("", 0, 0, CommandNone);
  // Armed, it waits for the fall and lives its life meanwhile.
  P1().cpuTimerA = 10;
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 6);
  ExpectInput("", 1, 0, CommandNone);
  Enter(P1(), kActionFall);
  P1().y = -40;
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("B", 0, 0, CommandNone);
}

// --- Follow-ups after a connected attack ---

struct FollowUpCase {
  const char* name;
  uint16_t action;
  int32_t hitResult;  // 3 clean, 2 guarded
  bool opponentAirborne;
  double ahead;
  double heat;
  int16_t power;
  int roll;
  Draws rowDraws;  // the draws of the row's own write
  bool matched;    // false: no row, the pass goes on and walks
  std::string buttons;
  int stickX;
  int stickY;
  int command;
  int32_t plan;
};

const FollowUpCase kFollowUpCases[] = {
    // 200 and 204
    {"200 on an airborne opponent", 200, 3, true, 70, 0, 0, 299, {}, true, "B", 0, 1, 99, 0},
    {"204 airborne at 300: close A down", 204, 3, true, 59, 0, 0, 300, {}, true, "A", 0, 1, 99, 0},
    {"200 close: A down", 200, 3, false, 59, 0, 0, 399, {}, true, "A", 0, 1, 99, 0},
    {"200 guarded: A, then C down", 200, 2, false, 70, 0, 0, 350, {{19, 100}}, true, "AC", 0, 1, 99, 0},
    {"200 guarded: A alone", 200, 2, false, 70, 0, 0, 350, {{20, 100}}, true, "A", 0, 0, 99, 0},
    {"200 clean: A, no draw", 200, 3, false, 79, 0, 0, 0, {}, true, "A", 0, 0, 99, 0},
    {"200 B in range", 200, 3, false, 124, 0, 0, 400, {}, true, "B", 0, 0, 99, 0},
    {"200 B out of range", 200, 3, false, 125, 0, 0, 699, {}, false, "", 1, 0, 99, 0},
    {"200 jump plan left", 200, 3, false, 300, 0, 0, 951, {{0, 2}}, true, "", -1, -1, 99, 4},
    {"204 jump plan up", 204, 2, false, 300, 0, 0, 999, {{1, 2}}, true, "", 0, -1, 99, 4},
    {"200 jump-in", 200, 3, false, 300, 0, 0, 950, {{0, 4}}, true, "", 0, 0, 99, 5},
    {"204 follow-up plan", 204, 3, false, 300, 0, 0, 700, {{3, 4}}, true, "", 0, 0, 99, 1},
    // 201
    {"201 airborne clean", 201, 3, true, 50, 0, 0, 299, {}, true, "", 0, 0, 20, 0},
    {"201 airborne guarded", 201, 2, true, 50, 0, 0, 299, {}, true, "B", 1, 0, 99, 0},
    {"201 airborne 31", 201, 2, true, 50, 0, 0, 599, {}, true, "", 0, 0, 31, 0},
    {"201 airborne C forward", 201, 3, true, 89, 0, 0, 699, {}, true, "C", 1, 0, 99, 0},
    {"201 airborne too far", 201, 3, true, 90, 0, 0, 600, {{1, 3}}, true, "", 0, 0, 99, 1},
    {"201 C down", 201, 2, false, 50, 0, 0, 199, {}, true, "C", 0, 1, 99, 0},
    {"201 clean C", 201, 3, false, 50, 0, 0, 499, {}, true, "C", 0, 0, 99, 0},
    {"201 guarded B", 201, 2, false, 50, 0, 0, 300, {}, true, "B", 0, 0, 99, 0},
    {"201 jump plan", 201, 2, false, 50, 0, 0, 921, {{0, 2}}, true, "", -1, -1, 99, 4},
    {"201 jump-in", 201, 2, false, 50, 0, 0, 920, {{0, 3}}, true, "", 0, 0, 99, 5},
    {"201 follow-up plan", 201, 3, false, 50, 0, 0, 500, {{2, 3}}, true, "", 0, 0, 99, 1},
    // 202 and 205
    {"202 airborne clean", 202, 3, true, 50, 0, 0, 199, {}, true, "", 0, 0, 20, 0},
    {"205 airborne 31", 205, 2, true, 50, 0, 0, 200, {}, true, "", 0, 0, 31, 0},
    {"202 airborne super", 202, 2, true, 50, 0, 1000, 499, {{1, 2}}, true, "", 0, 0, 101, 0},
    {"202 airborne without power", 202, 2, true, 50, 0, 999, 450, {}, false, "", 1, 0, 99, 0},
    {"202 clean C down to 399", 202, 3, false, 50, 0, 0, 399, {}, true, "C", 0, 1, 99, 0},
    {"205 guarded C down to 199", 205, 2, false, 50, 0, 0, 199, {}, true, "C", 0, 1, 99, 0},
    {"205 guarded 200", 205, 2, false, 50, 0, 0, 200, {}, false, "", 1, 0, 99, 0},
    {"202 clean C close", 202, 3, false, 99, 0, 0, 400, {}, true, "C", 0, 0, 99, 0},
    {"202 clean C too far", 202, 3, false, 100, 0, 0, 400, {}, false, "", 1, 0, 99, 0},
    {"205 heat 10", 205, 2, false, 50, 600, 0, 549, {}, true, "", 0, 0, 10, 0},
    {"205 no heat", 205, 2, false, 50, 500, 0, 500, {}, false, "", 1, 0, 99, 0},
    {"202 30", 202, 2, false, 50, 0, 0, 550, {}, true, "", 0, 0, 30, 0},
    {"202 31", 202, 2, false, 50, 0, 0, 649, {}, true, "", 0, 0, 31, 0},
    {"202 follow-up plan", 202, 2, false, 50, 0, 0, 950, {}, true, "", 0, 0, 99, 1},
    {"205 jump plan", 205, 3, false, 50, 0, 0, 951, {{1, 2}}, true, "", 0, -1, 99, 4},
    // 203 and 206
    {"203 airborne clean", 203, 3, true, 50, 0, 0, 0, {}, true, "", 0, 0, 20, 0},
    {"203 clean ground at 0", 203, 3, false, 50, 0, 0, 0, {}, false, "", 1, 0, 99, 0},
    {"203 clean 10 to 299", 203, 3, false, 50, 0, 0, 299, {}, true, "", 0, 0, 10, 0},
    {"206 guarded 10 with heat", 206, 2, false, 50, 600, 0, 99, {}, true, "", 0, 0, 10, 0},
    {"206 guarded 100", 206, 2, false, 50, 600, 0, 100, {}, false, "", 1, 0, 99, 0},
    {"203 guarded without heat", 203, 2, false, 50, 0, 0, 50, {}, false, "", 1, 0, 99, 0},
    {"206 30", 206, 2, false, 50, 0, 0, 101, {}, true, "", 0, 0, 30, 0},
    {"206 150", 206, 2, false, 50, 0, 0, 150, {}, false, "", 1, 0, 99, 0},
    {"206 31", 206, 2, false, 50, 0, 0, 199, {}, true, "", 0, 0, 31, 0},
    {"203 200", 203, 2, false, 50, 600, 0, 200, {}, false, "", 1, 0, 99, 0},
    {"203 heat release", 203, 2, false, 50, 600, 0, 249, {}, true, "", 0, 0, 52, 0},
    {"203 250", 203, 2, false, 50, 600, 3000, 250, {}, false, "", 1, 0, 99, 0},
    {"203 clean 250 is still 10", 203, 3, false, 50, 600, 3000, 250, {}, true, "", 0, 0, 10, 0},
    {"206 clean super", 206, 3, false, 50, 0, 1000, 300, {{0, 2}}, true, "", 0, 0, 100, 0},
    {"203 guarded no super", 203, 2, false, 50, 0, 3000, 399, {}, false, "", 1, 0, 99, 0},
    {"203 400", 203, 3, false, 50, 0, 3000, 400, {}, false, "", 1, 0, 99, 0},
    {"206 super 110", 206, 2, false, 50, 0, 1000, 459, {{1, 2}}, true, "", 0, 0, 111, 0},
    {"203 jump plan", 203, 2, false, 50, 0, 0, 911, {{0, 2}}, true, "", -1, -1, 99, 4},
    {"206 no jump plan", 206, 2, false, 50, 0, 0, 911, {}, true, "", 0, 0, 99, 1},
    {"206 649", 206, 2, false, 50, 0, 0, 649, {}, false, "", 1, 0, 99, 0},
    // 207 to 209 (in the air)
    {"207 airborne B", 207, 3, true, 50, 0, 0, 299, {}, true, "B", 0, 0, 99, 0},
    {"207 A", 207, 3, false, 59, 0, 0, 399, {}, true, "A", 0, 0, 99, 0},
    {"207 C", 207, 2, false, 124, 0, 0, 699, {}, true, "C", 0, 0, 99, 0},
    {"207 caution", 207, 2, false, 124, 0, 0, 700, {{0, 4}}, true, "", 0, 0, 99, 3},
    {"207 follow-up plan", 207, 2, false, 124, 0, 0, 999, {{3, 4}}, true, "", 0, 0, 99, 1},
    {"208 20", 208, 3, true, 50, 0, 0, 19, {}, true, "", 0, 0, 20, 0},
    {"208 band 20", 208, 3, true, 50, 0, 3000, 20, {}, false, "", 1, 0, 99, 0},
    {"208 31", 208, 3, true, 50, 0, 0, 21, {}, true, "", 0, 0, 31, 0},
    {"208 guarded 31", 208, 2, true, 50, 0, 0, 49, {}, false, "", 1, 0, 99, 0},
    {"208 band 50", 208, 3, true, 50, 0, 3000, 50, {}, false, "", 1, 0, 99, 0},
    {"208 super", 208, 2, true, 50, 0, 1000, 59, {{0, 2}}, true, "", 0, 0, 110, 0},
    {"208 band 60", 208, 3, true, 50, 0, 3000, 60, {}, false, "", 1, 0, 99, 0},
    {"208 C", 208, 2, false, 50, 0, 0, 61, {}, true, "C", 0, 0, 99, 0},
    {"208 stick", 208, 2, false, 50, 0, 0, 951, {{0, 2}}, true, "", -1, 0, 99, 0},
    {"208 caution", 208, 2, false, 50, 0, 0, 650, {}, true, "", 0, 0, 99, 3},
    {"209 649", 209, 3, false, 50, 0, 0, 649, {}, false, "", 1, 0, 99, 0},
    {"209 caution", 209, 3, false, 50, 0, 0, 650, {}, true, "", 0, 0, 99, 3},
    // No rows for other attacks.
    {"210", 210, 3, false, 50, 0, 0, 0, {}, false, "", 1, 0, 99, 0},
};

class BixCpuFollowUpTest : public BixCpuTest {};

TEST_F(BixCpuFollowUpTest, TheRowOfTheOwnActionAnswers) {
  for (const FollowUpCase& c : kFollowUpCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Place(c.ahead);
    Enter(P1(), c.action);
    const bool ownAirborne = c.action >= 207 && c.action <= 209;
    P1().y = ownAirborne ? -70 : 0;
    P2().y = c.opponentAirborne ? -40 : 0;
    P1().hitResult = c.hitResult;
    P1().heat = c.heat;
    P1().power = c.power;
    P1().cpuTimerA = 10;
    // Heat over 500 gives the heat release cancel its draw first.
    const Draws release = c.heat > 500 ? Draws{{99, 100}} : Draws{};
    Draws draws = kQuietGuard + release + Draws{{24, 100}, {c.roll, 1000}} + c.rowDraws;
    if (!c.matched) draws = draws + QuietTail(1);
    Think(draws);
    EXPECT_EQ(P1().cpuRoll, c.roll);
    ExpectInput(c.buttons, c.stickX, c.stickY, c.command);
    EXPECT_EQ(P1().cpuPlan, c.plan);
    EXPECT_EQ(P1().cpuTimerA, 9);
  }
}

TEST_F(BixCpuLevelTest, TheFollowUpChanceAndItsConditions) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    Place(50);
    Enter(P1(), 200);
    P1().hitResult = 3;
    P1().cpuTimerA = 10;
    Think(kQuietGuard + Draws{{25 * level - 1, 100}, {350, 1000}});
    ExpectInput("A", 0, 1, CommandNone);
    if (level < 4) {
      // Failing the chance: no roll, the approach's chance and the rest.
      Think(kQuietGuard + Draws{{25 * level, 100}} + QuietTail(level));
      ExpectInput("", 1, 0, CommandNone);
    }
    // Still in hit-stop, or a plan 1 or 2 running: no follow-up. Plan 1 draws
    // its chance first.
    P1().hitStop = 1;
    Think(kQuietGuard + QuietTail(level));
    P1().hitStop = 0;
    P1().cpuPlan = 1;
    Think(kQuietGuard + Draws{{0, 100}} + QuietTail(level));
    EXPECT_EQ(P1().cpuPlan, 1);
    // A sub-object struck (5) counts as contact, neither clean nor guarded.
    P1().cpuPlan = 0;
    P1().hitResult = 5;
    Think(kQuietGuard + Draws{{0, 100}, {350, 1000}});
    ExpectInput("A", 0, 1, CommandNone);
  }
}

// --- Approach and anti-air ---

struct ApproachCase {
  const char* name;
  double ownY;
  double ownVy;
  double opponentY;
  double opponentVy;
  uint16_t opponentAction;
  double ahead;
  double heat;
  uint8_t maxMode;
  int16_t power;
  int32_t plan;
  int roll;
  bool matched;
  std::string buttons;
  int stickX;
  int stickY;
  int command;
};

const ApproachCase kApproachCases[] = {
    // Both on the ground.
    {"throw", 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 4, true, "C", -1, 0, 99},
    {"crouching A", 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 5, true, "A", 0, 1, 99},
    {"A", 0, 0, 0, 0, 0, 59, 0, 0, 0, 0, 29, true, "A", 0, 0, 99},
    {"crouching B", 0, 0, 0, 0, 0, 139, 0, 0, 0, 0, 14, true, "B", 0, 1, 99},
    {"B", 0, 0, 0, 0, 0, 119, 0, 0, 0, 0, 19, true, "B", 0, 0, 99},
    {"crouching C at 38", 0, 0, 0, 0, 0, 81, 0, 0, 0, 0, 38, true, "C", 0, 1, 99},
    {"crouching C at 39", 0, 0, 0, 0, 0, 119, 0, 0, 0, 0, 39, true, "C", 0, 1, 99},
    {"crouching C", 0, 0, 0, 0, 0, 99, 0, 0, 0, 0, 36, true, "C", 0, 1, 99},
    {"30", 0, 0, 0, 0, 0, 149, 0, 0, 0, 0, 41, true, "", 0, 0, 30},
    {"40 gives nothing", 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 40, false, "", 1, 0, 99},
    {"a lying opponent", 0, 0, 0, 0, kActionLying, 30, 0, 0, 0, 0, 0, false, "", 1, 0, 99},
    // The opponent rising.
    {"back jump", 0, 0, -119, -1, 4, 79, 0, 0, 0, 0, 9, true, "", -1, -1, 99},
    {"anti-air B", 0, 0, -99, -1, 4, 119, 0, 0, 0, 0, 14, true, "B", 0, 1, 99},
    {"anti-air super", 0, 0, -110, -1, 4, 79, 0, 0, 2000, 0, 16, true, "", 0, 0, 121},
    {"no power", 0, 0, -110, -1, 4, 79, 0, 0, 1999, 0, 16, false, "", 1, 0, 99},
    {"neither rising nor falling", 0, 0, -50, 0, 4, 50, 0, 0, 0, 0, 0, false, "", 1, 0, 99},
    // The opponent falling.
    {"20 with heat", 0, 0, -100, 1, 9, 79, 501, 0, 0, 0, 10, true, "", 0, 0, 20},
    {"20 in maxMode", 0, 0, -100, 1, 9, 79, 0, 1, 0, 0, 10, true, "", 0, 0, 20},
    {"20 without heat", 0, 0, -100, 1, 9, 79, 500, 0, 0, 0, 5, true, "", 0, 0, 20},
    {"not at 6 without heat", 0, 0, -100, 1, 9, 79, 500, 0, 0, 0, 6, false, "", 1, 0, 99},
    {"falling B", 0, 0, -100, 1, 9, 139, 0, 0, 0, 0, 14, true, "B", 0, 1, 99},
    {"falling super", 0, 0, -149, 1, 9, 119, 0, 0, 2000, 0, 16, true, "", 0, 0, 121},
    // In the air, the opponent on the ground.
    {"air B", -99, 0, 0, 0, 0, 69, 0, 0, 0, 0, 199, true, "B", 0, 0, 99},
    {"air C falling", -70, 1, 0, 0, 0, 79, 0, 0, 0, 0, 201, true, "C", 0, 0, 99},
    {"air C rising", -70, -1, 0, 0, 0, 79, 0, 0, 0, 0, 219, false, "", 1, 0, 99},
    {"dive", -141, 0, 0, 0, 0, 79, 0, 0, 0, 0, 9, true, "C", 0, 1, 99},
    {"cautious", -99, 0, 0, 0, 0, 50, 0, 0, 0, 3, 0, false, "", 1, 0, 99},
    // Both in the air.
    {"air 20 heat ready", -100, 0, -150, 0, 9, 79, 500, 0, 0, 0, 25, true, "", 0, 0, 20},
    {"air 20 not ready", -100, 0, -150, 0, 9, 79, 499, 0, 0, 0, 25, false, "", 1, 0, 99},
    {"air B up", -100, 0, -170, 0, 9, 139, 0, 0, 0, 0, 109, true, "B", 0, 0, 99},
    {"air C down", -100, 0, -20, 0, 9, 119, 0, 0, 0, 0, 119, true, "C", 0, 0, 99},
    {"air dive", -160, 0, -10, 0, 9, 79, 0, 0, 0, 0, 129, true, "C", 0, 1, 99},
};

class BixCpuApproachTest : public BixCpuTest {};

TEST_F(BixCpuApproachTest, TheRowOfTheSituationAnswers) {
  for (const ApproachCase& c : kApproachCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Place(c.ahead);
    Enter(P1(), c.ownY < 0 ? kActionFall : kActionStand);
    Enter(P2(), c.opponentAction);
    P1().y = c.ownY;
    P1().vy = c.ownVy;
    P2().y = c.opponentY;
    P2().vy = c.opponentVy;
    P1().heat = c.heat;
    P1().maxMode = c.maxMode;
    P1().power = c.power;
    P1().cpuPlan = c.plan;
    P1().cpuTimerA = 10;
    // Heat over 500 or maxMode gives the heat release cancel its draw first.
    const Draws release = c.heat > 500 || c.maxMode ? Draws{{99, 100}} : Draws{};
    Draws draws = kQuietGuard + release + Draws{{24, 100}, {c.roll, 1000}};
    if (!c.matched) draws = draws + Draws{{999, 1000}, {99, 100}};
    Think(draws);
    EXPECT_EQ(P1().cpuRoll, c.roll);
    ExpectInput(c.buttons, c.stickX, c.stickY, c.command);
  }
}

// --- Dash-in, movement, walking ---

TEST_F(BixCpuLevelTest, TheDashInIsWrittenOnlyWhenCloseAndEndsThePassEitherWay) {
  for (const int level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Fresh();
    Level(level);
    const Draws approach = level == 4 ? Draws{{99, 100}, {999, 1000}} : Draws{{99, 100}};
    for (uint16_t reeling : {uint16_t{150}, uint16_t{155}, uint16_t{50}, uint16_t{58}}) {
      SCOPED_TRACE(reeling);
      Enter(P2(), reeling);
      Place(99);
      Think(kQuietGuard + approach + Draws{{level - 1, 100}});
      EXPECT_EQ(P1().command, CommandDoubleTapRight);
      PlaceFacingLeft(99);
      Think(kQuietGuard + approach + Draws{{level - 1, 100}});
      EXPECT_EQ(P1().command, CommandDoubleTapLeft);
      // Too far: nothing written, and nothing drawn after it.
      Place(100);
      P1().cpuTimerA = 10;
      Think(kQuietGuard + approach + Draws{{0, 100}});
      ExpectInput("", 0, 0, CommandNone);
      // The chance failing: on to movement and the walk.
      Place(99);
      Think(kQuietGuard + approach + Draws{{level, 100}, {999, 1000}, {99, 100}});
      ExpectInput("", 1, 0, CommandNone);
      P1().cpuTimerA = 0;
    }
    // Not for a guard past 155 or a reaction past 58.
    for (uint16_t other : {uint16_t{156}, uint16_t{59}}) {
      Enter(P2(), other);
      Place(99);
      P1().cpuTimerA = 10;
      Think(kQuietGuard + approach + Draws{{999, 1000}, {99, 100}});
      ExpectInput("", 1, 0, CommandNone);
    }
  }
}

TEST_F(BixCpuTest, TheRareJumpPlanAndTheHops) {
  Place(300);
  Think(kQuietGuard + Draws{{99, 100}, {1, 1000}});
  EXPECT_EQ(P1().cpuPlan, 4);
  ExpectInput("", 0, 0, CommandNone);
  P1().cpuPlan = 0;
  // A hop check: the plan, then a jump up when far.
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {7, 100}, {1, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);
  ExpectInput("", 0, -1, CommandNone);
  Place(50);
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {8, 100}, {1, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 0, -1, CommandNone);
  // Between 100 and 140 the forward jump needs no draw.
  Place(120);
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {8, 100}});
  ExpectInput("", 1, -1, CommandNone);
  PlaceFacingLeft(120);
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {8, 100}});
  ExpectInput("", -1, -1, CommandNone);
  // At 90 no hop fits: the walk follows.
  Place(90);
  P1().cpuTimerB = 10;
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {0, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);
  ExpectInput("", -1, 0, CommandNone);
  // In the air no hop.
  Enter(P1(), kActionFall);
  P1().y = -30;
  Think(kQuietGuard + Draws{{99, 100}, {2, 1000}, {1, 100}, {8, 100}});
  ExpectInput("", -1, 0, CommandNone);
}

// The draws of the walk after an empty pass on the ground at level 1.
const Draws kBeforeWalk = kQuietGuard + Draws{{99, 100}, {999, 1000}, {99, 100}};

TEST_F(BixCpuTest, WalkingTimersRunDownAndRightHasPriority) {
  Place(100);
  P1().cpuTimerA = 20;
  P1().cpuTimerB = 5;
  Think(kBeforeWalk);
  ExpectInput("", 1, 0, CommandNone);
  EXPECT_EQ(P1().cpuTimerA, 19);
  EXPECT_EQ(P1().cpuTimerB, 4);
  P1().cpuTimerA = 0;
  Think(kBeforeWalk);
  ExpectInput("", -1, 0, CommandNone);
  EXPECT_EQ(P1().cpuTimerB, 3);
}

TEST_F(BixCpuTest, AtAWallAWalkIsCutToFifteenTicks) {
  struct Case {
    const char* name;
    double x;
    double opponentX;
    bool timerA;
    int32_t before;
    int32_t after;
  };
  const Case cases[] = {
      {"left wall, walking right", 20, 100, true, 20, 15},
      {"left wall at 17", 20, 100, true, 17, 15},
      {"left wall at 16 (15 once counted)", 20, 100, true, 16, 15},
      {"left wall at 10", 20, 100, true, 10, 9},
      {"left wall, walking left", 20, 100, false, 40, 15},
      {"right wall", 619, 500, false, 30, 15},
      {"far apart counts as a wall", 100, 390, true, 30, 15},
      {"away from the walls", 240, 300, true, 30, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    P1().x = c.x;
    P2().x = c.opponentX;
    P1().facing = c.opponentX > c.x ? 1 : -1;
    P1().cpuTimerA = c.timerA ? c.before : 0;
    P1().cpuTimerB = c.timerA ? 0 : c.before;
    Think(kBeforeWalk);
    EXPECT_EQ(c.timerA ? P1().cpuTimerA : P1().cpuTimerB, c.after);
    EXPECT_EQ(P1().stickX, c.timerA ? 1 : -1);
  }
}

TEST_F(BixCpuTest, NewWalksAwayWhenCloseThenMostlyToward) {
  struct Case {
    const char* name;
    bool facingRight;
    double ahead;
    Draws walk;
    int32_t timerA;
    int32_t timerB;
  };
  const Case cases[] = {
      {"close: away, then toward", true, 59, {{39, 100}, {10, 200}, {79, 100}, {5, 200}}, 35, 40},
      {"close: away twice", true, 59, {{39, 100}, {10, 200}, {80, 100}, {5, 200}}, 0, 35},
      {"not close enough to back off", true, 60, {{0, 100}, {79, 100}, {199, 200}}, 229, 0},
      {"no back-off", true, 10, {{40, 100}, {0, 100}, {0, 200}}, 30, 0},
      {"facing left: away is right", false, 59, {{39, 100}, {10, 200}, {79, 100}, {5, 200}}, 40, 35},
      {"facing left: away twice", false, 100, {{39, 100}, {99, 100}, {7, 200}}, 37, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.facingRight) {
      Place(c.ahead);
    } else {
      PlaceFacingLeft(c.ahead);
    }
    P1().cpuTimerA = 0;
    P1().cpuTimerB = 1;  // counted down to 0 first: new timers this pass
    Think(kBeforeWalk + c.walk);
    EXPECT_EQ(P1().cpuTimerA, c.timerA);
    EXPECT_EQ(P1().cpuTimerB, c.timerB);
    // The new walk starts on the next pass.
    ExpectInput("", 0, 0, CommandNone);
  }
}

// --- The shared pieces on a class of their own ---

TEST_F(BixCpuTest, RowsTakeTheFirstMatchAndTheirBandsIncludeBothEnds) {
  Place(50);
  const cpu::Row rows[] = {
      {.lo = 10, .hi = 19, .aheadBelow = 40, .button = cpu::kA},
      {.lo = 10, .hi = 19, .button = cpu::kB},
      {.lo = 20, .hi = 29, .hiWhen = cpu::kClean, .hiElse = 24, .button = cpu::kC},
  };
  const cpu::Distances d = cpu::Measure(P1());
  EXPECT_EQ(d.ahead, 50);
  EXPECT_FALSE(cpu::RowMatches(P1(), rows[0], 10, d));  // too far
  EXPECT_TRUE(cpu::RowMatches(P1(), rows[1], 10, d));
  EXPECT_TRUE(cpu::RowMatches(P1(), rows[1], 19, d));
  EXPECT_FALSE(cpu::RowMatches(P1(), rows[1], 20, d));
  EXPECT_FALSE(cpu::RowMatches(P1(), rows[1], 9, d));
  P1().hitResult = 2;
  EXPECT_TRUE(cpu::RowMatches(P1(), rows[2], 24, d));
  EXPECT_FALSE(cpu::RowMatches(P1(), rows[2], 25, d));
  P1().hitResult = 3;
  EXPECT_TRUE(cpu::RowMatches(P1(), rows[2], 29, d));
  EXPECT_TRUE(cpu::RowsApply(P1(), rows, 15, d));
  EXPECT_EQ(P1().pressed[1], 1);
  EXPECT_EQ(P1().pressed[0], 0);
  EXPECT_FALSE(cpu::RowsApply(P1(), rows, 30, d));
  // Fractions count: 39.5 is below 40.
  Place(39.5);
  EXPECT_TRUE(cpu::RowMatches(P1(), rows[0], 10, cpu::Measure(P1())));
}

// --- A long fight, computer against computer ---

class BixCpuFight : public BixBattleTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Levels, BixCpuFight, ::testing::Values(1, 2, 3, 4));

TEST_P(BixCpuFight, TwoComputerBixFightOnAndARecordingPlaysBackTheSame) {
  const int level = GetParam();
  BixFighters(level);
  SceneMake();
  ctx->frameParity = 0;
  ctx->gameMode = GameMode::Replay;
  ctx->replayMode = ReplayMode::Record;
  ASSERT_EQ(ctx->replayFile.OpenWrite("replay\\cpu.rep"), 1);
  ReplayHeaderWrite(ctx->replayFile, ReplayHeader{});
  host::Srand(static_cast<uint32_t>(1000 + level));

  constexpr int kFrames = 600;  // the round is called by frame 160
  using Hashes = std::vector<std::pair<uint64_t, uint64_t>>;
  Hashes recorded;
  std::set<uint16_t> actions[2];
  std::set<int32_t> plans;
  double reach[2][2] = {{640, 0}, {640, 0}};  // lowest and highest x
  bool airborne = false;
  bool fighting = false;
  for (int f = 0; f < kFrames; ++f) {
    ASSERT_EQ(Frame(), kSceneBattle) << f;
    fighting = fighting || (ctx->roundPhase == 0 && ctx->roundOver == 0);
    for (int side = 0; side < 2; ++side) {
      const CharacterBase& c = *slots[side];
      ASSERT_LT(c.frame, c.FrameCount(c.action)) << "action " << c.action << " frame " << f;
      ASSERT_GE(c.x, 20);
      ASSERT_LE(c.x, 619);
      actions[side].insert(c.action);
      reach[side][0] = std::min(reach[side][0], c.x);
      reach[side][1] = std::max(reach[side][1], c.x);
      airborne = airborne || (fighting && c.y < 0);
      plans.insert(c.cpuPlan);
    }
    recorded.emplace_back(FightHash(*slots[0]), FightHash(*slots[1]));
  }
  Frame({DIK_ESCAPE});
  ASSERT_EQ(Frame(), kSceneReplayMenu);

  // The fight went on: both walked, someone jumped, and plans were made.
  EXPECT_TRUE(fighting);
  for (int side = 0; side < 2; ++side) {
    EXPECT_TRUE(actions[side].count(kActionWalkForward) || actions[side].count(kActionWalkBack)) << side;
    EXPECT_GT(reach[side][1] - reach[side][0], 40) << side;
  }
  EXPECT_TRUE(airborne);
  EXPECT_GE(plans.size(), 2u);

  // Played back from the same C-library generator state: the computer's
  // plans come from the stream, but its guard is a C-library draw outside
  // it, so only the same generator state meets the same guards.
  ctx->BattleReset();
  ctx->frameParity = 0;
  BixFighters(level);
  SceneMake();
  ctx->gameMode = GameMode::Replay;
  ctx->replayMode = ReplayMode::Play;
  ASSERT_GT(ctx->replayFile.OpenRead("replay\\cpu.rep"), 0u);
  ctx->replayVersion = ReplayHeaderRead(ctx->replayFile).version;
  host::Srand(static_cast<uint32_t>(1000 + level));
  for (size_t f = 0; f < recorded.size(); ++f) {
    ASSERT_EQ(Frame(), kSceneBattle) << f;
    ASSERT_EQ(std::make_pair(FightHash(*slots[0]), FightHash(*slots[1])), recorded[f]) << "frame " << f;
  }
}

}  // namespace
