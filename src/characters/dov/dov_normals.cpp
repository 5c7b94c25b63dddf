// Dov's normals, throws and dash attack. Most ground and air normals may be
// jumped out of once they have touched the opponent; the three forward
// normals throw an object out behind dov, and in the super mode come out as
// variants paid for with the mode timer; the dash attack is airborne, since
// the forward dash is a hop.
#include <cmath>

#include "characters/dov/character_dov.h"

namespace {

constexpr NormalRow kDovNormals[] = {
    {.id = CharacterDov::kStandA,
     .footing = Footing::GroundStill,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 3},
    {.id = CharacterDov::kCloseB,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 15,
     .sound = sfx::kSwing,
     .clearBelow = 3},
    {.id = CharacterDov::kFarB,
     .jumpOut = JumpOut::Clean,
     .strikeFrame = 2,
     .power = 15,
     .sound = sfx::kSwing,
     .clearBelow = 3},
    {.id = CharacterDov::kStandC, .strikeFrame = 2, .power = 35, .sound = sfx::kSwing, .clearBelow = 3},
    {.id = CharacterDov::kCrouchA,
     .footing = Footing::GroundStill,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 3,
     .end = NormalEnd::StandOrCrouch},
    {.id = CharacterDov::kCrouchB,
     .footing = Footing::GroundStill,
     .jumpOut = JumpOut::Clean,
     .strikeFrame = 1,
     .power = 13,
     .sound = sfx::kSwing,
     .clearBelow = 3,
     .end = NormalEnd::StandOrCrouch},
    {.id = CharacterDov::kCrouchC,
     .footing = Footing::GroundStill,
     .jumpOut = JumpOut::Clean,
     .strikeFrame = 3,
     .power = 25,
     .sound = sfx::kSwing,
     .clearBelow = 3,
     .end = NormalEnd::StandOrCrouch},
    {.id = CharacterDov::kAirA,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 3,
     .end = NormalEnd::Fall},
    // The air B strikes as its second frame comes round, below.
    {.id = CharacterDov::kAirB,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 0xFFFF,
     .clearBelow = 3,
     .end = NormalEnd::Fall},
    {.id = CharacterDov::kAirC,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 1,
     .power = 30,
     .sound = sfx::kSwing,
     .clearBelow = 3,
     .end = NormalEnd::Fall},
};

// The normals that call out as they follow through: the id and the frame.
struct NormalVoice {
  uint16_t id;
  uint16_t frame;
};
constexpr NormalVoice kNormalVoices[] = {{CharacterDov::kFarB, 9},
                                         {CharacterDov::kStandC, 10},
                                         {CharacterDov::kCrouchC, 10},
                                         {CharacterDov::kAirB, 4},
                                         {CharacterDov::kAirC, 4}};

// The forward normals: the object thrown behind, where, the frames below
// which a new frame clears the contact, and the contact that lets them be
// jumped out of.
// A new frame clears the contact on every frame of the super mode's ones.
constexpr int kEveryFrame = 0x7fff;

struct ForwardNormalRow {
  uint16_t id;
  uint16_t object;
  int dx;
  int dy;
  int clearBelow;
  JumpOut jumpOut;
};
constexpr ForwardNormalRow kForwardNormals[] = {
    {CharacterDov::kForwardA, CharacterDov::kForwardAObject, -28, -44, 3, JumpOut::Clean},
    {CharacterDov::kForwardB, CharacterDov::kForwardBObject, -21, -63, 3, JumpOut::None},
    {CharacterDov::kForwardC, CharacterDov::kForwardCObject, -5, -61, 2, JumpOut::None},
    {CharacterDov::kSuperForwardA, CharacterDov::kForwardAObject, -28, -44, kEveryFrame,
     JumpOut::Contact},
    {CharacterDov::kSuperForwardB, CharacterDov::kForwardBObject, -21, -63, kEveryFrame,
     JumpOut::Contact},
    {CharacterDov::kSuperForwardC, CharacterDov::kForwardCObject, -5, -61, kEveryFrame,
     JumpOut::Contact},
};

// The air throw catches an opponent in the air that is neither reeling nor
// held on frame 1, and the rest of that tick already counts the hold's
// first frame; a miss goes on as the air C from its second frame.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 1,
                                           .missAction = CharacterDov::kAirC,
                                           .hold = CharacterDov::kAirThrowHold,
                                           .grabbed = true,
                                           .heldPose = CharacterDov::kHeldGrabbed,
                                           .effectDx = 31,
                                           .effectDy = -82,
                                           .heldDx = 31,
                                           .heldDy = -82,
                                           .catchEndsTick = false};

}  // namespace

