// Brustelk's sub-objects on the tick driver: how long each lives, the mines
// (detonation, cool-down, the way to their resting place, chains), the
// explosion's push, the orb (launch, flight, circling, orders, drops,
// return), the comet and its trails, the trigger of super 306 and its
// blast, and the followers of the spinning supers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/brustelk/brustelk_rig.h"

namespace brustelk_test::objects {
namespace {

class BrustelkObjectsTest : public BrustelkRig {
 protected:
  // Updates until the slot is freed (at most `limit`).
  int Lifetime(int slot, int limit) {
    int n = 0;
    while (P1().objectActive[slot] && n < limit) {
      Run(1);
      ++n;
    }
    return n;
  }
};

TEST_F(BrustelkObjectsTest, EachSubObjectLivesItsSpan) {
  // Frames of three ticks: the mines play their two frames 17, 13 or 11
  // times; the one-shot pieces play once; the barrage pieces go once their
  // frame has lasted past their limit. 0: still there after 700 updates.
  const struct {
    uint16_t id;
    int updates;
  } rows[] = {
      {400, 102}, {402, 78}, {406, 102}, {407, 102}, {408, 102}, {409, 66}, {415, 66}, {449, 66},
      {401, 0},   {403, 1},  {404, 9},   {405, 48},  {410, 24},  {414, 21}, {416, 21}, {447, 1},
      {448, 1},   {450, 36}, {451, 36},  {452, 36},  {453, 9},   {418, 132}, {424, 132}, {442, 132},
      {443, 182}, {444, 182}, {445, 542}, {446, 302},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    Place(240, 0, 400);
    const int slot = ObjectPut(r.id, 120.5, -150.5);
    const int n = Lifetime(slot, 700);
    EXPECT_EQ(n, r.updates == 0 ? 700 : r.updates);
  }
}

TEST_F(BrustelkObjectsTest, MinesGoOffWhenMarkedAndTheirCoolDownAllows) {
  {
    SCOPED_TRACE("AMarkedMineGoesOffWhenItsCoolDownAllows");
    const struct {
      const char* name;
      uint16_t id;
      int32_t coolDown;
      int32_t state;
      int32_t persist;
      bool goesOff;
      bool stays;
    } cases[] = {
        {"mine", 400, 0, 0, 0, true, false},
        {"mine while 306's blast is coming", 400, 0, 0, 1, true, true},
        {"mine cooling down", 400, 1, 0, 0, false, true},
        {"lasting mine, counted down first", 402, 1, 0, 0, true, true},
        {"lasting mine cooling down", 402, 2, 0, 0, false, true},
        {"gliding mine on its way", 406, 0, 1, 0, false, true},
        {"gliding mine at rest", 406, 0, 2, 0, true, false},
        {"trail mine on its way", 449, -5, 1, 0, false, true},
        {"trail mine at rest", 449, -5, 2, 1, true, true},
    };
    for (const auto& c : cases) {
      for (const int8_t f : {1, -1}) {
        SCOPED_TRACE(testing::Message() << c.name << " facing " << int{f});
        Place(240, 0, 400);
        P1().minesPersist = c.persist;
        const int slot = ObjectPut(c.id, 300.75, -40.5, f);
        P1().objectVarB[slot] = c.coolDown;
        P1().objectVarC[slot] = c.state;
        if (c.state == 1) P1().objects[slot].vx = 1.0;  // still well on its way
        P1().objectMarked[slot] = 1;
        Run(1);
        EXPECT_EQ(P1().objectMarked[slot], 0);
        const std::vector<int> blasts = Objects(405);
        ASSERT_EQ(blasts.size(), c.goesOff ? 1u : 0u);
        if (c.goesOff) {
          const SubObject& b = P1().objects[blasts[0]];
          EXPECT_EQ(b.x, 300);
          EXPECT_EQ(b.y, -40);
          EXPECT_EQ(b.facing, f);
          EXPECT_EQ(b.blendMode, 2);
          EXPECT_EQ(b.layer, 1);
          EXPECT_EQ(P1().objectProtect[blasts[0]], 0);
        }
        EXPECT_EQ(P1().objectActive[slot] != 0, c.stays);
        if (c.goesOff && c.stays) {
          EXPECT_EQ(P1().objectVarB[slot], 120);
        }
      }
    }
  }
  // An explosion sets off the mines within 90 of it on its frame 14: a row of
  // mines goes off in a chain.
  {
    SCOPED_TRACE("AnExplosionSetsOffTheMinesAroundIt");
    Place(240, 0, 600);
    const int blast = ObjectPut(405, 300, -40);
    const int near = ObjectPut(400, 389.5, -40);
    const int far = ObjectPut(400, 390, -40);
    while (!(P1().objects[blast].frame == 14 && P1().objects[blast].frameTimer == 0)) Run(1);
    EXPECT_TRUE(Voiced(16, 1));  // its voice on frame 5
    Run(1);
    EXPECT_EQ(P1().objects[blast].hitsLeft, 1);
    EXPECT_EQ(P1().objectMarked[blast], 0);
    // The mine later in the ring went off in the same walk.
    EXPECT_EQ(P1().objectActive[near], 0);
    EXPECT_EQ(P1().objectActive[far], 1);
    EXPECT_EQ(Objects(405).size(), 2u);
  }
  {
    SCOPED_TRACE("TheExplosionFlingsTheOpponentAwayFromIt");
    constexpr double kPerDegree = 0.01745328888888889;
    const struct {
      double opponentX, opponentY;
      int8_t opponentFacing;
      int32_t degrees;  // trunc(atan2(blast y - opponent y - 50, blast x - opponent x))
    } rows[] = {{350, 0, -1, -122}, {350, 0, 1, -122}, {250, 0, 1, -57}, {250, 0, -1, -57}, {300, -100, -1, 90}};
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << r.opponentX << " facing " << int{r.opponentFacing});
      Place(100, 0, r.opponentX);
      // Reeling in the air, it turns to no one.
      Enter(P2(), kActionKnockDown);
      P2().y = r.opponentY - 10;
      P2().facing = r.opponentFacing;
      const int blast = ObjectPut(405, 300, -30 - 10);
      P1().objects[blast].hitResult = kHitHit;
      Run(1);
      EXPECT_EQ(P1().objectVarA[blast], r.degrees);
      EXPECT_EQ(P1().objects[blast].hitResult, 1);
      const double vx = 2.2 * std::cos(r.degrees * kPerDegree);
      EXPECT_DOUBLE_EQ(P2().vy, 2.2 * std::sin(r.degrees * kPerDegree));
      EXPECT_DOUBLE_EQ(P2().vx, r.opponentFacing == 1 ? -vx : vx);
      // Either way the push on the screen points away from the blast.
      if (r.opponentX != 300) {
        EXPECT_GT(P2().facing * P2().vx * (r.opponentX - 300), 0);
      }
    }
  }
}


