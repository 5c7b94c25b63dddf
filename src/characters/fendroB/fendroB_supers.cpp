// FendroB's supers: the stampedes, the catching supers and their finishes,
// the secret super and its scene, and the air supers' companions.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"
#include "context/game_context.h"

namespace {

// The backdrop asks for a frame's worth of ticks at a time while a long
// phase runs.
constexpr int32_t kBackdropFrames = 15;

// The secret scene's shapes, one every 80 ticks of its frame 0, and its
// charges by the count of its frame 1.
constexpr int32_t kShapeEvery = 80;
struct ChargeAt {
  int32_t count;
  uint16_t id;
};
constexpr ChargeAt kCharges[] = {{150, CharacterFendroB::kSeizer}, {174, 428}, {198, 429},
                                 {222, 430},                       {246, 431}, {270, 432}};

}  // namespace

bool CharacterFendroB::SuperBody(Tick& tick) {
  if (action == kStampedeFront || action == kStampedeBehind) {
    Stampede(tick);
    return true;
  }
  if (action >= kCatchFirst && action <= kCatchLast) {
    Catch(tick);
    return true;
  }
  if (action >= kFinishFirst && action <= kFinishLast) {
    Finish(tick);
    return true;
  }
  if (action >= kAirSuperFirst && action <= kAirSuperLast) {
    AirSuper(tick);
    return true;
  }
  switch (action) {
    case kSecret: Secret(tick); return true;
    case kSecretScene: SecretScene(tick); return true;
    default: return false;
  }
}

// The stampede: a spawner at the stage's corner lets runners out from the
// edge in front of fendroB (300) or behind it (301); frames 5 and 6 play
// eleven times.
void CharacterFendroB::Stampede(Tick& tick) {
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) Flash(tick, 1, -14, -50);
  if (frame >= 3) CameraBiasY(50, 3);
  if (FrameStarts(5) && actionVarB == 0) {
    tick.desc->protect = 1;
    Spawn(tick, action == kStampedeFront ? kSpawnerFront : kSpawnerBehind, 0, 0, facing, 0, 1);
    voiceRequest = kVoiceStampede;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 7 && actionVarB < 10) {
      frame = 5;
      ++actionVarB;
      ended = false;
    }
  }
  if (ended) EndStand();
}

// The catching supers: the flash on frame 7, the catcher dropped from the
// top of the screen on frame 8; the catch turns the move into its finish.
void CharacterFendroB::Catch(Tick& tick) {
  const int level = action - kCatchFirst + 1;
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(7)) {
    SuperFlash(tick, level, 1000 * level, kRequestNone, 0, -40);
    CameraBiasY(50, 45);
  }
  if (level == 3 && frame >= 7) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(8)) {
    tick.desc->shadowOn = 1;
    Spawn(tick, kCatcher, Opponent().x, -480, facing, 0, 1);
  }
  if (frame >= 8 && catchState == 1) {
    gameContext->FlashWhiteStart(9, 80, 9);
    ActionChange(static_cast<uint16_t>(kFinishFirst + level - 1));
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

// The finish: both characters at fixed places, the opponent held; in each
// attempt fendroB throws a charge at the catcher, which draws whether it
// strikes. 306 has one attempt, 307 two and 308 three.
void CharacterFendroB::Finish(Tick& tick) {
  const int level = action - kFinishFirst + 1;
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 15);
  if (level == 3) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(1)) {
    catchState = 2;
    x = 230;
    facing = 1;
    opponent.x = 420;
    opponent.y = -17;
    opponent.facing = 1;
    opponent.action = kHeldFinish;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    if (level > 1) {
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.shadowOn = 1;
      Spawn(tick, kStand, std::trunc(x) + 16 * facing, 0, facing, 0, 0);
    }
  }
  if (FrameStarts(6)) voiceRequest = kVoiceWindUp;
  if (FrameStarts(level == 1 ? 10 : 16)) {
    static constexpr uint16_t kStrikes[3] = {454, 455, 453};
    voiceRequest = kVoiceThrow;
    tick.desc->protect = 1;
    Spawn(tick, kStrikes[actionVarA >= 0 && actionVarA < 3 ? actionVarA : 0], x + 20, -50, facing, 0, 0);
  }
  // An attempt waits on the catcher; gone from the ring before it could
  // end the attempt, it is taken as ended with its strike.
  if ((catchState == 2 || catchState == 4) && !ObjectLives(kCatcher)) catchState = 5;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    FinishStep();
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  action = kActionStand;
  catchState = 0;
  FacingUpdate();
  SequenceRestart();
}

// After a frame change of a finish: the attempt's own wind-up frames, the
// wait while the catcher draws or strikes, the next attempt, the ending.
void CharacterFendroB::FinishStep() {
  const bool waiting = catchState == 2 || catchState == 4 || actionVarB >= 1;
  if (action == kFinishFirst) {
    if (frame == 17 && waiting) {
      frame = 14;
      --actionVarB;
    }
    if (frame == 17 && catchState == 5) frame = 21;
    return;
  }
  const int32_t lastAttempt = action == kFinishLast ? 2 : 1;
  if (frame == 10 || frame == 13) frame = 16;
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
    catchState = 2;
    ++actionVarA;
  }
  if (frame == 27 && actionVarA == lastAttempt) frame = 30;
  if (frame == 23 && catchState == 5) frame = 30;
}

