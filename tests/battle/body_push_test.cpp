// The body push: overlapping push boxes separated at once, and the speeds
// the two characters share in the following move, in open space and at
// either wall.
#include <gtest/gtest.h>

#include "hit_fixture.h"

namespace {

class BodyPushTest : public HitFixture {
 protected:
  // The world velocity the next Move gives a character.
  static double WorldVelocity(const CharacterBase& c) { return c.facing * (c.vx + c.pushSpeed); }

  // Push boxes far wider than the stage: both characters touch wherever
  // they stand.
  void WideBoxes() {
    FrameRecord wide;
    wide.pushBox = Box{-700, 0, 740, 80};  // x - 720 .. x + 720 in either facing
    FrameSet(*p1, kStandId, wide);
    FrameSet(*p2, kStandId, wide);
  }
};

struct SeparationCase {
  const char* name;
  double x1, x2;
  double x1After, x2After;
};

TEST_F(BodyPushTest, Separation) {
  // Push boxes cover x - 20 .. x + 20.
  const SeparationCase cases[] = {
      {"player 1 on the right near the left end", 150, 115, 153, 113},
      {"player 2 on the right near the right end", 465, 500, 462, 502},
      {"open space: the odd pixel to player 2 on the right", 300, 335, 298, 338},
      {"open space: the odd pixel to player 2 on the left", 335, 300, 337, 297},
      {"halves that do not add up", 160, 125, 163, 122},
      {"player 2 at the right limit", 444, 479, 441, 481},
      {"fractional positions", 300.5, 335, 298.5, 338},
      {"sharing an edge", 240, 280, 240, 280},
      {"a tie makes player 2 the right-hand one", 300, 300, 280, 320},
      {"apart", 240, 281, 240, 281},
  };
  for (const SeparationCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    p1->x = c.x1;
    p2->x = c.x2;
    BodyPush(*p1, *p2);
    EXPECT_EQ(p1->x, c.x1After);
    EXPECT_EQ(p2->x, c.x2After);
  }
}

struct SharingCase {
  const char* name;
  double x1;
  int8_t facing1;
  double vx1;
  double x2;
  int8_t facing2;
  double vx2;
  double w1, w2;  // world velocities for the next move
  bool wide = false;
};

TEST_F(BodyPushTest, VelocitySharing) {
  const SharingCase cases[] = {
      // Open space.
      {"walking into a standing opponent", 240, 1, 3, 280, -1, 0, 1.5, 1.5},
      {"walking toward each other", 240, 1, 2, 280, -1, 2, 0, 0},
      {"backing away", 240, 1, -2, 280, -1, 0, -2, 0},
      {"following a retreating opponent", 240, 1, 3, 280, -1, -2, 3, 2},
      {"player 2 walking into player 1", 240, 1, 0, 280, -1, 3, -1.5, -1.5},
      // Player 2 at the right wall.
      {"cornered right, walking out", 590, 1, 0, 619, -1, 3, -1.5, -3},
      {"cornered right, standing", 590, 1, 3, 619, -1, 0, 3, 0},
      {"cornered right, walking into the wall", 590, 1, 0, 619, -1, -1, 0, 1},
      {"cornered right, walking out against a push", 590, 1, 1, 619, -1, 3, -1, -3},
      {"cornered right, both pushing", 590, 1, 2, 619, -1, 3, -0.5, -3},
      // Player 1 at the left wall.
      {"cornered left, standing", 20, 1, 0, 50, -1, 3, 0, -3},
      {"cornered left, walking out", 20, 1, 3, 50, -1, 0, 3, 1.5},
      {"cornered left, walking out against a push", 20, 1, 3, 50, -1, 1, 3, 1},
      {"cornered left, both pushing", 20, 1, 2, 50, -1, 3, 2, 1},
      // Player 1 cornered on the right, facing left.
      {"player 1 cornered right, walking out", 619, -1, 3, 590, 1, 0, -3, -1.5},
      // Each at its wall: player 1's own wall decides first.
      {"player 1 on the right: its wall first", 619, -1, 3, 20, 1, 0, -3, -1.5, true},
      {"player 1 on the left: its wall first", 20, 1, 3, 619, -1, 0, 3, 1.5, true},
  };
  for (const SharingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    if (c.wide) WideBoxes();
    p1->x = c.x1;
    p1->facing = c.facing1;
    p1->vx = c.vx1;
    p2->x = c.x2;
    p2->facing = c.facing2;
    p2->vx = c.vx2;
    BodyPush(*p1, *p2);
    EXPECT_DOUBLE_EQ(WorldVelocity(*p1), c.w1);
    EXPECT_DOUBLE_EQ(WorldVelocity(*p2), c.w2);
    // The speeds of the characters themselves are left alone.
    EXPECT_EQ(p1->vx, c.vx1);
    EXPECT_EQ(p2->vx, c.vx2);
  }
}

TEST_F(BodyPushTest, PushSpeedStartsFromZeroEveryTick) {
  p1->pushSpeed = 5;
  p2->pushSpeed = -5;
  BodyPush(*p1, *p2);  // 160 apart
  EXPECT_EQ(p1->pushSpeed, 0);
  EXPECT_EQ(p2->pushSpeed, 0);

  // Touching but moving apart: no sharing, and nothing left from before.
  p1->x = 240;
  p2->x = 280;
  p1->vx = -2;
  p1->pushSpeed = 5;
  BodyPush(*p1, *p2);
  EXPECT_EQ(p1->pushSpeed, 0);
}

TEST_F(BodyPushTest, LiveFramesNotTheHitSnapshots) {
  // The push reads the frame the character shows now.
  FrameRecord slim = Body(kFrameStanding);
  slim.pushBox = Box{15, 0, 25, 80};  // x - 5 .. x + 5
  FrameSet(*p2, 60, slim);
  p1->x = 240;
  p2->x = 275;  // the stand frame's box 255..295 overlaps 220..260
  const FrameSnapshot before = FrameSnapshotTake(*p2);
  Show(*p2, 60);  // 270..280 does not
  BodyPush(*p1, *p2);
  EXPECT_EQ(p1->x, 240);
  EXPECT_EQ(p2->x, 275);
  EXPECT_EQ(before.record.pushBox.x2, 40);
}

TEST_F(BodyPushTest, WalkingCarriesTheOpponentThroughTheTick) {
  for (int id = 0; id <= kActionAirJumpBack; ++id) {
    FrameSet(*p1, id, Body(kFrameStanding));
    FrameSet(*p2, id, Body(kFrameStanding));
  }
  p2->x = 280;  // boxes touching at 260
  TickDriver driver(slots, input);
  driver.hitResolve = [this] { HitResolve(*context, *p1, *p2); };
  driver.bodyPush = [this] { BodyPush(*p1, *p2); };
  driver.Tick(TickInput{kInputRight, 0});
  ASSERT_EQ(p1->action, kActionWalkForward);
  ASSERT_EQ(p1->vx, 2.0);
  // The walk of 2 is shared: both move 1.
  EXPECT_EQ(p1->x, 241);
  EXPECT_EQ(p2->x, 281);
  driver.Tick(TickInput{kInputRight, 0});
  EXPECT_EQ(p1->x, 242);
  EXPECT_EQ(p2->x, 282);
}

}  // namespace
