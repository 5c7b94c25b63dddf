// Verdo's numbers for the shared states, and the one state it plays its
// own way: the back step, a low hop that lands on frames of its own and
// ends crouching.
//
// What sets verdo apart on the ground is its run: a timed dash at constant
// speed that brakes in a state of its own and lends its momentum
// (groundDashes 1) to a jump out of it; every state that is not the run,
// its brake or a jump taken from them spends that momentum. All jumps share
// one arc, and the air dashes are long level glides.
#include "characters/verdo/character_verdo.h"

namespace {

constexpr uint16_t kBackStepLandingFrame = 13;

MovementValues VerdoMovement() {
  MovementValues m;
  m.walkForwardVx = 0.7;
  m.walkBackVx = -0.7;
  m.walkVoice = kRequestNone;

  // The jumps take off on frame 3 (the back jump on 2) and fall only from
  // frame 4: the take-off frame rises at the launch speed alone.
  m.jumpTakeoffFrame = 3;
  m.backJumpTakeoffFrame = 2;
  m.jumpGravityFrame = 4;
  m.jumpLandingFrame = 4;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  m.jumpVy = -3.3;
  m.jumpAy = 0.054;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  // The fall keeps its speed on touching down; the landing stops it.
  m.fallLandingClears = false;
  m.landingClearsAll = false;

  m.airJumpVy = -3.2;
  m.airJumpAy = 0.054;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.9;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;

  // Alive, it gets up after 100 ticks in any frame of lying; it turns to
  // the opponent as the last frame of lying begins.
  m.lyingWake = LyingWake::BeforeCountAnyFrame;
  m.lyingFacesAtLastFrame = true;

  m.powerBurstRiseFrame = 3;
  m.powerBurstFrame = 5;
  m.powerBurstFallFrame = 12;

  // The run: no trail, the speed on every tick; 60 ticks released, up to
  // 120 held forward, then the brake, which runs its sequence out.
  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 0;
  m.run.vx = 1.65;
  m.run.clearsVelocityAtStart = true;
  m.run.minTicks = 60;
  m.run.maxTicks = 120;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;
  m.run.jumpsOut = true;

  // The air dashes glide level, without gravity, as long as the stick holds
  // their direction (120 ticks at most), else 48.
  m.airDashForwardVx = 2.0;
  m.airDashBackVx = -2.0;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;

  // The air heat release plays its sequence once, flashing on frames 1 and 2.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  // The saved flight comes back as hundredths times 0.01, which rounds
  // apart from a division by 100 for some speeds.
  m.airReleaseTimesHundredth = true;

  // The back hop launches as frame 3 begins and loops 11 and 12 in the air.
  m.dashAfterimage = 2;
  m.hopBackFrame = 3;
  m.hopBackLandFrame = 13;
  m.hopBackLoopFirst = 11;
  m.hopBackLaunchAfterAdvance = true;

  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;

  // The states that spend the run's momentum.
  m.groundDashClearEvery.Add(kActionWalkForward, kActionWalkBack)
      .Add(kActionCrouch)
      .Add(kActionStandUp, kActionFall)
      .Add(kActionLanding)
      .Add(50, 58)
      .Add(72, 77)
      .Add(kActionLying)
      .Add(kActionAirRecoverToward, kActionAirRecoverAway);
  m.groundDashClearFirst.Add(kActionAirJumpUp, kActionAirJumpBack)
      .Add(150, 155)
      .Add(kActionHeatRelease, 169);
  m.defaultClearsGroundDashes = true;
  return m;
}

}  // namespace

const MovementValues CharacterVerdo::kMovement = VerdoMovement();

bool CharacterVerdo::StateBody(Tick& tick) {
  if (action != kActionBackStep) return false;
  BackStep(tick);
  return true;
}

void CharacterVerdo::BackStep(Tick& tick) {
  AfterimageStart(2);
  groundDashes = 0;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(3)) {
    vx = -2.0;
    vy = -1.5;
    ay = 0.04;
  }
  // Its gravity stays on after touching down; the ground holds the body.
  if (frame > 2) vy += ay;
  if (frame > 3 && y + vy >= 0 && actionVarA == 0) {
    vx = 0;
    vy = 0;
    ax = 0;
    y = 0;
    actionVarA = 1;
    soundEffectRequest = sfx::kLanding;
    frame = kBackStepLandingFrame;
    frameTimer = 0;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) {
    FacingUpdate();
    ActionChange(kActionCrouch);
  }
}
