#include "characters/fendro/character_fendro.h"

#include "character/cpu_fendro.h"
#include "character/fight_state.h"

namespace {

// Actions in which fendro itself holds the opponent in a held pose: the
// scenes (122) and the long super (121). Left any other way, the opponent
// is dropped.
constexpr uint16_t kHoldingActions[] = {306, 307, 308, 315};

// The states that keep the drawing mode they are in (see-through out of a
// dash, the ripple of a release): every other state, the normals, the
// throw and the specials draw fendro plainly on every tick. The dashes and
// dash attacks change it on set frames, and the scenes and the long super
// leave it alone.
constexpr ActionIdSet kKeepsDrawing = ActionIdSet{}
                                          .Add(47)
                                          .Add(87)
                                          .Add(96)
                                          .Add(150, 158)
                                          .Add(163, 166)
                                          .Add(171)
                                          .Add(178)
                                          .Add(230, 232);

bool KeepsDrawing(uint16_t action) {
  if (action >= 306 && action <= 308) return true;
  return action == 315 || kKeepsDrawing.Has(action);
}

}  // namespace

CharacterFendro::CharacterFendro(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kFendroProfile, kMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, objectVarA, objectVarB, objectVarC, cutSceneStage,
              cutSceneCue, objectLink, volleyHit, flightTime);
  CpuInstall(cpu::FendroPlayer(flightTime));
}

void CharacterFendro::FightReset() {
  FieldsClear(cutSceneStage, cutSceneCue, objectLink, volleyHit, flightTime);
  CharacterCommon::FightReset();
}

void CharacterFendro::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(cutSceneStage);
  hasher.Add(cutSceneCue);
  hasher.Add(objectLink);
  hasher.Add(volleyHit);
  hasher.Add(flightTime);
}

bool CharacterFendro::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  if (!KeepsDrawing(action)) blendMode = 0;
  // Held poses (100..149) take the default body: the pose loops with the
  // velocities cleared while the thrower places fendro.
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterFendro::ObjectBody(int index, Tick& tick) {
  return OwnObjectBody(index, tick) || SceneObjectBody(index, tick);
}
