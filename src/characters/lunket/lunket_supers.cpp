// Lunket's supers: the rushes of level 1, the dash supers with their
// branches and recovery, the charge supers and the air supers of level 2,
// and the secret super that lifts the aura to level 3.
#include <algorithm>
#include <cmath>

#include "character/sound_ids.h"
#include "characters/lunket/character_lunket.h"
#include "context/game_context.h"

namespace {

constexpr uint8_t kVoiceCharge = 6;
constexpr uint8_t kVoiceChargeShot = 8;
constexpr uint8_t kVoiceAirShot = 9;
constexpr uint8_t kVoiceDash = 10;
constexpr uint8_t kVoiceSecret = 11;

// The rushing supers 300 to 302: braking, rush speed, the frame a miss
// goes on from, and how often the two repeats run.
struct RushRow {
  double braking;
  double speed;
  uint16_t miss;
  int32_t firstRepeats;
  int32_t secondRepeats;
};
constexpr RushRow kRushes[3] = {
    {0.035, 2.5, 34, 2, 3},
    {0.04, 3.0, 40, 3, 4},
    {0.045, 4.0, 40, 3, 8},
};
// A rushing super ends when its frame reaches this, whatever its length.
constexpr uint16_t kRushLastFrame = 40;
constexpr uint16_t kPulledDown = 55;

// The dash supers' branches: the angle (radians, positive downward; the
// straight dive goes by degrees), the flight frame, the aura.
struct BranchRow {
  uint16_t id;
  double angle;
  uint16_t flightFrame;
  uint16_t aura;
};
constexpr BranchRow kBranchRows[] = {
    {306, -1.570796, 7, 412}, {307, -0.785398, 7, 414}, {308, 0.0, 7, 413},
    {309, 0.785398, 8, 415},  {310, 0.0, 8, 416},
};
constexpr uint16_t kDiveDown = 310;
constexpr double kDashSpeed = 2.2;
constexpr uint16_t kDashAura = 414;

// The air supers' shots in the order they come.
constexpr uint16_t kAirShots315[] = {422};
constexpr uint16_t kAirShots316[] = {424, 433, 423};
constexpr uint16_t kAirShots317[] = {428, 427, 434, 426, 425};

constexpr uint16_t kChargeShots = 418;
constexpr uint16_t kChargedShots = 430;
constexpr int32_t kFullCharge = 9;

}  // namespace

bool CharacterLunket::SuperBody(Tick& tick) {
  switch (action) {
    case 300:
    case 301:
    case 302: RushingSuper(tick); return true;
    case 303:
    case 304:
    case 305: DashSuper(tick); return true;
    case 306:
    case 307:
    case 308:
    case 309:
    case 310: DashBranch(tick); return true;
    case kDashSuperRecovery: Recovery(tick, true); return true;
    case 312:
    case 313:
    case 314: ChargeSuper(tick); return true;
    case 315:
    case 316:
    case 317: AirSuper(tick); return true;
    case kSecretSuper: Secret(tick); return true;
    default: return false;
  }
}

// A rush that, once it connects, holds both fighters (the opponent twice as
// long) and runs its repeats; a miss goes to its recovery.
void CharacterLunket::RushingSuper(Tick& tick) {
  const int level = action - 299;
  const RushRow& row = kRushes[level - 1];
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    groundDashes = 0;
    Flash(tick, level, -20, -42);
    hitsLeft = 99;
    superCounter = 0;
    if (level == 3) soundEffectRequest = sfx::kRoar;
  }
  if (level == 3) gameContext->BackdropTimerSet(15);
  if (vx > 0) vx = std::max(0.0, vx - row.braking);
  if (hitResult == kHitHit) {
    if (superCounter == 0) {
      opponent.hitStop = 180;
      hitStop = 90;
      superCounter = 1;
      if (level == 3) gameContext->BackdropTimerSet(93);
    }
    // Caught in the air early on, the opponent is brought to the ground.
    if (opponent.y < 0 && frame < 10) {
      opponent.SequenceRestart();
      opponent.VelocityClear();
      opponent.y = 0;
      opponent.action = kPulledDown;
      return;
    }
  }
  if (level >= 2 && frame >= 22 && frame <= 30) {
    if (Random(0, 100) < 10) {
      const int32_t across = Random(0, 110) + 60;
      const int32_t up = Random(0, 90);
      SpawnAt(tick, kSpark, across, -up);
    }
    if (level == 3 && Random(0, 100) < 5) {
      const int32_t across = Random(0, 110) + 60;
      const int32_t up = Random(0, 90);
      SpawnAt(tick, kSparkBig, across, -up);
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    const bool renews = frame < 2 || (frame >= 13 && frame <= 31 && (frame - 13) % 3 == 0);
    if (renews) hitResult = kHitNone;
    if (frame == 8) {
      DashDust(tick, 40);
      vx = row.speed;
    }
    if (frame == 10) {
      if (actionVarA < 2) {
        ++actionVarA;
        frame = 8;
        return;
      }
      if (hitResult != kHitHit) {
        frame = row.miss;
        return;
      }
    }
    if (frame == 20 && actionVarB < row.firstRepeats) {
      frame = 11;
      ++actionVarB;
    }
    if (frame == 31 && actionVarC < row.secondRepeats) {
      frame = 22;
      ++actionVarC;
      hitResult = kHitNone;
    }
  }
  if (frame >= tick.frameCount || frame == kRushLastFrame) {
    ActionChange(kActionStand);
    AuraUse(1);
  }
}

