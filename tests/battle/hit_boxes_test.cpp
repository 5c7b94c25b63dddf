// Boxes in the world: placement by position, facing and anchor, the overlap
// test with its inclusive edges, and the contact point.
#include "battle/hit_boxes.h"

#include <gtest/gtest.h>

#include <limits>

#include "hit_fixture.h"

namespace {

// Each case places one box for a character standing at (x, y) with the given facing and sprite
// anchor, and gives the world box expected.
struct PlaceCase {
  const char* name;
  double x, y;
  int8_t facing;
  int16_t anchorX, anchorY;
  Box box;
  WorldBox expected;
};

TEST(HitBoxesTest, PlacementByFacingAndAnchor) {
  const PlaceCase cases[] = {
      {"mirrored example", 300, 0, -1, 40, 0, {10, 0, 50, 0}, {290, 0, 330, 0}},
      {"same box facing right", 300, 0, 1, 40, 0, {10, 0, 50, 0}, {270, 0, 310, 0}},
      {"facing 0 counts as mirrored", 300, 0, 0, 40, 0, {10, 0, 50, 0}, {290, 0, 330, 0}},
      {"y from the anchor in both facings", 100, -20, -1, 0, 80, {0, 10, 5, 70}, {95, -90, 100, -30}},
      {"the whole sum is truncated", 100.7, 0, 1, 3, 0, {0, 0, 2, 1}, {97, 0, 99, 1}},
      {"truncation toward zero below 0", -0.6, -0.5, 1, 0, 0, {0, 0, 1, 1}, {0, 0, 0, 0}},
      {"negative sum truncates up", 10.5, -5.5, 1, 20, 0, {0, 0, 1, 1}, {-9, -5, -8, -4}},
      {"signed anchors", 50, 0, 1, -10, -20, {0, 0, 4, 4}, {60, 20, 64, 24}},
      {"signed anchors mirrored", 50, 0, -1, -10, -20, {0, 0, 4, 4}, {36, 20, 40, 24}},
  };
  for (const PlaceCase& c : cases) {
    // Only the anchor fields are set on the sprite. Facing 1 places x as x - anchorX + box x, so
    // 300 - 40 + 10 = 270 and 300 - 40 + 50 = 310. Any other facing mirrors as x + anchorX - the
    // opposite box edge, so 300 + 40 - 50 = 290 and 300 + 40 - 10 = 330. In both facings, y is y -
    // anchorY + box y.
    const SpriteFrame sprite{1, 0, c.anchorX, c.anchorY, 0, 0};
    EXPECT_EQ(BoxToWorld(c.x, c.y, c.facing, sprite, c.box), c.expected) << c.name;
  }
}

// Positions far outside the 32-bit range clamp to the int32 limits instead of wrapping.
TEST(HitBoxesTest, FarOffPositionsStayInRange) {
  const SpriteFrame sprite{};
  const WorldBox far = BoxToWorld(1e12, -1e12, 1, sprite, Box{0, 0, 10, 10});
  EXPECT_EQ(far.x1, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(far.y1, std::numeric_limits<int32_t>::min());
  // A NaN position places at 0, and WorldTrunc cuts toward zero, so -7.9 becomes -7.
  EXPECT_EQ(BoxToWorld(std::numeric_limits<double>::quiet_NaN(), 0, 1, sprite, Box{0, 0, 10, 10}).x1, 0);
  EXPECT_EQ(WorldTrunc(-7.9), -7);
}

// A test that reads only some parts places only those: each part placed on
// its own lands where the whole placement puts it, and leaves the rest as
// it was.
TEST(HitBoxesTest, EachPartPlacesAsTheWholeFrameDoes) {
  FrameRecord record;
  record.attackBoxes[0] = {0, 0, 30, 20};
  record.attackBoxes[2] = {-5, 3, 12, 40};
  record.hurtBoxes[1] = {2, 2, 9, 9};
  record.hurtBoxes[4] = {-20, -30, 20, 30};
  record.pushBox = {-7, 0, 7, 50};
  const SpriteFrame sprite{1, 0, 13, 41, 0, 0};
  // Every placed slot is first filled with this marker, so a part that was not asked for shows up
  // as an unchanged slot.
  const WorldBox untouched{1, 2, 3, 4};
  for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
    const PlacedBoxes whole = BoxesPlace(100.6, -12.25, facing, sprite, record);
    for (const uint8_t part : {uint8_t{kAttackBoxes}, uint8_t{kHurtBoxes}, uint8_t{kPushBox}}) {
      SCOPED_TRACE(::testing::Message() << "facing " << int{facing} << " part " << int{part});
      PlacedBoxes boxes;
      for (WorldBox& b : boxes.attack) b = untouched;
      for (WorldBox& b : boxes.hurt) b = untouched;
      boxes.push = untouched;
      BoxesPlaceParts(boxes, 100.6, -12.25, facing, sprite, record, part);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(boxes.attack[k], part == kAttackBoxes ? whole.attack[k] : untouched);
      for (int k = 0; k < 5; ++k) EXPECT_EQ(boxes.hurt[k], part == kHurtBoxes ? whole.hurt[k] : untouched);
      EXPECT_EQ(boxes.push, part == kPushBox ? whole.push : untouched);
      // The used counts of the parts that were not asked for must stay at 0, and pushUsed is set
      // only when the push box is the part placed.
      EXPECT_EQ(boxes.attackUsed, part == kAttackBoxes ? whole.attackUsed : 0);
      EXPECT_EQ(boxes.hurtUsed, part == kHurtBoxes ? whole.hurtUsed : 0);
      EXPECT_EQ(boxes.pushUsed, part == kPushBox && whole.pushUsed);
      // A throw's contact places any box where the frame is shown.
      EXPECT_EQ(boxes.Place(record.attackBoxes[1]), whole.Place(record.attackBoxes[1]));
    }
  }
}

// The touch flag says whether the two world boxes count as touching.
struct OverlapCase {
  const char* name;
  WorldBox a, b;
  bool touch;
};

// Edges are inclusive, so boxes that only share an edge or a corner still touch. A box with no
// width, no height or reversed corners never touches anything, even when it lies inside another
// box.
TEST(HitBoxesTest, OverlapCountsSharedEdges) {
  const OverlapCase cases[] = {
      {"overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, true},
      {"shared vertical edge", {0, 0, 10, 10}, {10, 0, 20, 10}, true},
      {"shared horizontal edge", {0, 0, 10, 10}, {0, 10, 10, 20}, true},
      {"shared corner", {0, 0, 10, 10}, {10, 10, 20, 20}, true},
      {"one pixel apart", {0, 0, 10, 10}, {11, 0, 20, 10}, false},
      {"one pixel apart vertically", {0, 0, 10, 10}, {0, 11, 10, 20}, false},
      {"contained", {0, 0, 100, 100}, {40, 40, 50, 50}, true},
      {"all zeros with all zeros", {0, 0, 0, 0}, {0, 0, 0, 0}, false},
      {"all zeros inside a box", {0, 0, 0, 0}, {-5, -5, 5, 5}, false},
      {"flat box", {0, 0, 10, 0}, {0, -5, 10, 5}, false},
      {"thin box", {3, 0, 3, 10}, {0, 0, 10, 10}, false},
      {"reversed box", {10, 10, 0, 0}, {0, 0, 10, 10}, false},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(RectsOverlap(c.a, c.b), c.touch) << c.name;
    // Each case is also checked with its boxes swapped, so the result must not depend on argument
    // order.
    EXPECT_EQ(RectsOverlap(c.b, c.a), c.touch) << c.name << " (swapped)";
  }
}

TEST(HitBoxesTest, ContactPointIsTheCentreOfTheIntersection) {
  ContactArea area;
  // An empty area starts as the box from -10000 to 10000 on both axes, so its centre is 0.
  EXPECT_EQ(area.Area(), (WorldBox{-10000, -10000, 10000, 10000}));
  EXPECT_EQ(area.X(), 0);
  area.Add(WorldBox{0, -50, 31, -20});
  area.Add(WorldBox{10, -60, 50, -25});
  // Each Add shrinks the area to its intersection with the new box: x from max(0, 10) to min(31,
  // 50), and y from max(-50, -60) to min(-20, -25).
  EXPECT_EQ(area.Area(), (WorldBox{10, -50, 31, -25}));
  EXPECT_EQ(area.X(), 20);   // 41 / 2
  EXPECT_EQ(area.Y(), -37);  // -75 / 2 rounds toward zero
  // Far-off boxes cannot overflow the centre.
  area.Add(WorldBox{std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::max(), 0});
  // The centre is summed in 64 bits and then halved, so int32 max plus 31 does not overflow.
  EXPECT_EQ(area.X(), static_cast<int32_t>((static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 31) / 2));
}

using HitBoxesActorTest = HitFixture;

TEST_F(HitBoxesActorTest, ActorsAndSnapshotsPlaceFromTheirCurrentSprite) {
  // Frame 1 of the attack has another anchor.
  FrameSet(*p1, kAttackId, Attack());
  FrameSet(*p1, kAttackId, Attack(), SpriteFrame{10, 0, 30, 70, 40, 80}, 0, 1);
  Show(*p1, kAttackId);
  const Box box{0, 0, 40, 80};
  // The box 220 to 260 on frame 0 gives x - anchorX = 220. Frame 1, with anchor (30, 70), gives
  // 240 - 30 = 210.
  EXPECT_EQ(ActorBoxToWorld(*p1, box), (WorldBox{220, -80, 260, 0}));
  p1->frame = 1;
  EXPECT_EQ(ActorBoxToWorld(*p1, box), (WorldBox{210, -70, 250, 10}));
  const FrameSnapshot snapshot = FrameSnapshotTake(*p1);
  EXPECT_EQ(SnapshotBoxToWorld(snapshot, box), (WorldBox{210, -70, 250, 10}));
  // The snapshot keeps where the character stood.
  p1->x = 0;
  p1->facing = -1;
  p1->frame = 0;
  EXPECT_EQ(SnapshotBoxToWorld(snapshot, box), (WorldBox{210, -70, 250, 10}));
  // After the move to x 0 facing left on frame 0, the mirrored box is 0 + 20 - 40 = -20 up to 0 +
  // 20 - 0 = 20.
  EXPECT_EQ(ActorBoxToWorld(*p1, box), (WorldBox{-20, -80, 20, 0}));
  // A frame beyond the sequence places from the empty sprite.
  p1->frame = 9;
  // With both anchors 0, the mirrored box is -40 to 0 and the y range is 0 to 80.
  EXPECT_EQ(ActorBoxToWorld(*p1, box), (WorldBox{-40, 0, 0, 80}));

  // A sub-object places from its own head with the owner's sprites.
  SubObject& object = ObjectAdd(*p1, kAttackId, 100, -10, 1);
  // The object at (100, -10) facing right uses frame 0's anchor: 100 - 20 = 80, and -10 - 80 =
  // -90.
  EXPECT_EQ(ActorBoxToWorld(object, box), (WorldBox{80, -90, 120, -10}));
}

}  // namespace
