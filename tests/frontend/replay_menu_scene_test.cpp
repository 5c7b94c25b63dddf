// The replay menu: probing the 81 slots, playing and recording a slot, the
// overwrite question, a replay folder that is missing, the ways out.
#include "frontend/replay_menu_scene.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "frontend/menu_fixture.h"

namespace {

using namespace menutest;

// Replay overlay inks are shown with the menu base as well: ink n shows as n + 193.
uint8_t Overlay(int ink) { return static_cast<uint8_t>(ink + kMenuBase); }

// Files are numbered from 1: page 2, row 4 gives replay/data3-5.rep.
std::string SlotPath(int page, int row) {
  return "replay/data" + std::to_string(page + 1) + "-" + std::to_string(row + 1) + ".rep";
}

class ReplayMenu : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Every test gets the pictures before any context exists.
    MenuPicturesWrite();
  }
  // The context and the scene; the first frame enters the menu from the
  // title.
  void Start(bool replayFolder = true) {
    // Passing false leaves no replay folder, for the test with the folder missing.
    if (replayFolder) {
      ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
    }
    ContextMake();
    scene = SceneMake<ReplayMenuScene>();
    ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
  }
  // Taps right once per page and then down once per row, starting from page 0, row 0.
  void SlotChoose(int page, int row) {
    Taps(*scene, kRight, page);
    Taps(*scene, kDown, row);
    ASSERT_EQ(scene->slotPage, page);
    ASSERT_EQ(scene->slotRow, row);
  }
  // Button A on the slot, then frames until the action panel stands open.
  void PanelOpen() {
    ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
    // The A frame only starts the opening phase.
    ASSERT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseOpening);
    int frames = 0;
    // The cap of 100 frames stops the loop if the phase never ends.
    while (scene->menuPhase == ReplayMenuScene::kPhaseOpening && frames < 100) {
      ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
      ++frames;
    }
    // 90 passes of 2 degrees, two passes a frame.
    EXPECT_EQ(frames, 45);
    ASSERT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseActions);
  }
  // Counts closing frames up to maxFrames and expects the choosing phase after them.
  void PanelClosedAfter(int maxFrames) {
    int frames = 0;
    while (scene->menuPhase == ReplayMenuScene::kPhaseClosing && frames < maxFrames) {
      ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
      ++frames;
    }
    EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseChoosing);
  }
  // Sets a single hardware palette entry to a marker, to show whether later palette writes touch
  // it.
  void HardwareMark(uint8_t entry, PaletteEntry value) { host::DisplayPaletteSet(&value, entry, 1); }

  std::unique_ptr<ReplayMenuScene> scene;
};

TEST_F(ReplayMenu, ProbingAnEmptyFolderLeavesAnEmptyFileInEverySlot) {
  Start();
  for (int page = 0; page < 9; ++page) {
    // Only rows 0 to 8 are slots; the back row, row 9, gets no file.
    for (int row = 0; row < 9; ++row) {
      ASSERT_TRUE(dir.Exists(SlotPath(page, row))) << SlotPath(page, row);
      // The probe leaves an empty file, which counts as no replay.
      EXPECT_TRUE(dir.Read(SlotPath(page, row)).empty());
      EXPECT_FALSE(scene->SlotExists(page, row));
    }
  }
  EXPECT_TRUE(host::headless::MessageBoxes().empty());

  // Over the dimmed title: its colours at 40 percent, the menu's in full.
  auto hw = host::headless::Palette();
  EXPECT_TRUE(hw[1] == Scaled(TitleColours()[0], 40));
  EXPECT_TRUE(hw[192] == Scaled(TitleColours()[191], 40));
  EXPECT_TRUE(hw[193] == Entry(ReplayColours()[0]));
  EXPECT_TRUE(hw[254] == Entry(ReplayColours()[61]));

  EXPECT_EQ(Pixel(5, 5), kBackground);
  EXPECT_EQ(Pixel(61, 9), Overlay(kPageHeadingInk));
  EXPECT_EQ(Pixel(232, 26), Overlay(kPageHeadingInk));
  // The page part, stored at (181, 0), shows at (240, 8).
  ExpectBlock(240, 8, 34, 18, Overlay(kPagePartInk), "page part");
  for (int row = 0; row <= 9; ++row) {
    // Row labels, stored at rows 179 + 14r, show at (12, 47 + 17r), 17 rows apart on screen.
    ExpectBlock(12, 47 + 17 * row, 56, 14, Overlay(kRowLabelInk + row), "row label");
    // With no replays stored, no plate shows at x 91.
    EXPECT_EQ(Pixel(91, 48 + 17 * row), kBackground);
  }
  // The rule under row 0; the action buttons wait off the screen.
  ExpectBlock(0, 62, 320, 2, Overlay(kRuleInk), "cursor");
  EXPECT_EQ(Pixel(100, 96), kBackground);
}

