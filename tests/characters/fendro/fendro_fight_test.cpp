// Fendro against fendro on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it; the class's own fields
// last through a round and are cleared by the next fight. No message box
// comes up on the way.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/fendro/character_fendro.h"
#include "support/fendro_family_fight.h"

namespace {

using FendroFight = MirrorFightTest<CharacterFendro, kFendroProfile>;

// The family's cases, then fendro's own. The flight takes off for seven
// frames of its own (21 of the game's).
const std::vector<MoveCase> kMoveCases = MoveCasesJoined<MoveCase>(FendroFamilyMoveCases(), {
    // The flight on D, steered forward and back.
    {"d", {179}},
    {"d 5*22 6*6", {179, 180}},
    {"d 5*22 4*6", {179, 181}},
    {"8 5*22 2 1 4a", {265}},
    // The supers by the power each needs; the drop that strikes opens its
    // scene, the leap that hits the long super.
    {"2 3 6 2 3 6b", {301}, 200, 2000},
    {"2 3 6 2 3 6c", {302}, 200, 3000},
    {"6 4 1 3a", {303, 306}, 200, 1000},
    {"6 4 1 3b", {304, 307}, 200, 2000},
    {"6 4 1 3c", {305, 308}, 200, 3000},
    {"2 1 4 2 1 4c", {314, 315}, 100, 3000},
    {"4 6 3 1c", {316}, 200, 3000},
});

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
