#include "characters/plinto/character_plinto.h"

#include "character/fight_state.h"

namespace {

// Plinto's numbers for the shared states: slower walks and jumps that take
// off late, a back step that hops and lands crouching, level air dashes
// without trails, an air release played once.
constexpr MovementValues kPlintoMovement = [] {
  MovementValues m;
  m.walkForwardVx = 0.7;
  m.walkBackVx = -0.7;
  m.walkVoice = kRequestNone;
  // Walking spends the dash's momentum.
  m.groundDashClearEvery.Add(kActionWalkForward, kActionWalkBack);

  // The jumps crouch for three frames and rise at a constant speed through
  // the take-off frame; a dash lends the neutral and forward jumps its
  // speed.
  m.jumpTakeoffFrame = 3;
  m.jumpGravityFrame = 4;
  m.jumpLandingFrame = 4;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  m.jumpVy = -2.8;
  m.jumpAy = 0.043;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStandUp;

  m.airJumpVy = -2.8;
  m.airJumpAy = 0.043;
  m.airJumpForwardVx = 0.7;
  m.airJumpBackVx = -0.7;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  m.airJumpDashBonus = true;
  m.airJumpDashUpVx = 0.4;
  m.airJumpDashForwardVx = 1.1;

  m.resultPoseVx = 0.6;
  // Down for a hundred ticks on any frame, plinto gets up; the get-up ends
  // standing up.
  m.lyingWake = LyingWake::BeforeCountAnyFrame;
  m.getUpEnd = kActionStandUp;

  m.burstEffectRise = 70;

  // The back step: a hop launched as frame 3 begins, frames 3 and 4 looping
  // in the air, a landing on frame 5 that stops every speed, crouching at
  // the end.
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 2;
  m.hop.afterimageEveryTick = true;
  m.hop.launchFrame = 3;
  m.hop.launchAfterAdvance = true;
  m.hop.vx = -1.8;
  m.hop.vy = -0.8;
  m.hop.ay = 0.035;
  m.hop.voice = kRequestNone;
  m.hop.sound = kRequestNone;
  m.hop.landSound = sfx::kLanding;
  m.hop.landFrom = 3;
  m.hop.landFrame = 5;
  m.hop.landOpenEnded = true;
  m.hop.landClearsAll = true;
  m.hop.loopFirst = 3;
  m.hop.loopEnd = 5;
  m.hop.facesAtEnd = true;
  m.hop.endAction = kActionCrouch;

  // Level air dashes, one per jump, the same length both ways.
  m.airDashForwardVx = 2.0;
  m.airDashBackVx = -2.0;
  m.airDashVy = 0;
  m.airDashGravity = 0;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.airDashTrails = false;
  m.airDashAfterimage = 3;

  m.airReleasePlan = AirReleasePlan::Once;
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  // The saved flight comes back as hundredths times 0.01, which rounds
  // apart from a division by 100 for some speeds.
  m.airReleaseTimesHundredth = true;

  // The hop back 180 takes off as frame 3 begins and loops frames 3 and 4
  // in the air.
  m.hopBackFrame = 3;
  m.hopBackLandFrame = 5;
  m.hopBackLoopFirst = 3;
  m.hopBackLaunchAfterAdvance = true;
  return m;
}();

// The actions in which plinto holds the opponent in a held pose, from the
// grab's catch to the throw.
constexpr uint16_t kHolding[] = {
    CharacterPlinto::kThrow,       CharacterPlinto::kThrowHold,   CharacterPlinto::kAirThrow,
    CharacterPlinto::kAirThrowHold, CharacterPlinto::kCarryA,     CharacterPlinto::kCarryB,
    CharacterPlinto::kCarryEx,     CharacterPlinto::kStanceThrow, CharacterPlinto::kCarrySuper1,
    CharacterPlinto::kCarrySuper2, CharacterPlinto::kCarrySuper3, CharacterPlinto::kGrabSuper1,
    CharacterPlinto::kGrabHold1,   CharacterPlinto::kGrabSuper2,  CharacterPlinto::kGrabHold2,
    CharacterPlinto::kGrabSuper3,  CharacterPlinto::kGrabHold3,   CharacterPlinto::kSecretSuper,
    CharacterPlinto::kStomping,
};

bool GuardReaction(uint16_t action) { return action >= 150 && action <= 155; }

}  // namespace

CharacterPlinto::CharacterPlinto(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kPlintoProfile, kPlintoMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, projectileOut, guardEffectOut, objectVarA,
              objectVarB, objectVarC);
  rememberedAction = kNothingRemembered;
  CpuInstall(plinto::kCpuPlayer);
}

void CharacterPlinto::FightReset() {
  FieldsClear(projectileOut, guardEffectOut);
  // A remembered move lasts the fight, not longer.
  rememberedAction = kNothingRemembered;
  CharacterCommon::FightReset();
}

void CharacterPlinto::ObjectRemove(int16_t index) {
  ObjectRemoveClearing(*this, index, objectVarA, objectVarB, objectVarC);
}

void CharacterPlinto::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(guardEffectOut);
  hasher.Add(projectileOut);
  hasher.Add(rememberedAction);
}

// The mark is decided on the first tick of a guard reaction: the hit test
// leaves the reaction at frame 0, and the frame stays there through the
// guard's hit-stop.
void CharacterPlinto::MarkTest(bool keep) {
  if (!GuardReaction(action) || !FirstTick()) return;
  if (Opponent().action == rememberedAction) {
    actionVarA = 1;
    TintSet(kMarkTint, kMarkTintFrames);
  } else if (!keep) {
    actionVarA = 0;
  }
}

void CharacterPlinto::ActionPre() {
  // Through the guard's hit-stop the tint is renewed while the guarded move
  // is the remembered one; this test never clears the mark.
  if (Opponent().hitResult == kHitContact) MarkTest(true);
}

bool CharacterPlinto::ActionBody(Tick& tick) {
  HoldLostCheck(kHolding);
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterPlinto::ObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case kGuardEffect: GuardEffectObject(index, tick); return true;
    case kShot:
    case kAirShot:
    case kAirShotRising:
    case kAirShotHeavy: ProjectileObject(index, tick); return true;
    case kDiveStart:
    case kDiveTrail: DiveObject(index, tick); return true;
    case kCounterEffect: CounterEffectObject(index, tick); return true;
    case kAirThrowEffect: AirThrowEffectObject(index, tick); return true;
    case kFalling: FallingObject(index, tick); return true;
    case kRushStrike:
      if (objectVarA[index] == 0) {
        objects[index].hitsLeft = 1;
        ++objectVarA[index];
      }
      PlayOnce(index, tick);
      return true;
    case kSlamEffect:
    case kRushBurst:
    case kSecretEffect:
    case kStompEffect:
    case kFallingBurst: PlayOnce(index, tick); return true;
    default: break;
  }
  if (id >= kRushPartFirst && id <= kRushPartLast) {
    RushPartObject(index, tick);
    return true;
  }
  return false;
}
