// Verdo's specials on the ground and the air dive kick.
//
// The projectile specials call a projectile in from 160 pixels behind the
// two fighters' midpoint (or in front of it, for the strong one, turned
// back toward verdo); at most one projectile of the class is out at a time,
// and the projectile itself says when it is gone. The rising attack climbs
// while its hit frames repeat; the dive kick bounces once before it lands.
#include <cmath>

#include "character/common_detail.h"
#include "characters/verdo/character_verdo.h"

namespace {

enum : uint16_t {
  kArcSpecial = 250,
  kSweepSpecial = 251,
  kGroundSpecial = 252,
  kRising = 253,
  kRisingHigh = 254,
  kRisingStrong = 255,
  kDiveKick = 271,
  kDiveKickFar = 272,
  kDiveKickStrong = 273,
};

enum : uint16_t {
  kObjectGroundProjectile = 409,
  kObjectArcProjectile = 414,
  kObjectSweepProjectile = 415,
};

}  // namespace

bool CharacterVerdo::SpecialBody(Tick& tick) {
  switch (action) {
    case kArcSpecial:
    case kSweepSpecial:
    case kGroundSpecial: ProjectileSpecial(tick); return true;
    case kRising:
    case kRisingHigh: RisingAttack(tick); return true;
    case kRisingStrong: RisingAttackStrong(tick); return true;
    case kDiveKick:
    case kDiveKickFar:
    case kDiveKickStrong: DiveKick(tick); return true;
    default: return false;
  }
}

double CharacterVerdo::ProjectileX(bool mirrored) {
  const double opponentX = Opponent().x;
  const int m = common_detail::TruncToInt(opponentX + x) / 2;
  const int f = facing;
  double at = 0;
  // Near an end of the stage the projectile comes in at a fixed place.
  if (m > 480) {
    at = mirrored ? (f == 1 ? 680 : 280) : (f == 1 ? 280 : 680);
    ++actionVarC;
  }
  if (m < 160) {
    at = mirrored ? (f == 1 ? 360 : -40) : (f == 1 ? -40 : 360);
    ++actionVarC;
  }
  if (actionVarC == 0) at = (opponentX + x) * 0.5 + (mirrored ? 160 : -160) * f;
  return at;
}

void CharacterVerdo::ProjectileSpecial(Tick& tick) {
  const bool strong = action == kGroundSpecial;
  if (FirstTick()) {
    groundDashes = 0;
    if (!strong) actionVarB = 0;
    VelocityClear();
    if (strong) {
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    }
  }
  // When the projectile comes: at once (A), as frame 1 begins (B), or on
  // the 30th tick of frame 0 (C).
  const bool spawnNow = action == kArcSpecial    ? FirstTick()
                        : action == kSweepSpecial ? FrameStarts(1)
                                                  : frame == 0 && frameTimer == 29;
  if (spawnNow && actionVarA == 0) {
    projectileOut = 1;
    ObjectDesc& desc = *tick.desc;
    desc.action = action == kArcSpecial ? kObjectArcProjectile
                  : strong              ? kObjectGroundProjectile
                                        : kObjectSweepProjectile;
    desc.x = ProjectileX(strong);
    desc.y = action == kArcSpecial ? -80 : 0;
    desc.facing = static_cast<int8_t>(strong ? -facing : facing);
    desc.blendMode = 0;
    desc.layer = 1;
    desc.protect = 1;
    desc.shadowOn = 1;
    ObjectSpawn(desc);
    ++actionVarA;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  if (strong) {
    ActionChange(kActionStand);
  } else {
    EndStand();
  }
}

void CharacterVerdo::RisingAttack(Tick& tick) {
  const bool high = action == kRisingHigh;
  if (FirstTick()) {
    groundDashes = 0;
    power = static_cast<int16_t>(power + 45);
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 1;
  }
  if (FrameStarts(3) && actionVarA == 0) {
    vx = high ? 0.8 : 0.5;
    vy = high ? -1.7 : -1.5;
    ay = 0.035;
  }
  if (FrameStarts(3) || FrameStarts(5)) hitsLeft = 1;
  // Frames 3 to 6 rise at the launch speed; the fall begins at 7.
  if (frame >= 7) vy += ay;
  if (frame >= 8 && frame <= 10 && y + vy > 0) {
    y = 0;
    VelocityClear();
    SequenceRestart();
    frame = 11;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    hitResult = 0;
    if (frame == 7 && actionVarA < (high ? 3 : 2)) {
      frame = 3;
      ++actionVarA;
    } else if (frame == 11) {
      frame = 9;
    }
  }
  if (ended) {
    ActionChange(kActionCrouch);
    FacingUpdate();
  }
}

void CharacterVerdo::RisingAttackStrong(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    HeatCost();
    EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    VelocityClear();
    hitsLeft = 99;
  }
  if (FrameStarts(2)) vx = 1.8;
  if (FrameStarts(4)) vx = 0;
  if (FrameStarts(6)) {
    vx = 0.8;
    vy = -2.4;
    ay = 0.035;
  }
  if (frame >= 6) vy += ay;
  if (frame >= 11 && frame <= 13 && y + vy > 0) {
    y = 0;
    SequenceRestart();
    VelocityClear();
    frame = 14;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    const int reached = frame;
    if (reached == 1 || reached == 3 || reached == 4 || reached == 7 || reached == 9 || reached == 14) hitResult = 0;
    // The dash frames 2 and 3 run three times, the rising frames 6 to 9
    // three times, and 12 and 13 loop in the air.
    if (reached == 4 && actionVarB < 2) {
      frame = 2;
      ++actionVarB;
    } else if (reached == 10 && actionVarC < 2) {
      frame = 6;
      ++actionVarC;
    } else if (reached == 14) {
      frame = 12;
    }
    // Each dash pass is untouchable anew.
    if (frame == 2) invulnTimer = 12;
  }
  if (ended) {
    ActionChange(kActionCrouch);
    FacingUpdate();
  }
}

void CharacterVerdo::DiveKick(Tick& tick) {
  const bool strong = action == kDiveKickStrong;
  const bool far = action == kDiveKickFar;
  if (FirstTick()) {
    hitsLeft = 99;
    vx = -0.8;
    vy = -1.0;
    ay = 0.025;
    if (strong) {
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    }
  }
  vy += ay;
  if (FrameStarts(9) || FrameStarts(13)) soundEffectRequest = sfx::kSwing;
  if (frame >= 6 && frame <= 13 && y + vy > 0) {
    if (actionVarA >= 1) {
      y = 0;
      VelocityClear();
      frame = 14;
      frameTimer = 0;
      return;
    }
    // The first touch-down bounces, and that bounce strikes no more.
    vx = strong ? -1.0 : -0.5;
    vy = far ? -1.5 : -1.2;
    ay = 0.04;
    ++actionVarA;
    y = 0;
    hitsLeft = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (strong || frame < 6 || frame == 7 || frame == 10) hitResult = 0;
    // The dive begins when frame 6 follows frame 5; frames 6 to 13 loop in
    // the air without it.
    if (frame == 6) {
      vx = far ? 3.2 : 2.5;
      vy = far ? 2.2 : 2.5;
    } else if (frame == 14) {
      frame = 6;
    }
  }
  if (ended) {
    SequenceRestart();
    action = kActionStand;
    FacingUpdate();
  }
}
