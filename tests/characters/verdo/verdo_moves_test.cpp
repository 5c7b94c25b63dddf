// Verdo's states below 200 on its own values (the run and its brake, the
// jumps out of it, the back step, the air dashes, the air heat release,
// lying), its normals, its dash attacks and its throws. Hits come from a
// stand-in of the hit resolution, or are written into hitResult as a
// connecting attack box would.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input.h"
#include "verdo_rig.h"

namespace {

class VerdoMovesTest : public VerdoRig {
 protected:
  SequenceDurations MoveSequences() const {
    SequenceDurations s = ProfileSequences();
    // A run of seven frames wraps on its 21st tick, never on its 60th or
    // 120th; a brake long enough for the whole slide.
    s[163] = UnitFrames(7);
    s[178] = UnitFrames(30);
    // The back step's flight outlasts its launch frames.
    s[164] = UnitFrames(16);
    for (int f = 3; f <= 12; ++f) s[164][f] = 4;
    // Lying with a long second frame.
    s[99] = {1, 40, 1};
    // The down C's hop, as quick as its data makes it.
    for (int f = 3; f <= 12; ++f) s[235][f] = 2;
    for (int f = 13; f <= 16; ++f) s[235][f] = 3;
    return s;
  }
  void SetUp() override {
    VerdoRig::SetUp();
    Fighters(MoveSequences());
  }
  uint8_t Forward() { return P1().facing == 1 ? kInputRight : kInputLeft; }
};

// ---------------------------------------------------------------------------
// The run, its brake and the jumps out of them.

TEST_F(VerdoMovesTest, TheRunBrakesOnItsSixtiethTickOrItsHundredAndTwentiethHeldForward) {
  struct Row {
    int heldTicks;  // forward held for the first n ticks
    int brakesOn;
  };
  for (const Row& r : {Row{0, 60}, Row{200, 120}, Row{80, 81}, Row{59, 60}}) {
    SCOPED_TRACE(r.heldTicks);
    Start(kActionForwardDash);
    int tick = 0;
    while (P1().action == kActionForwardDash && tick < 300) {
      ++tick;
      driver.Tick(TickInput{tick <= r.heldTicks ? Forward() : uint8_t{0}, 0});
      if (P1().action == kActionForwardDash) {
        EXPECT_EQ(P1().vx, 1.65);
        EXPECT_EQ(P1().groundDashes, 1);
      }
    }
    EXPECT_EQ(tick, r.brakesOn);
    EXPECT_EQ(P1().action, kActionRunBrake);
  }

  // On a tick on which the run's sequence wraps the brake test is skipped.
  SequenceDurations s = MoveSequences();
  s[163] = UnitFrames(4);  // wraps every 12 ticks: on the 60th too
  Fighters(s);
  Start(kActionForwardDash);
  EXPECT_EQ(RunWhile(kActionForwardDash, 300), 61);
}

TEST_F(VerdoMovesTest, TheBrakeSpendsTheRunsSpeedOnItsFiftyFifthTick) {
  Start(kActionRunBrake, 240, 0, 1, 1.65);
  P1().groundDashes = 1;
  for (int tick = 1; tick <= 55; ++tick) {
    Steps(1);
    ASSERT_EQ(P1().action, kActionRunBrake);
    if (tick < 55) {
      EXPECT_GT(P1().vx, 0) << tick;
      EXPECT_EQ(P1().groundDashes, 1) << tick;
    }
  }
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  // It then plays its sequence out and stands.
  Steps(90 - 55);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(VerdoMovesTest, AJumpOutOfTheRunKeepsItsFacingAndItsMomentum) {
  struct Row {
    uint16_t jump;
    int momentum;  // groundDashes at the start
    double launchVx;
    int8_t facingAfter;
    int momentumAfter;
  };
  const Row rows[] = {
      {kActionJumpForward, 1, 1.1, 1, 0},
      {kActionJumpUp, 1, 0.4, 1, 0},
      {kActionJumpBack, 1, -0.7, 1, 1},
      {kActionJumpForward, 0, 0.7, -1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.jump << " momentum " << r.momentum);
    Start(r.jump);
    P1().groundDashes = static_cast<uint8_t>(r.momentum);
    P2().x = 100;  // behind: a jump that faces the opponent turns round
    const int takeoff = r.jump == kActionJumpBack ? 2 : 3;
    Steps(3 * takeoff + 1);  // the first tick of the take-off frame
    EXPECT_EQ(P1().frame, takeoff);
    EXPECT_EQ(P1().facing, r.facingAfter);
    EXPECT_DOUBLE_EQ(P1().vx, r.launchVx);
    EXPECT_EQ(P1().groundDashes, r.momentumAfter);
    // The take-off frames rise at the launch speed; gravity from frame 4.
    const int flatTicks = r.jump == kActionJumpBack ? 6 : 3;
    Steps(flatTicks - 1);
    EXPECT_EQ(P1().vy, -3.3);
    Steps(1);
    EXPECT_DOUBLE_EQ(P1().vy, -3.3 + 0.054);
  }
}

TEST_F(VerdoMovesTest, NoJumpLandsBeforeItsFourthFrameAndTheFallKeepsItsSpeed) {
  // Still on the ground through its take-off frames, it does not land.
  Start(kActionJumpUp);
  for (int tick = 1; tick <= 9; ++tick) {
    Steps(1);
    EXPECT_EQ(P1().action, kActionJumpUp) << tick;
  }
  // The air jump: gravity every tick, the first included, no voice.
  Start(kActionAirJumpBack, 240, -100);
  Body();
  EXPECT_DOUBLE_EQ(P1().vy, -3.2 + 0.054);
  EXPECT_EQ(P1().vx, -0.9);
  EXPECT_EQ(P1().voiceRequest, kRequestNone);

  // The fall keeps its speed; the landing stops it and leaves the height alone.
  Start(kActionFall, 240, -1, 1, 0.7, 2.0, 0.054);
  P1().groundDashes = 1;
  Body();
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0.7);
  EXPECT_EQ(P1().groundDashes, 0);
  P1().y = -0.5;
  Body();
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().y, -0.5);
  EXPECT_EQ(P1().ay, 0.054);
}

