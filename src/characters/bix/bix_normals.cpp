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

// The row's kinds name types of a class member, so they need a name of
// their own outside the file.
namespace bix {

enum class Footing : uint8_t {
  Ground,       // still on its first tick only
  GroundStill,  // held still on every tick
  Air,          // keeps the jump's speed and falls on
};

// What hit result lets the move be left by jumping.
enum class JumpOut : uint8_t {
  None,
  Contact,  // guarded or hit
  Clean,    // hit only
  Air,      // an air jump, once per jump, guarded or hit
};

enum class NormalEnd : uint8_t { Stand, StandOrCrouch, Fall };

}  // namespace bix

using bix::Footing;
using bix::JumpOut;
using bix::NormalEnd;

struct CharacterBix::NormalRow {
  uint16_t id = 0;
  Footing footing = Footing::Ground;
  JumpOut jumpOut = JumpOut::None;
  // On the first tick of this frame the move strikes: power gained, the
  // swing's sound, one hit armed.
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  // A new frame below this one may connect again.
  int clearBelow = 0;
  NormalEnd end = NormalEnd::Stand;
  // A step forward on the first tick of a frame, worn off by `slideDecay` a
  // tick from the strike on.
  int slideFrame = -1;
  double slideVx = 0;
  double slideDecay = 0;
  // An effect on the first tick of a frame (-1: none) at an offset, with its
  // sound, and a voice with it.
  int effectFrame = -1;
  uint16_t effectType = 0;
  int effectDx = 0;
  int effectDy = 0;
  uint8_t effectBlend = 0;
  uint8_t effectLayer = 0;
  uint8_t effectSound = kRequestNone;
  uint8_t voice = kRequestNone;
};

const CharacterBix::NormalRow* CharacterBix::NormalFind(uint16_t id) {
  using Row = NormalRow;
  static const Row kNormals[] = {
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
  for (const Row& row : kNormals) {
    if (row.id == id) return &row;
  }
  return nullptr;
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
  Normal(tick, *row);
  return true;
}

void CharacterBix::Normal(Tick& tick, const NormalRow& row) {
  switch (row.footing) {
    case Footing::GroundStill:
      vx = 0;
      vy = 0;
      break;
    case Footing::Ground:
      if (FirstTick()) {
        vx = 0;
        vy = 0;
      }
      break;
    case Footing::Air: vy += ay; break;
  }
  switch (row.jumpOut) {
    case JumpOut::None: break;
    case JumpOut::Contact:
      if (JumpCancel(false)) return;
      break;
    case JumpOut::Clean:
      if (JumpCancel(true)) return;
      break;
    case JumpOut::Air:
      if (AirJumpCancel()) return;
      break;
  }
  if (row.slideFrame >= 0 && FrameStarts(row.slideFrame)) vx = row.slideVx;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  if (row.slideDecay > 0 && frame >= row.strikeFrame) vx = std::max(0.0, vx - row.slideDecay);
  if (row.effectFrame >= 0 && FrameStarts(row.effectFrame)) {
    EffectOffset(tick, row.effectType, row.effectDx, row.effectDy, row.effectBlend, row.effectLayer, row.effectSound);
    if (row.voice != kRequestNone) voiceRequest = row.voice;
  }
  if (row.footing == Footing::Air && y + vy >= 0) {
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