TEST_F(BrustelkObjectsTest, MinesGlideToRestAndHover) {
  {
    SCOPED_TRACE("AHoveringMineBobs");
    Sequences s = DefaultSequences();
    s[400] = {40, 40};
    Fighters(s);
    Place(240, 0, 400);
    const int slot = ObjectPut(400, 300, -60);
    double low = 0, high = 0;
    for (int t = 0; t < 250; ++t) {
      Run(1);
      low = std::min(low, P1().objects[slot].vy);
      high = std::max(high, P1().objects[slot].vy);
    }
    EXPECT_NEAR(low, -0.7, 0.02);
    EXPECT_NEAR(high, 0.7, 0.02);
  }
  // Mines that glide to their resting place start at once, brake, then stop
  // and hover; only at rest can they go off.
  {
    SCOPED_TRACE("GlidingMinesBrakeToRestBeforeTheyCanGoOff");
    Sequences s = DefaultSequences();
    for (int id : {406, 407, 408, 409, 415, 449}) s[id] = {40, 40};  // long enough to reach rest
    Fighters(s);
    const struct {
      uint16_t id;
      double y;
      double vx, vy;  // the start
    } rows[] = {{406, -100, 1.8, 0},    {407, -100, 1.8, -1.8}, {408, -100, 1.8, 1.8},
                {409, -200, 0, -1.2},   {415, -100, -1.2, 1.2}, {449, -100, 1.2, 1.2}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(240, 0, 400);
      const int slot = ObjectPut(r.id, 320, r.y);
      Run(1);
      EXPECT_EQ(P1().objectVarC[slot], 1);
      EXPECT_EQ(P1().objects[slot].vx, r.vx);
      EXPECT_EQ(P1().objects[slot].vy, r.vy);
      int updates = 1;
      while (P1().objectVarC[slot] == 1 && updates < 400) {
        P1().objectMarked[slot] = 1;
        Run(1);
        ++updates;
        // It may go off on the update that brings it to rest, never before.
        if (P1().objectVarC[slot] == 1) {
          ASSERT_TRUE(Objects(405).empty()) << "went off on its way, update " << updates;
        }
      }
      // Marked all along, it went off on the update that brought it to rest.
      EXPECT_GT(updates, 20);
      EXPECT_LT(updates, 400);
      EXPECT_EQ(Objects(405).size(), 1u);
      EXPECT_EQ(P1().objectActive[slot], 0);
    }
  }
}



