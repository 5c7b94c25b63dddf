// Plinto's sub-objects, id by id: how each lives and how it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/plinto/plinto_rig.h"

namespace {

using P = CharacterPlinto;

class PlintoObjectsTest : public PlintoRig {
 protected:
  void SetUp() override {
    PlintoRig::SetUp();
    Fighters(PlintoSequences());
    context->viewRect = {100, 0, 420, 240};
    P1().x = 240;
    P1().facing = 1;
    P2().x = 500;
  }
  // Steps until the slot is freed (at most `limit`); the steps taken.
  int StepsToRemoval(int slot, int limit = 500) { return ObjectStepsWhile(slot, limit); }
};

TEST_F(PlintoObjectsTest, TheProjectilesAccelerateAndOnlyTheLowOneGathersHits) {
  struct Case {
    uint16_t id;
    double ax;
    double ay;
    int16_t hitsAfterFourTurns;
  } cases[] = {{401, 0.013, 0, 5}, {402, 0.013, 0, 1}, {419, 0.01, 0.006, 1}, {420, 0.007, 0.012, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    RingEmpty();
    const int slot = ObjectPut(k.id, 200, -20);
    ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, 1);
    EXPECT_DOUBLE_EQ(Obj(slot).vx, 0.1 + k.ax);
    EXPECT_DOUBLE_EQ(Obj(slot).vy, k.ay);
    // A turn of its animation is four frames of three ticks.
    for (int t = 1; t < 48; ++t) ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, k.hitsAfterFourTurns);
    EXPECT_EQ(P1().objectVarA[slot], 5);
    for (int t = 0; t < 24; ++t) ObjectStep();
    EXPECT_EQ(Obj(slot).hitsLeft, k.hitsAfterFourTurns) << "four turns at most";
  }
  // The speed is held at 2.
  RingEmpty();
  const int slot = ObjectPut(P::kShot, 110, -20);
  Obj(slot).vx = 1.995;
  P1().objectVarA[slot] = 1;
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(slot).vx, 2.0);
}

