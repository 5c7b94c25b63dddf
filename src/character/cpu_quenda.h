// Quenda's computer player. Other classes play with it too (each reads the
// same command codes and action ids as its own moves), so it works only on
// the fields every character has and is installed like any other player.
#pragma once

#include "character/character_common.h"

namespace cpu {

// One pass of the rules: the input of this tick (stick, buttons, command,
// backTimer) and the plan state, from the character's and its opponent's
// state. Every draw is a CharacterBase::Random, in a fixed order.
void QuendaPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kQuendaPlayer{&QuendaPass};

}  // namespace cpu
