// Verdo's own sub-objects: the volley shots of the openers' follow-ups, the
// rain of the first super family, the projectiles of the specials with
// what they break into and how they leave, the supers' pillar and dropped
// projectiles, and the secret super's closing picture.
//
// The projectiles own the end of the one-projectile rule: each family ends
// by leaving the stage, and that clears the class's projectileOut.
#include <cmath>
#include <cstdint>

#include "characters/verdo/character_verdo.h"
#include "context/game_context.h"

namespace {

enum : uint16_t {
  kVolleyShot = 400,
  kVolleyShotHigh = 401,
  kVolleyShotStrong = 402,
  kBouncingShot = 403,
  kFadingShot = 404,
  kRainShot = 405,
  kFallingShotSlow = 406,
  kFallingShot = 407,
  kFallingShotFast = 408,
  kGroundProjectile = 409,
  kBrokenProjectile = 410,
  kFragment = 411,
  kPillar = 412,
  kLeavingProjectile = 413,
  kArcProjectile = 414,
  kSweepProjectile = 415,
  kSweepStrike = 416,
  kDroppedLight = 417,
  kDroppedMedium = 418,
  kDroppedHeavy = 419,
  kSeizeMarker = 420,
  kClosingPicture = 428,
};

// The owner's moves the projectiles watch.
enum : uint16_t {
  kOwnerGroundSpecial = 252,
  kOwnerRainLight = 300,
  kDropSuperLight = 306,
  kDropSuperMedium = 307,
};

constexpr uint8_t kSoundDrop = 20;

bool StartTick(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// The shared animation step: the next frame at the duration (with the hit
// result cleared unless `clearing` is off); true when the frame changed,
// `ended` once it reached the count.
// The sequence's frame count and the frame's duration, as the walk read them.
struct Timing {
  int frameCount;
  int duration;
};

bool Animate(SubObject& o, Timing timing, bool& ended, bool clearing = true) {
  ended = false;
  ++o.frameTimer;
  if (o.frameTimer < timing.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  if (clearing) o.hitResult = 0;
  ended = o.frame >= timing.frameCount;
  return true;
}

// A change of id in place starts the new sequence from its first frame.
void Become(SubObject& o, uint16_t id) {
  o.action = id;
  o.frame = 0;
  o.frameTimer = 0;
  o.hitResult = 0;
}

// The last frame held, or the first of the last n frames (never below 0).
void HoldLast(SubObject& o, int frameCount) { o.frame = static_cast<uint16_t>(frameCount >= 1 ? frameCount - 1 : 0); }
void BackBy(SubObject& o, int frameCount, int n) {
  o.frame = static_cast<uint16_t>(frameCount >= n ? frameCount - n : 0);
}

// A shot that flew this far off is gone.
bool OutOfArea(const SubObject& o) { return o.x < -100 || o.x > 800 || o.y < -480; }

}  // namespace

bool CharacterVerdo::OwnObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kVolleyShot:
    case kVolleyShotHigh:
    case kVolleyShotStrong: VolleyShot(index, tick); return true;
    case kBouncingShot: BouncingShot(index, tick); return true;
    case kFadingShot: FadingShot(index, tick); return true;
    case kRainShot: RainShot(index, tick); return true;
    case kFallingShotSlow:
    case kFallingShot:
    case kFallingShotFast: FallingShot(index, tick); return true;
    case kGroundProjectile: GroundProjectile(index, tick); return true;
    case kBrokenProjectile: BrokenProjectile(index, tick); return true;
    case kFragment: Fragment(index, tick); return true;
    case kPillar: Pillar(index, tick); return true;
    case kLeavingProjectile: LeavingProjectile(index, tick); return true;
    case kArcProjectile: ArcProjectile(index, tick); return true;
    case kSweepProjectile: SweepProjectile(index, tick); return true;
    case kSweepStrike: SweepStrike(index, tick); return true;
    case kDroppedLight:
    case kDroppedMedium:
    case kDroppedHeavy: DropProjectile(index, tick); return true;
    case kSeizeMarker: SeizeMarker(index, tick); return true;
    case kClosingPicture: ClosingPicture(index, tick); return true;
    default: return false;
  }
}

bool CharacterVerdo::Broken(int index) {
  const int32_t result = objects[index].hitResult;
  return result == kHitClashDestroyed || result == kHitStruckObject;
}

void CharacterVerdo::BreakApart(int index) {
  SubObject& o = objects[index];
  Become(o, kBrokenProjectile);
  o.vx = -0.8;
  o.vy = -3.0;
}

// --- The volley shots ---

