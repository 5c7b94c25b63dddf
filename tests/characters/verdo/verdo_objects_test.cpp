// Verdo's sub-objects id by id, each put into the ring on its own and
// stepped as the tick steps it (its update, then the framework's move):
// how each starts, moves, changes and ends, and how the projectiles give the
// one-projectile rule back. Then the rule across a round and a fight, and
// the slot bookkeeping of the ring.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "verdo_rig.h"

namespace {

class VerdoObjectsTest : public VerdoRig {
 protected:
  void SetUp() override {
    VerdoRig::SetUp();
    Fighters(ProfileSequences());
    P2().x = 400;
  }
  // A sub-object alone in the ring, the owner standing at 240.
  int Put(uint16_t id, double x, double y, int8_t facing = 1) {
    RingEmpty();
    context->EffectSlotsClear();
    Enter(P1(), kActionStand);
    P1().x = 240;
    P1().projectileOut = 1;
    return ObjectPut(id, x, y, facing);
  }
  // Steps until the slot is free or holds another id (at most `limit`);
  // the steps taken.
  int StepWhile(int slot, uint16_t id, int limit = 3000) { return ObjectStepsWhile(slot, limit, id); }
};

// ---------------------------------------------------------------------------
// The volley's shots and the rain.

TEST_F(VerdoObjectsTest, TheVolleyShotsStopBounceAndFade) {
  // Down and forward; the ground stops it where it is, once.
  int s = Put(400, 300, -10);
  ObjectStep();
  EXPECT_EQ(Obj(s).vx, 4.0);
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  EXPECT_EQ(Obj(s).y, -8);
  Obj(s).hitsLeft = 0;
  for (int i = 0; i < 5; ++i) ObjectStep();
  EXPECT_EQ(Obj(s).frame, 1);
  EXPECT_EQ(Obj(s).vx, 0);
  EXPECT_EQ(P1().objectVarA[s], 1);
  EXPECT_EQ(Obj(s).hitsLeft, 0) << "set at its start only";
  StepWhile(s, 400);
  EXPECT_FALSE(Live(s)) << "gone at the end of its sequence";
  // The higher shot and its flight off the area.
  s = Put(401, 790, -200);
  ObjectStep();
  EXPECT_EQ(Obj(s).vy, 1.3);
  for (int i = 0; i < 3; ++i) ObjectStep();
  EXPECT_FALSE(Live(s));

  // Guarded or clashed, it bounces; the strong one bounces high off a guard.
  struct Bounce {
    uint16_t id;
    int32_t result;
    uint16_t becomes;
    double vx;
    double vy;
  };
  for (const Bounce& b : {Bounce{400, 2, 404, -1.0, -2.0}, Bounce{401, 4, 404, -1.0, -2.0},
                          Bounce{402, 4, 404, -1.0, -2.0}, Bounce{402, 2, 403, 0.2, -3.5}}) {
    SCOPED_TRACE(testing::Message() << b.id << " result " << b.result);
    s = Put(b.id, 300, -100);
    ObjectStep();
    Obj(s).hitResult = b.result;
    P1().ObjectUpdate();
    EXPECT_EQ(Obj(s).action, b.becomes);
    EXPECT_EQ(Obj(s).frame, 0);
    EXPECT_EQ(Obj(s).hitResult, 0);
    EXPECT_EQ(Obj(s).vx, b.vx);
    EXPECT_EQ(Obj(s).vy, b.vy);
  }
  // The high bounce strikes again on its way down, then fades.
  s = Put(403, 300, -100);
  Obj(s).vy = -0.1;
  ObjectStep();
  EXPECT_EQ(Obj(s).hitsLeft, 0);
  ObjectStep();
  ObjectStep();
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  Obj(s).hitResult = 3;
  ObjectStep();
  EXPECT_EQ(Obj(s).action, 404);
  EXPECT_EQ(Obj(s).vy, -2.0);
  ObjectStep();
  EXPECT_EQ(Obj(s).blendMode, 1);
  EXPECT_EQ(StepWhile(s, 404) > 0, true);
  EXPECT_FALSE(Live(s)) << "below the ground it is gone";
}

TEST_F(VerdoObjectsTest, TheRainRisesOutOfSightAndFallsOnTheOpponent) {
  // It strikes on every frame's first tick on its way up.
  int s = Put(405, 300, -140);
  ObjectStep();
  EXPECT_EQ(Obj(s).y, -148);
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  // Above the stage it turns by its draws into one of three falling shots
  // aimed along its facing.
  struct Turn {
    Draws draws;
    uint16_t becomes;
    double x;
    double speed;
  };
  P2().x = 400;
  P2().y = 0;
  const Turn turns[] = {
      {{{10, 100}, {80, 140}}, 407, std::trunc(400 + 10 + (-1001) * 0.5), 4.0},
      {{{60, 100}, {0, 2}, {70, 140}}, 408, std::trunc(400 + 0 + (-1001) + 100), 7.0},
      {{{60, 100}, {1, 2}, {139, 140}}, 406, std::trunc(400 + 69 + (-1001) * 0.25), 2.0},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.becomes);
    s = Put(405, 300, -1001);
    Obj(s).blendMode = 2;
    RandomScript(t.draws);
    P1().ObjectUpdate();
    ExpectAllDrawn();
    EXPECT_EQ(Obj(s).action, t.becomes);
    EXPECT_EQ(Obj(s).x, t.x);
    EXPECT_EQ(Obj(s).blendMode, 0);
    // Its first tick draws the depth it lands at: 10 - 15 below 0.
    RandomScript({{9, 19}});
    ObjectStep();
    ExpectAllDrawn();
    EXPECT_EQ(P1().objectVarA[s], 10);
    EXPECT_EQ(Obj(s).vx, t.speed);
    EXPECT_EQ(Obj(s).vy, 8.0);
    EXPECT_EQ(Obj(s).hitsLeft, 1);
  }
  // The landing: frame 1, still, then gone.
  s = Put(406, 300, -20);
  RandomScript({{9, 19}});
  int steps = 0;
  while (Obj(s).frame == 0 && steps < 10) {
    ObjectStep();
    ++steps;
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(Obj(s).y, -4 + 8);
  ObjectStep();
  EXPECT_EQ(Obj(s).vx, 0);
  EXPECT_EQ(Obj(s).vy, 0);
  StepWhile(s, 406);
  EXPECT_FALSE(Live(s));
}

// ---------------------------------------------------------------------------
// The projectiles of the specials.

TEST_F(VerdoObjectsTest, TheSpecialsProjectilesRunBreakAndLeave) {
  // 409 runs along the ground toward verdo, kicking up dust each pass.
  int s = Put(409, 400, 0, -1);
  ObjectStep();
  EXPECT_EQ(Obj(s).vx, 1.5);
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  ASSERT_EQ(Effects(31).size(), 1u);
  EXPECT_EQ(Effects(31)[0].mirrored, 1);
  EXPECT_EQ(Effects(31)[0].facing, P1().facing) << "a child takes verdo's facing";
  ASSERT_NE(P1().facing, -1);
  EXPECT_EQ(Effects(31)[0].x, 400);
  Obj(s).hitsLeft = 0;
  for (int i = 0; i < 12; ++i) ObjectStep();
  EXPECT_EQ(Effects(31).size(), 2u) << "a new pass";
  EXPECT_EQ(Obj(s).hitsLeft, 0) << "armed at its very first start only";
  // Broken, it drops a fragment and tumbles.
  Obj(s).hitResult = 5;
  const int16_t next = P1().objectNext;
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(s).action, 410);
  EXPECT_EQ(Obj(s).vx, -0.8);
  EXPECT_EQ(Obj(s).vy, -3.0);
  ASSERT_TRUE(Live(next));
  EXPECT_EQ(Obj(next).action, 411);
  EXPECT_EQ(P1().objectProtect[next], 1);
  EXPECT_EQ(P1().projectileOut, 1) << "breaking gives nothing back";
  // The tumble lands with a thud and leaves as 413, which gives the rule
  // back once off the stage.
  int n = StepWhile(s, 410);
  EXPECT_LT(n, 3000);
  ASSERT_EQ(Obj(s).action, 413);
  ASSERT_EQ(Effects(3).size(), 1u);
  EXPECT_EQ(Effects(3)[0].pendingSound, 7);
  EXPECT_EQ(Effects(3)[0].y, 0);
  while (Live(s) && Obj(s).frame < 3) ObjectStep();
  EXPECT_EQ(Obj(s).vx, -6.0);
  EXPECT_EQ(Obj(s).vy, -4.0);
  StepWhile(s, 413);
  EXPECT_FALSE(Live(s));
  EXPECT_EQ(P1().projectileOut, 0);
  // The fragment falls away.
  StepWhile(next, 411);
  EXPECT_FALSE(Live(next));

