// Bix's specials on the tick driver: the rising strike and its shots, the
// lunge with its rebound, the dash strike with its repeats and the finisher.
// Hits come from a stand-in of the hit resolution that writes hitResult the
// way a connecting attack box would.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/bix/character_bix.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

class BixSpecialsTest : public BixRig {
 protected:
  // The shared states, and every special with three ticks a frame; the
  // lunge's top and falling frames last long enough for any arc.
  static SequenceDurations Sequences() {
    SequenceDurations s = BixSequences();
    const std::vector<int32_t> ten(10, 1);
    for (int id : {250, 251, 252, 259, 260, 261, 262}) s[id] = ten;
    // Frames 4 and 6 of the three lunges are given 40 and 60, so the rise and the fall end by the
    // code's own checks before those frames could time out.
    for (int id : {256, 257, 258}) s[id] = {1, 1, 1, 1, 40, 1, 60, 1};
    s[263] = {1, 1, 1, 1, 1};
    // The two shot kinds, 400 and 408, get four frames each.
    s[400] = s[408] = {1, 1, 1, 1};
    return s;
  }
  void SetUp() override {
    BixRig::SetUp();
    // The rig's own set-up comes first; the fighters are then built on the durations above.
    Fighters(Sequences());
  }

  // Player 1 put into `id` at (x, y) facing `facing`, the opponent far off
  // on the side it faces; gauges at rest.
  void Start(uint16_t id, double x, double y, int8_t facing = 1, double vx = 0, double vy = 0, double ay = 0) {
    // Every field a special reads or writes is reset, so each row of a table test starts from the
    // same state whatever the previous row left.
    CharacterBix& c = P1();
    c.x = x;
    c.y = y;
    c.vx = vx;
    c.vy = vy;
    c.ax = 0;
    c.ay = ay;
    c.facing = facing;
    c.power = 0;
    // Heat starts at 800, so the EX cost shows as 800 to 300, or 800 to 550 with maxMode set.
    c.heat = 800;
    c.maxMode = 0;
    c.hitsLeft = 0;
    c.invulnTimer = 0;
    // The opponent is put 300 or more away on the faced side, so nothing turns Player 1 round
    // unless a test moves it.
    P2().x = facing == 1 ? 620 : 20;
    Enter(c, id);
    context->EffectSlotsClear();
    context->shakeAmplitude = 0;
    context->shakeHold = -1;
    voices.clear();
    soundEffects.clear();
    // From here Now() counts ticks afresh, and `start` gives the tick that logged requests are
    // compared against, as in `start + landed`.
    CountFromHere();
  }
  // Player 1's body alone, as the tick runs it before the sub-objects move:
  // what it spawns is where it was put.
  void Body() { P1().ActionRun(); }
  // The EX forms' flash, with its sound, above the feet.
  void ExpectExFlash(double x) { ExpectEffect(33, {x, -50, 2, 1, 11}); }
};

// ---------------------------------------------------------------------------
// The rising strike.

TEST_F(BixSpecialsTest, TheRisingStrikeArmsOnTheGroundAndTheExFormPaysHeat) {
  struct Row {
    uint16_t id;
    int16_t hits;
    bool ex;
  };
  for (const Row& r : {Row{250, 1, false}, Row{251, 2, true}, Row{252, 1, false}}) {
    for (const uint8_t maxMode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.id << " maxMode " << int{maxMode});
      // Speeds and gravity are given on purpose, so the test can see the first tick on the ground
      // clear them.
      Start(r.id, 240.7, 0, 1, 1.2, 0, 0.5);
      P1().maxMode = maxMode;
      Body();
      EXPECT_EQ(P1().vx, 0);
      EXPECT_EQ(P1().ay, 0) << "velocities cleared on the ground";
      EXPECT_EQ(P1().hitsLeft, r.hits);
      // The EX form costs 500 heat, and 250 in max mode: 800 goes to 300 or 550.
      EXPECT_EQ(P1().heat, r.ex ? (maxMode ? 550 : 300) : 800);
      if (r.ex) {
        // With x at 240.7 the flash is expected at 260, which is 20 past the truncated 240.
        ExpectExFlash(260);
      } else {
        EXPECT_TRUE(Effects(33).empty());
      }
    }
  }
}

