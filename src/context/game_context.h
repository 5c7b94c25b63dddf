// The state shared by every scene and both characters.
#pragma once

#include <cstdint>

#include "platform/sound.h"

class GameContext {
 public:
  // Toggled by the main loop before every frame.
  uint8_t frameParity = 0;
  // The channel of the music playing now.
  uint16_t bgmChannel = NoChannel;
};
