// The shared guards, air recoveries, bursts, dashes, heat releases, just
// guards and the hop back on the tick driver.
#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

// Fixture on the tick driver rig. Place puts player 1 into one action at a known spot and notes
// the tick, so that the sounds each test expects can be written as start plus an offset.
class CommonGuardDashTest : public BixRig {
 protected:
  // Zeroes vertical acceleration and power before Enter, so any power the action grants is read
  // from zero, such as 10, 15 or 20 for the guards. Clears recorded sounds so only this action's
  // requests are compared.
  void Place(uint16_t id, double x, double y, double vx = 0, double vy = 0) {
    P1().x = x;
    P1().y = y;
    P1().vx = vx;
    P1().vy = vy;
    P1().ay = 0;
    P1().power = 0;
    Enter(P1(), id);
    soundEffects.clear();
    // With start taken from driver.ticks, a sound on the fourth tick after entry is expected at
    // start + 4.
    start = driver.ticks;
  }
  int start = 0;
};

TEST_F(CommonGuardDashTest, GuardsPushBackByStrengthAndEndStandingOrCrouching) {
  Fighters();
  struct Row {
    uint16_t id;
    double push;
    int16_t power;
  };
  // Ids 150 to 152 are the standing guards by strength and 153 to 155 their crouching forms in the
  // same order. After one tick each strength's speed reads as its push plus 0.06.
  for (const Row& r : {Row{150, -1.5, 10}, Row{151, -1.8, 15}, Row{152, -2.3, 20}, Row{153, -1.5, 10},
                       Row{154, -1.8, 15}, Row{155, -2.3, 20}}) {
    for (const bool down : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.id << (down ? " down" : ""));
      const uint8_t stick = down ? kInputDown : 0;
      // The strength is (r.id - 150) % 3, so 154 gives 1 and the standing id 151; the crouching id
      // is that plus 3.
      const uint16_t standing = static_cast<uint16_t>(150 + (r.id - 150) % 3);
      // Starting at y -2 shows the guard sets the body on the ground on its first tick.
      Place(r.id, 300, -2);
      Run(1, stick);
      // The stance follows the stick at once.
      EXPECT_EQ(P1().action, down ? standing + 3 : standing);
      EXPECT_EQ(P1().vx, r.push + 0.06);
      EXPECT_EQ(P1().y, 0);
      EXPECT_EQ(P1().power, r.power);
      EXPECT_EQ(P1().cornerPush, 0);
      // After 1 + 10 ticks the guard is on frame 3. Moving the opponent to x 100 before the last
      // tick shows the ending stance turns to face it.
      Run(10, stick);
      EXPECT_EQ(P1().frame, 3);
      P2().x = 100;  // faced at the end
      Run(1, stick);
      EXPECT_EQ(P1().action, down ? kActionCrouch : kActionStand);
      EXPECT_EQ(P1().facing, -1);
      // Puts the opponent and the facing back before the next row.
      P2().x = 400;
      P1().facing = 1;
    }
  }
}

// Held down from 153 for four ticks, the guard is on frame 1 with timer 1. Letting go moves it to
// 150 on frame 1 with timer 2, so the count carries on rather than restarting.
TEST_F(CommonGuardDashTest, TheGuardStanceChangesWithoutARestart) {
  Fighters();
  Place(153, 300, 0);
  Run(4, kInputDown);
  EXPECT_EQ(P1().action, 153);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().frameTimer, 1);
  Run(1);
  EXPECT_EQ(P1().action, 150);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().frameTimer, 2);

  // The body of the stance the last tick began in decides the end: down let
  // go on the last tick of a crouching guard still ends in the crouch.
  Place(150, 300, 0);
  Run(11, kInputDown);
  EXPECT_EQ(P1().action, 153);
  Run(1);
  EXPECT_EQ(P1().action, kActionCrouch);
}

// At x 15 the one-tick guard speed, -2.3 + 0.06, is read back from cornerPush.
TEST_F(CommonGuardDashTest, AGuardAtTheWallPassesItsSpeedOn) {
  Fighters();
  Place(152, 15, 0);
  Run(1);
  EXPECT_EQ(P1().cornerPush, -2.3 + 0.06);
}

