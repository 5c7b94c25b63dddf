// Polv's normals and the dash attacks that come out of the hop of its
// forward dash.
//
// Most normals share one shape: they stand still or keep the jump's speed,
// may be jumped out of once they have touched the opponent, strike on one
// frame and let the attack connect again on the frames before a given one.
// Those are a table; the moves that slide or hop have bodies of their own.
#include <algorithm>

#include "characters/polv/character_polv.h"

namespace {

using namespace polv;

constexpr uint8_t kSoundSwingLight = 21;
constexpr uint8_t kSoundSwingHeavy = 20;

// The dash attacks keep their trail for as long as they fly.
constexpr uint8_t kDashAttackAfterimage = 3;
// A dash attack lands in the second half of its landing.
constexpr uint16_t kDashLandingFrame = 2;

}  // namespace

namespace polvnormal {

enum class Footing : uint8_t {
  Still,       // vx = vy = 0 on every tick
  StillFirst,  // vx = vy = 0 on the first tick
  ClearFirst,  // VelocityClear on the first tick
  Air,         // keeps the jump's speed, falls on and lands
};

enum class JumpOut : uint8_t { None, Ground, Air };

enum class NormalEnd : uint8_t { Stand, StandOrCrouch, Fall };

}  // namespace polvnormal

using polvnormal::Footing;
using polvnormal::JumpOut;
using polvnormal::NormalEnd;

struct CharacterPolv::NormalRow {
  uint16_t id = 0;
  Footing footing = Footing::StillFirst;
  JumpOut jumpOut = JumpOut::None;
  // On the first tick of this frame the move strikes: power, the swing's
  // sound and its hits.
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  int16_t hits = 1;  // 0: the strike arms nothing
  // Armed already on the first tick (0: not).
  int16_t firstTickHits = 0;
  // A step in as it strikes (0: none), worn off by `decay` a tick.
  double strikeVx = 0;
  double decay = 0;
  // A new frame below this one may connect again.
  int clearBelow = 0;
  NormalEnd end = NormalEnd::Stand;
};

const CharacterPolv::NormalRow* CharacterPolv::NormalFind(uint16_t id) {
  using Row = NormalRow;
  static const Row kNormals[] = {
      {.id = kStandA,
       .footing = Footing::Still,
       .jumpOut = JumpOut::Ground,
       .strikeFrame = 1,
       .power = 5,
       .sound = kSoundSwingLight,
       .clearBelow = 3},
      {.id = kCloseB,
       .jumpOut = JumpOut::Ground,
       .strikeFrame = 2,
       .power = 15,
       .sound = kSoundSwingHeavy,
       .clearBelow = 4},
      {.id = kFarB,
       .strikeFrame = 2,
       .power = 15,
       .sound = kSoundSwingHeavy,
       .strikeVx = 1.2,
       .decay = 0.02,
       .clearBelow = 4},
      // Stand C is armed for two hits before it swings.
      {.id = kStandC,
       .strikeFrame = 1,
       .power = 35,
       .sound = kSoundSwingHeavy,
       .hits = 0,
       .firstTickHits = 2,
       .clearBelow = 6},
      {.id = kCrouchA,
       .footing = Footing::Still,
       .jumpOut = JumpOut::Ground,
       .strikeFrame = 1,
       .power = 5,
       .sound = kSoundSwingLight,
       .clearBelow = 3,
       .end = NormalEnd::StandOrCrouch},
      {.id = kJumpA,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 1,
       .power = 5,
       .sound = kSoundSwingLight,
       .clearBelow = 3,
       .end = NormalEnd::Fall},
      {.id = kJumpB,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 3,
       .power = 13,
       .sound = kSoundSwingHeavy,
       .clearBelow = 2,
       .end = NormalEnd::Fall},
      {.id = kJumpC,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 4,
       .power = 30,
       .sound = kSoundSwingHeavy,
       .clearBelow = 4,
       .end = NormalEnd::Fall},
      {.id = kDownBackB,
       .footing = Footing::ClearFirst,
       .jumpOut = JumpOut::Ground,
       .strikeFrame = 2,
       .power = 13,
       .sound = kSoundSwingHeavy,
       .clearBelow = 2,
       .end = NormalEnd::StandOrCrouch},
  };
  for (const Row& row : kNormals) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

bool CharacterPolv::NormalBody(Tick& tick) {
  switch (action) {
    case kCrouchB: CrouchB(tick); return true;
    case kCrouchC: CrouchC(tick); return true;
    case kForwardB: ForwardB(tick); return true;
    case kDashA:
    case kDashB:
    case kDashC: DashAttack(tick); return true;
    case kDashLanding: DashLanding(tick); return true;
    default: break;
  }
  const NormalRow* row = NormalFind(action);
  if (row == nullptr) return false;
  Normal(tick, *row);
  return true;
}

void CharacterPolv::Normal(Tick& tick, const NormalRow& row) {
  switch (row.footing) {
    case Footing::Still:
      vx = 0;
      vy = 0;
      break;
    case Footing::StillFirst:
      if (FirstTick()) {
        vx = 0;
        vy = 0;
        if (row.firstTickHits > 0) hitsLeft = row.firstTickHits;
      }
      break;
    case Footing::ClearFirst:
      if (FirstTick()) VelocityClear();
      break;
    case Footing::Air: Gravity(); break;
  }
  switch (row.jumpOut) {
    case JumpOut::None: break;
    case JumpOut::Ground:
      if (JumpCancel(false)) return;
      break;
    case JumpOut::Air:
      if (AirJumpCancel()) return;
      break;
  }
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    if (row.hits > 0) hitsLeft = row.hits;
    if (row.strikeVx != 0) vx = row.strikeVx;
  }
  if (row.decay > 0) VxDecay(row.decay);
  if (row.footing == Footing::Air && Lands()) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, row.clearBelow, ended);
  if (!ended) return;
  switch (row.end) {
    case NormalEnd::Stand: EndStand(); break;
    case NormalEnd::StandOrCrouch: EndStandOrCrouch(); break;
    case NormalEnd::Fall: EndFall(); break;
  }
}

