// Tilbor's states below 200 run the shared bodies on gorwen's numbers
// (gorwen_frame.h) with tilbor's differences, one set for each form. Both
// forms jump from frame 2 and fall from frame 3 on, end every jump and air
// recovery in the fall, get up from lying only out of its first frame, run
// with their whole sequence looping and brake to a stand in any frame, hop
// backward and fly their air dashes level. The second form walks, jumps,
// runs and dashes faster, and its brake spends the run's momentum once its
// speed is gone.
#include "character/gorwen_frame.h"
#include "characters/tilbor/character_tilbor.h"

namespace {

constexpr MovementValues FirstFormMovement() {
  MovementValues m = gorwen_frame::kMovement;
  // The jumps leave the ground as frame 2 begins; the take-off tick and the
  // rest of frame 2 add no gravity (it falls from frame 3, as gorwen's).
  m.jumpTakeoffFrame = 2;
  m.jumpVy = -2.8;
  m.jumpAy = 0.04;
  m.jumpLoopLast = 0;
  m.airJumpVy = -2.8;
  m.airJumpAy = 0.04;
  m.airJumpLoopLast = 0;
  m.airRecoveryLoopLast = 0;
  // Down for 100 ticks on its first frame, a living character gets up, and
  // the get-up starts on the next tick.
  m.lyingWake = LyingWake::BeforeCountStops;

  m.burstEffectRise = 70;
  m.powerBurstRiseFrame = 2;
  m.powerBurstFrame = 5;
  m.powerBurstFallFrame = 13;

  // The run loops its whole sequence and brakes, in any frame, after 60
  // ticks released or 120 held forward; the brake stands at its end.
  m.run.vx = 1.5;
  m.run.stepBackAtEnd = 0;
  m.run.maxTicks = 120;
  m.run.brakeBefore = -1;
  m.run.brakeEnd = kActionStand;

  // The back step hops: off the ground as frame 2 begins, frames 7 and 8
  // again while in the air, down on frame 9, where that tick ends.
  m.backStep = BackStepFamily::Hop;
  m.hop = HopValues{};
  m.hop.afterimage = 2;
  m.hop.launchFrame = 2;
  m.hop.vx = -1.6;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  m.hop.landFrom = 0;
  m.hop.landFrame = 9;
  m.hop.landsBelowGround = true;
  m.hop.landClearsAll = true;
  m.hop.loopFirst = 7;
  m.hop.loopEnd = 9;
  m.hop.facesAtEnd = false;
  m.hop.gravityWhileAirborne = true;
  m.hop.landEndsTick = true;

  // The air dashes fly level from their first tick; held, the forward one
  // flies for 100 ticks, the back one for 120.
  m.airDashDives = false;
  m.airDashForwardVx = 1.1;
  m.airDashBackVx = -1.1;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 100;
  m.airDashBackMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashTakeoffFirstTickOnly = true;
  m.airDashAfterimage = 3;
  m.airDashSound = sfx::kLightSwing;
  m.airDashSoundEveryPass = true;

  // The hop back lifts off as frame 2 begins, loops 7 and 8 in the air and
  // lands on 9.
  m.hopBackFrame = 2;
  m.hopBackLandFrame = 9;
  m.hopBackLoopFirst = 7;
  return m;
}

constexpr MovementValues SecondFormMovement() {
  MovementValues m = FirstFormMovement();
  m.walkForwardVx = 0.9;
  m.walkBackVx = -0.9;
  m.jumpVy = -2.7;
  m.jumpAy = 0.045;
  m.jumpForwardVx = 0.8;
  m.jumpBackVx = -0.8;
  m.runJumpForwardVx = 1.2;
  m.airJumpVy = -2.7;
  m.airJumpAy = 0.045;
  m.airJumpForwardVx = 0.8;
  m.airJumpBackVx = -0.8;
  m.run.vx = 1.7;
  m.run.brakeKeepsMomentum = false;
  m.airDashForwardVx = 1.5;
  m.airDashBackVx = -1.5;
  m.airDashMaxTicks = 120;
  // The air recoveries leave the run's momentum as it is.
  m.groundDashClearEvery.Remove(kActionAirRecoverToward, kActionAirRecoverAway);
  return m;
}

}  // namespace

constinit const MovementValues CharacterTilbor::kFormMovement[2] = {FirstFormMovement(), SecondFormMovement()};
