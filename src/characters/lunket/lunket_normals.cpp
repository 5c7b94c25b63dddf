// Lunket's normals, throws and dash attacks: the character's movement, the
// hits each arms, the swing sounds, the cancels and the ends. The frames'
// boxes and damage come from the pattern data.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/lunket/character_lunket.h"
#include "context/game_context.h"

namespace {

constexpr NormalRow GroundNormal(uint16_t id, double braking, uint16_t strike, int16_t power, uint8_t sound,
                                 int clearBelow, bool jumps, NormalEnd end) {
  return {.id = id,
          .footing = Footing::RunSlide,
          .jumpOut = jumps ? JumpOut::Contact : JumpOut::None,
          .strikeFrame = strike,
          .power = power,
          .sound = sound,
          .clearBelow = clearBelow,
          .end = end,
          .runSlideDecay = braking};
}

constexpr NormalRow AirNormal(uint16_t id, uint16_t strike, int16_t power, uint8_t sound, int clearBelow) {
  return {.id = id,
          .footing = Footing::Air,
          .jumpOut = JumpOut::Air,
          .strikeFrame = strike,
          .power = power,
          .sound = sound,
          .clearBelow = clearBelow,
          .end = NormalEnd::Fall};
}

// A normal started out of the dash slides on with its speed and brakes by
// its own amount a tick.
constexpr NormalRow kNormals[] = {
    GroundNormal(200, 0.03, 1, 5, sfx::kLightSwing, 3, true, NormalEnd::Stand),
    GroundNormal(201, 0.03, 3, 15, sfx::kSwing, 4, true, NormalEnd::StandUpOrCrouch),
    GroundNormal(202, 0.03, 2, 15, sfx::kSwing, 3, false, NormalEnd::Stand),
    GroundNormal(203, 0.06, 1, 35, sfx::kSwing, 2, true, NormalEnd::Stand),
    GroundNormal(204, 0.03, 1, 5, sfx::kLightSwing, 3, true, NormalEnd::StandUpOrCrouch),
    GroundNormal(205, 0.03, 2, 13, sfx::kSwing, 4, true, NormalEnd::StandUpOrCrouch),
    GroundNormal(206, 0.03, 3, 25, sfx::kSwing, 2, false, NormalEnd::StandUpOrCrouch),
    AirNormal(207, 2, 5, sfx::kLightSwing, 3),
    AirNormal(208, 1, 13, sfx::kSwing, 3),
    AirNormal(209, 2, 30, sfx::kSwing, kClearWhileArmed),
};

// The dash attacks: the start speed (set, or added to the dash's), the
// braking, the strike with its power and sound, whether a clean hit lets
// them jump, and whether they end crouching.
struct DashAttackRow {
  uint16_t id;
  double speed;
  bool adds;
  double braking;
  uint16_t strike;
  int16_t power;
  uint8_t sound;
  bool jumps;
  bool crouches;
};
constexpr DashAttackRow kDashAttacks[] = {
    {230, 1.0, false, 0.02, 1, 5, sfx::kLightSwing, false, false},
    {231, 2.0, true, 0.045, 2, 10, sfx::kSwing, true, false},
    {232, 2.0, true, 0.045, 2, 10, sfx::kSwing, true, false},
    {233, 1.0, false, 0.02, 1, 5, sfx::kLightSwing, false, true},
    {234, 2.0, true, 0.045, 2, 5, sfx::kLightSwing, false, true},
    {235, 2.0, true, 0.045, 2, 5, sfx::kLightSwing, false, true},
};

constexpr uint16_t kHeldThrown = 107;
constexpr uint16_t kHeldTurned = 108;
constexpr uint16_t kThrownAway = 52;
constexpr uint16_t kHeldAirCaught = 103;
constexpr uint16_t kHeldAirRising = 117;
constexpr uint16_t kHeldAirFalling = 118;

}  // namespace

bool CharacterLunket::NormalBody(Tick& tick) {
  if (const NormalRow* row = NormalFind(kNormals, action)) {
    NormalRun(tick, *row);
    return true;
  }
  switch (action) {
    case kForwardB: ForwardB(tick); return true;
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kAirThrow: AirThrow(tick); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  if (action >= 230 && action <= 235) {
    DashAttack(tick);
    return true;
  }
  return false;
}

// A hop forward that strikes on the way down and lands on frame 12.
void CharacterLunket::ForwardB(const Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    groundDashes = 0;
  }
  if (FrameStarts(8)) {
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  if (Airborne()) vy += 0.035;
  if (y + vy > 0) {
    VelocityClear();
    y = 0;
    frame = 12;
    frameTimer = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 2) {
      vx = 1.0;
      vy = -1.3;
    }
  }
  if (ended) EndStandOrCrouch();
}