TEST_F(VerdoMovesTest, TheBackStepHopsLandsOnFrameThirteenAndEndsCrouching) {
  Start(kActionBackStep, 300);
  P2().x = 450;
  Steps(10);  // three frames of three ticks, then the first of frame 3
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().vx, -2.0);
  EXPECT_DOUBLE_EQ(P1().vy, -1.5 + 0.04);
  int ticks = 0;
  while (P1().actionVarA == 0 && ticks < 200) {
    Steps(1);
    ++ticks;
  }
  EXPECT_EQ(P1().frame, 13);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_LT(P1().x, 300 - 100);
  Steps(9);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().y, 0);
}

TEST_F(VerdoMovesTest, AnAirDashLastsFortyEightTicksOrAHundredAndTwentyHeld) {
  struct Row {
    uint16_t dash;
    uint8_t held;
    int lasts;
    double exitVx;
  };
  const Row rows[] = {
      {kActionAirDashForward, 0, 48, 1.3},
      {kActionAirDashForward, kInputRight, 120, 1.3},
      {kActionAirDashBack, 0, 48, -0.9},
      {kActionAirDashBack, kInputLeft, 120, -0.9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dash << " held " << int{r.held});
    Start(r.dash, 240, -150);
    P2().y = -150;
    int ticks = 0;
    while (P1().action == r.dash && ticks < 300) {
      driver.Tick(TickInput{r.held, 0});
      ++ticks;
      if (ticks == 1) {
        EXPECT_TRUE(Sounded(1, 17));
        EXPECT_EQ(P1().afterimageLength, 3);
      }
      if (P1().action == r.dash) {
        EXPECT_EQ(P1().y, -150) << "level";
      }
    }
    EXPECT_EQ(ticks, r.lasts);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vx, r.exitVx);
    EXPECT_EQ(P1().ay, 0.03);
  }
  // Turned round by its end, the drift keeps its way on the screen.
  Start(kActionAirDashForward, 240, -150);
  P2().x = 100;
  Steps(48);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().vx, -1.3);
}

