// Polv's normals and specials on the tick driver: when they strike, how
// they may be left, and the branches that decide what comes next (the lunge
// into the uppercut or the leap, the dives, the rebounds, the wall jumps).
// Player 1 runs alone; a stand-in for the hit resolution connects when a
// test asks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "support/polv_rig.h"

namespace {

using namespace polv;

class PolvMovesTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    Fighters();
    driver.players = 1;
    driver.hitResolve = [this] {
      CharacterPolv& a = P1();
      if (outcome != 0 && a.hitsLeft > 0 && a.hitResult == 0) {
        a.hitResult = outcome;
        --a.hitsLeft;
      }
    };
    context->viewRect = {100, -240, 420, 0};
  }
  void Start(uint16_t id, double x = 300.5, double y = 0, int8_t facing = 1) {
    CharacterPolv& c = P1();
    c.x = x;
    c.y = y;
    c.facing = facing;
    c.vx = c.vy = c.ay = 0;
    c.hitsLeft = 0;
    c.power = 0;
    c.heat = 0;
    c.airActions = 0;
    P2().x = x + 200 * facing;
    P2().y = 0;
    outcome = 0;
    soundEffects.clear();
    driver.ticks = 0;
    Enter(c, id);
  }
  bool RunTo(uint16_t id, int limit = 600, uint8_t keys = 0) {
    for (int i = 0; i < limit && P1().action != id; ++i) Run(1, keys);
    return P1().action == id;
  }
  int32_t outcome = 0;
};

TEST_F(PolvMovesTest, EachNormalStrikesOnItsFrame) {
  struct Case {
    uint16_t id;
    bool air;
    int tick;  // the tick on which the strike is armed (1 = the first)
    int16_t power;
    int sound;
    int16_t hits;
  } cases[] = {
      {kStandA, false, 4, 5, 21, 1},   {kCloseB, false, 7, 15, 20, 1},  {kFarB, false, 7, 15, 20, 1},
      {kStandC, false, 4, 35, 20, 2},  {kCrouchA, false, 4, 5, 21, 1},  {kCrouchB, false, 7, 13, 20, 1},
      {kCrouchC, false, 9, 0, 20, 1},  {kJumpA, true, 4, 5, 21, 1},     {kJumpB, true, 10, 13, 20, 1},
      {kJumpC, true, 13, 30, 20, 1},   {kForwardB, false, 7, 15, 20, 1}, {kDownBackB, false, 7, 13, 20, 1},
      {kDashA, true, 4, 5, 21, 1},     {kDashB, true, 4, 13, 20, 2},    {kDashC, true, 4, 10, 20, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 300.5, k.air ? -200 : 0);
    int armedAt = 0;
    int16_t hits = 0;
    for (int t = 1; t <= 20 && armedAt == 0; ++t) {
      Run(1);
      if (P1().hitsLeft > 0 && (k.id != kStandC || P1().power > 0)) {
        armedAt = t;
        hits = P1().hitsLeft;
      }
    }
    EXPECT_EQ(armedAt, k.tick);
    EXPECT_EQ(hits, k.hits);
    if (k.id != kCrouchC) {
      EXPECT_EQ(P1().power, k.power);
    }
    ASSERT_FALSE(soundEffects.empty());
    EXPECT_EQ(soundEffects.back().id, k.sound);
  }
}

TEST_F(PolvMovesTest, TheSlideStrikesOnlyWhileItMoves) {
  Start(kCrouchC);
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(P1().hitsLeft, 1);
  Run(1);
  EXPECT_EQ(P1().power, 25);
  EXPECT_DOUBLE_EQ(P1().vx, 3.0 - 0.07);
  while (P1().vx > 0 && P1().action == kCrouchC) Run(1);
  EXPECT_EQ(P1().hitsLeft, 0);
}

