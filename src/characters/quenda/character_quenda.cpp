#include "characters/quenda/character_quenda.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "character/cpu_quenda.h"
#include "context/game_context.h"

namespace {

// Quenda's numbers for the shared states: a light, floaty jumper that walks
// at one pace both ways and makes no sound on its feet.
constexpr MovementValues QuendaMovement() {
  MovementValues m;
  m.walkForwardVx = 0.7;
  m.walkBackVx = -0.7;
  m.walkVoice = kRequestNone;
  m.jumpTakeoffFrame = 2;
  m.jumpLandingFrame = 4;
  m.jumpVy = -2.35;
  m.jumpAy = 0.035;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.airJumpVy = -2.35;
  m.airJumpAy = 0.035;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 15;
  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;
  return m;
}

constexpr MovementValues kQuendaMovement = QuendaMovement();

constexpr uint16_t kEffectExFlash = 33;
constexpr uint8_t kSoundExFlash = 11;
constexpr uint16_t kEffectSuperFlash = 67;  // + level
constexpr uint8_t kSoundSuperFlash[3] = {19, 5, 64};

}  // namespace

CharacterQuenda::CharacterQuenda(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kQuendaMovement) {
  std::strncpy(dataName, kDataName, sizeof dataName);
  pictureMax = kPictureMax;
  GrabPointsWrite();
  // Quote 10 + k after beating the k-th opponent listed.
  winQuoteCount = kWinQuoteCount;
  winQuoteOpponents[0] = 1;   // bix
  winQuoteOpponents[1] = 11;  // vut
  winQuoteOpponents[2] = 0;   // tilbor
  winQuoteOpponents[3] = 13;  // yalde
  winQuoteOpponents[10] = 8;  // quenda itself
}

void CharacterQuenda::GrabPointsWrite() {
  for (int i = 0; i < kGrabPointCount; ++i) {
    grabPointX[i] = kGrabPoints[i][0];
    grabPointY[i] = kGrabPoints[i][1];
  }
}

void CharacterQuenda::FightReset() {
  projectileOut = 0;
  summonTime = 0;
  grabAnchorX = 0;
  grabAnchorY = 0;
  slowMotionHeld = 0;
  holdAction = 0;
  heldPose = 0;
  GrabPointsWrite();
  // The scratch, the burst flag and the per-object arrays, then the base,
  // which empties the ring: no companion comes along into a new fight.
  CharacterCommon::FightReset();
}

void CharacterQuenda::CpuThink() { cpu::QuendaThink(*this); }

bool CharacterQuenda::ActionBody(Tick& tick) { return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick); }

bool CharacterQuenda::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }

// ---------------------------------------------------------------------------
// Pieces.

bool CharacterQuenda::Step(const Tick& tick) {
  bool ended;
  return Advance(tick, ended);
}

bool CharacterQuenda::RepeatFrames(int a, int b, int32_t& count, int32_t times) {
  if (frame != b + 1 || count >= times) return false;
  frame = static_cast<uint16_t>(a);
  ++count;
  return true;
}

bool CharacterQuenda::JumpOut(int32_t least) {
  if (stickY != -1 || frame == 0 || hitResult < least) return false;
  action = stickX == facing ? kActionJumpForward : stickX == -facing ? kActionJumpBack : kActionJumpUp;
  hitResult = 0;
  SequenceRestart();
  return true;
}

void CharacterQuenda::RunCarry(double decay) {
  if (groundDashes == 0) {
    vx = 0;
    vy = 0;
    return;
  }
  if (groundDashes == 1 && vx > 0) vx -= decay;
  // The slide is over: it never turns into a step back.
  if (vx <= 0 || groundDashes != 1) {
    vx = 0;
    groundDashes = 0;
  }
}

void CharacterQuenda::ExFlash(Tick& tick) {
  Effect(tick, kEffectExFlash, 0, -50, 2, kSoundExFlash);
  HeatCost();
}

void CharacterQuenda::SuperFlashAt(Tick& tick, int level, int dx, int dy) {
  const int n = std::clamp(level, 1, 3);
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - 1000 * n);
  ScreenDarkenSet(176, 3);
  Effect(tick, static_cast<uint16_t>(kEffectSuperFlash + n), dx, dy, 2, kSoundSuperFlash[n - 1]);
  if (n == 3) soundEffectRequest = kSoundRoar;
}

void CharacterQuenda::Spawn(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(x) + dx * facing;
  desc.y = std::trunc(y) + dy;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = 1;
  ObjectSpawn(desc);
}

void CharacterQuenda::OpponentHold(uint16_t move, uint16_t pose) {
  holdAction = move;
  heldPose = pose;
  Opponent().action = pose;
}

void CharacterQuenda::OpponentRelease() {
  holdAction = 0;
  heldPose = 0;
}

void CharacterQuenda::Effect(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t sound) {
  EffectOffset(tick, type, dx, dy, blend, 1, sound);
}
