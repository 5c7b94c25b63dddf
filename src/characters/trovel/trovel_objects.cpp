// Trovel's short-lived sub-objects: the projectiles of the projectile
// specials (the EX one with its trail), the volleys' and the barrage's
// shots, the rain's falling objects with their trails, and the slam that
// carries the air-thrown opponent to the ground.
#include <cmath>

#include "characters/trovel/character_trovel.h"

using namespace trovel;

namespace {

// The projectiles slow down to this speed.
constexpr double kShotCruise = 0.8;
constexpr double kShotBraking = 0.035;
constexpr double kShotExFloor = 0.6;
// A projectile that touched something fades for 31 ticks.
constexpr int32_t kFadeTicks = 30;

void ShotBrake(SubObject& o, double floor) {
  if (o.vx > kShotCruise) {
    o.vx -= kShotBraking;
    if (o.vx < floor) o.vx = floor;
  }
}

// The EX projectile's trail goes round frames 0..23 while the projectile
// flies, and plays out from 24.
constexpr uint16_t kTrailLoopLast = 23;

// The shots: start speed by id, their braking and rise, and the burst.
constexpr double kVolleyBase[4] = {1.2, 1.6, 2.0, 0.5};
constexpr double kVolleyBraking = 0.015;
constexpr double kVolleyRise = 0.015;
constexpr uint16_t kVolleyBurst = 24;

constexpr int32_t kRainTrailEvery = 6;
constexpr double kRainBottom = 200;

}  // namespace

bool CharacterTrovel::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case kObjectShotA:
    case kObjectShotB: Projectile(index, tick); return true;
    case kObjectShotEx: ProjectileEx(index, tick); return true;
    case kObjectShotExTrail: ProjectileExTrail(index, tick); return true;
    case kObjectRainDrop: RainDrop(index, tick); return true;
    case kObjectSlam: Slam(index, tick); return true;
    default: break;
  }
  if (id >= kObjectVolleyShot1 && id <= kObjectBarrageShot) {
    VolleyShot(index, tick);
    return true;
  }
  if (id >= kObjectRainTrailFirst && id <= kObjectRainTrailLast) {
    Trail(index, tick);
    return true;
  }
  return false;
}

// The A and B projectiles: out fast, slowing to a crawl; having touched
// anything they fade. The A one plays its sequence twice, the B one three
// times; either way, once gone, the next may be thrown.
void CharacterTrovel::Projectile(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool b = o.action == kObjectShotB;
  if (FirstTickOf(o) && objectVarB[index] == 0) {
    o.hitsLeft = 1;
    ++objectVarB[index];
    o.vx = b ? 2.1 : 1.7;
  }
  ShotBrake(o, kShotCruise);
  if (ShotFades(index, o.hitResult > 0, false)) return;
  if (ObjectAdvance(o, tick)) ShotPlayEnds(index, b ? 1 : 0);
}

// The EX projectile hits twice, each hit after frame 6 or 12 comes round,
// then fades; its trail follows it and plays out once it fades or is gone.
void CharacterTrovel::ProjectileEx(int index, const Tick& tick) {
  SubObject& o = objects[index];
  shotAnchorX = static_cast<int32_t>(std::trunc(o.x));
  if (FirstTickOf(o) && objectVarB[index] == 0) {
    o.hitsLeft = 2;
    ++objectVarB[index];
    o.vx = 2.0;
  }
  // Slowing past its cruising speed, it is caught a little lower.
  ShotBrake(o, kShotExFloor);
  if (ShotFades(index, o.hitsLeft == 0, true)) return;
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame == 6 || o.frame == 12) o.hitResult = kHitNone;
  if (o.frame >= tick.frameCount) ShotPlayEnds(index, 2);
}

bool CharacterTrovel::ShotFades(int index, bool spent, bool marksFading) {
  SubObject& o = objects[index];
  if (spent && objectVarA[index] == 0 && o.blendMode == 0) {
    if (marksFading) shotObjectOut = 2;
    o.blendMode = 1;
    objectVarA[index] = kFadeTicks;
  }
  if (o.blendMode != 1) return false;
  if (--objectVarA[index] < 0) ShotGone(index);
  return true;
}

