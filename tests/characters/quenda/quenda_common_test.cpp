// Quenda's values and differences in the shared states: its walks and
// jumps, the run with its stop and the running jump, the hop back-step, the
// level air dashes, the fall and landing, and the states that spend the
// run's momentum.
#include <gtest/gtest.h>

#include <vector>

#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

// The four sequence tables are filled before QuendaRig::SetUp runs; the run, brake and hop checks
// below depend on their lengths, for example the brake lasting 90 ticks in all.
class QuendaCommonTest : public QuendaRig {
 protected:
  void SetUp() override {
    // The run outlasts its longest hold; the back-step's airborne frames
    // its hop; the hop back's loop and landing frames exist.
    sequences[163] = Frames(40);
    sequences[178] = Frames(30);
    sequences[164] = {1, 1, 6, 6, 6, 1, 1};
    sequences[165] = sequences[166] = Frames(8);
    QuendaRig::SetUp();
  }
};

// Stick bits as Run takes them; the running jump holds up and right together as kUp | kRight.
constexpr uint8_t kRight = 0x01;
constexpr uint8_t kLeft = 0x02;
constexpr uint8_t kUp = 0x08;

TEST_F(QuendaCommonTest, WalksAndJumps) {
  {
    SCOPED_TRACE("walks at one pace both ways without footsteps");
    Start(kActionWalkForward);
    Run(20, kRight);
    EXPECT_EQ(P1().action, kActionWalkForward);
    EXPECT_EQ(P1().vx, 0.7);
    Start(kActionWalkBack);
    Run(20, kLeft);
    EXPECT_EQ(P1().action, kActionWalkBack);
    EXPECT_EQ(P1().vx, -0.7);
    EXPECT_TRUE(voices.empty());
  }

  {
    SCOPED_TRACE("the jump rises evenly through its take off frame and lands from frame four");
    Reset();
    struct Row {
      uint16_t id;
      double vx;
    } rows[] = {{kActionJumpUp, 0}, {kActionJumpForward, 0.7}, {kActionJumpBack, -0.7}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      Start(r.id);
      // RunTo(2) reaches frame 2, so the next single tick is the first one in which the take-off
      // speeds are set.
      RunTo(2);
      Run(1);
      EXPECT_EQ(P1().vy, -2.35);
      EXPECT_EQ(P1().ay, 0.035);
      EXPECT_EQ(P1().vx, r.vx);
      Run(2);
      EXPECT_EQ(P1().vy, -2.35) << "no gravity in the take-off frame";
      Run(1);
      // Gravity starts one tick after the take-off frame: -2.35 + 0.035 gives -2.315.
      EXPECT_DOUBLE_EQ(P1().vy, -2.35 + 0.035);
      EXPECT_TRUE(voices.empty());
    }
    // Coming down in frame 3 it does not land; in frame 4 it does.
    for (uint16_t frame : {3, 4}) {
      // The third argument is the height, so each case starts 1 above the ground falling at 2 a
      // tick and the next body step would reach the ground; only the frame number differs.
      Start(kActionJumpUp, 240, -1);
      P1().frame = frame;
      P1().vy = 2;
      Body();
      EXPECT_EQ(P1().action, frame == 4 ? kActionLanding : kActionJumpUp);
    }
  }

  {
    SCOPED_TRACE("a jump out of the run keeps its facing and carries its momentum");
    Reset();
    struct Row {
      uint16_t id;
      double vx;
      uint8_t dashesAfter;
    } rows[] = {{kActionJumpUp, 0.3, 0}, {kActionJumpForward, 1.1, 0}, {kActionJumpBack, -0.7, 1}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      Start(r.id);
      P2().x = 100;  // behind: a standing jump would turn round
      // A groundDashes of 1 stands for the run's momentum still held.
      P1().groundDashes = 1;
      Run(1);
      EXPECT_EQ(P1().facing, 1);
      RunTo(2);
      Run(1);
      EXPECT_EQ(P1().vx, r.vx);
      EXPECT_EQ(P1().groundDashes, r.dashesAfter);
    }
    // Without that momentum the same jump turns to the opponent behind it.
    Start(kActionJumpUp);
    P2().x = 100;
    Run(1);
    EXPECT_EQ(P1().facing, -1);
  }
}

