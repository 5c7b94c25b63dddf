// Bix's glide and normals on the tick driver. The hit resolution is the
// rig's stand-in that gives an armed attack the contact a test asks for, so
// each test can decide whether the move was guarded, hit or missed.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

using Request = BixRig::Request;

// The sequences of the moves: frames of one file frame (three ticks).
SequenceDurations NormalSequences() {
  SequenceDurations s = BixSequences();
  const std::pair<int, int> counts[] = {{40, 4},  {200, 4}, {201, 5}, {202, 5}, {203, 6}, {204, 4},  {205, 6},
                                        {206, 7}, {207, 4}, {208, 3}, {209, 6}, {210, 7}, {211, 10}, {212, 2}};
  for (const auto& [id, n] : counts) s[id] = std::vector<int32_t>(static_cast<size_t>(n), 1);
  s[213] = {2};
  s[214] = {2};
  return s;
}

class BixNormalsTest : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    HitStandIn();
  }
  // Fresh fighters; player 1 starts `id` with nothing armed, at (240, y).
  void Start(uint16_t id, double y = 0, const SequenceDurations& s = NormalSequences()) {
    // Loading is the slow part: the same data is only reset for the fight.
    if (s != loaded_) {
      Fighters(s);
      loaded_ = s;
    } else {
      P1().DataLoad();
      P2().DataLoad();
    }
    hitOutcome = 0;
    armed.clear();
    voices.clear();
    soundEffects.clear();
    driver.ticks = 0;
    CharacterBix& c = P1();
    c.y = y;
    c.vx = c.vy = c.ay = 0;
    c.hitsLeft = 0;
    c.power = 1000;
    Enter(c, id);
  }

 private:
  SequenceDurations loaded_;
};

TEST_F(BixNormalsTest, EachNormalStrikesOnItsFrameAndEndsByItsRule) {
  struct Case {
    uint16_t id;
    bool airborne;
    int strikeFrame;
    int power;
    int sound;
    uint16_t end;
  };
  const Case cases[] = {
      {200, false, 1, 5, 21, kActionStand},  {201, false, 2, 15, 20, kActionStand},
      {202, false, 1, 15, 20, kActionStand}, {203, false, 1, 35, 20, kActionStand},
      {204, false, 1, 5, 21, kActionStand},  {205, false, 2, 13, 20, kActionStand},
      {206, false, 3, 25, 20, kActionStand}, {207, true, 1, 5, 21, kActionFall},
      {208, true, 2, 13, 20, kActionFall},   {209, true, 3, 30, 20, kActionFall},
      {211, false, 3, 30, 20, kActionStand},
  };
  const SequenceDurations s = NormalSequences();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Start(c.id, c.airborne ? -300 : 0);
    const int strikeTick = 3 * c.strikeFrame + 1;
    Run(strikeTick - 1);
    EXPECT_EQ(P1().hitsLeft, 0);
    EXPECT_EQ(P1().power, 1000);
    Run(1);
    EXPECT_EQ(ArmedTick(), strikeTick);
    EXPECT_EQ(P1().frame, c.strikeFrame);
    EXPECT_EQ(P1().hitsLeft, 1);
    EXPECT_EQ(P1().power, 1000 + c.power);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{strikeTick, c.sound}}));
    // The whole sequence once, then the end.
    const int length = 3 * static_cast<int>(s.at(c.id).size());
    EXPECT_EQ(strikeTick + RunWhile(c.id), length);
    EXPECT_EQ(P1().action, c.end);
    EXPECT_EQ(P1().frame, 0);
  }
}

TEST_F(BixNormalsTest, TheCrouchingNormalsEndCrouchedWhileDownIsHeld) {
  for (const uint16_t id : {204, 205, 206}) {
    SCOPED_TRACE(id);
    Start(id);
    RunWhile(id, 100, kInputDown);
    EXPECT_EQ(P1().action, kActionCrouch);
  }
  // The standing ones stand whatever the stick says.
  Start(200);
  RunWhile(200, 100, kInputDown);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(BixNormalsTest, AnEndFacesTheOpponent) {
  Start(203);
  P2().x = 100;
  RunWhile(203);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().facing, -1);
}

