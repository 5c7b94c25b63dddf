// The first form's normals, dash attacks and throws (the shared throws with
// the first form's numbers), and the command grab both forms share.
#include <algorithm>
#include <cmath>

#include "characters/tilbor/character_tilbor.h"
#include "characters/tilbor/tilbor_ids.h"
#include "context/game_context.h"

using tilbor::Cancel;

namespace {

constexpr tilbor::GroundNormalRow kFirstGroundNormals[] = {
    {200, 0.03, 1, 5, sfx::kLightSwing, Cancel::Contact, false},
    {201, 0.03, 1, 15, sfx::kSwing, Cancel::Contact, false},
    {202, 0.03, 2, 15, sfx::kSwing, Cancel::Clean, false},
    {203, 0.06, 3, 35, sfx::kSwing, Cancel::None, false},
    {204, 0.03, 1, 5, sfx::kLightSwing, Cancel::Contact, true},
    {205, 0.03, 2, 13, sfx::kSwing, Cancel::Clean, true},
    {206, 0.03, 3, 25, sfx::kSwing, Cancel::None, true},
};

constexpr tilbor::AirNormalRow kFirstAirNormals[] = {
    {207, 2, 5, sfx::kLightSwing, 1, false},
    {208, 3, 13, sfx::kSwing, 1, true},
    {209, 6, 30, sfx::kSwing, 3, true},
};

constexpr tilbor::DashAttackRow kFirstDashAttacks[] = {
    {230, 0.03, 1, 20, false}, {231, 0.03, 1, 20, false}, {232, 0.035, 2, 35, false},
    {233, 0.03, 1, 20, false}, {234, 0.03, 1, 20, false}, {235, 0.015, 3, 20, false},
};

// The crouching C steps forward as its blow comes.
constexpr uint16_t kCrouchingC = 206;
constexpr int kCrouchingCStep = 50;
// The dash C keeps the run's full speed until its frame 3 is over.
constexpr uint16_t kFirstDashC = 232;

}  // namespace

void CharacterTilbor::EffectPoint(Tick& tick, uint16_t type, double px, double py, uint8_t blend, uint8_t layer,
                                  uint8_t sound) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  // std::trunc rounds toward zero, so a point at -3.7 spawns at -3, not -4.
  desc.x = std::trunc(px);
  desc.y = std::trunc(py);
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.spawnSound = sound;
  gameContext->EffectSpawn(desc);
}

bool CharacterTilbor::MoveBody(Tick& tick) {
  // Looks the action up in the three tables first, then the throws; false means the action is none
  // of these moves and leaves it to the caller.
  if (const auto* row = tilbor::RowOf(kFirstGroundNormals, action)) {
    GroundNormal(tick, *row);
    return true;
  }
  if (const auto* row = tilbor::RowOf(kFirstAirNormals, action)) {
    AirNormal(tick, *row);
    return true;
  }
  if (const auto* row = tilbor::RowOf(kFirstDashAttacks, action)) {
    DashAttack(tick, *row);
    return true;
  }
  switch (action) {
    case tilbor::kActionThrow: LeapThrow(tick, false); return true;
    case tilbor::kActionThrowHold: LeapThrowHold(tick); return true;
    case tilbor::kActionAirThrow: CarryAirThrow(tick, {.reachFrame = 2, .missFrame = 5}); return true;
    case tilbor::kActionAirThrowHold: CarryAirThrowHold(tick, 1400); return true;
    default: return false;
  }
}

// The first form's jump cancel changes the move and lets the rest of the
// tick run on, the jump's first tick counted with the normal's frame.
void CharacterTilbor::GroundNormal(const Tick& tick, const tilbor::GroundNormalRow& row) {
  // The slide and the cancel run on every tick of the normal, before the strike frame is checked.
  MomentumSlide(row.slide);
  if (row.cancel != Cancel::None) JumpCancel(row.cancel == Cancel::Clean);
  if (FrameStarts(row.strikeFrame)) {
    hitsLeft = 1;
    // Power adds up with each strike frame reached, cast back to int16_t.
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
  }
  bool ended;
  if (Advance(tick, ended)) {
    // Frame 1 clears the hit result so a fresh swing can connect; the crouching C clears it on
    // each frame step instead.
    if (frame == 1 || row.id == kCrouchingC) hitResult = kHitNone;
    // The step comes once, as the frame turns to 3: facing -1 moves x by -50.
    if (row.id == kCrouchingC && frame == 3) x += kCrouchingCStep * facing;
  }
  if (!ended) return;
  FacingUpdate();
  // Only a row marked crouching returns to a crouch, and only while the stick is held down.
  ActionChange(row.crouching && stickY == 1 ? kActionCrouch : kActionStand);
}

void CharacterTilbor::AirNormal(const Tick& tick, const tilbor::AirNormalRow& row) {
  // Gravity goes on before the landing test, so the landing sees this tick's speed.
  vy += ay;
  AirJumpCancel();
  if (FrameStarts(row.strikeFrame)) {
    hitsLeft = row.hits;
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
  }
  // Landing cuts the normal short on any frame, with y set to 0 before the change.
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
  if (!ended) return;
  if (row.intoJump) {
    ActionChange(kActionJumpUp);
    // Frame 7 is the neutral jump's falling frame, so the air B and C fall from there.
    frame = 7;
  } else {
    ActionChange(kActionFall);
  }
}

void CharacterTilbor::DashAttack(const Tick& tick, const tilbor::DashAttackRow& row) {
  AfterimageStart(3);
  groundDashes = 0;
  // Each tick takes row.slow off the speed: the dash C skips this through frame 3; a speed of 3 at
  // 0.03 needs 100 ticks to stop.
  if (vx > 0 && (row.id != kFirstDashC || frame > 3)) vx -= row.slow;
  // The clamp keeps the slowdown from turning into backward motion, and it also zeroes any
  // negative speed.
  if (vx < 0) vx = 0;
  if (FrameStarts(row.strikeFrame)) {
    hitsLeft = 1;
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + row.power);
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
  if (ended) ActionChange(kActionStand);
}

// The command grab takes in frame 2 alone, an opponent standing free on the
// ground.
void CharacterTilbor::CommandGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  groundDashes = 0;
  vx = 0;
  vy = 0;
  // The hold starts only from a hit landed while in frame 2.
  if (frame == 2 && hitResult == kHitHit) {
    cornerPush = 0;
    ActionChange(tilbor::kActionGrabHold);
    opponent.SequenceRestart();
    opponent.action = tilbor::kHeldCaught;
    // The caught opponent is set 40 pixels in front of tilbor on the side it faces.
    opponent.x = x + 40 * facing;
    opponent.juggleFree = 1;
    opponent.VelocityClear();
    EffectOffset(tick, sfx::kSpark, 55, -41, 2, 1);
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    // Opponent actions from 50 to 150 inclusive do not count as free.
    const bool free = opponent.action < 50 || opponent.action > 150;
    // The grab is armed only in frame 2 against a grounded, free opponent; on any other frame step
    // it is disarmed.
    hitsLeft = frame == 2 && opponent.y == 0 && free ? 1 : 0;
  }
  if (!ended) return;
  FacingUpdate();
  // The grab ends in a crouch only while the stick is held down.
  ActionChange(stickY == 1 ? kActionCrouchDown : kActionStand);
}
