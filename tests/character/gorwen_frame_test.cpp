// Gorwen's frame of the shared states, the one the classes after gorwen
// start from: the run and its brake and the jumps out of them, the skid
// back-step, the diving air dashes and what becomes of one cut short, the
// ends of the jumps and recoveries, the speed the air states give back; and
// the computer pieces those classes share.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "character/cpu_player.h"
#include "character/gorwen_frame.h"
#include "platform/input.h"
#include "support/class_rig.h"

namespace {

constexpr uint16_t kAirNormal = 207;

inline constexpr uint8_t kFrameRoster[] = {0};
inline constexpr ClassProfile kFrameProfile = [] {
  ClassProfile p;
  p.dataName = "gframe";
  p.pictureMax = 9;
  p.winQuoteCount = 1;
  p.rosterIndices = kFrameRoster;
  return p;
}();

// A class on gorwen's values whose only move is an air normal on A that
// falls by the gravity it finds and lands.
class FrameCharacter : public CharacterCommon {
 public:
  FrameCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                 Sound* sound, int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kFrameProfile,
                        gorwen_frame::kMovement) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {
    if (pressed[0] == 1 && Airborne()) MoveStart(kAirNormal);
  }

 protected:
  bool ActionBody(Tick& tick) override {
    if (action != kAirNormal) return false;
    vy += ay;
    bool ended;
    Advance(tick, ended);
    if (ended) ActionChange(kActionFall);
    if (y + vy >= 0) {
      y = 0;
      ActionChange(kActionLanding);
    }
    return true;
  }
};

class GorwenFrameTest : public ClassRig<FrameCharacter, kFrameProfile> {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = SharedSequences();
    // Jumps that stay in the air past their take-off frames.
    for (int id : {4, 5, 6}) s[id] = {1, 1, 1, 1, 60, 1};
    s[kActionForwardDash] = Frames(8);
    s[kActionBackStep] = Frames(6);
    s[kAirNormal] = Frames(4, 20);
    return s;
  }
  void SetUp() override {
    ClassRig::SetUp();
    Fighters(Sequences());
  }
};

TEST_F(GorwenFrameTest, AJumpOutOfTheRunKeepsItsFacingAndTheNeutralAndForwardOnesFlyFarther) {
  struct Case {
    uint8_t stick;
    uint16_t jump;
    double vx;
    uint8_t momentumAfter;  // groundDashes after the take-off
  };
  const Case cases[] = {{kInputUp, kActionJumpUp, 0.4, 0},
                        {kInputUp | kInputRight, kActionJumpForward, 1.1, 0},
                        {kInputUp | kInputLeft, kActionJumpBack, -0.7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    Start(kActionForwardDash);
    Run(4);
    // The opponent passes behind: a jump out of the run does not turn.
    P2().x = 100;
    Run(1, c.stick);
    ASSERT_EQ(P1().action, c.jump);
    EXPECT_EQ(P1().groundDashes, 1);
    ASSERT_TRUE(RunToFrame(3));
    EXPECT_EQ(P1().y, 0);
    // Near enough that the screen lets it move either way, and not passed.
    P2().x = c.vx > 1 ? 520 : 400;
    RequestsFromHere();
    const double x0 = P1().x;
    Run(1);
    // The take-off tick already falls by one step.
    EXPECT_EQ(P1().vy, -2.9 + 0.042);
    EXPECT_EQ(P1().y, -2.9 + 0.042);
    EXPECT_EQ(P1().vx, c.vx);
    EXPECT_EQ(P1().facing, 1);
    EXPECT_EQ(P1().groundDashes, c.momentumAfter);
    double lowest = P1().y;
    double x = x0 + c.vx;
    int ticks = 1;
    while (P1().y < 0 && ticks < 400) {
      Run(1);
      ++ticks;
      x += c.vx;
      lowest = std::min(lowest, P1().y);
    }
    // 137 ticks in the air, down on the 138th, at most 98.67 up.
    EXPECT_EQ(ticks, 138);
    EXPECT_NEAR(lowest, -98.67, 1e-9);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{138, 9}}));
    EXPECT_EQ(P1().x, x);
  }
}

