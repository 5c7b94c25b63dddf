// Yalde's supers and the secret super: the power paid at the first tick,
// the catches that lead into the follow-ups, the follow-up's place by the
// left wall, the leap's saved speed, freezes, flip and landing, and the
// secret's counter with the cut-in that hides the gauges and shows them
// again however it is left.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/yalde/yalde_rig.h"
#include "context/game_context.h"

namespace yalde_test {
namespace {

class YaldeSupersTest : public YaldeRig {};

TEST_F(YaldeSupersTest, ASuperPaysItsLevelAtItsFirstTickAndCatchesIntoItsFollowUp) {
  struct Case {
    uint16_t id;
    int16_t power;
    uint16_t catchFrame;
    uint16_t follow;
  } cases[] = {
      {300, 1000, 6, 301}, {302, 2000, 6, 303}, {304, 3000, 6, 305},
      {306, 1000, 12, 307}, {308, 2000, 12, 309}, {310, 3000, 12, 311},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    P1().power = k.power;
    Body();
    EXPECT_EQ(P1().power, 0);
    EXPECT_EQ(P1().freezeOpponent, 120);
    EXPECT_EQ(P1().hitsLeft, 1);
    P1().frame = k.catchFrame;
    P1().frameTimer = 1;
    P1().hitResult = 3;
    Body();
    EXPECT_EQ(P1().action, k.follow);
    EXPECT_EQ(P2().hitStop, 180);
    if (k.catchFrame == 12) {
      EXPECT_EQ(P2().action, 72);
    }
  }
  // Missed, the super plays out and stands, with nothing paid back.
  Start(300);
  P1().power = 1000;
  RunWhile(300);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().power, 0);
}

TEST_F(YaldeSupersTest, TheFollowUpPutsYaldeLeftOfTheOpponentFacingRight) {
  struct Case {
    double opponentX;
    double opponentAfter;
  } cases[] = {{20, 60}, {39.5, 79.5}, {40, 40}, {300, 300}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.opponentX);
    Start(301, 500, 0, -1);
    P2().x = k.opponentX;
    P2().facing = 1;
    P1().frame = 1;
    P1().frameTimer = 0;
    Body();
    EXPECT_EQ(P1().facing, 1);
    EXPECT_EQ(P2().facing, -1);
    EXPECT_DOUBLE_EQ(P2().x, k.opponentAfter);
    EXPECT_DOUBLE_EQ(P1().x, k.opponentAfter - 40);
    const SubObject& streak = OneObject(CharacterYalde::kStreakFirst);
    EXPECT_EQ(streak.facing, 1);
    EXPECT_DOUBLE_EQ(streak.x, std::trunc(P1().x));
  }
}