void CharacterLunket::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (frame == 2 && hitResult == kHitHit) {
    VelocityClear();
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kGroundThrowHold;
    opponent.action = kHeldThrown;
    EffectOffset(tick, sfx::kSpark, 36, -46, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    hitsLeft = frame == 2 && opponent.y == 0 ? 1 : 0;
  }
  if (ended) {
    FacingUpdate();
    EndStandUpOrCrouch();
  }
}

// The opponent carried round: turned over twice, then thrown behind.
void CharacterLunket::GroundThrowHold(const Tick& tick) {
  CharacterBase& opponent = Opponent();
  auto carry = [&](int dx, uint16_t pose) {
    opponent.x = std::trunc(x) + dx * facing;
    opponent.action = pose;
    opponent.SequenceRestart();
  };
  bool ended;
  if (Advance(tick, ended)) {
    // The throw counts as connected for the cancels.
    hitResult = kHitHit;
    if (frame == 1) carry(30, kHeldTurned);
    if (frame == 2) carry(13, kHeldTurned);
    if (frame == 3) {
      carry(-5, kThrownAway);
      opponent.facing = static_cast<int8_t>(-opponent.facing);
    }
    if (frame == 5) facing = static_cast<int8_t>(-facing);
  }
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterLunket::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    VelocityClear();
    opponent.VelocityClear();
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.juggleFree = 1;
    EffectOffset(tick, sfx::kSpark, 32, -57, 2, 1);
    frame = 0;
    frameTimer = 0;
    action = kAirThrowHold;
    opponent.action = kHeldAirCaught;
    OpponentPlace(29, -73);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    // Only an opponent in the air and free is caught.
    const bool free = opponent.y < 0 && !(opponent.action >= kActionHitFirst && opponent.action < kActionGuardFirst);
    hitsLeft = frame == 1 && free ? 1 : 0;
    hitResult = kHitNone;
  }
  if (ended) {
    // Missed, it goes on as the air C from that move's third frame.
    action = 209;
    frame = 2;
  }
}

// Up with the opponent, down together onto frame 4 where the blow lands,
// then a leap back that lands on frame 16.
void CharacterLunket::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 2;
  if (frame < 6) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame >= 7) opponent.CameraBiasY(50, 3);
  if (FrameStarts(4)) {
    DamageDeal(1150, 500.0);
    opponent.SequenceRestart();
  }
  if (frame == 2 || frame == 3) {
    vy += 0.05;
    // The held poses are put on the opponent as they are, not begun again:
    // only the landing and the blow restart it.
    opponent.action = kHeldAirFalling;
    OpponentPlace(17, 11);
    if (y + vy > 0) {
      VelocityClear();
      y = 0;
      frame = 4;
      frameTimer = 0;
      opponent.y = 0;
      opponent.x = std::trunc(x) - 6 * facing;
      opponent.SequenceRestart();
      opponent.action = kActionGroundHit;
      EffectOffset(tick, sfx::kSpark, -9, 4, 2, 1, 2);
      // The blow of frame 4 lands on the next tick, the first of that frame.
      return;
    }
  }
  // Frames 14 and 15 wait for the ground: a body that has come to rest on
  // it without sinking below lands as well, or it would wait for ever.
  if (frame >= 7 && frame < 16) {
    if (Airborne()) vy += 0.035;
    if (y + vy > 0 || !Airborne()) {
      VelocityClear();
      y = 0;
      frame = 16;
      frameTimer = 0;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 1) {
      opponent.action = kHeldAirRising;
      OpponentPlace(39, -22);
    }
    if (frame == 4) frame = 2;
    if (frame == 6) facing = static_cast<int8_t>(-facing);
    if (frame == 7) {
      vx = -1.5;
      vy = -1.0;
    }
    if (frame == 16) frame = 14;
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterLunket::DashAttack(Tick& tick) {
  const DashAttackRow* row = nullptr;
  for (const DashAttackRow& r : kDashAttacks) {
    if (r.id == action) row = &r;
  }
  if (row == nullptr) return;
  AfterimageStart(3);
  groundDashes = 0;
  vx -= row->braking;
  if (vx < 0) vx = 0;
  if (FirstTick()) {
    vy = 0;
    vx = row->adds ? vx + row->speed : row->speed;
    if (row->adds) DashDust(tick, 0);
  }
  if (row->jumps && JumpCancel(true)) return;
  if (FrameStarts(row->strike)) {
    power = static_cast<int16_t>(power + row->power);
    soundEffectRequest = row->sound;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, 3, ended);
  if (ended) ActionChange(row->crouches ? kActionCrouch : kActionStand);
}
