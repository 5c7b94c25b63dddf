// The ring of a character's 60 sub-objects. New objects go in at objectNext;
// every walk over the live ones runs from objectOldest up to, not including,
// objectNext. A protected slot is skipped by the ring while it lives.
//
// When all 60 slots are live, objectNext meets objectOldest and pushes it
// one slot on: the slot it leaves behind stays live but lies outside the
// walked range until the next spawn overwrites it. The ring never refuses a
// spawn; with every slot protected it gives up after 59 steps and the next
// spawn overwrites the protected slot it stopped on.
#include "character/character_base.h"
#include "context/game_context.h"

namespace {

int16_t RingNext(int index) { return static_cast<int16_t>(RingAfter(index)); }

// A ring position a class left outside the ring is brought back into it.
int16_t RingWrap(int16_t index) {
  return static_cast<int16_t>(((index % kSubObjectCount) + kSubObjectCount) % kSubObjectCount);
}

}  // namespace

void CharacterBase::ObjectDescInit(ObjectDesc& desc) {
  desc.protect = 0;
  desc.blendMode = 0;
  desc.spawnSound = NoSound;
  desc.screenFixed = 0;
  desc.shadowOn = 0;
  desc.movesInFreeze = 0;
  desc.clipRect = ClipRect{};
}

int16_t CharacterBase::ObjectSpawn(const ObjectDesc& desc) {
  objectNext = RingWrap(objectNext);
  objectOldest = RingWrap(objectOldest);
  const int16_t i = objectNext;
  // Through the class, so that its per-object values of the slot start
  // cleared too.
  ObjectRemove(i);
  objectActive.Set(i, 1);
  objectProtect[i] = desc.protect;
  SubObject& object = objects[i];
  object.action = desc.action;
  object.frame = 0;
  object.frameTimer = 0;
  object.x = desc.x;
  object.y = desc.y;
  object.vx = object.vy = object.ax = object.ay = 0;
  object.facing = desc.facing;
  object.mirrored = desc.mirrored;
  object.blendMode = desc.blendMode;
  object.pendingSound = desc.spawnSound;
  object.screenFixed = desc.screenFixed;
  object.layer = desc.layer;
  object.shadowOn = desc.shadowOn;
  object.movesInFreeze = desc.movesInFreeze;
  object.alwaysVisible = 0;
  object.clipRect = desc.clipRect;
  object.hitResult = kHitNone;
  object.hitsLeft = 0;
  object.hitStop = 0;
  return ObjectRingAdvance();
}

int16_t CharacterBase::ObjectRingAdvance() {
  objectNext = RingWrap(objectNext);
  objectOldest = RingWrap(objectOldest);
  for (int pass = 0; pass < kSubObjectCount - 1; ++pass) {
    objectNext = RingNext(objectNext);
    if (objectNext == objectOldest) {
      objectOldest = RingNext(objectOldest);
      while (objectOldest != objectNext && objectActive[objectOldest] == 0) objectOldest = RingNext(objectOldest);
    }
    if (objectProtect[objectNext] == 0) break;
  }
  return objectNext;
}

void CharacterBase::ObjectRemove(int16_t index) {
  if (index < 0 || index >= kSubObjectCount) return;
  objectActive.Set(index, 0);
  objectProtect[index] = 0;
  if (index == objectOldest && objectOldest != objectNext) {
    // The oldest moves on past free slots, to the first live one or to next.
    int oldest = objectOldest;
    for (int step = 0; step < kSubObjectCount; ++step) {
      oldest = RingAfter(oldest);
      if (oldest == objectNext || objectActive[oldest]) break;
    }
    objectOldest = static_cast<int16_t>(oldest);
  }
}

void CharacterBase::ObjectRingClear() {
  for (int i = 0; i < kSubObjectCount; ++i) {
    objectActive.Set(i, 0);
    objectProtect[i] = 0;
  }
}
