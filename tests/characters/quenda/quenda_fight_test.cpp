// Quenda against quenda on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys and
// every follower the way its moves lead to it; and the computer, fighting on
// both sides, gives only the command codes its rules name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "characters/quenda/character_quenda.h"
#include "host/host.h"
#include "support/class_battle.h"

namespace {

class QuendaFight : public ClassBattleTest {
 protected:
  void Fighters(int level = 0) { MirrorScene(kQuendaProfile, level); }
  CharacterQuenda& P(int side) { return *static_cast<CharacterQuenda*>(slots[side]); }
};

// After the moves every class of its kind reaches alike, quenda's own,
// player 1 at x 200 facing right and player 2 ahead of it.
const std::vector<MoveCase> kMoveCases = WithCommonMoveCases<MoveCase>({
    // The specials, the C forms with heat where they need it.
    {"2 3 6a", {250}},
    {"2 3 6b", {251}},
    {"2 3 6c", {252}, 200, 0, 1000},
    {"6 2 3a", {253}},
    {"6 2 3b", {254}},
    {"6 2 3c", {255}, 200, 0, 1000},
    {"8 5*5 4 1 2a", {256}},
    {"8 5*5 4 1 2b", {257}},
    {"8 5*5 4 1 2c", {258}, 200, 0, 1000},
    {"2 1 4a", {259}},
    {"2 1 4b", {260}},
    {"2 1 4c", {261}, 200, 0, 1000},
    {"8 5*5 2 3 6a", {262}},
    {"8 5*5 2 3 6b", {263}},
    {"8 5*5 2 3 6c", {264}, 200, 0, 1000},
    {"4 1 2a", {265}},
    {"4 1 2b", {266}},
    {"4 1 2c", {267}},
    {"8 5*5 2 1 4a", {268}},
    {"8 5*5 2 1 4b", {269}},
    {"8 5*5 2 1 4c", {270}, 200, 0, 1000},
    // The supers by level, each with just the power it needs.
    {"6 4 1 3a", {303}, 200, 1000},
    {"6 4 1 3b", {304}, 200, 2000},
    {"6 4 1 3c", {305}, 200, 3000},
    {"2 1 4 2 1 4a", {306}, 200, 1000},
    {"2 1 4 2 1 4b", {307}, 200, 2000},
    {"2 1 4 2 1 4c", {308}, 200, 3000},
    {"2 1 4 3 6 5a", {315}, 200, 1000},
    {"2 1 4 3 6 5b", {316}, 200, 2000},
    {"2 1 4 3 6 5c", {317}, 200, 3000},
    {"8 5*4 2 1 4 3 6 5a", {312}, 200, 1000},
    {"8 5*4 2 1 4 3 6 5b", {313}, 200, 2000},
    {"8 5*4 2 1 4 3 6 5c", {314}, 200, 3000},
    // The button on the entry of the last forward calls no super: the
    // normal starts.
    {"2 1 4 3 6a", {200}, 200, 3000},
    // The summon.
    {"d", {309}},
    // The secret super at full power and low life: its motion up to the B
    // starts the close B, which the C cuts short; the grab catches the
    // opponent close by, and the flight follows.
    {"2 3 6 2 3 6b c", {201, 318, 319}, 25, 3000, 0, 3000},
});

class QuendaMoveInput : public QuendaFight {
 protected:
  void SetUp() override {
    QuendaFight::SetUp();
    Fighters();
    UntilFightStarts();
  }
};

TEST_F(QuendaMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, MoveRun{.settleFrames = 2000});
  // Every id the selection can start, and the followers: the run's stop,
  // the throws' holds and the secret super's flight.
  std::set<uint16_t> wanted = {14, 15, 16, 163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249, 309, 318, 319};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 270; ++id) wanted.insert(id);
  for (uint16_t id = 303; id <= 308; ++id) wanted.insert(id);
  for (uint16_t id = 312; id <= 317; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The computer on both sides gives only the codes its rules write, and
// among them the ones a fight at full strength calls for.
TEST_F(QuendaFight, TheComputerGivesOnlyTheCodesOfItsRules) {
  Fighters(4);
  host::Srand(31);
  const std::set<int> given = CodesGiven(3000);
  ASSERT_FALSE(HasFatalFailure());
  std::set<int> allowed = {0, 1, 52, 95, 99};
  for (int base : {10, 20, 30, 40, 120, 130})
    for (int b = 0; b < 3; ++b) allowed.insert(base + b);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  for (int code : {0, 1, 10, 11, 12, 40, 41, 42}) EXPECT_TRUE(given.count(code)) << code;
}

}  // namespace
