// Vut's normals and dash attacks: the strike of each (power, swing sound,
// hits) and how it ends, the run's momentum a ground normal keeps, the jump
// cancels, the multi-hit loops, the sweep, the lunge and the dive with its
// landing that counts as a hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutNormalsTest : public VutRig {
 protected:
  void SetUp() override {
    VutRig::SetUp();
    Fighters();
  }
  // Player 1 in `id` at (x, y) facing right, the opponent 150 in front.
  void Start(uint16_t id, double y = 0, int32_t stance = 0) {
    P1().stance = stance;
    P1().airActions = 0;
    ClassRigBase::Start(id, 200, y);
    P2().x = 350;
  }
  // Runs player 1's body alone for n ticks, the input fields as they stand.
  void Body(int n) {
    for (int i = 0; i < n; ++i) P1().ActionRun();
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutNormalsChecks : public VutNormalsTest {
 public:
  void EachNormalStrikesOnItsFrameAndEndsAsItShould();
  void AGroundNormalKeepsTheRunsSpeedOnlyWhileTheMomentumLasts();
  void JumpCancelsFollowTheHitResultEachMoveAsksFor();
  void OnlyTheStanceOneAirNormalsTurnToTheOpponentBeforeAnAirJump();
  void MultiHitNormalsRepeatTheirFrames();
  void TheLungeAndTheDashAttacksSlowDown();
  void TheDiveSpeedsUpAndItsLandingCountsAsAHit();
};

void VutNormalsChecks::EachNormalStrikesOnItsFrameAndEndsAsItShould() {
  enum End { kStand, kStandFacing, kCrouch, kFall };
  struct Case {
    uint16_t id;
    bool air;
    int strikeFrame;
    int16_t power;
    int sound;
    int16_t hits;
    End end;
  } cases[] = {
      {200, false, 2, 5, 21, 1, kStandFacing},  {201, false, 1, 15, 20, 1, kStandFacing},
      {202, false, 2, 15, 20, 1, kStandFacing}, {203, false, 3, 35, 20, 1, kStandFacing},
      {204, false, 1, 5, 21, 1, kStandFacing},  {205, false, 2, 13, 20, 99, kStandFacing},
      {206, false, 2, 25, 20, 1, kCrouch},      {210, false, 2, 5, 21, 1, kStandFacing},
      {211, false, 1, 15, 20, 1, kStandFacing}, {212, false, 2, 15, 20, 1, kStandFacing},
      {213, false, 3, 35, 20, 1, kStandFacing}, {228, false, 4, 15, 20, 1, kStandFacing},
      {214, false, 1, 5, 21, 1, kStandFacing},  {215, false, 2, 13, 20, 1, kStandFacing},
      {216, false, 2, 25, 20, 7, kStandFacing}, {225, false, 3, 15, 20, 1, kStand},
      {207, true, 1, 5, 21, 1, kFall},          {208, true, 1, 13, 20, 1, kFall},
      {209, true, 2, 30, 20, 3, kFall},         {217, true, 1, 5, 21, 1, kFall},
      {218, true, 1, 13, 20, 1, kFall},         {219, true, 2, 30, 20, 1, kFall},
      {227, true, 1, 5, 21, 1, kFall},          {229, true, 2, 30, 20, 1, kFall},
      {230, false, 1, 5, 21, 1, kStand},        {231, false, 1, 10, 20, 1, kStand},
      {232, false, 1, 10, 20, 1, kStand},       {233, false, 1, 5, 21, 1, kCrouch},
      {234, false, 0, 13, 20, 1, kStandFacing}, {236, false, 1, 5, 21, 1, kCrouch},
      {237, false, 1, 10, 20, 1, kStand},       {238, false, 1, 10, 20, 1, kStand},
      {239, false, 1, 5, 21, 1, kCrouch},       {240, false, 1, 10, 20, 1, kCrouch},
      {241, false, 2, 25, 20, 7, kCrouch},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, k.air ? -300 : 0);
    if (k.id >= 230) P1().vx = 1.7;
    // The strike: on the first tick of its frame (three ticks a frame).
    const int strike = 3 * k.strikeFrame + 1;
    Body(strike - 1);
    EXPECT_EQ(P1().power, 0);
    Body(1);
    EXPECT_EQ(P1().power, k.power);
    EXPECT_EQ(P1().hitsLeft, k.hits);
    EXPECT_EQ(P1().soundEffectRequest, k.sound);
    // The end, with the opponent now behind.
    P2().x = 100;
    for (int i = 0; i < 400 && P1().action == k.id; ++i) P1().ActionRun();
    switch (k.end) {
      case kStand:
        EXPECT_EQ(P1().action, kActionStand);
        EXPECT_EQ(P1().facing, 1);
        break;
      case kStandFacing:
        EXPECT_EQ(P1().action, kActionStand);
        EXPECT_EQ(P1().facing, -1);
        break;
      case kCrouch: EXPECT_EQ(P1().action, kActionCrouch); break;
      case kFall: EXPECT_EQ(P1().action, kActionFall); break;
    }
  }
  // The crouching ones crouch when down is held.
  for (uint16_t id : {204, 205, 214, 215, 216, 225, 234}) {
    Start(id);
    P1().stickY = 1;
    for (int i = 0; i < 400 && P1().action == id; ++i) P1().ActionRun();
    EXPECT_EQ(P1().action, kActionCrouch) << id;
  }
}

