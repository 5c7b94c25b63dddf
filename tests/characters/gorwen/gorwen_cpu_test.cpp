// Gorwen's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly shows the pass drew as often as the rules say and stopped
// where they say. Then the command codes a computer fight gives, all of
// them gorwen's.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/cpu_pass_rig.h"
#include "gorwen_rig.h"

namespace {

using GorwenCpuTest = CpuPassTest<GorwenRig>;

TEST_F(GorwenCpuTest, PassesOfEachLevelByTheirDraws) {
  using G = CharacterGorwen;
  const Draws none;
  const Draws quiet1 = QuietTail(1);
  const CpuCase cases[] = {
      // In hit stun, one press draw against the distance ahead.
      {"hit stun", 1, [](G& c, G&) { c.action = 51; }, {{0, 100}, {60, 100}, {100, 320}}, "D", 1, 0, 99, 3},
      {"hit stun, the opponent's attack starting close by", 1,
       [](G& c, G& o) { c.action = 51, o.action = 200, o.x = c.x + 100; }, {{8, 100}, {10, 100}, {0, 320}}, "", -1,
       0, 99, 0},
      // The just guards and the opponent's.
      {"a poke early in the just guard", 1, [](G& c, G& o) { c.action = 168, c.frameTimer = 2, o.x = c.x + 40; },
       {{1, 100}}, "A", 0, 0, 99, 0},
      {"standing still after a just guard", 2, [](G& c, G& o) { c.action = 169, o.x = c.x + 110; }, {{1, 100}}, "", 0,
       0, 99, 0},
      {"the opponent just guarded", 1, [](G&, G& o) { o.action = 168; }, {{0, 100}, {70, 100}}, "", 0, 0, 99, 2},
      {"the opponent just guarded, too rarely", 1, [](G&, G& o) { o.action = 168; }, Draws{{15, 100}} + quiet1, "", 1, 0,
       99, 0},
      // The heat release out of the dash C, on one draw in ten.
      {"release out of the dash C", 1, [](G& c, G& o) { c.action = 232, c.heat = 600, o.action = 150; },
       {{7, 100}, {0, 10}}, "", 0, 0, 52, 0},
      // The jump plan: no draw once the air dash is under way; in the jump
      // the air dash; on the ground the stick, and the pass goes on.
      {"plan 4 in the air dash", 3, [](G& c, G&) { c.cpuPlan = 4, c.action = 165, c.y = -60; }, none, "", 0, 0, 99,
       0},
      {"plan 4 in the jump", 3, [](G& c, G&) { c.cpuPlan = 4, c.action = 5, c.y = -40; }, {{0, 2}}, "", 0, 0, 1, 4},
      {"plan 4 on the ground", 1, [](G& c, G&) { c.cpuPlan = 4; }, Draws{{1, 2}} + quiet1, "", 1, -1, 99, 4},
      // A connected attack's follow-ups: chain() draws four, and the tail
      // only close by.
      {"chain with its tail close by", 1, [](G& c, G& o) { c.action = 200, c.hitResult = 3, o.x = c.x + 40; },
       {{0, 100}, {800, 1000}, {0, 3}, {1, 3}, {0, 3}, {2, 3}, {0, 2}}, "", 0, 0, 99, 20},
      {"chain further off", 1, [](G& c, G& o) { c.action = 204, c.hitResult = 2, o.x = c.x + 100; },
       {{0, 100}, {800, 1000}, {1, 3}, {1, 3}, {1, 3}, {0, 3}}, "", 0, 0, 99, 14},
      {"the quarter circle from afar, C on a draw", 2, [](G& c, G& o) { c.action = 203, c.hitResult = 3, o.x = c.x + 170; },
       {{0, 100}, {400, 1000}, {0, 3}}, "", 0, 0, 12, 0},
      {"the sweep's follow-up plan goes on", 1, [](G& c, G&) { c.action = 235, c.hitResult = 3; },
       Draws{{0, 100}, {950, 1000}} + quiet1, "", 1, 0, 99, 1},
      // The neutral game: a band reaching further while the opponent is
      // busy, its lower end the same.
      {"B low against a guard", 1, [](G&, G& o) { o.action = 150, o.x = 300; }, {{0, 100}, {45, 1000}}, "B", 0, 1,
       99, 0},
      {"not under the band's lower end", 1, [](G&, G& o) { o.action = 150, o.x = 300; },
       {{0, 100}, {40, 1000}, {99, 100}, {999, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"an air A at a grounded opponent", 4, [](G& c, G& o) { c.y = -80, o.x = c.x + 60; }, {{0, 100}, {50, 1000}},
       "A", 0, 0, 99, 0},
      {"dash in on a guard from afar", 1, [](G&, G& o) { o.action = 152; }, {{99, 100}, {4, 100}}, "", 0, 0, 1, 0},
      // The random plans and the walks.
      {"a jump up from afar", 1, [](G& c, G& o) { o.x = c.x + 200; }, {{99, 100}, {2, 1000}, {1, 100}, {50, 100}, {1, 100}},
       "", 0, -1, 99, 0},
  };
  ExpectPasses(cases);
  // A new walk: away for 65 ticks, then toward for 67; the stick follows
  // from the next tick.
  Fresh(1, 100);
  P1().cpuTimerA = 0;
  RandomScript(kQuietGuard + Draws{{99, 100}, {999, 1000}, {99, 100}, {10, 100}, {5, 200}, {20, 100}, {7, 200}});
  P1().CpuThink();
  ExpectAllDrawn();
  EXPECT_EQ(P1().stickX, 0);
  EXPECT_EQ(P1().cpuTimerB, 65);
  EXPECT_EQ(P1().cpuTimerA, 67);
}

// The codes of a long computer fight: every one gorwen's own.
TEST_F(GorwenCpuTest, AComputerFightGivesOnlyGorwensCodes) {
  const std::set<int> allowed = {0,  1,  10, 11, 12, 20,  21,  22,  30,  40,  41,  42,
                                 52, 99, 101, 102, 103, 110, 111, 112, 120, 121, 122};
  const std::set<int> seen = ComputerFightCodes(9000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(seen.size(), 10u);
  EXPECT_TRUE(seen.count(40) || seen.count(41)) << "the projectile";
}

}  // namespace
