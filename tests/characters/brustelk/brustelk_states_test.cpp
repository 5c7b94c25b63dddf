// Brustelk's shared states on its own values: the run and its brake, the
// jumps out of the run, the jump's landing frames, the hop back-step, the
// air dashes, the air heat release, which states spend the run's momentum,
// and the held states it leaves to the default body.
#include <gtest/gtest.h>

#include <vector>

#include "characters/brustelk/brustelk_rig.h"

namespace brustelk_test::states {
namespace {

constexpr uint8_t kRight = 0x01;
constexpr uint8_t kLeft = 0x02;
constexpr uint8_t kDown = 0x04;
constexpr uint8_t kUp = 0x08;

class BrustelkStatesTest : public BrustelkRig {};

TEST_F(BrustelkStatesTest, TheRunAndItsBrake) {
  // Released, the run lasts 60 ticks; held forward, 120. Then it brakes.
  {
    SCOPED_TRACE("TheRunLasts60TicksReleasedAnd120Held");
    const struct {
      const char* name;
      int heldFor;  // ticks forward is held (then released)
      int runs;
    } rows[] = {{"released", 0, 60}, {"held", 1000, 120}, {"released after 30", 30, 60}, {"released after 90", 90, 91}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.name);
      Place(100, 0, 600);
      Start(kActionForwardDash);
      int ticks = 0;
      while (P1().action == kActionForwardDash && ticks < 500) {
        Run(1, ticks < r.heldFor ? kRight : 0);
        ++ticks;
        if (P1().action == kActionForwardDash) {
          EXPECT_EQ(P1().vx, 1.5);
          EXPECT_EQ(P1().groundDashes, 1);
        }
      }
      EXPECT_EQ(ticks, r.runs);
      EXPECT_EQ(P1().action, kActionRunBrake);
      EXPECT_EQ(P1().afterimageFade > 0 || P1().afterimageLength > 0, true);
    }
  }
  {
    SCOPED_TRACE("TheBrakeWearsTheSpeedOffAndStandsAtItsEnd");
    Place(100, 0, 600);
    P1().vx = 0.1;
    P1().groundDashes = 1;
    Start(kActionRunBrake);
    Run(1);
    EXPECT_NEAR(P1().vx, 0.07, 1e-12);
    Run(3);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().action, kActionRunBrake);
    RunWhile(kActionRunBrake);
    EXPECT_EQ(Now(), 12);
    EXPECT_EQ(P1().action, kActionStand);
  }
}


TEST_F(BrustelkStatesTest, JumpsOutOfTheRunAndTheirLanding) {
  // Out of the run the neutral and forward jumps fly farther and spend the
  // momentum; the back jump keeps it. A jump keeps the run's facing.
  {
    SCOPED_TRACE("JumpsOutOfTheRun");
    const struct {
      uint8_t stick;
      uint16_t jump;
      double vx;
      uint8_t momentum;
    } rows[] = {{kUp, 4, 0.4, 0}, {kUp | kRight, 5, 1.1, 0}, {kUp | kLeft, 6, -0.7, 1}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.jump);
      Place(100, 0, 600);
      Start(kActionForwardDash);
      Run(4, kRight);
      P2().x = 50;  // behind now: the jump still faces the run's way
      Run(1, r.stick);
      ASSERT_EQ(P1().action, r.jump);
      EXPECT_EQ(P1().hitResult, 0);
      Run(7);
      EXPECT_EQ(P1().facing, 1);
      EXPECT_EQ(P1().vx, r.vx);
      EXPECT_EQ(P1().groundDashes, r.momentum);
    }
    // Standing, the jumps take their own speeds.
    Place(100, 0, 600);
    Start(kActionJumpForward);
    Run(7);
    EXPECT_EQ(P1().vx, 0.7);
  }
  // Coming down on its frame 3 a jump flies on; it lands on the tick its
  // frame 4 begins.
  {
    SCOPED_TRACE("AJumpDoesNotLandInItsFirstFourFrames");
    for (const uint16_t jump : {4, 5, 6}) {
      SCOPED_TRACE(jump);
      Place(100, -1, 600);
      Start(jump);
      P1().frame = 3;
      P1().vy = 2;
      P1().ay = 0;
      Run(2);
      EXPECT_EQ(P1().action, jump);
      Run(1);
      EXPECT_EQ(P1().action, kActionLanding);
      EXPECT_TRUE(Sounded(3, sfx::kLanding));
    }
  }
}



