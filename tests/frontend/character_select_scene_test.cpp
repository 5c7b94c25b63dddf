// The select screen on the headless backend: the grid cursor, locked cells,
// the colour choice, the stage list, the random pick, the stage roulette and
// the ways out of the screen for each mode.
#include "frontend/character_select_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "frontend/menu_fixture.h"
#include "frontend/roster_table.h"
#include "support/rand_seed.h"
#include "support/test_character.h"

namespace {

using namespace menutest;
using S = SelectSideState;

class Select : public MenuTest {
 protected:
  void Start(GameMode mode, uint8_t cpu0 = 0, uint8_t cpu1 = 0, std::set<int> built = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                                                       10, 11, 12, 13, 14, 15, 18}) {
    ContextMake();
    ctx->gameMode = mode;
    ctx->cpuControlled[0] = cpu0;
    ctx->cpuControlled[1] = cpu1;
    scene = SceneMake<CharacterSelectScene>();
    scene->classBuilt = [built](uint8_t i) { return built.count(i) != 0; };
    scene->characterCreate = [this](uint8_t index, CharacterBase** slot, uint8_t side) {
      delete *slot;
      auto* c = new TestCharacter(side == 0 ? &slots[1] : &slots[0], ctx.get(), &graphics, &input, &sound,
                                  static_cast<int8_t>(side), RosterTable[index].dataName);
      c->rosterIndex = index;
      *slot = c;
      created.push_back(index);
      return true;
    };
    ASSERT_EQ(Frame(*scene), kSceneCharacterSelect);
    for (int i = 0; i < 70 && scene->sideState[0] != S::Choosing && scene->sideState[1] != S::Choosing; ++i) {
      ASSERT_EQ(Frame(*scene), kSceneCharacterSelect);
    }
    ASSERT_EQ(scene->gridPanelY, 0.0);
  }
  void TearDown() override {
    for (CharacterBase*& c : slots) {
      delete c;
      c = nullptr;
    }
    MenuTest::TearDown();
  }
  // Frames until the side leaves the state (at most limit); the count.
  int Until(int side, S leaving, int limit = 300) {
    int n = 0;
    while (scene->sideState[side] == leaving && n < limit) {
      EXPECT_EQ(Frame(*scene), kSceneCharacterSelect);
      ++n;
    }
    return n;
  }
  // Confirms the cell under the cursor and waits for the colour choice.
  void Decide(int player) {
    ASSERT_EQ(Tap(*scene, kA, player), kSceneCharacterSelect);
    Until(player, S::SlidingIn);
    ASSERT_EQ(scene->sideState[player], S::Colour);
  }
  std::unique_ptr<CharacterSelectScene> scene;
  std::vector<int> created;
};

TEST_F(Select, CursorMovesOverTheGridAndWraps) {
  Start(GameMode::Versus);
  // From cell 2: right, right, right wraps to the row's left end; up from 8
  // reaches the top row; down from 23 wraps to the top of the grid.
  const struct {
    Pad pad;
    int cell;
  } steps[] = {{kRight, 9}, {kRight, 1}, {kRight, 8}, {kUp, 23}, {kLeft, 21}, {kLeft, 20},
               {kDown, 9},  {kDown, 3},  {kDown, 18}, {kDown, 4}, {kDown, 14}, {kDown, 21}, {kDown, 1}};
  for (const auto& step : steps) {
    Tap(*scene, step.pad);
    EXPECT_EQ(scene->cursorCell[0], step.cell);
    ExpectCue(8, "a move");
  }
  // A held direction moves once; up wins over a horizontal direction.
  Frame(*scene, {kLeft});
  Frame(*scene, {kLeft});
  EXPECT_EQ(scene->cursorCell[0], 9);
  Frame(*scene);
  Frame(*scene, {kUp, kRight});
  EXPECT_EQ(scene->cursorCell[0], 20);
  EXPECT_EQ(scene->cursorCell[1], 9);
}

TEST_F(Select, LockedCellsCannotBeConfirmed) {
  Start(GameMode::Versus, 0, 0, {1, 20});
  // Cell 2 has no class built; 20 is extra content.
  Tap(*scene, kA);
  EXPECT_EQ(scene->sideState[0], S::Choosing);
  Tap(*scene, kUp);
  ASSERT_EQ(scene->cursorCell[0], 20);
  Tap(*scene, kA);
  EXPECT_EQ(scene->sideState[0], S::Choosing);
  EXPECT_TRUE(created.empty());
  ctx->extraContent = 1;
  Tap(*scene, kA);
  EXPECT_EQ(scene->sideState[0], S::SlidingIn);
  ASSERT_EQ(created, std::vector<int>{20});
  // Button A while moving vertically does not confirm.
  Until(0, S::SlidingIn);
  Tap(*scene, kB);
  Until(0, S::Cancelling);
  Frame(*scene, {kA, kDown});
  EXPECT_EQ(scene->sideState[0], S::Choosing);
  EXPECT_EQ(scene->cursorCell[0], 9);
}