TEST_F(VerdoMovesTest, TheAirHeatReleaseGoesBackToTheFallWithItsEntrySpeed) {
  // Counts of hundredths (115, -255) whose times-0.01 and divided-by-100
  // values differ in the last place: the fall gets the former.
  Start(kActionHeatReleaseAir, 240, -80, 1, 1.1567, -2.5512, 0.5);
  P1().heat = 700;
  Body();
  EXPECT_EQ(P1().heat, 0);
  EXPECT_EQ(P1().freezeOpponent, 90);
  EXPECT_EQ(P1().vx, 0);
  while (P1().action == kActionHeatReleaseAir) Body();
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().vx, 115 * 0.01);
  EXPECT_EQ(P1().vy, -255 * 0.01);
  EXPECT_EQ(P1().ay, 0.035);
}

TEST_F(VerdoMovesTest, LyingGetsUpAfterAHundredTicksInAnyFrame) {
  Start(kActionLying);
  P1().groundDashes = 1;
  Steps(3);  // frame 0
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().groundDashes, 0);
  Steps(100);
  EXPECT_EQ(P1().action, kActionLying);
  Steps(1);  // the 101st tick in frame 1
  EXPECT_EQ(P1().action, kActionGetUp);
  EXPECT_EQ(P1().frameTimer, 1);
  // Knocked out, it stays down to the end of the sequence.
  Start(kActionLying);
  P1().life = 0;
  Steps(3 + 120);
  EXPECT_EQ(P1().action, kActionLying);
}

TEST_F(VerdoMovesTest, LyingTurnsToTheOpponentAsItsLastFrameBeginsNotAtItsEnd) {
  Start(kActionLying);
  P1().life = 0;
  Steps(3 + 119);
  EXPECT_EQ(P1().frame, 1);
  P2().x = 100;  // behind it now
  Steps(1);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().facing, -1);
  P2().x = 620;  // in front again: the end of lying leaves the facing be
  Steps(3);
  EXPECT_EQ(P1().action, kActionGetUp);
  EXPECT_EQ(P1().facing, -1);
}

TEST_F(VerdoMovesTest, ThePowerBurstRisesOnThreeAndBurstsOnFive) {
  Start(kActionPowerBurst, 240, -50);
  P1().power = 1500;
  Steps(10);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().ay, 0.025);
  Steps(6);
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(P1().power, 500);
  EXPECT_EQ(P1().soundEffectRequest, 62);
  EXPECT_EQ(P1().vy, 0);
}

// ---------------------------------------------------------------------------
// The normals.

TEST_F(VerdoMovesTest, EachNormalStrikesOnItsFrameWithItsPowerSoundAndHits) {
  struct Row {
    uint16_t id;
    double y;
    int frame;
    int16_t power;
    int sound;
    int16_t hits;
  };
  const Row rows[] = {
      {200, 0, 1, 5, 21, 1},    {201, 0, 1, 15, 20, 1},   {202, 0, 2, 15, 20, 1},   {203, 0, 5, 35, 20, 9},
      {204, 0, 1, 5, 21, 1},    {205, 0, 3, 13, 20, 1},   {206, 0, 3, 25, 20, 1},   {207, -200, 1, 5, 21, 1},
      {208, -200, 2, 13, 20, 1}, {209, -200, 2, 30, 20, 1}, {211, -200, 3, 30, 20, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, r.y);
    P1().power = 100;
    int tick = 0;
    while (P1().hitsLeft == 0 && tick < 40) {
      Body();
      ++tick;
    }
    EXPECT_EQ(tick, 3 * r.frame + 1);
    EXPECT_EQ(P1().power, 100 + r.power);
    EXPECT_EQ(P1().soundEffectRequest, r.sound);
    EXPECT_EQ(P1().hitsLeft, r.hits);
  }
}

