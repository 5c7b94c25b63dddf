// Hoskel's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly shows the pass drew as often as the rules say and stopped
// where they say. Then the command codes a computer fight gives, all of
// them hoskel's.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/cpu_pass_rig.h"
#include "hoskel_rig.h"

namespace {

// The end of a quiet pass on the ground: the neutral chance (and at level
// 4, where it always holds, a roll no row takes), the dash-in chance, then
// neither the jump plan nor a new plan.
Draws HoskelQuiet(int level) {
  Draws d = {{99, 100}};
  if (99 < 25 * level) d.push_back({999, 1000});
  d.push_back({99, 100});
  d.push_back({999, 1000});
  d.push_back({99, 100});
  return d;
}

using HoskelCpuTest = CpuPassTest<HoskelRig>;

TEST_F(HoskelCpuTest, PassesOfEachLevelByTheirDraws) {
  using H = CharacterHoskel;
  const Draws none;
  const CpuCase cases[] = {
      // In hit stun both press draws are made; the second, against the
      // distance ahead, decides.
      {"hit stun, the second draw presses", 1, [](H& c, H&) { c.action = 51; },
       {{0, 100}, {60, 100}, {0, 240}, {100, 320}}, "D", 1, 0, 99, 3},
      {"hit stun, the second draw lets go", 1, [](H& c, H& o) { c.action = 51, o.y = -100; },
       {{99, 100}, {10, 100}, {50, 240}, {250, 320}}, "", -1, 0, 99, 0},
      // The just guard's answers draw once their distance holds, heat or
      // not; the secret at full power.
      {"answers drawn without heat", 1, [](H& c, H& o) { c.action = 168, c.frameTimer = 9, o.x = c.x + 90; },
       Draws{{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}} + Draws{{99, 100}, {999, 1000}, {99, 100}},
       "", 1, 0, 99, 0},
      {"the secret after a just guard", 1,
       [](H& c, H& o) { c.action = 169, c.power = 3000, o.x = c.x + 90; },
       {{99, 100}, {99, 100}, {99, 100}, {0, 100}}, "", 0, 0, 97, 0},
      // The opponent just guards: the kept roll writes a punish and the
      // pass goes on.
      {"punish with heat", 1, [](H& c, H& o) { c.heat = 600, o.action = 168; },
       Draws{{0, 100}, {3, 100}, {99, 100}} + HoskelQuiet(1), "", 1, 0, 72, 0},
      {"a flight super on 13 to 16", 1, [](H& c, H& o) { c.power = 1000, o.action = 169; },
       Draws{{0, 100}, {14, 100}, {1, 2}} + HoskelQuiet(1), "", 1, 0, 111, 0},
      // The ball's and the stance's follow-ups read the kept roll: no draw.
      {"stance B on a kept roll", 1, [](H& c, H& o) { c.action = 268, c.cpuRoll = 350, o.x = c.x + 150; }, none, "B",
       0, 0, 99, 0},
      {"stance A on the roll of a new fight", 1, [](H& c, H& o) { c.action = 268, o.action = 200, o.x = c.x + 100; },
       none, "A", 0, 0, 99, 0},
      {"after a ball, wait", 1, [](H& c, H& o) { c.action = 250, c.cpuRoll = 100, o.action = 150; }, none, "", 0, 0,
       99, 7},
      // The jump plan's air dash: at once from level 7, else only well up.
      {"plan 4 at level 7", 1, [](H& c, H&) { c.cpuPlan = 4, c.action = 5, c.y = -20, c.powerLevel = 7; }, {{1, 2}},
       "", 0, 0, 1, 4},
      {"plan 4 at level 3 low", 1, [](H& c, H&) { c.cpuPlan = 4, c.action = 5, c.y = -20; },
       {{1, 2}, {99, 100}, {999, 1000}, {99, 100}}, "", 1, -1, 99, 4},
      {"plan 4 at level 3 high", 1, [](H& c, H&) { c.cpuPlan = 4, c.action = 5, c.y = -70; }, {{0, 2}}, "", 0, 0, 1,
       4},
      {"plan 4 in the air dash", 1, [](H& c, H&) { c.cpuPlan = 4, c.action = 165, c.y = -70; }, none, "A", 0, 0, 99,
       0},
      // A connected attack's follow-up: the chain.
      {"chain after the stand A", 1, [](H& c, H&) { c.action = 200, c.hitResult = 3; },
       {{0, 100}, {800, 1000}, {0, 3}}, "", 0, 0, 99, 7},
      // The charge against a knocked-down opponent, closed at level 9.
      {"charge at a fallen opponent", 4, [](H&, H& o) { o.action = 98; }, {{0, 100}, {900, 1000}}, "D", 0, 0, 99, 0},
      {"no charge at level 9", 4, [](H& c, H& o) { o.action = 98, c.powerLevel = 9; },
       {{0, 100}, {900, 1000}, {99, 100}, {999, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      // Dash in on a guard.
      {"dash in on a guard", 1, [](H&, H& o) { o.action = 152, o.x = 340; }, {{99, 100}, {2, 100}}, "", 0, 0, 1, 0},
  };
  ExpectPasses(cases);
  // A new walk: away for 95 ticks, then toward for 97.
  Fresh(1, 90);
  P1().cpuTimerA = 0;
  RandomScript(kQuietGuard + Draws{{99, 100}, {99, 100}, {999, 1000}, {99, 100}, {10, 100}, {5, 200}, {20, 100},
                                   {7, 200}});
  P1().CpuThink();
  ExpectAllDrawn();
  EXPECT_EQ(P1().cpuTimerB, 95);
  EXPECT_EQ(P1().cpuTimerA, 97);
}

// The codes of a long computer fight: every one hoskel's own.
TEST_F(HoskelCpuTest, AComputerFightGivesOnlyHoskelsCodes) {
  const std::set<int> allowed = {0,  1,  10, 11, 12, 20, 21, 22, 30,  52,  70,  71,
                                 72, 97, 99, 100, 101, 110, 111, 112};
  const std::set<int> seen = ComputerFightCodes(9000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(seen.size(), 8u);
}

}  // namespace
