// Vut's throws: the ground throw that turns into a button-mashing hold, and
// the air throw (stance 0) that carries the opponent and slams it away.
// While held the opponent runs its own class's held sequences; vut places it
// and sets its action frame by frame, and deals the damage itself.
#include <algorithm>
#include <cmath>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"

using vut::kActionAirThrow;
using vut::kActionGroundThrow;
using vut::kActionThrowHold;

namespace {

constexpr uint16_t kActionAirThrowSlam = 249;
constexpr uint16_t kActionAirC = 209;

constexpr uint16_t kHeldCarried = 100;
constexpr uint16_t kHeldPinned = 107;
constexpr uint16_t kReactionSlammed = 63;

constexpr uint8_t kSoundStrike = 2;

constexpr uint16_t kObjectHoldMark = 454;
constexpr uint16_t kObjectSlamPieceA = 450;
constexpr uint16_t kObjectSlamPieceB = 451;
constexpr uint16_t kObjectSlamPieceC = 452;

// The hold lasts at most this many ticks of its striking frames.
constexpr int32_t kHoldTicks = 600;
// Presses of the thrower and of the held opponent in the mash contest.
constexpr double kPressOwn = 3;
constexpr double kPressOpponent = 2;
constexpr double kStrikeAt = 10;

bool AnyPress(const CharacterBase& c) {
  return c.pressed[0] == 1 || c.pressed[1] == 1 || c.pressed[2] == 1 || c.pressed[3] == 1;
}

// The air throw catches an opponent in the air that is neither reeling nor
// held on frame 1 and falls with it into the slam, the camera leaning in; a
// miss goes on as the air C from its frame 1.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 1,
                                           .missAction = kActionAirC,
                                           .hold = kActionAirThrowSlam,
                                           .grabbed = true,
                                           .heldPose = kHeldCarried,
                                           .effectDx = 35,
                                           .effectDy = -58,
                                           .heldDx = 35,
                                           .heldDy = -58,
                                           .heldFromWholePixel = true,
                                           .catchGravity = 0.035,
                                           .catchBiasesCamera = true};

}  // namespace

// The moves in which vut holds the opponent: the ground throw's hold, the
// air throw's carry and the secret's hold. Knocked out of one of them, vut
// lets go and the opponent drops as from a knock-down, instead of staying
// held for the rest of the fight.
void CharacterVut::HoldLostCheck() {
  static constexpr uint16_t kHolding[] = {kActionThrowHold, kActionAirThrowSlam, 331};
  CharacterCommon::HoldLostCheck(kHolding);
}

bool CharacterVut::ThrowBody(Tick& tick) {
  switch (action) {
    case kActionGroundThrow: GroundThrow(tick); return true;
    case kActionThrowHold: ThrowHold(tick); return true;
    case kActionAirThrow: CarryAirThrow(tick, kAirThrowCatch); return true;
    case kActionAirThrowSlam: AirThrowSlam(tick); return true;
    default: return false;
  }
}

// Vut holds on to the opponent's first grab point.
void CharacterVut::HoldPlace() {
  const CharacterBase& opponent = Opponent();
  x = opponent.x - facing * opponent.grabPointX[0];
  y = y + opponent.grabPointY[0] + 57;
}

void CharacterVut::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  // Only on the first tick of frame 1, and only an opponent on the ground.
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.x = std::clamp(opponent.x, 40.0, 600.0);
    SequenceRestart();
    opponent.SequenceRestart();
    action = kActionThrowHold;
    opponent.action = kHeldPinned;
    EffectOffset(tick, sfx::kSpark, 37, -42, 2, 1);
    HoldPlace();
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  FacingUpdate();
  EndStandUpOrCrouch();
}

// 221: both sides mash; four presses of the thrower more than the
// opponent's answer give a strike, and the finisher comes after 600 ticks
// of striking frames or as soon as the opponent is out of life.
void CharacterVut::ThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    opponent.action = kHeldPinned;
    // Placed once more as the grab did, the grab point's height and all.
    HoldPlace();
    hitResult = 0;
  }
  if (frame < 5 && ((actionVarA > kHoldTicks && frame == 3) || opponent.life <= 0)) {
    facing = static_cast<int8_t>(-facing);
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionGroundHit;
    opponent.y = 0;
    opponent.SequenceRestart();
    frameTimer = 0;
    frame = 5;
    ay = 0.035;
    DamageDeal(800, 1000.0);
    return;
  }
  if (frame == 3 || frame == 4) {
    if (AnyPress(*this)) actionRealA += kPressOwn;
    if (AnyPress(opponent)) actionRealA -= kPressOpponent;
    ++actionVarA;
  }
  if (actionRealA > kStrikeAt && frame < 5 && opponent.life > 0) {
    actionRealA = 0;
    frame = 4;
    frameTimer = 0;
  }
  if (FrameStarts(4)) {
    opponent.hitStop = 30;
    actionRealA = 0;
    EffectOffset(tick, sfx::kSpark, 0, -54, 2, 1, kSoundStrike);
    DamageDeal(100, 1000.0);
  }
  if (frame > 4) {
    vy += ay;
    if (y + vy > 0) {
      VelocityClear();
      y = 0;
      frameTimer = 0;
      frame = 7;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (frame == 3) {
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.shadowOn = 1;
      ObjectPut(tick, kObjectHoldMark, std::trunc(x), std::trunc(y), facing, 0, 0);
    }
    // Frames 3 and 4 loop until the finisher.
    if (frame == 5) frame = 3;
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

void CharacterVut::AirThrowSlam(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 6) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  if (frame > 5) vy += ay;
  if (y + vy > 0) {
    VelocityClear();
    y = 0;
    SequenceRestart();
    action = kActionLanding;
    return;
  }
  switch (frame) {
    case 0:
      opponent.x = x;
      opponent.y = y - 35;
      opponent.action = kHeldCarried;
      break;
    case 1:
      opponent.x = x + 36 * facing;
      opponent.y = y - 59;
      opponent.action = kHeldCarried;
      break;
    case 2:
      opponent.x = x + 35 * facing;
      opponent.y = y - 60;
      opponent.action = kHeldCarried;
      break;
    default: break;
  }
  if (FrameStarts(3)) {
    EffectOffset(tick, sfx::kSpark, 35, -56, 2, 1, kSoundStrike);
    opponent.y = y - 56;
    opponent.action = kReactionSlammed;
    opponent.knockbackX = -2.5;
    opponent.knockbackY = -0.5;
    opponent.ay = 0.035;
    opponent.x = x + 15 * facing;
    DamageDeal(1000, 500.0);
    opponent.juggleTime = static_cast<int16_t>(std::clamp(std::trunc(proration * 0.02), -32768.0, 32767.0));
    opponent.SequenceRestart();
    for (uint16_t id : {kObjectSlamPieceA, kObjectSlamPieceB, kObjectSlamPieceC})
      ObjectPut(tick, id, std::trunc(x) + 35 * facing, std::trunc(y) - 56, facing, 0, 1);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (frame >= tick.frameCount) FrameLoopLastTwo(tick);
}