// Entered with vx 0.5 and vy 1, the air guard replaces both on its first tick (vy -2.6 plus 0.06,
// vx -1.2) and grants 15 power.
TEST_F(CommonGuardDashTest, TheAirGuardRisesThenFalls) {
  Fighters();
  Place(kActionAirGuard, 300, -40, 0.5, 1);
  Run(1);
  EXPECT_EQ(P1().vy, -2.6 + 0.06);
  EXPECT_EQ(P1().vx, -1.2);
  EXPECT_EQ(P1().power, 15);
  // Twelve ticks in, the sequence is over and it falls while still above the ground.
  Run(11);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_LT(P1().y, 0);

  // A longer air guard lands by itself at any frame.
  SequenceDurations s = BixSequences();
  // A 40-tick first frame outlasts the flight, so it lands mid-sequence 100 ticks after entry from
  // y -40, asking for sound 9 on that tick.
  s[kActionAirGuard] = {40, 1, 1, 1};
  Fighters(s);
  Place(kActionAirGuard, 300, -40);
  EXPECT_EQ(RunWhile(kActionAirGuard), 100);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 100, 9}}));
}

TEST_F(CommonGuardDashTest, AirRecoveriesFlyTowardOrAwayAndLand) {
  SequenceDurations s = BixSequences();
  // Both sequences get a 40-tick first frame, so the loop below runs until the body lands.
  s[157] = s[158] = {40, 1, 1, 1};
  Fighters(s);
  for (const uint16_t id : {kActionAirRecoverToward, kActionAirRecoverAway}) {
    SCOPED_TRACE(id);
    // Each recovery's flash, effect 8, is counted alone.
    context->EffectSlotsClear();
    Place(id, 300, -40, 0, 2);
    Run(1);
    EXPECT_EQ(P1().vx, id == kActionAirRecoverToward ? 1.0 : -1.0);
    EXPECT_EQ(P1().vy, -2.3) << "no gravity on the first tick";
    EXPECT_EQ(P1().ay, 0.045);
    const std::vector<EffectSlot> flash = Effects(8);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0].blendMode, 2);
    EXPECT_EQ(flash[0].layer, 0);
    Run(1);
    EXPECT_EQ(P1().vy, -2.3 + 0.045);
    // Two ticks already run plus the RunWhile count: landing comes 119 ticks after entry.
    EXPECT_EQ(2 + RunWhile(id), 119);
    EXPECT_EQ(P1().action, kActionLanding);
  }
}

// On its first tick the burst stops all motion, sets hitsLeft to 1 and asks for sound 62. It puts
// effect 9 at the position truncated to 300, -50, raised by 60.
TEST_F(CommonGuardDashTest, TheBurstHangsThenFalls) {
  Fighters();
  Place(kActionBurst, 300.5, -50.5, 1, 1);
  P1().hitsLeft = 0;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().hitsLeft, 1);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 1, 62}}));
  const std::vector<EffectSlot> burst = Effects(9);
  ASSERT_EQ(burst.size(), 1u);
  EXPECT_EQ(burst[0].x, 300);
  EXPECT_EQ(burst[0].y, -50 - 60);
  EXPECT_EQ(burst[0].blendMode, 2);
  EXPECT_EQ(burst[0].layer, 1);
  // It holds its height for seven more ticks; the eighth falls with ay 0.035.
  Run(7);
  EXPECT_EQ(P1().y, -50.5);
  Run(1);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().ay, 0.035);
}

