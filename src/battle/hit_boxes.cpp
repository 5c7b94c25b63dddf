/*
 * Turns a frame's boxes, stored relative to its sprite's anchor, into truncated world boxes for a
 * character at x, y and facing. Single boxes go through BoxToWorld. BoxesPlace and BoxesPlaceParts
 * place whole frames through BoxPlacer, which makes the same sums, and record which box slots are
 * used as bit masks. RectsOverlap and ContactArea then test and intersect the placed boxes.
 */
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
  // The sprite comes from the head's current action and frame, so the anchor matches what is
  // shown.
  const SpriteFrame& sprite = SpriteFrameGet(head.spriteTable, head.action, head.frame);
  return BoxToWorld(head.x, head.y, head.facing, sprite, box);
}

WorldBox SnapshotBoxToWorld(const FrameSnapshot& snapshot, const Box& box) {
  return BoxToWorld(snapshot.x, snapshot.y, snapshot.facing, snapshot.sprite, box);
}

namespace {

// BoxToWorld's sums, their common first terms taken once: the sum is made
// in the same order, so every box lands where BoxToWorld puts it. An empty
// box places as zeros.
class BoxPlacer {
 public:
  BoxPlacer(double x, double y, int8_t facing, const SpriteFrame& sprite)
      : asStored_(facing == 1),
        across_(asStored_ ? x - sprite.anchorX : x + sprite.anchorX),
        down_(y - sprite.anchorY) {}

  WorldBox operator()(const Box& box) const {
    WorldBox out;
    if (box.Empty()) return out;
    if (asStored_) {
      out.x1 = WorldTrunc(across_ + box.x1);
      out.x2 = WorldTrunc(across_ + box.x2);
    } else {
      out.x1 = WorldTrunc(across_ - box.x2);
      out.x2 = WorldTrunc(across_ - box.x1);
    }
    out.y1 = WorldTrunc(down_ + box.y1);
    out.y2 = WorldTrunc(down_ + box.y2);
    return out;
  }

 private:
  bool asStored_;
  double across_;
  double down_;
};

uint8_t UsedBits(const Box* boxes, int count) {
  uint8_t bits = 0;
  // Bit k is set when box k is not empty: used boxes 0 and 2 give 0b101, which is 5.
  for (int k = 0; k < count; ++k) bits = static_cast<uint8_t>(bits | (boxes[k].Empty() ? 0 : 1) << k);
  return bits;
}

}  // namespace

PlacedBoxes BoxesPlace(double x, double y, int8_t facing, const SpriteFrame& sprite, const FrameRecord& record) {
  const BoxPlacer place(x, y, facing, sprite);
  const Box* const attack = record.attackBoxes;
  const Box* const hurt = record.hurtBoxes;
  // Every member given at once: this runs for both characters every tick,
  // and a result built member by member over its defaults is cleared whole
  // first.
  return PlacedBoxes{{place(attack[0]), place(attack[1]), place(attack[2]), place(attack[3])},
                     {place(hurt[0]), place(hurt[1]), place(hurt[2]), place(hurt[3]), place(hurt[4])},
                     place(record.pushBox),
                     UsedBits(attack, 4),
                     UsedBits(hurt, 5),
                     !record.pushBox.Empty(),
                     x,
                     y,
                     facing,
                     sprite};
}

void BoxesPlaceParts(PlacedBoxes& boxes, double x, double y, int8_t facing, const SpriteFrame& sprite,
                     const FrameRecord& record, uint8_t parts) {
  const BoxPlacer place(x, y, facing, sprite);
  // Parts not named in parts keep their earlier boxes and used bits, while the position, facing
  // and sprite below are overwritten every time.
  if (parts & kAttackBoxes) {
    for (int k = 0; k < 4; ++k) boxes.attack[k] = place(record.attackBoxes[k]);
    boxes.attackUsed = UsedBits(record.attackBoxes, 4);
  }
  if (parts & kHurtBoxes) {
    for (int k = 0; k < 5; ++k) boxes.hurt[k] = place(record.hurtBoxes[k]);
    boxes.hurtUsed = UsedBits(record.hurtBoxes, 5);
  }
  if (parts & kPushBox) {
    boxes.push = place(record.pushBox);
    boxes.pushUsed = !record.pushBox.Empty();
  }
  boxes.x = x;
  boxes.y = y;
  boxes.facing = facing;
  boxes.sprite = sprite;
}

// Unlike BoxesPlace, this places an empty box by the plain sums instead of returning the default
// box.
WorldBox PlacedBoxes::Place(const Box& box) const { return BoxToWorld(x, y, facing, sprite, box); }

PlacedBoxes ActorBoxesPlace(const ActorHead& head, const FrameRecord& record) {
  const SpriteFrame& sprite = SpriteFrameGet(head.spriteTable, head.action, head.frame);
  return BoxesPlace(head.x, head.y, head.facing, sprite, record);
}

bool RectsOverlap(const WorldBox& a, const WorldBox& b) {
  // A box with zero or negative width or height overlaps nothing. The edges are inclusive, so
  // boxes that only touch overlap: a.x2 10 and b.x1 10 count.
  if (!(a.x1 < a.x2 && a.y1 < a.y2 && b.x1 < b.x2 && b.y1 < b.y2)) return false;
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

void ContactArea::Add(const WorldBox& box) {
  // Narrows the area to its intersection with box: an area from 0 to 10 and a box from 5 to 20
  // give 5 to 10. If the two do not meet, x1 ends above x2 or y1 above y2.
  area_.x1 = std::max(area_.x1, box.x1);
  area_.y1 = std::max(area_.y1, box.y1);
  area_.x2 = std::min(area_.x2, box.x2);
  area_.y2 = std::min(area_.y2, box.y2);
}