TEST_F(PolvMovesTest, AConnectedNormalMayBeJumpedOutOf) {
  struct Case {
    uint16_t id;
    bool air;
    uint8_t keys;
    uint16_t jump;
  } cases[] = {
      {kStandA, false, kInputUp | kInputRight, kActionJumpForward},
      {kCrouchA, false, kInputUp, kActionJumpUp},
      {kDownBackB, false, kInputUp | kInputLeft, kActionJumpBack},
      {kJumpA, true, kInputUp | kInputRight, kActionAirJumpForward},
      {kDashC, true, kInputUp, kActionAirJumpUp},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 300.5, k.air ? -200 : 0);
    Run(3);  // from frame 1 on
    P1().hitResult = kHitContact;
    Run(1, k.keys);
    EXPECT_EQ(P1().action, k.jump);
    EXPECT_EQ(P1().hitResult, 0);
    if (k.air) {
      EXPECT_EQ(P1().airActions, 1);
    }
  }
  // Not before it connected, and the air jump only once.
  Start(kStandA);
  Run(5, kInputUp);
  EXPECT_EQ(P1().action, kStandA);
  Start(kJumpA, 300.5, -200);
  P1().airActions = 1;
  P1().hitResult = kHitHit;
  Run(4, kInputUp);
  EXPECT_EQ(P1().action, kJumpA);
}

