// Vut's states below 200: the walk and the jumps by stance, the run with its
// slide and the jumps out of it, the back step, the air dashes of the two
// stances, the airborne reactions' rising loop, the spin, the get-up hop,
// the heat releases, and the momentum flag the other states clear.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutStatesTest : public VutRig {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = VutDefaultSequences();
    s[163] = Frames(7);  // a loop of 21 ticks: it never wraps on tick 60 or 100
    // The get-up's middle frames outlast its hop.
    s[96] = {1, 1, 4, 4, 4, 4, 4, 1, 1};
    return s;
  }
  void SetUp() override {
    VutRig::SetUp();
    Fighters(Sequences());
  }
  // Player 1 in `id` at (x, y) facing right, the opponent far to the right.
  void Start(uint16_t id, double y = 0, int32_t stance = 0) {
    P1().stance = stance;
    ClassRigBase::Start(id, 200, y);
    P2().x = 450;
  }
  int Airtime(uint16_t jump, int32_t stance, double* peak) {
    Start(jump, 0, stance);
    int ticks = 0;
    *peak = 0;
    while (P1().action != kActionLanding && ticks < 1000) {
      Run(1);
      ++ticks;
      *peak = std::min(*peak, P1().y);
    }
    return ticks;
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutStatesChecks : public VutStatesTest {
 public:
  void TheWalkAndTheJumpsFollowTheStance();
  void TheRunSlidesOnItsSixtiethTickOrItsHundredthWithForwardHeld();
  void TheRunSlidesOneTickLaterWhenItsSequenceWrapsOnTheSixtiethTick();
  void TheSlideStopsAfterTwentyNineTicksKeepingTheMomentumUntilThen();
  void AJumpOutOfTheRunKeepsItsSpeedAndItsFacing();
  void TheBackStepHopsAtFrameThreeAndLoopsItsAirFramesUntilItLands();
  void AirDashesByStance();
  void AirborneReactionsLoopTheirRisingFramesWhileTheyRiseFast();
  void LaunchesAtAWallBounceFromTheirSecondFrame();
  void TheSpinTurnsEightTimesBeforeItsKnockback();
  void TheGetUpIsASmallHop();
  void TheAirHeatReleaseGivesBackItsEntrySpeedInHundredths();
  void TheHeatReleaseEndsABackdropAndTheMomentum();
  void TheMomentumFlagIsClearedOutsideTheRunAndTheJumps();
  void TheHopBackLandsIntoFrameSeven();
  void TheFallLandsWithItsSpeedAndTheLandingStopsIt();
};

void VutStatesChecks::TheWalkAndTheJumpsFollowTheStance() {
  for (int32_t stance : {0, 1}) {
    SCOPED_TRACE(stance);
    Start(kActionStand, 0, stance);
    P1().groundDashes = 1;
    Run(3, kInputRight);
    EXPECT_EQ(P1().action, kActionWalkForward);
    EXPECT_DOUBLE_EQ(P1().vx, stance == 0 ? 0.7 : 0.5);
    EXPECT_EQ(P1().groundDashes, 0);
    Run(3, kInputLeft);
    EXPECT_EQ(P1().action, kActionWalkBack);
    EXPECT_DOUBLE_EQ(P1().vx, stance == 0 ? -0.7 : -0.5);
    EXPECT_TRUE(voices.empty()) << "no footsteps";

    // The launch comes at the first tick of frame 3 (tick 10), with no
    // voice; the take-off frames never land.
    Start(kActionJumpForward, 0, stance);
    Run(9);
    EXPECT_EQ(P1().y, 0);
    Run(1);
    EXPECT_EQ(P1().frame, 3);
    EXPECT_DOUBLE_EQ(P1().vy, stance == 0 ? -3.0 : -2.0);
    EXPECT_DOUBLE_EQ(P1().ay, stance == 0 ? 0.045 : 0.02);
    EXPECT_DOUBLE_EQ(P1().vx, 0.7);
    EXPECT_TRUE(voices.empty());
  }
  // About the same height, reached more slowly in stance 1.
  double peak0 = 0, peak1 = 0;
  const int air0 = Airtime(kActionJumpUp, 0, &peak0);
  const int air1 = Airtime(kActionJumpUp, 1, &peak1);
  // Gravity starts after the launch frame, which lasts three ticks here.
  EXPECT_NEAR(peak0, -107.5, 0.5);
  EXPECT_NEAR(peak1, -105, 0.5);
  EXPECT_EQ(air0 - 9, 139);
  EXPECT_EQ(air1 - 9, 205);
  // The air jump has the stance's values too.
  for (int32_t stance : {0, 1}) {
    Start(kActionAirJumpBack, -80, stance);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vy, (stance == 0 ? -3.0 : -2.0) + (stance == 0 ? 0.045 : 0.02));
    EXPECT_DOUBLE_EQ(P1().vx, -0.7);
  }
}

