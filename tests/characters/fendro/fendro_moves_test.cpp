// Fendro's flight, its states below 200 on its own values (the jumps, the
// run and its brake, the back hop, the air dashes, the air states that go
// back to the flight), its normals, its throw and its dash attacks. Hits
// are written into hitResult as a connecting attack box would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fendro_rig.h"

namespace {

constexpr uint16_t kHover = 179;
constexpr uint16_t kFlyForward = 180;
constexpr uint16_t kFlyBack = 181;

class FendroMovesTest : public FendroRig {
 protected:
  void SetUp() override {
    FendroRig::SetUp();
    Fighters(ProfileSequences());
  }
  // The ticks a fall at (y, vy) under `ay` takes to land: each adds the
  // gravity, then lands once the speed would take it to the ground, or
  // moves on.
  static int TicksToLand(double y, double vy, double ay) {
    int ticks = 1;
    for (; y + (vy + ay) < 0; ++ticks) {
      vy += ay;
      y += vy;
    }
    return ticks;
  }
  // Player 1 hovering at frame 7 with `ticks` of flight left.
  void Hovering(int32_t ticks, double y = -100) {
    Start(kHover, 240, y);
    P1().frame = 7;
    P1().flightTime = ticks;
  }
};

// ---------------------------------------------------------------------------
// The flight.

TEST_F(FendroMovesTest, TheFlightRisesWithoutSinkingThenHoversForAThousandAndOneCountedTicks) {
  Start(kHover);
  double vy = -2.5;
  for (int tick = 1; tick <= 21; ++tick) {
    Steps(1);
    vy += 0.035;
    ASSERT_EQ(P1().action, kHover);
    EXPECT_EQ(P1().vy, vy) << tick;
    EXPECT_EQ(P1().flightTime, 1000) << "the take-off costs nothing";
  }
  EXPECT_EQ(P1().airActions, 1);
  EXPECT_EQ(P1().frame, 7);
  EXPECT_LT(P1().y, -40);
  const double height = P1().y;
  for (int tick = 1; tick <= 1000; ++tick) {
    Steps(1);
    ASSERT_EQ(P1().action, kHover) << tick;
  }
  EXPECT_EQ(P1().flightTime, 0);
  EXPECT_EQ(P1().y, height) << "it hovers in place";
  // The tick that takes it below 0 ends it, into the fall.
  Steps(1);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().flightTime, -1);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(FendroMovesTest, TheStickMovesTheFlightAndForwardAndBackKeepTheirFacing) {
  Hovering(500);
  P1().stickX = 1;
  P1().stickY = -1;
  Body();
  EXPECT_EQ(P1().action, kFlyForward) << "on the same tick";
  EXPECT_EQ(P1().flightTime, 499);
  Body();
  EXPECT_EQ(P1().vx, 1.5);
  EXPECT_EQ(P1().vy, -1.0);
  // Passing over the opponent does not turn it round.
  P2().x = 100;
  Body();
  EXPECT_EQ(P1().facing, 1);
  EXPECT_EQ(P1().action, kFlyForward);
  // Back: the other move, at its own speed from the next tick.
  P1().stickX = -1;
  Body();
  EXPECT_EQ(P1().action, kFlyBack);
  Body();
  EXPECT_EQ(P1().vx, -1.5);
  // Let go: hovering again at frame 7, no new take-off and no refill.
  P1().stickX = 0;
  Body();
  EXPECT_EQ(P1().action, kHover);
  EXPECT_EQ(P1().frame, 7);
  const int32_t left = P1().flightTime;
  Body();
  EXPECT_EQ(P1().flightTime, left - 1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().facing, -1) << "hovering faces the opponent again";
}

TEST_F(FendroMovesTest, DOrAKnockOutEndsTheFlightOnTheNextCountedTick) {
  Hovering(500);
  P1().stickY = 1;
  P1().pressed[3] = 1;
  Body();
  EXPECT_EQ(P1().flightTime, 0);
  EXPECT_EQ(P1().vy, 1.0);
  P1().pressed[3] = 0;
  P1().stickY = 0;
  Body();
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vy, 1.0) << "the speed is kept";
  EXPECT_EQ(P1().ay, 0.035);

  Start(kFlyForward, 240, -100);
  P1().flightTime = 500;
  P1().stickX = 1;
  P2().life = 0;
  Body();
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().flightTime, -1);
}

