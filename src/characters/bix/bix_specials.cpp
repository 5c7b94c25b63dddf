#include "characters/bix/character_bix.h"

bool CharacterBix::SpecialBody(Tick&) { return false; }
