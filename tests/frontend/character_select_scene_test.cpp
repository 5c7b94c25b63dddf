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

// --- Drawing --------------------------------------------------------------

namespace {

// Stored colours of the drawing fixture (before their colour base).
constexpr uint8_t kBgInk = 7;
constexpr uint8_t kGridInk = 1, kLowerInk = 2, kMiddleInk = 3, kCursor1Ink = 4, kCursor2Ink = 5, kMarkerInk2 = 6;
constexpr uint8_t kPlate1Ink = 10, kPlate2Ink = 40, kLockedInk = 70;
constexpr uint8_t kStripInk = 1;     // + stage, in all.dat
constexpr uint8_t kPreviewInk = 30;  // + stage, in NN.dat

uint8_t Ob(int ink) { return static_cast<uint8_t>(ink + 1); }

class SelectDraw : public Select {
 protected:
  void SetUp() override {
    Select::SetUp();
    const datakit::ColourTable colours = datakit::ColourRamp({1, 2, 3}, {200, 100, 50}, 174);
    PictureWrite("system\\chr_sel_bg.dat", datakit::Image(320, 480, kBgInk), colours);
    datakit::Image ob(320, 1600, 0);
    datakit::RectFill(ob, {24, 0, 166, 171}, kGridInk);
    datakit::RectFill(ob, {0, 212, 320, 136}, kMiddleInk);
    datakit::RectFill(ob, {0, 348, 320, 95}, kLowerInk);
    datakit::RectFill(ob, {7, 172, 34, 37}, kCursor1Ink);
    datakit::RectFill(ob, {42, 172, 41, 36}, kCursor2Ink);
    datakit::RectFill(ob, {115, 172, 63, 19}, kMarkerInk2);
    for (int row = 0; row < 22; ++row) {
      datakit::RectFill(ob, {0, 443 + 34 * row, 160, 34}, static_cast<uint8_t>(kPlate1Ink + row));
      datakit::RectFill(ob, {160, 443 + 34 * row, 160, 34}, static_cast<uint8_t>(kPlate2Ink + row));
    }
    datakit::RectFill(ob, {1, 1531, 296, 69}, kLockedInk);
    ob.Set(0, 0, 0);
    PictureWrite("system\\chr_sel_ob.dat", ob, colours);
    datakit::Image all(297, 69 * 23, 0);
    for (int n = 0; n < 23; ++n) datakit::RectFill(all, {1, 69 * n, 296, 69}, static_cast<uint8_t>(kStripInk + n));
    PictureWrite("system\\stage\\all.dat", all, datakit::ColourRamp({9, 9, 9}, {99, 99, 99}, 16));
    for (int n = 0; n < 23; ++n) {
      datakit::Image p(297, 69, 0);
      datakit::RectFill(p, {1, 0, 296, 69}, static_cast<uint8_t>(kPreviewInk + n));
      std::string name = "system\\stage\\" + std::string(1, static_cast<char>('0' + n / 10)) +
                         std::string(1, static_cast<char>('0' + n % 10)) + ".dat";
      PictureWrite(name, p, datakit::ColourRamp({5, 5, 5}, {250, 250, 250}, 64));
    }
  }
  void ToStages() {
    Decide(0);
    Tap(*scene, kA, 0);
    Decide(1);
    Tap(*scene, kA, 1);
    Until(0, S::Decided);
    Until(0, S::StagePanelIn);
    ASSERT_EQ(scene->sideState[0], S::Stage);
  }
};

TEST_F(SelectDraw, GridPanelsCursorsPlatesAndMarker) {
  Start(GameMode::Versus);
  ExpectBlock(77, 40, 166, 171, Ob(kGridInk), "grid panel");
  // Cursors around cells 2 (player 1) and 9 (player 2).
  ExpectBlock(90 + 36, 44 + 20, 34, 37, Ob(kCursor1Ink), "player 1 cursor");
  ExpectBlock(122 + 38, 44 + 25, 41, 36, Ob(kCursor2Ink), "player 2 cursor");
  // The panels at the end of the intro: lower at 161, middle at 111.
  EXPECT_EQ(Pixel(0, 111), Ob(kMiddleInk));
  EXPECT_EQ(Pixel(0, 110), Ob(kBgInk));
  EXPECT_EQ(Pixel(0, 238), Ob(kMiddleInk));
  Decide(0);
  Tap(*scene, kD, 0);
  // Cell 2's plate is row 9; the portrait is in place.
  // The grid panel covers part of it.
  EXPECT_EQ(Pixel(0, 190), Ob(kPlate1Ink + 9));
  EXPECT_EQ(Pixel(76, 223), Ob(kPlate1Ink + 9));
  EXPECT_EQ(Pixel(159, 223), Ob(kPlate1Ink + 9));
  EXPECT_NE(Pixel(160, 223), Ob(kPlate1Ink + 9));
  ExpectBlock(30, 20, 63, 19, Ob(kMarkerInk2), "alternate-colour marker");
  Tap(*scene, kB, 0);
  Until(0, S::Cancelling);
  EXPECT_EQ(Pixel(30, 20), Ob(kBgInk));
}

TEST_F(SelectDraw, LadderShowsOnlyTheHumanSide) {
  Start(GameMode::Ladder, 1, 0);
  // Side 1 is the human: only player 2's cursor, on cell 9.
  ExpectBlock(122 + 38, 44 + 25, 41, 36, Ob(kCursor2Ink), "the human's cursor");
  EXPECT_EQ(Pixel(90 + 36 + 5, 44 + 20 + 5), Ob(kGridInk));
}

TEST_F(SelectDraw, StageListWithPreviewAndLockedStrips) {
  Start(GameMode::Versus);
  ctx->stageNumber = 12;
  ToStages();
  // The current stage from its preview on top at y 55; the next ones 30
  // apart below it, 13 and 14 locked without the extra content.
  EXPECT_EQ(Pixel(0, 55), Ob(kPreviewInk + 12) + 190);
  EXPECT_EQ(Pixel(295, 123), Ob(kPreviewInk + 12) + 190);
  EXPECT_EQ(Pixel(10, 140), Ob(kLockedInk));
  ctx->extraContent = 1;
  Frame(*scene);
  EXPECT_EQ(Pixel(10, 140), kStripInk + 13 + 175);
  // Stepping: the current strip leaves to the left.
  Frame(*scene, {kUp});
  Frame(*scene);
  // At 10 degrees the current strip, now from all.dat, lies 52 pixels left.
  EXPECT_EQ(Pixel(243, 60), kStripInk + 12 + 175);
  EXPECT_NE(Pixel(244, 60), kStripInk + 12 + 175);
  Until(0, S::StepNext);
  EXPECT_EQ(ctx->stageNumber, 13);
  Frame(*scene);
  EXPECT_EQ(Pixel(0, 55), Ob(kPreviewInk + 13) + 190);
}

}  // namespace

