#include "characters/verdo/character_verdo.h"

#include "character/fight_state.h"
#include "character/verdo_frame.h"

namespace {

// Actions in which verdo holds the opponent in a held pose; left any other
// way, the opponent is dropped.
constexpr uint16_t kHoldingActions[] = {221, 241, 268, 309};

}  // namespace

CharacterVerdo::CharacterVerdo(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                               Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kVerdoProfile, kMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, projectileOut, debrisActive, objectVarA, objectVarB, objectVarC);
  CpuInstall(cpu::kVerdoPlayer);
}

void CharacterVerdo::FightReset() { verdo_frame::FightReset(*this, projectileOut); }

void CharacterVerdo::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(projectileOut);
}

bool CharacterVerdo::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  // Held poses (100..149) take the default body: the pose loops with the
  // velocities cleared while the thrower places verdo.
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || OpenerBody(tick) || SuperBody(tick);
}

bool CharacterVerdo::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
