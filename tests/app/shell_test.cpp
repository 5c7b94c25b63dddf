/*
 * These tests run Shell::Run on the headless host and check its main loop, its shutdown order, how
 * it reports failing steps, and the frame pacer. Each test puts its scenes or characters in
 * through sceneFactory and ends the loop by posting kMsgClose from a frame-wait hook, usually
 * through CloseAfterFrames. After a close, Run is expected to return 1000. When the window or the
 * data folder fails, it returns 0. Message boxes, the display, the cursor and the frame-wait count
 * are read back from the headless host after Run, and the pacer is driven on the virtual clock in
 * the test's own thread.
 */
#include "app/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character_base.h"
#include "app/shell_fixture.h"
#include "context/game_context.h"
#include "host/headless.h"
#include "support/temp_dir.h"
#include "support/test_character.h"

namespace {

// StartUpPatternsWrite runs before every test body, so each shell in this suite starts with those
// files in place.
class ShellTest : public ::testing::Test, public HeadlessTest {
 protected:
  ShellTest() { StartUpPatternsWrite(); }
};

// The test owns these stats and hands the scene a pointer, so they can still be read after Run has
// deleted the scene.
struct SceneStats {
  int updates = 0;
  bool queueNotEmptyAtFrame = false;
};

// Update returns the scene's own id, so kSceneTitle keeps the scene current every frame, while
// kSceneNone stops the updates after one.
class CountingScene : public Scene {
 public:
  CountingScene(Shell& s, SceneId id, std::vector<std::string>& log, SceneStats* stats = nullptr)
      : Scene(s.hwnd, &s.characterSlot[0], &s.characterSlot[1], s.gameContext, &s.graphics, &s.input, &s.sound),
        shell(s),
        stats_(stats ? stats : &ownStats_),
        id_(id),
        log_(log) {}
  ~CountingScene() override {
    log_.push_back("scene deleted");
    // The context still exists while the scenes go.
    if (gameContext != nullptr && shell.gameContext == nullptr) log_.push_back("context gone too early");
  }
  void Draw() override {}
  SceneId Update() override {
    ++stats_->updates;
    // A message still queued when a frame runs means the loop did not drain the queue first;
    // MessagesComeBeforeFramesAndOneFramePerSignal expects this never to happen.
    if (host::MessagePeek()) stats_->queueNotEmptyAtFrame = true;
    if (stats_->updates == 2) {
      // Three messages arrive: they are all handled before the next frame.
      for (int i = 0; i < 3; ++i) host::MessagePost(hwnd, 0x0400);
    }
    return id_;
  }
  void PollSystemKeys() override {}

  // Public so the destructor can compare the shell's context with the one the scene was given.
  Shell& shell;

 private:
  SceneStats ownStats_;
  SceneStats* stats_;
  SceneId id_;
  // A reference to the test's vector; the scenes are deleted during Run's close, while that vector
  // still exists.
  std::vector<std::string>& log_;
};

// A character that notes its deletion and what was still alive then.
TestCharacter* LoggingCharacter(Shell& shell, std::vector<std::string>& log, int side, const char* name) {
  // The slot passed in is the other side's: side 0 gets characterSlot[1], side 1 gets
  // characterSlot[0].
  auto* character = new TestCharacter(&shell.characterSlot[1 - side], shell.gameContext, &shell.graphics,
                                      &shell.input, &shell.sound, static_cast<int8_t>(side));
  // The expected shutdown log holds only the four deletion lines, so neither extra note may
  // appear: the context must be gone and the devices still up when a character is deleted.
  character->onDestroy = [&shell, &log, name] {
    log.push_back(name);
    if (shell.gameContext != nullptr) log.push_back("context still alive");
    if (!shell.sound.directSound || !shell.graphics.Initialised()) log.push_back("devices released too early");
  };
  return character;
}

// No sceneFactory is given, so the table stays empty and each frame only waits; after the close no
// box was shown, the cursor is hidden and graphics are no longer initialised.
TEST_F(ShellTest, EmptySceneTableWaitsForFramesUntilClosed) {
  Shell shell;
  CloseAfterFrames(shell, 5);
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(host::headless::FrameWaitCount(), 5u);
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
  EXPECT_FALSE(host::headless::CursorVisible());
  EXPECT_FALSE(shell.graphics.Initialised());
}

TEST_F(ShellTest, MessagesComeBeforeFramesAndOneFramePerSignal) {
  std::vector<std::string> log;
  SceneStats stats;
  Shell shell;
  shell.sceneFactory = [&](Shell& s) { s.sceneTable[kSceneTitle] = new CountingScene(s, kSceneTitle, log, &stats); };
  int updatesAtClose = -1;
  host::headless::FrameWaitHookSet([&] {
    if (host::headless::FrameWaitCount() == 10) {
      // This is taken at the 10th wait, before the close is handled.
      updatesAtClose = stats.updates;
      host::MessagePost(shell.hwnd, host::kMsgClose);
    }
  });
  EXPECT_EQ(shell.Run(), 1000);
  // The frame event starts signalled, so the first wait returned without a
  // new signal; after that exactly one frame per signal, the three posted
  // messages handled before the next frame.
  EXPECT_EQ(updatesAtClose, 11);
  EXPECT_EQ(stats.updates, 11);
  EXPECT_FALSE(stats.queueNotEmptyAtFrame);
  // Run deletes the scene and clears its table entry.
  EXPECT_EQ(shell.sceneTable[kSceneTitle], nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"scene deleted"});
}

