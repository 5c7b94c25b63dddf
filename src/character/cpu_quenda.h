// Quenda's computer player. Other classes play with it too (each reads the
// same command codes and action ids as its own moves), so it works only on
// the fields every character has.
#pragma once

#include "character/character_base.h"

namespace cpu {

// One pass of the rules: the input of this tick (stick, buttons, command,
// backTimer) and the plan state, from the character's and its opponent's
// state. Every draw is a CharacterBase::Random, in a fixed order.
void QuendaThink(CharacterBase& c);

}  // namespace cpu
