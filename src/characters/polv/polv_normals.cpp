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

// The dash attacks keep their trail for as long as they fly.
constexpr uint8_t kDashAttackAfterimage = 3;
// A dash attack lands in the second half of its landing.
constexpr uint16_t kDashLandingFrame = 2;

// The normals the shared row runner plays: a strike on one frame, a jump
// out once connected, hits renewed below a frame.
constexpr NormalRow kPolvNormals[] = {
    {.id = kStandA,
     .footing = Footing::GroundStill,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 3},
    {.id = kCloseB,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 2,
     .power = 15,
     .sound = sfx::kSwing,
     .clearBelow = 4},
    // Far B steps in as it strikes.
    {.id = kFarB,
     .strikeFrame = 2,
     .power = 15,
     .sound = sfx::kSwing,
     .clearBelow = 4,
     .slideFrame = 2,
     .slideVx = 1.2,
     .slideDecay = 0.02},
    {.id = kCrouchA,
     .footing = Footing::GroundStill,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 3,
     .end = NormalEnd::StandOrCrouch},
    {.id = kJumpA,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 3,
     .end = NormalEnd::Fall},
    {.id = kJumpB,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 3,
     .power = 13,
     .sound = sfx::kSwing,
     .clearBelow = 2,
     .end = NormalEnd::Fall},
    {.id = kJumpC,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 4,
     .power = 30,
     .sound = sfx::kSwing,
     .clearBelow = 4,
     .end = NormalEnd::Fall},
};

}  // namespace

bool CharacterPolv::NormalBody(Tick& tick) {
  switch (action) {
    case kCrouchB: CrouchB(tick); return true;
    case kCrouchC: CrouchC(tick); return true;
    case kStandC: StandC(tick); return true;
    case kForwardB: ForwardB(tick); return true;
    case kDownBackB: DownBackB(tick); return true;
    case kDashA:
    case kDashB:
    case kDashC: DashAttack(tick); return true;
    case kDashLanding: DashLanding(tick); return true;
    default: break;
  }
  const NormalRow* row = NormalFind(kPolvNormals, action);
  if (row == nullptr) return false;
  NormalRun(tick, *row);
  return true;
}

// Stand C: armed for two hits before it swings.
void CharacterPolv::StandC(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    hitsLeft = 2;
  }
  if (FrameStarts(1)) {
    power = static_cast<int16_t>(power + 35);
    soundEffectRequest = sfx::kSwing;
  }
  bool ended;
  AdvanceClearingHits(tick, 6, ended);
  if (ended) EndStand();
}

// Down-back B: stopped dead, it may be jumped out of once it connects.
void CharacterPolv::DownBackB(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (JumpCancel(false)) return;
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 13);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (ended) EndStandOrCrouch();
}

// Crouch B: a low kick that slides in and kicks twice.
void CharacterPolv::CrouchB(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (JumpCancel(false)) return;
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 13);
    soundEffectRequest = sfx::kSwing;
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
    soundEffectRequest = sfx::kSwing;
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
    soundEffectRequest = sfx::kSwing;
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
      {5, sfx::kLightSwing, 1, 3}, {13, sfx::kSwing, 2, 5}, {10, sfx::kSwing, 1, 4}};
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
