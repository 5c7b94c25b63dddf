// WAV sounds in 150 channels, mixed by our own mixer, with music loop points.
#pragma once

#include <cstdint>

#include "host/host.h"

constexpr uint16_t kSoundChannels = 150;
constexpr uint16_t NoChannel = 150;

class Sound {
 public:
  Sound();
  ~Sound();

  void Init(host::WindowHandle hwnd);
  // The device teardown; safe to run any number of times.
  void Release();
  void VolumeSet(uint16_t channel, int32_t volume);
  void LoopUpdate(uint16_t channel);

  int32_t loopLength = 0;
  int32_t loopEnd = 0;
  host::WindowHandle hwnd = nullptr;
  bool directSound = false;
};