// The single update returns kSceneNone; the remaining waits run no scene at all, so 6 waits give 1
// update.
TEST_F(ShellTest, NullSceneIdOnlyWaits) {
  std::vector<std::string> log;
  SceneStats stats;
  Shell shell;
  shell.sceneFactory = [&](Shell& s) { s.sceneTable[kSceneTitle] = new CountingScene(s, kSceneNone, log, &stats); };
  CloseAfterFrames(shell, 6);
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(host::headless::FrameWaitCount(), 6u);
  EXPECT_EQ(stats.updates, 1);
}

TEST_F(ShellTest, ShutdownOrderScenesContextCharactersThenDevices) {
  std::vector<std::string> log;
  Shell shell;
  shell.sceneFactory = [&](Shell& s) {
    s.sceneTable[kSceneTitle] = new CountingScene(s, kSceneTitle, log);
    // A second table entry checks that every scene is deleted, not only the current one.
    s.sceneTable[kSceneResult] = new CountingScene(s, kSceneTitle, log);
    s.characterSlot[0] = LoggingCharacter(s, log, 0, "player 1 deleted");
    s.characterSlot[1] = LoggingCharacter(s, log, 1, "player 2 deleted");
  };
  CloseAfterFrames(shell, 3);
  EXPECT_EQ(shell.Run(), 1000);
  // The scenes go first, then player 1, then player 2.
  EXPECT_EQ(log, (std::vector<std::string>{"scene deleted", "scene deleted", "player 1 deleted", "player 2 deleted"}));
  EXPECT_EQ(shell.characterSlot[0], nullptr);
  EXPECT_EQ(shell.characterSlot[1], nullptr);
  EXPECT_EQ(shell.gameContext, nullptr);
  EXPECT_FALSE(shell.sound.directSound);
  EXPECT_FALSE(shell.input.directInput);
  EXPECT_FALSE(host::headless::DisplayOpen());
}

// Both closes are posted at the same wait; a single "scene deleted" shows that the second one does
// not run the shutdown again.
TEST_F(ShellTest, ClosingTwiceRunsTheShutdownOnce) {
  std::vector<std::string> log;
  Shell shell;
  shell.sceneFactory = [&](Shell& s) { s.sceneTable[kSceneTitle] = new CountingScene(s, kSceneTitle, log); };
  host::headless::FrameWaitHookSet([&] {
    if (host::headless::FrameWaitCount() == 2) {
      host::MessagePost(shell.hwnd, host::kMsgClose);
      host::MessagePost(shell.hwnd, host::kMsgClose);
    }
  });
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(log, std::vector<std::string>{"scene deleted"});
}

TEST_F(ShellTest, FocusChangesAreAnsweredWithoutClosing) {
  Shell shell;
  host::headless::FrameWaitHookSet([&] {
    // kMsgActivateApp with 0 is posted at the first wait, and the loop still goes on until the
    // close at the fourth.
    if (host::headless::FrameWaitCount() == 1) host::MessagePost(shell.hwnd, host::kMsgActivateApp, 0);
    if (host::headless::FrameWaitCount() == 4) host::MessagePost(shell.hwnd, host::kMsgClose);
  });
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(host::headless::FrameWaitCount(), 4u);
}