void VutStatesChecks::TheRunSlidesOnItsSixtiethTickOrItsHundredthWithForwardHeld() {
  Start(kActionForwardDash);
  EXPECT_EQ(RunWhile(kActionForwardDash), 60);
  EXPECT_EQ(P1().action, 178);
  EXPECT_EQ(P1().groundDashes, 1);
  Start(kActionForwardDash);
  EXPECT_EQ(RunWhile(kActionForwardDash, 2000, kInputRight), 100);
  // Forward let go after tick 60 slides at once.
  Start(kActionForwardDash);
  Run(70, kInputRight);
  EXPECT_EQ(P1().action, kActionForwardDash);
  Run(1);
  EXPECT_EQ(P1().action, 178);
  // While it runs: 1.7 a tick, the momentum flag set every tick.
  Start(kActionForwardDash);
  Run(5);
  EXPECT_DOUBLE_EQ(P1().vx, 1.7);
  EXPECT_EQ(P1().groundDashes, 1);
  EXPECT_DOUBLE_EQ(P1().x, 200 + 5 * 1.7);
}

void VutStatesChecks::TheRunSlidesOneTickLaterWhenItsSequenceWrapsOnTheSixtiethTick() {
  SequenceDurations s = Sequences();
  s[163] = Frames(4);  // 12 ticks: it wraps on tick 60
  Fighters(s);
  Start(kActionForwardDash);
  EXPECT_EQ(RunWhile(kActionForwardDash), 61);
}

void VutStatesChecks::TheSlideStopsAfterTwentyNineTicksKeepingTheMomentumUntilThen() {
  Start(kActionForwardDash);
  RunWhile(kActionForwardDash);
  int ticks = 0;
  while (P1().action == 178) {
    EXPECT_EQ(P1().groundDashes, 1) << ticks;
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 29);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().groundDashes, 0);
  EXPECT_EQ(P1().vx, 0);
}

void VutStatesChecks::AJumpOutOfTheRunKeepsItsSpeedAndItsFacing() {
  struct Case {
    uint8_t stick;
    uint16_t jump;
    double vx;
  } cases[] = {
      {kInputUp | kInputRight, kActionJumpForward, 1.1},
      {kInputUp, kActionJumpUp, 0.4},
      {kInputUp | kInputLeft, kActionJumpBack, -0.7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.jump);
    Start(kActionForwardDash);
    Run(10);
    // The opponent is now behind: the jump still does not turn.
    P2().x = 100;
    Run(1, k.stick);
    EXPECT_EQ(P1().action, k.jump);
    EXPECT_EQ(P1().facing, 1);
    Run(10);
    EXPECT_EQ(P1().frame, 3);
    EXPECT_DOUBLE_EQ(P1().vx, k.vx);
    EXPECT_EQ(P1().facing, 1);
    EXPECT_EQ(P1().groundDashes, k.jump == kActionJumpBack ? 1 : 0);
  }
  // Up in the run's first frame does nothing; from the slide it jumps too.
  Start(kActionForwardDash);
  Run(1, kInputUp);
  EXPECT_EQ(P1().action, kActionForwardDash);
  Start(kActionForwardDash);
  RunWhile(kActionForwardDash);
  Run(3);
  Run(1, kInputUp | kInputRight);
  EXPECT_EQ(P1().action, kActionJumpForward);
}

void VutStatesChecks::TheBackStepHopsAtFrameThreeAndLoopsItsAirFramesUntilItLands() {
  Start(kActionBackStep);
  P1().groundDashes = 1;
  Run(1);
  EXPECT_EQ(P1().groundDashes, 0);
  Run(8);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_DOUBLE_EQ(P1().vx, -2.0);
  EXPECT_EQ(VoicesHere(), (std::vector<Request>{{9, 1}}));
  std::set<int> airFrames;
  int ticks = 9;
  while (P1().y < 0 || P1().frame < 7) {
    if (P1().y < 0) airFrames.insert(P1().frame);
    Run(1);
    ASSERT_LT(++ticks, 400);
  }
  EXPECT_EQ(airFrames, (std::set<int>{3, 4, 5, 6}));
  EXPECT_GT(ticks, 9 + 60);  // the hop outlasts frames 5 and 6 many times over
  EXPECT_EQ(P1().vx, 0);
  RunWhile(kActionBackStep);
  EXPECT_EQ(P1().action, kActionStand);
}

