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
    case kLong: LongSuper(tick); return true;
    case kChain: Chain(tick); return true;
    default: return false;
  }
}

// The flash of a super of `level`: the opponent stands still for 120
// ticks, the power is paid, the screen darkens and the level's flash
// effect rises at the offset (with the secret flash laid over the level 3
// one when asked); level 3 roars.
void CharacterFendro::Flash(Tick& tick, int level, int dx, int dy, bool overlaid) {
  static constexpr uint16_t kEffect[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2, sfx::kSuperFlashEffect3};
  static constexpr uint8_t kSound[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - 1000 * level);
  ScreenDarkenSet(176, 3);
  EffectOffset(tick, kEffect[level - 1], dx, dy, 2, 1, kSound[level - 1]);
  if (overlaid) EffectOffset(tick, sfx::kSecretFlashEffect, dx, dy, 2, 1, kSound[level - 1]);
  if (level == 3) soundEffectRequest = sfx::kRoar;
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
    SceneStep();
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

// After a frame change of a scene: the turn's own frames, the wait loop
// while the outcome is drawn or the finish runs, the next turn, the end.
void CharacterFendro::SceneStep() {
  const bool waiting = cutSceneStage == 2 || cutSceneStage == 4 || actionVarB > 0;
  if (action == kSceneFirst) {
    if (frame == 17 && waiting) {
      frame = 14;
      --actionVarB;
    }
    if (frame == 17 && cutSceneStage == 5) frame = 21;
    return;
  }
  const int32_t lastTurn = action == kSceneLast ? 2 : 1;
  if (frame == 10) frame = 16;
  if (frame == 13) frame = 16;
  if (frame == 7) {
    if (actionVarA == 1) frame = 10;
    if (actionVarA == 2) frame = 13;
  }
  if (frame == 23 && waiting) {
    frame = 20;
    --actionVarB;
  }
  if (frame == 30) {
    frame = 2;
    cutSceneStage = 2;
    ++actionVarA;
  }
  if (frame == 27 && actionVarA == lastTurn) frame = 30;
  if (frame == 23 && cutSceneStage == 5) frame = 30;
}

// The leap: the flash on frame 1, the leap from frame 3, down in frame 7;
// if it hit, the long super follows on frame 13 under a white flash.
void CharacterFendro::Leap(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(1)) {
    VelocityClear();
    Flash(tick, 3, -23, -51, true);
    hitsLeft = 1;
  }
  if (frame > 0) {
    gameContext->BackdropTimerSet(kBackdropFrames);
    CameraBiasY(50, 3);
  }
  if (frame >= 3 && frame <= 7) {
    vy += ay;
    if (frame == 7 && y + vy > 0) {
      frameTimer = 0;
      frame = 9;
      y = 0;
      VelocityClear();
      return;
    }
  }
  if (FrameStarts(12) && hitResult == kHitHit) gameContext->FlashWhiteStart(9, 15, 9);
  if (FrameStarts(13) && hitResult == kHitHit) {
    ActionChange(kLong);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 3) {
      vx = 2.0;
      vy = -2.0;
      ay = 0.08;
    }
  }
  if (ended) EndStand();
}

// The long super: fendro in the middle of the darkened stage, the opponent
// dropped before it and struck by the risers from below; under a black
// flash it is held, the shots and the seizer come from behind fendro, and
// when the seizer ends fendro hops back from where it ended.
void CharacterFendro::LongSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 3;
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame < 2) {
    ScreenDarkenSet(176, 3);
    CameraBiasY(50, 3);
    CameraBiasX(50, 3);
  }
  ObjectDesc& desc = *tick.desc;
  auto spawnRiser = [&](uint16_t id) {
    desc.action = id;
    desc.x = 320;
    desc.y = 200;
    desc.blendMode = 0;
    desc.layer = 1;
    desc.facing = facing;
    ObjectSpawn(desc);
  };
  if (FirstTick()) {
    x = 320;
    VelocityClear();
    desc.action = kLongBackdrop;
    desc.x = 0;
    desc.y = 0;
    desc.screenFixed = 1;
    desc.facing = 1;
    desc.blendMode = 0;
    desc.layer = 0;
    ObjectSpawn(desc);
    spawnRiser(kRiserFirst);
    opponent.x = 320;
    opponent.y = -160;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionKnockDown;
  }
  if (frame == 0) {
    ++actionVarA;
    if (actionVarA % 80 == 0 && actionVarA >= 80 && actionVarA <= 400) {
      spawnRiser(static_cast<uint16_t>(kRiserFirst + actionVarA / 80));
    }
    if (frameTimer == tick.duration - 30) {
      gameContext->FlashBlackStart(9, 30, 9);
      actionVarA = 0;
      opponent.x = 320;
      opponent.y = 0;
      opponent.action = kHeldCaught;
      opponent.SequenceRestart();
      opponent.VelocityClear();
    }
  }
  if (frame == 1) {
    ++actionVarA;
    if (actionVarB > 0) {
      frame = 2;
      frameTimer = 0;
      facing = static_cast<int8_t>(-opponent.facing);
      x = actionVarB;
      y = actionVarC;
      vx = -0.9;
      vy = -1.5;
    }
    static constexpr int32_t kShotCounts[6] = {150, 174, 198, 222, 246, 270};
    static constexpr uint16_t kShots[6] = {kSeizer, kLongShotFirst, 429, 430, 431, kLongShotLast};
    for (int k = 0; k < 6; ++k) {
      if (actionVarA != kShotCounts[k]) continue;
      desc.action = kShots[k];
      desc.x = x - 240 * facing;
      desc.y = -20;
      desc.blendMode = 0;
      desc.layer = 1;
      desc.facing = facing;
      ObjectSpawn(desc);
    }
  }
  if (frame > 1) {
    vy += 0.035;
    if (y + vy > 0) {
      ActionChange(kActionLanding);
      VelocityClear();
      y = 0;
      return;
    }
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) FrameLoopLastTwo(tick);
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
