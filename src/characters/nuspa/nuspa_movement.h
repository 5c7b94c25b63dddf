// Nuspa's numbers for the shared states, the same in both forms: jask's
// family with nuspa's values and its own differences.
#pragma once

#include "character/character_common.h"
#include "character/jask_preset.h"

constexpr MovementValues NuspaMovement() {
  jask_preset::Parameters p;
  p.walkForwardSpeed = 0.8;
  p.walkBackSpeed = 0.8;
  p.jumpGravity = 0.048;
  p.jumpVelocityY = -2.8;
  p.jumpBackSpeed = 0.9;
  p.airJumpGravity = 0.048;
  p.airJumpVelocityY = -2.8;
  p.dashAfterimage = 1;
  p.dashSpeedFrame = 0;
  p.dashSpeed = 2.5;
  p.dashBrakeFriction = 0.07;
  p.airDashSpeed = 1.3;
  p.airDashMinTicks = 40;
  p.airDashExitSpeed = 1.6;
  p.airDashExitGravity = 0.03;
  p.airHeatReleaseGravity = 0.035;
  p.recoilLoopFrame = 2;
  MovementValues m = jask_preset::Movement(p);

  // The run goes round frames 2 and 3 for as long as it lasts (reaching
  // its end it would stand), and brakes only there; the brake leaves a
  // trail of its own.
  m.run.loopFirst = 2;
  m.run.loopEnd = 4;
  m.run.stepBackAtEnd = 0;
  m.run.brakeBefore = 4;
  m.run.brakeAfterimage = 1;

  // The back step is a hop backward that touches down once onto frame 4,
  // loops 2 and 3 while it is up, and turns to the opponent as it stands;
  // it leaves the run's momentum alone.
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 3;
  m.hop.launchFrame = 1;
  m.hop.vx = -1.9;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  m.hop.landFrom = 2;
  m.hop.landFrame = 4;
  m.hop.landOpenEnded = true;
  m.hop.gravityBelow = 4;
  m.hop.loopFirst = 2;
  m.hop.loopEnd = 4;
  m.groundDashClearEvery.Remove(kActionBackStep);

  // The dash's down C hops under a gravity of its own making.
  m.handFallMove = 235;
  m.handFallAy = 0.025;

  // The air dashes play their last two frames again; the back one leaves at
  // 0.9 however it ends, the forward one at 1.6 held to its end and at 1.3
  // let go.
  m.airDashLoopsWhole = false;
  m.airDashBackExitVx = -0.9;
  m.airDashForwardReleaseOwnVx = true;
  m.airDashForwardReleaseVx = 1.3;

  // The air release falls at 0.035 whatever gravity it had.
  m.airReleaseAyOnlyWhenZero = false;

  // The recoil hop takes off as frame 1 comes and lands onto frame 4.
  m.hopBackFrame = 1;
  m.hopBackLandFrame = 4;

  // The air jumps write their gravity every tick.
  m.airJumpGravityEveryTick = true;
  return m;
}

inline constexpr MovementValues kNuspaMovement = NuspaMovement();

// Two air dashes a jump, each using up the air jump; toward the opponent
// only well off the ground, and none out of the air just guard.
inline constexpr DashRules kNuspaDashes = [] {
  DashRules r = jask_preset::kDashRules;
  r.airDashLimit = 2;
  return r;
}();
