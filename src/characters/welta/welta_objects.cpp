// Welta's sub-objects 400..448: the ground waves and their impacts, the hit
// carriers of the normals, the slowing shot, the rain's pieces, the bursts'
// pieces, the edge sparks, the homing shards with their trails, and the
// many pieces of the secret super. Ids of this range without a body do
// nothing.
#include <cmath>

#include "characters/welta/character_welta.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kObjectImpact = 403;
constexpr uint16_t kObjectShotSpent = 409;
constexpr uint16_t kObjectEdgeRider = 428;
constexpr uint16_t kObjectShard = 430;
constexpr uint16_t kObjectShardTrail = 431;
constexpr uint16_t kObjectSecretCounter = 439;


// The wave's drop: frames 0 to 7 play twice, then it falls on frame 8 and
// lands on 9, its impact this far ahead of it.
constexpr int kWaveDropFrame = 8;
constexpr int kWaveLandedFrame = 9;
constexpr int kWaveImpactAhead[3] = {50, 125, 200};

// The shards fan out backward, three upward and three downward.
constexpr double kShardAngles[6] = {-2.4434604444444448, -2.879792666666667, -2.9670591111111113,
                                    2.4434604444444448,  2.879792666666667,  2.9670591111111113};
constexpr int kShardCount = 6;

// The secret super's counter brings out its pieces 442..447 on these ticks.
constexpr int32_t kCounterTicks[6] = {150, 210, 270, 300, 330, 339};

}  // namespace

bool CharacterWelta::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case 400:
    case 401:
    case 402: Wave(index, tick); return true;
    case kObjectImpact: Impact(index, tick); return true;
    case 404:
    case 405:
    case kObjectShotSpent:
    case 440:
    case 441:
    case 448: OnePass(index, tick); return true;
    case 406: Shot(index, tick); return true;
    case 415:
    case 416:
    case 417: RainPiece(index, tick); return true;
    case 418: Flank(index, tick); return true;
    case 420: AttachedPass(index, 201, tick); return true;
    case 421: AttachedPass(index, 202, tick); return true;
    case 422: AttachedPass(index, 205, tick); return true;
    case 423: AttachedPass(index, 208, tick); return true;
    case 424: AttachedPass(index, 203, tick); return true;
    case 425: AttachedPass(index, 209, tick); return true;
    case 426: AirBurstPiece(index, tick); return true;
    case 427: EdgeSpark(index, tick); return true;
    case kObjectEdgeRider: EdgeRider(index, tick); return true;
    case 429: ShardSource(index, tick); return true;
    case kObjectShard: Shard(index, tick); return true;
    case kObjectShardTrail:
      objects[index].vx = 0;
      objects[index].vy = 0;
      OnePass(index, tick);
      return true;
    case 432:
    case 434:
    case 435: AttachedPass(index, welta::kActionSecretSuper, tick); return true;
    case 433: SecretScreen(index, tick); return true;
    case 436:
    case 437:
    case 438: SecretPiece(index, tick, 53); return true;
    case kObjectSecretCounter: SecretCounter(index, tick); return true;
    case 442:
    case 443:
    case 444:
    case 445:
    case 446:
    case 447: SecretPiece(index, tick, 54); return true;
    default: return id >= 400 && id <= 494;
  }
}

bool CharacterWelta::ObjectStepEnd(int index, const Tick& tick, End end) {
  SubObject& object = objects[index];
  bool ended;
  ObjectAdvance(object, tick, ended);
  if (!ended) return false;
  switch (end) {
    case End::Remove: ObjectRemove(static_cast<int16_t>(index)); return true;
    case End::Loop: object.frame = 0; return false;
    case End::LoopTwo:
      object.frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
      return false;
  }
  return false;
}

bool CharacterWelta::OnePass(int index, const Tick& tick) { return ObjectStepEnd(index, tick, End::Remove); }

bool CharacterWelta::Attached(int index, uint16_t move) {
  SubObject& object = objects[index];
  if (action != move) {
    ObjectRemove(static_cast<int16_t>(index));
    return true;
  }
  object.x = x;
  object.y = y;
  return false;
}