TEST_F(BixNormalsTest, JumpCancelsNeedTheirHitResult) {
  struct Case {
    uint16_t id;
    int32_t outcome;
    bool jumps;
  };
  const Case cases[] = {
      {200, kHitContact, true},  {200, kHitHit, true},     {201, kHitContact, true},  {202, kHitContact, false},
      {202, kHitHit, true},      {204, kHitContact, true}, {205, kHitContact, false}, {205, kHitHit, true},
      {211, kHitContact, false}, {211, kHitHit, true},     {203, kHitHit, false},     {206, kHitHit, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " result " << c.outcome);
    Start(c.id);
    hitOutcome = c.outcome;
    // Up to the tick of the contact; the next tick is still the strike frame.
    while (P1().hitResult == 0 && driver.ticks < 60) Run(1);
    ASSERT_EQ(P1().hitResult, c.outcome);
    const int frame = P1().frame;
    Run(1, kInputUp | kInputRight);
    if (c.jumps) {
      EXPECT_EQ(P1().action, kActionJumpForward);
      EXPECT_EQ(P1().hitResult, 0);
      EXPECT_EQ(P1().frame, 0);
    } else {
      EXPECT_EQ(P1().action, c.id);
      EXPECT_EQ(P1().frame, frame);
    }
  }
}

TEST_F(BixNormalsTest, AJumpCancelGoesWhereTheStickPoints) {
  const std::pair<uint8_t, uint16_t> cases[] = {{kInputUp, kActionJumpUp},
                                                {kInputUp | kInputRight, kActionJumpForward},
                                                {kInputUp | kInputLeft, kActionJumpBack}};
  for (const auto& [stick, jump] : cases) {
    SCOPED_TRACE(jump);
    Start(200);
    hitOutcome = kHitContact;
    Run(4);
    Run(1, stick);
    EXPECT_EQ(P1().action, jump);
  }
}

TEST_F(BixNormalsTest, AHitCountsForTheCancelOnlyUntilAFrameClearsIt) {
  // Not on frame 0, even with a result.
  Start(200);
  P1().hitResult = kHitContact;
  Run(3, kInputUp);
  EXPECT_EQ(P1().action, 200);

  // Stand A guarded on frame 1: frame 2 clears the result, and up does
  // nothing there any more.
  Start(200);
  hitOutcome = kHitContact;
  Run(4);
  hitOutcome = 0;
  Run(3);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().hitResult, 0);
  // From frame 3 on a result is kept.
  P1().hitResult = kHitContact;
  Run(2);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P1().hitResult, kHitContact);
  Run(1, kInputUp);
  EXPECT_EQ(P1().action, kActionJumpUp);
}

TEST_F(BixNormalsTest, TheAirNormalsAirJumpOnceAfterContact) {
  Start(208, -300);
  hitOutcome = kHitContact;
  Run(7);
  ASSERT_EQ(P1().hitResult, kHitContact);
  Run(1, kInputUp | kInputRight);
  EXPECT_EQ(P1().action, kActionAirJumpForward);
  EXPECT_EQ(P1().airActions, 1);
  EXPECT_EQ(P1().hitResult, 0);

  // An air action already used: the move goes on.
  Start(208, -300);
  P1().airActions = 1;
  hitOutcome = kHitHit;
  Run(7);
  Run(1, kInputUp);
  EXPECT_EQ(P1().action, 208);

  // A miss cannot be left by jumping.
  Start(207, -300);
  Run(4);
  Run(1, kInputUp);
  EXPECT_EQ(P1().action, 207);
}

TEST_F(BixNormalsTest, TheAirNormalsFallOnWithTheJumpAndLandAtAnyFrame) {
  Start(207, -100);
  P1().vx = 0.9;
  P1().vy = -1;
  P1().ay = 0.048;
  double x = P1().x;
  double y = P1().y;
  double vy = -1;
  for (int t = 0; t < 6; ++t) {
    Run(1);
    vy += 0.048;
    x += 0.9;
    y += vy;
  }
  EXPECT_EQ(P1().vx, 0.9);
  EXPECT_DOUBLE_EQ(P1().vy, vy);
  EXPECT_DOUBLE_EQ(P1().x, x);
  EXPECT_DOUBLE_EQ(P1().y, y);

  // Just above the ground on its first frame: it lands there and then,
  // without a landing sound.
  Start(209, -1);
  P1().vy = 2;
  Run(1);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_TRUE(soundEffects.empty());
}

