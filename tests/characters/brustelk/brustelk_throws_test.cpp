// Brustelk's throws on the tick driver: when the grabs can catch, the holds
// and where they put the opponent frame by frame, the blows they deal and
// the knock-out guard around them, and how they end. A stand-in for the hit
// resolution connects an armed grab on the tick it is armed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/brustelk/brustelk_rig.h"

namespace brustelk_test::throws {
namespace {

// A blow dealt to the opponent: the tick, the frame brustelk showed when it
// began, the life it took.
struct Blow {
  int tick;
  int frame;
  int32_t damage;
};

class BrustelkThrowsTest : public BrustelkRig {
 protected:
  void SetUp() override {
    BrustelkRig::SetUp();
    driver.hitResolve = [this] {
      if (connect && (P1().action == 220 || P1().action == 248) && P1().hitsLeft > 0) {
        P1().hitResult = kHitHit;
        P1().hitsLeft = 0;
      }
    };
    const auto after = driver.afterTick;
    driver.afterTick = [this, after] {
      if (P2().life < lifeBefore) blows.push_back({Now() + 1, frameBefore, lifeBefore - P2().life});
      after();
    };
  }
  void Tick() {
    lifeBefore = P2().life;
    frameBefore = P1().frame;
    Run(1);
  }
  bool connect = true;
  std::vector<Blow> blows;
  int32_t lifeBefore = 0;
  int frameBefore = 0;
};

TEST_F(BrustelkThrowsTest, TheGrabsReachOnlyWhomTheyMay) {
  {
    SCOPED_TRACE("TheGroundThrowReachesAStandingOpponentOnOneTickOnly");
    connect = false;
    for (const double opponentY : {0.0, -20.0}) {
      SCOPED_TRACE(opponentY);
      Place(240);
      P2().x = 260;
      P2().y = opponentY;
      Start(220);
      std::vector<int> armed;
      while (P1().action == 220 && Now() < 50) {
        Tick();
        if (P1().hitsLeft) armed.push_back(Now());
      }
      EXPECT_EQ(armed, opponentY == 0 ? std::vector<int>{4} : std::vector<int>{});
      EXPECT_EQ(P1().action, kActionStandUp);
    }
  }
  {
    SCOPED_TRACE("TheAirThrowCatchesOnlyAFreeAirborneOpponent");
    connect = false;
    const struct {
      double opponentY;
      uint16_t opponentAction;
      bool armed;
    } cases[] = {{-100, kActionFall, true}, {0, kActionStand, false}, {-100, 60, false}, {-100, 149, false},
                 {-100, 156, true}};
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.opponentY << " " << c.opponentAction);
      Place(240, -100, 270);
      P2().y = c.opponentY;
      P2().action = c.opponentAction;
      Start(248);
      Run(3);
      EXPECT_EQ(P1().hitsLeft, c.armed ? 1 : 0);
      Run(3);
      EXPECT_EQ(P1().hitsLeft, 0);
      // A miss goes on as the air C from its frame 2.
      RunWhile(248);
      EXPECT_EQ(P1().action, 209);
      EXPECT_EQ(P1().frame, 2);
    }
  }
}

TEST_F(BrustelkThrowsTest, TheGroundThrowHoldsAndPummels) {
  {
    SCOPED_TRACE("TheGroundThrowHoldsAndPummelsTheOpponent");
    for (const int8_t f : {1, -1}) {
      SCOPED_TRACE(int{f});
      const double x = f == 1 ? 240.5 : 400.5;
      Place(x, 0, x + 20 * f);
      blows.clear();
      Start(220);
      Run(4);
      ASSERT_EQ(P1().hitResult, kHitHit);
      Tick();
      EXPECT_EQ(P1().action, 221);
      EXPECT_EQ(P2().action, 107);
      const std::vector<EffectSlot> grab = Effects(0);
      ASSERT_EQ(grab.size(), 1u);
      EXPECT_EQ(grab[0].x, std::trunc(x) + 37 * f);
      EXPECT_EQ(grab[0].y, -42);
      // On its second tick it lifts the opponent, beyond a knock-out.
      Tick();
      EXPECT_EQ(P2().action, 107);
      Tick();
      EXPECT_EQ(P2().action, 104);
      EXPECT_EQ(P2().x, x + 35 * f);
      EXPECT_EQ(P2().y, -35);
      EXPECT_GT(P2().noKoTimer, 9000);
      // Frame 1 pins it at brustelk's feet, frame 2 steps back from it.
      Run(2);
      EXPECT_EQ(P1().frame, 1);
      EXPECT_EQ(P2().action, 113);
      EXPECT_EQ(P2().x, P1().x);
      EXPECT_EQ(P2().y, 0);
      Run(3);
      EXPECT_EQ(P1().x, P2().x - f * (21 + 17));
      while (P1().action == 221 && Now() < 400) Tick();
      // Four blows at frame 6, then the last one at frame 10 that lets the
      // knock-out through and throws the opponent down.
      ASSERT_EQ(blows.size(), 5u);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(blows[i].frame, 6) << i;
      EXPECT_EQ(blows[4].frame, 10);
      EXPECT_GT(blows[4].damage, 5 * blows[0].damage);
      EXPECT_EQ(P2().noKoTimer, 0);
      EXPECT_EQ(P1().action, kActionLanding);
    }
  }
  {
    SCOPED_TRACE("TheWindUpBeforeEachBlowLastsAtMost45Ticks");
    Sequences s = DefaultSequences();
    s[221][5] = 20;  // 60 ticks
    Fighters(s);
    blows.clear();
    Place(240, 0, 260);
    Start(220);
    Run(5);
    ASSERT_EQ(P1().action, 221);
    while (!(P1().frame == 5 && P1().frameTimer == 0)) Run(1);
    const int entered = Now();
    while (blows.empty() && Now() < 200) Tick();
    EXPECT_EQ(blows.front().tick - entered, 46);
  }
}



