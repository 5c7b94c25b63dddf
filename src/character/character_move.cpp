// Moving a character and its sub-objects, the walls, and the per-character
// timers and passive gauges of each tick.
#include <algorithm>

#include "character/character_base.h"
#include "context/game_context.h"

namespace {

// Characters are kept between these x (the one pinned at a wall keeps the
// wall position, the other stops one pixel further in).
constexpr double kLeftWall = 20;
constexpr double kRightWall = 619;
// Farther apart than this, each counts as being at its wall.
constexpr double kWallDistance = 280;

constexpr uint8_t kThrowImmuneTicks = 27;
constexpr int32_t kBlinkCycle = 12600;
constexpr int32_t kMultiplierHoldTicks = 900;
constexpr int32_t kMultiplierDecayStepStart = 12;

}  // namespace

int8_t CharacterBase::EdgeCheck() const {
  const double opponentX = Opponent().x;
  if (x <= kLeftWall || (x <= kLeftWall + 1 && opponentX <= kLeftWall) || opponentX - x > kWallDistance) return 1;
  if (x >= kRightWall || (x >= kRightWall - 1 && opponentX >= kRightWall) || x - opponentX > kWallDistance) return -1;
  return 0;
}

void CharacterBase::Move() {
  CharacterBase& opponent = Opponent();
  if (hitStop == 0 && opponent.freezeOpponent == 0) {
    // The attacker of a character hit at a wall takes that character's
    // corner push.
    const int k = opponent.hitLatch != 0 && freezeOpponent == 0 ? 1 : 0;
    const double step = vx + pushSpeed + k * opponent.cornerPush;
    // No step further into the wall this character stands at.
    if (!(EdgeCheck() * facing * step < 0)) x += facing * step;
    const double left = opponent.EdgeCheck() == 1 && opponent.x <= kLeftWall ? kLeftWall + 1 : kLeftWall;
    if (x < left) {
      x = left;
    } else {
      const double right = opponent.EdgeCheck() == -1 && opponent.x >= kRightWall ? kRightWall - 1 : kRightWall;
      if (x > right) x = right;
    }
    y += vy;
    if (y > 0) y = 0;
  }

  // Sub-objects move even during the character's own hit-stop.
  ForEachLiveObject([&](int i) {
    SubObject& object = objects[i];
    if (freezeOpponent > 0 && object.movesInFreeze == 0) return;
    if (object.hitStop == 0 && opponent.freezeOpponent == 0) {
      object.x += object.facing * object.vx;
      object.y += object.vy;
    }
  });
}

void CharacterBase::TimersTick() {
  CharacterBase& opponent = Opponent();
  if (opponent.freezeOpponent > 0) {
    // Frozen by the opponent: only its freeze runs down.
    --opponent.freezeOpponent;
  } else {
    if (hitStop > 0) --hitStop;

    const bool guarding = IsGuarding();
    const bool inHitStun = IsInHitStun();
    if (!guarding) {
      const double decay = inHitStun ? (y < 0 ? 1.0 : 0.2) : 0.075;
      const double gauge = hurtGauge - decay;
      hurtGauge = gauge > 0 ? static_cast<float>(gauge) : 0.0f;
    }

    if (throwImmune > 0) --throwImmune;
    if (CurrentFrame().record.flags & kFrameThrowImmune) throwImmune = kThrowImmuneTicks;

    if (armorTimer > 0) --armorTimer;
    if (noGuardTimer > 0) --noGuardTimer;
    if (invulnTimer > 0) --invulnTimer;
    if (markerHideTimer > 0) --markerHideTimer;
    if (noKoTimer > 0) --noKoTimer;

    double gain = 0.1 * (1 + (guarding ? 1 : 0)) * (heat < 500 ? 3 : 1);
    if (inHitStun || maxMode != 0) gain = 0;
    heat += gain;
    if (heat >= 1000 && maxMode == 0) {
      heat = 1000;
      maxMode = 1;
    } else if (heat <= 0) {
      heat = 0;
      maxMode = 0;
    }

    ForEachLiveObject([&](int i) {
      if (objects[i].hitStop > 0) --objects[i].hitStop;
    });

    // The score multiplier holds while the opponent suffers and decays
    // while it is free.
    if (opponent.IsInHitStun()) {
      multiplierDecayTimer = kMultiplierHoldTicks;
      multiplierDecayStep = kMultiplierDecayStepStart;
    }
    const bool opponentSuffers = opponent.action >= 50 && opponent.action <= 199;
    if (!opponentSuffers && gameContext->roundPhase == 0 && gameContext->roundOver == 0) {
      if (multiplierDecayTimer > 0) {
        --multiplierDecayTimer;
      } else {
        multiplierDecayStep = std::max(multiplierDecayStep - 1, 1);
        scoreMultiplier = std::max(scoreMultiplier - 1, 0);
        multiplierDecayTimer = 15 * multiplierDecayStep;
      }
    }
  }

  // Always, frozen or not.
  if (power < 0) power = 0;
  if (power > 3000) power = 3000;
  if (heat < 0) heat = 0;
  if (heat > 1000) heat = 1000;
  if (--blinkCounter <= 0) blinkCounter = kBlinkCycle;
  if (comboShownTimer > 0 && comboHits == 0) --comboShownTimer;
}