TEST_F(QuendaCommonTest, TheRunAndItsStop) {
  {
    SCOPED_TRACE("the run stops after sixty ticks released or eighty held then brakes");
    Start(kActionForwardDash);
    P1().vy = 1;
    Run(1);
    EXPECT_EQ(P1().vx, 1.5);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().groundDashes, 1);
    EXPECT_EQ(P1().afterimageLength, 3);
    // RunWhile counts the remaining ticks; adding the first Run(1) gives the 60 ticks of a
    // released run.
    EXPECT_EQ(RunWhile(kActionForwardDash) + 1, 60);
    EXPECT_EQ(P1().action, kActionRunBrake);
    Start(kActionForwardDash);
    int ticks = 0;
    // With right held the run keeps looping frames 2 and 3 until its 80-tick limit.
    while (P1().action == kActionForwardDash && ticks < 200) {
      Run(1, kRight);
      ++ticks;
      ASSERT_LE(P1().frame, 3) << "frames 2 and 3 loop";
    }
    EXPECT_EQ(ticks, 80);
    // The stop slows it by 0.03 a tick; at rest the momentum is gone, and it
    // stands at its end.
    Start(kActionRunBrake);
    // Traced: 0.1 less three ticks of 0.03 is 0.01; the fourth tick would go below zero, so vx
    // stops at 0 and groundDashes is cleared on that same tick.
    P1().vx = 0.1;
    P1().groundDashes = 1;
    Run(3);
    EXPECT_NEAR(P1().vx, 0.01, 1e-12);
    EXPECT_EQ(P1().groundDashes, 1);
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().action, kActionRunBrake);
    // The four ticks already run plus the rest make 90, that is 30 * 3.
    EXPECT_EQ(RunWhile(kActionRunBrake) + 4, 30 * 3);
    EXPECT_EQ(P1().action, kActionStand);
  }

  {
    SCOPED_TRACE("up during the run or its stop is a running jump");
    Reset();
    for (uint16_t from : {uint16_t{kActionForwardDash}, uint16_t{kActionRunBrake}}) {
      SCOPED_TRACE(from);
      Start(from);
      P1().vx = 1.5;
      P1().groundDashes = 1;
      // Up on the entry tick is ignored; the jump is taken from frame 1 on.
      Run(1, kUp);
      EXPECT_EQ(P1().action, from) << "not on frame 0";
      RunTo(1);
      Run(1, kUp | kRight);
      EXPECT_EQ(P1().action, kActionJumpForward);
      RunTo(2);
      Run(1);
      // The running jump gets the same 1.1 as a forward jump with run momentum.
      EXPECT_EQ(P1().vx, 1.1);
    }
  }
}

TEST_F(QuendaCommonTest, TheHops) {
  {
    SCOPED_TRACE("the back step hops from frame two and lands on frame five");
    Start(kActionBackStep);
    // Any speed brought into the back step is cleared on entry.
    P1().vx = 2;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().afterimageLength, 2);
    RunTo(2);
    Run(1);
    EXPECT_EQ(P1().vx, -1.6);
    // On frame 2 it hops at -1.0, and one tick of 0.04 gravity has already been applied, giving
    // -0.96.
    EXPECT_DOUBLE_EQ(P1().vy, -1.0 + 0.04);
    int ticks = 0;
    while (P1().frame < 5 && ticks < 200) {
      Run(1);
      ++ticks;
    }
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(soundEffects.back().id, 9);
    // Moving the opponent behind shows the back step turns round as it stands up.
    P2().x = 100;
    RunWhile(kActionBackStep);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().facing, -1);
  }

  {
    SCOPED_TRACE("the hop back takes off as frame two comes loops in the air and lands on ten");
    Reset();
    // Starts 60 above the ground, so the hop back's loop can run before it lands on frame 10.
    Start(kActionHopBack, 240, -60);
    RunTo(2);
    EXPECT_EQ(P1().vx, -0.5);
    EXPECT_EQ(P1().vy, -1.0);
    EXPECT_EQ(P1().ay, 0.028);
    int loops = 0;
    while (P1().frame != 10 && Now() < 400) {
      const uint16_t before = P1().frame;
      Run(1);
      // A loop is counted each time frame 9 goes back to frame 8.
      if (before == 9 && P1().frame == 8) ++loops;
    }
    EXPECT_GT(loops, 0);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(soundEffects.back().id, 9);
  }
}