TEST_F(VerdoMovesTest, TheJumpCancelsOfTheNormalsByWhatTheyHit) {
  struct Row {
    uint16_t id;
    int32_t hit;
    bool jumps;
  };
  const Row rows[] = {
      {200, 2, true},  {201, 2, true},   {202, 2, false}, {202, 3, true},  {203, 3, false},
      {204, 2, true},  {205, 2, true},   {206, 2, false}, {206, 3, true},  {231, 2, true},
      {232, 3, true},  {230, 3, false},  {234, 3, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " hit " << r.hit);
    Start(r.id);
    Steps(3);  // into frame 1
    P1().hitResult = r.hit;
    P1().stickY = -1;
    P1().stickX = 1;
    Body();
    EXPECT_EQ(P1().action, r.jumps ? uint16_t{kActionJumpForward} : r.id);
    if (r.jumps) {
      EXPECT_EQ(P1().hitResult, 0);
    }
  }
  // In the air, once per jump, into the air jump by the stick.
  for (uint8_t used : {0, 1}) {
    Start(208, 240, -200);
    P1().airActions = used;
    Steps(3);
    P1().hitResult = 2;
    P1().stickY = -1;
    P1().stickX = -1;
    Body();
    EXPECT_EQ(P1().action, used ? 208 : kActionAirJumpBack);
    EXPECT_EQ(P1().airActions, 1);
  }
}

TEST_F(VerdoMovesTest, HitsAreClearedBelowEachNormalsBound) {
  struct Row {
    uint16_t id;
    int bound;
  };
  for (const Row& r : {Row{200, 3}, Row{201, 2}, Row{202, 5}, Row{206, 4}, Row{209, 5}}) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, r.id >= 207 ? -300 : 0);
    for (int frame = 1; frame < P1().FrameCount(r.id) && P1().action == r.id; ++frame) {
      P1().hitResult = 3;
      P1().stickY = 0;
      Steps(3);
      if (P1().action != r.id) break;
      EXPECT_EQ(P1().hitResult, P1().frame < r.bound ? 0 : 3) << "frame " << P1().frame;
    }
  }
}

TEST_F(VerdoMovesTest, AGroundNormalSlidesOnTheRunsMomentumOnly) {
  // Out of the run: 0.06 less a tick until spent, then still.
  Start(200, 240, 0, 1, 1.65);
  P1().groundDashes = 1;
  int ticks = 0;
  while (P1().groundDashes == 1 && ticks < 100) {
    Body();
    P1().frameTimer = 0;  // held in its first frame
    ++ticks;
    if (P1().groundDashes == 1) {
      EXPECT_NEAR(P1().vx, 1.65 - 0.06 * ticks, 1e-9);
    }
  }
  // The last step takes it just below 0 for a tick.
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(ticks, 29);
  // Without it, a speed it was started with stops at once.
  Start(206, 240, 0, 1, 0.7);
  Body();
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(VerdoMovesTest, CrouchingBKeepsAWalksSpeedAndLungesOnFrameThree) {
  Start(205, 240, 0, 1, 0.7);
  Steps(9);
  EXPECT_EQ(P1().vx, 0.7);
  Body();  // frame 3
  EXPECT_DOUBLE_EQ(P1().vx, 0.7 + 1.5 - 0.02);
  Body();
  EXPECT_DOUBLE_EQ(P1().vx, 0.7 + 1.5 - 0.04);
  // From a back walk it stands still.
  Start(205, 240, 0, 1, -0.7);
  Body();
  EXPECT_EQ(P1().vx, 0);
}

TEST_F(VerdoMovesTest, StandingCPlaysFramesSevenToNineThreeTimes) {
  Start(203);
  std::vector<int> frames;
  int armed = 0;
  while (P1().action == 203) {
    if (P1().frameTimer == 0) frames.push_back(P1().frame);
    const int16_t before = P1().hitsLeft;
    Body();
    if (P1().hitsLeft == 9 && before != 9) ++armed;
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7, 8, 9, 7, 8, 9, 10}));
  EXPECT_EQ(armed, 1);
  EXPECT_EQ(P1().action, kActionStand);
}

