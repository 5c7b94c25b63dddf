// Dolvek's computer player. Other classes play with it too (their moves
// answer to the same command codes and action ids), so it works only on the
// fields every character has.
#pragma once

#include "character/character_common.h"

namespace cpu {

// One pass of the rules: the input of this tick (stick, buttons, command,
// backTimer) and the plan state, from the character's and its opponent's
// state. Every draw is a CharacterBase::Random, in a fixed order.
void DolvekPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kDolvekPlayer{&DolvekPass};

}  // namespace cpu
