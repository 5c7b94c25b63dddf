// Vut's states below 200. Most run the shared bodies; the stance changes the
// walk and the jumps, the forward dash is a run with a slide, and the get-up,
// the spin and the airborne reactions play their frames in vut's own way.
//
// groundDashes is vut's run-momentum flag: the run sets it, a jump taken out
// of the run or its slide reads it, and almost every other state clears it.
#include <cmath>
#include <cstdint>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"
#include "context/game_context.h"

using vut::kActionRunSlide;
using vut::kSoundLanding;
using vut::kSoundRelease;
using vut::kVoiceHop;

namespace {


constexpr uint8_t kSoundAirDash = 20;
constexpr uint8_t kSoundSpin = 30;
constexpr uint16_t kEffectRelease = 1;

// Walks: stance 1 walks slower.
constexpr double kWalkVx[2] = {0.7, 0.5};
// Jumps reach about the same height in both stances, stance 1 more slowly.
constexpr double kJumpVy[2] = {-3.0, -2.0};
constexpr double kJumpAy[2] = {0.045, 0.02};
constexpr double kJumpForwardVx = 0.7;
constexpr double kJumpBackVx = -0.7;
// A jump out of the run flies farther.
constexpr double kRunJumpUpVx = 0.4;
constexpr double kRunJumpForwardVx = 1.1;
constexpr uint16_t kJumpLaunchFrame = 3;

constexpr double kRunVx = 1.7;
constexpr int32_t kRunTicks = 60;
constexpr double kRunTicksHeld = 100;
constexpr double kSlideBrake = 0.06;

// Air dashes: from frame 0 (stance 1) they drift up and renew at every
// pass through frame 0; from frame 3 (stance 0) they fly level.
constexpr double kAirDashDriftVx = 1.2;
constexpr double kAirDashDriftVy = -0.4;
constexpr double kAirDashLevelVx = 1.8;
constexpr int32_t kAirDashTicks = 48;
constexpr double kAirDashTicksHeld = 120;
constexpr double kAirDashExitVx = 0.9;
constexpr double kAirDashExitAy = 0.03;

// Whole hundredths, toward zero, held inside the i32 range.
int32_t Hundredths(double v) {
  const double h = std::trunc(v * 100);
  if (!(h == h)) return 0;
  if (h >= 2147483647.0) return INT32_MAX;
  if (h <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(h);
}

}  // namespace

bool CharacterVut::StateBody(Tick& tick) {
  const uint16_t id = action;
  if (id >= kActionAttackFirst) return false;
  switch (id) {
    case kActionWalkForward: VutWalk(tick, true); return true;
    case kActionWalkBack: VutWalk(tick, false); return true;
    case kActionJumpUp:
    case kActionJumpForward:
    case kActionJumpBack: VutJump(tick); return true;
    case kActionFall: VutFall(tick); return true;
    case kActionLanding: VutLanding(tick); return true;
    case kActionAirJumpUp:
    case kActionAirJumpForward:
    case kActionAirJumpBack: VutAirJump(tick); return true;
    case kActionSpin: VutSpin(tick); return true;
    case kActionGetUp: VutGetUp(tick); return true;
    case kActionForwardDash: Run(tick); return true;
    case kActionRunSlide: RunSlide(tick); return true;
    case kActionBackStep: VutBackStep(tick); return true;
    case kActionAirDashForward: VutAirDash(tick, true); return true;
    case kActionAirDashBack: VutAirDash(tick, false); return true;
    case kActionHeatReleaseAir: VutAirHeatRelease(tick); return true;
    case kActionHopBack: VutHopBack(tick); return true;
    case kActionHeatRelease:
      // The release also ends a super's backdrop at once.
      if (FirstTick()) {
        groundDashes = 0;
        gameContext->BackdropTimerSet(0);
      }
      CommonActionBody(tick);
      return true;
    // The shared bodies, unchanged.
    case kActionResultPose:
    case 68:
    case 69:
    case kActionWallBounce:
    case 81:
    case 83:
    case 84:
    case 85:
    case 86:
    case kActionMarker:
    case kActionGroundHitVariant:
    case kActionGroundHit:
    case kActionBurst:
    case kActionPowerBurst:
    case kActionJustGuardAir: CommonActionBody(tick); return true;
    // The shared bodies, out of the run's momentum on every tick.
    case kActionCrouch:
    case kActionStandUp:
    case kActionCrouchDown:
    case kActionLying:
      groundDashes = 0;
      CommonActionBody(tick);
      return true;
    // The shared bodies, out of the run's momentum from their first tick.
    case kActionJustGuardStand:
    case kActionJustGuardCrouch:
      if (FirstTick()) groundDashes = 0;
      CommonActionBody(tick);
      return true;
    default: break;
  }
  if ((id >= 59 && id <= 67) || id == 71) {
    VutLaunch(tick);
    return true;
  }
  if ((id >= 50 && id <= 58) || (id >= 72 && id <= 77)) {
    groundDashes = 0;
    CommonActionBody(tick);
    return true;
  }
  if (id >= kActionGuardFirst && id <= kActionAirRecoverAway) {
    if (FirstTick()) groundDashes = 0;
    CommonActionBody(tick);
    return true;
  }
  VutDefault(tick);
  return true;
}

void CharacterVut::VutDefault(const Tick& tick) {
  groundDashes = 0;
  DefaultBody(tick);
}

void CharacterVut::VutWalk(const Tick& tick, bool forward) {
  groundDashes = 0;
  const double speed = kWalkVx[stance == 0 ? 0 : 1];
  vx = forward ? speed : -speed;
  vy = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
}

void CharacterVut::VutJump(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    // A jump out of the run keeps the run's facing.
    if (groundDashes == 0) FacingUpdate();
    vx = 0;
  }
  if (FrameStarts(kJumpLaunchFrame)) {
    ay = kJumpAy[0];
    vy = kJumpVy[0];
    vx = id == kActionJumpForward ? kJumpForwardVx : id == kActionJumpBack ? kJumpBackVx : 0;
    if (id != kActionJumpBack && groundDashes == 1) {
      vx = id == kActionJumpForward ? kRunJumpForwardVx : kRunJumpUpVx;
      groundDashes = 0;
    }
    if (stance == 1) {
      vy = kJumpVy[1];
      ay = kJumpAy[1];
    }
  }
  if (frame > kJumpLaunchFrame) vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  // The take-off frames never land.
  if (frame > kJumpLaunchFrame && y + vy >= 0) JumpLand();
}

