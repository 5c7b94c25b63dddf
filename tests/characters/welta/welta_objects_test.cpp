// Welta's sub-objects: their life cycles by id, the waves' drop and impact,
// the rain's first piece leaving the stage by either edge, the shards' fan
// read at any value of welta's counter, and the shot bursting on a guard.
#include <gtest/gtest.h>

#include <cmath>

#include "welta_rig.h"

namespace {

class WeltaObjectsTest : public WeltaRig {
 protected:
  void SetUp() override {
    WeltaRig::SetUp();
    Fighters(ProfileSequences());
    Start(kActionStand);
  }
};

// Each id put on its own with welta standing: how many steps it lives at
// most, and whether it is still there after them (the attached pieces go
// at once when welta is not in their move).
TEST_F(WeltaObjectsTest, LifeCyclesById) {
  struct Case {
    uint16_t id;
    int steps;
    bool lives;
  } cases[] = {
      {403, 20, false},  // one pass
      {404, 20, false},
      {406, 20, true},  // loops until it leaves the stage or touches
      {409, 20, false},
      {418, 40, false},  // one pass once welta is out of the burst
      {420, 1, false},   // attached to its normal
      {424, 1, false},
      {426, 20, false},
      {427, 30, false},
      {429, 30, false},
      {431, 20, false},
      {432, 1, false},  // attached to the secret super
      {433, 1, false},
      {436, 1, false},
      {439, 1, false},
      {442, 1, false},
      {448, 20, false},
      {440, 20, false},
      {441, 20, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    RingEmpty();
    const int slot = ObjectPut(k.id, 300, -50);
    ObjectStep(k.steps);
    EXPECT_EQ(Live(slot) && Obj(slot).action == k.id, k.lives);
  }
}

// The wave rises and stops, plays twice, drops and lands: its impact falls
// 50, 125 or 200 pixels ahead. Hit while rising, it vanishes.
TEST_F(WeltaObjectsTest, TheWavesDropAndStrikeAhead) {
  const int ahead[3] = {50, 125, 200};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(400 + k);
    RingEmpty();
    const int slot = ObjectPut(static_cast<uint16_t>(400 + k), 300, -40);
    ObjectStepsWhile(slot, 400, 400 + k);
    for (int i = 0; i < 400 && Objects(403).empty(); ++i) ObjectStep();
    ASSERT_EQ(Objects(403).size(), 1u);
    const SubObject& impact = Obj(Objects(403)[0]);
    EXPECT_DOUBLE_EQ(impact.x, 300 + ahead[k]);
    EXPECT_DOUBLE_EQ(impact.y, 0);
  }
  RingEmpty();
  const int rising = ObjectPut(402, 300, -40);
  ObjectStep(3);
  P1().action = 51;
  ObjectStep();
  EXPECT_FALSE(Live(rising));
}

// The super's first piece flies away from its facing side: it leaves by
// whichever edge it reaches.
TEST_F(WeltaObjectsTest, TheRainsFirstPieceLeavesTheStage) {
  for (int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    RingEmpty();
    const int slot = ObjectPut(415, facing == 1 ? -40 : 660, -100, facing);
    EXPECT_LT(ObjectStepsWhile(slot, 100, 415), 20);
    EXPECT_FALSE(Live(slot));
  }
}

// Each shard takes the angle at welta's counter, read within the fan's six
// places, and moves the counter on by one.
TEST_F(WeltaObjectsTest, TheShardsReadTheFanAtAnyCount) {
  const double angles[6] = {-2.4434604444444448, -2.879792666666667, -2.9670591111111113,
                            2.4434604444444448,  2.879792666666667,  2.9670591111111113};
  struct Case {
    int32_t count;
    int angle;
    int32_t after;
  } cases[] = {{0, 0, 1}, {5, 5, 0}, {7, 1, 8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    RingEmpty();
    P1().actionVarA = k.count;
    const int slot = ObjectPut(430, 300, -60);
    ObjectStep();
    EXPECT_EQ(P1().actionVarA, k.after);
    EXPECT_DOUBLE_EQ(Obj(slot).vx, 3.0 * std::cos(angles[k.angle]) + 0.025);
    // Above its aim (45 over the opponent's feet), it turns down.
    EXPECT_DOUBLE_EQ(Obj(slot).vy, 3.0 * std::sin(angles[k.angle]) + 0.015);
  }
}

TEST_F(WeltaObjectsTest, TheShotBurstsOnAGuardAndSlows) {
  RingEmpty();
  const int slot = ObjectPut(406, 300, -63);
  ObjectStep(40);
  EXPECT_NEAR(Obj(slot).vx, 3.0 - 40 * 0.025, 1e-9);
  ObjectStep(80);
  EXPECT_DOUBLE_EQ(Obj(slot).vx, 1.2);
  Obj(slot).hitResult = 2;
  ObjectStep();
  EXPECT_EQ(Obj(slot).action, 409);
  EXPECT_EQ(Obj(slot).hitsLeft, 0);
}

}  // namespace
