// Verdo's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly (no word left, none missing) shows the pass drew as often
// as the rules say and stopped where they say. Then the command codes a
// computer fight of verdo against verdo gives, all of them verdo's.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "support/cpu_pass_rig.h"
#include "verdo_rig.h"

namespace {

using VerdoCpuTest = CpuPassTest<VerdoRig>;

TEST_F(VerdoCpuTest, PassesOfEachLevelByTheirDraws) {
  const Draws none;
  const CpuCase cases[] = {
      // The neutral game: a projectile called from afar, or nothing and the
      // walk on.
      {"projectile from afar", 1, [](CharacterVerdo&, CharacterVerdo&) {}, {{24, 100}, {555, 1000}}, "", 0, 0, 10, 0},
      {"the neutral chance missed", 1, [](CharacterVerdo&, CharacterVerdo&) {},
       {{25, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"at level 4 the neutral chance always holds", 4, [](CharacterVerdo&, CharacterVerdo&) {},
       {{99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      // A just guard answered by distance; command 121 only at exactly 2000
      // power.
      {"just guard, the quarter circle B", 2,
       [](CharacterVerdo& c, CharacterVerdo& o) {
         c.action = 168, c.frameTimer = 10, o.x = c.x + 50;
       },
       {{99, 100}, {99, 100}, {0, 100}}, "", 0, 0, 11, 0},
      {"just guard, power 2000", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 169, c.power = 2000, o.x = c.x + 70; },
       {{99, 100}, {99, 100}, {99, 100}, {0, 100}}, "", 0, 0, 121, 0},
      {"just guard, power 2001", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 169, c.power = 2001, o.x = c.x + 70; },
       {{99, 100}, {99, 100}, {99, 100}, {0, 100}, {0, 100}, {99, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99,
       0},
      // The openers' follow-ups come more often at the lower levels.
      {"opener follow-up at level 1", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 256, c.y = -250, o.x = c.x + 100; }, {{11, 100}}, "C",
       0, 0, 99, 0},
      {"no opener follow-up at level 4", 4,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 256, c.y = -250, o.x = c.x + 100; },
       {{11, 100}, {99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      // A strong volley with shots to land waits while the opponent reels.
      {"the volley lands", 3,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 264, c.hitsLeft = 2, c.y = -80, o.action = 60; }, none,
       "", 0, 0, 99, 0},
      // The heat release out of the dive kick high up against a guard.
      {"release out of the dive high up", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 265, c.heat = 600, c.y = -150, o.action = 152; },
       {{7, 100}}, "", 0, 0, 52, 0},
      {"no release out of the dive low down", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 265, c.heat = 600, c.y = -100, o.action = 152; },
       {{7, 100}, {99, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      // A connected far B against an airborne opponent keeps its roll's
      // command and the pass goes on.
      {"far B's roll goes on", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 202, c.hitResult = 2, o.y = -50; },
       {{0, 100}, {400, 1000}, {1, 3}, {50, 100}, {0, 100}, {5, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 41, 0},
      {"a connected crouching C rolls a leap turned hop", 1,
       [](CharacterVerdo& c, CharacterVerdo&) { c.action = 206, c.hitResult = 3; },
       {{0, 100}, {100, 1000}, {2, 3}, {19, 100}, {0, 3}}, "", 0, 0, 30, 0},
      {"a connected standing A draws its plans", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.action = 200, c.hitResult = 3, o.x = c.x + 40; },
       {{0, 100}, {800, 1000}, {1, 3}, {0, 3}, {0, 3}, {2, 3}, {0, 2}}, "", 0, 0, 99, 20},
      // The movement: a rare jump plan when far enough, else a new walk.
      {"no jump plan close by: a walk away and one toward", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.cpuTimerA = 0, o.x = c.x + 80; },
       {{99, 100}, {1, 1000}, {99, 100}, {10, 100}, {5, 200}, {20, 100}, {7, 200}}, "", 0, 0, 99, 0},
      {"the jump plan", 1, [](CharacterVerdo& c, CharacterVerdo& o) { o.x = c.x + 100; },
       {{99, 100}, {1, 1000}}, "", 0, 0, 99, 4},
      // The plans: a dash in, the strike out of the run, the jump's air dash.
      {"plan 6 dashes in", 2, [](CharacterVerdo& c, CharacterVerdo&) { c.cpuPlan = 6; }, none, "", 0, 0, 1, 6},
      {"plan 6 in the run", 2, [](CharacterVerdo& c, CharacterVerdo&) { c.cpuPlan = 6, c.action = 163; }, none, "",
       0, 0, 99, 7},
      {"plan 13 strikes low", 2, [](CharacterVerdo& c, CharacterVerdo&) { c.cpuPlan = 13, c.action = 163; }, none,
       "A", 0, 1, 99, 13},
      {"plan 4 in the jump", 3, [](CharacterVerdo& c, CharacterVerdo&) { c.cpuPlan = 4, c.action = 5, c.y = -40; },
       {{0, 2}}, "", 0, 0, 1, 4},
      {"plan 4 in the air dash", 3,
       [](CharacterVerdo& c, CharacterVerdo&) { c.cpuPlan = 4, c.action = 165, c.y = -40; }, {{0, 2}}, "", 0, 0, 99,
       0},
      // The opponent's just guard: ready to just guard its answer.
      {"the opponent just guarded", 4, [](CharacterVerdo&, CharacterVerdo& o) { o.action = 169; },
       {{0, 100}, {70, 100}}, "", 0, 0, 99, 2},
      // In the air, C forward at an opponent above.
      {"air C at an opponent above", 1,
       [](CharacterVerdo& c, CharacterVerdo& o) { c.y = -100, o.y = -160, o.x = c.x + 100; }, {{0, 100}, {60, 1000}},
       "C", 1, 0, 99, 0},
      // The air just guard's answer.
      {"air just guard", 2,
       [](CharacterVerdo& c, CharacterVerdo& o) {
         c.action = 170, c.frame = 1, c.frameTimer = 0, c.y = -80, o.y = -60, o.x = c.x + 60;
       },
       {{99, 100}, {0, 100}}, "A", 0, 0, 99, 0},
  };
  ExpectPasses(cases);
}

TEST_F(VerdoCpuTest, ANewWalksLengthsComeFromTheirDraws) {
  Fresh(1, 80);
  P1().cpuTimerA = 0;
  RandomScript(kQuietGuard + Draws{{99, 100}, {500, 1000}, {99, 100}, {10, 100}, {5, 200}, {20, 100}, {7, 200}});
  P1().CpuThink();
  ExpectAllDrawn();
  // Facing right: right is toward the opponent.
  EXPECT_EQ(P1().cpuTimerA, 7 + 60);
  EXPECT_EQ(P1().cpuTimerB, 5 + 30);
  // Facing left, the same draws walk the other way.
  Fresh(1, 80);
  P1().facing = -1;
  P2().x = P1().x - 80;
  P1().cpuTimerA = 0;
  RandomScript(kQuietGuard + Draws{{99, 100}, {500, 1000}, {99, 100}, {10, 100}, {5, 200}, {70, 100}, {7, 200}});
  P1().CpuThink();
  ExpectAllDrawn();
  EXPECT_EQ(P1().cpuTimerA, 7 + 60) << "p 70 walks away: right, facing left";
  EXPECT_EQ(P1().cpuTimerB, 0);
}

// The codes of a long computer fight: every one verdo's own.
TEST_F(VerdoCpuTest, AComputerFightGivesOnlyVerdosCodes) {
  PlaceholderFighters();
  HitsResolved();
  for (int side = 0; side < 2; ++side) {
    Fighter(side).cpuControlled = 1;
    Fighter(side).cpuLevel = 4;
  }
  const std::set<int> allowed = {0,  1,  10, 11, 12, 20,  21,  22,  30,  31,  32,  40,  41,  42,
                                 52, 90, 99, 100, 101, 102, 103, 110, 111, 112, 121};
  std::set<int> seen;
  for (int tick = 0; tick < 12000; ++tick) {
    Run(1);
    seen.insert(P1().command);
    seen.insert(P2().command);
    // The fight goes on without an end of its rounds.
    for (int side = 0; side < 2; ++side) {
      if (Fighter(side).life < 3000) Fighter(side).life = 9999;
    }
  }
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  // A fair part of the set, the specials and a super among it.
  EXPECT_GE(seen.size(), 10u);
  EXPECT_TRUE(seen.count(10) || seen.count(11));
}

}  // namespace