bool CharacterDov::NormalBody(Tick& tick) {
  switch (action) {
    case kForwardA:
    case kForwardB:
    case kForwardC:
    case kSuperForwardA:
    case kSuperForwardB:
    case kSuperForwardC: ForwardNormal(tick); return true;
    case kSlidingC: SlidingC(tick); return true;
    case kGroundThrow: GroundThrow(tick); return true;
    case kGroundThrowHold: GroundThrowHold(tick); return true;
    case kDashAttack: DashAttack(tick); return true;
    case kAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  const NormalRow* row = ::NormalFind(kDovNormals, action);
  if (row == nullptr) return false;
  bool callsOut = false;
  for (const NormalVoice& v : kNormalVoices) {
    if (v.id == action && FrameStarts(v.frame)) callsOut = true;
  }
  const uint16_t id = action;
  const uint16_t before = frame;
  NormalRun(tick, *row);
  // A jump out of the normal takes its whole tick: no call on the way out.
  const bool jumpedOut = action != id && ((action >= kActionJumpUp && action <= kActionJumpBack) ||
                                          (action >= kActionAirJumpUp && action <= kActionAirJumpBack));
  if (callsOut && !jumpedOut) voiceRequest = kVoiceFinish;
  // The air B strikes on the tick its second frame comes round.
  if (id == kAirB && action == kAirB && before == 0 && frame == 1 && frameTimer == 0) {
    hitsLeft = 1;
    power = static_cast<int16_t>(power + 13);
    soundEffectRequest = sfx::kSwing;
  }
  return true;
}

void CharacterDov::ForwardNormal(Tick& tick) {
  const ForwardNormalRow* row = &kForwardNormals[0];
  for (const ForwardNormalRow& r : kForwardNormals) {
    if (r.id == action) row = &r;
  }
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    hitsLeft = 1;
    // The super mode pays for them; nothing stops the timer below 0.
    if (action >= kSuperForwardA) modeTimer -= 1000;
  }
  if (row->jumpOut == JumpOut::Contact && JumpCancel(false)) return;
  if (row->jumpOut == JumpOut::Clean && JumpCancel(true)) return;
  if (FrameStarts(2)) {
    voiceRequest = kVoiceSwing;
    power = static_cast<int16_t>(power + 25);
    tick.desc->protect = 0;
    ObjectOffset(tick, row->object, row->dx, row->dy, 2, 1);
  }
  if (FrameStarts(6)) voiceRequest = kVoiceFinish;
  bool ended;
  AdvanceClearingHits(tick, row->clearBelow, ended);
  if (ended) EndStand();
}

void CharacterDov::SlidingC(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  if (vx > 0) vx -= 0.08;
  if (vx < 0) vx = 0;
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 3) {
      soundEffectRequest = sfx::kLightSwing;
      power = static_cast<int16_t>(power + 25);
      vx = 3.0;
    }
  }
  if (ended) EndStand();
}

void CharacterDov::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    action = kGroundThrowHold;
    EffectOffset(tick, sfx::kSpark, 49, -43, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    // The grab reaches only on frame 1, and only an opponent on the ground.
    hitsLeft = frame == 1 && opponent.y == 0 ? 1 : 0;
  }
  if (ended) EndStandOrCrouch();
}

void CharacterDov::GroundThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed) {
    // The opponent's pose is written without a restart until the drop, so
    // its frame counters run on; it is put in place only as frames change.
    switch (frame) {
      case 1:
        // Near the left wall facing right there is room made behind; the
        // right wall gets no such room.
        if (facing == 1 && x < 20) x = 40;
        if (facing == -1 && x > 620) x = 620;
        opponent.action = kHeldOverhead;
        opponent.y = -150;
        opponent.x = x + 41 * facing;
        break;
      case 2:
        opponent.y = -100;
        opponent.x = x + 47 * facing;
        break;
      case 3:
        opponent.y = -81;
        opponent.x = x - 92 * facing;
        opponent.facing = static_cast<int8_t>(-facing);
        opponent.action = kHeldDropped;
        break;
      case 4:
        opponent.y = 0;
        opponent.x = x - 97 * facing;
        DamageDeal(1200, 750.0);
        opponent.action = kActionGroundHitVariant;
        opponent.landingVariant = 1;
        hitResult = kHitHit;
        opponent.SequenceRestart();
        opponent.VelocityClear();
        break;
      default: break;
    }
  }
  if (ended) EndStand();
}

void CharacterDov::DashAttack(Tick& tick) {
  vy += ay;
  if (FirstTick()) {
    vx = 0.5;
    ay = 0.03;
  }
  if (FrameStarts(1)) {
    power = static_cast<int16_t>(power + 10);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndFall();
}

void CharacterDov::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 4) {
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
  if (frame == 1) {
    opponent.y = y - 80;
    opponent.x = x + 29 * facing;
    opponent.action = kHeldOverhead;
  }
  if (frame == 2) {
    opponent.y = y - 71;
    opponent.x = x + 11 * facing;
    opponent.action = kHeldLifted;
    opponent.facing = facing;
  }
  if (FrameStarts(3)) {
    opponent.y = y - 60;
    opponent.x = x - 37 * facing;
    opponent.action = kReactionCarried;
    DamageDeal(1300, 500.0);
    opponent.SequenceRestart();
    opponent.knockbackX = -3.0;
    opponent.knockbackY = 3.0;
  }
  if (FrameStarts(5)) ay = 0.035;
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  // The last two frames fall until the landing.
  if (ended) FrameLoopLastTwo(tick);
}