TEST_F(BixSpecialsTest, TheRisingStrikeTakesOffAtFrameFiveWithDustAndItsShot) {
  struct Row {
    uint16_t id;
    uint16_t shot;
    int8_t facing;
  };
  for (const Row& r : {Row{250, 400, 1}, Row{251, 408, 1}, Row{252, 400, 1}, Row{250, 400, -1}, Row{251, 408, -1}}) {
    SCOPED_TRACE(testing::Message() << r.id << " facing " << int{r.facing});
    Start(r.id, 300.7, 0, r.facing);
    // Five frames of three ticks: frame 5 with its timer at 0, so the next Body runs the take-off.
    Run(15);
    ASSERT_TRUE(P1().frame == 5 && P1().frameTimer == 0);
    EXPECT_EQ(P1().y, 0);
    const double heat = P1().heat;
    context->EffectSlotsClear();
    Body();
    // On the take-off tick, vy is -2.5 with one step of the new gravity already added: -2.5 +
    // 0.24/7.
    const double ay = 0.24 / 7;
    EXPECT_EQ(P1().vx, 0.5);
    EXPECT_EQ(P1().vy, -2.5 + ay);
    EXPECT_EQ(P1().ay, ay);
    EXPECT_EQ(P1().voiceRequest, 4);
    EXPECT_EQ(P1().power, 30);
    EXPECT_EQ(P1().heat, heat) << "the heat was paid on the first tick only";
    const EffectSlot dust = OneEffect(31);
    // The dust is placed at the truncated x, 300 for 300.7, with the same x for either facing.
    EXPECT_EQ(dust.x, 300);
    EXPECT_EQ(dust.y, 0);
    EXPECT_EQ(dust.mirrored, r.facing == -1 ? 1 : 0);
    EXPECT_EQ(dust.blendMode, 0);
    EXPECT_EQ(dust.layer, 0);
    const std::vector<int> shots = Objects(r.shot);
    ASSERT_EQ(shots.size(), 1u);
    const SubObject& shot = P1().objects[shots[0]];
    // The shot is placed 40 ahead along the facing and 54 above the feet: 340 or 260 for x 300.
    EXPECT_EQ(shot.x, 300 + 40 * r.facing);
    EXPECT_EQ(shot.y, -54);
    EXPECT_EQ(shot.facing, r.facing);
    EXPECT_EQ(shot.blendMode, 0);
    EXPECT_EQ(shot.layer, 1);
    EXPECT_EQ(P1().objectProtect[shots[0]], 0);
    EXPECT_TRUE(Objects(r.shot == 400 ? 408 : 400).empty());
    // Emptying the ring lets the next row count exactly one shot.
    P1().ObjectRingClear();
  }
}

TEST_F(BixSpecialsTest, TheRisingStrikeStartedInTheAirKeepsItsSpeedAndRaisesNoDust) {
  Start(250, 300.2, -150, 1, 0.8, 0, 0.048);
  Body();
  EXPECT_EQ(P1().vx, 0.8);
  // Started in the air, the first tick keeps the speeds and only adds gravity: 0 + 0.048.
  EXPECT_EQ(P1().vy, 0.048) << "still falling";
  EXPECT_EQ(P1().hitsLeft, 1);
  Start(250, 300.2, -150, 1, 0.8, 0, 0.048);
  Run(15);
  ASSERT_LT(P1().y, 0);
  Body();
  EXPECT_TRUE(Effects(31).empty());
  EXPECT_EQ(Objects(400).size(), 1u);
  // The take-off still sets vx to 0.5 even though it starts in the air.
  EXPECT_EQ(P1().vx, 0.5);
}

TEST_F(BixSpecialsTest, TheRisingStrikeCirclesItsFallingFramesUntilItLandsThenStandsWithoutTurning) {
  Start(252, 300, 0);
  // Tick 16 is one past the take-off, so Player 1 is already off the ground.
  Run(16);
  ASSERT_LT(P1().y, 0);
  int landed = 0;
  // The 400-tick bound stops the loop if the strike never lands.
  while (P1().y < 0 && Now() < 400) {
    Run(1);
    if (P1().y < 0) {
      ASSERT_GE(P1().frame, 5);
      ASSERT_LE(P1().frame, 7) << "tick " << Now();
    } else {
      landed = Now();
    }
  }
  ASSERT_GT(landed, 0);
  // The landing tick: frame 8 (with its timer kept, so it may already be on 9).
  EXPECT_GE(P1().frame, 8);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().ay, 0);
  // The only sound request is the one made on the landing tick.
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + landed, 9}}));
  // Facing away at the end, it stands as it is.
  P2().x = 50;
  EXPECT_LE(RunWhile(252), 6);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().facing, 1);
  // The only voice request is made at tick 16, the take-off.
  EXPECT_EQ(voices, (std::vector<Request>{{start + 16, 4}}));
}

