// Plinto's specials: the projectile throws on the ground and in the air,
// the remembering stance with its throw, the counter uppercut, the diving
// kicks with their bounce and the rising strikes. The carrying grabs share
// their body with the carrying supers (plinto_supers.cpp).
#include <algorithm>

#include "characters/plinto/character_plinto.h"

namespace {

using plinto_profile::kVoiceCatch;
using plinto_profile::kVoiceDive;
using plinto_profile::kVoiceDiveEx;
using plinto_profile::kVoiceRising;
using plinto_profile::kVoiceThrowShot;

constexpr int16_t kStanceFreeze = 160;

}  // namespace

bool CharacterPlinto::SpecialBody(Tick& tick) {
  switch (action) {
    case kShotA:
    case kShotB:
    case kShotEx: Shot(tick); return true;
    case kAirShotA:
    case kAirShotB:
    case kAirShotC: AirShot(tick); return true;
    case kCarryA:
    case kCarryB:
    case kCarryEx: Carry(tick); return true;
    case kStance: Stance(tick); return true;
    case kStanceThrow: StanceThrow(tick); return true;
    case kCounter: Counter(tick); return true;
    case kDiveA:
    case kDiveB:
    case kDiveEx: Dive(tick); return true;
    case kBounce: Bounce(tick); return true;
    case kRisingA:
    case kRisingB: RisingStrike(tick); return true;
    case kRisingEx: RisingStrikeEx(tick); return true;
    default: return false;
  }
}

void CharacterPlinto::ExCost(Tick& tick) {
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
}

// A projectile thrown low (250), high (251) or both (252). The throw counts
// as connected, so the frames the data opens may be cut short.
void CharacterPlinto::Shot(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    VelocityClear();
    if (id == kShotEx) ExCost(tick);
  }
  ObjectDesc& desc = *tick.desc;
  // The projectile flies at a height of its own, whatever plinto's.
  const auto release = [&](int height) {
    voiceRequest = kVoiceThrowShot;
    desc.action = kShot;
    desc.x = x + 35 * facing;
    desc.y = height;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.protect = 1;
    ObjectSpawn(desc);
    ++projectileOut;
  };
  if (FrameStarts(4) && (id == kShotA || id == kShotEx)) {
    release(-20);
    desc.mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 8, 0, 1);
  }
  if ((FrameStarts(4) && id == kShotB) || (FrameStarts(8) && id == kShotEx)) {
    release(-80);
    desc.mirrored = facing == 1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (!ended) return;
  if (id == kShotEx) {
    ActionChange(kActionStand);
  } else {
    EndStand();
  }
}

// The air throws recoil up and back as they release; landed late in the
// recoil, the throw skips to its last frame and falls at once.
void CharacterPlinto::AirShot(Tick& tick) {
  const uint16_t id = action;
  vy += ay;
  if (y + vy > 0 && vy > 0 && frame >= 7) {
    SequenceRestart();
    VelocityClear();
    frame = 9;
    y = 0;
    return;
  }
  if (FrameStarts(5)) {
    voiceRequest = kVoiceThrowShot;
    ObjectDesc& desc = *tick.desc;
    desc.action = id == kAirShotA ? kAirShot : id == kAirShotB ? kAirShotRising : kAirShotHeavy;
    desc.x = x + 40 * facing;
    desc.y = y + (id == kAirShotA ? -60 : -40);
    desc.blendMode = 2;
    desc.facing = facing;
    desc.protect = 1;
    desc.layer = 1;
    ObjectSpawn(desc);
    ++projectileOut;
    vy = -1.4;
    ay = 0.025;
    vx = -0.5;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitHit;
    // Frames 7 and 8 play four times while the body drifts back.
    if (frame == 9 && actionVarB < 3) {
      frame = 7;
      ++actionVarB;
    }
  }
  if (frame >= 9) ActionChange(kActionFall);
}

// The stance: a guard point on its early frames. An attack caught there is
// remembered, the opponent frozen, and the stance turns into its throw.
void CharacterPlinto::Stance(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    VelocityClear();
    power = static_cast<int16_t>(power + 35);
  }
  if (hitResult == kHitGuardPoint && frame < 6) {
    rememberedAction = opponent.action;
    SequenceRestart();
    action = kStanceThrow;
    hitResult = kHitNone;
    freezeOpponent = kStanceFreeze;
    soundEffectRequest = sfx::kGuard;
    voiceRequest = kVoiceCatch;
    EffectOffset(tick, sfx::kSpark, 10, -40, 2, 1);
    EffectOffset(tick, sfx::kBurstRing, 10, -40, 2, 1);
    opponent.juggleFree = 1;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) ActionChange(kActionStand);
}

// The stance's throw, on a frozen opponent: over plinto's head and down
// behind it, then plinto turns and stamps.
void CharacterPlinto::StanceThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    switch (frame) {
      case 1:
        opponent.SequenceRestart();
        opponent.x = x + 35 * facing;
        opponent.y = -57;
        opponent.action = 101;
        break;
      case 2:
        opponent.x = x + 21 * facing;
        opponent.y = -68;
        opponent.action = 103;
        opponent.SequenceRestart();
        break;
      case 3:
        opponent.x = x - 27 * facing;
        opponent.y = -88;
        opponent.action = kActionKnockDown;
        DamageDeal(600, 750.0);
        opponent.SequenceRestart();
        opponent.VelocityClear();
        opponent.facing = facing;
        opponent.knockbackX = -0.8;
        opponent.knockbackY = -2.0;
        break;
      case 10: facing = static_cast<int8_t>(-facing); break;
      case 11:
      case 13:
      case 15:
      case 17: soundEffectRequest = sfx::kSwing; break;
      case 19: soundEffectRequest = plinto::kSoundStamp; break;
      default: break;
    }
  }
  if (ended) EndStand();
}