// One case: the display step made to fail, the screen-mode byte, the expected box text, and the
// name used as the test suffix.
struct GraphicsFailure {
  host::headless::Fail point;
  uint8_t mode;
  const char* text;
  const char* name;
};

class GraphicsFailureTest : public ShellTest, public ::testing::WithParamInterface<GraphicsFailure> {};

TEST_P(GraphicsFailureTest, ShowsTheStepAndClosesWithoutACrash) {
  const GraphicsFailure& c = GetParam();
  std::string ini(40, '\0');
  // Byte 32 of key.ini selects the screen mode.
  ini[32] = static_cast<char>(c.mode);
  dir.Write("key.ini", ini);
  host::headless::FailSet(c.point);
  Shell shell;
  EXPECT_EQ(shell.Run(), 1000);
  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[0].text, c.text);
  // Unlike the sound box in InputAndSoundFailuresAreReportedAndTheGameCloses, this box is not
  // owned.
  EXPECT_FALSE(boxes[0].owned);
  // The close request is handled before any frame runs.
  EXPECT_EQ(host::headless::FrameWaitCount(), 0u);
}

// Modes 0 and 2 expect the same text, and mode 1 expects a different one.
INSTANTIATE_TEST_SUITE_P(
    Steps, GraphicsFailureTest,
    ::testing::Values(GraphicsFailure{host::headless::Fail::DisplayCreate, 0, "DirectDrawオブジェクトの生成に失敗", "Create"},
                      GraphicsFailure{host::headless::Fail::DisplayCooperate, 0, "DirectDraw協調に失敗", "Cooperate"},
                      GraphicsFailure{host::headless::Fail::DisplayMode, 0, "320*240の解像度の設定に失敗", "Mode0"},
                      GraphicsFailure{host::headless::Fail::DisplayMode, 2, "320*240の解像度の設定に失敗", "Mode2"},
                      GraphicsFailure{host::headless::Fail::DisplayMode, 1, "640*480の解像度の設定に失敗", "Mode1"}),
    [](const ::testing::TestParamInfo<GraphicsFailure>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ScreenModeComesFromByte32) {
  std::string ini(40, '\0');
  ini[32] = 1;
  dir.Write("key.ini", ini);
  Shell shell;
  CloseAfterFrames(shell, 1);
  // This hook checks the display size at the first wait and then posts the close itself.
  host::headless::FrameWaitHookSet([&] {
    EXPECT_EQ(host::headless::DisplayWidth(), 640);
    EXPECT_EQ(host::headless::DisplayHeight(), 480);
    host::MessagePost(shell.hwnd, host::kMsgClose);
  });
  EXPECT_EQ(shell.Run(), 1000);
}

TEST_F(ShellTest, WindowFailuresReturnZeroBeforeAnyDevice) {
  // Each pass selects the headless host and the data root again before setting its own failure
  // point.
  for (auto point : {host::headless::Fail::WindowClass, host::headless::Fail::Window}) {
    host::headless::Use();
    host::DataRootSet(dir.path());
    host::headless::FailSet(point);
    Shell shell;
    // Run returns 0, and neither graphics nor input was set up.
    EXPECT_EQ(shell.Run(), 0);
    EXPECT_FALSE(shell.graphics.Initialised());
    EXPECT_FALSE(shell.input.directInput);
  }
}

// The box text must name the canonical folder with a colon after it, and stderr must receive the
// same text once, prefixed with "[ERROR] ".
TEST_F(ShellTest, AFolderWithoutAnyOfTheGamesDataIsReportedOnceAndNothingStarts) {
  TempDir empty;
  host::DataRootSet(empty.path());
  testing::internal::CaptureStderr();
  Shell shell;
  EXPECT_EQ(shell.Run(), 0);
  const std::string copy = testing::internal::GetCapturedStderr();
  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(copy, "[ERROR] " + boxes[0].text + "\n");
  const std::string folder = std::filesystem::canonical(empty.path()).string();
  for (const std::string& part : {folder + ":", std::string("korvantis-data FOLDER"), std::string("tools/play.sh")}) {
    EXPECT_NE(boxes[0].text.find(part), std::string::npos) << "the box names " << part;
  }
  // The window handle stays null and no device was opened, so the check comes before the window.
  EXPECT_EQ(shell.hwnd, nullptr);
  EXPECT_FALSE(shell.graphics.Initialised());
  EXPECT_FALSE(shell.sound.directSound);
}

// With both failures set, the input box comes first and the sound box second, and Run still ends
// through the close with 1000.
TEST_F(ShellTest, InputAndSoundFailuresAreReportedAndTheGameCloses) {
  host::headless::FailSet(host::headless::Fail::KeyboardCreate);
  host::headless::FailSet(host::headless::Fail::AudioCreate);
  Shell shell;
  EXPECT_EQ(shell.Run(), 1000);
  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "DirectInputの初期化に失敗");
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[1].text, "DirectSoundオブジェクトが生成できません");
  EXPECT_EQ(boxes[1].caption, "DS");
  EXPECT_TRUE(boxes[1].owned);
}

