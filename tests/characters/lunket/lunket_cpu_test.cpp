// Lunket plays with quenda's computer player: a pass over scripted draws
// gives the input and takes the draws the shared player's rules say; over
// computer fights it gives only that player's codes, and lunket never
// reaches the moves those codes cannot call.
#include <gtest/gtest.h>

#include <set>

#include "characters/lunket/lunket_rig.h"

namespace lunket_test {
namespace {

class LunketCpuTest : public LunketRig {
 protected:
  LunketCpuTest() { withData = false; }
  // Fresh characters read by the player: player 1 at 240 facing right with
  // the opponent 160 ahead, a walk to the right running.
  void Reset(int level) {
    FightersUnloaded();
    Level(level);
    Place(160);
    P1().cpuTimerA = 1000;
  }
};

TEST_F(LunketCpuTest, ThePassesGiveTheSharedPlayersInputAndDraws) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Reset(level);
    // The guard intent; the pass ends at the opponent's get-up.
    Enter(P2(), kActionGetUp);
    for (int value : {25 * level - 1, 25 * level}) {
      Draws draws = kQuietGuard;
      draws[0].value = value;
      Think(draws);
      EXPECT_EQ(P1().backTimer, value < 25 * level ? 60 : 0) << value;
      ExpectInput("", 0, 0, CommandNone);
    }
    // Hit: a plan, a side and the recovery on D.
    Reset(level);
    Place(100);
    Enter(P1(), 60);
    Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {0, 240}, {99, 320}});
    EXPECT_EQ(P1().cpuPlan, 3);
    ExpectInput("D", -1, 0, CommandNone);
  }
}

TEST_F(LunketCpuTest, AComputerFightGivesOnlyTheSharedPlayersCodesAndNoSuperOutsideThem) {
  context->viewRect = {160, 0, 480, 240};
  // Both held at level 3, where every code lunket knows calls its move.
  std::set<uint16_t> actions;
  driver.afterActionRun = [&] {
    for (int side = 0; side < 2; ++side) {
      L(side).auraLevel = 3;
      L(side).auraTime = CharacterLunket::kAuraTimeFull;
      actions.insert(L(side).action);
    }
  };
  const std::set<int> allowed = {0,  1,  10, 11, 12, 20, 21,  22,  30,  31,  32,  40,
                                 41, 42, 52, 95, 99, 120, 121, 122, 130, 131, 132};
  const std::set<int> given = ComputerFightCodes(8000, 7, true);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(given.size(), 6u) << "the computer used its commands";
  for (uint16_t id : actions) {
    EXPECT_FALSE((id >= 300 && id <= 311) || (id >= 315 && id <= 318)) << id << " has no code of the computer's";
  }
}

}  // namespace
}  // namespace lunket_test
