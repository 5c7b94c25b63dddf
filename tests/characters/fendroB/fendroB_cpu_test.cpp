// FendroB plays with fendro's computer player, its flight rules bound to
// the levitation: a few passes over scripted draws at each level give the
// shared player's input and take its draws, the hover's rules only while
// fendroB levitates; over computer fights it gives only that player's
// codes, and fendroB starts moves from those its selection knows.
#include <gtest/gtest.h>

#include <set>

#include "support/cpu_pass_rig.h"
#include "fendroB_rig.h"

namespace {

using FendroBCpuTest = CpuPassTest<FendroBRig>;

// The hover's rules follow the levitation, never the drain count beside it:
// hovering close by, the roll of A comes first; with the levitation over,
// the ground rules' neutral chance and jump plan are drawn instead.
TEST_F(FendroBCpuTest, TheHoverRulesFollowTheLevitation) {
  for (int32_t levitating : {1, 0, -1}) {
    SCOPED_TRACE(testing::Message() << "levitating " << levitating);
    Fresh(1, 80);
    P1().action = F::kHover;
    P1().y = -40;
    P1().levitating = levitating;
    P1().levitateTick = 1;
    RandomScript(kQuietGuard + (levitating > 0 ? Draws{{30, 1000}} : Draws{{99, 100}, {500, 1000}, {99, 100}}));
    P1().CpuThink();
    ExpectAllDrawn();
    EXPECT_EQ(Buttons(), levitating > 0 ? "A" : "");
    EXPECT_EQ(P1().command, CommandNone);
  }
}

// The codes of a long computer fight: every one fendro's player gives, and
// fendroB reaches moves of its own families from them.
TEST_F(FendroBCpuTest, AComputerFightGivesOnlyTheSharedPlayersCodes) {
  const std::set<int> allowed = {0,  1,  10,  11,  12,  20,  21,  22,  30,  31,  32,  40,  41, 52,
                                 70, 71, 72, 95, 99, 100, 101, 102, 112, 120, 121, 122, 132};
  const std::set<int> seen = ComputerFightCodes(12000, 7, true);
  for (int code : seen) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GE(seen.size(), 10u);
  EXPECT_TRUE(seen.count(10) || seen.count(11) || seen.count(12));
}

}  // namespace
