#include "characters/quenda/character_quenda.h"

#include <algorithm>
#include <cmath>

#include "character/cpu_quenda.h"
#include "character/fight_state.h"
#include "context/game_context.h"

namespace {

// Quenda's numbers for the shared states: a light, floaty jumper that walks
// at one pace both ways and makes no sound on its feet, runs instead of
// hovering and hops back instead of floating. Only a jump straight out of
// the run carries its momentum: nearly every other state spends it.
constexpr MovementValues QuendaMovement() {
  MovementValues m;
  m.walkForwardVx = 0.7;
  m.walkBackVx = -0.7;
  m.walkVoice = kRequestNone;
  // The take-off frame rises at a constant speed; gravity from frame 3.
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpVy = -2.35;
  m.jumpAy = 0.035;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.3;
  m.runJumpForwardVx = 1.1;
  m.airJumpVy = -2.35;
  m.airJumpAy = 0.035;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  // The fall leaves its speed to the landing, which stands up at once.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStand;
  m.getUpEnd = kActionStandUp;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 15;
  // The run 163 and its stop 178.
  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 3;
  m.run.vx = 1.5;
  m.run.loopFirst = 2;
  m.run.loopEnd = 4;
  m.run.minTicks = 60;
  m.run.maxTicks = 80;
  m.run.brakeBefore = 4;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;
  // The hop back-step 164.
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 2;
  m.hop.launchFrame = 2;
  m.hop.vx = -1.6;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  // It falls only in frames 2 to 4, and comes down on frame 5 whenever it
  // touches the ground from frame 3 on.
  m.hop.gravityBelow = 5;
  m.hop.landFrom = 3;
  m.hop.landFrame = 5;
  m.hop.landOpenEnded = true;
  // The air dashes glide level, without trails.
  m.airDashForwardVx = 1.3;
  m.airDashBackVx = -1.3;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;
  m.airDashForwardMinTicks = 39;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airReleasePlan = AirReleasePlan::Once;
  // The hop back 180 takes off as frame 2 comes, loops 8 and 9 in the air
  // and lands on 10.
  m.hopBackFrame = 2;
  m.hopBackLaunchAfterAdvance = true;
  m.hopBackLandFrame = 10;
  m.hopBackLoopFirst = 8;
  m.groundDashClearEvery.Add(1, 3).Add(7, 9).Add(13, 16).Add(50, 54).Add(56, 58).Add(72, 77).Add(99);
  m.groundDashClearFirst.Add(150, 155).Add(167, 169);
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
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kQuendaProfile, kQuendaMovement) {
  CpuInstall(cpu::kQuendaPlayer);
}

void CharacterQuenda::FightReset() {
  FieldsClear(projectileOut, summonTime, grabAnchorX, grabAnchorY, slowMotionHeld, holdAction, heldPose);
  // The scratch, the burst flag, the per-object arrays and the grab points,
  // then the base, which empties the ring: no companion comes along into a
  // new fight.
  CharacterCommon::FightReset();
}

void CharacterQuenda::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(projectileOut, summonTime, grabAnchorX, grabAnchorY, slowMotionHeld, holdAction, heldPose);
}

bool CharacterQuenda::ActionBody(Tick& tick) { return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick); }

bool CharacterQuenda::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }

void CharacterQuenda::CommonStateLeft(uint16_t left, Tick&) {
  // Out of the air just guard quenda drops into the fall turned to the
  // opponent.
  if (left == kActionJustGuardAir && action == kActionFall) FacingUpdate();
}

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
