// FendroB's sub-objects stepped through the class on their own (the walk,
// then the framework's move) or through the tick: the spirit launched by
// its move's follow-up, the grabbing ghost's catch and drop, the shards'
// flight and bounces, the stampede's runners at the edges, the air supers'
// companions, the secret scene's first shape, and the fire columns
// marching across the stage.
#include <gtest/gtest.h>

#include <cmath>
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

// The ghost that hits turns to its catch (frame 37) at once, still, with
// the catch's cry; the next tick it takes the opponent into the held pose
// and, spent, fades. It holds it to the end of its sequence, then lets it
// fall from the top of the screen (y -480) above fendroB, wherever the
// ghost was. Guarded, it fades from frame 40 and never takes hold.
TEST_F(FendroBObjectsTest, TheGhostCatchesOnAHitAndDropsTheOpponentFromTheTop) {
  struct Row {
    const char* name;
    int32_t contact;
    double x;
    int8_t facing;
  } rows[] = {
      {"hit", 3, 150.7, 1},
      {"hit, fendroB facing left", 3, 470, -1},
      {"guarded", 2, 150, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start(kActionStand, row.x, 0, row.facing);
    Enter(P2(), kActionStand);
    P2().x = 320;
    const int slot = ObjectPut(F::kGhostObject, 300, -38, row.facing);
    Obj(slot).frame = 10;
    Obj(slot).vx = 0.5;
    Obj(slot).hitResult = row.contact;
    Run(1);
    const bool caught = row.contact == 3;
    EXPECT_EQ(Obj(slot).frame, caught ? 37 : 40);
    EXPECT_EQ(Obj(slot).vx, 0);
    EXPECT_EQ(Voiced(1, F::kVoiceGhost), caught);
    Run(1);
    EXPECT_EQ(P2().action == F::kHeldGhost, caught);
    int ticks = 2;
    while (Live(slot) && ticks < 400) {
      if (caught) {
        ASSERT_EQ(P2().action, F::kHeldGhost) << ticks;
      }
      Run(1);
      ++ticks;
    }
    ASSERT_FALSE(Live(slot));
    if (caught) {
      EXPECT_EQ(P2().action, kActionKnockDown);
      EXPECT_EQ(P2().x, row.x);
      EXPECT_EQ(P2().y, -480);
      EXPECT_EQ(P2().vx, 0);
      EXPECT_EQ(P2().vy, 0);
    } else {
      EXPECT_EQ(P2().action, kActionStand);
      EXPECT_EQ(P2().x, 320);
      EXPECT_EQ(P2().y, 0);
    }
  }
}

// Each shard leaves at 3.6 along its angle (forward, -35, -60 or -85
// degrees) and holds its first frame while it flies.
TEST_F(FendroBObjectsTest, EachShardFliesAlongItsAngle) {
  struct Row {
    uint16_t id;
    double degrees;
  } rows[] = {{444, 0}, {447, 0}, {448, -35}, {449, -60}, {450, -60}, {451, -85}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    RingEmpty();
    const int slot = ObjectPut(row.id, 300, -100);
    const double a = row.degrees * 0.017453288888888889;
    ObjectStep(7);
    const SubObject& o = Obj(slot);
    EXPECT_EQ(o.hitsLeft, 1);
    EXPECT_EQ(o.frame, 0);
    EXPECT_NEAR(o.vx, std::cos(a) * 3.6, 1e-12);
    EXPECT_NEAR(o.vy, std::sin(a) * 3.6, 1e-12);
    EXPECT_NEAR(o.x, 300 + 7 * std::cos(a) * 3.6, 1e-9);
    EXPECT_NEAR(o.y, -100 + 7 * std::sin(a) * 3.6, 1e-9);
  }
}

// A shard that touches anything springs back and up (-0.9, -2.7) under
// 0.045 a tick; on the ground it bounces at half its speed, seen through,
// and its second landing ends it. One that touches nothing is gone past
// the stage's edge.
TEST_F(FendroBObjectsTest, AShardBouncesOffWhatItTouchesAndGoesOnItsSecondLanding) {
  for (int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    RingEmpty();
    const int slot = ObjectPut(444, 300, -60, facing);
    ObjectStep(1);
    SubObject& o = Obj(slot);
    const double x = o.x;
    o.hitResult = 1;
    ObjectStep(1);
    EXPECT_EQ(o.frame, 1);
    EXPECT_DOUBLE_EQ(o.vx, -0.9);
    EXPECT_DOUBLE_EQ(o.vy, -2.7);
    EXPECT_DOUBLE_EQ(o.x, x - 0.9 * facing);
    EXPECT_DOUBLE_EQ(o.y, -62.7);
    int landings = 0;
    bool endedOnTheGround = false;
    for (int tick = 0; tick < 600 && Live(slot); ++tick) {
      const double y = o.y;
      const double vy = o.vy;
      ObjectStep(1);
      if (!Live(slot)) {
        endedOnTheGround = y + vy + 0.045 > 0;
        break;
      }
      if (o.blendMode == 1 && landings == 0) {
        ++landings;
        EXPECT_DOUBLE_EQ(o.vy, -0.5 * (vy + 0.045));
        EXPECT_DOUBLE_EQ(o.y, o.vy);
      }
      EXPECT_NE(o.frame, 0);
    }
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(Live(slot));
    EXPECT_TRUE(endedOnTheGround);
  }

  RingEmpty();
  const int slot = ObjectPut(444, 600, -60);
  const int steps = ObjectStepsWhile(slot, 100);
  EXPECT_FALSE(Live(slot));
  // 600 + 20 x 3.6 is the first place past 670; the next step sees it.
  EXPECT_EQ(steps, 21);
}

// The stampede's runners come from the edge the spawner names by its own
// facing, 8 further out for each round of fendroB's move, then the draw of
// 0 to 19 and 20 more, and stand 4 less a draw of 0 to 3 off the ground;
// the first runner takes its speed from a third draw at once.
TEST_F(FendroBObjectsTest, TheStampedeComesFromTheEdgeItsSpawnerNames) {
  struct Row {
    uint16_t spawner;
    int8_t facing;
    bool fromLeft;
  } rows[] = {
      {F::kSpawnerFront, -1, true},
      {F::kSpawnerFront, 1, false},
      {F::kSpawnerBehind, 1, true},
      {F::kSpawnerBehind, -1, false},
  };
  context->viewRect = {100, 0, 420, 240};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.spawner << " facing " << int{row.facing});
    Start(kActionStand);
    P1().actionVarB = 3;
    ObjectPut(row.spawner, 0, 0, row.facing, 1);
    RandomScript({{7, 20}, {3, 4}, {10, 20}});
    ObjectStep(1);
    ExpectAllDrawn();
    const std::vector<int> runners = Objects(F::kRunnerFirst, F::kRunnerLast);
    ASSERT_EQ(runners.size(), 1u);
    const SubObject& r = Obj(runners[0]);
    const int8_t runs = row.fromLeft ? 1 : -1;
    EXPECT_EQ(r.action, F::kRunnerFirst);
    EXPECT_EQ(r.facing, runs);
    EXPECT_DOUBLE_EQ(r.vx, 0.8);
    const double from = row.fromLeft ? 100 - 24 - 7 - 20 : 420 + 24 + 7 + 20;
    EXPECT_DOUBLE_EQ(r.x, from + 0.8 * runs);
    EXPECT_EQ(r.y, 1);
  }
  context->viewRect = {};
}

