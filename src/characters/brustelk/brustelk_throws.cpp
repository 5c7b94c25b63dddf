// Brustelk's throws: the ground throw with its pummelling hold and the air
// throw with its tumble. While it is held the opponent runs the held
// sequences of its own class; brustelk places it, sets its sequence and
// deals the throw's damage itself.
#include <cmath>

#include "characters/brustelk/character_brustelk.h"

namespace {

constexpr uint16_t kActionGroundThrow = 220;
constexpr uint16_t kActionThrowHold = 221;
constexpr uint16_t kActionAirThrow = 248;
constexpr uint16_t kActionAirThrowHold = 249;
constexpr uint16_t kActionJumpC = 209;

// The reaction the air throw lets go into: flung off along its knockback.
constexpr uint16_t kReactionThrownAway = 63;

// Where the air throw's tumble holds the opponent on every tick of frames
// 2 to 6, from brustelk's whole-pixel position: offset, held sequence, and
// whether it faces brustelk's way (else the other way).
struct Hold {
  int dx;
  int dy;
  uint16_t held;
  bool sameFacing;
};
constexpr Hold kTumble[] = {
    {33, -69, CharacterBrustelk::kHeldTumble, false},  // facing as the grab turned it
    {11, -71, CharacterBrustelk::kHeldTumble, false},
    {26, -49, CharacterBrustelk::kHeldTumble, false},
    {25, -46, CharacterBrustelk::kHeldTurned, true},
    {0, -72, CharacterBrustelk::kHeldLifted, true},
};

// The air throw catches an opponent in the air that is neither reeling nor
// held on frame 1; a miss goes on as the jump C, restarted, from its frame
// 2.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = kActionJumpC,
                                           .hold = kActionAirThrowHold,
                                           .grabbed = true,
                                           .heldPose = CharacterBrustelk::kHeldGrabbed,
                                           .effectDx = 29,
                                           .effectDy = -49,
                                           .heldDx = 29,
                                           .heldDy = -49,
                                           .heldFromWholePixel = true,
                                           .missRestarts = true};

}  // namespace

bool CharacterBrustelk::ThrowBody(Tick& tick) {
  switch (action) {
    case kActionGroundThrow: GroundThrow(tick); return true;
    case kActionThrowHold: ThrowHold(tick); return true;
    case kActionAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kActionAirThrowHold: AirThrowHold(tick); return true;
    default: return false;
  }
}

void CharacterBrustelk::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  // The grab reaches only an opponent standing on the ground, and only on
  // the first tick of frame 1.
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    action = kActionThrowHold;
    opponent.action = kHeldCaught;
    EffectOffset(tick, kEffectGrab, 37, -42, 2, 1);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandUpOrCrouch();
}

void CharacterBrustelk::ThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame == 0 && frameTimer == 1) {
    // Not to be knocked out by the blows before the last.
    opponent.noKoTimer = 10000;
    hitsLeft = 1;
    opponent.action = kHeldLifted;
    opponent.x = x + 35 * facing;
    opponent.y = -35;
    hitResult = kHitNone;
  }
  // The wind-up lasts at most 45 ticks, whatever the data says.
  if (frame == 5 && frameTimer == 45) {
    frame = 6;
    frameTimer = 0;
  }
  if (FrameStarts(6) || FrameStarts(10)) {
    opponent.hitStop = 30;
    EffectOffset(tick, kEffectGrab, 0, -24, 2, 1, kSoundPunch);
    if (frame == 6) {
      actionVarB = 0;
      DamageDeal(75, 1000.0);
    } else {
      opponent.noKoTimer = 0;
      DamageDeal(800, 1000.0);
      opponent.action = kActionGroundHitVariant;
      opponent.SequenceRestart();
    }
  }
  if (frame >= 15) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      ActionChange(kActionLanding);
      VelocityClear();
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    switch (frame) {
      case 1:
        opponent.action = kHeldPinned;
        // Kept clear of the walls while it pins the opponent down.
        if (facing == 1) {
          if (x + 20 < 40) x = 40;
        } else if (x > 620) {
          x = 620;
        }
        opponent.y = 0;
        opponent.x = x;
        break;
      case 2: x = opponent.x - facing * (opponent.grabPointX[1] + 17); break;
      case 7:
        // Frame 6 strikes four times.
        if (actionVarA < 3) {
          ++actionVarA;
          frame = 5;
        }
        break;
      case 14:
        vx = -0.7;
        vy = -1.7;
        ay = 0.037;
        break;
      default: break;
    }
    ended = frame >= tick.frameCount;
  }
  // The hop back lands by itself; until then its last two frames repeat.
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterBrustelk::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 6) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  if (frame >= 6 && y + vy > 0) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  if (frame >= 2 && frame <= 6) {
    const Hold& hold = kTumble[frame - 2];
    OpponentPlace(hold.dx, hold.dy);
    opponent.action = hold.held;
    if (frame >= 3) opponent.facing = static_cast<int8_t>(hold.sameFacing ? facing : -facing);
  }
  if (FrameStarts(7)) {
    OpponentPlace(-20, -40);
    opponent.action = kReactionThrownAway;
    DamageDeal(1200, 500.0);
    opponent.SequenceRestart();
    opponent.knockbackX = -2.0;
    opponent.knockbackY = 0;
  }
  if (FrameStarts(8)) ay = 0.035;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 9) facing = static_cast<int8_t>(-facing);
  }
  if (ended) FrameLoopLastTwo(tick);
}
