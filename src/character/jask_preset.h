// The shared states as jask plays them, and what jask shares with the
// classes built on its design (trovel, EXtilbor, nuspa, fendroB, yalde and
// lunket): a class of that family writes its values as jask's plus the keys
// it changes, and lists its own differences on the value set that comes out.
//
//   constexpr MovementValues TrovelMovement() {
//     jask_preset::Parameters p;        // jask's numbers
//     p.jumpGravity = 0.042;            // the class's own
//     p.jumpVelocityY = -2.7;
//     MovementValues m = jask_preset::Movement(p);
//     m.landingEnd = kActionStandUp;    // a difference of its own
//     return m;
//   }
//
// Everything not in Parameters is the same for the whole family (the
// reactions, guards, bursts, releases and just guards, the sub-objects
// 495..499); a class that plays a state otherwise changes the switch in the
// set or plays the id in its own ActionBody.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "character/sound_ids.h"

namespace jask_preset {

// The numbers in which the family's classes differ, under the names they go
// by, with jask's values.
struct Parameters {
  double walkForwardSpeed = 0.6;
  double walkBackSpeed = 0.6;  // applied backward
  // The ground jumps set their speeds on the first tick of this frame and
  // fall only on later frames; no jump or air jump lands before
  // jumpLandingFrame.
  uint16_t jumpTakeoffFrame = 2;
  double jumpGravity = 0.025;
  double jumpVelocityY = -2.2;
  double jumpForwardSpeed = 0.7;
  double jumpBackSpeed = 0.7;  // applied backward
  // The neutral and forward jumps taken out of the dash.
  double dashJumpUpSpeed = 0.3;
  double dashJumpForwardSpeed = 1.1;
  uint16_t jumpLandingFrame = 4;
  double airJumpGravity = 0.025;
  double airJumpVelocityY = -2.2;
  double airJumpForwardSpeed = 0.7;
  double airJumpBackSpeed = 0.7;  // applied backward
  // The dash 163 and its brake 178.
  uint8_t dashAfterimage = 3;
  uint16_t dashSpeedFrame = 4;
  double dashSpeed = 1.5;
  uint16_t dashLoopFrames = 3;  // stepped back when its sequence ends
  int32_t dashMinTicks = 60;    // released
  int32_t dashMaxTicks = 80;    // held forward
  double dashBrakeFriction = 0.03;
  // The back step 164: a push-off along the ground, worn off by friction.
  uint8_t backStepAfterimage = 2;
  uint16_t backStepFrame = 2;
  double backStepSpeed = -3.1;
  double backStepFriction = 0.04;
  // The air dashes 165 (forward) and 166 (back).
  double airDashSpeed = 1.1;
  int32_t airDashMinTicks = 48;   // let go
  int32_t airDashMaxTicks = 120;  // held
  double airDashExitSpeed = 0.9;
  double airDashExitGravity = 0.02;
  double airDashBackReleaseGravity = 0.03;
  // The air heat release 171 gives this gravity when it had none.
  double airHeatReleaseGravity = 0.02;
  // The power burst 162: its rise, its burst, its fall's gravity.
  uint16_t burstRiseFrame = 3;
  uint16_t burstFrame = 4;
  uint16_t burstFallFrame = 15;
  // The recoil hop 180 loops back here on reaching frame 9 in the air.
  uint16_t recoilLoopFrame = 7;
};

// The shared states' value set of the family, with the class's numbers.
constexpr MovementValues Movement(const Parameters& p = {}) {
  MovementValues m;
  m.walkForwardVx = p.walkForwardSpeed;
  m.walkBackVx = -p.walkBackSpeed;
  m.walkVoice = kRequestNone;

  // Jumps rise at a constant speed through their take-off frame; out of the
  // dash they keep the dash's facing and the neutral and forward ones fly
  // farther. Neither jump makes a sound.
  m.jumpTakeoffFrame = p.jumpTakeoffFrame;
  m.jumpGravityFrame = static_cast<uint16_t>(p.jumpTakeoffFrame + 1);
  m.jumpLandingFrame = p.jumpLandingFrame;
  m.jumpAy = p.jumpGravity;
  m.jumpVy = p.jumpVelocityY;
  m.jumpForwardVx = p.jumpForwardSpeed;
  m.jumpBackVx = -p.jumpBackSpeed;
  m.jumpVoice = kRequestNone;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = p.dashJumpUpSpeed;
  m.runJumpForwardVx = p.dashJumpForwardSpeed;
  m.airJumpAy = p.airJumpGravity;
  m.airJumpVy = p.airJumpVelocityY;
  m.airJumpForwardVx = p.airJumpForwardSpeed;
  m.airJumpBackVx = -p.airJumpBackSpeed;
  m.airJumpVoice = kRequestNone;

  // The fall hands its speed to the landing, which stops it and stands (or
  // crouches); the get-up stands up through 7.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStand;
  m.getUpEnd = kActionStandUp;
  m.slideHeldEveryTick = true;

  // The bursts' effect rises 70 above the feet.
  m.powerBurstRiseFrame = p.burstRiseFrame;
  m.powerBurstFrame = p.burstFrame;
  m.powerBurstFallFrame = p.burstFallFrame;
  m.powerBurstLoopLast = 2;
  m.burstEffectRise = 70;

  // The dash runs on the ground and brakes in 178; its sequence steps back
  // at its end, and the brake test waits for the next tick.
  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = p.dashAfterimage;
  m.run.vx = p.dashSpeed;
  m.run.speedFrom = static_cast<int16_t>(p.dashSpeedFrame);
  m.run.stepBackAtEnd = p.dashLoopFrames;
  m.run.minTicks = p.dashMinTicks;
  m.run.maxTicks = p.dashMaxTicks;
  m.run.brakeDecay = p.dashBrakeFriction;
  m.run.brakeStandsAtRest = false;

  // The back step slides from rest, pushes off once and stands when spent
  // past its push-off frame; its sequence goes back to the push-off frame.
  m.backStep = BackStepFamily::Slide;
  m.slide.afterimage = p.backStepAfterimage;
  m.slide.launchFrame = p.backStepFrame;
  m.slide.vx = p.backStepSpeed;
  m.slide.decay = p.backStepFriction;
  m.slide.sound = sfx::kWhoosh;
  m.slide.loopEnd = -1;
  m.slide.holdFrame = p.backStepFrame;
  m.slide.clearsVelocityAtStart = true;
  m.slide.standsAfterLaunchFrame = true;

  // The air dashes glide level, without trails, round their whole sequence.
  m.airDashForwardVx = p.airDashSpeed;
  m.airDashBackVx = -p.airDashSpeed;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;
  m.airDashSound = sfx::kWhoosh;
  m.airDashLoopsWhole = true;
  m.airDashForwardMinTicks = p.airDashMinTicks;
  m.airDashBackMinTicks = p.airDashMinTicks;
  m.airDashMaxTicks = p.airDashMaxTicks;
  m.airDashForwardExitVx = p.airDashExitSpeed;
  m.airDashBackExitVx = -p.airDashExitSpeed;
  m.airDashExitAy = p.airDashExitGravity;
  m.airDashBackReleaseOwnAy = true;
  m.airDashBackReleaseAy = p.airDashBackReleaseGravity;

  // The air heat release plays once, flashing at once, and gives its speed
  // back in hundredths with a gravity only where there was none; the air
  // just guard gives its speed back the same way and turns at its end.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::AtOnce;
  m.airReleaseTimesHundredth = true;
  m.airReleaseAyOnlyWhenZero = true;
  m.airReleaseAy = p.airHeatReleaseGravity;
  m.airJustGuardTimesHundredth = true;
  m.airJustGuardFacesAtEnd = true;

  // The recoil hop takes off as frame 2 comes and loops in the air until
  // it lands on frame 9.
  m.hopBackFrame = 2;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 9;
  m.hopBackLoopFirst = static_cast<int16_t>(p.recoilLoopFrame);

  // Almost every state spends the dash's momentum: the ground jumps only as
  // they take off with it.
  m.defaultClearsGroundDashes = true;
  m.groundDashClearEvery.Add(1, 3).Add(7, 9).Add(13, 16).Add(50, 58).Add(72, 77).Add(99).Add(164);
  m.groundDashClearFirst.Add(150, 155).Add(167, 169);

  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;
  return m;
}

// The family's dashes: one air dash a jump, which uses up the air jump;
// toward the opponent only more than 40 pixels up, and none out of the air
// just guard.
inline constexpr DashRules kDashRules{.airDashLimit = 1,
                                      .airDashUsesAirAction = true,
                                      .backStepCountsGround = false,
                                      .airDashTowardHeight = -40,
                                      .airDashTowardExcept = -1,
                                      .airJustGuardBlocks = true};

// The family's heat release cancels only an attack that connected: with
// heat even one that ran into a guard point, in max mode alone not.
inline bool ReleaseReady(const CharacterBase& c) {
  return (c.heat >= 500 && c.hitResult > 1) || (c.maxMode > 0 && c.hitResult > 1 && c.hitResult != kHitGuardPoint);
}

// The family's reset once per fight: the class's own fields, named by the
// caller (jask names the nine after the scratch and the burst flag, lunket
// its own nine), then the shared scratch, the burst flag, the per-object arrays and the
// grab points of the class's profile, then the base. The removal of a
// sub-object is the kit's own (CharacterCommon::ObjectRemove clears the
// slot's entry in the three per-object arrays): the family installs it
// unchanged.
template <typename... Field>
void FightReset(CharacterCommon& self, Field&... fields) {
  FieldsClear(fields...);
  self.CharacterCommon::FightReset();
}

}  // namespace jask_preset
