// EXtilbor's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly shows the pass drew as often as the rules say and stopped
// where they say. Then the command codes a computer fight gives.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/cpu_pass_rig.h"
#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

using EXtilborCpuTest = CpuPassTest<EXtilborRig>;

TEST_F(EXtilborCpuTest, PassesOfEachLevelByTheirDraws) {
  const Draws none;
  const auto nothing = [](CharacterEXtilbor&, CharacterEXtilbor&) {};
  const CpuCase cases[] = {
      // The neutral game: missed at level 1 the walk goes on; at level 4 the
      // chance always holds and a roll no row takes goes on to the walk.
      {"the neutral chance missed", 1, nothing, {{25, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"level 4, nothing taken", 4, nothing, {{99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"the grab close in", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 45; },
       {{0, 100}, {7, 1000}}, "", 0, 0, 70, 0},
      {"roll 41 close in is the advancing special", 4,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 60; },
       {{0, 100}, {41, 1000}}, "", 0, 0, 20, 0},
      {"roll 40 is not", 4,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 60; },
       {{0, 100}, {40, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      // Out of a just guard every draw comes before the conditions after
      // it; the draw of 0..0 is made and the middle projectile follows.
      {"the projectile out of a just guard", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 80, c.action = 168, c.frameTimer = 10; },
       {{99, 100}, {99, 100}, {99, 100}, {0, 100}, {0, 1}}, "", 0, 0, 31, 0},
      {"the grab out of a just guard", 4,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 30, c.action = 169; }, {{7, 100}}, "", 0, 0, 70, 0},
      {"a quarter circle C out of a just guard farther off", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 120, c.action = 169, c.heat = 600; },
       {{0, 100}}, "", 0, 0, 12, 0},
      // Early in a standing just guard, close to a spent blow: A, or on a
      // second draw A with down.
      {"the low A early in a just guard", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 50, c.action = 168, o.action = 203; },
       {{99, 100}, {2, 100}}, "A", 0, 1, 99, 0},
      // The opponent's just guard: the roll is of a thousand.
      {"a projectile at the opponent's just guard", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.action = 169, c.heat = 600; }, {{0, 100}, {5, 1000}}, "", 0,
       0, 12, 0},
      {"no answer to a just guard on roll 50", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.action = 169, c.heat = 600; },
       {{0, 100}, {50, 1000}, {99, 100}, {99, 100}, {25, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      // The hold's follow-ups as the tossed opponent falls.
      {"the follow-up out of the toss", 2,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 30, c.action = 251, o.y = -100, o.vy = 1; },
       {{1, 1000}}, "", 0, 0, 10, 0},
      // The plans: dashing in and grabbing whenever free, on to the rest
      // otherwise.
      {"plan 8 taps forward", 1, [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.cpuPlan = 8; }, none, "", 0, 0, 1,
       8},
      {"plan 8 in the dash goes on", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.cpuPlan = 8, c.action = 163; },
       {{25, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 8},
      {"plan 12 grabs when free", 1, [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.cpuPlan = 12; }, none, "", 0,
       0, 70, 12},
      {"plan 4 in the jump", 3,
       [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.cpuPlan = 4, c.action = 5, c.y = -40; }, {{0, 2}}, "", 0, 0, 1,
       4},
      {"plan 4 in the air dash holds up", 3,
       [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.cpuPlan = 4, c.action = 165, c.y = -40; },
       {{0, 2}, {99, 100}, {500, 1000}, {99, 100}}, "", 1, -1, 99, 4},
      // Follow-ups of its own: the standing C grabs.
      {"the grab after a standing C", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.action = 203, c.hitResult = 3; }, {{0, 100}, {100, 1000}}, "",
       0, 0, 70, 0},
      // Close to a guarded crouching A: the low C on a fifth of the passes,
      // in place of the standing A, else the standing A.
      {"the low C alone after a guarded crouching A", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 45, c.action = 204, c.hitResult = 2; },
       {{0, 100}, {100, 1000}, {19, 100}}, "C", 0, 1, 99, 0},
      {"else the standing A", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 45, c.action = 204, c.hitResult = 2; },
       {{0, 100}, {100, 1000}, {20, 100}}, "A", 0, 0, 99, 0},
      // A rising opponent a little way off is let come.
      {"a rising opponent let come", 4,
       [](CharacterEXtilbor& c, CharacterEXtilbor& o) { o.x = c.x + 150, o.y = -50, o.vy = -1; },
       {{0, 100}, {20, 1000}}, "", 0, 0, 99, 0},
      // Hit: the next plan, a side and the recovery press, the second draw
      // deciding.
      {"in a hit reaction", 1,
       [](CharacterEXtilbor& c, CharacterEXtilbor&) { c.action = 52, c.frameTimer = 0; },
       {{99, 100}, {10, 100}, {0, 240}, {100, 320}}, "D", -1, 0, 99, 0},
  };
  ExpectPasses(cases);
}

// The codes of a long computer fight: every one a code the player gives,
// never the follow-ups' or the top supers'.
TEST_F(EXtilborCpuTest, AComputerFightGivesOnlyItsCodes) {
  const std::set<int> allowed = {0, 1, 10, 11, 12, 20, 21, 22, 30, 31, 32, 52, 70, 99, 100, 110, 111, 153};
  const std::set<int> seen = ComputerFightCodes(6000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(seen.size(), 6u);
  EXPECT_TRUE(seen.count(70)) << "the grab";
}

}  // namespace
}  // namespace extilbor_test