void CharacterVut::VutFall(const Tick& tick) {
  vy += ay;
  groundDashes = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  // The fall lands with the speed it had; the landing stops it.
  if (y + vy >= 0) {
    y = 0;
    soundEffectRequest = kSoundLanding;
    ActionChange(kActionLanding);
  }
}

void CharacterVut::VutLanding(const Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  FacingUpdate();
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(stickY == 1 ? kActionCrouch : kActionStand);
}

void CharacterVut::VutAirJump(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    vy = kJumpVy[0];
    vx = id == kActionAirJumpForward ? kJumpForwardVx : id == kActionAirJumpBack ? kJumpBackVx : 0;
    ay = kJumpAy[0];
    if (stance == 1) {
      vy = kJumpVy[1];
      ay = kJumpAy[1];
    }
  }
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  if (frame > kJumpLaunchFrame && y + vy >= 0) JumpLand();
}

// 59..67 and 71: frames 3 to 10 loop while the character still rises fast,
// frames 11 onward play once it slows or falls, the last two looping.
void CharacterVut::VutLaunch(const Tick& tick) {
  const uint16_t id = action;
  if (maxMode) heat -= 0.8;
  if (id >= 64 && id <= 67 && frame > 0 && EdgeCheck() != 0) {
    ActionChange(kActionWallBounce);
    return;
  }
  if (FirstTick()) {
    power = static_cast<int16_t>(power + 30);
    vx = knockbackX;
    double limit = 0;
    switch (id) {
      case 59:
      case 64: limit = -2.0; break;
      case 60:
      case 65: limit = -4.0; break;
      case 61: limit = -6.0; break;
      default: break;
    }
    if (limit != 0) {
      vy = vy * 0.75 + knockbackY;
      if (vy < limit) {
        vy = limit;
      } else if (vy > -0.5) {
        vy = -0.5;
      }
    } else if (id == 62 || id == 66) {
      vy = vy * 0.75 + knockbackY;
    } else {
      vy = knockbackY;  // 63, 67, 71
    }
    ay = id == 71 ? 0.072 : 0.032;
  }
  vy += ay;
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 11) frame = 3;
    if (frame == 4 && vy > -0.5) frame = 11;
    if (frame >= tick.frameCount) FrameLoopLastTwo(tick);
  }
  if (frame > 1 && y + vy >= 0) KnockDownLand();
}

void CharacterVut::VutSpin(const Tick& tick) {
  if (maxMode) heat -= 0.8;
  if (FrameStarts(0) && actionVarA == 0) {
    soundEffectRequest = kSoundSpin;
    vy = -0.45;
    vx = -0.1;
    ++actionVarA;
    power = static_cast<int16_t>(power + 30);
  }
  if (FrameStarts(4)) {
    vx = knockbackX;
    vy = knockbackY;
    ay = 0.032;
  }
  if (vy > 0 && frame == 4) {
    frame = 5;
    frameTimer = 0;
  }
  if (frame >= 4) vy += ay;
  bool ended;
  if (Advance(tick, ended)) {
    // Frames 0 to 3 spin eight times before the knockback.
    if (frame == 4 && actionVarA < 8) {
      frame = 0;
      ++actionVarA;
    }
    if (frame == 15) frame = 7;
    if (frame == 8 && vy > -0.5) frame = 15;
    if (frame >= tick.frameCount) FrameLoopLastTwo(tick);
  }
  if (frame > 5 && y + vy >= 0) KnockDownLand();
}

