// Dolvek's sub-objects: a table of ids and their life cycles, the columns
// building themselves down to the ground, the projectiles spent on contact
// or when their thrower is hit, the EX emitter's hitters, and the volley's
// shards and sparks with their drawn speeds and their bounce.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "context/game_context.h"
#include "support/dolvek_rig.h"

namespace {

using namespace dolvek;

class DolvekObjectsTest : public DolvekRig {
 protected:
  void SetUp() override {
    DolvekRig::SetUp();
    Fighters();
    P1().x = 240;
    P1().facing = 1;
  }
  // A sub-object of player 1 at (x, y) facing right; its slot.
  int Spawn(uint16_t id, double x, double y) { return ObjectPut(id, x, y); }
  // One update of player 1's sub-objects and their movement.
  void Step() {
    P1().ObjectUpdate();
    P1().Move();
  }
  // Steps until the slot is freed (at most `limit`); the steps taken.
  int Life(int slot, int limit = 2000) {
    int t = 0;
    while (P1().objectActive[slot] != 0 && t < limit) {
      Step();
      ++t;
    }
    return t;
  }
  // Every live sub-object of player 1 by id, with their y.
  std::multimap<uint16_t, double> Live() {
    std::multimap<uint16_t, double> live;
    P1().ForEachLiveObject([&](int i) { live.emplace(P1().objects[i].action, P1().objects[i].y); });
    return live;
  }
};

TEST_F(DolvekObjectsTest, EachIdLivesItsPasses) {
  // Three frames of three ticks: nine ticks a pass.
  struct Case {
    uint16_t id;
    int ticks;  // -1: it stays
  };
  const Case cases[] = {
      {kObjectBurst, 9},         {kObjectStrike, 9},      {kObjectStrikeLarge, 9}, {kObjectFlipBurst, 9},
      {kObjectPullWave, 9},      {kObjectShotSpent, 9},   {kObjectEmitterHitter, 9},
      {kObjectColumnHitter, 16 * 9}, {kObjectColumnSmallHitter, 9 * 9}, {kObjectColumnLargeHitter, 29 * 9},
      {kObjectEmitter, 5 * 9},   {kObjectShotA, 9},        {kObjectShotB, 9},
      {420, -1},                 {424, -1},                {494, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    P1().ObjectRingClear();
    P1().objectNext = P1().objectOldest = 0;
    const int slot = Spawn(k.id, 240, 0);
    const int life = Life(slot, 400);
    EXPECT_EQ(life, k.ticks < 0 ? 400 : k.ticks);
    EXPECT_EQ(P1().objectVarA[slot], 0);
    EXPECT_EQ(P1().objectVarB[slot], 0);
  }
}

TEST_F(DolvekObjectsTest, TheRepeatingHittersArmOnceAPass) {
  for (const uint16_t id : {kObjectColumnHitter, kObjectColumnSmallHitter, kObjectColumnLargeHitter}) {
    SCOPED_TRACE(id);
    const int slot = Spawn(id, 240, 0);
    int armings = 0;
    while (P1().objectActive[slot]) {
      const int16_t before = P1().objects[slot].hitsLeft;
      Step();
      if (P1().objects[slot].hitsLeft == 1 && before == 0) {
        ++armings;
        EXPECT_EQ(P1().objects[slot].frame, 0);
        EXPECT_EQ(P1().objects[slot].frameTimer, 2);
      }
      P1().objects[slot].hitsLeft = 0;  // spent, as a hit spends it
    }
    EXPECT_EQ(armings, id == kObjectColumnHitter ? 16 : id == kObjectColumnSmallHitter ? 9 : 29);
  }
}

TEST_F(DolvekObjectsTest, AColumnBuildsItselfDownToTheGroundAndLeavesItsHitter) {
  struct Case {
    uint16_t piece;
    uint16_t base;
    uint16_t hitter;
  };
  for (const Case& k : {Case{kObjectColumn, kObjectColumnBase, kObjectColumnHitter},
                        Case{kObjectColumnSmall, kObjectColumnSmallBase, kObjectColumnSmallHitter},
                        Case{kObjectColumnLarge, kObjectColumnLargeBase, kObjectColumnLargeHitter}}) {
    SCOPED_TRACE(k.piece);
    P1().ObjectRingClear();
    P1().objectNext = P1().objectOldest = 0;
    const int first = Spawn(k.piece, 250.7, -200.5);
    // -200 (cut to whole pixels) calls -160 on frame 1 of its first pass,
    // three ticks on the next calls -120, then -80, which calls the ground
    // part, which puts its hitter down at its own place.
    for (int t = 0; t < 13; ++t) {
      Step();
      if (P1().objectActive[first]) {
        EXPECT_EQ(P1().objects[first].hitsLeft, 1) << "armed on every tick";
      }
    }
    std::vector<double> pieces;
    std::vector<double> bases;
    std::vector<double> hitters;
    std::vector<double> xs;
    P1().ForEachLiveObject([&](int i) {
      const SubObject& o = P1().objects[i];
      if (o.action == k.piece) pieces.push_back(o.y);
      if (o.action == k.base) bases.push_back(o.y);
      if (o.action == k.hitter) hitters.push_back(o.y);
      if (o.action != k.piece || i != first) xs.push_back(o.x);
    });
    EXPECT_EQ(pieces.back(), -80);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases[0], 0);
    ASSERT_EQ(hitters.size(), 1u);
    EXPECT_EQ(hitters[0], 0);
    for (double x : xs) EXPECT_EQ(x, 250);
  }
  // Spawned lower than 80 up, the piece calls its ground part at once.
  P1().ObjectRingClear();
  P1().objectNext = P1().objectOldest = 0;
  Spawn(kObjectColumn, 240, -80);
  for (int t = 0; t < 4; ++t) Step();
  EXPECT_EQ(Live().count(kObjectColumnBase), 1u);
  EXPECT_EQ(Live().count(kObjectColumn), 1u);
}

TEST_F(DolvekObjectsTest, TheColumnPiecesAtEachHeight) {
  P1().ObjectRingClear();
  P1().objectNext = P1().objectOldest = 0;
  Spawn(kObjectColumn, 240, -200);
  std::vector<double> ys;
  for (int t = 0; t < 14; ++t) {
    Step();
    P1().ForEachLiveObject([&](int i) {
      const SubObject& o = P1().objects[i];
      if (o.action == kObjectColumn && std::find(ys.begin(), ys.end(), o.y) == ys.end()) ys.push_back(o.y);
    });
  }
  EXPECT_EQ(ys, (std::vector<double>{-200, -160, -120, -80}));
}

TEST_F(DolvekObjectsTest, AShotIsSpentOnContactOrWhenItsThrowerIsHit) {
  // Long sequences, so the shots fly on for the whole test.
  SequenceDurations s = DolvekSequences();
  s[kObjectShotA] = s[kObjectShotB] = {100, 100};
  Fighters(s);
  auto fresh = [this](uint16_t id) {
    RingEmpty();
    P1().action = kActionStand;
    return Spawn(id, 240, 0);
  };
  // Flying, it slows by 0.015 a tick down to its floor.
  for (const auto& [id, start, floor] : {std::tuple{kObjectShotA, 1.5, 0.2}, std::tuple{kObjectShotB, 2.2, 0.4}}) {
    SCOPED_TRACE(id);
    const int slot = fresh(id);
    Step();
    EXPECT_EQ(P1().objects[slot].hitsLeft, 1);
    EXPECT_NEAR(P1().objects[slot].vx, start - 0.015, 1e-12);
    for (int t = 0; t < 200; ++t) Step();
    EXPECT_EQ(P1().objects[slot].vx, floor);
  }
  // Struck or guarded: it turns into its spent form in place, its
  // animation running on.
  for (const int32_t result : {kHitContact, kHitHit}) {
    const int slot = fresh(kObjectShotA);
    Step();
    Step();
    P1().objects[slot].hitResult = result;
    Step();
    EXPECT_EQ(P1().objects[slot].action, kObjectShotSpent);
    EXPECT_EQ(P1().objects[slot].hitsLeft, 0);
    EXPECT_EQ(P1().objects[slot].frameTimer, 3);
  }
  // The thrower hit or held; guarding does not spend it.
  for (const uint16_t reaction : {uint16_t{50}, uint16_t{149}, uint16_t{150}}) {
    const int slot = fresh(kObjectShotB);
    Step();
    P1().action = reaction;
    Step();
    EXPECT_EQ(P1().objects[slot].action, reaction == 150 ? kObjectShotB : kObjectShotSpent) << reaction;
  }
}

TEST_F(DolvekObjectsTest, TheEmitterLeavesFiveHittersAtGroundLevel) {
  const int slot = Spawn(kObjectEmitter, 240.5, -10);
  std::vector<double> xs;
  std::vector<bool> seen(kSubObjectCount, false);
  int sounds = 0;
  while (P1().objectActive[slot]) {
    P1().soundEffectRequest = kRequestNone;
    Step();
    sounds += P1().soundEffectRequest == 18 ? 1 : 0;
    if (P1().objectActive[slot]) {
      EXPECT_EQ(P1().objects[slot].hitsLeft, 0) << "it does not hit itself";
      EXPECT_EQ(P1().objects[slot].vx, 1.0);
    }
    P1().ForEachLiveObject([&](int i) {
      const SubObject& o = P1().objects[i];
      if (o.action != kObjectEmitterHitter || seen[i]) return;
      seen[i] = true;
      xs.push_back(o.x);
      EXPECT_EQ(o.y, 0);
      EXPECT_EQ(o.blendMode, 2);
      EXPECT_EQ(o.hitsLeft, 1);
    });
  }
  // One hitter a pass, each at the emitter's x of that moment in whole
  // pixels (the emitter moves 1.0 a tick once it has started).
  EXPECT_EQ(sounds, 5);
  EXPECT_EQ(xs, (std::vector<double>{240, 249, 258, 267, 276}));
}

TEST_F(DolvekObjectsTest, AShardTakesItsSpeedsFromTwoDrawsAndBouncesOnce) {
  struct Case {
    uint16_t id;
    uint16_t spark;
    double vx;
    double vy;
    int vxRange;
    int vyRange;
  };
  for (const Case& k : {Case{kObjectShardA, kObjectSparkA, 2.5 + 0.7, -1.2 - 0.9, 10, 20},
                        Case{kObjectShardB, kObjectSparkB, 1.7 + 0.7, -0.5 - 0.9, 20, 10},
                        Case{kObjectShardC, kObjectSparkC, 1.0 + 0.7, -1.8 - 0.9, 10, 20}}) {
    SCOPED_TRACE(k.id);
    RingEmpty();
    P1().voiceRequest = kRequestNone;
    // The shard's vx and vy words; then the spark's vx word at the bounce.
    RandomScript({{7, k.vxRange}, {9, k.vyRange}, {4, 10}});
    const int slot = Spawn(k.id, 240, -74);
    Step();
    EXPECT_NEAR(P1().objects[slot].vx, k.vx, 1e-12);
    EXPECT_NEAR(P1().objects[slot].vy, k.vy + 0.05, 1e-12);
    EXPECT_EQ(P1().objects[slot].hitsLeft, 1);
    // Struck in the air while still in frame 0: it bounces at once.
    P1().objects[slot].hitResult = kHitHit;
    const double y = P1().objects[slot].y;
    P1().ObjectUpdate();
    EXPECT_EQ(P1().objects[slot].frame, 1);
    EXPECT_EQ(P1().objects[slot].vy, -1.5);
    EXPECT_EQ(P1().objects[slot].y, y - 1);
    EXPECT_EQ(P1().voiceRequest, 1);
    std::vector<int> sparks;
    P1().ForEachLiveObject([&](int i) {
      if (P1().objects[i].action == k.spark) sparks.push_back(i);
    });
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(P1().objects[sparks[0]].y, std::trunc(y - 1));
    EXPECT_EQ(P1().objects[sparks[0]].blendMode, 0);
    // Spawned during the walk, the spark has its first update in it.
    EXPECT_NEAR(P1().objects[sparks[0]].vx, 1.9, 1e-12);
    EXPECT_EQ(P1().objects[sparks[0]].hitsLeft, 0);
    ExpectAllDrawn();
    // In frame 1 it is removed on reaching the ground while falling.
    int t = 0;
    while (P1().objectActive[slot] && t < 400) {
      if (P1().objects[slot].frame == 1 && P1().objects[slot].y >= 0) ADD_FAILURE() << "below the ground";
      Step();
      ++t;
    }
    EXPECT_LT(t, 400);
  }
}

TEST_F(DolvekObjectsTest, AShardOnTheGroundInFrameZeroBouncesAndOneThatLeftFrameZeroDoesNot) {
  // On the ground in frame 0.
  RandomScript({{0, 10}, {0, 20}, {0, 10}});
  const int slot = Spawn(kObjectShardA, 240, -1);
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objects[slot].frame, 0);
  P1().objects[slot].y = 0.5;
  P1().objects[slot].vy = 1;
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objects[slot].frame, 1);
  EXPECT_EQ(P1().objects[slot].y, -0.5);

  // Past frame 0 by its animation, a struck shard flies on.
  Fighters();
  RandomScript({{0, 10}, {0, 20}});
  const int late = Spawn(kObjectShardA, 240, -150);
  for (int t = 0; t < 3; ++t) Step();
  ASSERT_EQ(P1().objects[late].frame, 1);
  P1().objects[late].hitResult = kHitHit;
  const double vy = P1().objects[late].vy;
  Step();
  EXPECT_NEAR(P1().objects[late].vy, vy + 0.05, 1e-12);
}

}  // namespace
