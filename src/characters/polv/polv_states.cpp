// Polv's shared states: its numbers for them, and the few it plays its own
// way. Polv is heavy: it walks slowly, jumps from a crouch, hangs at the top
// of its jumps, and dashes in a hop that lands in a skid (178) instead of
// hovering; it claims the high jump's id 10 for the fall its dash attacks
// end in.
#include <algorithm>

#include "characters/polv/character_polv.h"

const MovementValues polv::kMovement = [] {
  MovementValues m;
  // An even walk without steps.
  m.walkForwardVx = 0.9;
  m.walkBackVx = -0.9;
  m.walkVoice = kRequestNone;
  // The jumps take off on frame 3, rise freely through frame 4, and loop
  // their last four frames until they land (from frame 4 on).
  m.jumpTakeoffFrame = 3;
  m.jumpGravityFrame = 5;
  m.jumpLandingFrame = 4;
  m.jumpVy = -2.8;
  m.jumpAy = 0.055;
  m.jumpForwardVx = 1.0;
  m.jumpBackVx = -1.0;
  m.jumpLoopLast = 4;
  m.airJumpVy = -3.2;
  m.airJumpAy = 0.055;
  m.airJumpForwardVx = 1.0;
  m.airJumpBackVx = -1.0;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  m.airJumpLoopLast = 4;
  // The fall keeps its speed into the landing, which stops only the
  // motion.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  // Lying, polv wakes after 70 ticks and gets up with a hop.
  m.lyingWakeTicks = 70;
  m.getUpHopVy = -1.8;
  m.getUpHopAy = 0.05;
  m.getUpHopFrame = 3;
  m.getUpHopLandFrame = 9;
  m.getUpHopLoopFirst = 5;
  // The get-up's gravity runs through frame 8, the ground holding polv up
  // until the hop, which comes down in frames 5 to 8.
  m.getUpGravityBelow = 9;
  m.getUpHopLandFrom = 5;
  m.getUpEnd = kActionStandUp;
  // The power burst rises on frame 3 and bursts on frame 6.
  m.powerBurstRiseFrame = 3;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 12;
  m.powerBurstLoopLast = 4;
  // One straight air dash without trails or gravity, as long either way.
  m.airDashTrails = false;
  m.airDashAfterimage = 3;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  // The air heat release plays once, then falls with the speed it held.
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseAyOnlyWhenZero = true;
  // The held speed comes back as hundredths times 0.01.
  m.airReleaseTimesHundredth = true;
  // The hop back leaves on frame 3 and loops 8..11 until it lands on 12,
  // and like polv's other moves it stands facing the opponent.
  m.hopBackFrame = 3;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 12;
  m.hopBackLoopFirst = 8;
  m.hopBackFacesAtEnd = true;
  m.resultPoseVx = 0;
  return m;
}();

namespace {

// The forward hop's frames 4 and 5 play again until the counter, two a
// pass, would pass this.
constexpr int32_t kHopLoopCount = 7;

}  // namespace

bool CharacterPolv::StateBody(Tick& tick) {
  switch (action) {
    case kActionHighJumpUp: Fall(tick); return true;
    case kActionForwardDash: ForwardHop(tick); return true;
    case kActionBackStep: BackHop(tick); return true;
    case kActionRunBrake: DashBrake(tick); return true;
    default: return false;
  }
}

// 163: the forward dash is a hop; held back, it comes down sooner.
void CharacterPolv::ForwardHop(Tick& tick) {
  if (FirstTick()) {
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(2)) {
    vx = 2.5;
    vy = -1.6;
    ay = 0.05;
  }
  if (FrameStarts(6)) ay = 0.08;
  if (frame == 6 && vx > 0.5) vx = std::max(0.5, vx - 0.05);
  Gravity();
  if (Slams()) {
    // Down into the skid, with the hop's speed.
    y = 0;
    ActionChange(kActionRunBrake);
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 6) {
    if (stickX == -facing) {
      ay = 0.08;
    } else if (actionVarA + 2 <= kHopLoopCount) {
      actionVarA += 2;
      frame = 4;
    }
  }
  if (ended) EndStand();
}

// 164: the back step, a long low hop that slows in the air.
void CharacterPolv::BackHop(Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(2);
    vx = 0;
    vy = 0;
  }
  if (frame > 0) vx = std::min(0.0, vx + 0.055);
  Gravity();
  // Only the leap lands: on the ground before it, gravity left from an
  // earlier move must not end the step before it starts.
  if (frame >= 3 && Slams()) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 3) {
    vx = -3.5;
    vy = -1.5;
    ay = 0.05;
  }
  if (ended) FrameLoopLast(tick, 4);
}

// 178: the skid out of the forward hop.
void CharacterPolv::DashBrake(Tick& tick) {
  VxDecay(0.08);
  bool ended;
  Advance(tick, ended);
  if (ended) EndStandUpOrCrouch();
}