// The pacing thread's body, on the virtual clock in the test's own thread.
struct PacerRun {
  // Index i holds the interval and the signal count the pacer reported at the end of second i.
  std::vector<uint8_t> intervals;
  std::vector<int> signals;
};

// The pacer gets its own two events and no shell; Run returns on this thread once onSecond has
// called Stop after the given number of seconds.
PacerRun RunPacer(int seconds) {
  host::Event wait, frame;
  FramePacer pacer(wait, frame);
  PacerRun run;
  pacer.onSecond = [&](uint8_t interval, int count) {
    run.intervals.push_back(interval);
    run.signals.push_back(count);
    if (static_cast<int>(run.signals.size()) == seconds) pacer.Stop();
  };
  pacer.Run();
  return run;
}

TEST_F(ShellTest, PacerLengthensUntilASecondHoldsAtMost64SignalsAndNeverShrinks) {
  PacerRun run = RunPacer(20);
  ASSERT_EQ(run.signals.size(), 20u);
  uint8_t previous = 10;
  for (size_t i = 0; i < run.signals.size(); ++i) {
    EXPECT_GE(run.intervals[i], previous);
    // The interval starts at 10 and grows by one in exactly the seconds whose count is over 64, so
    // it never shrinks.
    EXPECT_EQ(run.intervals[i], previous + (run.signals[i] > 64 ? 1 : 0)) << "second " << i;
    previous = run.intervals[i];
  }
  // Settled: the last seconds hold no more than 64 signals at a fixed interval.
  EXPECT_LE(run.signals.back(), 64);
  // By second 15 the interval has settled and stays the same through second 19.
  EXPECT_EQ(run.intervals[15], run.intervals[19]);
  EXPECT_GT(run.intervals.back(), 10);
}

TEST_F(ShellTest, PacerStaysAt10WhenTheMachineIsAlreadySlowEnough) {
  // Every clock read costs 6 ms here: 16 ms a signal from the start.
  host::headless::ClockReadStepSet(6);
  // With a 10 ms interval plus 6 ms of clock reads, a second holds 1000 / 16 = 62 signals, which
  // is at most 64, so the interval never grows.
  PacerRun run = RunPacer(5);
  for (size_t i = 0; i < run.signals.size(); ++i) {
    EXPECT_LE(run.signals[i], 64);
    EXPECT_EQ(run.intervals[i], 10);
  }
}

TEST(ShellRealTime, PacerThreadSignalsFramesAndStops) {
  // This test runs on the real clock in a thread of its own; the two waits each require a frame
  // signal within 5 seconds.
  host::BackendSelect(host::BackendKind::Sdl);  // the real clock; no window
  host::Event wait, frame;
  FramePacer pacer(wait, frame);
  host::Thread thread;
  ASSERT_TRUE(thread.Start(FramePacerThread, &pacer, true));
  EXPECT_TRUE(frame.Wait(5000));
  EXPECT_TRUE(frame.Wait(5000));
  pacer.Stop();
  thread.Join();
  EXPECT_FALSE(thread.Running());
  // Switches back to the headless host for the tests that follow.
  host::headless::Use();
}

}  // namespace
