// Brustelk's computer player. Each pass is driven by a replay stream of
// chosen words, so a test sets every draw the pass makes; that the stream
// is used up exactly (no word left, none missing) shows the pass drew as
// often as the rules say and stopped where they say.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "characters/brustelk/character_brustelk.h"
#include "host/host.h"
#include "support/class_rig.h"

namespace brustelk_test::cpu_player {
namespace {

// The end of a pass in which nothing fired, with both on the ground, the
// opponent standing 160 ahead and no walk running: the neutral game's
// chance (at level 4 also its roll, and the draw of the row that weighs
// the distance), no jump plan, no hop, then a new walk toward the opponent
// of 40 ticks.
Draws QuietTail(int level) {
  Draws d = {{99, 100}};
  if (99 < 25 * level) d = d + Draws{{999, 1000}, {319, 320}};
  return d + Draws{{999, 1000}, {99, 100}, {99, 100}, {0, 100}, {10, 200}};
}

// Two brustelk characters made as the roster makes them, without their
// data: the computer player reads and writes fields only.
class BrustelkCpuTest : public ClassRig<CharacterBrustelk, kBrustelkProfile> {
 protected:
  void SetUp() override {
    ClassRig::SetUp();
    Fresh(1);
  }
  // New characters at the level for player 1, placed as at the start.
  void Fresh(int level) {
    FightersUnloaded();
    for (CharacterBase* c : slots) c->cpuControlled = 1;
    Level(level);
    Place(160);
  }
};

constexpr int kLevels[] = {1, 2, 3, 4};

TEST_F(BrustelkCpuTest, QuietPassesGettingUpAndHitStun) {
  {
    SCOPED_TRACE("AQuietPassWalksTowardTheOpponent");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      P1().stickX = 1;
      P1().pressed[2] = 1;
      P1().command = 22;
      Think(kQuietGuard + QuietTail(level));
      ExpectInput("", 0, 0, CommandNone);
      EXPECT_EQ(P1().cpuTimerA, 40);
      EXPECT_EQ(P1().cpuTimerB, 0);
      // The walk then runs without a draw beyond the guard intent's and the
      // rules before it.
      Think(kQuietGuard + Draws{{99, 100}} +
            (level == 4 ? Draws{{999, 1000}, {319, 320}} : Draws{}) + Draws{{999, 1000}, {99, 100}});
      EXPECT_EQ(P1().stickX, 1);
      EXPECT_EQ(P1().cpuTimerA, 39);
    }
  }
  {
    SCOPED_TRACE("NothingWhileTheOpponentGetsUp");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      P1().cpuPlan = 6;
      P1().hitResult = 3;
      Enter(P2(), kActionGetUp);
      Think(kQuietGuard);
      ExpectInput("", 0, 0, CommandNone);
      EXPECT_EQ(P1().cpuPlan, 6);
    }
  }
  {
    SCOPED_TRACE("InAHitItPicksAPlanASideAndARecovery");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      Place(100);
      P1().y = -50;
      Enter(P1(), 59);
      // Cautious below 8L; left below 50; the second recovery draw decides.
      Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {0, 240}, {99, 320}});
      EXPECT_EQ(P1().cpuPlan, 3);
      EXPECT_EQ(P1().stickX, -1);
      EXPECT_EQ(P1().pressed[3], 1);
      Think(kQuietGuard + Draws{{8 * level, 100}, {50, 100}, {0, 240}, {100, 320}});
      EXPECT_EQ(P1().cpuPlan, 0);
      EXPECT_EQ(P1().stickX, 1);
      EXPECT_EQ(P1().pressed[3], 0);
    }
  }
}