void VutStatesChecks::AirDashesByStance() {
  // Stance 0 starts at frame 3: level at 1.8, one sound.
  Start(kActionAirDashForward, -100, 0);
  P1().frame = 3;
  EXPECT_EQ(RunWhile(kActionAirDashForward), 48);
  EXPECT_EQ(P1().action, kActionFall);
  EXPECT_DOUBLE_EQ(P1().vx, 0.9);
  EXPECT_DOUBLE_EQ(P1().ay, 0.03);
  EXPECT_DOUBLE_EQ(P1().y, -100);
  EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 20}}));
  // Stance 1 starts at frame 0: it drifts up and renews at every pass
  // through frame 0 (every nine ticks).
  Start(kActionAirDashForward, -100, 1);
  Run(20);
  EXPECT_DOUBLE_EQ(P1().vx, 1.2);
  EXPECT_DOUBLE_EQ(P1().vy, -0.4);
  EXPECT_NEAR(P1().y, -108, 1e-9);
  EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 20}, {10, 20}, {19, 20}}));
  // Held, 120 ticks; back dashes likewise with back held.
  Start(kActionAirDashForward, -100, 1);
  EXPECT_EQ(RunWhile(kActionAirDashForward, 2000, kInputRight), 120);
  Start(kActionAirDashBack, -100, 0);
  P1().frame = 3;
  EXPECT_EQ(RunWhile(kActionAirDashBack, 2000, kInputLeft), 120);
  EXPECT_DOUBLE_EQ(P1().vx, -0.9);
  Start(kActionAirDashBack, -100, 0);
  P1().frame = 3;
  EXPECT_EQ(RunWhile(kActionAirDashBack, 2000, kInputRight), 48);
  // Turned round by the exit, the drift keeps its direction on the screen.
  Start(kActionAirDashForward, -100, 0);
  P1().frame = 3;
  Run(47);
  P2().x = 100;
  Run(1);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_DOUBLE_EQ(P1().vx, -0.9);
}

void VutStatesChecks::AirborneReactionsLoopTheirRisingFramesWhileTheyRiseFast() {
  struct Case {
    uint16_t id;
    double vy;  // at entry
    double knockbackY;
    double startVy;
  } cases[] = {
      {59, 0, -5, -2.0},  {64, 0, -5, -2.0},   {60, 0, -5, -4.0}, {65, 0, -3, -3.0},  {61, 0, -9, -6.0},
      {59, 0, -0.2, -0.5}, {62, 2, -3, -1.5},  {66, 0, -9, -9.0}, {63, 4, -1, -1.0},  {71, 4, -7, -7.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, -50);
    P1().x = 320;  // away from the walls for the whole flight
    P1().vy = k.vy;
    P1().knockbackX = -0.2;
    P1().knockbackY = k.knockbackY;
    P1().landingVariant = 0;
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, -0.2);
    EXPECT_DOUBLE_EQ(P1().vy, k.startVy + (k.id == 71 ? 0.072 : 0.032));
    // The frames shown while rising faster than 0.5 a tick stay in 3..10;
    // afterwards 11 and on, the last two looping.
    std::set<int> rising, after;
    int ticks = 0;
    while (P1().action == k.id) {
      if (P1().vy < -0.5 - 0.072) rising.insert(P1().frame);
      if (P1().frame >= 11) after.insert(P1().frame);
      Run(1);
      ASSERT_LT(++ticks, 2000);
    }
    for (int f : rising) EXPECT_LE(f, 10) << f;
    if (k.startVy < -2) {
      EXPECT_EQ(after, (std::set<int>{11, 12, 13}));
    }
    EXPECT_EQ(P1().action, kActionGroundHit);
    EXPECT_EQ(P1().y, 0);
  }
  // Landing with the variant set.
  Start(63, -5);
  P1().knockbackY = 1.0;
  P1().landingVariant = 1;
  Run(12);
  RunWhile(63);
  EXPECT_EQ(P1().action, kActionGroundHitVariant);
}

