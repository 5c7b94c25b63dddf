// Trovel's normals, the throw with its follow-through, the six attacks out
// of the run, and the air throw with the slam it hands the opponent to.
// The ground normals started out of the run slide on with its momentum.
#include <algorithm>
#include <cmath>

#include "characters/trovel/character_trovel.h"

using namespace trovel;

namespace {

// The normals that strike on one frame, written as rows.
constexpr NormalRow kNormals[] = {
    {.id = kStandA, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::Stand, .runSlideDecay = 0.06},
    {.id = kCloseB, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::Stand, .slideFrame = 2, .slideVx = 0.2,
     .runSlideDecay = 0.03},
    {.id = kFarB, .footing = Footing::RunSlide, .jumpOut = JumpOut::None, .strikeFrame = 2, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::Stand, .slideFrame = 2, .slideVx = 0.2,
     .runSlideDecay = 0.06},
    {.id = kCrouchA, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = kCrouchB, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = kJumpA, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::Fall},
    {.id = kJumpB, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 3, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 4, .end = NormalEnd::Fall},
    {.id = kJumpC, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 4, .power = 30,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::Fall},
};

// The run's attacks: the frame each strikes on, its power and swing, the
// frames below which a new frame may connect again, and where it ends; the
// running C with down may be left by jumping after a clean hit.
struct RunAttackRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  int clearBelow;
  uint16_t end;
  bool jumpsOnHit;
};

constexpr RunAttackRow kRunAttacks[] = {
    {kRunA, 2, 5, sfx::kLightSwing, 3, kActionStand, false},
    {kRunB, 2, 10, sfx::kSwing, 3, kActionStand, false},
    {kRunC, 2, 10, sfx::kSwing, 3, kActionStand, false},
    {kRunDownA, 1, 5, sfx::kLightSwing, 5, kActionCrouch, false},
    {kRunDownB, 3, 10, sfx::kSwing, 3, kActionCrouch, false},
    {kRunDownC, 2, 10, sfx::kSwing, 3, kActionStand, true},
};

const RunAttackRow* RunAttackFind(uint16_t id) {
  for (const RunAttackRow& row : kRunAttacks)
    if (row.id == id) return &row;
  return nullptr;
}

// The air throw catches an opponent in the air and neither reeling nor held
// at frame 1 and hands it to the slam: the spark where it takes hold, and
// the caught opponent hanging below it. Missed, it goes on as the air C from
// that move's strike.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = kJumpC,
                                           .hold = kAirThrowSlam,
                                           .grabbed = true,
                                           .heldPose = kHeldCaught,
                                           .effectDx = 32,
                                           .effectDy = -62,
                                           .heldDx = 32,
                                           .heldDy = -72};
// Where the slam leaves from, off trovel's whole pixel.
constexpr int kSlamDx = 6;
constexpr int kSlamDy = -14;

}  // namespace

bool CharacterTrovel::NormalBody(Tick& tick) {
  switch (action) {
    case kStandC: StandC(tick); return true;
    case kCrouchC: CrouchC(tick); return true;
    case kThrow: Throw(tick); return true;
    case kThrowFollowThrough: ThrowFollowThrough(tick); return true;
    case kAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kAirThrowSlam: AirThrowSlam(tick); return true;
    default: break;
  }
  if (const NormalRow* row = NormalFind(kNormals, action)) {
    NormalRun(tick, *row);
    return true;
  }
  if (RunAttackFind(action) != nullptr) {
    RunAttack(tick);
    return true;
  }
  return false;
}

// The standing C strikes twice, at frames 6 and 12; only a clean hit lets
// it be left by jumping.
void CharacterTrovel::StandC(Tick& tick) {
  MomentumSlide(0.06);
  if (JumpCancel(true)) return;
  if (FrameStarts(6) || FrameStarts(12)) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended) && (frame < 3 || frame == 12)) hitResult = kHitNone;
  if (ended) EndStand();
}

// The crouching C is armed from frame 1 and gains its power once at frame
// 3; out of the run it slides on, never backward.
void CharacterTrovel::CrouchC(Tick& tick) {
  if (FirstTick() && groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  if (groundDashes == 1) {
    vx -= 0.03;
  } else {
    groundDashes = 0;
  }
  if (vx < 0) vx = 0;
  if (FrameStarts(1)) hitsLeft = 1;
  if (FrameStarts(3) && actionVarA == 0) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    actionVarA = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (ended) EndStandOrCrouch();
}

// Out of the run: a lunge at 2.0 that wears off by 0.03 a tick.
void CharacterTrovel::RunAttack(Tick& tick) {
  const RunAttackRow& row = *RunAttackFind(action);
  AfterimageStart(3);
  groundDashes = 0;
  vx = std::max(0.0, vx - 0.03);
  if (FirstTick()) {
    vx = 2.0;
    vy = 0;
  }
  if (row.jumpsOnHit && JumpCancel(true)) return;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, row.clearBelow, ended);
  if (ended) ActionChange(row.end);
}

void CharacterTrovel::Throw(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  // The grab reaches only an opponent on its feet, and only in the tick
  // frame 1 starts.
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    SequenceRestart();
    VelocityClear();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    action = kThrowFollowThrough;
    opponent.juggleFree = 1;
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandOrCrouch();
}

// The follow-through strikes the one held as frame 1 comes and hurts it
// at frame 4.
void CharacterTrovel::ThrowFollowThrough(Tick& tick) {
  if (FrameStarts(4)) DamageDeal(1250, 750);
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 1) hitsLeft = 1;
  if (ended) EndStand();
}

// Held up in the air until frame 8, then down; the slam sent off at frame
// 6 carries the opponent to the ground and hurts it there.
void CharacterTrovel::AirThrowSlam(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 8) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  if (y + vy > 0 && frame >= 6) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  if (FrameStarts(8)) ay = 0.035;
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 2) {
      opponent.SequenceRestart();
      opponent.action = kHeldSlammed;
    }
    if (frame == 6) {
      tick.desc->protect = 1;
      ObjectOffset(tick, kObjectSlam, kSlamDx, kSlamDy, 0, 1);
    }
  }
  if (ended) FrameLoopLastTwo(tick);
}
