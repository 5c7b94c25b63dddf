// Polv's class frame: a second fight with the same object starts clean, and
// a held polv's pose animates while its holder places it.
#include "characters/polv/character_polv.h"

#include <gtest/gtest.h>

#include "support/polv_rig.h"

namespace {

class CharacterPolvTest : public PolvRig {};

TEST_F(CharacterPolvTest, ASecondFightWithTheSameObjectStartsClean) {
  Fighters();
  CharacterPolv& c = P1();
  c.actionVarA = 1;
  c.actionVarB = 2;
  c.actionVarC = 3;
  c.debrisActive = 1;
  // Each slot gets a positive value (i + 1), so one slot that DataLoad leaves unreset makes its
  // sum nonzero and the streamed index names it.
  for (int i = 0; i < kSubObjectCount; ++i) c.objectVarA[i] = c.objectVarB[i] = c.objectVarC[i] = i + 1;
  for (int i = 0; i < kGrabPointCount; ++i) c.grabPointX[i] = c.grabPointY[i] = 99;
  c.DataLoad();
  // All four were set positive, so a zero sum shows DataLoad cleared every one.
  EXPECT_EQ(c.actionVarA + c.actionVarB + c.actionVarC + c.debrisActive, 0);
  for (int i = 0; i < kSubObjectCount; ++i) {
    ASSERT_EQ(c.objectVarA[i] + c.objectVarB[i] + c.objectVarC[i], 0) << i;
  }
  for (int i = 0; i < kGrabPointCount; ++i) {
    // The grab points are not zeroed: DataLoad restores them from the profile, overwriting the
    // 99s.
    EXPECT_EQ(c.grabPointX[i], kPolvProfile.grabPoints[i].x) << i;
    EXPECT_EQ(c.grabPointY[i], kPolvProfile.grabPoints[i].y) << i;
  }
}

TEST_F(CharacterPolvTest, AHeldPolvAnimatesInPlace) {
  Fighters();
  for (uint16_t held : {uint16_t{103}, uint16_t{107}, uint16_t{113}}) {
    SCOPED_TRACE(held);
    CharacterPolv& c = P1();
    Enter(c, held);
    // Nonzero velocities are set before running so the test can show they are cleared, not
    // applied, while the frame still steps.
    c.vx = 1;
    c.vy = -1;
    driver.players = 1;
    Run(4);
    EXPECT_EQ(c.action, held);
    EXPECT_EQ(c.frame, 1) << "its frames step";
    EXPECT_EQ(c.vx, 0);
    EXPECT_EQ(c.vy, 0);
  }
}

}  // namespace
