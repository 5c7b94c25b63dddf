#include "characters/bix/character_bix.h"

#include <algorithm>

#include "character/fight_state.h"

CharacterBix::CharacterBix(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                           Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, kReferenceMovement) {
  actionVarA = actionVarB = actionVarC = 0;
  debrisActive = 0;
  superObjectSpeed = 0;
  CpuInstall(bix::kCpuPlayer);
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
}

void CharacterBix::FightReset() {
  superObjectSpeed = 0;
  // The shared scratch, the burst flag, the per-object arrays and the grab
  // points, then the base.
  CharacterCommon::FightReset();
}

void CharacterBix::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(superObjectSpeed);
}

bool CharacterBix::ActionBody(Tick& tick) {
  ThrowHoldCheck();
  switch (action) {
    // Held by a throw: the thrower poses bix frame by frame, so nothing
    // moves and the frame stays where it was put.
    case 103:
    case 107:
    case 113: return true;
    default: break;
  }
  return NormalBody(tick) || ThrowBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterBix::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
