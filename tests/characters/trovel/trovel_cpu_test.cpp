// Trovel's computer player is dolvek's. Driven by a replay stream of chosen
// words, a pass gives its command with exactly the draws its rules make, on
// trovel's fields; every code it can give starts a move of trovel's; and
// over a computer fight on the placeholder data it gives no other code.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/trovel/trovel_rig.h"

namespace {

using namespace trovel_test;
using namespace trovel;

class TrovelCpuTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    FightersUnloaded();
    for (CharacterBase* c : slots) c->cpuControlled = 1;
  }
};

// Out of a standing just guard near the opponent, hot: the EX special by a
// chance of 4 a level, else the EX quarter circle by 2 a level.
TEST_F(TrovelCpuTest, OutOfAJustGuardByLevel) {
  struct Case {
    int level;
    Draws draws;
    int16_t command;
  } cases[] = {
      {1, {{3, 100}}, 32},
      {2, {{8, 100}, {3, 100}}, 12},
      {3, {{11, 100}}, 32},
      {4, {{16, 100}, {7, 100}}, 12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Level(k.level);
    Place(90);
    P1().action = kActionJustGuardStand;
    P1().frameTimer = 6;
    P1().heat = 600;
    Think(kQuietGuard + k.draws);
    EXPECT_EQ(P1().command, k.command);
    EXPECT_EQ(Buttons(), "");
  }
}

// Every code the player writes starts a move of trovel's in a situation
// that allows it; D pressed by the player serves only its air recovery.
TEST_F(TrovelCpuTest, TrovelActsOnEveryCodeItsPlayerGives) {
  Fighters(TrovelSequences());
  struct Case {
    int16_t command;
    int16_t power;
    double heat;
    uint16_t action;
    int32_t hitResult;
    int32_t life;
    int started;
  } cases[] = {
      {0, 0, 0, 0, 0, 9999, kActionBackStep},
      {1, 0, 0, 0, 0, 9999, kActionForwardDash},
      {10, 0, 0, 0, 0, 9999, kHopA},
      {11, 0, 0, 0, 0, 9999, kHopB},
      {12, 0, 500, 0, 0, 9999, kHopEx},
      {20, 0, 0, 0, 0, 9999, kLeapA},
      {21, 0, 0, 0, 0, 9999, kLeapB},
      {22, 0, 500, 0, 0, 9999, kLeapEx},
      {30, 0, 0, 0, 0, 9999, kSpinA},
      {31, 0, 0, 0, 0, 9999, kSpinB},
      {32, 0, 500, 0, 0, 9999, kSpinEx},
      {52, 0, 500, 200, 3, 9999, kActionHeatRelease},
      {92, 3000, 0, 0, 0, 3000, kSecretSuper},
      {100, 1000, 0, 0, 0, 9999, 300},
      {101, 2000, 0, 0, 0, 9999, 301},
      {102, 3000, 0, 0, 0, 9999, 302},
      {110, 1000, 0, 0, 0, 9999, 303},
      {111, 2000, 0, 0, 0, 9999, 304},
      {112, 3000, 0, 0, 0, 9999, 305},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    SelectSituation s;
    s.command = k.command;
    s.power = k.power;
    s.heat = k.heat;
    s.action = k.action;
    s.hitResult = k.hitResult;
    s.life = k.life;
    SituationPut(s);
    T().companionMode = kCompanionReady;
    T().shotObjectOut = 0;
    T().ActionSelect();
    EXPECT_EQ(T().action, k.started);
  }
}

TEST_F(TrovelCpuTest, TheCodesItGivesInAFight) {
  const std::set<int> allowed = {0,  1,  10, 11,  12,  20,  21,  22,  30,  31,  32,
                                 52, 92, 99, 100, 101, 102, 110, 111, 112};
  const std::set<int> given = ComputerFightCodes(6000, 7, true);
  for (int code : given) EXPECT_TRUE(allowed.count(code)) << code;
  EXPECT_GT(given.size(), 6u);
}

}  // namespace
