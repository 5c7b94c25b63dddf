// Verdo's supers: the rain of falling shots (300..302), the pillar raised
// in front (303..305), the large projectile dropped from behind and above
// (306..308, the class's projectile while it lives) and the secret super
// 309, a rushing grab that pins the opponent, beats it with a flurry of
// sparks and knocks it down, and, when that defeats it, plays a closing
// picture before the knock-out.
#include <cmath>

#include "characters/verdo/character_verdo.h"
#include "context/game_context.h"

namespace {

enum : uint16_t {
  kRainLight = 300,
  kRainMedium = 301,
  kRainHeavy = 302,
  kPillarNear = 303,
  kPillarMid = 304,
  kPillarFar = 305,
  kDropLight = 306,
  kDropMedium = 307,
  kDropHeavy = 308,
  kSecretSuper = 309,
};

enum : uint16_t {
  kObjectRainShot = 405,
  kObjectPillar = 412,
  kObjectDropLight = 417,
  kObjectClosingPicture = 428,
};

constexpr int32_t kPowerPerLevel = 1000;
// The super's flash shows in front of verdo's chest.
constexpr int kFlashDx = 23;
constexpr int kFlashDy = -30;
constexpr uint16_t kEffectSecretFlash = 71;

constexpr uint8_t kVoicePillar = 2;
constexpr uint8_t kVoiceRain = 3;
constexpr uint8_t kVoiceSecretFinish = 4;
constexpr uint8_t kSoundSpark = 2;

// The secret super's rush runs frames 1 and 2 this many times in all.
constexpr int32_t kRushPasses = 15;
// Every this many ticks of the flurry, one spark and one counted hit.
constexpr int32_t kFlurryEvery = 13;
constexpr uint16_t kHeld = 107;
constexpr uint16_t kHeldBeaten = 121;
// Enough for the closing picture to play out before the knock-out.
constexpr int16_t kHoldOffKnockOut = 30000;

}  // namespace

bool CharacterVerdo::SuperBody(Tick& tick) {
  switch (action) {
    case kRainLight:
    case kRainMedium:
    case kRainHeavy: Rain(tick); return true;
    case kPillarNear:
    case kPillarMid:
    case kPillarFar: Pillar(tick); return true;
    case kDropLight:
    case kDropMedium:
    case kDropHeavy: Drop(tick); return true;
    case kSecretSuper: SecretSuper(tick); return true;
    default: return false;
  }
}

void CharacterVerdo::Flash(Tick& tick, int level, int32_t cost) {
  SuperFlash(tick, level, cost, kRequestNone, kFlashDx, kFlashDy);
}

void CharacterVerdo::Rain(Tick& tick) {
  const int level = action - kRainLight + 1;
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FirstTick()) ay = 0;
  static constexpr uint16_t kFlashFrame[3] = {4, 2, 0};
  if (FrameStarts(kFlashFrame[level - 1])) {
    VelocityClear();
    Flash(tick, level, level * kPowerPerLevel);
  }
  if (action == kRainHeavy) gameContext->BackdropTimerSet(15);
  if (frame >= 4) CameraBiasY(50, 10);
  // Two, three or four waves of eight shots; the heavy rain's last wave
  // has a ninth.
  const int32_t waves = level + 1;
  if (frame >= 7 && frame <= 15 && frameTimer == 0 && actionVarA < waves) {
    voiceRequest = kVoiceRain;
    ObjectDesc& desc = *tick.desc;
    desc.action = kObjectRainShot;
    desc.x = std::trunc(x + Random(0, 80) - 40);
    desc.y = std::trunc(y) - 140;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    // In front of the fighters or behind them, by a coin toss.
    if (Random(0, 100) < 50) desc.layer = 0;
    ObjectSpawn(desc);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 15 && actionVarA < (level == 1 ? 2 : 3)) {
      ++actionVarA;
      frame = 7;
      ended = false;
    }
  }
  if (ended) EndStand();
}

void CharacterVerdo::Pillar(Tick& tick) {
  const int reach = (action - kPillarNear) * 100;
  if (FirstTick()) {
    VelocityClear();
    groundDashes = 0;
  }
  if (FrameStarts(2)) Flash(tick, 1, kPowerPerLevel);
  if (frame >= 4) CameraBiasY(50, 10);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 5) {
    voiceRequest = kVoicePillar;
    tick.desc->protect = 1;
    ObjectOffset(tick, kObjectPillar, reach, -50, 2, 1);
    EffectOffset(tick, sfx::kGuardFlash, 0, 0, 2, 1);
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 1);
  }
  if (changed) hitResult = 0;
  if (ended) EndStand();
}