void VutNormalsChecks::AGroundNormalKeepsTheRunsSpeedOnlyWhileTheMomentumLasts() {
  // Out of the slide: the C slides on and slows by 0.06 a tick.
  Start(203);
  P1().vx = 1.0;
  P1().groundDashes = 1;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.94);
  EXPECT_EQ(P1().groundDashes, 1);
  // The slowing is tested before it is taken, so the last step goes a
  // hair past zero; the next tick stops it and ends the momentum.
  Body(16);
  EXPECT_NEAR(P1().vx, -0.02, 1e-9);
  EXPECT_EQ(P1().groundDashes, 1);
  Body(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  // The far B slows by 0.03.
  Start(202);
  P1().vx = 1.0;
  P1().groundDashes = 1;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.97);
  // From standing the move stays in place.
  Start(203);
  P1().vx = 1.0;
  Body(1);
  EXPECT_EQ(P1().vx, 0);
  // 216 slows by 0.04 whatever the flag says, once it moves.
  Start(216);
  P1().vx = 1.0;
  P1().groundDashes = 2;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.96);
  // The sweep adds 1.7 to what is left at its frame 2.
  Start(206);
  P1().vx = 0.5;
  P1().groundDashes = 1;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.465);
  EXPECT_EQ(P1().groundDashes, 0);
  Body(5);
  const double before = P1().vx;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, before + 1.7 - 0.035);
}

void VutNormalsChecks::JumpCancelsFollowTheHitResultEachMoveAsksFor() {
  struct Case {
    uint16_t id;
    int32_t hitResult;
    bool jumps;
  } cases[] = {
      {200, 2, true}, {200, 3, true}, {202, 2, false}, {202, 3, true}, {213, 3, false},
      {231, 3, true}, {231, 2, false}, {212, 3, false}, {210, 2, true},
  };
  for (const Case& k : cases) {
    Start(k.id);
    Body(3);  // past frame 0
    P1().hitResult = k.hitResult;
    P1().stickY = -1;
    P1().stickX = 1;
    Body(1);
    EXPECT_EQ(P1().action, k.jumps ? uint16_t{kActionJumpForward} : k.id) << k.id << " " << k.hitResult;
    P1().stickY = 0;
    P1().stickX = 0;
  }
  // Not on frame 0.
  Start(200);
  P1().hitResult = 3;
  P1().stickY = -1;
  Body(1);
  EXPECT_EQ(P1().action, 200);
}

void VutNormalsChecks::OnlyTheStanceOneAirNormalsTurnToTheOpponentBeforeAnAirJump() {
  for (uint16_t id : {208, 218}) {
    Start(id, -100, id == 208 ? 0 : 1);
    P2().x = 100;  // behind
    Body(3);
    P1().hitResult = 2;
    P1().stickY = -1;
    P1().stickX = -1;  // toward the opponent on the screen
    Body(1);
    if (id == 208) {
      EXPECT_EQ(P1().facing, 1);
      EXPECT_EQ(P1().action, kActionAirJumpBack);
    } else {
      EXPECT_EQ(P1().facing, -1);
      EXPECT_EQ(P1().action, kActionAirJumpForward);
    }
    EXPECT_EQ(P1().airActions, 1);
  }
  // One air jump per jump; 227 needs a hit.
  Start(207, -100);
  P1().airActions = 1;
  Body(3);
  P1().hitResult = 3;
  P1().stickY = -1;
  Body(1);
  EXPECT_EQ(P1().action, 207);
  Start(227, -100, 1);
  Body(3);
  P1().hitResult = 2;
  P1().stickY = -1;
  Body(1);
  EXPECT_EQ(P1().action, 227);
}

