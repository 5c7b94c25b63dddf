// FendroB's specials: the floating spirits (on the ground and in the air,
// with the grabbing ghost as their EX version), the ground bursts, the
// volleys of thrown shards, the pillars and the vanish.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"

namespace {

// A shard thrown at an offset from the character.
struct ShardThrow {
  uint16_t id;
  int16_t dx;
  int16_t dy;
};
using Volley = ShardThrow[3];
constexpr Volley kVolleyLow = {{444, 31, -51}, {447, 26, -31}, {446, 21, -11}};
constexpr Volley kVolleyLowLate = {{445, 13, -58}, {447, 18, -38}, {446, 21, -18}};
constexpr Volley kVolleyHigh = {{451, 6, -71}, {449, 16, -61}, {448, 26, -51}};
constexpr Volley kVolleySteep = {{451, 6, -71}, {450, 16, -61}, {448, 26, -51}};

}  // namespace

bool CharacterFendroB::SpecialBody(Tick& tick) {
  switch (action) {
    case kSpiritA:
    case kSpiritB:
    case kGhost: Spirit(tick); return true;
    case kAirSpiritA:
    case kAirSpiritB:
    case kAirGhost: AirSpirit(tick); return true;
    case kBurstNear:
    case kBurstFar:
    case kBurstChain: GroundBurst(tick); return true;
    case kPillar:
    case kPillarB: Pillar(tick); return true;
    case kPillarPair: PillarPair(tick); return true;
    default: break;
  }
  if (action >= kShardsA && action <= kShardsC) {
    Shards(tick);
    return true;
  }
  if (action >= kVanishForward && action <= kAirVanishDown) {
    Vanish(tick);
    return true;
  }
  return false;
}

// The spirit on the ground: out on frame 9; entering the motion again
// during frame 10 plays frames 11 to 17 (the spirit launched on 13) and
// ends there; otherwise the step out of frame 10 goes to frame 18, which
// plays to the end. The ghost has no such follow-up.
void CharacterFendroB::Spirit(Tick& tick) {
  const uint16_t id = action;
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    if (id == kGhost) {
      ExCost(tick);
      AfterimageStart(3);
    }
  }
  if (FrameStarts(9)) {
    ObjectDesc& desc = *tick.desc;
    desc.mirrored = facing == -1 ? 1 : 0;
    EffectSpawn(tick, sfx::kDashDust, x, y, facing, 0, 0, kRequestNone);
    desc.protect = 1;
    static constexpr int16_t kAhead[3] = {55, 95, 25};
    static constexpr uint16_t kObject[3] = {kSpiritNear, kSpiritFar, kGhostObject};
    const int k = id - kSpiritA;
    Spawn(tick, kObject[k], std::trunc(x) + kAhead[k] * facing, std::trunc(y) - 38, facing, 2, 1);
    voiceRequest = kVoiceSpirit;
    power = static_cast<int16_t>(power + 30);
  }
  const bool followUp = id != kGhost;
  if (followUp && frame == 10 && command >= CommandQuarterForward && command <= CommandQuarterForward + 2) {
    frameTimer = 0;
    frame = 11;
  }
  const uint16_t before = frame;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (followUp && frame == 11 && before == 10) {
      frame = 18;
      ended = frame >= tick.frameCount;
    } else if (followUp && frame == 18) {
      ended = true;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The spirit in the air: the character hangs while it sends the spirit
// out on frame 7, then falls, or floats again while levitating.
void CharacterFendroB::AirSpirit(Tick& tick) {
  const uint16_t id = action;
  blendMode = 0;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    if (id == kAirGhost) {
      ExCost(tick);
      AfterimageStart(3);
    }
  }
  if (FrameStarts(7)) {
    static constexpr int16_t kAhead[3] = {55, 95, 55};
    static constexpr uint16_t kObject[3] = {kSpiritNear, kSpiritFar, kGhostObject};
    const int k = id - kAirSpiritA;
    tick.desc->protect = id == kAirGhost ? 0 : 1;
    Spawn(tick, kObject[k], std::trunc(x) + kAhead[k] * facing, std::trunc(y) - 38, facing, 2, 1);
    voiceRequest = kVoiceSpirit;
    power = static_cast<int16_t>(power + 30);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (!ended) return;
  AirEnd(kFallPlain);
  if (id == kAirGhost) ay = 0.035;
}

// The ground bursts: one near or far on frame 6, or the travelling chain of
// the EX version; each step counts as connected, so a super may follow.
void CharacterFendroB::GroundBurst(Tick& tick) {
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    if (action == kBurstChain) ExCost(tick);
  }
  if (FrameStarts(6)) {
    const int16_t ahead = action == kBurstFar ? 160 : 60;
    const uint16_t id = action == kBurstChain ? kChainFirst : kBurstObject;
    Spawn(tick, id, std::trunc(x) + ahead * facing, 0, facing, 0, 1);
    power = static_cast<int16_t>(power + 45);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}

// The shards: two volleys of three, the first on reaching frame 9, the
// second at frame 14.
void CharacterFendroB::Shards(Tick& tick) {
  const uint16_t id = action;
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  auto volley = [&](const Volley& shards) {
    for (const ShardThrow& s : shards) Spawn(tick, s.id, std::trunc(x) + s.dx * facing, std::trunc(y) + s.dy, facing, 0, 1);
    voiceRequest = kVoiceThrow;
    power = static_cast<int16_t>(power + 15);
  };
  if (FrameStarts(4)) voiceRequest = kVoiceWindUp;
  if (FrameStarts(14)) volley(id == kShardsA ? kVolleyLowLate : kVolleyHigh);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitHit;
    if (frame == 9) volley(id == kShardsC ? kVolleySteep : kVolleyLow);
  }
  if (ended) EndStand();
}

