// Lunket against lunket on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection, and every move the selection can start at its aura level is
// reached by its keys, every follower the way it follows; what lunket
// keeps lasts from round to round and only a new fight clears it; and the
// computer player it plays with gives only its own codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "characters/lunket/character_lunket.h"
#include "support/class_battle.h"

namespace {

using LunketFight = MirrorFightTest<CharacterLunket, kLunketProfile>;

// The moves followed: the air jumps and everything from the dash on.
bool IsMove(uint16_t action) { return (action >= 14 && action <= 16) || action >= 163; }

// A case at an aura level; player 1 stands at x 200 facing right, player 2
// ahead of it.
struct LevelCase {
  const char* p1;
  std::vector<uint16_t> moves;
  double gap = 200;
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";
  int level = 0;
};

const LevelCase kCases[] = {
    // The dash and its brake, the hop back, the air jump and air dashes.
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
    // The normals; B close by or further off, forward B at level 2.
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
    {"6b", {210}, 200, 0, 0, 9999, "", 2},
    // The dash attacks, once the double tap has left the reader's window.
    {"5 6 5 6 6*17 a", {163, 230}},
    {"5 6 5 6 6*17 b", {163, 231}},
    {"5 6 5 6 6*17 c", {163, 232}},
    {"5 6 5 6 6*17 2a", {163, 233}},
    {"5 6 5 6 6*17 2b", {163, 234}},
    {"5 6 5 6 6*17 2c", {163, 235}},
    // The throws, each with its hold.
    {"6c", {220, 221}, 20},
    {"5*3 8 5*5 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    // The aura specials at level 0, the rushes and flights at level 1 with
    // their branches (the button pressed on every other frame, so that it
    // comes in the window) and recovery, the shots and traps at level 2.
    {"6 2 3a", {250}},
    {"6 2 3b", {251}},
    {"6 2 3c", {252}, 200, 0, 1000},
    {"2 3 6a", {254}, 200, 0, 0, 9999, "", 1},
    {"2 3 6b", {253}, 200, 0, 0, 9999, "", 1},
    {"2 3 6c", {255}, 200, 0, 1000, 9999, "", 1},
    {"2 1 4a", {257, 267}, 200, 0, 0, 9999, "", 1},
    {"2 1 4b 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a", {258, 262, 267}, 200, 0, 0, 9999, "", 1},
    {"2 1 4c 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a", {256, 263, 267}, 200, 0, 0, 9999, "", 1},
    {"8 5*6 2 1 4a 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a", {259, 264, 267}, 200, 0, 0, 9999, "", 1},
    {"8 5*6 2 1 4b 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a", {260, 265, 267}, 200, 0, 0, 9999, "", 3},
    {"8 5*6 2 1 4c", {261, 267}, 200, 0, 0, 9999, "", 1},
    {"8 5*4 2 1 4a 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a", {259, 266, 267}, 200, 0, 0, 9999, "", 1},
    {"4 1 2a", {268}, 200, 0, 0, 9999, "", 2},
    {"4 1 2b", {269}, 200, 0, 0, 9999, "", 2},
    {"4 1 2c", {270}, 200, 0, 1000, 9999, "", 2},
    {"5 2 5 2 a", {271}, 200, 0, 0, 9999, "", 2},
    {"5 2 5 2 b", {272}, 200, 0, 0, 9999, "", 3},
    // The supers by motion, power and level.
    {"2 3 6 2 3 6a", {300}, 200, 1000, 0, 9999, "", 1},
    {"2 3 6 2 3 6b", {301}, 200, 2000, 0, 9999, "", 1},
    {"2 3 6 2 3 6c", {302}, 200, 3000, 0, 9999, "", 3},
    {"2 1 4 2 1 4a 5*20 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a 5 8a", {303, 306}, 200, 1000, 0, 9999, "", 1},
    {"2 1 4 2 1 4b 5*20 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a 5 9a", {304, 307}, 200, 2000, 0, 9999, "", 1},
    {"2 1 4 2 1 4c 5*20 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a 5 6a", {305, 308}, 200, 3000, 0, 9999, "", 1},
    {"2 1 4 2 1 4a 5*20 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a 5 3a", {303, 309}, 200, 1000, 0, 9999, "", 1},
    {"2 1 4 2 1 4a 5*20 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a 5 2a", {303, 310}, 200, 1000, 0, 9999, "", 1},
    {"2 1 4 2 1 4a", {303, 311}, 200, 1000, 0, 9999, "", 1},
    {"6 4 1 3a", {312}, 200, 1000, 0, 9999, "", 2},
    {"6 4 1 3b", {313}, 200, 2000, 0, 9999, "", 2},
    {"6 4 1 3c", {314}, 200, 3000, 0, 9999, "", 3},
    {"8 5*4 2 3 6 2 3 6a", {315}, 200, 1000, 0, 9999, "", 2},
    {"8 5*4 2 3 6 2 3 6b", {316}, 200, 2000, 0, 9999, "", 2},
    {"8 5*4 2 3 6 2 3 6c", {317}, 200, 3000, 0, 9999, "", 3},
    // The secret super at low life with a full gauge, out of the B it
    // begins with.
    {"5b 5 5b 2 5 5c 5a", {202, 318}, 100, 3000, 0, 3000},
};

TEST_F(LunketFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.isMove = IsMove, .putBack = true};
  // Each case from a fight's start at its level.
  run.prepared = [this](size_t i) {
    for (int side = 0; side < 2; ++side) {
      CharacterLunket& c = P(side);
      FieldsClear(c.shotObjectOut, c.placedObjectOut, c.superCounter, c.superLevel, c.auraLevel,
                  c.auraEffectTimer, c.auraPaletteStep, c.auraTime);
    }
    P(0).auraLevel = kCases[i].level;
    if (kCases[i].level == 3) P(0).auraTime = CharacterLunket::kAuraTimeFull;
  };
  const std::set<uint16_t> reached = MovesReached(kCases, run);
  std::set<uint16_t> wanted = {14, 15, 16, 163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249};
  for (uint16_t id = 200; id <= 210; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 272; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 318; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

TEST_F(LunketFight, TheAuraLastsIntoTheNextRoundAndOnlyANewFightClearsIt) {
  CharacterLunket& l = P(0);
  l.auraLevel = 3;
  l.auraTime = 4000;
  l.superLevel = 2;
  l.shotObjectOut = 1;
  // Player 2 knocked out: the round ends, the next begins.
  slots[1]->life = 0;
  bool roundEnded = false;
  for (int f = 0; f < 3000 && !(roundEnded && Fighting()); ++f) {
    FrameHeld();
    roundEnded = roundEnded || !Fighting();
  }
  ASSERT_TRUE(roundEnded && Fighting()) << "the next round never started";
  EXPECT_EQ(ctx->roundNumber, 2);
  EXPECT_EQ(l.auraLevel, 3);
  EXPECT_GT(l.auraTime, 0);
  EXPECT_LT(l.auraTime, 4000) << "it ran on through the round's end";
  EXPECT_EQ(l.superLevel, 2);
  EXPECT_EQ(l.shotObjectOut, 1);
  l.DataLoad();
  EXPECT_EQ(l.auraLevel, 0);
  EXPECT_EQ(l.auraTime, 0);
  EXPECT_EQ(l.superLevel, 0);
  EXPECT_EQ(l.shotObjectOut, 0);
}

}  // namespace