TEST_F(BixNormalsTest, CloseBStepsInAndSlowsFromItsStrike) {
  SequenceDurations s = NormalSequences();
  s[201] = {1, 1, 10, 1, 1};
  Start(201, 0, s);
  P1().vx = 2;  // whatever the walk left
  std::vector<double> speeds;
  for (int t = 0; t < 36; ++t) {
    Run(1);
    speeds.push_back(P1().vx);
  }
  EXPECT_EQ(speeds[0], 0);
  EXPECT_EQ(speeds[2], 0);
  EXPECT_EQ(speeds[3], 0.5);  // frame 1
  EXPECT_EQ(speeds[5], 0.5);
  EXPECT_DOUBLE_EQ(speeds[6], 0.48);  // frame 2: the strike, and the first decay
  EXPECT_DOUBLE_EQ(speeds[7], 0.46);
  EXPECT_NEAR(speeds[29], 0.02, 1e-9);
  EXPECT_NEAR(speeds[30], 0, 1e-9);
  EXPECT_EQ(speeds[31], 0) << "and no further";
  EXPECT_EQ(speeds[35], 0);
}

TEST_F(BixNormalsTest, StandCAndCrouchCPutOutTheirEffects) {
  Start(203);
  P1().x = 240.7;
  Run(9);
  EXPECT_TRUE(Effects(3).empty());
  Run(1);  // frame 3
  std::vector<EffectSlot> wave = Effects(3);
  ASSERT_EQ(wave.size(), 1u);
  EXPECT_EQ(wave[0].x, 295);
  EXPECT_EQ(wave[0].y, 0);
  EXPECT_EQ(wave[0].blendMode, 2);
  EXPECT_EQ(wave[0].layer, 1);
  EXPECT_EQ(wave[0].pendingSound, 255);
  EXPECT_EQ(voices, (std::vector<Request>{{10, 8}}));

  // Facing left, on frame 4, with its own sound.
  Start(206);
  P1().x = 400.7;
  P2().x = 240;
  P1().facing = -1;
  Run(12);
  EXPECT_TRUE(Effects(0).empty());
  Run(1);
  std::vector<EffectSlot> rise = Effects(0);
  ASSERT_EQ(rise.size(), 1u);
  EXPECT_EQ(rise[0].x, 330);
  EXPECT_EQ(rise[0].y, -10);
  EXPECT_EQ(rise[0].blendMode, 2);
  EXPECT_EQ(rise[0].layer, 1);
  EXPECT_EQ(rise[0].pendingSound, 1);
  EXPECT_TRUE(voices.empty());
}

TEST_F(BixNormalsTest, TheHopKicksUntilItComesDown) {
  Start(210);
  P1().vx = 3;
  Run(3);
  EXPECT_EQ(P1().vx, 0);
  Run(1);  // frame 1: the hop
  EXPECT_EQ(P1().vx, 1.4);
  EXPECT_DOUBLE_EQ(P1().vy, -1.5 + 0.08);
  EXPECT_EQ(P1().ay, 0.08);
  Run(3);  // frame 2: the kick
  EXPECT_EQ(ArmedTick(), 7);
  EXPECT_EQ(P1().power, 1015);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{7, 20}}));

  // Frame 4 holds while the hop is in the air; frame 5 comes on the ground.
  int held = 0;
  while (P1().frame <= 4 && driver.ticks < 200) {
    Run(1);
    if (P1().frame == 4) ++held;
    if (P1().frame == 5) {
      EXPECT_EQ(P1().y, 0) << driver.ticks;
    } else {
      ASSERT_LE(P1().frame, 4);
    }
  }
  EXPECT_GT(held, 3) << "frame 4 outlasts its three ticks";
  EXPECT_EQ(P1().frame, 5);
  Run(1);  // frame 5 stops it
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().ay, 0);
  const int rest = RunWhile(210);
  EXPECT_EQ(rest, 5);
  EXPECT_EQ(P1().action, kActionStand);
}