TEST_F(BrustelkStatesTest, TheHopBackStepAndTheAirDashes) {
  {
    SCOPED_TRACE("TheAirDashesFlyLevelWithoutTrails");
    const struct {
      uint16_t id;
      double vx;
      uint8_t held;
      int ticks;
      double exitVx;
    } rows[] = {{165, 1.8, 0, 48, 1.3}, {166, -1.8, 0, 42, -0.9}, {165, 1.8, kRight, 120, 1.3}};
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << r.id << " held " << int{r.held});
      Place(100, -100, 600);
      P1().vy = 1.0;
      P1().ay = 0.045;
      Start(r.id);
      Run(1, r.held);
      EXPECT_EQ(P1().vx, r.vx);
      EXPECT_EQ(P1().vy, 0);
      EXPECT_EQ(P1().ay, 0);
      EXPECT_TRUE(Sounded(1, sfx::kWhoosh));
      int ticks = 1;
      while (P1().action == r.id && ticks < 300) {
        Run(1, r.held);
        ++ticks;
      }
      EXPECT_EQ(ticks, r.ticks);
      EXPECT_EQ(P1().y, -100);
      EXPECT_EQ(P1().action, kActionFall);
      EXPECT_EQ(P1().vx, r.exitVx);
      EXPECT_EQ(P1().ay, 0.03);
      EXPECT_TRUE(Objects(401).empty());
    }
  }
  {
    SCOPED_TRACE("TheBackStepHopsAndLandsOnFrame11");
    Sequences s = DefaultSequences();
    // Frame 3 outlasts the hop, as the game's data lets it.
    s[kActionBackStep] = Frames(14);
    s[kActionBackStep][3] = 20;
    Fighters(s);
    Place(300, 0, 500);
    P1().groundDashes = 1;
    Start(kActionBackStep);
    Run(1);
    EXPECT_EQ(P1().groundDashes, 0);
    Run(6);
    EXPECT_EQ(P1().vx, -1.8);
    int airborne = 0;
    uint16_t flightTicks = 0;
    while (P1().y < 0 && airborne < 200) {
      flightTicks = P1().frameTimer;
      Run(1);
      ++airborne;
    }
    EXPECT_EQ(P1().frame, 11);
    EXPECT_EQ(P1().vx, 0);
    // Frame 11 goes on with the ticks the long flight frame had run, so it
    // gives way to frame 12 at the next tick.
    EXPECT_EQ(P1().frameTimer, flightTicks + 1);
    EXPECT_GT(flightTicks, 2);
    Run(1);
    EXPECT_EQ(P1().frame, 12);
    RunWhile(kActionBackStep);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(BrustelkStatesTest, TheBackStepFallsByItsOwnConstantAndGoesOnFallingOnceDown) {
  Sequences s = DefaultSequences();
  // Frame 3 outlasts the flight; frame 11, which goes on with the flight
  // frame's ticks, holds it on the ground a while longer.
  s[kActionBackStep] = Frames(14);
  s[kActionBackStep][3] = 60;
  s[kActionBackStep][11] = 100;
  Fighters(s);
  Place(300, 0, 500);
  P1().ay = 0.5;  // as an earlier move left it
  Start(kActionBackStep);
  Run(7);  // the take-off, on frame 2's first tick
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().vx, -1.8);
  EXPECT_EQ(P1().vy, -0.9 + 0.038);
  EXPECT_EQ(P1().ay, 0.5) << "the hop's gravity is its own";
  for (int t = 0; t < 200 && P1().y < 0; ++t) Run(1);
  ASSERT_EQ(P1().action, kActionBackStep);
  EXPECT_EQ(P1().frame, 11);
  EXPECT_EQ(P1().vy, 0);
  Run(10);
  ASSERT_EQ(P1().action, kActionBackStep);
  EXPECT_EQ(P1().y, 0) << "the ground holds it up";
  EXPECT_NEAR(P1().vy, 10 * 0.038, 1e-9);
  EXPECT_EQ(P1().frame, 11) << "touched down once";
  RunWhile(kActionBackStep);
  EXPECT_EQ(P1().action, kActionStand);
  Run(1);
  EXPECT_EQ(P1().vy, 0) << "standing stills it";
}

TEST_F(BrustelkStatesTest, TheAirHeatReleasePlaysItsSequenceFiveTimes) {
  Place(100, -150, 600);
  P1().vx = 0.5;
  P1().vy = -1.25;
  P1().heat = 800;
  Start(kActionHeatReleaseAir);
  Run(1);
  EXPECT_EQ(Effects(1).size(), 1u);
  EXPECT_EQ(Effects(4).size(), 1u);
  RunWhile(kActionHeatReleaseAir, 1000);
  EXPECT_EQ(Now(), 5 * 12);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vx, 0.5);
  EXPECT_EQ(P1().vy, -1.25);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(BrustelkStatesTest, MomentumAndHeldStates) {
  // Only a jump straight out of the run is a running jump: the other states,
  // standing among them, spend the momentum as they run.
  {
    SCOPED_TRACE("TheStatesThatSpendTheRunsMomentum");
    const struct {
      uint16_t id;
      double y;
      uint8_t stick;
      bool spends;
    } rows[] = {{kActionStand, 0, 0, true},
                {kActionWalkForward, 0, kRight, true},
                {kActionCrouch, 0, kDown, true},
                {kActionStandUp, 0, 0, true},
                {kActionFall, -80, 0, true},
                {kActionLanding, 0, 0, true},
                {kActionAirJumpUp, -80, 0, true},
                {kActionJumpUp, 0, 0, false},
                {52, 0, 0, true},
                {kActionLying, 0, 0, true},
                {153, 0, kDown, true},
                {kActionHeatRelease, 0, 0, true},
                {kActionJustGuardStand, 0, 0, true},
                {kActionAirDashForward, -80, 0, false}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.id);
      Place(100, r.y, 600);
      Start(r.id);
      P1().groundDashes = 1;
      Run(1, r.stick);
      EXPECT_EQ(P1().action, r.id);
      EXPECT_EQ(P1().groundDashes, r.spends ? 0 : 1);
    }
  }
  // An opponent's throw that holds brustelk in 107 sees its sequence loop,
  // and the run it was caught in is over.
  {
    SCOPED_TRACE("HeldStatesLoopTheirSequence");
    for (const uint16_t held : {103, 107, 113}) {
      SCOPED_TRACE(held);
      Place(100, 0, 600);
      Start(held);
      P1().groundDashes = 1;
      std::vector<int> frames;
      for (int t = 0; t < 15; ++t) {
        Run(1);
        frames.push_back(P1().frame);
      }
      EXPECT_EQ(frames.back(), 1);
      EXPECT_EQ(P1().vx, 0);
      EXPECT_EQ(P1().groundDashes, 0);
    }
  }
}


}  // namespace
}  // namespace brustelk_test::states
