#include "characters/dolvek/character_dolvek.h"

#include <algorithm>

#include "character/cpu_dolvek.h"

namespace {

// Dolvek's numbers for the shared states: an even walk without steps, one
// arc for every jump, a run with its brake, a sliding back step, straight
// air dashes and a wake-up counted before the tick.
constexpr MovementValues kDolvekMovement = [] {
  MovementValues m;
  m.walkForwardVx = 0.8;
  m.walkBackVx = -0.8;
  m.walkVoice = kRequestNone;

  // The neutral and forward jumps take off at frame 3, the back jump at
  // frame 2; none lands before frame 4. Out of the run they keep facing the
  // way they ran and the first two fly farther.
  m.jumpTakeoffFrame = 3;
  m.backJumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  m.jumpVy = -2.7;
  m.jumpAy = 0.042;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.airJumpVy = -2.7;
  m.airJumpAy = 0.042;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  // The fall leaves its speed to the landing, which stills it and stands up.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStandUp;

  m.lyingWake = LyingWake::BeforeCountRunsOn;
  m.getUpEnd = kActionStandUp;

  m.powerBurstRiseFrame = 3;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 18;

  // The run: frames 3 and 4 go round at 2.0; released it brakes on its 60th
  // tick, held forward on its 120th, and the brake wears 0.03 a tick off.
  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 3;
  m.run.vx = 2.0;
  m.run.speedFrom = 3;
  m.run.loopFirst = 3;
  m.run.loopEnd = 5;
  m.run.clearsVelocityAtStart = true;
  m.run.minTicks = 60;
  m.run.maxTicks = 120;
  m.run.brakeBefore = 5;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;
  m.run.jumpsOut = true;
  m.backStep = BackStepFamily::Slide;
  m.slide = SlideValues{};

  // Air dashes fly level without trails.
  m.airDashForwardVx = 2.0;
  m.airDashBackVx = -2.0;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 39;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;

  // The air heat release flashes like the ground one and plays once.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  // The saved flight comes back as hundredths times 0.01, which rounds
  // apart from a division by 100 for some speeds.
  m.airReleaseTimesHundredth = true;

  m.hopBackFrame = 3;
  m.hopBackLandFrame = 10;
  m.hopBackLoopFirst = 8;
  m.hopBackLaunchAfterAdvance = true;

  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;

  // Every ground and hit state but the run and its brake spends the run's
  // momentum.
  m.groundDashClearEvery.Add(kActionWalkForward, kActionWalkBack)
      .Add(kActionCrouch)
      .Add(kActionStandUp, kActionFall)
      .Add(kActionLanding)
      .Add(50, 58)
      .Add(72, 77)
      .Add(kActionAirRecoverToward, kActionAirRecoverAway)
      .Add(kActionBackStep)
      .Add(kActionHeatRelease, kActionJustGuardStand)
      .Add(kActionJustGuardCrouch);
  m.groundDashClearFirst.Add(150, 155);
  m.defaultClearsGroundDashes = true;
  return m;
}();

}  // namespace

CharacterDolvek::CharacterDolvek(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kDolvekProfile, kDolvekMovement) {
  CpuInstall(cpu::kDolvekPlayer);
}

bool CharacterDolvek::ActionBody(Tick& tick) {
  HoldCheck();
  if (action == kActionLying) {
    // Waking early spends whatever momentum was left.
    const bool wakes = life > 0 && frame == 0 && frameTimer > 99;
    CommonActionBody(tick);
    if (wakes) groundDashes = 0;
    return true;
  }
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterDolvek::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
