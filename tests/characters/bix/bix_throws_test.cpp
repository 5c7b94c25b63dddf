// Bix's throws on the tick driver: when the grabs are armed, what a connect
// and a miss lead to, where the thrown opponent is put frame by frame, and
// the damage the throws deal themselves. Most tests use a stand-in for the
// hit resolution and run player 1 alone, so the opponent stays exactly where
// the throw puts it; the last ones throw on the placeholder data with the
// real hit resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

SequenceDurations ThrowSequences() {
  SequenceDurations s = BixSequences();
  s[209] = std::vector<int32_t>(6, 1);
  s[220] = {1, 1, 1, 1};
  s[221] = {1, 1, 1, 1, 1};
  s[240] = {1, 1};
  // The slam rises in a long frame 1 until it turns at the top.
  s[241] = {1, 40, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  s[98] = {1, 1, 1};  // the tumble out of the ground throw starts at frame 2
  return s;
}

class BixThrowsTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    // A connect puts the opponent into its held sequence, as the grab's
    // reaction does.
    HitStandIn(100);
  }
  // Fresh fighters, player 1 alone on the driver; it starts `id` at
  // (240.6, y1) with the opponent at (262, y2).
  void Start(uint16_t id, double y1 = 0, double y2 = 0) {
    Fighters(ThrowSequences());
    driver.players = 1;
    driver.ticks = 0;
    hitOutcome = 0;
    armed.clear();
    soundEffects.clear();
    CharacterBix& c = P1();
    c.x = 240.6;
    c.y = y1;
    c.vx = c.vy = c.ay = 0;
    c.hitsLeft = 0;
    P2().x = 262;
    P2().y = y2;
    Enter(c, id);
  }
};