void CharacterTrovel::ShotPlayEnds(int index, int32_t lastCount) {
  objects[index].frame = 0;
  if (objectVarC[index] <= lastCount) {
    ++objectVarC[index];
    return;
  }
  ShotGone(index);
}

void CharacterTrovel::ShotGone(int index) {
  ObjectRemove(static_cast<int16_t>(index));
  shotObjectOut = 0;
}

void CharacterTrovel::ProjectileExTrail(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = shotAnchorX;
  const bool flying = shotObjectOut != 0 && shotObjectOut != 2;
  if (flying || o.frame > kTrailLoopLast) {
    const uint16_t before = o.frame;
    const bool ended = ObjectAdvance(o, tick);
    if (flying && before == kTrailLoopLast && o.frame == kTrailLoopLast + 1) {
      o.frame = 0;
      return;
    }
    if (ended) ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.frame = kTrailLoopLast + 1;
  o.frameTimer = 0;
}

// The volleys' shots (440..442) and the barrage's (443): a speed drawn at
// the first tick, slowing, curving upward; touching anything they burst.
void CharacterTrovel::VolleyShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool barrage = o.action == kObjectBarrageShot;
  if (FirstTickOf(o) && objectVarB[index] == 0) {
    o.hitsLeft = 1;
    ++objectVarB[index];
    const int32_t ahead = Random(0, 10);
    const int32_t rise = Random(0, 10);
    o.vx = kVolleyBase[o.action - kObjectVolleyShot1] + 0.1 * ahead;
    o.vy = 0.1 * rise;
  }
  if (o.vx > kShotCruise) {
    o.vx -= kVolleyBraking;
    if (!barrage && o.vx < kShotCruise) o.vx = kShotCruise;
  }
  o.vy -= kVolleyRise;
  if (o.hitResult > 0 && o.frame < kVolleyBurst) {
    o.frameTimer = 0;
    o.frame = kVolleyBurst;
  }
  if (ObjectAdvance(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// A falling object of the rain, leaving a trail every 6 ticks. The count
// of its trails also tells its first tick: when it comes round to 0 on a
// first tick of the sequence the object is armed again.
void CharacterTrovel::RainDrop(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (FirstTickOf(o) && objectVarB[index] == 0) {
    o.hitsLeft = 1;
    ++objectVarB[index];
    o.vx = 1.5;
    o.vy = 3.0;
  }
  if (--objectVarC[index] <= 0) {
    ObjectDesc& desc = *tick.desc;
    desc.action = static_cast<uint16_t>(kObjectRainTrailFirst + objectVarB[index]);
    desc.x = o.x;
    desc.y = o.y;
    desc.facing = o.facing;
    desc.blendMode = 2;
    desc.layer = 0;
    ObjectSpawn(desc);
    objectVarC[index] = kRainTrailEvery;
    if (++objectVarB[index] > 4) objectVarB[index] = 0;
  }
  if (o.y > kRainBottom) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

void CharacterTrovel::Trail(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

// The slam carries the opponent down on its first frame, whatever the
// opponent does, and hurts it only as they reach the ground.
void CharacterTrovel::Slam(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  if (o.frame == 0) {
    o.vy = 3.0;
    opponent.x = o.x;
    opponent.y = o.y;
    if (o.y + o.vy > 0) {
      o.frameTimer = 0;
      o.frame = 1;
      opponent.SequenceRestart();
      opponent.action = kActionGroundHit;
      opponent.y = 0;
      opponent.x = o.x;
      DamageDeal(1200, 500);
      o.vy = 0;
    }
  }
  const uint16_t before = o.frame;
  const bool ended = ObjectAdvance(o, tick);
  if (o.frame != before && o.frame == 3) o.blendMode = 1;
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}