TEST_F(BrustelkObjectsTest, TheOrbFliesCirclesObeysAndReturns) {
  {
    SCOPED_TRACE("TheOrbFliesOutStopsAndCircles");
    const struct {
      uint16_t id;
      double vx, vy, brake;
    } rows[] = {{411, 3.7, 0, 0.03}, {412, 3.5, -3.5, 0.02}, {413, 2.7, 0, 0.02}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(240, 0, 600);
      P1().orbState = 1;
      const int orb = ObjectPut(r.id, 273, -56, 1, 1);
      Run(1);
      EXPECT_EQ(P1().objectVarA[orb], 1);
      EXPECT_EQ(P1().objects[orb].hitsLeft, 1);
      EXPECT_DOUBLE_EQ(P1().objects[orb].vx, r.vx - r.brake);
      EXPECT_EQ(P1().objects[orb].vy, r.vy);
      int updates = 1;
      while (P1().objectVarA[orb] == 1 && updates < 400) {
        EXPECT_EQ(P1().orbState, 1);
        Run(1);
        ++updates;
      }
      EXPECT_NEAR(updates, r.vx / r.brake, 2.0);
      // The EX orb has counted its drop timer all the way: it drops at once.
      EXPECT_EQ(P1().orbState, r.id == 413 ? 3 : 2);
      EXPECT_EQ(P1().objects[orb].hitsLeft, 0);
      // Circling, it is drawn back toward brustelk's side and head.
      const double before = P1().objects[orb].vx;
      Run(1);
      EXPECT_LT(P1().objects[orb].vx, before);
      EXPECT_LE(std::fabs(P1().objects[orb].vx), 2.0);
      EXPECT_LE(std::fabs(P1().objects[orb].vy), 2.0);
    }
  }
  {
    // An order still waiting when the orb comes out is obeyed at once; only
    // the B orb's upward throw then takes the vertical speed over.
    SCOPED_TRACE("AnOrderWaitingAtTheThrowMovesTheOrbAsItLeaves");
    const struct {
      uint16_t id;
      int32_t order;
      double vy;
    } rows[] = {{411, 1, -2.5}, {412, 1, -3.5}, {413, -1, 2.5}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(240, 0, 600);
      P1().orbState = 1;
      P1().orbCommand = r.order;
      const int orb = ObjectPut(r.id, 273, -56, 1, 1);
      Run(1);
      EXPECT_EQ(P1().orbCommand, 0);
      EXPECT_EQ(P1().objectVarA[orb], 1);
      EXPECT_EQ(P1().objects[orb].vy, r.vy);
    }
  }
  {
    SCOPED_TRACE("TheOrdersLiftOrDropTheOrbAndACirclingOneSlows");
    const struct {
      int32_t phase;
      int32_t order;
      double vx, vy;  // after the order, before the update's own steering
    } rows[] = {{1, 1, 2.0, -2.5}, {1, -1, 2.0, 2.5}, {2, 1, 1.0, -2.5}, {2, -1, 1.0, 2.5}};
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << "phase " << r.phase << " order " << r.order);
      Place(240, 0, 600);
      P1().orbState = r.phase;
      const int orb = ObjectPut(412, 400, -60, 1, 1);
      SubObject& o = P1().objects[orb];
      o.frameTimer = 1;  // past its launch
      P1().objectVarA[orb] = r.phase;
      o.vx = 2.0;
      o.vy = 0;
      P1().orbCommand = r.order;
      Run(1);
      EXPECT_EQ(P1().orbCommand, 0);
      if (r.phase == 1) {
        EXPECT_DOUBLE_EQ(o.vx, r.vx - 0.02);
        EXPECT_EQ(o.vy, r.vy);
      } else {
        // Steered back toward brustelk after the order (its vy then clamped).
        EXPECT_DOUBLE_EQ(o.vx, r.vx - 0.06);
        EXPECT_EQ(o.vy, std::clamp(r.vy - 0.06 + 0.06, -2.0, 2.0));
      }
    }
  }
  {
    SCOPED_TRACE("TheOrbIsCollectedOnlyOnceItCircles");
    for (const int32_t state : {1, 2, 5}) {
      SCOPED_TRACE(state);
      Place(240, 0, 600);
      P1().orbState = state;
      const int orb = ObjectPut(411, 240, -45, 1, 1);
      P1().objects[orb].frameTimer = 1;
      P1().objectVarA[orb] = state == 1 ? 1 : 2;
      P1().objects[orb].vx = 1.0;
      Run(1);
      EXPECT_EQ(P1().objectActive[orb] != 0, state == 1);
      EXPECT_EQ(P1().orbState, state == 1 ? 1 : 0);
      EXPECT_EQ(Sounded(1, 26), state != 1);
    }
  }
}



