// Until the roster's classes are linked in, no index can be built: every cell
// of the select screen stays locked and nothing is ever created.
#include "frontend/character_create.h"

#include "character/character_base.h"

bool CharacterCreate(GameContext&, uint8_t, CharacterBase** slot, uint8_t) {
  if (slot != nullptr) {
    delete *slot;
    *slot = nullptr;
  }
  return false;
}

bool RosterClassBuilt(uint8_t) { return false; }
