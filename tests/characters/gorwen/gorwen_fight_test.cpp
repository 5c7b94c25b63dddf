// Gorwen against gorwen on the placeholder data set, fought on the battle
// scene the way the game fights it: keys go down on the headless keyboard
// and travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its keys,
// and every follower the way its move leads to it; the projectile flag
// lasts through a round and is cleared by the next fight. No message box
// comes up on the way.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/gorwen/character_gorwen.h"
#include "support/class_battle.h"

namespace {

using GorwenFight = MirrorFightTest<CharacterGorwen, kGorwenProfile>;

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump takes
// its take-off frames (21 ticks, 7 frames of the game) to leave the ground,
// so air moves wait after the 8. After the normals forward B, the hop; the
// air throw's miss goes on as the air C.
const std::vector<MoveCase> kMoveCases = GorwenFrameMoveCases({248, 249}, 209, {{"6b", {210}}}, {
    // The specials, the C forms with heat.
    {"2 3 6a", {250}},
    {"2 3 6b", {251}},
    {"2 3 6c", {252}, 200, 0, 1000},
    {"2 1 4a", {253}},
    {"2 1 4b", {254}},
    {"2 1 4c", {255}, 200, 0, 1000},
    {"6 2 3a", {256}},
    {"6 2 3b", {257}},
    {"6 2 3c", {258}, 200, 0, 1000},
    {"4 1 2a", {259}},
    {"4 1 2b", {260}},
    {"4 1 2c", {261}, 200, 0, 1000},
    // The supers by the power each needs; the barrage from the air too.
    {"2 3 6 2 3 6a", {300}, 200, 1000},
    {"2 3 6 2 3 6b", {301}, 200, 1000},
    {"2 3 6 2 3 6c", {302}, 200, 1000},
    {"2 1 4 2 1 4a", {303}, 200, 1000},
    {"2 1 4 2 1 4b", {304}, 200, 2000},
    {"8 5*16 2 1 4 2 1 4c", {305}, 200, 3000},
    {"6 4 1 3a", {306}, 200, 1000},
    {"6 4 1 3b", {307}, 200, 2000},
    {"6 4 1 3c", {308}, 200, 3000},
    // The secret motion at full power and low life.
    {"2 6 3c", {309}, 200, 3000, 0, 3000},
});

TEST_F(GorwenFight, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  MoveRun run{.settleFrames = 1200, .framesAfter = 80, .drawEvery = 16};
  const std::set<uint16_t> reached = MovesReached(kMoveCases, run);
  std::set<uint16_t> wanted = {14, 163, 164, 165, 166, 167, 171, 178, 220, 221, 248, 249};
  for (uint16_t id = 200; id <= 210; ++id) wanted.insert(id);
  for (uint16_t id = 230; id <= 235; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 261; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 309; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);

  // The secret super broken off: its orb struck by the opponent's side, as
  // the hit resolution marks it.
  MovePrepare({"", {}}, run);
  P(0).power = 3000;
  P(0).life = 3000;
  for (const char* token : {"2", "6", "3c"}) FrameHeld(ScriptParse(token)[0]);
  int frames = 0;
  for (; frames < 600 && !(P(0).action == 309 && P(0).frame == 5 && P(0).freezeOpponent == 0); ++frames) FrameHeld();
  ASSERT_EQ(P(0).action, 309);
  for (int i = 0; i < kSubObjectCount; ++i) {
    if (P(0).objectActive[i] && P(0).objects[i].action == 422) P(0).objects[i].hitResult = kHitStruckObject;
  }
  for (frames = 0; frames < 10 && P(0).action == 309; ++frames) FrameHeld();
  EXPECT_EQ(P(0).action, 310);
}

// The projectile flag outlasts a round: the motion gives the normal its
// last press would give until the projectile is gone; the next fight's load
// clears it.
TEST_F(GorwenFight, TheProjectileFlagLastsThroughARoundButNotIntoTheNextFight) {
  P(0).projectileOut = 1;
  P(0).debrisActive = 1;
  P(0).objectVarA[5] = 7;
  ASSERT_NO_FATAL_FAILURE(NextRoundAfterKnockOut());
  EXPECT_EQ(P(0).projectileOut, 1);
  EXPECT_EQ(P(0).debrisActive, 1);
  EXPECT_EQ(P(0).objectVarA[5], 7);
  std::vector<uint16_t> moves;
  for (const char* token : {"4", "1", "2a", "5", "5"}) {
    FrameHeld(ScriptParse(token)[0]);
    moves.push_back(P(0).action);
  }
  EXPECT_EQ(moves.back(), 204) << "the crouching A the motion ended with";
  P(0).DataLoad();
  EXPECT_EQ(P(0).projectileOut, 0);
  EXPECT_EQ(P(0).debrisActive, 0);
  EXPECT_EQ(P(0).objectVarA[5], 0);
}

}  // namespace