TEST_F(BixNormalsTest, TheDiveLandsInItsLandingWithTheShakeTwice) {
  Start(212, -100);
  P1().vx = 0.9;
  P1().vy = 1;
  P1().ay = 0.048;
  Run(1);
  EXPECT_EQ(P1().power, 1030);
  EXPECT_EQ(ArmedTick(), 1);
  EXPECT_EQ(P1().vx, 0.45);
  EXPECT_DOUBLE_EQ(P1().vy, 1.048);
  EXPECT_EQ(P1().ay, 0.07);
  EXPECT_EQ(soundEffects, (std::vector<Request>{{1, 20}}));
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vy, 1.118);
  // The two frames loop until the ground.
  const int flight = RunWhile(212);
  EXPECT_GT(flight, 6);
  const int landing = driver.ticks;
  EXPECT_EQ(P1().action, 214);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(context->shakeAmplitude, 3);
  ASSERT_EQ(Effects(3).size(), 1u);
  EXPECT_EQ(Effects(3)[0].pendingSound, 7);
  EXPECT_EQ(soundEffects.back(), (Request{landing, 7}));
  // The landing's first tick shakes and puts out the dust once more.
  context->shakeAmplitude = 0;
  Run(1);
  EXPECT_EQ(context->shakeAmplitude, 3);
  EXPECT_EQ(Effects(3).size(), 2u);
  EXPECT_EQ(RunWhile(214), 5);
  EXPECT_EQ(P1().action, kActionStandUp);

  // Down held: it ends crouched.
  Start(212, -2);
  P1().vy = 3;
  Run(1);
  EXPECT_EQ(P1().action, 214);
  RunWhile(214, 100, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouch);
}

TEST_F(BixNormalsTest, ADiveThatConnectsReboundsAndFalls) {
  for (const int32_t result : {kHitContact, kHitHit}) {
    SCOPED_TRACE(result);
    Start(212, -100);
    P1().vx = 0.9;
    P1().vy = 1;
    hitOutcome = result;
    Run(1);
    ASSERT_EQ(P1().hitResult, result);
    Run(1);
    EXPECT_EQ(P1().action, 213);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().ay, 0);
    Run(1);
    EXPECT_EQ(P1().vx, -1.0);
    EXPECT_EQ(P1().vy, -2.4);
    EXPECT_EQ(P1().ay, 0.042);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, -2.4 + 0.042);
    EXPECT_EQ(RunWhile(213), 4);
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().ay, 0.042) << "the fall keeps the rebound's gravity";
  }
}

TEST_F(BixNormalsTest, TheReboundDoesNotLandByItself) {
  SequenceDurations s = NormalSequences();
  s[213] = {40};  // 120 ticks: up and back down inside the frame
  Start(213, -1, s);
  Run(118);
  EXPECT_EQ(P1().action, 213);
  EXPECT_EQ(P1().y, 0);
  Run(2);
  EXPECT_EQ(P1().action, kActionFall);
}

TEST_F(BixNormalsTest, TheGlideCostsHeatToStartAndEveryTick) {
  Start(40, -200);
  P1().maxMode = 1;  // no heat comes back meanwhile
  P1().heat = 500;
  P1().vy = 0.6;
  Run(1);
  EXPECT_EQ(P1().heat, 399);
  EXPECT_DOUBLE_EQ(P1().vy, 0.3 + 0.03) << "a fall is braked once";
  Run(1);
  EXPECT_EQ(P1().heat, 398);
  EXPECT_DOUBLE_EQ(P1().vy, 0.36);
  // Round the loop: frame 0 comes again without a second charge.
  Run(10);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().heat, 388);
  // The glide sound on every pass through frame 2.
  EXPECT_EQ(soundEffects, (std::vector<Request>{{7, 17}}));
  Run(12);
  EXPECT_EQ(soundEffects.back(), (Request{19, 17}));

  // A rising start keeps its speed.
  Start(40, -200);
  P1().vy = -2;
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vy, -2 + 0.03);
}

TEST_F(BixNormalsTest, TheGlideGoesOnWithNoHeatLeft) {
  Start(40, -300);
  P1().heat = 50;
  Run(1);
  EXPECT_EQ(P1().heat, 0);
  EXPECT_EQ(P1().maxMode, 0);
  Run(100);
  EXPECT_EQ(P1().action, 40);
  EXPECT_EQ(P1().heat, 0);
}

