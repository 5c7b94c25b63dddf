// Welta's ground control, its air states and hops, and the shared states it
// plays its own way.
//
// On the ground the stand and the walks hand the running frame on to each
// other, so the stride never breaks. In the air the stick alone starts the
// air actions: up a further jump, a side an air move, down the fall and,
// with a side, a drop; two a jump, and only once an air sequence has run
// for a while, except in the falls, which offer them at once. Every air
// sequence that runs out drifts down in the float-fall.
#include "characters/welta/character_welta.h"

namespace {

constexpr uint16_t kActionFloatFall = 10;
constexpr uint16_t kActionAirMoveForward = 17;
constexpr uint16_t kActionAirDropForward = 18;
constexpr uint16_t kActionAirMoveBack = 19;
constexpr uint16_t kActionAirDropBack = 20;

constexpr int kAirActionsPerJump = 2;
constexpr double kLaunchGravity = 0.045;
constexpr double kGlideGravity = 0.01;
constexpr double kFloatFallSlowing = 0.3;
constexpr double kFloatFallMaxVy = 0.4;

// One air sequence: how it starts, when it takes off and how fast, and
// from which frame it falls by how much a tick (0: by ay).
struct AirMoveRow {
  uint16_t id;
  bool fromGround;
  uint16_t launchFrame;
  double vx;
  double vy;
  double gravity;
  uint16_t gravityFrame;
};
constexpr AirMoveRow kAirMoves[] = {
    {kActionJumpUp, true, 3, 0, -2.5, 0, 5},
    {kActionJumpForward, true, 3, 1.5, -2.5, 0, 7},
    {kActionJumpBack, true, 3, -1.5, -2.5, 0, 7},
    {kActionAirJumpUp, false, 3, 0, -3.5, 0, 3},
    {kActionAirJumpForward, false, 3, 1.5, -2.5, 0, 3},
    {kActionAirJumpBack, false, 2, -1.5, -2.5, 0, 2},
    {kActionAirMoveForward, false, 3, 2.0, -0.5, kGlideGravity, 3},
    {kActionAirDropForward, false, 3, 1.5, -0.5, 0, 3},
    {kActionAirMoveBack, false, 2, -2.0, -0.5, kGlideGravity, 2},
    {kActionAirDropBack, false, 2, -1.5, -0.5, 0, 2},
    {kActionAirDashForward, false, 3, 2.0, -0.5, kGlideGravity, 3},
    {kActionAirDashBack, false, 2, -2.0, -0.5, kGlideGravity, 2},
};

const AirMoveRow* AirMoveFind(uint16_t id) {
  for (const AirMoveRow& row : kAirMoves)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

void CharacterWelta::GroundControl() {
  if (y == 0) {
    airDashes = 0;
    airActions = 0;
  }
  if (y < 0) return;
  // A jump under way is left alone.
  if (action == kActionJumpUp || action == kActionJumpForward || action == kActionJumpBack || action == 10 ||
      action == 11 || action == 12)
    return;
  if (stickY == -1) {
    FacingUpdate();
    uint16_t target;
    if (command == CommandHighJumpUp) {
      target = 10;
    } else if (command == CommandHighJumpForward) {
      target = 11;
    } else if (command == CommandHighJumpBack) {
      target = 12;
    } else {
      target = stickX == 0 ? kActionJumpUp : stickX == facing ? kActionJumpForward : kActionJumpBack;
    }
    if (action != target) ActionChange(target);
    return;
  }
  if (stickY == 1) {
    if (action == kActionCrouchDown) return;
    if (action != kActionCrouch) ActionChange(kActionCrouchDown);
    FacingUpdate();
    return;
  }
  const bool strolling = action == kActionStand || action == kActionWalkForward || action == kActionWalkBack;
  if (stickX != 0) {
    FacingUpdate();
    const uint16_t target = stickX == facing ? kActionWalkForward : kActionWalkBack;
    // Among the stand and the walks the frame runs on: the stride keeps
    // its step.
    if (strolling) {
      action = target;
    } else {
      ActionChange(target);
    }
    return;
  }
  if (action == kActionCrouch || action == kActionCrouchDown) {
    action = kActionStandUp;
    FacingUpdate();
    SequenceRestart();
  } else if (action == kActionStandUp || action == kActionLanding) {
    FacingUpdate();
  } else if (strolling) {
    action = kActionStand;
    FacingUpdate();
  } else {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

bool CharacterWelta::StateBody(Tick& tick) {
  if (AirMoveFind(action) != nullptr) {
    AirMove(tick);
    return true;
  }
  switch (action) {
    case kActionFall: Fall(tick); return true;
    case kActionFloatFall: FloatFall(tick); return true;
    case kActionForwardDash: HopForward(tick); return true;
    case kActionBackStep: HopBack(tick); return true;
    case kActionRunBrake: DashBrake(tick); return true;
    // Welta has no bursts and no hop back of its own: they stand still.
    case kActionBurst:
    case kActionPowerBurst:
    case kActionHopBack: DefaultBody(tick); return true;
    default: return false;
  }
}

bool CharacterWelta::AirActionCheck(bool floatFall) {
  const bool left = airActions < kAirActionsPerJump;
  if (stickY == -1 && left) {
    ++airActions;
    ActionChange(stickX == 0 ? kActionAirJumpUp : stickX == facing ? kActionAirJumpForward : kActionAirJumpBack);
    return true;
  }
  if (stickY == 1) {
    // Down always drops into the fall, even with no air action left.
    ActionChange(kActionFall);
    if (left && stickX != 0) {
      ++airActions;
      ActionChange(stickX == facing ? kActionAirDropForward : kActionAirDropBack);
      return true;
    }
    return !floatFall;
  }
  if (stickY == 0 && left && stickX != 0) {
    ++airActions;
    ActionChange(stickX == facing ? kActionAirMoveForward : kActionAirMoveBack);
    return true;
  }
  return false;
}

void CharacterWelta::AirMove(Tick& tick) {
  const AirMoveRow& row = *AirMoveFind(action);
  ++actionVarC;
  if (FirstTick()) {
    if (row.fromGround) {
      FacingUpdate();
      vx = 0;
    } else {
      vx = 0;
      vy = 0;
    }
  }
  if (actionVarC > airActionDelay && AirActionCheck(false)) return;
  if (FrameStarts(row.launchFrame)) {
    vx = row.vx;
    vy = row.vy;
    ay = kLaunchGravity;
    voiceRequest = 0;
  }
  if (frame >= row.gravityFrame) vy += row.gravity != 0 ? row.gravity : ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFloatFall);
  if (frame > 3) AirLand(true);
}

bool CharacterWelta::AirLand(bool facing) {
  if (y + vy < 0) return false;
  y = 0;
  soundEffectRequest = sfx::kLanding;
  if (facing) FacingUpdate();
  ActionChange(kActionLanding);
  return true;
}

// With down held the fall starts again every tick and never reaches its
// landing: the ground holds it up, and the ground control crouches it.
void CharacterWelta::Fall(Tick& tick) {
  ++actionVarC;
  vy += ay;
  if (AirActionCheck(false)) return;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  AirLand(false);
}

// Every air sequence ends in this slow drift, with all the air actions
// left on offer at once.
void CharacterWelta::FloatFall(Tick& tick) {
  ++actionVarC;
  vy += ay;
  groundDashes = 0;
  if (actionVarA == 0) {
    vx *= kFloatFallSlowing;
    actionVarA = 1;
  }
  if (vy > kFloatFallMaxVy) vy = kFloatFallMaxVy;
  if (AirActionCheck(true)) return;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  AirLand(false);
}

// A low hop forward: frames 5 and 6 repeat in the air, and touching down
// puts it on 7, where it brakes; a normal out of it slides on.
void CharacterWelta::HopForward(Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(3);
    VelocityClear();
  }
  if (FrameStarts(3)) {
    vx = 2.0;
    vy = -1.0;
    ay = 0.02;
    voiceRequest = 0;
  }
  if (y < 0) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      vy = 0;
      frameTimer = 0;
      frame = 7;
      return;
    }
  }
  if (frame > 6) {
    vx -= 0.04;
    if (vx < 0) vx = 0;
  }
  bool ended;
  if (Advance(tick, ended) && frame == 7) frame = 5;
  if (ended) ActionChange(kActionStand);
}

// A low hop back: its last frame shows until it touches down.
void CharacterWelta::HopBack(Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(3);
    VelocityClear();
  }
  if (FrameStarts(2)) {
    vx = -2.0;
    vy = -1.0;
    ay = 0.035;
    voiceRequest = 0;
  }
  if (y < 0) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      VelocityClear();
      ActionChange(kActionLanding);
      return;
    }
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameHold(tick);
}

// No move of welta's brakes here, but the state keeps its own rules.
void CharacterWelta::DashBrake(Tick& tick) {
  vx -= 0.03;
  if (vx < 0) {
    vx = 0;
    groundDashes = 0;
  }
  if (stickY == -1 && frame > 0) {
    JumpByStick();
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}
