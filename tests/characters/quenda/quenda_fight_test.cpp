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
  void Fighters(int level = 0) {
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = level != 0 ? 1 : 0;
    ClassFighters(kQuendaProfile, kQuendaProfile, level);
    SceneMake();
  }
  CharacterQuenda& P(int side) { return *static_cast<CharacterQuenda*>(slots[side]); }
};

// The moves followed: the air jumps and everything from the run on.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 163; }

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
// takes a few frames to leave the ground, so air moves wait after the 8.
const MoveCase kMoveCases[] = {
    // The run and its stop; the hop back; the air jump and the air dashes,
    // toward the opponent well off the ground.
    {"5 6 5 6", {163, 178}},
    {"5 4 5 4", {164}},
    {"8 5*8 5 8", {14}},
    {"8 5*8 5 9", {15}},
    {"8 5*8 5 7", {16}},
    {"8 5*8 6 5 6", {165}},
    {"8 5*8 4 5 4", {166}},
    // The heat release once a hit has connected, on the ground and in the
    // air.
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
    {"8 5*6 a", {207}},
    {"8 5*6 b", {208}},
    {"8 5*6 c", {209}},
    // The run attacks, once the double tap has left the reader's window:
    // while the tap is still read the dash row, tried first, keeps the run.
    {"5 6 5 6 6*17 a", {163, 230}},
    {"5 6 5 6 6*17 b", {163, 231}},
    {"5 6 5 6 6*17 c", {163, 232}},
    {"5 6 5 6 6*17 2a", {163, 233}},
    {"5 6 5 6 6*17 2b", {163, 234}},
    {"5 6 5 6 6*17 2c", {163, 235}},
    // The throws: close to a standing opponent, and in the air beside an
    // opponent that jumped first; each holds and throws.
    {"6c", {220, 221}, 20},
    {"5*3 8 5*5 6c", {248, 249}, 30, 0, 0, 9999, "8"},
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
};

class QuendaMoveInput : public QuendaFight {
 protected:
  void SetUp() override {
    QuendaFight::SetUp();
    Fighters();
    UntilFightStarts();
  }
};

TEST_F(QuendaMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, MoveRun{.isMove = IsMove, .settleFrames = 2000});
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
  std::set<int> given;
  for (int f = 0; f < 3000; ++f) {
    if (FrameHeld() != kSceneBattle) break;
    ExpectInside(f);
    if (HasFatalFailure()) return;
    for (CharacterBase* c : slots) given.insert(c->command);
  }
  std::set<int> allowed = {0, 1, 52, 95, 99};
  for (int base : {10, 20, 30, 40, 120, 130})
    for (int b = 0; b < 3; ++b) allowed.insert(base + b);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  for (int code : {0, 1, 10, 11, 12, 40, 41, 42}) EXPECT_TRUE(given.count(code)) << code;
}

}  // namespace
