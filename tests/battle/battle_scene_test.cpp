// The battle's frame: the order of one tick and of one frame, entering with
// the fade-in, the ticks per frame, pause, leaving and the match-over phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.h"

namespace {

namespace hl = host::headless;
using Op = TestCharacter::Op;

class BattleFrame : public BattleTest {
 protected:
  // Logs every class operation of both characters into log.
  void Spy() {
    scene->log = &log;
    for (int side = 0; side < 2; ++side) {
      TestCharacter& c = Fighter(side);
      const std::string who = side == 0 ? "1 " : "2 ";
      auto note = [this, who](const char* what) { log.push_back(who + what); };
      c.onCommandRead = [note](TestCharacter& t) {
        note("CommandRead");
        t.StandardCommandRead();
      };
      c.onGroundControl = [note](TestCharacter& t) {
        note("GroundControl");
        t.CharacterBase::GroundControl();
      };
      c.onActionSelect = [note](TestCharacter&) { note("ActionSelect"); };
      c.onActionPre = [note](TestCharacter&) { note("ActionPre"); };
      c.onActionRun = [note](TestCharacter& t) {
        note("ActionRun");
        t.StandardActionRun();
      };
      c.onObjectUpdate = [note](TestCharacter&) { note("ObjectUpdate"); };
      c.onDrawOverlay = [note](TestCharacter&) { note("DrawOverlay"); };
      c.onCpuThink = [note](TestCharacter&) { note("CpuThink"); };
    }
  }
  void StageSpy() {
    stage = new SpyStage(&log);
    ctx->stageAnimation.reset(stage);
  }

  static std::vector<std::string> OneTick() {
    return {"1 CommandRead", "2 CommandRead", "1 GroundControl", "1 ActionSelect", "2 GroundControl", "2 ActionSelect",
            "1 ActionPre",   "2 ActionPre",   "1 ActionRun",     "2 ActionRun",    "1 ObjectUpdate",  "2 ObjectUpdate"};
  }

