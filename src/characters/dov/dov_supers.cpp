// Dov's supers: the rush at three levels that carries a clean hit into a
// long finish; the secret super of the free mode, whose rising object starts
// the super mode; the supers that launch a mode object, with the poses taken
// instead while a placed object waits (the object then does the work); and
// the secret super of the super mode, whose blow grows with the timer left.
#include <algorithm>
#include <cmath>

#include "characters/dov/character_dov.h"
#include "context/game_context.h"

namespace {

struct RushLevel {
  uint16_t id;
  uint16_t finish;
  int32_t cost;
  double dash;
};
constexpr RushLevel kRushLevels[3] = {{CharacterDov::kRush1, CharacterDov::kRushFinish1, 1000, 5.0},
                                      {CharacterDov::kRush2, CharacterDov::kRushFinish2, 2000, 7.0},
                                      {CharacterDov::kRush3, CharacterDov::kRushFinish3, 3000, 10.0}};
constexpr int32_t kRushFinishDamage[3] = {2400, 3200, 4500};
constexpr double kRushFinishProration = 400.0;

constexpr uint16_t kLauncherObjects[3] = {CharacterDov::kLauncher1, CharacterDov::kLauncher2,
                                          CharacterDov::kLauncher3};

}  // namespace

bool CharacterDov::SuperBody(Tick& tick) {
  switch (action) {
    case kRush1:
    case kRush2:
    case kRush3: Rush(tick); return true;
    case kRushFinish1:
    case kRushFinish2:
    case kRushFinish3: RushFinish(tick); return true;
    case kSecretSuper: SecretSuper(tick); return true;
    case kLauncherSuper1:
    case kLauncherPose1:
    case kLauncherSuper2:
    case kLauncherPose2:
    case kLauncherSuper3:
    case kLauncherPose3: LauncherSuper(tick); return true;
    case kModeSecret: ModeSecret(tick); return true;
    case kModeSecretFinish: ModeSecretFinish(tick); return true;
    default: return false;
  }
}