// Crouch B: a low kick that slides in and kicks twice.
void CharacterPolv::CrouchB(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (JumpCancel(false)) return;
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 13);
    soundEffectRequest = kSoundSwingHeavy;
    hitsLeft = 1;
  }
  VxDecay(0.025);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 2, ended);
  if (changed && frame == 3) vx = 1.5;
  if (changed && frame == 6 && actionVarA == 0) {
    frame = 4;
    ++actionVarA;
  }
  if (ended) EndStandOrCrouch();
}

// Crouch C: a slide that strikes while it still moves.
void CharacterPolv::CrouchC(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 25);
    vx = 3.0;
  }
  if (frame > 1) {
    VxDecay(0.07);
    // Stopped, the slide no longer hits.
    if (vx == 0) hitsLeft = 0;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 3) {
    soundEffectRequest = kSoundSwingHeavy;
    hitsLeft = 1;
  }
  if (ended) EndStandOrCrouch();
}

// Forward B: an overhead hop that never drifts backwards.
void CharacterPolv::ForwardB(Tick& tick) {
  if (vx <= 0) vx = 0;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = kSoundSwingHeavy;
    hitsLeft = 1;
  }
  if (frame > 4) VxDecay(0.036);
  if (y < 0) {
    Gravity();
    if (Slams()) {
      y = 0;
      vy = 0;
      frame = 5;
      frameTimer = 0;
    }
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 4, ended);
  if (changed && frame == 1) {
    vx = 1.0;
    vy = -2.6;
    ay = 0.065;
  }
  if (ended) EndStand();
}

// The dash attacks: struck in the air from the hop of the forward dash.
void CharacterPolv::DashAttack(Tick& tick) {
  struct DashStrike {
    int16_t power;
    uint8_t sound;
    int16_t hits;
    int clearBelow;
  };
  static constexpr DashStrike kStrikes[3] = {
      {5, kSoundSwingLight, 1, 3}, {13, kSoundSwingHeavy, 2, 5}, {10, kSoundSwingHeavy, 1, 4}};
  const DashStrike& strike = kStrikes[action - kDashA];
  Gravity();
  AfterimageStart(kDashAttackAfterimage);
  if (AirJumpCancel()) return;
  if (FirstTick()) vx = 0.5;
  if (FrameStarts(1)) {
    power = static_cast<int16_t>(power + strike.power);
    soundEffectRequest = strike.sound;
    hitsLeft = strike.hits;
  }
  if (Lands()) {
    y = 0;
    ActionChange(kDashLanding);
    frame = kDashLandingFrame;
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, strike.clearBelow, ended);
  if (ended) ActionChange(kActionHighJumpUp);
}

// The landing of a dash attack counts as a connection, so a move may cut it
// short.
void CharacterPolv::DashLanding(Tick& tick) {
  vx = 0;
  vy = 0;
  FacingUpdate();
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) EndStandUpOrCrouch();
}
