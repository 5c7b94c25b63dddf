#include "context/game_context.h"

GameContext::GameContext(Graphics* graphics_, Input* input_, Sound* sound_)
    : graphics(graphics_), input(input_), sound(sound_) {
  for (uint16_t& channel : seChannels) channel = NoChannel;
  bgmChannel = NoChannel;
}

GameContext::~GameContext() = default;
