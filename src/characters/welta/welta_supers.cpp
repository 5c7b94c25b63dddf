// Welta's supers: the rain of pieces across the screen, the ground burst
// with its two flanking pieces, the air burst, and the secret super, a long
// staged sequence that holds the opponent while the stage is dark and the
// other sub-objects hidden, and sends welta high into the air before its
// last blow. Each takes the whole gauge at its start, whatever level
// called it.
#include <cmath>

#include "characters/welta/character_welta.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kActionRain = 300;
constexpr uint16_t kActionQuietStand = 304;
constexpr uint16_t kActionAirBurst = 306;

constexpr int32_t kSuperCost = 3000;
constexpr uint8_t kDarken = 176;
constexpr int32_t kCameraRise = 50;
constexpr int32_t kCameraFrames = 3;

// The bits of secretKeeps.
constexpr int32_t kKeepsOpponent = 1;
constexpr int32_t kKeepsStill = 2;

}  // namespace

bool CharacterWelta::SuperBody(Tick& tick) {
  switch (action) {
    case kActionRain: Rain(tick); return true;
    case welta::kActionGroundBurst: GroundBurst(tick); return true;
    case kActionQuietStand: StandStill(tick); return true;
    case kActionAirBurst: AirBurst(tick); return true;
    case welta::kActionSecretSuper: SecretSuper(tick); return true;
    default: return false;
  }
}

// Struck out of the secret super, welta lets go of the opponent there and
// then: nothing of the move would ever lift the long freeze, the guard
// against a knock-out or the hiding of the other sub-objects, and the
// opponent would stand frozen and unbeatable for most of a round.
void CharacterWelta::SequenceRestart() {
  if (secretDarkening != 0) {
    darkenFrames = 0;
    secretDarkening = 0;
    gameContext->objectHideTimer = 0;
  }
  if (secretKeeps != 0 && action != welta::kActionSecretSuper) {
    if ((secretKeeps & kKeepsOpponent) != 0) HoldEffectsLift();
    if ((secretKeeps & kKeepsStill) != 0) freezeOpponent = 0;
    secretKeeps = 0;
  }
  CharacterCommon::SequenceRestart();
}

void CharacterWelta::Flash(Tick& tick, int16_t freeze, int32_t darken, int dx, int dy) {
  freezeOpponent = freeze;
  power = static_cast<int16_t>(power - kSuperCost);
  ScreenDarkenSet(kDarken, darken);
  EffectOffset(tick, sfx::kSuperFlashEffect3, dx, dy, 2, 1, sfx::kSuperFlash3);
}

void CharacterWelta::Rain(Tick& tick) {
  if (FirstTick()) {
    vx = vy = ay = 0;
    Flash(tick, 198, 3, 29, -63);
    hitsLeft = 99;
    soundEffectRequest = sfx::kRoar;
  }
  if (frame > 2) gameContext->BackdropTimerSet(15);
  if (FrameStarts(7)) {
    ObjectDesc& desc = *tick.desc;
    desc.spawnSound = kRequestNone;
    desc.movesInFreeze = 1;
    Spawn(tick, 415, x - 35 * facing, y - 67, 2, 0);
  }
  if (frame > 3) CameraBiasY(kCameraRise, kCameraFrames);
  if (FrameStarts(13)) voiceRequest = 5;
  if (frame >= 14 && frame <= 16) {
    // The chance of a piece falls as the rain goes on.
    ++actionVarB;
    const int r = Random(0, 100);
    if (r > 60 + 0.08 * actionVarB) {
      const int s = Random(0, 100);
      const bool behind = s > 50;
      const int t = Random(0, 320);
      Spawn(tick, behind ? 416 : 417, x - 300 * facing, t - 320, 2, behind ? 0 : 1);
    }
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 17 && actionVarA < 13) {
    frame = 14;
    ++actionVarA;
    return;
  }
  if (!ended) return;
  FacingUpdate();
  ActionChange(kActionStand);
  if (y < 0) {
    action = kActionFall;
    ay = 0.035;
  }
}

void CharacterWelta::GroundBurst(Tick& tick) {
  vx = vy = 0;
  if (FirstTick()) {
    ay = 0;
    actionVarA = 10;
    Flash(tick, 120, 3, 0, -40);
    hitsLeft = 99;
  }
  if (frame > 6 && frame < 12) CameraBiasY(kCameraRise, kCameraFrames);
  if (FrameStarts(8)) {
    ScreenShake(3, 20);
    // One on each side of welta; their x follows it.
    Spawn(tick, 418, x, y);
    tick.desc->facing = static_cast<int8_t>(-facing);
    ObjectSpawn(*tick.desc);
    soundEffectRequest = sfx::kRelease;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 13 && actionVarA > 0) {
    frame = 11;
    --actionVarA;
    ended = false;
  }
  if (!ended) return;
  ActionChange(kActionStand);
  FacingUpdate();
}

