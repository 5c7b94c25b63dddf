// A character's control step of each tick: the end of a combo, the basic
// movement in free states, the training refill, air recovery and the
// class's move selection.
#include "character/character_base.h"

namespace {

bool IsJump(uint16_t action) {
  return (action >= kActionJumpUp && action <= kActionJumpBack) ||
         (action >= kActionHighJumpUp && action <= kActionHighJumpBack);
}

}  // namespace

void CharacterBase::TickControl() {
  CharacterBase& opponent = Opponent();
  if (hitStop != 0 || opponent.freezeOpponent != 0) return;

  // The opponent's combo ends while this character is free, attacking,
  // guarding or getting up (150 still counts as suffering it).
  if (action < 50 || action > 150 || action == kActionGetUp) {
    juggleTime = 0;
    landingVariant = 0;
    opponent.comboHits = 0;
    opponent.proration = opponent.proration > 10000 ? opponent.proration - 20 : 10000;
  }

  if (action < 50) {
    GroundControl();
    cornerPush = 0;
    opponent.cornerPush = 0;
    // The training presets refill while both characters are free.
    if (trainingHeat != 0 && opponent.action < 50) {
      power = 3000;
      life = trainingLife;
      if (trainingHeat > 0) {
        if (trainingHeat < 1000) {
          heat = trainingHeat;
          maxMode = 0;
        } else {
          heat = 2000 - trainingHeat;
          maxMode = 1;
        }
      }
    }
  }

  if (action >= 50 && action < 150 && hurtGauge <= 0 && (CurrentFrame().record.attackFlags & kAttackJuggleFree) == 0) {
    AirRecoveryCheck();
  }

  ActionSelect();
}

void CharacterBase::AirRecoveryCheck() {
  if (juggleTime > 0) {
    --juggleTime;
    return;
  }
  if (!(y < 0) || juggleFree != 0) return;
  if (!(pressed[0] || pressed[1] || pressed[2] || pressed[3])) return;
  uint16_t next = action;
  if (stickX == facing) {
    next = kActionAirRecoverToward;
  } else if (stickX == -facing) {
    next = kActionAirRecoverAway;
  } else {
    return;
  }
  if (next != action) {
    action = next;
    SequenceRestart();
  }
}

void CharacterBase::GroundControl() {
  if (y == 0) {
    airDashes = 0;
    airActions = 0;
  }
  if (y < 0) return;
  // A jump runs its sequence to the end.
  if (IsJump(action)) return;

  // The base control code stores a new action, then restarts its sequence.
  auto start = [this](uint16_t next) {
    if (next == action) return;
    action = next;
    SequenceRestart();
  };

  if (stickY == -1) {
    FacingUpdate();
    if (command == CommandHighJumpUp) {
      start(kActionHighJumpUp);
    } else if (command == CommandHighJumpForward) {
      start(kActionHighJumpForward);
    } else if (command == CommandHighJumpBack) {
      start(kActionHighJumpBack);
    } else if (stickX == 0) {
      start(kActionJumpUp);
    } else if (stickX == facing) {
      start(kActionJumpForward);
    } else {
      start(kActionJumpBack);
    }
    return;
  }

  if (stickY == 1) {
    if (action == kActionCrouchDown) return;
    if (action != kActionCrouch) start(kActionCrouchDown);
    FacingUpdate();
    return;
  }

  if (stickX != 0) {
    FacingUpdate();
    start(stickX == facing ? kActionWalkForward : kActionWalkBack);
    return;
  }

  // Neutral.
  if (action == kActionCrouch || action == kActionCrouchDown) {
    action = kActionStandUp;
    FacingUpdate();
    SequenceRestart();
    return;
  }
  if (action != kActionStand && action != kActionStandUp && action != kActionLanding) {
    // Here the restart comes before the store.
    SequenceRestart();
    action = kActionStand;
  }
  FacingUpdate();
}