// The dash supers fly up and forward, and allow their level plus one
// branches over the whole chain.
void CharacterLunket::DashSuper(Tick& tick) {
  const int level = action - 302;
  if (FirstTick()) {
    superLevel = level;
    superCounter = 0;
    Flash(tick, level, -20, -42);
  }
  if ((frame == 9 || frame == 10) && NewlyPressed()) {
    if (const uint16_t next = BranchPick(kDashBranches); next != 0) {
      ActionChange(next);
      ++superCounter;
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 9) {
      voiceRequest = kVoiceDash;
      hitsLeft = 1;
      vx = std::cos(-0.785398) * kDashSpeed;
      vy = std::sin(-0.785398) * kDashSpeed;
      DashDust(tick, 0);
      tick.desc->protect = 1;
      SpawnAt(tick, kDashAura, 0, 0);
    }
    if (frame == 11 && actionVarA < 4) {
      ++actionVarA;
      frame = 9;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kDashSuperRecovery);
}

void CharacterLunket::DashBranch(Tick& tick) {
  const BranchRow* row = nullptr;
  for (const BranchRow& r : kBranchRows) {
    if (r.id == action) row = &r;
  }
  if (row == nullptr) return;
  if (superLevel == 3) gameContext->BackdropTimerSet(15);
  if (FirstTick()) {
    VelocityClear();
    groundDashes = 0;
  }
  if (FrameStarts(row->flightFrame)) {
    voiceRequest = kVoiceDash;
    hitsLeft = 1;
    if (action == kDiveDown) {
      VelocityPolarSet(90, kDashSpeed);
    } else {
      vx = std::cos(row->angle) * kDashSpeed;
      vy = std::sin(row->angle) * kDashSpeed;
    }
    tick.desc->protect = 1;
    SpawnAt(tick, row->aura, 0, 0);
  }
  const bool window = frame == row->flightFrame || frame == row->flightFrame + 1;
  if (window && superCounter < superLevel + 1 && NewlyPressed()) {
    if (const uint16_t next = BranchPick(kDashBranches); next != 0) {
      ActionChange(next);
      ++superCounter;
      return;
    }
  }
  if (row->flightFrame == 8 && y + vy > 0) {
    vy = 0;
    y = 0;
    action = kDashSuperRecovery;
    frame = 7;
    frameTimer = 0;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == row->flightFrame + 2 && actionVarA < 4) {
      ++actionVarA;
      frame = static_cast<uint16_t>(frame - 2);
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  action = kDashSuperRecovery;
  frame = 0;
  frameTimer = 0;
  ++actionVarB;
}

// An orb charged while the super's button is held (nine rounds at most),
// then three shots, charged ones after a full charge.
void CharacterLunket::ChargeSuper(Tick& tick) {
  const int level = action - 311;
  if (FirstTick()) {
    VelocityClear();
    groundDashes = 0;
  }
  if (FrameStarts(2)) {
    Flash(tick, level, 67, -41);
    if (level == 3) soundEffectRequest = sfx::kRoar;
  }
  if (level == 3 && frame >= 3) gameContext->BackdropTimerSet(15);
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 6) {
      voiceRequest = kVoiceCharge;
      tick.desc->protect = 1;
      SpawnAt(tick, kOrb, 15, -148);
      SpawnAt(tick, kChargeGlow, 15, -148);
      if (level == 3) invulnTimer = 30;
    }
    if (frame == 10) {
      if (actionVarA >= kFullCharge) {
        SpawnAt(tick, kChargeFull, 15, -148);
        return;
      }
      if (held[level - 1] != 0) {
        ++actionVarA;
        frame = static_cast<uint16_t>(frame - 4);
      }
    }
    if (frame == 13) voiceRequest = kVoiceChargeShot;
    if (frame == 15) {
      const int first = actionVarA >= kFullCharge ? kChargedShots : kChargeShots;
      const int dy = actionVarB == 1 ? -60 : actionVarB == 2 ? -40 : -50;
      tick.desc->protect = 1;
      SpawnAt(tick, static_cast<uint16_t>(first + level - 1), 104, dy);
    }
    if (frame == 16 && actionVarB < 2) {
      frame = 14;
      ++actionVarB;
    }
    if (frame == 18 && actionVarB < 6) {
      ++actionVarB;
      frame = static_cast<uint16_t>(frame - 2);
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  ActionChange(kActionStand);
  AuraUse(2);
}

// Hanging in the air, then a recoil up and back with a shot down and
// forward, more of them for the higher levels, until the ground.
void CharacterLunket::AirSuper(Tick& tick) {
  const int level = action - 314;
  const std::span<const uint16_t> shots = level == 1   ? std::span<const uint16_t>(kAirShots315)
                                          : level == 2 ? std::span<const uint16_t>(kAirShots316)
                                                       : std::span<const uint16_t>(kAirShots317);
  if (FirstTick()) {
    VelocityClear();
    groundDashes = 0;
  }
  if (frame == 2 && actionVarC == 0) {
    actionVarC = 1;
    Flash(tick, level, -31, -97);
    if (level == 3) soundEffectRequest = sfx::kRoar;
  }
  if (level == 3 && frame >= 3) gameContext->BackdropTimerSet(3);
  // Frames 14 and 15 wait for the ground: a body that has come to rest on
  // it without sinking below lands as well, or it would wait for ever.
  if (frame >= 10 && frame < 16) {
    if (Airborne()) vy += 0.02;
    if (y + vy > 0 || !Airborne()) {
      y = 0;
      VelocityClear();
      frameTimer = 0;
      frame = 16;
      return;
    }
  }
  auto shoot = [&](size_t k) {
    voiceRequest = kVoiceAirShot;
    tick.desc->protect = 1;
    if (k < shots.size()) SpawnAt(tick, shots[k], 50, -32);
    SpawnAt(tick, kChargeFull, 50, -32);
  };
  bool ended;
  if (Advance(tick, ended)) {
    // The whole super counts as connected for the cancels.
    hitResult = kHitHit;
    if (frame == 5 && actionVarA < 5) {
      frame = 2;
      ++actionVarA;
    }
    if (frame == 10) {
      vx = -1.3;
      vy = -0.8;
      shoot(0);
    }
    if (frame == 14 && actionVarB < static_cast<int32_t>(shots.size()) - 1) {
      ++actionVarB;
      frame = static_cast<uint16_t>(frame - 4);
      shoot(static_cast<size_t>(actionVarB));
    }
    if (frame == 16) frame = 14;
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  ActionChange(kActionStand);
  AuraUse(2);
}

void CharacterLunket::Secret(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    CameraBiasY(50, 3);
    freezeOpponent = 120;
    power = static_cast<int16_t>(power - 3000);
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, 13, -52, 2, 1, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
    EffectOffset(tick, sfx::kSecretFlashEffect, 13, -52, 2, 1, sfx::kSuperFlash3);
    // Its glow goes on through the flash's freeze.
    tick.desc->movesInFreeze = 1;
    SpawnAt(tick, kSecretGlow, 13, -52);
  }
  if (FrameStarts(7)) {
    voiceRequest = kVoiceSecret;
    ScreenShake(5, 0);
    auraLevel = 3;
    auraTime = kAuraTimeFull;
    tick.desc->protect = 1;
    SpawnAt(tick, kSecretPiece, 5, -45, 2, 0);
    SpawnAt(tick, kChargeGlow, 5, 0, 2, 0);
    SpawnAt(tick, kChargeGlow, 45, 0, 2, 0);
    SpawnAt(tick, kChargeGlow, -35, 0, 2, 0);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 10 && actionVarA < 5) {
      ++actionVarA;
      frame = 8;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}
