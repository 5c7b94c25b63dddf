// Polv's supers on the tick driver: the secret super from its grab to its
// last stomp (with the figures, which never knock out), the rising grabs'
// slams, the dash grabs cut short by a guard and their pummels, and the
// walking flurry. Player 1 runs alone with a stand-in for the hit
// resolution, so the opponent stays where the supers put it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/polv_rig.h"

namespace {

using namespace polv;

class PolvSupersTest : public PolvRig {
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
        if (outcome == kHitHit) {
          P2().action = 50;
          P2().SequenceRestart();
        }
      }
      if (afterHits) afterHits();
    };
  }
  void Start(uint16_t id, double x = 300.5, int8_t facing = 1, double ahead = 20) {
    CharacterPolv& c = P1();
    CharacterPolv& o = P2();
    c.x = x;
    c.y = 0;
    c.facing = facing;
    c.vx = c.vy = c.ay = 0;
    c.power = 3000;
    c.hitsLeft = 0;
    o.x = x + ahead * facing;
    o.y = 0;
    o.facing = static_cast<int8_t>(-facing);
    o.action = kActionStand;
    o.life = 9999;
    o.noKoTimer = 0;
    o.hitStop = 0;
    outcome = 0;
    driver.ticks = 0;
    Enter(c, id);
  }
  int32_t Damage(int32_t amount) {
    return static_cast<int32_t>(P2().DamageScaleLife() * P1().DamageScaleCombo() * P1().DamageScaleAttacker() *
                                amount);
  }
  // Ticks until polv's action is `id` (at most `limit`).
  bool RunTo(uint16_t id, int limit = 2000) {
    for (int i = 0; i < limit && P1().action != id; ++i) Run(1);
    return P1().action == id;
  }

  int32_t outcome = 0;
  std::function<void()> afterHits;
};

TEST_F(PolvSupersTest, TheCloseSecretFreezesLiftsAndSlamsIntoTheStomps) {
  Start(kSecretClose, 300.5, 1, 20);
  outcome = kHitHit;
  ASSERT_TRUE(RunTo(kSecretCloseHold, 60));
  outcome = 0;
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P2().action, kPoseCaught);
  EXPECT_EQ(P2().hitStop, 120);
  EXPECT_DOUBLE_EQ(P2().x, 300.5 + 30);
  ASSERT_FALSE(Effects(0).empty());
  EXPECT_EQ(Effects(0).back().x, 300 + 44);

  // At its end the hold lets go and polv leaps for the middle of the stage.
  ASSERT_TRUE(RunTo(kSecretLift, 100));
  EXPECT_EQ(P1().frame, 4);
  EXPECT_EQ(P2().hitStop, 0);
  EXPECT_EQ(P1().vx, 0.6);
  Run(1);
  EXPECT_EQ(P2().noKoTimer, 30000) << "only the last stomp may knock out";
  EXPECT_EQ(P2().action, kPoseOverhead);

  // The landing slams the opponent and the stomps begin.
  while (P1().action == kSecretLift && !(P1().frame > 8 && P1().y + P1().vy + P1().ay > 0)) Run(1);
  const int32_t life = P2().life;
  const int32_t damage = Damage(1000);
  Run(1);
  EXPECT_EQ(P1().action, kSecretStomps);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_DOUBLE_EQ(P2().x, P1().x);
  EXPECT_EQ(P2().life, life - damage);

  // Right of the middle, the leap heads left.
  Start(kSecretClose, 400.5, 1, 20);
  outcome = kHitHit;
  ASSERT_TRUE(RunTo(kSecretLift, 200));
  EXPECT_EQ(P1().vx, -0.6);
}

TEST_F(PolvSupersTest, TheFarSecretLeapsAndMissesIntoItsLanding) {
  Start(kSecretFar, 300.5, 1, 150);
  RunToFrame(3, 60);
  Run(1);
  EXPECT_LT(P1().y, 0) << "the leap";
  RunWhile(kSecretFar, 400);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().y, 0);
}