TEST_F(PolvMovesTest, ADashAttackLandsConnectedSoAMoveMayFollow) {
  Start(kDashB, 300.5, -10);
  P1().vy = 1;
  RunTo(kDashLanding, 40);
  ASSERT_EQ(P1().action, kDashLanding);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().y, 0);
  Run(3);
  EXPECT_EQ(P1().hitResult, kHitHit);
  RunWhile(kDashLanding, 40, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(PolvMovesTest, TheLungeRisesIntoTheUppercutOrLeapsWithAButtonHeld) {
  struct Case {
    uint8_t keys;
    uint16_t next;
  } cases[] = {{kInputA, kUppercut}, {kInputB, kLeapFollow}, {kInputA | kInputB, kLeapFollow}, {0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys);
    Start(kLungeA);
    ASSERT_TRUE(RunToFrame(9));
    Run(1, k.keys);
    if (k.next == 0) {
      EXPECT_EQ(P1().action, kLungeA);
      RunWhile(kLungeA, 400);
      EXPECT_EQ(P1().action, kActionCrouch);
    } else {
      EXPECT_EQ(P1().action, k.next);
    }
  }
  // The uppercut: three hits as it rises, down into the crouch.
  Start(kUppercut);
  ASSERT_TRUE(RunToFrame(4));
  EXPECT_EQ(P1().vy, -3.3);
  EXPECT_EQ(P1().hitsLeft, 3);
  RunWhile(kUppercut, 600);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(PolvMovesTest, TheLeapDivesOnAAndRisesAgainOnTheQuarterCircle) {
  Start(kLeapB);
  ASSERT_TRUE(RunToFrame(3));
  EXPECT_EQ(P1().vy, -3.3);
  while (P1().vy <= 0) Run(1);
  Run(1, kInputA);
  ASSERT_EQ(P1().action, kWallDive);
  ASSERT_TRUE(RunTo(kWallDiveLanding, 400));
  EXPECT_EQ(P1().y, 0);
  // The quarter circle forward with A out of the landing: the uppercut.
  Run(1, kInputDown);
  Run(1, kInputDown | kInputRight);
  Run(1, kInputRight | kInputA);
  EXPECT_EQ(P1().action, kUppercutFollow);
}

TEST_F(PolvMovesTest, TheExLungeReboundsOffWhatItStrikesOrDropsAfterFourPasses) {
  Start(kLungeEx);
  P1().heat = 1000;
  Run(1);
  EXPECT_NEAR(P1().heat, 500, 1);
  EXPECT_DOUBLE_EQ(P1().y, -25);
  ASSERT_TRUE(RunToFrame(2));
  outcome = kHitHit;
  Run(2);
  ASSERT_EQ(P1().frame, 6);
  EXPECT_DOUBLE_EQ(P1().vx, 3.0 * -0.1);
  EXPECT_EQ(P1().vy, -1.5);
  RunWhile(kLungeEx, 400);
  EXPECT_EQ(P1().action, kActionCrouch);

  // A miss flies its frames 2..5 five times, then drops to the ground.
  Start(kLungeEx);
  int passes = 0;
  for (int i = 0; i < 200 && P1().frame < 10; ++i) {
    const uint16_t before = P1().frame;
    Run(1);
    if (before != 2 && P1().frame == 2) ++passes;
  }
  EXPECT_EQ(passes, 5);
  EXPECT_EQ(P1().frame, 10);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(PolvMovesTest, TheAirDiveStrikesOnWhenItHits) {
  Start(kAirDiveB, 300.5, -150);
  ASSERT_TRUE(RunToFrame(5));
  EXPECT_EQ(P1().vx, 2.0);
  EXPECT_EQ(P1().vy, 2.0);
  outcome = kHitHit;
  Run(2);
  EXPECT_EQ(P1().frame, 8);
  EXPECT_EQ(P1().hitsLeft, 99) << "the strike frames may hit again and again";
  RunTo(kActionCrouch, 400);
  EXPECT_EQ(P1().y, 0);
}

// The wall jump leaps away from the opponent, clings to the edge of the
// view at the wall and springs off; a button strikes from there.
TEST_F(PolvMovesTest, TheWallJumpClingsToTheViewAndStrikesFromIt) {
  Start(kWallJumpA, 60.5);
  ASSERT_TRUE(RunToFrame(12, 300));
  EXPECT_EQ(soundEffects.back().id, 26);
  Run(1);
  EXPECT_EQ(P1().x, 100 + 15) << "at the view's left edge";
  EXPECT_EQ(P1().vx, 0);
  ASSERT_TRUE(RunToFrame(16, 100));
  EXPECT_EQ(P1().vx, 1.5);
  EXPECT_EQ(P1().vy, -2.5);
  // Back held and A: the steep dive, turned round.
  Run(1, kInputLeft | kInputA);
  EXPECT_EQ(P1().action, kWallAttackA);
  EXPECT_EQ(P1().facing, -1);
  RunTo(kWallDropLanding, 400);
  EXPECT_EQ(P1().y, 0);

  // The C wall jump leaps toward the opponent and turns at the far wall.
  Start(kWallJumpC, 560.5);
  P2().x = 600;
  ASSERT_TRUE(RunToFrame(12, 300));
  EXPECT_EQ(P1().facing, -1);
  Run(1);
  EXPECT_EQ(P1().x, 420 - 15) << "at the view's right edge";
}

TEST_F(PolvMovesTest, TheBWallJumpChoosesItsDiveByTheDistanceAsItSprings) {
  struct Case {
    double gap;  // from polv to the opponent when it springs off
    uint16_t dive;
  } cases[] = {{69, kWallDropNear}, {70, kWallDropMiddle}, {139, kWallDropMiddle}, {140, kWallDropFar}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.gap);
    Start(kWallJumpB, 60.5);
    ASSERT_TRUE(RunToFrame(15, 300));
    P2().x = P1().x + k.gap;
    RunWhile(kWallJumpB, 10);
    EXPECT_EQ(P1().action, k.dive);
  }
  // A dive that touches anything rebounds.
  Start(kWallDropFar, 300.5, -100);
  outcome = kHitContact;
  RunWhile(kWallDropFar, 100);
  EXPECT_EQ(P1().action, kWallDropRebound);
}

TEST_F(PolvMovesTest, TheBodyPressBouncesWithTheSpeedOfItsFall) {
  Start(kWallAttackC, 300.5, -30);
  P1().vx = 1.6;
  P1().ay = 0.035;
  EXPECT_TRUE(RunToFrame(7, 200));
  EXPECT_EQ(P1().actionVarA, 160);
  EXPECT_EQ(P1().vx, 0);
  ASSERT_TRUE(RunToFrame(9, 20));
  EXPECT_DOUBLE_EQ(P1().vx, 160 * 0.005);
  EXPECT_EQ(P1().vy, -0.8);
  RunTo(kActionCrouch, 400);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(PolvMovesTest, TheLeapingStrikesLandAndStand) {
  for (uint16_t id : {kLeapStrikeA, kLeapStrikeB, kLeapStrikeEx}) {
    SCOPED_TRACE(id);
    Start(id);
    P1().heat = 900;
    Run(1);
    EXPECT_NEAR(P1().heat, id == kLeapStrikeEx ? 400 : 900, 1) << "only the EX strike pays";
    ASSERT_TRUE(RunToFrame(2));
    EXPECT_LT(P1().vy, 0);
    RunWhile(id, 600);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().y, 0);
  }
}

}  // namespace
