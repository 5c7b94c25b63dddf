// Fendro's sub-objects, stepped through the class on their own (the walk,
// then the framework's move): their life cycles as a table, then the
// catching shots and the volley, the fan shots, the ground wave and the
// chain, the stampede, the throw's trio, and the pieces of the long super
// and of the scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fendro_rig.h"

namespace {

class FendroObjectsTest : public FendroRig {
 protected:
  void SetUp() override {
    FendroRig::SetUp();
    Fighters(ProfileSequences());
    Start(kActionStand);
  }
  // The ticks the sequence of `id` runs at three ticks a frame.
  int Length(uint16_t id) const { return 3 * P1Const().FrameCount(id); }
  const CharacterFendro& P1Const() const { return *static_cast<const CharacterFendro*>(slots[0]); }
};

// Every id's life with fendro standing and the opponent far off: how long it
// lives, the hits it arms and the voice it asks for on its first step.
TEST_F(FendroObjectsTest, TheLifeOfEachSubObject) {
  struct Row {
    uint16_t id;
    int lives;  // steps until removed
    int16_t hits;
    int voice;  // kRequestNone: none
  };
  const Row rows[] = {
      // Plain effects play once.
      {400, 6, 0, kRequestNone},
      {441, 6, 0, kRequestNone},
      // The attached ones go at once without their move.
      {404, 1, 0, kRequestNone},
      {443, 1, 0, kRequestNone},
      {405, 15, 0, kRequestNone},
      // The cries, each striking once, the air wave 99 times.
      {406, 9, 1, 0},
      {437, 12, 1, 1},
      {459, 12, 99, 13},
      // The ground wave goes on past its own end as its next piece.
      {408, 33, 1, 0},
      // The chain's links play frames 3 and 4 five times.
      {452, 3 * (6 + 8), 1, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    P1().voiceRequest = kRequestNone;
    const int slot = ObjectPut(r.id, 300, -40);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, r.hits);
    EXPECT_EQ(P1().voiceRequest, r.voice);
    const int steps = 1 + ObjectStepsWhile(slot, 300, r.id);
    EXPECT_EQ(steps, r.lives);
  }
}

TEST_F(FendroObjectsTest, TheAttachedEffectsFollowTheirMoveAndLoopWhileItSwings) {
  Start(209, 240, -100);
  const int slot = ObjectPut(405, 0, 0);
  ObjectStep();
  EXPECT_EQ(Obj(slot).x, 244);
  EXPECT_EQ(Obj(slot).y, -95);
  // Frames 2 and 3 go round while the air C is before its frame 8.
  ObjectStep(30);
  EXPECT_TRUE(Live(slot));
  EXPECT_GE(Obj(slot).frame, 2);
  EXPECT_LE(Obj(slot).frame, 3);
  P1().frame = 8;
  EXPECT_LT(ObjectStepsWhile(slot, 20), 10);
  EXPECT_FALSE(Live(slot));
}

// ---------------------------------------------------------------------------
// The catching shots.

TEST_F(FendroObjectsTest, ACatchingShotFliesSevenTimesThenFades) {
  const int slot = ObjectPut(417, 300, -38);
  ObjectStep(12);
  EXPECT_EQ(Obj(slot).frame, 4);
  ObjectStep();
  EXPECT_EQ(Obj(slot).vx, 0.5);
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  int flights = 1;
  uint16_t last = Obj(slot).frame;
  while (Live(slot) && Obj(slot).frame < 40) {
    ObjectStep();
    if (Obj(slot).frame == 4 && last != 4) ++flights;
    last = Obj(slot).frame;
  }
  EXPECT_EQ(flights, 7);
  EXPECT_EQ(Obj(slot).frame, 40);
  EXPECT_EQ(Obj(slot).vx, 0);
}

TEST_F(FendroObjectsTest, AShotThatHitsCatchesOnTheNextTickAndDropsTheOpponentOnFendro) {
  struct Row {
    uint16_t id;
    double vy;  // kept through the catch
  };
  for (const Row& r : {Row{417, 0}, Row{418, -0.35}, Row{420, 0.35}}) {
    SCOPED_TRACE(r.id);
    Start(kActionStand, 200);
    P2().action = 50;
    P2().vx = 1;
    const int slot = ObjectPut(r.id, 300, -38);
    ObjectStep(13);
    Obj(slot).hitResult = 3;
    ObjectStep();
    EXPECT_EQ(Obj(slot).frame, 37);
    EXPECT_EQ(Obj(slot).vx, 0);
    EXPECT_EQ(Obj(slot).vy, r.vy);
    EXPECT_EQ(P1().voiceRequest, 12);
    EXPECT_EQ(P2().action, 50) << "not yet";
    ObjectStep();
    EXPECT_EQ(P2().action, 121);
    EXPECT_EQ(P2().vx, 0);
    EXPECT_EQ(Obj(slot).hitResult, 0);
    // Fendro walks off; the shot's end drops the opponent onto it from
    // above the screen.
    P1().x = 150;
    ObjectStepsWhile(slot, 200);
    EXPECT_EQ(P2().action, kActionKnockDown);
    EXPECT_EQ(P2().x, 150);
    EXPECT_EQ(P2().y, -480);
  }
  // Guarded, it fades without catching.
  P2().action = 150;
  const int slot = ObjectPut(418, 300, -38);
  ObjectStep(13);
  Obj(slot).hitResult = 2;
  ObjectStep();
  EXPECT_EQ(Obj(slot).frame, 40);
  ObjectStep();
  EXPECT_EQ(P2().action, 150);
}

TEST_F(FendroObjectsTest, TheVolleyHomesInWholeDegreesAndShowsTheCatchOnceOneHits) {
  P2().x = 400;
  P2().y = 0;
  int shots[4];
  for (int k = 0; k < 4; ++k) shots[k] = ObjectPut(419, 300 + 10 * k, -100, k % 2 == 0 ? 1 : -1);
  ObjectStep(13);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const SubObject& o = Obj(shots[k]);
    // Aimed at 50 above the opponent's feet, from where it stood this tick.
    const double x = o.x - o.facing * o.vx;
    const double y = o.y - o.vy;
    const double degrees = std::trunc(std::atan2(-50 - y, 400 - x) * 57.29579143313326);
    EXPECT_EQ(o.vy, 1.4 * std::sin(degrees * 0.01745328888888889));
    EXPECT_EQ(o.vx * o.facing, 1.4 * std::cos(degrees * 0.01745328888888889));
  }
  // The second shot hits: the later ones in the ring show the catch on
  // the same tick, the one before it on the next.
  P1().volleyHit = 0;
  Obj(shots[1]).hitResult = 3;
  ObjectStep();
  EXPECT_EQ(P1().volleyHit, 1);
  EXPECT_EQ(Obj(shots[0]).frame, 4);
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(Obj(shots[k]).frame, 37) << k;
    EXPECT_EQ(Obj(shots[k]).vy, 0) << k;
  }
  ObjectStep();
  EXPECT_EQ(Obj(shots[0]).frame, 37);
  EXPECT_EQ(P2().action, 121) << "the shot that hit catches";
}

