// Tilbor's computer player, shared with the classes that play as tilbor's
// forms do: one pass of rules a tick over the fields every character has,
// and the class's form (0 the first, 1 the second), bound by the installing
// class. Its command codes are tilbor's; a class that installs it acts on
// those of them its own selection knows.
#pragma once

#include <cstdint>

#include "character/character_common.h"

namespace cpu {

void TilborPass(CharacterCommon& self, const CpuPlayer& player);

// The player bound to the installing character's form field.
inline CpuPlayer TilborPlayer(const int32_t& form) { return CpuPlayer{&TilborPass, nullptr, &form}; }

}  // namespace cpu
