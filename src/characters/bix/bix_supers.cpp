#include "characters/bix/character_bix.h"

bool CharacterBix::SuperBody(Tick&) { return false; }
