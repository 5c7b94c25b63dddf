// Welta's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly shows the pass drew as often as the rules say and stopped
// where they say. Then the command codes a computer fight gives, all of
// them welta's.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/cpu_pass_rig.h"
#include "welta_rig.h"

namespace {

using WeltaCpuTest = CpuPassTest<WeltaRig>;

TEST_F(WeltaCpuTest, PassesOfEachLevelByTheirDraws) {
  using W = CharacterWelta;
  const CpuCase cases[] = {
      // In hit stun: the plan, the side, a draw left unused, then the press.
      {"hit stun", 1, [](W& c, W&) { c.action = 51; }, {{7, 100}, {60, 100}, {0, 240}, {100, 320}}, "D", 1, 0, 99, 3},
      // At level 1 only a neutral draw of 0 passes; level 4 always.
      {"the neutral gate at level 1 passes on 0", 1, [](W&, W& o) { o.x = 240 + 70; },
       {{0, 256}, {10, 1000}}, "A", 0, 1, 99, 0},
      {"the neutral gate at level 1 fails on 1", 1, [](W&, W& o) { o.x = 240 + 70; }, {{1, 256}, {499, 500}}, "", 1, 0,
       99, 0},
      // A hit a while ago keeps the close rules and the dash-in off.
      {"close rules off after a hit", 4, [](W& c, W& o) { c.cpuHurtCooldown = 100, o.x = 240 + 50, o.action = 150; },
       {{200, 256}, {10, 1000}, {0, 5000}, {499, 500}}, "", 1, 0, 99, 0},
      {"close rules on", 4, [](W&, W& o) { o.x = 240 + 50, o.action = 150; }, {{200, 256}, {10, 1000}}, "A", 0, 1, 99,
       0},
      {"dash in on a guard", 4, [](W&, W& o) { o.action = 150; }, {{200, 256}, {999, 1000}, {0, 5000}}, "", 0, 0, 1, 0},
      // The dash-in plan holds the pass while its wave plays out, and hops
      // in once welta is free.
      {"dash-in plan in the wave", 4, [](W& c, W&) { c.action = 263, c.cpuPlan = 5; }, {}, "", 0, 0, 99, 5},
      {"dash-in plan when free", 4, [](W& c, W&) { c.cpuPlan = 5; }, {}, "", 0, 0, 1, 5},
      {"dash-in plan done in the hop", 4, [](W& c, W&) { c.action = kActionForwardDash, c.cpuPlan = 5; }, {}, "", 0,
       0, 99, 0},
      // The standing just guard far off: A's byte of 2 is no press.
      {"just guard row g", 1, [](W& c, W& o) { c.action = 169, o.x = 240 + 110; }, {{7999, 8000}, {99, 100}, {0, 100}},
       "A(2)", 0, 0, 99, 0},
      {"just guard row k", 1, [](W& c, W&) { c.action = 169, c.power = 2500; },
       {{7999, 8000}, {0, 100}, {0, 100}}, "", 0, 0, 102, 0},
      // The wall bounce's draw over an empty range, then the pass goes on.
      {"a wall bounce at full power", 1, [](W& c, W& o) { c.power = 3000, o.action = 70; },
       {{0, 0}, {1, 256}, {499, 500}}, "", 1, 0, 99, 0},
      // The air stick: a pause drawn, then every paused row skipped but the
      // empty-range draw.
      {"the air stick pauses", 1, [](W& c, W& o) { c.action = 10, c.y = -80, o.x = 240 + 200; },
       {{1, 256}, {0, 1100}, {0, 100}, {0, 100}, {0, 100}, {0, 0}, {499, 500}}, "", 0, 0, 99, 0},
      {"the air stick drops close by", 1, [](W& c, W& o) { c.action = 9, c.y = -80, o.x = 240 + 50; },
       {{1, 256}, {1, 1000}, {0, 2}}, "", -1, 1, 99, 0},
  };
  ExpectPasses(cases);
}

// Hit, held or guarding sets the cooldown to 180 on every tick; it then
// counts down, never below 0, and so does the air pause.
TEST_F(WeltaCpuTest, TheTimersCountDownFromTheLastTickHit) {
  Fresh(1, 200);
  P1().action = 155;
  RandomScript(kQuietGuard + Draws{{1, 256}, {499, 500}});
  P1().CpuThink();
  ExpectAllDrawn();
  EXPECT_EQ(P1().cpuHurtCooldown, 180);
  P1().action = 0;
  P1().cpuAirPause = 0;
  RandomScript(kQuietGuard + Draws{{1, 256}, {499, 500}});
  P1().CpuThink();
  EXPECT_EQ(P1().cpuHurtCooldown, 179);
  EXPECT_EQ(P1().cpuAirPause, 0);
}

// J2 row k at 2500 asks for a super the gauge does not pay: the quiet stand
// starts, and welta is back in the stand after one pass of it, also with a
// pattern file that lacks it.
TEST_F(WeltaCpuTest, TheBossDoesNotFreezeInTheQuietStand) {
  for (bool lacking : {false, true}) {
    SCOPED_TRACE(lacking ? "without the sequence" : "with the sequence");
    Fighters(ProfileSequences());
    SelectionTablesOpen();
    if (lacking) SpriteFramesSet(P1(), 304, {});
    Start(169);
    P1().cpuControlled = 1;
    P1().cpuLevel = 1;
    P1().power = 2500;
    P2().x = P1().x + 200;
    RandomScript(kQuietGuard + Draws{{7999, 8000}, {0, 100}, {0, 100}});
    P1().CpuThink();
    ExpectAllDrawn();
    ASSERT_EQ(P1().command, 102);
    P1().ActionSelect();
    ASSERT_EQ(P1().action, 304);
    EXPECT_EQ(P1().power, 2500);
    for (int t = 0; t < 20 && P1().action == 304; ++t) Body();
    EXPECT_EQ(P1().action, kActionStand);
  }
}

// The codes of a long computer fight: every one welta's.
TEST_F(WeltaCpuTest, AComputerFightGivesOnlyWeltasCodes) {
  const std::set<int> allowed = {0,  1,  10, 11, 12, 20, 22, 30, 31,  32,  52,
                                 70, 71, 72, 73, 74, 92, 99, 101, 102, 112};
  const std::set<int> seen = ComputerFightCodes(9000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(seen.size(), 6u);
}

}  // namespace
