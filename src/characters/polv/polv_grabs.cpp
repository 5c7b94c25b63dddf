// Polv's command grabs and their holds: the ground and air throws, the
// running grabs, the grab off the wall and the quick grab.
//
// A grab is an attack like any other for the hit test; polv's code only
// arms it on the frames of its window (while the opponent is where the grab
// can reach it) and, when the hit test reports a hit on a window frame,
// takes the opponent: both are stopped, polv enters the hold and the
// opponent a held pose. During a hold polv writes the opponent's pose,
// position and facing every tick, so the opponent's own action machine,
// which runs a held pose in place, leaves it where it is put. Slams and
// releases hand the opponent back through the ground hit 98 or a hit
// reaction.
//
// Landings in the grabs need the body to go past the ground, so a polv
// standing still on it never lands by accident.
#include <algorithm>

#include "characters/polv/character_polv.h"
#include "context/game_context.h"

namespace {

using namespace polv;
using polv::HoldFacing;

constexpr uint16_t kEffectGrabFlash = 0;
constexpr uint8_t kSoundSlam = 2;

// The air throw keeps polv this far inside the stage while it spins.
constexpr double kAirThrowRightLimit = 610;
constexpr double kAirThrowLeftLimit = 30;

// Hit or held: no grab that asks for a free opponent takes it.
bool GrabReeling(uint16_t id) { return id >= 50 && id <= 149; }

// The spin of the air throw: frames 2..9 repeat until polv lands.
constexpr HoldPose kAirThrowSpin[] = {
    {0, kPoseOverhead, 22, -52, HoldFacing::Keep, true},
    {1, kPoseOverhead, 15, -70, HoldFacing::Keep},
    {2, kPoseTwistedHigh, -25, -65, HoldFacing::Same},
    {3, kPoseTwistedLow, -28, -43, HoldFacing::Same},
    {4, kPoseTwistedLow, -12, -29, HoldFacing::Same},
    {5, kPoseUpside, 12, -23, HoldFacing::Turned},
    {6, kPoseUpside, 23, -36, HoldFacing::Turned},
    {7, kPoseOverhead, 28, -58, HoldFacing::Turned},
    {8, kPoseOverhead, 14, -73, HoldFacing::Turned},
    {9, kPoseTwistedHigh, -12, -78, HoldFacing::Same},
};

// The grab off the wall lifts the opponent over polv before the slam.
constexpr HoldPose kWallGrabHold[] = {
    {4, kPoseOverhead, 23, -54, HoldFacing::Keep},    {5, kPoseOverhead, 15, -70, HoldFacing::Keep},
    {6, kPoseTwistedHigh, -31, -62, HoldFacing::Same}, {7, kPoseTwistedLow, -34, -34, HoldFacing::Same},
    {8, kPoseUpside, -6, -3, HoldFacing::Turned},     {9, kPoseUpside, -4, -2, HoldFacing::Turned},
};

// The actions in which polv holds the opponent, or is taking hold of it (a
// grab's hit puts the opponent into a held pose the tick before the catch).
constexpr uint16_t kHolding[] = {
    kGroundThrow,      kGroundThrowHold,  kAirThrow,         kAirThrowHold,    kRunGrabA,         kRunGrabB,
    kRunGrabC,         kRunGrabHold,      kRunGrabHoldEx,    kWallJumpGrab,    kWallJumpGrabHold, kQuickGrab,
    kQuickGrabHold,    kSecretFar,        kSecretClose,      kSecretLift,      kSecretCloseHold,  kSecretStomps,
    kRisingGrab1,      kRisingGrab2,      kRisingGrab3,      kRisingGrabHold1, kRisingGrabHold2,  kRisingGrabHold3,
    kDashGrab1,        kDashGrabHold1,    kDashGrab2,        kDashGrabHold2,   kDashGrab3,        kDashGrabHold3,
};

}  // namespace

void CharacterPolv::HoldsLostCheck() {
  HoldLostCheck(kHolding);
}

bool CharacterPolv::GrabBody(Tick& tick) {
  switch (action) {
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kAirThrow: AirThrow(tick); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    case kRunGrabA:
    case kRunGrabB:
    case kRunGrabC: RunGrab(tick); return true;
    case kRunGrabHold:
    case kRunGrabHoldEx: RunGrabHold(tick); return true;
    case kWallJumpGrab: WallJumpGrab(tick); return true;
    case kWallJumpGrabHold: WallJumpGrabHold(tick); return true;
    case kQuickGrab: QuickGrab(tick); return true;
    case kQuickGrabHold: QuickGrabHold(tick); return true;
    default: return false;
  }
}

void CharacterPolv::CatchBoth() {
  CharacterBase& opponent = Opponent();
  VelocityClear();
  SequenceRestart();
  opponent.VelocityClear();
  opponent.SequenceRestart();
}

