// Verdo against verdo on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it; the class's own fields
// last through a round and are cleared by the next fight. No message box
// comes up on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/verdo/character_verdo.h"
#include "support/class_battle.h"

namespace {

using VerdoFight = MirrorFightTest<CharacterVerdo, kVerdoProfile>;

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump takes
// its three take-off frames (18 frames of the game) to leave the ground, so
// air moves wait after the 8. After the normals the air forward C, which
// the air throw's miss goes on as too.
const std::vector<MoveCase> kMoveCases = GorwenFrameMoveCases({240, 241}, 211, {{"8 5*22 6c", {211}}}, {
    // The specials, the C forms with heat; in the air the quarter circle
    // forward is the dive kick.
    {"2 3 6a", {250}},
    {"2 3 6b", {251}},
    {"2 3 6c", {252}, 200, 0, 1000},
    {"6 2 3a", {253}},
    {"6 2 3b", {254}},
    {"6 2 3c", {255}, 200, 0, 1000},
    {"8 5*22 2 3 6a", {271}},
    {"8 5*22 2 3 6b", {272}},
    {"8 5*22 2 3 6c", {273}, 200, 0, 1000},
    // The openers, their landings and their follow-ups from their 53rd
    // tick: the volleys, the dive kick, the stomp and the grab.
    {"2 1 4a", {256, 270}},
    {"2 1 4b", {257, 270}},
    {"2 1 4c", {258, 270}},
    {"4 1 2a", {259, 269}},
    {"4 1 2b", {260, 269}},
    {"4 1 2c", {261, 269}},
    {"2 1 4a 5*18 2 3 6a", {256, 262, 269}},
    {"4 1 2a 5*18 2 3 6b", {259, 263, 269}},
    {"2 1 4a 5*18 2 3 6c", {256, 264, 269}, 200, 0, 1000},
    {"2 1 4a 5*18 c", {256, 265}},
    {"4 1 2a 5*18 2c", {259, 266}},
    {"2 1 4a 5*18 4c", {256, 267}},
    {"2 1 4a 5*18 4c", {256, 267, 268}, 50, 0, 0, 9999, "5*3 8"},
    // The supers by the power each needs.
    {"2 3 6 2 3 6a", {300}, 200, 1000},
    {"2 3 6 2 3 6b", {301}, 200, 2000},
    {"2 3 6 2 3 6c", {302}, 200, 3000},
    {"2 1 4 2 1 4a", {303}, 200, 1000},
    {"2 1 4 2 1 4b", {304}, 200, 1000},
    {"2 1 4 2 1 4c", {305}, 200, 1000},
    {"6 4 1 3a", {306}, 200, 1000},
    {"6 4 1 3b", {307}, 200, 2000},
    {"6 4 1 3c", {308}, 200, 3000},
    // The secret motion, A, nothing, A, forward, B, C, at full power and
    // low life: it cuts short the standing A its first press started.
    {"a 5 a 6 b c", {200, 309}, 200, 3000, 0, 3000},
});

class VerdoMoveInput : public VerdoFight {
 protected:
  // Keys off until both stand settled, then the situation of the case.
  static MoveRun Run() {
    return MoveRun{.settleFrames = 1200, .framesAfter = 80, .drawEvery = 16};
  }
};

TEST_F(VerdoMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, Run());
  // Every id the selection can start, and the followers.
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 178, 211, 220, 221, 240, 241};
  for (uint16_t id = 200; id <= 209; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 273; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 309; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// The class's own fields outlast a round; the next fight's load clears them.
TEST_F(VerdoFight, TheClassFieldsLastThroughARoundButNotIntoTheNextFight) {
  P(0).projectileOut = 1;
  P(0).debrisActive = 1;
  P(0).objectVarA[5] = 7;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(P(0).projectileOut, 1);
  EXPECT_EQ(P(0).debrisActive, 1);
  EXPECT_EQ(P(0).objectVarA[5], 7);
  // The projectile specials stay out all the same.
  for (const char* token : {"2", "3", "6a", "5", "5"}) FrameHeld(ScriptParse(token)[0]);
  EXPECT_NE(P(0).action, 250);
  // A new fight's load.
  P(0).DataLoad();
  EXPECT_EQ(P(0).projectileOut, 0);
  EXPECT_EQ(P(0).debrisActive, 0);
  EXPECT_EQ(P(0).objectVarA[5], 0);
}

}  // namespace