TEST_F(ReplayMenu, StoredReplaysShowTheirCharactersPlates) {
  ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
  // The first two words are the players' roster indices 1 and 23, as slotRoster shows below.
  const std::string stored = Words({1, 23, 104, 5, 0, 1, 0x0F, 0});
  dir.Write(SlotPath(1, 2), stored);
  // A header index that names no roster entry: no plate, no fault.
  dir.Write(SlotPath(1, 4), Words({300, 4, 104, 0, 0, 0}));
  dir.Write(SlotPath(8, 8), std::string(1, '\x07'));
  Start();
  EXPECT_TRUE(scene->SlotExists(1, 2));
  // slotRoster is indexed by page * 9 + row, so page 1, row 2 is entry 11.
  EXPECT_EQ(scene->slotRoster[1 * 9 + 2][0], 1);
  EXPECT_EQ(scene->slotRoster[1 * 9 + 2][1], 23);
  EXPECT_TRUE(scene->SlotExists(1, 4));
  // One byte is not empty: the slot exists, its indices read as 0.
  EXPECT_TRUE(scene->SlotExists(8, 8));
  // Entry 80 is page 8, row 8.
  EXPECT_EQ(scene->slotRoster[80][0], 0);
  EXPECT_FALSE(scene->SlotExists(1, 3));
  EXPECT_FALSE(scene->SlotExists(1, ReplayMenuScene::kBackRow));
  // Probing leaves a stored replay unchanged.
  EXPECT_EQ(dir.Read(SlotPath(1, 2)), stored);

  Tap(*scene, kRight, 1);
  ASSERT_EQ(scene->slotPage, 1);
  EXPECT_EQ(Pixel(60, 8), Overlay(kPageHeadingInk + 1));
  // Row 2 shows at y 47 + 34; player 1's plate is at x 90 and player 2's at x 205, cut from plate
  // rows 322 + 14n.
  ExpectBlock(90, 47 + 34, 90, 14, Overlay(kPlateInk + 1), "player 1 plate");
  ExpectBlock(205, 47 + 34, 90, 14, Overlay(kPlateInk + 23), "player 2 plate");
  // Row 4's first index, 300, draws nothing at x 90, while its second index, 4, draws at x 205.
  EXPECT_EQ(Pixel(91, 47 + 68), kBackground);
  ExpectBlock(205, 47 + 68, 90, 14, Overlay(kPlateInk + 4), "plate of the damaged header's second index");
  // Row 3 is empty and shows the title.
  EXPECT_EQ(Pixel(91, 47 + 51), kBackground);
}

