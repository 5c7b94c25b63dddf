// Yalde against yalde on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection, and every move the selection can start is reached by its
// keys, the followers the way their moves lead to them; and what yalde
// keeps of its own lasts from round to round and only a new fight clears
// it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "characters/yalde/character_yalde.h"
#include "support/class_battle.h"

namespace {

using YaldeFight = MirrorFightTest<CharacterYalde, kYaldeProfile>;

// The moves followed: the air jumps and everything from the dashes on.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 164; }

// Player 2 pressing B every other tick, to strike the secret's guard point
// once the freeze lets it move.
const std::string kBEveryOtherTick = [] {
  std::string s;
  for (int i = 0; i < 150; ++i) s += "b 5 ";
  return s;
}();

// Player 1 stands at x 200 facing right, player 2 ahead of it.
const MoveCase kMoveCases[] = {
    {"5 6 5 6", {250}},
    {"5 4 5 4", {164}},
    // The dash's attacks late in it; the hop's fast dash once it has landed.
    {"5 6 5 6 5*15 a", {250, 259}},
    {"5 6 5 6 5*15 b", {250, 263}},
    {"5 6 5 6 5*15 c", {250, 260}},
    {"5 4 5 4 5*6 6 5 6", {164, 251}},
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
    // Close enough, the charge catches and goes on.
    {"2 1 4 2 1 4a", {306, 307}, 120, 1000},
    {"2 1 4 2 1 4b", {308, 309}, 120, 2000},
    {"2 1 4 2 1 4c", {310, 311}, 120, 3000},
    {"6 4 1 3a", {312}, 200, 1000},
    {"6 4 1 3b", {313}, 200, 2000},
    {"6 4 1 3c", {314}, 200, 3000},
    {"5 6 5 6 5 6 5 d", {250, 315}, 200, 3000, 0, 3000},
    // A blow on the secret's guard point brings the cut-in.
    {"5 6 5 6 5 6 5 d", {250, 315, 316}, 60, 3000, 0, 3000, kBEveryOtherTick.c_str()},
};

TEST_F(YaldeFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.isMove = IsMove, .putBack = true};
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {14, 15, 16, 164, 165, 166, 167, 171, 220, 221, 248, 249, 250, 251, 259, 260, 263};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 253; id <= 258; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 316; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The ground throw's blow puts the opponent into the thrown tumble, which
// lands only on its frame 1: thrown to its knock-out, the loser must come
// down on that frame and lie down, or the next round is never called.
TEST_F(YaldeFight, AGroundThrowThatKnocksOutLaysTheLoserDownAndEndsTheRound) {
  MoveRun run{.isMove = IsMove, .putBack = true};
  MovePrepare({"6c", {220, 221}, 20}, run);
  P(1).life = 1;
  const int won = P(0).roundsWon;
  const int round = ctx->roundNumber;
  bool thrown = false;
  uint16_t after = 0;  // the loser's action once the tumble is over
  auto frame = [&](const Hold& keys) {
    FrameHeld(keys);
    thrown = thrown || P(1).action == 81;
    if (thrown && after == 0 && P(1).action != 81) after = P(1).action;
  };
  for (const Hold& keys : ScriptParse("6c")) frame(keys);
  for (int frames = 0; frames < 3000 && !(ctx->roundNumber == round + 1 && Fighting()); ++frames) frame({});
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(after == 97 || after == 98) << "after the tumble " << after;
  EXPECT_EQ(P(0).roundsWon, won + 1);
  EXPECT_EQ(ctx->roundNumber, round + 1) << "the loser still in " << P(1).action;
  EXPECT_TRUE(Fighting());
}

}  // namespace

namespace {

TEST_F(YaldeFight, WhatYaldeKeepsLastsThroughARoundAndOnlyANewFightClearsIt) {
  CharacterYalde& y = P(0);
  y.projectileOut = 1;
  y.debrisActive = 1;
  y.objectVarA[5] = 7;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(ctx->roundNumber, 2);
  EXPECT_EQ(y.projectileOut, 1);
  EXPECT_EQ(y.debrisActive, 1);
  EXPECT_EQ(y.objectVarA[5], 7);
  // A new fight's load clears what the round kept, the cut-in's hiding too.
  y.cutInHiding = 1;
  y.DataLoad();
  EXPECT_EQ(y.projectileOut, 0);
  EXPECT_EQ(y.debrisActive, 0);
  EXPECT_EQ(y.objectVarA[5], 0);
  EXPECT_EQ(y.cutInHiding, 0);
}

}  // namespace