  // Off the stage, 409 waits for the special that called it to end.
  s = Put(409, 745, 0, 1);
  P1().action = 252;
  ObjectStep();
  EXPECT_TRUE(Live(s));
  P1().action = kActionStand;
  ObjectStep();
  EXPECT_FALSE(Live(s));
  EXPECT_EQ(P1().projectileOut, 0);

  // 414 dips and climbs; off the stage it is gone unless the rain super
  // keeps it (the special that called it does not).
  s = Put(414, 700, -80);
  ObjectStep();
  EXPECT_EQ(Obj(s).vx, 2.3);
  EXPECT_DOUBLE_EQ(Obj(s).vy, 0.8 - 0.015);
  for (const uint16_t owner : {uint16_t{300}, uint16_t{250}}) {
    s = Put(414, 795, -80);
    P1().action = owner;
    ObjectStep();
    EXPECT_EQ(Live(s), owner == 300) << owner;
    EXPECT_EQ(P1().projectileOut, owner == 300 ? 1 : 0) << owner;
  }
}

TEST_F(VerdoObjectsTest, TheSweepStrikesOnlyNearTheOpponentInItsFirstFrames) {
  // Far off: frames 1 and 2 ten times, then it slows and leaves as 413.
  int s = Put(415, 100, 0);
  P2().x = 600;
  ObjectStep();
  EXPECT_EQ(Obj(s).vx, 3.0);
  EXPECT_EQ(Obj(s).hitsLeft, 0);
  int passes = 0;
  while (Obj(s).action == 415 && passes < 100) {
    if (Obj(s).frame == 1 && Obj(s).frameTimer == 0) ++passes;
    ObjectStep();
  }
  EXPECT_EQ(passes, 10);
  EXPECT_EQ(Obj(s).action, 413);
  // Passing the opponent later, it never strikes.
  s = Put(415, 300, 0);
  P2().x = 600;
  while (Obj(s).frame < 3) ObjectStep();
  P2().x = Obj(s).x + 10;
  ObjectStep();
  EXPECT_EQ(Obj(s).action, 415) << "in frame 3 already";
  // Within 60 of it in its first frames, it turns into the strike.
  s = Put(415, 300, 0);
  P2().x = 359;
  ObjectStep();
  EXPECT_EQ(Obj(s).action, 416);
  ObjectStep();
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  EXPECT_DOUBLE_EQ(Obj(s).vx, 3.0 - 0.04);
  StepWhile(s, 416);
  EXPECT_EQ(Obj(s).action, 413);
}

