// Cubrin's companion at work, through whole ticks: its dives on the
// companion specials and its super attacks on the stocked ones, with the
// launch super's waiting shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "cubrin_rig.h"

namespace {

class CubrinCompanionTest : public CubrinRig {
 protected:
  void SetUp() override {
    CubrinRig::SetUp();
    Fighters(ProfileSequences());
  }
  // A sub-object of player 1 that appeared in a tick, where it was after
  // that tick.
  struct Appeared {
    int tick;
    uint16_t id;
    int slot;
    double x;
    double y;
  };
  // The companion after a tick, and the owner's freeze on the opponent.
  struct Seen {
    uint16_t action;
    uint16_t frame;
    uint16_t frameTimer;
    double x;
    double y;
    double vx;
    double vy;
    double ay;
    int16_t hitsLeft;
    int32_t movesInFreeze;
    int16_t freeze;
  };
  std::vector<Seen> seen;
  std::vector<Appeared> appeared;
  // Ticks until the companion in `slot` is back to following after an
  // attack (at most `limit`), noting it and what appeared after each tick;
  // `each` may step in after a tick.
  void Follow(int slot, int limit, const std::function<void(int tick, SubObject&)>& each = nullptr) {
    seen.clear();
    appeared.clear();
    CharacterCubrin& c = P1();
    bool attacked = false;
    for (int t = 1; t <= limit; ++t) {
      uint16_t before[kSubObjectCount];
      for (int i = 0; i < kSubObjectCount; ++i) before[i] = Live(i) ? Obj(i).action : 0;
      Run(1);
      SubObject& o = Obj(slot);
      seen.push_back({o.action, o.frame, o.frameTimer, o.x, o.y, o.vx, o.vy, o.ay, o.hitsLeft, o.movesInFreeze,
                      c.freezeOpponent});
      for (int i = 0; i < kSubObjectCount; ++i) {
        if (i != slot && Live(i) && Obj(i).action != before[i]) appeared.push_back({t, Obj(i).action, i, Obj(i).x, Obj(i).y});
      }
      if (each) each(t, o);
      attacked = attacked || o.action != 400;
      if (attacked && o.action == 400) return;
    }
  }
  // The first tick (1 = the first) the companion was seen so.
  int FirstSeen(const std::function<bool(const Seen&)>& is) const {
    for (size_t i = 0; i < seen.size(); ++i)
      if (is(seen[i])) return static_cast<int>(i) + 1;
    return 0;
  }
  std::vector<Appeared> AppearedOf(uint16_t id) const {
    std::vector<Appeared> found;
    for (const Appeared& a : appeared)
      if (a.id == id) found.push_back(a);
    return found;
  }
};

TEST_F(CubrinCompanionTest, TheDivesSinkDartAndComeBackToFollowing) {
  CharacterCubrin& c = P1();
  struct Case {
    uint16_t id;
    int16_t hits;
    double sink;  // gained by vy each tick of frames 0 to 3
  } cases[] = {{409, 1, 0.025}, {410, 1, 0.02}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(kActionStand);
    const int slot = ObjectPut(k.id, 200, -100, 1, 1);
    Follow(slot, 100);
    ASSERT_EQ(seen.size(), 21u) << "seven frames";
    EXPECT_EQ(seen[0].hitsLeft, k.hits);
    EXPECT_EQ(c.companionBusy, 0);
    // It sinks for four frames, darts 4 a tick for a frame and slows by
    // 0.06 a tick after.
    EXPECT_NEAR(seen[11].y, -100 + k.sink * 78, 1e-9);
    EXPECT_EQ(seen[11].x, 200);
    EXPECT_EQ(seen[12].vy, 0);
    EXPECT_NEAR(seen[20].x, 200 + 4.0 * 3 + 4.0 * 6 - 0.06 * 21, 1e-9);
    EXPECT_NEAR(seen[20].y, seen[11].y, 1e-9);
    EXPECT_EQ(VoicesHere(), (std::vector<Request>{{1, 4}, {13, 5}}));
  }
  // The C dive: it goes down to the ground, its trail following, and comes
  // back once under it.
  Start(kActionStand);
  const int slot = ObjectPut(411, 200, -100, 1, 1);
  bool trailFollowed = true;
  Follow(slot, 300, [&](int, SubObject& o) {
    const std::vector<int> trail = Objects(412);
    if (o.action == 411 && o.frame == 4 && !trail.empty()) {
      trailFollowed = trailFollowed && Obj(trail[0]).x == c.companionX && Obj(trail[0]).y == c.companionY;
    }
  });
  EXPECT_EQ(seen[0].hitsLeft, 5);
  EXPECT_NEAR(seen[10].y, -100 + 0.04 * 66, 1e-9);
  // Entering frame 4 on the 12th tick it dives 1.0 a tick and darts 3.4,
  // leaving a trail where it was.
  ASSERT_EQ(AppearedOf(412).size(), 1u);
  EXPECT_EQ(AppearedOf(412)[0].tick, 12);
  EXPECT_EQ(AppearedOf(412)[0].x, 200);
  EXPECT_EQ(AppearedOf(412)[0].y, -97);
  EXPECT_TRUE(trailFollowed);
  EXPECT_NEAR(seen[11].y, -96.36, 1e-9);
  EXPECT_NEAR(seen[12].x - seen[11].x, 3.4, 1e-9);
  // Frame 4 over and over while it is above the ground: it reaches frame 5
  // only on the 111th tick, having passed the ground line.
  const int down = FirstSeen([](const Seen& s) { return s.frame == 5; });
  EXPECT_EQ(down, 111);
  EXPECT_NEAR(seen[down - 1].y, 2.64, 1e-9);
  EXPECT_EQ(seen.size(), 117u) << "then frames 5 and 6";
  EXPECT_EQ(seen.back().action, 400);
  EXPECT_EQ(c.companionBusy, 0);
  EXPECT_TRUE(Objects(412).empty()) << "the trail goes once the companion is under the ground line";
  EXPECT_EQ(VoicesHere(), (std::vector<Request>{{1, 4}, {12, 5}}));
}

// The stocked specials send the companion into its super attacks: it drops
// to the ground, waits out cubrin's freeze, and strikes by its own plan.
class CubrinCompanionSuperTest : public CubrinCompanionTest {
 protected:
  // Cubrin in the stocked special `super` with one charge, held in it
  // past its freeze; the companion where it settles. The frames the
  // companion waits in last as long as the content makes them.
  int SuperStart(uint16_t super) {
    Start(super, 240, 0);
    P1().stockCount = 1;
    FrameTicks(super, 3, 240);
    for (uint16_t attack : {443, 444, 445}) FrameTicks(attack, 1, 300);
    FrameTicks(443, 14, 200);
    FrameTicks(444, 3, 200);
    FrameTicks(445, 3, 200);
    FrameTicks(446, 0, 60);
    return ObjectPut(400, 195, -100, 1, 1);
  }
};

TEST_F(CubrinCompanionSuperTest, EachDropsToTheGroundAndWaitsOutTheFreeze) {
  CharacterCubrin& c = P1();
  struct Case {
    uint16_t super;
    uint16_t attack;
    int cue;  // the tick it takes its cue; it starts on the next
    double ay;
    int16_t hits;
    uint16_t wait;  // the frame it waits in for the freeze to end
  } cases[] = {{313, 443, 6, 0.05, 99, 14}, {314, 444, 1, 0.035, 99, 3}, {315, 445, 1, 0.035, 10, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.attack);
    const int slot = SuperStart(k.super);
    Follow(slot, 2000);
    ASSERT_EQ(seen.back().action, 400) << "back to following";
    EXPECT_EQ(c.companionBusy, 0);
    EXPECT_EQ(c.launchCue, 0);
    EXPECT_EQ(c.objectVarA[slot], 0);
    EXPECT_EQ(FirstSeen([&](const Seen& s) { return s.action == k.attack; }), k.cue);
    const Seen& first = seen[k.cue];
    EXPECT_EQ(first.ay, k.ay);
    EXPECT_EQ(first.hitsLeft, k.hits);
    // Its flash where it stands.
    const std::vector<Appeared> flashes = AppearedOf(447);
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes[0].tick, k.cue + 1);
    EXPECT_EQ(flashes[0].x, first.x);
    EXPECT_EQ(flashes[0].y, first.y);
    // It falls drifting forward 0.7 a tick and lands into frame 2.
    const auto in = [&](uint16_t frame) {
      return [&k, frame](const Seen& s) { return s.action == k.attack && s.frame == frame; };
    };
    const int falling = FirstSeen(in(1));
    EXPECT_NEAR(seen[falling].vx, 0.7, 1e-9);
    const int landed = FirstSeen(in(2));
    ASSERT_GT(landed, 0);
    EXPECT_EQ(seen[landed - 1].y, 0);
    EXPECT_EQ(seen[landed - 1].vx, 0);
    EXPECT_EQ(seen[landed - 1].vy, 0);
    EXPECT_EQ(seen[landed - 1].frameTimer, 0);
    // It waits from before the freeze ends until the tick after.
    const int frozen = FirstSeen([](const Seen& s) { return s.freeze > 0; });
    ASSERT_GT(frozen, 0);
    int thawed = frozen;
    while (thawed < static_cast<int>(seen.size()) && seen[thawed - 1].freeze > 0) ++thawed;
    EXPECT_LT(FirstSeen(in(k.wait)), thawed);
    const int on = FirstSeen(in(static_cast<uint16_t>(k.wait + 1)));
    EXPECT_EQ(on, thawed + 1);
    EXPECT_EQ(seen[on - 1].movesInFreeze, 0);
  }
}