TEST_F(BixNormalsTest, TheStickSteersTheGlideWithinItsBounds) {
  struct Case {
    uint8_t stick;
    int8_t facing;
    double vx;  // after long enough
  };
  for (const Case& c : {Case{kInputRight, 1, 1}, Case{kInputLeft, 1, -1}, Case{kInputLeft, -1, 1}}) {
    SCOPED_TRACE(testing::Message() << int{c.stick} << " facing " << int{c.facing});
    Start(40, -400);
    if (c.facing < 0) {
      P1().x = 400;
      P2().x = 240;
      P1().facing = -1;
    }
    Run(1, c.stick);
    EXPECT_DOUBLE_EQ(P1().vx, c.vx * 0.045);
    Run(40, c.stick);
    EXPECT_EQ(P1().vx, c.vx);
  }
  // Up lifts against the glide's gravity; nothing falls at most 1 per tick.
  Start(40, -400);
  Run(1, kInputUp);
  EXPECT_DOUBLE_EQ(P1().vy, 0.03 - 0.015);
  Run(60);
  EXPECT_EQ(P1().vy, 1);
  // A steep climb is capped.
  Start(40, -400);
  P1().vy = -5;
  Run(1);
  EXPECT_EQ(P1().vy, -3);
}

TEST_F(BixNormalsTest, DownEndsTheGlideAtOnce) {
  Start(40, -200);
  P1().vx = 0.5;
  Run(2);
  Run(1, kInputDown);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().frameTimer, 0);
}

TEST_F(BixNormalsTest, TheGlideLandsOnlyFromFrameThree) {
  // The body alone: touching down in the take-off frames lands nothing.
  Start(40, -1);
  P1().vy = 0.5;
  for (int t = 0; t < 8; ++t) {
    P1().ActionRun();
    P1().Move();
    P1().soundEffectRequest = kRequestNone;
  }
  EXPECT_EQ(P1().action, 40);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().frame, 2);
  P1().ActionRun();  // the step onto frame 3
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().soundEffectRequest, 9);

  // In a fight a glide brought down that early is on the ground in a free
  // state, and the ground control stands it up.
  Start(40, -1);
  P1().vy = 0.5;
  Run(5);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_TRUE(soundEffects.empty());

  // Later it lands like a jump.
  Start(40, -30);
  P1().vy = 1;
  const int airborne = RunWhile(40);
  EXPECT_GT(airborne, 9);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(soundEffects.back(), (Request{airborne, 9}));
}

// The normals against the placeholder data with the real hit resolution:
// the opponent guards by holding back (right, as it faces left) or is hit
// standing still.
class BixNormalsOnTheDataSet : public BixRig {
 protected:
  void SetUp() override {
    BixRig::SetUp();
    PlaceholderFighters();
    HitsResolved();
  }
  // Player 1 starts `id` 40 pixels from the opponent; the ticks until its
  // attack makes contact, the opponent guarding or not.
  void Strike(uint16_t id, bool guarded) {
    const uint8_t back = guarded ? kInputRight : 0;
    // Back held since long enough for a plain guard, not a just guard.
    driver.Hold(0, 40, back);
    P1().x = 300;
    P2().x = 340;
    Enter(P1(), id);
    while (P1().hitResult == 0 && P1().action == id && driver.ticks < 100) driver.Tick(TickInput{0, back});
  }
  // Up held until the move is left; the action it went to.
  uint16_t UpHeld(uint16_t id) {
    while (P1().action == id && driver.ticks < 200) driver.Tick(TickInput{kInputUp, 0});
    return P1().action;
  }
};

TEST_F(BixNormalsOnTheDataSet, AGuardedStandACanBeJumpedOutOf) {
  Strike(200, true);
  ASSERT_EQ(P1().hitResult, kHitContact);
  EXPECT_EQ(P2().action, kActionGuardStandFirst);
  EXPECT_EQ(UpHeld(200), kActionJumpUp);
}

TEST_F(BixNormalsOnTheDataSet, AFarBNeedsACleanHitToBeJumpedOutOf) {
  Strike(202, true);
  ASSERT_EQ(P1().hitResult, kHitContact);
  EXPECT_EQ(UpHeld(202), kActionStand);

  PlaceholderFighters();
  driver.ticks = 0;
  Strike(202, false);
  ASSERT_EQ(P1().hitResult, kHitHit);
  EXPECT_GE(P2().action, kActionHitFirst);
  EXPECT_EQ(UpHeld(202), kActionJumpUp);
}

}  // namespace
