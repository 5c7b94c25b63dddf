// How the front end turns a roster index into a fighter in a character slot,
// and which roster indices have a class that can be built at all.
#pragma once

#include <cstdint>

class CharacterBase;
class GameContext;

// Creates a new character of the class of roster index rosterIndex into
// *slot for side 0 (player 1) or 1 (player 2). slot is the side's entry of
// the pair of character slots (player 1's slot directly followed by player
// 2's), so the opponent's slot is the neighbouring entry. Whatever the slot
// still holds is destroyed first. The new character gets its rosterIndex
// and the context's cpuControlled of its side; its colour is left to the
// caller. False, with the slot left empty, when no character was made.
bool CharacterCreate(GameContext& gameContext, uint8_t rosterIndex, CharacterBase** slot, uint8_t side);

// True when the class of the roster index exists in this build. Indices of
// classes not built yet are treated like locked extra content.
bool RosterClassBuilt(uint8_t rosterIndex);
