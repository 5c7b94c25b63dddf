#include "characters/bix/character_bix.h"

bool CharacterBix::ThrowBody(Tick&) { return false; }