void CharacterVerdo::VolleyShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o) && objectVarA[index] == 0) {
    o.vx = 4.0;
    o.vy = o.action == kVolleyShotHigh ? 1.3 : 2.0;
    o.hitsLeft = 1;
  }
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended || OutOfArea(o)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // A hit or the ground stops it where it is, once.
  if (objectVarA[index] == 0 && (o.hitResult == kHitHit || o.y >= 0)) {
    o.frame = 1;
    o.vx = 0;
    o.vy = 0;
    objectVarA[index] = 1;
  }
  // Guarded or clashed, it bounces off; the strong shot bounces high off a
  // guard.
  if (o.action == kVolleyShotStrong && o.hitResult == kHitContact) {
    Become(o, kBouncingShot);
    o.vx = 0.2;
    o.vy = -3.5;
  } else if (o.hitResult == kHitContact || o.hitResult == kHitClashDestroyed) {
    Become(o, kFadingShot);
    o.vx = -1.0;
    o.vy = -2.0;
  }
}

void CharacterVerdo::BouncingShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.vy += 0.04;
  // It strikes again only on the way down.
  if (o.vy > 0) o.hitsLeft = 1;
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) o.frame = 0;
  if (o.hitResult > 1 || o.y > 0) {
    Become(o, kFadingShot);
    o.vy = -2.0;
  }
}

void CharacterVerdo::FadingShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.vy += 0.05;
  o.blendMode = 1;
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) o.frame = 0;
  if (o.x < -100 || o.x > 800 || o.y > 0) ObjectRemove(static_cast<int16_t>(index));
}

// --- The rain ---

void CharacterVerdo::RainShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.vx = 0;
  o.vy = -8.0;
  if (o.frameTimer == 0) o.hitsLeft = 1;
  if (o.y >= -1000) {
    bool ended;
    Animate(o, {tick.frameCount, tick.duration}, ended);
    if (ended) ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // High above the stage it turns into a shot that falls on the opponent,
  // aimed so that its slant brings it down near where the opponent stands.
  const CharacterBase& opponent = Opponent();
  const double f = o.facing;
  o.blendMode = 0;
  const int32_t r = Random(0, 100);
  if (r < 50) {
    o.action = kFallingShot;
    o.hitResult = 0;
    const int32_t j = Random(0, 140) - 70;
    o.x = std::trunc(opponent.x + j + f * (o.y - opponent.y) * 0.5);
  } else if (Random(0, 2) == 0) {
    o.action = kFallingShotFast;
    const int32_t j = Random(0, 140) - 70;
    o.x = std::trunc(opponent.x + j + f * (o.y - 0.5 * opponent.y) + 100 * f);
  } else {
    o.action = kFallingShotSlow;
    const int32_t j = Random(0, 140) - 70;
    o.x = std::trunc(opponent.x + j + f * (o.y - opponent.y) * 0.25);
  }
  o.frame = 0;
  o.frameTimer = 0;
}

void CharacterVerdo::FallingShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  static constexpr double kSpeed[3] = {2.0, 4.0, 7.0};
  if (o.frame == 0) {
    o.vx = kSpeed[o.action - kFallingShotSlow];
    o.vy = 8.0;
    o.hitsLeft = 1;
  } else {
    o.vx = 0;
    o.vy = 0;
  }
  // Each lands at a depth of its own, a little above or below the ground.
  if (StartTick(o)) objectVarA[index] = Random(1, 20);
  if (o.frame == 0 && o.y >= objectVarA[index] - 15) {
    o.frame = 1;
    o.frameTimer = 0;
  }
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// --- The projectiles of the specials ---

void CharacterVerdo::GroundProjectile(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o)) {
    // Each pass kicks up dust as it runs along the ground.
    o.vx = 1.5;
    ObjectDesc& desc = *tick.desc;
    desc.action = sfx::kDashDust;
    desc.x = std::trunc(o.x);
    desc.y = 0;
    // Like every child of a sub-object it takes verdo's facing; the dust is
    // turned by the projectile's own.
    desc.facing = facing;
    desc.mirrored = o.facing == -1 ? 1 : 0;
    desc.blendMode = 0;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    if (objectVarA[index] == 0) {
      objectVarA[index] = 1;
      o.hitsLeft = 1;
    }
  }
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) o.frame = 0;
  if (Broken(index)) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kFragment;
    desc.x = std::trunc(o.x);
    desc.y = 0;
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
    BreakApart(index);
    return;
  }
  // Off the stage, once the special that called it is over.
  if ((o.x < -100 || o.x > 740) && action != kOwnerGroundSpecial) {
    ObjectRemove(static_cast<int16_t>(index));
    projectileOut = 0;
  }
}