TEST_F(ReplayMenu, RecordingAnEmptySlotGoesToTheSelectScreen) {
  Start();
  SlotChoose(2, 4);
  PanelOpen();
  // The buttons stand in place; the chosen row moved up, the others away.
  for (int b = 0; b < 3; ++b) ExpectBlock(83, 90 + 34 * b, 154, 29, Overlay(kButtonInk + b), "button");
  // Row 0's label is gone, and the chosen row 4's label has moved up near row 70.
  EXPECT_EQ(Pixel(13, 52), kBackground);
  EXPECT_EQ(Pixel(13, 70), Overlay(kRowLabelInk + 4));
  ExpectBlock(0, 119, 320, 2, Overlay(kRuleInk), "cursor under play");
  // Player 2's down moves the choice from play to record.
  Tap(*scene, kDown, 1);
  EXPECT_EQ(scene->actionChoice, ReplayMenuScene::kActionRecord);
  ExpectBlock(0, 153, 320, 2, Overlay(kRuleInk), "cursor under record");

  // A stage is set so that the record path can be seen clearing it.
  ctx->stageNumber = 7;
  HardwareMark(193, PaletteEntry{9, 8, 7, 0});
  ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
  // The A frame only requests the forward exit; the new scene is reported on the next frame.
  EXPECT_EQ(scene->exitRequest, kExitForward);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Record);
  EXPECT_EQ(Frame(*scene), kSceneCharacterSelect);
  EXPECT_EQ(ctx->replaySlotPage, 2);
  EXPECT_EQ(ctx->replaySlotRow, 4);
  EXPECT_EQ(ctx->stageNumber, 0);
  // The state is left at kSceneEnterFade, so a return to this scene fades in.
  EXPECT_EQ(scene->state, kSceneEnterFade);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // The fade-out leaves entry 193 as it was.
  auto hw = host::headless::Palette();
  // The fade-out blacks entries 1 to 192 and 194 to 254 but leaves 193 as it was.
  EXPECT_TRUE(hw[1] == (PaletteEntry{0, 0, 0, 0}));
  EXPECT_TRUE(hw[192] == (PaletteEntry{0, 0, 0, 0}));
  EXPECT_TRUE(hw[193] == (PaletteEntry{9, 8, 7, 0}));
  EXPECT_TRUE(hw[194] == (PaletteEntry{0, 0, 0, 0}));
  EXPECT_TRUE(hw[254] == (PaletteEntry{0, 0, 0, 0}));
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

TEST_F(ReplayMenu, PlayingAStoredSlotGoesToLoadingAndTheReturnFadesIn) {
  ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
  const std::string stored = Words({1, 1, 104, 0, 0, 1});
  dir.Write(SlotPath(0, 1), stored);
  Start();
  SlotChoose(0, 1);
  PanelOpen();
  // Play reports the loading scene in the same frame, while record waits one frame.
  ASSERT_EQ(Frame(*scene, {kA}, 1), kSceneLoading);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Play);
  EXPECT_EQ(ctx->replaySlotPage, 0);
  EXPECT_EQ(ctx->replaySlotRow, 1);
  EXPECT_EQ(scene->state, kSceneEnterFade);
  auto hw = host::headless::Palette();
  EXPECT_TRUE(hw[1] == (PaletteEntry{0, 0, 0, 0}));
  EXPECT_TRUE(hw[193] == (PaletteEntry{0, 0, 0, 0}));
  EXPECT_TRUE(hw[254] == (PaletteEntry{0, 0, 0, 0}));
  // Playing leaves the stored file untouched.
  EXPECT_EQ(dir.Read(SlotPath(0, 1)), stored);

  // Back from the fight: the ladder state is cleared, the panel closed, the
  // slot kept, and the menu fades in -- all but entry 193.
  ctx->ladderNumber = 3;
  ctx->continued = 1;
  ctx->continueLadderNumber = 3;
  ctx->altPalette[0] = 1;
  ctx->altPalette[1] = 1;
  HardwareMark(193, PaletteEntry{9, 8, 7, 0});
  ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseChoosing);
  EXPECT_EQ(scene->panelAngle, 0);
  EXPECT_EQ(scene->slotRow, 1);
  EXPECT_EQ(ctx->ladderNumber, 0);
  EXPECT_EQ(ctx->continued, 0);
  EXPECT_EQ(ctx->continueLadderNumber, 0);
  EXPECT_EQ(ctx->altPalette[0], 0);
  EXPECT_EQ(ctx->altPalette[1], 0);
  hw = host::headless::Palette();
  EXPECT_TRUE(hw[1] == Scaled(TitleColours()[0], 40));
  EXPECT_TRUE(hw[193] == (PaletteEntry{9, 8, 7, 0}));
  // The fade-in restores 194 onward to the replay colours at full strength, while 193 keeps the
  // marker.
  EXPECT_TRUE(hw[194] == Entry(ReplayColours()[1]));
  EXPECT_TRUE(hw[254] == Entry(ReplayColours()[61]));
}

