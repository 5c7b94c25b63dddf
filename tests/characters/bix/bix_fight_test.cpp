// Bix against bix on the placeholder data set, fought on the battle scene
// the way the game fights it: keys go down on the headless keyboard and
// travel through the input step, the command reader and the move
// selection. Every move the selection can start is reached by its input; two
// scripted players fight a match to its end; and the computer fights a
// match out on both sides at each of its levels. No message box comes up
// on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/bix/bix_battle_fixture.h"
#include "characters/bix/character_bix.h"
#include "host/host.h"

namespace {

// Bix against bix, the scene over them.
class BixFight : public BixBattleTest {
 protected:
  // Two bix made and loaded as the select screen and the battle set-up
  // leave them, and the scene over them.
  void Fighters(bool cpu, int level = 1) {
    for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = cpu ? 1 : 0;
    BixFighters(cpu ? level : 0);
    SceneMake();
  }

  CharacterBix& P(int side) { return *static_cast<CharacterBix*>(slots[side]); }
};

// --- Every move by its input ---

// The moves followed: the glide, the dashes and everything from the heat
// release on.
bool IsMove(uint16_t action) { return action == 40 || action >= 163; }

// Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
// takes a few frames to leave the ground, so air moves wait after the 8.
const MoveCase kMoveCases[] = {
    // The glide and the dashes; the air ones away from the opponent and
    // toward it well off the ground.
    {"8 5*6 d", {40}},
    {"5 6 5 6", {163}},
    {"5 4 5 4", {164}},
    {"8 5*6 6 5 6", {165}},
    {"8 5*6 4 5 4", {166}},
    // The heat release once a hit has connected, on the ground and in the
    // air (both jump, so that the air A meets an airborne opponent).
    {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
    {"8 5*5 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
    // The normals; B picks 201 close by and 202 further off.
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
    {"6b", {210}},
    {"6c", {211}},
    // The dive lands on its own, or bounces off the opponent.
    {"8 5*4 2c", {212, 214}},
    {"8 5*4 2c", {212, 213}, 40},
    // The throws: close to a standing opponent; in the air beside an
    // opponent that jumped first (the grab reaches above bix's head), and
    // a miss beside one at its own height, which goes on as the jump C.
    {"6c", {220, 221}, 20},
    {"5*4 8 5*4 6c", {240, 241}, 30, 0, 0, 9999, "8"},
    {"8 5*4 6c", {240, 209}, 40, 0, 0, 9999, "8"},
    // The specials, the C forms with heat; the lunges that reach the
    // opponent rebound, the dash strikes end in their finisher.
    {"6 2 3a", {250}},
    {"6 2 3c", {251}, 200, 0, 1000},
    {"6 2 3b", {252}},
    {"2 1 4a", {256, 259}},
    {"2 1 4b", {257, 259}},
    {"2 1 4c", {258}, 200, 0, 1000},
    {"2 3 6a", {260, 263}},
    {"2 3 6b", {261, 263}},
    {"2 3 6c", {262, 263}, 200, 0, 1000},
    // The supers by level, each with just the power it needs.
    {"2 1 4 2 1 4a", {300}, 200, 1000},
    {"2 1 4 2 1 4b", {301}, 200, 2000},
    {"2 1 4 2 1 4c", {302}, 200, 3000},
    {"8 5*5 2 1 4 2 1 4a", {303}, 200, 1000},
    {"8 5*5 2 1 4 2 1 4b", {304}, 200, 2000},
    {"8 5*5 2 1 4 2 1 4c", {305}, 200, 3000},
    {"6 4 1 3a", {306}, 200, 1000},
    {"6 4 1 3b", {307}, 200, 2000},
    {"6 4 1 3c", {308}, 200, 3000},
    {"2 3 6 2 3 6a", {315}, 200, 1000},
    {"2 3 6 2 3 6b", {316}, 200, 2000},
    {"2 3 6 2 3 6c", {317}, 200, 3000},
    // The secret motion, A, nothing, A, back, B, C, at full power and low
    // life: it cuts short the standing A its first press started.
    {"a 5 a 4 b c", {200, 318}, 200, 3000, 0, 3000},
};

class BixMoveInput : public BixFight {
 protected:
  void SetUp() override {
    BixFight::SetUp();
    Fighters(false);
    UntilFightStarts();
  }
};

TEST_F(BixMoveInput, EveryMoveTheSelectionStartsIsReachedByItsKeys) {
  const std::set<uint16_t> reached = MovesReached(kMoveCases, MoveRun{.isMove = IsMove});
  // Every id the selection can start, and the followers above.
  std::set<uint16_t> wanted = {40, 163, 164, 165, 166, 167, 171, 213, 214, 220, 221, 240, 241, 250, 251, 252,
                               256, 257, 258, 259, 260, 261, 262, 263, 318};
  for (uint16_t id = 200; id <= 212; ++id) wanted.insert(id);
  for (uint16_t id = 300; id <= 308; ++id) wanted.insert(id);
  for (uint16_t id = 315; id <= 317; ++id) wanted.insert(id);
  ExpectReached(reached, wanted);
}

// --- Two scripted players ---

// Player 1 walks in and, once close, plays a crouching combo into the dash
// strike over and over; player 2 stands still. The match goes to player 1
// by two knock-outs and the scene moves on to the result.
TEST_F(BixFight, TwoScriptedPlayersFightAMatchToItsKnockOut) {
  Fighters(false);
  const std::vector<Hold> combo = ScriptParse("2a 5*3 2b 5*4 2 3 6a 5*30");
  size_t step = combo.size();  // no combo running
  int knockOuts = 0;
  bool wasOver = false;
  SceneId next = kSceneBattle;
  int f = 0;
  for (; f < 8000 && next == kSceneBattle; ++f) {
    Hold h1;
    if (step < combo.size()) {
      h1 = combo[step++];
    } else if (Fighting() && std::abs(P(0).x - P(1).x) > 60) {
      h1.dir = 6;
    } else if (Fighting() && P(0).action == kActionStand && P(1).action < 50) {
      step = 0;
      h1 = combo[step++];
    }
    next = FrameHeld(h1, {}, f % 8 == 0);
    if (next != kSceneBattle) break;
    ExpectInside(f);
    if (ctx->roundOver != 0 && !wasOver) ++knockOuts;
    wasOver = ctx->roundOver != 0;
  }
  EXPECT_EQ(next, kSceneResult) << "after " << f << " frames: life " << P(0).life << " / " << P(1).life;
  EXPECT_EQ(knockOuts, 2);
  EXPECT_EQ(ctx->winnerSide, 0);
  EXPECT_EQ(P(0).roundsWon, 2);
  EXPECT_EQ(P(1).roundsWon, 0);
  EXPECT_LE(P(1).life, 0);
}

// --- The computer on both sides ---

class BixCpuMatch : public BixFight, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Levels, BixCpuMatch, ::testing::Values(1, 2, 3, 4));

TEST_P(BixCpuMatch, TheComputerFightsAMatchToItsKnockOut) {
  const int level = GetParam();
  Fighters(true, level);
  host::Srand(static_cast<uint32_t>(7000 + level));
  constexpr int kFrameLimit = 20000;
  std::set<uint16_t> moves[2];
  int knockOuts = 0;
  bool wasOver = false;
  SceneId next = kSceneBattle;
  int f = 0;
  for (; f < kFrameLimit; ++f) {
    next = FrameHeld({}, {}, f % 16 == 0);
    if (next != kSceneBattle) break;
    ExpectInside(f);
    if (HasFatalFailure()) return;
    for (int side = 0; side < 2; ++side)
      if (IsMove(P(side).action)) moves[side].insert(P(side).action);
    if (ctx->roundOver != 0 && !wasOver) ++knockOuts;
    wasOver = ctx->roundOver != 0;
  }
  EXPECT_EQ(next, kSceneResult) << "no end after " << f << " frames: life " << P(0).life << " / " << P(1).life
                                << ", actions " << P(0).action << " / " << P(1).action;
  EXPECT_GE(knockOuts, 2);
  EXPECT_EQ(std::max(P(0).roundsWon, P(1).roundsWon), 2);
  // The computer fought with its moves, not only its walk.
  for (int side = 0; side < 2; ++side) EXPECT_GE(moves[side].size(), 10u) << Ids({moves[side].begin(), moves[side].end()});
}

}  // namespace
