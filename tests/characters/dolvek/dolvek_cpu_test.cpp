// Dolvek's computer player. Each pass is driven by a replay stream of chosen
// words, so a test sets every draw the pass makes; that the stream is used
// up exactly (no word left, none missing) shows the pass drew as often as
// the rules say and stopped where they say. Then the codes it gives over a
// computer fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "character/cpu_dolvek.h"
#include "context/game_context.h"
#include "datakit/data_folder.h"
#include "host/host.h"
#include "support/dolvek_rig.h"

namespace {

// The guard intent's three draws, none holding back.
const Draws kQuiet = {{999, 1000}, {1999, 2000}, {999, 1000}};

// Two dolvek characters made as the roster makes them, without their data:
// the computer player reads and writes fields only.
class DolvekCpuTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    FightersUnloaded();
    for (CharacterBase* c : slots) {
      c->cpuControlled = 1;
      c->cpuLevel = 1;
    }
    Place(160);
  }
  // Both on the ground and free.
  void Place(double ahead, double x = 240) {
    ClassRigBase::Place(ahead, x);
    P1().action = P2().action = kActionStand;
    P1().frameTimer = 0;
  }
};

TEST_F(DolvekCpuTest, TheGuardImpulsesByLevelFootingAndPlan) {
  // The opponent getting up: nothing but the three guard draws.
  struct Case {
    const char* name;
    int level;
    double y;
    int32_t plan;
    uint16_t action;
    uint8_t throwImmune;
    Draws draws;
    int16_t backTimer;
  };
  const Case cases[] = {
      {"level 4 on the ground holds back below 100", 4, 0, 0, 0, 0, {{99, 1000}, {1999, 2000}, {999, 1000}}, 60},
      {"but not at 100", 4, 0, 0, 0, 0, {{100, 1000}, {1999, 2000}, {999, 1000}}, 0},
      {"cautious adds 400", 4, 0, 3, 0, 0, {{499, 1000}, {1999, 2000}, {999, 1000}}, 60},
      {"airborne 55 a level", 2, -50, 0, 9, 0, {{109, 1000}, {1999, 2000}, {999, 1000}}, 60},
      {"the air just guard adds 300", 1, -50, 0, 170, 0, {{354, 1000}, {1999, 2000}, {999, 1000}}, 60},
      {"the second draw: 8 a level", 1, 0, 0, 0, 0, {{999, 1000}, {7, 2000}, {999, 1000}}, 60},
      {"five times when throw immune", 1, 0, 0, 0, 1, {{999, 1000}, {39, 2000}, {999, 1000}}, 60},
      {"three times when guarding", 1, 0, 0, 151, 0, {{999, 1000}, {23, 2000}, {999, 1000}}, 60},
      {"both", 1, 0, 0, 156, 1, {{999, 1000}, {119, 2000}, {999, 1000}}, 60},
      {"the third counts while attacking", 1, 0, 0, 200, 0, {{999, 1000}, {1999, 2000}, {39, 1000}}, 60},
      {"but is drawn when free too", 1, 0, 0, 0, 0, {{999, 1000}, {1999, 2000}, {39, 1000}}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Place(160);
    Level(k.level);
    P1().y = k.y;
    P1().cpuPlan = k.plan;
    P1().action = k.action;
    P1().frameTimer = 1;  // no reaction to a hit's new frame
    P1().throwImmune = k.throwImmune;
    P2().action = kActionGetUp;
    Think(k.draws);
    EXPECT_EQ(P1().backTimer, k.backTimer);
    EXPECT_EQ(P1().command, CommandNone);
    EXPECT_EQ(Buttons(), "");
  }
}

TEST_F(DolvekCpuTest, InAHitReactionItPicksASideAndMayPressDForARecovery) {
  Level(2);
  Place(100);
  P2().y = -50;
  P1().action = 60;
  // The plan draw (16 holds at level 2), the side, then the two D draws of
  // which the second decides: 99 < 100 ahead presses D.
  Think(kQuiet + Draws{{15, 100}, {49, 100}, {0, 240}, {99, 320}});
  EXPECT_EQ(P1().cpuPlan, 3);
  EXPECT_EQ(P1().stickX, -1);
  EXPECT_EQ(Buttons(), "D");
  Think(kQuiet + Draws{{16, 100}, {50, 100}, {0, 240}, {100, 320}});
  EXPECT_EQ(P1().cpuPlan, 0);
  EXPECT_EQ(P1().stickX, 1);
  EXPECT_EQ(Buttons(), "");
  // An opponent attack in its first frames close by keeps D back.
  P2().action = 220;
  P2().frame = 2;
  Think(kQuiet + Draws{{99, 100}, {0, 100}, {0, 240}, {0, 320}});
  EXPECT_EQ(Buttons(), "");
  // Only on the first tick of a frame.
  P1().frameTimer = 1;
  P2().action = kActionGetUp;
  Think(kQuiet);
}

TEST_F(DolvekCpuTest, OutOfItsJustGuards) {
  // Standing just guard, first ticks: a quick low A close by.
  Level(1);
  Place(40);
  P1().action = kActionJustGuardStand;
  P1().frameTimer = 2;
  Think(kQuiet + Draws{{1, 100}});
  EXPECT_EQ(Buttons(), "A");
  EXPECT_EQ(P1().stickY, 1);
  // Then the specials: close and hot, the EX flip kick.
  Level(4);
  Place(90);
  P1().action = kActionJustGuardStand;
  P1().frameTimer = 6;
  P1().heat = 600;
  Think(kQuiet + Draws{{15, 100}});
  EXPECT_EQ(P1().command, 32);
  // Cold, the chance is drawn and wasted; a super when full enough.
  Place(70);
  P1().action = kActionJustGuardStand;
  P1().frameTimer = 6;
  P1().heat = 0;
  P1().power = 2000;
  Think(kQuiet + Draws{{0, 100}, {0, 100}, {99, 100}, {11, 100}, {1, 2}});
  EXPECT_EQ(P1().command, 102);
  // Farther off, the quarter circles by drawn button.
  Place(200);
  P1().action = 169;
  P1().heat = 600;
  Think(kQuiet + Draws{{3, 100}, {2, 2}});
  EXPECT_EQ(P1().command, 30);
  // The air just guard: at frame 1, the cautious plan first.
  Place(50);
  P1().y = -60;
  P2().y = -80;
  P1().action = kActionJustGuardAir;
  P1().frame = 1;
  Think(Draws{{999, 1000}, {1999, 2000}, {999, 1000}, {19, 100}});
  EXPECT_EQ(P1().cpuPlan, 3);
}

TEST_F(DolvekCpuTest, TheOpponentsJustGuardIsPunishedOrAwaited) {
  Level(4);
  Place(100);
  P2().action = kActionJustGuardStand;
  P1().heat = 600;
  // The chance (below 60), then the roll: 2 and hot gives the EX flip kick.
  Think(kQuiet + Draws{{59, 100}, {2, 100}});
  EXPECT_EQ(P1().command, 32);
  EXPECT_EQ(P1().cpuRoll, 2);
  // 13 to 16 with power: a ground super by drawn button.
  P1().power = 1000;
  Think(kQuiet + Draws{{0, 100}, {13, 100}, {2, 3}});
  EXPECT_EQ(P1().command, 102);
  // 66 and over: wait for a just guard of its own.
  Think(kQuiet + Draws{{0, 100}, {66, 100}});
  EXPECT_EQ(P1().cpuPlan, 2);
}

TEST_F(DolvekCpuTest, AHeatReleaseCutsShortAGuardedMove) {
  Level(1);
  Place(60);
  P1().heat = 600;
  P2().action = 151;
  P1().action = 232;
  P1().frameTimer = 1;
  // The chance, then the run C's own one in ten.
  Think(kQuiet + Draws{{7, 100}, {0, 10}});
  EXPECT_EQ(P1().command, 52);
  P1().action = 251;
  Think(kQuiet + Draws{{7, 100}});
  EXPECT_EQ(P1().command, 52);
}

TEST_F(DolvekCpuTest, ThePlansDashInAndStrikeOutOfTheRun) {
  Level(1);
  Place(160);
  P1().cpuPlan = 6;
  Think(kQuiet);
  EXPECT_EQ(P1().command, CommandDoubleTapRight);
  P1().action = kActionForwardDash;
  Think(kQuiet);
  EXPECT_EQ(P1().cpuPlan, 7);
  EXPECT_EQ(P1().command, CommandNone);
  Think(kQuiet);
  EXPECT_EQ(Buttons(), "A");
  // C with down out of the run; facing left the tap goes left.
  P1().cpuPlan = 17;
  Think(kQuiet);
  EXPECT_EQ(Buttons(), "C");
  EXPECT_EQ(P1().stickY, 1);
  P1().facing = -1;
  P1().action = kActionStand;
  P1().cpuPlan = 5;
  Think(kQuiet);
  EXPECT_EQ(P1().command, CommandDoubleTapLeft);
  // The jump plan: up with a drawn direction, in the jump the air dash.
  P1().facing = 1;
  P1().cpuPlan = 4;
  P1().action = kActionJumpUp;
  P1().y = -5;
  Think(kQuiet + Draws{{0, 2}});
  EXPECT_EQ(P1().command, CommandDoubleTapRight);
  EXPECT_EQ(P1().stickY, 0);
  P1().action = kActionAirDashForward;
  Think(kQuiet + Draws{{1, 2}});
  EXPECT_EQ(P1().cpuPlan, 0);
  EXPECT_EQ(P1().stickX, 0);
  // A plan is dropped in a hit; the follow-up plan once free.
  P1().cpuPlan = 9;
  P1().action = 55;
  P1().frameTimer = 1;
  P1().y = 0;
  P2().action = kActionGetUp;
  Think(kQuiet);
  EXPECT_EQ(P1().cpuPlan, 9) << "the opponent's get-up ends the pass first";
}

TEST_F(DolvekCpuTest, AConnectedStandingAIsFollowedUpByTheRoll) {
  Level(4);
  Place(60);
  P1().action = 200;
  P1().hitResult = kHitHit;
  P1().frameTimer = 1;
  // The chance (below 100 at level 4), then the roll.
  P2().y = -40;
  P2().action = 60;
  Think(kQuiet + Draws{{99, 100}, {100, 1000}});
  EXPECT_EQ(Buttons(), "B");
  P2().y = 0;
  P2().action = kActionStand;
  Think(kQuiet + Draws{{0, 100}, {250, 1000}});
  EXPECT_EQ(Buttons(), "B");
  EXPECT_EQ(P1().stickY, 1);
  // 971 and over: the jump plan, its stick drawn at once.
  Think(kQuiet + Draws{{0, 100}, {985, 1000}, {0, 2}});
  EXPECT_EQ(P1().cpuPlan, 4);
  EXPECT_EQ(P1().stickY, -1);
  EXPECT_EQ(P1().stickX, -1);
  // 601 to 970: the follow-up plan, each of four draws that gives 0
  // putting a dash-in plan over it, then the crouch draw close by.
  P1().cpuPlan = 0;
  Think(kQuiet + Draws{{0, 100}, {700, 1000}, {0, 3}, {1, 3}, {0, 3}, {2, 3}});
  EXPECT_EQ(P1().cpuPlan, 12);
  P1().cpuPlan = 0;
  Place(40);
  P1().action = 200;
  P1().frameTimer = 1;
  Think(kQuiet + Draws{{0, 100}, {700, 1000}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {0, 2}});
  EXPECT_EQ(P1().cpuPlan, 20);
  // Not while a follow-up plan holds, and not during the own hit-stop.
  P1().cpuPlan = 1;
  P2().action = kActionGetUp;
  Think(kQuiet);
}

TEST_F(DolvekCpuTest, TheNeutralRowsOnTheGroundInTheAirAndAgainstTheAir) {
  struct Case {
    const char* name;
    double ahead;
    double y;
    double opponentY;
    double opponentVy;
    uint16_t opponentAction;
    int16_t power;
    int roll;
    Draws extra;  // the row's own draw
    const char* buttons;
    int8_t stickY;
    int16_t command;
    int32_t plan;
  };
  const Case cases[] = {
      {"a low A close by", 45, 0, 0, 0, 0, 0, 14, {}, "A", 1, 99, 0},
      {"more of them at a reeling opponent", 45, 0, 0, 0, 52, 0, 29, {}, "A", 1, 99, 0},
      {"a throw try", 30, 0, 0, 0, 0, 0, 3, {}, "C", 0, 99, 0},
      {"dash in with B", 100, 0, 0, 0, 0, 0, 125, {}, "", 0, 99, 8},
      {"the quarter circle at range", 120, 0, 0, 0, 0, 0, 305, {}, "", 0, 10, 0},
      {"a dash at a guarding opponent", 130, 0, 0, 0, 152, 0, 720, {}, "", 0, 99, 5},
      {"the secret at full power", 90, 0, 0, 0, 220, 3000, 241, {}, "", 0, 92, 0},
      {"but not at 2999", 90, 0, 0, 0, 220, 2999, 241, {}, "", 0, 99, 0},
      {"a B at a falling opponent", 60, 0, -120, 1, 9, 0, 20, {}, "B", 0, 99, 0},
      {"step back from a rising one", 60, 0, -60, -1, 4, 0, 5, {}, "", -1, 99, 0},
      {"the air super at a falling one", 60, 0, -60, 1, 9, 2000, 205, {{1, 2}}, "", 0, 102, 0},
      {"an air A at a grounded opponent", 60, -50, 0, 0, 0, 0, 50, {}, "A", 0, 99, 0},
      {"the air code no move answers", 60, -100, 0, 0, 0, 0, 241, {{2, 3}}, "", 0, 112, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Level(1);
    Place(k.ahead);
    P1().y = k.y;
    P1().action = k.y < 0 ? uint16_t{kActionFall} : uint16_t{kActionStand};
    P1().power = k.power;
    P1().cpuPlan = 0;
    P2().y = k.opponentY;
    P2().vy = k.opponentVy;
    P2().action = k.opponentAction;
    // A roll no row takes goes on to the movement and a new walk.
    const bool none = k.command == 99 && k.plan == 0 && k.buttons[0] == 0 && k.stickY == 0;
    const Draws tail = none ? Draws{{999, 1000}, {99, 100}, {99, 100}, {99, 100}, {0, 200}} : Draws{};
    Think(kQuiet + Draws{{0, 100}, {k.roll, 1000}} + k.extra + tail);
    EXPECT_EQ(Buttons(), k.buttons);
    EXPECT_EQ(P1().stickY, k.stickY);
    EXPECT_EQ(P1().command, k.command);
    EXPECT_EQ(P1().cpuPlan, k.plan);
  }
}

TEST_F(DolvekCpuTest, FreeItWalksAndNowAndThenJumps) {
  Level(1);
  Place(160);
  // No neutral attack, the far back tap's draw, no jump plan, no hop; a
  // new walk: no walk away (too far anyway), toward (p below 50) for 60 +
  // the drawn length.
  Think(kQuiet + Draws{{99, 100}, {99, 100}, {999, 1000}, {99, 100}, {0, 100}, {10, 100}, {40, 200}});
  EXPECT_EQ(P1().cpuTimerA, 100);
  EXPECT_EQ(P1().cpuTimerB, 0);
  EXPECT_EQ(P1().stickX, 0) << "no stick in the tick of the choice";
  // The next tick walks on.
  Think(kQuiet + Draws{{99, 100}, {99, 100}, {999, 1000}, {99, 100}});
  EXPECT_EQ(P1().stickX, 1);
  EXPECT_EQ(P1().cpuTimerA, 99);
  // One roll in five hundred: the jump plan.
  Think(kQuiet + Draws{{99, 100}, {99, 100}, {1, 1000}});
  EXPECT_EQ(P1().cpuPlan, 4);
  // A hop forward from a middle distance.
  P1().cpuPlan = 0;
  Place(150);
  Think(kQuiet + Draws{{99, 100}, {99, 100}, {999, 1000}, {1, 100}, {99, 100}});
  EXPECT_EQ(P1().stickY, -1);
  EXPECT_EQ(P1().stickX, 1);
}

// Over a computer fight on small data, the codes the player gives are those
// its rules name.
TEST_F(DolvekCpuTest, TheCodesItGivesInAFight) {
  Fighters();
  TablesOpen();
  for (CharacterBase* c : slots) {
    c->cpuControlled = 1;
    c->cpuLevel = 4;
    c->power = 3000;
    c->heat = 600;
  }
  context->replayMode = ReplayMode::Off;
  host::Srand(5);
  const std::set<int> allowed = {0,  1,  10, 11,  12,  20,  21,  22,  30,  31,  32,
                                 52, 92, 99, 100, 101, 102, 103, 110, 111, 112};
  std::set<int> seen;
  for (int t = 0; t < 3000; ++t) {
    Run(1);
    seen.insert(P1().command);
    seen.insert(P2().command);
    if (t % 500 == 0) P1().power = P2().power = 3000;
  }
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  std::string all;
  for (int code : seen) all += std::to_string(code) + " ";
  EXPECT_GT(seen.size(), 4u) << all << " p1 " << P1().action << " p2 " << P2().action << " x " << P1().x << " " << P2().x;
}

}  // namespace