TEST_F(BrustelkCpuTest, FollowUpsAfterAConnectedNormal) {
  // Its normals connected: a roll picks the follow-up by the own action.
  {
    SCOPED_TRACE("FollowUpsAfterAConnectedNormal");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      const int chance = 25 * level - 1;  // the follow-up's chance just holds
      struct Case {
        const char* name;
        uint16_t own;
        int32_t hit;
        double heat;
        int16_t power;
        double ahead;
        Draws draws;  // after the chance
        std::string buttons;
        int stickY;
        int command;
        int32_t plan;
        bool goesOn = false;  // no row fires: the neutral game follows
      } cases[] = {
          {"203 heat, upgraded", 203, 3, 600, 0, 160, {{100, 1000}, {0, 3}}, "", 0, 12, 0},
          {"203 heat, not upgraded", 203, 3, 600, 0, 160, {{100, 1000}, {1, 3}}, "", 0, 10, 0},
          {"203 no heat, no draw", 203, 3, 0, 0, 160, {{100, 1000}}, "", 0, 10, 0},
          {"203 super", 203, 3, 0, 1000, 50, {{420, 1000}, {1, 2}}, "", 0, 101, 0},
          {"203 guarded, no super", 203, 2, 0, 1000, 50, {{420, 1000}}, "", 0, 99, 0, true},
          {"200 run in", 200, 3, 0, 0, 160, {{750, 1000}, {0, 1}}, "", 0, 99, 6},
          {"201 run in from afar", 201, 3, 0, 0, 150, {{800, 1000}, {0, 1}}, "", 0, 99, 8},
          {"201 run in", 201, 3, 0, 0, 100, {{800, 1000}, {0, 1}}, "", 0, 99, 6},
          {"204 jump in", 204, 3, 0, 0, 160, {{800, 1000}, {0, 1}}, "", 0, 99, 5},
          {"231 from afar", 231, 3, 0, 0, 150, {{800, 1000}, {0, 3}}, "", 0, 99, 8},
          {"231 no plan", 231, 3, 0, 0, 150, {{800, 1000}, {2, 3}}, "", 0, 99, 0},
          {"200 guarded, then C", 200, 2, 0, 0, 45, {{350, 1000}, {29, 100}}, "AC", 1, 99, 0},
          {"200 guarded, A only", 200, 2, 0, 0, 45, {{350, 1000}, {30, 100}}, "A", 0, 99, 0},
          {"202 heat, upgraded", 202, 3, 600, 0, 160, {{520, 1000}, {0, 2}}, "", 0, 12, 0},
          {"206 clean close", 206, 3, 0, 0, 80, {{200, 1000}, {1, 2}}, "", 0, 21, 0},
          {"209 cautious", 209, 3, 0, 0, 160, {{700, 1000}}, "", 0, 99, 3},
          {"207 then cautious", 207, 3, 0, 0, 160, {{700, 1000}, {0, 4}}, "", 0, 99, 3},
      };
      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.ahead);
        Enter(P1(), c.own);
        P1().hitResult = c.hit;
        P1().heat = c.heat;
        P1().power = c.power;
        P1().cpuPlan = 0;
        P1().cpuTimerA = 5;  // a walk runs: no walk draws
        // With heat the heat release's draw comes first (no guard to cancel).
        const Draws neutral = Draws{{99, 100}} + (level == 4 ? Draws{{999, 1000}, {319, 320}} : Draws{}) +
                              Draws{{999, 1000}, {99, 100}};
        Think(kQuietGuard + (c.heat > 500 ? Draws{{99, 100}} : Draws{}) + Draws{{chance, 100}} + c.draws +
              (c.goesOn ? neutral : Draws{}));
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(P1().stickY, c.stickY);
        EXPECT_EQ(P1().command, c.command);
        EXPECT_EQ(P1().cpuPlan, c.plan);
      }
    }
  }
  // A roll of exactly 200 after 201 falls between its rows: the neutral game
  // follows.
  {
    SCOPED_TRACE("ARollBetweenTheRowsLeavesItToTheNeutralGame");
    Fresh(4);
    Enter(P1(), 201);
    P1().hitResult = 3;
    Think(kQuietGuard + Draws{{0, 100}, {200, 1000}} + QuietTail(4));
    ExpectInput("", 0, 0, CommandNone);
    EXPECT_EQ(P1().cpuRoll, 999);
  }
}