TEST_F(QuendaCommonTest, TheAirDashes) {
  {
    SCOPED_TRACE("the air dashes glide level and end by their own times");
    struct Row {
      uint16_t id;
      uint8_t held;
      int ticks;
      double exitVx;
    } rows[] = {{kActionAirDashForward, 0, 39, 1.3},
                {kActionAirDashForward, kRight, 120, 1.3},
                {kActionAirDashBack, 0, 48, -0.9},
                {kActionAirDashBack, kLeft, 120, -0.9}};
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << r.id << " held " << int{r.held});
      Start(r.id, 240, -100);
      // Nonzero vy and ay are set so the dash can be seen clearing them.
      P1().vy = 2;
      P1().ay = 0.5;
      Run(1, r.held);
      EXPECT_EQ(P1().vx, r.id == kActionAirDashForward ? 1.3 : -1.3);
      EXPECT_EQ(P1().vy, 0);
      EXPECT_EQ(P1().afterimageLength, 3);
      // Exactly one sound request, id 17, is made, on the tick after start.
      EXPECT_EQ(soundEffects, (std::vector<Request>{{start + 1, 17}}));
      int ticks = 1;
      // The tick that leaves the dash is counted but is not checked for level height.
      while (P1().action == r.id && ticks < 300) {
        Run(1, r.held);
        ++ticks;
        if (P1().action == r.id) {
          ASSERT_EQ(P1().y, -100) << "level";
        }
      }
      EXPECT_EQ(ticks, r.ticks);
      EXPECT_EQ(P1().action, kActionFall);
      EXPECT_EQ(P1().vx, r.exitVx);
      EXPECT_EQ(P1().ay, 0.03);
      EXPECT_TRUE(Objects(400, 449).empty()) << "no trails";
    }
  }

  {
    // The air dash glides without gravity: an attack that cuts it short takes
    // the gravity the dash would hand the fall, and comes down.
    SCOPED_TRACE("an attack out of the air dash comes down");
    Reset();
    for (uint16_t dash : {uint16_t{kActionAirDashForward}, uint16_t{kActionAirDashBack}}) {
      for (uint8_t button : {uint8_t{0x10}, uint8_t{0x40}}) {
        SCOPED_TRACE(testing::Message() << dash << " button " << int{button});
        Start(dash, 240, -100);
        SelectionTablesOpen();
        // Five ticks into the dash it still has no gravity, so the 0.03 after the press comes from
        // the attack.
        Run(5);
        ASSERT_EQ(P1().ay, 0);
        Run(1, button);
        ASSERT_NE(P1().action, dash);
        EXPECT_EQ(P1().ay, 0.03);
        int ticks = 0;
        while (P1().y < 0 && ticks < 400) {
          Run(1);
          ++ticks;
        }
        EXPECT_EQ(P1().y, 0) << "landed";
      }
    }
    // Its own end hands the fall the same gravity.
    Start(kActionAirDashForward, 240, -100);
    RunWhile(kActionAirDashForward);
    EXPECT_EQ(P1().ay, 0.03);
  }
}

