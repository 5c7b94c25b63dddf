// The title: its menu driven by both players, the idle count and the demo,
// the window's closing, the fades and the state it leaves for its next
// entry, and what it draws.
#include "frontend/title_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "battle/battle_scene.h"
#include "datakit/image.h"
#include "datakit/picture_writer.h"
#include "frontend/character_select_scene.h"
#include "frontend/frontend_fixture.h"
#include "frontend/loading_scene.h"
#include "frontend/options_scene.h"
#include "frontend/replay_menu_scene.h"
#include "frontend/result_scene.h"

namespace {

namespace hl = host::headless;
using datakit::Colour;
using datakit::ColourRamp;
using datakit::Image;

// Picture colours as the files store them; the title picture's land at
// entry + 1, the overlay's at entry + 193.
constexpr uint8_t kBackgroundColour = 7;  // entry 8
constexpr uint8_t kBlockColour = 1;       // entry 194
constexpr uint8_t kStripColour = 10;      // item i: entry 203 + i
constexpr uint8_t kNeverShown = 40;       // overlay column 0: entry 233

void TitlePicturesWrite(const TempDir& dir) {
  Image background(320, 240, kBackgroundColour);
  // Colour 0 of the title picture is drawn like any other (key 0 copies all).
  background.Set(5, 5, 0);
  dir.Write("system/title.dat",
            datakit::PictureFileBytes(ColourRamp({10, 20, 30}, {200, 210, 220}, 192), background));

  // Colour 0 at the top-left is the overlay's transparent colour.
  Image overlay(66, 154, 0);
  datakit::RectFill(overlay, {1, 0, 64, 75}, kBlockColour);
  // A hole in the block between the strips of items 1 and 2.
  overlay.Set(10, 20, 0);
  for (int i = 0; i < 7; ++i) {
    datakit::RectFill(overlay, {1, 77 + 11 * i, 64, 9}, static_cast<uint8_t>(kStripColour + i));
  }
  for (int y = 1; y < 154; ++y) overlay.Set(0, y, kNeverShown);
  dir.Write("system/title_ob.dat",
            datakit::PictureFileBytes(ColourRamp({250, 0, 0}, {0, 0, 250}, 48), overlay));
}

using SeenTitle = Observed<TitleScene>;

class Title : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    TitlePicturesWrite(dir);
    dir.Write("wave/bgm/bgm05.wav", LongSound());
    ContextMake();
    title = std::make_unique<SeenTitle>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  }

  // One frame with exactly these keys held.
  SceneId Frame(const std::vector<uint8_t>& keys = {}) {
    Hold(keys);
    title->seen.clear();
    return title->Update();
  }
  // The first frame: the title shown at once.
  void Enter() { ASSERT_EQ(Frame(), kSceneTitle); }

  // Takes the window's messages; true when a close request was among them.
  bool CloseRequested() {
    bool close = false;
    host::Message m;
    while (host::MessagePeek()) {
      if (!host::MessageGet(m)) break;
      close = close || (m.id == host::kMsgClose && m.window == hwnd);
    }
    return close;
  }

  uint8_t ScreenAt(int x, int y) { return hl::FramePixels()[static_cast<size_t>(y) * 320 + static_cast<size_t>(x)]; }

  std::unique_ptr<SeenTitle> title;
};

// --- Construction and drawing ----------------------------------------------

