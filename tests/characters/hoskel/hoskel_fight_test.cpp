// Hoskel against hoskel on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it; the power level lasts
// through a round and is reset by the next fight. No message box comes up
// on the way.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/hoskel/character_hoskel.h"
#include "support/class_battle.h"

namespace {

using HoskelFight = MirrorFightTest<CharacterHoskel, kHoskelProfile>;

// A case (as MoveCase) and the power level player 1 stands at for it.
struct LevelCase {
  const char* p1;
  std::vector<uint16_t> moves;
  double gap = 200;
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  const char* p2 = "";
  int32_t level = 3;
};

// Player 1 stands at x 200 facing right, player 2 ahead of it. The stance
// takes its follow-ups at its frame 7, 63 ticks (21 frames) in.
const LevelCase kCases[] = {
    // The hops, the air dashes and the air jump.
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*60 6 5 6", {165, 179}},
    {"8 5*60 4 5 4", {166}},
    {"8 5*60 5 8", {14}},
    // The heat release once a hit has connected, on the ground and in the
    // air. Both rising side by side, the air A's foot lands on the other
    // body from 40 pixels apart; at 30 it reaches past its back.
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*21 a 2 5 2 c", {207, 171}, 50, 0, 1000, 9999, "8"},
    // The normals.
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"6b", {210}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*60 a", {207}},
    {"8 5*60 b", {208}},
    {"8 5*60 c", {209}},
    // The far B's first strike from level 6, then the air C it allows.
    {"b 5*21 c", {202, 214}, 85, 0, 0, 9999, "", 6},
    // The throws: close to a standing opponent; in the air beside an
    // airborne one, and a miss that goes on as the air C.
    {"6c", {220, 221}, 20},
    {"5*4 8 5*20 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    {"8 5*20 6c", {248, 209}, 90, 0, 0, 9999, "8"},
    // The strikes out of the hop once it is in the air.
    {"5 6 5 6 5*17 a", {163, 230}},
    {"5 6 5 6 5*17 b", {163, 231}},
    {"5 6 5 6 5*17 c", {163, 232}},
    // The specials, the C forms with heat.
    {"2 3 6a", {250}},
    {"2 3 6b", {251}},
    {"2 3 6c", {252}, 200, 0, 1000},
    {"2 3 6d", {279}},
    {"6 2 3a", {260}},
    {"6 2 3b", {261}},
    {"6 2 3c", {262}, 200, 0, 1000},
    {"4 1 3a", {264}},
    {"4 1 3b", {265}},
    {"4 1 3c", {266}, 200, 0, 1000},
    {"d", {259}},
    {"2d", {280}},
    // The stance and its follow-ups.
    {"2 1 4a 5*21 a", {268, 275}},
    {"2 1 4a 5*21 a", {268, 269}, 200, 0, 0, 9999, "", 5},
    {"2 1 4a 5*21 b", {268, 274}},
    {"2 1 4a 5*21 c", {268, 276}},
    {"2 1 4a 5*21 2c", {268, 281}},
    {"2 1 4a 5*21 6d", {268, 277}},
    {"2 1 4a 5*21 4d", {268, 278}},
    {"2 1 4a 5*21 d", {268, 271}},
    {"2 1 4a 5*21 2d", {268, 280}},
    // The supers by the power each needs.
    {"2 3 6 2 3 6a", {300}, 200, 1000},
    {"2 3 6 2 3 6b", {301}, 200, 2000},
    {"2 3 6 2 3 6c", {302}, 200, 3000},
    {"2 1 4 2 1 4a", {303}, 200, 1000},
    {"2 1 4 2 1 4b", {304}, 200, 2000},
    {"2 1 4 2 1 4c", {305}, 200, 3000},
    // The secret: C, then both quarter circles once the stand C it started
    // may be cut short, at full power and low life.
    {"c 5*23 2 3 6 2 3 6", {203, 306}, 250, 3000, 0, 3000},
};

TEST_F(HoskelFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.settleFrames = 1200, .framesAfter = 80, .drawEvery = 16};
  run.prepared = [this](size_t index) { P(0).powerLevel = kCases[index].level; };
  const std::set<uint16_t> reached = MovesReached(kCases, run);
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 179, 214, 220, 221, 248, 249, 259, 268, 269, 271, 274,
                               275, 276, 277, 278, 279, 280, 281};
  for (uint16_t id = 200; id <= 210; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 232; ++id) wanted.insert(id);
  for (uint16_t id : {250, 251, 252, 260, 261, 262, 264, 265, 266}) wanted.insert(id);
  for (uint16_t id = 300; id <= 306; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The level outlasts a round, and only the next fight's load puts it back
// to 3.
TEST_F(HoskelFight, TheLevelLastsThroughARoundButNotIntoTheNextFight) {
  EXPECT_EQ(P(0).powerLevel, 3);
  P(0).powerLevel = 4;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(P(0).powerLevel, 4);
  P(0).DataLoad();
  EXPECT_EQ(P(0).powerLevel, 3);
}

}  // namespace