void VutStatesChecks::LaunchesAtAWallBounceFromTheirSecondFrame() {
  for (uint16_t id : {64, 67, 60}) {
    Start(id, -60);
    P1().x = 20;
    P1().knockbackY = -3;
    Run(3);
    EXPECT_EQ(P1().action, id) << "frame 0 stays";
    Run(1);
    EXPECT_EQ(P1().action, id == 60 ? 60 : kActionWallBounce) << id;
  }
}

void VutStatesChecks::TheSpinTurnsEightTimesBeforeItsKnockback() {
  Start(kActionSpin, -20);
  P1().knockbackX = -2;
  P1().knockbackY = -3;
  P1().power = 0;
  Run(95);
  EXPECT_LT(P1().frame, 4);
  EXPECT_DOUBLE_EQ(P1().vy, -0.45);
  EXPECT_EQ(P1().power, 30);
  EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 30}}));
  Run(1);
  EXPECT_EQ(P1().frame, 4);
  Run(1);
  EXPECT_DOUBLE_EQ(P1().vx, -2);
  EXPECT_DOUBLE_EQ(P1().vy, -3 + 0.032);
  RunWhile(kActionSpin);
  EXPECT_EQ(P1().action, kActionGroundHit);
}

void VutStatesChecks::TheGetUpIsASmallHop() {
  Start(kActionGetUp);
  Run(2);
  EXPECT_EQ(P1().vy, 0);
  Run(1);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_DOUBLE_EQ(P1().vy, -1.0);
  double peak = 0;
  int ticks = 3;
  while (P1().frame < 7) {
    Run(1);
    peak = std::min(peak, P1().y);
    ASSERT_LT(++ticks, 200);
  }
  // Down from a hop of about 12 pixels, straight into frame 7.
  EXPECT_NEAR(peak, -12.5, 1);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vy, 0);
  RunWhile(kActionGetUp);
  EXPECT_EQ(P1().action, kActionStand);
  // Down held: the crouch.
  Start(kActionGetUp);
  RunWhile(kActionGetUp, 2000, kInputDown);
  EXPECT_EQ(P1().action, kActionCrouch);
}

void VutStatesChecks::TheAirHeatReleaseGivesBackItsEntrySpeedInHundredths() {
  for (double ay : {0.0, 0.02}) {
    Start(kActionHeatReleaseAir, -80);
    // Counts of hundredths (115, -255) whose times-0.01 and divided-by-100
    // values differ in the last place: the fall gets the former.
    P1().vx = 1.1567;
    P1().vy = -2.5512;
    P1().ay = ay;
    P1().heat = 700;
    context->EffectSlotsClear();
    Run(1);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_LT(P1().heat, 1) << "the release empties it";
    EXPECT_EQ(P1().freezeOpponent, 89);
    EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 18}}));
    EXPECT_EQ(Effects(1).size(), 1u);
    const int ticks = RunWhile(kActionHeatReleaseAir);
    EXPECT_EQ(ticks, 11) << "played once";
    EXPECT_EQ(P1().action, kActionFall);
    EXPECT_EQ(P1().vy, -255 * 0.01);
    EXPECT_EQ(P1().vx, 115 * 0.01);
    EXPECT_DOUBLE_EQ(P1().ay, ay == 0 ? 0.035 : ay);
  }
}

void VutStatesChecks::TheHeatReleaseEndsABackdropAndTheMomentum() {
  Start(kActionHeatRelease);
  P1().groundDashes = 1;
  P1().heat = 600;
  context->BackdropTimerSet(15);
  Run(1);
  EXPECT_EQ(context->backdropTimer, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  EXPECT_LT(P1().heat, 1);
  EXPECT_EQ(P1().freezeOpponent, 89);
}

void VutStatesChecks::TheMomentumFlagIsClearedOutsideTheRunAndTheJumps() {
  struct Case {
    uint16_t id;
    double y;
    int ticks;  // the flag is 0 after this many ticks
  } cases[] = {
      {kActionStand, 0, 1},  {kActionCrouch, 0, 1}, {kActionStandUp, 0, 1}, {kActionFall, -50, 1},
      {kActionLanding, 0, 1}, {52, 0, 1},            {74, 0, 1},             {kActionLying, 0, 1},
      {150, 0, 1},           {158, -60, 1},          {168, 0, 1},            {200, 0, 1},
      {270, 0, 1},           {250, 0, 1},            {22, 0, 1},             {120, 0, 1},
  };
  for (const Case& k : cases) {
    Start(k.id, k.y);
    P1().groundDashes = 1;
    P1().vx = 0;
    Run(k.ticks);
    EXPECT_EQ(P1().groundDashes, 0) << k.id;
  }
}

void VutStatesChecks::TheHopBackLandsIntoFrameSeven() {
  Start(kActionHopBack);
  Run(9);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_DOUBLE_EQ(P1().vx, -0.5);
  EXPECT_EQ(VoicesHere(), (std::vector<Request>{{9, 1}}));
  RunWhile(kActionHopBack);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().y, 0);
  // One landing sound.
  ASSERT_EQ(soundEffects.size(), 1u);
  EXPECT_EQ(soundEffects[0].id, 9);
}

