// EXtilbor's normals, dash attacks and throws.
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
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kAirThrow: AirThrow(tick); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: return false;
  }
}

void CharacterEXtilbor::GroundNormal(const Tick& tick) {
  const GroundRow& row = *RowOf(kGroundRows, action);
  if (row.id == kStandingC) {
    // The standing C slides out of the dash only on its first two frames,
    // lunges on 2 and slows after it.
    if (frame <= 1) MomentumSlide(0.06);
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

// The ground throw reaches on frame 1 for an opponent standing on the
// ground.
void CharacterEXtilbor::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FrameStarts(1)) hitsLeft = opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    // Away from the walls, so that the opponent placed ahead stays on the
    // stage.
    x = std::clamp(x, 60.0, 580.0);
    VelocityClear();
    SequenceRestart();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    action = kGroundThrowHold;
    opponent.action = kHeldCaught;
    opponent.x = x + 40 * facing;
    Spark(tick, 37, -42);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

// The hold hops with the opponent overhead and slams it down as frame 6
// begins.
void CharacterEXtilbor::GroundThrowHold(const Tick& tick) {
  CameraBiasY(50, 3);
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    vx = 1.0;
    vy = -2.0;
    ay = 0.04;
  }
  vy += ay;
  if (y + vy > 0 && frame == 4) {
    y = 0;
    VelocityClear();
    frame = 5;
    frameTimer = 0;
    return;
  }
  if (x > 600 || x < 40) vx = 0;
  switch (frame) {
    case 1: Opponent().x = x + 35 * facing; break;
    case 2: OpponentPut(30, y - 68, kHeldLifted); break;
    case 3: OpponentPut(25, y - 80, kHeldLifted); break;
    case 4: OpponentPut(10, y - 90, kHeldOverhead); break;
    case 5: OpponentPut(30, y - 60, kHeldSlammed); break;
    default: break;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 6) {
    OpponentPut(40, 0, kActionGroundHit);
    DamageDeal(1200, 750.0);
  }
  if (ended) EndStand();
}

// The air throw reaches on frame 1 for an opponent in the air and free;
// missed, it goes on as the air C from its frame 2.
void CharacterEXtilbor::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    VelocityClear();
    opponent.juggleFree = 1;
    Spark(tick, 37, -42);
    frame = 0;
    frameTimer = 0;
    action = kAirThrowHold;
    OpponentPut(25, y - 80, kHeldLifted);
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 1) {
    const bool free = opponent.action < 50 || opponent.action > 149;
    hitsLeft = opponent.y < 0 && free ? 1 : 0;
  }
  if (ended) {
    action = 209;
    frame = 2;
  }
}

// The carried fall: the opponent overhead until EXtilbor lands, slammed as
// frame 3 begins.
void CharacterEXtilbor::AirThrowHold(const Tick& tick) {
  markerHideTimer = 30;
  Opponent().markerHideTimer = 30;
  CameraBiasY(50, 3);
  if (FirstTick()) {
    VelocityClear();
    vx = 1.0;
    vy = -2.0;
    ay = 0.04;
  }
  vy += ay;
  if (y + vy > 0 && frame == 1) {
    y = 0;
    VelocityClear();
    frame = 2;
    frameTimer = 0;
    return;
  }
  if (x > 600 || x < 40) vx = 0;
  switch (frame) {
    case 0: OpponentPut(25, y - 80, kHeldLifted); break;
    case 1: OpponentPut(10, y - 90, kHeldOverhead); break;
    case 2: OpponentPut(30, y - 60, kHeldSlammed); break;
    default: break;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 3) {
    OpponentPut(40, 0, kActionGroundHit);
    DamageDeal(1400, 500.0);
  }
  if (ended) EndStand();
}