TEST_F(BixSpecialsTest, TheRisingStrikeMayHitAgainOnlyBeforeFrameFour) {
  struct Row {
    int ticksBefore;  // the next tick steps onto this frame
    uint16_t frame;
    int32_t after;
  };
  // Steps onto frames 1 and 3 clear the hitResult of 3, while steps onto 4 and 5 leave it at 3.
  for (const Row& r : {Row{2, 1, 0}, Row{8, 3, 0}, Row{11, 4, 3}, Row{14, 5, 3}}) {
    SCOPED_TRACE(r.frame);
    Start(250, 300, 0);
    Run(r.ticksBefore);
    P1().hitResult = 3;
    Run(1);
    ASSERT_EQ(P1().frame, r.frame);
    EXPECT_EQ(P1().hitResult, r.after);
  }
}

// ---------------------------------------------------------------------------
// The lunge.

TEST_F(BixSpecialsTest, TheLungeLeapsAtFrameThreeAndTheExFormPaysHeat) {
  struct Row {
    uint16_t id;
    double vy;
    int16_t hits;
    bool ex;
  };
  for (const Row& r : {Row{256, -3.0, 1, false}, Row{257, -4.0, 1, false}, Row{258, -4.0, 99, true}}) {
    SCOPED_TRACE(r.id);
    // The speeds and the 0.02 gravity are there to show which of them the first tick clears.
    Start(r.id, 240.6, 0, 1, 1.0, 0.3, 0.02);
    Body();
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, r.ex ? 0 : 0.02) << "only the EX form clears the gravity";
    EXPECT_EQ(P1().hitsLeft, r.hits);
    EXPECT_EQ(P1().heat, r.ex ? 300 : 800);
    if (r.ex) {
      ExpectExFlash(240);
    } else {
      EXPECT_TRUE(Effects(33).empty());
    }

    Start(r.id, 240.6, 0, 1);
    // The leap comes on tick 9, when frame 3 begins.
    Run(8);
    P1().hitResult = 2;  // a guarded touch on the ground, before the leap
    Run(1);
    ASSERT_EQ(P1().action, r.id);
    EXPECT_EQ(P1().frame, 3);
    EXPECT_EQ(P1().hitResult, 0);
    EXPECT_EQ(P1().power, 35);
    EXPECT_EQ(P1().vx, 1.5);
    // After one tick, y equals vy: the leap speed has moved the body once and gravity has not yet
    // been added.
    EXPECT_EQ(P1().vy, r.vy);
    EXPECT_EQ(P1().ay, 0.065);
    EXPECT_EQ(P1().y, r.vy);
  }
}

TEST_F(BixSpecialsTest, TheLungeTopsOutOfFrameFourAndLandsInFrameSeven) {
  for (const uint16_t id : {256, 257, 258}) {
    SCOPED_TRACE(id);
    Start(id, 100.5, 0);
    // Nine ticks brings the lunge to its leap; the loop then watches each step for the top and the
    // landing.
    Run(9);
    double lastVy = P1().vy;
    uint16_t lastFrame = P1().frame;
    int topped = 0;
    int landed = 0;
    while (P1().action == id && landed == 0 && Now() < 400) {
      Run(1);
      // The top is where frame 4 gives way to frame 5, on the tick that vy turns positive.
      if (lastFrame == 4 && P1().frame == 5) {
        topped = Now();
        EXPECT_GT(P1().vy, 0);
        EXPECT_LE(lastVy, 0);
        EXPECT_EQ(P1().frameTimer, 1) << "frame 5 from its start";
      }
      if (P1().y == 0) landed = Now();
      lastVy = P1().vy;
      lastFrame = P1().frame;
    }
    ASSERT_GT(topped, 0);
    ASSERT_GT(landed, topped);
    EXPECT_EQ(P1().frame, 7);
    EXPECT_EQ(P1().frameTimer, 1);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, 0);
    // On the landing the slide loses 0.02 a tick: 1.5 goes to 1.48, then 1.46 on the next tick.
    EXPECT_EQ(P1().vx, 1.5 - 0.02) << "the slide starts on the landing tick";
    EXPECT_EQ(context->shakeAmplitude, 3);
    EXPECT_EQ(context->shakeHold, 0);
    const EffectSlot impact = OneEffect(3);
    EXPECT_EQ(impact.y, 0);
    EXPECT_EQ(impact.blendMode, 2);
    EXPECT_EQ(impact.layer, 0);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{start + landed, 7}}));
    // Turned toward the opponent at the end, crouching.
    P2().x = 20;
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, 1.5 - 0.04);
    EXPECT_EQ(RunWhile(id), 1);
    EXPECT_EQ(P1().action, kActionCrouch);
    EXPECT_EQ(P1().facing, -1);
  }
}

