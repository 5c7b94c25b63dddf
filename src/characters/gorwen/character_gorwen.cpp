#include "characters/gorwen/character_gorwen.h"

#include "character/fight_state.h"
#include "character/gorwen_frame.h"
#include "character/verdo_frame.h"

namespace {

// Actions in which gorwen holds the opponent in a held pose; left any other
// way, the opponent is dropped.
constexpr uint16_t kHoldingActions[] = {220, 221, 248, 249};

}  // namespace

CharacterGorwen::CharacterGorwen(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kGorwenProfile,
                      gorwen_frame::kMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, projectileOut, objectVarA, objectVarB, objectVarC);
  CpuInstall(gorwen::kCpuPlayer);
}

// The same reset as verdo's: the projectile flag, then the shared fields,
// the grab points and the base.
void CharacterGorwen::FightReset() { verdo_frame::FightReset(*this, projectileOut); }

void CharacterGorwen::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(projectileOut);
}

bool CharacterGorwen::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  // Held poses (100..149) take the default body: the pose loops with the
  // velocities cleared while the thrower places gorwen.
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterGorwen::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