TEST_F(BixThrowsTest, TheGroundThrowGrabsOnlyAGroundedOpponentAtFrameOne) {
  for (const bool airborne : {false, true}) {
    SCOPED_TRACE(airborne);
    Start(220, 0, airborne ? -50 : 0);
    P1().hitsLeft = 1;  // left over from an earlier move
    Run(12);
    // Armed for one tick at frame 1 (not against an airborne opponent) and
    // for one tick at frame 2.
    const std::vector<int16_t> expected = {0, 0, 0, airborne ? int16_t{0} : int16_t{1}, 0, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(armed, expected);
  }
}

TEST_F(BixThrowsTest, AMissedGroundThrowStampsAndStandsUp) {
  Start(220);
  P1().vx = 1;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  Run(8);
  EXPECT_TRUE(Effects(3).empty());
  Run(1);  // frame 3
  const std::vector<EffectSlot> stamp = Effects(3);
  ASSERT_EQ(stamp.size(), 1u);
  EXPECT_EQ(stamp[0].x, 240);
  EXPECT_EQ(stamp[0].y, 0);
  EXPECT_EQ(stamp[0].blendMode, 2);
  EXPECT_EQ(stamp[0].layer, 0);
  EXPECT_EQ(stamp[0].pendingSound, 7);
  Run(2);
  EXPECT_EQ(P1().action, kActionStandUp);

  Start(220);
  RunWhile(220, 100, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(BixThrowsTest, TheGroundThrowCarriesTheOpponentAndDealsItsDamage) {
  Start(220);
  P2().vx = 0.7;
  P2().ay = 0.05;
  hitOutcome = kHitHit;
  Run(4);
  ASSERT_EQ(P1().hitResult, kHitHit);
  Run(1);  // the connect, on frame 1
  EXPECT_EQ(P1().action, 221);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().frameTimer, 0);
  EXPECT_EQ(P1().hitResult, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().cornerPush, 0);
  EXPECT_EQ(P2().action, 110);
  EXPECT_EQ(P2().juggleFree, 1);
  EXPECT_EQ(P2().vx, 0);
  EXPECT_EQ(P2().ay, 0);
  const std::vector<EffectSlot> grab = Effects(0);
  ASSERT_EQ(grab.size(), 1u);
  EXPECT_EQ(grab[0].x, 240 + 41);
  EXPECT_EQ(grab[0].y, -44);
  EXPECT_EQ(grab[0].blendMode, 2);
  EXPECT_EQ(grab[0].layer, 1);

  // The follow-through: the opponent at x + dx (not whole pixels) as each
  // frame starts.
  struct Step {
    int ticks;
    uint16_t action;
    double x;
    double y;
  };
  const Step steps[] = {
      {1, 100, 240.6 + 42, 0},    // frame 0
      {2, 100, 240.6 + 30, -33},  // frame 1
      {3, 104, 240.6 + 34, -27},  // frame 2
      {3, 104, 240.6 + 14, -54},  // frame 3
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(driver.ticks);
    P2().frame = 2;
    Run(s.ticks);
    EXPECT_EQ(P2().action, s.action);
    EXPECT_EQ(P2().x, s.x);
    EXPECT_EQ(P2().y, s.y);
  }
  EXPECT_EQ(P2().frame, 2) << "the carry leaves the opponent's frame alone";

  // Frame 4: thrown off with the throw's own damage, which is no combo hit.
  Run(3);
  ASSERT_EQ(P1().frame, 4);
  P1().comboHits = P1().comboShownHits = 1;  // the grab's hit
  const int32_t life = P2().life;
  P2().redLife = life;
  const int32_t damage = Damage(1200);
  ASSERT_GT(damage, 0);
  Run(1);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(P1().comboHits, 1);
  EXPECT_EQ(P1().comboShownHits, 1);
  EXPECT_EQ(P1().comboShownDamage, damage);
  EXPECT_EQ(P1().proration, 10000 * 0.75);
  EXPECT_EQ(P2().action, kActionKnockDown);
  EXPECT_EQ(P2().frame, 0);
  EXPECT_EQ(P2().knockbackX, 1.0);
  EXPECT_EQ(P2().knockbackY, -2.0);
  EXPECT_EQ(P2().ay, 0.035);
  EXPECT_EQ(P2().x, 240.6 + 15);
  EXPECT_EQ(P2().y, -59);
  EXPECT_EQ(P2().juggleFree, 1);

  // Bix tumbles out backwards into the ground hit, from its frame 2.
  Run(2);
  EXPECT_EQ(P1().action, kActionGroundHit);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().frameTimer, 0);
  EXPECT_DOUBLE_EQ(P1().x, 240.6 - 20);
}

TEST_F(BixThrowsTest, TheAirThrowIsArmedOnlyAgainstAnOpponentFreeInTheAir) {
  struct Case {
    double y2;
    uint16_t action2;
    bool arms;
  };
  const Case cases[] = {
      {-80, kActionStand, true}, {0, kActionStand, false}, {-80, kActionKnockDown, false},
      {-80, 100, false},         {-80, 149, false},        {-80, kActionAirGuard, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y2 << " " << c.action2);
    Start(240, -100, c.y2);
    P2().action = c.action2;
    P1().ay = 0.048;
    P1().hitsLeft = 1;  // left over
    Run(6);
    // The leftover stays through frame 0; frame 1 decides; the end clears.
    const int16_t at1 = c.arms ? 1 : 0;
    EXPECT_EQ(armed, (std::vector<int16_t>{1, 1, at1, at1, at1, 0}));
  }
}

TEST_F(BixThrowsTest, AMissedAirThrowGoesOnAsJumpC) {
  Start(240, -100, -80);
  P1().ay = 0.048;
  P1().vx = 0.9;
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vy, 0.048);
  EXPECT_EQ(P1().vx, 0.9);
  P1().actionVarB = 7;
  Run(5);
  EXPECT_EQ(P1().action, 209);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().frameTimer, 0);
  EXPECT_EQ(P1().actionVarB, 7) << "no restart";
  const int16_t power = P1().power;
  Run(4);
  EXPECT_EQ(P1().power, power + 30) << "jump C strikes at its frame 3";
  EXPECT_EQ(armed.back(), 1);
}

