// FendroB's values for the shared states, the shared states it plays its
// own way (the back hop, the air states that return to the hover, the air
// recovery that lands into a new levitation), the levitation itself (the
// hover 179 and its moves forward 180 and back 181), the plain fall 20 and
// the recoil hop 182.
#include "character/jask_preset.h"
#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"

namespace {

constexpr double kHoverFallAy = fendro_family::kFlightFallAy;
// The hover rises no higher than this.
constexpr double kCeiling = -360;

constexpr MovementValues FendroBMovement() {
  jask_preset::Parameters p;
  p.walkForwardSpeed = 0.8;
  p.walkBackSpeed = 0.8;
  p.jumpTakeoffFrame = 2;
  p.jumpGravity = 0.043;
  p.jumpVelocityY = -3.0;
  p.jumpForwardSpeed = 1.0;
  p.jumpBackSpeed = 1.0;
  p.dashJumpUpSpeed = 0.4;
  p.dashJumpForwardSpeed = 1.1;
  p.jumpLandingFrame = 4;
  p.airJumpGravity = 0.043;
  p.airJumpVelocityY = -3.0;
  p.airJumpForwardSpeed = 1.0;
  p.airJumpBackSpeed = 1.0;
  p.dashSpeedFrame = 2;
  p.dashSpeed = 1.5;
  p.dashLoopFrames = 8;
  p.dashMinTicks = 24;
  p.dashMaxTicks = 42;
  p.dashBrakeFriction = 0.03;
  p.airDashSpeed = 2.0;
  p.airDashMinTicks = 48;
  p.airDashMaxTicks = 120;
  p.airDashExitGravity = 0.03;
  p.airDashBackReleaseGravity = 0.03;
  p.airHeatReleaseGravity = kHoverFallAy;
  p.burstRiseFrame = 2;
  p.burstFrame = 3;
  p.burstFallFrame = 18;
  MovementValues m = jask_preset::Movement(p);

  // The forward walk goes round from its frame 2.
  m.walkForwardLoopFrom = 2;
  // The forward and back jumps and the forward air jump play their last
  // two frames until they land; the neutral ones and the back air jump
  // fall on.
  m.jumpLoopLast = 2;
  m.airJumpLoopLast = 2;
  m.neutralJumpsFall = true;
  m.backAirJumpFalls = true;
  // A fall begun without gravity takes the levitation's from its second
  // tick; the landing stands up.
  fendro_family::FlightFallSet(m);
  m.landingEnd = kActionStandUp;
  m.resultPoseVx = 0.6;
  m.carriedFrameByDirection = true;
  // The get-up bursts on its own command with the power for it; lying wakes
  // early on the tick its first frame has run 100 ticks, the get-up taking
  // that tick.
  m.getUpBurstCommand = CommandDownDown + 3;
  m.lyingWake = LyingWake::BeforeCountRunsOn;
  m.burstEffectRise = 60;
  m.powerBurstLoopLast = 4;

  // The run: no afterimage, speed from frame 2, blurred on 5 and 6, its
  // ticks counted from frame 10 (42 held, 24 released), its last eight
  // frames going round (the family's step back of dashLoopFrames); only the
  // brake may be jumped out of.
  m.run.afterimage = 0;
  m.run.clearsVelocityAtStart = true;
  m.run.countFrom = 10;
  m.run.onlyBrakeJumpsOut = true;
  m.run.blurFrame = 5;

  // The air dashes leave forward faster than back.
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  // The air release flashes on frames 1 and 2 and always falls with the
  // hover's gravity; the air just guard keeps its facing at its end.
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airReleaseAyOnlyWhenZero = false;
  m.airJustGuardFacesAtEnd = false;

  // The recoil hop plays under 182 (its own frames: up on frame 2, down on
  // 10, 8 and 9 looping in the air).
  m.dashAfterimage = 2;
  m.hopBackFrame = 2;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 10;
  m.hopBackLoopFirst = 8;
  m.hopBackFacesAtEnd = false;

  // Lying keeps the dash's momentum (it is spent as it wakes early), and
  // the heat release keeps it for a jump to follow.
  m.groundDashClearEvery = ActionIdSet{}.Add(1, 3).Add(7, 9).Add(13, 16).Add(50, 58).Add(72, 77);
  m.groundDashClearFirst = ActionIdSet{}.Add(150, 155).Add(168, 169);
  return m;
}

}  // namespace

const MovementValues CharacterFendroB::kMovement = FendroBMovement();

