// Fendro's specials: the catching shots and the volley on the quarter
// circle forward (in the air too), the ground waves on the quarter circle
// back and its air wave, the three-part bursts and the rising attacks.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"
#include "context/game_context.h"

using namespace fendro_ids;

namespace {

constexpr uint8_t kShotVoice = 11;
constexpr uint8_t kBurstVoice = 2;
constexpr uint8_t kBurstShotVoice = 3;
constexpr int16_t kSpecialPower = 45;

// The four shots of a volley, around the character.
constexpr int16_t kVolleyOffsets[4][2] = {{60, -100}, {-60, -100}, {100, -40}, {-100, -40}};

// The three fan shots of a burst at its frames 9 and 14.
struct FanPiece {
  uint16_t id;
  int16_t dx;
  int16_t dy;
};
constexpr FanPiece kBurstShots[3][2][3] = {
    {{{444, 31, -51}, {447, 26, -31}, {446, 21, -11}}, {{445, 13, -58}, {447, 18, -38}, {446, 21, -18}}},
    {{{444, 31, -51}, {447, 26, -31}, {446, 21, -11}}, {{451, 6, -71}, {449, 16, -61}, {448, 26, -51}}},
    {{{451, 6, -71}, {450, 16, -61}, {448, 26, -51}}, {{451, 6, -71}, {449, 16, -61}, {448, 26, -51}}},
};

}  // namespace

bool CharacterFendro::SpecialBody(Tick& tick) {
  switch (action) {
    case kShotA:
    case kShotB:
    case kVolley: ShotSpecial(tick); return true;
    case kAirShot:
    case kAirShotB:
    case kAirVolley:
    case kAirWave: AirShotSpecial(tick); return true;
    case kWaveNear:
    case kWaveFar:
    case kWaveStrong: WaveSpecial(tick); return true;
    case kRising: Rising(tick); return true;
    case kRisingStrong: RisingStrong(tick); return true;
    default: break;
  }
  if (action >= kBurstA && action <= kBurstC) {
    Burst(tick);
    return true;
  }
  return false;
}

// The EX versions' price, paid on their first tick with a glow.
void CharacterFendro::ExCost(Tick& tick) {
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
}

// Four shots of a volley, and the cry.
void CharacterFendro::VolleyLaunch(Tick& tick) {
  for (const auto& offset : kVolleyOffsets) ObjectOffset(tick, kVolleyShot, offset[0], offset[1], 2, 1);
  voiceRequest = kShotVoice;
  power = static_cast<int16_t>(power + kSpecialPower);
}

// The ground shots: a catching shot on frame 9 (protected for A), or the
// volley on frame 5, whose frames 6 to 8 play six times.
void CharacterFendro::ShotSpecial(Tick& tick) {
  groundDashes = 0;
  ObjectDesc& desc = *tick.desc;
  if (FirstTick()) {
    if (action == kVolley) AfterimageStart(3);
    VelocityClear();
    if (action == kVolley) {
      ExCost(tick);
      volleyHit = 0;
    }
  }
  if (action != kVolley && FrameStarts(9)) {
    desc.mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
    if (action == kShotA) desc.protect = 1;
    ObjectOffset(tick, action == kShotA ? kShotStraight : kShotUp, 25, action == kShotA ? -38 : -33, 2, 1);
    voiceRequest = kShotVoice;
    power = static_cast<int16_t>(power + kSpecialPower);
  }
  if (action == kVolley && FrameStarts(5)) {
    desc.mirrored = 1;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
    desc.mirrored = 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
    VolleyLaunch(tick);
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && action == kVolley && frame == 9 && actionVarA < 5) {
    frame = 6;
    ++actionVarA;
    ended = false;
  }
  if (ended) ActionChange(kActionStand);
}

// The air shots and the air wave hang where they started, and fall (or
// hover again) at their end.
void CharacterFendro::AirShotSpecial(Tick& tick) {
  if (FirstTick()) {
    if (action == kAirVolley) AfterimageStart(3);
    vx = 0;
    vy = 0;
    if (action == kAirVolley) {
      ExCost(tick);
      volleyHit = 0;
    }
  }
  if (action == kAirVolley) {
    if (FrameStarts(5)) VolleyLaunch(tick);
  } else if (FrameStarts(7)) {
    tick.desc->protect = 1;
    if (action == kAirWave) {
      ObjectOffset(tick, kAirWaveObject, 38, -55, 2, 1);
    } else {
      ObjectOffset(tick, action == kAirShot ? kShotStraight : kShotDown, 25, -38, 2, 1);
    }
    voiceRequest = kShotVoice;
    power = static_cast<int16_t>(power + kSpecialPower);
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && action == kAirVolley && frame == 11 && actionVarA < 2) {
    frame = 8;
    ++actionVarA;
    ended = false;
  }
  if (ended) AirEnd();
}

// The ground waves on frame 6: one wave 60 or 160 ahead, or the chain of
// waves of the EX version.
void CharacterFendro::WaveSpecial(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    if (action == kWaveStrong) ExCost(tick);
  }
  if (FrameStarts(6)) {
    ObjectDesc& desc = *tick.desc;
    desc.action = action == kWaveStrong ? kGroundWaveFirst : kWaveCry;
    desc.x = std::trunc(x) + (action == kWaveFar ? 160 : 60) * facing;
    desc.y = 0;
    desc.facing = facing;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
    power = static_cast<int16_t>(power + kSpecialPower);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

// The bursts: a cry on frame 4, three fan shots on frames 9 and 14.
void CharacterFendro::Burst(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(4)) voiceRequest = kBurstVoice;
  const int which = action - kBurstA;
  for (int wave = 0; wave < 2; ++wave) {
    if (!FrameStarts(wave == 0 ? 9 : 14)) continue;
    for (const FanPiece& shot : kBurstShots[which][wave]) ObjectOffset(tick, shot.id, shot.dx, shot.dy, 0, 1);
    voiceRequest = kBurstShotVoice;
    power = static_cast<int16_t>(power + 15);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

// The rising attack: its pillar rises as frame 4 is first reached, and
// frames 4 to 6 play five times.
void CharacterFendro::Rising(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 4) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kPillar;
      desc.x = std::trunc(x);
      desc.y = 0;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      power = static_cast<int16_t>(power + kSpecialPower);
    }
    if (frame == 7 && actionVarA < 4) {
      frame = 4;
      ++actionVarA;
      ended = false;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The EX rising attack: two pillars at random offsets on the first two
// passes of frame 5, and frames 4 to 6 five times.
void CharacterFendro::RisingStrong(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    ExCost(tick);
    hitsLeft = 3;
  }
  if (FrameStarts(5) && actionVarA < 2) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kPillar;
    desc.x = std::trunc(x) + Random(0, 70) - 35;
    desc.y = 0;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
    power = static_cast<int16_t>(power + 20);
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 7 && actionVarA < 4) {
      frame = 4;
      ++actionVarA;
      ended = false;
    }
    if (frame == 4 && actionVarA < 2) hitResult = kHitNone;
  }
  if (ended) ActionChange(kActionStand);
}
