#include "characters/tilbor/character_tilbor.h"

#include "character/cpu_tilbor.h"
#include "character/fight_state.h"

namespace {

// The buff's bar: its frame and the bar that shrinks with the time left.
constexpr uint16_t kBuffFrame = 43;
constexpr uint16_t kBuffBar = 44;

// Actions in which tilbor holds the opponent in a held pose (the same ids
// in both forms); left any other way, the opponent is dropped.
constexpr uint16_t kFirstHolding[] = {tilbor::kActionThrowHold, tilbor::kActionAirThrowHold, tilbor::kActionGrabHold};

}  // namespace

CharacterTilbor::CharacterTilbor(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kTilborProfile, kFormMovement[0]) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, buffTimer, inSecondForm, thrownX, thrownY, objectVarA,
              objectVarB, objectVarC);
  FormValuesSet(kFormMovement[0], kFormMovement[1]);
  CpuInstall(cpu::TilborPlayer(inSecondForm));
}

void CharacterTilbor::FightReset() {
  // A new fight starts in the first form (the shared reset switches the
  // tables back) with no buff; the ring it empties takes the buff's object
  // and any thrown object with it.
  FieldsClear(buffTimer, inSecondForm, thrownX, thrownY);
  CharacterCommon::FightReset();
}

void CharacterTilbor::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(buffTimer);
  hasher.Add(inSecondForm);
  hasher.Add(thrownX);
  hasher.Add(thrownY);
}

void CharacterTilbor::DrawOverlay() {
  if (buffTimer <= 0) return;
  MeterDraw(kBuffFrame, kBuffBar, buffTimer, kBuffFull);
}

bool CharacterTilbor::ActionBody(Tick& tick) {
  HoldLostCheck(kFirstHolding);
  return MoveBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterTilbor::ObjectBody(int index, Tick& tick) { return PieceBody(index, tick, false); }