// While polv stomps, the figures' stomps leave the opponent at least 1 life
// and polv's own small stomps cannot knock out: only the landing of the high
// jump on frame 15 clears the opponent's protection.
TEST_F(PolvSupersTest, OnlyTheLastStompOfTheSecretCanKnockOut) {
  Start(kSecretStomps, 300.5, 1, 1);
  P2().life = 1;
  P2().noKoTimer = 30000;  // as the lift left it
  std::vector<int32_t> afterFigureStomps;
  bool knockOutBeforeTheEnd = false;
  afterHits = [&] {
    CharacterPolv& c = P1();
    c.ForEachLiveObject([&](int i) {
      const SubObject& o = c.objects[i];
      if ((o.action == kFigureFront || o.action == kFigureBack) && o.frame == 4 && o.frameTimer == 0)
        afterFigureStomps.push_back(P2().life);
    });
    if (P2().life <= 0 && P2().noKoTimer == 0 && c.frame < 16) knockOutBeforeTheEnd = true;
  };
  ASSERT_TRUE(RunToFrame(16, 3000)) << "the high jump lands";
  EXPECT_FALSE(knockOutBeforeTheEnd);
  EXPECT_GE(afterFigureStomps.size(), 4u);
  for (int32_t life : afterFigureStomps) EXPECT_EQ(life, 1);
  EXPECT_EQ(P2().noKoTimer, 0);
  EXPECT_LE(P2().life, 0) << "the last stomp may knock out";
  EXPECT_EQ(P2().hitStop, 120);
  RunWhile(kSecretStomps, 3000);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(PolvSupersTest, TheSlamsOfTheRisingGrabs) {
  struct Slam {
    int32_t amount;
    double proration;  // factor of the slam
    int16_t noKoTimer;
    int16_t hitStop;
  };
  struct Case {
    uint16_t hold;
    std::vector<Slam> slams;
  } cases[] = {
      {kRisingGrabHold1, {{2350, 0.75, 0, 126}}},
      {kRisingGrabHold2, {{1000, 0.98, 30000, 150}, {2100, 0.98, 0, 126}}},
      {kRisingGrabHold3, {{1000, 0.98, 30000, 150}, {3800, 0.98, 0, 186}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hold);
    Start(k.hold);
    P1().y = -100;
    P1().ay = 0.025;
    P2().action = kPoseOverhead;
    size_t slams = 0;
    for (int i = 0; i < 3000 && P1().action == k.hold; ++i) {
      const CharacterPolv& c = P1();
      const bool lands = c.y + c.vy + (c.frame <= 12 || c.frame >= 15 ? c.ay : 0) > 0;
      const bool slamFrame = c.frame < 13 || (k.hold != kRisingGrabHold1 && c.frame >= 15 && c.frame <= 24);
      if (!(lands && slamFrame)) {
        Run(1);
        continue;
      }
      ASSERT_LT(slams, k.slams.size());
      const Slam& slam = k.slams[slams++];
      const int32_t life = P2().life;
      const int32_t damage = Damage(slam.amount);
      const double proration = P1().proration;
      P2().noKoTimer = 0;
      Run(1);
      EXPECT_EQ(P2().life, life - damage) << "slam " << slams;
      EXPECT_DOUBLE_EQ(P1().proration, proration * slam.proration);
      EXPECT_EQ(P2().noKoTimer, slam.noKoTimer);
      EXPECT_EQ(P2().hitStop, slam.hitStop);
      EXPECT_EQ(P2().action, kActionGroundHit);
      EXPECT_DOUBLE_EQ(P2().x, P1().x + 1);
      EXPECT_EQ(P2().facing, -1);
      // Between the slams the opponent is taken up again, then thrown off.
      if (slams == 1 && k.slams.size() == 2) {
        P2().noKoTimer = 30000;
        ASSERT_TRUE(RunToFrame(16));
        EXPECT_EQ(P2().action, kPoseOverhead);
        EXPECT_EQ(P2().hitStop, 3);
      }
    }
    EXPECT_EQ(slams, k.slams.size());
    EXPECT_EQ(P2().action, kActionKnockDown) << "thrown off after the last slam";
    EXPECT_EQ(P1().action, kActionCrouch);
  }
}

TEST_F(PolvSupersTest, AGuardedDashGrabIsCutShortAndMayRepeat) {
  Start(kDashGrab1, 300.5, 1, 40);
  ASSERT_TRUE(RunToFrame(14, 200));
  outcome = kHitContact;
  Run(1);  // the guard, on the dash's first frame
  ASSERT_EQ(P1().hitResult, kHitContact);
  std::vector<uint16_t> frames;
  for (int i = 0; i < 4; ++i) {
    Run(1);
    frames.push_back(P1().frame);
  }
  EXPECT_EQ(frames, (std::vector<uint16_t>{14, 14, 18, 18})) << "cut at once, twice repeated";
  EXPECT_EQ(P1().actionVarA, 2);
  RunWhile(kDashGrab1, 200);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(PolvSupersTest, ACaughtDashGrabFreezesTheOpponentForThePummel) {
  for (const int8_t facing : {1, -1}) {
    SCOPED_TRACE(facing);
    Start(kDashGrab3, 300.5, facing, 40);
    outcome = kHitHit;
    ASSERT_TRUE(RunTo(kDashGrabHold3, 300));
    outcome = 0;
    EXPECT_EQ(P2().action, 73);
    EXPECT_EQ(P2().hitStop, 180);
    EXPECT_EQ(P2().y, 0);
    EXPECT_DOUBLE_EQ(P2().x, P1().x + 30 * facing);
    EXPECT_EQ(P2().facing, -facing);
    EXPECT_EQ(P1().vx, 0);
  }
}

TEST_F(PolvSupersTest, ThePummelStepsInStrikesOnEveryFrameAndLaunches) {
  Start(kDashGrabHold1);
  // Every new frame may strike the frozen opponent again.
  std::vector<uint16_t> struck;
  outcome = kHitHit;
  afterHits = [&] {
    if (P1().hitResult == kHitHit && P1().frameTimer == 0 && (struck.empty() || struck.back() != P1().frame))
      struck.push_back(P1().frame);
  };
  const double x = P1().x;
  ASSERT_TRUE(RunToFrame(14, 200));
  EXPECT_GE(struck.size(), 10u);
  EXPECT_DOUBLE_EQ(P1().x, x + 4 * 15) << "four steps forward";
  ASSERT_TRUE(RunToFrame(5, 20)) << "the pummel once more";
  ASSERT_TRUE(RunToFrame(19, 200));
  EXPECT_EQ(P1().vy, -3.3);
  EXPECT_EQ(P1().vx, 1.5);
  RunWhile(kDashGrabHold1, 600);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(PolvSupersTest, TheFlurryStrikesAnewOnItsPunchesAndWalksWithTheStick) {
  Start(kFlurry1);
  std::vector<uint16_t> cleared;
  outcome = kHitHit;
  int passes = 0;
  afterHits = [&] {
    if (P1().frame == 12 && P1().frameTimer == 0) ++passes;
  };
  P1().hitResult = kHitHit;
  Run(4);  // the first tick of frame 1
  EXPECT_EQ(P1().power, 2000);
  EXPECT_EQ(P1().freezeOpponent, 120);
  EXPECT_EQ(P1().hitsLeft, 12 - 1) << "armed for twelve, one struck";
  RunWhile(kFlurry1, 400, kInputRight);
  EXPECT_EQ(passes, 1 + 3) << "frames 12 to 15 three more times";
  EXPECT_EQ(P1().action, kActionStand);

  // Held forward the walk stays within its limit.
  Start(kFlurry3);
  double fastest = 0;
  afterHits = [&] { fastest = std::max(fastest, P1().vx); };
  RunWhile(kFlurry3, 800, kInputRight);
  EXPECT_DOUBLE_EQ(fastest, 1.4);
}

}  // namespace
