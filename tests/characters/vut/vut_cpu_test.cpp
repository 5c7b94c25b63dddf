// Vut's computer player. Each pass runs over a replay stream of chosen
// words, so a test sets every draw the pass makes; that the stream is used
// up exactly shows the pass drew as often as its rules say and stopped where
// they say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutCpuTest : public VutRig {
 protected:
  void SetUp() override {
    VutRig::SetUp();
    Fighters();
    for (CharacterBase* c : slots) {
      c->cpuControlled = 1;
      c->cpuLevel = 1;
    }
    Place(160);
    // A walk under way: the movement rule ends on it without a draw.
    P1().cpuTimerA = 50;
  }
  // Player 1 facing right at x, the opponent `ahead` in front facing
  // left, both standing still on the ground, no plan under way.
  void Place(double ahead, double x = 240) {
    Enter(P1(), kActionStand);
    Enter(P2(), kActionStand);
    ClassRigBase::Place(ahead, x);
    P1().vy = P2().vy = 0;
    P1().cpuPlan = 0;
    P1().hitResult = 0;
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutCpuChecks : public VutCpuTest {
 public:
  void TheGuardIntentHoldsBackBelowEachThreshold(int level);
  void InAHitReactionItPicksAPlanASideAndMaybeTheRecovery(int level);
  void AfterAJustGuardTheSecretNeedsStanceOneFullPowerAndCloseness();
  void AnOpponentsJustGuardIsAnsweredByTheStance();
  void TheJumpPlanJumpsThenTapsForwardAndEndsWithTheAirDash();
  void DashPlansTapUntilTheRunStartsThenPressTheirButton();
  void TheDivePlanJumpsForwardThenDivesInStanceZeroOnly();
  void AfterTheGroundStrikeConnectedItEntersTheRush();
  void FollowUpsAfterAStandingARollByBand();
  void FollowUpRowsThatNeedCommandsTheClassDoesNotHaveOrGoOn();
  void NeutralRowsOfEachStance();
  void MovementByStance();
};

void VutCpuChecks::TheGuardIntentHoldsBackBelowEachThreshold(int level) {
  Level(level);
  Enter(P2(), kActionGetUp);  // the pass ends right after the guard intent
  struct Case {
    uint16_t action;
    bool airborne;
    int32_t plan;
    uint8_t throwImmune;
    int draw;
    int threshold;
  } cases[] = {
      {0, false, 0, 0, 0, 25 * level},           {9, true, 0, 0, 0, 55 * level},
      {9, true, 3, 0, 0, 55 * level + 400},      {170, true, 0, 0, 0, 55 * level + 300},
      {0, false, 0, 2, 1, 40 * level},           {151, false, 0, 0, 1, 24 * level},
      {0, false, 0, 0, 1, 8 * level},            {260, false, 0, 0, 2, 40 * level},
  };
  for (const Case& c : cases) {
    Enter(P1(), c.action);
    P1().y = c.airborne ? -60 : 0;
    P1().cpuPlan = c.plan;
    P1().throwImmune = c.throwImmune;
    for (int value : {c.threshold - 1, c.threshold}) {
      Draws draws = kQuietGuard;
      draws[static_cast<size_t>(c.draw)].value = value;
      Think(draws);
      EXPECT_EQ(P1().backTimer, value < c.threshold ? 60 : 0) << c.action << " " << value;
      ExpectInput("", 0, 0, CommandNone);
    }
  }
}

void VutCpuChecks::InAHitReactionItPicksAPlanASideAndMaybeTheRecovery(int level) {
  Level(level);
  Place(100);
  Enter(P1(), 60);
  P1().y = -30;
  // Plan 3, left, and D: the opponent is 100 in front.
  Think(kQuietGuard + Draws{{8 * level - 1, 100}, {49, 100}, {99, 320}});
  EXPECT_EQ(P1().cpuPlan, 3);
  ExpectInput("D", -1, 0, CommandNone);
  Think(kQuietGuard + Draws{{8 * level, 100}, {50, 100}, {100, 320}});
  EXPECT_EQ(P1().cpuPlan, 0);
  ExpectInput("", 1, 0, CommandNone);
  // An opponent early in an attack close by keeps the press back.
  Enter(P2(), 205);
  Think(kQuietGuard + Draws{{0, 100}, {0, 100}, {0, 320}});
  ExpectInput("", -1, 0, CommandNone);
  // Only on the first tick of a frame.
  P1().frameTimer = 1;
  Enter(P2(), kActionStand);
  Think(kQuietGuard + QuietTail(level));
}

void VutCpuChecks::AfterAJustGuardTheSecretNeedsStanceOneFullPowerAndCloseness() {
  Place(50);
  P1().power = 3000;
  P1().stance = 1;
  Enter(P1(), kActionJustGuardCrouch);
  Think(kQuietGuard + Draws{{0, 100}});
  ExpectInput("", 0, 0, 94);
  // In stance 0 the same chance is drawn and leads nowhere; the next draws
  // go on down the list: the 101-103 row (stance 1 only, drawn), the
  // quarter-circle EX (heat).
  P1().stance = 0;
  P1().heat = 600;
  Think(kQuietGuard + Draws{{0, 100}, {0, 100}, {0, 100}});
  ExpectInput("", 0, 0, 12);
  // Stance 1 with 2000: 101 + a draw.
  P1().stance = 1;
  P1().power = 2000;
  Think(kQuietGuard + Draws{{0, 100}, {0, 100}, {1, 2}});
  ExpectInput("", 0, 0, 102);
  // Far off in stance 1: the quarter circle A.
  Place(170);
  P1().stance = 1;
  Enter(P1(), kActionJustGuardStand);
  Think(kQuietGuard + Draws{{0, 100}});
  ExpectInput("", 0, 0, 10);
}

void VutCpuChecks::AnOpponentsJustGuardIsAnsweredByTheStance() {
  Place(100);
  Enter(P2(), 168);
  P1().heat = 600;
  struct Case {
    int32_t stance;
    int roll;
    std::vector<Draw> extra;
    int command;
  } cases[] = {
      {0, 2, {}, 12},         {0, 5, {{1, 2}}, 21}, {1, 2, {}, 72},   {1, 8, {}, 72},
      {0, 11, {}, 22},        {1, 12, {}, 22},
  };
  for (const Case& k : cases) {
    P1().stance = k.stance;
    Think(kQuietGuard + Draws{{0, 100}, {k.roll, 100}} + k.extra);
    EXPECT_EQ(P1().command, k.command) << k.stance << " " << k.roll;
    EXPECT_EQ(P1().cpuRoll, k.roll);
  }
  // 13 to 16 with 2000 power: 101; otherwise the pass goes on.
  P1().heat = 0;
  P1().power = 2000;
  Think(kQuietGuard + Draws{{0, 100}, {16, 100}});
  EXPECT_EQ(P1().command, 101);
  P1().power = 1999;
  Think(kQuietGuard + Draws{{0, 100}, {16, 100}} + QuietTail(1));
  EXPECT_EQ(P1().command, CommandNone);
  // In the air: the just guard plan below 20, or 40 in stance 1.
  P1().y = -50;
  P1().stance = 0;
  Think(kQuietGuard + Draws{{0, 100}, {20, 100}} + Draws{{99, 100}, {999, 1000}, {99, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
  P1().stance = 1;
  Think(kQuietGuard + Draws{{0, 100}, {39, 100}});
  EXPECT_EQ(P1().cpuPlan, 2);
}

void VutCpuChecks::TheJumpPlanJumpsThenTapsForwardAndEndsWithTheAirDash() {
  P1().cpuPlan = 4;
  // On the ground: the jump stick, and the pass goes on (the walk under way
  // then steers the jump to the right).
  Think(kQuietGuard + Draws{{0, 2}} + QuietTail(1));
  EXPECT_EQ(P1().stickY, -1);
  EXPECT_EQ(P1().stickX, 1);
  P1().cpuTimerA = 0;
  P1().cpuTimerB = 5;
  Think(kQuietGuard + Draws{{1, 2}} + QuietTail(1));
  EXPECT_EQ(P1().stickY, -1);
  EXPECT_EQ(P1().stickX, -1);
  EXPECT_EQ(P1().cpuPlan, 4);
  // In the jump: the forward tap instead.
  Enter(P1(), kActionJumpForward);
  P1().y = -40;
  Think(kQuietGuard + Draws{{1, 2}});
  ExpectInput("", 0, 0, CommandDoubleTapRight);
  // Once the air dash runs the plan is over.
  Enter(P1(), kActionAirDashForward);
  Think(kQuietGuard);
  ExpectInput("", 0, 0, CommandNone);
  EXPECT_EQ(P1().cpuPlan, 0);
}

void VutCpuChecks::DashPlansTapUntilTheRunStartsThenPressTheirButton() {
  struct Case {
    int32_t plan;
    const char* buttons;
    int stickY;
  } cases[] = {{6, "A", 0}, {8, "B", 0}, {10, "C", 0}, {12, "A", 1}, {14, "B", 1}, {16, "C", 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.plan);
    Place(160);
    P1().cpuPlan = k.plan;
    Think(kQuietGuard);
    ExpectInput("", 0, 0, CommandDoubleTapRight);
    Enter(P1(), kActionForwardDash);
    Think(kQuietGuard);
    EXPECT_EQ(P1().cpuPlan, k.plan + 1);
    Think(kQuietGuard);
    ExpectInput(k.buttons, 0, k.stickY, CommandNone);
  }
  // Plan 5 ends with the run.
  Place(160);
  P1().cpuPlan = 5;
  Enter(P1(), kActionForwardDash);
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 0);
}

void VutCpuChecks::TheDivePlanJumpsForwardThenDivesInStanceZeroOnly() {
  P1().cpuPlan = 18;
  Think(kQuietGuard);
  ExpectInput("", 1, -1, CommandNone);
  P1().y = -60;
  Enter(P1(), kActionJumpForward);
  Think(kQuietGuard);
  ExpectInput("C", 0, 1, CommandNone);
  Enter(P1(), 223);
  Think(kQuietGuard);
  EXPECT_EQ(P1().cpuPlan, 0);
  // In stance 1 the plan does nothing and the pass goes on.
  Place(160);
  P1().stance = 1;
  P1().cpuPlan = 18;
  Think(kQuietGuard + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 18);
}

void VutCpuChecks::AfterTheGroundStrikeConnectedItEntersTheRush() {
  Enter(P1(), 254);
  P1().hitResult = 2;
  Think(kQuietGuard + Draws{{23, 100}});
  EXPECT_EQ(P1().command, 10);
  // Not connected: no draw for it.
  P1().hitResult = 0;
  Think(kQuietGuard + QuietTail(1));
}

void VutCpuChecks::FollowUpsAfterAStandingARollByBand() {
  Enter(P1(), 200);
  P1().hitResult = 3;
  struct Case {
    int roll;
    Draws extra;
    int32_t plan;
    int stickX;
    int stickY;
  } cases[] = {
      {990, {{1, 2}}, 4, 0, -1},       // the plan 4 jump
      {970, {{0, 3}}, 18, 1, -1},      // a forward jump, and the dive plan
      {970, {{1, 3}}, 0, 1, -1},       // a forward jump
      {800, {}, 6, 0, 0},              // the dash attack plan
  };
  for (const Case& k : cases) {
    P1().cpuPlan = 0;
    Think(kQuietGuard + Draws{{0, 100}, {k.roll, 1000}} + k.extra);
    EXPECT_EQ(P1().cpuRoll, k.roll);
    EXPECT_EQ(P1().cpuPlan, k.plan) << k.roll;
    EXPECT_EQ(P1().stickX, k.stickX) << k.roll;
    EXPECT_EQ(P1().stickY, k.stickY) << k.roll;
  }
  // Close and guarded: A, and C with down on a further draw.
  P1().hitResult = 2;
  Place(45);
  Enter(P1(), 200);
  P1().hitResult = 2;
  Think(kQuietGuard + Draws{{0, 100}, {350, 1000}, {29, 100}});
  ExpectInput("AC", 0, 1, CommandNone);
}

void VutCpuChecks::FollowUpRowsThatNeedCommandsTheClassDoesNotHaveOrGoOn() {
  // After the stance-1 far B a roll of 0 takes no "1-199" row.
  Enter(P1(), 212);
  P1().hitResult = 3;
  Think(kQuietGuard + Draws{{0, 100}, {0, 1000}} + QuietTail(1));
  EXPECT_EQ(P1().command, CommandNone);
  Think(kQuietGuard + Draws{{0, 100}, {1, 1000}});
  EXPECT_EQ(P1().command, 10);
  Think(kQuietGuard + Draws{{0, 100}, {201, 1000}});
  EXPECT_EQ(P1().command, 70) << "starts nothing in this class";
  // After a stance-1 dash B the plan-1 row lets the pass go on to the
  // neutral attacks.
  Enter(P1(), 237);
  P1().hitResult = 3;
  P1().cpuPlan = 0;
  Think(kQuietGuard + Draws{{0, 100}, {950, 1000}} + QuietTail(1));
  EXPECT_EQ(P1().cpuPlan, 1);
  // The plan-6 chain draws both further plans, the later one deciding.
  Enter(P1(), 201);
  P1().hitResult = 3;
  P1().cpuPlan = 0;
  Think(kQuietGuard + Draws{{0, 100}, {800, 1000}, {19, 100}, {40, 100}});
  EXPECT_EQ(P1().cpuPlan, 8);
  P1().cpuPlan = 0;
  Think(kQuietGuard + Draws{{0, 100}, {800, 1000}, {19, 100}, {39, 100}});
  EXPECT_EQ(P1().cpuPlan, 14);
  // Command 30 or 32: the draw comes first, the heat decides after it.
  Enter(P1(), 202);
  P1().hitResult = 3;
  P1().heat = 0;
  Think(kQuietGuard + Draws{{0, 100}, {560, 1000}, {0, 3}});
  EXPECT_EQ(P1().command, 30);
  P1().heat = 600;
  // With heat the heat release's chance is drawn first (the opponent does
  // not guard).
  Think(kQuietGuard + Draws{{0, 100}} + Draws{{0, 100}, {560, 1000}, {0, 3}});
  EXPECT_EQ(P1().command, 32);
  // Command 10 or 12: drawn only with heat.
  Enter(P1(), 203);
  P1().hitResult = 3;
  P1().heat = 0;
  Think(kQuietGuard + Draws{{0, 100}, {100, 1000}});
  EXPECT_EQ(P1().command, 10);
}

void VutCpuChecks::NeutralRowsOfEachStance() {
  Level(4);
  struct Case {
    int32_t stance;
    double ahead;
    int roll;
    Draws extra;
    const char* buttons;
    int stickX;
    int stickY;
    int command;
    int32_t plan;
  } cases[] = {
      {0, 30, 3, {}, "C", -1, 0, CommandNone, 0},
      {0, 44, 20, {}, "A", 0, 1, CommandNone, 0},
      {0, 85, 90, {{14, 30}}, "", 0, 0, CommandNone, 14},
      {0, 85, 90, {{15, 30}}, "", 0, 0, CommandNone, 8},
      {0, 300, 133, {}, "", 0, 0, CommandDoubleTapRight, 5},
      {1, 30, 3, {}, "C", -1, 0, CommandNone, 0},
      {1, 65, 12, {}, "A", 0, 0, CommandNone, 0},
      {1, 50, 85, {}, "C", 0, 1, CommandNone, 0},
      {1, 130, 195, {{2, 3}}, "", 0, 0, 12, 0},
      {1, 90, 205, {{1, 3}}, "", 0, 0, 41, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.stance << " " << k.roll);
    Place(k.ahead);
    P1().stance = k.stance;
    P1().cpuPlan = 0;
    Think(kQuietGuard + Draws{{0, 100}, {k.roll, 1000}} + k.extra);
    ExpectInput(k.buttons, k.stickX, k.stickY, k.command);
    EXPECT_EQ(P1().cpuPlan, k.plan);
  }
  // The secret only against an attacking opponent at full power.
  Place(50);
  P1().stance = 1;
  P1().power = 3000;
  // Nothing; then stance 1's back tap (close by) is drawn, the jump plan,
  // the hop.
  Think(kQuietGuard + Draws{{0, 100}, {131, 1000}} + Draws{{99, 100}, {999, 1000}, {99, 100}});
  EXPECT_EQ(P1().command, CommandNone);
  Enter(P2(), 200);
  Think(kQuietGuard + Draws{{0, 100}, {131, 1000}});
  EXPECT_EQ(P1().command, 94);
  // In the air, the opponent falling below: stance 1 C up to 329 when far
  // below.
  Place(60);
  P1().stance = 1;
  P1().y = -110;
  Think(kQuietGuard + Draws{{0, 100}, {300, 1000}});
  EXPECT_EQ(Buttons(), "C");
  P1().y = -90;
  Think(kQuietGuard + Draws{{0, 100}, {300, 1000}} + Draws{{999, 1000}, {99, 100}});
  EXPECT_EQ(Buttons(), "");
}

void VutCpuChecks::MovementByStance() {
  // Dashing in on a reeling opponent: 3L + 1 in stance 0, 1 in stance 1.
  Place(100);
  Enter(P2(), 51);
  Think(kQuietGuard + Draws{{99, 100}, {3, 100}});
  EXPECT_EQ(P1().command, CommandDoubleTapRight);
  P1().stance = 1;
  Place(80);
  P1().stance = 1;
  Enter(P2(), 51);
  Think(kQuietGuard + Draws{{99, 100}, {1, 100}, {3, 100}});
  EXPECT_EQ(P1().command, CommandDoubleTapLeft) << "the back tap of stance 1, drawn next";
  // The rare jump plan: 2 in 1000 in stance 0, 1 in stance 1.
  Place(160);
  P1().stance = 0;
  Think(kQuietGuard + Draws{{99, 100}, {1, 1000}});
  EXPECT_EQ(P1().cpuPlan, 4);
  P1().cpuPlan = 0;
  P1().stance = 1;
  Think(kQuietGuard + Draws{{99, 100}, {1, 1000}, {99, 100}});
  EXPECT_EQ(P1().cpuPlan, 0);
  // A new walk: retreat 40 (stance 0) or 70 (stance 1) within 110, then
  // forward 70 or 40.
  P1().cpuTimerA = 0;
  P1().stance = 0;
  Place(100);
  Think(kQuietGuard + Draws{{99, 100}, {999, 1000}, {99, 100}, {39, 100}, {10, 200}, {69, 100}, {20, 200}});
  EXPECT_EQ(P1().cpuTimerB, 40);
  EXPECT_EQ(P1().cpuTimerA, 50);
  P1().cpuTimerA = P1().cpuTimerB = 0;
  P1().stance = 1;
  Think(kQuietGuard + Draws{{99, 100}, {999, 1000}, {99, 100}, {69, 100}, {10, 200}, {40, 100}, {20, 200}});
  EXPECT_EQ(P1().cpuTimerA, 0);
  EXPECT_EQ(P1().cpuTimerB, 50) << "the second walk, backward, overwrites the retreat";
}

// --- The test cases ---

TEST(VutCpu, TheGuardIntentAndTheHitReactionsAtEveryLevel) {
  std::vector<Check<VutCpuChecks>> checks;
  for (int level = 1; level <= 4; ++level) {
    const std::string at = " at level " + std::to_string(level);
    checks.push_back({"the guard intent holds back below each threshold" + at,
                      [level](VutCpuChecks& c) { c.TheGuardIntentHoldsBackBelowEachThreshold(level); }});
    checks.push_back({"in a hit reaction it picks a plan, a side and maybe the recovery" + at,
                      [level](VutCpuChecks& c) { c.InAHitReactionItPicksAPlanASideAndMaybeTheRecovery(level); }});
  }
  EachOnItsOwnFixture(checks);
}

TEST(VutCpu, JustGuards) {
  EachOnItsOwnFixture<VutCpuChecks>({
      {"after a just guard the secret needs stance one full power and closeness",
       &VutCpuChecks::AfterAJustGuardTheSecretNeedsStanceOneFullPowerAndCloseness},
      {"an opponents just guard is answered by the stance",
       &VutCpuChecks::AnOpponentsJustGuardIsAnsweredByTheStance},
  });
}

TEST(VutCpu, Plans) {
  EachOnItsOwnFixture<VutCpuChecks>({
      {"the jump plan jumps then taps forward and ends with the air dash",
       &VutCpuChecks::TheJumpPlanJumpsThenTapsForwardAndEndsWithTheAirDash},
      {"dash plans tap until the run starts then press their button",
       &VutCpuChecks::DashPlansTapUntilTheRunStartsThenPressTheirButton},
      {"the dive plan jumps forward then dives in stance zero only",
       &VutCpuChecks::TheDivePlanJumpsForwardThenDivesInStanceZeroOnly},
  });
}

TEST(VutCpu, FollowUps) {
  EachOnItsOwnFixture<VutCpuChecks>({
      {"after the ground strike connected it enters the rush",
       &VutCpuChecks::AfterTheGroundStrikeConnectedItEntersTheRush},
      {"follow ups after a standing a roll by band",
       &VutCpuChecks::FollowUpsAfterAStandingARollByBand},
      {"follow up rows that need commands the class does not have or go on",
       &VutCpuChecks::FollowUpRowsThatNeedCommandsTheClassDoesNotHaveOrGoOn},
  });
}

TEST(VutCpu, NeutralRowsAndMovement) {
  EachOnItsOwnFixture<VutCpuChecks>({
      {"neutral rows of each stance",
       &VutCpuChecks::NeutralRowsOfEachStance},
      {"movement by stance",
       &VutCpuChecks::MovementByStance},
  });
}

}  // namespace
