// Dov on the battle scene, on its placeholder data: keys go down on the
// headless keyboard and travel through the input step, the command reader
// and the move selection. Every move the selection can start is reached by
// its keys, and every follower the way its moves lead to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "characters/dov/character_dov.h"
#include "characters/dov/dov_profile.h"
#include "support/class_battle.h"

namespace {

struct DovMoveCase {
  const char* p1;  // player 1's script, frame by frame
  std::vector<uint16_t> moves;
  double gap = 200;  // player 2 this far ahead of player 1
  int16_t power = 0;
  double heat = 0;
  int32_t life = 9999;
  int32_t mode = 0;
  int32_t modeTimer = 0;
  const char* p2 = "";
};

// The moves followed: the air jumps, the dashes and everything from the
// heat release on but the just guards.
bool IsDovMove(uint16_t action) {
  return (action >= 14 && action <= 16) || (action >= 163 && action != 168 && action != 169 && action < 400);
}

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
// takes a few frames to leave the ground, so air moves wait after the 8.
const DovMoveCase kDovMoveCases[] = {
    // The dashes: the hop forward and back, and the air dashes.
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*8 6 5 6", {165}},
    {"8 5*8 4 5 4", {166}},
    // An air jump out of the hop, and the dash attack high in it.
    {"5 6 5 6 5*12 5 8", {163, 14}},
    {"5 6 5 6 5*12 5 9", {163, 15}},
    {"5 6 5 6 5*19 c", {163, 232}},
    // The heat release once a hit has connected, on the ground and in the
    // air.
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*5 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, 0, 0, "8"},
    // The normals; B picks 201 close by and 202 further off; forward C
    // throws close by; back C slides.
    {"a", {200}},
    {"b", {201}, 50},
    {"b", {202}},
    {"c", {203}},
    {"2a", {204}},
    {"2b", {205}},
    {"2c", {206}},
    {"8 5*4 a", {207}},
    {"8 5*4 b", {208}},
    {"8 5*4 c", {209}},
    {"6a", {210}},
    {"6b", {211}},
    {"6c", {212}},
    {"4c", {216}},
    {"6a", {213}, 200, 0, 0, 9999, 4, 5000},
    {"6b", {214}, 200, 0, 0, 9999, 4, 5000},
    {"6c", {215}, 200, 0, 0, 9999, 4, 5000},
    {"6c", {220, 221}, 20},
    {"5*4 8 5*4 6c", {240, 241}, 30, 0, 0, 9999, 0, 0, "8"},
    {"8 5*4 6c", {240, 209}, 40, 0, 0, 9999, 0, 0, "8"},
    // The rising attacks from the air and their landing.
    {"8 5*5 6 2 3a", {250, 253}},
    {"8 5*5 6 2 3b", {251, 253}},
    {"8 5*5 6 2 3c", {252, 253}, 200, 0, 1000},
    // The ground specials of the free mode.
    {"6 2 3a", {266}},
    {"6 2 3b", {267}},
    {"6 2 3c", {268}},
    {"2 3 6a", {263}},
    {"2 3 6b", {264}},
    {"2 3 6c", {265}, 200, 0, 1000},
    {"2 1 4a", {257}},
    {"2 1 4b", {258}},
    {"2 1 4c", {259}},
    // The charged strikes, released and held.
    {"4 1 2a", {254}},
    {"4 1 2b", {255}},
    {"4 1 2c", {256}, 200, 0, 1000},
    {"4 1 2a a*16", {254, 261}},
    {"4 1 2b b*16", {255, 262}},
    // Placing, then setting off; a launcher super's pose while placed.
    {"d", {260}},
    {"d 5*30 d", {260, 269}},
    {"d 5*30 2 1 4 2 1 4a", {260, 319}, 200, 1000},
    {"d 5*30 2 1 4 2 1 4b", {260, 321}, 200, 2000},
    {"d 5*30 2 1 4 2 1 4c", {260, 323}, 200, 3000},
    // The supers by level, each with just the power it needs; a rush that
    // hits goes into its finish.
    {"2 1 4 2 1 4a", {318}, 200, 1000},
    {"2 1 4 2 1 4b", {320}, 200, 2000},
    {"2 1 4 2 1 4c", {322}, 200, 3000},
    {"2 3 6 2 3 6a", {303, 306}, 90, 1000},
    {"2 3 6 2 3 6b", {304, 307}, 90, 2000},
    {"2 3 6 2 3 6c", {305, 308}, 90, 3000},
    // The secret supers at low life: the free mode's with full power, the
    // super mode's while its timer runs, which takes a standing opponent.
    {"2 3 6 2 3 6d", {309}, 200, 3000, 0, 3000},
    {"2 3 6 2 3 6d", {324, 325}, 40, 0, 0, 3000, 4, 9000},
};

class DovMoveInput : public ClassBattleTest {
 protected:
  void SetUp() override {
    ClassBattleTest::SetUp();
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = 0;
    ClassFighters(kDovProfile, kDovProfile, 0);
    SceneMake();
    UntilFightStarts();
  }
  CharacterDov& P(int side) { return *static_cast<CharacterDov*>(slots[side]); }
};

TEST_F(DovMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  auto modesAtRest = [this] {
    for (int side = 0; side < 2; ++side) {
      CharacterDov& d = P(side);
      d.mode = d.modeTimer = d.placedObjectOut = d.modeTimerRate = 0;
    }
  };
  MoveRun run{.isMove = IsDovMove, .framesAfter = 120};
  run.unsettled = [&](size_t) {
    modesAtRest();
    for (int side = 0; side < 2; ++side) P(side).ObjectRingClear();
  };
  run.prepared = [&](size_t i) {
    modesAtRest();
    P(0).mode = kDovMoveCases[i].mode;
    P(0).modeTimer = kDovMoveCases[i].modeTimer;
  };
  // The held super mode stays on for the case.
  run.frame = [&](size_t i) {
    if (kDovMoveCases[i].mode == CharacterDov::kModeSuper && P(0).action != CharacterDov::kModeSecret &&
        P(0).action != CharacterDov::kModeSecretFinish)
      P(0).modeTimer = std::max(P(0).modeTimer, 1);
  };
  const std::set<uint16_t> reached = MovesReached(kDovMoveCases, run);
  std::set<uint16_t> wanted = {163, 164, 165, 166, 167, 171, 220, 221, 232, 240, 241};
  for (uint16_t id = 200; id <= 216; ++id) wanted.insert(id);
  for (uint16_t id = 250; id <= 269; ++id) wanted.insert(id);
  for (uint16_t id = 303; id <= 309; ++id) wanted.insert(id);
  for (uint16_t id = 318; id <= 325; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

}  // namespace
