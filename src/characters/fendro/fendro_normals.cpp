// Fendro's normals, its throw and the dash attacks out of its run.
#include <algorithm>

#include "character/sound_ids.h"
#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"
#include "context/game_context.h"

using namespace fendro_ids;

namespace {

// Every new frame may connect again: none is this far into a sequence.
constexpr int kEvery = 1 << 15;

// The ground normals slide on with a run's momentum; the air normals fall
// or, in a flight, hang (AirNormal).
constexpr NormalRow kNormalRows[] = {
    {.id = 200, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = kEvery, .runSlideDecay = 0.06},
    {.id = 201, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 2, .runSlideDecay = 0.03},
    {.id = 202, .footing = Footing::RunSlide, .strikeFrame = 2, .power = 15, .sound = sfx::kSwing, .clearBelow = 2,
     .runSlideDecay = 0.06},
    // Its first tick stops it dead (the run lends it nothing).
    {.id = 203, .footing = Footing::RunSlide, .strikeFrame = 4, .power = 35, .clearBelow = 2, .effectFrame = 5,
     .effectType = sfx::kGroundImpact, .effectDx = 55, .effectDy = 0, .effectBlend = 2, .effectLayer = 1,
     .voice = 10},
    {.id = 204, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 2, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = 205, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 2, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = 207, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 2, .end = NormalEnd::Fall},
    {.id = 208, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 13, .sound = sfx::kSwing,
     .clearBelow = 2, .end = NormalEnd::Fall, .hits = 2},
    // The air C's last swings play three times.
    {.id = 209, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 1, .power = 30, .sound = sfx::kSwing,
     .clearBelow = 5, .end = NormalEnd::Fall, .hits = 3, .loopFrame = 8, .loopBack = 5, .loops = 2},
    {.id = 210, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 1, .power = 30, .sound = sfx::kSwing,
     .clearBelow = 5, .end = NormalEnd::Fall},
};

// The sub-object a normal puts out at an offset: on the first tick of its
// frame, or as the step reaches it (`reached`).
struct NormalSpawn {
  uint16_t id;
  uint16_t object;
  int16_t dx;
  int16_t dy;
  uint16_t frame;
  bool reached;
};

constexpr NormalSpawn kNormalSpawns[] = {
    {200, 441, -40, -33, 1, true},  {201, 400, -21, -31, 1, false}, {202, 401, -36, -53, 2, false},
    {204, 442, -40, -10, 1, false}, {205, 402, -26, -16, 2, false}, {207, 443, -7, -47, 2, false},
    {208, 404, 37, -72, 2, false},  {209, 405, 4, 5, 5, true},      {210, 460, 55, -44, 5, true},
};

const NormalSpawn* SpawnOf(uint16_t id) {
  for (const NormalSpawn& spawn : kNormalSpawns)
    if (spawn.id == id) return &spawn;
  return nullptr;
}

constexpr uint8_t kStandingCVoice = 10;

// The drawing mode one step plainer: the ripple to the half mix, that to
// none.
uint8_t Plainer(uint8_t mode) { return mode == 3 ? 1 : mode == 1 ? 0 : mode; }

}  // namespace

bool CharacterFendro::NormalBody(Tick& tick) {
  switch (action) {
    case kSlide: Slide(tick); return true;
    case kThrow: Throw(tick); return true;
    case kThrowFollow: ThrowFollowThrough(tick); return true;
    default: break;
  }
  if (action >= kDashA && action <= kDashC) {
    DashAttack(tick);
    return true;
  }
  const NormalRow* row = NormalFind(kNormalRows, action);
  if (row == nullptr) return false;
  if (row->footing == Footing::Air) {
    AirNormal(tick, *row);
    return true;
  }
  const uint16_t id = action;
  const bool first = FirstTick();
  const NormalSpawn* spawn = SpawnOf(id);
  const bool frameStarts = spawn != nullptr && !spawn->reached && FrameStarts(spawn->frame);
  NormalRun(tick, *row);
  if (action != id) return true;
  if (id == 203 && first) VelocityClear();
  const bool reached = spawn != nullptr && spawn->reached && FrameStarts(spawn->frame);
  if (frameStarts || reached) ObjectOffset(tick, spawn->object, spawn->dx, spawn->dy, 2, 1);
  return true;
}