// The pillar: it rises on reaching frame 4; frames 4 to 6 go round seven
// times, the body itself striking only in the first two.
void CharacterFendroB::Pillar(Tick& tick) {
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 4 && actionVarB == 0) {
      actionVarB = 1;
      Spawn(tick, kPillarObject, x, 0, facing, 2, 1);
      power = static_cast<int16_t>(power + 45);
    }
    if (frame == 7 && actionVarA < 6) {
      frame = 4;
      ++actionVarA;
      if (actionVarA > 1) hitsLeft = 0;
      ended = false;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The EX pillars: two at spots drawn around the character, on the first two
// passes of frame 5.
void CharacterFendroB::PillarPair(Tick& tick) {
  blendMode = 0;
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    ExCost(tick);
    hitsLeft = 3;
  }
  if (FrameStarts(5) && actionVarA < 2) {
    const int32_t r = Random(0, 70);
    Spawn(tick, kPillarObject, std::trunc(x) + r - 35, 0, facing, 2, 1);
    power = static_cast<int16_t>(power + 20);
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 7 && actionVarA < 6) {
      frame = 4;
      ++actionVarA;
      ended = false;
    }
    if (frame == 4 && actionVarA < 2) hitResult = kHitNone;
  }
  if (ended) ActionChange(kActionStand);
}

// The vanish: blended from frame 8 through 22; the ground versions dash
// forward or back on frame 15 or reappear above the opponent, the air
// versions dash (counting as the jump's air dash) or reappear beside the
// opponent on the ground.
void CharacterFendroB::Vanish(Tick& tick) {
  const uint16_t id = action;
  const bool air = id >= kAirVanishForward;
  CharacterBase& opponent = Opponent();
  if (air) {
    airDashes = 1;
    airActions = 1;
  } else {
    groundDashes = 0;
  }
  if (FirstTick()) {
    if (air) {
      vx = 0;
      vy = 0;
    } else {
      VelocityClear();
    }
  }
  if (frame < 8 || frame >= 23) blendMode = 0;
  if (frame >= 8 && frame <= 22) blendMode = 2;
  if (FrameStarts(9)) voiceRequest = kVoiceVanish;
  const bool forward = id == kVanishForward || id == kAirVanishForward;
  const bool back = id == kVanishBack || id == kAirVanishBack;
  if ((forward || back) && FrameStarts(15)) vx = forward ? 6.5 : -6.5;
  if (FrameStarts(16)) {
    vx = 0;
    if (id == kAirVanishDown) levitating = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (id != kAirVanishForward && id != kAirVanishBack) hitResult = kHitHit;
    if (frame == 16 && id == kVanishAbove) {
      x = opponent.x - 10 * facing;
      y = -130;
    }
    if (frame == 16 && id == kAirVanishDown) {
      x = opponent.x - 60 * facing;
      y = 0;
    }
  }
  if (!ended) return;
  switch (id) {
    case kVanishAbove:
      ActionChange(kActionFall);
      ay = 0.035;
      break;
    case kAirVanishForward:
    case kAirVanishBack: AirEnd(kActionFall); break;
    default: ActionChange(kActionStand); break;
  }
}
