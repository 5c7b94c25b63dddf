// Brustelk against brustelk on the placeholder data set, fought on the
// battle scene the way the game fights it: keys go down on the headless
// keyboard and travel through the input step, the command reader and the
// move selection. Every move the selection can start is reached by its
// keys, and every follower the way it comes: the holds out of the grabs,
// the landings of the air mines, the air C after a missed air throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/brustelk/character_brustelk.h"
#include "support/class_battle.h"

namespace brustelk_test::input {
namespace {

// The moves followed: the air jumps and everything from the run on.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 163; }

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
// takes a few frames to leave the ground, so air moves wait after the 8.
const MoveCase kMoveCases[] = {
    // The dashes: the run, the hop back, the air dashes (toward the
    // opponent only well off the ground), and the air jump.
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*6 6 5 6", {165}},
    {"8 5*6 4 5 4", {166}},
    {"8 5*6 8", {14}},
    // The heat release once a hit has connected, on the ground and in the
    // air (both jump, so that the air A meets an airborne opponent).
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*5 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    // The normals; B picks 201 close by and 202 further off.
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"6b", {216}},
    {"8 5*4 a", {207}},
    {"8 5*4 b", {208}},
    {"8 5*4 c", {209}},
    // The run's attacks, once the double tap has left the reader's window:
    // while it is in it, the tap keeps the run going instead.
    {"5 6 5 6 6*16 a", {163, 230}},
    {"5 6 5 6 6*16 b", {163, 231}},
    {"5 6 5 6 6*16 c", {163, 232}},
    {"5 6 5 6 6*16 2a", {163, 233}},
    {"5 6 5 6 6*16 2b", {163, 234}},
    {"5 6 5 6 6*16 2c", {163, 235}},
    // The throws: close to a standing opponent; in the air beside an
    // opponent that jumped first, and a miss at its own height, which goes
    // on as the air C.
    {"6c", {220, 221}, 20},
    {"5*4 8 5*4 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*4 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // The rising attacks, the EX one with heat.
    {"6 2 3a", {250}},
    {"6 2 3b", {251}},
    {"6 2 3c", {252}, 200, 0, 1000},
    // The mines, on the ground, in the air with their landing, and with the
    // hop back.
    {"2 1 4a", {255}, 200, 100},
    {"2 1 4b", {256}, 200, 100},
    {"2 1 4c", {257}, 200, 100},
    {"8 5*4 2 3 6a", {260, 263}, 200, 100},
    {"8 5*4 2 3 6b", {261, 263}, 200, 100},
    {"8 5*4 2 3 6c", {262, 263}, 200, 100},
    {"8 5*4 2 1 4a", {275}, 200, 100},
    {"8 5*4 2 1 4b", {276}, 200, 100},
    {"8 5*4 2 1 4c", {277}, 200, 100},
    // The orb, then the orders to it and the slam that calls it down.
    {"2 3 6a", {267}},
    {"2 3 6b", {268}},
    {"2 3 6c", {269}, 200, 0, 1000},
    {"2 3 6a 5*25 2 3 6a", {267, 273}},
    {"2 3 6a 5*25 2 3 6b", {267, 274}},
    {"2 3 6a 5*25 2c", {267, 215}},
    // The jumping slams.
    {"4 1 3a", {270}},
    {"4 1 3b", {271}},
    {"4 1 3c", {272}, 200, 0, 1000},
    // The supers by level, each with just the power it needs; a rush that
    // reaches the opponent turns into its hold.
    {"2 3 6 2 3 6a", {300}, 300, 1000},
    {"2 3 6 2 3 6b", {301}, 300, 2000},
    {"2 3 6 2 3 6c", {302}, 300, 3000},
    {"2 3 6 2 3 6a", {300, 303}, 60, 1000},
    {"2 3 6 2 3 6b", {301, 304}, 60, 2000},
    {"2 3 6 2 3 6c", {302, 305}, 60, 3000},
    {"2 1 4 2 1 4a", {307}, 200, 1000},
    {"2 1 4 2 1 4b", {306}, 200, 1000},
    {"2 1 4 2 1 4c", {308}, 200, 1000},
    {"8 5*4 2 1 4 2 1 4a", {310}, 200, 1000},
    {"6 4 1 3a", {313}, 200, 1000},
    {"6 4 1 3b", {314}, 200, 2000},
    {"6 4 1 3c", {315}, 200, 3000},
    // The secret motion, forward, B, A, forward, nothing, A, at full power
    // and low life: the B starts the far B and the first A a standing A,
    // which the secret super cuts short.
    {"6 b 5*16 a 6 5 a", {202, 200, 312}, 200, 3000, 0, 3000},
};

using BrustelkMoveInput = MirrorFightTest<CharacterBrustelk, kBrustelkProfile>;

TEST_F(BrustelkMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  // Both put back on their feet with no orb, comet, mines or barrage.
  MoveRun run{.isMove = IsMove, .putBack = true, .framesAfter = 60, .drawEvery = 16};
  run.unsettled = [this](size_t) {
    for (int side = 0; side < 2; ++side) {
      CharacterBrustelk& b = P(side);
      b.orbState = b.cometOut = b.minesPersist = b.barrageTime = b.orbCommand = 0;
    }
  };
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  // Every id the selection can start, and the followers.
  std::set<uint16_t> wanted = {14,  163, 164, 165, 166, 167, 171, 215, 216, 220, 221, 248, 249,
                               250, 251, 252, 255, 256, 257, 260, 261, 262, 263, 267, 268, 269,
                               270, 271, 272, 273, 274, 275, 276, 277, 306, 307, 308, 310, 312};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 305; ++id) wanted.insert(id);
  for (uint16_t id = 313; id <= 315; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

}  // namespace
}  // namespace brustelk_test::input