TEST_F(GorwenFrameTest, TheRunLoopsItsLastSixFramesAndBrakesOnlyEarlyInThemKeepingItsMomentum) {
  struct Case {
    const char* what;
    int32_t duration;  // of each of the run's eight frames, in file frames
    uint8_t stick;
    int brakesOn;  // the tick of the run on which it brakes
  };
  const Case cases[] = {
      // 60 ticks fall on the tick the loop wraps, which tests nothing.
      {"released", 1, 0, 61},
      {"held", 1, kInputRight, 80},
      // At 60 ticks the loop is in frame 4: the brake waits for frame 2.
      {"released, longer frames", 2, 0, 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SequenceDurations s = Sequences();
    s[kActionForwardDash] = Frames(8, c.duration);
    s[kActionRunBrake] = Frames(30);
    Fighters(s);
    Start(kActionForwardDash);
    int ticks = 0;
    while (P1().action == kActionForwardDash && ticks < 300) {
      Run(1, c.stick);
      ++ticks;
      if (P1().action == kActionForwardDash) {
        ASSERT_GE(P1().frame, ticks < 8 * 3 * c.duration ? 0 : 2) << "the loop keeps the last six frames";
        ASSERT_EQ(P1().vx, 2.2);
        ASSERT_EQ(P1().groundDashes, 1);
      }
    }
    EXPECT_EQ(ticks, c.brakesOn);
    EXPECT_EQ(P1().action, kActionRunBrake);
  }
  // The brake wears the speed off and keeps the momentum to its end, so a
  // jump out of it still flies farther; it ends in the stand-up.
  Run(80);
  EXPECT_EQ(P1().action, kActionRunBrake);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 1);
  Run(1, kInputUp);
  ASSERT_TRUE(RunToFrame(3));
  Run(1);
  EXPECT_EQ(P1().vx, 0.4);
  Start(kActionRunBrake);
  P1().vx = 2.2;
  P1().groundDashes = 1;
  EXPECT_EQ(RunWhile(kActionRunBrake), 90);
  EXPECT_EQ(P1().action, kActionStandUp);
}

TEST_F(GorwenFrameTest, TheBackStepSkidsPlaysFramesTwoAndThreeThreeTimesAndEndsStillFacingTheOpponent) {
  Start(kActionBackStep);
  P2().x = 400;
  P1().groundDashes = 1;
  const double x0 = P1().x;
  double x = x0;
  double vx = 0;
  std::vector<int> frames;
  for (int t = 1; t <= 29; ++t) {
    if (t == 4) vx = -2.2;  // the first tick of frame 1
    vx = std::min(vx + 0.02, 0.0);
    Run(1);
    x += vx;
    ASSERT_EQ(P1().action, kActionBackStep) << t;
    ASSERT_EQ(P1().vx, vx) << t;
    ASSERT_EQ(P1().x, x) << t;
    ASSERT_EQ(P1().groundDashes, 0);
    if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 3, 2, 3, 4, 5}));
  EXPECT_GT(P1().afterimageLength, 0);
  P2().x = 100;  // the opponent passed behind
  Run(1);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(GorwenFrameTest, TheAirDashesDiveThenRiseAndLeaveWithTheSpeedTheyHave) {
  struct Case {
    uint16_t dash;
    uint8_t stick;
    int ticks;
    bool opponentPasses;  // behind by the end: the exit turns and keeps the drift
  };
  const Case cases[] = {{kActionAirDashForward, 0, 48, false},
                        {kActionAirDashForward, kInputRight, 120, false},
                        {kActionAirDashBack, 0, 48, true},
                        {kActionAirDashBack, kInputLeft, 120, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dash << " for " << c.ticks);
    Start(c.dash, 240, -150);
    const double along = c.dash == kActionAirDashForward ? 1 : -1;
    P2().x = along > 0 ? 400 : 330;
    RequestsFromHere();
    double vx = 1.9 * along;
    double vy = 1.3;
    double x = P1().x;
    double y = P1().y;
    for (int t = 1; t <= c.ticks; ++t) {
      vy += -0.038;
      vx += -0.015 * along;
      vx = along > 0 ? std::max(vx, 0.5) : std::min(vx, -0.5);
      vy = std::max(vy, -1.5);
      if (t == c.ticks && c.opponentPasses) P2().x = 100;
      Run(1, c.stick);
      x += vx;
      y += vy;
      if (t < c.ticks) {
        ASSERT_EQ(P1().action, c.dash) << t;
        ASSERT_EQ(P1().ay, -0.038);
      }
      ASSERT_EQ(P1().x, x) << t;
      ASSERT_EQ(P1().y, y) << t;
    }
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().ay, 0.03);
    EXPECT_EQ(P1().vx, c.opponentPasses ? -vx : vx);
    EXPECT_EQ(P1().facing, c.opponentPasses ? -1 : 1);
    EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 17}}));
  }
}