// The counter uppercut out of a marked guard: three hits, a leap, and the
// counter effect from frame 2.
void CharacterPlinto::Counter(Tick& tick) {
  if (FirstTick()) {
    hitsLeft = 3;
    power = static_cast<int16_t>(power + 40);
  }
  if (FrameStarts(3)) {
    vy = -3.0;
    ay = 0.045;
  }
  if (Airborne()) {
    vy += ay;
    if (y + vy > 0) {
      VelocityClear();
      y = 0;
      frame = 8;
      frameTimer = 0;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 2) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kCounterEffect;
      desc.x = x;
      desc.y = y + 25;
      desc.blendMode = 2;
      desc.facing = facing;
      desc.protect = 1;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
  }
  if (ended) {
    ActionChange(kActionCrouch);
    FacingUpdate();
  }
}

// The diving kicks: plinto stops in the air, gathers (frames 1 and 2 two,
// four or six times) and dives forward and down. A guarded 260 bounces off.
void CharacterPlinto::Dive(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick() && (id != kDiveEx || actionVarB == 0)) {
    if (id == kDiveEx) ++actionVarB;
    voiceRequest = id == kDiveEx ? kVoiceDiveEx : kVoiceDive;
    VelocityClear();
    hitsLeft = id == kDiveB ? 2 : 1;
    ObjectOffset(tick, kDiveStart, 0, 0, 2, 1);
    if (id == kDiveEx) ExCost(tick);
  }
  if (id == kDiveB && frame >= 3 && hitResult == kHitContact) {
    SequenceRestart();
    VelocityClear();
    action = kBounce;
    return;
  }
  if (FrameStarts(3)) {
    ObjectOffset(tick, kDiveTrail, 0, 0, 2, 1);
    const double speed = id == kDiveA ? 1.3 : id == kDiveB ? 1.5 : 1.7;
    vx = speed;
    vy = speed;
    if (id == kDiveEx) hitsLeft = 2;
  }
  if (y + vy > 0 && frame >= 4 && frame <= 6) {
    VelocityClear();
    frameTimer = 0;
    y = 0;
    frame = 7;
    soundEffectRequest = sfx::kLanding;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    const int32_t gathers = id == kDiveA ? 1 : id == kDiveB ? 3 : 5;
    if (frame == 3 && actionVarA < gathers) {
      frame = 1;
      ++actionVarA;
    } else if (frame == 7) {
      frame = 5;
    }
  }
  if (!ended) return;
  ActionChange(id == kDiveEx ? kActionCrouch : kActionStand);
}

// Off a guarded dive: up and back, the air actions spent.
void CharacterPlinto::Bounce(Tick& tick) {
  ay = 0.035;
  if (FirstTick()) {
    airActions = 1;
    airDashes = 1;
    vy = -1.4;
    vx = -0.6;
    groundDashes = 0;
  }
  vy += ay;
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionFall);
  if (y + vy >= 0 && frame >= 4) JumpLand();
}

// 262 lunges along the ground; 263 leaps and strikes again as it lands.
void CharacterPlinto::RisingStrike(Tick& tick) {
  const uint16_t id = action;
  const auto strikeDust = [&] {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 4, 0, 1);
  };
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  if (id == kRisingA) {
    if (FrameStarts(3)) {
      power = static_cast<int16_t>(power + 40);
      voiceRequest = kVoiceRising;
      vx = 4.0;
      strikeDust();
    }
    if (vx > 0) vx = std::max(0.0, vx - 0.14);
    bool ended;
    if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
    if (ended) ActionChange(kActionStand);
    return;
  }
  if (FrameStarts(2)) voiceRequest = kVoiceRising;
  if (FrameStarts(4) || FrameStarts(8)) {
    power = static_cast<int16_t>(power + 20);
    strikeDust();
    hitsLeft = 1;
    if (frame == 4) {
      vx = 1.0;
      vy = -1.5;
      ay = 0.05;
    }
  }
  if (frame >= 3 && frame <= 7) {
    vy += ay;
    if (y + vy > 0) {
      // Down on the ground the landing strike comes next, from its first
      // tick.
      y = 0;
      VelocityClear();
      frame = 8;
      frameTimer = 0;
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended) && (frame == 1 || frame == 7)) hitResult = kHitNone;
  if (ended) ActionChange(kActionCrouch);
}

// 264: the leap of 263 with three hits, then a last lunge along the ground.
void CharacterPlinto::RisingStrikeEx(Tick& tick) {
  const auto strikeDust = [&] {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 4, 0, 1);
  };
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 3;
    ExCost(tick);
  }
  if (FrameStarts(2)) voiceRequest = kVoiceRising;
  if (FrameStarts(4) || FrameStarts(8)) {
    power = static_cast<int16_t>(power + 20);
    strikeDust();
    hitsLeft = 1;
    if (frame == 4) {
      vx = 1.0;
      vy = -1.5;
      ay = 0.05;
    }
  }
  if (frame >= 3 && frame <= 7) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      VelocityClear();
      frame = 8;
      frameTimer = 0;
      return;
    }
  }
  if (FrameStarts(13)) {
    VelocityClear();
    hitsLeft = 1;
  }
  if (FrameStarts(15)) {
    power = static_cast<int16_t>(power + 20);
    soundEffectRequest = sfx::kLightSwing;
    vx = 4.0;
    strikeDust();
  }
  if (vx > 0 && y == 0) vx = std::max(0.0, vx - 0.14);
  bool ended;
  if (Advance(tick, ended) && (frame == 1 || frame == 7 || frame == 14)) hitResult = kHitNone;
  if (ended) ActionChange(kActionCrouch);
}