// ---------------------------------------------------------------------------
// The fan shots, the ground wave, the chain and the stampede.

TEST_F(FendroObjectsTest, AFanShotBouncesOffAnyContactAndLandsTwiceAtMost) {
  struct Row {
    uint16_t id;
    double degrees;
  };
  for (const Row& r : {Row{444, 0}, Row{448, -35}, Row{449, -60}, Row{451, -85}}) {
    SCOPED_TRACE(r.id);
    RingEmpty();
    const int slot = ObjectPut(r.id, 300, -50);
    ObjectStep();
    EXPECT_EQ(Obj(slot).vx, 3.6 * std::cos(r.degrees * 0.01745328888888889));
    EXPECT_EQ(Obj(slot).vy, 3.6 * std::sin(r.degrees * 0.01745328888888889));
    ObjectStep(4);
    EXPECT_EQ(Obj(slot).frame, 0) << "frame 0 repeats while it flies";
  }
  RingEmpty();
  const int slot = ObjectPut(445, 300, -50);
  ObjectStep(2);
  Obj(slot).hitResult = 2;
  ObjectStep();
  EXPECT_EQ(Obj(slot).frame, 1);
  EXPECT_EQ(Obj(slot).vx, -0.9);
  EXPECT_EQ(Obj(slot).vy, -2.7);
  int landings = 0;
  double lastVy = Obj(slot).vy;
  while (Live(slot) && landings < 5) {
    ObjectStep();
    if (Live(slot) && Obj(slot).vy < 0 && lastVy > 0) {
      ++landings;
      EXPECT_EQ(Obj(slot).blendMode, 1);
    }
    if (Live(slot)) lastVy = Obj(slot).vy;
  }
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(Live(slot)) << "the second landing ends it";
}

