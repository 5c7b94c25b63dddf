#include <algorithm>

#include "characters/bix/character_bix.h"

void CharacterBix::CpuThink() {
  stickX = 0;
  stickY = 0;
  std::fill(std::begin(pressed), std::end(pressed), uint8_t{0});
  command = CommandNone;
}
