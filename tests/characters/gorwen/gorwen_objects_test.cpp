// Gorwen's sub-objects on their own: put into the ring as the moves put
// them, stepped, and seen to their end.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "context/game_context.h"
#include "gorwen_rig.h"

namespace {

class GorwenObjectsTest : public GorwenRig {
 protected:
  void SetUp() override {
    GorwenRig::SetUp();
    Fighters(ProfileSequences());
    Start(kActionStand);
    // The visible area the projectiles turn at.
    context->viewRect = {160, -240, 480, 0};
  }
};

// The life cycles: how many updates each lives, left to itself.
TEST_F(GorwenObjectsTest, EachLivesItsOwnLife) {
  struct Row {
    const char* what;
    uint16_t id;
    double y;
    uint16_t ownerAction;
    int updates;  // until it is gone
  };
  const Row rows[] = {
      {"a flash, one pass", 400, -40, kActionStand, 12},
      {"the rising strike", 409, 0, kActionStand, 18},
      {"the far B's flash, then its spark", 413, -31, kActionStand, 12},
      {"a zone outside its barrage", 415, 0, kActionStand, 1},
      {"the aura outside its lunge", 423, -50, kActionStand, 1},
      {"418 rises a little and sinks to the ground", 418, -1, kActionStand, 752},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    RingEmpty();
    Enter(P1(), r.ownerAction);
    const int slot = ObjectPut(r.id, 300, r.y);
    EXPECT_EQ(ObjectStepsWhile(slot, 2000, r.id), r.updates);
  }
  // The far B's flash leaves its spark 60 ahead, on the ground.
  RingEmpty();
  ObjectPut(413, 300, -31);
  ObjectStep(12);
  ASSERT_EQ(Objects(414).size(), 1u);
  EXPECT_EQ(Obj(Objects(414)[0]).x, 360);
  EXPECT_EQ(Obj(Objects(414)[0]).y, 5);
  // The rising strike rises at 1.5 a tick, armed once.
  RingEmpty();
  const int strike = ObjectPut(409, 300, 0);
  ObjectStep(2);
  EXPECT_EQ(Obj(strike).y, -3);
  EXPECT_EQ(Obj(strike).hitsLeft, 1);
}

TEST_F(GorwenObjectsTest, ATrapLyingOnTheGroundGoesOffWhenSteppedOnOrWhenGorwenThrowsAgain) {
  struct Row {
    const char* what;
    double opponentX;
    double opponentY;
    uint16_t opponentAction;
    uint16_t ownerAction;
    bool goesOff;
  };
  const Row rows[] = {
      {"stepped on", 324, 0, kActionStand, kActionStand, true},
      {"25 away", 325, 0, kActionStand, kActionStand, false},
      {"jumped over 20 up", 300, -20, kActionJumpUp, kActionStand, false},
      {"19 up", 300, -19, kActionJumpUp, kActionStand, true},
      {"stepped on while reeling", 300, 0, 55, kActionStand, false},
      {"stepped on while guarding", 300, 0, 199, kActionStand, false},
      {"a new throw", 500, 0, kActionStand, 251, true},
      {"a new throw while the opponent is hit", 500, 0, 60, 252, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    RingEmpty();
    const int slot = ObjectPut(403, 300, -76);
    ObjectStep(1);
    // Down on the ground at 300.
    SubObject& trap = Obj(slot);
    trap.frame = 3;
    trap.frameTimer = 0;
    trap.x = 300;
    trap.y = 0;
    trap.vx = 0;
    trap.vy = 0;
    P2().x = r.opponentX;
    P2().y = r.opponentY;
    Enter(P2(), r.opponentAction);
    Enter(P1(), r.ownerAction);
    P1().voiceRequest = kRequestNone;
    ObjectStep(1);
    EXPECT_EQ(Obj(slot).frame == 6, r.goesOff);
    if (r.goesOff) {
      EXPECT_EQ(Obj(slot).hitsLeft, 1);
      EXPECT_EQ(Obj(slot).blendMode, 2);
      EXPECT_EQ(P1().voiceRequest, 0);
    }
  }
  // Left alone it lies six passes of frames 3 to 5 (the EX trap thirty)
  // and then goes off by itself; its fuse sparks every third update until
  // then. Each EX trap draws its own speeds.
  Enter(P1(), kActionStand);
  Enter(P2(), kActionStand);
  P2().x = 600;
  for (uint16_t id : {uint16_t{403}, uint16_t{405}}) {
    SCOPED_TRACE(id);
    RingEmpty();
    context->EffectSlotsClear();
    const int slot = ObjectPut(id, 300, -76);
    if (id == 405) RandomScript({{3, 15}, {4, 10}});
    ObjectStep(1);
    if (id == 405) {
      ExpectAllDrawn();
      EXPECT_DOUBLE_EQ(Obj(slot).vx, 0.8);
    }
    std::vector<int> sparks;
    int update = 1;
    size_t seen = Effects(34).size();
    while (Obj(slot).frame != 3 && update < 2000) {
      ObjectStep(1);
      ++update;
      if (Effects(34).size() > seen) sparks.push_back(update);
      seen = Effects(34).size();
    }
    int lying = 0;
    while (Obj(slot).frame < 6 && lying < 2000) {
      ObjectStep(1);
      ++update;
      ++lying;
      if (Effects(34).size() > seen) sparks.push_back(update);
      seen = Effects(34).size();
    }
    EXPECT_EQ(lying, (id == 403 ? 6 : 30) * 9);
    EXPECT_EQ(Obj(slot).hitsLeft, 1);
    for (size_t i = 1; i < sparks.size(); ++i) EXPECT_EQ(sparks[i] - sparks[i - 1], 3) << i;
    ObjectStep(9);
    EXPECT_EQ(Effects(34).size(), seen) << "no fuse once it went off";
    EXPECT_FALSE(Live(slot));
  }
}

TEST_F(GorwenObjectsTest, ACrawlerDropsStrikesAsItCrawlsAndBreaksUpOnlyBeforeItsThirdFrame) {
  // It drops a rising strike whenever its countdown has run out in frame
  // 2 (15 updates, 407 11 as it counts twice), and 406 and 408 end in a
  // burst of four.
  for (uint16_t id : {uint16_t{406}, uint16_t{407}, uint16_t{408}}) {
    SCOPED_TRACE(id);
    RingEmpty();
    const int slot = ObjectPut(id, 300, -26);
    std::vector<std::pair<int, int>> drops;  // update, strikes
    for (int u = 1; u < 2000 && Live(slot) && Obj(slot).action == id; ++u) {
      const size_t before = Objects(409).size();
      ObjectStep(1);
      const int made = static_cast<int>(Objects(409).size() - before);
      if (made > 0) drops.push_back({u, made});
    }
    ASSERT_FALSE(drops.empty());
    const bool bursts = id != 407;
    const size_t single = drops.size() - (bursts ? 1 : 0);
    for (size_t i = 0; i < single; ++i) EXPECT_EQ(drops[i].second, 1) << i;
    for (size_t i = 1; i < single; ++i) EXPECT_GE(drops[i].first - drops[i - 1].first, id == 407 ? 11 : 15) << i;
    if (bursts) {
      EXPECT_EQ(drops.back().second, 4);
    }
  }
  // Struck, clashed, or overtaken by a new crawler special at its frame 0:
  // it breaks up before frame 3, and nothing happens from there on.
  for (int cause = 0; cause < 3; ++cause) {
    SCOPED_TRACE(cause);
    RingEmpty();
    Enter(P1(), kActionStand);
    const int slot = ObjectPut(406, 300, -26);
    ObjectStep(40);
    ASSERT_LT(Obj(slot).frame, 3);
    if (cause == 0) Obj(slot).hitResult = kHitStruckObject;
    if (cause == 1) Obj(slot).hitResult = kHitClashDestroyed;
    if (cause == 2) Enter(P1(), 254);
    ObjectStep(1);
    EXPECT_EQ(Obj(slot).frame, 3);
    EXPECT_EQ(Obj(slot).vx, -0.8);
    EXPECT_EQ(Obj(slot).blendMode, 1);
    Obj(slot).hitResult = kHitStruckObject;
    ObjectStep(1);
    EXPECT_EQ(Obj(slot).frame, 3);
    EXPECT_EQ(Obj(slot).frameTimer, 1);
  }
}

TEST_F(GorwenObjectsTest, TheProjectilesTurnOffTheViewsEdgesAndCountThem) {
  struct Row {
    uint16_t id;
    int edges;  // the contact that ends it
  };
  for (const Row& r : {Row{410, 3}, Row{411, 4}, Row{412, 8}}) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    P1().projectileOut = 1;
    const int slot = ObjectPut(r.id, 300, -100);
    int contacts = 0;
    std::vector<uint16_t> frames;
    for (int i = 0; i < 3000 && Live(slot); ++i) {
      P1().voiceRequest = kRequestNone;
      ObjectStep(1);
      if (P1().voiceRequest == 1) {
        ++contacts;
        if (Live(slot)) {
          EXPECT_EQ(Obj(slot).hitsLeft, 1) << "armed again";
        }
      }
    }
    EXPECT_FALSE(Live(slot));
    EXPECT_EQ(contacts, r.edges);
    EXPECT_EQ(P1().projectileOut, 0);
  }
  // 411 starts back and up; a connection ends 410 at once.
  RingEmpty();
  const int back = ObjectPut(411, 300, -100);
  ObjectStep(1);
  EXPECT_EQ(Obj(back).frame, 6);
  P1().projectileOut = 1;
  const int shot = ObjectPut(410, 300, -100);
  ObjectStep(1);
  Obj(shot).hitsLeft = 0;
  ObjectStep(1);
  EXPECT_FALSE(Live(shot));
  EXPECT_EQ(P1().projectileOut, 0);
}

TEST_F(GorwenObjectsTest, TheOrbsHitOnceInEachNinetyOneUpdatesFiveTimes) {
  RingEmpty();
  const int slot = ObjectPut(418, 300, -60);
  int hits = 0;
  std::vector<int> at;
  for (int u = 1; u <= 2000 && Live(slot); ++u) {
    ObjectStep(1);
    // A hit lands whenever the orb may hit.
    if (Live(slot) && Obj(slot).hitResult == 0 && Obj(slot).hitsLeft > 0) {
      Obj(slot).hitResult = kHitHit;
      --Obj(slot).hitsLeft;
      ++hits;
      at.push_back(u);
    }
  }
  EXPECT_EQ(hits, 5);
  EXPECT_EQ(at, (std::vector<int>{1, 92, 183, 274, 365}));
  EXPECT_FALSE(Live(slot));
}

TEST_F(GorwenObjectsTest, TheSecretOrbReportsOnItsOwnersFieldAndTheAuraDrawsEveryUpdate) {
  // Struck: knocked away the way the opponent faces; back down near the
  // ground: the super may finish. A lost clash does nothing.
  for (int32_t hit : {kHitClashDestroyed, kHitStruckObject}) {
    RingEmpty();
    P1().actionVarB = 0;
    const int slot = ObjectPut(422, 300, -80);
    ObjectStep(5);
    Obj(slot).hitResult = hit;
    ObjectStep(1);
    EXPECT_EQ(P1().actionVarB, hit == kHitStruckObject ? 2 : 0);
  }
  RingEmpty();
  P1().actionVarB = 0;
  const int orb = ObjectPut(422, 300, -80);
  const int updates = ObjectStepsWhile(orb, 1000);
  EXPECT_EQ(P1().actionVarB, 1);
  EXPECT_GT(updates, 200);

  // The aura draws n on every update before frame 29, in 306 too; in 308
  // a low n sheds a spark, with two draws for its place.
  struct Row {
    uint16_t action;
    Draws draws;
    size_t sparks;
  };
  const Row rows[] = {
      {306, {{0, 10}, {0, 10}, {0, 100}}, 0},
      {307, {{0, 10}, {0, 10}, {10, 100}}, 0},
      {308, {{0, 10}, {0, 10}, {9, 50}, {5, 40}, {7, 60}}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    RingEmpty();
    Start(r.action);
    P1().frame = 2;
    ObjectPut(423, 252, -50, -1);
    RandomScript(r.draws);
    ObjectStep(1);
    ExpectAllDrawn();
    EXPECT_EQ(Objects(424).size(), r.sparks);
  }
}

// The knock reaction's marker counts each update twice: with frames of
// three ticks it turns a frame every second update, where the other
// families' marker takes three; it drifts left and goes with the reaction.
TEST_F(GorwenObjectsTest, TheKnockMarkerPlaysAtTwiceThePace) {
  RingEmpty();
  Enter(P1(), 87);
  const int marker = ObjectPut(495, 60, 40);
  const uint16_t frames[] = {0, 1, 1, 0, 0, 1};
  for (int update = 0; update < 6; ++update) {
    ObjectStep(1);
    EXPECT_EQ(Obj(marker).frame, frames[update]) << "update " << update + 1;
  }
  EXPECT_EQ(Obj(marker).vx, -0.02);
  Enter(P1(), kActionStand);
  ObjectStep(1);
  EXPECT_FALSE(Live(marker));
}

}  // namespace
