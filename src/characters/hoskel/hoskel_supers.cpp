// Hoskel's supers: the bombs left on a timer, the steered flights with two
// escorts, and the secret rush that ends by bouncing off a wall.
#include "characters/hoskel/character_hoskel.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kActionBounce = 257;
constexpr uint16_t kObjectUpperEscort = 413;
constexpr uint16_t kObjectLowerEscort = 414;
constexpr uint16_t kObjectThrownPiece = 417;
constexpr uint16_t kObjectLargeExplosion = 411;
constexpr uint16_t kEffectRushDust = 31;
constexpr uint16_t kEffectSecondFlash = 71;
constexpr uint16_t kEffectFinish = 52;
constexpr uint8_t kSoundFinish = 22;
constexpr uint8_t kSoundWall = 31;

// The three levels of each family: the power paid and the flight's passes.
constexpr int32_t kCost[3] = {1000, 2000, 3000};
constexpr double kSteer[3] = {0.5, 0.65, 0.8};
constexpr int32_t kFlightLoops[3] = {14, 20, 20};

}  // namespace

bool CharacterHoskel::SuperBody(Tick& tick) {
  switch (action) {
    case 300:
    case 301:
    case 302: BombSuper(tick); return true;
    case 303:
    case 304:
    case 305: FlightSuper(tick); return true;
    case 306: Rush(tick); return true;
    case kActionBounce: Bounce(tick); return true;
    default: return false;
  }
}

// A bomb set down in front, to go off on its own timer; the recovery after
// it shortens with the level while a tick of it remains.
void CharacterHoskel::BombSuper(Tick& tick) {
  const int level = action - 300;
  if (FirstTick()) vx = vy = ay = 0;
  if (frame < 3) CameraBiasY(50, 3);
  if (FrameStarts(2)) SuperFlash(tick, level + 1, kCost[level]);
  if (level == 2 && frame > 2) gameContext->BackdropTimerSet(15);
  if (FrameStarts(4)) {
    tick.desc->protect = 1;
    Spawn(tick, static_cast<uint16_t>(406 + level), 14, -41, 0, 0, 1);
    voiceRequest = 0;
  }
  int cut = kNoCut;
  if (frame == 5 && tick.duration - 6 * powerLevel >= 1) cut = tick.duration - 6 * powerLevel;
  bool ended;
  if (AdvanceCut(tick, cut, ended)) hitResult = kHitNone;
  if (ended) ActionChange(kActionStand);
}

// The flight floats without gravity and goes where the stick points, in
// eight directions, for fifteen or twenty-one passes; then it drifts down.
void CharacterHoskel::FlightSuper(Tick& tick) {
  const int level = action - 303;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) SuperFlash(tick, level + 1, kCost[level]);
  if (level == 2 && frame > 3) gameContext->BackdropTimerSet(15);
  if (frame == 6 || frame == 7) {
    const double s = kSteer[level];
    vx = 0;
    vy = 0;
    if (stickY == -1) vy = -s;
    if (stickY == 1) vy = s;
    if (stickX == facing) vx = s;
    if (stickX == -facing) vx = -s;
  }
  if (frame > 7) vy += ay;
  if (y + vy > 0 && frame > 7 && frame < 12) {
    VelocityClear();
    y = 0;
    frame = 12;
    frameTimer = 0;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 6) {
      tick.desc->protect = 1;
      Spawn(tick, kObjectUpperEscort, 0, -80, 0, 1, 0);
      Spawn(tick, kObjectLowerEscort, 0, 0, 0, 1, 0);
    }
    if (frame == 8) {
      if (actionVarA < kFlightLoops[level]) {
        frame = 6;
        ++actionVarA;
      } else {
        ay = 0.015;
      }
    }
    if (frame == 12) frame = 10;
  }
  if (ended) {
    FacingUpdate();
    ActionChange(kActionStandUp);
  }
}

// The secret rush shakes in place, then charges faster and faster until a
// wall (or the far edge of the camera) throws it back; a blow ends it
// sooner.
void CharacterHoskel::Rush(Tick& tick) {
  const int8_t f = facing;
  if (FirstTick()) {
    vx = vy = ay = 0;
    hitsLeft = 99;
  }
  if (frame > 14) vx += 0.035;
  CameraBiasY(50, 3);
  if (FirstTick()) {
    SuperFlash(tick, 3, 3000);
    EffectOffset(tick, kEffectSecondFlash, 0, -40, 2, 1, sfx::kSuperFlash3);
  }
  if (frame > 2) gameContext->BackdropTimerSet(15);
  if (frame > 10 && frame < 15) ScreenShake(3, 10);
  if (EdgeCheck() != 0 && frame > 14 && vx > 4.0) {
    vx = -2.7;
    vy = -3.5;
    ay = 0.035;
    ActionChange(kActionBounce);
    soundEffectRequest = kSoundWall;
    Flash(tick, 0, 0, 0);
    Spawn(tick, kObjectLargeExplosion, 50, 0, 2, 1, 0);
    Spawn(tick, kObjectLargeExplosion, -50, 0, 2, 1, 0);
    return;
  }
  if (FrameStarts(12) || FrameStarts(15)) {
    tick.desc->mirrored = f < 0 ? 1 : 0;
    EffectOffset(tick, kEffectRushDust, frame == 15 ? 20 : 0, 0, 0, 1);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 15 && actionVarA < 10) {
      frame = 11;
      ++actionVarA;
    } else if (frame == 15) {
      Flash(tick, kEffectFinish, 0, -25, kSoundFinish);
      vx = 0.5;
      ScreenShake(15, 10);
      tick.desc->protect = 1;
      Spawn(tick, kObjectThrownPiece, 0, 0, 0, 0, 1);
    }
  }
  if (ended) {
    FrameLoopLast(tick, 4);
  }
}

// Thrown back off the wall, hoskel falls with its buttons kept out.
void CharacterHoskel::Bounce(Tick& tick) {
  vy += ay;
  InputBufferClear();
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionFall);
}
