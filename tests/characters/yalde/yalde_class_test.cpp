// Yalde's class: verdo's reset over yalde's fields, the common states as
// yalde plays them, and the cut-in's latch kept out of the fight's digest.
#include <gtest/gtest.h>

#include "character/fight_state.h"
#include "characters/yalde/yalde_rig.h"

namespace yalde_test {
namespace {

class YaldeClassTest : public YaldeRig {};

TEST_F(YaldeClassTest, TheResetClearsTheOwnFieldsAndOnlyTheDrawingLatchStaysOutOfTheDigest) {
  CharacterYalde& c = P1();
  const uint64_t clean = FightStateHash(c);
  c.projectileOut = 1;
  EXPECT_NE(FightStateHash(c), clean);
  c.projectileOut = 0;
  c.cutInHiding = 1;
  EXPECT_EQ(FightStateHash(c), clean) << "the latch only shows the gauges again";
  c.projectileOut = 1;
  SharedFieldsDirty(c);
  c.FightReset();
  EXPECT_EQ(c.projectileOut, 0);
  EXPECT_EQ(c.cutInHiding, 0);
  ExpectSharedFieldsClean(c);
}

TEST_F(YaldeClassTest, TheCommonStatesTakeYaldesNumbers) {
  // The back jump leaves at frame 2, the others at 3; all fall from 4.
  struct Case {
    uint16_t id;
    uint16_t takeoff;
  } jumps[] = {{kActionJumpUp, 3}, {kActionJumpForward, 3}, {kActionJumpBack, 2}};
  for (const Case& k : jumps) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    ASSERT_TRUE(RunToFrame(k.takeoff));
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, -2.3);
    ASSERT_TRUE(RunToFrame(4));
    const double vy = P1().vy;
    EXPECT_DOUBLE_EQ(vy, -2.3) << "no gravity before frame 4";
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, vy + 0.045);
  }
  // A landing stands up through 7; with down held it crouches.
  Start(kActionLanding);
  RunWhile(kActionLanding);
  EXPECT_EQ(P1().action, kActionStandUp);
  // The air heat release flashes on its first pass only and plays its last
  // two frames four times in all before it falls.
  Start(kActionHeatReleaseAir, 240, -100);
  P1().heat = 1000;
  RequestsFromHere();
  RunWhile(kActionHeatReleaseAir, 600);
  EXPECT_EQ(P1().action, kActionFall);
  int flashes = 0;
  for (const Request& r : SoundEffectsHere()) flashes += r.id == 18;
  EXPECT_EQ(flashes, 1);
  EXPECT_DOUBLE_EQ(P1().ay, 0.035);
}

}  // namespace
}  // namespace yalde_test
