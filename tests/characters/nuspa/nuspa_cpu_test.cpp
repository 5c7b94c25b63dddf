// Nuspa's computer player is quenda's, installed as it is: passes with
// scripted draws at each level give the inputs and take the draws quenda's
// rules do, on nuspa's fields; and what it gives starts only nuspa's moves
// (the fight test checks the codes over whole fights).
#include <gtest/gtest.h>

#include "characters/nuspa/nuspa_rig.h"

namespace nuspa_test {
namespace {

class NuspaCpuTest : public NuspaRig {
 protected:
  // The computer player reads fields only: no data is needed.
  void SetUp() override {
    NuspaRig::SetUp();
    Reset();
  }
  void Reset() {
    FightersUnloaded();
    Place(160);
    P1().cpuTimerA = 1000;
  }
};

TEST_F(NuspaCpuTest, TheGuardIntentByLevel) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Reset();
    Level(level);
    // The pass ends right after the guard intent while the opponent gets up.
    Enter(P2(), kActionGetUp);
    struct Case {
      const char* name;
      uint16_t action;
      bool airborne;
      int draw;       // which of the three draws decides
      int threshold;  // the first value that does not hold back
    } cases[] = {
        {"ground", 0, false, 0, 25 * level},
        {"air", 9, true, 0, 55 * level},
        {"plain", 0, false, 1, 8 * level},
        {"attacking", 200, false, 2, 40 * level},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Enter(P1(), c.action);
      P1().y = c.airborne ? -60 : 0;
      for (int value : {c.threshold - 1, c.threshold}) {
        Draws draws = kQuietGuard;
        draws[c.draw].value = value;
        Think(draws);
        EXPECT_EQ(P1().backTimer, value < c.threshold ? 60 : 0) << value;
        ExpectInput("", 0, 0, CommandNone);
      }
    }
  }
}

TEST_F(NuspaCpuTest, AQuietPassAndOneThatEndsInTheTakeOff) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Reset();
    Level(level);
    Enter(P1(), kActionJumpForward);
    Think(kQuietGuard);
    ExpectInput("", 0, 0, CommandNone);
    Enter(P1(), kActionStand);
    Think(kQuietGuard + QuietTail(level));
    ExpectInput("", 1, 0, CommandNone);
  }
}

}  // namespace
}  // namespace nuspa_test
