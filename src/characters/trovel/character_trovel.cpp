#include "characters/trovel/character_trovel.h"

#include <cmath>

#include "character/cpu_dolvek.h"
#include "character/fight_state.h"
#include "character/jask_preset.h"

using namespace trovel;

namespace {

// Trovel's numbers for the shared states: the family's design with a
// quicker, heavier jump, a longer run and a faster air dash.
constexpr jask_preset::Parameters kTrovelParameters = [] {
  jask_preset::Parameters p;
  p.jumpGravity = 0.042;
  p.jumpVelocityY = -2.7;
  p.dashJumpUpSpeed = 0.4;
  p.airJumpGravity = 0.042;
  p.airJumpVelocityY = -2.7;
  p.dashSpeedFrame = 2;
  p.dashSpeed = 1.6;
  p.dashMaxTicks = 120;
  p.backStepSpeed = -2.5;
  p.airDashSpeed = 1.4;
  p.airDashExitSpeed = 0.9;
  p.airDashExitGravity = 0.03;
  p.airHeatReleaseGravity = 0.035;
  p.burstRiseFrame = 2;
  p.burstFrame = 6;
  p.recoilLoopFrame = 8;
  return p;
}();

// And where trovel plays them otherwise.
constexpr MovementValues kTrovelMovement = [] {
  MovementValues m = jask_preset::Movement(kTrovelParameters);
  // Every landing stands up through 7.
  m.landingEnd = kActionStandUp;
  // The air jumps hold their gravity on every tick and leave the run's
  // momentum alone; the air recoveries spend it.
  m.airJumpGravityEveryTick = true;
  m.groundDashClearEvery.Remove(kActionAirJumpUp, kActionAirJumpBack)
      .Add(kActionAirRecoverToward, kActionAirRecoverAway);
  // The run goes round frames 2 and 3 from its first tick's standstill,
  // one count for both its limits, braking only below frame 5.
  m.run.clearsVelocityAtStart = true;
  m.run.loopFirst = 2;
  m.run.loopEnd = 4;
  m.run.brakeBefore = 5;
  // The back step is a short hop that wears its speed off, silently, and
  // lands through the landing.
  m.backStep = BackStepFamily::SlideHop;
  m.slide.sound = kRequestNone;
  m.slide.hopVy = -1.0;
  m.slide.hopAy = 0.031;
  m.slide.hopEndAction = kActionLanding;
  // The air dashes step back two frames at their end and leave on their
  // own speeds and 0.03 whatever the stick did.
  m.airDashLoopsWhole = false;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackReleaseOwnAy = false;
  // The air heat release flashes like the ground one and always falls by
  // its own gravity; the air just guard does not turn at its end.
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airReleaseAyOnlyWhenZero = false;
  m.airJustGuardFacesAtEnd = false;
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
  // Its own fields, the scratch, the burst flag, the per-object arrays and
  // the fight's grab points; then the base, which empties the ring, and the
  // companion.
  jask_preset::FightReset(*this, companionMode, shotObjectOut, shotAnchorX);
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

bool CharacterTrovel::ObjectHolds(int index) const {
  return objects[index].action == kObjectSlam && objects[index].frame == 0;
}

bool CharacterTrovel::ActionBody(Tick& tick) {
  // A hold left before it lets go drops the opponent.
  HoldLostCheck(kHolding);
  return NormalBody(tick) || MoveBody(tick);
}

bool CharacterTrovel::ObjectBody(int index, Tick& tick) {
  return CompanionBody(index, tick) || AttackBody(index, tick) || OwnObjectBody(index, tick);
}
