// EXtilbor's normals and dash attacks; its throws are the shared ones
// (leap_throws.cpp).
#include <algorithm>
#include <cmath>

#include "characters/extilbor/character_extilbor.h"

namespace {

// A ground normal: its jump cancel, its one strike (frame, power, sound,
// hits), the frames below which a new frame may connect anew, and whether
// it ends crouching.
enum class GroundEnd : uint8_t { Stand, StandOrCrouch, Crouch };
struct GroundRow {
  uint16_t id;
  JumpOut jumpOut;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  int16_t hits;
  int clearBelow;
  GroundEnd end;
};

constexpr int kEvery = 0x7fff;  // every new frame may connect anew
constexpr GroundRow kGroundRows[] = {
    {200, JumpOut::Contact, 1, 5, sfx::kLightSwing, 1, 2, GroundEnd::Stand},
    {201, JumpOut::Contact, 1, 15, sfx::kSwing, 1, 2, GroundEnd::Stand},
    {202, JumpOut::Clean, 2, 15, sfx::kSwing, 1, 2, GroundEnd::Stand},
    {203, JumpOut::None, 2, 35, sfx::kSwing, 1, kEvery, GroundEnd::Stand},
    {204, JumpOut::Contact, 1, 5, sfx::kLightSwing, 1, 2, GroundEnd::StandOrCrouch},
    {205, JumpOut::Contact, 2, 13, sfx::kSwing, 1, 2, GroundEnd::StandOrCrouch},
    {206, JumpOut::Clean, 2, 25, sfx::kSwing, 2, 6, GroundEnd::Crouch},
    {210, JumpOut::None, 4, 20, sfx::kSwing, 1, kEvery, GroundEnd::Stand},
};

struct AirRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  bool intoJump;  // ends in the neutral jump's falling frame 7 (else the fall)
};
constexpr AirRow kAirRows[] = {
    {207, 2, 5, sfx::kLightSwing, false},
    {208, 3, 13, sfx::kSwing, true},
    {209, 4, 30, sfx::kSwing, true},
};

struct DashRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  bool crouching;
};
constexpr DashRow kDashRows[] = {
    {230, 1, 20, false}, {231, 3, 20, false}, {232, 2, 35, false},
    {233, 1, 20, true},  {234, 1, 20, true},  {235, 1, 20, false},
};

template <class Row, std::size_t N>
const Row* RowOf(const Row (&rows)[N], uint16_t id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

constexpr uint16_t kForwardC = 210;
constexpr uint16_t kStandingC = 203;
constexpr uint16_t kFarB = 202;
constexpr uint16_t kDashC = 232;
constexpr uint16_t kDashDownC = 235;

}  // namespace

bool CharacterEXtilbor::NormalBody(Tick& tick) {
  if (RowOf(kGroundRows, action) != nullptr) {
    GroundNormal(tick);
    return true;
  }
  if (RowOf(kAirRows, action) != nullptr) {
    AirNormal(tick);
    return true;
  }
  if (RowOf(kDashRows, action) != nullptr) {
    DashAttack(tick);
    return true;
  }
  switch (action) {
    // The throw may take on any tick of its frame 1.
    case kGroundThrow: LeapThrow(tick, true); return true;
    case kGroundThrowHold: LeapThrowHold(tick); return true;
    // The air throw's reach, armed on frame 1, is not taken back after it.
    case kAirThrow: CarryAirThrow(tick, {.reachFrame = 1, .missFrame = 2, .hitsLeftOnlyAtReach = true}); return true;
    case kAirThrowHold: CarryAirThrowHold(tick, 1400); return true;
    default: return false;
  }
}

void CharacterEXtilbor::GroundNormal(const Tick& tick) {
  const GroundRow& row = *RowOf(kGroundRows, action);
  if (row.id == kStandingC) {
    // The standing C slides out of the dash only on its first two frames,
    // keeping what the braking left of the dash's speed, lunges on 2 and
    // slows after it.
    if (frame <= 1) MomentumSlide(0.06, true);
    if (FrameStarts(2)) vx = 2.0;
    if (frame > 2 && vx > 0) vx = std::max(0.0, vx - 0.08);
  } else if (row.id == kForwardC) {
    // The forward C lunges from a standstill, whatever the dash left.
    if (FirstTick()) {
      vx = 0;
      vy = 0;
    }
    if (FrameStarts(3)) vx = 3.0;
    vx = std::max(0.0, vx - 0.055);
  } else {
    MomentumSlide(0.03);
  }
  if (row.jumpOut != JumpOut::None && JumpCancel(row.jumpOut == JumpOut::Clean)) return;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
  }
  bool ended;
  if (AdvanceClearingHits(tick, row.clearBelow, ended) && row.id == kFarB && frame == 3) x += 10 * facing;
  if (!ended) return;
  switch (row.end) {
    case GroundEnd::Stand: EndStand(); break;
    case GroundEnd::StandOrCrouch: EndStandOrCrouch(); break;
    case GroundEnd::Crouch:
      FacingUpdate();
      ActionChange(kActionCrouch);
      break;
  }
}

void CharacterEXtilbor::AirNormal(const Tick& tick) {
  const AirRow& row = *RowOf(kAirRows, action);
  vy += ay;
  if (stickY == -1 && frame > 0 && hitResult >= 2 && airActions == 0) {
    FacingUpdate();
    AirJumpCancel();
    return;
  }
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (!ended) return;
  if (row.intoJump) {
    ActionChange(kActionJumpUp);
    frame = 7;
  } else {
    EndFall();
  }
}

void CharacterEXtilbor::DashAttack(const Tick& tick) {
  const DashRow& row = *RowOf(kDashRows, action);
  AfterimageStart(3);
  groundDashes = 0;
  if (row.id == kDashDownC && JumpCancel(false)) return;
  if (vx > 0 && (row.id != kDashC || frame > 3)) vx -= row.id == kDashC ? 0.035 : 0.03;
  if (vx < 0) vx = 0;
  if (FrameStarts(row.strikeFrame)) {
    hitsLeft = 1;
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + row.power);
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (ended) ActionChange(row.crouching ? kActionCrouch : kActionStand);
}