TEST_F(YaldeSupersTest, TheLeapSavesItsSpeedInHundredthsFreezesTheOpponentAndFlipsOff) {
  Start(312);
  P1().power = 1000;
  ASSERT_TRUE(RunToFrame(8));
  const double vx = P1().vx;
  const double vy = P1().vy;
  Run(1);
  EXPECT_EQ(P1().actionVarA, static_cast<int32_t>(vx * 100));
  EXPECT_EQ(P1().actionVarB, static_cast<int32_t>(vy * 100));
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P1().vx, 0);
  ASSERT_TRUE(RunToFrame(9));
  EXPECT_DOUBLE_EQ(P1().vx, P1().actionVarA * 0.01);
  EXPECT_DOUBLE_EQ(P1().vy, P1().actionVarB * 0.01);
  EXPECT_DOUBLE_EQ(P1().ay, 0.025);

  struct Case {
    const char* name;
    uint16_t frame;
    uint16_t timer;
    int32_t hitResult;
    int32_t freezes;
    uint16_t frameAfter;
    int16_t opponentStop;
    int32_t freezesAfter;
  } cases[] = {
      {"the first freeze", 12, 0, 1, 0, 12, 180, 1},
      {"no first freeze without a hit", 12, 0, 0, 0, 12, 0, 0},
      {"the second freeze", 16, 0, 2, 1, 16, 180, 2},
      {"no second freeze before the first", 16, 0, 2, 0, 16, 0, 0},
      {"frame 13 held", 13, 2, 0, 0, 13, 0, 0},
      {"frame 13 left on a hit", 13, 2, 1, 0, 14, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(312, 240, -100);
    P1().frame = k.frame;
    P1().frameTimer = k.timer;
    P1().hitResult = k.hitResult;
    P1().actionVarC = k.freezes;
    P2().hitStop = 0;
    Body();
    EXPECT_EQ(P1().frame, k.frameAfter);
    EXPECT_EQ(P2().hitStop, k.opponentStop);
    EXPECT_EQ(P1().actionVarC, k.freezesAfter);
  }
  // The back flip off an opponent struck at 16 releases it.
  Start(312, 240, -100);
  P1().frame = 17;
  P1().frameTimer = 2;
  P1().hitResult = 1;
  P2().hitStop = 180;
  Body();
  EXPECT_EQ(P1().frame, 18);
  EXPECT_EQ(P2().hitStop, 0);
  EXPECT_DOUBLE_EQ(P1().vx, -2.5);
  EXPECT_DOUBLE_EQ(P1().vy, -2.5);
  // Coming down on 30 or 31 lands on 32; the sequence ends crouching.
  Start(312, 240, -1);
  P1().frame = 31;
  P1().vy = 2;
  Body();
  EXPECT_EQ(P1().frame, 32);
  EXPECT_EQ(P1().y, 0);
  RunWhile(312);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(YaldeSupersTest, TheSecretCountersABlowOnItsGuardPointWithTheCutIn) {
  Start(CharacterYalde::kSecretSuper);
  P1().power = 3000;
  P1().life = 3000;
  Body();
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P1().freezeOpponent, 120);
  P1().frame = 6;
  P1().frameTimer = 1;
  P1().hitResult = kHitGuardPoint;
  Body();
  EXPECT_EQ(P1().action, CharacterYalde::kCutIn);
  EXPECT_EQ(P1().freezeOpponent, 160);
  EXPECT_EQ(P1().soundEffectRequest, 3);

  // Frame 1: the gauges and sub-objects hidden, the blow, the opponent in
  // 87, the two pictures.
  ASSERT_TRUE(RunToFrame(1));
  const int32_t life = P2().life;
  const int32_t damage = Damage(5000);
  Run(1);
  EXPECT_EQ(context->hudHideTimer, 30000);
  EXPECT_EQ(context->objectHideTimer, 30000);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(P2().action, kActionMarker);
  EXPECT_EQ(Objects(CharacterYalde::kCutInBack).size(), 1u);
  EXPECT_EQ(Objects(CharacterYalde::kCutInFront).size(), 1u);

  // Frame 3: shown again, the opponent thrown down from above.
  ASSERT_TRUE(RunToFrame(3));
  Run(1);
  EXPECT_EQ(context->hudHideTimer, 0);
  EXPECT_EQ(context->objectHideTimer, 0);
  EXPECT_EQ(P1().cutInHiding, 0);
  EXPECT_EQ(P2().action, 63);
  EXPECT_LT(P2().y, -600);
  EXPECT_DOUBLE_EQ(P2().knockbackX, 1.5);
}

TEST_F(YaldeSupersTest, TheCutInLeftBeforeFrameThreeShowsTheGaugesAtOnce) {
  Start(CharacterYalde::kCutIn);
  ASSERT_TRUE(RunToFrame(1));
  Run(1);
  ASSERT_EQ(context->hudHideTimer, 30000);
  ASSERT_EQ(P1().cutInHiding, 1);
  // Struck during the cut-in.
  Enter(P1(), 52);
  Run(1);
  EXPECT_EQ(context->hudHideTimer, 0);
  EXPECT_EQ(context->objectHideTimer, 0);
  EXPECT_EQ(P1().cutInHiding, 0);
  EXPECT_TRUE(Objects(CharacterYalde::kCutInBack, CharacterYalde::kCutInFront).empty());
  // The next fight's reset clears the latch too.
  P1().cutInHiding = 1;
  P1().FightReset();
  EXPECT_EQ(P1().cutInHiding, 0);
}

}  // namespace
}  // namespace yalde_test