// The piece keeps in step with the owner's hit stop: its tick is taken back
// while that lasts, so it does not step at all.
void CharacterWelta::AttachedPass(int index, uint16_t move, const Tick& tick) {
  if (!Attached(index, move) && hitStop == 0) OnePass(index, tick);
}

// Rises and stops, plays its frames twice (vanishing if welta is hit or
// guarding meanwhile), then drops and strikes the ground ahead.
void CharacterWelta::Wave(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    object.vy = -3.0;
  }
  if (object.vy < 0 && object.frame < kWaveDropFrame) {
    object.vy += 0.105;
    if (object.vy > 0) object.vy = 0;
  }
  // Hit, held or guarding before the drop, welta loses its wave.
  if (object.frame < kWaveDropFrame && action >= 50 && action <= 156) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (object.frame == kWaveDropFrame) {
    object.vy += 0.055;
    if (object.y + object.vy > 0) {
      object.y = 0;
      object.vy = 0;
      object.frameTimer = 0;
      object.frame = kWaveLandedFrame;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.action = kObjectImpact;
      desc.x = std::trunc(object.x) + kWaveImpactAhead[object.action - 400] * facing;
      desc.y = 0;
      desc.facing = facing;
      desc.blendMode = 0;
      desc.layer = 1;
      desc.shadowOn = 1;
      ObjectSpawn(desc);
    }
    return;
  }
  bool ended;
  if (ObjectAdvance(object, tick, ended) && object.frame == kWaveDropFrame) {
    if (objectVarB[index] < 1) {
      object.frame = 0;
      ++objectVarB[index];
    } else {
      object.vy = 7.0;
    }
    return;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterWelta::Impact(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (object.frame == 0 && object.frameTimer == 0) {
    object.hitsLeft = 1;
    ScreenShake(5, 0);
    voiceRequest = 3;
  }
  OnePass(index, tick);
}

// Slows as it flies; touching the opponent, hit or guarded, it bursts.
void CharacterWelta::Shot(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (object.frame == 0 && object.frameTimer == 0 && objectVarA[index] == 0) {
    object.hitsLeft = 99;
    object.vx = 3.0;
    object.vy = 0;
    ++objectVarA[index];
  }
  if (object.hitResult >= 2) {
    object.action = kObjectShotSpent;
    object.hitsLeft = 0;
    object.frame = 0;
    object.frameTimer = 0;
    return;
  }
  if (object.x < -100 || object.x > 740) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  object.vx -= 0.025;
  if (object.vx < 1.2) object.vx = 1.2;
  ObjectStepEnd(index, tick, End::Loop);
}

// The rain's pieces. 415 flies away from its facing side, so it leaves by
// either edge; 416 and 417 start on a drawn frame, sink at first and then
// rise ever faster.
void CharacterWelta::RainPiece(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    object.hitsLeft = 1;
    ++objectVarA[index];
    if (object.action == 415) {
      object.vx = -3.0;
      object.vy = 0.5;
    } else {
      const bool behind = object.action == 416;
      object.vx = Random(0, 100) * 0.01 + (behind ? 1.0 : 3.5);
      object.ay = Random(0, 100) * (behind ? 0.0002 : 0.00015);
      object.vy = 0.5;
      object.frame = static_cast<uint16_t>(Random(0, 15));
    }
  }
  object.vy -= object.ay;
  bool gone = (object.x > 680 && object.facing == 1) || (object.x < -60 && object.facing == -1) || object.y < -320;
  if (object.action == 415) gone = gone || (object.x < -60 && object.facing == 1) || (object.x > 680 && object.facing == -1);
  if (gone) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  ObjectStepEnd(index, tick, End::Loop);
}