void VutNormalsChecks::MultiHitNormalsRepeatTheirFrames() {
  struct Case {
    uint16_t id;
    bool air;
    int first;  // the two frames that repeat
    int passes;
  } cases[] = {{205, false, 3, 4}, {216, false, 7, 2}, {209, true, 4, 2}, {241, false, 7, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    SequenceDurations s = VutDefaultSequences();
    s[k.id] = Frames(11);
    Fighters(s);
    Start(k.id, k.air ? -300 : 0);
    int entries = 0;
    uint16_t last = 0xFFFF;
    int connected = 0;
    for (int i = 0; i < 400 && P1().action == k.id; ++i) {
      if (P1().frame == k.first && last != k.first) ++entries;
      last = P1().frame;
      // Each pass may connect anew: a hit is cleared by the next frame.
      if (P1().frameTimer == 1 && P1().frame == k.first && P1().hitsLeft > 0) {
        P1().hitResult = 3;
        ++connected;
      }
      P1().ActionRun();
      if (P1().frame == k.first + 1 && P1().frameTimer == 0) {
        EXPECT_EQ(P1().hitResult, 0);
      }
    }
    EXPECT_EQ(entries, k.passes);
    EXPECT_EQ(connected, k.passes);
  }
}

void VutNormalsChecks::TheLungeAndTheDashAttacksSlowDown() {
  Start(225);
  Body(9);
  EXPECT_EQ(P1().vx, 0);
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 1.95);
  P1().hitResult = 3;
  Body(3);
  EXPECT_EQ(P1().hitResult, 3) << "the lunge keeps its hit result";
  // A dash attack from the run's 1.7: 0.032 a tick.
  Start(230);
  P1().vx = 1.7;
  P1().groundDashes = 1;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 1.668);
  EXPECT_EQ(P1().groundDashes, 0);
  // The dash sweep pushes again at frame 2, by 2.3, slowing by 0.03.
  Start(235);
  P1().vx = 1.7;
  Body(6);
  EXPECT_NEAR(P1().vx, 1.7 - 6 * 0.03, 1e-9);
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 2.27);
  EXPECT_EQ(P1().soundEffectRequest, 21);
  EXPECT_EQ(P1().power, 0) << "no power for the dash sweep";
}

void VutNormalsChecks::TheDiveSpeedsUpAndItsLandingCountsAsAHit() {
  Start(223, -60);
  P1().vx = 0.5;
  P1().vy = -1;
  P1().ay = 0.045;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().ay, 0);
  Run(5);
  // The frame-2 dive starts on the tick frame 2 comes, and speeds up at once.
  EXPECT_EQ(P1().frame, 2);
  EXPECT_DOUBLE_EQ(P1().vx, 1.035);
  EXPECT_DOUBLE_EQ(P1().vy, 1.035);
  EXPECT_EQ(P1().power, 20);
  EXPECT_EQ(P1().hitsLeft, 1);
  EXPECT_EQ(VoicesHere(), (std::vector<Request>{{6, 3}}));
  const int ticks = RunWhile(223);
  EXPECT_EQ(P1().action, 224);
  EXPECT_EQ(P1().y, 0);
  EXPECT_GT(ticks, 10);
  const double landing = P1().vx;
  Run(1);
  EXPECT_EQ(P1().hitResult, 3);
  EXPECT_DOUBLE_EQ(P1().vx, landing - 0.08);
}

// --- The test cases ---

TEST(VutNormals, StrikesAndCancels) {
  EachOnItsOwnFixture<VutNormalsChecks>({
      {"each normal strikes on its frame and ends as it should",
       &VutNormalsChecks::EachNormalStrikesOnItsFrameAndEndsAsItShould},
      {"multi hit normals repeat their frames",
       &VutNormalsChecks::MultiHitNormalsRepeatTheirFrames},
      {"jump cancels follow the hit result each move asks for",
       &VutNormalsChecks::JumpCancelsFollowTheHitResultEachMoveAsksFor},
  });
}

TEST(VutNormals, Motion) {
  EachOnItsOwnFixture<VutNormalsChecks>({
      {"a ground normal keeps the runs speed only while the momentum lasts",
       &VutNormalsChecks::AGroundNormalKeepsTheRunsSpeedOnlyWhileTheMomentumLasts},
      {"the lunge and the dash attacks slow down",
       &VutNormalsChecks::TheLungeAndTheDashAttacksSlowDown},
      {"the dive speeds up and its landing counts as a hit",
       &VutNormalsChecks::TheDiveSpeedsUpAndItsLandingCountsAsAHit},
      {"only the stance one air normals turn to the opponent before an air jump",
       &VutNormalsChecks::OnlyTheStanceOneAirNormalsTurnToTheOpponentBeforeAnAirJump},
  });
}

}  // namespace