// A flight ended with D sets no gravity, and an air normal taken on the very
// next tick adds none while it lasts (its flight is neither running nor run
// out). The fall after it takes the flight's gravity from its second tick,
// so fendro comes down to land even when it was rising.
TEST_F(FendroMovesTest, AnAirMoveTakenAsDEndsTheFlightFallsAfterItToTheGround) {
  struct Row {
    std::string button;
    uint16_t move;
  };
  for (const Row& r : {Row{"a", 207}, Row{"b", 208}, Row{"c", 209}, Row{"6c", 210}}) {
    SCOPED_TRACE(r.move);
    Start(kActionStand);
    // Any move may cut the flight short, as the class's data has it.
    SelectionTablesOpen(P1());
    Play("d 5*20 8*20");
    ASSERT_EQ(P1().action, kHover);
    ASSERT_EQ(P1().ay, 0) << "nothing set a gravity before the flight";
    Play("8d");
    ASSERT_EQ(P1().action, kHover);
    ASSERT_EQ(P1().flightTime, 0);
    ASSERT_EQ(P1().vy, -1.0);
    Play(r.button);
    ASSERT_EQ(P1().action, r.move) << "taken on the next tick";
    // The move hangs on at the speed the flight left.
    const double top = P1().y;
    RunWhile(r.move, 400);
    ASSERT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vy, -1.0);
    EXPECT_LT(P1().y, top) << "still rising through the move";
    // Its first tick falls as it began and takes the gravity for the next.
    Run(1);
    EXPECT_EQ(P1().vy, -1.0);
    EXPECT_EQ(P1().ay, 0.035);
    // Then it slows, turns and lands on the tick its speed brings it down.
    const int due = TicksToLand(P1().y, P1().vy, 0.035);
    EXPECT_EQ(RunWhile(kActionFall, 2000), due);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
  // An air special begun with no gravity set hangs still and falls the same
  // way after it: its fall's first tick stays put.
  Start(262, 240, -100);
  P1().flightTime = 0;
  RunWhile(262, 400);
  ASSERT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().y, -100);
  EXPECT_EQ(RunWhile(kActionFall, 2000), 1 + TicksToLand(-100, 0, 0.035));
  EXPECT_EQ(P1().action, kActionLanding);
}

TEST_F(FendroMovesTest, TheAirDashesCountTheFlightDownAndGoBackToHovering) {
  struct Row {
    int32_t flight;
    uint16_t after;
    int32_t left;
    double vx;
  };
  for (const Row& r : {Row{500, kHover, 460, 0}, Row{0, kActionFall, 0, 1.3}}) {
    SCOPED_TRACE(r.flight);
    Start(kActionAirDashForward, 240, -20);
    P1().flightTime = r.flight;
    int ticks = 0;
    for (; P1().action == kActionAirDashForward && ticks < 200; ++ticks) {
      Steps(1);
      if (P1().action == kActionAirDashForward) {
        EXPECT_EQ(P1().y, -20) << "level";
      }
    }
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(P1().action, r.after);
    EXPECT_EQ(P1().flightTime, r.left);
    if (r.after == kHover) {
      EXPECT_EQ(P1().frame, 7);
    } else {
      EXPECT_EQ(P1().vx, r.vx);
      EXPECT_EQ(P1().ay, 0.03);
    }
  }
  // Held, the dash lasts 120 ticks and falls whatever the flight.
  Start(kActionAirDashBack, 240, -100);
  P1().flightTime = 500;
  P1().stickX = -1;
  Steps(119);
  EXPECT_EQ(P1().action, kActionAirDashBack);
  Steps(1);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vx, -0.9);
}