void CharacterVerdo::BrokenProjectile(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame <= 5) o.vy += 0.04;
  if (o.frame <= 5 && o.y > 0) {
    o.y = 0;
    o.vx = 0;
    o.vy = 0;
    o.frame = 6;
    o.frameTimer = 0;
    ObjectDesc& desc = *tick.desc;
    desc.action = sfx::kGroundImpact;
    desc.x = std::trunc(o.x);
    desc.y = 0;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = sfx::kImpact;
    gameContext->EffectSpawn(desc);
  }
  bool ended;
  const bool changed = Animate(o, {tick.frameCount, tick.duration}, ended);
  // Frames 4 and 5 tumble until it lands.
  if (changed && o.frame == 6) {
    o.frame = 4;
    ended = false;
  }
  if (ended) Become(o, kLeavingProjectile);
}

void CharacterVerdo::Fragment(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o)) {
    o.vx = -0.7;
    o.vy = -1.5;
  }
  o.vy += 0.03;
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) HoldLast(o, tick.frameCount);
  if (o.y > 100) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterVerdo::LeavingProjectile(int index, const Tick& tick) {
  SubObject& o = objects[index];
  bool ended;
  const bool changed = Animate(o, {tick.frameCount, tick.duration}, ended);
  if (changed && o.frame == 3) {
    o.vx = -6.0;
    o.vy = -4.0;
  }
  if (ended) HoldLast(o, tick.frameCount);
  if (o.x < -80 || o.x > 720) {
    ObjectRemove(static_cast<int16_t>(index));
    projectileOut = 0;
  }
}

void CharacterVerdo::ArcProjectile(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o) && objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.vx = 2.3;
    o.vy = 0.8;
    o.hitsLeft = 1;
  }
  // It dips, then rises away.
  o.vy -= 0.015;
  if (Broken(index)) {
    BreakApart(index);
    return;
  }
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) o.frame = 0;
  // The first ground super keeps it alive while it lasts.
  if ((o.x < -150 || o.x > 790) && action != kOwnerRainLight) {
    ObjectRemove(static_cast<int16_t>(index));
    projectileOut = 0;
  }
}

void CharacterVerdo::SweepProjectile(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o) && objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.vx = 3.0;
    o.vy = 0;
    o.hitsLeft = 0;
  }
  // Reaching the opponent in its first frames, it strikes.
  if (o.frame <= 2 && std::fabs(o.x - Opponent().x) < 60) {
    o.action = kSweepStrike;
    o.frame = 0;
    o.frameTimer = 0;
    return;
  }
  if (o.frame >= 3) {
    o.vx -= 0.033;
    if (o.vx < 0) o.vx = 0;
  }
  if (Broken(index)) {
    BreakApart(index);
    return;
  }
  bool ended;
  const bool changed = Animate(o, {tick.frameCount, tick.duration}, ended);
  // Frames 1 and 2 play ten times before it slows down.
  if (changed && o.frame == 3 && objectVarA[index] < 10) {
    ++objectVarA[index];
    o.frame = 1;
    ended = false;
  }
  if (ended) {
    o.action = kLeavingProjectile;
    o.frame = 0;
  }
}

void CharacterVerdo::SweepStrike(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o)) o.hitsLeft = 1;
  o.vx -= 0.04;
  if (o.vx < 0) o.vx = 0;
  if (Broken(index)) {
    BreakApart(index);
    return;
  }
  bool ended;
  Animate(o, {tick.frameCount, tick.duration}, ended);
  if (ended) {
    o.action = kLeavingProjectile;
    o.frame = 0;
  }
}

// --- The supers' objects ---

