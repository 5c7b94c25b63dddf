// Yalde plays with verdo's computer player, unchanged: over computer fights
// it gives only that player's codes, and yalde never starts its secret.
#include <gtest/gtest.h>

#include <set>

#include "characters/yalde/yalde_rig.h"

namespace yalde_test {
namespace {

class YaldeCpuTest : public YaldeRig {
 protected:
  YaldeCpuTest() { withData = false; }
};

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