// Six ticks stay on the ground. Tick 7 rises at -1.5 plus 0.025 gravity and tick 10 bursts,
// stopping vy and spending 1000 of the 3000 power.
TEST_F(CommonGuardDashTest, ThePowerBurstRisesBurstsHangsAndComesDown) {
  Fighters();
  Place(kActionPowerBurst, 300, 0);
  P1().power = 3000;
  Run(6);
  EXPECT_EQ(P1().y, 0);
  P1().hitsLeft = 0;
  Run(1);
  EXPECT_EQ(P1().vy, -1.5 + 0.025);
  EXPECT_EQ(P1().hitsLeft, 1);
  Run(2);
  // Compared as an exact double, so reordering the velocity and gravity additions would change
  // this value.
  EXPECT_EQ(P1().y, -4.3500000000000005);
  P1().hitsLeft = 0;
  Run(1);  // frame 3: the burst
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().power, 2000);
  EXPECT_EQ(P1().hitsLeft, 1);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 10, 62}}));
  const std::vector<EffectSlot> burst = Effects(9);
  ASSERT_EQ(burst.size(), 1u);
  EXPECT_EQ(burst[0].y, -4 - 60);
  // Hanging until frame 12, then falling with the heavier gravity.
  Run(26);
  // Twenty-six ticks later the height is unchanged and the heavier gravity of 0.035 is set.
  EXPECT_EQ(P1().y, -4.3500000000000005);
  EXPECT_EQ(P1().ay, 0.035);
  // It lands 52 ticks after entry.
  EXPECT_EQ(10 + 26 + RunWhile(kActionPowerBurst), 52);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(CommonGuardDashTest, TheForwardDashHoversForItsMinimumAndAtMostItsMaximum) {
  Fighters();
  struct Case {
    int heldTicks;  // forward held for this many ticks
    int ends;
  };
  // Forward released at once or after 20 ticks, the dash lasts its 39-tick minimum; held
  // throughout, it lasts its 120-tick maximum.
  for (const Case& c : {Case{0, 39}, Case{20, 39}, Case{1000, 120}}) {
    SCOPED_TRACE(c.heldTicks);
    Place(kActionForwardDash, 300, 0);
    int t = 0;
    // The 400-tick cap turns a dash that never ends into a failed count rather than an endless
    // loop.
    while (P1().action == kActionForwardDash && t < 400) {
      Run(1, t < c.heldTicks ? kInputRight : 0);
      ++t;
    }
    EXPECT_EQ(t, c.ends);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vx, 0.5);
    EXPECT_EQ(P1().ay, 0.03);
    // Lands before the next case's Place.
    RunWhile(kActionFall);
  }
}

TEST_F(CommonGuardDashTest, TheForwardDashTakesOffAsItsSecondFrameBegins) {
  Fighters();
  // A fixed seed makes the dash's random draws repeat from run to run.
  host::Srand(5);
  Place(kActionForwardDash, 300, 0);
  Run(1);
  EXPECT_EQ(P1().afterimageLength, 2);
  Run(2);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().y, 0);
  Run(1);
  // Takeoff comes on the fourth tick, with vx 1.8, vy -1.3 and ay 0.01, and brings sound 17 and
  // one dust effect 31.
  EXPECT_EQ(P1().vx, 1.8);
  EXPECT_EQ(P1().vy, -1.3);
  EXPECT_EQ(P1().ay, 0.01);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 4, 17}}));
  const std::vector<EffectSlot> dust = Effects(31);
  ASSERT_EQ(dust.size(), 1u);
  EXPECT_EQ(dust[0].mirrored, 0);
  EXPECT_EQ(dust[0].blendMode, 0);
  EXPECT_EQ(dust[0].layer, 0);
  Run(1);
  EXPECT_EQ(P1().vy, -1.3 + 0.01);
  EXPECT_EQ(P1().actionVarA, 5);
  EXPECT_EQ(P1().actionVarB, 5);

  // Facing left the dust is mirrored.
  context->EffectSlotsClear();
  // Player 2 faces left, so its takeoff dust comes mirrored.
  Enter(P2(), kActionForwardDash);
  driver.Hold(0, 4);
  ASSERT_EQ(Effects(31).size(), 1u);
  EXPECT_EQ(Effects(31)[0].mirrored, 1);
}

