// Collision boxes in the world: a frame's boxes are stored in picture
// coordinates and placed by the actor's position, facing and sprite anchor.
// The hit resolution and the body push both work on these.
#pragma once

#include <cstdint>
#include <limits>

#include "character/actor.h"
#include "character/character_base.h"
#include "context/frame_types.h"

// A box placed in the world, in whole pixels.
struct WorldBox {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;

  bool operator==(const WorldBox&) const = default;
};

// The boxes of one frame placed in the world once, with a mark for each
// box that holds anything. An empty box (unused ones are zeros) places as
// an empty world box, which never touches anything, so only the boxes that
// hold something are placed; the others are left as zeros, and Place gives
// any box where it lies (a throw's contact point takes empty boxes too).
struct PlacedBoxes {
  WorldBox attack[4];
  WorldBox hurt[5];
  WorldBox push;
  uint8_t attackUsed = 0;  // bit k: attack box k is not empty
  uint8_t hurtUsed = 0;    // bit k: hurt box k is not empty
  bool pushUsed = false;
  // Where the frame is shown.
  double x = 0;
  double y = 0;
  int8_t facing = 0;
  SpriteFrame sprite;

  WorldBox Place(const Box& box) const;
};

// A character's frame as it stood when the hit resolution of a tick began.
// The body tests read these, so that what one character suffers earlier in
// the same tick does not change what its own frame does: both characters can
// hit each other in one tick. Its boxes are placed when it is taken.
struct FrameSnapshot {
  FrameRecord record;
  SpriteFrame sprite;
  double x = 0;
  double y = 0;
  int8_t facing = 0;
  PlacedBoxes boxes;
};

FrameSnapshot FrameSnapshotTake(const CharacterBase& character);

// A world position truncated toward zero; beyond the 32-bit range (an actor
// flown far off the stage) it stays at the range's end, and NaN gives 0.
inline int32_t WorldTrunc(double value) {
  // Every position on and near the stage: one test for both ends (NaN
  // fails it too).
  if (value > -2147483648.0 && value < 2147483647.0) return static_cast<int32_t>(value);
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return 0;
}

// The box of a frame with the given sprite, shown by an actor at (x, y)
// with the given facing: facing +1 draws the picture as stored, any other
// facing mirrors it about the anchor.
WorldBox BoxToWorld(double x, double y, int8_t facing, const SpriteFrame& sprite, const Box& box);
// For a character's or a sub-object's head, with its current sprite frame.
WorldBox ActorBoxToWorld(const ActorHead& head, const Box& box);
WorldBox SnapshotBoxToWorld(const FrameSnapshot& snapshot, const Box& box);
// The boxes of a frame record that hold something, shown as BoxToWorld
// shows one.
PlacedBoxes BoxesPlace(double x, double y, int8_t facing, const SpriteFrame& sprite, const FrameRecord& record);
// The parts of a frame's boxes, for a test that reads only some of them.
enum BoxParts : uint8_t { kAttackBoxes = 1, kHurtBoxes = 2, kPushBox = 4 };
// Places the given parts of the record's boxes (with their marks) into
// boxes, as BoxesPlace places them, and where the frame is shown; the other
// parts are left as they are.
void BoxesPlaceParts(PlacedBoxes& boxes, double x, double y, int8_t facing, const SpriteFrame& sprite,
                     const FrameRecord& record, uint8_t parts);
// A character's or a sub-object's current frame's boxes (record is the
// owner's frame at the head's action and frame).
PlacedBoxes ActorBoxesPlace(const ActorHead& head, const FrameRecord& record);

// Whether two world boxes touch: both non-empty, and shared edges count.
bool RectsOverlap(const WorldBox& a, const WorldBox& b);

// Where a contact shows: the intersection of every box of the touching
// pairs, starting from a square far larger than the stage.
class ContactArea {
 public:
  void Add(const WorldBox& box);
  // The centre, halves rounded toward zero.
  int32_t X() const { return Centre(area_.x1, area_.x2); }
  int32_t Y() const { return Centre(area_.y1, area_.y2); }
  const WorldBox& Area() const { return area_; }

 private:
  static int32_t Centre(int32_t a, int32_t b) {
    return static_cast<int32_t>((static_cast<int64_t>(a) + static_cast<int64_t>(b)) / 2);
  }

  WorldBox area_{-10000, -10000, 10000, 10000};
};
