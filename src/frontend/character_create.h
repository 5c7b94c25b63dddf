#pragma once

#include <cstdint>

class CharacterBase;
class GameContext;

bool CharacterCreate(GameContext&, uint8_t rosterIndex, CharacterBase** slot, uint8_t side);
bool RosterClassBuilt(uint8_t rosterIndex);
