// Polv against polv on the placeholder data set, fought on the battle scene
// the way the game fights it: keys go down on the headless keyboard and
// travel through the input step, the command reader and the move selection.
// Every move the selection can start is reached by its keys, and every
// follower the way it comes: the holds out of the grabs, the lunge's
// uppercut and leap, the dives and their landings, the attacks off the
// wall, the secret super's lift and stomps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "characters/polv/character_polv.h"
#include "support/class_battle.h"

namespace polv_test::input {
namespace {

// The moves followed: the air jumps and everything from the run on.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 163; }

// Player 1 stands at x 200 facing right, player 2 ahead of it. Polv's jump
// leaves the ground on its frame 3, about nine frames after the 8, so air
// moves wait after it.
const MoveCase kMoveCases[] = {
    // The dashes: the hop forward, the back step, the air dashes (toward
    // the opponent only well off the ground), and the air jump.
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*14 6 5 6", {165}},
    {"8 5*14 4 5 4", {166}},
    {"8 5*14 5 8", {14}},
    // The dash attacks, from the hop with back held, which brings it down
    // sooner.
    {"5 6 5 6 4*19 4a", {163, 230}},
    {"5 6 5 6 4*19 4b", {163, 231}},
    {"5 6 5 6 4*19 4c", {163, 232}},
    // The heat release once a hit has connected, on the ground and in the
    // air.
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*12 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    // The normals; B picks 201 close by and 202 further off.
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"6b", {210}},
    {"1b", {211}},
    {"8 5*12 a", {207}},
    {"8 5*12 b", {208}},
    {"8 5*12 c", {209}},
    // The throws: close to a standing opponent; in the air beside an
    // opponent that jumped first, and a miss beside one too far, which goes
    // on as the jump C.
    {"6c", {220, 221}, 20},
    {"5*4 8 5*12 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*12 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // The running grabs, the EX one with heat, and the quick grab.
    {"4 1 3a", {250, 253}, 60},
    {"4 1 3b", {251, 253}, 60},
    {"4 1 3c", {252, 254}, 60, 0, 1000},
    {"4 1 3d", {283, 284}, 20},
    // The leaping strikes.
    {"6 2 3a", {266}},
    {"6 2 3b", {267}},
    {"6 2 3c", {268}, 200, 0, 1000},
    // The quarter circle forward: the lunge, into the uppercut with A held
    // or the leap with B held; the leap, whose A on the way down dives; the
    // EX charge; in the air the dives.
    {"2 3 6a", {259}},
    {"2 3 6a a*30", {259, 262}},
    {"2 3 6a 5*10 b*30", {259, 263}},
    {"2 3 6b", {260}},
    {"2 3 6b 5*30 a", {260, 256, 257}},
    {"2 3 6b 5*30 a 5*16 2 3 6a", {260, 256, 290}},  // 257 lasts less than a frame
    {"2 3 6c", {261}, 200, 0, 1000},
    {"2 3 6c 5*41 2 3 6a", {261, 262}, 200, 0, 1000},
    {"8 5*12 2 3 6a", {280}},
    {"8 5*12 2 3 6b", {281}},
    {"8 5*12 2 3 6c", {282}, 200, 0, 1000},
    // The wall jumps, and what comes off the wall.
    {"2 1 4a", {272}},
    {"2 1 4b", {289}},
    {"2 1 4c", {274}},
    {"2 1 4d", {273}},
    {"2 1 4a 5*60 a", {272, 269, 264}},
    {"2 1 4a 5*60 b", {272, 270, 264}},
    {"2 1 4a 5*60 c", {272, 271}},
    {"2 1 4b", {289, 287, 265}, 200},
    {"2 1 4b", {289, 285}, 30, 0, 0, 9999, "5 6 5 6 5*22 6*40"},
    {"2 1 4b", {289, 286, 288}, 60, 0, 0, 9999, "6*80"},
    {"2 1 4d", {273, 275}, 60, 0, 0, 9999, "6*80"},
    // The supers by level, each with just the power it needs; the grabs
    // into their holds.
    {"2 1 4 2 1 4a", {314}, 200, 1000},
    {"2 1 4 2 1 4b", {315}, 200, 2000},
    {"2 1 4 2 1 4c", {316}, 200, 3000},
    {"5*14 6 4 1 3a", {308, 311}, 30, 1000, 0, 9999, "8"},
    {"5*14 6 4 1 3b", {309, 312}, 30, 2000, 0, 9999, "8"},
    {"5*14 6 4 1 3c", {310, 313}, 30, 3000, 0, 9999, "8"},
    {"2 1 4 3 6a", {317, 318}, 100, 1000},
    {"2 1 4 3 6b", {319, 320}, 100, 2000},
    {"2 1 4 3 6c", {321, 322}, 100, 3000},
    // The secret motion at full power and low life, its C once the jump the
    // up-forward started may still be cut short: far, a leap; close, the
    // grab at once, the lift and the stomps.
    {"2 3 6 9 5*4 3c", {303}, 200, 3000, 0, 3000},
    {"2 3 6 9 5*4 3c", {304, 306, 305, 307}, 40, 3000, 0, 3000},
};

using PolvMoveInput = MirrorFightTest<CharacterPolv, kPolvProfile>;

TEST_F(PolvMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  // Both stand still in a round being fought, then nothing of theirs is
  // left on the stage. A move that knocked the opponent out led into the
  // next round: the match is kept from ending.
  MoveRun run{.isMove = IsMove, .settleFrames = 1500, .framesAfter = 120, .drawEvery = 8};
  run.settled = [this] {
    bool still = Fighting();
    for (int side = 0; side < 2; ++side) {
      const CharacterPolv& p = P(side);
      if (p.action != kActionStand || p.y != 0 || p.hitStop != 0 || p.freezeOpponent != 0) still = false;
    }
    return still;
  };
  run.prepared = [this](size_t) {
    for (int side = 0; side < 2; ++side) {
      CharacterPolv& p = P(side);
      p.noKoTimer = 0;
      p.roundsWon = 0;
      p.ObjectRingClear();
      p.objectNext = p.objectOldest = 0;
    }
  };
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  // Every id the selection can start, and the followers.
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 220, 221, 248, 249};
  for (uint16_t id = 200; id <= 211; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 232; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 290; ++id) {
    if (id != 255 && (id < 276 || id > 279)) wanted.insert(id);
  }
  for (uint16_t id = 303; id <= 322; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

}  // namespace
}  // namespace polv_test::input
