#include "characters/extilbor/character_extilbor.h"

#include <cmath>

#include "character/cpu_tilbor.h"
#include "character/fight_state.h"
#include "character/jask_preset.h"
#include "context/game_context.h"

namespace {

// EXtilbor's numbers on the family's preset, in either mode: the power mode
// walks, jumps and dashes faster.
constexpr MovementValues Movement(bool powered) {
  jask_preset::Parameters p;
  p.walkForwardSpeed = powered ? 1.05 : 0.9;
  p.walkBackSpeed = powered ? 1.05 : 0.9;
  p.jumpTakeoffFrame = 2;
  p.jumpGravity = powered ? 0.06 : 0.045;
  p.jumpVelocityY = powered ? -3.3 : -2.7;
  p.jumpForwardSpeed = powered ? 0.9 : 0.8;
  p.jumpBackSpeed = powered ? 0.9 : 0.8;
  p.dashJumpUpSpeed = 0.4;
  p.dashJumpForwardSpeed = 1.2;
  p.jumpLandingFrame = 4;
  p.airJumpGravity = powered ? 0.06 : 0.045;
  p.airJumpVelocityY = powered ? -3.3 : -2.7;
  p.airJumpForwardSpeed = powered ? 0.9 : 0.8;
  p.airJumpBackSpeed = powered ? 0.9 : 0.8;
  p.dashAfterimage = 3;
  p.dashSpeedFrame = 0;
  p.dashSpeed = powered ? 1.9 : 1.7;
  p.dashLoopFrames = 0;
  p.dashMinTicks = 60;
  p.dashMaxTicks = 120;
  p.dashBrakeFriction = 0.03;
  p.backStepAfterimage = 2;
  p.backStepFrame = 2;
  p.backStepSpeed = powered ? -1.8 : -1.6;
  p.airDashSpeed = powered ? 1.7 : 1.5;
  p.airDashMinTicks = 48;
  p.airDashMaxTicks = 100;
  p.airDashExitSpeed = 1.3;
  p.airDashExitGravity = 0.03;
  p.airDashBackReleaseGravity = 0.03;
  p.airHeatReleaseGravity = 0.035;
  p.recoilLoopFrame = 7;
  MovementValues m = jask_preset::Movement(p);

  // The air jumps keep their gravity up to date on every tick, so the mode
  // in force decides it.
  m.airJumpGravityEveryTick = true;

  // The back step is a short hop at a constant speed that lands by itself
  // on frame 9, looping 7 and 8 while in the air, and stands.
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = p.backStepAfterimage;
  m.hop.afterimageEveryTick = true;
  m.hop.launchFrame = p.backStepFrame;
  m.hop.vx = p.backStepSpeed;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  m.hop.sound = kRequestNone;
  m.hop.landSound = sfx::kLanding;
  m.hop.landFrom = 0;
  m.hop.landFrame = 9;
  m.hop.landsBelowGround = true;
  m.hop.landClearsAll = true;
  m.hop.landEndsTick = true;
  m.hop.gravityWhileAirborne = true;
  m.hop.loopFirst = 7;
  m.hop.loopEnd = 9;
  m.hop.facesAtEnd = false;
  m.hop.endAction = kActionStand;

  // The air dashes take off on their first tick with a light swing, go by
  // direction (the back one farther when held) and loop their last two
  // frames.
  m.airDashTakeoffFirstTickOnly = true;
  m.airDashSound = sfx::kLightSwing;
  m.airDashLoopsWhole = false;
  m.airDashBackMinTicks = 40;
  m.airDashBackMaxTicks = 120;
  m.airDashBackExitVx = -0.9;
  m.airDashBackReleaseOwnAy = false;

  // The air heat release always leaves with its own gravity; the air just
  // guard does not turn at its end.
  m.airReleaseAyOnlyWhenZero = false;
  m.airJustGuardFacesAtEnd = false;

  // The losing pose drifts forward until it lands.
  m.resultPoseVx = 0.6;
  return m;
}

constexpr MovementValues kMovement = Movement(false);
constexpr MovementValues kPoweredMovement = Movement(true);

// Actions in which EXtilbor holds the opponent; left any other way, the
// opponent is dropped.
constexpr uint16_t kHoldingActions[] = {
    CharacterEXtilbor::kGroundThrowHold, CharacterEXtilbor::kAirThrowHold, CharacterEXtilbor::kStrongGrab,
    CharacterEXtilbor::kBackToss,        CharacterEXtilbor::kGrabHold,     CharacterEXtilbor::kFollowUp,
    CharacterEXtilbor::kBarrage,         CharacterEXtilbor::kCharge,       CharacterEXtilbor::kUppercutSuper,
    CharacterEXtilbor::kLeapSuper,       310,                              312,
    314,                                 CharacterEXtilbor::kCarrySuper,   CharacterEXtilbor::kWaveChain,
};

// The power mode's tint cycle: eight colours over 145 ticks.
constexpr TintStep kTintSteps[] = {{18, 209}, {36, 208}, {54, 207}, {72, 177},
                                   {90, 207}, {108, 208}, {126, 209}, {144, 210}};
constexpr TintCycle kTintCycle{.last = 144, .frames = 27, .steps = kTintSteps};

// The aura of the power mode.
constexpr uint16_t kAuraEffect = sfx::kGlitter;
// Below this life, with a full gauge in the deciding round, the power-up
// comes.
constexpr int32_t kPowerUpLife = 1666;
constexpr int16_t kPowerFull = 3000;

// Ids with a body of their own (or a shared body) that keep their frame
// lengths in the power mode; every other id is quickened: the stand and
// every id that plays as the stand (the held poses and the gaps between
// the hit reactions among them), the walks, the crouch, the jumps, the
// dashes, the normals, the dash attacks and the projectile and advancing
// specials.
constexpr ActionIdSet kFullLength = ActionIdSet{}
                                        .Add(kActionStandUp, kActionFall)
                                        .Add(kActionLanding)
                                        .Add(kActionResultPose)
                                        .Add(kActionHitFirst, 77)
                                        .Add(81, 87)
                                        .Add(kActionGetUp, kActionLying)
                                        .Add(kActionGuardFirst, kActionAirRecoverAway)
                                        .Add(kActionHeatRelease, kActionHeatReleaseAir)
                                        .Add(kActionRunBrake)
                                        .Add(kActionHopBack)
                                        .Add(220, 221)
                                        .Add(248, 255);

bool KeepsFullLength(uint16_t id) {
  if (id < 256) return kFullLength.Has(id);
  if (id <= 258) return true;
  return id == 300 || id == 302 || id == 306 || id == 307 || (id >= 309 && id <= 320);
}

// The stand's body, though a shared one exists, serves the bursts.
bool PlaysAsStand(uint16_t id) { return id == kActionBurst || id == kActionPowerBurst; }

}  // namespace