TEST_F(GorwenFrameTest, ADiveCutShortInTheAirFallsAndLands) {
  struct Case {
    const char* what;
    bool justGuard;  // the hit handling puts it into the air just guard
    bool answered;   // an air normal on the just guard's first tick
  };
  const Case cases[] = {{"by an air normal", false, false},
                        {"by the air just guard", true, false},
                        {"by the air just guard answered at once", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(kActionAirDashForward, 240, -100);
    Run(20);
    ASSERT_EQ(P1().ay, -0.038);
    if (c.justGuard) Enter(P1(), kActionJustGuardAir);
    Run(1, c.justGuard && !c.answered ? uint8_t{0} : uint8_t{kInputA});
    EXPECT_EQ(P1().action, c.answered || !c.justGuard ? kAirNormal : uint16_t{kActionJustGuardAir});
    EXPECT_EQ(P1().ay, 0.03);
    int ticks = 0;
    while (P1().y < 0 && ticks < 600) {
      Run(1);
      ++ticks;
    }
    EXPECT_EQ(P1().y, 0) << "down again";
    EXPECT_TRUE(P1().action == kActionLanding || P1().action == kActionJustGuardCrouch) << P1().action;
  }
}

TEST_F(GorwenFrameTest, TheEndsOfTheJumpsAndRecoveriesAndTheSpeedTheAirStatesGiveBack) {
  // At their sequence's end in the air the neutral jumps fall on, the
  // others replay their last two frames.
  struct End {
    uint16_t id;
    int ticks;
    uint16_t action;
    uint16_t frame;
  };
  const End ends[] = {{kActionJumpUp, 18, kActionFall, 0},
                      {kActionJumpForward, 18, kActionJumpForward, 4},
                      {kActionAirJumpUp, 18, kActionFall, 0},
                      {kActionAirJumpBack, 18, kActionAirJumpBack, 4},
                      {kActionAirRecoverToward, 12, kActionAirRecoverToward, 2}};
  SequenceDurations s = SharedSequences();
  // A just guard that outlasts its freeze.
  s[kActionJustGuardAir] = Frames(4, 10);
  Fighters(s);
  for (const End& e : ends) {
    SCOPED_TRACE(e.id);
    Start(e.id, 240, -300);
    Run(e.ticks);
    EXPECT_LT(P1().y, 0);
    EXPECT_EQ(P1().action, e.action);
    EXPECT_EQ(P1().frame, e.frame);
  }
  // The air just guard and the air heat release save the speed in
  // hundredths and give it back times 0.01 (113 x 0.01 is not 1.13).
  for (uint16_t id : {kActionJustGuardAir, kActionHeatReleaseAir}) {
    SCOPED_TRACE(id);
    Start(id, 240, -300);
    P1().vx = 1.137;
    P1().vy = -0.5;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    while (P1().vx == 0 && Now() < 200) Run(1);
    EXPECT_EQ(P1().vx, 113 * 0.01);
  }
}

// The computer pieces the classes of the frame share, each with its draws.
TEST_F(GorwenFrameTest, TheComputerPiecesMakeTheirDrawsOnlyWhenTheirConditionsHold) {
  FrameCharacter& c = P1();
  c.cpuLevel = 1;
  // The follow-up gate: a connected attack out of its hit stop, a draw of
  // 100 against 25 x level, then no plan that keeps it out.
  struct Gate {
    const char* what;
    int32_t hitResult;
    int16_t hitStop;
    int32_t plan;
    bool anyPlan;
    Draws draws;
    bool passes;
  };
  const Gate gates[] = {
      {"not connected", 1, 0, 0, false, {}, false},
      {"in hit stop", 3, 2, 0, false, {}, false},
      {"the draw fails", 3, 0, 0, false, {{25, 100}}, false},
      {"the follow-up plan", 2, 0, 1, false, {{24, 100}}, false},
      {"the cautious plan", 2, 0, 3, false, {{24, 100}, {640, 1000}}, true},
      {"any plan keeps it out", 2, 0, 3, true, {{24, 100}}, false},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    c.hitResult = g.hitResult;
    c.hitStop = g.hitStop;
    c.cpuPlan = g.plan;
    c.cpuRoll = 0;
    RandomScript(g.draws);
    int32_t roll = -1;
    EXPECT_EQ(cpu::ComboGate(c, {.scale = 25, .anyPlan = g.anyPlan}, roll), g.passes);
    ExpectAllDrawn();
    if (g.passes) {
      EXPECT_EQ(roll, 640);
      EXPECT_EQ(c.cpuRoll, 640);
    }
  }
  c.hitResult = 0;
  c.hitStop = 0;

  // The random plans with gorwen's jumps (fendro's jump plan only on a draw
  // of 0).
  static constexpr cpu::RandomJump kJumps[] = {{.aheadAbove = 180, .chance = 2},
                                               {.aheadAbove = 140, .aheadBelow = 170, .oppFree = true, .forward = true}};
  struct Plan {
    const char* what;
    double ahead;
    uint16_t opponent;
    int32_t jumpPlanBelow;
    Draws draws;
    bool ends;
    int32_t plan;
    int stickX;
    int stickY;
  };
  const Plan plans[] = {
      {"the jump plan", 100, kActionStand, 2, {{1, 1000}}, true, 4, 0, 0},
      {"no jump plan on 1 for fendro", 100, kActionStand, 1, {{1, 1000}, {2, 100}}, false, 7, 0, 0},
      {"far: up", 200, kActionStand, 2, {{2, 1000}, {1, 100}, {3, 100}, {1, 100}}, true, 3, 0, -1},
      {"far, its draw fails", 200, kActionStand, 2, {{2, 1000}, {1, 100}, {8, 100}, {2, 100}}, false, 0, 0, 0},
      {"nearer: forward", 150, kActionStand, 2, {{2, 1000}, {1, 100}, {8, 100}}, true, 0, 1, -1},
      {"nearer, the opponent busy", 150, 200, 2, {{2, 1000}, {1, 100}, {8, 100}}, false, 0, 0, 0},
  };
  for (const Plan& p : plans) {
    SCOPED_TRACE(p.what);
    Start(kActionStand);
    Place(p.ahead);
    Enter(P2(), p.opponent);
    cpu::InputReset(c);
    c.cpuLevel = 1;
    c.cpuPlan = 7;
    RandomScript(p.draws);
    const cpu::RandomPlanValues values{.jumpPlanBelow = p.jumpPlanBelow, .jumps = kJumps};
    EXPECT_EQ(cpu::RandomPlans(c, values, cpu::Measure(c)), p.ends);
    ExpectAllDrawn();
    EXPECT_EQ(c.cpuPlan, p.plan);
    EXPECT_EQ(c.stickX, p.stickX);
    EXPECT_EQ(c.stickY, p.stickY);
  }

  // The jump plan tested at its end first draws nothing in the air dash.
  Start(kActionAirDashForward, 240, -60);
  c.cpuPlan = 4;
  RandomScript({});
  EXPECT_EQ(cpu::JumpPlan(c, true, true), cpu::JumpPlanStep::Ended);
  ExpectAllDrawn();
  EXPECT_EQ(c.cpuPlan, 0);

  // The heat release out of a rarer action takes one more draw.
  Start(232);
  Enter(P2(), 150);
  c.heat = 600;
  constexpr uint16_t kCancelFrom[] = {256, 257};
  for (int32_t rare : {0, 1}) {
    cpu::InputReset(c);
    RandomScript({{0, 100}, {rare, 10}});
    EXPECT_EQ(cpu::HeatReleaseCancel(c, kCancelFrom, 232, 10), rare == 0);
    ExpectAllDrawn();
    EXPECT_EQ(c.command, rare == 0 ? 52 : CommandNone);
  }

  // Fewer dash strikes, the crouching A numbered 12.
  const cpu::DashPlanValues fewer{.lastStrike = 11, .crouchA = 12};
  Start(kActionStand);
  cpu::InputReset(c);
  c.cpuPlan = 12;
  EXPECT_TRUE(cpu::DashPlans(c, fewer));
  EXPECT_EQ(c.pressed[cpu::kA], 1);
  EXPECT_EQ(c.stickY, 1);
  EXPECT_EQ(c.command, CommandNone);
}

}  // namespace
