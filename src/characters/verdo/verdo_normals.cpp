// Verdo's normals, its dash attacks out of the run and its two throws.
//
// Most normals strike on one frame and are rows of the shared runner: on
// the ground they slide on with whatever is left of the run's momentum, in
// the air they fall on. Standing C (nine hits over a looped middle),
// crouching B (a lunge that keeps its own speed) and the dash attacks have
// bodies of their own.
#include <cmath>

#include "characters/verdo/character_verdo.h"

namespace {

constexpr double kRunBraking = 0.06;

constexpr uint16_t kActionStandingC = 203;
constexpr uint16_t kActionCrouchingB = 205;
constexpr uint16_t kActionThrow = 220;
constexpr uint16_t kActionThrowFollowThrough = 221;
constexpr uint16_t kActionAirThrow = 240;
constexpr uint16_t kActionAirThrowSlam = 241;
constexpr uint16_t kActionAirForwardC = 211;
constexpr uint16_t kActionHeld = 107;

constexpr int kEveryFrame = -1;

// The dash attacks: the button's strike out of the run.
struct DashAttackRow {
  uint16_t id;
  double braking;         // speed lost a tick
  bool brakesAboveZero;   // only while the speed is above 0
  bool stopsFalling;      // vy 0 on the first tick
  uint16_t strikeFrame;
  int16_t hits;
  uint8_t sound;
  int16_t power;
  int clearBelow;  // kEveryFrame: every new frame may connect anew
  bool jumpsOut;
  uint16_t end;
};

constexpr DashAttackRow kDashAttacks[] = {
    {230, 0.06, false, true, 1, 1, sfx::kLightSwing, 5, 3, false, kActionStand},
    {231, 0.03, true, false, 1, 3, sfx::kSwing, 20, 5, true, kActionStand},
    {232, 0.03, true, false, 1, 1, sfx::kSwing, 20, 3, true, kActionStand},
    {233, 0.06, false, true, 1, 1, sfx::kLightSwing, 5, 3, false, kActionCrouch},
    {234, 0.03, true, false, 2, 1, sfx::kSwing, 20, 2, false, kActionStand},
    {235, 0.03, true, false, 13, 1, sfx::kSwing, 20, kEveryFrame, false, kActionStand},
};

const DashAttackRow* DashAttackFind(uint16_t id) {
  for (const DashAttackRow& row : kDashAttacks)
    if (row.id == id) return &row;
  return nullptr;
}

// Where the slams carry the opponent, frame by frame: behind and above the
// thrower, and the held pose it shows.
struct CarryStep {
  int dx;
  int dy;
  uint16_t pose;
};
constexpr CarryStep kCarry[] = {
    {0, -35, 100}, {-21, -55, 115}, {-20, -71, 104}, {-15, -76, 104}, {-12, -77, 104}, {-19, -55, 117},
};

}  // namespace

const NormalRow* CharacterVerdo::NormalFind(uint16_t id) {
  using Row = NormalRow;
  static constexpr Row kNormals[] = {
      // Standing A, standing B near and far.
      {.id = 200,
       .footing = Footing::RunSlide,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3,
       .runSlideDecay = kRunBraking},
      {.id = 201,
       .footing = Footing::RunSlide,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 1,
       .power = 15,
       .sound = sfx::kSwing,
       .clearBelow = 2,
       .runSlideDecay = kRunBraking},
      {.id = 202,
       .footing = Footing::RunSlide,
       .jumpOut = JumpOut::Clean,
       .strikeFrame = 2,
       .power = 15,
       .sound = sfx::kSwing,
       .clearBelow = 5,
       .runSlideDecay = kRunBraking},
      // Crouching A and C.
      {.id = 204,
       .footing = Footing::RunSlide,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = sfx::kLightSwing,
       .clearBelow = 3,
       .end = NormalEnd::StandOrCrouch,
       .runSlideDecay = kRunBraking},
      {.id = 206,
       .footing = Footing::RunSlide,
       .jumpOut = JumpOut::Clean,
       .strikeFrame = 3,
       .power = 25,
       .sound = sfx::kSwing,
       .clearBelow = 4,
       .end = NormalEnd::StandOrCrouch,
       .runSlideDecay = kRunBraking},
      // Air A, B, C and forward C.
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
       .clearBelow = 3,
       .end = NormalEnd::Fall},
      {.id = 209,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 2,
       .power = 30,
       .sound = sfx::kSwing,
       .clearBelow = 5,
       .end = NormalEnd::Fall},
      {.id = kActionAirForwardC,
       .footing = Footing::Air,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 3,
       .power = 30,
       .sound = sfx::kSwing,
       .clearBelow = 5,
       .end = NormalEnd::Fall},
  };
  return ::NormalFind(kNormals, id);
}

bool CharacterVerdo::NormalBody(Tick& tick) {
  switch (action) {
    case kActionStandingC: StandingC(tick); return true;
    case kActionCrouchingB: CrouchingB(tick); return true;
    case kActionThrow: GroundThrow(tick); return true;
    case kActionThrowFollowThrough: ThrowFollowThrough(tick); return true;
    case kActionAirThrow: AirThrow(tick); return true;
    case kActionAirThrowSlam: Slam(tick, false); return true;
    default: break;
  }
  if (DashAttackFind(action) != nullptr) {
    DashAttack(tick);
    return true;
  }
  const NormalRow* row = NormalFind(action);
  if (row == nullptr) return false;
  NormalRun(tick, *row);
  return true;
}