CharacterEXtilbor::CharacterEXtilbor(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                     Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kEXtilborProfile, kMovement) {
  CpuInstall(cpu::EXtilborPlayer());
}

void CharacterEXtilbor::FightReset() {
  // The power mode lasts from round to round and ends only here, with the
  // next fight.
  MovementSet(kMovement);
  jask_preset::FightReset(*this, finishObjectOut, powerMode, paletteCycle, auraEffectTimer, darkenHeld);
}

void CharacterEXtilbor::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(finishObjectOut, paletteCycle, auraEffectTimer, powerMode);
}

int CharacterEXtilbor::FrameDuration(int duration) const {
  if (powerMode != 1) return duration;
  return KeepsFullLength(action) ? duration : duration - 2;
}

bool CharacterEXtilbor::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  if (PlaysAsStand(action)) {
    DefaultBody(tick);
    return true;
  }
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

void CharacterEXtilbor::ActionPre() {
  ObjectDesc desc;
  ObjectDescInit(desc);
  // The long darkening is lifted the moment its move is left some other way
  // (struck out of it, say), as the move itself would have lifted it.
  if (darkenHeld != 0 && action != kCharge && action != kLeapSuper) DarkenEnd();

  const CharacterBase& opponent = Opponent();
  if (powerMode == 0 && power == kPowerFull && life >= 1 && life < kPowerUpLife && opponent.life > 0 &&
      opponent.roundsWon + 1 == gameContext->roundsToWin && roundsWon + 1 == gameContext->roundsToWin && y == 0 &&
      action < kActionCrouchDown) {
    ActionTakeOver(kPowerUp);
  }
  if (powerMode != 1) return;
  power = static_cast<int16_t>(power + 1);
  AfterimageStart(1);
  --auraEffectTimer;
  TintCycleStep(paletteCycle, kTintCycle);
  if (!AuraDue(auraEffectTimer)) return;
  AuraSpawn(desc, kAuraEffect, auraEffectTimer);
}

