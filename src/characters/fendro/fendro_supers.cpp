// Fendro's supers: the salvo from behind, the drop that opens a scene, the
// scenes themselves, the leap that opens the long super, the long super,
// and the chain.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"
#include "context/game_context.h"

using namespace fendro_ids;

namespace {

constexpr uint8_t kSceneVoice = 2;
constexpr uint8_t kCueVoice = 3;

// The salvo by level: the launches and the passes of frames 5 and 6.
struct SalvoLimits {
  int32_t spawnBelow;
  int32_t loopBelow;
};
constexpr SalvoLimits kSalvo[3] = {{7, 10}, {17, 20}, {35, 35}};

// The backdrop asks for a frame's worth of ticks at a time while a long
// phase runs.
constexpr int32_t kBackdropFrames = 15;

}  // namespace

bool CharacterFendro::SuperBody(Tick& tick) {
  if (action >= kSalvoFirst && action <= kSalvoLast) {
    Salvo(tick);
    return true;
  }
  if (action >= kDropFirst && action <= kDropLast) {
    Drop(tick);
    return true;
  }
  if (action >= kSceneFirst && action <= kSceneLast) {
    Scene(tick);
    return true;
  }
  switch (action) {
    case kLeap: Leap(tick); return true;
    case kLong: SceneRun(tick, kLeapScene); return true;
    case kChain: Chain(tick); return true;
    default: return false;
  }
}

// The salvo: a stream of the six runners launched from behind, each 8
// further back than the one before.
void CharacterFendro::Salvo(Tick& tick) {
  const int level = action - kSalvoFirst + 1;
  const SalvoLimits& limits = kSalvo[level - 1];
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    VelocityClear();
    Flash(tick, level, -14, -50, false);
  }
  if (frame > 2) {
    if (level == 3) gameContext->BackdropTimerSet(kBackdropFrames);
    CameraBiasY(50, 3);
  }
  if (FrameStarts(5) && actionVarB < limits.spawnBelow) {
    ObjectDesc& desc = *tick.desc;
    desc.action = static_cast<uint16_t>(kRunnerFirst + actionVarA);
    desc.protect = 1;
    desc.shadowOn = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    desc.facing = facing;
    const int32_t back = 340 + 8 * actionVarB + Random(0, 20);
    desc.x = std::trunc(x) - back * facing;
    desc.y = 4 - Random(0, 4);
    ObjectSpawn(desc);
    if (++actionVarA > 5) actionVarA = 0;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 7 && actionVarB < limits.loopBelow) {
    frame = 5;
    ++actionVarB;
    ended = false;
  }
  if (ended) EndStand();
}

// The drop: an object let go far above the opponent; when it strikes, the
// level's scene follows under a white flash, else the move ends.
void CharacterFendro::Drop(Tick& tick) {
  const int level = action - kDropFirst + 1;
  groundDashes = 0;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(7)) {
    tick.desc->protect = 1;
    Flash(tick, level, 0, -40, false);
    CameraBiasY(50, 45);
  }
  if (level == 3 && frame > 6) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(8)) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kDropped;
    desc.x = std::trunc(Opponent().x);
    desc.y = -480;
    desc.protect = 0;
    desc.shadowOn = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    desc.facing = facing;
    ObjectSpawn(desc);
  }
  if (frame > 7 && cutSceneStage == 1) {
    gameContext->FlashWhiteStart(9, 80, 9);
    ActionChange(static_cast<uint16_t>(kSceneFirst + level - 1));
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

// The scene: fendro and the held opponent at fixed places, one to three
// turns, each ending in an escape or a finishing blow that the dropped
// object draws and plays (fendro_scene_objects.cpp).
void CharacterFendro::Scene(Tick& tick) {
  const int level = action - kSceneFirst + 1;
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 15);
  if (level == 3) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(1)) {
    cutSceneStage = 2;
    x = 230;
    facing = 1;
    opponent.action = kHeldScene;
    opponent.facing = 1;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.x = 420;
    opponent.y = -17;
    if (level > 1) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kSceneCompanion;
      desc.x = std::trunc(x) + 16 * facing;
      desc.y = 0;
      desc.facing = facing;
      desc.protect = 1;
      desc.shadowOn = 1;
      desc.blendMode = 0;
      desc.layer = 0;
      ObjectSpawn(desc);
    }
  }
  if (FrameStarts(6)) voiceRequest = kSceneVoice;
  if (FrameStarts(level == 1 ? 10 : 16)) {
    static constexpr uint16_t kCueShots[3] = {454, 455, 453};
    voiceRequest = kCueVoice;
    ObjectDesc& desc = *tick.desc;
    desc.action = kCueShots[level == 1 ? 0 : actionVarA % 3];
    desc.x = x + 20;
    desc.y = -50;
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 0;
    desc.layer = 0;
    ObjectSpawn(desc);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    FinishFrameStep(kFinish, cutSceneStage);
  }
  // Waiting for the outcome of a turn, the scene cannot go on once the
  // dropped object is gone (the ring gave its slot to another): it ends.
  const bool waiting = cutSceneStage == 2 || cutSceneStage == 4;
  if (waiting && !ObjectLives(kDropped)) {
    cutSceneStage = 0;
    EndStand();
    return;
  }
  if (frame >= tick.frameCount) {
    cutSceneStage = 0;
    EndStand();
  }
}

// The leap, with the secret's flash; if it hit, the long super follows.
void CharacterFendro::Leap(Tick& tick) {
  if (FrameStarts(1)) {
    VelocityClear();
    Flash(tick, 3, -23, -51, true);
  }
  LeapToScene(tick, kLeapScene);
}

// The chain: the flash once on the first pass of frame 4, frames 4 to 6
// six times, and the chain let go on frame 9.
void CharacterFendro::Chain(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(4) && actionVarA == 0) {
    VelocityClear();
    Flash(tick, 3, -14, -50, true);
    actionVarA = 1;
  }
  if (frame > 3) gameContext->BackdropTimerSet(kBackdropFrames);
  CameraBiasY(50, 3);
  if (FrameStarts(9)) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kChainLink;
    desc.x = std::trunc(x) + 80 * facing;
    desc.y = 15;
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 7 && actionVarA < 6) {
    frame = 4;
    ++actionVarA;
    ended = false;
  }
  if (ended) EndStand();
}