TEST_F(Select, ColourChoiceSkipsTheOtherSidesColourAndButtonDSetsTheAlternatePalette) {
  Start(GameMode::Versus);
  // Player 2 onto player 1's cell 2 (9 -> left -> 2).
  Tap(*scene, kLeft, 1);
  ASSERT_EQ(scene->cursorCell[1], 2);
  Decide(0);
  EXPECT_EQ(Until(0, S::Colour, 0), 0);
  // The second to confirm the same character gets the next colour.
  Decide(1);
  EXPECT_EQ(scene->colourChoice[0], 0);
  EXPECT_EQ(scene->colourChoice[1], 1);
  // Moving left from 1 skips 0 (player 1's) and wraps to 5.
  Tap(*scene, kLeft, 1);
  EXPECT_EQ(scene->colourChoice[1], 5);
  Tap(*scene, kRight, 1);
  EXPECT_EQ(scene->colourChoice[1], 1);
  Tap(*scene, kD, 1);
  EXPECT_EQ(scene->sideState[1], S::Decided);
  EXPECT_EQ(ctx->altPalette[1], 1);
  EXPECT_EQ(slots[1]->colour, 1);
  Tap(*scene, kA, 0);
  EXPECT_EQ(ctx->altPalette[0], 0);
  EXPECT_EQ(slots[0]->rosterIndex, 2);
}

TEST_F(Select, StageStepsAndLeavesForTheLoading) {
  Start(GameMode::Versus);
  ctx->ladderNumber = 5;
  Decide(0);
  Tap(*scene, kA, 0);
  Decide(1);
  Tap(*scene, kA, 1);
  Until(0, S::Decided);
  Until(0, S::StagePanelIn);
  ASSERT_EQ(scene->sideState[0], S::Stage);
  EXPECT_EQ(scene->stagePanelSlide, 90);
  // Left or up: the next stage; right or down: the previous one. A step
  // takes 10 frames.
  Frame(*scene, {kLeft});
  EXPECT_EQ(scene->sideState[0], S::StepNext);
  EXPECT_EQ(Until(0, S::StepNext) + 1, 10);
  EXPECT_EQ(ctx->stageNumber, 1);
  Frame(*scene, {kDown}, 1);
  EXPECT_EQ(scene->sideState[1], S::StepPrevious);
  Until(0, S::StepPrevious);
  Frame(*scene);
  Frame(*scene, {kRight});
  Until(0, S::StepPrevious);
  EXPECT_EQ(ctx->stageNumber, 22);
  Frame(*scene);
  EXPECT_EQ(Frame(*scene, {kA}, 1), kSceneLoading);
  EXPECT_EQ(ctx->ladderNumber, 1);
  EXPECT_EQ(scene->state, kSceneEnterFade);
}

TEST_F(Select, StageCancelBringsTheGridBackWithTheCharactersKept) {
  Start(GameMode::Versus);
  Decide(0);
  Tap(*scene, kA, 0);
  Decide(1);
  Tap(*scene, kA, 1);
  Until(0, S::Decided);
  Until(0, S::StagePanelIn);
  Tap(*scene, kB);
  EXPECT_EQ(scene->sideState[0], S::StagePanelOut);
  Until(0, S::StagePanelOut);
  EXPECT_EQ(scene->sideState[1], S::Choosing);
  EXPECT_EQ(scene->gridPanelY, 0.0);
  EXPECT_NE(slots[0], nullptr);
  EXPECT_EQ(scene->exitRequest, kExitNone);
}

TEST_F(Select, RandomPickNeverMovesUpAndEndsOnAnAllowedCell) {
  for (uint32_t seed : {1u, 77u, 4242u, 90001u}) {
    SCOPED_TRACE(seed);
    Start(GameMode::Versus);
    host::Srand(seed);
    Frame(*scene, {kC});
    int frames = 1;
    int previous = scene->cursorCell[0];
    while (scene->sideState[0] == S::Choosing && frames < 5000) {
      Frame(*scene);
      ++frames;
      const int now = scene->cursorCell[0];
      const SelectCell& cell = scene->selectGrid[previous];
      EXPECT_TRUE(now == previous || now == cell.left || now == cell.right || now == cell.down) << previous << now;
      previous = now;
    }
    EXPECT_EQ(scene->sideState[0], S::SlidingIn);
    EXPECT_GE(frames, 120);
    const int end = scene->cursorCell[0];
    EXPECT_TRUE(end != 15 && end != 20 && end != 21 && end != 23) << end;
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created.back(), end);
    delete slots[0];
    slots[0] = nullptr;
    created.clear();
  }
}

