// The shared states as jask's family plays them (jask_preset.h): a class of
// the kit's own on bix's data running the family's value set, and the
// family's reset over fields a class names.
#include <gtest/gtest.h>

#include <vector>

#include "character/jask_preset.h"
#include "characters/bix/bix_profile.h"
#include "platform/input.h"
#include "support/class_rig.h"

namespace {

constexpr MovementValues kFamily = jask_preset::Movement();

class FamilyCharacter : public CharacterCommon {
 public:
  FamilyCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, kFamily) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}
  void FightReset() override { jask_preset::FightReset(*this, meter, schedule); }

  int32_t meter = 0;
  int32_t schedule[3] = {};
};

class JaskPresetTest : public ClassRig<FamilyCharacter, kBixProfile> {
 protected:
  void SetUp() override {
    ClassRig::SetUp();
    SequenceDurations s = SharedSequences();
    // The dash's first pass takes 15 ticks and each pass after it 9, so one
    // ends on its 60th tick.
    s[kActionForwardDash] = Frames(5);
    s[kActionRunBrake] = Frames(20);
    s[kActionAirDashForward] = s[kActionAirDashBack] = Frames(4);
    s[kActionPowerBurst] = Frames(17);
    s[kActionJustGuardAir] = Frames(30);
    s[kActionHopBack] = Frames(11);
    // The durations reach the fighters in this single call, after every edit above, so all of
    // these overrides apply to the characters the tests drive.
    Fighters(s);
  }
  // Player 1 in the air at rest in `id`.
  void StartAir(uint16_t id, double y = -200) { Start(id, 240, y); }
};

TEST_F(JaskPresetTest, JumpsRiseEvenlyThroughTheirTakeOffAndCarryTheDash) {
  struct Row {
    uint16_t id;
    uint8_t dashes;  // groundDashes at the start
    double vx;
    uint8_t dashesAfter;
    // The rows check three things: with no dash momentum each jump turns to face the opponent
    // behind it; with momentum it keeps its facing; and up or forward add to vx (0 to 0.3, 0.7 to
    // 1.1) and spend the dash, while the back jump keeps both its -0.7 and its dash.
    int8_t facingAfter;  // the opponent is behind
  } rows[] = {
      {kActionJumpUp, 0, 0, 0, -1},      {kActionJumpForward, 0, 0.7, 0, -1}, {kActionJumpBack, 0, -0.7, 0, -1},
      {kActionJumpUp, 1, 0.3, 0, 1},     {kActionJumpForward, 1, 1.1, 0, 1},  {kActionJumpBack, 1, -0.7, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " dashes " << int{r.dashes});
    Start(r.id);
    // Placing player 2 at x 100 puts the opponent behind player 1, so a turn shows up as facing
    // -1.
    P2().x = 100;
    P1().groundDashes = r.dashes;
    Run(1);
    EXPECT_EQ(P1().facing, r.facingAfter);
    RunTo(2);
    Run(1);
    EXPECT_EQ(P1().vy, -2.2);
    EXPECT_EQ(P1().ay, 0.025);
    EXPECT_EQ(P1().vx, r.vx);
    EXPECT_EQ(P1().groundDashes, r.dashesAfter);
    // Two more ticks hold vy at -2.2, and only the tick after that adds the 0.025 gravity.
    Run(2);
    EXPECT_EQ(P1().vy, -2.2) << "no gravity in the take-off frame";
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, -2.2 + 0.025);
    EXPECT_TRUE(voices.empty());
  }
  // Coming down in frame 3 the jump does not land; in frame 4 it does.
  for (uint16_t frame : {3, 4}) {
    // A y of -1 with a downward vy of 2 means one tick of movement would reach the ground, so only
    // the frame number decides whether the jump lands.
    Start(kActionJumpUp, 240, -1);
    P1().frame = frame;
    P1().vy = 2;
    Body();
    EXPECT_EQ(P1().action, frame == 4 ? kActionLanding : kActionJumpUp) << frame;
  }
  // The fall hands its speed to the landing, which stops it and stands or
  // crouches by the stick; the air jumps fly the same numbers.
  StartAir(kActionFall, -1);
  P1().vx = 0.7;
  P1().vy = 2;
  Body();
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().vx, 0.7);
  EXPECT_EQ(P1().y, 0);
  // The landing is run at most 100 ticks; the stick's y on entry picks crouch (1) or stand (0) at
  // its end.
  for (const bool down : {false, true}) {
    Start(kActionLanding);
    P1().stickY = down ? 1 : 0;
    for (int i = 0; i < 100 && P1().action == kActionLanding; ++i) Body();
    EXPECT_EQ(P1().action, down ? kActionCrouch : kActionStand);
  }
  StartAir(kActionAirJumpBack);
  Run(1);
  EXPECT_EQ(P1().vx, -0.7);
  EXPECT_DOUBLE_EQ(P1().vy, -2.2 + 0.025);
}

