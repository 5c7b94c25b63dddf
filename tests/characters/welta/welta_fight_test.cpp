// Welta against welta on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it; the computer player's
// timers last through a round and are cleared by the next fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/welta/character_welta.h"
#include "support/class_battle.h"

namespace {

using WeltaFight = MirrorFightTest<CharacterWelta, kWeltaProfile>;

bool IsMove(uint16_t action) { return (action >= 14 && action <= 20) || action >= 163; }

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump takes
// 21 ticks (7 frames of the game) to leave the ground, and the stick starts
// an air action from its 61st tick on. Welta is tall and reaches far: its
// normals connect from about 50 pixels away.
const MoveCase kMoveCases[] = {
    // The hops.
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    // The air actions by the stick alone.
    {"8 5*25 8", {14}},
    {"8 5*25 9", {15}},
    {"8 5*25 7", {16}},
    {"8 5*25 6", {17}},
    {"8 5*25 3", {18}},
    {"8 5*25 4", {19}},
    {"8 5*25 1", {20}},
    // The contact cancels of an air normal and the air heat release, once
    // the air normal has met a guard (marked on it as the hit resolution
    // marks a guarded blow, below).
    {"8 5*10 b 5*6 6*8", {208, 165}},
    {"8 5*10 b 5*6 4*8", {208, 166}},
    {"8 5*10 a 2 5 2 c", {207, 171}, 200, 0, 1000},
    // The heat release once a hit has connected.
    {"a 2 5 2 c", {200, 167}, 60, 0, 1000},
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
    // The specials, the C forms with heat; the rising hit lands into 259.
    {"2 3 6a", {250}},
    {"2 3 6c", {251}, 200, 0, 1000},
    {"8 5*8 2 3 6a", {253}},
    {"6 2 3a", {256, 259}},
    {"6 2 3c", {257}, 200, 0, 1000},
    {"2 1 4a", {263}},
    {"2 1 4b", {264}},
    {"2 1 4c", {265}},
    {"4 1 3a", {266}},
    {"4 1 3c", {267}, 200, 0, 1000},
    // The supers by the power each needs; the air burst from the air.
    {"2 3 6 2 3 6a", {303}, 200, 1000},
    {"2 3 6 2 3 6b", {304}, 200, 2000},
    {"2 3 6 2 3 6c", {300}, 200, 3000},
    {"8 5*8 2 3 6 2 3 6b", {306}, 200, 3000},
    {"2 1 4 2 1 4c", {303}, 200, 3000},
    // The secret motion at full power and full life.
    {"5 2 5 2 5 2 5 c", {309}, 200, 3000},
};

TEST_F(WeltaFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.isMove = IsMove, .settleFrames = 1200, .framesAfter = 80, .drawEvery = 16};
  run.frame = [this](size_t index) {
    const MoveCase& c = kMoveCases[index];
    CharacterWelta& w = P(0);
    const bool airCase = c.moves.size() == 2 && (c.moves[0] == 207 || c.moves[0] == 208);
    if (airCase && w.action == c.moves[0] && w.frame >= 2 && w.hitResult == 0) w.hitResult = 2;
  };
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {163, 164, 165, 166, 167, 171, 259, 300, 303, 304, 306, 309};
  for (uint16_t id = 14; id <= 20; ++id) wanted.insert(id);
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id : {250, 251, 253, 256, 257, 263, 264, 265, 266, 267}) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The computer player's timers and the air-action delay outlast a round;
// the next fight's load clears the timers.
TEST_F(WeltaFight, TheComputerTimersLastThroughARoundButNotIntoTheNextFight) {
  P(0).cpuHurtCooldown = 50;
  P(0).cpuAirPause = 30;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(P(0).cpuHurtCooldown, 50);
  EXPECT_EQ(P(0).cpuAirPause, 30);
  P(0).DataLoad();
  EXPECT_EQ(P(0).cpuHurtCooldown, 0);
  EXPECT_EQ(P(0).cpuAirPause, 0);
  EXPECT_EQ(P(0).airActionDelay, 60);
}

}  // namespace