// The get-up is a small hop.
void CharacterVut::VutGetUp(const Tick& tick) {
  if (y < 0) vy += 0.04;
  if (y + vy > 0 && frame > 1) {
    y = 0;
    vy = 0;
    frame = 7;
    frameTimer = 0;
  }
  bool ended;
  if (!Advance(tick, ended)) return;
  if (frame == 1) vy = -1.0;
  if (frame + 1 == tick.frameCount) FacingUpdate();
  if (ended) StandOrCrouch();
}

void CharacterVut::RunJump() {
  ActionChange(stickX == facing ? kActionJumpForward : stickX == -facing ? kActionJumpBack : kActionJumpUp);
  hitResult = 0;
}

// 163: the run. It slides on its 60th tick unless forward is held, and on
// its 100th at the latest.
void CharacterVut::Run(const Tick& tick) {
  if (FirstTick()) AfterimageStart(3);
  // groundDashes is already 1, so the jump keeps the run's speed.
  if (stickY == -1 && frame > 0) {
    RunJump();
    return;
  }
  if (FirstTick()) {
    vy = 0;
    ay = 0;
  }
  vx = kRunVx;
  groundDashes = 1;
  ++actionVarA;
  actionRealA += 1.0;
  bool ended;
  Advance(tick, ended);
  if (ended) {
    frame = 0;
    return;
  }
  if (stickX == facing && actionRealA >= kRunTicksHeld) {
    ActionChange(kActionRunSlide);
  } else if (stickX != facing && actionVarA >= kRunTicks) {
    ActionChange(kActionRunSlide);
  }
}

// 178: the slide out of the run; the momentum lasts while it still moves.
void CharacterVut::RunSlide(const Tick& tick) {
  vx -= kSlideBrake;
  if (vx < 0) {
    vx = 0;
    groundDashes = 0;
  }
  if (vx == 0) {
    ActionChange(kActionStand);
    return;
  }
  if (stickY == -1 && frame > 0) {
    RunJump();
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
}

void CharacterVut::VutBackStep(const Tick& tick) {
  AfterimageStart(2);  // the trail starts only once
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
  }
  if (y < 0) vy += ay;
  if ((frame == 5 || frame == 6) && y + vy > 0) {
    frameTimer = 0;
    VelocityClear();
    frame = 7;
    y = 0;
  }
  bool ended;
  if (!Advance(tick, ended)) return;
  if (frame == 3) {
    vx = -2.0;
    vy = -1.3;
    voiceRequest = kVoiceHop;
    ay = 0.04;
  }
  // Frames 5 and 6 loop in the air.
  if (frame == 7) frame = 5;
  if (frame >= tick.frameCount) {
    FacingUpdate();
    ActionChange(kActionStand);
  }
}

void CharacterVut::VutAirDash(const Tick& tick, bool forward) {
  const double sign = forward ? 1.0 : -1.0;
  if (FrameStarts(0)) {
    vx = sign * kAirDashDriftVx;
    vy = kAirDashDriftVy;
    AfterimageStart(3);
    ay = 0;
    soundEffectRequest = kSoundAirDash;
  }
  if (FrameStarts(3)) {
    vx = sign * kAirDashLevelVx;
    vy = 0;
    AfterimageStart(3);
    ay = 0;
    soundEffectRequest = kSoundAirDash;
  }
  ++actionVarA;
  actionRealA += 1.0;
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 3) frame = 0;
    if (frame >= tick.frameCount) FrameLoopLastTwo(tick);
  }
  // Held the dash lasts 120 ticks, released 48.
  const int8_t held = static_cast<int8_t>(forward ? facing : -facing);
  if ((stickX == held && actionRealA >= kAirDashTicksHeld) || (stickX != held && actionVarA >= kAirDashTicks)) {
    ActionChange(kActionFall);
    vx = sign * kAirDashExitVx;
    ay = kAirDashExitAy;
    // Turned round by the exit, the drift keeps its direction on screen.
    if (FacingUpdate()) vx = -vx;
  }
}

void CharacterVut::VutAirHeatRelease(Tick& tick) {
  if (FirstTick()) {
    // The velocity waits in hundredths until the release is over.
    actionVarA = Hundredths(vx);
    actionRealA = Hundredths(vy);
    vx = 0;
    vy = 0;
    if (maxMode) proration += heat * 5;
    heat = 0;
    freezeOpponent = 90;
    ScreenDarkenSet(176, 3);
    soundEffectRequest = kSoundRelease;
    EffectPut(tick, kEffectRelease, std::trunc(x), std::trunc(y), 2, 1, kRequestNone);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  action = kActionFall;
  vx = actionVarA * 0.01;
  vy = actionRealA * 0.01;
  if (ay == 0) ay = 0.035;
  SequenceRestart();
}

void CharacterVut::VutHopBack(const Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(2);
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (y < 0) vy += ay;
  if (y + vy > 0 && frame < 7) {
    VelocityClear();
    y = 0;
    frame = 7;
    frameTimer = 0;
    soundEffectRequest = kSoundLanding;
  }
  bool ended;
  if (!Advance(tick, ended)) return;
  if (frame == 3) {
    voiceRequest = kVoiceHop;
    vx = -0.5;
    vy = -1.0;
    ay = 0.028;
  }
  if (frame == 7) frame = 5;
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}
