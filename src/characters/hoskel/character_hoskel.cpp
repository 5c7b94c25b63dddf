#include "characters/hoskel/character_hoskel.h"

#include <cmath>

#include "character/fight_state.h"
#include "character/gorwen_frame.h"
#include "platform/graphics.h"

namespace {

// Actions in which hoskel holds the opponent in a held pose; left any other
// way, the opponent is dropped.
constexpr uint16_t kHoldingActions[] = {220, 221, 248, 249};

constexpr uint16_t kActionAirDashLanding = 179;
constexpr uint16_t kObjectLauncher = 400;

// The overlay: the figures 0 to 9 and their frame, near the bottom corner
// of hoskel's side.
constexpr uint16_t kSequenceFigureZero = 34;
constexpr uint16_t kSequenceFigureFrame = 44;
constexpr int32_t kOverlayLeft = 2;
constexpr int32_t kOverlayRight = 280;
constexpr int32_t kOverlayTop = 196;

// Hoskel's shared states: gorwen's, with a slower, floatier jump that
// rises through its whole take-off frame, no run (its forward dash is a low
// hop of its own), landings that stand up, guards that keep their stance,
// air dashes released by a launcher rather than diving, and the air heat
// release flashing frame by frame like the ground one.
constexpr MovementValues kMovement = [] {
  MovementValues m = gorwen_frame::kMovement;
  m.jumpTakeoffFrame = 3;
  m.jumpGravityFrame = 4;
  m.jumpLandingFrame = 5;
  // Only the ground jumps rise longer before they may land.
  m.airJumpLandingFrame = 4;
  m.airJumpBackLandingFrame = 4;
  m.jumpVy = -2.0;
  m.jumpAy = 0.024;
  m.jumpForwardVx = 0.5;
  m.jumpBackVx = -0.5;
  m.jumpLoopLast = 0;
  m.airJumpVy = -2.0;
  m.airJumpAy = 0.024;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpLoopLast = 0;
  m.landingEnd = kActionStandUp;
  m.powerBurstFallFrame = 13;
  m.run.brakeEnd = kActionStand;
  m.hopBackFrame = 4;
  m.hopBackLoopFirst = 9;
  m.hopBackLandFrame = 11;
  m.guardSwitchesInPlace = false;
  m.airDashDives = false;
  // A dash cut short before its launch hangs with no gravity; the move that
  // cuts it takes the launch's.
  m.airDashExitAy = 0.035;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airJustGuardLandingSteps = true;
  return m;
}();

}  // namespace

CharacterHoskel::CharacterHoskel(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kHoskelProfile, kMovement),
      movement_(kMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, objectVarA, objectVarB, objectVarC, upperEscortX,
              lowerEscortX, upperEscortY, lowerEscortY);
  powerLevel = hoskel::kLevelStart;
  MovementSet(movement_);
  CpuInstall(CpuPlayer{.pass = &hoskel::CpuPass, .level = &powerLevel});
}

void CharacterHoskel::FightReset() {
  FieldsClear(upperEscortX, lowerEscortX, upperEscortY, lowerEscortY);
  powerLevel = hoskel::kLevelStart;
  CharacterCommon::FightReset();
}

void CharacterHoskel::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(powerLevel);
  hasher.Add(upperEscortX);
  hasher.Add(lowerEscortX);
  hasher.Add(upperEscortY);
  hasher.Add(lowerEscortY);
}

// The level's figure in its frame. On the right the frame sits its anchor
// to the right of the corner and the figure its anchor to the left, so the
// two part by twice the anchor there; the pictures are drawn so.
void CharacterHoskel::DrawOverlay() {
  const uint16_t figure = static_cast<uint16_t>(kSequenceFigureZero + powerLevel);
  const SpriteFrame& frameSprite = FrameGet(kSequenceFigureFrame, 0).sprite;
  const SpriteFrame& figureSprite = FrameGet(figure, 0).sprite;
  const int32_t frameX = side == 0 ? kOverlayLeft - frameSprite.anchorX : kOverlayRight + frameSprite.anchorX;
  const int32_t figureX = side == 0 ? kOverlayLeft - figureSprite.anchorX : kOverlayRight - figureSprite.anchorX;
  PictureDraw(kSequenceFigureFrame, frameX, kOverlayTop - frameSprite.anchorY);
  PictureDraw(figure, figureX, kOverlayTop - figureSprite.anchorY);
}

bool CharacterHoskel::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

