#include "frontend/roster_factory.h"

#include <new>

#include "character/character_base.h"
#include "characters/bix/character_bix.h"
#include "context/game_context.h"
#include "frontend/roster_table.h"

namespace {

using ClassMaker = CharacterBase* (*)(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                      Input* input, Sound* sound, int8_t side);

// Running out of memory leaves the slot empty instead of throwing: the fight
// then cannot start, and the loading screen goes back.
template <typename C>
CharacterBase* ClassMake(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                         Sound* sound, int8_t side) {
  return new (std::nothrow) C(opponentSlot, gameContext, graphics, input, sound, side);
}

// The constructor of a class; null for a class the game does not have yet.
ClassMaker ClassMakerOf(CharacterClass characterClass) {
  switch (characterClass) {
    case CharacterClass::Bix: return ClassMake<CharacterBix>;
    default: return nullptr;
  }
}

ClassMaker MakerFind(uint8_t rosterIndex) {
  const RosterEntry* entry = RosterEntryFind(rosterIndex);
  // The repeated indices name a class but are never produced.
  if (entry == nullptr || entry->occurs == 0) return nullptr;
  return ClassMakerOf(entry->characterClass);
}

}  // namespace

bool RosterClassBuilt(uint8_t rosterIndex) { return MakerFind(rosterIndex) != nullptr; }

bool RosterCharacterCreate(GameContext& gameContext, uint8_t rosterIndex, CharacterBase** slot,
                           CharacterBase** otherSlot, uint8_t side) {
  if (slot == nullptr) return false;
  // A character still in the slot (a side that confirmed again, a select
  // screen cancelled and entered again) would otherwise be lost.
  delete *slot;
  *slot = nullptr;
  const ClassMaker make = MakerFind(rosterIndex);
  if (make == nullptr || side > 1) return false;
  CharacterBase* character = make(otherSlot, &gameContext, gameContext.graphics, gameContext.input, gameContext.sound,
                                  static_cast<int8_t>(side));
  if (character == nullptr) return false;
  *slot = character;
  character->rosterIndex = rosterIndex;
  character->cpuControlled = gameContext.cpuControlled[side];
  return true;
}

bool CharacterCreate(GameContext& gameContext, uint8_t rosterIndex, CharacterBase** slot, uint8_t side) {
  // The two character slots are the shell's pair, side 0's first: the
  // opponent's slot is the other one of the pair.
  if (slot == nullptr || side > 1) return false;
  CharacterBase** otherSlot = side == 0 ? slot + 1 : slot - 1;
  return RosterCharacterCreate(gameContext, rosterIndex, slot, otherSlot, side);
}
