// Gorwen's numbers for the shared states: the frame gorwen and the classes
// built on it (tilbor, hoskel, fendro, welta, cubrin) start from. A class of
// this frame writes its set as gorwen's plus what it changes:
//
//   constexpr MovementValues kMovement = [] {
//     MovementValues m = gorwen_frame::kMovement;
//     m.walkForwardVx = 0.8;
//     return m;
//   }();
//
// Gorwen's shared states run on the ground at a walk and a run: the run
// loops its last six frames, may brake only early in its loop, brakes into
// the stand-up and keeps its momentum (groundDashes 1) to the end, so a
// jump out of the run or its brake flies farther. The neutral jumps fall
// on at their end, the others play their last two frames again; the back
// step is a skid played out by count; the air dashes dive and then curve
// upward. The per-tick skeletons, the reactions, guards, bursts, heat
// releases and the shared sub-objects 495..499 are the kit's, with the
// values below.
#pragma once

#include "character/character_common.h"

namespace gorwen_frame {

inline constexpr MovementValues kMovement = [] {
  MovementValues m;
  m.walkForwardVx = 0.7;
  m.walkBackVx = -0.7;
  m.walkVoice = kRequestNone;

  // Every jump takes off on the first tick of frame 3 and falls from that
  // same tick; none lands before frame 4. Out of the run (groundDashes 1)
  // a jump keeps its facing, and the neutral and forward ones fly farther.
  m.jumpTakeoffFrame = 3;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  m.jumpVy = -2.9;
  m.jumpAy = 0.042;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.jumpLoopLast = 2;
  m.neutralJumpsFall = true;
  // The fall keeps its speed on touching down; the landing stops it and
  // ends in the stand.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStand;

  m.airJumpVy = -2.9;
  m.airJumpAy = 0.042;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  m.airJumpLoopLast = 2;

  // Alive, it gets up after 100 ticks in any frame of lying, and the
  // get-up ends in the stand-up.
  m.lyingWake = LyingWake::BeforeCountAnyFrame;
  m.getUpEnd = kActionStandUp;

  m.airRecoveryLoopLast = 2;

  m.powerBurstRiseFrame = 3;
  m.powerBurstFrame = 7;
  m.powerBurstFallFrame = 18;

  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 3;
  m.run.vx = 2.2;
  m.run.stepBackAtEnd = 6;
  m.run.minTicks = 60;
  m.run.maxTicks = 80;
  m.run.brakeBefore = 4;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;
  m.run.brakeEnd = kActionStandUp;
  m.run.brakeKeepsMomentum = true;

  m.backStep = BackStepFamily::Skid;
  m.airDashDives = true;

  // The air heat release plays its sequence once and flashes at once; the
  // air releases give their saved speed back as hundredths times 0.01.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::AtOnce;
  m.airReleaseTimesHundredth = true;
  m.airJustGuardTimesHundredth = true;

  // The hop back launches as frame 1 begins, loops 8 and 9 in the air and
  // lands on 10.
  m.hopBackFrame = 1;
  m.hopBackLandFrame = 10;
  m.hopBackLoopFirst = 8;
  m.hopBackLaunchAfterAdvance = true;

  m.resultPoseVx = 0.6;
  m.resultPoseAy = 0.035;

  // The states that spend the run's momentum.
  m.groundDashClearEvery.Add(kActionWalkForward, kActionWalkBack)
      .Add(kActionCrouch)
      .Add(kActionStandUp, kActionFall)
      .Add(kActionLanding)
      .Add(50, 58)
      .Add(72, 77)
      .Add(kActionLying)
      .Add(kActionAirRecoverToward, kActionAirRecoverAway)
      .Add(kActionBackStep);
  m.groundDashClearFirst.Add(kActionAirJumpUp, kActionAirJumpBack)
      .Add(150, 155)
      .Add(kActionHeatRelease, kActionJustGuardCrouch);
  m.defaultClearsGroundDashes = true;
  return m;
}();

}  // namespace gorwen_frame
