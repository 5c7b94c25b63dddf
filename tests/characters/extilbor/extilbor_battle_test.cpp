// EXtilbor on the battle scene over its placeholder data, fought the way the
// game fights: keys go down on the headless keyboard and travel through the
// input step, the command reader and the move selection. Every move the
// selection can start is reached by its keys and every move that follows
// another the way it follows; the power mode comes by itself in the
// deciding round and lasts into the next round, but not the next fight.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/extilbor/character_extilbor.h"
#include "support/class_battle.h"

namespace {

using X = CharacterEXtilbor;

class EXtilborBattleTest : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = 0;
    ClassFighters(kEXtilborProfile, kEXtilborProfile);
    SceneMake();
    UntilFightStarts();
  }
  X& Side(int side) { return *static_cast<X*>(slots[side]); }
};

bool IsMove(uint16_t action) { return action >= 163; }

// EXtilbor stands at x 200 facing right, the opponent ahead.
const MoveCase kMoveCases[] = {
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*11 6 5 6", {165}},
    {"8 5*9 4 5 4", {166}},
    {"a 5*3 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*8 a 5 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    {"a", {200}},
    {"b", {201}, 40},
    {"b", {202}},
    {"c", {203}},
    {"6c", {210}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*8 a", {207}},
    {"8 5*8 b", {208}},
    {"8 5*8 c", {209}},
    {"5 6 5 6 5*12 a", {163, 230}},
    {"5 6 5 6 5*12 b", {163, 231}},
    {"5 6 5 6 5*12 c", {163, 232}},
    {"5 6 5 6 5*12 2a", {163, 233}},
    {"5 6 5 6 5*12 2b", {163, 234}},
    {"5 6 5 6 5*12 2c", {163, 235}},
    {"6c", {220, 221}, 20},
    {"5 8 5*8 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*8 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    {"2 1 4a", {271}},
    {"2 1 4b", {272}},
    {"2 1 4c", {273}, 200, 0, 1000},
    {"6 2 3a", {274}},
    {"6 2 3b", {275}},
    {"6 2 3c", {276}, 200, 0, 1000},
    // The grabs and the hold's three outcomes.
    {"4 1 3a", {252, 254, 257}, 30},
    {"4 1 3c", {250, 254, 257}, 30},
    {"4 1 3b", {253, 254, 257}, 30, 0, 0, 9999, "5*4 8"},
    {"4 1 3a 5*22 2 3 6b", {252, 254, 251}, 30},
    {"4 1 3a 5*22 2 3 6a", {252, 254, 255}, 30},
    // The held opponent's right guess: C against the A motion, B against
    // the B motion.
    {"4 1 3a 5*22 2 3 6a", {252, 254, 258}, 30, 0, 0, 9999, "5*31 c"},
    {"4 1 3a 5*22 2 3 6b", {252, 254, 258}, 30, 0, 0, 9999, "5*31 b"},
    // The chains out of the follow-up: its motion comes after the hold's
    // has left the reader's window, or the two would read as the double
    // motion; the chain's double motion runs on from the follow-up's.
    {"4 1 3a 5*22 2 3 6a 5*33 2 3 6a 5*10 2 3 6 2 3 6a", {252, 254, 255, 300, 302}, 30, 3000},
    {"4 1 3a 5*22 2 3 6a 5*33 2 3 6a 5*10 2 3 6 2 3 6b", {252, 254, 255, 300, 307}, 30, 3000},
    {"4 1 3a 5*22 2 3 6a 5*33 2 3 6b 5*10 2 3 6 2 3 6a", {252, 254, 255, 306, 318}, 30, 3000},
    {"4 1 3a 5*22 2 3 6a 5*33 2 3 6b 5*10 2 3 6 2 3 6b", {252, 254, 255, 306, 319}, 30, 3000},
    // The rush grabs and the waves by power.
    {"2 3 6 2 3 6a", {309, 310}, 100, 1000},
    {"2 3 6 2 3 6b", {311}, 100, 2000},
    {"2 3 6 2 3 6c", {313, 314}, 100, 3000},
    {"2 1 4 2 1 4a", {315}, 200, 1000},
    {"2 1 4 2 1 4b", {316}, 200, 2000},
    {"2 1 4 2 1 4c", {317}, 200, 3000},
    {"2 3 6 2 3 6b", {311, 312}, 60, 2000},
};

TEST_F(EXtilborBattleTest, EveryMoveIsReachedByItsKeys) {
  MoveRun run;
  run.isMove = IsMove;
  run.putBack = true;
  run.drawEvery = 16;
  run.framesAfter = 150;
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {163, 164, 165, 166, 167, 171, 220, 221, 248, 249};
  for (uint16_t id = 200; id <= 210; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id : {250, 251, 252, 253, 254, 255, 257, 258}) wanted.insert(id);
  for (uint16_t id : {271, 272, 273, 274, 275, 276}) wanted.insert(id);
  for (uint16_t id : {300, 302, 306, 307, 318, 319}) wanted.insert(id);
  for (uint16_t id = 309; id <= 317; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// In the deciding round, low and with a full gauge, EXtilbor powers up by
// itself; the mode lasts into the next round and ends with the next fight.
TEST_F(EXtilborBattleTest, ThePowerModeLastsIntoTheNextRoundButNotTheNextFight) {
  X& t = Side(0);
  ctx->roundsToWin = 2;
  t.roundsWon = 1;
  Side(1).roundsWon = 1;
  t.power = 3000;
  t.life = 1000;
  for (int f = 0; f < 5 && t.action != X::kPowerUp; ++f) FrameHeld();
  ASSERT_EQ(t.action, X::kPowerUp);
  for (int f = 0; f < 5; ++f) FrameHeld();
  ASSERT_EQ(t.powerMode, 1);
  // A double knock-out repeats the deciding round.
  t.life = 0;
  Side(1).life = 0;
  for (int f = 0; f < 900 && Fighting(); ++f) FrameHeld();
  for (int f = 0; f < 900 && !Fighting(); ++f) FrameHeld();
  ASSERT_TRUE(Fighting());
  EXPECT_EQ(t.powerMode, 1);
  EXPECT_EQ(t.Movement().walkForwardVx, 1.05);

  t.DataLoad();
  EXPECT_EQ(t.powerMode, 0);
  EXPECT_EQ(t.Movement().walkForwardVx, 0.9);
}

}  // namespace
