// Dolvek's normals, the ground throw with its follow-through, and the six
// attacks out of the run. Each normal gains its power, swings and arms one
// hit on its active frame; the ground normals started out of the run or its
// brake slide on with the run's momentum, the others stand still.
#include <algorithm>

#include "characters/dolvek/character_dolvek.h"

using namespace dolvek;

namespace {

constexpr uint8_t kSoundStrikeBurst = 1;  // the standing C's burst

// The normals that strike on one frame, written as rows.
constexpr NormalRow kNormals[] = {
    {.id = kStandA, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::Stand, .runSlideDecay = 0.06},
    {.id = kCloseB, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 3, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::Stand, .runSlideDecay = 0.03},
    {.id = kFarB, .footing = Footing::RunSlide, .jumpOut = JumpOut::None, .strikeFrame = 4, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::Stand, .runSlideDecay = 0.06},
    {.id = kCrouchA, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = kCrouchB, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = kJumpA, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::Fall},
    {.id = kJumpB, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 4, .end = NormalEnd::Fall},
    {.id = kJumpC, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 30,
     .sound = sfx::kSwing, .clearBelow = 3, .end = NormalEnd::Fall},
};

// How an attack out of the run moves: gliding on from the run's speed,
// lunging from a standstill, or hopping.
enum class RunMotion : uint8_t { Glide, Lunge, Hop };

struct RunAttackRow {
  uint16_t id;
  RunMotion motion;
  uint16_t activeFrame;
  int16_t power;
  uint8_t sound;
  int clearBelow;
  uint16_t end;
};

constexpr RunAttackRow kRunAttacks[] = {
    {kRunA, RunMotion::Glide, 2, 5, sfx::kLightSwing, 3, kActionStand},
    {kRunB, RunMotion::Glide, 2, 10, sfx::kSwing, 3, kActionStand},
    {kRunC, RunMotion::Lunge, 3, 35, sfx::kSwing, 3, kActionStand},
    {kRunDownA, RunMotion::Glide, 1, 5, sfx::kLightSwing, 5, kActionCrouch},
    {kRunDownB, RunMotion::Glide, 2, 10, sfx::kSwing, 3, kActionCrouch},
    {kRunDownC, RunMotion::Hop, 7, 35, sfx::kSwing, 3, kActionStand},
};

const RunAttackRow* RunAttackFind(uint16_t id) {
  for (const RunAttackRow& row : kRunAttacks)
    if (row.id == id) return &row;
  return nullptr;
}

// The run's hop comes down on its landing frames from frame 15.
constexpr uint16_t kHopLandingFrame = 15;
constexpr uint16_t kHopLastAirFrame = 14;

// Where the throw's follow-through holds the opponent as each frame begins:
// x along dolvek's facing, y absolute; the held pose it is put in (0: the
// one it shows), and whether it is turned round.
struct ThrowHold {
  uint16_t frame;
  uint16_t pose;
  int dx;
  int y;
  bool turned;
};
constexpr ThrowHold kThrowHolds[] = {
    {1, kHeldOverhead, 41, -86, false},
    {2, 0, 36, -97, false},
    {3, 0, 34, -97, true},
    {4, kActionGroundHitVariant, 36, 0, true},
};

}  // namespace

bool CharacterDolvek::NormalBody(Tick& tick) {
  switch (action) {
    case kStandC: StandC(tick); return true;
    case kSweep: Sweep(tick); return true;
    case kThrow: Throw(tick); return true;
    case kThrowFollowThrough: ThrowFollowThrough(tick); return true;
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

// The standing C: a hit that only a clean hit may jump out of, a burst put
// out in front as it strikes, and frames 5 to 7 played three times.
void CharacterDolvek::StandC(Tick& tick) {
  MomentumSlide(0.06);
  if (JumpCancel(true)) return;
  if (FrameStarts(4)) {
    power = static_cast<int16_t>(power + 35);
    soundEffectRequest = sfx::kRelease;
    hitsLeft = 1;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 0;
    desc.spawnSound = kSoundStrikeBurst;
    ObjectOffset(tick, kObjectBurst, 15, 0, 2, 1);
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 3, ended);
  if (changed && frame == 8 && actionVarB < 2) {
    ++actionVarB;
    frame = 5;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// The sweep slides out fast and loops its sliding frames while it is fast.
void CharacterDolvek::Sweep(Tick& tick) {
  if (FirstTick() && groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  if (vx > 0 && groundDashes == 1 && frame < 3) {
    vx -= 0.03;
  } else {
    groundDashes = 0;
  }
  if (vx < 0) vx = 0;
  if (FrameStarts(1)) hitsLeft = 1;
  if (FrameStarts(3) && actionVarA == 0) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    vx = 4.5;
    ++actionVarA;
  }
  if (vx > 0) vx -= 0.08;
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 5 && vx > 0.6) {
    frame = 3;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStandOrCrouch();
}

void CharacterDolvek::RunAttack(Tick& tick) {
  const RunAttackRow& row = *RunAttackFind(action);
  AfterimageStart(3);
  groundDashes = 0;
  switch (row.motion) {
    case RunMotion::Glide:
      if (FirstTick()) {
        vx = 2.0;
        vy = 0;
      }
      vx = std::max(0.0, vx - 0.03);
      break;
    case RunMotion::Lunge:
      if (frame < 3) vx = 0;
      if (FrameStarts(3)) vx = 3.0;
      if (vx > 0) vx = std::max(0.0, vx - 0.07);
      break;
    case RunMotion::Hop:
      if (frame < 3) vx = 0;
      if (frame >= 3 && frame <= kHopLastAirFrame) {
        vy += ay;
        if (y + vy > 0) {
          frameTimer = 0;
          VelocityClear();
          y = 0;
          frame = kHopLandingFrame;
        }
      }
      break;
  }
  if (FrameStarts(row.activeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, row.clearBelow, ended);
  if (changed && row.motion == RunMotion::Hop && frame == 3) {
    vx = 1.5;
    vy = -1.5;
    ay = 0.032;
  }
  if (ended) ActionChange(row.end);
}

// The ground throw reaches only an opponent standing on the ground, and
// only on the first tick of frame 1.
void CharacterDolvek::Throw(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    SequenceRestart();
    VelocityClear();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    action = kThrowFollowThrough;
    opponent.juggleFree = 1;
    EffectOffset(tick, sfx::kSpark, 37, -42, 2, 1);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandOrCrouch();
}

// The follow-through lifts the opponent overhead, turns it and puts it down
// on its back; the damage comes the tick after it lands.
void CharacterDolvek::ThrowFollowThrough(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FrameStarts(4)) DamageDeal(1250, 750.0);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed) {
    for (const ThrowHold& hold : kThrowHolds) {
      if (hold.frame != frame) continue;
      if (hold.pose != 0) {
        opponent.action = hold.pose;
        opponent.VelocityClear();
        opponent.SequenceRestart();
      }
      opponent.x = x + hold.dx * facing;
      opponent.y = hold.y;
      if (hold.turned) opponent.facing = static_cast<int8_t>(-facing);
      if (hold.frame == 4) ScreenShake(3, 0);
    }
  }
  if (ended) EndStand();
}