TEST_F(CubrinCompanionSuperTest, TheFirstStrikesElevenTimesEachAFreshHit) {
  const int slot = SuperStart(313);
  int struck = 0;
  std::vector<int32_t> resultBy;  // the hit result through a struck pass
  Follow(slot, 2000, [&](int, SubObject& o) {
    if (o.frame == 18 && o.frameTimer == 0 && struck++ == 0) o.hitResult = kHitHit;
    if (struck == 1 && o.frameTimer == 0) resultBy.push_back(o.hitResult);
  });
  EXPECT_EQ(struck, 11);
  // Kept through frames 18 to 20, cleared as 21 begins.
  EXPECT_EQ(resultBy, (std::vector<int32_t>{kHitHit, kHitHit, kHitHit, 0}));
  // A second flash 40 above it as frame 27 begins.
  const std::vector<Appeared> flashes = AppearedOf(447);
  ASSERT_EQ(flashes.size(), 2u);
  const int late = FirstSeen([](const Seen& s) { return s.frame == 27; }) + 1;
  EXPECT_EQ(flashes[1].tick, late);
  EXPECT_EQ(flashes[1].x, seen[late - 1].x);
  EXPECT_EQ(flashes[1].y, seen[late - 1].y - 40);
}

TEST_F(CubrinCompanionSuperTest, TheLaunchLetsItsWaitingShotGoOnItsCue) {
  CharacterCubrin& c = P1();
  const int slot = SuperStart(314);
  int cued = 0;
  int shot = -1;
  int launched = 0;
  double launchedVx = 0;
  int16_t launchedHits = 0;
  std::vector<EffectSlot> sparks;
  Follow(slot, 2000, [&](int t, SubObject&) {
    if (cued == 0 && c.launchCue == 1) cued = t;
    if (shot < 0 && !Objects(446).empty()) shot = Objects(446)[0];
    if (shot < 0) return;
    const SubObject& s = Obj(shot);
    if (launched == 0 && s.frame == 1) {
      launched = t;
      launchedVx = s.vx;
      launchedHits = s.hitsLeft;
      sparks = Effects(0);
    }
  });
  // The shot comes as frame 9 begins, 36 ahead and 56 up, and drifts up
  // and ahead while it waits.
  const std::vector<Appeared> shots = AppearedOf(446);
  ASSERT_EQ(shots.size(), 1u);
  const int nine = FirstSeen([](const Seen& s) { return s.frame == 9; }) + 1;
  EXPECT_EQ(shots[0].tick, nine);
  const Seen& at = seen[nine - 1];
  EXPECT_NEAR(shots[0].x, at.x + 36 + 0.2, 1e-9);
  EXPECT_NEAR(shots[0].y, at.y - 56 - 0.3 + 0.01, 1e-9);
  // The cue comes as frame 14 begins and lets the shot go that tick, with
  // a spark where it was.
  const int fourteen = FirstSeen([](const Seen& s) { return s.frame == 14; }) + 1;
  EXPECT_EQ(cued, fourteen);
  EXPECT_EQ(launched, fourteen);
  EXPECT_EQ(launchedVx, 3.5);
  EXPECT_EQ(launchedHits, 99);
  EXPECT_TRUE(Sounded(fourteen, 2));
  ASSERT_EQ(sparks.size(), 1u);
  // The attack's flash at its end; the cue is over with it.
  ASSERT_EQ(AppearedOf(447).size(), 2u);
  const int eighteen = FirstSeen([](const Seen& s) { return s.frame == 18; }) + 1;
  EXPECT_EQ(AppearedOf(447)[1].tick, eighteen);
  EXPECT_EQ(c.launchCue, 0);
  // The shot flies on until it is past 680.
  std::vector<double> xs;
  while (Live(shot) && xs.size() < 300) {
    xs.push_back(Obj(shot).x);
    Run(1);
  }
  EXPECT_FALSE(Live(shot));
  ASSERT_GE(xs.size(), 2u);
  EXPECT_GT(xs.back(), 680);
  EXPECT_LE(xs[xs.size() - 2], 680);
}

