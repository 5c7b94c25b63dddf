// Yalde's normals, its dashes with their attacks, and its throws: the
// character's movement, the hits each arms, the swing sounds, the cancels
// and the ends. The frames' boxes and damage come from the pattern data.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/yalde/character_yalde.h"
#include "context/game_context.h"

namespace {

// A normal started while the dash's momentum lasts slides on, 0.06 slower
// every tick.
constexpr double kDashSlide = 0.06;

constexpr NormalRow GroundNormal(uint16_t id, JumpOut jumpOut, uint16_t strike, int16_t power, uint8_t sound,
                                 int clearBelow, NormalEnd end) {
  return {.id = id,
          .footing = Footing::RunSlide,
          .jumpOut = jumpOut,
          .strikeFrame = strike,
          .power = power,
          .sound = sound,
          .clearBelow = clearBelow,
          .end = end,
          .runSlideDecay = kDashSlide};
}

constexpr NormalRow AirNormal(uint16_t id, uint16_t strike, int16_t power, uint8_t sound, int clearBelow) {
  return {.id = id,
          .footing = Footing::Air,
          .jumpOut = JumpOut::Air,
          .strikeFrame = strike,
          .power = power,
          .sound = sound,
          .clearBelow = clearBelow,
          .end = NormalEnd::Fall};
}

constexpr NormalRow kNormals[] = {
    GroundNormal(200, JumpOut::Contact, 1, 5, sfx::kLightSwing, 2, NormalEnd::Stand),
    GroundNormal(201, JumpOut::Contact, 1, 15, sfx::kSwing, 2, NormalEnd::Stand),
    GroundNormal(202, JumpOut::Clean, 2, 15, sfx::kSwing, 2, NormalEnd::Stand),
    GroundNormal(203, JumpOut::None, 4, 35, sfx::kSwing, 2, NormalEnd::Stand),
    GroundNormal(204, JumpOut::Contact, 1, 5, sfx::kLightSwing, 3, NormalEnd::StandOrCrouch),
    GroundNormal(206, JumpOut::Clean, 3, 25, sfx::kSwing, 4, NormalEnd::StandOrCrouch),
    AirNormal(207, 1, 5, sfx::kLightSwing, 3),
    AirNormal(208, 2, 13, sfx::kSwing, 3),
    AirNormal(CharacterYalde::kAirC, 3, 30, sfx::kSwing, 5),
};

constexpr uint16_t kHeldThrown = 107;
constexpr uint16_t kHeldAir = 100;
constexpr uint16_t kReactionThrown = 81;
constexpr uint16_t kReactionAirThrown = 69;
constexpr uint8_t kLandSound = 9;
constexpr uint8_t kThrowSound = 2;

// The dash's speed from frame 2 and its loss a tick: the forward dash and
// the fast dash out of the back hop.
constexpr double kDashSpeed = 2.5;
constexpr double kFastDashSpeed = 4.0;
constexpr double kDashLoss = 0.05;

// The double tap toward the facing.
int16_t TapForward(int8_t facing) { return facing > 0 ? CommandDoubleTapRight : CommandDoubleTapLeft; }

// The air throw catches an opponent in the air that is neither reeling nor
// held on frame 1; missed, it goes on as the air C from its frame 2.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = CharacterYalde::kAirC,
                                           .hold = CharacterYalde::kAirThrowHold,
                                           .grabbed = true,
                                           .heldPose = kHeldAir,
                                           .effectDx = 46,
                                           .effectDy = -70,
                                           .heldDx = 46,
                                           .heldDy = -70};

}  // namespace

bool CharacterYalde::NormalBody(Tick& tick) {
  if (const NormalRow* row = NormalFind(kNormals, action)) {
    NormalRun(tick, *row);
    return true;
  }
  switch (action) {
    case 205: CrouchingB(tick); return true;
    case kDash:
    case kFastDash: Dash(tick); return true;
    case kActionBackStep: BackHop(tick); return true;
    case kDashA:
    case kDashB:
    case kDashC: DashAttack(tick); return true;
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: return false;
  }
}

// The crouching B keeps whatever speed it started with, pushes forward at
// its strike and slows from there.
void CharacterYalde::CrouchingB(const Tick& tick) {
  if (frame < 3 && vx > 0 && groundDashes == 1) vx -= kDashSlide;
  if (FrameStarts(3)) vx += 0.5;
  if (frame >= 3) vx -= 0.02;
  if (vx < 0) vx = 0;
  if (JumpCancel(false)) return;
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 13);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStandOrCrouch();
}

