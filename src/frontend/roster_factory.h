// The roster factory: a roster index becomes a new character of its class in
// one of the two character slots.
//
// Only the classes the game has been given so far can be built; the others
// are treated like locked extra content: no mode draws them and the factory
// never builds a stand-in for them. Indices 16, 17 and 22 repeat classes and
// are never produced.
#pragma once

#include <cstdint>

#include "frontend/character_create.h"

// Fills slot with a new character of the roster index's class for side (0
// or 1), facing the character in otherSlot. Whatever the slot held is
// destroyed first, so no character is ever left unowned. The new
// character's rosterIndex is the index and its cpuControlled the context's
// flag for the side; its colour stays 0 for the caller. False, with the
// slot left empty, for an index that names no buildable class (outside
// 0..24, 16, 17, 22, a class not built yet) and when memory runs out.
bool RosterCharacterCreate(GameContext& gameContext, uint8_t rosterIndex, CharacterBase** slot,
                           CharacterBase** otherSlot, uint8_t side);
