// The shared sub-objects 495..499 (the marker, the crumple's debris and its
// pieces, and the follower), and the spawning of what a class keeps for the
// whole fight.
#include "character/character_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/common_detail.h"
#include "character/sound_ids.h"
#include "context/game_context.h"
#include "host/host.h"

using namespace common_detail;

namespace {

// A debris piece's coin: a fresh C-library draw above 16000. The pieces are
// only to look at, so they stay out of the recorded random numbers.
int Coin() { return host::Rand() > 16000 ? 1 : 0; }

struct DebrisPiece {
  uint16_t id;
  int dx;  // along the owner's facing
  int dy;
};

// The pieces a debris sub-object bursts into, in spawn order.
constexpr DebrisPiece kDebrisPieces[] = {
    {kObjectPieceSmall, 23, -4},   {kObjectPieceSmall, -4, -6},   {kObjectPieceSmall, -14, -26},
    {kObjectPieceSmall, 0, 0},     {kObjectPieceSmall, 30, -40},  {kObjectPieceSmall, -25, -80},
    {kObjectPieceLarge, -35, -42}, {kObjectPieceLarge, -18, -20}, {kObjectPieceLarge, 2, -65},
    {kObjectPieceLarge, 16, -80},
};

}  // namespace

// ---------------------------------------------------------------------------
// The shared sub-objects.

bool CharacterCommon::CommonObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kObjectMarker: MarkerObject(index, tick); return true;
    case kObjectDebris: DebrisObject(index, tick); return true;
    case kObjectPieceSmall: PieceObject(index, tick, false); return true;
    case kObjectPieceLarge: PieceObject(index, tick, true); return true;
    case kObjectFollower: FollowerObject(index, tick); return true;
    default: return false;
  }
}

bool CharacterCommon::ObjectAdvance(SubObject& object, const Tick& tick) {
  bool ended;
  ObjectAdvance(object, tick, ended);
  return ended;
}

bool CharacterCommon::ObjectAdvance(SubObject& object, const Tick& tick, bool& ended) {
  ended = false;
  ++object.frameTimer;
  if (object.frameTimer < tick.duration) return false;
  object.frameTimer = 0;
  ++object.frame;
  object.hitResult = 0;
  ended = object.frame >= tick.frameCount;
  return true;
}

void CharacterCommon::MarkerObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.vx = -0.02;
  object.alwaysVisible = 1;
  if (action != kActionMarker) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

void CharacterCommon::DebrisObject(int index, Tick& tick) {
  SubObject& object = objects[index];
  const bool crumpling = action == 85 || action == 86 || ((action == 83 || action == 84) && frame <= 1);
  if (crumpling) {
    if (ObjectAdvance(object, tick)) object.frame = 0;
    return;
  }
  // The owner is up (or skidding): the debris flies apart around it.
  ObjectDesc& desc = *tick.desc;
  const double ownerX = Whole(x);
  const double ownerY = Whole(y);
  for (const DebrisPiece& piece : kDebrisPieces) {
    desc.action = piece.id;
    desc.x = ownerX + piece.dx * facing;
    desc.y = ownerY + piece.dy;
    desc.protect = 0;
    desc.layer = 1;
    desc.facing = facing;
    ObjectSpawn(desc);
  }
  soundEffectRequest = sfx::kDebris;
  ObjectRemove(static_cast<int16_t>(index));
  debrisActive = 0;
}

void CharacterCommon::PieceObject(int index, const Tick& tick, bool large) {
  SubObject& object = objects[index];
  int32_t& remaining = objectVarB[index];  // ticks left
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    int b[8];
    for (int& coin : b) coin = Coin();
    if (large) {
      remaining = 60 * (2 + b[0]) + 40 * b[1];
      object.vx = 0.5 * b[2] + 1.5 * b[3] + 1.0 * b[4] - 1.5;
      object.vy = -1.0 - (1.2 * b[5] + 0.5 * b[6] + 0.8 * b[7]);
    } else {
      remaining = 20 * (4 + 2 * b[0] + b[1]);
      object.vx = 0.7 * b[2] + 1.2 * b[3] + 1.7 * b[4] - 1.8;
      object.vy = -1.2 - (0.9 * b[5] + 1.4 * b[6] + 0.6 * b[7]);
    }
  }
  object.vy += large ? 0.03 : 0.05;
  // Below the ground and still falling: it bounces back up.
  if (object.y > 0 && object.vy > 0) object.vy = -object.vy;
  if (remaining < 10) object.blendMode = 1;
  if (remaining < 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  --remaining;
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

void CharacterCommon::FollowerObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.x = x;
  object.y = y;
  if (ObjectAdvance(object, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// ---------------------------------------------------------------------------
// Sub-objects that last the whole fight.

void CharacterCommon::LastingObjectsSpawn() {}

int16_t CharacterCommon::LastingObjectSpawn(ObjectDesc& desc) {
  desc.protect = 1;
  // The spawn fills objectNext, brought back into the ring if a class left
  // it outside.
  const int16_t slot = static_cast<int16_t>((objectNext % kSubObjectCount + kSubObjectCount) % kSubObjectCount);
  ObjectSpawn(desc);
  return slot;
}