TEST_F(FendroObjectsTest, TheGroundWaveGoesOnSixtyAtATimeUntilTheEdgeOfTheStage) {
  for (double start : {540.0, 620.0}) {
    SCOPED_TRACE(start);
    RingEmpty();
    ObjectPut(408, start, 0);
    std::vector<double> pieces;
    std::vector<int> seen;
    for (int tick = 0; tick < 300; ++tick) {
      for (int i : Objects(408, 410)) {
        if (std::find(seen.begin(), seen.end(), i) != seen.end()) continue;
        seen.push_back(i);
        pieces.push_back(Obj(i).x);
      }
      ObjectStep();
    }
    std::vector<double> wanted;
    for (double x = start; x < 640 + 60; x += 60) {
      wanted.push_back(x);
      if (x >= 640) break;
    }
    EXPECT_EQ(pieces, wanted);
  }
}

TEST_F(FendroObjectsTest, TheChainLetsTheNextLinkGoOnItsThirdPassWhileFendroIsEarly) {
  for (uint16_t ownFrame : {11, 12}) {
    SCOPED_TRACE(ownFrame);
    RingEmpty();
    Start(316);
    P1().frame = ownFrame;
    const int slot = ObjectPut(452, 320, 15);
    ObjectStepsWhile(slot, 200);
    const std::vector<int> next = Objects(452);
    ASSERT_EQ(next.empty(), ownFrame >= 12);
    if (!next.empty()) {
      EXPECT_EQ(Obj(next[0]).x, 380);
      EXPECT_EQ(Obj(next[0]).blendMode, 2);
    }
  }
}

TEST_F(FendroObjectsTest, EachRunnerOfTheStampedeDrawsItsSpeedOnce) {
  Script({{0, 20}, {19, 20}});
  const int slow = ObjectPut(412, 300, 0);
  const int fast = ObjectPut(413, 300, 0, -1);
  ObjectStep(20);
  ExpectAllDrawn();
  Unscript();
  EXPECT_EQ(Obj(slow).vx, 0.7);
  EXPECT_EQ(Obj(fast).vx, 0.7 + 0.01 * 19);
  EXPECT_EQ(Obj(slow).hitsLeft, 1);
}

// ---------------------------------------------------------------------------
// The throw's trio.