TEST_F(BrustelkObjectsTest, TheExOrbDropsMinesAndOnlyTheOthersMark) {
  {
    SCOPED_TRACE("TheExOrbDropsAMineEvery90UpdatesSixAtMost");
    Place(240, 0, 600);
    P1().orbState = 2;
    const int orb = ObjectPut(413, 150, -150, 1, 1);
    P1().objects[orb].frameTimer = 1;
    P1().objectVarA[orb] = 2;
    std::vector<int> drops;
    for (int t = 1; t <= 800 && P1().objectActive[orb]; ++t) {
      // Held far from brustelk so that it is not collected.
      P1().objects[orb].x = 150;
      P1().objects[orb].y = -150;
      const int32_t before = P1().orbState;
      const size_t mines = Objects(400).size();
      Run(1);
      if (P1().orbState != before) {
        drops.push_back(t);
        EXPECT_EQ(Objects(400).size(), mines + 1);
      }
    }
    ASSERT_EQ(drops.size(), 6u);
    EXPECT_EQ(drops[0], 91);
    for (size_t i = 1; i < drops.size(); ++i) EXPECT_EQ(drops[i] - drops[i - 1], 90);
    EXPECT_EQ(P1().orbState, 8);
  }
  {
    SCOPED_TRACE("OnlyTheFirstTwoOrbsSetOffMines");
    for (const uint16_t id : {411, 412, 413}) {
      SCOPED_TRACE(id);
      Place(240, 0, 600);
      P1().orbState = 1;
      const int probe = ObjectPut(401, 129.5, -129.5);
      const int outside = ObjectPut(401, 130, -100);
      const int orb = ObjectPut(id, 100, -100, 1, 1);
      Run(1);
      EXPECT_EQ(P1().objectMarked[probe], id == 413 ? 0 : 1);
      EXPECT_EQ(P1().objectMarked[outside], 0);
      P1().ObjectRemove(static_cast<int16_t>(orb));
    }
  }
}