void CharacterYalde::Dash(const Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(2)) vx = action == kFastDash ? kFastDashSpeed : kDashSpeed;
  if (vx > 0) vx -= kDashLoss;
  if (vx < 0) vx = 0;
  // The dash's own attacks come on a fresh press, with no cancel rule.
  if (frame == 5 || frame == 6) {
    static constexpr uint16_t kAttacks[3] = {kDashA, kDashB, kDashC};
    for (int b = 0; b < 3; ++b) {
      if (pressed[b] != 1) continue;
      SequenceRestart();
      action = kAttacks[b];
      return;
    }
  }
  bool ended;
  // Every frame counts as a connected attack, so the selection may start
  // moves out of the dash's cancelable frames.
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) EndStand();
}

void CharacterYalde::BackHop(const Tick& tick) {
  AfterimageStart(2);
  groundDashes = 0;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(2) && actionVarB == 0) {
    actionVarB = 1;
    vx = -2.5;
    vy = -1.0;
    ay = 0.05;
  }
  if (frame > 1) {
    vy += ay;
    if (actionVarA == 0 && y + vy >= 0) {
      actionVarA = 1;
      vx = 0;
      vy = 0;
      ax = 0;
      y = 0;
      soundEffectRequest = kLandSound;
      frame = 4;
      frameTimer = 0;
    }
  }
  if ((frame == 4 || frame == 5) && command == TapForward(facing)) {
    SequenceRestart();
    VelocityClear();
    action = kFastDash;
    return;
  }
  bool ended;
  // Frames 2 and 3 go round in the air; frame 4 comes only with the landing.
  if (Advance(tick, ended) && frame == 4) frame = 2;
  if (ended) EndStand();
}

void CharacterYalde::DashAttack(const Tick& tick) {
  if (action == kDashC) {
    if (frame < 5) vx -= 0.1;
    if (FrameStarts(5)) {
      soundEffectRequest = sfx::kLightSwing;
      hitsLeft = 1;
      vx = 3.5;
    }
    if (frame >= 5) vx -= 0.07;
  } else {
    vx -= 0.1;
    if (FrameStarts(2)) {
      soundEffectRequest = sfx::kLightSwing;
      hitsLeft = 1;
    }
    if (action == kDashB && FrameStarts(7)) {
      soundEffectRequest = sfx::kSwing;
      hitsLeft = 1;
    }
  }
  if (vx < 0) vx = 0;
  bool ended;
  if (Advance(tick, ended)) {
    const bool rearm = action == kDashB ? frame == 2 || frame == 7 : frame == 1;
    if (rearm) hitResult = kHitNone;
  }
  if (ended) EndStand();
}

void CharacterYalde::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  // The throw can catch on one tick only, and only an opponent on its feet.
  hitsLeft = FrameStarts(2) && opponent.y == 0 ? 1 : 0;
  if (frame == 2 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kGroundThrowHold;
    opponent.action = kHeldThrown;
    EffectOffset(tick, sfx::kSpark, 40, -60, 2, 1);
    opponent.y = 0;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStandOrCrouch();
}

void CharacterYalde::GroundThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame == 0 && frameTimer == 1) hitResult = kHitNone;
  static constexpr int kCarry[4] = {36, 34, 25, 0};
  for (int f = 1; f <= 4; ++f) {
    if (FrameStarts(f)) opponent.x = x + kCarry[f - 1] * facing;
  }
  if (FrameStarts(6)) {
    opponent.SequenceRestart();
    opponent.action = kReactionThrown;
    DamageDeal(1200, 750.0);
    opponent.knockbackX = -2.5;
    opponent.knockbackY = -1.5;
    soundEffectRequest = kThrowSound;
    ObjectOffset(tick, kShard, 20, -60, 2, 1);
    ObjectDesc& desc = *tick.desc;
    for (int k = 0; k < 6; ++k) {
      const int32_t rx = Random(0, 100);
      const int32_t ry = Random(0, 80);
      desc.action = kShard;
      desc.x = std::trunc(x) + rx - 50;
      desc.y = std::trunc(y) + ry - 60;
      desc.facing = facing;
      ObjectSpawn(desc);
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStandOrCrouch();
}

void CharacterYalde::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 5) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  if (y + vy > 0 && frame >= 8) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  if (FrameStarts(3)) {
    opponent.x = x + 54 * facing;
    opponent.y = y - 27;
    opponent.action = kReactionAirThrown;
    DamageDeal(1400, 500.0);
    opponent.SequenceRestart();
    EffectOffset(tick, sfx::kSpark, 54, -27, 2, 1, kThrowSound);
    opponent.knockbackX = -3.0;
    opponent.knockbackY = 3.0;
  }
  if (FrameStarts(5)) ay = 0.035;
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  // The last two frames go round until the landing.
  if (ended) FrameLoopLastTwo(tick);
}