// ---------------------------------------------------------------------------
// The dash attacks.

TEST_F(VerdoMovesTest, TheDashAttacksOutOfTheRun) {
  struct Row {
    uint16_t id;
    double vxAfterTwo;  // from the run's 1.65
    int strikeFrame;
    int16_t hits;
    int sound;
    int16_t power;
    uint16_t end;
  };
  const Row rows[] = {
      {230, 1.65 - 0.12, 1, 1, 21, 5, kActionStand},  {231, 1.65 - 0.06, 1, 3, 20, 20, kActionStand},
      {232, 1.65 - 0.06, 1, 1, 20, 20, kActionStand}, {233, 1.65 - 0.12, 1, 1, 21, 5, kActionCrouch},
      {234, 1.65 - 0.06, 2, 1, 20, 20, kActionStand},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Start(r.id, 240, 0, 1, 1.65, 0.5);
    P1().groundDashes = 1;
    P2().x = 100;  // behind, and the strike does not turn round
    Body();
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().afterimageLength, 3);
    Body();
    EXPECT_DOUBLE_EQ(P1().vx, r.vxAfterTwo);
    while (P1().hitsLeft == 0 && P1().frame <= r.strikeFrame) Body();
    EXPECT_EQ(P1().frame, r.strikeFrame);
    EXPECT_EQ(P1().hitsLeft, r.hits);
    EXPECT_EQ(P1().soundEffectRequest, r.sound);
    EXPECT_EQ(P1().power, r.power);
    if (r.id == 234) {
      EXPECT_NEAR(P1().vx, 1.65 - 0.03 * 7 + 1.2, 1e-9);
    }
    while (P1().action == r.id) Body();
    EXPECT_EQ(P1().action, r.end);
    EXPECT_EQ(P1().facing, 1);
  }
}

TEST_F(VerdoMovesTest, TheDownCHopsAndLandsOnItsFrameEighteen) {
  Start(235, 240, 0, 1, 1.65);
  Steps(9);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().vx, 1.2);
  EXPECT_EQ(P1().vy, -1.5);
  int ticks = 0;
  while (P1().frame < 18 && ticks < 200) {
    Steps(1);
    ++ticks;
    // It strikes as frame 13 begins, before it lands.
    EXPECT_EQ(P1().hitsLeft, P1().frame >= 13 && !(P1().frame == 13 && P1().frameTimer == 0) ? 1 : 0) << ticks;
  }
  EXPECT_EQ(P1().frame, 18);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
}

// ---------------------------------------------------------------------------
// The throws.

TEST_F(VerdoMovesTest, TheThrowTakesHoldOnlyOnTheFirstTickOfFrameOneAndLetsGoOnlyThere) {
  for (double opponentY : {0.0, -1.0}) {
    Start(220, 240);
    P2().x = 260;
    P2().y = opponentY;
    std::vector<int16_t> armed;
    for (int tick = 0; tick < 9; ++tick) {
      Body();
      armed.push_back(P1().hitsLeft);
    }
    std::vector<int16_t> expected(9, 0);
    if (opponentY == 0) expected[3] = 1;
    EXPECT_EQ(armed, expected) << opponentY;
  }
  // Taking hold: the opponent held at 5 ahead, the follow-through a tick in.
  Start(220, 240.5);
  P2().x = 262;
  Steps(3);
  P1().hitResult = 3;
  Body();
  EXPECT_EQ(P1().action, 221);
  EXPECT_EQ(P1().frameTimer, 1);
  EXPECT_EQ(P2().action, 107);
  EXPECT_EQ(P2().x, 245.5);
  EXPECT_EQ(P2().y, 0);
  ExpectEffect(0, {257, -54, 2, 1, kRequestNone});
  Body();
  EXPECT_EQ(P1().hitsLeft, 1);
  Steps(2);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P2().action, 50);

  // A throw left before it lets go drops the opponent.
  Start(221);
  Enter(P2(), 107);
  P1().action = 57;  // knocked into a reaction
  P1().SequenceRestart();
  Body();
  EXPECT_EQ(P2().action, 59);
}