// Standing C: nine hits armed once, spread over frames 7 to 9 played three
// times.
void CharacterVerdo::StandingC(Tick& tick) {
  MomentumSlide(kRunBraking);
  if (FrameStarts(5)) {
    power = static_cast<int16_t>(power + 35);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 9;
    actionVarA = 2;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 10, ended);
  if (changed && frame == 10 && actionVarA >= 1) {
    --actionVarA;
    frame = 7;
    hitResult = 0;  // frame 7 again may hit anew
    ended = false;
  }
  if (ended) EndStand();
}

// Crouching B: a lunge that keeps the speed it was started with (a forward
// walk's, a run's) and adds its own.
void CharacterVerdo::CrouchingB(Tick& tick) {
  if (JumpCancel(false)) return;
  if (frame < 3 && vx > 0 && groundDashes == 1) vx -= kRunBraking;
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 13);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
    vx += 1.5;
  }
  if (frame > 2) vx -= 0.02;
  if (vx < 0) vx = 0;
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStandOrCrouch();
}

void CharacterVerdo::DashAttack(Tick& tick) {
  const DashAttackRow& row = *DashAttackFind(action);
  AfterimageStart(3);
  groundDashes = 0;
  if (row.jumpsOut && JumpCancel(false)) return;
  if (row.stopsFalling && FirstTick()) vy = 0;
  const bool hop = action == 235;
  if (!row.brakesAboveZero || (vx > 0 && (!hop || frame < 3))) vx -= row.braking;
  if (action == 234 && FrameStarts(2)) vx += 1.2;
  if (vx < 0) vx = 0;
  if (FrameStarts(row.strikeFrame)) {
    hitsLeft = row.hits;
    soundEffectRequest = row.sound;
    power = static_cast<int16_t>(power + row.power);
  }
  // The down C hops forward; frames 18 on are its landing.
  if (hop && frame >= 3 && frame <= 16) {
    vy += ay;
    if (y + vy > 0) {
      frame = 18;
      frameTimer = 0;
      y = 0;
      VelocityClear();
      return;
    }
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, row.clearBelow == kEveryFrame ? kClearEveryFrame : row.clearBelow, ended);
  if (hop && changed && frame == 3) {
    vx = 1.2;
    vy = -1.5;
    ay = 0.035;
  }
  // Out of the run, the strike ends facing the way it ran.
  if (ended) ActionChange(row.end);
}

void CharacterVerdo::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  // One tick to take hold: the first of frame 1, against a standing opponent.
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    ActionChange(kActionThrowFollowThrough);
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionHeld;
    EffectOffset(tick, sfx::kSpark, 17, -54, 2, 1);
    opponent.x = x + 5 * facing;
    opponent.y = 0;
  }
  // The follow-through takes over with this tick already counted.
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStandOrCrouch();
}

void CharacterVerdo::ThrowFollowThrough(Tick& tick) {
  if (frame == 0 && frameTimer == 1) {
    hitsLeft = 1;
    hitResult = 0;
  }
  // It lets go: the opponent reels from the throw's blow.
  if (FrameStarts(1)) Opponent().action = kActionHitStandFirst;
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStandOrCrouch();
}

void CharacterVerdo::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.frame = 0;
    opponent.frameTimer = 0;
    SequenceRestart();
    vx = 1.0;
    vy = -2.5;
    ay = 0.035;
    action = kActionAirThrowSlam;
    opponent.action = kActionHeld;
    EffectOffset(tick, sfx::kSpark, 29, -39, 2, 1);
    // The slam places it from its first tick.
    opponent.x = x;
    opponent.y = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) {
      // Only an airborne opponent that is neither reeling nor held.
      const bool free = opponent.action < kActionHitFirst || opponent.action >= kActionGuardFirst;
      hitsLeft = opponent.y < 0 && free ? 1 : 0;
    } else {
      hitsLeft = 0;
    }
    hitResult = 0;
  }
  // Missed, the throw goes on as the air forward C from its swing.
  if (ended) {
    action = kActionAirForwardC;
    frame = 1;
  }
}

void CharacterVerdo::Slam(Tick& tick, bool fromGrab) {
  CharacterBase& opponent = Opponent();
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  // Held off the wall, so the carried opponent stays on the stage.
  if (facing == 1 && x > 630) {
    x = 630;
    vx = 0;
  } else if (facing == -1 && x < 30) {
    x = 30;
    vx = 0;
  }
  if (frame == 4 && y + vy > 0) {
    VelocityClear();
    y = 0;
    frame = 5;
    frameTimer = 0;
  }
  if (frame <= 5) {
    const CarryStep& step = kCarry[frame];
    opponent.x = x + step.dx * facing;
    opponent.y = y + step.dy;
    opponent.action = step.pose;
  }
  if (FrameStarts(6)) {
    ScreenShake(4, 0);
    EffectOffset(tick, sfx::kGroundImpact, 15, 0, 2, 1, sfx::kImpact);
    opponent.x = x + 15 * facing;
    opponent.action = 63;
    if (fromGrab) {
      opponent.knockbackX = -1.0;
      opponent.knockbackY = -3.0;
    } else {
      opponent.frame = 0;
      opponent.frameTimer = 0;
      opponent.knockbackX = -2.0;
      opponent.knockbackY = -0.5;
    }
    opponent.ay = 0.035;
    if (fromGrab) {
      DamageDeal(1000, 790.0);
    } else {
      DamageDeal(1200, 500.0);
    }
    // The juggle time follows the proration the blow has just left.
    opponent.juggleTime = static_cast<int16_t>(std::trunc(proration * 0.02));
    if (fromGrab) opponent.SequenceRestart();
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) EndStand();
}
