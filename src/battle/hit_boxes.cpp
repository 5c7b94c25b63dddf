#include "battle/hit_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

FrameSnapshot FrameSnapshotTake(const CharacterBase& character) {
  const SequenceFrame frame = character.CurrentFrame();
  return FrameSnapshot{frame.record, frame.sprite, character.x, character.y, character.facing,
                       BoxesPlace(character.x, character.y, character.facing, frame.sprite, frame.record)};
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
  // BoxToWorld's sums, their common first terms taken once: the sum is
  // made in the same order, so every box lands where BoxToWorld puts it.
  const bool asStored = facing == 1;
  const double across = asStored ? x - sprite.anchorX : x + sprite.anchorX;
  const double down = y - sprite.anchorY;
  // An empty box places as zeros.
  auto place = [asStored, across, down](const Box& box) {
    WorldBox out;
    if (box.Empty()) return out;
    if (asStored) {
      out.x1 = WorldTrunc(across + box.x1);
      out.x2 = WorldTrunc(across + box.x2);
    } else {
      out.x1 = WorldTrunc(across - box.x2);
      out.x2 = WorldTrunc(across - box.x1);
    }
    out.y1 = WorldTrunc(down + box.y1);
    out.y2 = WorldTrunc(down + box.y2);
    return out;
  };
  auto used = [](const Box* boxes, int count) {
    uint8_t bits = 0;
    for (int k = 0; k < count; ++k) bits = static_cast<uint8_t>(bits | (boxes[k].Empty() ? 0 : 1) << k);
    return bits;
  };
  const Box* const attack = record.attackBoxes;
  const Box* const hurt = record.hurtBoxes;
  // Every member given at once: this runs for both characters and every
  // sub-object a test reaches, every tick, and a result built member by
  // member over its defaults is cleared whole first.
  return PlacedBoxes{{place(attack[0]), place(attack[1]), place(attack[2]), place(attack[3])},
                     {place(hurt[0]), place(hurt[1]), place(hurt[2]), place(hurt[3]), place(hurt[4])},
                     place(record.pushBox),
                     used(attack, 4),
                     used(hurt, 5),
                     !record.pushBox.Empty(),
                     x,
                     y,
                     facing,
                     sprite};
}

WorldBox PlacedBoxes::Place(const Box& box) const { return BoxToWorld(x, y, facing, sprite, box); }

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
