// FendroB's normals, its throws and the dash attacks out of its run.
#include <algorithm>

#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"

namespace {

// The ground normals slide on with the run's momentum, each by its own
// friction; the standing C stops dead instead.
constexpr NormalRow kGroundRows[] = {
    {.id = 200, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 2, .runSlideDecay = 0.06},
    {.id = 201, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 2, .runSlideDecay = 0.03},
    {.id = 202, .footing = Footing::RunSlide, .strikeFrame = 2, .power = 15, .sound = sfx::kSwing, .clearBelow = 2,
     .runSlideDecay = 0.06},
    {.id = 203, .footing = Footing::Ground, .jumpOut = JumpOut::HitOrAbove, .strikeFrame = 4, .power = 35,
     .clearBelow = 2, .effectFrame = 5, .effectType = sfx::kGroundImpact, .effectDx = 55, .effectDy = 0,
     .effectBlend = 2, .effectLayer = 1, .voice = CharacterFendroB::kVoiceStandingC},
    {.id = 204, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 2, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
    {.id = 205, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 2, .end = NormalEnd::StandOrCrouch, .runSlideDecay = 0.03},
};

// The air normals: the strike, the hits it arms and the frames below which
// a new frame may connect again.
struct AirRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  int16_t hits;
  int clearBelow;
};
constexpr AirRow kAirRows[] = {
    {207, 2, 5, sfx::kLightSwing, 1, 2},
    {208, 2, 13, sfx::kSwing, 2, 2},
    {209, 4, 30, sfx::kSwing, 3, 5},
    {210, 7, 30, sfx::kSwing, 1, 5},
};

// The sub-object a normal or dash attack puts out at an offset: on the
// first tick of its frame, or on the step that reaches it (`reached`).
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
    {230, 441, -40, -33, 1, true},  {231, 400, -21, -31, 1, false}, {233, 442, -40, -10, 1, false},
    {234, 402, -26, -16, 2, false},
};

const NormalSpawn* SpawnOf(uint16_t id) {
  for (const NormalSpawn& spawn : kNormalSpawns)
    if (spawn.id == id) return &spawn;
  return nullptr;
}

// The dash attacks: the strike, and what they end in.
struct DashRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  bool jumpsOut;
  uint16_t end;
  bool plainEnd;  // drawn plainly again at the end
};
constexpr DashRow kDashRows[] = {
    {230, 1, 15, sfx::kLightSwing, false, kActionStand, true},
    {231, 3, 15, sfx::kSwing, true, kActionStand, false},
    {232, 4, 35, sfx::kSwing, false, kActionStand, false},
    {233, 1, 5, sfx::kLightSwing, false, kActionCrouch, true},
    {234, 2, 15, sfx::kSwing, true, kActionCrouch, false},
};

// In the hover an air normal drifts to a stop.
double Drift(double v) {
  v = v > 0 ? v - 0.025 : v < 0 ? v + 0.025 : 0.0;
  return v > -0.1 && v < 0.1 ? 0.0 : v;
}

// A strike out of the dash's blur is hard to hit while the blur fades a
// step at each new frame.
uint8_t Plainer(uint8_t mode) { return mode == 3 ? 1 : mode == 1 ? 0 : mode; }

}  // namespace