TEST_F(FendroObjectsTest, TheCarrierTakesTheOpponentToTheMiddleAndThrowsItOff) {
  for (double opponentX : {300.0, 400.0}) {
    SCOPED_TRACE(opponentX);
    RingEmpty();
    Start(221, opponentX - 30);
    P2().x = opponentX;
    P2().y = 0;
    P2().action = kActionKnockDown;
    P2().vy = -2.0;
    const int left = ObjectPut(456, opponentX - 80, 0);
    const int carrier = ObjectPut(457, opponentX, 0);
    const int right = ObjectPut(458, opponentX + 80, 0);
    // The carrier catches it from above.
    int ticks = 0;
    for (; P2().action != 113 && ticks < 200; ++ticks) {
      ObjectStep();
      P2().Move();
      P2().vy += 0.032;
    }
    ASSERT_EQ(P2().action, 113);
    EXPECT_EQ(P1().soundEffectRequest, 26);
    ObjectStep();
    EXPECT_EQ(Obj(left).frame, 2);
    EXPECT_EQ(Obj(right).frame, 2);
    EXPECT_EQ(P2().x, Obj(carrier).x);
    EXPECT_NEAR(P2().y, Obj(carrier).y - Obj(carrier).vy - 50, 1e-9) << "carried as it stood before its move";
    // Down, it turns toward the middle and runs; 160 from fendro it throws.
    for (ticks = 0; Obj(carrier).frame < 3 && ticks < 300; ++ticks) ObjectStep();
    const int8_t way = opponentX > 320 ? -1 : 1;
    EXPECT_EQ(Obj(carrier).facing, way);
    EXPECT_EQ(P1().objectLink, way);
    const int32_t life = P2().life;
    const int32_t damage = Damage(1200);
    for (ticks = 0; P2().action == 113 && ticks < 300; ++ticks) ObjectStep();
    EXPECT_EQ(P2().action, 64);
    EXPECT_GT(std::fabs(Obj(carrier).x - P1().x), 160);
    EXPECT_EQ(P2().facing, -way);
    EXPECT_EQ(P2().knockbackX, -2.1);
    EXPECT_EQ(P2().knockbackY, -1.5);
    EXPECT_EQ(P2().life, life - damage) << "dealt with the throw-off";
    ObjectStep();
    EXPECT_EQ(Obj(left).frame, 6);
    EXPECT_EQ(Obj(left).facing, way);
    EXPECT_EQ(Obj(right).vx, 0);
    P2().life = 9999;
  }
}

// ---------------------------------------------------------------------------
// The long super's pieces and the scene's.

TEST_F(FendroObjectsTest, TheSeizerDealsItsDamageOnceOnTheGroundAndHoldsTheCountStill) {
  Start(315, 320);
  P1().frame = 1;
  P1().actionVarA = 150;
  const int slot = ObjectPut(438, 80, -20);
  ObjectStep(7);
  EXPECT_EQ(Obj(slot).frame, 2);
  EXPECT_EQ(P2().action, 69);
  EXPECT_EQ(P2().x, Obj(slot).x);
  EXPECT_EQ(P2().facing, -1);
  EXPECT_EQ(P1().actionVarC, 1) << "the shots pause";
  const int32_t count = P1().actionVarA;
  P2().y = -10;
  ObjectStep();
  EXPECT_EQ(P1().actionVarA, count - 1);
  EXPECT_EQ(P2().life, 9999) << "not while the opponent is in the air";
  P2().y = 0;
  const int32_t damage = Damage(5900);
  ObjectStep();
  EXPECT_EQ(P2().life, 9999 - damage);
  EXPECT_EQ(P1().soundEffectRequest, 22);
  ObjectStep();
  EXPECT_EQ(P2().life, 9999 - damage) << "once";
  ObjectStepsWhile(slot, 400);
  EXPECT_EQ(P1().actionVarC, std::trunc(Obj(slot).y - 130));
  EXPECT_EQ(P1().actionVarB, std::trunc(Obj(slot).x));
  EXPECT_GT(P1().actionVarB, 0);
}

TEST_F(FendroObjectsTest, TheLongShotsPauseWhileTheSeizerHoldsAndGoOnArmed) {
  Start(315, 320);
  P1().frame = 1;
  const int slot = ObjectPut(428, 80, -20);
  ObjectStep(2);
  EXPECT_EQ(Obj(slot).hitsLeft, 0);
  P1().actionVarC = 1;
  const double vx = Obj(slot).vx;
  ObjectStep();
  EXPECT_EQ(Obj(slot).vx, 0);
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  const double x = Obj(slot).x;
  ObjectStep(5);
  EXPECT_EQ(Obj(slot).x, x);
  Obj(slot).hitsLeft = 0;
  P1().actionVarC = 0;
  ObjectStep();
  EXPECT_EQ(Obj(slot).vx, std::trunc(vx * 100) * 0.01);
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  // Gone once fendro is past its frame 1.
  P1().frame = 2;
  ObjectStep();
  EXPECT_FALSE(Live(slot));
}

