// FendroB on the battle scene the way the game fights it, on the
// placeholder data set: keys go down on the headless keyboard and travel
// through the input step, the command reader and the move selection. Every
// move the selection can start is reached by its keys, and every follower
// the way its move leads to it; the class's own fields last through a
// round and are cleared by the next fight. No message box comes up on the
// way.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/fendroB/character_fendroB.h"
#include "support/fendro_family_fight.h"

namespace {

using FendroBFight = MirrorFightTest<CharacterFendroB, kFendroBProfile>;

// The family's cases, then fendroB's own.
const std::vector<MoveCase> kMoveCases = MoveCasesJoined<MoveCase>(FendroFamilyMoveCases(), {
    // The levitation on D, steered forward and back; an air normal in it.
    {"d", {179}, 200, 0, 300},
    {"d 5*40 6*6", {179, 180}, 200, 0, 300},
    {"d 5*40 4*6", {179, 181}, 200, 0, 300},
    {"d 5*40 b", {179, 208}, 200, 0, 300},
    // The air throw takes a jumping opponent.
    {"5*4 8 5*8 6c", {248, 249}, 30, 0, 0, 9999, "8"},
    // The low strikes out of the run.
    {"5 6 5 6 5*12 2a", {163, 233}},
    {"5 6 5 6 5*12 2b", {163, 234}},
    {"5 6 5 6 5*12 2c", {163, 235}},
    // The rest of the specials; in the air the vanish.
    {"6 2 3b", {260}},
    {"4 2 1a", {266}},
    {"4 2 1b", {267}},
    {"4 2 1c", {268}},
    {"8 5*22 4 2 1a", {269}},
    {"8 5*22 4 2 1b", {270}},
    {"8 5*22 4 2 1c", {271}},
    // The supers by the power each needs: the air supers, the catchers
    // that fall on the opponent and open their finish, and the secret
    // whose leap opens its scene.
    {"2 3 6 2 3 6b", {301}, 200, 1000},
    {"8 5*16 2 3 6 2 3 6a", {317}, 200, 1000},
    {"8 5*16 2 3 6 2 3 6b", {318}, 200, 2000},
    {"8 5*16 2 3 6 2 3 6c", {319}, 200, 3000},
    {"4 6 3 1a", {303, 306}, 200, 1000},
    {"4 6 3 1b", {304, 307}, 200, 2000},
    {"4 6 3 1c", {305, 308}, 200, 3000},
    // The secret's C starts the standing C; once that has ended, the
    // completed motion, still read, starts the secret.
    {"c 5 b 6 a 5 a", {203, 314, 315}, 100, 3000, 0, 3000},
});

TEST_F(FendroBFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, FendroFamilyMoveRun());
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 178, 179, 180, 181, 220, 221, 248, 249, 314, 315};
  for (uint16_t id = 200; id <= 210; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 264; ++id) wanted.insert(id);
  for (uint16_t id = 266; id <= 271; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 308; ++id) {
    if (id != 302) wanted.insert(id);
  }
  for (uint16_t id = 317; id <= 319; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The class's own fields outlast a round; the next fight's load clears
// them.
TEST_F(FendroBFight, TheClassFieldsLastThroughARoundButNotIntoTheNextFight) {
  P(0).catchState = 3;
  P(0).strikeSignal = 1;
  P(0).grabFacing = -1;
  P(0).levitateTick = -5;
  P(0).debrisActive = 1;
  P(0).objectVarA[5] = 7;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(P(0).catchState, 3);
  EXPECT_EQ(P(0).strikeSignal, 1);
  EXPECT_EQ(P(0).grabFacing, -1);
  EXPECT_EQ(P(0).levitateTick, -5);
  EXPECT_EQ(P(0).debrisActive, 1);
  EXPECT_EQ(P(0).objectVarA[5], 7);
  // A new fight's load.
  P(0).levitating = 1;
  P(0).DataLoad();
  EXPECT_EQ(P(0).catchState, 0);
  EXPECT_EQ(P(0).strikeSignal, 0);
  EXPECT_EQ(P(0).grabFacing, 0);
  EXPECT_EQ(P(0).levitating, 0);
  EXPECT_EQ(P(0).levitateTick, 0);
  EXPECT_EQ(P(0).debrisActive, 0);
  EXPECT_EQ(P(0).objectVarA[5], 0);
}

}  // namespace