bool CharacterFendroB::StateBody(Tick& tick) {
  switch (action) {
    case kFallPlain: FallPlain(tick); return true;
    case kHover: Hover(tick); return true;
    case kHoverForward:
    case kHoverBack: HoverMove(tick); return true;
    case kHopBack:
      HopBack(tick);
      return true;
    case kActionBackStep: BackHop(tick); return true;
    case kActionAirRecoverToward:
    case kActionAirRecoverAway: {
      const double speed = Movement().airRecoveryVx;
      AirRecovery(tick, action == kActionAirRecoverToward ? speed : -speed);
      // Down while levitating, it lifts into a new levitation.
      if (action == kActionLanding && levitating >= 1) action = kHover;
      return true;
    }
    case kActionAirDashForward:
    case kActionAirDashBack: {
      const bool forward = action == kActionAirDashForward;
      const bool held = stickX == (forward ? facing : -facing);
      AirDash(tick, forward);
      // Let go while levitating, it goes back to the hover (out of time, to
      // the fall).
      if (action == kActionFall && !held && levitating >= 1) {
        action = kHover;
        frame = kHoverFrame;
      }
      return true;
    }
    case kActionJustGuardAir:
      blendMode = 0;
      AirJustGuard(tick);
      if (action == kActionJustGuardCrouch) levitating = 0;
      if (action == kActionFall && levitating >= 1) {
        action = kHover;
        frame = kHoverFrame;
      }
      return true;
    case kActionHeatReleaseAir:
      AirHeatRelease(tick);
      if (action == kActionFall && levitating >= 1) {
        action = kHover;
        frame = kHoverFrame;
      }
      return true;
    default: return false;
  }
}

// The hover: it rises on frames 0 to 6 without sinking, then floats where
// the stick steers it; its last four frames go round.
void CharacterFendroB::Hover(Tick& tick) {
  airDashes = 0;
  if (Opponent().life < 1) levitating = 0;
  if (FirstTick()) {
    airActions = 1;
    levitating = 1;
    vx = 0;
    vy = -2.0;
  }
  if (frame < kHoverFrame) {
    vy += 0.035;
    if (vy > 0) vy = 0;
  }
  FacingUpdate();
  if (frame >= kHoverFrame) {
    if (levitating <= 0) {
      ay = kHoverFallAy;
      ActionChange(kActionFall);
      return;
    }
    vx = 0;
    vy = 0;
    if (stickY == -1) vy = -1.0;
    if (y < kCeiling) vy = 0;
    if (stickY == 1) vy = 1.0;
    if (stickX == facing) {
      ActionChange(kHoverForward);
      return;
    }
    if (stickX == -facing) {
      ActionChange(kHoverBack);
      return;
    }
    // D ends it; the fall comes on the next tick.
    if (pressed[3] == 1) levitating = 0;
  }
  blendMode = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLast(tick, 4);
}

void CharacterFendroB::VerticalSteer() {
  vy = 0;
  if (stickY == -1) vy = -1.0;
  if (y < kCeiling) vy = 0;
  if (stickY == 1) vy = 1.0;
}

// Floating forward or back along the facing the hover had; the facing
// stays.
void CharacterFendroB::HoverMove(Tick& tick) {
  const bool forward = action == kHoverForward;
  airDashes = 0;
  if (Opponent().life < 1) levitating = 0;
  if (FirstTick()) vx = forward ? 1.5 : -1.5;
  blendMode = 0;
  if (levitating <= 0) {
    ay = kHoverFallAy;
    ActionChange(kActionFall);
    return;
  }
  VerticalSteer();
  if (stickX == 0) {
    HoverReturn();
    return;
  }
  if (stickX == (forward ? -facing : facing)) {
    ActionChange(forward ? kHoverBack : kHoverForward);
    return;
  }
  // D ends it and falls at once.
  if (pressed[3] == 1) {
    levitating = 0;
    ay = kHoverFallAy;
    ActionChange(kActionFall);
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
}

// The plain fall: gravity from its second tick if it began without.
void CharacterFendroB::FallPlain(const Tick& tick) {
  blendMode = 0;
  vy += ay;
  groundDashes = 0;
  if (ay == 0) ay = kHoverFallAy;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  if (y + vy >= 0) {
    y = 0;
    soundEffectRequest = sfx::kLanding;
    ActionChange(kActionLanding);
  }
}

// The back step is a hop: up and back on frame 3, see-through on frames 4
// to 7, down on frame 12 (10 and 11 go round in the air); it stands up at
// its end, silently.
void CharacterFendroB::BackHop(const Tick& tick) {
  if (FirstTick()) VelocityClear();
  groundDashes = 0;
  if (FrameStarts(3)) {
    vx = -2.5;
    vy = -1.3;
  }
  BackHopDown(tick, true);
}
