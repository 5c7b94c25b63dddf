#include "characters/dov/character_dov.h"

#include <algorithm>

#include "character/fight_state.h"
#include "characters/dov/dov_profile.h"
#include "context/game_context.h"

namespace {

// Dov's numbers for the shared states: a slow walk both ways and slow,
// floating jumps without a voice; a forward dash that is a short low hop,
// which an air jump taken during it carries farther; a back step that is a
// small hop back; level air dashes; releases that trail afterimages.
constexpr MovementValues DovMovement() {
  MovementValues m;
  m.walkForwardVx = 0.5;
  m.walkBackVx = -0.5;
  m.walkVoice = kRequestNone;
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 2;
  m.jumpLandingFrame = 3;
  m.jumpVy = -2.7;
  m.jumpAy = 0.035;
  m.jumpForwardVx = 0.6;
  m.jumpBackVx = -0.6;
  m.jumpVoice = kRequestNone;
  // The fall leaves its speed to the landing, which stops it but keeps y,
  // ax and ay as they are.
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStandUp;
  m.airJumpVy = -2.7;
  m.airJumpAy = 0.035;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  m.airJumpDashBonus = true;
  m.airJumpDashUpVx = 0.4;
  m.airJumpDashForwardVx = 1.1;
  m.airJumpLandingFrame = 0;
  m.airJumpBackLandingFrame = 4;
  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;
  m.lyingWake = LyingWake::BeforeCountStops;
  m.burstEffectRise = 70;
  m.powerBurstRiseFrame = 2;
  m.powerBurstFrame = 7;
  m.powerBurstFallFrame = 12;
  // The forward hop 163: off the ground as frame 2 begins, falling from
  // frame 3; frames 3 and 4 loop in the air, it lands on frame 5 and ends
  // crouching.
  m.forwardDash = ForwardDashFamily::Hop;
  m.forwardHop.afterimage = 3;
  m.forwardHop.afterimageEveryTick = false;
  m.forwardHop.launchFrame = 2;
  m.forwardHop.vx = 2.5;
  m.forwardHop.vy = -0.3;
  m.forwardHop.ay = 0.02;
  m.forwardHop.landSound = kRequestNone;
  m.forwardHop.landFrom = 3;
  m.forwardHop.landFrame = 5;
  m.forwardHop.landClearsAll = true;
  m.forwardHop.loopFirst = 3;
  m.forwardHop.loopEnd = 5;
  m.forwardHop.gravityFrom = 3;
  m.forwardHop.endAction = kActionCrouch;
  // The back step 164: a small hop back falling by a constant of its own,
  // landing on frame 7 from frames 4 to 6, ending crouching.
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 2;
  m.hop.afterimageEveryTick = false;
  m.hop.launchFrame = 2;
  m.hop.vx = -2.0;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  m.hop.constantGravity = true;
  m.hop.landSound = kRequestNone;
  m.hop.landFrom = 4;
  m.hop.landFrame = 7;
  m.hop.endAction = kActionCrouch;
  // Level air dashes without trails, taking off on their first tick.
  m.airDashForwardVx = 1.3;
  m.airDashBackVx = -1.3;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.1;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;
  m.airDashTakeoffFirstTickOnly = true;
  m.heatReleaseAfterimage = 10;
  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airReleaseAy = 0.035;
  // The saved flight comes back as hundredths times 0.01, which rounds
  // apart from a division by 100 for some speeds.
  m.airReleaseTimesHundredth = true;
  // The air hop 180.
  m.dashAfterimage = 2;
  m.hopBackFrame = 2;
  m.hopBackLandFrame = 7;
  m.hopBackLaunchAfterAdvance = true;
  return m;
}

// In the super mode the forward hop flies faster and flatter.
constexpr MovementValues DovSuperModeMovement() {
  MovementValues m = DovMovement();
  m.forwardHop.vx = 3.2;
  m.forwardHop.vy = -0.25;
  m.forwardHop.ay = 0.025;
  return m;
}

constexpr MovementValues kDovMovement = DovMovement();
constexpr MovementValues kDovSuperModeMovement = DovSuperModeMovement();

}  // namespace

