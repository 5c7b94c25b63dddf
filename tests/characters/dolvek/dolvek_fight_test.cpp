// Dolvek on its placeholder data against bix, fought on the battle scene the
// way the game fights it: keys go down on the headless keyboard and travel
// through the input step, the command reader and the move selection. Every
// move the selection can start is reached by its keys, and every follower
// the way its move leads to it. No message box comes up on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "characters/bix/bix_profile.h"
#include "characters/dolvek/character_dolvek.h"
#include "support/class_battle.h"

namespace {

// The air jumps, the dashes and everything from the heat release on count as
// moves; the other free states, reactions and guards do not.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || (action >= 163 && action != 170); }

// Player 1 stands at x 200 facing right, player 2 ahead of it. Dolvek's
// jumps leave the ground on their fourth frame (about 21 ticks).
const MoveCase kKeyCases[] = {
    // The run, the slide back, the air dashes (toward only well off the
    // ground) and the air jump.
    {"5 6 5 6", {163, 178}},
    {"5 4 5 4", {164}},
    {"8 5*12 6 5 6", {165}},
    {"8 5*8 4 5 4", {166}},
    {"8 5*9 8", {14}},
    // The heat release once a hit has connected, on the ground and in the
    // air (both jump, so that the air A meets an airborne opponent).
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*8 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "5*5 8"},
    // The normals; B picks 201 close by and 202 further off.
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*8 a", {207}},
    {"8 5*8 b", {208}},
    {"8 5*8 c", {209}},
    // The throw close to a standing opponent; the air throw beside an
    // opponent that jumped first, and its miss going on as the jumping C.
    {"6c", {220, 221}, 20},
    {"5*3 8 5*8 6c", {248, 249, 253}, 30, 0, 0, 9999, "8"},
    {"8 5*8 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // The run's six attacks, once the double tap has left the reader's
    // window (while it is there the run is taken again and nothing else).
    {"5 6 5 6*16 6a", {163, 230}},
    {"5 6 5 6*16 6b", {163, 231}},
    {"5 6 5 6*16 6c", {163, 232}},
    {"5 6 5 6*16 3a", {163, 233}},
    {"5 6 5 6*16 3b", {163, 234}},
    {"5 6 5 6*16 3c", {163, 235}},
    // The specials, the C forms with heat, each falling through the
    // landing of the specials where it flies.
    {"2 1 4a", {250, 253}},
    {"2 1 4b", {251, 253}},
    {"2 1 4c", {252, 253}, 200, 0, 1000},
    {"2 3 6a", {254}},
    {"2 3 6b", {255}},
    {"2 3 6c", {256}, 200, 0, 1000},
    {"6 2 3a", {257, 253}},
    {"6 2 3b", {260, 253}},
    {"6 2 3c", {258}, 200, 0, 1000},
    {"2 5 2 d", {261}},
    // The supers by level, each with just the power it needs; the pulls
    // draw the opponent in and take hold of it.
    {"8 5*8 2 3 6 2 3 6a", {300}, 200, 1000},
    {"8 5*8 2 3 6 2 3 6b", {301}, 200, 2000},
    {"8 5*8 2 3 6 2 3 6c", {302}, 200, 3000},
    {"2 3 6 2 3 6a", {303}, 200, 1000},
    {"2 3 6 2 3 6b", {304}, 200, 2000},
    {"2 3 6 2 3 6c", {305}, 200, 3000},
    {"6 3 1 6 3 1a", {306, 309}, 120, 1000},
    {"6 3 1 6 3 1b", {307, 310}, 120, 2000},
    {"6 3 1 6 3 1c", {308, 311}, 120, 3000},
    // The secret motion at full power and low life.
    {"2 5 2 5 2 5d", {313}, 200, 3000, 0, 3000},
};

class DolvekKeys : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = 0;
    ClassFighters(kDolvekProfile, kBixProfile);
    SceneMake();
    UntilFightStarts();
  }

  // Drawn now and then: the drawing decides nothing and is the slow part.
  const MoveRun run{.isMove = IsMove, .drawEvery = 16};

  // Counters need a blow into their guard point: player 2 (bix) strikes
  // while player 1 stands in the stance, and the answer follows.
  std::vector<uint16_t> Countered(const char* p1, int16_t power, int32_t life, int strikeAfter) {
    MoveCase c{.p1 = p1, .moves = {}, .gap = 45, .power = power, .life = life};
    MovePrepare(c, run);
    std::string p2 = "5*" + std::to_string(strikeAfter) + " a";
    c.p2 = p2.c_str();
    return MovesPlayed(c, run);
  }
};

TEST_F(DolvekKeys, EveryMoveTheSelectionStartsAndEveryFollowerIsReached) {
  std::set<uint16_t> reached = MovesReached(kKeyCases, run);
  if (HasFatalFailure()) return;
  // The EX grab takes an opponent in the air at its frame 4 and slams it.
  for (int after = 0; after <= 12 && reached.count(dolvek::kSlams) == 0; ++after) {
    MoveCase c{.p1 = "6 2 3c", .moves = {}, .gap = 40, .heat = 1000};
    MovePrepare(c, run);
    const std::string p2 = "5*" + std::to_string(after) + " 8";
    c.p2 = p2.c_str();
    const std::vector<uint16_t> moves = MovesPlayed(c, run);
    reached.insert(moves.begin(), moves.end());
  }
  // The counters: struck at the guard point, the stance answers.
  for (int after = 4; after <= 12 && reached.count(dolvek::kCounterAttack) == 0; ++after) {
    const std::vector<uint16_t> moves = Countered("2 5 2 d", 0, 9999, after);
    reached.insert(moves.begin(), moves.end());
  }
  // The secret's flash freezes the opponent for 120 ticks first.
  for (int after = 40; after <= 60 && reached.count(dolvek::kCounterStrike) == 0; after += 2) {
    const std::vector<uint16_t> moves = Countered("2 5 2 5 2 5d", 3000, 3000, after);
    reached.insert(moves.begin(), moves.end());
  }
  // Every id the selection can start, and the followers.
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249, 253, 262, 312};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 261; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 313; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

}  // namespace