TEST_F(JaskPresetTest, TheDashRunsStepsBackThreeFramesAndBrakes) {
  {
    SCOPED_TRACE("released it brakes after sixty ticks, held after eighty, never on the tick it steps back");
    for (const bool held : {false, true}) {
      Start(kActionForwardDash);
      P1().vx = 0.5;
      P1().vy = 1;
      // The first tick must not touch vx yet, but it already zeroes vy, marks one ground dash and
      // sets a three-long afterimage.
      Run(1, held ? kInputRight : 0);
      EXPECT_EQ(P1().vx, 0.5) << "no speed before frame four";
      EXPECT_EQ(P1().vy, 0);
      EXPECT_EQ(P1().groundDashes, 1);
      EXPECT_EQ(P1().afterimageLength, 3);
      RunTo(4, 100, held ? kInputRight : 0);
      Run(1, held ? kInputRight : 0);
      EXPECT_EQ(P1().vx, 1.5);
      bool wrapped = false;
      // The Now() bound stops a dash that never brakes from looping forever; the wrap check looks
      // for frame 4 stepping back to 2.
      while (P1().action == kActionForwardDash && Now() < 300) {
        const uint16_t before = P1().frame;
        Run(1, held ? kInputRight : 0);
        if (before == 4 && P1().frame == 2) wrapped = true;
      }
      EXPECT_TRUE(wrapped) << "frames 2 to 4 go round";
      // Released, the 60th tick steps back at the sequence's end and the
      // brake waits a tick for it.
      EXPECT_EQ(Now(), held ? 80 : 61);
      EXPECT_EQ(P1().action, kActionRunBrake);
    }
  }
  {
    SCOPED_TRACE("the brake wears the speed off and stands at its end");
    // Friction is 0.03 a tick: 0.07 falls to 0.01 after two ticks. The third tick would pass zero,
    // so vx clamps to 0 and only then is groundDashes cleared.
    Start(kActionRunBrake);
    P1().vx = 0.07;
    P1().groundDashes = 1;
    Run(2);
    EXPECT_NEAR(P1().vx, 0.01, 1e-12);
    EXPECT_EQ(P1().groundDashes, 1);
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().action, kActionRunBrake);
    RunWhile(kActionRunBrake, 100, kInputDown);
    // Holding down through the brake still ends in a stand, because the brake's end does not read
    // the stick.
    EXPECT_EQ(P1().action, kActionStand) << "no down test";
  }
}