// ---------------------------------------------------------------------------
// The supers' objects.

TEST_F(VerdoObjectsTest, ThePillarStrikesFourTimesOverItsLoop) {
  const int s = Put(412, 300, -50);
  ObjectStep();
  EXPECT_EQ(Obj(s).hitsLeft, 5);
  EXPECT_DOUBLE_EQ(Obj(s).vx, 2.0 - 0.05);
  std::vector<int> cleared;
  int loops = 0;
  while (Live(s)) {
    const int before = Obj(s).frame;
    Obj(s).hitResult = 3;
    ObjectStep();
    if (!Live(s)) break;
    if (Obj(s).frame != before && Obj(s).hitResult == 0) cleared.push_back(Obj(s).frame);
    if (before == 24 && Obj(s).frame == 10) ++loops;
    EXPECT_GE(Obj(s).vx, 0.1);
  }
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(cleared, (std::vector<int>{10, 14, 17, 21, 10, 14, 17, 21, 10, 14, 17, 21, 10, 14, 17, 21}));
}

TEST_F(VerdoObjectsTest, TheDroppedProjectileHoldsItsSuperAndLetsItGo) {
  context->viewRect.left = 0;
  context->viewRect.right = 320;
  // 417 falls from above and behind, lands, waits out the super's freeze.
  int s = Put(417, -20, -320);
  Obj(s).movesInFreeze = 1;
  P1().action = 306;
  P1().projectileOut = 2;
  P1().freezeOpponent = 120;
  ObjectStep();
  EXPECT_EQ(Obj(s).vx, 4.0);
  EXPECT_EQ(Obj(s).hitsLeft, 11);
  while (Obj(s).frame != 2) ObjectStep();
  EXPECT_EQ(Obj(s).y, 0);
  while (Obj(s).frame != 4) ObjectStep();
  for (int i = 0; i < 20; ++i) ObjectStep();
  EXPECT_EQ(Obj(s).frame, 4) << "held while the freeze lasts";
  P1().freezeOpponent = 0;
  ObjectStep();
  EXPECT_EQ(Obj(s).frame, 5);
  ObjectStep();
  EXPECT_EQ(Obj(s).movesInFreeze, 0);
  // Frames 5 to 11 four times; the third return lets the super go.
  int returns = 0;
  while (Obj(s).frame < 12 || returns < 3) {
    const int before = Obj(s).frame;
    ObjectStep();
    if (before == 11 && Obj(s).frame == 5) {
      ++returns;
      EXPECT_EQ(P1().projectileOut, returns >= 3 ? 1 : 2) << returns;
    }
    ASSERT_LT(returns, 4);
  }
  EXPECT_EQ(returns, 3);
  // Leaving, behind its facing and out of sight: the rule is given back.
  while (Live(s) && Obj(s).frame < 21) ObjectStep();
  EXPECT_EQ(Obj(s).vx, -4.4);
  StepWhile(s, 417);
  EXPECT_FALSE(Live(s));
  EXPECT_EQ(P1().projectileOut, 0);

  // Its super cut short, it skips to its leaving frames.
  s = Put(418, 100, -100);
  P1().action = kActionStand;
  ObjectStep();
  EXPECT_EQ(Obj(s).frame, 25);
  // Broken, the lower two give their super back.
  s = Put(417, 100, -100);
  P1().action = 306;
  P1().projectileOut = 2;
  Obj(s).hitResult = 4;
  P1().ObjectUpdate();
  EXPECT_EQ(Obj(s).action, 410);
  EXPECT_EQ(P1().projectileOut, 1);
}