void CharacterDov::Rush(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int level = action - kRush1;
  const RushLevel& rush = kRushLevels[level];
  if (level == 2) {
    if (frame <= 17) CameraBiasY(50, 3);
    if (frame >= 2) gameContext->BackdropTimerSet(15);
  } else if (frame >= 1 && frame <= 17) {
    CameraBiasY(50, 3);
  }
  if (FirstTick()) {
    if (level == 2) {
      VelocityClear();
    } else {
      vx = vy = ay = 0;
    }
  }
  if (FrameStarts(2)) {
    hitsLeft = 1;
    Flash(tick, rush.cost, 0, -40, false);
    if (level == 2) {
      soundEffectRequest = kSoundRoar;
      vx = vy = ay = 0;
    }
  }
  if (FrameStarts(4)) voiceRequest = kVoiceAttack;
  if (FrameStarts(8)) vx = rush.dash;
  if (FrameStarts(9)) {
    vx = 1.8;
    ax = -0.05;
  }
  if (frame >= 9) {
    vx += ax;
    if (vx < 0) vx = 0;
  }
  if (frame == 8) {
    if (hitResult == kHitContact || hitResult == kHitStruckObject) {
      // Guarded, or stopped by an object: straight to the recovery.
      frameTimer = 0;
      frame = 9;
      return;
    }
    if (hitResult == kHitHit) {
      // The opponent is held until the finishing blow lets it go.
      opponent.hitStop = 9999;
      SequenceRestart();
      opponent.SequenceRestart();
      opponent.y = 0;
      opponent.action = kHeldRushed;
      action = rush.finish;
      if (level == 2) {
        ObjectDesc& desc = *tick.desc;
        desc.protect = 1;
        desc.blendMode = 0;
        desc.facing = 1;
        desc.x = 0;
        desc.y = 20;
        desc.layer = 0;
        desc.action = kRushOverlayBack;
        ObjectSpawn(desc);
        desc.y = 38;
        desc.layer = 1;
        desc.action = kRushOverlayFront;
        ObjectSpawn(desc);
      }
      return;
    }
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterDov::RushFinish(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int level = action - kRushFinish1;
  if (FirstTick()) {
    vx = 0.3;
    x = opponent.x + 30 * facing;
    if (level > 0) actionVarA = 0;
  }
  if (FrameStarts(9)) vx = 0;
  if (FrameStarts(11)) soundEffectRequest = kSoundSwing;
  if (FrameStarts(level == 0 ? 15 : 14)) voiceRequest = kVoiceFinish;
  if (frame >= 1 && frame <= 14) CameraBiasY(50, 10);
  // The blow: the level 1 finish lands it on the 91st tick of frame 15,
  // the others on the seventh pass of their last two frames.
  const bool blow = level == 0 ? frame == 15 && frameTimer == 90 : FrameStarts(15) && actionVarA == 7;
  if (blow) {
    opponent.action = kReactionSlammed;
    opponent.hitStop = 0;
    opponent.knockbackX = 0;
    opponent.knockbackY = -4.0;
    DamageDeal(kRushFinishDamage[level], kRushFinishProration);
    if (level == 2) opponent.juggleTime = static_cast<int16_t>(std::trunc(proration * 0.02));
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectBlow;
    desc.x = opponent.x;
    desc.y = opponent.y - 40;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kSoundBlow;
    gameContext->EffectSpawn(desc);
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed) {
    if (frame == 6 && actionVarA < 9) {
      frame = 4;
      ++actionVarA;
    }
    if (frame == 9) {
      x += 80 * facing;
      actionVarA = 0;
    }
    if (frame == 13 && actionVarA < 12) {
      frame = 11;
      ++actionVarA;
    }
    if (level > 0 && frame == 14) actionVarA = 12;
  }
  if (!ended || frame < tick.frameCount) return;
  if (level == 0) {
    EndStand();
    return;
  }
  if (actionVarA >= 1) {
    // The last two frames again, counting down.
    FrameLoopLastTwo(tick);
    --actionVarA;
    return;
  }
  ActionChange(kActionStand);
}

void CharacterDov::SecretSuper(Tick& tick) {
  CameraBiasY(50, 3);
  if (FirstTick()) {
    voiceRequest = kVoiceSecret;
    VelocityClear();
    Flash(tick, 3000, 0, -40, true);
    // The rising object on the ground line, from the flash's descriptor
    // (so it keeps the flash's sound); it runs through the freeze.
    ObjectDesc& desc = *tick.desc;
    desc.action = kModeStarter;
    desc.x = static_cast<int32_t>(x) + 20 * facing;
    desc.y = 0;
    desc.facing = facing;
    desc.movesInFreeze = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.protect = 1;
    ObjectSpawn(desc);
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  // Frames 2 to 5 repeat while the opponent stays frozen.
  if (changed && frame == 6 && freezeOpponent >= 1) {
    frame = 2;
    ++actionVarA;
    ended = false;
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterDov::LauncherSuper(Tick& tick) {
  const int level = (action - kLauncherSuper1) / 2;
  const bool pose = (action - kLauncherSuper1) % 2 == 1;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (!pose && FrameStarts(3)) {
    Flash(tick, 1000 * (level + 1), -13, -51, false);
    // From the flash's descriptor: the launcher keeps its sound.
    ObjectDesc& desc = *tick.desc;
    desc.action = kLauncherObjects[level];
    desc.x = static_cast<int32_t>(x);
    desc.y = static_cast<int32_t>(y) - 15;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 0;
    desc.protect = 1;
    desc.movesInFreeze = 300;
    ObjectSpawn(desc);
    mode = kModeAtWork;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterDov::ModeSecret(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame <= 4) CameraBiasY(50, 3);
  if (FirstTick()) {
    VelocityClear();
    // Power is held at 0 in the super mode; the gauge's clamp takes the
    // cost back within the tick.
    Flash(tick, 3000, -19, -50, true);
    hitsLeft = 0;
  }
  if (frame == 4 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    action = kModeSecretFinish;
    opponent.action = kHeldCaught;
    ScreenDarkenSet(176, 3);
  }
  if (action == kModeSecret && FrameStarts(5)) {
    // Missed: the super mode is spent all the same.
    modeTimer = 0;
    hitsLeft = 1;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  // It reaches only an opponent standing on the ground as frame 4 begins.
  if (changed && action == kModeSecret && frame == 4) hitsLeft = opponent.y == 0 ? 1 : 0;
  if (ended) ActionChange(kActionStand);
}

void CharacterDov::ModeSecretFinish(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  if (frame < 2) ScreenDarkenSet(176, 3);
  if (frame >= 2 && frame <= 9) {
    ScreenDarkenSet(177, 3);
    opponent.TintSet(176, 3);
    opponent.tintVariant = 0;
  }
  if (frame >= 10) opponent.tintVariant = 1;
  if (FrameStarts(1)) {
    voiceRequest = kVoiceFinishScreen;
    ObjectDesc& desc = *tick.desc;
    desc.action = kFinishScreen;
    desc.x = 0;
    desc.y = 0;
    desc.facing = 1;
    desc.screenFixed = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.protect = 1;
    ObjectSpawn(desc);
  }
  if (FrameStarts(2)) opponent.action = kHeldSilhouette;
  if (FrameStarts(11)) voiceRequest = kVoiceFinish;
  if (FrameStarts(12)) {
    // The blow grows with what was left of the super mode.
    opponent.action = kReactionSlammed;
    opponent.knockbackX = 0;
    opponent.knockbackY = -5.0;
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.juggleFree = 1;
    DamageDeal(static_cast<int32_t>(std::trunc(modeTimer * 0.25 + 2500)), 500.0);
    soundEffectRequest = kSoundBlow;
    opponent.facing = static_cast<int8_t>(-facing);
    opponent.hitStop = 0;
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectBlow;
    desc.x = static_cast<int32_t>(opponent.x);
    desc.y = static_cast<int32_t>(opponent.y) - 40;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    modeTimer = 0;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 6 && actionVarA < 4) {
    frame = 2;
    ++actionVarA;
    ended = false;
  }
  if (ended) ActionChange(kActionStand);
}