TEST_F(Title, LoadsBothPalettesIntoTheirRangesAndEntersWithoutAFade) {
  const PaletteEntry* p = title->scenePalette;
  EXPECT_EQ(p[1].red, 10);
  EXPECT_EQ(p[1].blue, 30);
  EXPECT_EQ(p[192].red, 200);
  EXPECT_EQ(p[192].blue, 220);
  EXPECT_EQ(p[193].red, 250);
  EXPECT_EQ(p[240].blue, 250);
  EXPECT_EQ(p[241].red + p[241].green + p[241].blue, 0);
  EXPECT_EQ(title->overlayColourKey, 193);
  EXPECT_EQ(title->state, kSceneEnter);
  EXPECT_EQ(title->menuCursor, 0);
  EXPECT_EQ(title->idleCount, 0u);

  Enter();
  // One present, no fade: the palette is there at once.
  EXPECT_EQ(hl::PresentCount(), 1u);
  ASSERT_EQ(title->seen.size(), 1u);
  EXPECT_EQ(title->seen[0].palette[100].red, p[100].red);
  EXPECT_EQ(hl::Palette()[240].blue, 250);
  EXPECT_EQ(title->state, kSceneRunning);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(Title, DrawsTheBackgroundTheMenuBlockAndTheHighlightedItem) {
  for (int8_t cursor : {0, 1, 6}) {
    title->menuCursor = cursor;
    title->Draw();
    SCOPED_TRACE(cursor);
    EXPECT_EQ(ScreenAt(0, 0), kBackgroundColour + 1);
    EXPECT_EQ(ScreenAt(5, 5), 1);  // colour 0 of the title picture copied
    EXPECT_EQ(ScreenAt(319, 239), kBackgroundColour + 1);
    // The block: 64 x 75 at (18, 134), keyed; column 0 of the overlay unused.
    EXPECT_EQ(ScreenAt(17, 140), kBackgroundColour + 1);
    EXPECT_EQ(ScreenAt(82, 140), kBackgroundColour + 1);
    EXPECT_EQ(ScreenAt(18, 209), kBackgroundColour + 1);
    EXPECT_EQ(ScreenAt(27, 154), kBackgroundColour + 1);  // the block's hole
    for (int item = 0; item < 7; ++item) {
      const int y = 134 + 11 * item;
      const uint8_t expected = item == cursor ? 193 + kStripColour + item : 193 + kBlockColour;
      EXPECT_EQ(ScreenAt(18, y), expected) << item;
      EXPECT_EQ(ScreenAt(81, y + 8), expected) << item;
    }
    // The strip is 9 rows: the row below it is the block again, or the
    // background below the last item.
    EXPECT_EQ(ScreenAt(18, 134 + 11 * cursor + 9), cursor < 6 ? 193 + kBlockColour : kBackgroundColour + 1);
  }
}

TEST_F(Title, MissingPicturesDrawNothingAndReportNothing) {
  TempDir empty;
  host::DataRootSet(empty.path());
  SeenTitle bare(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  EXPECT_EQ(bare.backgroundPicture, nullptr);
  EXPECT_EQ(bare.overlayColourKey, 0);
  Hold({});
  EXPECT_EQ(bare.Update(), kSceneTitle);
  Hold({kKeys[0].down});
  EXPECT_EQ(bare.Update(), kSceneTitle);
  EXPECT_EQ(bare.menuCursor, 1);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

// --- The menu ----------------------------------------------------------------

using Keys = std::vector<uint8_t>;
Keys Idle() { return {}; }
Keys Up(int p) { return {kKeys[p].up}; }
Keys Down(int p) { return {kKeys[p].down}; }
Keys A(int p) { return {kKeys[p].a}; }
Keys Both(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct MenuPath {
  const char* name;
  std::vector<Keys> frames;  // the last one confirms
  uint8_t roundsSetting;
  SceneId next;
  GameMode mode;
  uint8_t cpu0, cpu1, humanSide, roundsToWin;
  uint8_t stateAfter;
  int8_t cursor;
};

void PrintTo(const MenuPath& path, std::ostream* os) { *os << path.name; }

// Before every path: values no item sets, so that "unchanged" shows.
constexpr GameMode kModeBefore = GameMode::Demo;
constexpr uint8_t kHumanBefore = 7;
constexpr uint8_t kRoundsBefore = 9;

const MenuPath kPaths[] = {
    {"LadderByPlayer1", {A(0)}, 2, kSceneCharacterSelect, GameMode::Ladder, 0, 1, 0, 2, kSceneEnterFade, 0},
    {"LadderByPlayer2", {A(1)}, 2, kSceneCharacterSelect, GameMode::Ladder, 1, 0, 1, 2, kSceneEnterFade, 0},
    {"VersusCpuByPlayer1MovedAndConfirmedInOneFrame", {Both(Down(0), A(0))}, 1, kSceneCharacterSelect,
     GameMode::VersusCpu, 0, 1, kHumanBefore, 1, kSceneEnterFade, 1},
    {"VersusCpuByPlayer2", {Down(1), Idle(), A(1)}, 3, kSceneCharacterSelect, GameMode::VersusCpu, 1, 0,
     kHumanBefore, 3, kSceneEnterFade, 1},
    {"VersusByPlayer1", {Down(0), Idle(), Down(0), A(0)}, 3, kSceneCharacterSelect, GameMode::Versus, 0, 0,
     kHumanBefore, 3, kSceneEnterFade, 2},
    {"VersusByPlayer2MovedByBoth", {Both(Down(0), Down(1)), A(1)}, 2, kSceneCharacterSelect, GameMode::Versus, 0,
     0, kHumanBefore, 2, kSceneEnterFade, 2},
    {"TrainingByPlayer2UpThroughTheWrap", {Up(1), Idle(), Up(1), Idle(), Up(1), Idle(), Up(1), A(1)}, 3,
     kSceneCharacterSelect, GameMode::Training, 1, 0, 1, 2, kSceneEnterFade, 3},
    {"TrainingByPlayer1", {Up(0), Idle(), Up(0), Idle(), Up(0), Idle(), Up(0), A(0)}, 3, kSceneCharacterSelect,
     GameMode::Training, 0, 1, 0, 2, kSceneEnterFade, 3},
    {"ReplayByPlayer1", {Up(0), Idle(), Up(0), Idle(), Up(0), A(0)}, 3, kSceneReplayMenu, GameMode::Replay, 0, 0,
     kHumanBefore, 2, kSceneEnterPartialFade, 4},
    {"OptionsByPlayer2ChangesNoField", {Up(1), Idle(), Up(1), A(1)}, 3, kSceneOptions, kModeBefore, 1, 1,
     kHumanBefore, kRoundsBefore, kSceneEnterPartialFade, 5},
    // Both confirm in one frame: player 1's choice is performed, player 2's
    // press is never looked at.
    {"BothConfirmPlayer1Wins", {Down(0), Both(A(0), A(1))}, 2, kSceneCharacterSelect, GameMode::VersusCpu, 0, 1,
     kHumanBefore, 2, kSceneEnterFade, 1},
    // Stored settings outside 1..3 play as the default.
    {"VersusWithRoundsSetting0PlaysTheDefault", {Down(0), Idle(), Down(0), A(0)}, 0, kSceneCharacterSelect,
     GameMode::Versus, 0, 0, kHumanBefore, 2, kSceneEnterFade, 2},
    {"VersusCpuWithRoundsSetting200PlaysTheDefault", {Down(1), A(1)}, 200, kSceneCharacterSelect,
     GameMode::VersusCpu, 1, 0, kHumanBefore, 2, kSceneEnterFade, 1},
};

class TitleMenu : public Title, public ::testing::WithParamInterface<MenuPath> {};

TEST_P(TitleMenu, SetsTheContextAndHandsOver) {
  const MenuPath& path = GetParam();
  ctx->gameMode = kModeBefore;
  ctx->cpuControlled[0] = ctx->cpuControlled[1] = 1;
  ctx->humanSide = kHumanBefore;
  ctx->roundsToWin = kRoundsBefore;
  ctx->roundsSetting = path.roundsSetting;
  Enter();
  for (size_t i = 0; i + 1 < path.frames.size(); ++i) {
    ASSERT_EQ(Frame(path.frames[i]), kSceneTitle) << "frame " << i;
  }
  SoundsQuiet();
  EXPECT_EQ(Frame(path.frames.back()), path.next);
  EXPECT_EQ(ctx->gameMode, path.mode);
  EXPECT_EQ(ctx->cpuControlled[0], path.cpu0);
  EXPECT_EQ(ctx->cpuControlled[1], path.cpu1);
  EXPECT_EQ(ctx->humanSide, path.humanSide);
  EXPECT_EQ(ctx->roundsToWin, path.roundsToWin);
  EXPECT_EQ(title->state, path.stateAfter);
  EXPECT_EQ(title->menuCursor, path.cursor);
  EXPECT_TRUE(SoundPlaying(6));
  // The hand-over fades (21 draws) and does not draw a frame of its own.
  EXPECT_EQ(title->seen.size(), static_cast<size_t>(FadeSteps));
  EXPECT_FALSE(CloseRequested());
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleMenu, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<MenuPath>& info) { return std::string(info.param.name); });

TEST_F(Title, CursorMovesOncePerPressWrapsAndCountsBothPlayers) {
  struct Step {
    Keys keys;
    int8_t cursor;
    bool sound;
  } steps[] = {
      {Down(0), 1, true},
      {Down(0), 1, false},  // held: no second move
      {Down(0), 1, false},
      {Idle(), 1, false},
      {Down(0), 2, true},
      {Both(Down(0), Down(1)), 3, true},  // player 1 still holds: only player 2 moves
      {Both(Down(0), Down(1)), 3, false},
      {Idle(), 3, false},
      {Both(Down(0), Down(1)), 5, true},  // both in one frame: two moves
      {Idle(), 5, false},
      {Both(Down(0), Up(1)), 5, true},  // down, then up
      {Idle(), 5, false},
      {Down(1), 6, true},
      {Idle(), 6, false},
      {Down(0), 0, true},  // down on quit wraps to the top
      {Idle(), 0, false},
      {Up(1), 6, true},  // up on the top wraps to quit
      {Idle(), 6, false},
      {Both(Down(0), Up(1)), 6, true},  // through both ends in one frame
      {Idle(), 6, false},
      {{kKeys[0].up, kKeys[0].down}, 5, true},  // up wins over down
  };
  Enter();
  int i = 0;
  for (const Step& step : steps) {
    SoundsQuiet();
    EXPECT_EQ(Frame(step.keys), kSceneTitle) << i;
    EXPECT_EQ(title->menuCursor, step.cursor) << i;
    EXPECT_EQ(SoundPlaying(8), step.sound) << i;
    EXPECT_FALSE(SoundPlaying(6)) << i;
    ++i;
  }
}

TEST_F(Title, QuitClosesTheWindowWithoutTheDecisionSoundAndTheFrameGoesOn) {
  Enter();
  Frame(Up(0));
  ASSERT_EQ(title->menuCursor, 6);
  SoundsQuiet();
  EXPECT_EQ(Frame(A(1)), kSceneTitle);
  EXPECT_TRUE(CloseRequested());
  EXPECT_FALSE(SoundPlaying(6));
  // The frame was drawn as usual, and nothing of the context changed.
  EXPECT_EQ(title->seen.size(), 1u);
  EXPECT_EQ(title->state, kSceneRunning);
  // Both players choosing quit together ask twice; the window closes once.
  EXPECT_EQ(Frame(Both(A(0), A(1))), kSceneTitle);
  EXPECT_TRUE(CloseRequested());
}

TEST_F(Title, EscapeClosesTheWindowAndALostKeyboardReadCountsNoKey) {
  Enter();
  EXPECT_FALSE(CloseRequested());
  hl::KeyboardLose();
  EXPECT_EQ(Frame({DIK_ESCAPE}), kSceneTitle);
  EXPECT_FALSE(CloseRequested());
  EXPECT_EQ(Frame({DIK_ESCAPE}), kSceneTitle);
  EXPECT_TRUE(CloseRequested());
  EXPECT_EQ(Frame(), kSceneTitle);
  EXPECT_FALSE(CloseRequested());
}

// --- The idle count and the demo -------------------------------------------

TEST_F(Title, IdleFramesCountTwiceAndTheDemoStartsAfterThe901st) {
  ctx->replayMode = ReplayMode::Record;
  ctx->cpuControlled[0] = 0;
  ctx->cpuControlled[1] = 1;
  ctx->humanSide = 1;
  ctx->BgmPlay(5);
  Enter();
  ASSERT_EQ(title->idleCount, 2u);
  for (int frame = 2; frame <= 901; ++frame) ASSERT_EQ(Frame(), kSceneTitle) << frame;
  EXPECT_EQ(title->idleCount, 1802u);
  sound.VolumeSet(ctx->bgmChannel, -1234);
  SoundsQuiet();
  EXPECT_EQ(Frame(), kSceneLoading);
  EXPECT_EQ(ctx->gameMode, GameMode::Demo);
  EXPECT_EQ(ctx->roundsToWin, 1);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
  EXPECT_EQ(title->idleCount, 0u);
  EXPECT_EQ(title->state, kSceneEnterFade);
  // The demo's characters are the battle set-up's business.
  EXPECT_EQ(ctx->cpuControlled[0], 0);
  EXPECT_EQ(ctx->humanSide, 1);
  EXPECT_FALSE(SoundPlaying(6));
  // The fade to black keeps the music at full volume.
  ASSERT_EQ(title->seen.size(), static_cast<size_t>(FadeSteps));
  EXPECT_EQ(title->seen[1].volume, 0);
  EXPECT_EQ(Buffer(ctx->bgmChannel)->Volume(), 0);
  EXPECT_TRUE(sound.IsPlaying(ctx->bgmChannel));
  EXPECT_EQ(title->seen[1].palette[100].red, title->scenePalette[100].red);
  EXPECT_EQ(title->seen[20].palette[100].red, title->scenePalette[100].red * 5 / 100);
  for (int e = 0; e < 255; ++e) ASSERT_EQ(hl::Palette()[e].red, 0) << e;
}

TEST_F(Title, VerticalInputRestartsTheCount) {
  Enter();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(title->idleCount, 22u);
  // Player 1 moves, then idle player 2 counts once.
  Frame(Down(0));
  EXPECT_EQ(title->idleCount, 1u);
  Frame();
  EXPECT_EQ(title->idleCount, 3u);
  // Player 2's input clears what player 1's idle frame just added.
  Frame(Down(1));
  EXPECT_EQ(title->idleCount, 0u);
  // A direction held by player 2 keeps it at zero although the cursor stays;
  // held by player 1, idle player 2 leaves it at one.
  for (int i = 0; i < 5; ++i) Frame(Up(1));
  EXPECT_EQ(title->idleCount, 0u);
  for (int i = 0; i < 5; ++i) Frame(Up(0));
  EXPECT_EQ(title->idleCount, 1u);
  Frame();
  EXPECT_EQ(title->idleCount, 3u);
}

// --- Leaving and coming back -------------------------------------------------

TEST_F(Title, AGameItemFadesToBlackAndTheReturnFadesInFromBlack) {
  ctx->BgmPlay(5);
  Enter();
  for (const Keys& keys : {Up(0), Idle(), Up(0), Idle(), Up(0), Idle(), Up(0)}) Frame(keys);
  sound.VolumeSet(ctx->bgmChannel, -1234);
  const uint32_t idleBefore = title->idleCount;
  ASSERT_EQ(Frame(A(0)), kSceneCharacterSelect);
  // Player 1 counted before confirming; player 2 was not reached.
  EXPECT_EQ(title->idleCount, idleBefore + 1);
  ASSERT_EQ(title->seen.size(), static_cast<size_t>(FadeSteps));
  for (int k = 0; k < FadeSteps; ++k) {
    // Draw k sees step k - 1: 100 % before the first step, 5 % before the last.
    const int percent = k == 0 ? 100 : 100 - 5 * (k - 1);
    EXPECT_EQ(title->seen[k].palette[150].green, title->scenePalette[150].green * percent / 100) << k;
    if (k > 0) {
      EXPECT_EQ(title->seen[k].volume, 0) << k;
    }
  }
  for (int e = 0; e < 255; ++e) ASSERT_EQ(hl::Palette()[e].green, 0) << e;
  EXPECT_EQ(title->state, kSceneEnterFade);

  // Back from the fight: a fade in from black, the music held at full
  // volume, the cursor on the item last chosen.
  sound.VolumeSet(ctx->bgmChannel, -1234);
  EXPECT_EQ(Frame(), kSceneTitle);
  ASSERT_EQ(title->seen.size(), static_cast<size_t>(FadeSteps + 1));
  EXPECT_EQ(title->seen[0].palette[150].green, 0);
  EXPECT_EQ(title->seen[1].palette[150].green, 0);
  EXPECT_EQ(title->seen[2].palette[150].green, title->scenePalette[150].green * 5 / 100);
  EXPECT_EQ(title->seen[1].volume, 0);
  EXPECT_EQ(title->seen[FadeSteps].palette[150].green, title->scenePalette[150].green);
  for (int e = 0; e < 255; ++e) ASSERT_EQ(hl::Palette()[e].blue, title->scenePalette[e].blue) << e;
  EXPECT_EQ(title->state, kSceneRunning);
  EXPECT_EQ(title->menuCursor, TitleScene::kItemTraining);
  // A game does not clear the idle count; only the demo and vertical input do.
  EXPECT_EQ(title->idleCount, idleBefore + 3);
  // Every later return fades in again.
  Frame(A(1));
  EXPECT_EQ(title->state, kSceneEnterFade);
}

TEST_F(Title, OptionsAndReplayDimTheTitleAndTheReturnUndimsIt) {
  ctx->BgmPlay(5);
  for (SceneId next : {kSceneOptions, kSceneReplayMenu}) {
    SCOPED_TRACE(next);
    if (title->state == kSceneEnter) Enter();
    title->menuCursor = next == kSceneOptions ? 5 : 4;
    Frame();
    sound.VolumeSet(ctx->bgmChannel, -1234);
    ASSERT_EQ(Frame(A(0)), next);
    ASSERT_EQ(title->seen.size(), static_cast<size_t>(FadeSteps));
    for (int k = 1; k < FadeSteps; ++k) {
      EXPECT_EQ(title->seen[k].palette[100].red, title->scenePalette[100].red * (100 - 3 * (k - 1)) / 100) << k;
    }
    // The title's colours end at 40 %, the menu's keep their level; the
    // music is left alone.
    const auto hw = hl::Palette();
    for (int e = 1; e <= 192; ++e) ASSERT_EQ(hw[e].red, title->scenePalette[e].red * 40 / 100) << e;
    for (int e = 193; e <= 240; ++e) ASSERT_EQ(hw[e].blue, title->scenePalette[e].blue) << e;
    EXPECT_EQ(Buffer(ctx->bgmChannel)->Volume(), -1234);
    EXPECT_EQ(title->state, kSceneEnterPartialFade);

    // The return: the palette applied, then the undim from 40 % back.
    EXPECT_EQ(Frame(), kSceneTitle);
    ASSERT_EQ(title->seen.size(), static_cast<size_t>(FadeSteps + 1));
    EXPECT_EQ(title->seen[0].palette[100].red, title->scenePalette[100].red);
    EXPECT_EQ(title->seen[1].palette[100].red, title->scenePalette[100].red * 40 / 100);
    EXPECT_EQ(title->seen[1].palette[200].red, title->scenePalette[200].red);
    EXPECT_EQ(title->seen[FadeSteps].palette[100].red, title->scenePalette[100].red);
    EXPECT_EQ(Buffer(ctx->bgmChannel)->Volume(), -1234);
    EXPECT_EQ(title->state, kSceneRunning);
  }
}

// --- In the game ---------------------------------------------------------------

class TitleInTheGame : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    TitlePicturesWrite(dir);
    StartUpPatternsWrite();
  }
};

TEST_F(TitleInTheGame, TheGameStartsOnTheTitleAndEscapeEndsIt) {
  Shell shell;
  bool tableChecked = false;
  hl::FrameWaitHookSet([&] {
    if (hl::FrameWaitCount() == 1) {
      tableChecked = dynamic_cast<TitleScene*>(shell.sceneTable[kSceneTitle]) != nullptr &&
                     dynamic_cast<OptionsScene*>(shell.sceneTable[kSceneOptions]) != nullptr &&
                     dynamic_cast<ReplayMenuScene*>(shell.sceneTable[kSceneReplayMenu]) != nullptr &&
                     dynamic_cast<ResultScene*>(shell.sceneTable[kSceneResult]) != nullptr &&
                     dynamic_cast<BattleScene*>(shell.sceneTable[kSceneBattle]) != nullptr &&
                     dynamic_cast<LoadingScene*>(shell.sceneTable[kSceneLoading]) != nullptr &&
                     dynamic_cast<CharacterSelectScene*>(shell.sceneTable[kSceneCharacterSelect]) != nullptr;
      for (SceneId id = 1; id < kSceneCount; ++id) {
        const bool built = id == kSceneCharacterSelect || id == kSceneLoading || id == kSceneBattle ||
                           id == kSceneStaffRoll || id == kSceneOptions || id == kSceneReplayMenu ||
                           id == kSceneResult;
        if (!built && shell.sceneTable[id] != nullptr) tableChecked = false;
      }
    }
    if (hl::FrameWaitCount() == 4) hl::KeySet(DIK_ESCAPE, true);
  });
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_TRUE(tableChecked);
  // Escape, held from the fourth wait on, closed the window in the frame
  // after it; the first frame came without a wait.
  EXPECT_EQ(hl::FrameWaitCount(), 5u);
  EXPECT_EQ(hl::PresentCount(), 6u);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(TitleInTheGame, QuitFromTheMenuEndsTheGame) {
  Shell shell;
  hl::FrameWaitHookSet([&] {
    if (hl::FrameWaitCount() == 2) hl::KeySet(DIK_UP, true);
    if (hl::FrameWaitCount() == 3) hl::KeySet(DIK_UP, false);
    if (hl::FrameWaitCount() == 4) hl::KeySet(DIK_P, true);
  });
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(hl::FrameWaitCount(), 5u);
}

}  // namespace