TEST_F(BixThrowsTest, TheAirThrowSlamsTheOpponentIntoTheGround) {
  Start(240, -100, -80);
  P1().ay = 0.048;
  P2().vx = 0.4;
  hitOutcome = kHitHit;
  Run(3);
  ASSERT_EQ(P1().hitResult, kHitHit);
  const double y = P1().y;
  Run(1);  // the connect
  EXPECT_EQ(P1().action, 241);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(P2().action, 100);
  EXPECT_EQ(P2().vx, 0);
  EXPECT_EQ(P2().x, 240.6 + 19);
  EXPECT_EQ(P2().y, y - 50);
  const std::vector<EffectSlot> grab = Effects(0);
  ASSERT_EQ(grab.size(), 1u);
  EXPECT_EQ(grab[0].x, 240 + 19);
  EXPECT_EQ(grab[0].y, std::trunc(y));

  Run(1);
  EXPECT_EQ(context->cameraBiasX, 50);
  EXPECT_EQ(context->cameraBiasY, 50);
  EXPECT_EQ(context->cameraBiasYFrames, 3);
  P2().facing = 1;
  Run(1);  // frame 0, second tick: the opponent is turned round
  EXPECT_EQ(P2().facing, -1);
  Run(1);  // onto frame 1: the rise
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().vy, -3.5);
  EXPECT_EQ(P1().ay, 0.045);

  // Frame by frame until the ground, the opponent held at its offsets.
  struct Hold {
    int dx;
    int dy;
    uint16_t action;
  };
  const Hold holds[] = {{38, -86, 103}, {25, -15, 117}, {15, 0, 117}, {13, 1, 117}};
  bool turned = false;
  int heldAtFour = 0;
  while (P1().action == 241 && P1().frame < 5 && driver.ticks < 600) {
    const int frame = P1().frame;
    const double x1 = P1().x;
    const double y1 = P1().y;
    const double vy = P1().vy + P1().ay;
    if (frame == 4 && y1 + vy > 0) break;  // the landing, below
    Run(1);
    if (frame == 1 && vy > 0) {
      // At the top it turns into the plunge, and the tick ends there.
      EXPECT_EQ(P1().frame, 2);
      EXPECT_EQ(P1().frameTimer, 0);
      turned = true;
      continue;
    }
    const Hold& h = holds[frame - 1];
    ASSERT_EQ(P2().x, std::trunc(x1) + h.dx) << frame;
    ASSERT_EQ(P2().y, std::trunc(y1) + h.dy) << frame;
    ASSERT_EQ(P2().action, h.action) << frame;
    if (frame == 4) ++heldAtFour;
    ASSERT_LT(P1().frame, 5) << "only the landing leaves frame 4";
  }
  EXPECT_TRUE(turned);
  EXPECT_GT(heldAtFour, 3);
  EXPECT_EQ(P1().frame, 4);

  const int32_t life = P2().life;
  const int32_t damage = Damage(1100);
  const double x = P1().x;
  Run(1);  // the landing
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(context->shakeAmplitude, 4);
  EXPECT_EQ(P2().x, x);
  EXPECT_EQ(P2().y, 0);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(P2().frame, 0);
  EXPECT_EQ(P1().comboHits, 1);
  EXPECT_EQ(P1().proration, 10000 * 0.5);

  // Bix springs off backwards and loops its last two frames until it lands.
  Run(2);
  EXPECT_EQ(P1().frame, 6);
  EXPECT_EQ(P1().vx, -1.0);
  EXPECT_EQ(P1().vy, -2.0);
  EXPECT_EQ(P1().ay, 0.035);
  int highest = 0;
  while (P1().action == 241 && driver.ticks < 1000) {
    Run(1);
    if (P1().action == 241) highest = std::max<int>(highest, P1().frame);
  }
  EXPECT_EQ(highest, 10);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(BixThrowsTest, TheSlamLandsOnlyFromFrameNine) {
  Start(241, -1);
  P1().frame = 6;
  P1().vy = 2;
  P1().ay = 0.035;
  Run(8);
  EXPECT_EQ(P1().action, 241);
  EXPECT_EQ(P1().frame, 8);
  EXPECT_EQ(P1().y, 0);
  Run(1);
  EXPECT_EQ(P1().action, kActionLanding);
}

