// Fendro's values for the shared states, the shared states it plays its own
// way (the run and its brake, the back hop, the straight air dashes, the
// get-up, and the air states that go back to the flight), and the flight
// itself: the hover 179 and the moves forward 180 and back 181.
#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"

#include "character/gorwen_frame.h"
#include "character/sound_ids.h"

using namespace fendro_ids;

namespace {

constexpr int32_t kFlightTicks = 1000;
using fendro_family::kFlightFallAy;

// Gorwen's values, except:
MovementValues FendroMovement() {
  MovementValues m = gorwen_frame::kMovement;
  m.walkForwardVx = 0.8;
  m.walkBackVx = -0.8;

  // The jumps take off on frame 2 and fall from frame 3, higher and wider;
  // every jump and air jump ends in the fall. The landing stands up.
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpVy = -3.0;
  m.jumpAy = 0.043;
  m.jumpForwardVx = 1.0;
  m.jumpBackVx = -1.0;
  m.jumpLoopLast = 0;
  m.airJumpVy = -3.0;
  m.airJumpAy = 0.043;
  m.airJumpForwardVx = 1.0;
  m.airJumpBackVx = -1.0;
  m.airJumpLoopLast = 0;
  m.landingEnd = kActionStandUp;
  // A fall begun without gravity takes the flight's.
  fendro_family::FlightFallSet(m);

  // The guards keep their stance; the air recovery ends in the fall.
  m.guardSwitchesInPlace = false;
  m.airRecoveryLoopLast = 0;

  // The run is fendro's own; its brake wears the speed off, spends the
  // momentum with it and ends standing.
  m.run.brakeEnd = kActionStand;
  m.run.brakeKeepsMomentum = false;

  // The straight air dashes: one take-off on the first tick, no trail, no
  // gravity until their end.
  m.airDashDives = false;
  m.airDashForwardVx = 2.0;
  m.airDashBackVx = -2.0;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 40;
  m.airDashBackMinTicks = 40;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashTakeoffFirstTickOnly = true;
  m.airDashAfterimage = 3;
  m.airDashSound = sfx::kWhoosh;

  // The air heat release flashes on frames 1 and 2, as the ground one.
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airReleaseAy = kFlightFallAy;
  return m;
}

}  // namespace

const MovementValues CharacterFendro::kMovement = FendroMovement();

bool CharacterFendro::StateBody(Tick& tick) {
  switch (action) {
    case kActionWalkForward: {
      // The walk loops from its frame 2.
      vx = Movement().walkForwardVx;
      vy = 0;
      groundDashes = 0;
      bool ended;
      Advance(tick, ended);
      if (ended) frame = 2;
      return true;
    }
    case kActionGetUp: {
      bool ended;
      Advance(tick, ended);
      if (ended) {
        FacingUpdate();
        EndStandUpOrCrouch();
      }
      return true;
    }
    case kActionAirRecoverToward:
    case kActionAirRecoverAway:
      groundDashes = 0;
      AirRecovery(tick, action == kActionAirRecoverToward ? Movement().airRecoveryVx : -Movement().airRecoveryVx);
      // Down while a flight still has time, it takes off again.
      if (action == kActionLanding && flightTime > 0) action = kHover;
      return true;
    case kActionBurst:
    case kActionPowerBurst: DefaultBody(tick); return true;
    case kActionForwardDash: Dash(tick); return true;
    case kActionRunBrake: DashBrake(tick); return true;
    case kActionBackStep: BackHop(tick); return true;
    case kActionAirDashForward:
    case kActionAirDashBack: AirDashStraight(tick); return true;
    case kActionJustGuardAir:
      AirJustGuard(tick);
      if (action == kActionJustGuardCrouch) flightTime = 0;
      HoverIfFlying();
      return true;
    case kActionHeatReleaseAir:
      AirHeatRelease(tick);
      HoverIfFlying();
      return true;
    case kHover: Hover(tick); return true;
    case kFlyForward:
    case kFlyBack: FlightMove(tick); return true;
    default: return false;
  }
}

