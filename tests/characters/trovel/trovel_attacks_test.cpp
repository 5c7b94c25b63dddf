// The companion's attacks on their own: put at their start by hand and
// stepped as the ring steps them, with the opponent placed where a case
// needs it and the hits a case gives written into the companion.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "characters/trovel/trovel_rig.h"
#include "support/fixture_checks.h"
#include "context/game_context.h"

namespace {

using namespace trovel_test;
using namespace trovel;

class TrovelAttacksTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    Alone();
  }
  // The companion put into an attack at a frame, on the ground at x.
  SubObject& Attack(uint16_t id, uint16_t frame = 0, double x = 300, int8_t facing = 1) {
    CompanionPut(id, frame, x, 0, facing);
    return Companion();
  }
  // Steps until the companion is at the first tick of `frame` of its
  // sequence (at most `limit`); whether it got there.
  bool StepTo(uint16_t frame, int limit = 600) {
    for (int t = 0; t < limit; ++t) {
      const SubObject& o = Companion();
      if (o.frame == frame && o.frameTimer == 0) return true;
      ObjectStep();
    }
    return false;
  }
  // Steps while the companion attacks; the ticks taken.
  int Finish(int limit = 3000) {
    int ticks = 0;
    while (Companion().action != kCompanionWait && ticks < limit) {
      ObjectStep();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(TrovelAttacksTest, TheHopsTakeOffAtNineAndLandOnTwelve) {
  struct Case {
    uint16_t id;
    double vx;
    double vy;
    int16_t hits;
  } cases[] = {{404, 0.9, -1.1, 1}, {405, 1.5, -1.4, 1}, {406, 2.0, -1.4, 5},
               {422, 0.9, -1.1, 1}, {423, 1.5, -1.4, 1}, {424, 2.0, -1.4, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Alone();
    Attack(k.id, 7);
    ASSERT_TRUE(StepTo(9));
    ObjectStep();
    const SubObject& o = Companion();
    EXPECT_DOUBLE_EQ(o.vx, k.vx);
    EXPECT_DOUBLE_EQ(o.vy, k.vy);
    EXPECT_EQ(o.hitsLeft, k.hits);
    EXPECT_DOUBLE_EQ(o.x, 300 + k.vx);
    // Up in the air frames 10 and 11 go round until it lands on 12.
    int ticks = 0;
    while (Companion().y < 0 && ticks < 400) {
      ObjectStep();
      ++ticks;
      ASSERT_GE(Companion().frame, 9);
      ASSERT_LE(Companion().frame, 12);
    }
    EXPECT_EQ(Companion().frame, 12);
    EXPECT_EQ(Companion().vx, 0);
    EXPECT_LT(Finish(), 100);
    EXPECT_EQ(T().companionMode, kCompanionReady);
  }
}

// Cheap checks run together, each on a fixture of its own.
class TrovelAttackMoveChecks : public TrovelAttacksTest {
 public:
  void AGuardedHopBouncesAChargedOneFliesOn();
  void TheExLeapBrakesAboveTheOpponent();
  void AChargedSpinDriftsBackTowardTrovel();
};

void TrovelAttackMoveChecks::AGuardedHopBouncesAChargedOneFliesOn() {
  for (uint16_t id : {kCompanionHopA, kCompanionChargedHopA}) {
    SCOPED_TRACE(id);
    Alone();
    Attack(id, 9);
    ObjectStep(2);
    Companion().hitResult = kHitContact;
    ObjectStep();
    EXPECT_EQ(Companion().action, id == kCompanionHopA ? uint16_t{kCompanionBounce} : id);
  }
}

TEST_F(TrovelAttacksTest, ALeapsFirstFrameCatchesOnlyAnOpponentInTheAir) {
  for (double opponentY : {0.0, -40.0}) {
    SCOPED_TRACE(opponentY);
    Alone();
    P2().y = opponentY;
    Attack(kCompanionLeapB, 0);
    EXPECT_TRUE(StepTo(9));
    ObjectStep();
    EXPECT_DOUBLE_EQ(Companion().vx, 0.5);
    EXPECT_DOUBLE_EQ(Companion().vy, -2.5 + 0.035 * 0);
    EXPECT_EQ(Companion().hitsLeft, opponentY < 0 ? 1 : 0);
    ASSERT_TRUE(StepTo(10));
    ObjectStep();
    EXPECT_EQ(Companion().hitsLeft, 1);
    // It holds frame 14 until it lands on 15, hops back at 18 and holds
    // 22 until it lands on 23.
    int ticks = 0;
    std::set<int> frames;
    while (Companion().action == kCompanionLeapB && ticks < 2000) {
      ObjectStep();
      ++ticks;
      frames.insert(Companion().frame);
    }
    EXPECT_EQ(Companion().action, kCompanionWait);
    EXPECT_TRUE(frames.count(15) && frames.count(18) && frames.count(23));
    EXPECT_LT(Companion().x, 300 + 0.5 * 150);
  }
}

void TrovelAttackMoveChecks::TheExLeapBrakesAboveTheOpponent() {
  // The opponent right under its flight: it slows down over it.
  P2().x = 330;
  Attack(kCompanionLeapEx, 9);
  ObjectStep();
  double slowest = Companion().vx;
  while (Companion().frame < 15) {
    ObjectStep();
    if (Companion().y < 0) slowest = std::min(slowest, Companion().vx);
  }
  EXPECT_LT(slowest, 1.3);
  EXPECT_GE(slowest, 0);
}

TEST_F(TrovelAttacksTest, TheSpinsRiseOnceAndFallNoFasterThanTheirLimit) {
  struct Case {
    uint16_t id;
    double vy;
    int16_t hits;
    double limit;
  } cases[] = {{410, -1.8, 4, 0.3}, {411, -2.8, 6, 0.3}, {412, -1.8, 12, 0.15}, {428, -1.8, 12, 0.15}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Alone();
    Attack(k.id, 9);
    ASSERT_TRUE(StepTo(11));
    ObjectStep();
    EXPECT_DOUBLE_EQ(Companion().vy, k.vy);
    EXPECT_EQ(Companion().hitsLeft, k.hits);
    double fastest = 0;
    int launches = 0;
    double lastVy = Companion().vy;
    while (Companion().frame < 15 && Companion().action == k.id) {
      ObjectStep();
      fastest = std::max(fastest, Companion().vy);
      if (Companion().vy < lastVy - 0.5) ++launches;
      lastVy = Companion().vy;
    }
    EXPECT_LE(fastest, k.limit);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(Companion().y, 0);
  }
}

void TrovelAttackMoveChecks::AChargedSpinDriftsBackTowardTrovel() {
  // Trovel at 240, the companion right of it facing left.
  Attack(kCompanionChargedSpinA, 8, 300, -1);
  ASSERT_TRUE(StepTo(11));
  ObjectStep(2);
  const double x0 = Companion().x;
  ObjectStep();
  EXPECT_DOUBLE_EQ(Companion().x, x0 - 0.5);
}

// Through trovel's own freeze the super jump moves only while trovel still
// performs its super; it strikes from frame 14 and lands on its own frame.
TEST_F(TrovelAttacksTest, TheSuperJumpsMoveInTheFreezeAndLandOnTheirFrame) {
  struct Case {
    uint16_t id;
    uint16_t pose;
    uint16_t landing;
  } cases[] = {{413, 300, 20}, {414, 307, 23}, {415, 302, 26}, {462, 308, 26}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Alone();
    Pose(k.pose, 2);
    Attack(k.id, 0);
    ObjectStep();
    EXPECT_EQ(Companion().movesInFreeze, 1);
    T().freezeOpponent = 120;
    ObjectStep(3);
    EXPECT_EQ(Companion().frame, 1);
    Pose(kActionStand);
    ObjectStep();
    EXPECT_EQ(Companion().movesInFreeze, 0);
    ObjectStep(5);
    EXPECT_EQ(Companion().frame, 1);
    T().freezeOpponent = 0;
    ASSERT_TRUE(StepTo(14, 100));
    EXPECT_EQ(Companion().hitsLeft, 99);
    std::set<int> frames;
    while (Companion().action == k.id) {
      frames.insert(Companion().frame);
      ObjectStep();
    }
    EXPECT_EQ(frames.count(10) + frames.count(11) + frames.count(12) + frames.count(13), 0u);
    EXPECT_EQ(frames.count(k.landing), 1u);
    EXPECT_EQ(Companion().y, 0);
  }
}

// A clean hit on frame 5 stops both for the strike's time; one that only
// touched on frame 4 does nothing more once frame 5 has cleared it.
TEST_F(TrovelAttacksTest, TheStrikesStunOnAFrameFiveHit) {
  struct Case {
    uint16_t id;
    int hitFrame;
    int16_t stun;
  } cases[] = {{416, 5, 45}, {418, 5, 75}, {420, 5, 100}, {416, 4, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " hit on " << k.hitFrame);
    Alone();
    Attack(k.id, 0);
    ASSERT_TRUE(StepTo(4));
    ObjectStep();
    EXPECT_EQ(Companion().hitsLeft, 1);
    EXPECT_EQ(OneEffect(31).mirrored, 1);
    if (k.hitFrame == 4) Companion().hitResult = kHitHit;
    ASSERT_TRUE(StepTo(5));
    if (k.hitFrame == 5) Companion().hitResult = kHitHit;
    ObjectStep();
    EXPECT_EQ(P2().hitStop, k.stun);
    EXPECT_EQ(Companion().hitStop, k.stun);
  }
}

TEST_F(TrovelAttacksTest, AChargedStrikeDashesUntilNearOrOutOfDashes) {
  struct Case {
    uint16_t id;
    double opponentX;
    int passes;  // of frames 2..5
    int16_t stun;
  } cases[] = {{417, 600, 3, 90}, {419, 600, 5, 150}, {421, 600, 7, 200}, {421, 330, 1, 200}, {417, 340, 1, 90}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " to " << k.opponentX);
    Alone(240, 0, k.opponentX);
    Attack(k.id, 0);
    int passes = 0;
    bool struck = false;
    int16_t stun = 0;
    while (Companion().action == k.id) {
      const uint16_t before = Companion().frame;
      const uint16_t timer = Companion().frameTimer;
      if (before == 2 && timer == 0) ++passes;
      if (before == 11 && !struck) {
        Companion().hitResult = kHitHit;
        struck = true;
      }
      ObjectStep();
      // The stun stops the companion too; the timers are not stepped here.
      if (Companion().hitStop > 0) {
        stun = Companion().hitStop;
        EXPECT_EQ(P2().hitStop, stun);
        Companion().hitStop = 0;
      }
    }
    EXPECT_EQ(passes, k.passes);
    EXPECT_EQ(stun, k.stun);
    if (k.passes == 1) {
      EXPECT_LT(std::fabs(Companion().x - k.opponentX), 50 + 2.2 * 3);
    }
  }
}

// The barrage plays frames 4..7 six, nine or twelve times by the volley
// trovel is in, firing every 21 ticks from what the counter held.
TEST_F(TrovelAttacksTest, TheBarragesPassesFollowTheVolley) {
  struct Case {
    uint16_t volley;
    int passes;
  } cases[] = {{kVolley1, 6}, {kVolley2, 9}, {kVolley3, 12}, {kActionStand, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.volley);
    Alone();
    Pose(k.volley, 6);
    Attack(kCompanionBarrage, 0);
    T().objectVarC[CompanionSlot()] = 5;
    const int slot = CompanionSlot();
    int passes = 0;
    int shots = 0;
    int firstShot = -1;
    int tick = 0;
    while (Companion().action == kCompanionBarrage) {
      if (Companion().frame == 4 && Companion().frameTimer == 0) ++passes;
      const int32_t count = T().objectVarC[slot];
      ObjectStep();
      ++tick;
      // Each shot sets the count to 21 again.
      if (T().objectVarC[slot] == 21 && count != 21) {
        ++shots;
        if (firstShot < 0) firstShot = tick;
      }
    }
    EXPECT_EQ(passes, k.passes);
    // Frames 0..3 (12 ticks), then the count of 5 runs out.
    EXPECT_EQ(firstShot, 12 + 5);
    EXPECT_EQ(shots, 1 + (k.passes * 12 - 5) / 21);
    EXPECT_EQ(Companion().movesInFreeze, 0);
    EXPECT_EQ(T().objectVarB[CompanionSlot()], 0);
  }
}

// The rain: one object every 18 ticks through frames 10..21 (16..21 played
// 18 times), each placed by one recorded draw over 480 pixels centred 120
// behind trovel, from 480 above the ground.
TEST_F(TrovelAttacksTest, TheRainSpreadsItsObjectsByOneDrawEach) {
  Pose(kSecretSuper, 5);
  // Between whole pixels: the spread is centred on trovel's whole pixel.
  T().x = 240.75;
  Attack(kCompanionRain, 0, 300, 1);
  RequestsFromHere();
  ObjectStep();
  EXPECT_EQ(T().voiceRequest, 2);
  ASSERT_TRUE(StepTo(10));
  const std::vector<int> draws = {0, 479, 240, 17};
  Draws script;
  for (int d : draws) script.push_back({d, 480});
  RandomScript(script);
  std::vector<double> xs;
  for (int t = 0; t < 18 * 3; ++t) {
    const size_t before = Objects(kObjectRainDrop).size();
    ObjectStep();
    const std::vector<int> drops = Objects(kObjectRainDrop);
    if (drops.size() > before) {
      const SubObject& drop = Obj(drops.back());
      EXPECT_EQ(T().objectProtect[drops.back()], 1);
      xs.push_back(240 - (drop.x - (drop.vx * drop.facing)) + 240 - 120);
      EXPECT_DOUBLE_EQ(drop.y, -480 + 3.0);
    }
  }
  ASSERT_EQ(xs.size(), 3u);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i], draws[i]) << i;
  EXPECT_EQ(WordsDrawn(), 3);
}

// How the attacks move: bounces, braking, drifting.
TEST(TrovelAttacks, HowTheyMove) {
  EachOnItsOwnFixture<TrovelAttackMoveChecks>({
      {"a guarded hop bounces a charged one flies on", &TrovelAttackMoveChecks::AGuardedHopBouncesAChargedOneFliesOn},
      {"the ex leap brakes above the opponent", &TrovelAttackMoveChecks::TheExLeapBrakesAboveTheOpponent},
      {"a charged spin drifts back toward trovel", &TrovelAttackMoveChecks::AChargedSpinDriftsBackTowardTrovel},
  });
}

}  // namespace
