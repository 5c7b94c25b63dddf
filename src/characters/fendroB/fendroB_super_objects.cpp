// FendroB's sub-objects of its supers: the finishes' charges; the
// stampede's spawners and runners; the air supers' companions, their
// bursts, flash and fire columns. The finishes' catcher and stand and the
// secret scene's backdrop, shapes, charges and seizer are the family's.
// They talk to the moves through fendroB's fields (catchState,
// strikeSignal, the scene's scratch).
#include <cmath>
#include <cstdint>

#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"
#include "context/game_context.h"

namespace {

// The companions of the air supers by the character's frame: where they
// are held, and the layer they are drawn in (-1: as it is).
struct Orbit {
  int16_t dx;
  int16_t dy;
  int8_t layer;
};
constexpr Orbit kOrbit[11] = {
    {32, -21, -1}, {23, -60, 0}, {19, -78, 0}, {16, -80, 0}, {15, -81, 0}, {-3, -96, 0},
    {-33, -84, 0}, {-35, -81, 0}, {-36, -76, 0}, {52, -38, 1}, {20, 2, 1},
};
constexpr uint16_t kOrbitFirst = 7;
constexpr uint16_t kReleaseFrame = 39;

}  // namespace

bool CharacterFendroB::SuperObjectBody(int index, Tick& tick) {
  if (SceneObject(index, tick, kSecretLeap)) return true;
  const uint16_t id = objects[index].action;
  if (id >= kStrikeFirst && id <= kStrikeLast) {
    StrikeCharge(index, tick);
    return true;
  }
  if (id >= kRunnerFirst && id <= kRunnerLast) {
    Runner(index, tick);
    return true;
  }
  switch (id) {
    case kCatcher: CatcherObject(index, tick, kCatcherFinish, catchState, strikeSignal); return true;
    case kStand: FinishStandObject(index, tick, kCatcherFinish); return true;
    case kSpawnerFront:
    case kSpawnerBehind: Spawner(index, tick); return true;
    case kCompanionFirst:
    case kCompanionMiddle:
    case kCompanionLast: Companion(index, tick); return true;
    case kCompanionBurst:
    case kCompanionMiddleBurst:
    case kColumn: CompanionBurst(index, tick); return true;
    case kCompanionFlash: StepOrRemove(index, tick); return true;
    default: return false;
  }
}

// A finish's charge flies at the held opponent and, past x 370, tells the
// catcher; it never hits.
void CharacterFendroB::StrikeCharge(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.vx = 3.6;
    o.vy = 0;
  }
  if (o.x > 370) {
    EffectSpawn(tick, sfx::kSpark, std::trunc(x) + 20 * facing, o.y, o.facing, 2, 1, 2);
    ObjectRemove(static_cast<int16_t>(index));
    strikeSignal = 1;
    return;
  }
  bool ended;
  if (ObjectStep(o, tick, false, ended)) o.frame = 0;
}

// The stampede's spawner: a runner at the first tick of each of its frames,
// from just outside the visible stage, the six kinds in turn; fourteen
// passes of its sequence.
void CharacterFendroB::Spawner(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frameTimer == 0) {
    const uint16_t id = static_cast<uint16_t>(kRunnerFirst + objectVarA[index]);
    if (++objectVarA[index] > 5) objectVarA[index] = 0;
    // 300's spawner faces the other way from its runners, 301's the same.
    const bool fromLeft = (o.action == kSpawnerFront) == (o.facing == -1);
    const auto& view = gameContext->viewRect;
    double rx = 0;
    if (fromLeft) {
      rx = view.left - 8 * actionVarB - Random(0, 20) - 20;
    } else {
      rx = view.right + 8 * actionVarB + Random(0, 20) + 20;
    }
    const double ry = 4 - Random(0, 4);
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.shadowOn = 1;
    Spawn(tick, id, rx, ry, fromLeft ? 1 : -1, 0, 1);
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended) && ended) {
    if (objectVarB[index] < 13) {
      ++objectVarB[index];
      o.frame = 0;
    } else {
      ObjectRemove(static_cast<int16_t>(index));
    }
  }
}

// The runners take a speed of their own once and run off the stage.
void CharacterFendroB::Runner(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0) && objectVarA[index] == 0) {
    o.vx = Random(0, 20) * 0.01 + 0.7;
    o.hitsLeft = 1;
    objectVarA[index] = 1;
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
  if ((o.x < -30 && o.facing == -1) || (o.x > 670 && o.facing == 1)) ObjectRemove(static_cast<int16_t>(index));
}

// The air supers' companion: it circles fendroB by fendroB's frame, is
// released on frame 17, then plunges forward and down and bursts where it
// lands. Its hits come again on its frames 1, 44, 49 and 54.
void CharacterFendroB::Companion(int index, Tick& tick) {
  SubObject& o = objects[index];
  o.hitsLeft = 99;
  if (action >= kActionHitFirst && action < kActionGuardFirst) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  const uint16_t super = o.action == kCompanionFirst ? 317 : o.action == kCompanionMiddle ? 318 : 319;
  if (action == super && frame >= kOrbitFirst && frame < kOrbitFirst + 11) {
    const Orbit& at = kOrbit[frame - kOrbitFirst];
    o.x = x + at.dx * facing;
    o.y = y + at.dy;
    if (at.layer >= 0) o.layer = static_cast<uint8_t>(at.layer);
    if (frame == 12) o.frame = 5;
    if (frame == 17 && o.frame <= 38) {
      o.frame = kReleaseFrame;
      o.frameTimer = 0;
    }
  }
  if (o.frame > 38) {
    if (objectVarA[index] == 0) {
      objectVarA[index] = 1;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.movesInFreeze = 1;
      Spawn(tick, kCompanionFlash, o.x, o.y, facing, 2, 1);
      o.vx = 2.0;
      o.vy = 2.0;
    }
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.frame = 0;
      o.frameTimer = 0;
      o.vx = 0;
      o.vy = 0;
      o.hitsLeft = 0;
      o.action = static_cast<uint16_t>(o.action + 1);
      return;
    }
  }
  bool ended;
  if (ObjectStep(o, tick, false, ended)) {
    if (o.frame == 1 || o.frame == 44 || o.frame == 49 || o.frame == 54) o.hitResult = 0;
    if (o.frame == kReleaseFrame) o.frame = 19;
  }
  if (ended) {
    o.frame = static_cast<uint16_t>(tick.frameCount >= 20 ? tick.frameCount - 20 : 0);
    o.hitResult = 0;
  }
}

// The companion's bursts and the fire columns: armed once with a cry,
// played once; each column sets off the next 120 further on, within the
// stage's reach.
void CharacterFendroB::CompanionBurst(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    o.hitResult = 0;
    voiceRequest = kVoiceCompanion;
  }
  // The reach is judged from where the column stands; the next one stands
  // 120 on from its whole x.
  if (o.action == kColumn && Begins(o, 15)) {
    const double next = o.x + 120 * o.facing;
    if (next > -80 && next < 720) {
      tick.desc->protect = 1;
      Spawn(tick, kColumn, std::trunc(o.x) + 120 * o.facing, 0, o.facing, 2, 1);
    }
  }
  bool ended;
  ObjectStep(o, tick, false, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}