void CharacterFendro::AirEnd() {
  ActionChange(kActionFall);
  HoverIfFlying();
}

void CharacterFendro::HoverIfFlying() {
  if (action != kActionFall || flightTime <= 0) return;
  action = kHover;
  frame = kHoverFrame;
}

// The run: it speeds up on frame 2, turns see-through on 5 and 6, counts
// its ticks from frame 10 and loops its last eight frames; held forward it
// brakes after 42 counted ticks, released after 24.
void CharacterFendro::Dash(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (frame >= 10) ++actionVarB;
  if (FrameStarts(2)) vx = 1.5;
  if (FrameStarts(5)) blendMode = 1;
  if (FrameStarts(6)) blendMode = 3;
  groundDashes = 1;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLast(tick, 8);
  const bool forward = stickX == facing;
  if ((forward && actionVarB >= 42) || (!forward && actionVarB >= 24)) {
    ActionChange(kActionRunBrake);
    blendMode = 1;
  }
}

// The brake wears the run's speed off; its frame 1 is drawn plainly again.
void CharacterFendro::DashBrake(const Tick& tick) {
  RunBrake(tick, Movement().run);
  if (action == kActionRunBrake && frame == 1 && frameTimer == 0) blendMode = 0;
}

// The back hop: up and back at once, see-through on frames 4 to 7, landing
// on frame 12, frames 10 and 11 looping in the air; it ends standing up.
void CharacterFendro::BackHop(const Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    vx = -2.5;
    vy = -1.3;
  }
  groundDashes = 0;
  BackHopDown(tick, false);
}

// The air dashes fly straight and count a running flight down; released,
// one goes back to hovering while the flight still has time.
void CharacterFendro::AirDashStraight(Tick& tick) {
  if (flightTime > 0) --flightTime;
  const bool forward = action == kActionAirDashForward;
  const bool held = stickX == (forward ? facing : -facing);
  AirDash(tick, forward);
  if (!held) HoverIfFlying();
}

// The hover: the take-off rises on frames 0 to 6 without sinking; from
// frame 7 every tick costs one of the flight's ticks, and the stick moves
// the flight up, down, forward or back.
void CharacterFendro::Hover(Tick& tick) {
  airDashes = 0;
  if (Opponent().life <= 0) flightTime = 0;
  if (FirstTick()) {
    airActions = 1;
    flightTime = kFlightTicks;
    vy = -2.5;
    vx = 0;
  }
  if (frame < kHoverFrame) {
    vy += 0.035;
    if (vy > 0) vy = 0;
  }
  FacingUpdate();
  if (frame >= kHoverFrame) {
    if (--flightTime < 0) {
      ay = kFlightFallAy;
      ActionChange(kActionFall);
      return;
    }
    vx = 0;
    vy = stickY == 1 ? 1.0 : stickY == -1 ? -1.0 : 0.0;
    if (stickX == facing) {
      ActionChange(kFlyForward);
      return;
    }
    if (stickX == -facing) {
      ActionChange(kFlyBack);
      return;
    }
    if (pressed[3] == 1) flightTime = 0;
  }
  blendMode = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLast(tick, 4);
}

// Flying forward or back along the facing the move began with.
void CharacterFendro::FlightMove(Tick& tick) {
  const bool forward = action == kFlyForward;
  airDashes = 0;
  if (Opponent().life <= 0) flightTime = 0;
  if (FirstTick()) vx = forward ? 1.5 : -1.5;
  blendMode = 0;
  if (--flightTime < 0) {
    ay = kFlightFallAy;
    ActionChange(kActionFall);
    return;
  }
  vy = stickY == 1 ? 1.0 : stickY == -1 ? -1.0 : 0.0;
  if (stickX == 0) {
    ActionChange(kHover);
    frame = kHoverFrame;
    return;
  }
  // Turned round, the other move starts on the next tick at its own speed.
  if (forward && stickX == -facing) {
    ActionChange(kFlyBack);
    return;
  }
  if (!forward && stickX == facing) {
    ActionChange(kFlyForward);
    return;
  }
  if (pressed[3] == 1) flightTime = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
}