TEST_F(ReplayMenu, PlayOnAnEmptySlotCancelAndButtonBOnlyCloseThePanel) {
  Start();
  SlotChoose(0, 3);
  struct Close {
    const char* how;
    Pad move;
    Pad press;
  } closes[] = {{"play on an empty slot", kC, kA}, {"cancel", kUp, kA}, {"button B", kC, kB}};
  for (const Close& c : closes) {
    SCOPED_TRACE(c.how);
    PanelOpen();
    if (c.move != kC) Tap(*scene, c.move);
    ASSERT_EQ(Frame(*scene, {c.press}), kSceneReplayMenu);
    EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseClosing);
    // The panel closes within 45 frames and its shift returns to 0.
    PanelClosedAfter(45);
    EXPECT_EQ(static_cast<int32_t>(scene->panelShift), 0);
    EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
    EXPECT_EQ(scene->exitRequest, kExitNone);
    Frame(*scene);
    ExpectBlock(0, 62 + 17 * 3, 320, 2, Overlay(kRuleInk), "cursor back on the row");
    // Cancel moved the choice, so it is put back on play for the next case.
    scene->actionChoice = ReplayMenuScene::kActionPlay;
  }
}

TEST_F(ReplayMenu, RecordingOverAStoredSlotAsksFirst) {
  ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
  const std::string stored = Words({2, 3, 104, 1, 0, 0, 9, 9});
  dir.Write(SlotPath(0, 0), stored);
  Start();
  // The cursor starts on page 0, row 0, the stored slot.
  PanelOpen();
  Tap(*scene, kDown);
  ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
  // Record on a stored slot asks first instead of leaving.
  ASSERT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseOverwrite);
  Frame(*scene);
  ExpectBlock(40, 115, 239, 83, Overlay(kConfirmInk), "question");
  // The marker starts on yes at (112, 183) and moves to (138, 183) for no.
  ExpectBlock(112, 183, 37, 5, Overlay(kMarkerInk), "marker on yes");
  EXPECT_EQ(Pixel(100, 95), kBackground);  // no buttons meanwhile

  // No: back to the action list, nothing recorded.
  Tap(*scene, kRight);
  EXPECT_EQ(scene->overwriteChoice, ReplayMenuScene::kOverwriteNo);
  ExpectBlock(138, 183, 37, 5, Overlay(kMarkerInk), "marker on no");
  Tap(*scene, kA);
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseActions);
  // After no, the choice stays on record.
  EXPECT_EQ(scene->actionChoice, ReplayMenuScene::kActionRecord);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // Button B also goes back to the list.
  Tap(*scene, kA);
  ASSERT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseOverwrite);
  // Player 2's B closes the question as well.
  Tap(*scene, kB, 1);
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseActions);

  // Yes: recording, and the stored replay stays until the fight writes.
  Tap(*scene, kA);
  Tap(*scene, kLeft);
  EXPECT_EQ(scene->overwriteChoice, ReplayMenuScene::kOverwriteYes);
  ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Record);
  EXPECT_EQ(Frame(*scene), kSceneCharacterSelect);
  // The stored replay is untouched when the menu is left.
  EXPECT_EQ(dir.Read(SlotPath(0, 0)), stored);
}

TEST_F(ReplayMenu, WithoutAWritableSlotRecordingIsReportedOnceAndTheMenuStays) {
  Start(false);
  EXPECT_FALSE(dir.Exists("replay"));
  // Without the folder no slot exists, and the probe shows no message.
  for (int slot = 0; slot < ReplayMenuScene::kSlotCount; ++slot) EXPECT_EQ(scene->slotExists[slot], 0);
  EXPECT_TRUE(host::headless::MessageBoxes().empty());

  SlotChoose(4, 6);
  PanelOpen();
  Tap(*scene, kDown);
  ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
  // Exactly one message box appears, with the text and caption compared as they stand.
  ASSERT_EQ(host::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(host::headless::MessageBoxes()[0].text, "リプレイファイルの書き込みに失敗しました。");
  EXPECT_EQ(host::headless::MessageBoxes()[0].caption, "ReplaySave ERROR");
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // After the failure the panel closes and the menu stays.
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseClosing);
  // Sixty more frames add no second message and do not create the folder.
  for (int frame = 0; frame < 60; ++frame) ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseChoosing);
  EXPECT_EQ(host::headless::MessageBoxes().size(), 1u);
  EXPECT_FALSE(dir.Exists("replay"));
}