TEST_F(CubrinCompanionSuperTest, TheLeapBoundsFiveTimesThroughItsEighthFrameAndTouchesDown) {
  const int slot = SuperStart(315);
  int eights = 0;
  Follow(slot, 2000, [&](int, SubObject& o) {
    if (o.frame == 8 && o.frameTimer == 0) ++eights;
  });
  const int leap = FirstSeen([](const Seen& s) { return s.frame == 7; }) + 1;
  EXPECT_EQ(seen[leap - 1].vx, 1.5);
  EXPECT_EQ(seen[leap - 1].vy, -3.5);
  EXPECT_EQ(seen[leap - 1].ay, 0.052);
  EXPECT_EQ(eights, 5);
  // It touches down into frame 11.
  const int down = FirstSeen([](const Seen& s) { return s.frame == 11; });
  ASSERT_GT(down, leap);
  EXPECT_EQ(seen[down - 1].y, 0);
  EXPECT_EQ(seen[down - 1].vx, 0);
  // Rising straight through frame 7, then 0.052 slower and 0.015 less
  // ahead a tick from frame 8.
  const int eight = FirstSeen([](const Seen& s) { return s.frame == 8; });
  EXPECT_NEAR(seen[eight - 1].y - seen[leap - 1].y, -3.5 * (eight - leap), 1e-9);
  EXPECT_NEAR(seen[eight].vy, -3.5 + 0.052, 1e-9);
  EXPECT_NEAR(seen[eight].vx, 1.5 - 0.015, 1e-9);
  double top = 0;
  for (int t = leap; t < down; ++t) top = std::min(top, seen[t - 1].y);
  EXPECT_LT(top, -100);
  // Its flash 40 above it as frame 14 begins.
  const int fourteen = FirstSeen([](const Seen& s) { return s.frame == 14; }) + 1;
  ASSERT_EQ(AppearedOf(447).size(), 2u);
  EXPECT_EQ(AppearedOf(447)[1].tick, fourteen);
  EXPECT_EQ(AppearedOf(447)[1].y, seen[fourteen - 1].y - 40);
}

}  // namespace
