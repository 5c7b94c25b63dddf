// Jask plays with quenda's computer player: a few of its passes over
// scripted draws, on jask, give the input and take the draws the shared
// player's rules say; over computer fights it gives only that player's
// codes, and jask acts on those its selection knows.
#include <gtest/gtest.h>

#include <set>

#include "characters/jask/jask_rig.h"

namespace jask_test {
namespace {

class JaskCpuTest : public JaskRig {
 protected:
  JaskCpuTest() { withData = false; }
  // Fresh characters read by the player: level 1, player 1 at 240 facing
  // right with the opponent 160 ahead, a walk to the right running.
  void Reset() {
    FightersUnloaded();
    Level(1);
    Place(160);
    P1().cpuTimerA = 1000;
  }
};

TEST_F(JaskCpuTest, ThePassesGiveTheSharedPlayersInputAndDraws) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Reset();
    Level(level);
    {
      SCOPED_TRACE("the guard intent, the pass ending at the opponent's get-up");
      Enter(P2(), kActionGetUp);
      for (int value : {25 * level - 1, 25 * level}) {
        Draws draws = kQuietGuard;
        draws[0].value = value;
        Think(draws);
        EXPECT_EQ(P1().backTimer, value < 25 * level ? 60 : 0) << value;
        ExpectInput("", 0, 0, CommandNone);
      }
      Enter(P1(), 200);
      Think(Draws{{999, 1000}, {1999, 2000}, {40 * level - 1, 1000}});
      EXPECT_EQ(P1().backTimer, 60);
    }
    {
      SCOPED_TRACE("hit: a plan, a side and the recovery on D");
      Reset();
      Level(level);
      Place(100);
      Enter(P1(), 60);
      Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {0, 240}, {99, 320}});
      EXPECT_EQ(P1().cpuPlan, 3);
      ExpectInput("D", -1, 0, CommandNone);
    }
  }
}

TEST_F(JaskCpuTest, AComputerFightGivesOnlyTheSharedPlayersCodes) {
  PlaceholderFighters();
  context->viewRect = {160, 0, 480, 240};
  const std::set<int> allowed = {0,  1,  10, 11, 12, 20, 21,  22,  30,  31,  32,  40,
                                 41, 42, 52, 95, 99, 120, 121, 122, 130, 131, 132};
  const std::set<int> given = ComputerFightCodes(8000, 7, true);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(given.size(), 6u) << "the computer used its commands";
}

}  // namespace
}  // namespace jask_test
