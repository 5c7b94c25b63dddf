// Dolvek's own sub-objects: the bursts and strikes of its moves, the
// projectiles and the EX emitter, the shards of the volleys with their
// sparks, and the columns of the air supers, which build themselves down to
// the ground and leave a hitter there.
//
// A sub-object's speeds are set here; the framework moves it after the walk.
#include <cmath>

#include "characters/dolvek/character_dolvek.h"
#include "context/game_context.h"

using namespace dolvek;

namespace {

bool ObjectStarts(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// A column piece high up calls the next one 40 pixels lower; from this
// height down it calls its ground part instead.
constexpr double kColumnGroundFrom = -80;
constexpr int kColumnStep = 40;

// The shards' start speeds: base + 0.1 x a draw of 0 .. span - 1.
struct ShardRow {
  uint16_t id;
  uint16_t spark;
  double vx;
  int32_t vxSpan;
  double vy;
  int32_t vySpan;
};
constexpr ShardRow kShards[] = {
    {kObjectShardA, kObjectSparkA, 2.5, 10, -1.2, 20},
    {kObjectShardB, kObjectSparkB, 1.7, 20, -0.5, 10},
    {kObjectShardC, kObjectSparkC, 1.0, 10, -1.8, 20},
};

constexpr uint8_t kVoiceShardBounce = 1;
constexpr int32_t kEmitterPasses = 5;

}  // namespace

bool CharacterDolvek::OwnObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kObjectBurst:
    case kObjectStrike:
    case kObjectStrikeLarge:
    case kObjectFlipBurst:
    case kObjectPullWave:
    case kObjectShotSpent: OnePass(index, tick); return true;
    case kObjectColumn: ColumnPiece(index, tick, 2, kObjectColumn, kObjectColumnBase); return true;
    case kObjectColumnSmall: ColumnPiece(index, tick, 1, kObjectColumnSmall, kObjectColumnSmallBase); return true;
    case kObjectColumnLarge: ColumnPiece(index, tick, 3, kObjectColumnLarge, kObjectColumnLargeBase); return true;
    case kObjectColumnBase: ColumnBase(index, tick, 3, kObjectColumnHitter); return true;
    case kObjectColumnSmallBase: ColumnBase(index, tick, 1, kObjectColumnSmallHitter); return true;
    case kObjectColumnLargeBase: ColumnBase(index, tick, 4, kObjectColumnLargeHitter); return true;
    case kObjectColumnHitter: RepeatingHitter(index, tick, 16); return true;
    case kObjectColumnSmallHitter: RepeatingHitter(index, tick, 9); return true;
    case kObjectColumnLargeHitter: RepeatingHitter(index, tick, 29); return true;
    case kObjectShotA: Shot(index, tick, 1.5, 0.2); return true;
    case kObjectShotB: Shot(index, tick, 2.2, 0.4); return true;
    case kObjectEmitterHitter: EmitterHitter(index, tick); return true;
    case kObjectShardA:
    case kObjectShardB:
    case kObjectShardC: Shard(index, tick); return true;
    case kObjectSparkA:
    case kObjectSparkB:
    case kObjectSparkC: Spark(index, tick); return true;
    case kObjectEmitter: Emitter(index, tick); return true;
    default: break;
  }
  // The shared ones (495..499) are the layer's; the ids left unused (420,
  // 424, 427..494) do nothing.
  return objects[index].action < kObjectMarker;
}

bool CharacterDolvek::ObjectStep(SubObject& object, const Tick& tick, bool clearing) {
  ++object.frameTimer;
  if (object.frameTimer < tick.duration) return false;
  object.frameTimer = 0;
  ++object.frame;
  if (clearing) object.hitResult = kHitNone;
  return object.frame >= tick.frameCount;
}

void CharacterDolvek::ObjectChild(Tick& tick, uint16_t id, const SubObject& parent, double y, uint8_t blend) {
  ObjectDesc& desc = *tick.desc;
  desc.protect = 0;
  desc.action = id;
  desc.x = std::trunc(parent.x);
  desc.y = y;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = 1;
  ObjectSpawn(desc);
}

void CharacterDolvek::OnePass(int index, const Tick& tick) {
  if (ObjectStep(objects[index], tick, true)) ObjectRemove(static_cast<int16_t>(index));
}

