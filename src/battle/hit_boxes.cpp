#include "battle/hit_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

FrameSnapshot FrameSnapshotTake(const CharacterBase& character) {
  const SequenceFrame frame = character.CurrentFrame();
  FrameSnapshot snapshot;
  snapshot.record = frame.record;
  snapshot.sprite = frame.sprite;
  snapshot.x = character.x;
  snapshot.y = character.y;
  snapshot.facing = character.facing;
  snapshot.boxes = BoxesPlace(snapshot.x, snapshot.y, snapshot.facing, snapshot.sprite, snapshot.record);
  return snapshot;
}

int32_t WorldTrunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

WorldBox BoxToWorld(double x, double y, int8_t facing, const SpriteFrame& sprite, const Box& box) {
  WorldBox out;
  // The whole sum is truncated, not its parts.
  if (facing == 1) {
    out.x1 = WorldTrunc(x - sprite.anchorX + box.x1);
    out.x2 = WorldTrunc(x - sprite.anchorX + box.x2);
  } else {
    out.x1 = WorldTrunc(x + sprite.anchorX - box.x2);
    out.x2 = WorldTrunc(x + sprite.anchorX - box.x1);
  }
  out.y1 = WorldTrunc(y - sprite.anchorY + box.y1);
  out.y2 = WorldTrunc(y - sprite.anchorY + box.y2);
  return out;
}

WorldBox ActorBoxToWorld(const ActorHead& head, const Box& box) {
  const SpriteFrame& sprite = SpriteFrameGet(head.spriteTable, head.action, head.frame);
  return BoxToWorld(head.x, head.y, head.facing, sprite, box);
}

WorldBox SnapshotBoxToWorld(const FrameSnapshot& snapshot, const Box& box) {
  return BoxToWorld(snapshot.x, snapshot.y, snapshot.facing, snapshot.sprite, box);
}

PlacedBoxes BoxesPlace(double x, double y, int8_t facing, const SpriteFrame& sprite, const FrameRecord& record) {
  PlacedBoxes placed;
  for (int k = 0; k < 4; ++k) {
    placed.attack[k] = BoxToWorld(x, y, facing, sprite, record.attackBoxes[k]);
    if (!record.attackBoxes[k].Empty()) placed.attackUsed = static_cast<uint8_t>(placed.attackUsed | 1 << k);
  }
  for (int k = 0; k < 5; ++k) {
    placed.hurt[k] = BoxToWorld(x, y, facing, sprite, record.hurtBoxes[k]);
    if (!record.hurtBoxes[k].Empty()) placed.hurtUsed = static_cast<uint8_t>(placed.hurtUsed | 1 << k);
  }
  placed.push = BoxToWorld(x, y, facing, sprite, record.pushBox);
  return placed;
}

PlacedBoxes ActorBoxesPlace(const ActorHead& head, const FrameRecord& record) {
  const SpriteFrame& sprite = SpriteFrameGet(head.spriteTable, head.action, head.frame);
  return BoxesPlace(head.x, head.y, head.facing, sprite, record);
}

bool RectsOverlap(const WorldBox& a, const WorldBox& b) {
  if (!(a.x1 < a.x2 && a.y1 < a.y2 && b.x1 < b.x2 && b.y1 < b.y2)) return false;
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

void ContactArea::Add(const WorldBox& box) {
  area_.x1 = std::max(area_.x1, box.x1);
  area_.y1 = std::max(area_.y1, box.y1);
  area_.x2 = std::min(area_.x2, box.x2);
  area_.y2 = std::min(area_.y2, box.y2);
}
