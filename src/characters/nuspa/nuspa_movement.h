// Nuspa's numbers for the shared states, the same in both forms.
#pragma once

#include "character/character_common.h"

constexpr MovementValues NuspaMovement() {
  MovementValues m;
  m.walkForwardVx = 0.8;
  m.walkBackVx = -0.8;
  m.walkVoice = kRequestNone;
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpVy = -2.8;
  m.jumpAy = 0.048;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.9;
  m.jumpVoice = kRequestNone;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.3;
  m.runJumpForwardVx = 1.1;
  m.airJumpVy = -2.8;
  m.airJumpAy = 0.048;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 1;
  m.run.vx = 2.5;
  m.run.loopFirst = 2;
  m.run.loopEnd = 4;
  m.run.minTicks = 60;
  m.run.maxTicks = 80;
  m.run.brakeBefore = 4;
  m.run.brakeDecay = 0.07;
  m.run.brakeStandsAtRest = false;
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 3;
  m.hop.launchFrame = 1;
  m.hop.vx = -1.9;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  m.hop.landFrom = 2;
  m.hop.landFrame = 4;
  m.hop.loopFirst = 2;
  m.hop.loopEnd = 4;
  m.airDashForwardVx = 1.3;
  m.airDashBackVx = -1.3;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;
  m.airDashForwardMinTicks = 40;
  m.airDashBackMinTicks = 40;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.hopBackFrame = 1;
  m.hopBackLandFrame = 4;
  m.hopBackLoopFirst = 2;
  return m;
}

inline constexpr MovementValues kNuspaMovement = NuspaMovement();
