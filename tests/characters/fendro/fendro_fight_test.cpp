// Fendro against fendro on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it; the class's own fields
// last through a round and are cleared by the next fight. No message box
// comes up on the way.
#include <gtest/gtest.h>

#include <set>

#include "characters/fendro/character_fendro.h"
#include "support/fendro_family_fight.h"

namespace {

using FendroFight = MirrorFightTest<CharacterFendro, kFendroProfile>;

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
// leaves the ground on its third frame, so air moves wait after the 8; the
// flight takes off for seven frames of its own (21 of the game's).
const MoveCase kMoveCases[] = {
    // The run and its brake, the back hop, the air dashes and the air jump.
    {"5 6 5 6", {163, 178}},
    {"5 4 5 4", {164}},
    {"8 5*22 6 5 6", {165}},
    {"8 5*22 4 5 4", {166}},
    {"8 5*22 5 8", {14}},
    // The flight on D, steered forward and back.
    {"d", {179}},
    {"d 5*22 6*6", {179, 180}},
    {"d 5*22 4*6", {179, 181}},
    // The heat release once a hit has connected, on the ground and in the
    // air.
    {"a 2 5 2 c", {200, 167}, 50, 0, 1000},
    {"8 5*21 a 2 5 2 c", {207, 171}, 50, 0, 1000, 9999, "8"},
    // The normals; B picks 201 close by and 202 further off.
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*22 a", {207}},
    {"8 5*22 b", {208}},
    {"8 5*22 c", {209}},
    {"8 5*22 6c", {210}},
    // The throw, and the trio that carries the opponent off.
    {"6c", {220, 221}, 20},
    // The strikes out of the run, once the double tap has left the
    // reader's window (while it is in it, each tick calls the run again).
    {"5 6 5 6 5*12 a", {163, 230}},
    {"5 6 5 6 5*12 b", {163, 231}},
    {"5 6 5 6 5*12 c", {163, 232}},
    // The specials, the C forms with heat; in the air the quarter circles.
    {"2 3 6a", {250}},
    {"2 3 6b", {251}},
    {"2 3 6c", {252}, 200, 0, 1000},
    {"2 1 4a", {253}},
    {"2 1 4b", {254}},
    {"2 1 4c", {255}, 200, 0, 1000},
    {"4 1 3a", {256}},
    {"4 1 3b", {257}},
    {"4 1 3c", {258}},
    {"6 2 3a", {259}},
    {"6 2 3c", {261}, 200, 0, 1000},
    {"8 5*22 2 3 6a", {262}},
    {"8 5*22 2 3 6b", {263}},
    {"8 5*22 2 3 6c", {264}, 200, 0, 1000},
    {"8 5*22 2 1 4a", {265}},
    // The supers by the power each needs; the drop that strikes opens its
    // scene, the leap that hits the long super.
    {"2 3 6 2 3 6a", {300}, 200, 1000},
    {"2 3 6 2 3 6b", {301}, 200, 2000},
    {"2 3 6 2 3 6c", {302}, 200, 3000},
    {"6 4 1 3a", {303, 306}, 200, 1000},
    {"6 4 1 3b", {304, 307}, 200, 2000},
    {"6 4 1 3c", {305, 308}, 200, 3000},
    {"2 1 4 2 1 4c", {314, 315}, 100, 3000},
    {"4 6 3 1c", {316}, 200, 3000},
};

TEST_F(FendroFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, FendroFamilyMoveRun());
  // Every id the selection can start, and the followers.
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 178, 179, 180, 181, 220, 221, 259, 261, 314, 315, 316};
  for (uint16_t id = 200; id <= 210; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 232; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 258; ++id) wanted.insert(id);
  for (uint16_t id = 262; id <= 265; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 308; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The class's own fields outlast a round; the next fight's load clears them.
TEST_F(FendroFight, TheClassFieldsLastThroughARoundButNotIntoTheNextFight) {
  P(0).objectLink = -1;
  P(0).volleyHit = 1;
  P(0).flightTime = -1;
  P(0).cutSceneCue = 1;
  P(0).debrisActive = 1;
  P(0).objectVarA[5] = 7;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(P(0).objectLink, -1);
  EXPECT_EQ(P(0).volleyHit, 1);
  EXPECT_EQ(P(0).cutSceneCue, 1);
  EXPECT_EQ(P(0).debrisActive, 1);
  EXPECT_EQ(P(0).objectVarA[5], 7);
  // A new fight's load.
  P(0).DataLoad();
  EXPECT_EQ(P(0).objectLink, 0);
  EXPECT_EQ(P(0).volleyHit, 0);
  EXPECT_EQ(P(0).flightTime, 0);
  EXPECT_EQ(P(0).cutSceneCue, 0);
  EXPECT_EQ(P(0).debrisActive, 0);
  EXPECT_EQ(P(0).objectVarA[5], 0);
}

}  // namespace