TEST_F(VerdoObjectsTest, TheHeaviestDropSeizesTheOpponentAndRisesAway) {
  const int s = Put(419, 300, 0);
  P1().action = 308;
  P1().projectileOut = 2;
  ObjectStep();
  EXPECT_EQ(Obj(s).hitsLeft, 1);
  EXPECT_GT(context->backdropTimer, 0);
  // Straight to its rising frame, striking.
  Obj(s).frame = 22;
  Obj(s).frameTimer = 0;
  Obj(s).hitResult = 3;
  P1().ObjectUpdate();
  EXPECT_EQ(P2().hitStop, 120);
  EXPECT_EQ(Obj(s).vx, 0.05);
  EXPECT_EQ(Obj(s).vy, -0.2);
  const std::vector<int> markers = Objects(420);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(P1().objectProtect[markers[0]], 1);
  EXPECT_EQ(Obj(markers[0]).blendMode, 1);
  // The marker goes when the hold ends; then both rise on.
  P2().hitStop = 0;
  P1().ObjectUpdate();
  EXPECT_TRUE(Objects(420).empty());
  EXPECT_EQ(Obj(s).vy, -6.0);
  EXPECT_EQ(P1().projectileOut, 2) << "the strongest never lets a super go";
  StepWhile(s, 419);
  EXPECT_FALSE(Live(s));
  EXPECT_EQ(P1().projectileOut, 0);
}