// The walk quickens with the level, read as it walks; each get-up from a
// knock-down costs a level.
void CharacterHoskel::CommonStateStep(Tick&) {
  const double walk = 0.6 + 0.02 * powerLevel;
  movement_.walkForwardVx = walk;
  movement_.walkBackVx = -walk;
  if (action == kActionGetUp && FrameStarts(1) && powerLevel > 0) --powerLevel;
}

bool CharacterHoskel::StateBody(Tick& tick) {
  switch (action) {
    case kActionForwardDash: LowHop(tick); return true;
    case kActionBackStep: BackHop(tick); return true;
    case kActionAirDashForward: AirDash(tick, true); return true;
    case kActionAirDashBack: AirDash(tick, false); return true;
    case kActionAirDashLanding: AirDashLanding(tick); return true;
    default: return false;
  }
}

// The forward dash is a low hop that ends crouching: no jump out of it and
// no brake; the dash attacks start from it while it is in the air.
void CharacterHoskel::LowHop(Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(1);
    VelocityClear();
  }
  if (frame > 4 && frame < 11) vy += ay;
  if (y + vy > 0 && frame < 11) {
    frameTimer = 0;
    VelocityClear();
    frame = 11;
    y = 0;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 5) {
      vx = 1.4;
      vy = -0.75;
      ay = 0.015;
    }
    if (frame == 11) frame = 7;
  }
  if (ended) ActionChange(kActionCrouch);
}

// The back hop leaves faster the higher the level, read as it leaves.
void CharacterHoskel::BackHop(Tick& tick) {
  AfterimageStart(2);
  if (FirstTick()) VelocityClear();
  if (frame > 3) {
    vx += 0.02;
    vy += 0.035;
    if (vx > 0) vx = 0;
  }
  if (y + vy > 0 && frame < 11) {
    y = 0;
    VelocityClear();
    frameTimer = 0;
    frame = 11;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 4) {
      vx = -(2.0 + 0.1 * powerLevel);
      vy = -1.2;
    }
    if (frame == 11) frame = 9;
  }
  if (ended) ActionChange(kActionCrouch);
}

// The air dashes hang still until their launcher, at its frame 5, sets
// actionVarA; then they fly off and fall into their landing. A dash whose
// frame 0 runs out first (the launcher frozen or gone) falls by the
// launch's gravity, without its speed, rather than hang in the air.
void CharacterHoskel::AirDash(Tick& tick, bool forward) {
  const int8_t f = facing;
  if (FirstTick()) {
    hitsLeft = powerLevel >= (forward ? 8 : 5) ? 1 : 0;
    VelocityClear();
    ObjectDesc& desc = *tick.desc;
    desc.action = kObjectLauncher;
    desc.x = Whole(x) + (forward ? -36 : 36) * f;
    desc.y = Whole(y) - 62;
    desc.facing = static_cast<int8_t>(forward ? f : -f);
    desc.blendMode = 0;
    desc.layer = forward ? 0 : 1;
    ObjectSpawn(desc);
  }
  if (actionVarA == 1 && frame == 0) {
    vx = forward ? 1.9 : -1.9;
    vy = -0.2;
    ay = 0.035;
    frameTimer = 0;
    frame = 1;
    return;
  }
  if (frame >= 1) vy += ay;
  if (y + vy > 0) {
    y = 0;
    VelocityClear();
    ActionChange(kActionAirDashLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) ay = 0.035;
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterHoskel::AirDashLanding(Tick& tick) {
  vx = 0;
  vy = 0;
  if (FirstTick()) {
    ScreenShake(3, 0);
    EffectAt(tick, kEffectStamp, 0, 2, 0);
    soundEffectRequest = kSoundThud;
  }
  bool ended;
  if (Advance(tick, ended) && frame + 1 == tick.frameCount) FacingUpdate();
  if (ended) EndStandUpOrCrouch();
}

double CharacterHoskel::Whole(double v) { return std::trunc(v); }

bool CharacterHoskel::AdvanceCut(const Tick& tick, int cut, bool& ended) {
  ended = false;
  ++frameTimer;
  if (frameTimer < tick.duration && frameTimer < cut) return false;
  frameTimer = 0;
  ++frame;
  ended = frame >= tick.frameCount;
  return true;
}

void CharacterHoskel::Spawn(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer, uint8_t shadow) {
  tick.desc->blendMode = blend;
  tick.desc->shadowOn = shadow;
  ObjectAt(tick, id, dx, dy, layer);
}

void CharacterHoskel::Flash(Tick& tick, uint16_t type, int dx, int dy, uint8_t sound) {
  EffectOffset(tick, type, dx, dy, 2, 1, sound);
}