// ---------------------------------------------------------------------------
// Pieces.

void CharacterEXtilbor::OpponentPutKeep(double dx, double atY, uint16_t pose) {
  CharacterBase& opponent = Opponent();
  opponent.x = x + dx * facing;
  opponent.y = atY;
  opponent.action = pose;
}

void CharacterEXtilbor::EscapeStart() {
  CharacterBase& opponent = Opponent();
  SequenceRestart();
  action = kEscape;
  soundEffectRequest = 26;
  opponent.action = kActionAirRecoverAway;
  opponent.SequenceRestart();
  opponent.VelocityClear();
}

int CharacterEXtilbor::GuessOfTick() const {
  const CharacterBase& opponent = Opponent();
  int guess = 0;
  if (opponent.pressed[0] == 1) guess = 1;
  if (opponent.pressed[1] == 1) guess = 2;
  if (opponent.pressed[2] == 1) guess = 3;
  return guess;
}

void CharacterEXtilbor::GuessRead() {
  if (actionVarA != 0) return;
  actionVarA = GuessOfTick();
}

void CharacterEXtilbor::Flash(Tick& tick, uint16_t effect, uint8_t sound, int32_t cost, int dx, int dy,
                              int32_t darken) {
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - cost);
  ScreenDarkenSet(176, darken);
  tick.desc->protect = 1;
  EffectOffset(tick, effect, dx, dy, 2, 1, sound);
}

void CharacterEXtilbor::Spawn(Tick& tick, uint16_t id, int dx, int dy, int8_t f, uint8_t blend, uint8_t layer,
                              int32_t protect) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(x) + dx * facing;
  desc.y = std::trunc(y) + dy;
  desc.facing = f;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.protect = protect;
  ObjectSpawn(desc);
}

void CharacterEXtilbor::Spark(Tick& tick, int dx, int dy, uint8_t sound) {
  EffectOffset(tick, sfx::kSpark, dx, dy, 2, 1, sound);
}

void CharacterEXtilbor::OpponentRelease(double kx, double ky) {
  CharacterBase& opponent = Opponent();
  opponent.action = kTossed;
  opponent.SequenceRestart();
  opponent.VelocityClear();
  opponent.knockbackX = kx;
  opponent.knockbackY = ky;
  opponent.x = x + 30 * facing;
  opponent.y = -40.0;
}

void CharacterEXtilbor::DarkenEnd() {
  ScreenDarkenSet(176, 0);
  darkenHeld = 0;
}

void CharacterEXtilbor::EndStandOrCrouchDown() {
  action = stickY == 1 ? kActionCrouchDown : kActionStand;
  FacingUpdate();
  SequenceRestart();
}

// The power-up: the mode starts on its first tick, spending the full gauge,
// with the opponent frozen through it.
void CharacterEXtilbor::PowerUp(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    powerMode = 1;
    MovementSet(kPoweredMovement);
    CameraBiasY(50, 120);
    freezeOpponent = 180;
    power = static_cast<int16_t>(power - kPowerFull);
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, 7, -53, 2, 1, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}