// The air normals fall on the jump's gravity; in a flight they hang,
// braking toward a standstill, and go back to hovering at their end. A
// flight that ran out leaves them neither.
void CharacterFendro::AirNormal(Tick& tick, const NormalRow& row) {
  if (AirJumpCancel()) return;
  if (flightTime == 0) {
    vy += ay;
  } else if (flightTime > 0) {
    auto brake = [](double v) { return v > 0.1 ? v - 0.025 : v < -0.1 ? v + 0.025 : 0.0; };
    vx = brake(vx);
    vy = brake(vy);
  }
  const NormalSpawn* spawn = SpawnOf(action);
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
    if (!spawn->reached) ObjectOffset(tick, spawn->object, spawn->dx, spawn->dy, 2, 1);
  }
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    flightTime = 0;
    return;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, row.clearBelow, ended);
  // The step's own arrival puts the effect out; the loop back does not.
  if (changed && spawn->reached && frame == spawn->frame) ObjectOffset(tick, spawn->object, spawn->dx, spawn->dy, 2, 1);
  if (changed && row.loops > 0 && frame == row.loopFrame && actionVarA < row.loops) {
    frame = row.loopBack;
    ++actionVarA;
    hitResult = kHitNone;
    ended = false;
  }
  if (ended) AirEnd();
}

// The crouching C slides along the ground: fast from frame 3, its frames 2
// and 3 going round while the slide is fast.
void CharacterFendro::Slide(Tick& tick) {
  if (FirstTick() && groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  if (vx > 0 && groundDashes == 1 && frame < 3) {
    vx -= 0.03;
  } else {
    groundDashes = 0;
  }
  vx = std::max(vx, 0.0);
  if (FrameStarts(1)) hitsLeft = 1;
  if (FrameStarts(3) && actionVarA == 0) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    vx = 3.5;
    actionVarA = 1;
  }
  if (vx > 0) vx = std::max(vx - 0.036, 0.0);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 4 && vx > 0.6) {
    frame = 2;
    ended = false;
  }
  if (ended) EndStandOrCrouch();
}

// The throw reaches out on frame 1, for an opponent standing on the ground.
void CharacterFendro::Throw(Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FrameStarts(1)) hitsLeft = Opponent().y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    SequenceRestart();
    VelocityClear();
    Opponent().VelocityClear();
    ActionChange(kThrowFollow);
    EffectOffset(tick, sfx::kSpark, 37, -42, 2, 1);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(stickY == 1 ? kActionCrouch : kActionStand);
}

// The follow-through tosses the opponent up and lets the trio go; the
// carrier catches it and carries it off, and frame 3 waits until it is
// thrown.
void CharacterFendro::ThrowFollowThrough(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.VelocityClear();
    opponent.knockbackX = 0;
    opponent.knockbackY = -2.5;
    opponent.action = kActionKnockDown;
  }
  if (FrameStarts(1)) {
    ObjectDesc& desc = *tick.desc;
    desc.y = 0;
    desc.facing = facing;
    desc.blendMode = 0;
    desc.layer = 0;
    desc.shadowOn = 1;
    const uint16_t trio[] = {kTrioLeft, kCarrier, kTrioRight};
    for (int k = 0; k < 3; ++k) {
      desc.action = trio[k];
      desc.x = opponent.x + (k - 1) * 80 * facing;
      ObjectSpawn(desc);
    }
  }
  if (frame == 3) {
    FacingUpdate();
    if (opponent.action == 64) {
      frameTimer = 0;
      ++frame;
    }
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

// The dash attacks keep the run's speed and wear it off; while the run's
// see-through drawing lasts they cannot be struck, and it fades a step at
// every new frame.
void CharacterFendro::DashAttack(Tick& tick) {
  AfterimageStart(3);
  vx = std::max(vx - 0.03, 0.0);
  groundDashes = 0;
  if (FirstTick()) {
    vx = 2.0;
    vy = 0;
  }
  if (blendMode == 1 || blendMode == 3) invulnTimer = 2;
  if (action == 231 && JumpCancel(false)) return;
  switch (action) {
    case 230:
      if (FrameStarts(1)) {
        power = static_cast<int16_t>(power + 15);
        soundEffectRequest = sfx::kLightSwing;
        hitsLeft = 1;
      }
      break;
    case 231:
      if (FrameStarts(1)) ObjectOffset(tick, 400, -21, -31, 2, 1);
      if (FrameStarts(3)) {
        power = static_cast<int16_t>(power + 15);
        soundEffectRequest = sfx::kSwing;
        hitsLeft = 1;
      }
      break;
    default:
      if (FrameStarts(4)) {
        power = static_cast<int16_t>(power + 35);
        soundEffectRequest = sfx::kSwing;
        hitsLeft = 1;
      }
      if (FrameStarts(5)) {
        EffectOffset(tick, sfx::kGroundImpact, 55, 0, 2, 1);
        voiceRequest = kStandingCVoice;
      }
      break;
  }
  bool ended;
  if (Advance(tick, ended)) {
    blendMode = Plainer(blendMode);
    if (frame == 1) {
      hitResult = kHitNone;
      if (action == 230) ObjectOffset(tick, 441, -40, -33, 2, 1);
    }
  }
  if (ended) {
    blendMode = 0;
    ActionChange(kActionStand);
  }
}