bool CharacterFendroB::NormalBody(Tick& tick) {
  switch (action) {
    case 206: CrouchC(tick); return true;
    case kThrow: Throw(tick); return true;
    case kThrowFollow: ThrowFollow(tick); return true;
    case kDashLeap: DashLeap(tick); return true;
    case kAirThrow: AirThrow(tick); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  if (action >= kAirA && action <= kAirForwardC) {
    AirNormal(tick);
    return true;
  }
  if (action >= kDashAttackFirst && action < kDashLeap) {
    DashAttack(tick);
    return true;
  }
  if (NormalFind(kGroundRows, action) == nullptr) return false;
  GroundNormal(tick);
  return true;
}

void CharacterFendroB::GroundNormal(Tick& tick) {
  const NormalRow& row = *NormalFind(kGroundRows, action);
  const uint16_t id = action;
  blendMode = 0;
  if (id == 203 && FirstTick()) VelocityClear();
  const NormalSpawn* spawn = SpawnOf(id);
  const bool atFrame = spawn != nullptr && !spawn->reached && FrameStarts(spawn->frame);
  NormalRun(tick, row);
  if (action != id) return;
  const bool reached = spawn != nullptr && spawn->reached && FrameStarts(spawn->frame);
  if (atFrame || reached) ObjectOffset(tick, spawn->object, spawn->dx, spawn->dy, 2, 1);
}

// The crouching C slides on its own: the kick on frame 3 (once) pushes it
// 2.5 forward, worn off by 0.036 a tick, and frames 2 and 3 go round while
// it is fast; before the kick it slides on with the run's momentum.
void CharacterFendroB::CrouchC(Tick& tick) {
  blendMode = 0;
  if (frame < 3 && actionVarA == 0) MomentumSlide(0.03);
  if (vx < 0) vx = 0;
  if (JumpCancelWhen(hitResult >= kHitHit)) return;
  if (FrameStarts(1)) hitsLeft = 1;
  if (FrameStarts(3) && actionVarA == 0) {
    actionVarA = 1;
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    vx = 2.5;
  }
  if (actionVarA == 1 && vx > 0) vx = std::max(0.0, vx - 0.036);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 4 && vx > 0.6) {
      frame = 2;
      ended = false;
    }
  }
  if (ended) EndStandOrCrouch();
}

void CharacterFendroB::AirNormal(Tick& tick) {
  const AirRow* row = &kAirRows[0];
  for (const AirRow& r : kAirRows)
    if (r.id == action) row = &r;
  blendMode = 0;
  if (levitating <= 0) {
    vy += ay;
  } else {
    vx = Drift(vx);
    vy = Drift(vy);
  }
  if (AirJumpCancel()) return;
  if (FrameStarts(row->strikeFrame)) {
    power = static_cast<int16_t>(power + row->power);
    soundEffectRequest = row->sound;
    hitsLeft = row->hits;
  }
  const NormalSpawn& spawn = *SpawnOf(action);
  if (!spawn.reached && FrameStarts(spawn.frame)) ObjectOffset(tick, spawn.object, spawn.dx, spawn.dy, 2, 1);
  if (y + vy >= 0) {
    y = 0;
    action = kActionLanding;
    levitating = 0;
    SequenceRestart();
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, row->clearBelow, ended)) {
    if (spawn.reached && frame == spawn.frame) ObjectOffset(tick, spawn.object, spawn.dx, spawn.dy, 2, 1);
    // The air C's last swings play three times.
    if (action == kAirC && frame == 8 && actionVarA < 2) {
      frame = 5;
      ++actionVarA;
      hitResult = kHitNone;
      ended = false;
    }
  }
  if (ended) AirEnd(kActionFall);
}