// Nothing of its own: it stands a moment, takes no power and ends.
void CharacterWelta::StandStill(Tick& tick) {
  groundDashes = 0;
  vx = 0;
  vy = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterWelta::AirBurst(Tick& tick) {
  vx = vy = 0;
  if (FirstTick()) {
    ay = 0.035;
    Flash(tick, 120, 33, 0, -40);
  }
  if (frame > 6 && frame < 12) CameraBiasY(kCameraRise, kCameraFrames);
  if (FrameStarts(8)) Spawn(tick, 426, x, y);
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (!ended) return;
  ActionChange(kActionFall);
  FacingUpdate();
}

void CharacterWelta::SecretPieceSpawn(Tick& tick, uint16_t id, double px, double py, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.protect = 1;
  desc.action = id;
  desc.x = px;
  desc.y = py;
  desc.facing = 1;
  desc.blendMode = 2;
  desc.layer = layer;
  desc.movesInFreeze = 1;
  ObjectSpawn(desc);
}

// The early blows (frames 4 to 26) must connect for the rest to play. From
// frame 44 the opponent is held in place, the stage dark and the other
// sub-objects hidden, until the last blow of frame 53 connects; a knocked
// out opponent stays in play from frame 32 until then.
void CharacterWelta::SecretSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) VelocityClear();
  if (FrameStarts(4)) {
    Flash(tick, 120, 3, 0, -40);
    EffectOffset(tick, sfx::kSecretFlashEffect, 0, -40, 2, 1, sfx::kSuperFlash3);
    hitsLeft = 99;
  }
  if (FrameStarts(5)) Spawn(tick, 434, std::trunc(x), std::trunc(y));
  if (FrameStarts(16)) Spawn(tick, 435, std::trunc(x), std::trunc(y));
  if ((frame == 8 || frame == 18) && hitResult == 3) {
    opponent.hitStop = 270;
    secretKeeps |= kKeepsOpponent;
  }
  if (FrameStarts(32)) {
    Spawn(tick, 432, std::trunc(x), std::trunc(y));
    opponent.noKoTimer = 30000;
    secretKeeps |= kKeepsOpponent;
  }
  if (FrameStarts(44)) {
    freezeOpponent = 570;
    secretKeeps |= kKeepsStill;
    ScreenDarkenSet(kDarken, 3000);
    secretDarkening = 1;
    EffectOffset(tick, sfx::kBurstRing, 0, -40, 2, 1, sfx::kSuperFlash2);
    hitsLeft = 99;
    opponent.x = x;
    voiceRequest = 10;
    gameContext->objectHideTimer = 30000;
  }
  if (FrameStarts(51)) {
    vy = -7.5;
    ay = 0.035;
    tick.desc->screenFixed = 1;
    SecretPieceSpawn(tick, 436, 0, 0, 0);
    SecretPieceSpawn(tick, 437, 0, 0, 0);
    SecretPieceSpawn(tick, 438, 0, 0, 1);
    voiceRequest = 11;
  }
  if (frame == 53 && hitResult == 3) {
    frame = 54;
    frameTimer = 0;
    opponent.hitStop = 3000;
    secretKeeps |= kKeepsOpponent;
    vy = -0.05;
    ay = 0;
    ScreenDarkenSet(kDarken, 3);
    secretDarkening = 0;
    voiceRequest = 12;
    SecretPieceSpawn(tick, 439, x, y - 160, 1);
    gameContext->objectHideTimer = 0;
  }
  if (FrameStarts(55)) {
    vy = -7.0;
    ay = 0.03;
    SecretPieceSpawn(tick, 448, x, y - 150, 1);
    SecretPieceSpawn(tick, 448, x + 40, y - 140, 1);
    SecretPieceSpawn(tick, 448, x - 50, y - 150, 1);
    SecretPieceSpawn(tick, 440, x, y - 150, 1);
  }
  if (frame == 55 && hitResult == 3) opponent.noKoTimer = 0;
  if (frame > 0 && frame < 55) CameraBiasY(kCameraRise, kCameraFrames);
  if (frame > 37 && frame < 55) CameraBiasX(kCameraRise, kCameraFrames);
  if (y < 0) {
    vy += ay;
    if (frame == 53 && vy > 1.0) vy = 1.0;
  }
  if (frame > 55 && y + vy > 0) {
    VelocityClear();
    y = 0;
    secretKeeps = 0;
    ActionChange(kActionLanding);
    return;
  }
  SecretStep(tick);
}

void CharacterWelta::SecretStep(Tick& tick) {
  const uint16_t before = frame;
  bool ended;
  if (!Advance(tick, ended)) return;
  if (frame < 18 || frame == 35 || frame > 50) hitResult = 0;
  if (frame == 27 && !(hitResult == 3 && Opponent().life > 0)) {
    FacingUpdate();
    secretKeeps = 0;
    ActionChange(kActionStand);
    return;
  }
  if (frame == 43) {
    tick.desc->movesInFreeze = 1;
    Spawn(tick, 433, std::trunc(x), std::trunc(y));
  }
  if (frame == 53 && before == 52) voiceRequest = 9;
  if (frame == 54) frame = 53;
  if (ended) FrameLoopLastTwo(tick);
}