TEST_F(FendroMovesTest, AnAirNormalInAFlightBrakesWithoutGravity) {
  struct Row {
    int32_t flight;
    double vx;
    double vy;
  };
  const Row rows[] = {
      {500, 1.0 - 0.025, 0.5 - 0.025},  // braking, no gravity
      {0, 1.0, 0.5 + 0.043},            // the jump's gravity
      {-1, 1.0, 0.5},                   // a flight that ran out: neither
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flight);
    Start(207, 240, -100, 1, 1.0, 0.5, 0.043);
    P1().flightTime = r.flight;
    Body();
    EXPECT_EQ(P1().vx, r.vx);
    EXPECT_EQ(P1().vy, r.vy);
  }
  // Within 0.1 of a standstill it stops.
  Start(208, 240, -100, 1, 0.08, -0.1);
  P1().flightTime = 500;
  Body();
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  // At its end it hovers again while the flight has time; landing ends the
  // flight.
  Start(209, 240, -100);
  P1().flightTime = 500;
  RunWhile(209, 300);
  EXPECT_EQ(P1().action, kHover);
  EXPECT_EQ(P1().frame, 7);
  Start(207, 240, -1, 1, 0, 2.0);
  P1().flightTime = 500;
  Body();
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().flightTime, 0);
}

TEST_F(FendroMovesTest, AnAirRecoveryThatLandsInAFlightTakesOffAnew) {
  for (int32_t flight : {300, 0}) {
    SCOPED_TRACE(flight);
    Start(kActionAirRecoverToward, 240, -1, 1, 1.0, 2.0);
    P1().frame = 1;
    P1().flightTime = flight;
    Body();
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().action, flight > 0 ? kHover : uint16_t{kActionLanding});
    EXPECT_EQ(P1().frame, 0);
  }
  Start(kActionAirRecoverAway, 240, -1, 1, 1.0, 2.0);
  P1().frame = 1;
  P1().flightTime = 300;
  Body();
  Body();
  EXPECT_EQ(P1().flightTime, 1000) << "a fresh flight";
  EXPECT_EQ(P1().vy, -2.5 + 0.035);
}

// ---------------------------------------------------------------------------
// The shared states on fendro's values.

TEST_F(FendroMovesTest, AJumpRisesAtThreeThroughItsFrameTwoAndEveryJumpEndsInTheFall) {
  struct Row {
    uint16_t jump;
    int momentum;
    double vx;
  };
  for (const Row& r : {Row{kActionJumpUp, 0, 0}, Row{kActionJumpForward, 0, 1.0}, Row{kActionJumpBack, 0, -1.0},
                       Row{kActionJumpForward, 1, 1.1}, Row{kActionJumpUp, 1, 0.4}, Row{kActionJumpBack, 1, -1.0}}) {
    SCOPED_TRACE(testing::Message() << r.jump << " momentum " << r.momentum);
    Start(r.jump);
    P1().groundDashes = static_cast<uint8_t>(r.momentum);
    Steps(6);
    for (int tick = 1; tick <= 3; ++tick) {
      Steps(1);
      EXPECT_EQ(P1().vy, -3.0) << "frame 2, tick " << tick;
    }
    EXPECT_EQ(P1().vx, r.vx);
    Steps(1);
    EXPECT_EQ(P1().vy, -3.0 + 0.043);
    RunWhile(r.jump, 300);
    EXPECT_EQ(P1().action, kActionFall);
  }
}

TEST_F(FendroMovesTest, TheRunCountsFromItsFrameTenAndBrakesIntoAJump) {
  struct Row {
    uint8_t held;
    int brakesOn;
  };
  // Frames 10 to 13 count, 6 to 9 go round uncounted: twelve counted ticks
  // in every 24 from the 31st on.
  for (const Row& r : {Row{0, 66}, Row{1, 108}}) {
    SCOPED_TRACE(int{r.held});
    Start(kActionForwardDash);
    P1().stickX = r.held;
    int tick = 0;
    for (; P1().action == kActionForwardDash && tick < 300; ++tick) {
      Steps(1);
      if (tick + 1 == 7) {
        EXPECT_EQ(P1().vx, 1.5);
      }
      if (tick + 1 == 16) {
        EXPECT_EQ(P1().blendMode, 1);
      }
      if (tick + 1 == 19) {
        EXPECT_EQ(P1().blendMode, 3);
      }
    }
    EXPECT_EQ(tick, r.brakesOn);
    EXPECT_EQ(P1().action, kActionRunBrake);
    EXPECT_EQ(P1().blendMode, 1);
    EXPECT_EQ(P1().groundDashes, 1);
  }
  // The brake draws plainly from frame 1, and jumps with the run's speed.
  Steps(3);
  EXPECT_EQ(P1().blendMode, 0);
  P1().stickY = -1;
  P1().stickX = 1;
  Body();
  EXPECT_EQ(P1().action, kActionJumpForward);
  Steps(7);
  EXPECT_EQ(P1().vx, 1.1);
}

