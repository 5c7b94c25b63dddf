// Yalde against yalde on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection, and every move the selection can start is reached by its
// keys, the followers the way their moves lead to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "characters/yalde/character_yalde.h"
#include "support/class_battle.h"

namespace {

class YaldeFight : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    ClassFighters(kYaldeProfile, kYaldeProfile);
    SceneMake();
    UntilFightStarts();
  }
};

// The moves followed: the air jumps and everything from the dashes on.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 164; }

// Player 1 stands at x 200 facing right, player 2 ahead of it.
const MoveCase kMoveCases[] = {
    {"5 6 5 6", {250}},
    {"5 4 5 4", {164}},
    {"8 5*8 5 8", {14}},
    {"8 5*8 5 9", {15}},
    {"8 5*8 5 7", {16}},
    {"8 5*8 6 5 6", {165}},
    {"8 5*8 4 5 4", {166}},
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*12 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    {"a", {200}},
    {"b", {201}, 40},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*12 a", {207}},
    {"8 5*12 b", {208}},
    {"8 5*12 c", {209}},
    {"6c", {220, 221}, 20},
    {"5*3 8 5*12 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"2 1 4a", {253}},
    {"2 1 4b", {254}},
    {"2 1 4c", {255}, 200, 0, 1000},
    {"6 2 3a", {256}},
    {"6 2 3b", {257}},
    {"6 2 3c", {258}, 200, 0, 1000},
    {"2 3 6 2 3 6a", {300, 301}, 40, 1000},
    {"2 3 6 2 3 6b", {302, 303}, 40, 2000},
    {"2 3 6 2 3 6c", {304, 305}, 40, 3000},
    {"2 1 4 2 1 4a", {306}, 200, 1000},
    {"2 1 4 2 1 4b", {308}, 200, 2000},
    {"2 1 4 2 1 4c", {310}, 200, 3000},
    {"6 4 1 3a", {312}, 200, 1000},
    {"6 4 1 3b", {313}, 200, 2000},
    {"6 4 1 3c", {314}, 200, 3000},
    {"5 6 5 6 5 6 5 d", {250, 315}, 200, 3000, 0, 3000},
};

TEST_F(YaldeFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.isMove = IsMove, .putBack = true};
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {14, 15, 16, 164, 165, 166, 167, 171, 220, 221, 248, 249, 250};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 253; id <= 258; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 315; ++id) {
    if (id != 307 && id != 309 && id != 311) wanted.insert(id);
  }
  ExpectReached(reached, wanted);
}

}  // namespace