  std::vector<std::string> log;
  SpyStage* stage = nullptr;
};

TEST_F(BattleFrame, OneFrameRunsThreeTicksThenTheFrameStepsInOrder) {
  SoundEffectWrite(3);
  Ready();
  Frame();
  UntilFighting();
  Spy();
  StageSpy();

  // What each step of the tick leaves behind, seen from the class code.
  struct Seen {
    int phaseAtInput = -1, phaseAtControl = -1;
    double xAtObjects = 0, xAtNextInput = 0;
    int noKoAtObjects = 0, noKoAtNextInput = 0;
    int requestAtObjects = 0, requestAtNextInput = 0;
  };
  std::vector<Seen> seen(4);
  int tick = -1;
  TestCharacter& p1 = Fighter(0);
  TestCharacter& p2 = Fighter(1);
  p1.noKoTimer = 10;
  p1.onCommandRead = [&](TestCharacter& t) {
    log.push_back("1 CommandRead");
    ++tick;
    seen[tick].phaseAtInput = ctx->roundPhase;
    if (tick > 0) {
      seen[tick - 1].xAtNextInput = t.x;
      seen[tick - 1].noKoAtNextInput = t.noKoTimer;
      seen[tick - 1].requestAtNextInput = t.soundEffectRequest;
    }
  };
  p1.onGroundControl = [&](TestCharacter&) {
    log.push_back("1 GroundControl");
    seen[tick].phaseAtControl = ctx->roundPhase;
  };
  p1.onActionRun = [&](TestCharacter& t) {
    log.push_back("1 ActionRun");
    t.vx = 1;
    t.soundEffectRequest = 3;
  };
  p2.onObjectUpdate = [&](TestCharacter& t) {
    log.push_back("2 ObjectUpdate");
    seen[tick].xAtObjects = p1.x;
    seen[tick].noKoAtObjects = p1.noKoTimer;
    seen[tick].requestAtObjects = p1.soundEffectRequest;
    // The body push clears it before the characters move.
    p1.pushSpeed = 5;
    // The last tick's knock-out is judged at the end of that tick.
    if (tick == 2) t.life = 0;
  };

  // The frame steps after the ticks, seen from the drawing and the stage.
  ctx->roundPhase = 2;  // the next round's announcer is due
  ctx->hudHideTimer = 5;
  ctx->FlashWhiteStart(4, 0, 4);
  EffectDesc spark;
  spark.action = 30;  // no such sequence: freed at its first update
  const int sparkSlot = ctx->effectNext;
  ctx->EffectSpawn(spark);
  const double x0 = p1.x;
  int32_t cameraAtDraw = 0, hudAtDraw = 0, sparkAtDraw = 0, sparkAtStage = 0;
  double flashAtDraw = 0;
  scene->onDraw = [&] {
    cameraAtDraw = scene->cameraX;
    hudAtDraw = ctx->hudHideTimer;
    flashAtDraw = ctx->flashLevel;
    sparkAtDraw = ctx->effectActive[sparkSlot];
  };
  stage->onUpdate = [&] { sparkAtStage = ctx->effectActive[sparkSlot]; };

  EXPECT_EQ(Frame(), kSceneBattle);

  std::vector<std::string> expected;
  for (int t = 0; t < 3; ++t) {
    for (const std::string& s : OneTick()) expected.push_back(s);
  }
  for (const char* s : {"Draw", "stage Draw 0", "stage Draw 1", "1 DrawOverlay", "2 DrawOverlay", "stage Update"}) {
    expected.push_back(s);
  }
  EXPECT_EQ(log, expected);

  // The announcer is called between the two input steps and the control.
  EXPECT_EQ(seen[0].phaseAtInput, 2);
  EXPECT_EQ(seen[0].phaseAtControl, 99);
  // Movement, the timers and the sounds come after the sub-object step.
  for (int t = 0; t < 2; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(seen[t].xAtObjects, x0 + t);
    EXPECT_EQ(seen[t].xAtNextInput, x0 + t + 1);
    EXPECT_EQ(seen[t].noKoAtObjects, 10 - t);
    EXPECT_EQ(seen[t].noKoAtNextInput, 9 - t);
    EXPECT_EQ(seen[t].requestAtObjects, 3);
    EXPECT_EQ(seen[t].requestAtNextInput, kRequestNone);
  }
  EXPECT_TRUE(SoundEffectPlaying(3));
  // The round judge ended the third tick.
  EXPECT_EQ(ctx->roundOver, 1);
  EXPECT_EQ(p1.roundsWon, 1);

  // Flashes, timers and the camera ran before the drawing; effects after it.
  EXPECT_EQ(hudAtDraw, 4);
  EXPECT_GT(flashAtDraw, 0);
  EXPECT_EQ(cameraAtDraw, -161);
  EXPECT_EQ(sparkAtDraw, 1);
  EXPECT_EQ(sparkAtStage, 0);
}

TEST_F(BattleFrame, WithoutDrawEveryFrameOnlyEverySecondPassIsDrawn) {
  Ready();
  ctx->drawEveryFrame = 0;
  Frame();
  Spy();
  StageSpy();
  for (int i = 0; i < 4; ++i) {
    log.clear();
    Frame();
    const bool drawn = ctx->frameParity == 1;
    SCOPED_TRACE(i);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Draw"), drawn ? 1 : 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "1 DrawOverlay"), drawn ? 1 : 0);
    // The fight and the stage run every frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "1 ActionRun"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stage Update"), 1);
    EXPECT_EQ(log.back(), "stage Update");
  }
}

TEST_F(BattleFrame, TheFirstFrameSetsUpFadesInAndRunsAFullFrame) {
  Ready();
  for (int i = 0; i < 256; ++i) ctx->palette[i] = PaletteEntry{200, 100, 50, 0};
  scene->cameraX = -300;
  scene->heatPreset = 40;
  scene->ticksPerFrame = 1;
  ctx->roundPhase = 0;
  Spy();
  std::vector<uint32_t> redAtDraw;
  scene->onDraw = [&] { redAtDraw.push_back(hl::Palette()[10].red); };
  const uint64_t presents = hl::PresentCount();

  EXPECT_EQ(Frame(), kSceneBattle);
  EXPECT_EQ(scene->state, kSceneRunning);
  EXPECT_EQ(scene->player1, slots[0]);
  EXPECT_EQ(scene->player2, slots[1]);
  EXPECT_EQ(scene->heatPreset, 0);
  EXPECT_EQ(scene->lifePreset, 9999);
  EXPECT_EQ(scene->ticksPerFrame, 3);
  // One picture before the fade, 21 in it, one after the ticks.
  ASSERT_EQ(redAtDraw.size(), 23u);
  EXPECT_EQ(hl::PresentCount() - presents, 23u);
  for (int k = 0; k < 21; ++k) {
    // Each step draws before setting its palette.
    if (k > 0) {
      EXPECT_EQ(redAtDraw[static_cast<size_t>(k) + 1], 200u * 5 * static_cast<uint32_t>(k - 1) / 100) << k;
    }
  }
  EXPECT_EQ(hl::Palette()[10].red, 200);
  // The camera was reset before its first update: from -160, already on
  // the centre of the two characters.
  EXPECT_EQ(scene->cameraX, -160);
  // The first round's announcer was called in this frame's first tick.
  EXPECT_EQ(std::count(log.begin(), log.end(), "1 ActionRun"), 3);
  EXPECT_EQ(ctx->roundPhase, 0);  // no announcer data: handed on at once
}

TEST_F(BattleFrame, ATicksPerFrameRequestAppliesFromTheNextFrameAndHolds) {
  Ready();
  Frame();
  Spy();
  int runs = 0;
  bool asked = false;
  Fighter(0).onActionRun = [&](TestCharacter&) {
    ++runs;
    if (!asked) ctx->TicksPerFrameRequest(1);
    asked = true;
  };
  Frame();
  EXPECT_EQ(runs, 3);  // never in the middle of a frame
  EXPECT_EQ(ctx->ticksPerFrameRequested, 1);
  for (int i = 0; i < 3; ++i) {
    runs = 0;
    Frame();
    EXPECT_EQ(runs, 1);
  }
  EXPECT_EQ(ctx->ticksPerFrameRequested, 0);
  ctx->TicksPerFrameRequest(2);
  runs = 0;
  Frame();
  EXPECT_EQ(runs, 2);

  // The match-over phase runs one tick and leaves a request pending.
  UntilFighting();
  Fighter(1).life = 0;
  Fighter(0).roundsWon = 1;
  Frame();
  ASSERT_EQ(scene->exitRequest, kExitForward);
  ctx->TicksPerFrameRequest(3);
  for (int i = 0; i < 5; ++i) {
    runs = 0;
    Frame();
    EXPECT_EQ(runs, 1);
  }
  EXPECT_EQ(ctx->ticksPerFrameRequested, 1);
}

TEST_F(BattleFrame, PauseRunsNothingDrawsNothingAndStillCountsFrames) {
  Ready();
  Frame();
  Spy();
  StageSpy();
  EffectDesc desc;
  desc.action = 30;
  const int slot = ctx->effectNext;
  ctx->EffectSpawn(desc);
  ctx->shakeAmplitude = 10;
  ctx->shakeHold = 50;

  EXPECT_EQ(Frame({DIK_F8}), kSceneBattle);
  EXPECT_EQ(scene->paused, 1);
  EXPECT_TRUE(log.empty());  // paused at once: no tick, no picture
  const uint64_t presents = hl::PresentCount();
  const int32_t fpsFrames = scene->fpsFrames;
  const double angle = ctx->shakeAngleX;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(hl::PresentCount(), presents);
  EXPECT_EQ(ctx->shakeAngleX, angle);
  EXPECT_EQ(ctx->effectActive[slot], 1);
  EXPECT_EQ(scene->fpsFrames, fpsFrames + 3);

  // Pressed again: the fight goes on; held, it acts only once.
  Frame({DIK_F8});
  EXPECT_EQ(scene->paused, 0);
  EXPECT_FALSE(log.empty());
  Frame({DIK_F8});
  EXPECT_EQ(scene->paused, 0);
  Frame();
  Frame({DIK_F8});
  EXPECT_EQ(scene->paused, 1);

  // Escape still leaves, and the pause is over.
  Frame({DIK_ESCAPE});
  EXPECT_EQ(scene->paused, 0);
  EXPECT_EQ(scene->exitRequest, kExitBack);
}

TEST_F(BattleFrame, FramesPerSecondCountsUpdateCallsOverEachSecond) {
  Ready();
  Frame();
  hl::ClockReadStepSet(0);
  hl::ClockAdvance(1000);
  Frame();  // a new second starts here
  for (int i = 0; i < 41; ++i) Frame();
  hl::ClockAdvance(1000);
  Frame();
  EXPECT_EQ(scene->framesPerSecond, 42);
  for (int i = 0; i < 99; ++i) Frame(i == 50 ? std::vector<uint8_t>{DIK_F8} : std::vector<uint8_t>{});
  hl::ClockAdvance(1000);
  Frame();
  EXPECT_EQ(scene->framesPerSecond, 60);  // capped, paused frames counted
  hl::ClockReadStepSet(1);
}

// --- Leaving ----------------------------------------------------------------

struct LeaveCase {
  GameMode mode;
  ReplayMode replay;
  SceneId expected;
};

class BattleLeave : public BattleFrame, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(BattleLeave, EscapeFadesOutDeletesTheFightAndReturnsByMode) {
  const LeaveCase c = GetParam();
  Ready();
  ctx->gameMode = c.mode;
  if (c.replay != ReplayMode::Off) {
    ctx->replayMode = c.replay;
    if (c.replay == ReplayMode::Record) {
      ASSERT_EQ(ctx->replayFile.OpenWrite("replay\\data1-1.rep"), 1);
    } else {
      dir.Write("replay/data1-1.rep", std::string(4000, '\0'));
      ASSERT_GT(ctx->replayFile.OpenRead("replay\\data1-1.rep"), 0u);
      ctx->replayVersion = 104;
    }
  }
  bool destroyed[2] = {false, false};
  Fighter(0).onDestroy = [&] { destroyed[0] = true; };
  Fighter(1).onDestroy = [&] { destroyed[1] = true; };
  std::vector<std::string> stageLog;
  ctx->stageAnimation.reset(new SpyStage(&stageLog));
  Frame();

