// The second form's actions: its normals, dash attacks, throws, command
// grab and rushing supers, and the rest of the leaps and supers that
// brought it about. No action of this form leaves it.
#include "characters/tilbor/character_tilbor.h"
#include "characters/tilbor/tilbor_ids.h"
#include "context/game_context.h"

using tilbor::Cancel;

namespace {

using SecondEnd = tilbor::SecondEnd;

constexpr tilbor::SecondNormalRow kSecondGroundNormals[] = {
    {200, Cancel::Contact, 1, 5, sfx::kLightSwing, 1, 1, SecondEnd::Stand},
    {201, Cancel::Contact, 1, 15, sfx::kSwing, 1, 1, SecondEnd::Stand},
    {202, Cancel::Clean, 2, 15, sfx::kSwing, 1, 1, SecondEnd::Stand},
    {204, Cancel::Contact, 1, 5, sfx::kLightSwing, 1, 1, SecondEnd::StandOrCrouch},
    {205, Cancel::Contact, 2, 13, sfx::kSwing, 1, 1, SecondEnd::StandOrCrouch},
    {206, Cancel::Clean, 2, 25, sfx::kSwing, 2, 5, SecondEnd::Crouch},
};

constexpr tilbor::SecondNormalRow kSecondAirNormals[] = {
    {207, Cancel::None, 2, 5, sfx::kLightSwing, 1, 1, SecondEnd::Fall},
    {208, Cancel::None, 3, 13, sfx::kSwing, 1, 1, SecondEnd::IntoJump},
    {209, Cancel::None, 4, 30, sfx::kSwing, 1, 1, SecondEnd::IntoJump},
};

constexpr tilbor::DashAttackRow kSecondDashAttacks[] = {
    {230, 0.03, 1, 20, false}, {231, 0.03, 3, 20, false}, {232, 0.035, 2, 35, false},
    {233, 0.03, 1, 20, true},  {234, 0.03, 1, 20, true},  {235, 0.03, 1, 20, false},
};

// The dash C keeps the run's full speed until its frame 3 is over; the dash
// down C alone may jump out once it connected.
constexpr uint16_t kSecondDashC = 232;
constexpr uint16_t kSecondDashDownC = 235;

// The actions in which the second form holds the opponent.
constexpr uint16_t kSecondHolding[] = {tilbor::kActionThrowHold, tilbor::kActionAirThrowHold, tilbor::kActionGrabHold};

}  // namespace

bool CharacterTilbor::AltActionBody(Tick& tick) {
  HoldLostCheck(kSecondHolding);
  if (const auto* row = tilbor::RowOf(kSecondGroundNormals, action)) {
    SecondGroundNormal(tick, *row);
    return true;
  }
  if (const auto* row = tilbor::RowOf(kSecondAirNormals, action)) {
    SecondAirNormal(tick, *row);
    return true;
  }
  if (const auto* row = tilbor::RowOf(kSecondDashAttacks, action)) {
    SecondDashAttack(tick, *row);
    return true;
  }
  switch (action) {
    case 203: SecondLunge(tick); return true;
    case tilbor::kActionThrow: LeapThrow(tick, false); return true;
    case tilbor::kActionThrowHold: LeapThrowHold(tick); return true;
    case tilbor::kActionAirThrow: CarryAirThrow(tick, {.reachFrame = 1, .missFrame = 2}); return true;
    case tilbor::kActionAirThrowHold: CarryAirThrowHold(tick, 1100); return true;
    case tilbor::kActionGrab: CommandGrab(tick); return true;
    case tilbor::kActionGrabHold: SecondGrabHold(tick); return true;
    case 256:
    case 257:
    case 258: Leap(tick); return true;
    case 303:
    case 304:
    case 305: RushingSuper(tick); return true;
    case 308:
    case 309:
    case 310: Throwaway(tick); return true;
    default: return false;
  }
}

void CharacterTilbor::SecondGroundNormal(const Tick& tick, const tilbor::SecondNormalRow& row) {
  MomentumSlide(0.03);
  if (row.cancel != Cancel::None && JumpCancel(row.cancel == Cancel::Clean)) return;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
  }
  bool ended;
  if (Advance(tick, ended) && frame >= 1 && frame <= row.clearTo) hitResult = kHitNone;
  if (!ended) return;
  FacingUpdate();
  if (row.end == SecondEnd::Crouch) {
    ActionChange(kActionCrouch);
  } else {
    ActionChange(row.end == SecondEnd::StandOrCrouch && stickY == 1 ? kActionCrouch : kActionStand);
  }
}

// The standing C lunges from its frame 2 and slows down after it.
void CharacterTilbor::SecondLunge(const Tick& tick) {
  if (frame < 2) {
    MomentumSlide(0.06, true);
  } else {
    groundDashes = 0;
  }
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 35);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
    vx = 2.0;
  }
  if (frame > 2 && vx > 0) {
    vx -= 0.08;
    if (vx < 0) vx = 0;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

void CharacterTilbor::SecondAirNormal(const Tick& tick, const tilbor::SecondNormalRow& row) {
  vy += ay;
  if (SecondAirJumpCancel()) return;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
  }
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
  if (!ended) return;
  if (row.end == SecondEnd::IntoJump) {
    ActionChange(kActionJumpUp);
    frame = 7;
  } else {
    ActionChange(kActionFall);
  }
}

bool CharacterTilbor::SecondAirJumpCancel() {
  if (stickY != -1 || frame < 1 || hitResult < kHitContact || airActions != 0) return false;
  // Turned to the opponent first, the stick is read against the new facing.
  FacingUpdate();
  ++airActions;
  ActionChange(stickX == facing ? kActionAirJumpForward : stickX == -facing ? kActionAirJumpBack : kActionAirJumpUp);
  hitResult = kHitNone;
  return true;
}

void CharacterTilbor::SecondDashAttack(const Tick& tick, const tilbor::DashAttackRow& row) {
  AfterimageStart(3);
  groundDashes = 0;
  if (row.id == kSecondDashDownC && JumpCancel(false)) return;
  if (vx > 0 && (row.id != kSecondDashC || frame > 3)) vx -= row.slow;
  if (vx < 0) vx = 0;
  if (FrameStarts(row.strikeFrame)) {
    hitsLeft = 1;
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + row.power);
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
  if (ended) ActionChange(row.crouching ? kActionCrouch : kActionStand);
}

// The second form's hold has no follow-ups: it tosses the opponent up and
// back and lets it fall.
void CharacterTilbor::SecondGrabHold(const Tick& tick) {
  VelocityClear();
  BackTossStep(tick, 0.5, -2.6);
}

// The rushing supers: the flash on frame 4, the rush from frame 5, slowing
// down after frame 8; the screen shakes while a hit stands.
void CharacterTilbor::RushingSuper(Tick& tick) {
  const int level = action - 302;
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  if (FrameStarts(4)) {
    CameraBiasY(50, 120);
    SuperFlash(tick, level, 1000 * level, kRequestNone, 19, -34);
  }
  if (level == 3 && frame >= 4) gameContext->BackdropTimerSet(tilbor::kBackdropFrames);
  if (FrameStarts(5)) vx = 6.0;
  if (frame > 8) {
    vx -= 0.2;
    if (vx < 0) vx = 0;
  }
  if (hitResult == kHitHit) ScreenShake(10, 0);
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}
