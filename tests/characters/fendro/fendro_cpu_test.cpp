// Fendro's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly (no word left, none missing) shows the pass drew as often
// as the rules say and stopped where they say. Then the command codes a
// computer fight of fendro against fendro gives, all of them fendro's.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "support/cpu_pass_rig.h"
#include "fendro_rig.h"

namespace {

using FendroCpuTest = CpuPassTest<FendroRig>;

// The draws of a pass that finds nothing to do on the ground below level 4:
// the neutral chance missed, no jump plan, no jump; the walk goes on.
const Draws kQuietGround = {{99, 100}, {500, 1000}, {99, 100}};

TEST_F(FendroCpuTest, PassesOfEachLevelByTheirDraws) {
  using F = CharacterFendro;
  const Draws none;
  const CpuCase cases[] = {
      // The neutral game: a quarter circle from afar, or nothing and the
      // walk on; at level 4 the neutral chance always holds.
      {"quarter circle from afar", 1,
       [](F& c, F& o) { o.x = c.x + 250; },
       {{24, 100}, {175, 1000}, {2, 3}}, "", 0, 0, 12, 0},
      {"the neutral chance missed", 1, [](F& c, F& o) { o.x = c.x + 250; }, kQuietGround, "", 1, 0, 99, 0},
      {"level 4: a roll no row takes", 4,
       [](F& c, F& o) { o.x = c.x + 250; },
       {{99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"the poke close by", 2, [](F& c, F& o) { o.x = c.x + 30; }, {{49, 100}, {10, 1000}}, "A", 0, 1, 99, 0},
      // The back step out of reach, well inside the stage; the jump plan
      // and the jump up from afar.
      {"the back step", 1, [](F& c, F& o) { o.x = c.x + 100; }, {{30, 100}, {1, 100}}, "", 0, 0, 0, 0},
      {"the jump plan", 1, [](F& c, F& o) { o.x = c.x + 250; }, {{30, 100}, {0, 1000}}, "", 0, 0, 99, 4},
      {"a cautious jump up", 1,
       [](F& c, F& o) { o.x = c.x + 250; },
       {{30, 100}, {1, 1000}, {1, 100}, {7, 100}, {1, 100}}, "", 0, -1, 99, 3},
      // The multi-hit air volley runs on while the opponent reels.
      {"the volley lands", 3,
       [](F& c, F& o) {
         o.x = c.x + 80, c.action = 264, c.hitsLeft = 2, c.y = -80, o.action = 60;
       },
       none, "", 0, 0, 99, 0},
      // Early in a standing just guard the last row holds down without a
      // button.
      {"just guard: down, no button", 1,
       [](F& c, F& o) {
         o.x = c.x + 70, c.action = 168, o.action = 201;
       },
       {{1, 100}}, "", 0, 1, 99, 0},
      {"just guard: the EX rising attack", 2,
       [](F& c, F& o) {
         o.x = c.x + 50, c.action = 169, c.heat = 600;
       },
       {{50, 100}, {1, 100}}, "", 0, 0, 22, 0},
      {"just guard: the air wave from afar", 1,
       [](F& c, F&) {
         c.action = 168, c.frameTimer = 10, c.heat = 600;
       },
       {{2, 100}}, "", 0, 0, 32, 0},
      {"air just guard: A just below", 1,
       [](F& c, F& o) {
         o.x = c.x + 60, c.action = 170, c.frame = 1, c.y = -80, o.y = -60;
       },
       {{99, 100}, {4, 100}}, "A", 0, 0, 99, 0},
      // The opponent just guarded: ready to just guard its answer, or a
      // super from the air.
      {"the opponent just guarded", 1,
       [](F& c, F& o) { o.x = c.x + 80, o.action = 169; },
       {{14, 100}, {60, 100}}, "", 0, 0, 99, 2},
      {"the opponent just guarded, in the air", 1,
       [](F& c, F& o) {
         o.x = c.x + 80, o.action = 170, c.y = -50, c.power = 1000;
       },
       {{0, 100}, {13, 100}, {1, 3}}, "", 0, 0, 121, 0},
      // The heat release out of a rising attack the opponent guards.
      {"the release", 1,
       [](F& c, F& o) {
         o.x = c.x + 40, c.action = 259, c.heat = 600, o.action = 151;
       },
       {{7, 100}}, "", 0, 0, 52, 0},
      // The plans.
      {"plan 6 dashes in", 2, [](F& c, F&) { c.cpuPlan = 6; }, none, "", 0, 0, 1, 6},
      {"plan 6 in the run", 2, [](F& c, F&) { c.cpuPlan = 6, c.action = 163; }, none, "", 0, 0, 99, 7},
      {"plan 11 strikes out of the run", 2, [](F& c, F&) { c.cpuPlan = 11, c.action = 163; }, none, "C", 0, 0,
       99, 11},
      {"plan 12 crouches", 2, [](F& c, F&) { c.cpuPlan = 12; }, none, "A", 0, 1, 99, 12},
      {"plan 12 done", 2, [](F& c, F&) { c.cpuPlan = 12, c.action = 204; }, none, "", 0, 0, 99, 0},
      {"plan 4 in the jump", 3, [](F& c, F&) { c.cpuPlan = 4, c.action = 5, c.y = -40; }, {{0, 2}}, "", 0, 0,
       1, 4},
      {"plan 4 over in the air dash", 3, [](F& c, F&) { c.cpuPlan = 4, c.action = 165, c.y = -40; }, none, "",
       0, 0, 99, 0},
      // The follow-ups of a connected attack.
      {"standing A guarded: A and C at once", 4, [](F& c, F& o) { o.x = c.x + 40, c.action = 200, c.hitResult = 2; },
       {{99, 100}, {100, 1000}, {10, 100}}, "AC", 0, 1, 99, 0},
      {"dash B: plan 8 from afar, and on", 4, [](F& c, F&) { c.action = 231, c.hitResult = 3; },
       {{99, 100}, {700, 1000}, {0, 2}, {99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 8},
      {"dash C: the code that starts nothing", 4,
       [](F& c, F&) {
         c.action = 232, c.hitResult = 3, c.power = 3000;
       },
       {{99, 100}, {410, 1000}}, "", 0, 0, 95, 0},
      {"dash C guarded from afar", 4, [](F& c, F&) { c.action = 232, c.hitResult = 2; },
       {{99, 100}, {450, 1000}}, "", 0, 0, 41, 0},
      // In flight: an attack rolled on every tick at level 1, the stick up
      // or down, the walk moving the flight; far above, always down.
      {"flight: A close by", 1,
       [](F& c, F& o) {
         o.x = c.x + 80, c.flightTime = 500, c.action = 179, c.y = -40;
       },
       {{30, 1000}}, "A", 0, 0, 99, 0},
      {"flight: up", 1,
       [](F& c, F& o) {
         o.x = c.x + 80, c.flightTime = 500, c.action = 179, c.y = -100;
       },
       {{999, 1000}, {0, 320}, {1, 1000}, {10, 100}}, "", 1, -1, 99, 0},
      {"flight: far above, down", 1,
       [](F& c, F& o) {
         o.x = c.x + 80, c.flightTime = 500, c.action = 179, c.y = -250;
       },
       {{999, 1000}, {0, 320}, {1, 1000}, {10, 100}}, "", 1, 1, 99, 0},
      {"flight: a ground plan waits", 2,
       [](F& c, F& o) {
         o.x = c.x + 80, c.flightTime = 500, c.action = 179, c.y = -100, c.cpuPlan = 8;
       },
       {{999, 1000}, {0, 320}, {1, 1000}, {60, 100}}, "", 1, 1, 99, 8},
  };
  ExpectPasses(cases);
}

// The player reads the flight only through the field it is bound to: the
// same situation plays the flight rules while it is above 0 and the ground
// rules otherwise.
TEST_F(FendroCpuTest, TheFlightRulesFollowTheBoundField) {
  for (int32_t flight : {1, 0, -1}) {
    SCOPED_TRACE(flight);
    Fresh(1, 80);
    P1().action = 179;
    P1().y = -40;
    P1().flightTime = flight;
    // In flight the roll of A comes first; on the ground rules the neutral
    // chance (missed), then the jump plan draws.
    RandomScript(kQuietGuard + (flight > 0 ? Draws{{30, 1000}} : Draws{{99, 100}, {500, 1000}, {99, 100}}));
    P1().CpuThink();
    ExpectAllDrawn();
    EXPECT_EQ(Buttons(), flight > 0 ? "A" : "");
  }
}

// The codes of a long computer fight: every one fendro's own.
TEST_F(FendroCpuTest, AComputerFightGivesOnlyFendrosCodes) {
  const std::set<int> allowed = {0,  1,  10,  11,  12,  20,  21,  22,  30,  31,  32,  40,  41, 52,
                                 70, 71, 72, 95, 99, 100, 101, 102, 112, 120, 121, 122, 132};
  const std::set<int> seen = ComputerFightCodes(12000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  // A fair part of the set, the specials among it.
  EXPECT_GE(seen.size(), 10u);
  EXPECT_TRUE(seen.count(10) || seen.count(11) || seen.count(12));
}

}  // namespace