TEST_F(VerdoMovesTest, TheAirThrowArmsOnlyAgainstAFreeAirborneOpponent) {
  struct Row {
    double opponentY;
    uint16_t opponentAction;
    int16_t armed;
  };
  for (const Row& r : {Row{-40, 0, 1}, Row{0, 0, 0}, Row{-40, 60, 0}, Row{-40, 157, 1}, Row{-40, 107, 0}}) {
    SCOPED_TRACE(testing::Message() << r.opponentY << " " << r.opponentAction);
    Start(240, 240, -80);
    P2().y = r.opponentY;
    P2().action = r.opponentAction;
    Steps(3);
    EXPECT_EQ(P1().frame, 1);
    EXPECT_EQ(P1().hitsLeft, r.armed);
  }
  // A miss goes on as the air forward C from its frame 1.
  Start(240, 240, -200);
  while (P1().action == 240) Body();
  EXPECT_EQ(P1().action, 211);
  EXPECT_EQ(P1().frame, 1);
}

TEST_F(VerdoMovesTest, TheAirThrowCarriesTheOpponentAndThrowsItOff) {
  Start(240, 240, -120);
  P2().x = 270;
  P2().y = -100;
  Steps(3);
  P1().hitResult = 3;
  Body();
  ASSERT_EQ(P1().action, 241);
  EXPECT_EQ(P1().vx, 1.0);
  EXPECT_EQ(P2().action, 107);
  // The carry: frame by frame behind and above, posed by the frame.
  struct Carry {
    double dx;
    double dy;
    uint16_t pose;
  };
  const Carry carry[] = {{0, -35, 100}, {-21, -55, 115}, {-20, -71, 104},
                         {-15, -76, 104}, {-12, -77, 104}, {-19, -55, 117}};
  bool seen[6] = {};
  for (int tick = 0; tick < 600 && P2().action != 63; ++tick) {
    const int before = P1().frame;
    Body();
    if (tick == 0) {
      EXPECT_EQ(P2().facing, -1);
    }
    // Placed by the frame the tick began in, or by the landing's frame 5.
    const int frame = before == 4 && P1().frame == 5 ? 5 : before;
    if (frame <= 5 && P2().action != 63) {
      seen[frame] = true;
      EXPECT_EQ(P2().x, P1().x + carry[frame].dx * P1().facing) << frame;
      EXPECT_EQ(P2().y, P1().y + carry[frame].dy) << frame;
      EXPECT_EQ(P2().action, carry[frame].pose) << frame;
    }
    P1().Move();
  }
  for (int frame = 0; frame < 6; ++frame) EXPECT_TRUE(seen[frame]) << frame;
  // Frame 4 waits for the ground; 5 lands, 6 throws.
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P2().action, 63);
  EXPECT_EQ(P2().knockbackX, -2.0);
  EXPECT_EQ(P2().knockbackY, -0.5);
  EXPECT_EQ(P2().ay, 0.035);
  EXPECT_EQ(P2().juggleTime, 100);
  EXPECT_LT(P2().life, 9999);
  EXPECT_TRUE(context->shakeAmplitude > 0);

  // Near a wall the slams hold verdo off it.
  for (int8_t facing : {1, -1}) {
    Start(241, facing == 1 ? 635 : 25, -60, facing, 1.0, -2.5, 0.035);
    Body();
    EXPECT_EQ(P1().x, facing == 1 ? 630 : 30);
    EXPECT_EQ(P1().vx, 0);
  }
}

}  // namespace
