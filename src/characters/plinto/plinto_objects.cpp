// Plinto's own sub-objects: the guard effect that follows it while it
// guards, the projectiles (which keep projectileOut counted), the effects
// attached to its moves, the parts of the rush supers and the falling
// objects of the grab supers.
#include <cmath>

#include "characters/plinto/character_plinto.h"
#include "context/game_context.h"

namespace {

// A projectile's acceleration until it bounces, and whether each turn of
// its animation before a hit arms one more hit.
struct ProjectileFlight {
  uint16_t id;
  double ax;
  double ay;
  bool gathersHits;
};

constexpr ProjectileFlight kFlights[] = {
    {401, 0.013, 0, true},
    {402, 0.013, 0, false},
    {419, 0.01, 0.006, false},
    {420, 0.007, 0.012, false},
};

// objectVarA of a projectile: 1 to 5 while it flies (one more each turn of
// its animation), kBounced once its hits are spent.
constexpr int32_t kBounced = 6;
constexpr int32_t kTurnsCounted = 5;
constexpr double kTopSpeed = 2.0;
constexpr double kFallAfterBounce = 0.035;
// Beyond the view by this much, or this far below the ground, a projectile
// is gone.
constexpr int32_t kViewMargin = 20;
constexpr double kBelowGround = 60;

bool Guarding(uint16_t action) { return (action >= 150 && action <= 156) || (action >= 168 && action <= 170); }

}  // namespace

void CharacterPlinto::PlayOnce(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterPlinto::GuardEffectObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (!Guarding(action)) {
    ObjectRemove(static_cast<int16_t>(index));
    guardEffectOut = 0;
    return;
  }
  object.x = x + 28 * facing;
  if (action == kActionAirGuard || action == kActionJustGuardAir) {
    object.y = y - 64;
  } else if ((action >= 153 && action <= 155) || action == kActionJustGuardCrouch) {
    object.y = y - 37;
  } else {
    object.y = y - 56;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

void CharacterPlinto::ProjectileObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  int32_t& stage = objectVarA[index];
  const ProjectileFlight* flight = &kFlights[0];
  for (const ProjectileFlight& f : kFlights)
    if (f.id == object.action) flight = &f;
  if (object.frame == 0 && stage == 0) {
    object.hitsLeft = 1;
    stage = 1;
    object.vx = 0.1;
  }
  if (stage < kBounced) {
    object.vx += flight->ax;
    object.vy += flight->ay;
  } else if (stage == kBounced) {
    object.vy += kFallAfterBounce;
  }
  if (object.vx > kTopSpeed) object.vx = kTopSpeed;
  // Its hits spent on a contact, it bounces back and up and falls away.
  if (object.hitResult > 1 && object.hitsLeft == 0) {
    object.vx = -1.0;
    object.vy = -1.5;
    object.hitResult = 0;
    stage = kBounced;
  }
  const auto& view = gameContext->viewRect;
  if (object.x < view.left - kViewMargin || object.x > view.right + kViewMargin || object.y > kBelowGround) {
    ObjectRemove(static_cast<int16_t>(index));
    --projectileOut;
    return;
  }
  if (!ObjectAdvance(object, tick)) return;
  object.frame = 0;
  if (stage < kTurnsCounted) {
    ++stage;
    if (flight->gathersHits) ++object.hitsLeft;
  }
}

// 403 lasts through the dive's gathering frames, 404 through the dive
// itself; both ride on plinto.
void CharacterPlinto::DiveObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.x = x;
  object.y = y;
  const bool diving = action >= kDiveA && action <= kDiveEx;
  const bool stays = object.action == kDiveStart ? diving && frame <= 2 : diving && y < 0;
  if (!stays) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

// The rush's parts repeat their middle frames while the barrage lasts and
// burst at frame 5; once it is over they play their ending.
void CharacterPlinto::RushPartObject(int index, Tick& tick) {
  SubObject& object = objects[index];
  const bool rushing = action >= kRush1 && action <= kRush3 && frame <= 21;
  if (!rushing && object.frame < 10) {
    object.frame = 10;
    object.frameTimer = 0;
  }
  if (object.frame == 5 && object.frameTimer == 0) {
    object.hitsLeft = 1;
    int dx = 63;
    int dy = 93;
    if (object.action == 411 || object.action == 412) {
      dx = 48;
      dy = 53;
    } else if (object.action == 413) {
      dx = 43;
      dy = 53;
    }
    ObjectDesc& desc = *tick.desc;
    desc.action = kRushBurst;
    desc.x = std::trunc(object.x) + dx * object.facing;
    desc.y = std::trunc(object.y) - dy;
    desc.facing = object.facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = plinto::kSoundBurst;
    desc.protect = 0;
    ObjectSpawn(desc);
  }
  const bool done = ObjectAdvance(object, tick);
  if (object.frame == 9 && object.frameTimer == 0 && frame < 22) {
    object.frame = 4;
    return;
  }
  if (done) ObjectRemove(static_cast<int16_t>(index));
}

// The counter's effect rides below plinto and pauses with it.
void CharacterPlinto::CounterEffectObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    voiceRequest = plinto_profile::kVoiceCounter;
  }
  object.x = x;
  object.y = y + 25;
  if (action != kCounter) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (hitStop > 0) return;
  PlayOnce(index, tick);
}

// The air throw's effect holds where it was put, its last two frames
// repeating, until the spin is over.
void CharacterPlinto::AirThrowEffectObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (frame > 1) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (hitStop > 0) return;
  if (ObjectAdvance(object, tick)) object.frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
}

// A falling object strikes as it comes and bursts on frame 3.
void CharacterPlinto::FallingObject(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (object.frame == 0 && objectVarA[index] == 0) {
    object.hitsLeft = 1;
    voiceRequest = plinto_profile::kVoiceFalling;
    ++objectVarA[index];
  }
  if (object.frame == 3 && object.frameTimer == 0) {
    object.hitsLeft = 1;
    ObjectDesc& desc = *tick.desc;
    desc.action = kFallingBurst;
    desc.x = std::trunc(object.x);
    desc.y = std::trunc(object.y) + 160;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.facing = object.facing;
    ObjectSpawn(desc);
  }
  PlayOnce(index, tick);
}
