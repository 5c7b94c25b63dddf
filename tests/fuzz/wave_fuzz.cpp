// WAV files: loaded into a channel as every sound is, their loop markers
// read as the music's are, then played through the mixer for a moment with
// the loop followed.
#include <cstdint>

#include "fuzz_root.h"
#include "host/headless.h"
#include "platform/sound.h"

namespace {

constexpr const char* kFile = "wave\\fuzz.wav";

Sound& Device() {
  static Sound* sound = [] {
    auto* s = new Sound;
    s->Init(nullptr);
    if (!s->directSound) fuzz::Broken("no headless audio device");
    return s;
  }();
  return *sound;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  Device();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sound& sound = Device();
  fuzz::FileWrite(kFile, data, size);

  const uint16_t channel = sound.WaveLoad(kFile);
  sound.LoopPointsRead(kFile);
  if (sound.loopLength < 0 || sound.loopEnd < sound.loopLength) fuzz::Broken("loop points out of order");
  if ((sound.loopEnd == 0) != (sound.loopLength == 0)) fuzz::Broken("half a loop");
  if (channel != NoChannel) {
    if (channel >= kSoundChannels || !sound.soundBuffer[channel]) fuzz::Broken("a loaded sound without a buffer");
    if (static_cast<uint64_t>(sound.loopEnd) > sound.pcmSize[channel]) fuzz::Broken("a loop beyond the data");
    sound.Play(channel, 1);
    host::headless::AudioRender(512);
    sound.LoopUpdate(channel);
    host::headless::AudioRender(64);
    if (sound.PositionGet(channel) > sound.pcmSize[channel]) fuzz::Broken("played beyond the data");
    sound.ChannelFree(channel);
  }
  if (sound.ChannelFindFree() != 0) fuzz::Broken("a channel left taken");
  fuzz::MessagesClear();
  return 0;
}