TEST_F(BrustelkObjectsTest, TheCometAndItsTrails) {
  {
    SCOPED_TRACE("ATrailLaysThreeMinesOnItsFrame6");
    Place(240, 0, 600);
    P1().trailStep = 2;
    const int trail = ObjectPut(410, 300, -120, -1);
    Run(16);
    EXPECT_TRUE(Voiced(16, 1));
    Run(3);
    EXPECT_EQ(P1().trailStep, 0);
    const uint16_t ids[] = {449, 415, 409};
    for (const uint16_t id : ids) {
      const std::vector<int> mines = Objects(id);
      ASSERT_EQ(mines.size(), 1u) << id;
      EXPECT_EQ(P1().objects[mines[0]].facing, -1);
      EXPECT_EQ(P1().objects[mines[0]].blendMode, 2);
    }
    EXPECT_EQ(P1().objectActive[trail], 1);
  }
  // The comet waits for its owner's frame 13, then climbs away, dropping a
  // trail every six of its frames, and is gone past the stage's edge.
  {
    SCOPED_TRACE("TheCometWaitsThenCrossesTheStageDroppingTrails");
    Sequences s = DefaultSequences();
    s[kActionStand] = Frames(20);
    Fighters(s);
    Place(240, 0, 600);
    P1().freezeOpponent = 20;
    P1().trailStep = 2;
    const int comet = ObjectPut(401, 270, -30);
    P1().objects[comet].movesInFreeze = 1;
    while (P1().cometOut == 0 && Now() < 200) {
      EXPECT_EQ(P1().objects[comet].vx, 0);
      Run(1);
    }
    // It went on the tick its owner came to frame 13.
    EXPECT_EQ(P1().frame, 13);
    EXPECT_EQ(P1().frameTimer, 0);
    EXPECT_EQ(P1().objects[comet].movesInFreeze, 0);  // its owner's freeze is over
    EXPECT_DOUBLE_EQ(P1().objects[comet].vx, 0.5 + 0.025);
    EXPECT_EQ(P1().trailStep, 0);
    int updates = 1;
    int trails = 0;
    while (P1().objectActive[comet] && updates < 1000) {
      const int16_t next = P1().objectNext;
      Run(1);
      ++updates;
      if (P1().objectNext != next && P1().objects[next].action == 410) {
        ++trails;
        EXPECT_EQ(P1().objects[next].blendMode, 2);
      }
    }
    EXPECT_GT(trails, 3);
    EXPECT_EQ(P1().cometOut, 0);
    EXPECT_GT(P1().objects[comet].x, 680);
  }
}

// Super 306's trigger sets off every mine on the stage at its owner's frame
// 15 and turns into the blast; the mines stay until the blast is under way.
TEST_F(BrustelkObjectsTest, TheTriggerSetsOffEveryMineAndTheyStayForTheBlast) {
  Place(240, 0, 600);
  P1().power = 1000;
  const int far = ObjectPut(400, 20, -200);
  const int lasting = ObjectPut(402, 600, -10);
  Start(306);
  while (Objects(403).empty()) Run(1);
  const int trigger = Objects(403)[0];
  // The flash's freeze holds the mines still; the game's own data lets it
  // run out before frame 15.
  P1().freezeOpponent = 0;
  while (!(P1().frame == 15 && P1().frameTimer == 0)) Run(1);
  EXPECT_EQ(P1().objects[trigger].action, 416);
  EXPECT_EQ(P1().minesPersist, 1);
  // Earlier in the ring, the mines act on their marks in the next tick:
  // both go off, and both stay.
  Run(1);
  EXPECT_EQ(Objects(405).size(), 2u);
  EXPECT_EQ(P1().objectActive[far], 1);
  EXPECT_EQ(P1().objectActive[lasting], 1);
  while (P1().objects[trigger].frame < 5) Run(1);
  Run(1);
  EXPECT_EQ(P1().minesPersist, 0);
  EXPECT_EQ(Lifetime(trigger, 100), 5);
}

TEST_F(BrustelkObjectsTest, TheSpinningFollowersStayWithTheirOwnerAndMarkAround) {
  for (const uint16_t id : {450, 451, 452}) {
    SCOPED_TRACE(id);
    Place(240.5, 0, 600);
    const int spin = ObjectPut(id, 0, 0, 1, 1);
    Run(1);
    EXPECT_EQ(P1().objects[spin].x, 240.5);
    EXPECT_EQ(P1().objects[spin].y, -55);
    Run(3);
    EXPECT_EQ(P1().objects[spin].hitsLeft, 5 * (id - 449));
    const std::vector<int> follower = Objects(453);
    ASSERT_EQ(follower.size(), 1u);
    EXPECT_EQ(P1().objectProtect[follower[0]], 1);
    P1().x = 300.5;
    Run(1);
    EXPECT_EQ(P1().objects[follower[0]].x, 300.5);
    // Past frame 9 the box grows with the frame: frame 10 of 450 reaches 65.
    while (P1().objects[spin].frame < 10) Run(1);
    const int half = 10 + 55 + 20 * (id - 450);
    const int inside = ObjectPut(401, 300 + half - 0.5, -55);
    const int outside = ObjectPut(401, 300 + half, -55);
    Run(1);
    EXPECT_EQ(P1().objectMarked[inside], 1);
    EXPECT_EQ(P1().objectMarked[outside], 0);
  }
}

}  // namespace
}  // namespace brustelk_test::objects