TEST_F(BixSpecialsTest, TheLungeFromTheAirSkipsItsWindUp) {
  Start(256, 300, -100, 1, 0.9, -1.0, 0.048);
  Body();
  EXPECT_EQ(P1().frame, 2);
  // From the air the lunge starts on frame 2 and sets actionVarB to 1, and keeps the speed it had.
  EXPECT_EQ(P1().actionVarB, 1);
  EXPECT_EQ(P1().vx, 0.9);
  EXPECT_EQ(P1().vy, -1.0 + 0.048);
  EXPECT_EQ(P1().hitsLeft, 1);

  // The EX form hangs still until its leap.
  Start(258, 300, -100, 1, 0.9, -1.0, 0.048);
  // The EX form from the air does not drift before its leap: after three ticks it has moved only
  // once, by (1.5, -4.0).
  Run(3);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().y, -100 - 4.0);
  EXPECT_EQ(P1().x, 300 + 1.5);
  EXPECT_EQ(P1().vy, -4.0);
}

TEST_F(BixSpecialsTest, TheExLungeHoldsItsTopAndFallingFramesItself) {
  SequenceDurations s = Sequences();
  // With every frame at one entry, only the EX lunge's own code can keep frames 4 and 6 up for the
  // whole rise and fall.
  s[258] = std::vector<int32_t>(8, 1);
  Fighters(s);
  Start(258, 100, 0);
  Run(12);
  ASSERT_EQ(P1().frame, 4);
  std::vector<uint16_t> frames;
  while (P1().y < 0 && Now() < 400) {
    Run(1);
    // Only changes of frame are recorded, so the list reads 4, 5, 6, 7 whatever the length of each
    // frame.
    if (frames.empty() || frames.back() != P1().frame) frames.push_back(P1().frame);
    if (P1().frame == 4) {
      ASSERT_LE(P1().vy, 0);
    }
  }
  EXPECT_EQ(frames, (std::vector<uint16_t>{4, 5, 6, 7}));
  EXPECT_EQ(P1().action, 258);
}

TEST_F(BixSpecialsTest, TheLungeReboundsOffAnyTouchInItsFlightFrames) {
  struct Row {
    uint16_t id;
    uint16_t frame;  // the frame the touch is made in
    bool rebounds;
  };
  // A touch in frames 3 to 6 rebounds the 256 and 257 lunges; frames 2 and 7, and the EX lunge in
  // frame 4, carry on.
  for (const Row& r : {Row{256, 2, false}, Row{256, 3, true}, Row{256, 4, true}, Row{257, 5, true}, Row{256, 6, true},
                       Row{256, 7, false}, Row{258, 4, false}}) {
    SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
    Start(r.id, 100, 0);
    bool touched = false;
    // The hit-resolution hook writes one guarded touch, 2, on the first tick that the lunge is in
    // the chosen frame.
    driver.hitResolve = [&] {
      if (!touched && P1().action == r.id && P1().frame == r.frame) {
        P1().hitResult = 2;
        touched = true;
      }
    };
    while (!touched && Now() < 400) Run(1);
    ASSERT_TRUE(touched);
    driver.hitResolve = nullptr;
    const double vx = P1().vx;
    Run(1);
    if (r.rebounds) {
      EXPECT_EQ(P1().action, 259);
      EXPECT_EQ(P1().frame, 0);
      EXPECT_EQ(P1().frameTimer, 0);
      EXPECT_EQ(P1().hitResult, 0);
      // On the tick that enters 259, vx is left as it was; the reversal comes on the rebound's
      // first tick of its own.
      EXPECT_EQ(P1().vx, vx) << "the rebound turns the speed round on its own first tick";
    } else {
      EXPECT_EQ(P1().action, r.id);
    }
  }
}

