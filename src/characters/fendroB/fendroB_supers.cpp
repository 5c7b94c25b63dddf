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
  if (FrameStarts(3)) {
    VelocityClear();
    Flash(tick, 1, -14, -50);
  }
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
    FinishFrameStep(kCatcherFinish, catchState);
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  action = kActionStand;
  catchState = 0;
  FacingUpdate();
  SequenceRestart();
}

// The secret super: its own flash on frame 1, then the family's leap; its
// hit leaves the opponent open to a fresh juggle from frame 12, into the
// scene.
void CharacterFendroB::Secret(Tick& tick) {
  blendMode = 0;
  if (FrameStarts(1)) {
    VelocityClear();
    Flash(tick, 3, 24, -50, true);
    ++actionVarA;
  }
  if (frame >= 12 && hitResult == kHitHit) Opponent().juggleFree = 1;
  LeapToScene(tick, kSecretLeap);
}

// The secret scene: the opponent stays open to a fresh juggle while the
// scene's hit stands.
void CharacterFendroB::SecretScene(Tick& tick) {
  if (frame >= 12 && hitResult == kHitHit) Opponent().juggleFree = 1;
  SceneRun(tick, kSecretLeap);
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
  if (FrameStarts(5)) {
    VelocityClear();
    Flash(tick, level, -14, -50);
  }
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