TEST_F(BrustelkCpuTest, AroundJustGuards) {
  // A counter out of the just guard writes 3 into the A byte: the move
  // selection does not take it for a press, so brustelk only crouches.
  {
    SCOPED_TRACE("TheLongJustGuardCounterOnlyCrouches");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      Place(100);
      Enter(P1(), kActionJustGuardStand);
      Enter(P2(), 201);
      Think(kQuietGuard + Draws{{3 * level - 1, 100}});
      EXPECT_EQ(P1().pressed[0], 3);
      EXPECT_EQ(P1().stickY, 1);
      EXPECT_EQ(P1().command, CommandNone);
    }
  }
  {
    SCOPED_TRACE("SpecialsOutOfAJustGuard");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      Place(50);
      Enter(P1(), kActionJustGuardCrouch);
      P1().heat = 600;
      Think(kQuietGuard + Draws{{3 * level - 1, 100}});
      EXPECT_EQ(P1().command, 12);
      Think(kQuietGuard + Draws{{3 * level, 100}, {3 * level + 1, 100}});
      EXPECT_EQ(P1().command, 72);
      Think(kQuietGuard + Draws{{99, 100}, {99, 100}, {0, 100}, {0, 1}});
      EXPECT_EQ(P1().command, 20);
      // Far off, the slams by chance of the level alone.
      Place(200);
      Think(kQuietGuard + Draws{{level - 1, 100}, {1, 2}});
      EXPECT_EQ(P1().command, 71);
    }
  }
  {
    SCOPED_TRACE("AnsweringTheOpponentsJustGuard");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      Place(80);
      Enter(P2(), kActionJustGuardStand);
      P1().power = 2000;
      Think(kQuietGuard + Draws{{15 * level - 1, 100}, {14, 100}, {0, 1}});
      EXPECT_EQ(P1().command, 101);
      EXPECT_EQ(P1().cpuRoll, 14);
      // In the air it gets ready to just guard the answer.
      P1().y = -60;
      Think(kQuietGuard + Draws{{0, 100}, {19, 100}});
      EXPECT_EQ(P1().cpuPlan, 2);
      EXPECT_EQ(P1().command, CommandNone);
    }
  }
}



TEST_F(BrustelkCpuTest, ReleasesAndRunsIn) {
  {
    SCOPED_TRACE("AHeatReleaseCancelsAGuardedSpecial");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      Place(60);
      Enter(P2(), 151);
      P1().heat = 600;
      for (const uint16_t own : {250, 251, 252, 270, 271, 272}) {
        SCOPED_TRACE(own);
        Enter(P1(), own);
        Think(kQuietGuard + Draws{{8 * level - 1, 100}});
        EXPECT_EQ(P1().command, 52);
      }
    }
  }
  // The run-in plans ask for the run toward the opponent and let the rules
  // go on; a hit or a guard drops them.
  {
    SCOPED_TRACE("TheRunInPlansRunTowardTheOpponent");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      for (const int32_t plan : {5, 6, 8}) {
        SCOPED_TRACE(plan);
        Place(160);
        P1().cpuPlan = plan;
        P1().cpuTimerA = 5;
        Think(kQuietGuard + Draws{{99, 100}} + (level == 4 ? Draws{{999, 1000}, {319, 320}} : Draws{}) +
              Draws{{999, 1000}, {99, 100}});
        EXPECT_EQ(P1().command, CommandDoubleTapRight);
        EXPECT_EQ(P1().cpuPlan, plan);
      }
      Enter(P1(), 151);
      P1().cpuPlan = 6;
      P1().frameTimer = 1;
      Think(kQuietGuard + Draws{{99, 100}} + (level == 4 ? Draws{{999, 1000}, {319, 320}} : Draws{}) +
            Draws{{999, 1000}, {99, 100}});
      EXPECT_EQ(P1().cpuPlan, 0);
    }
  }
  {
    SCOPED_TRACE("ItRunsInOnAGuardingOrReelingOpponent");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      for (const uint16_t opponent : {150, 155, 50, 58}) {
        SCOPED_TRACE(opponent);
        Place(200);
        Enter(P2(), opponent);
        P2().frameTimer = 1;
        Think(kQuietGuard + Draws{{99, 100}} + (level == 4 ? Draws{{999, 1000}, {319, 320}} : Draws{}) +
              Draws{{3 * level - 1, 100}});
        EXPECT_EQ(P1().command, CommandDoubleTapRight);
      }
    }
  }
}