TEST_F(CommonGuardDashTest, DashTrailsComeOnEachNewFrameFromTheCLibraryGenerator) {
  Fighters();
  const uint32_t seed = 99;
  host::Srand(seed);
  Place(kActionForwardDash, 300, 0);
  Run(3);
  EXPECT_TRUE(Objects(401).empty());
  EXPECT_TRUE(Objects(402).empty());
  Run(1);  // frame 1
  // Reseeding replays the draws the dash made on frame 1, each against its own threshold (10000,
  // 20000, 15000), so the expected trails come from the same numbers.
  host::Srand(seed);
  struct Trail {
    uint16_t id;
    double x;
    double y;
  };
  std::vector<Trail> expected;
  if (host::Rand() > 10000) expected.push_back({401, 300 - 11, -50});
  if (host::Rand() > 20000) expected.push_back({402, 300 - 25, -70});
  if (host::Rand() > 15000) expected.push_back({401, 300 + 6, -80});
  std::vector<Trail> spawned;
  P1().ForEachLiveObject([&](int i) {
    const SubObject& o = P1().objects[i];
    // Each trail took its first update and its first move in the same tick.
    spawned.push_back({o.action, o.x - o.facing * o.vx, o.y - o.vy});
    EXPECT_EQ(o.facing, 1);
    EXPECT_EQ(o.layer, 0);
  });
  ASSERT_EQ(spawned.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(spawned[i].id, expected[i].id);
    EXPECT_DOUBLE_EQ(spawned[i].x, expected[i].x);
    EXPECT_DOUBLE_EQ(spawned[i].y, expected[i].y);
  }
  // No draws between new frames: the dash draws only when a frame starts,
  // and each trail only on its first update.
  Run(2);
  // After two more ticks the next draw equals the fourth draw from the seed, which shows nothing
  // drew in between.
  const int next = host::Rand();
  host::Srand(seed);
  for (int i = 0; i < 3; ++i) host::Rand();
  EXPECT_EQ(next, host::Rand());
}

TEST_F(CommonGuardDashTest, TheBackStepHoversBackForItsMinimumAndAtMostItsMaximum) {
  Fighters();
  struct Case {
    uint8_t stick;
    int ends;
  };
  // Back step: no stick or forward gives 40 ticks; holding back, here left, gives 120.
  for (const Case& c : {Case{0, 40}, Case{kInputRight, 40}, Case{kInputLeft, 120}}) {
    SCOPED_TRACE(c.ends);
    context->EffectSlotsClear();
    Place(kActionBackStep, 300, 0);
    Run(4, c.stick);
    EXPECT_EQ(P1().vx, -1.8);
    EXPECT_EQ(P1().vy, -1.3);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 4, 17}}));
    ASSERT_EQ(Effects(31).size(), 1u);
    // Facing right the back step's dust is mirrored, the reverse of the forward dash's.
    EXPECT_EQ(Effects(31)[0].mirrored, 1) << "facing right";
    EXPECT_EQ(4 + RunWhile(kActionBackStep, 400, c.stick), c.ends);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vx, -0.5);
    EXPECT_EQ(P1().ay, 0.03);
    RunWhile(kActionFall);
  }
}

TEST_F(CommonGuardDashTest, AirDashesKeepTheirDriftOnScreenWhenTheExitTurnsThem) {
  Fighters();
  struct Case {
    uint16_t id;
    uint8_t stick;
    int ends;
    double exitVx;
    double startX;
    double behindX;  // an opponent the dash leaves behind it
  };
  // Forward air dashes end after 48 ticks and back ones after 42, or 120 with the stick held. Each
  // ends with an exit speed of 1.3 or -0.9.
  for (const Case& c :
       {Case{kActionAirDashForward, 0, 48, 1.3, 100, 50}, Case{kActionAirDashForward, kInputRight, 120, 1.3, 100, 50},
        Case{kActionAirDashBack, 0, 42, -0.9, 300, 20}, Case{kActionAirDashBack, kInputLeft, 120, -0.9, 300, 20}}) {
    for (const bool crossed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.id << " stick " << int{c.stick} << (crossed ? " crossed" : ""));
      // When crossed, behindX sits behind the starting x, so the exit turns player 1 round.
      P2().x = crossed ? c.behindX : 400;
      Place(c.id, c.startX, -150, 3, 3);
      P1().facing = 1;
      Run(1, c.stick);
      EXPECT_EQ(P1().vx, c.id == kActionAirDashForward ? 1.8 : -1.8);
      EXPECT_EQ(P1().vy, -0.3 + 0.01);
      EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 1, 17}}));
      EXPECT_EQ(1 + RunWhile(c.id, 400, c.stick), c.ends);
      EXPECT_EQ(P1().action, kActionFall);
      EXPECT_EQ(P1().ay, 0.03);
      // Turned round by the exit the speed flips, so the drift keeps its
      // direction on screen.
      EXPECT_EQ(P1().facing, crossed ? -1 : 1);
      EXPECT_EQ(P1().vx, crossed ? -c.exitVx : c.exitVx);
    }
  }
  // Puts the opponent back for later tests.
  P2().x = 400;
}