TEST_F(FendroMovesTest, TheBackHopLandsOnFrameTwelveAndStandsUp) {
  Start(kActionBackStep, 300);
  P2().x = 450;
  Body();
  EXPECT_EQ(P1().vx, -2.5);
  EXPECT_EQ(P1().vy, -1.3 + 0.045);
  std::vector<uint8_t> modes;
  int ticks = 1;
  for (; P1().frame != 12 && ticks < 300; ++ticks) {
    Steps(1);
    if (P1().frameTimer == 0) modes.push_back(P1().blendMode);
    EXPECT_LT(P1().frame, 13);
  }
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_GT(ticks, 40) << "frames 10 and 11 go round in the air";
  // See-through from frame 4 to 7: half mixed, rippled, half mixed, plain.
  ASSERT_GE(modes.size(), 9u);
  EXPECT_EQ((std::vector<uint8_t>{modes[3], modes[4], modes[6], modes[7]}), (std::vector<uint8_t>{1, 3, 1, 0}));
  RunWhile(kActionBackStep, 20);
  EXPECT_EQ(P1().action, kActionStandUp);
}

TEST_F(FendroMovesTest, TheAirStatesGoBackToHoveringAtTheirEnd) {
  for (uint16_t id : {kActionJustGuardAir, kActionHeatReleaseAir}) {
    for (int32_t flight : {200, 0}) {
      SCOPED_TRACE(testing::Message() << id << " flight " << flight);
      Start(id, 240, -200, 1, 0.5, -1.0);
      P1().flightTime = flight;
      RunWhile(id, 300);
      EXPECT_EQ(P1().action, flight > 0 ? kHover : uint16_t{kActionFall});
      if (flight > 0) {
        EXPECT_EQ(P1().frame, 7);
      }
    }
  }
  // The air just guard that lands ends the flight.
  Start(kActionJustGuardAir, 240, -1, 1, 0, 2.0, 0.035);
  P1().frame = 1;
  P1().actionVarC = 1;
  P1().flightTime = 200;
  Body();
  EXPECT_EQ(P1().action, kActionJustGuardCrouch);
  EXPECT_EQ(P1().flightTime, 0);
}

// ---------------------------------------------------------------------------
// The normals, the throw and the dash attacks.

TEST_F(FendroMovesTest, EachNormalStrikesOnItsFrameWithItsPowerSoundHitsAndEffect) {
  struct Row {
    uint16_t id;
    double y;
    int frame;
    int16_t power;
    int sound;
    int16_t hits;
    uint16_t object;  // 0: none
    int spawnTick;
    double dx;
    double dy;
  };
  const Row rows[] = {
      {200, 0, 2, 5, 21, 1, 441, 3, -40, -33},      {201, 0, 2, 15, 20, 1, 400, 4, -21, -31},
      {202, 0, 2, 15, 20, 1, 401, 7, -36, -53},     {203, 0, 4, 35, 255, 1, 0, 0, 0, 0},
      {204, 0, 1, 5, 21, 1, 442, 4, -40, -10},      {205, 0, 2, 13, 20, 1, 402, 7, -26, -16},
      {207, -200, 2, 5, 21, 1, 443, 7, -7, -47},    {208, -200, 2, 13, 20, 2, 404, 7, 37, -72},
      {209, -200, 1, 30, 20, 3, 405, 15, 4, 5},     {210, -200, 1, 30, 20, 1, 460, 15, 55, -44},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // The strike, by the body alone: the tick's requests stay to be read.
    Start(r.id, 240, r.y);
    P1().power = 100;
    int tick = 0;
    while (P1().hitsLeft == 0 && tick < 40) {
      Steps(1);
      ++tick;
    }
    EXPECT_EQ(tick, 3 * r.frame + 1);
    EXPECT_EQ(P1().power, 100 + r.power);
    EXPECT_EQ(P1().soundEffectRequest, r.sound);
    EXPECT_EQ(P1().hitsLeft, r.hits);
    if (r.object == 0) continue;
    // The effect, spawned as the game ticks.
    Start(r.id, 240, r.y);
    SpawnsRecord();
    Run(20);
    const std::vector<Spawn> made = SpawnsOf(r.object);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].tick, r.spawnTick);
    EXPECT_EQ(made[0].x, 240 + r.dx);
    EXPECT_EQ(made[0].y, r.y + r.dy);
    EXPECT_EQ(made[0].blendMode, 2);
    EXPECT_EQ(made[0].layer, 1);
  }
  // The standing C's dust and cry on frame 5.
  Start(203);
  RunTo(5);
  Body();
  EXPECT_EQ(P1().voiceRequest, 10);
  ExpectEffect(3, {295, 0, 2, 1, 255});
}