// A column piece: armed on every tick; on frame 1 of its first pass it
// calls the piece below, or its ground part once low enough.
void CharacterDolvek::ColumnPiece(int index, Tick& tick, int passes, uint16_t next, uint16_t base) {
  SubObject& object = objects[index];
  int32_t& pass = objectVarB[index];
  object.hitsLeft = 1;
  if (object.frame == 1 && object.frameTimer == 0 && pass == 0) {
    if (object.y < kColumnGroundFrom) {
      ObjectChild(tick, next, object, std::trunc(object.y) + kColumnStep, 2);
    } else {
      ObjectChild(tick, base, object, 0, 2);
    }
  }
  if (!ObjectStep(object, tick, true)) return;
  if (++pass >= passes) {
    ObjectRemove(static_cast<int16_t>(index));
  } else {
    object.frame = 0;
  }
}

// A column's ground part: harmless itself, it puts its hitter down at its
// start.
void CharacterDolvek::ColumnBase(int index, Tick& tick, int passes, uint16_t hitter) {
  SubObject& object = objects[index];
  int32_t& pass = objectVarB[index];
  if (ObjectStarts(object) && pass == 0) ObjectChild(tick, hitter, object, std::trunc(object.y), 2);
  if (!ObjectStep(object, tick, true)) return;
  if (++pass >= passes) {
    ObjectRemove(static_cast<int16_t>(index));
  } else {
    object.frame = 0;
  }
}

// A hitter that may strike once in every pass.
void CharacterDolvek::RepeatingHitter(int index, const Tick& tick, int passes) {
  SubObject& object = objects[index];
  int32_t& pass = objectVarA[index];
  if (object.frame == 0 && object.frameTimer == 1) object.hitsLeft = 1;
  if (!ObjectStep(object, tick, true)) return;
  if (++pass >= passes) {
    ObjectRemove(static_cast<int16_t>(index));
  } else {
    object.frame = 0;
  }
}

// The ground projectile: it slows to a crawl, and is spent the moment it
// connects or its thrower is hit or held.
void CharacterDolvek::Shot(int index, const Tick& tick, double startVx, double floorVx) {
  SubObject& object = objects[index];
  if (ObjectStarts(object)) {
    object.hitsLeft = 1;
    object.vx = startVx;
    object.vy = 0;
  }
  if (object.hitResult >= kHitContact || (action >= 50 && action <= 149)) {
    object.action = kObjectShotSpent;
    object.hitsLeft = 0;
  } else {
    object.vx -= 0.015;
    if (object.vx < floorVx) object.vx = floorVx;
  }
  if (ObjectStep(object, tick, false)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterDolvek::EmitterHitter(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (ObjectStarts(object)) object.hitsLeft = 1;
  if (ObjectStep(object, tick, false)) ObjectRemove(static_cast<int16_t>(index));
}

// A shard of the volley: it flies off on its drawn speeds and bounces once,
// on the ground or off whatever it struck in the air, throwing a spark.
void CharacterDolvek::Shard(int index, Tick& tick) {
  SubObject& object = objects[index];
  const ShardRow* row = &kShards[0];
  for (const ShardRow& r : kShards)
    if (r.id == object.action) row = &r;
  if (ObjectStarts(object)) {
    object.hitsLeft = 1;
    object.vx = row->vx + 0.1 * Random(0, row->vxSpan);
    object.vy = row->vy - 0.1 * Random(0, row->vySpan);
  }
  object.vy += 0.05;
  if (object.frame == 1 && object.y >= 0 && object.vy > 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (object.frame == 0 && (object.y >= 0 || (object.y < 0 && object.hitResult > 1))) {
    object.y -= 1.0;
    object.frame = 1;
    object.vy = -1.5;
    ObjectChild(tick, row->spark, object, std::trunc(object.y), 0);
    voiceRequest = kVoiceShardBounce;
    return;
  }
  if (ObjectStep(object, tick, true)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterDolvek::Spark(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (ObjectStarts(object)) {
    object.vx = 1.5 + 0.1 * Random(0, 10);
    object.vy = -1.5;
  }
  object.vy += 0.05;
  if (object.y >= 0 && object.vy > 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectStep(object, tick, true)) ObjectRemove(static_cast<int16_t>(index));
}

// The EX emitter: harmless itself, it leaves a hitter on the ground at the
// start of each of its five passes.
void CharacterDolvek::Emitter(int index, Tick& tick) {
  SubObject& object = objects[index];
  int32_t& pass = objectVarA[index];
  if (ObjectStarts(object)) {
    soundEffectRequest = sfx::kRelease;
    object.vx = 1.0;
    ObjectChild(tick, kObjectEmitterHitter, object, 0, 2);
  }
  if (!ObjectStep(object, tick, true)) return;
  if (++pass >= kEmitterPasses) {
    ObjectRemove(static_cast<int16_t>(index));
  } else {
    object.frame = 0;
  }
}