namespace {

TEST_F(Select, FunctionKeysReloadTheBindingsAndThePresetsWhenAllowed) {
  // key.ini: set 0 with A on Z, preset 1 with A on X, preset 3 with A on C.
  std::string ini(200, '\0');
  ini[4 * 2 + 1] = static_cast<char>(DIK_Z);
  ini[39 + 4 * 2 + 1] = static_cast<char>(DIK_X);
  ini[3 * 39 + 4 * 2 + 1] = static_cast<char>(DIK_C);
  dir.Write("key.ini", ini);
  Start(GameMode::Versus);
  const auto press = [this](uint8_t key) {
    host::headless::KeysClear();
    host::headless::KeySet(key, true);
    scene->Update();
    host::headless::KeysClear();
  };
  press(DIK_F2);
  EXPECT_NE(input.binding[0][4], DIK_X);  // byte 152 is 0: no presets
  press(DIK_F1);
  EXPECT_EQ(input.binding[0][4], DIK_Z);
  ini[152] = 1;
  dir.Write("key.ini", ini);
  press(DIK_F2);
  EXPECT_EQ(input.binding[0][4], DIK_X);
  press(DIK_F4);
  EXPECT_EQ(input.binding[0][4], DIK_C);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  press(DIK_ESCAPE);
  EXPECT_EQ(scene->exitRequest, kExitBack);
}


// The scene's own factory faces a new character toward the scene's other
// slot, wherever the two slots lie.
TEST_F(Select, ThePortraitSlidesInForNineteenFramesWithTheNameCallAndSlidesOutOnCancel) {
  // Cell 2's name call is sound effect 42.
  dir.Write("wave/se/42.wav", LongSound());
  Start(GameMode::Versus);
  ASSERT_EQ(scene->cursorCell[0], 2);
  Frame(*scene, {kA});
  ASSERT_EQ(scene->sideState[0], S::SlidingIn);
  EXPECT_EQ(scene->slideAngle[0], 90);
  int frames = 0;
  while (scene->sideState[0] == S::SlidingIn && frames < 40) {
    EXPECT_FALSE(SoundPlaying(42));
    Frame(*scene);
    ++frames;
  }
  EXPECT_EQ(frames, 19);
  EXPECT_EQ(scene->sideState[0], S::Colour);
  EXPECT_EQ(scene->portraitOffset[0], 0);
  EXPECT_TRUE(SoundPlaying(42));

  // Button B on the colour slides the portrait back out; the character
  // stays in its slot.
  Frame(*scene, {kB});
  ASSERT_EQ(scene->sideState[0], S::Cancelling);
  EXPECT_EQ(Until(0, S::Cancelling), 20);
  EXPECT_EQ(scene->sideState[0], S::Choosing);
  EXPECT_EQ(scene->portraitOffset[0], 300);
  EXPECT_NE(slots[0], nullptr);
  EXPECT_EQ(scene->exitRequest, kExitNone);
}

class SelectFactory : public MenuTest {};

TEST_F(SelectFactory, FacesTheOtherSlotOfTheSceneWhereverItLies) {
  ContextMake();
  ctx->gameMode = GameMode::Versus;
  CharacterBase* first = nullptr;
  CharacterBase* apart[3] = {nullptr, nullptr, nullptr};
  CharacterBase** second = &apart[2];
  CharacterSelectScene select(hwnd, &first, second, ctx.get(), &graphics, &input, &sound);
  for (int i = 0; i < 70 && select.sideState[0] != S::Choosing; ++i) Frame(select);
  ASSERT_EQ(select.sideState[0], S::Choosing);
  // Both cursors onto bix (roster index 1): player 1 from 2, player 2 from 9.
  Tap(select, kRight);
  Tap(select, kRight);
  Tap(select, kRight, 1);
  ASSERT_EQ(select.cursorCell[0], 1);
  ASSERT_EQ(select.cursorCell[1], 1);
  Tap(select, kA, 0);
  Tap(select, kA, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(*second, nullptr);
  EXPECT_EQ(first->opponentSlot, second);
  EXPECT_EQ((*second)->opponentSlot, &first);
  EXPECT_EQ(apart[0], nullptr);
  EXPECT_EQ(apart[1], nullptr);
  delete first;
  delete *second;
}

}  // namespace
