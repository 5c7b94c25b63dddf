#include "frontend/roster_factory.h"

#include "character/character_base.h"
#include "characters/class_registry.h"
#include "context/game_context.h"
#include "frontend/roster_table.h"

namespace {

// The class of a roster index, when it is built and some mode may produce
// the index; the repeated indices name a class but are never produced.
const BuiltClass* ClassFind(uint8_t rosterIndex) {
  const RosterEntry* entry = RosterEntryFind(rosterIndex);
  if (entry == nullptr || entry->occurs == 0) return nullptr;
  return BuiltClassOfRoster(rosterIndex);
}

}  // namespace

bool RosterClassBuilt(uint8_t rosterIndex) { return ClassFind(rosterIndex) != nullptr; }

bool RosterCharacterCreate(GameContext& gameContext, uint8_t rosterIndex, CharacterBase** slot,
                           CharacterBase** otherSlot, uint8_t side) {
  if (slot == nullptr) return false;
  // A character still in the slot (a side that confirmed again, a select
  // screen cancelled and entered again) would otherwise be lost.
  delete *slot;
  *slot = nullptr;
  const BuiltClass* built = ClassFind(rosterIndex);
  if (built == nullptr || side > 1) return false;
  CharacterBase* character = built->make(otherSlot, &gameContext, gameContext.graphics, gameContext.input,
                                         gameContext.sound, static_cast<int8_t>(side));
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