TEST_F(BrustelkThrowsTest, TheAirThrowTumblesTheOpponentAndFlingsItAway) {
  struct Hold {
    int frame;
    int dx, dy;
    uint16_t held;
    int8_t facing;  // relative to brustelk's
  };
  const Hold holds[] = {{2, 33, -69, 101, -1}, {3, 11, -71, 101, -1}, {4, 26, -49, 101, -1},
                        {5, 25, -46, 118, 1},  {6, 0, -72, 104, 1}};
  for (const int8_t f : {1, -1}) {
    SCOPED_TRACE(int{f});
    const double x = f == 1 ? 240.5 : 400.5;
    Place(x, -150.25, x + 30 * f);
    P2().y = -150;
    P2().action = kActionFall;
    blows.clear();
    Start(248);
    Run(4);
    Tick();
    ASSERT_EQ(P1().action, 249);
    EXPECT_EQ(P2().action, 100);
    // Placed from brustelk's whole-pixel position.
    EXPECT_EQ(P2().x, std::trunc(x) + 29 * f);
    EXPECT_EQ(P2().y, -150 - 49);
    Tick();
    EXPECT_EQ(P2().facing, -f);
    for (const Hold& h : holds) {
      while (P1().frame < h.frame) Tick();
      for (int t = 0; t < 3; ++t) {
        Tick();
        EXPECT_EQ(P2().action, h.held) << "frame " << h.frame;
        EXPECT_EQ(P2().x, std::trunc(P1().x) + h.dx * f);
        EXPECT_EQ(P2().y, std::trunc(P1().y) + h.dy);
        EXPECT_EQ(P2().facing, h.facing * f);
      }
    }
    Tick();
    ASSERT_EQ(P1().frame, 7);
    EXPECT_EQ(P2().action, 63);
    EXPECT_EQ(P2().knockbackX, -2.0);
    EXPECT_EQ(P2().knockbackY, 0);
    ASSERT_EQ(blows.size(), 1u);
    while (P1().frame < 9) Tick();
    EXPECT_EQ(P1().facing, -f);
    EXPECT_EQ(P1().ay, 0.035);
    while (P1().action == 249 && Now() < 400) Tick();
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
}

// Knocked out of a hold, brustelk lets the opponent drop as from a
// knock-down: nothing else would ever take it out of its held pose.
TEST_F(BrustelkThrowsTest, AHoldLeftEarlyLetsTheOpponentDrop) {
  const struct {
    uint16_t hold;
    uint16_t held;
    uint16_t own;  // what brustelk is in on the tick that is checked
    bool drops;
  } rows[] = {
      {221, 104, 51, true}, {249, 101, 51, true}, {304, 113, 51, true}, {303, 113, 303, false}, {249, 118, 249, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.hold << " left for " << r.own);
    Place(240, 0, 275);
    Start(r.hold);
    Run(5);
    Enter(P2(), r.held);
    P2().y = -30;
    if (r.own != r.hold) Enter(P1(), r.own);
    Run(1);
    EXPECT_EQ(P2().action == kActionKnockDown, r.drops);
    if (r.drops) {
      EXPECT_EQ(P2().juggleFree, 1);
      EXPECT_EQ(P2().knockbackX, 0);
    }
  }
}

}  // namespace
}  // namespace brustelk_test::throws
