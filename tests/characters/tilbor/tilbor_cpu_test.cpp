// Tilbor's computer player. Each pass is driven by a recorded stream of
// chosen words, so a case sets every draw the pass makes; that the stream is
// used up exactly shows the pass drew as often as the rules say and stopped
// where they say. Then the pickup of the resting object by the second
// form's player, and the command codes a computer fight gives.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/cpu_pass_rig.h"
#include "tilbor_rig.h"

namespace {

using TilborCpuTest = CpuPassTest<TilborRig>;

TEST_F(TilborCpuTest, PassesOfEachLevelAndFormByTheirDraws) {
  const Draws none;
  const auto nothing = [](CharacterTilbor&, CharacterTilbor&) {};
  const CpuCase cases[] = {
      // The neutral game: missed, the walk goes on; at level 4 it always
      // holds, and the second form presses D as it goes.
      {"the neutral chance missed", 1, nothing, {{25, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"level 4, first form", 4, nothing, {{99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 0},
      {"level 4, second form", 4,
       [](CharacterTilbor& c, CharacterTilbor&) { c.inSecondForm = 1; },
       {{99, 100}, {999, 1000}, {500, 1000}, {99, 100}}, "D", 1, 0, 99, 0},
      {"the grab close in", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.x = c.x + 45; },
       {{0, 100}, {7, 1000}}, "", 0, 0, 70, 0},
      // The second form keeps its low A closer in.
      {"low A at 80 in the first form", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.x = c.x + 80; },
       {{0, 100}, {10, 1000}}, "A", 0, 1, 99, 0},
      {"low B at 80 in the second", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { c.inSecondForm = 1, o.x = c.x + 80; },
       {{0, 100}, {10, 1000}}, "BD", 0, 1, 99, 0},
      // The hold's follow-ups as the tossed opponent falls.
      {"the strike out of the hold", 2,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.x = c.x + 30, c.action = 251, o.y = -100, o.vy = 1; },
       {{1, 1000}}, "", 0, 0, 10, 0},
      {"the uppercut out of the hold", 2,
       [](CharacterTilbor& c, CharacterTilbor& o) {
         o.x = c.x + 30, c.action = 251, o.y = -100, o.vy = 1, c.power = 3000;
       },
       {{2, 1000}, {29, 1000}, {9, 1000}}, "", 0, 0, 11, 0},
      {"the super out of the hold", 2,
       [](CharacterTilbor& c, CharacterTilbor& o) {
         o.x = c.x + 30, c.action = 251, o.y = -150, o.vy = 1, c.power = 3000;
       },
       {{2, 1000}, {500, 1000}, {9, 1000}}, "", 0, 0, 12, 0},
      // Out of a just guard: the middle scatter, whatever the draw of 0..0.
      {"the scatter out of a just guard", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.x = c.x + 80, c.action = 168, c.frameTimer = 10; },
       {{99, 100}, {0, 100}, {0, 1}}, "", 0, 0, 31, 0},
      {"the rushing super out of a just guard, second form", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) {
         c.inSecondForm = 1, o.x = c.x + 80, c.action = 169, c.power = 1000;
       },
       {{0, 100}}, "", 0, 0, 100, 0},
      // The opponent's just guard answered on the ground and in the air.
      {"a rush at the opponent's just guard", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.action = 169, c.heat = 600; }, {{0, 100}, {5, 100}}, "", 0, 0,
       12, 0},
      {"ready to just guard in the air", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.action = 168, c.y = -50; }, {{0, 100}, {10, 100}}, "", 0, 0,
       99, 2},
      // The heat release out of a guarded leap.
      {"release out of a guarded leap", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { c.action = 256, c.heat = 600, o.action = 152; }, {{7, 100}}, "",
       0, 0, 52, 0},
      // A connected standing A: the follow-up, the dash in, then the grab
      // plan after a clean hit.
      {"a clean standing A draws its plans", 1,
       [](CharacterTilbor& c, CharacterTilbor&) { c.action = 200, c.hitResult = 3; },
       {{0, 100}, {800, 1000}, {0, 1}, {0, 3}}, "", 0, 0, 99, 12},
      // The dash B's last row sets its plan and goes on.
      {"the dash B's plan goes on", 1,
       [](CharacterTilbor& c, CharacterTilbor&) { c.action = 231, c.hitResult = 2; },
       {{0, 100}, {800, 1000}, {0, 3}, {99, 100}, {500, 1000}, {99, 100}}, "", 1, 0, 99, 8},
      // The plans.
      {"plan 12 grabs when free", 1, [](CharacterTilbor& c, CharacterTilbor&) { c.cpuPlan = 12; }, none, "",
       0, 0, 70, 12},
      {"plan 12 in the grab", 1,
       [](CharacterTilbor& c, CharacterTilbor&) { c.cpuPlan = 12, c.action = 250; }, none, "", 0, 0, 99, 0},
      {"plan 7 strikes out of the run", 1,
       [](CharacterTilbor& c, CharacterTilbor&) { c.cpuPlan = 7, c.action = 163; }, none, "A", 0, 0, 99, 7},
      {"plan 4 in the jump", 3,
       [](CharacterTilbor& c, CharacterTilbor&) { c.cpuPlan = 4, c.action = 5, c.y = -40; }, {{0, 2}}, "", 0, 0, 1,
       4},
      {"plan 4 in the air dash draws nothing", 3,
       [](CharacterTilbor& c, CharacterTilbor&) { c.cpuPlan = 4, c.action = 165, c.y = -40; }, none, "", 0, 0, 99,
       0},
      // Free: a back dash from an opponent close by; a jump forward at a
      // middle distance.
      {"a back dash", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.x = c.x + 80; },
       {{99, 100}, {0, 100}}, "", 0, 0, 0, 0},
      {"a jump forward", 1,
       [](CharacterTilbor& c, CharacterTilbor& o) { o.x = c.x + 165; },
       {{99, 100}, {500, 1000}, {0, 100}, {50, 100}, {50, 100}}, "", 1, -1, 99, 0},
      // Hit: the next plan, a side and the recovery press, the second draw
      // deciding.
      {"in a hit reaction", 1, [](CharacterTilbor& c, CharacterTilbor&) { c.action = 52, c.frameTimer = 0; },
       {{99, 100}, {10, 100}, {0, 240}, {100, 320}}, "D", -1, 0, 99, 0},
  };
  ExpectPasses(cases);
}