TEST_F(BixSpecialsTest, TheReboundTurnsBackWithALimitedRise) {
  struct Row {
    double vy;
    double after;
  };
  // A vy above -2.0 becomes -2.0, one below -2.5 becomes -2.5, and one in between keeps its value
  // plus the old 0.065 gravity.
  for (const Row& r : {Row{-1.0, -2.0}, Row{-3.0, -2.5}, Row{-2.3, -2.3 + 0.065}, Row{1.5, -2.0}}) {
    SCOPED_TRACE(r.vy);
    Start(259, 300.5, -60, 1, 1.5, r.vy, 0.065);
    Body();
    // The horizontal speed is turned back at three tenths: 1.5 becomes -0.45.
    EXPECT_EQ(P1().vx, 1.5 * -0.3);
    EXPECT_EQ(P1().vy, r.after);
    EXPECT_EQ(P1().ay, 0.035);
  }
}

TEST_F(BixSpecialsTest, TheReboundTumblesUntilTheGroundThenCrouchesWithoutTurning) {
  Start(259, 300.5, -60, 1, 1.5, -3.0, 0.065);
  // actionVarB is set to 5 to show that the landing sets it back to 0.
  P1().actionVarB = 5;
  int landed = 0;
  while (landed == 0 && Now() < 400) {
    Run(1);
    if (P1().y < 0) {
      ASSERT_LE(P1().frame, 8) << "tick " << Now();
    } else {
      landed = Now();
    }
  }
  ASSERT_GT(landed, 30) << "long enough to have gone round frames 7 and 8";
  EXPECT_EQ(P1().frame, 9);
  EXPECT_EQ(P1().frameTimer, 1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().actionVarB, 0) << "restarted on the landing";
  EXPECT_EQ(soundEffects, (std::vector<Request>{{start + landed, 9}}));
  P2().x = 20;
  // Two more ticks on the ground, then a crouch that keeps facing 1 although the opponent is now
  // behind.
  EXPECT_EQ(RunWhile(259), 2);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().facing, 1);
}

// ---------------------------------------------------------------------------
// The dash strike.

TEST_F(BixSpecialsTest, TheDashStrikeDashesAtFrameThreeAndArmsOnceAtFrameSix) {
  struct Row {
    uint16_t id;
    double speed;
    int8_t facing;
  };
  for (const Row& r : {Row{260, 1.7, 1}, Row{261, 2.3, 1}, Row{262, 2.3, 1}, Row{260, 1.7, -1}}) {
    SCOPED_TRACE(testing::Message() << r.id << " facing " << int{r.facing});
    Start(r.id, 320.4, 0, r.facing, 1.0, 0.5);
    // A horizontal acceleration is added as well, to show the first tick clears it along with both
    // speeds.
    P1().ax = 0.2;
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ax, 0);
    Run(8);
    context->EffectSlotsClear();
    Body();  // frame 3
    // The dash speed is 1.7 for 260 and 2.3 for 261 and 262.
    EXPECT_EQ(P1().vx, r.speed);
    const EffectSlot dust = OneEffect(31);
    EXPECT_EQ(dust.x, 320);
    EXPECT_EQ(dust.y, 0);
    EXPECT_EQ(dust.mirrored, r.facing == -1 ? 1 : 0);
    EXPECT_EQ(dust.blendMode, 0);
    EXPECT_EQ(dust.layer, 0);
    Run(8);
    // Tick 17 is still unarmed; the strike arms once, on tick 18, when frame 6 begins.
    EXPECT_EQ(P1().hitsLeft, 0);
    Run(1);  // frame 6
    EXPECT_EQ(P1().hitsLeft, 1);
    EXPECT_EQ(P1().actionVarA, 1);
  }
}