void CharacterPolv::StandardPlacement() {
  const CharacterBase& opponent = Opponent();
  x = opponent.x + (-20 - grabPointX[0]) * facing;
  // Below the ground, the movement puts polv back on it.
  y = grabPointY[0] + 50;
}

// 220: the close throw, reaching a standing opponent on frame 1.
void CharacterPolv::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  if (frame == 1 && hitResult == kHitHit) {
    CatchBoth();
    action = kGroundThrowHold;
    opponent.action = kPoseCaught;
    EffectOffset(tick, kEffectGrabFlash, 37, -48, 2, 1);
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) hitsLeft = frame == 1 && opponent.y == 0 ? 1 : 0;
  if (ended) ActionChange(kActionStand);
}

// 221: polv climbs onto the caught opponent and kicks off it.
void CharacterPolv::GroundThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    x = opponent.x - opponent.grabPointX[0] * facing;
    y = opponent.grabPointY[0] + 30;
  }
  if (FrameStarts(3)) {
    opponent.action = kActionKnockDown;
    opponent.SequenceRestart();
    opponent.knockbackX = -2.5;
    opponent.knockbackY = -1.0;
    opponent.ay = 0.035;
    vx = -1.8;
    vy = -1.9;
    ay = 0.04;
    EffectOffset(tick, kEffectGrabFlash, 0, -45, 2, 1, kSoundSlam);
    DamageDeal(1000, 750);
  }
  if (frame > 2) Gravity();
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) {
    ActionChange(kActionFall);
    FacingUpdate();
  }
}

// 248: the air throw, reaching a free opponent in the air on frame 2.
void CharacterPolv::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  Gravity();
  if (frame == 2 && hitResult == kHitHit) {
    // Polv flies on with the speed it had.
    opponent.VelocityClear();
    opponent.SequenceRestart();
    opponent.juggleFree = 1;
    action = kAirThrowHold;
    frame = 0;
    frameTimer = 0;
    opponent.action = kPoseOverhead;
    OpponentAbs(22, -52);
    EffectOffset(tick, kEffectGrabFlash, 22, -54, 2, 1);
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    hitsLeft = frame == 2 && opponent.y < 0 && !GrabReeling(opponent.action) ? 1 : 0;
  }
  if (ended) {
    // A miss goes on as the jump C, from its frame 2.
    action = kJumpC;
    frame = 2;
  }
}

// 249: the opponent spins over polv until polv comes down on it.
void CharacterPolv::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 2;
  if (frame < 11) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
    // Near a wall the spin keeps the opponent on the stage.
    if (facing == 1 && x > kAirThrowRightLimit) {
      x = kAirThrowRightLimit;
      vx = 0;
    } else if (facing == -1 && x < kAirThrowLeftLimit) {
      x = kAirThrowLeftLimit;
      vx = 0;
    }
  }
  if (frame <= 9 || (frame >= 12 && frame <= 14)) Gravity();
  if (frame < 10 && Slams()) {
    y = 0;
    VelocityClear();
    OpponentGround();
    opponent.x = x + facing;
    opponent.facing = static_cast<int8_t>(-facing);
    DamageDeal(1000, 500);
    EffectOffset(tick, kEffectGrabFlash, 0, 0, 2, 1);
    soundEffectRequest = kSoundSlam;
    frame = 10;
    frameTimer = 0;
    return;
  }
  if (frame == 14 && Slams()) {
    y = 0;
    VelocityClear();
    frame = 15;
    frameTimer = 0;
    return;
  }
  HoldApply(kAirThrowSpin);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 10) {
    frame = 2;
  } else if (changed && frame == 12) {
    // A hop back off the slammed opponent.
    vx = -0.8;
    vy = -1.0;
    ay = 0.035;
  }
  if (ended) EndCrouch();
}

// 250..252: a run that grabs a standing opponent on its way.
void CharacterPolv::RunGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const bool ex = action == kRunGrabC;
  const bool fast = action == kRunGrabB;
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 0;
    if (ex) HeatFlash(tick);
  }
  if (FrameStarts(6)) actionVarC = 1;
  // The fast run reaches out only once it has run up to frame 6.
  const bool window = frame >= 3 && frame <= 7 && (!fast || actionVarC == 1);
  if (window && hitResult == kHitHit) {
    if (ex) {
      CatchBoth();
    } else {
      // Polv runs on into the hold.
      opponent.VelocityClear();
      opponent.SequenceRestart();
      SequenceRestart();
    }
    action = ex ? kRunGrabHoldEx : kRunGrabHold;
    opponent.action = kPoseCaught;
    StandardPlacement();
    EffectOffset(tick, kEffectGrabFlash, 7, -44, 2, 1);
    return;
  }
  if (frame > 7) VxDecay(0.035);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 3) {
    vx = fast ? 2.4 : 1.8;
  } else if (changed && frame == 8) {
    frame = 3;
    ++actionVarA;
  } else if (changed && frame == 6 && actionVarA > (fast ? 2 : 1)) {
    frame = 8;
  }
  // Armed on the window's frames, as the hit test will see them.
  const bool reaching = frame >= 3 && frame <= 7 && (!fast || actionVarC == 1);
  hitsLeft = reaching && opponent.y == 0 ? 1 : 0;
  if (ended) ActionChange(kActionCrouch);
}