TEST_F(FendroObjectsTest, TheDroppedObjectStrikesOnlyALivingOpponent) {
  for (int32_t life : {9999, 0}) {
    SCOPED_TRACE(life);
    RingEmpty();
    Start(303);
    P1().frame = 8;
    P2().life = life;
    const int slot = ObjectPut(440, 400, -100);
    ObjectStep();
    EXPECT_EQ(Obj(slot).vy, 1.5 + 0.035);
    EXPECT_EQ(P1().voiceRequest, 5);
    Obj(slot).hitResult = 3;
    ObjectStep();
    if (life > 0) {
      EXPECT_EQ(P1().cutSceneStage, 1);
      EXPECT_EQ(Obj(slot).hitStop, 60);
      EXPECT_EQ(P2().hitStop, 60);
      EXPECT_EQ(Obj(slot).layer, 0);
    } else {
      EXPECT_EQ(P1().cutSceneStage, 0);
      // It falls on, lands and bounces, and goes by itself.
      EXPECT_LT(ObjectStepsWhile(slot, 400), 200);
    }
  }
}

TEST_F(FendroObjectsTest, ACueShotCuesTheSceneAsItPassesThreeSeventyAndNeverHits) {
  Start(306, 230);
  const int slot = ObjectPut(454, 250, -50);
  int ticks = 1;
  ObjectStep();
  EXPECT_EQ(Obj(slot).vx, 3.6);
  EXPECT_EQ(Obj(slot).hitsLeft, 0);
  for (; Live(slot) && ticks < 100; ++ticks) ObjectStep();
  EXPECT_EQ(ticks, 35);
  EXPECT_EQ(P1().cutSceneCue, 1);
  ExpectEffect(0, {250, -50, 2, 1, 2});
}

}  // namespace

namespace {

// A held opponent stays held while fendro's move or one of its sub-objects
// holds it, and is dropped the tick neither does: fendro struck out of a
// scene or the long super, a shot or a carrier gone or done.
TEST_F(FendroObjectsTest, TheOpponentIsDroppedOnlyWhenNothingOfFendrosHoldsIt) {
  struct Row {
    const char* name;
    uint16_t own;        // fendro's action
    uint16_t ownFrame;
    uint16_t object;     // 0: none
    uint16_t objectFrame;
    int32_t caught;      // the shot's catch
    uint16_t held;       // the opponent's pose
    bool dropped;
  };
  const Row rows[] = {
      {"in a scene", 306, 2, 0, 0, 0, 122, false},
      {"struck out of a scene", 50, 0, 0, 0, 0, 122, true},
      {"in the long super", 315, 1, 0, 0, 0, 121, false},
      {"struck out of the long super", 59, 0, 0, 0, 0, 121, true},
      {"a shot that caught, fendro walking", 1, 0, 417, 38, 1, 121, false},
      {"a shot that caught nothing", 1, 0, 419, 38, 0, 121, true},
      {"the carrier between pickup and throw-off", 1, 0, 457, 4, 0, 113, false},
      {"the carrier thrown off", 1, 0, 457, 6, 0, 113, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Start(r.own);
    P1().frame = r.ownFrame;
    if (r.object != 0) {
      const int slot = ObjectPut(r.object, 300, -40);
      Obj(slot).frame = r.objectFrame;
      P1().objectVarB[slot] = r.caught;
    }
    P2().action = r.held;
    P2().SequenceRestart();
    Body();
    EXPECT_EQ(P2().action, r.dropped ? uint16_t{kActionKnockDown} : r.held);
  }
}

}  // namespace
