// The battle's frame: entering with the fade-in, leaving with the fade-out,
// the match-over slow motion and the tick loop.
#include "battle/battle_scene.h"

#include "battle/body_push.h"
#include "battle/fight_tick.h"
#include "battle/hit_resolution.h"
#include "battle/stage_animation.h"
#include "character/character_base.h"
#include "context/game_context.h"
#include "platform/sound.h"

namespace {

constexpr uint8_t kFadeAllFrom = 0;
constexpr uint8_t kFadeAllTo = 255;
constexpr uint32_t kFpsSampleMs = 1000;
constexpr int32_t kFpsShownMax = 60;
// The music drops by this many hundredths of a decibel per match-over frame.
constexpr double kMatchOverMusicStep = 50;

}  // namespace

BattleScene::BattleScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2, GameContext* context,
                         Graphics* graphics_, Input* input_, Sound* sound_)
    : Scene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  state = kSceneEnter;
  exitRequest = kExitNone;
  CameraReset();
  heatPreset = kHeatPresetNone;
  lifePreset = kLifePresetFull;
  ticksPerFrame = kTicksPerFrame;
  paused = 0;
  fpsFrames = 0;
  fpsSampleTime = 0;
  framesPerSecond = 0;
  // Frames per second, combo hits, combo damage and rate.
  digitStrips[0] = DigitStrip{0, 308, 6, 11};
  digitStrips[1] = DigitStrip{0, 280, 8, 21};
  digitStrips[2] = DigitStrip{0, 301, 5, 7};
  gameContext->roundOver = 0;
  gameContext->roundPhase = 1;
}

void BattleScene::CameraReset() {
  cameraWeightDefault = 0;
  cameraRateYDefault = -50;
  cameraWeight = 0;
  cameraRateY = -50;
  cameraX = -160;
  cameraY = 0;
}

bool BattleScene::RoundBeingFought() const { return gameContext->roundOver == 0 && gameContext->roundPhase == 0; }

void BattleScene::FightObjectsDelete() {
  delete *player1Slot;
  *player1Slot = nullptr;
  delete *player2Slot;
  *player2Slot = nullptr;
  player1 = nullptr;
  player2 = nullptr;
  gameContext->stageAnimation.reset();
}

void BattleScene::ReplayEnd() {
  gameContext->replayFile.Close();
  gameContext->replayMode = ReplayMode::Off;
}

SceneId BattleScene::Update() {
  GameContext& ctx = *gameContext;

  // Counted on every call, paused or not.
  if (host::TimeGetTime() - fpsSampleTime >= kFpsSampleMs) {
    fpsSampleTime = host::TimeGetTime();
    framesPerSecond = fpsFrames > kFpsShownMax ? kFpsShownMax : fpsFrames;
    fpsFrames = 0;
  }
  ++fpsFrames;

  if (state == kSceneEnter) {
    ctx.roundPhase = 1;
    player1 = *player1Slot;
    player2 = *player2Slot;
    CameraReset();
    ticksPerFrame = kTicksPerFrame;
    heatPreset = kHeatPresetNone;
    lifePreset = kLifePresetFull;
    CameraUpdate();
    Draw();
    FadeRun(ctx.palette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentIn}});
    state = kSceneRunning;
  } else if (exitRequest == kExitBack) {
    FadeRun(ctx.palette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentOut}}, FadeVolumeLeave, ctx.bgmChannel);
    FightObjectsDelete();
    exitRequest = kExitNone;
    state = kSceneEnter;
    if (ctx.replayMode != ReplayMode::Off) {
      ReplayEnd();
      ctx.BgmStop();
      return kSceneReplayMenu;
    }
    return ctx.gameMode == GameMode::Demo ? kSceneTitle : kSceneCharacterSelect;
  }

  PollSystemKeys();
  // The last picture stays on the screen.
  if (paused) return kSceneBattle;

  if (exitRequest == kExitForward) {
    ticksPerFrame = kMatchOverTicksPerFrame;
    if (MatchOverFade() == 1) {
      exitRequest = kExitNone;
      state = kSceneEnter;
      if (ctx.replayMode == ReplayMode::Off) return kSceneResult;
      ReplayEnd();
      ctx.BgmStop();
      FightObjectsDelete();
      return kSceneReplayMenu;
    }
  } else if (ctx.ticksPerFrameRequested) {
    // A request made during the last frame applies from this frame's first
    // tick, never in the middle of a frame's ticks.
    ticksPerFrame = ctx.ticksPerFrameRequest;
    ctx.ticksPerFrameRequested = 0;
  }

  for (int tick = 0; tick < ticksPerFrame; ++tick) TickRun();

  ctx.FlashUpdate();
  ctx.TimersTick();
  CameraUpdate();
  if (ctx.drawEveryFrame || ctx.frameParity == 1) Draw();
  ctx.EffectUpdateAll();
  if (ctx.stageAnimation) ctx.stageAnimation->Update();
  return kSceneBattle;
}

void BattleScene::TickRun() {
  // The battle's own steps of the tick.
  class Steps final : public FightTickSteps {
   public:
    explicit Steps(BattleScene& scene) : scene_(scene) {}
    void RoundCall() override { scene_.RoundCall(); }
    void HitResolve() override {
      // Only while the round is being fought: no round over, no call pending.
      if (scene_.RoundBeingFought()) ::HitResolve(*scene_.gameContext, *scene_.player1, *scene_.player2);
    }
    void BodyPush() override { ::BodyPush(*scene_.player1, *scene_.player2); }
    void SoundsAndJudge() override {
      scene_.CharacterSoundsPlay();
      scene_.EffectSoundsPlay();
      scene_.RoundJudge();
    }

   private:
    BattleScene& scene_;
  };
  Steps steps(*this);
  FightTickRun(*player1, *player2, steps);
}

int BattleScene::MatchOverFade() {
  GameContext& ctx = *gameContext;
  if (matchOverFade < kMatchOverWhiteFrames) {
    graphics->PaletteFadeWhite(ctx.palette, kFadeAllFrom, kFadeAllTo,
                               static_cast<uint8_t>(static_cast<int32_t>(100 - matchOverFade)));
    sound->VolumeSet(ctx.bgmChannel, ctx.bgmVolume - static_cast<int32_t>(matchOverFade * kMatchOverMusicStep));
  }
  matchOverFade += 1;
  return matchOverFade >= MatchOverFadeFrames ? 1 : 0;
}
