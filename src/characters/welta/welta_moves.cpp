// Welta's normals and specials.
//
// The ground normals stand still, or slide on with what is left of the
// hop's speed when started out of its landing; the light ones jump out once
// they have connected. The air normals leave by the stick into a further
// jump or an air move once they have connected, with the air actions the
// jump has left. The specials: palm strikes on the ground and in the air,
// rising hits, three ground waves, a slowing shot and a fan of homing
// shards. The specials on the ground end in the stand without turning: an
// opponent who crossed over during one is faced by the stand's own control
// on its first tick.
#include <cmath>

#include "characters/welta/character_welta.h"

namespace {

constexpr uint16_t kActionRisingLanding = 259;

constexpr uint16_t kObjectPalmFlash = 404;
constexpr uint16_t kObjectShotFlash = 405;
constexpr uint16_t kObjectShot = 406;
constexpr uint16_t kObjectEdgeSpark = 427;
constexpr uint16_t kObjectShardSource = 429;
constexpr uint16_t kObjectRisingTrail = 441;

enum class JumpRule : uint8_t { None, Contact, Clean };

// A ground normal: its slide's braking, its jump out, its strike, the hit
// carrier it spawns and where it ends.
struct GroundNormalRow {
  uint16_t id;
  double braking;
  JumpRule jump;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  uint16_t carrier;  // 0: none
  uint16_t carrierFrame;
  bool crouches;  // ends crouching with down held
};
constexpr GroundNormalRow kGroundNormals[] = {
    {200, 0.06, JumpRule::Contact, 2, 5, sfx::kLightSwing, 0, 0, false},
    {201, 0.03, JumpRule::Contact, 3, 15, sfx::kSwing, 420, 1, false},
    {202, 0.06, JumpRule::None, 4, 15, sfx::kSwing, 421, 3, false},
    {203, 0.06, JumpRule::Clean, 4, 35, 35, 424, 6, false},
    {204, 0.03, JumpRule::Contact, 1, 5, sfx::kLightSwing, 0, 0, true},
    {205, 0.03, JumpRule::Contact, 2, 13, sfx::kSwing, 422, 1, true},
};

struct AirNormalRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  uint16_t carrier;  // 0: none
  uint16_t carrierFrame;
  int clearBelow;
};
constexpr AirNormalRow kAirNormals[] = {
    {207, 2, 5, sfx::kLightSwing, 0, 0, 3},
    {208, 2, 13, sfx::kSwing, 423, 3, 4},
    {209, 1, 30, sfx::kSwing, 425, 1, 3},
};

template <typename Row, size_t N>
const Row* RowFind(const Row (&rows)[N], uint16_t id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

bool CharacterWelta::MoveBody(Tick& tick) {
  if (RowFind(kGroundNormals, action) != nullptr) {
    GroundNormal(tick);
    return true;
  }
  if (RowFind(kAirNormals, action) != nullptr) {
    AirNormal(tick);
    return true;
  }
  switch (action) {
    case 206: CrouchingC(tick); return true;
    case 250: PalmStrike(tick); return true;
    case 251: HeatPalmStrike(tick); return true;
    case 253: AirPalmStrike(tick); return true;
    case 256: RisingHit(tick); return true;
    case 257: RisingBarrage(tick); return true;
    case kActionRisingLanding: RisingLanding(tick); return true;
    case 263:
    case 264:
    case 265: WaveSpecial(tick); return true;
    case 266: ShotSpecial(tick); return true;
    case 267: ShardSpecial(tick); return true;
    default: return false;
  }
}

void CharacterWelta::Spawn(Tick& tick, uint16_t id, double px, double py, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.protect = 1;
  desc.action = id;
  desc.x = px;
  desc.y = py;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

void CharacterWelta::HeatGlow(Tick& tick) {
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
}

void CharacterWelta::GroundNormal(Tick& tick) {
  const GroundNormalRow& row = *RowFind(kGroundNormals, action);
  MomentumSlide(row.braking);
  if (row.jump == JumpRule::Contact && JumpCancel(false)) return;
  if (row.jump == JumpRule::Clean && JumpCancel(true)) return;
  if (row.carrier != 0 && FrameStarts(row.carrierFrame)) Spawn(tick, row.carrier, std::trunc(x), std::trunc(y));
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, 3, ended);
  if (!ended) return;
  if (row.crouches) {
    EndStandOrCrouch();
  } else {
    EndStand();
  }
}

// Out of the hop it brakes through frames 0 to 2 and keeps what speed is
// left to its end.
void CharacterWelta::CrouchingC(Tick& tick) {
  if (FirstTick() && groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  if (vx <= 0 || groundDashes != 1 || frame > 2) {
    groundDashes = 0;
  } else {
    vx -= 0.03;
  }
  if (vx < 0) vx = 0;
  if (FrameStarts(1)) hitsLeft = 1;
  if (FrameStarts(3) && actionVarA == 0) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    actionVarA = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandOrCrouch();
}

// Connected, an air normal leaves by the stick: up into a further jump, a
// side into an air move, each using one of the jump's air actions.
void CharacterWelta::AirNormal(Tick& tick) {
  const AirNormalRow& row = *RowFind(kAirNormals, action);
  vy += ay;
  const bool connected = frame > 0 && hitResult >= 2 && airActions < 2;
  if (connected && stickY == -1) {
    ++airActions;
    ActionChange(stickX == 0 ? kActionAirJumpUp : stickX == facing ? kActionAirJumpForward : kActionAirJumpBack);
    hitResult = 0;
    return;
  }
  if (connected && stickY == 0 && stickX != 0) {
    ++airActions;
    ActionChange(stickX == facing ? kActionAirDashForward : kActionAirDashBack);
    hitResult = 0;
    return;
  }
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  if (row.carrier != 0 && FrameStarts(row.carrierFrame)) Spawn(tick, row.carrier, std::trunc(x), std::trunc(y));
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, row.clearBelow, ended);
  if (ended) EndFall();
}

// The palm strikes' blow on frame 4 (with the dust at the body on the
// ground, the flash behind welta where it has one), then the step; a new
// frame below 5 may connect again.
void CharacterWelta::PalmBlow(Tick& tick, bool grounded, bool flash) {
  if (FrameStarts(4)) {
    if (grounded) {
      tick.desc->mirrored = facing != 1 ? 1 : 0;
      EffectAt(tick, sfx::kDashDust, 0, 0, 1);
    }
    hitsLeft = 1;
    power = static_cast<int16_t>(power + 45);
    voiceRequest = 1;
    if (flash) Spawn(tick, kObjectPalmFlash, std::trunc(x) - 80 * facing, std::trunc(y) - 40);
  }
  bool ended;
  AdvanceClearingHits(tick, 5, ended);
  if (ended && grounded) ActionChange(kActionStand);
  if (ended && !grounded) EndFall();
}

void CharacterWelta::PalmStrike(Tick& tick) {
  if (FirstTick()) VelocityClear();
  PalmBlow(tick, true, true);
}

// In the air the flight slows to three tenths and sinks no faster than 0.3
// a tick. It has no landing of its own: the ground holds it up until the
// strike ends, and the fall then lands at once.
void CharacterWelta::AirPalmStrike(Tick& tick) {
  if (FirstTick()) {
    vx *= 0.3;
    vy *= 0.3;
  }
  vy += 0.01;
  if (vy > 0.3) vy = 0.3;
  PalmBlow(tick, false, true);
}

void CharacterWelta::HeatPalmStrike(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    AfterimageStart(3);
    HeatGlow(tick);
    vx = vy = ax = 0;
    hitsLeft = 1;
  }
  if (FrameStarts(2)) Spawn(tick, kObjectEdgeSpark, std::trunc(x), std::trunc(y));
  PalmBlow(tick, true, false);
}

