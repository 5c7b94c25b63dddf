// Dov's mode between the moves: the timer's per-tick run, the super mode's
// hold on the power gauge, the ends of the recovery and of the super mode,
// and the bar beside the life bar that shows what is left.
#include "characters/dov/character_dov.h"
#include "context/game_context.h"

void CharacterDov::ActionPre() {
  if (modeTimer > 0) {
    --modeTimer;
    // The recovery runs twice as fast; the rate it was started with adds on.
    if (mode == kModeRecovery) --modeTimer;
    switch (modeTimerRate) {
      case kRateFast: modeTimer -= 4; break;
      case kRateRising: modeTimer += 1; break;
      case kRateSlow: modeTimer -= 1; break;
      default: break;
    }
  }
  if (mode == kModeSuper) {
    // The super mode spends no power, and shows the stage's backdrop.
    power = 0;
    gameContext->BackdropTimerSet(3);
  }
  if (modeTimer > 0) return;
  if (mode == kModeRecovery) {
    // Ready again: a flash over dov says so.
    ObjectDesc ready;
    ObjectDescInit(ready);
    ready.action = sfx::kReleaseFlash;
    ready.x = static_cast<int32_t>(x);
    ready.y = static_cast<int32_t>(y - 40);
    ready.facing = facing;
    ready.mirrored = 0;
    ready.blendMode = 2;
    ready.layer = 1;
    ready.spawnSound = sfx::kHeatFlash;
    gameContext->EffectSpawn(ready);
    mode = kModeFree;
    modeTimer = 0;
    placedObjectOut = 0;
    modeTimerRate = kRateNone;
  } else if (mode == kModeSuper && action != kModeSecret && action != kModeSecretFinish) {
    // The super mode runs out into a long recovery, unless its secret super
    // is under way: that ends it itself.
    modeTimer = kRecoveryFull;
    mode = kModeRecovery;
    placedObjectOut = 0;
    modeTimerRate = kRateRising;
  }
}

void CharacterDov::DrawOverlay() {
  // The recovery's frame and bar are scaled to the recovery; the others to
  // a full mode, and shown only while something is left.
  const bool recovery = mode == kModeRecovery;
  if (!recovery && modeTimer <= 0) return;
  const uint16_t frameSequence = recovery ? kRecoveryBarFrame : kBarFrame;
  const uint16_t barSequence = recovery ? kRecoveryBar : kBar;
  MeterDraw(frameSequence, barSequence, modeTimer, recovery ? kRecoveryFull : kModeFull);
}