TEST_F(Select, RandomPickEndsOnTheOnlyBuiltClassAndNeedsOne) {
  Start(GameMode::Versus, 0, 0, {1});
  host::Srand(5);
  Frame(*scene, {kC});
  Until(0, S::Choosing, 20000);
  EXPECT_EQ(scene->cursorCell[0], 1);
  Until(0, S::SlidingIn);
  // Without any class to end on, button C starts nothing.
  scene->classBuilt = [](uint8_t) { return false; };
  Until(0, S::Colour);
  Tap(*scene, kB);
  Until(0, S::Cancelling);
  Frame(*scene, {kC});
  EXPECT_EQ(scene->randomTimer[0], 0);
}

TEST_F(Select, RouletteRunsTwoStagesAFrameAndAvoidsLockedStages) {
  for (int r : {0, 22, 5}) {
    SCOPED_TRACE(r);
    Start(GameMode::Versus);
    Decide(0);
    Tap(*scene, kA, 0);
    Decide(1);
    Tap(*scene, kA, 1);
    Until(0, S::Decided);
    Until(0, S::StagePanelIn);
    rand_seed::Next(r);
    const int counter = r % 23 + 120;
    int frames = 0;
    SceneId id = Frame(*scene, {kC});
    while (id == kSceneCharacterSelect && frames < 200) {
      id = Frame(*scene);
      ++frames;
    }
    EXPECT_EQ(id, kSceneLoading);
    EXPECT_GE(frames + 1, counter / 2);
    EXPECT_LE(frames + 1, counter / 2 + 4);
    EXPECT_NE(ctx->stageNumber, 20);
    EXPECT_FALSE(ctx->stageNumber >= 13 && ctx->stageNumber <= 16);
    for (CharacterBase*& c : slots) {
      delete c;
      c = nullptr;
    }
  }
}

TEST_F(Select, CancelLeavesForTheTitleOrTheReplayMenu) {
  const struct {
    GameMode mode;
    uint8_t cpu0, cpu1;
    int player;
    SceneId next;
  } cases[] = {
      {GameMode::Ladder, 0, 1, 0, kSceneTitle},     {GameMode::Ladder, 1, 0, 1, kSceneTitle},
      {GameMode::Versus, 0, 0, 1, kSceneTitle},     {GameMode::VersusCpu, 0, 1, 0, kSceneTitle},
      {GameMode::Training, 1, 0, 1, kSceneTitle},   {GameMode::Replay, 0, 0, 0, kSceneReplayMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Start(c.mode, c.cpu0, c.cpu1);
    // A recording armed by the replay menu is dropped by the cancel.
    if (c.mode == GameMode::Replay) ctx->replayMode = ReplayMode::Record;
    Frame(*scene, {kB}, c.player);
    EXPECT_EQ(Frame(*scene), c.next);
    EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
    EXPECT_EQ(scene->state, kSceneEnter);
  }
}

TEST_F(Select, ComputerSideTakesTheHumansControlsAfterTheHumanDecided) {
  Start(GameMode::VersusCpu, 0, 1);
  // The computer side's own B does not cancel.
  Frame(*scene, {kB}, 1);
  EXPECT_EQ(Frame(*scene), kSceneCharacterSelect);
  Decide(0);
  Tap(*scene, kA, 0);
  ASSERT_EQ(scene->sideState[0], S::Decided);
  Tap(*scene, kRight, 0);
  EXPECT_EQ(scene->cursorCell[1], 1);
  EXPECT_EQ(scene->cursorCell[0], 2);
  // Player 1's A now confirms for side 1, and their colour choice too.
  Tap(*scene, kA, 0);
  Until(1, S::SlidingIn);
  ASSERT_EQ(scene->sideState[1], S::Colour);
  Tap(*scene, kA, 0);
  EXPECT_EQ(scene->sideState[1], S::Decided);
  EXPECT_EQ(created, (std::vector<int>{2, 1}));
}

TEST_F(Select, LadderLeavesAfterTheColour) {
  Start(GameMode::Ladder, 1, 0);
  EXPECT_EQ(scene->sideState[0], S::Choosing);
  Tap(*scene, kA, 1);
  Until(1, S::SlidingIn);
  EXPECT_EQ(Frame(*scene, {kA}, 1), kSceneLoading);
  EXPECT_EQ(ctx->ladderNumber, 1);
  EXPECT_EQ(created, std::vector<int>{9});
}

}  // namespace