// The secret super: the flash on frame 1, the leap from frame 3, down in
// frame 7; a hit turns into the secret scene on frame 13.
void CharacterFendroB::Secret(Tick& tick) {
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(1)) {
    VelocityClear();
    freezeOpponent = 120;
    power = static_cast<int16_t>(power - 3000);
    ScreenDarkenSet(176, 3);
    EffectOffset(tick, sfx::kSuperFlashEffect3, 24, -50, 2, 1, sfx::kSuperFlash3);
    EffectOffset(tick, sfx::kSecretFlashEffect, 24, -50, 2, 1, sfx::kSuperFlash3);
    ++actionVarA;
    soundEffectRequest = sfx::kRoar;
    hitsLeft = 1;
  }
  if (frame >= 1) {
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
  if (frame >= 12 && hitResult == kHitHit) Opponent().juggleFree = 1;
  if (FrameStarts(13) && hitResult == kHitHit) {
    ActionChange(kSecretScene);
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

// The secret scene: the stage darkened, the opponent hung in the middle
// while the shapes rise; under a black flash it is held, then the charges
// come from behind fendroB, the first seizing the opponent and slamming it
// down, and fendroB reappears where that charge ended.
void CharacterFendroB::SecretScene(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 3;
  if (frame >= 12 && hitResult == kHitHit) opponent.juggleFree = 1;
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame < 2) {
    ScreenDarkenSet(176, 3);
    CameraBiasY(50, 3);
    CameraBiasX(50, 3);
  }
  ObjectDesc& desc = *tick.desc;
  if (FirstTick()) {
    x = 320;
    VelocityClear();
    desc.screenFixed = 1;
    Spawn(tick, kBackdrop, 0, 0, 1, 0, 0);
    Spawn(tick, kShapeFirst, 320, 200, facing, 0, 1);
    opponent.x = 320;
    opponent.y = -160;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionKnockDown;
  }
  if (frame == 0) {
    ++actionVarA;
    if (actionVarA % kShapeEvery == 0 && actionVarA >= kShapeEvery && actionVarA <= 5 * kShapeEvery) {
      Spawn(tick, static_cast<uint16_t>(kShapeFirst + actionVarA / kShapeEvery), 320, 200, facing, 0, 1);
    }
    if (frameTimer == tick.duration - 30) {
      gameContext->FlashBlackStart(9, 30, 9);
      actionVarA = 0;
      opponent.x = 320;
      opponent.y = 0;
      opponent.action = kHeldGhost;
      opponent.SequenceRestart();
      opponent.VelocityClear();
    }
  }
  if (frame == 1) {
    ++actionVarA;
    if (actionVarB >= 1) {
      frame = 2;
      frameTimer = 0;
      facing = static_cast<int8_t>(-opponent.facing);
      x = actionVarB;
      y = actionVarC;
      vx = -0.9;
      vy = -1.5;
    }
    for (const ChargeAt& c : kCharges) {
      if (actionVarA == c.count) Spawn(tick, c.id, std::trunc(x) - 240 * facing, -20, facing, 0, 1);
    }
  }
  if (frame >= 2) {
    vy += 0.035;
    if (y + vy > 0) {
      SequenceRestart();
      VelocityClear();
      action = kActionLanding;
      y = 0;
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) FrameLoopLastTwo(tick);
}

// The air supers: fendroB hangs in the air from frame 5 (the flash) while
// its companion, out on frame 6, circles it and plunges; it falls from
// frame 20 to a landing, and turns the rest into a plain fall on frame 24.
void CharacterFendroB::AirSuper(Tick& tick) {
  const int level = action - kAirSuperFirst + 1;
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (frame >= 20) {
    vy += 0.035;
    if (y + vy > 0) {
      y = 0;
      SequenceRestart();
      VelocityClear();
      action = kActionLanding;
      return;
    }
  }
  if (FrameStarts(5)) Flash(tick, level, -14, -50);
  if (level == 3 && frame >= 5) gameContext->BackdropTimerSet(kBackdropFrames);
  if (frame == 5) CameraBiasY(50, 3);
  if (FrameStarts(6)) {
    static constexpr uint16_t kCompanions[3] = {kCompanionFirst, kCompanionMiddle, kCompanionLast};
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.movesInFreeze = 1;
    Spawn(tick, kCompanions[level - 1], std::trunc(x) + 2 * facing, std::trunc(y) - 29, facing, 2, 1);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 24) {
      SequenceRestart();
      action = kActionFall;
      ay = 0.035;
      return;
    }
  }
  if (ended) FrameLoopLastTwo(tick);
}