void VutStatesChecks::TheFallLandsWithItsSpeedAndTheLandingStopsIt() {
  Start(kActionFall, -1.5);
  P1().vx = 0.9;
  P1().vy = 2.0;
  Run(1);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_DOUBLE_EQ(P1().vx, 0.9);
  EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 9}}));
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  // Its own end: the crouch while down is held (the body alone; with the
  // stick the ground control would crouch first).
  P1().stickY = 1;
  for (int i = 0; i < 20 && P1().action == kActionLanding; ++i) P1().ActionRun();
  EXPECT_EQ(P1().action, kActionCrouch);
}

// --- The test cases ---

TEST(VutStates, TheWalkAndTheJumps) {
  EachOnItsOwnFixture<VutStatesChecks>({
      {"the walk and the jumps follow the stance",
       &VutStatesChecks::TheWalkAndTheJumpsFollowTheStance},
      {"a jump out of the run keeps its speed and its facing",
       &VutStatesChecks::AJumpOutOfTheRunKeepsItsSpeedAndItsFacing},
  });
}

TEST(VutStates, TheRunAndItsSlide) {
  EachOnItsOwnFixture<VutStatesChecks>({
      {"the run slides on its sixtieth tick or its hundredth with forward held",
       &VutStatesChecks::TheRunSlidesOnItsSixtiethTickOrItsHundredthWithForwardHeld},
      {"the run slides one tick later when its sequence wraps on the sixtieth tick",
       &VutStatesChecks::TheRunSlidesOneTickLaterWhenItsSequenceWrapsOnTheSixtiethTick},
      {"the slide stops after twenty nine ticks keeping the momentum until then",
       &VutStatesChecks::TheSlideStopsAfterTwentyNineTicksKeepingTheMomentumUntilThen},
      {"the momentum flag is cleared outside the run and the jumps",
       &VutStatesChecks::TheMomentumFlagIsClearedOutsideTheRunAndTheJumps},
  });
}

TEST(VutStates, HopsAndAirDashes) {
  EachOnItsOwnFixture<VutStatesChecks>({
      {"the back step hops at frame three and loops its air frames until it lands",
       &VutStatesChecks::TheBackStepHopsAtFrameThreeAndLoopsItsAirFramesUntilItLands},
      {"the hop back lands into frame seven",
       &VutStatesChecks::TheHopBackLandsIntoFrameSeven},
      {"the get up is a small hop",
       &VutStatesChecks::TheGetUpIsASmallHop},
      {"air dashes by stance",
       &VutStatesChecks::AirDashesByStance},
  });
}

TEST(VutStates, Reactions) {
  EachOnItsOwnFixture<VutStatesChecks>({
      {"airborne reactions loop their rising frames while they rise fast",
       &VutStatesChecks::AirborneReactionsLoopTheirRisingFramesWhileTheyRiseFast},
      {"launches at a wall bounce from their second frame",
       &VutStatesChecks::LaunchesAtAWallBounceFromTheirSecondFrame},
      {"the spin turns eight times before its knockback",
       &VutStatesChecks::TheSpinTurnsEightTimesBeforeItsKnockback},
      {"the fall lands with its speed and the landing stops it",
       &VutStatesChecks::TheFallLandsWithItsSpeedAndTheLandingStopsIt},
  });
}

TEST(VutStates, TheHeatRelease) {
  EachOnItsOwnFixture<VutStatesChecks>({
      {"the air heat release gives back its entry speed in hundredths",
       &VutStatesChecks::TheAirHeatReleaseGivesBackItsEntrySpeedInHundredths},
      {"the heat release ends a backdrop and the momentum",
       &VutStatesChecks::TheHeatReleaseEndsABackdropAndTheMomentum},
  });
}

}  // namespace
