// Jask against jask on the placeholder data set, fought on the battle scene
// the way the game fights it: keys go down on the headless keyboard and
// travel through the input step, the command reader and the move
// selection, and every move the selection can start is reached by its
// keys; and what jask keeps of its own lasts from round to round and only
// a new fight clears it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "characters/jask/character_jask.h"
#include "support/class_battle.h"

namespace {

using JaskFight = MirrorFightTest<CharacterJask, kJaskProfile>;

// After the moves every class of its family reaches alike, jask's own,
// player 1 at x 200 facing right and player 2 ahead of it.
const std::vector<MoveCase> kMoveCases = WithCommonMoveCases<MoveCase>({
    // The normals of its own: C forward or down-forward, the dives with
    // down in the air.
    {"6c", {210}},
    {"3c", {212}},
    {"8 5*6 2a", {213}},
    {"8 5*6 2b", {214}},
    {"8 5*6 2c", {215}},
    // The charge, the refill and the specials.
    {"d", {250}},
    {"2 3 6d", {251}, 200, 0, 1000},
    {"2 3 6a", {254}},
    {"2 3 6b", {255}},
    {"2 3 6c", {256}},
    {"2 1 4a", {257}},
    {"2 1 4b", {258}},
    {"2 1 4c", {259}},
    {"4 2 1 a", {260}},
    {"4 2 1 b", {261}},
    {"4 2 1 c", {262}},
    // The supers by motion and power.
    {"6 4 1 3a", {300}, 200, 1000},
    {"6 4 1 3b", {301}, 200, 2000},
    {"6 4 1 3c", {302}, 200, 3000},
    {"2 3 6 2 3 6a", {303}, 200, 1000},
    {"2 3 6 2 3 6b", {304}, 200, 2000},
    {"2 3 6 2 3 6c", {305}, 200, 3000},
    {"2 1 4 3 6 5a", {306}, 200, 1000},
    {"2 1 4 3 6 5b", {307}, 200, 2000},
    {"2 1 4 3 6 5c", {308}, 200, 3000},
    {"5 2 5 2 b", {309}, 200, 2000},
    {"2 1 4 2 1 4a", {312}, 200, 1000},
    {"2 1 4 2 1 4b", {313}, 200, 2000},
    {"2 1 4 2 1 4c", {314}, 200, 3000},
    // The secret super answers a just guard of the opponent's B, and holds.
    {"5*2 4*12 2 1 4 3 6 5 d", {168, 315, 316}, 30, 3000, 0, 3000, "5 b"},
});

TEST_F(JaskFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.putBack = true};
  // Each case from a fight's start: no meter, nothing armed to fall.
  run.prepared = [this](size_t) {
    for (int side = 0; side < 2; ++side) {
      CharacterJask& c = P(side);
      FieldsClear(c.privateMeter, c.powerTickCounter, c.stillTicks, c.fallCount, c.fallTimer, c.fallSide,
                  c.skyObjectsOut, c.shotsOut, c.groundObjectsOut);
    }
  };
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {14, 15, 16, 163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249, 250, 251};
  for (uint16_t id = 200; id <= 215; ++id) {
    if (id != 211) wanted.insert(id);
  }
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 254; id <= 262; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 316; ++id) {
    if (id != 310 && id != 311) wanted.insert(id);
  }
  ExpectReached(reached, wanted);
}

TEST_F(JaskFight, WhatJaskKeepsLastsIntoTheNextRoundAndOnlyANewFightClearsIt) {
  CharacterJask& j = P(0);
  j.privateMeter = 7000;
  j.fallCount = 2;
  j.fallSide = 1;
  j.fallTimer = 60;
  // Player 2 knocked out: the round ends, the next begins.
  slots[1]->life = 0;
  int falls = 0;
  bool roundEnded = false;
  for (int f = 0; f < 3000 && !(roundEnded && Fighting()); ++f) {
    FrameHeld();
    roundEnded = roundEnded || !Fighting();
    j.ForEachLiveObject([&](int i) {
      if (j.objects[i].action == CharacterJask::kFalling && j.objects[i].frame == 0 && j.objects[i].frameTimer <= 3)
        ++falls;
    });
  }
  ASSERT_TRUE(roundEnded && Fighting()) << "the next round never started";
  EXPECT_EQ(ctx->roundNumber, 2) << "the second round";
  EXPECT_EQ(j.fallCount, 0) << "the falls came through the knock-out";
  EXPECT_GE(falls, 2);
  EXPECT_EQ(j.privateMeter, 7000);
  // A new fight's load clears it.
  j.DataLoad();
  EXPECT_EQ(j.privateMeter, 0);
  EXPECT_EQ(j.fallCount, 0);
  EXPECT_EQ(j.fallTimer, 0);
}

}  // namespace