// The air supers' companion goes round fendroB by fendroB's frames 7 to
// 17, in front or behind it, and is let go on frame 17: a flash where it
// is, then down and forward at 2 a tick until it meets the ground, where
// it turns into its burst (the fire column at level 3). It reads fendroB's
// frame as fendroB's own step of the tick left it, so with fendroB at
// (240, -100) frame 17 holds it at (260, -98) before the moves of ticks 51
// to 53, and it lands 48 ticks later, on tick 102.
TEST_F(FendroBObjectsTest, TheCompanionGoesRoundFendroBThenPlungesAndBursts) {
  struct Orbit {
    int dx;
    int dy;
    int layer;
  };
  static constexpr Orbit kOrbit[11] = {
      {32, -21, 1}, {23, -60, 0}, {19, -78, 0}, {16, -80, 0}, {15, -81, 0}, {-3, -96, 0},
      {-33, -84, 0}, {-35, -81, 0}, {-36, -76, 0}, {52, -38, 1}, {20, 2, 1},
  };
  struct Row {
    uint16_t super;
    int8_t facing;
    uint16_t companion;
    uint16_t burst;
  } rows[] = {
      {317, 1, F::kCompanionFirst, F::kCompanionBurst},
      {318, -1, F::kCompanionMiddle, F::kCompanionMiddleBurst},
      {319, 1, F::kCompanionLast, F::kColumn},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.super);
    Start(row.super, 240, -100, row.facing);
    P2().x = 240 + 200 * row.facing;
    P1().power = 3000;
    Run(18);
    EXPECT_TRUE(Objects(row.companion).empty());
    Run(1);
    ASSERT_EQ(Objects(row.companion).size(), 1u);
    const int slot = Objects(row.companion)[0];
    const SubObject& o = Obj(slot);
    for (int tick = 20; tick <= 50; ++tick) {
      Run(1);
      if (P1().frame < 7) continue;
      const Orbit& at = kOrbit[P1().frame - 7];
      ASSERT_EQ(o.x, 240 + at.dx * row.facing) << tick;
      ASSERT_EQ(o.y, -100 + at.dy) << tick;
      ASSERT_EQ(o.layer, at.layer) << tick;
    }
    Run(1);
    ASSERT_EQ(Objects(F::kCompanionFlash).size(), 1u);
    const SubObject& flash = Obj(Objects(F::kCompanionFlash)[0]);
    EXPECT_EQ(flash.x, 240 + 20 * row.facing);
    EXPECT_EQ(flash.y, -98);
    EXPECT_EQ(flash.movesInFreeze, 1);
    EXPECT_EQ(o.x, 240 + 22 * row.facing);
    EXPECT_EQ(o.y, -96);
    Run(2);
    EXPECT_EQ(o.x, 240 + 22 * row.facing);
    EXPECT_EQ(o.y, -96);
    Run(48);
    EXPECT_EQ(o.action, row.companion);
    EXPECT_EQ(o.y, 0);
    Run(1);
    EXPECT_EQ(Objects(F::kCompanionFlash).size() + Objects(row.companion).size(), 0u);
    EXPECT_EQ(o.action, row.burst);
    EXPECT_EQ(o.x, 240 + 118 * row.facing);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.frame, 0);
    EXPECT_EQ(o.hitsLeft, 0);
  }

  // Struck before it is let go, fendroB loses its companion.
  Start(317, 240, -100);
  P1().power = 3000;
  Run(30);
  ASSERT_EQ(Objects(F::kCompanionFirst).size(), 1u);
  Enter(P1(), 60);
  Run(1);
  EXPECT_TRUE(Objects(F::kCompanionFirst).empty());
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
