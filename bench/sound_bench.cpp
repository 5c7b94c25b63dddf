// The mixer callback: one second of 44100 Hz stereo output per iteration, in
// the 1024-frame blocks the audio device asks for. The time of an iteration
// over one second is the share of a core the mixer takes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/sound_mixer.h"

namespace {

constexpr int kRate = 44100;
constexpr int kCallbackFrames = 1024;

SoundBuffer* Voice(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t seconds, int volume) {
  PcmFormat f;
  f.channels = channels;
  f.sampleRate = rate;
  f.bitsPerSample = bits;
  f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  uint32_t size = rate * seconds * f.blockAlign;
  SoundBuffer* b = SoundBuffer::Create(f, size);
  uint8_t *p1, *p2;
  uint32_t s1, s2;
  b->Lock(&p1, &s1, &p2, &s2);
  for (uint32_t i = 0; i < s1; ++i) p1[i] = static_cast<uint8_t>(i * 37 + (i >> 7));
  b->Unlock();
  b->VolumeSet(volume);
  b->Play(true);
  return b;
}

// A fight's worth of sounds: the music, then voices and effects of the
// usual formats (22050 Hz 16-bit mono most of all).
std::vector<SoundBuffer*> Voices(int count, bool resampled) {
  std::vector<SoundBuffer*> table(150, nullptr);
  table[0] = Voice(2, 44100, 16, 4, 0);
  for (int i = 1; i < count; ++i) {
    if (!resampled) {
      table[i] = Voice(2, 44100, 16, 1, -500);
      continue;
    }
    switch (i % 4) {
      case 0: table[i] = Voice(1, 22050, 16, 1, -500); break;
      case 1: table[i] = Voice(1, 11025, 8, 1, -500); break;
      case 2: table[i] = Voice(1, 22050, 16, 1, -700); break;
      default: table[i] = Voice(2, 44100, 16, 1, -500); break;
    }
  }
  return table;
}

void MixOneSecond(benchmark::State& state, bool resampled) {
  std::vector<SoundBuffer*> table = Voices(static_cast<int>(state.range(0)), resampled);
  std::vector<int16_t> out(2 * kCallbackFrames);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += kCallbackFrames) {
      SoundMix(table.data(), static_cast<int>(table.size()), out.data(), std::min(kCallbackFrames, kRate - done));
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
  }
  for (SoundBuffer* b : table) SoundBuffer::Release(b);
}

void BM_MixOneSecond(benchmark::State& state) { MixOneSecond(state, true); }
void BM_MixOneSecondAllAtOutputRate(benchmark::State& state) { MixOneSecond(state, false); }

BENCHMARK(BM_MixOneSecond)->Arg(32)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixOneSecondAllAtOutputRate)->Arg(32)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