TEST_F(BixSpecialsTest, ADashStrikeThatConnectsGoesToTheFinisherAtOnce) {
  for (const uint16_t id : {260, 261, 262}) {
    for (const int32_t result : {2, 3}) {
      SCOPED_TRACE(testing::Message() << id << " hitResult " << result);
      Start(id, 300, 0);
      // Twenty ticks put the strike in frame 6, which lasts from tick 18 to tick 20.
      Run(20);
      ASSERT_EQ(P1().frame, 6);
      // Either a guarded touch, 2, or a hit, 3, leads to the finisher on the next tick.
      P1().hitResult = result;
      Run(1);
      EXPECT_EQ(P1().action, 263);
      EXPECT_EQ(P1().frame, 0);
      EXPECT_EQ(P1().frameTimer, 0);
      EXPECT_EQ(P1().hitResult, 0);
    }
  }
}

TEST_F(BixSpecialsTest, AMissedDashStrikeRepeatsItsLastEightFramesByItsCount) {
  // The strike's own arming counts one; each end counts one more and sends
  // the frame back by eight. 260 and 261 reach the finisher's count at their
  // first end, the EX form after one repeat.
  struct Row {
    uint16_t id;
    int ticks;
  };
  // The EX form's 55 ticks are 30 for its first pass, 24 for the eight repeated frames at three
  // ticks each, and 1 for the step into the finisher.
  for (const Row& r : {Row{260, 31}, Row{261, 31}, Row{262, 55}}) {
    SCOPED_TRACE(r.id);
    Start(r.id, 100, 0);
    Run(29);
    // Without this, the strike armed at tick 18 would still show in hitsLeft at the end.
    P1().hitsLeft = 0;  // as if the strike had been spent: no second arming
    Run(1);
    if (r.id == 262) {
      EXPECT_EQ(P1().frame, 2);
      EXPECT_EQ(P1().actionVarA, 2);
    }
    EXPECT_EQ(30 + RunWhile(r.id), r.ticks);
    EXPECT_EQ(P1().action, 263);
    EXPECT_EQ(P1().hitsLeft, 0);
    EXPECT_EQ(Effects(31).size(), 1u) << "dust on the first pass only";
  }
}

TEST_F(BixSpecialsTest, TheExDashStrikeIsInvulnerableFromEachFrameThree) {
  Start(262, 300.9, 0);
  P1().maxMode = 1;
  Body();
  // In max mode the EX dash strike costs 250 heat, the same as the EX rising strike.
  EXPECT_EQ(P1().heat, 550);
  EXPECT_EQ(P1().afterimageLength, 3);
  // The flash sits at the truncated x, 300, with no offset.
  ExpectExFlash(300);

  Start(262, 300.9, 0);
  Run(8);
  EXPECT_EQ(P1().invulnTimer, 0);
  Body();  // steps onto frame 3
  EXPECT_EQ(P1().frame, 3);
  // Each step onto frame 3 sets the invulnerability to 27 ticks.
  EXPECT_EQ(P1().invulnTimer, 27);

  // Pushed off again at frame 7, without dust.
  Start(262, 300.9, 0);
  Run(21);
  P1().vx = 0;
  Body();
  EXPECT_EQ(P1().frame, 7);
  // On frame 7 the dash speed of 2.3 is set again, but only the first dust is raised.
  EXPECT_EQ(P1().vx, 2.3);
  EXPECT_EQ(Effects(31).size(), 1u);

  // The repeat runs from frame 2 and reaches frame 3 again.
  Start(262, 300.9, 0);
  Run(30);
  // The timer is cleared so that the repeat's step onto frame 3 shows that it sets the timer
  // again.
  P1().invulnTimer = 0;
  Run(2);
  EXPECT_EQ(P1().frame, 2);
  Body();
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().invulnTimer, 27);
}

