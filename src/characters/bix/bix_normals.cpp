#include "characters/bix/character_bix.h"

bool CharacterBix::NormalBody(Tick&) { return false; }