// One on each side of welta through the ground burst; frames 7 and 8
// repeat until the burst reaches its frame 13.
void CharacterWelta::Flank(int index, const Tick& tick) {
  SubObject& object = objects[index];
  const bool bursting = action == welta::kActionGroundBurst;
  if (bursting) object.x = x + 10 * object.facing;
  bool ended;
  if (ObjectAdvance(object, tick, ended) && object.frame == 9 && bursting && frame < 13) {
    object.frame = 7;
    return;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// Stays on welta, whatever it does next.
void CharacterWelta::AirBurstPiece(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.x = x;
  object.y = y;
  if (object.frame == 0) object.hitsLeft = 1;
  OnePass(index, tick);
}

void CharacterWelta::EdgeSpark(int index, Tick& tick) {
  SubObject& object = objects[index];
  bool ended;
  if (ObjectAdvance(object, tick, ended) && object.frame == 4) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kObjectEdgeRider;
    desc.x = gameContext->viewRect.left;
    desc.y = std::trunc(object.y) - 60;
    desc.facing = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// Rides the left border of the screen.
void CharacterWelta::EdgeRider(int index, const Tick& tick) {
  objects[index].x = gameContext->viewRect.left;
  OnePass(index, tick);
}

void CharacterWelta::ShardSource(int index, Tick& tick) {
  SubObject& object = objects[index];
  bool ended;
  if (ObjectAdvance(object, tick, ended) && object.frame == 4) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.action = kObjectShard;
    desc.x = std::trunc(object.x);
    desc.y = std::trunc(object.y);
    desc.facing = object.facing;
    desc.blendMode = 2;
    desc.layer = 1;
    for (int i = 0; i < kShardCount; ++i) ObjectSpawn(desc);
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// Each shard of a batch takes the next angle of the fan from welta's
// counter, which whatever move welta is in may hold at any value: the fan
// is read at that value's place in its six.
void CharacterWelta::Shard(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    object.hitsLeft = 1;
    const int k = ((actionVarA % kShardCount) + kShardCount) % kShardCount;
    object.vx = 3.0 * std::cos(kShardAngles[k]);
    object.vy = 3.0 * std::sin(kShardAngles[k]);
    ++actionVarA;
    if (actionVarA == kShardCount) actionVarA = 0;
  }
  object.vx += 0.025;
  const double aim = Opponent().y - 45;
  if (object.y > aim) object.vy -= 0.015;
  if (object.y < aim) object.vy += 0.015;
  if (object.frameTimer == 0) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kObjectShardTrail;
    desc.x = std::trunc(object.x);
    desc.y = std::trunc(object.y);
    desc.facing = object.facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (object.x > 900 || object.x < -360 || object.hitResult > 0) {
    object.action = kObjectShardTrail;
    object.frame = 0;
    object.frameTimer = 0;
    return;
  }
  ObjectStepEnd(index, tick, End::Loop);
}

// The secret super's screen piece: drawn through the hiding, it loops 56
// to 79 while the super waits for its last blow, then plays on from 80 and
// holds its closing frames from 108.
void CharacterWelta::SecretScreen(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.alwaysVisible = 30000;
  if (action != welta::kActionSecretSuper) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  object.x = x;
  object.y = y;
  if (frame == 55 && object.frame < 80) {
    object.frame = 80;
    object.frameTimer = 0;
    return;
  }
  if (frame > 55) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  if (ObjectAdvance(object, tick, ended) && object.frame == 80 && frame < 55) object.frame = 56;
  if (ended) object.frame = static_cast<uint16_t>(tick.frameCount > 108 ? 108 : 0);
}

void CharacterWelta::SecretPiece(int index, const Tick& tick, int lastFrame) {
  SubObject& object = objects[index];
  const bool screen = lastFrame == 53;
  if (screen) object.alwaysVisible = 30000;
  if (action != welta::kActionSecretSuper || frame > lastFrame) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (screen) {
    ++object.frameTimer;
    ObjectStepEnd(index, tick, End::Loop);
  } else {
    ObjectStepEnd(index, tick, End::LoopTwo);
  }
}

void CharacterWelta::SecretCounter(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (action != welta::kActionSecretSuper || frame > 54) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  ++objectVarA[index];
  for (int i = 0; i < 6; ++i) {
    if (objectVarA[index] != kCounterTicks[i]) continue;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.action = static_cast<uint16_t>(442 + i);
    desc.x = object.x;
    desc.y = object.y;
    desc.facing = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.movesInFreeze = 1;
    ObjectSpawn(desc);
  }
  ObjectStepEnd(index, tick, End::Loop);
}