TEST_F(QuendaCommonTest, TheFallTheLandingTheGetUpAndThePowerBurst) {
  {
    SCOPED_TRACE("the fall leaves its speed to the landing which stands up at once");
    // From 1 above the ground at vy 2, one body step lands and keeps vx; the next step stops both
    // speeds.
    Start(kActionFall, 240, -1);
    P1().vx = 0.7;
    P1().vy = 2;
    Body();
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().vx, 0.7);
    EXPECT_EQ(P1().y, 0);
    Body();
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    RunWhile(kActionLanding);
    EXPECT_EQ(P1().action, kActionStand);
    // The get-up ends standing up.
    Start(kActionGetUp);
    RunWhile(kActionGetUp);
    EXPECT_EQ(P1().action, kActionStandUp);
  }

  {
    SCOPED_TRACE("the power burst bursts on frame six and falls harder from fifteen");
    Reset();
    Start(kActionPowerBurst, 240, -200);
    P1().power = 2000;
    // Power is untouched up to the start of frame 6, and the next tick takes 1000 of it.
    RunTo(6);
    EXPECT_EQ(P1().power, 2000);
    Run(1);
    EXPECT_EQ(P1().power, 1000);
    RunTo(15);
    EXPECT_EQ(P1().ay, 0.035);
  }
}

TEST_F(QuendaCommonTest, TheAirJustGuardTurnsAsItEndsAndTheAirReleasePlaysOnce) {
  Start(kActionJustGuardAir, 240, -150);
  P1().ay = 0.001;
  // freezeOpponent is set to 0 before every tick so it is 0 as each tick of the just guard starts.
  P1().freezeOpponent = 0;
  // With the opponent at 100, behind a character at 240 facing right, the fall must face -1.
  P2().x = 100;
  P1().facing = 1;
  int ticks = 0;
  while (P1().action == kActionJustGuardAir && ticks < 100) {
    P1().freezeOpponent = 0;
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().facing, -1);
  Start(kActionHeatReleaseAir, 240, -150);
  P1().vx = 0.5;
  // The air release lasts 12 ticks, keeps vx at 0.5 and leaves the fall a gravity of 0.035.
  EXPECT_EQ(RunWhile(kActionHeatReleaseAir), 12) << "four frames, no repeats";
  EXPECT_EQ(P1().vx, 0.5);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(QuendaCommonTest, TheStatesThatSpendTheRunsMomentum) {
  // Ids in `every` spend the momentum by their second tick, those in `first` only on their first
  // tick, and those in `never` keep it.
  std::vector<int> every = {1, 2, 3, 7, 8, 9, 13, 14, 15, 16, 50, 51, 52, 53, 54, 56, 57, 58,
                            72, 73, 74, 75, 76, 77, 99};
  std::vector<int> first = {150, 151, 152, 153, 154, 155, 167, 168, 169};
  std::vector<int> never = {0, 4, 5, 6, 55, 59, 96, 156, 170};
  for (int id : every) {
    // Ids 9 and 14 to 16 are started 100 above the ground.
    const bool air = id == 9 || (id >= 14 && id <= 16);
    Start(static_cast<uint16_t>(id), 240, air ? -100 : 0);
    P1().groundDashes = 1;
    // The walks go on only while the stick holds them.
    Run(2, id == 1 ? kRight : id == 2 ? kLeft : 0);
    EXPECT_EQ(P1().groundDashes, 0) << id;
  }
  for (int id : first) {
    Start(static_cast<uint16_t>(id));
    P1().groundDashes = 1;
    Run(1);
    EXPECT_EQ(P1().groundDashes, 0) << id;
    // Setting the momentum again after the first tick shows that the second tick does not spend
    // it.
    P1().groundDashes = 1;
    Run(1);
    EXPECT_EQ(P1().groundDashes, 1) << id << " only at its first tick";
  }
  for (int id : never) {
    // Ids 156 and 170 are checked in the air, the rest on the ground.
    Start(static_cast<uint16_t>(id), 240, id == 156 || id == 170 ? -100 : 0);
    P1().groundDashes = 1;
    Run(1);
    EXPECT_EQ(P1().groundDashes, 1) << id;
  }
}

}  // namespace
}  // namespace quenda_test
