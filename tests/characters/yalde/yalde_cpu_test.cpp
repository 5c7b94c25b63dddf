// Yalde plays with verdo's computer player, unchanged: passes over scripted
// draws at each level give the input and take the draws verdo's rules do,
// on yalde's fields; a dash plan keeps tapping forward while yalde is free,
// since yalde's own dash is not the run the plan waits for, until a hit
// ends it; over computer fights it gives only that player's codes, and
// yalde never starts its secret.
#include <gtest/gtest.h>

#include <set>

#include "characters/yalde/yalde_rig.h"

namespace yalde_test {
namespace {

class YaldeCpuTest : public YaldeRig {
 protected:
  YaldeCpuTest() { withData = false; }
  // Player 1 at 240 facing right with the opponent 200 ahead, a walk to the
  // right running, at `level`.
  void Reset(int level) {
    FightersUnloaded();
    Level(level);
    Place(200);
    P1().cpuTimerA = 1000;
  }
};

TEST_F(YaldeCpuTest, PassesOfEachLevelByTheirDraws) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    {
      SCOPED_TRACE("the guard intent holds back; nothing while the opponent gets up");
      Reset(level);
      Enter(P2(), kActionGetUp);
      Draws draws = kQuietGuard;
      draws[0].value = 25 * level - 1;
      Think(draws);
      EXPECT_EQ(P1().backTimer, 60);
      ExpectInput("", 0, 0, CommandNone);
    }
    {
      SCOPED_TRACE("a quiet pass walks on");
      Reset(level);
      Think(kQuietGuard + QuietTail(level));
      ExpectInput("", 1, 0, CommandNone);
      EXPECT_EQ(P1().cpuPlan, 0);
    }
    {
      SCOPED_TRACE("a projectile from afar: a code yalde starts nothing on");
      Reset(level);
      Think(kQuietGuard + Draws{{0, 100}, {555, 1000}});
      ExpectInput("", 0, 0, 10);
    }
    {
      SCOPED_TRACE("a dash plan taps forward while yalde is free");
      Reset(level);
      P1().cpuPlan = 6;
      Think(kQuietGuard);
      ExpectInput("", 0, 0, CommandDoubleTapRight);
      EXPECT_EQ(P1().cpuPlan, 6);
    }
    {
      SCOPED_TRACE("in yalde's own dash the plan waits and the pass goes on");
      Reset(level);
      P1().cpuPlan = 6;
      Enter(P1(), CharacterYalde::kDash);
      P1().hitResult = 3;
      // The dash marks itself connected: the follow-up chance is drawn, and
      // at level 4, where it holds, the roll no row of the dash takes.
      Draws followUp = {{99, 100}};
      if (level == 4) followUp.push_back({999, 1000});
      Think(kQuietGuard + followUp + QuietTail(level));
      ExpectInput("", 1, 0, CommandNone);
      EXPECT_EQ(P1().cpuPlan, 6);
    }
    {
      SCOPED_TRACE("a hit ends the plan: a side and the recovery on D, by height then distance");
      Reset(level);
      P1().cpuPlan = 6;
      Enter(P1(), 60);
      Think(kQuietGuard + Draws{{8 * level, 100}, {49, 100}, {0, 240}, {99, 320}});
      EXPECT_EQ(P1().cpuPlan, 0);
      ExpectInput("D", -1, 0, CommandNone);
    }
  }
}

TEST_F(YaldeCpuTest, AComputerFightGivesOnlyTheSharedPlayersCodes) {
  PlaceholderFighters();
  context->viewRect = {160, 0, 480, 240};
  const std::set<int> allowed = {0,  1,  10, 11, 12,  20,  21,  22,  30,  31,  32,  40, 41,
                                 42, 52, 90, 99, 100, 101, 102, 103, 110, 111, 112, 121};
  const std::set<int> given = ComputerFightCodes(8000, 7, true);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(given.size(), 6u) << "the computer used its commands";
}

}  // namespace
}  // namespace yalde_test