// The throw takes a grounded opponent on the first tick of frame 1 only.
void CharacterFendroB::Throw(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  blendMode = 0;
  groundDashes = 0;
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    SequenceRestart();
    VelocityClear();
    opponent.VelocityClear();
    action = kThrowFollow;
    EffectOffset(tick, sfx::kSpark, 37, -42, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStandOrCrouch();
}

// The throw's follow-up: the opponent tossed up, the three pursuers out on
// frame 1; frame 3 waits, turned to the opponent, until they have thrown it.
void CharacterFendroB::ThrowFollow(Tick& tick) {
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
    desc.shadowOn = 1;
    const double ox = std::trunc(opponent.x);
    Spawn(tick, kPursuerLeft, ox - 80 * facing, 0, facing, 0, 0);
    Spawn(tick, kPursuer, ox, 0, facing, 0, 0);
    Spawn(tick, kPursuerRight, ox + 80 * facing, 0, facing, 0, 0);
  }
  if (frame == 3) {
    FacingUpdate();
    if (opponent.action == kThrownOff) {
      frameTimer = 0;
      frame = 4;
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

void CharacterFendroB::DashAttack(Tick& tick) {
  const DashRow* row = &kDashRows[0];
  for (const DashRow& r : kDashRows)
    if (r.id == action) row = &r;
  AfterimageStart(3);
  groundDashes = 0;
  if (FirstTick()) {
    vx = 2.0;
    vy = 0;
  }
  vx = std::max(0.0, vx - 0.03);
  if (blendMode == 3 || blendMode == 1) invulnTimer = 2;
  if (row->jumpsOut && JumpCancelWhen(hitResult == kHitHit)) return;
  if (FrameStarts(row->strikeFrame)) {
    power = static_cast<int16_t>(power + row->power);
    soundEffectRequest = row->sound;
    hitsLeft = 1;
  }
  const NormalSpawn* spawn = SpawnOf(action);
  if (spawn != nullptr && !spawn->reached && FrameStarts(spawn->frame)) {
    ObjectOffset(tick, spawn->object, spawn->dx, spawn->dy, 2, 1);
  }
  if (action == 232 && FrameStarts(5)) {
    EffectOffset(tick, sfx::kGroundImpact, 55, 0, 2, 1);
    voiceRequest = kVoiceStandingC;
  }
  bool ended;
  if (Advance(tick, ended)) {
    blendMode = Plainer(blendMode);
    if (frame == 1) hitResult = kHitNone;
    if (spawn != nullptr && spawn->reached && frame == spawn->frame) {
      ObjectOffset(tick, spawn->object, spawn->dx, spawn->dy, 2, 1);
    }
  }
  if (!ended) return;
  if (row->plainEnd) blendMode = 0;
  ActionChange(row->end);
}

// The leaping dash attack: up on frame 2, down from frame 4 on, its last two
// frames going round until then; it counts as connected from frame 1.
void CharacterFendroB::DashLeap(const Tick& tick) {
  AfterimageStart(3);
  groundDashes = 0;
  if (blendMode == 3 || blendMode == 1) invulnTimer = 2;
  if (FirstTick()) {
    vx = 1.5;
    vy = 0;
  }
  if (y < 0) vy += ay;
  if (y + vy > 0 && frame > 3) {
    frame = 0;
    frameTimer = 0;
    action = kActionLanding;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    blendMode = Plainer(blendMode);
    if (frame == 1) hitResult = kHitHit;
    if (frame == 2) {
      vy = -1.3;
      vx = 1.0;
      ay = 0.02;
    }
  }
  if (ended) FrameLoopLastTwo(tick);
}

// The air throw takes an opponent in the air on frame 1; missed, the move
// goes on as the air forward C from its frame 2.
void CharacterFendroB::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    VelocityClear();
    opponent.juggleFree = 1;
    EffectOffset(tick, sfx::kSpark, 30, -60, 2, 1);
    frame = 0;
    frameTimer = 0;
    action = kAirThrowHold;
    opponent.action = kHeldAirThrow;
    opponent.y = y;
    opponent.x = x + 20 * facing;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    const bool free = opponent.action < kActionHitFirst || opponent.action >= kActionGuardFirst;
    hitsLeft = frame == 1 && opponent.y < 0 && free ? 1 : 0;
    hitResult = kHitNone;
  }
  if (!ended) return;
  ActionChange(kAirForwardC);
  frame = 2;
}

// The air throw's hold: the opponent carried to frame 3 and thrown on 4;
// fendroB falls from frame 7, its last two frames going round.
void CharacterFendroB::AirThrowHold(const Tick& tick) {
  CharacterBase& opponent = Opponent();
  groundDashes = 0;
  if (frame >= 7) {
    vy += 0.035;
    if (y + vy > 0) {
      SequenceRestart();
      VelocityClear();
      y = 0;
      action = kActionLanding;
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 3) {
      opponent.y = y - 1;
      opponent.x = x + 29 * facing;
    }
    if (frame == 4) {
      opponent.SequenceRestart();
      opponent.action = 60;
      opponent.knockbackX = 3.0;
      opponent.knockbackY = -1.0;
      opponent.ay = 0.035;
      DamageDeal(1000, 500.0);
      // The throw's damage adds no hit to the combo's count.
      comboHits = static_cast<int16_t>(comboHits - 1);
      comboShownHits = static_cast<int16_t>(comboShownHits - 1);
      opponent.juggleFree = 1;
    }
  }
  if (ended) FrameLoopLastTwo(tick);
}
