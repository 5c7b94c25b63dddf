// Trovel's short-lived sub-objects on their own: put by hand as the moves
// put them and stepped through the class, each with its life cycle and
// what it tells the move selection through the projectile count.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/trovel/trovel_rig.h"

namespace {

using namespace trovel_test;
using namespace trovel;

class TrovelObjectsTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    Alone();
  }
  // A sub-object put as a move puts it (protected when the move protects
  // it); its slot.
  int Put(uint16_t id, double x = 300, double y = -54, int32_t protect = 0) {
    return ObjectPut(id, x, y, 1, protect);
  }
};

// Each projectile of the projectile specials: its plays, its end, and the
// count the selection waits on.
TEST_F(TrovelObjectsTest, TheProjectilesLifeCycles) {
  struct Case {
    const char* name;
    uint16_t id;
    double speed;
    int touchAt;  // tick of a touch (0: none)
    int lasts;    // ticks it lives
  } cases[] = {
      {"A plays twice", kObjectShotA, 1.7, 0, 2 * 12},
      {"B plays three times", kObjectShotB, 2.1, 0, 3 * 12},
      {"A touched fades 31 ticks", kObjectShotA, 1.7, 5, 5 + 31},
      {"EX plays four times", kObjectShotEx, 2.0, 0, 4 * 14 * 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Alone();
    T().shotObjectOut = 1;
    const int slot = Put(k.id, 300, -54, 1);
    ObjectStep();
    EXPECT_DOUBLE_EQ(Obj(slot).vx, k.speed - 0.035);
    EXPECT_EQ(Obj(slot).hitsLeft, k.id == kObjectShotEx ? 2 : 1);
    int ticks = 1;
    while (Live(slot) && ticks < 1000) {
      if (ticks == k.touchAt) Obj(slot).hitResult = kHitHit;
      ObjectStep();
      ++ticks;
      if (Live(slot)) {
        EXPECT_GE(Obj(slot).vx, k.id == kObjectShotEx ? 0.6 : 0.8);
      }
    }
    EXPECT_EQ(ticks, k.lasts);
    EXPECT_EQ(T().shotObjectOut, 0);
  }
}

// The EX projectile fades once both its hits are spent (the count showing 2
// while it fades); its trail plays out as soon as it fades or is gone.
TEST_F(TrovelObjectsTest, TheExProjectileFadesAfterTwoHitsAndReleasesItsTrail) {
  T().shotObjectOut = 1;
  const int shot = Put(kObjectShotEx, 300, -54, 1);
  const int trail = Put(kObjectShotExTrail, 300, -54, 1);
  ObjectStep(10);
  EXPECT_EQ(Obj(trail).x, T().shotAnchorX);
  EXPECT_NEAR(T().shotAnchorX, Obj(shot).x, 3);
  EXPECT_LE(Obj(trail).frame, 23);
  Obj(shot).hitsLeft = 0;
  ObjectStep();
  EXPECT_EQ(T().shotObjectOut, 2);
  EXPECT_EQ(Obj(shot).blendMode, 1);
  EXPECT_EQ(Obj(trail).frame, 24);
  const int ticks = ObjectStepsWhile(shot, 100, kObjectShotEx);
  EXPECT_EQ(ticks, 30);
  EXPECT_EQ(T().shotObjectOut, 0);
  EXPECT_FALSE(Live(trail));
}

TEST_F(TrovelObjectsTest, TheExTrailFollowsTheAnchorAndGoesRoundWhileItFlies) {
  T().shotObjectOut = 1;
  T().shotAnchorX = 321;
  const int trail = Put(kObjectShotExTrail, 300, -54, 1);
  for (int t = 0; t < 200; ++t) {
    ObjectStep();
    ASSERT_TRUE(Live(trail));
    ASSERT_LE(Obj(trail).frame, 23);
    ASSERT_EQ(Obj(trail).x, 321);
  }
  T().shotObjectOut = 0;
  ObjectStep();
  EXPECT_EQ(Obj(trail).frame, 24);
  EXPECT_EQ(ObjectStepsWhile(trail, 100), 2 * 3);
}

// The shots draw their speeds, one word each for vx then vy, on their
// first tick; they slow and rise; touching anything they burst.
TEST_F(TrovelObjectsTest, TheShotsDrawTheirSpeedsAndBurst) {
  struct Case {
    uint16_t id;
    double base;
    int ahead;
    int rise;
    double after60;  // its speed 60 ticks later
  } cases[] = {
      {440, 1.2, 0, 0, 0.8}, {441, 1.6, 0, 5, 0.8}, {442, 2.0, 0, 9, 2.0 - 0.015 * 61},
      // The barrage's shots slow down past 0.8 by what their last step
      // takes; started slower, they never slow.
      {443, 0.5, 9, 2, 0.79}, {443, 0.5, 2, 2, 0.7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " " << k.ahead);
    Alone();
    RandomScript({{k.ahead, 10}, {k.rise, 10}});
    const int slot = Put(k.id, 300, -50);
    ObjectStep();
    ExpectAllDrawn();
    const double vx = k.base + 0.1 * k.ahead;
    EXPECT_DOUBLE_EQ(Obj(slot).vx, vx > 0.8 ? vx - 0.015 : vx);
    EXPECT_DOUBLE_EQ(Obj(slot).vy, 0.1 * k.rise - 0.015);
    ObjectStep(60);
    EXPECT_NEAR(Obj(slot).vx, k.after60, 0.011);
    if (k.id == 443) {
      EXPECT_LE(Obj(slot).vx, 0.8);
    }
    Obj(slot).hitResult = kHitHit;
    ObjectStep();
    EXPECT_EQ(Obj(slot).frame, 24);
    EXPECT_EQ(ObjectStepsWhile(slot, 100), 2 * 3 - 1);
  }
}

// A rain object: armed and falling 3.0 down and 1.5 forward, a trail every
// six ticks from its first (449, 450, ...), gone below 200. The trails'
// count is its first-tick latch too: back at 0 on its sequence's first
// tick (four frames of three ticks here), the object is armed again and
// the next trail is 449 once more.
TEST_F(TrovelObjectsTest, ARainObjectFallsWithItsTrails) {
  const int slot = Put(kObjectRainDrop, 100, -480, 1);
  std::vector<uint16_t> trails;
  int ticks = 0;
  while (Live(slot) && ticks < 400) {
    const std::vector<uint16_t> before = LiveObjectIds();
    ObjectStep();
    ++ticks;
    const std::vector<uint16_t> after = LiveObjectIds();
    for (uint16_t id : after)
      if (id >= kObjectRainTrailFirst && id <= kObjectRainTrailLast &&
          std::count(after.begin(), after.end(), id) > std::count(before.begin(), before.end(), id))
        trails.push_back(id);
  }
  // From -480 at 3.0 a tick, past 200 on its 228th tick.
  EXPECT_EQ(ticks, 228);
  ASSERT_GE(trails.size(), 6u);
  EXPECT_EQ(std::vector<uint16_t>(trails.begin(), trails.begin() + 6),
            (std::vector<uint16_t>{449, 450, 451, 452, 449, 450}));
}

TEST_F(TrovelObjectsTest, TheSlamCarriesTheOpponentAndHurtsItOnTheGround) {
  const int slot = Put(kObjectSlam, 300, -60, 1);
  P2().action = kHeldSlammed;
  const int32_t life = P2().life;
  const int32_t damage = Damage(1200);
  int ticks = 0;
  while (Obj(slot).frame == 0 && ticks < 100) {
    ObjectStep();
    ++ticks;
    if (Obj(slot).frame == 0) {
      EXPECT_EQ(P2().life, life);
      EXPECT_DOUBLE_EQ(P2().x, 300);
      EXPECT_DOUBLE_EQ(P2().y, Obj(slot).y - 3.0);
    }
  }
  EXPECT_EQ(ticks, 21);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(P2().y, 0);
  EXPECT_EQ(P2().life, life - damage);
  ObjectStepsWhile(slot, 100);
  EXPECT_FALSE(Live(slot));
}

}  // namespace