void CharacterVerdo::Pillar(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (StartTick(o)) {
    objectVarA[index] = 0;
    objectVarB[index] = 0;
    o.vx = 2.0;
    o.vy = 0;
    o.hitsLeft = 5;
  }
  o.vx -= 0.05;
  if (o.vx < 0.1) o.vx = 0.1;
  bool ended;
  if (Animate(o, {tick.frameCount, tick.duration}, ended, false)) {
    // Frames 10 to 24 play four times.
    if (o.frame == 25 && objectVarB[index] < 3) {
      ++objectVarB[index];
      o.frame = 10;
      ended = false;
    }
    if (o.frame == 10 || o.frame == 14 || o.frame == 17 || o.frame == 21) o.hitResult = 0;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterVerdo::DropProjectile(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  CharacterBase& opponent = Opponent();
  if (Broken(index)) {
    BreakApart(index);
    // The two lower levels let their super go.
    if (id != kDroppedHeavy) projectileOut = 1;
    return;
  }
  if (id == kDroppedHeavy) gameContext->BackdropTimerSet(15);
  if (o.frame >= 5) o.movesInFreeze = 0;
  // Its super cut short, it skips to its leaving frames.
  if (id != kDroppedHeavy) {
    const uint16_t spawner = id == kDroppedLight ? kDropSuperLight : kDropSuperMedium;
    const uint16_t leaving = id == kDroppedLight ? 18 : 25;
    if (action != spawner && o.frame < leaving) {
      o.frame = leaving;
      o.frameTimer = 0;
      return;
    }
  }
  if (StartTick(o) && objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.vx = 4.0;
    o.vy = 0;
    o.hitsLeft = id == kDroppedLight ? 11 : id == kDroppedMedium ? 99 : 1;
  }
  if (o.frame <= 1 && o.y + o.vy > 0) {
    o.frame = 2;
    o.frameTimer = 0;
    o.vx = 0;
    o.vy = 0;
    o.y = 0;
    return;
  }
  // Frame 4 waits for the super's freeze to end.
  if (o.frame == 4) {
    if (freezeOpponent == 0) {
      o.frame = 5;
      o.frameTimer = 0;
    }
    return;
  }
  if (id == kDroppedLight) {
    if (o.frameTimer == 0 && (o.frame == 6 || o.frame == 10 || o.frame == 14)) {
      o.vx = 0;
      soundEffectRequest = kSoundDrop;
    }
    if (o.frame < 20 && o.vx < 0) o.vx = 0;
  } else if (id == kDroppedMedium) {
    if (o.frameTimer == 0 && o.frame == 21) {
      o.vx = 2.2;
      soundEffectRequest = kSoundDrop;
    }
    if (o.frame >= 5 && o.vx > 0) o.vx -= 0.105;
    if (o.frame < 20 && o.vx < 0) o.vx = 0;
  } else if (o.frame == 22) {
    // It seizes the opponent and holds it up for 120 ticks, then both rise.
    if (o.hitResult == kHitHit) {
      o.vx = 0.05;
      o.vy = -0.2;
      opponent.hitStop = 120;
      o.hitResult = 0;
      ObjectDesc& desc = *tick.desc;
      desc.action = kSeizeMarker;
      desc.x = std::trunc(o.x);
      desc.y = std::trunc(o.y);
      desc.facing = facing;
      desc.protect = 1;
      desc.blendMode = 1;
      desc.layer = 0;
      ObjectSpawn(desc);
    }
    if (opponent.hitStop == 0) {
      o.vx = 1.5;
      o.vy = -6.0;
    }
  }
  if (o.frame <= 1) o.vy += 0.085;

  bool ended;
  if (Animate(o, {tick.frameCount, tick.duration}, ended)) {
    // It falls on frames 0 and 1 until it lands.
    if (o.frame == 2) o.frame = 0;
    int32_t& passes = objectVarB[index];
    if (id == kDroppedLight) {
      if (o.frame == 12 && passes < 3) {
        o.frame = 5;
        // The third return lets the super go.
        if (passes > 1) projectileOut = 1;
        ++passes;
      } else if (o.frame == 21) {
        o.vx = -4.4;
        o.vy = -3.8;
      }
    } else if (id == kDroppedMedium) {
      if (o.frame == 20 && passes < 6) {
        o.frame = 5;
        if (passes > 4) projectileOut = 1;
        ++passes;
      } else if (o.frame == 28) {
        o.vx = -4.4;
        o.vy = -3.8;
      }
    } else {
      if (o.frame == 20 && passes < 10) {
        o.frame = 5;
        ++passes;
      } else if (o.frame == 22) {
        o.vx = 1.5;
        o.vy = -6.0;
        soundEffectRequest = kSoundDrop;
      } else if (o.frame == 23) {
        o.frame = 22;
      }
    }
    if (o.frame >= tick.frameCount) BackBy(o, tick.frameCount, 2);
  }
  // Gone once it is out of sight behind its facing (or high above).
  bool gone = false;
  if (o.frame > 20) {
    if (id == kDroppedHeavy) {
      gone = o.y < -640;
    } else {
      const auto& view = gameContext->viewRect;
      gone = (o.facing == 1 && o.x < view.left - 50) || (o.facing == -1 && o.x > view.right + 50);
    }
  }
  if (gone) {
    ObjectRemove(static_cast<int16_t>(index));
    projectileOut = 0;
  }
}

void CharacterVerdo::SeizeMarker(int index, const Tick&) {
  SubObject& o = objects[index];
  o.vx = 0.05;
  o.vy = -0.2;
  if (Opponent().hitStop == 0) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterVerdo::ClosingPicture(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  bool ended;
  const bool changed = Animate(o, {tick.frameCount, tick.duration}, ended);
  if (changed && o.frame == 56 && opponent.noKoTimer > 0) gameContext->FlashWhiteStart(20, 120, 20);
  if (!ended) return;
  if (roundsWon + 1 != gameContext->roundsToWin) {
    // Over: the secret super may let the knock-out come.
    ObjectRemove(static_cast<int16_t>(index));
    actionVarC = 10;
  } else {
    // The deciding round's knock-out came with the blow; the picture stays.
    HoldLast(o, tick.frameCount);
    opponent.noKoTimer = 0;
  }
}
