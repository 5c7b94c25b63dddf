// FendroB's levitation (how long the heat keeps it up, the hover's steering
// and its ends, the air normals that drift back into it), the holds its
// moves and sub-objects keep or let go, and the catching finishes' attempts
// on scripted draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fendroB_rig.h"
#include "platform/input.h"

namespace {

class FendroBClassTest : public FendroBRig {
 protected:
  void SetUp() override {
    FendroBRig::SetUp();
    Fighters(ProfileSequences());
    SelectionTablesOpen();
  }
};

// Started from a stand by D, the levitation rises at once and burns the
// heat a point a tick against the passive gain; it ends on the tick the
// heat is gone, and fendroB falls, lands and stands up.
TEST_F(FendroBClassTest, TheLevitationLastsAsLongAsTheHeat) {
  struct Row {
    double heat;
    uint8_t maxMode;
    int endTick;  // counting the tick of the D
  } rows[] = {
      {300, 0, 430}, {100, 0, 144}, {500, 0, 716}, {999, 0, 1270}, {1000, 1, 1001},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "heat " << row.heat << " max mode " << int{row.maxMode});
    Start(kActionStand);
    P1().heat = row.heat;
    P1().maxMode = row.maxMode;
    Run(1, kInputD);
    ASSERT_EQ(P1().action, F::kHover);
    EXPECT_EQ(P1().levitating, 1);
    int tick = 1;
    while (P1().levitating == 1 && tick < 3000) {
      Run(1);
      ++tick;
    }
    EXPECT_EQ(tick, row.endTick);
    EXPECT_LT(P1().y, 0);
    EXPECT_EQ(P1().maxMode, 0);
    Run(1);
    EXPECT_EQ(P1().action, kActionFall);
    RunWhile(kActionFall);
    EXPECT_EQ(P1().action, kActionLanding);
    RunWhile(kActionLanding);
    EXPECT_EQ(P1().action, kActionStandUp);
  }
}