CharacterDov::CharacterDov(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                           Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kDovProfile, kDovMovement) {
  actionVarA = actionVarB = actionVarC = 0;
  // A new character holds its first grab point 3 pixels farther in; every
  // fight's reset puts it where the throws expect it.
  grabPointX[0] = kFirstGrabXAtBirth;
  mode = modeTimer = placedObjectOut = modeTimerRate = 0;
  debrisActive = 0;
  CpuInstall(CpuPlayer{&dov::CpuPass});
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
}

void CharacterDov::FightReset() {
  // The mode and its companions last the whole fight, across rounds.
  FieldsClear(mode, modeTimer, placedObjectOut, modeTimerRate);
  // The shared scratch, the burst flag, the per-object arrays and the grab
  // points, then the base.
  CharacterCommon::FightReset();
}

void CharacterDov::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(mode, modeTimer, placedObjectOut, modeTimerRate);
}

void CharacterDov::CommonStateStep(Tick&) {
  // The forward hop reads the super mode as it takes off.
  MovementSet(mode == kModeSuper ? kDovSuperModeMovement : kDovMovement);
  // The back hop keeps falling by its constant once down, the ground
  // holding dov up: a blow that launches it before the hop ends adds that
  // speed to the launch. (The hop's own body falls only until it touches
  // down, which it marks in actionVarA.)
  const HopValues& hop = Movement().hop;
  if (action == kActionBackStep && actionVarA != 0 && frame >= hop.launchFrame) vy += hop.ay;
}

bool CharacterDov::ActionBody(Tick& tick) {
  HoldsCheck();
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

void CharacterDov::HoldsCheck() {
  static constexpr uint16_t kHolding[] = {kGroundThrowHold, kAirThrowHold,   kRushFinish1,
                                          kRushFinish2,     kRushFinish3,    kModeSecretFinish};
  HoldLostCheck(kHolding);
}

bool CharacterDov::Step(int duration) {
  ++frameTimer;
  if (frameTimer < duration) return false;
  frameTimer = 0;
  ++frame;
  return true;
}

void CharacterDov::EffectFacing(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t layer,
                                uint8_t sound, int8_t effectFacing) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  desc.x = static_cast<double>(static_cast<int32_t>(x)) + dx * facing;
  desc.y = static_cast<double>(static_cast<int32_t>(y)) + dy;
  desc.facing = effectFacing;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.spawnSound = sound;
  gameContext->EffectSpawn(desc);
}

int CharacterDov::ModeObject(Tick& tick, uint16_t id, int dx, int dy) {
  const int slot = objectNext;
  tick.desc->protect = 1;
  ObjectOffset(tick, id, dx, dy, 2, 1);
  return slot;
}

void CharacterDov::ExCost() {
  if (mode == kModeSuper) {
    modeTimer -= 1000;
    if (modeTimer < 0) modeTimer = 0;
    return;
  }
  HeatCost();
}

void CharacterDov::Flash(Tick& tick, int32_t cost, int dx, int dy, bool secret) {
  static constexpr uint16_t kEffects[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2, sfx::kSuperFlashEffect3};
  static constexpr uint8_t kSounds[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  const int level = std::clamp(cost / 1000, 1, 3) - 1;
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - cost);
  ScreenDarkenSet(176, 3);
  tick.desc->protect = 1;
  EffectOffset(tick, kEffects[level], dx, dy, 2, 1, kSounds[level]);
  if (secret) {
    // The secret flash on top, from the same descriptor.
    tick.desc->action = kEffectSecretFlash;
    gameContext->EffectSpawn(*tick.desc);
    soundEffectRequest = kSoundRoar;
  }
}
