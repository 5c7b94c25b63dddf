// FendroB's sub-objects stepped through the class on their own (the walk,
// then the framework's move): the spirit launched by its move's follow-up,
// the secret scene's first shape, and the fire columns marching across the
// stage.
#include <gtest/gtest.h>

#include <vector>

#include "fendroB_rig.h"

namespace {

class FendroBObjectsTest : public FendroBRig {
 protected:
  void SetUp() override {
    FendroBRig::SetUp();
    Fighters(ProfileSequences());
    Start(kActionStand);
  }
};

// The follow-up at its frame 13 launches a spirit in flight: it becomes the
// flying spirit with its own speed, braking and hits, and that tick already
// counts toward its first frame; from the next tick on it brakes.
TEST_F(FendroBObjectsTest, TheLaunchedSpiritFliesOnFromItsLaunchTick) {
  struct Row {
    uint16_t move;
    uint16_t spirit;
    double vx;
    double ax;
    int16_t hits;
  } rows[] = {
      {F::kSpiritA, F::kSpiritNear, 3.0, -0.05, 3},
      {F::kSpiritB, F::kSpiritFar, 3.5, -0.04, 5},
      {F::kSpiritA, F::kSpiritFar, 3.5, -0.04, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.move << " " << row.spirit);
    Start(row.move);
    P1().frame = 13;
    RingEmpty();
    const int slot = ObjectPut(row.spirit, 300, -38);
    Obj(slot).frame = 20;
    ObjectStep();
    SubObject& o = Obj(slot);
    ASSERT_EQ(o.action, F::kSpiritFlying);
    EXPECT_EQ(o.frame, 0);
    EXPECT_EQ(o.frameTimer, 1);
    EXPECT_DOUBLE_EQ(o.vx, row.vx);
    EXPECT_DOUBLE_EQ(o.ax, row.ax);
    EXPECT_EQ(o.vy, 0);
    EXPECT_EQ(o.hitsLeft, row.hits);
    EXPECT_DOUBLE_EQ(o.x, 300 + row.vx);
    // Its frames last three ticks here: the third tick since the launch
    // steps it to frame 1.
    ObjectStep();
    EXPECT_DOUBLE_EQ(o.vx, row.vx + row.ax);
    EXPECT_EQ(o.frame, 0);
    ObjectStep();
    EXPECT_EQ(o.frame, 1);
    EXPECT_EQ(o.frameTimer, 0);
  }
}

// The scene opens with the backdrop pinned to the screen and the first
// shape standing on the stage in the middle, where the later ones rise
// too.
TEST_F(FendroBObjectsTest, TheSecretScenesFirstShapeStandsOnTheStage) {
  Start(F::kSecretScene, 200);
  P2().action = kActionStand;
  Body();
  ASSERT_EQ(Objects(F::kBackdrop).size(), 1u);
  ASSERT_EQ(Objects(F::kShapeFirst).size(), 1u);
  const SubObject& backdrop = Obj(Objects(F::kBackdrop)[0]);
  const SubObject& shape = Obj(Objects(F::kShapeFirst)[0]);
  EXPECT_EQ(backdrop.screenFixed, 1);
  EXPECT_EQ(shape.screenFixed, 0);
  EXPECT_EQ(shape.x, 320);
  EXPECT_EQ(shape.y, 200);
  EXPECT_EQ(shape.facing, 1);
}

// At its frame 15 a fire column sets off the next 120 on from its whole x,
// unless that would stand at or past the stage's reach, -80 or 720.
TEST_F(FendroBObjectsTest, TheColumnsMarchFromTheirWholeX) {
  struct Row {
    double x;
    int8_t facing;
    bool next;
    double nextX;
  } rows[] = {
      {50.5, -1, true, -70},   {-30.5, 1, true, 90}, {200.7, 1, true, 320},
      {40.0, -1, false, 0},    {600.0, 1, false, 0}, {599.5, 1, true, 719},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.x << " facing " << int{row.facing});
    RingEmpty();
    const int slot = ObjectPut(F::kColumn, row.x, 0, row.facing);
    Obj(slot).frame = 15;
    ObjectStep();
    const std::vector<int> columns = Objects(F::kColumn);
    ASSERT_EQ(columns.size(), row.next ? 2u : 1u);
    if (!row.next) continue;
    const SubObject& next = Obj(columns[1]);
    EXPECT_EQ(next.x, row.nextX);
    EXPECT_EQ(next.y, 0);
    EXPECT_EQ(next.facing, row.facing);
    EXPECT_EQ(next.frame, 0);
  }
}

}  // namespace