// The hover: up stops at the ceiling, down reaches the ground, which ends
// the levitation; D in the hover only clears it (the fall comes next tick),
// D while floating forward or back falls at once; the opponent knocked out
// ends it too.
TEST_F(FendroBClassTest, TheHoverSteersAndEnds) {
  Hovering(-355);
  P1().heat = 1000;
  Run(12, kInputUp);
  EXPECT_LT(P1().y, -360);
  EXPECT_GT(P1().y, -361.01);
  EXPECT_EQ(P1().levitating, 1);
  Run(400, kInputDown);
  EXPECT_EQ(P1().levitating, 0);
  EXPECT_EQ(P1().y, 0);

  struct Row {
    const char* name;
    uint16_t action;
    uint8_t stick;
    int fallTick;  // the tick of the D is 1
  } rows[] = {
      {"hover", F::kHover, 0, 2},
      {"forward", F::kHoverForward, kInputRight, 1},
      {"back", F::kHoverBack, kInputLeft, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Hovering();
    P1().heat = 1000;
    P1().action = row.action;
    if (row.action != F::kHover) P1().frame = 0;
    Run(1, static_cast<uint8_t>(row.stick | kInputD));
    EXPECT_EQ(P1().levitating, 0);
    if (row.fallTick == 2) {
      EXPECT_EQ(P1().action, F::kHover);
      Run(1);
    }
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_DOUBLE_EQ(P1().ay, 0.035);
    Run(1);
  }

  Hovering();
  P1().heat = 1000;
  P2().life = 0;
  Run(1);
  EXPECT_EQ(P1().levitating, 0);
}

// An air B from the hover drifts to a stop, D starting nothing meanwhile,
// and ends back in the hover at its frame 7, still levitating.
TEST_F(FendroBClassTest, AnAirNormalInTheHoverDriftsBackIntoIt) {
  Hovering();
  P1().heat = 1000;
  P1().vx = 1.5;
  P1().vy = -1.0;
  Run(1, kInputB);
  ASSERT_EQ(P1().action, F::kAirB);
  EXPECT_DOUBLE_EQ(P1().vx, 1.475);
  EXPECT_DOUBLE_EQ(P1().vy, -0.975);
  Run(1, kInputD);
  EXPECT_EQ(P1().action, F::kAirB);
  EXPECT_EQ(P1().levitating, 1);
  RunWhile(F::kAirB, 600);
  EXPECT_EQ(P1().action, F::kHover);
  EXPECT_EQ(P1().frame, F::kHoverFrame);
  EXPECT_EQ(P1().levitating, 1);
}

// The run counts its length from its tenth frame, 42 ticks held forward
// and 24 not, blurs on the way and brakes see-through; up does not cut it
// short. Its frames here last a tick, so the loop of its last eight wraps
// on every eighth counted tick, and a wrap ends that tick: the 24th is one,
// and the brake comes a tick later.
TEST_F(FendroBClassTest, TheRunCountsFromItsTenthFrame) {
  struct Row {
    const char* name;
    uint8_t stick;
    int ticks;
  } rows[] = {{"held", kInputRight, 42}, {"not held", 0, 25}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start(kActionForwardDash);
    int tenth = -1;
    int tick = 0;
    while (P1().action == kActionForwardDash && tick < 400) {
      Run(1, static_cast<uint8_t>(row.stick | (tick > 3 ? kInputUp : 0)));
      ++tick;
      if (tenth < 0 && P1().frame == 10 && P1().frameTimer == 0) tenth = tick;
      if (P1().action == kActionForwardDash && P1().frame >= 7) {
        EXPECT_EQ(P1().blendMode, 3) << tick;
      }
    }
    EXPECT_EQ(P1().action, kActionRunBrake);
    EXPECT_EQ(tick - tenth, row.ticks);
    EXPECT_EQ(P1().blendMode, 1);
  }
}

// The shared states fendroB plays its own way: a fall begun without
// gravity takes it on its second tick; the forward walk goes round from its
// frame 2; the get-up bursts on its command with the power for it; a carry
// more sideways than steep holds its first frame.
TEST_F(FendroBClassTest, TheSharedStatesPlayItsOwnWay) {
  Start(kActionFall, 240, -200);
  Body();
  EXPECT_EQ(P1().vy, 0);
  EXPECT_DOUBLE_EQ(P1().ay, 0.035);
  Body();
  EXPECT_DOUBLE_EQ(P1().vy, 0.035);

  Start(kActionWalkForward);
  int wrappedTo = -1;
  for (int tick = 0; tick < 60 && wrappedTo < 0; ++tick) {
    const uint16_t before = P1().frame;
    Run(1, kInputRight);
    if (P1().frame < before) wrappedTo = P1().frame;
  }
  EXPECT_EQ(P1().action, kActionWalkForward);
  EXPECT_EQ(wrappedTo, 2);

  for (int16_t power : {1000, 999}) {
    SCOPED_TRACE(power);
    Start(kActionGetUp);
    P1().power = power;
    for (int tick = 0; tick < 200 && P1().action == kActionGetUp; ++tick) {
      P1().command = 53;
      Body();
    }
    EXPECT_EQ(P1().action, power >= 1000 ? uint16_t{kActionPowerBurst} : uint16_t{kActionStandUp});
  }

  struct Carry {
    double kx;
    double ky;
    bool holds;
  } carries[] = {{2.0, -2.0, true}, {2.0, -2.1, false}};
  for (const Carry& c : carries) {
    SCOPED_TRACE(c.ky);
    Start(69, 240, -200);
    P1().knockbackX = c.kx;
    P1().knockbackY = c.ky;
    for (int tick = 0; tick < 20; ++tick) Body();
    EXPECT_EQ(P1().action, 69);
    EXPECT_EQ(P1().frame == 0, c.holds);
  }
}

// Held by fendroB's own finish, secret scene or air throw, or by its ghost
// or pursuer while it is free, the opponent stays held; struck out of a
// holding move with nothing else holding, it is let go.
TEST_F(FendroBClassTest, TheOpponentIsHeldWhileAMoveOrASubObjectHoldsIt) {
  struct Row {
    const char* name;
    uint16_t action;
    uint16_t held;
    uint16_t object;  // 0: none
    uint16_t objectFrame;
    bool dropped;
  } rows[] = {
      {"the finish", 308, F::kHeldFinish, 0, 0, false},
      {"struck out of the finish", 60, F::kHeldFinish, 0, 0, true},
      {"struck out of the secret scene", 60, F::kHeldGhost, 0, 0, true},
      {"the air throw's hold", F::kAirThrowHold, F::kHeldAirThrow, 0, 0, false},
      {"the ghost holding while fendroB walks", 1, F::kHeldGhost, F::kGhostObject, 37, false},
      {"the ghost not yet holding", 1, F::kHeldGhost, F::kGhostObject, 20, true},
      {"the pursuer holding while fendroB is struck", 60, F::kHeldPursuer, F::kPursuer, 3, false},
      {"the pursuer once it has thrown", 1, F::kHeldPursuer, F::kPursuer, 6, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start(row.action, 240, row.action == F::kAirThrowHold ? -80 : 0);
    RingEmpty();
    Enter(P2(), row.held);
    if (row.object != 0) Obj(ObjectPut(row.object, 400, 0)).frame = row.objectFrame;
    Body();
    EXPECT_EQ(P2().action == row.held, !row.dropped) << P2().action;
  }
}

// The finishes on scripted draws: each attempt's draw below 5 of
// Random(0, 9) fails. One failed attempt of 306 drops the opponent; a
// strike deals its stage's damage; 308 failing three times drops the
// opponent after the third draw, and two failures then a strike deal only
// the third stage's 6500.
TEST_F(FendroBClassTest, TheFinishesAttemptsFollowTheDraws) {
  struct Row {
    const char* name;
    uint16_t finish;
    Draws draws;
    int32_t damage;  // 0: the opponent drops free
  } rows[] = {
      {"306 fails", 306, {RandomIn(0, 9, 4)}, 0},
      {"306 strikes", 306, {RandomIn(0, 9, 5)}, 1800},
      {"307 fails then strikes", 307, {RandomIn(0, 9, 0), RandomIn(0, 9, 8)}, 3500},
      {"308 fails three times", 308, {RandomIn(0, 9, 4), RandomIn(0, 9, 3), RandomIn(0, 9, 2)}, 0},
      {"308 fails twice then strikes", 308, {RandomIn(0, 9, 4), RandomIn(0, 9, 1), RandomIn(0, 9, 6)}, 6500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start(row.finish, 100);
    RingEmpty();
    P1().catchState = 1;
    P2().x = 300;
    const int catcher = ObjectPut(F::kCatcher, 300, 0);
    Obj(catcher).frame = 1;
    // The opponent's first way out of the hold, dropped free or slammed,
    // the life that tick took and the stage's damage as it stood then.
    uint16_t let = 0;
    int32_t taken = 0;
    int32_t damage = 0;
    Script(row.draws);
    for (int tick = 0; tick < 6000 && let == 0; ++tick) {
      const int32_t life = P2().life;
      const int32_t stage = row.damage == 0 ? 0 : Damage(row.damage);
      Run(1);
      if (tick > 10 && P2().action != F::kHeldFinish) {
        let = P2().action;
        taken = life - P2().life;
        damage = stage;
      }
    }
    for (int tick = 0; tick < 600 && P1().action == row.finish; ++tick) Run(1);
    Unscript();
    ExpectAllDrawn();
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().catchState, 0);
    EXPECT_EQ(P1().x, 230);
    EXPECT_EQ(let, row.damage == 0 ? uint16_t{kActionKnockDown} : uint16_t{F::kSlammed});
    EXPECT_EQ(taken, damage);
  }
}

}  // namespace
