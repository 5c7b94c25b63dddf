// Bix's glide (the air move on D, paid for with heat) and its normals.
//
// Most normals share one shape: they strike on one frame, may be jumped out
// of once they have touched the opponent, and let the attack connect again
// on the frames before a given one. Those are a table; the hop, the dive and
// its two endings move in their own ways and have bodies of their own.
#include <algorithm>

#include "characters/bix/character_bix.h"

namespace {

constexpr uint16_t kActionGlide = 40;
constexpr uint16_t kActionForwardHop = 210;
constexpr uint16_t kActionDive = 212;
constexpr uint16_t kActionDiveRebound = 213;
constexpr uint16_t kActionDiveLanding = 214;

// The glide: what taking off costs, what each tick of it costs, how the
// stick steers it and the bounds of its speeds.
constexpr double kGlideStartHeat = 100;
constexpr double kGlideHeatPerTick = 1.0;
constexpr double kGlideFallDamping = 0.5;
constexpr double kGlideGravity = 0.03;
constexpr double kGlideSteerX = 0.045;
constexpr double kGlideSteerY = 0.015;
constexpr double kGlideVyMin = -3;
constexpr double kGlideVyMax = 1;
constexpr double kGlideVxLimit = 1;

}  // namespace

const NormalRow* CharacterBix::NormalFind(uint16_t id) {
  using Row = NormalRow;
  static constexpr Row kNormals[] = {
      // Stand A.
      {.id = 200,
       .footing = Footing::GroundStill,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3},
      // Close B: a short step in.
      {.id = 201,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 2,
       .power = 15,
       .sound = sfx::kSwing,
       .clearBelow = 4,
       .slideFrame = 1,
       .slideVx = 0.5,
       .slideDecay = 0.02},
      // Far B.
      {.id = 202, .jumpOut = JumpOut::Clean, .strikeFrame = 1, .power = 15, .sound = sfx::kSwing, .clearBelow = 4},
      // Stand C, with its shock wave.
      {.id = 203,
       .strikeFrame = 1,
       .power = 35,
       .sound = sfx::kSwing,
       .clearBelow = 5,
       .effectFrame = 3,
       .effectType = sfx::kGroundImpact,
       .effectDx = 55,
       .effectDy = 0,
       .effectBlend = 2,
       .effectLayer = 1,
       .voice = 8},
      // Crouch A, B, C.
      {.id = 204,
       .footing = Footing::GroundStill,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3,
       .end = NormalEnd::StandOrCrouch},
      {.id = 205,
       .footing = Footing::GroundStill,
       .jumpOut = JumpOut::Clean,
       .strikeFrame = 2,
       .power = 13,
       .sound = sfx::kSwing,
       .clearBelow = 5,
       .end = NormalEnd::StandOrCrouch},
      {.id = 206,
       .footing = Footing::GroundStill,
       .strikeFrame = 3,
       .power = 25,
       .sound = sfx::kSwing,
       .clearBelow = 6,
       .end = NormalEnd::StandOrCrouch,
       .effectFrame = 4,
       .effectType = 0,
       .effectDx = 70,
       .effectDy = -10,
       .effectBlend = 2,
       .effectLayer = 1,
       .effectSound = 1},
      // Jump A, B, C.
      {.id = 207,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3,
       .end = NormalEnd::Fall},
      {.id = 208,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 2,
       .power = 13,
       .sound = sfx::kSwing,
       .clearBelow = 2,
       .end = NormalEnd::Fall},
      {.id = 209,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 3,
       .power = 30,
       .sound = sfx::kSwing,
       .clearBelow = 5,
       .end = NormalEnd::Fall},
      // Forward C.
      {.id = 211, .jumpOut = JumpOut::Clean, .strikeFrame = 3, .power = 30, .sound = sfx::kSwing, .clearBelow = 9},
  };
  return ::NormalFind(kNormals, id);
}

bool CharacterBix::NormalBody(Tick& tick) {
  switch (action) {
    case kActionGlide: Glide(tick); return true;
    case kActionForwardHop: ForwardHop(tick); return true;
    case kActionDive: Dive(tick); return true;
    case kActionDiveRebound: DiveRebound(tick); return true;
    case kActionDiveLanding: DiveLanding(tick); return true;
    default: break;
  }
  const NormalRow* row = NormalFind(action);
  if (row == nullptr) return false;
  NormalRun(tick, *row);
  return true;
}

void CharacterBix::Glide(Tick& tick) {
  // Taking off costs heat once, and a fall already under way is braked.
  if (frame == 0 && actionVarA == 0) {
    actionVarA = 1;
    heat -= kGlideStartHeat;
    if (vy > 0) vy *= kGlideFallDamping;
  }
  // Empty heat does not end the glide; the timers keep the gauge at 0.
  heat -= kGlideHeatPerTick;
  if (FrameStarts(2)) soundEffectRequest = sfx::kWhoosh;
  vy += kGlideGravity;
  vx += stickX * facing * kGlideSteerX;
  vy += stickY * kGlideSteerY;
  vy = std::clamp(vy, kGlideVyMin, kGlideVyMax);
  vx = std::clamp(vx, -kGlideVxLimit, kGlideVxLimit);
  if (stickY == 1) {
    ActionChange(kActionFall);
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  // Like a jump, the take-off frames never land.
  if (frame >= Movement().jumpLandingFrame && y + vy >= 0) JumpLand();
}

void CharacterBix::ForwardHop(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(1)) {
    vx = 1.4;
    vy = -1.5;
    ay = 0.08;
  }
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  if (frame >= 1) vy += ay;
  if (FrameStarts(5)) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 6, ended);
  // The kick lasts until the hop comes down.
  if (changed && frame == 5) {
    if (y + vy < 0) {
      frame = 4;
    } else {
      y = 0;
    }
  }
  if (ended) EndStand();
}

void CharacterBix::Dive(Tick& tick) {
  vy += ay;
  if (FirstTick()) {
    power = static_cast<int16_t>(power + 30);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
    vx *= 0.5;
    ay = 0.07;
  }
  if (hitResult >= kHitContact) {
    // Whatever it struck throws it back up.
    ActionChange(kActionDiveRebound);
    VelocityClear();
    return;
  }
  if (y + vy >= 0) {
    y = 0;
    VelocityClear();
    ScreenShake(3, 0);
    EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0, sfx::kImpact);
    soundEffectRequest = sfx::kImpact;
    ActionChange(kActionDiveLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterBix::DiveRebound(Tick& tick) {
  // It comes down in the fall, which lands by itself.
  ay = 0.042;
  vy += 0.042;
  if (FirstTick()) {
    vx = -1.0;
    vy = -2.4;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndFall();
}

void CharacterBix::DiveLanding(Tick& tick) {
  vx = 0;
  vy = 0;
  if (FirstTick()) {
    ScreenShake(3, 0);
    EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0, sfx::kImpact);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandUpOrCrouch();
}
