// What verdo shares with the classes built on its frame: the reset of its
// own fields once per fight and its computer player. Both work on fields a
// class names, never on where they lie, so a class with the same fields in
// another order (or with more of its own) installs them unchanged.
#pragma once

#include <cstdint>

#include "character/character_common.h"

namespace verdo_frame {

// The reset once per fight: the class's projectile flag (named by the
// caller), then the shared scratch, the burst flag, the per-object arrays
// and the grab points of the class's profile, then the base.
void FightReset(CharacterCommon& self, int32_t& projectileOut);

}  // namespace verdo_frame

namespace cpu {

// Verdo's computer player: one pass of rules a tick over the fields every
// character has. Its command codes are verdo's; a class that installs it
// acts on those of them its own selection knows.
void VerdoPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kVerdoPlayer{&VerdoPass};

}  // namespace cpu
