#include "characters/trovel/character_trovel.h"

#include <cmath>

#include "character/cpu_dolvek.h"
#include "character/fight_state.h"

using namespace trovel;

namespace {

// Trovel's numbers for the shared states: a quick, heavy jumper that runs
// on the ground, hops back, and stands up out of every landing.
constexpr MovementValues kTrovelMovement = [] {
  MovementValues m;
  m.walkForwardVx = 0.6;
  m.walkBackVx = -0.6;
  m.walkVoice = kRequestNone;

  // The take-off frame rises at a constant speed; gravity from frame 3,
  // no landing before frame 4. Out of the run the neutral and forward jumps
  // keep their facing and fly farther.
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpVy = -2.7;
  m.jumpAy = 0.042;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  // The air jumps hold their gravity on every tick and leave the run's
  // momentum alone.
  m.airJumpVy = -2.7;
  m.airJumpAy = 0.042;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  // The fall leaves its speed to the landing, which stills it and stands
  // up.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStandUp;
  m.getUpEnd = kActionStandUp;

  m.powerBurstRiseFrame = 2;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 15;

  // The run: frames 2 and 3 go round at 1.6; released it brakes on its
  // 60th tick, held forward on its 120th, and the brake wears 0.03 a tick
  // off.
  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 3;
  m.run.vx = 1.6;
  m.run.speedFrom = 2;
  m.run.loopFirst = 2;
  m.run.loopEnd = 4;
  m.run.clearsVelocityAtStart = true;
  m.run.minTicks = 60;
  m.run.maxTicks = 120;
  m.run.brakeBefore = 5;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;
  // The back step is a short hop that wears its speed off and lands
  // through the landing.
  m.backStep = BackStepFamily::SlideHop;
  m.slide.afterimage = 2;
  m.slide.launchFrame = 2;
  m.slide.vx = -2.5;
  m.slide.decay = 0.04;
  m.slide.sound = kRequestNone;
  m.slide.hopVy = -1.0;
  m.slide.hopAy = 0.031;
  m.slide.hopEndAction = kActionLanding;

  // The air dashes fly level without trails; their last two frames go
  // round.
  m.airDashForwardVx = 1.4;
  m.airDashBackVx = -1.4;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;

  // The air heat release flashes like the ground one, plays once and
  // falls by 0.035 whatever gravity it had.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airReleaseTimesHundredth = true;
  m.airReleaseAy = 0.035;

  // The hop back takes off as frame 2 comes, loops 8 in the air and lands
  // on 9.
  m.hopBackFrame = 2;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 9;
  m.hopBackLoopFirst = 8;

  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;

  m.groundDashClearEvery.Add(kActionWalkForward, kActionCrouch)
      .Add(kActionStandUp, kActionFall)
      .Add(kActionLanding)
      .Add(50, 58)
      .Add(72, 77)
      .Add(kActionLying)
      .Add(kActionAirRecoverToward, kActionAirRecoverAway)
      .Add(kActionBackStep);
  m.groundDashClearFirst.Add(150, 155).Add(kActionHeatRelease, kActionJustGuardStand).Add(kActionJustGuardCrouch);
  m.defaultClearsGroundDashes = true;
  return m;
}();

// Where a new character holds the opponent until its first fight's reset
// puts the profile's points in place.
constexpr GrabPoint kGrabPointsAtBirth[kGrabPointCount] = {{-8, -66}, {-19, 0}, {3, -7}, {9, -2}, {35, -37}};

// The moves that hold the opponent while trovel performs them, the grabs
// included for the tick between the catch and their hold.
constexpr uint16_t kHolding[] = {kThrow, kThrowFollowThrough, kAirThrow, kAirThrowSlam};

}  // namespace

CharacterTrovel::CharacterTrovel(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kTrovelProfile, kTrovelMovement) {
  for (int p = 0; p < kGrabPointCount; ++p) {
    grabPointX[p] = kGrabPointsAtBirth[p].x;
    grabPointY[p] = kGrabPointsAtBirth[p].y;
  }
  CpuInstall(cpu::kDolvekPlayer);
}

void CharacterTrovel::FightReset() {
  FieldsClear(companionMode, shotObjectOut, shotAnchorX);
  // The scratch, the burst flag, the per-object arrays and the fight's
  // grab points; then the base, which empties the ring, and the companion.
  CharacterCommon::FightReset();
}

void CharacterTrovel::LastingObjectsSpawn() {
  ObjectDesc desc;
  ObjectDescInit(desc);
  desc.action = kCompanionWait;
  desc.x = std::trunc(x) - 40 * facing;
  desc.y = std::trunc(y);
  desc.facing = facing;
  desc.shadowOn = 1;
  desc.blendMode = 0;
  desc.layer = 0;
  desc.screenFixed = 0;
  LastingObjectSpawn(desc);
}

void CharacterTrovel::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(companionMode, shotObjectOut, shotAnchorX);
}

void CharacterTrovel::HoldCheck() {
  // The slam carries the opponent down by itself while it is on its first
  // frame: trovel may land, or be struck, without letting go.
  bool slamCarries = false;
  ForEachLiveObject([&](int i) {
    if (objects[i].action == kObjectSlam && objects[i].frame == 0) slamCarries = true;
  });
  if (!slamCarries) HoldLostCheck(kHolding);
}

bool CharacterTrovel::ActionBody(Tick& tick) {
  HoldCheck();
  return NormalBody(tick) || MoveBody(tick);
}

bool CharacterTrovel::ObjectBody(int index, Tick& tick) {
  return CompanionBody(index, tick) || AttackBody(index, tick) || OwnObjectBody(index, tick);
}
