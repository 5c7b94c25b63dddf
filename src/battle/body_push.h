// Keeping the two characters' bodies apart, once per tick after the hit
// resolution and before both characters move.
#pragma once

#include "character/character_base.h"

// Separates overlapping push boxes at once by moving both characters, and
// sets each one's pushSpeed for the coming Move: a character walking or
// dashing into the other carries it along, a cornered one pushes out or
// stands firm. pushSpeed is cleared first every tick.
void BodyPush(CharacterBase& player1, CharacterBase& player2);
