// Plinto's normals and throws. The normals strike on one frame and are
// rows of the shared runner; the ground ones slide on with a dash's
// momentum. The ground throw and the air throw hold the opponent through
// bodies of their own.
#include "characters/plinto/character_plinto.h"

namespace {

// Sounds of the swings.
constexpr uint8_t kLight = sfx::kLightSwing;
constexpr uint8_t kHeavy = sfx::kSwing;

constexpr NormalRow kNormals[] = {
    {.id = 200,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = kLight,
     .clearBelow = 2,
     .runSlideDecay = 0.06},
    {.id = 201,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 15,
     .sound = kHeavy,
     .clearBelow = 2,
     .runSlideDecay = 0.06},
    {.id = 202,
     .footing = Footing::RunSlide,
     .strikeFrame = 2,
     .power = 15,
     .sound = kHeavy,
     .clearBelow = 2,
     .runSlideDecay = 0.06},
    // Stand C strikes twice and may connect anew on its frames up to 7.
    {.id = 203,
     .footing = Footing::RunSlide,
     .strikeFrame = 2,
     .power = 35,
     .sound = kHeavy,
     .clearBelow = 8,
     .runSlideDecay = 0.06,
     .hits = 2},
    {.id = 204,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = kLight,
     .clearBelow = 2,
     .end = NormalEnd::StandOrCrouch,
     .runSlideDecay = 0.06},
    {.id = 205,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 2,
     .power = 13,
     .sound = kHeavy,
     .clearBelow = 2,
     .end = NormalEnd::StandOrCrouch,
     .runSlideDecay = 0.03},
    // Crouch C may be jumped out of after a clean hit only.
    {.id = 206,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Clean,
     .strikeFrame = 2,
     .power = 25,
     .sound = kHeavy,
     .clearBelow = 2,
     .end = NormalEnd::StandOrCrouch,
     .runSlideDecay = 0.06},
    {.id = 207,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 1,
     .power = 5,
     .sound = kLight,
     .clearBelow = 2,
     .end = NormalEnd::Fall},
    {.id = 208,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 2,
     .power = 13,
     .sound = kHeavy,
     .clearBelow = 2,
     .end = NormalEnd::Fall},
    {.id = 209,
     .footing = Footing::Air,
     .jumpOut = JumpOut::Air,
     .strikeFrame = 2,
     .power = 30,
     .sound = kHeavy,
     .clearBelow = 3,
     .end = NormalEnd::Fall},
};

// The air throw catches an opponent in the air that is neither reeling nor
// held on frame 1; a miss goes on as the air C from its frame 2.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = CharacterPlinto::kAirC,
                                           .hold = CharacterPlinto::kAirThrowHold,
                                           .grabbed = true,
                                           .heldPose = 100,
                                           .effectDx = 41,
                                           .effectDy = -84,
                                           .heldDx = 41,
                                           .heldDy = -84};

}  // namespace

bool CharacterPlinto::NormalBody(Tick& tick) {
  switch (action) {
    case kThrow: GroundThrow(tick); return true;
    case kThrowHold: ThrowHold(tick); return true;
    case kAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kAirThrowHold: AirThrowHold(tick); return true;
    default: break;
  }
  const NormalRow* row = ::NormalFind(kNormals, action);
  if (row == nullptr) return false;
  NormalRun(tick, *row);
  return true;
}

// The throw box is live in frame 2 only, and only against an opponent
// standing on the ground; caught, the opponent is held in front.
void CharacterPlinto::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  if (frame == 2 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kThrowHold;
    opponent.action = 107;
    opponent.hitStop = 60;
    opponent.x = x + 40 * facing;
    opponent.facing = static_cast<int8_t>(-facing);
    EffectOffset(tick, sfx::kSpark, 38, -58, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    hitsLeft = frame == 2 && opponent.y == 0 ? 1 : 0;
  }
  if (ended) EndStand();
}

// Lifted over plinto's head and thrown behind it.
void CharacterPlinto::ThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    switch (frame) {
      case 1:
        opponent.x = x + 35 * facing;
        opponent.y = -57;
        opponent.action = 101;
        break;
      case 2:
        opponent.x = x + 21 * facing;
        opponent.y = -68;
        opponent.action = 103;
        break;
      case 3:
        opponent.x = x - 27 * facing;
        opponent.y = -88;
        opponent.action = kActionKnockDown;
        DamageDeal(1150, 750.0);
        opponent.SequenceRestart();
        opponent.VelocityClear();
        opponent.facing = facing;
        opponent.knockbackX = -1.5;
        opponent.knockbackY = -1.0;
        break;
      default: break;
    }
  }
  if (ended) EndStand();
}

// Held high, the opponent is spun eleven times through frames 0 and 1 while
// plinto hangs in the air, then driven down to the ground.
void CharacterPlinto::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 3) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  if (FirstTick()) {
    if (actionVarA == 2) {
      ObjectOffset(tick, kAirThrowEffect, 41, -84, 2, 1);
    }
    if (actionVarA > 2) voiceRequest = plinto_profile::kVoiceSpin;
  }
  vy += ay;
  if (y + vy > 0 && frame > 5) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  if (frame == 2) {
    opponent.y = y - 68;
    opponent.x = x + 25 * facing;
  }
  if (FrameStarts(3)) {
    opponent.hitStop = 0;
    opponent.y = y - 31;
    opponent.x = x + 31 * facing;
    opponent.action = 69;
    DamageDeal(1200, 500.0);
    opponent.SequenceRestart();
    opponent.knockbackX = -3.0;
    opponent.knockbackY = 3.0;
  }
  if (FrameStarts(5)) ay = 0.035;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 2 && actionVarA < 10) {
      ++actionVarA;
      frame = 0;
    }
  }
  if (ended) FrameLoopLastTwo(tick);
}