TEST_F(CommonGuardDashTest, TheHeatReleaseFreezesTheOpponentAndSpendsTheHeat) {
  Fighters();
  context->drawEveryFrame = 1;
  for (const bool max : {false, true}) {
    SCOPED_TRACE(max);
    context->EffectSlotsClear();
    Place(kActionHeatRelease, 300, 0, 1, 0);
    // Heat of 700 or 1000 is spent to below 1 either way; only max mode raises proration from
    // 10000 to 15000.
    P1().heat = max ? 1000 : 700;
    P1().maxMode = max ? 1 : 0;
    P1().proration = 10000;
    const uint16_t p2Frame = P2().frame;
    const uint16_t p2Timer = P2().frameTimer;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_LT(P1().heat, 1) << "spent (the timers add their bit after)";
    EXPECT_EQ(P1().proration, max ? 15000 : 10000);
    EXPECT_EQ(P1().freezeOpponent, 89) << "counted down by the frozen opponent";
    EXPECT_EQ(P1().darkenColour, 176);
    EXPECT_EQ(P1().darkenFrames, 3);
    EXPECT_EQ(context->darkenSide, 0);
    // A hit result of 3 is cleared within two ticks.
    P1().hitResult = 3;
    Run(2);
    EXPECT_EQ(P1().hitResult, 0) << "each frame may hit anew";
    EXPECT_TRUE(Effects(1).empty());
    Run(1);
    ASSERT_EQ(Effects(1).size(), 1u);
    EXPECT_EQ(Effects(1)[0].blendMode, 2);
    EXPECT_EQ(Effects(1)[0].layer, 1);
    // Effect 1 and sound 18 come on tick 4, effect 4 by tick 7, and the action ends standing on
    // tick 12, turned toward the opponent moved to x 200.
    EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 4, 18}}));
    Run(3);
    ASSERT_EQ(Effects(4).size(), 1u);
    P2().x = 200;
    Run(5);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().facing, -1);
    // The opponent stood still all along.
    EXPECT_EQ(P2().frame, p2Frame);
    EXPECT_EQ(P2().frameTimer, p2Timer);
    P2().x = 400;
    // Clearing the freeze and running one tick keeps the next case from starting with a frozen
    // opponent.
    P1().freezeOpponent = 0;
    Run(1);
  }
}

TEST_F(CommonGuardDashTest, TheAirHeatReleaseHangsRepeatsItsLastFramesAndResumesItsVelocity) {
  Fighters();
  Place(kActionHeatReleaseAir, 300, -50, 1.234, -0.567);
  P1().heat = 600;
  Run(1);
  // Velocity is kept as whole hundredths truncated toward zero: 1.234 gives 123 and -0.567 gives
  // -56. On the fall they come back as 1.23 and -0.56.
  EXPECT_EQ(P1().actionVarA, 123);
  EXPECT_EQ(P1().actionVarB, -56);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_LT(P1().heat, 1);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 1, 18}}));
  EXPECT_EQ(Effects(1).size(), 1u);
  // Four frames once, then the last two seven more times: 54 ticks.
  Run(52);
  // After 53 ticks it is still hanging at -50 with seven repeats counted; tick 54 drops into the
  // fall.
  EXPECT_EQ(P1().action, kActionHeatReleaseAir);
  EXPECT_EQ(P1().actionVarC, 7);
  EXPECT_EQ(P1().y, -50);
  Run(1);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vx, 1.23);
  EXPECT_EQ(P1().vy, -0.56);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(CommonGuardDashTest, JustGuardsStopDeadAndFlash) {
  Fighters();
  // Both just guards cancel speed, acceleration, backTimer and cornerPush on their first tick, set
  // the body on the ground and flash effect 8 on layer 1.
  for (const uint16_t id : {uint16_t{kActionJustGuardStand}, uint16_t{kActionJustGuardCrouch}}) {
    SCOPED_TRACE(id);
    context->EffectSlotsClear();
    Place(id, 300, -5, 2, 2);
    P1().ax = 1;
    P1().ay = 1;
    P1().backTimer = 40;
    P1().cornerPush = 3;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().ax, 0);
    EXPECT_EQ(P1().ay, 0);
    EXPECT_EQ(P1().backTimer, 0);
    EXPECT_EQ(P1().cornerPush, 0);
    ASSERT_EQ(Effects(8).size(), 1u);
    EXPECT_EQ(Effects(8)[0].layer, 1);
    P2().x = 100;
    // Twelve ticks in, each ends in its own stance, turned toward the moved opponent.
    Run(11);
    EXPECT_EQ(P1().action, id == kActionJustGuardStand ? kActionStand : kActionCrouch);
    EXPECT_EQ(P1().facing, -1);
    P2().x = 400;
    P1().facing = 1;
  }
}