TEST_F(TilborCpuTest, ANewWalksLengthsComeFromTheirDraws) {
  Fresh(1, 80);
  P1().cpuTimerA = 0;
  RandomScript(kQuietGuard +
               Draws{{99, 100}, {99, 100}, {500, 1000}, {99, 100}, {10, 100}, {5, 200}, {20, 100}, {7, 200}});
  P1().CpuThink();
  ExpectAllDrawn();
  EXPECT_EQ(P1().cpuTimerB, 5 + 60) << "away first, for 60 and more";
  EXPECT_EQ(P1().cpuTimerA, 7 + 30) << "then toward, for 30 and more";
}

// In the second form the computer picks its resting object up on its first
// neutral tick beside it.
TEST_F(TilborCpuTest, TheSecondFormsPlayerPicksItsObjectUpWhenBesideIt) {
  BothForms();
  TilborUnderTest& c = P1();
  StartIn(1, kActionStand);
  c.cpuControlled = 1;
  c.cpuLevel = 4;
  P2().x = 600;
  ObjectPut(404, 260, 0);
  Run(1);
  EXPECT_EQ(c.action, 299);
  EXPECT_FALSE(c.Second());
  EXPECT_TRUE(Objects(404).empty());
}

// The codes of a long computer fight: every one tilbor's own.
TEST_F(TilborCpuTest, AComputerFightGivesOnlyTilborsCodes) {
  const std::set<int> allowed = {0, 1, 10, 11, 12, 20, 21, 22, 30, 31, 32, 52, 70, 99, 100, 110, 111, 153};
  const std::set<int> seen = ComputerFightCodes(9000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(seen.size(), 8u);
  EXPECT_TRUE(seen.count(70)) << "the grab";
}

}  // namespace
