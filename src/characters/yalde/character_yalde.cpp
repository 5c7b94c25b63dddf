#include "characters/yalde/character_yalde.h"

#include "character/fight_state.h"
#include "character/jask_preset.h"
#include "character/verdo_frame.h"
#include "context/game_context.h"

namespace {

// Yalde's numbers for the family's shared states, and where it plays them
// otherwise: the back jump leaves the ground a frame sooner and every jump
// falls from frame 4; a landing stands up through 7 and a get-up stands at
// once; lying wakes on any frame; the air dashes loop their last two frames
// and leave by their direction's speed with the same gravity; the air just
// guard ends without turning; the air heat release flashes by frame and
// plays its last two frames three more times; the recoil hop lands on 4 and
// loops 2 and 3 in the air.
constexpr MovementValues YaldeMovement() {
  jask_preset::Parameters p;
  p.walkForwardSpeed = 1.1;
  p.walkBackSpeed = 1.1;
  p.jumpTakeoffFrame = 3;
  p.jumpGravity = 0.045;
  p.jumpVelocityY = -2.3;
  p.dashJumpUpSpeed = 0.4;
  p.airJumpGravity = 0.045;
  p.airJumpVelocityY = -2.3;
  p.airJumpBackSpeed = 0.9;
  p.airDashSpeed = 2.0;
  p.airDashExitSpeed = 1.3;
  p.airDashExitGravity = 0.03;
  p.airHeatReleaseGravity = 0.035;
  p.burstFrame = 8;
  p.burstFallFrame = 19;
  p.recoilLoopFrame = 2;
  MovementValues m = jask_preset::Movement(p);
  m.backJumpTakeoffFrame = 2;
  m.jumpGravityFrame = 4;
  m.landingEnd = kActionStandUp;
  m.getUpEnd = kActionStand;
  m.lyingWake = LyingWake::BeforeCountAnyFrame;
  m.airDashLoopsWhole = false;
  m.airDashBackExitVx = -0.9;
  m.airDashBackReleaseOwnAy = false;
  m.airJustGuardFacesAtEnd = false;
  m.airReleasePlan = AirReleasePlan::RepeatLastTwo;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  m.airReleaseRepeats = 3;
  m.airReleaseAyOnlyWhenZero = false;
  m.hopBackLandFrame = 4;
  return m;
}

constexpr MovementValues kYaldeMovement = YaldeMovement();

// Actions in which yalde holds the opponent in a held pose; left any other
// way, the opponent is dropped.
constexpr uint16_t kHoldingActions[] = {CharacterYalde::kGroundThrowHold, CharacterYalde::kAirThrowHold};

}  // namespace

CharacterYalde::CharacterYalde(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                               Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kYaldeProfile, kYaldeMovement) {
  CpuInstall(cpu::kVerdoPlayer);
}

void CharacterYalde::FightReset() {
  FieldsClear(cutInHiding);
  verdo_frame::FightReset(*this, projectileOut);
}

void CharacterYalde::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(projectileOut);
}

void CharacterYalde::ActionPre() {
  // The cut-in shows the gauges and the sub-objects again at its frame 3;
  // left before that (struck by a blow still live), it shows them at once.
  if (cutInHiding != 0 && action != kCutIn) {
    gameContext->hudHideTimer = 0;
    gameContext->objectHideTimer = 0;
    cutInHiding = 0;
  }
}

bool CharacterYalde::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  return NormalBody(tick) || SuperBody(tick);
}

bool CharacterYalde::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
