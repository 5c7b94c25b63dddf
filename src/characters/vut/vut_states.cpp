// Vut's states below 200 run the shared bodies on vut's numbers. The stance
// changes the walk and the jumps (stance 1 walks slower and jumps as high,
// more slowly), so each stance has its own value set; the forward dash is a
// run that slides to a stop (178), the back step a hop, the air dashes fly
// level from frame 3 in stance 0 or drift up from frame 0 in stance 1, the
// launches and the spin loop their rising frames, and the get-up is a hop.
//
// groundDashes is vut's run-momentum flag: the run sets it, a jump out of
// the run or its slide spends it, and almost every other state clears it.
#include "characters/vut/character_vut.h"
#include "context/game_context.h"

namespace {

constexpr MovementValues VutMovement(int stance) {
  MovementValues m{};
  m.walkForwardVx = stance == 0 ? 0.7 : 0.5;
  m.walkBackVx = -m.walkForwardVx;
  m.walkVoice = kRequestNone;

  // Jumps launch at frame 3 and fall from the tick after; a jump out of the
  // run keeps its facing and, neutral or forward, flies farther.
  m.jumpTakeoffFrame = 3;
  m.jumpGravityFrame = 4;
  m.jumpLandingFrame = 4;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStand;
  m.jumpVy = stance == 0 ? -3.0 : -2.0;
  m.jumpAy = stance == 0 ? 0.045 : 0.02;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.airJumpVy = m.jumpVy;
  m.airJumpAy = m.jumpAy;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;

  // Launched, frames 3 to 10 loop while the body still rises fast; the
  // spin's fall likewise from 7 to 14.
  m.launchLoopFirst = 3;
  m.launchLoopEnd = 11;
  m.launchRiseCheckFrame = 4;
  m.spinLandAfter = 5;
  m.spinLoopFirst = 7;
  m.spinLoopEnd = 15;
  m.spinRiseCheckFrame = 8;
  // The get-up hops at frame 1 and comes down into frame 7.
  m.getUpHopVy = -1.0;
  m.getUpHopAy = 0.04;
  m.getUpHopFrame = 1;
  m.getUpHopLandFrame = 7;

  m.powerBurstRiseFrame = 3;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 12;

  m.forwardDash = ForwardDashFamily::Run;
  m.backStep = BackStepFamily::Hop;
  m.run = RunValues{};
  m.hop = HopValues{};
  m.hop.launchFrame = 3;
  m.hop.launchAfterAdvance = true;
  m.hop.vx = -2.0;
  m.hop.vy = -1.3;
  m.hop.ay = 0.04;
  m.hop.voice = 1;
  m.hop.landSound = kRequestNone;
  m.hop.landFrom = 5;
  m.hop.landFrame = 7;
  m.hop.loopFirst = 5;
  m.hop.loopEnd = 7;
  m.hop.landsBelowGround = true;
  m.hop.landClearsAll = true;

  m.airDashForwardVx = 1.2;
  m.airDashBackVx = -1.2;
  m.airDashVy = -0.4;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 0.9;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashRenews = true;
  m.airDashAfterimage = 3;
  m.airDashSound = sfx::kSwing;
  m.airDashSoundEveryPass = true;
  m.airDashLateFrame = 3;
  m.airDashLateForwardVx = 1.8;
  m.airDashLateBackVx = -1.8;
  m.airDashLateVy = 0;
  m.airDashLoopEnd = 3;

  // The air heat release plays once and gives the entry speed back.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseAyOnlyWhenZero = true;
  m.airReleaseTimesHundredth = true;

  m.hopBackFrame = 3;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 7;
  m.hopBackLoopFirst = 5;
  m.hopBackVoice = 1;

  m.groundDashClearEvery = ActionIdSet{}.Add(1, 3).Add(7, 9).Add(13).Add(50, 58).Add(72, 77).Add(kActionLying);
  m.groundDashClearFirst = ActionIdSet{}.Add(150, 158).Add(kActionBackStep).Add(kActionHeatRelease).Add(168, 169);
  m.defaultClearsGroundDashes = true;

  // The result pose drops straight down.
  m.resultPoseVx = 0;
  return m;
}

}  // namespace

constinit const MovementValues CharacterVut::kStanceMovement[2] = {VutMovement(0), VutMovement(1)};

// The stance is read where the shared states use it: a walk on every tick,
// a jump at its launch.
void CharacterVut::CommonStateStep(Tick&) { MovementSet(kStanceMovement[stance == 1 ? 1 : 0]); }

// The heat release also ends a super's stage backdrop at once.
void CharacterVut::CommonStateEnter(Tick&) {
  if (action == kActionHeatRelease) gameContext->BackdropTimerSet(0);
}