void CharacterVerdo::Drop(Tick& tick) {
  const int level = action - kDropLight + 1;
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FirstTick()) ay = 0;
  if (FrameStarts(3)) {
    VelocityClear();
    Flash(tick, level, level * kPowerPerLevel);
    // Dropped from 320 pixels behind and above; it keeps moving through the
    // super's own freeze.
    ObjectDesc& desc = *tick.desc;
    desc.action = static_cast<uint16_t>(kObjectDropLight + level - 1);
    desc.x = std::trunc(x - 320 * facing);
    desc.y = std::trunc(y) - 320;
    desc.facing = facing;
    desc.blendMode = 0;
    desc.layer = 1;
    desc.protect = 1;
    desc.shadowOn = 1;
    desc.movesInFreeze = 1;
    ObjectSpawn(desc);
    projectileOut = 2;
  }
  if (frame < 4) CameraBiasY(50, 10);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (action == kDropHeavy) {
    if (changed) hitResult = 0;
  } else if (changed) {
    // The two lower levels count as connected on every frame, and hold
    // frames 6 to 9 until their projectile lets them go.
    hitResult = kHitHit;
    if (frame == 10 && projectileOut >= 2) {
      frame = 6;
      ended = false;
    }
  }
  if (ended) EndStand();
}

void CharacterVerdo::SecretSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    groundDashes = 0;
    hitsLeft = 1;
    VelocityClear();
    Flash(tick, 3, 3 * kPowerPerLevel);
    EffectOffset(tick, kEffectSecretFlash, kFlashDx, kFlashDy, 2, 1);
  }
  if (frame < 4) gameContext->BackdropTimerSet(15);
  // The rush, with its trail.
  if (frame == 1) {
    vx = 0.8;
    AfterimageStart(6);
  }
  CameraBiasY(50, 10);
  if ((frame == 1 || frame == 2) && hitResult == kHitHit) {
    AfterimageStart(0);
    opponent.VelocityClear();
    opponent.SequenceRestart();
    SequenceRestart();
    VelocityClear();
    frame = 3;
    opponent.action = kHeld;
    EffectOffset(tick, sfx::kSpark, 17, -54, 2, 1);
    opponent.x = x;
    opponent.y = 0;
  }
  // The flurry: the opponent pinned, a spark and a counted hit (without
  // damage) every 13 ticks.
  if (frame == 4) {
    opponent.action = kHeldBeaten;
    ScreenDarkenSet(176, 3);
    if (actionVarA == 0) {
      ++comboHits;
      ++comboShownHits;
      ObjectDesc& desc = *tick.desc;
      desc.action = sfx::kSpark;
      desc.x = std::trunc(x + 50 - Random(0, 100));
      desc.y = Random(0, 100) - 100;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      desc.protect = 1;
      desc.spawnSound = kSoundSpark;
      gameContext->EffectSpawn(desc);
    }
    if (++actionVarA >= kFlurryEvery) actionVarA = 0;
  }
  if (frame >= 5 && frame <= 7) opponent.frameTimer = 0;
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 5) {
      // Knocked down for the blow's damage; unless this round decides the
      // match, the knock-out waits for the closing picture.
      opponent.frameTimer = 0;
      opponent.action = kActionLying;
      DamageDeal(4500, 1000.0);
      if (roundsWon + 1 != gameContext->roundsToWin) opponent.noKoTimer = kHoldOffKnockOut;
      if (opponent.life < 1) {
        ObjectDesc& desc = *tick.desc;
        desc.action = kObjectClosingPicture;
        desc.x = 0;
        desc.y = 0;
        desc.facing = 1;
        desc.blendMode = 0;
        desc.layer = 0;
        desc.protect = 1;
        desc.screenFixed = 1;
        ObjectSpawn(desc);
        voiceRequest = kVoiceSecretFinish;
      }
    }
    hitResult = 0;
    if (frame == 8) {
      // Four blows against a survivor; against a defeated opponent the loop
      // runs until the closing picture is over.
      if (actionVarC < 3) {
        opponent.frameTimer = 0;
        frame = 5;
        if (opponent.life >= 1) ++actionVarC;
      }
      if (frame == 8) opponent.noKoTimer = 0;
    }
    if (frame == 3) {
      // The rush found nothing.
      if (actionVarB < kRushPasses) {
        ++actionVarB;
        frame = 1;
        if (actionVarB == kRushPasses) {
          FacingUpdate();
          ActionChange(kActionStand);
          return;
        }
      }
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}