TEST_F(BixSpecialsTest, TheFinisherStrikesAtFrameThreeAndSlowsToACrouch) {
  Start(263, 300.8, 0, 1, 1.7);
  Run(1);
  // The finisher's slide loses 0.03 a tick: 1.7 becomes 1.67.
  EXPECT_EQ(P1().vx, 1.7 - 0.03);
  Run(8);
  EXPECT_EQ(P1().hitsLeft, 0);
  EXPECT_TRUE(Effects(3).empty());
  const double x = P1().x;
  P1().hitResult = 3;
  Body();  // frame 3
  EXPECT_EQ(P1().hitsLeft, 1);
  EXPECT_EQ(P1().soundEffectRequest, 7);
  EXPECT_EQ(context->shakeAmplitude, 3);
  EXPECT_EQ(context->shakeHold, 0);
  const EffectSlot impact = OneEffect(3);
  // The impact is placed at the truncated x of the strike tick.
  EXPECT_EQ(impact.x, std::trunc(x));
  EXPECT_EQ(impact.y, 0);
  EXPECT_EQ(impact.blendMode, 2);
  EXPECT_EQ(impact.layer, 0);
  // A hitResult written before the strike tick is not cleared on that tick.
  EXPECT_EQ(P1().hitResult, 3);

  // Hits are cleared onto frames below 4 only.
  Start(263, 300, 0, 1, 0.05);
  Run(8);
  P1().hitResult = 3;
  Run(1);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().hitResult, 0);
  // The slide stops at 0 and does not reverse: 0.05, then 0.02, then 0.
  EXPECT_EQ(P1().vx, 0) << "the slide stops at 0";
  Run(2);
  P1().hitResult = 3;
  Run(1);
  EXPECT_EQ(P1().frame, 4);
  EXPECT_EQ(P1().hitResult, 3);
  // At the end it crouches as if down were held.
  P2().x = 20;
  // The last frame still runs for two ticks; the crouch comes on the third.
  Run(2);
  EXPECT_EQ(P1().action, 263);
  Run(1);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().frame, 0);
  // The crouch is entered with stickY at 1, as if down were held.
  EXPECT_EQ(P1().stickY, 1);
  EXPECT_EQ(P1().facing, 1);
}

// ---------------------------------------------------------------------------
// The specials on the placeholder data set.

class BixSpecialsPlaceholderTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    // These tests run on the placeholder data set instead of the sequence table above.
    PlaceholderFighters();
  }
};

TEST_F(BixSpecialsPlaceholderTest, EverySpecialRunsInsideItsSequencesAndComesBackToTheGround) {
  struct Row {
    uint16_t id;
    bool airborne;
    uint16_t touchFrame;  // a touch in this frame of the special (0: none)
  };
  // The rows cover ground and air starts of each special; the three with a touch frame also take
  // the rebound or the finisher.
  const std::vector<Row> rows = {{250, false, 0}, {251, false, 0}, {252, false, 0}, {250, true, 0},  {251, true, 0},
                                 {256, false, 0}, {257, false, 0}, {258, false, 0}, {256, true, 0},  {257, true, 0},
                                 {258, true, 0},  {256, false, 4}, {257, true, 5},  {260, false, 0}, {261, false, 0},
                                 {262, false, 0}, {261, false, 7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << (r.airborne ? " airborne" : "") << " touch " << r.touchFrame);
    CharacterBix& c = P1();
    c.x = 200;
    c.y = r.airborne ? -80 : 0;
    c.vx = r.airborne ? 0.9 : 0;
    c.vy = r.airborne ? -1 : 0;
    c.ay = r.airborne ? 0.048 : 0;
    c.heat = 800;
    P2().x = 600;
    Enter(c, r.id);
    // With no touch frame, touched starts as true, so the check at the end holds.
    bool touched = r.touchFrame == 0;
    driver.hitResolve = [&] {
      if (!touched && P1().action == r.id && P1().frame == r.touchFrame) {
        P1().hitResult = 3;
        touched = true;
      }
    };
    bool back = false;
    for (int t = 0; t < 2000 && !back; ++t) {
      Run(1);
      // ExpectInside checks every tick that the action stays within its sequences; a fatal failure
      // ends the test, since later ticks would only repeat it.
      ExpectInside(t);
      if (HasFatalFailure()) return;
      // A crouch or a stand in the air would be a special that ended early.
      if (c.action == kActionStand || c.action == kActionCrouch) {
        ASSERT_EQ(c.y, 0) << "ended in the air";
        back = true;
      }
    }
    driver.hitResolve = nullptr;
    EXPECT_TRUE(back) << "still in " << c.action;
    EXPECT_TRUE(touched);
    // Emptying the object ring keeps one row's shots out of the next.
    c.ObjectRingClear();
  }
}

}  // namespace