TEST_F(CommonGuardDashTest, TheAirJustGuardWaitsOutItsFreezeThenLandsCrouching) {
  SequenceDurations s = BixSequences();
  s[kActionJustGuardAir] = {60, 1, 1, 1};
  Fighters(s);
  context->EffectSlotsClear();
  Place(kActionJustGuardAir, 300, -60, 1.5, -1.25);
  Run(1);
  // The air just guard freezes the opponent for 59 more ticks and saves its velocity as
  // hundredths, 150 and -125.
  EXPECT_EQ(P1().freezeOpponent, 59);
  EXPECT_EQ(P1().ay, 0.035);
  EXPECT_EQ(P1().actionVarA, 150);
  EXPECT_EQ(P1().actionVarB, -125);
  Run(59);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().y, -60);
  Run(1);
  // On tick 61 the saved velocity comes back, with gravity added on the same tick.
  EXPECT_EQ(P1().vx, 1.5);
  EXPECT_EQ(P1().vy, -1.25 + 0.035);
  // Landing comes 164 ticks after entry, into the crouching just guard. It keeps frame 0 with
  // timer 163, so the ticks already spent carry over.
  EXPECT_EQ(61 + RunWhile(kActionJustGuardAir), 164);
  // On the ground the crouching just guard takes over mid-sequence.
  EXPECT_EQ(P1().action, kActionJustGuardCrouch);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().frameTimer, 163);
  EXPECT_EQ(P1().vx, 0);
  RunWhile(kActionJustGuardCrouch);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_TRUE(Effects(8).empty()) << "no restart, no flash";
}

TEST_F(CommonGuardDashTest, TheHopBackLandsOnItsSeventhFrame) {
  SequenceDurations s = BixSequences();
  // A 30-tick frame 1 keeps the hop in the air long enough for it to land on frame 1.
  s[kActionHopBack] = {1, 30, 1, 1, 1, 1, 1, 1, 1};
  Fighters(s);
  Place(kActionHopBack, 300, 0, 2, 0);
  Run(1);
  EXPECT_EQ(P1().afterimageLength, 2);
  EXPECT_EQ(P1().vx, 0);
  Run(3);
  // By tick 4 it has launched back at -0.5 and up at -1.0 with ay 0.028.
  EXPECT_EQ(P1().vx, -0.5);
  EXPECT_EQ(P1().vy, -1.0);
  EXPECT_EQ(P1().ay, 0.028);
  Run(71);
  EXPECT_EQ(P1().frame, 1);
  Run(1);
  // Landing on tick 76 jumps from frame 1 straight to frame 7, stops vx and asks for sound 9; five
  // ticks later it stands.
  EXPECT_EQ(P1().frame, 7);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 76, 9}}));
  Run(4);
  EXPECT_EQ(P1().action, kActionHopBack);
  Run(1);
  EXPECT_EQ(P1().action, kActionStand);
}

}  // namespace