TEST_F(JaskPresetTest, TheBackStepSlidesFromRestAndStandsOnlyPastItsPushOff) {
  Start(kActionBackStep);
  P1().vx = 2;
  P1().groundDashes = 1;
  // The first tick stops any carried speed and spends the dash before the push-off at frame 2.
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  EXPECT_EQ(P1().afterimageLength, 2);
  RunTo(2);
  Run(1);
  // The push-off sets -3.1 and the same tick applies 0.04 of friction.
  EXPECT_DOUBLE_EQ(P1().vx, -3.1 + 0.04);
  EXPECT_EQ(P1().y, 0);
  EXPECT_TRUE(Sounded(Now(), sfx::kWhoosh));
  // Its sequence goes back to frame 2 until the speed is spent past it.
  bool backToTwo = false;
  // The loop is bounded at 400 ticks; a step from frame 3 back to 2 shows the sequence repeating
  // while speed remains.
  while (P1().action == kActionBackStep && Now() < 400) {
    const uint16_t before = P1().frame;
    Run(1);
    if (before == 3 && P1().frame == 2) backToTwo = true;
  }
  EXPECT_TRUE(backToTwo);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().vx, 0);
  // At 0.04 a tick, 77 ticks leave -0.02 and the 78th reaches zero, which ends the step in a
  // stand.
  EXPECT_EQ(Now(), 3 * 2 + 78) << "the push-off and 78 ticks of friction";
  // Spent on frame 2 itself it glides on.
  Start(kActionBackStep);
  // This forces frame 2 with 1 left on frameTimer and actionVarA set, with nearly no speed left.
  // Friction then pushes vx past zero to a small positive value, and the step keeps going until
  // frame 3 ends.
  P1().frame = 2;
  P1().frameTimer = 1;
  P1().actionVarA = 1;
  P1().vx = -0.01;
  Run(1);
  EXPECT_EQ(P1().action, kActionBackStep);
  EXPECT_GT(P1().vx, 0);
  RunTo(3);
  Run(1);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(JaskPresetTest, AirDashesGlideLevelRoundTheirWholeSequenceAndLeaveByTheirDirection) {
  struct Row {
    uint16_t id;
    bool held;
    int ticks;
    // exitAy differs only for the back dash when let go, which falls with 0.03; the other three
    // cases leave with 0.02.
    double exitVx;
    double exitAy;
  } rows[] = {
      {kActionAirDashForward, false, 48, 0.9, 0.02},
      {kActionAirDashForward, true, 120, 0.9, 0.02},
      {kActionAirDashBack, false, 48, -0.9, 0.03},
      {kActionAirDashBack, true, 120, -0.9, 0.02},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << (r.held ? " held" : " let go"));
    StartAir(r.id);
    // The vy and ay given here must be cleared on the first tick, so the dash flies level.
    P1().vy = 2;
    P1().ay = 0.05;
    const bool forward = r.id == kActionAirDashForward;
    const uint8_t stick = r.held ? (forward ? kInputRight : kInputLeft) : 0;
    Run(1, stick);
    EXPECT_EQ(P1().vx, forward ? 1.1 : -1.1);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
    EXPECT_TRUE(Sounded(1, sfx::kWhoosh));
    bool round = false;
    while (P1().action == r.id && Now() < 300) {
      const uint16_t before = P1().frame;
      Run(1, stick);
      // A step from frame 3 to frame 0 shows the whole sequence went round at least once.
      if (before == 3 && P1().frame == 0) round = true;
      if (P1().action == r.id) {
        // ASSERT rather than EXPECT, so one dip in height stops the row instead of flooding the
        // output.
        ASSERT_EQ(P1().y, -200);
      }
    }
    EXPECT_TRUE(round);
    EXPECT_EQ(Now(), r.ticks);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vx, r.exitVx);
    EXPECT_EQ(P1().ay, r.exitAy);
    EXPECT_EQ(SoundEffectsHere().size(), 1u) << "one sound for the whole dash";
    EXPECT_TRUE(LiveObjectIds().empty()) << "no trails";
  }
}

TEST_F(JaskPresetTest, TheAirJustGuardAndTheAirReleaseGiveTheirSpeedBackInHundredths) {
  // 70 and -140 hundredths: times 0.01 they come out a hair from 0.7 and -1.4.
  StartAir(kActionJustGuardAir);
  P1().vx = 0.7;
  P1().vy = -1.4;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0.035);
  // The freeze is 60, and one tick has already counted down.
  EXPECT_EQ(P1().freezeOpponent, 60 - 1);
  while (P1().freezeOpponent > 0) Run(1);
  Run(1);
  // Comparing against 70 * 0.01 rather than 0.7 follows from the restored speed being built from
  // whole hundredths.
  EXPECT_EQ(P1().vx, 70 * 0.01);
  EXPECT_EQ(P1().vy, -140 * 0.01 + 0.035);
  // At its end it falls turned to the opponent.
  P2().x = 100;
  RunWhile(kActionJustGuardAir, 100);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().facing, -1);

  for (const double ay : {0.0, 0.05}) {
    SCOPED_TRACE(ay);
    StartAir(kActionHeatReleaseAir);
    P1().vx = 0.7;
    P1().vy = -1.4;
    // Both an ay of 0 and a nonzero ay are tried: a zero ay leaves the release with 0.02, and any
    // other value is kept.
    P1().ay = ay;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().freezeOpponent, 90 - 1);
    RunWhile(kActionHeatReleaseAir, 100);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(Now(), 4 * 3) << "one pass of its sequence";
    EXPECT_EQ(P1().vx, 70 * 0.01);
    EXPECT_EQ(P1().ay, ay == 0 ? 0.02 : ay);
  }
}

