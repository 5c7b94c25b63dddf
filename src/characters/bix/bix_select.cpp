#include "characters/bix/character_bix.h"

// Not read yet: every tick reads as no command.
void CharacterBix::CommandRead() { command = CommandNone; }

void CharacterBix::ActionSelect() {}