// ---------------------------------------------------------------------------
// The rule across rounds and fights, and the ring's bookkeeping.

TEST_F(VerdoObjectsTest, AProjectileOutKeepsTheSpecialsOutUntilItLeavesOrTheFightEnds) {
  SelectionTablesOpen();
  Start(250, 300);
  Run(1);
  ASSERT_EQ(P1().projectileOut, 1);
  const std::vector<int> arc = Objects(414);
  ASSERT_EQ(arc.size(), 1u);
  // Refused on the ground; in the air the quarter circle is the dive kick,
  // which minds no projectile.
  Enter(P1(), kActionStand);
  P1().command = 10;
  P1().ActionSelect();
  EXPECT_EQ(P1().action, kActionStand);
  P1().y = -60;
  P1().command = 10;
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 271);
  Enter(P1(), kActionStand);
  P1().y = 0;
  // A new round restores life only: the flag stays with the projectile.
  P1().life = P2().life = 9999;
  P1().command = 11;
  P1().ActionSelect();
  EXPECT_EQ(P1().action, kActionStand);
  // Once it has left the stage, the specials are free again.
  int ticks = 0;
  while (P1().projectileOut != 0 && ticks < 2000) {
    Run(1);
    ++ticks;
  }
  EXPECT_TRUE(Objects(414).empty());
  EXPECT_EQ(P1().projectileOut, 0);
  P1().command = 10;
  P1().ActionSelect();
  EXPECT_EQ(P1().action, 250);
  // A projectile whose slot a full ring hands out again (every other slot
  // protected too) leaves the flag set.
  Run(1);
  ASSERT_EQ(P1().projectileOut, 1);
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = 404;
  desc.protect = 1;
  for (int i = 0; i < 4 * kSubObjectCount && !Objects(414).empty(); ++i) P1().ObjectSpawn(desc);
  EXPECT_TRUE(Objects(414).empty());
  EXPECT_EQ(P1().projectileOut, 1);
  // The next fight's data load clears it, with the burst flag, the plan and
  // the ring.
  P1().debrisActive = 1;
  P1().cpuPlan = 3;
  P1().objectVarB[7] = 5;
  P1().DataLoad();
  EXPECT_EQ(P1().projectileOut, 0);
  EXPECT_EQ(P1().debrisActive, 0);
  EXPECT_EQ(P1().cpuPlan, 0);
  EXPECT_EQ(P1().objectVarB[7], 0);
  EXPECT_EQ(P1().grabPointX[4], 31);
}

TEST_F(VerdoObjectsTest, RemovingASlotClearsOnlyThatSlotsCounters) {
  RingEmpty();
  for (int i = 0; i < kSubObjectCount; ++i) {
    P1().objectVarA[i] = P1().objectVarB[i] = P1().objectVarC[i] = i + 1;
  }
  P1().ObjectRemove(7);
  for (int i = 0; i < kSubObjectCount; ++i) {
    const int32_t want = i == 7 ? 0 : i + 1;
    EXPECT_EQ(P1().objectVarA[i], want);
    EXPECT_EQ(P1().objectVarB[i], want);
    EXPECT_EQ(P1().objectVarC[i], want);
  }
  // The projectile flag is the projectiles' own business, not the ring's.
  P1().projectileOut = 1;
  P1().ObjectRemove(3);
  EXPECT_EQ(P1().projectileOut, 1);
}

}  // namespace
