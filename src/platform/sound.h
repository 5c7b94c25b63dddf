// WAV sounds in 150 channels, mixed by our own mixer, with music loop points.
#pragma once

#include <cstdint>
#include <memory>

#include "host/host.h"
#include "platform/sound_mixer.h"

constexpr uint16_t kSoundChannels = 150;
// No channel: failed loads return it and every operation ignores it (as it
// does any larger number).
constexpr uint16_t NoChannel = 150;

// The 18 bytes at the start of a WAV file's format chunk.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

class Sound {
 public:
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  void Init(host::WindowHandle hwnd);
  // The teardown: every channel freed, then the device; safe to run any
  // number of times.
  void Release();

  // The channel the file was loaded into, or NoChannel.
  uint16_t WaveLoad(const char* name);
  // loop 1 plays looping, any other value once. 1 when the sound started.
  int Play(uint16_t channel, int loop);
  void Stop(uint16_t channel);
  // Hundredths of a decibel: 0 full volume, -10000 silence.
  void VolumeSet(uint16_t channel, int32_t volume);
  void ChannelFree(uint16_t channel);
  void LoopPointsRead(const char* name);
  // Once per frame with the music channel: past loopEnd, jump back by
  // loopLength keeping the overshoot.
  void LoopUpdate(uint16_t channel);

  // The play position of a channel in bytes of its PCM data (0 without a
  // buffer), and whether it is playing.
  uint32_t PositionGet(uint16_t channel);
  bool IsPlaying(uint16_t channel);

  uint16_t ChannelFindFree() const;
  bool BufferCreate(uint16_t channel, const WaveFormat& format);
  void BufferFill(uint16_t channel);
  void BufferRelease(uint16_t channel);

  int32_t loopLength = 0;
  int32_t loopEnd = 0;
  host::WindowHandle hwnd = nullptr;
  bool directSound = false;
  std::unique_ptr<uint8_t[]> pcmData[kSoundChannels];
  uint32_t pcmSize[kSoundChannels] = {};
  // A channel is free when its buffer is null. Shared with the audio
  // thread: entries change only under the audio lock.
  SoundBuffer* soundBuffer[kSoundChannels] = {};

 private:
  static void Mix(void* user, int16_t* out, int frames);
  void Error(const char* text, const char* caption = "DS") const;
};