TEST_F(FendroMovesTest, TheAirCPlaysItsLastSwingsThreeTimesWithOneEffect) {
  Start(209, 240, -250);
  SpawnsRecord();
  P1().flightTime = 500;
  int passes = 0;
  uint16_t last = 0;
  while (P1().action == 209) {
    Run(1);
    if (P1().frame == 5 && last != 5) ++passes;
    last = P1().frame;
  }
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(SpawnsOf(405).size(), 1u);
}

TEST_F(FendroMovesTest, TheSlideRunsFastFromItsFrameThree) {
  Start(206);
  Steps(9);
  EXPECT_EQ(P1().hitsLeft, 1);
  P1().power = 0;
  Body();
  EXPECT_EQ(P1().power, 25);
  EXPECT_EQ(P1().vx, 3.5 - 0.036);
  // Frames 2 and 3 go round while it is faster than 0.6.
  int ticks = 1;
  for (; P1().action == 206 && ticks < 400; ++ticks) {
    Steps(1);
    if (P1().frame == 4) {
      EXPECT_LE(P1().vx, 0.6);
    }
    EXPECT_GE(P1().vx, 0);
  }
  EXPECT_GT(ticks, 70);
}

TEST_F(FendroMovesTest, TheThrowTakesAStandingOpponentAndTossesItUpForTheTrio) {
  for (double opponentY : {0.0, -5.0}) {
    Start(220);
    P2().x = 270;
    P2().y = opponentY;
    Steps(3);
    Body();
    EXPECT_EQ(P1().hitsLeft, opponentY == 0 ? 1 : 0);
  }
  Start(220);
  P2().x = 270;
  Run(3);
  P1().hitResult = 3;
  P1().vx = 1;
  Body();
  EXPECT_EQ(P1().action, 221);
  EXPECT_EQ(P1().vx, 0);
  ExpectEffect(0, {277, -42, 2, 1, 255});
  SpawnsRecord();
  Body();
  EXPECT_EQ(P2().action, kActionKnockDown);
  EXPECT_EQ(P2().frame, 0);
  EXPECT_EQ(P2().knockbackY, -2.5);
  EXPECT_EQ(P2().knockbackX, 0);
  Run(3);
  const uint16_t ids[] = {456, 457, 458};
  for (int k = 0; k < 3; ++k) {
    const std::vector<Spawn> made = SpawnsOf(ids[k]);
    ASSERT_EQ(made.size(), 1u) << ids[k];
    EXPECT_EQ(made[0].x, 270 + (k - 1) * 80);
    EXPECT_EQ(made[0].y, 0);
    EXPECT_EQ(made[0].blendMode, 0);
    EXPECT_EQ(made[0].layer, 0);
    EXPECT_EQ(made[0].protect, 0);
  }
  // Frame 3 waits for the opponent to be thrown off.
  RunTo(3);
  Steps(20);
  EXPECT_EQ(P1().frame, 3);
  P2().action = 64;
  Body();
  EXPECT_EQ(P1().frame, 4);
  EXPECT_EQ(P1().frameTimer, 1);
}

TEST_F(FendroMovesTest, ADashAttackOutOfTheSeeThroughRunCannotBeStruck) {
  for (uint16_t id : {230, 231, 232}) {
    SCOPED_TRACE(id);
    Start(id);
    P1().blendMode = 3;
    Body();
    EXPECT_EQ(P1().vx, 2.0);
    EXPECT_EQ(P1().invulnTimer, 2);
    // A step plainer at every new frame, then struck as usual.
    Steps(2);
    EXPECT_EQ(P1().blendMode, 1);
    P1().invulnTimer = 0;
    Steps(3);
    EXPECT_EQ(P1().blendMode, 0);
    P1().invulnTimer = 0;
    Steps(1);
    EXPECT_EQ(P1().invulnTimer, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
  }
}

}  // namespace