TEST_F(JaskPresetTest, SlidesBurstsAndTheRecoilHop) {
  {
    SCOPED_TRACE("a slide holds the body on the ground every tick with its drag");
    // Action 75 is started by number, as the rig uses it; the trace names it a slide.
    Start(75);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, 2.2 - 0.06);
    EXPECT_EQ(P1().ax, 0.06);
    // The body is lifted and given upward speed and gravity to show the slide pins it back to the
    // ground on the next tick.
    P1().y = -5;
    P1().vy = -1;
    P1().ay = 0.1;
    Run(1);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, 0);
  }
  {
    SCOPED_TRACE("the bursts flash seventy above the feet; the power burst rises at three and bursts at four");
    StartAir(kActionBurst, -100);
    Run(1);
    // The ring appears at y -170 when the feet are at -100, which is 70 above them.
    ExpectEffect(sfx::kBurstRing, {240, -170, 2, 1, kRequestNone});
    StartAir(kActionPowerBurst, -100);
    // With power at 1500, the burst at frame 4 spends 1000 and leaves 500.
    P1().power = 1500;
    RunTo(3);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, -1.5 + 0.025);
    RunTo(4);
    Run(1);
    EXPECT_EQ(P1().power, 500);
    EXPECT_EQ(P1().vy, 0) << "it hangs";
    RunTo(15);
    EXPECT_EQ(P1().ay, 0.035);
  }
  {
    SCOPED_TRACE("the recoil hop takes off at frame two, loops seven and eight aloft and lands on nine");
    Start(kActionHopBack);
    RunTo(2);
    EXPECT_EQ(P1().vx, -0.5);
    EXPECT_EQ(P1().ay, 0.028);
    bool looped = false;
    // The loop is bounded at 400 ticks; a step from 8 back to 7 is the aloft loop, and reaching
    // frame 9 marks the landing.
    while (P1().frame != 9 && Now() < 400) {
      const uint16_t before = P1().frame;
      Run(1);
      if (before == 8 && P1().frame == 7) looped = true;
    }
    EXPECT_TRUE(looped);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(soundEffects.back().id, sfx::kLanding);
    RunWhile(kActionHopBack);
    EXPECT_EQ(P1().action, kActionStand);
  }
}

TEST_F(JaskPresetTest, TheDashMomentumIsSpentByTheStatesThatSpendIt) {
  struct Row {
    uint16_t id;
    double y;
    // spentLater re-arms groundDashes after the first tick, to see whether the state keeps
    // spending it or only does so on entry.
    bool spentOnFirst;  // on the first tick
    bool spentLater;    // on a later tick, momentum given again
  } rows[] = {
      {kActionStand, 0, true, true},     {kActionWalkForward, 0, true, true}, {kActionCrouch, 0, true, true},
      {11, 0, true, true},               {120, 0, true, true},                {kActionFall, -100, true, true},
      {kActionAirJumpUp, -100, true, true}, {52, 0, true, true},              {57, 0, true, true},
      {73, 0, true, true},               {76, 0, true, true},                 {kActionLying, 0, true, true},
      {kActionBackStep, 0, true, true},  {151, 0, true, false},               {154, 0, true, false},
      {167, 0, true, false},             {168, 0, true, false},               {60, -100, false, false},
      {157, -100, false, false},         {kActionJustGuardAir, -100, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, r.y);
    P1().groundDashes = 1;
    Body();
    EXPECT_EQ(P1().groundDashes, r.spentOnFirst ? 0 : 1);
    // If the first tick already left the action, a second check would test some other state, so
    // the row stops here.
    if (P1().action != r.id) continue;
    P1().groundDashes = 1;
    Body();
    if (P1().action == r.id) {
      EXPECT_EQ(P1().groundDashes, r.spentLater ? 0 : 1);
    }
  }
}

TEST_F(JaskPresetTest, AClassStatesItsOwnNumbersAndItsResetClearsTheFieldsItNames) {
  // Only four fields are set, so walkBackVx of -0.6 comes from the parameters' default.
  jask_preset::Parameters p;
  p.walkForwardSpeed = 0.4;
  p.jumpTakeoffFrame = 3;
  p.dashLoopFrames = 2;
  p.airDashExitGravity = 0.03;
  p.recoilLoopFrame = 8;
  const MovementValues m = jask_preset::Movement(p);
  EXPECT_EQ(m.walkForwardVx, 0.4);
  EXPECT_EQ(m.walkBackVx, -0.6);
  EXPECT_EQ(m.jumpTakeoffFrame, 3);
  // The derived fields follow their sources: jumpGravityFrame is the take-off frame plus one,
  // stepBackAtEnd follows dashLoopFrames, both air dash gravities follow airDashExitGravity, and
  // hopBackLoopFirst follows recoilLoopFrame.
  EXPECT_EQ(m.jumpGravityFrame, 4);
  EXPECT_EQ(m.run.stepBackAtEnd, 2);
  EXPECT_EQ(m.airDashExitAy, 0.03);
  EXPECT_EQ(m.airDashBackReleaseAy, 0.03);
  EXPECT_EQ(m.hopBackLoopFirst, 8);

  FamilyCharacter& c = P1();
  c.meter = 5000;
  c.schedule[0] = c.schedule[2] = 9;
  // The shared fields are dirtied before the reset, so the clean check afterwards proves the reset
  // cleared them.
  SharedFieldsDirty(c);
  c.FightReset();
  EXPECT_EQ(c.meter, 0);
  EXPECT_EQ(c.schedule[0] + c.schedule[2], 0);
  ExpectSharedFieldsClean(c);
}

}  // namespace