// 253, 254: the run carries the opponent, then polv leaps and throws it.
void CharacterPolv::RunGrabHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const bool ex = action == kRunGrabHoldEx;
  if (frame < 4) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame < 3) {
    VxDecay(0.035);
    // At a wall both stop; elsewhere the opponent is pushed along.
    if (opponent.EdgeCheck() != 0) {
      VelocityClear();
      opponent.VelocityClear();
    } else {
      opponent.x = x + (grabPointX[0] + 20) * facing;
    }
  }
  if (frame > 2) Gravity();
  if (frame > 3 && Slams()) {
    ActionChange(kActionCrouch);
    VelocityClear();
    y = 0;
    return;
  }
  if (frame == 3) {
    opponent.action = kPoseTwistedHigh;
    OpponentOffset(15, -69);
  }
  if (FrameStarts(4)) {
    opponent.SequenceRestart();
    if (ex) {
      opponent.action = 67;
      OpponentOffset(-41, -43);
      DamageDeal(1000, 800);
      opponent.facing = facing;
      opponent.knockbackX = -4.0;
      opponent.knockbackY = -0.8;
    } else {
      opponent.action = 63;
      OpponentOffset(-31, -33);
      DamageDeal(500, 750);
      opponent.knockbackX = 0.8;
      opponent.knockbackY = -3.2;
    }
    // The throw's damage adds no hit to the combo.
    comboHits = static_cast<int16_t>(comboHits - 1);
    comboShownHits = static_cast<int16_t>(comboShownHits - 1);
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    // The plain hold may be cut short by a move once it is on its way.
    hitResult = ex ? kHitNone : kHitHit;
    if (frame == 3) {
      vx = -1.0;
      vy = ex ? -2.1 : -1.3;
      ay = ex ? 0.025 : 0.03;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// 273: the wall jump that grabs a standing opponent as it springs off.
void CharacterPolv::WallJumpGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame == 18 && hitResult == kHitHit) {
    CatchBoth();
    action = kWallJumpGrabHold;
    opponent.action = kPoseCaught;
    StandardPlacement();
    EffectOffset(tick, kEffectGrabFlash, 7, -44, 2, 1);
    return;
  }
  bool ended = false;
  if (!WallFlight()) {
    const bool changed = Advance(tick, ended);
    if (changed && frame == 12) {
      frame = 8;
    } else if (changed && frame == 16) {
      vx = 2.2;
      vy = -0.5;
      ay = 0.035;
    } else if (changed && frame == 19) {
      frame = 18;
    }
  }
  // Armed on frame 18, as the hit test will see it.
  hitsLeft = !ended && frame == 18 && opponent.y == 0 ? 1 : 0;
  if (ended) EndCrouch();
}

// 275: the opponent lifted over polv and slammed down.
void CharacterPolv::WallJumpGrabHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasX(50, 3);
  CameraBiasY(50, 3);
  if (FrameStarts(10)) {
    OpponentGround();
    opponent.x = x;
    DamageDeal(1200, 960);
    EffectOffset(tick, kEffectGrabFlash, 0, 0, 2, 1, kSoundSlam);
  }
  // The opponent stays down until polv has hopped away.
  if (frame > 13 && opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame > 15) Gravity();
  if (frame == 19 && Slams()) {
    ActionChange(kActionLanding);
    VelocityClear();
    y = 0;
    return;
  }
  HoldApply(kWallGrabHold);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 16) {
    vx = -0.5;
    vy = -1.3;
    ay = 0.05;
  }
  if (ended) FrameHold(tick);
}

// 283: a quick grab of a standing, free opponent on frame 2.
void CharacterPolv::QuickGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  if (frame == 2 && hitResult == kHitHit) {
    CatchBoth();
    action = kQuickGrabHold;
    opponent.action = kPoseCaught;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitsLeft = frame == 2 && opponent.y == 0 && !GrabReeling(opponent.action) ? 1 : 0;
    if (frame == 2) power = static_cast<int16_t>(power + 25);
  }
  if (ended) ActionChange(kActionStand);
}

// 284: polv stands on the frozen opponent and jumps off it, staggering it.
void CharacterPolv::QuickGrabHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(-50, 3);
  opponent.hitStop = 3;
  if (frame > 3) {
    vx = 1.0;
    vy += 0.025;
  }
  if (Slams()) {
    VelocityClear();
    y = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    action = kActionLanding;
    opponent.action = 72;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 1) {
    x = opponent.x - opponent.grabPointX[0] * facing;
    y = opponent.y + opponent.grabPointY[0] - 20;
  }
  if (ended) FrameLoopLastTwo(tick);
}