// A projectile leaves the fight 20 pixels beyond either side of the view, or
// below the ground; the count of those out drops with it.
TEST_F(PlintoObjectsTest, AProjectileEndsOutsideTheViewOrBelowTheGround) {
  struct Case {
    const char* name;
    int8_t facing;
    double x;
    double y;
    bool bounced;
    double endX;  // at least this far (facing the way it flies)
  } cases[] = {
      {"right", 1, 430, -20, false, 440},
      {"left", -1, 90, -20, false, 80},
      {"below", 1, 200, 50, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RingEmpty();
    P1().projectileOut = 2;
    const int slot = ObjectPut(P::kShot, k.x, k.y, k.facing);
    if (k.bounced) P1().objectVarA[slot] = 6;
    StepsToRemoval(slot);
    EXPECT_FALSE(Live(slot));
    EXPECT_EQ(P1().projectileOut, 1);
    if (!k.bounced) {
      EXPECT_TRUE(k.facing == 1 ? Obj(slot).x > k.endX : Obj(slot).x < k.endX) << Obj(slot).x;
    } else {
      EXPECT_GT(Obj(slot).y, 60);
    }
  }
}

// Its hits spent on a contact, a projectile bounces back and up and falls.
TEST_F(PlintoObjectsTest, ASpentProjectileBouncesAndFalls) {
  const int slot = ObjectPut(P::kAirShot, 250, -40);
  P1().projectileOut = 1;
  ObjectStep();
  Obj(slot).hitResult = kHitContact;
  Obj(slot).hitsLeft = 0;
  ObjectStep();
  EXPECT_EQ(Obj(slot).hitResult, 0);
  EXPECT_EQ(P1().objectVarA[slot], 6);
  EXPECT_DOUBLE_EQ(Obj(slot).vx, -1.0);
  EXPECT_DOUBLE_EQ(Obj(slot).vy, -1.5);
  EXPECT_LT(Obj(slot).x, 250) << "back the way it came";
  ObjectStep();
  EXPECT_DOUBLE_EQ(Obj(slot).vy, -1.5 + 0.035);
  StepsToRemoval(slot);
  EXPECT_EQ(P1().projectileOut, 0);
  // One hit left, a contact does not bounce it.
  const int other = ObjectPut(P::kShot, 250, -40);
  ObjectStep();
  Obj(other).hitsLeft = 1;
  Obj(other).hitResult = kHitHit;
  ObjectStep();
  EXPECT_GT(Obj(other).vx, 0);
}

// The effects that play once, and those that ride on plinto as long as its
// move lasts.
TEST_F(PlintoObjectsTest, EachEffectLivesAsLongAsItsRuleSays) {
  struct Case {
    uint16_t id;
    uint16_t ownerAction;
    uint16_t ownerFrame;
    double ownerY;
    int steps;  // to its removal
  } cases[] = {
      {P::kSlamEffect, 0, 0, 0, 12},        {P::kRushBurst, 0, 0, 0, 12},
      {P::kSecretEffect, 0, 0, 0, 12},      {P::kStompEffect, 0, 0, 0, 12},
      {P::kFallingBurst, 0, 0, 0, 12},      {P::kRushStrike, 0, 0, 0, 12},
      {P::kDiveStart, P::kDiveA, 2, -50, 500}, {P::kDiveStart, P::kDiveA, 3, -50, 1},
      {P::kDiveTrail, P::kDiveB, 5, -50, 500}, {P::kDiveTrail, P::kDiveB, 5, 0, 1},
      {P::kDiveTrail, 0, 5, -50, 1},        {P::kCounterEffect, P::kCounter, 0, 0, 12},
      {P::kCounterEffect, 0, 0, 0, 1},      {P::kAirThrowEffect, P::kAirThrowHold, 1, -80, 500},
      {P::kAirThrowEffect, P::kAirThrowHold, 2, -80, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " owner " << k.ownerAction << " frame " << k.ownerFrame);
    RingEmpty();
    CharacterPlinto& c = P1();
    c.action = k.ownerAction;
    c.frame = k.ownerFrame;
    c.y = k.ownerY;
    const int slot = ObjectPut(k.id, 100, -30);
    EXPECT_EQ(StepsToRemoval(slot), k.steps);
    if (k.steps == 500) {
      // The dive's effects ride on plinto; the air throw's stays put.
      EXPECT_EQ(Obj(slot).x, k.id == P::kAirThrowEffect ? 100 : c.x);
    }
  }
  // The rush strike arms one hit on its first tick.
  RingEmpty();
  const int strike = ObjectPut(P::kRushStrike, 100, -30);
  ObjectStep();
  EXPECT_EQ(Obj(strike).hitsLeft, 1);
}

// The counter's and the air throw's effects stand still while plinto is
// in its hit-stop.
TEST_F(PlintoObjectsTest, TheCounterAndAirThrowEffectsPauseWithPlinto) {
  CharacterPlinto& c = P1();
  c.action = P::kCounter;
  const int counter = ObjectPut(P::kCounterEffect, 0, 0);
  ObjectStep();
  EXPECT_EQ(voices.size(), 0u);
  EXPECT_EQ(c.voiceRequest, plinto_profile::kVoiceCounter);
  EXPECT_EQ(Obj(counter).y, c.y + 25);
  c.hitStop = 5;
  const uint16_t timer = Obj(counter).frameTimer;
  ObjectStep();
  EXPECT_EQ(Obj(counter).frameTimer, timer);
  c.hitStop = 0;
  ObjectStep();
  EXPECT_EQ(Obj(counter).frameTimer, timer + 1);

  // The air throw's effect loops its last two frames until the spin ends.
  c.action = P::kAirThrowHold;
  c.frame = 0;
  const int spin = ObjectPut(P::kAirThrowEffect, 200, -100);
  for (int t = 0; t < 60; ++t) {
    ObjectStep();
    EXPECT_TRUE(Live(spin));
    EXPECT_LT(Obj(spin).frame, 3);
  }
  EXPECT_GE(Obj(spin).frame, 1);
  c.hitStop = 4;
  const uint16_t spinTimer = Obj(spin).frameTimer;
  ObjectStep();
  EXPECT_EQ(Obj(spin).frameTimer, spinTimer);
}

// The rush's parts burst on frame 5 and repeat frames 4 to 8 while the
// barrage lasts; once it is over they play out from frame 10.
TEST_F(PlintoObjectsTest, TheRushPartsRepeatWhileTheRushLasts) {
  struct Case {
    uint16_t id;
    int dx;
    int dy;
  } cases[] = {{408, 63, 93}, {410, 63, 93}, {411, 48, 53}, {413, 43, 53}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    RingEmpty();
    CharacterPlinto& c = P1();
    c.action = P::kRush1;
    c.frame = 18;
    const int slot = ObjectPut(k.id, 200.7, -10.2, -1);
    std::vector<int> bursts;
    for (int t = 0; t < 60; ++t) {
      ObjectStep();
      c.ForEachLiveObject([&](int i) {
        if (c.objects[i].action == P::kRushBurst && c.objectVarB[i] == 0) {
          c.objectVarB[i] = 1;
          bursts.push_back(i);
        }
      });
      EXPECT_LT(Obj(slot).frame, 10);
    }
    ASSERT_GE(bursts.size(), 3u) << "one each pass";
    const SubObject& b = c.objects[bursts[0]];
    EXPECT_EQ(b.x, 200 - k.dx);
    EXPECT_EQ(b.y, -10 - k.dy);
    EXPECT_EQ(b.facing, -1);
    EXPECT_EQ(b.pendingSound, plinto::kSoundBurst);
    // The barrage past frame 21: the part plays its ending.
    c.frame = 22;
    ObjectStep();
    EXPECT_GE(Obj(slot).frame, 10);
    EXPECT_EQ(StepsToRemoval(slot), 5);
  }
}

TEST_F(PlintoObjectsTest, AFallingObjectStrikesAndBursts) {
  CharacterPlinto& c = P1();
  const int slot = ObjectPut(P::kFalling, 150.5, -230.5, -1);
  ObjectStep();
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  EXPECT_EQ(c.voiceRequest, plinto_profile::kVoiceFalling);
  Obj(slot).hitsLeft = 0;
  for (int t = 0; t < 9; ++t) ObjectStep();
  EXPECT_EQ(Obj(slot).frame, 3);
  EXPECT_EQ(Obj(slot).hitsLeft, 1);
  const std::vector<int> bursts = Objects(P::kFallingBurst);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(Obj(bursts[0]).x, 150);
  EXPECT_EQ(Obj(bursts[0]).y, -230 + 160);
  EXPECT_EQ(Obj(bursts[0]).facing, -1);
  StepsToRemoval(slot);
  EXPECT_FALSE(Live(slot));
}

// The shared debris keeps plinto's burst flag: one at a time.
TEST_F(PlintoObjectsTest, OneDebrisAtATime) {
  CharacterPlinto& c = P1();
  Enter(c, 83);
  Run(1);
  EXPECT_EQ(c.debrisActive, 1);
  EXPECT_EQ(Objects(kObjectDebris).size(), 1u);
  Enter(c, 84);
  Run(1);
  EXPECT_EQ(Objects(kObjectDebris).size(), 1u);
  RunWhile(84);
  Run(2);
  EXPECT_EQ(c.debrisActive, 0);
  EXPECT_TRUE(Objects(kObjectDebris).empty());
}

}  // namespace