TEST_F(BrustelkCpuTest, JumpsAndHops) {
  {
    SCOPED_TRACE("TheJumpPlanJumpsAndDashesThroughTheAir");
    Fresh(1);
    P1().cpuPlan = 4;
    P1().cpuTimerA = 5;
    // On the ground the stick draw, then the rules go on.
    Think(kQuietGuard + Draws{{0, 2}, {99, 100}, {999, 1000}, {99, 100}});
    EXPECT_EQ(P1().stickY, -1);
    EXPECT_EQ(P1().stickX, 1);  // the walk wrote over the drawn stick
    // In the jump: the air dash toward its side, and the pass ends.
    Enter(P1(), kActionJumpForward);
    P1().y = -30;
    Think(kQuietGuard + Draws{{0, 2}});
    ExpectInput("", 0, 0, CommandDoubleTapRight);
    // Landed, the plan goes on: it has no end of its own.
    Enter(P1(), kActionLanding);
    P1().y = 0;
    Think(kQuietGuard + Draws{{1, 2}, {99, 100}, {999, 1000}, {99, 100}});
    EXPECT_EQ(P1().cpuPlan, 4);
    EXPECT_EQ(P1().stickY, -1);
  }
  {
    SCOPED_TRACE("MovementSetsTheRareJumpPlanOrHops");
    for (const int level : kLevels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      Fresh(level);
      const Draws neutral = Draws{{99, 100}} + (level == 4 ? Draws{{999, 1000}, {319, 320}} : Draws{});
      Think(kQuietGuard + neutral + Draws{{1, 1000}});
      EXPECT_EQ(P1().cpuPlan, 4);
      EXPECT_EQ(P1().stickY, 0);
      // A hop: cautious below 8L, then between 120 and 170 ahead a forward
      // jump without a further draw.
      P1().cpuPlan = 0;
      Place(150);
      Think(kQuietGuard + neutral + Draws{{2, 1000}, {1, 100}, {8 * level - 1, 100}});
      EXPECT_EQ(P1().cpuPlan, 3);
      ExpectInput("", 1, -1, CommandNone);
    }
  }
}



// In the air with the opponent on the ground far off, the row that weighs
// the distance draws first: the farther, the likelier the air mine.
TEST_F(BrustelkCpuTest, AirMinesWeighTheDistance) {
  Level(4);
  Place(200);
  P1().y = -80;
  Think(kQuietGuard + Draws{{0, 100}, {300, 1000}, {129, 320}, {1, 2}});
  EXPECT_EQ(P1().command, 31);
  Think(kQuietGuard + Draws{{0, 100}, {300, 1000}, {130, 320}, {999, 1000}, {99, 100}, {99, 100}, {0, 100},
                            {10, 200}});
  EXPECT_EQ(P1().command, CommandNone);
}

}  // namespace
}  // namespace brustelk_test::cpu_player

namespace brustelk_test::cpu_player {
namespace {

// Over a computer fight on the placeholder data the computer gives only the
// codes its rules write: never the secret super's, nor the spinning
// supers'.
TEST_F(BrustelkCpuTest, TheCommandsItGivesInAComputerFight) {
  const std::set<int> given = ComputerFightCodes();
  const std::set<int> allowed = {CommandNone, 0,  1,  10, 11, 12,  20,  21,  22,  30,  31,
                                 32,          52, 70, 71, 72, 100, 101, 102, 110, 111, 112};
  for (const int code : given) EXPECT_TRUE(allowed.count(code)) << "code " << code;
  EXPECT_GE(given.size(), 6u);
}

}  // namespace
}  // namespace brustelk_test::cpu_player
