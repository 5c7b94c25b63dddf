#include "characters/bix/character_bix.h"

bool CharacterBix::OwnObjectBody(int, Tick&) { return false; }