TEST_F(ReplayMenu, AReadOnlyStoredReplayIsNotRecordedOver) {
  ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
  const std::string stored = Words({5, 6, 104, 2, 0, 0});
  dir.Write(SlotPath(0, 0), stored);
  // 0444 makes the stored file read-only for every user.
  ASSERT_EQ(::chmod(dir.File(SlotPath(0, 0)).c_str(), 0444), 0);
  Start();
  ASSERT_TRUE(scene->SlotExists(0, 0));
  PanelOpen();
  Tap(*scene, kDown);
  Tap(*scene, kA);
  ASSERT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseOverwrite);
  // Yes on the read-only slot reports one message and leaves the mode off.
  ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
  EXPECT_EQ(host::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseClosing);
  EXPECT_EQ(Frame(*scene), kSceneReplayMenu);
  EXPECT_EQ(dir.Read(SlotPath(0, 0)), stored);
}

TEST_F(ReplayMenu, RowsAndPagesWrapAndTheBackRowLeavesOnEveryPage) {
  Start();
  // A mode left at Record, as after a recording, must be cleared by leaving.
  ctx->replayMode = ReplayMode::Record;  // left over from a recording
  // Up from row 0 wraps to the back row, 9.
  Tap(*scene, kUp);
  EXPECT_EQ(scene->slotRow, ReplayMenuScene::kBackRow);
  ExpectBlock(0, 62 + 17 * 9, 320, 2, Overlay(kRuleInk), "cursor on the back row");
  Tap(*scene, kDown);
  EXPECT_EQ(scene->slotRow, 0);
  Tap(*scene, kUp, 1);
  // Left from page 0 wraps to page 8 and keeps the row.
  Tap(*scene, kLeft);
  // The last page, the row kept.
  EXPECT_EQ(scene->slotPage, 8);
  EXPECT_EQ(scene->slotRow, ReplayMenuScene::kBackRow);
  EXPECT_EQ(Pixel(60, 8), Overlay(kPageHeadingInk + 8));
  Tap(*scene, kRight);
  EXPECT_EQ(scene->slotPage, 0);
  Tap(*scene, kLeft);

  ctx->stageNumber = 5;
  // A on the back row keeps the choosing phase, and the title is reported on the next frame.
  ASSERT_EQ(Frame(*scene, {kA}), kSceneReplayMenu);
  EXPECT_EQ(scene->menuPhase, ReplayMenuScene::kPhaseChoosing);
  EXPECT_EQ(Frame(*scene), kSceneTitle);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
  EXPECT_EQ(ctx->stageNumber, 0);
  EXPECT_EQ(scene->state, kSceneEnter);

  // The next visit keeps the place; Escape and button B leave too.
  ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
  // The next visit keeps the page and the row.
  EXPECT_EQ(scene->slotPage, 8);
  EXPECT_EQ(scene->slotRow, ReplayMenuScene::kBackRow);
  // Here Escape, like B, reports the title only on the next frame.
  EXPECT_EQ(EscapeFrame(*scene), kSceneReplayMenu);
  EXPECT_EQ(Frame(*scene), kSceneTitle);
  ASSERT_EQ(Frame(*scene), kSceneReplayMenu);
  // Down from the back row wraps to row 0, where player 2's B leaves as well.
  Tap(*scene, kDown);
  EXPECT_EQ(Frame(*scene, {kB}, 1), kSceneReplayMenu);
  EXPECT_EQ(Frame(*scene), kSceneTitle);
}

TEST_F(ReplayMenu, SoundCues) {
  Start();
  SoundsQuiet();
  Frame(*scene, {kDown});
  ExpectCue(8, "row");
  Frame(*scene);
  // Player 2 turns the page.
  Frame(*scene, {kRight}, 1);
  ExpectCue(8, "page");
  Frame(*scene);
  // The A that opens the panel plays 6, and the cue is checked after the opening frames.
  PanelOpen();
  ExpectCue(6, "slot chosen");
  Frame(*scene, {kDown});
  ExpectCue(8, "action");
  Frame(*scene);
  Frame(*scene, {kB});
  ExpectCue(-1, "panel closed with B");
  // Closing may take up to 46 frames here.
  PanelClosedAfter(46);
  // The row was 1 after the first down; two ups give 0 and then the back row.
  Taps(*scene, kUp, 2);
  ASSERT_EQ(scene->slotRow, ReplayMenuScene::kBackRow);
  SoundsQuiet();
  Frame(*scene, {kA});
  // Choosing the back row plays no cue.
  ExpectCue(-1, "back");
  EXPECT_EQ(Frame(*scene), kSceneTitle);
}

}  // namespace
