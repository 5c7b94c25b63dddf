// Welta's specials played through on the class rig: how each one ends.
#include <gtest/gtest.h>

#include <vector>

#include "welta_rig.h"

namespace {

class WeltaSpecialsTest : public WeltaRig {
 protected:
  void SetUp() override {
    WeltaRig::SetUp();
    Fighters(ProfileSequences());
    SpawnsRecord();
  }
  // Player 1 into `id` with the gauges given, the spawns and requests
  // counted from here.
  void Begin(uint16_t id, double heat = 0) {
    Start(id);
    P1().heat = heat;
    SpawnsFromHere();
    RequestsFromHere();
  }
};

// The ground specials end in the stand as they are: an opponent who crossed
// over during one is faced by the stand's own control on the next tick, not
// by the special's last one.
TEST_F(WeltaSpecialsTest, TheGroundSpecialsEndInTheStandWithoutTurning) {
  for (uint16_t id : {250, 251, 263, 264, 265, 266, 267}) {
    SCOPED_TRACE(id);
    Begin(id, 1000);
    Run(1);
    ASSERT_EQ(P1().action, id);
    P2().x = P1().x - 40;  // over to welta's back
    RunWhile(id, 200);
    ASSERT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().frame, 0);
    EXPECT_EQ(P1().facing, 1) << "the special's end leaves the facing alone";
    Run(1);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().facing, -1) << "the stand turns welta round";
  }
}

}  // namespace
