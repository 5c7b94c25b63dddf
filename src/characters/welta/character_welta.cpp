#include "characters/welta/character_welta.h"

#include "character/fight_state.h"
#include "character/gorwen_frame.h"

namespace welta {
// Welta's computer player (welta_cpu.cpp).
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
}  // namespace welta

// Gorwen's frame with welta's walk, landing, lying, guards and recoveries;
// the jumps, falls, air moves and hops are welta's own bodies
// (welta_air.cpp).
const MovementValues CharacterWelta::kMovement = [] {
  MovementValues m = gorwen_frame::kMovement;
  m.walkForwardVx = 0.8;
  m.walkBackVx = -0.8;
  // The landing rises through the stand-up, or stays down with down held.
  m.landingEnd = kActionStandUp;
  // The result pose drops straight down.
  m.resultPoseVx = 0;
  // Alive, it gets up once frame 0 of lying has run 60 ticks, and the
  // get-up takes that tick's step.
  m.lyingWake = LyingWake::BeforeCountRunsOn;
  m.lyingWakeTicks = 61;
  // A guard keeps its stance to its end: standing guards stand or crouch
  // by the stick then, crouching guards stay down.
  m.guardSwitchesInPlace = false;
  // The air recovery falls at its end.
  m.airRecoveryLoopLast = 0;
  // 165 and 166 are welta's own air moves, not diving dashes: a move that
  // cuts them short keeps the gravity they gave.
  m.airDashDives = false;
  // The air heat release flashes on frames 1 and 2, like the ground one.
  m.airReleaseFlash = AirReleaseFlash::ByFrame;
  return m;
}();

CharacterWelta::CharacterWelta(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                               Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kWeltaProfile, kMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, cpuHurtCooldown, cpuAirPause, secretKeeps, objectVarA,
              objectVarB, objectVarC);
  airActionDelay = 60;
  CpuInstall(CpuPlayer{&welta::CpuPass});
}

// The computer player's timers last from round to round; a new fight starts
// them afresh.
void CharacterWelta::FightReset() {
  FieldsClear(cpuHurtCooldown, cpuAirPause, secretKeeps);
  airActionDelay = 60;
  CharacterCommon::FightReset();
}

void CharacterWelta::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(airActionDelay);
  hasher.Add(cpuHurtCooldown);
  hasher.Add(cpuAirPause);
  // Counted only while the secret super keeps something on the opponent.
  if (secretKeeps != 0) hasher.Add(secretKeeps);
}

// Welta holds no one: there is no hold to drop. Held poses (100..149) take
// the default body while a thrower places welta.
bool CharacterWelta::ActionBody(Tick& tick) { return StateBody(tick) || MoveBody(tick) || SuperBody(tick); }

bool CharacterWelta::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