// The throws against the placeholder data with the real hit resolution.
class BixThrowsOnTheDataSet : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    PlaceholderFighters();
    HitsResolved();
  }
};

TEST_F(BixThrowsOnTheDataSet, TheGroundThrowConnectsAtFrameOneAndThrows) {
  P1().x = 300;
  P2().x = 320;
  Enter(P1(), 220);
  EXPECT_LE(RunWhile(220, 30), 12);
  ASSERT_EQ(P1().action, 221);
  EXPECT_EQ(P2().action, 110);
  const int32_t life = P2().life;
  RunWhile(221, 200);
  EXPECT_EQ(P1().action, kActionGroundHit);
  EXPECT_LT(P2().life, life);
  EXPECT_TRUE(P2().action == kActionKnockDown || P2().action == kActionGroundHit) << P2().action;
  // The grab counts one hit; the throw's damage none more.
  EXPECT_EQ(P1().comboHits, 1);
  EXPECT_EQ(P1().comboShownHits, 1);
}

TEST_F(BixThrowsOnTheDataSet, TheAirThrowCatchesAnOpponentInTheAir) {
  P1().x = 300;
  P1().y = -60;
  P1().ay = 0.01;
  // Where the grab reaches: ahead and a little above.
  P2().x = 330;
  P2().y = -90;
  Enter(P1(), 240);
  RunWhile(240, 30);
  ASSERT_EQ(P1().action, 241);
  const int32_t life = P2().life;
  while (P1().action == 241 && P1().frame < 5 && driver.ticks < 2000) Run(1);
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_LT(P2().life, life);
  EXPECT_EQ(P1().comboHits, 2) << "the grab and the slam";
  RunWhile(241, 2000);
  EXPECT_EQ(P1().action, kActionLanding);
}

// Bix knocked out of a throw before it lets go: the opponent drops from its
// held pose, lands and gets up, instead of hanging there for good.
TEST_F(BixThrowsOnTheDataSet, AThrowLeftBeforeItsReleaseDropsTheOpponent) {
  struct Case {
    const char* what;
    uint16_t start;
    double y1, x2, y2;
    uint16_t holding;
    uint16_t frame;  // bix is hit out of `holding` once it reaches this frame
  };
  const Case cases[] = {
      {"ground throw, lifted", 220, 0, 320, 0, 221, 3},
      {"air throw, overhead", 240, -60, 330, -90, 241, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceholderFighters();
    P1().x = 300;
    P1().y = c.y1;
    P1().ay = c.y1 < 0 ? 0.01 : 0;
    P2().x = c.x2;
    P2().y = c.y2;
    Enter(P1(), c.start);
    RunWhile(c.start, 30);
    ASSERT_EQ(P1().action, c.holding);
    while (P1().action == c.holding && P1().frame < c.frame && driver.ticks < 2000) Run(1);
    ASSERT_EQ(P1().action, c.holding);
    ASSERT_TRUE(P2().action >= 100 && P2().action <= 149) << P2().action;
    ASSERT_LT(P2().y, 0);

    // Knocked out of the throw, as the hit resolution would.
    P1().action = 52;
    P1().SequenceRestart();
    Run(1);
    EXPECT_EQ(P2().action, kActionKnockDown);
    EXPECT_EQ(P2().juggleFree, 1);
    int ticks = 0;
    while (P2().action != kActionStand && ticks++ < 600) Run(1);
    EXPECT_EQ(P2().action, kActionStand) << "still in " << P2().action;
    EXPECT_EQ(P2().y, 0);
  }
}

}  // namespace