  for (int i = 0; i < 256; ++i) ctx->palette[i] = PaletteEntry{200, 100, 50, 0};
  EXPECT_EQ(Frame({DIK_ESCAPE}), kSceneBattle);
  EXPECT_EQ(scene->exitRequest, kExitBack);
  int draws = scene->draws;
  int runs = 0;
  Fighter(0).onActionRun = [&](TestCharacter&) { ++runs; };
  EXPECT_EQ(Frame(), c.expected);
  EXPECT_EQ(scene->draws - draws, 21);
  EXPECT_EQ(runs, 0);  // the leaving frame runs no tick
  EXPECT_TRUE(destroyed[0]);
  EXPECT_TRUE(destroyed[1]);
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_EQ(ctx->stageAnimation, nullptr);
  EXPECT_EQ(scene->state, kSceneEnter);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
  EXPECT_EQ(hl::Palette()[10].red, 0);  // faded to black
}

INSTANTIATE_TEST_SUITE_P(ByMode, BattleLeave,
                         ::testing::Values(LeaveCase{GameMode::Ladder, ReplayMode::Off, kSceneCharacterSelect},
                                           LeaveCase{GameMode::Training, ReplayMode::Off, kSceneCharacterSelect},
                                           LeaveCase{GameMode::VersusCpu, ReplayMode::Off, kSceneCharacterSelect},
                                           LeaveCase{GameMode::Versus, ReplayMode::Off, kSceneCharacterSelect},
                                           LeaveCase{GameMode::Demo, ReplayMode::Off, kSceneTitle},
                                           LeaveCase{GameMode::Replay, ReplayMode::Record, kSceneReplayMenu},
                                           LeaveCase{GameMode::Replay, ReplayMode::Play, kSceneReplayMenu}));

TEST_F(BattleFrame, TheDemoEndsOnAButtonOfEitherPlayerWithTheMusicStoppedAtOnce) {
  dir.Write("wave/bgm/bgm01.wav", LongSound());
  Ready();
  ctx->gameMode = GameMode::Demo;
  ctx->cpuControlled[0] = ctx->cpuControlled[1] = 1;
  Fighters();
  SceneMake();
  Frame();
  ctx->BgmPlay(1);
  ASSERT_NE(ctx->bgmChannel, NoChannel);
  Frame();
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // Player 2's button B.
  host::headless::KeySet(DIK_AT, true);
  ctx->frameParity ^= 1;
  scene->Update();
  EXPECT_EQ(scene->exitRequest, kExitBack);
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
  EXPECT_EQ(Frame(), kSceneTitle);
}

TEST_F(BattleFrame, AReplayPlaybackLeavesWhenItsWordsRunOut) {
  Ready();
  ctx->gameMode = GameMode::Replay;
  ctx->replayMode = ReplayMode::Play;
  ctx->replayVersion = 104;
  // The first frame's two preset words and three ticks of two input words.
  dir.Write("replay/data2-3.rep", std::string(2 * (2 + 3 * 2), '\0'));
  ASSERT_GT(ctx->replayFile.OpenRead("replay\\data2-3.rep"), 0u);
  Frame();
  EXPECT_EQ(ctx->replayFile.endFlag, 0);
  Frame();  // reads past the end
  EXPECT_EQ(ctx->replayFile.endFlag, 1);
  EXPECT_EQ(Frame(), kSceneBattle);  // seen by the keys: leaving
  EXPECT_EQ(scene->exitRequest, kExitBack);
  EXPECT_EQ(Frame(), kSceneReplayMenu);
  EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
}

// --- The match-over phase ---------------------------------------------------

class BattleMatchOver : public BattleFrame {
 protected:
  // Player 1 wins the deciding round at the end of the next frame's first
  // tick; the palette and the music are noted at every later frame.
  void Decide() {
    dir.Write("wave/bgm/bgm01.wav", LongSound());
    SoundEffectWrite(7);
    Ready();
    Frame();
    ctx->BgmPlay(1);
    for (int i = 0; i < 256; ++i) ctx->palette[i] = PaletteEntry{100, 40, 0, 0};
    ctx->bgmVolume = -200;
    UntilFighting();
    Fighter(0).roundsWon = 1;
    Fighter(1).life = -30;
    runs = 0;
    Fighter(0).onActionRun = [this](TestCharacter& t) {
      ++runs;
      t.soundEffectRequest = 7;
      t.voiceRequest = 0;
    };
    Frame();
  }
  int32_t Volume() { return sound.soundBuffer[ctx->bgmChannel]->Volume(); }
  int runs = 0;
};

TEST_F(BattleMatchOver, TwoHundredFramesOfSlowMotionWhitenTheScreenAndDropTheMusic) {
  Decide();
  ASSERT_EQ(scene->exitRequest, kExitForward);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(ctx->winnerSide, 0);
  EXPECT_EQ(Fighter(0).roundsWon, 2);
  EXPECT_EQ(scene->matchOverFade, 0);

  sound.Stop(ctx->seChannels[7]);
  for (int frame = 0; frame < 199; ++frame) {
    runs = 0;
    ASSERT_EQ(Frame(), kSceneBattle) << frame;
    EXPECT_EQ(runs, 1);
    if (frame < 100) {
      // Drawn, then whitened: percent 100 - frame toward white.
      EXPECT_EQ(hl::Palette()[10].red, 100 + 155 * frame / 100) << frame;
      EXPECT_EQ(Volume(), -200 - 50 * frame) << frame;
    } else {
      EXPECT_EQ(Volume(), -200 - 50 * 99);
    }
  }
  // The slow motion is silent: requests are dropped, not played.
  EXPECT_FALSE(SoundEffectPlaying(7));
  EXPECT_EQ(Fighter(0).soundEffectRequest, kRequestNone);
  EXPECT_EQ(Fighter(0).voiceRequest, kRequestNone);

  runs = 0;
  EXPECT_EQ(Frame(), kSceneResult);
  EXPECT_EQ(runs, 0);  // the last frame runs no tick
  EXPECT_EQ(scene->state, kSceneEnter);
  EXPECT_EQ(scene->exitRequest, kExitNone);
  // The result scene deletes the characters.
  EXPECT_NE(slots[0], nullptr);
  EXPECT_NE(slots[1], nullptr);
}

TEST_F(BattleMatchOver, AReplayEndsInTheReplayMenuWithTheFightDeleted) {
  for (ReplayMode mode : {ReplayMode::Record, ReplayMode::Play}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TearDown();
    Decide();
    ctx->gameMode = GameMode::Replay;
    ctx->replayMode = mode;
    ctx->replayVersion = 104;
    if (mode == ReplayMode::Record) {
      ASSERT_EQ(ctx->replayFile.OpenWrite("replay\\data1-1.rep"), 1);
    } else {
      dir.Write("replay/data1-1.rep", std::string(4000, '\0'));
      ASSERT_GT(ctx->replayFile.OpenRead("replay\\data1-1.rep"), 0u);
    }
    ctx->stageAnimation.reset(new SpyStage(&log));
    // The phase's length has its own test: its last frames are enough here.
    scene->matchOverFade = 190;
    for (int frame = 190; frame < 199; ++frame) ASSERT_EQ(Frame(), kSceneBattle);
    EXPECT_EQ(Frame(), kSceneReplayMenu);
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(ctx->stageAnimation, nullptr);
    EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
    EXPECT_EQ(ctx->bgmChannel, NoChannel);
  }
}

}  // namespace
