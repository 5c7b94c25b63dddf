// Fendro's computer player, which the class built on fendro's moves plays
// with too. It reads the fields every character has, and one field of the
// installing class: whether the character flies now (CpuPlayer::flying,
// read as flying while it is above 0). Its command codes are fendro's; a
// class that installs it acts on those of them its own selection knows.
#pragma once

#include "character/character_common.h"

namespace cpu {

// One pass of the rules: the input of this tick (stick, buttons, command,
// backTimer) and the plan state. While the bound flying field is above 0
// the flight rules play (an attack rolled every tick at any level, the
// flight steered up or down, walked forward or back); otherwise the ground
// rules, with plans, follow-ups of connected attacks and the neutral game.
// A plan set on the ground waits through a flight. Every draw is a
// CharacterBase::Random, in a fixed order.
void FendroPass(CharacterCommon& self, const CpuPlayer& player);

// The player with the flying field bound: `flying` is a member of the
// installing character, which must outlive the installation.
inline CpuPlayer FendroPlayer(const int32_t& flying) { return CpuPlayer{&FendroPass, &flying}; }

}  // namespace cpu
