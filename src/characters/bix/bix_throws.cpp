// Bix's throws: the ground throw with its follow-through and the air throw
// with its slam. While it is thrown the opponent runs the held sequences of
// its own class; bix moves it and sets its sequence frame by frame, and deals
// the throw's damage itself.
#include <cmath>

#include "characters/bix/character_bix.h"

namespace {

constexpr uint16_t kActionGroundThrow = 220;
constexpr uint16_t kActionThrowFollowThrough = 221;
constexpr uint16_t kActionAirThrow = 240;
constexpr uint16_t kActionAirThrowSlam = 241;
constexpr uint16_t kActionJumpC = 209;

// The opponent's held sequences while it is thrown.
constexpr uint16_t kHeldGrabbed = 100;
constexpr uint16_t kHeldLifted = 104;
constexpr uint16_t kHeldCaught = 110;
constexpr uint16_t kHeldOverhead = 103;
constexpr uint16_t kHeldSlammed = 117;

// Where the follow-through carries the opponent as a frame starts: x along
// bix's facing, y absolute, and the sequence it shows from then on (0: the
// one it shows already).
struct Carry {
  int frame;
  uint16_t held;
  int dx;
  int y;
};
constexpr Carry kFollowThroughCarry[] = {{1, kHeldGrabbed, 30, -33}, {2, kHeldLifted, 34, -27}, {3, 0, 14, -54}};

// Where the slam holds the opponent on every tick of a frame, from bix's
// whole-pixel position, and the sequence it shows.
struct Hold {
  int dx;
  int dy;
  uint16_t held;
};
constexpr Hold kSlamHolds[] = {
    {38, -86, kHeldOverhead}, {25, -15, kHeldSlammed}, {15, 0, kHeldSlammed}, {13, 1, kHeldSlammed}};

// The air throw catches an opponent in the air that is not reeling on frame
// 1 and lifts it into the slam; a miss goes on as the jump C from its frame
// 2.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = kActionJumpC,
                                           .hold = kActionAirThrowSlam,
                                           .grabbed = true,
                                           .heldPose = kHeldGrabbed,
                                           .effectDx = 19,
                                           .effectDy = 0,
                                           .heldDx = 19,
                                           .heldDy = -50};

// The actions in which bix holds the opponent.
constexpr uint16_t kHoldingActions[] = {kActionThrowFollowThrough, kActionAirThrowSlam};

}  // namespace

void CharacterBix::ThrowHoldCheck() { HoldLostCheck(kHoldingActions); }

bool CharacterBix::ThrowBody(Tick& tick) {
  switch (action) {
    case kActionGroundThrow: GroundThrow(tick); return true;
    case kActionThrowFollowThrough: ThrowFollowThrough(tick); return true;
    case kActionAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kActionAirThrowSlam: AirThrowSlam(tick); return true;
    default: return false;
  }
}

void CharacterBix::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  // The grab reaches only an opponent standing on the ground, and only on
  // the first tick of frame 1; frame 2 reaches out once more.
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (FrameStarts(2)) hitsLeft = 1;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kActionThrowFollowThrough;
    opponent.action = kHeldCaught;
    opponent.juggleFree = 1;
    EffectOffset(tick, sfx::kSpark, 41, -44, 2, 1);
    return;
  }
  if (FrameStarts(3)) EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0, sfx::kImpact);
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandUpOrCrouch();
}

void CharacterBix::ThrowFollowThrough(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    opponent.action = kHeldGrabbed;
    opponent.VelocityClear();
    opponent.y = 0;
    opponent.x = x + 42 * facing;
    opponent.SequenceRestart();
  }
  if (FrameStarts(4)) {
    opponent.SequenceRestart();
    opponent.action = kActionKnockDown;
    opponent.knockbackX = 1.0;
    opponent.knockbackY = -2.0;
    opponent.ay = 0.035;
    opponent.y = -59;
    opponent.x = x + 15 * facing;
    opponent.juggleFree = 1;
    DamageDeal(1200, 750);
    // The damage is the throw's own; it adds no hit to the combo.
    comboHits = static_cast<int16_t>(comboHits - 1);
    comboShownHits = static_cast<int16_t>(comboShownHits - 1);
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed) {
    for (const Carry& carry : kFollowThroughCarry) {
      if (carry.frame != frame) continue;
      if (carry.held != 0) opponent.action = carry.held;
      opponent.y = carry.y;
      opponent.x = x + carry.dx * facing;
    }
  }
  if (ended) {
    // Bix tumbles out of the throw.
    action = kActionGroundHit;
    FacingUpdate();
    SequenceRestart();
    frame = 2;
    x -= 20 * facing;
  }
}

void CharacterBix::AirThrowSlam(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame <= 5) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  // The rise turns into the plunge at its top.
  if (frame == 1 && vy > 0) {
    frame = 2;
    frameTimer = 0;
    return;
  }
  if (frame >= 1 && frame <= 4) {
    const Hold& hold = kSlamHolds[frame - 1];
    OpponentPlace(hold.dx, hold.dy);
    opponent.action = hold.held;
  }
  if (frame == 4 && y + vy > 0) {
    VelocityClear();
    y = 0;
    frame = 5;
    frameTimer = 0;
    ScreenShake(4, 0);
    opponent.x = x;
    opponent.y = 0;
    DamageDeal(1100, 500);
    opponent.action = kActionGroundHit;
    opponent.SequenceRestart();
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 1) {
    vy = -3.5;
    ay = 0.045;
  }
  // Frame 4 lasts until the ground; only the landing above leaves it.
  if (changed && frame == 5) frame = 4;
  if (changed && frame == 6) {
    vx = -1.0;
    vy = -2.0;
    ay = 0.035;
  }
  if (ended) FrameLoopLastTwo(tick);
  if (frame >= 9 && y + vy > 0) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
  }
}
