// The context as a whole: settings from key.ini, the extra-content test, the
// fight reset, the menu input, the timers and what the destructor frees.
#include "context/game_context.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "context/context_fixture.h"
#include "datakit/key_ini.h"
#include "datakit/wav_writer.h"
#include "host/dik.h"

namespace {

namespace hl = host::headless;

// ---------------------------------------------------------------------------
// Settings

struct SettingsCase {
  // Label passed to SCOPED_TRACE, so a failure names the case it came from.
  const char* what;
  std::string ini;  // empty: no key.ini
  // When set, the written key.ini is made mode 0444 before the context is built, and the expected
  // values are then the defaults.
  bool readOnly;
  // The remaining fields are the values the new context must hold, compared one by one after
  // Make().
  uint8_t cpuLevel;
  int32_t drawEveryFrame;
  uint8_t effectBursts;
  uint8_t damageLevel;
  uint8_t roundsSetting;
};

// Builds key.ini bytes of the given size and sets only the listed (index, value) pairs. A size
// below kKeyIniSize gives a short file, as in the 31- and 36-byte cases.
std::string Ini(std::initializer_list<std::pair<size_t, uint8_t>> bytes, size_t size = datakit::kKeyIniSize) {
  datakit::KeyIniBuilder b;
  b.Resize(size);
  for (auto [index, value] : bytes) b.Byte(index, value);
  return b.bytes();
}

// The cases show how each byte maps: byte 33 is cpuLevel as it stands, byte 34 minus 1 is
// drawEveryFrame (1 gives 0, 0 gives -1), byte 35 minus 1 is effectBursts wrapping as a byte (2
// gives 1, 0 gives 255), byte 36 is damageLevel and byte 38 is roundsSetting. A file that counts
// as missing gives 2, 1, 1, 2, 2.
TEST_F(ContextTest, SettingsComeFromKeyIniElseTheDefaults) {
  // In the 36-byte case, bytes 36 and 38 lie past the end and come out as 0, while bytes 33 to 35
  // are still taken. The 31-byte file, by contrast, is treated as missing.
  const std::vector<SettingsCase> cases = {
      {"the example file", Ini({{33, 3}, {34, 1}, {35, 2}, {36, 1}, {38, 3}}), false, 3, 0, 1, 1, 3},
      {"no key.ini", "", false, 2, 1, 1, 2, 2},
      {"byte 33 at 0 means never saved", Ini({{33, 0}, {34, 1}, {35, 1}, {36, 3}, {38, 1}}), false, 2, 1, 1, 2, 2},
      {"a read-only file counts as missing", Ini({{33, 4}, {34, 1}, {35, 1}, {36, 3}, {38, 1}}), true, 2, 1, 1, 2, 2},
      {"a file under 32 bytes counts as missing", Ini({}, 31), false, 2, 1, 1, 2, 2},
      // Taken as read, without any range check.
      {"bytes out of range", Ini({{33, 9}, {34, 0}, {35, 0}, {36, 200}, {38, 0}}), false, 9, -1, 255, 200, 0},
      {"a file ending after byte 35", Ini({{33, 4}, {34, 2}, {35, 2}}, 36), false, 4, 1, 1, 0, 0},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's file is deleted first so that the no-key.ini case really has none. A
    // failed remove when nothing is there is ignored. Unlinking the read-only file still works,
    // because POSIX checks the directory's permissions, not the file's.
    std::remove(dir.File("key.ini").c_str());
    if (!c.ini.empty()) {
      dir.Write("key.ini", c.ini);
      if (c.readOnly) {
        // If chmod failed, the case would quietly test a writable file, so the test stops instead.
        ASSERT_EQ(::chmod(dir.File("key.ini").c_str(), 0444), 0);
      }
    }
    auto ctx = Make();
    EXPECT_EQ(ctx->cpuLevel, c.cpuLevel);
    EXPECT_EQ(ctx->drawEveryFrame, c.drawEveryFrame);
    EXPECT_EQ(ctx->effectBursts, c.effectBursts);
    EXPECT_EQ(ctx->damageLevel, c.damageLevel);
    EXPECT_EQ(ctx->roundsSetting, c.roundsSetting);
  }
  // None of the cases, not even the missing, short or read-only file, may put up a message box.
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

// These round values match what BattleReset sets, so a freshly made context already holds the
// start-of-fight round state.
TEST_F(ContextTest, ANewContextHoldsNothingAndIsResetForAFight) {
  auto ctx = Make();
  // The context holds the fixture's own graphics, input and sound objects, compared by address.
  EXPECT_EQ(ctx->graphics, &graphics);
  EXPECT_EQ(ctx->input, &input);
  EXPECT_EQ(ctx->sound, &sound);
  EXPECT_EQ(ctx->stageNumber, 0);
  for (uint16_t channel : ctx->seChannels) EXPECT_EQ(channel, NoChannel);
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
  for (const auto& picture : ctx->effectPictures) EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(ctx->objectPicture, nullptr);
  EXPECT_EQ(ctx->stagePicture, nullptr);
  EXPECT_EQ(ctx->backdropPicture, nullptr);
  EXPECT_EQ(ctx->stageAnimation, nullptr);
  EXPECT_EQ(ctx->replayFile.endFlag, 0);
  EXPECT_EQ(ctx->roundNumber, 1);
  EXPECT_EQ(ctx->roundPhase, 1);
  EXPECT_EQ(ctx->roundOver, 0);
  EXPECT_EQ(ctx->extraContent, 0);
}

// extraContent is 1 when cubrin/cubrin.dat exists under the data root and 0 when it does not. It
// is taken at construction and again by each ExtraContentCheck call.
TEST_F(ContextTest, ExtraContentFollowsTheCubrinDataFile) {
  // Built before the file exists, so the constructor's own check sees nothing.
  EXPECT_EQ(Make()->extraContent, 0);
  dir.Write("cubrin/cubrin.dat", "x");
  auto ctx = Make();
  EXPECT_EQ(ctx->extraContent, 1);
  // After the file is deleted, an explicit ExtraContentCheck brings the value back to 0.
  std::remove(dir.File("cubrin/cubrin.dat").c_str());
  ctx->ExtraContentCheck();
  EXPECT_EQ(ctx->extraContent, 0);
  // Another character's folder does not count.
  dir.Write("jask/jask.dat", "x");
  ctx->ExtraContentCheck();
  EXPECT_EQ(ctx->extraContent, 0);
}

// ---------------------------------------------------------------------------
// Fight reset

TEST_F(ContextTest, BattleResetClearsTheFightStateOnly) {
  // Four thousand zero bytes in kMusicFormat are enough for BgmPlay to find and play
  // wave/bgm/bgm10.wav.
  dir.Write("wave/bgm/bgm10.wav", datakit::WavBytes(datakit::kMusicFormat, std::string(4000, '\0')));
  auto ctx = Make();
  // BgmPlay returns 1 on success, and the rest of the test uses the channel it took.
  ASSERT_EQ(ctx->BgmPlay(10), 1);
  // A fade toward -3000 at a step of 500: two ticks bring the buffer to -1000. That level lets the
  // later checks tell whether BattleReset touched the buffer.
  ctx->BgmFadeTo(-3000, 500);
  ctx->TimersTick();
  ctx->TimersTick();
  ASSERT_EQ(sound.soundBuffer[ctx->bgmChannel]->Volume(), -1000);

  // Every fight field is set to a non-zero value, so each check after BattleReset proves that
  // field was cleared.
  ctx->shakeAmplitude = 5;
  ctx->shakeAngleX = 83;
  ctx->shakeAngleY = 107;
  ctx->shakeHold = 3;
  ctx->shakeOffsetX = 4;
  ctx->shakeOffsetY = -4;
  ctx->flashLevel = 40;
  ctx->flashHold = 2;
  ctx->flashInFrames = 3;
  ctx->flashOutFrames = 4;
  ctx->flashMode = kFlashBlack;
  ctx->backdropTimer = 9;
  ctx->hudHideTimer = 30000;
  ctx->objectHideTimer = 30000;
  // A pending tick-rate request, set through the method so that both the flag and the value are
  // filled in.
  ctx->TicksPerFrameRequest(1);
  ctx->dummyStance = 2;
  ctx->dummyAutoGuard = 1;
  ctx->roundNumber = 3;
  ctx->roundPhase = 0;
  ctx->roundOver = 1;
  // Left alone: camera requests, settings, mode, ladder.
  ctx->cameraBiasX = 7;
  ctx->cameraBiasXFrames = 8;
  ctx->gameMode = GameMode::Versus;
  ctx->ladderNumber = 5;
  ctx->defeatedMask = 0x30;
  ctx->cpuLevel = 4;

  ctx->BattleReset();
  EXPECT_EQ(ctx->shakeAmplitude, 0);
  EXPECT_EQ(ctx->shakeAngleX, 0);
  EXPECT_EQ(ctx->shakeAngleY, 0);
  EXPECT_EQ(ctx->shakeHold, 0);
  EXPECT_EQ(ctx->shakeOffsetX, 0);
  EXPECT_EQ(ctx->shakeOffsetY, 0);
  EXPECT_EQ(ctx->flashLevel, 0);
  EXPECT_EQ(ctx->flashHold, 0);
  EXPECT_EQ(ctx->flashInFrames, 0);
  EXPECT_EQ(ctx->flashOutFrames, 0);
  EXPECT_EQ(ctx->flashMode, kFlashOff);
  EXPECT_EQ(ctx->backdropTimer, 0);
  EXPECT_EQ(ctx->hudHideTimer, 0);
  EXPECT_EQ(ctx->objectHideTimer, 0);
  // Only the pending flag is cleared; the requested value 1 is left in place.
  EXPECT_EQ(ctx->ticksPerFrameRequested, 0);
  EXPECT_EQ(ctx->ticksPerFrameRequest, 1);
  EXPECT_EQ(ctx->dummyStance, 0);
  EXPECT_EQ(ctx->dummyAutoGuard, 0);
  // Round state goes back to the same 1, 1, 0 that a new context starts with.
  EXPECT_EQ(ctx->roundNumber, 1);
  EXPECT_EQ(ctx->roundPhase, 1);
  EXPECT_EQ(ctx->roundOver, 0);
  // The fields set after the left-alone comment must come through the reset unchanged.
  EXPECT_EQ(ctx->cameraBiasX, 7);
  EXPECT_EQ(ctx->cameraBiasXFrames, 8);
  EXPECT_EQ(ctx->gameMode, GameMode::Versus);
  EXPECT_EQ(ctx->ladderNumber, 5);
  EXPECT_EQ(ctx->defeatedMask, 0x30u);
  EXPECT_EQ(ctx->cpuLevel, 4);

  // The fade is stopped and its volume read as 0, but the music keeps the
  // volume it had.
  EXPECT_EQ(ctx->bgmVolume, 0);
  EXPECT_EQ(ctx->bgmVolumeStep, 0);
  EXPECT_EQ(sound.soundBuffer[ctx->bgmChannel]->Volume(), -1000);
  // With the step at 0, a further tick neither resumes the fade nor moves the buffer.
  ctx->TimersTick();
  EXPECT_EQ(sound.soundBuffer[ctx->bgmChannel]->Volume(), -1000);
  EXPECT_EQ(ctx->bgmVolume, 0);
}

// ---------------------------------------------------------------------------
// Menu input

struct MenuFrame {
  std::vector<uint8_t> keys;  // held in this frame
  // Expected direction per side: x is -1 for left and 1 for right, y is -1 for up and 1 for down,
  // and 0 means none.
  int8_t x[2];
  int8_t y[2];
  uint8_t pressed[2][4];  // per side, buttons A..D
};

// Directions follow the keys held in the current frame. A button counts as pressed only on the
// frame its key goes down; holding it gives 0 from the next frame, and releasing it for one frame
// makes the next press count again.
TEST_F(ContextTest, MenuInputGivesDirectionsAndButtonPressesOfTheFirstFrame) {
  // The built-in bindings: player 1 J G N Y / Q W E D, player 2 the arrows
  // and P @ [ ].
  const std::vector<MenuFrame> frames = {
      {{}, {0, 0}, {0, 0}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_Q}, {0, 0}, {0, 0}, {{1, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_Q}, {0, 0}, {0, 0}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_Q, DIK_W, DIK_P}, {0, 0}, {0, 0}, {{0, 1, 0, 0}, {1, 0, 0, 0}}},
      {{DIK_Q, DIK_W, DIK_P}, {0, 0}, {0, 0}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      // Released for one frame, then down again: a new press.
      {{}, {0, 0}, {0, 0}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_Q, DIK_E, DIK_D, DIK_RBRACKET}, {0, 0}, {0, 0}, {{1, 0, 1, 1}, {0, 0, 0, 1}}},
      // Directions are whatever is held, every frame.
      {{DIK_Y, DIK_DOWN}, {0, 0}, {-1, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_Y, DIK_DOWN}, {0, 0}, {-1, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_J, DIK_LEFT}, {1, -1}, {0, 0}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      // Up beats down, left beats right.
      {{DIK_Y, DIK_N, DIK_G, DIK_J, DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT}, {-1, -1}, {-1, -1},
       {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {{DIK_N, DIK_RIGHT, DIK_AT, DIK_LBRACKET}, {0, 1}, {1, 0}, {{0, 0, 0, 0}, {0, 1, 1, 0}}},
  };
  // One context serves all frames, because press detection compares against the keys seen by the
  // previous MenuInputUpdate call. The frames must therefore run in order.
  auto ctx = Make();
  for (size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    // Clearing first means only the keys listed for the frame are held.
    hl::KeysClear();
    for (uint8_t key : frames[f].keys) hl::KeySet(key, true);
    ctx->MenuInputUpdate();
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(ctx->menuX[side], frames[f].x[side]) << "side " << side;
      EXPECT_EQ(ctx->menuY[side], frames[f].y[side]) << "side " << side;
      for (int button = 0; button < 4; ++button) {
        // The table is indexed [side][button], but the context's menuPressed is indexed
        // [button][side].
        EXPECT_EQ(ctx->menuPressed[button][side], frames[f].pressed[side][button]) << "side " << side << " button "
                                                                                   << button;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Timers

TEST_F(ContextTest, HideTimersCountDownToZeroOncePerFrame) {
  // Over three ticks, hudHideTimer goes 2, 1, 0, 0 and objectHideTimer goes 1, 0, 0: one step per
  // TimersTick, stopping at 0.
  auto ctx = Make();
  ctx->hudHideTimer = 2;
  ctx->objectHideTimer = 1;
  const int16_t hud[] = {1, 0, 0};
  const int16_t object[] = {0, 0, 0};
  for (int f = 0; f < 3; ++f) {
    ctx->TimersTick();
    EXPECT_EQ(ctx->hudHideTimer, hud[f]);
    EXPECT_EQ(ctx->objectHideTimer, object[f]);
  }
  // Only values above 0 move.
  ctx->hudHideTimer = -5;
  // A negative value is left as it is rather than counting further down or back up.
  ctx->TimersTick();
  EXPECT_EQ(ctx->hudHideTimer, -5);
}

// BackdropTimerSet stores the frame count as given when drawEveryFrame is non-zero. When it is 0,
// it stores half the count, truncated toward zero: 61 gives 30, 15 gives 7, 1 gives 0 and -61
// gives -30.
TEST_F(ContextTest, BackdropTimerCountsDrawnFrames) {
  struct Case {
    int32_t drawEveryFrame;
    int32_t frames;
    int32_t timer;
  };
  const Case cases[] = {
      {0, 61, 30}, {0, 15, 7}, {0, 1, 0}, {0, -61, -30}, {1, 61, 61}, {1, 15, 15},
      {-1, 61, 61},  // a setting byte of 0: not 0, so every frame is drawn
  };
  auto ctx = Make();
  for (const Case& c : cases) {
    ctx->drawEveryFrame = c.drawEveryFrame;
    ctx->BackdropTimerSet(c.frames);
    EXPECT_EQ(ctx->backdropTimer, c.timer) << c.drawEveryFrame << " " << c.frames;
  }
}

// Each request sets ticksPerFrameRequested to 1 and overwrites the value, so a second request made
// before the first is taken replaces 6 with 2.
TEST_F(ContextTest, TicksPerFrameRequestIsKeptUntilTheBattleTakesIt) {
  auto ctx = Make();
  EXPECT_EQ(ctx->ticksPerFrameRequested, 0);
  ctx->TicksPerFrameRequest(6);
  EXPECT_EQ(ctx->ticksPerFrameRequested, 1);
  EXPECT_EQ(ctx->ticksPerFrameRequest, 6);
  ctx->TicksPerFrameRequest(2);
  EXPECT_EQ(ctx->ticksPerFrameRequest, 2);
}

// ---------------------------------------------------------------------------
// Destruction

class LoggingStageAnimation : public StageAnimationBase {
 public:
  // Bumps a counter owned by the test when destroyed, so the test can see the context delete its
  // stage animation exactly once.
  explicit LoggingStageAnimation(int& deleted) : deleted_(deleted) {}
  ~LoggingStageAnimation() override { ++deleted_; }
  void Update() override {}
  void Draw(int32_t, int32_t, uint8_t) override {}

 private:
  // Refers to a counter declared outside the context's scope, so it is still valid while the
  // context is being destroyed.
  int& deleted_;
};

TEST_F(ContextTest, TheDestructorFreesEverySoundAndPictureAndTheStageAnimation) {
  const std::string tone = datakit::ToneWavBytes(datakit::Tone{}, datakit::WavFormat{});
  // Effect files are named with at least two digits: 0 gives 00.wav, 6 gives 06.wav and 64 gives
  // 64.wav.
  for (int id : {0, 6, 64}) dir.Write("wave/se/" + std::string(id < 10 ? "0" : "") + std::to_string(id) + ".wav", tone);
  dir.Write("wave/bgm/bgm08.wav", tone);
  int deleted = 0;
  {
    auto ctx = Make();
    ctx->SoundEffectsLoad();
    ASSERT_EQ(ctx->BgmPlay(8), 1);
    ctx->objectPicture = SurfaceCreate(4, 4);
    // One picture in objectPicture and one in a slot of effectPictures give the destructor a
    // picture of each kind to free.
    ctx->effectPictures[919] = SurfaceCreate(4, 4);
    // The context takes ownership of the animation through stageAnimation.reset.
    ctx->stageAnimation.reset(new LoggingStageAnimation(deleted));
    int held = 0;
    for (SoundBuffer* buffer : sound.soundBuffer) held += buffer != nullptr;
    // Three effects plus the music make four buffers held before the context goes away.
    EXPECT_EQ(held, 4);
  }
  // The closing brace destroyed the context, which must have deleted the animation once and
  // emptied every sound buffer slot.
  EXPECT_EQ(deleted, 1);
  for (SoundBuffer* buffer : sound.soundBuffer) EXPECT_EQ(buffer, nullptr);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

}  // namespace