bool CharacterWelta::RisingLand() {
  if (y >= 0) return false;
  vy += ay;
  if (y + vy < 0) return false;
  y = 0;
  ActionChange(kActionRisingLanding);
  VelocityClear();
  return true;
}

// Rises from frame 3 and repeats its last two frames until it lands.
void CharacterWelta::RisingHit(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 2;
  }
  if (RisingLand()) return;
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 3) {
    vy = -2.5;
    ay = 0.045;
    Spawn(tick, kObjectRisingTrail, x, y);
  }
  if (ended) FrameLoopLastTwo(tick);
}

// Frames 0 to 7 six times, each pass a new hit, with one take-off on the
// first; landing at any moment ends it.
void CharacterWelta::RisingBarrage(Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(1);
    hitsLeft = 1;
    if (actionVarB == 0) {
      VelocityClear();
      HeatGlow(tick);
      actionVarB = 1;
    }
  }
  if (FrameStarts(1)) Spawn(tick, kObjectRisingTrail, x, y);
  if (RisingLand()) return;
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 3 && actionVarB == 1) {
      vy = -3.5;
      ay = 0.015;
      actionVarB = 2;
    }
    if (frame == 8 && actionVarA < 5) {
      frame = 0;
      ++actionVarA;
      ended = false;
    }
    if (frame == 9) hitsLeft = 1;
  }
  if (ended) EndFall();
}

void CharacterWelta::RisingLanding(Tick& tick) {
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (!ended) return;
  ActionChange(kActionCrouch);
  FacingUpdate();
}

void CharacterWelta::WaveSpecial(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    ObjectDesc& desc = *tick.desc;
    desc.mirrored = facing != 1 ? 1 : 0;
    desc.shadowOn = 1;
    Spawn(tick, static_cast<uint16_t>(400 + (action - 263)), std::trunc(x) + 30 * facing, std::trunc(y) - 40, 0, 1);
    power = static_cast<int16_t>(power + 45);
    voiceRequest = 2;
  }
  bool ended;
  if (Advance(tick, ended) && frame > 9) hitResult = 0;
  if (ended) ActionChange(kActionStand);
}

void CharacterWelta::ShotSpecial(Tick& tick) {
  if (FirstTick()) VelocityClear();
  tick.desc->mirrored = facing != 1 ? 1 : 0;
  if (FrameStarts(7)) Spawn(tick, kObjectShotFlash, std::trunc(x) + 35 * facing, std::trunc(y) - 63);
  if (FrameStarts(8)) {
    Spawn(tick, kObjectShot, std::trunc(x) + 80 * facing, std::trunc(y) - 63);
    power = static_cast<int16_t>(power + 45);
    voiceRequest = 2;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterWelta::ShardSpecial(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    AfterimageStart(3);
    HeatGlow(tick);
  }
  tick.desc->mirrored = facing != 1 ? 1 : 0;
  if (FrameStarts(7)) Spawn(tick, kObjectShardSource, std::trunc(x) + 35 * facing, std::trunc(y) - 63);
  if (FrameStarts(8)) {
    power = static_cast<int16_t>(power + 45);
    voiceRequest = 2;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}
