// Tilbor's states below 200 run the shared bodies on tilbor's numbers, one
// set for each form. Both forms jump from frame 2 and fall from frame 3 on,
// end every jump in the fall, run on the ground and brake to a stand, hop
// backward and fly their air dashes level; the second form walks, jumps,
// runs and dashes faster.
//
// groundDashes is the run's momentum: the run sets it, a jump out of the
// run or its brake spends it, and most other states clear it.
#include "characters/tilbor/character_tilbor.h"

namespace {

constexpr MovementValues TilborMovement(int form) {
  const bool second = form == 1;
  MovementValues m{};
  m.walkForwardVx = second ? 0.9 : 0.7;
  m.walkBackVx = -m.walkForwardVx;
  m.walkVoice = kRequestNone;

  // The jumps leave the ground as frame 2 begins and fall from frame 3 on;
  // a jump out of the run keeps its facing and, neutral or forward, flies
  // farther. Every jump and air jump ends in the fall.
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = second ? 1.2 : 1.1;
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStand;
  m.jumpVy = second ? -2.7 : -2.8;
  m.jumpAy = second ? 0.045 : 0.04;
  m.jumpForwardVx = second ? 0.8 : 0.7;
  m.jumpBackVx = -m.jumpForwardVx;
  m.jumpVoice = kRequestNone;
  m.airJumpVy = m.jumpVy;
  m.airJumpAy = m.jumpAy;
  m.airJumpForwardVx = m.jumpForwardVx;
  m.airJumpBackVx = m.jumpBackVx;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;

  // Down for 100 ticks on its first frame, a living character gets up,
  // and the get-up starts on the next tick.
  m.lyingWake = LyingWake::BeforeCountStops;
  m.lyingWakeTicks = 100;
  m.getUpEnd = kActionStandUp;

  m.powerBurstRiseFrame = 2;
  m.powerBurstFrame = 5;
  m.powerBurstFallFrame = 13;
  m.powerBurstLoopLast = 2;
  m.burstEffectRise = 70;

  // The run loops its whole sequence and brakes, in any frame, after 60
  // ticks released or 120 held forward; the brake stands at its end.
  m.forwardDash = ForwardDashFamily::Run;
  m.run = RunValues{};
  m.run.afterimage = 3;
  m.run.vx = second ? 1.7 : 1.5;
  m.run.minTicks = 60;
  m.run.maxTicks = 120;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;

  // The back step hops: off the ground as frame 2 begins, frames 7 and 8
  // again while in the air, down on frame 9.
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
  // of the first form flies for 100 ticks, every other for 120.
  m.airDashForwardVx = second ? 1.5 : 1.1;
  m.airDashBackVx = -m.airDashForwardVx;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = second ? 120 : 100;
  m.airDashBackMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashTakeoffFirstTickOnly = true;
  m.airDashAfterimage = 3;
  m.airDashSound = sfx::kLightSwing;
  m.airDashSoundEveryPass = true;

  // The air heat release plays once and gives the flight back.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseTimesHundredth = true;

  // The hop back lifts off as frame 2 begins, loops 7 and 8 in the air and
  // lands on 9.
  m.hopBackFrame = 2;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 9;
  m.hopBackLoopFirst = 7;
  m.hopBackVoice = kRequestNone;

  m.groundDashClearEvery =
      ActionIdSet{}.Add(1, 3).Add(7, 9).Add(kActionLanding).Add(50, 58).Add(72, 77).Add(kActionLying).Add(
          kActionBackStep);
  // The first form's air recoveries spend the momentum too; the second's
  // leave it.
  if (!second) m.groundDashClearEvery.Add(kActionAirRecoverToward, kActionAirRecoverAway);
  m.groundDashClearFirst =
      ActionIdSet{}.Add(kActionAirJumpUp, kActionAirJumpBack).Add(150, 155).Add(kActionHeatRelease).Add(168, 169);
  m.defaultClearsGroundDashes = true;

  m.resultPoseVx = 0.6;
  return m;
}

}  // namespace

constinit const MovementValues CharacterTilbor::kFormMovement[2] = {TilborMovement(0), TilborMovement(1)};
