#include "platform/sound_mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>

#include "host/host.h"

namespace {

constexpr uint32_t kOutputRate = static_cast<uint32_t>(host::kAudioRate);
// phase * kWeightScale >> 15 turns a phase of 0 .. 44099 into a weight of
// 0 .. 32767 (Q15) without a division per sample.
constexpr uint32_t kWeightScale = ((1u << 30) + kOutputRate - 1) / kOutputRate;
// Frames mixed per pass through the accumulator.
constexpr int kBlockFrames = 1024;
// Q15 gain of full volume.
constexpr int32_t kFullGain = 1 << 15;

template <int Bits, int Channels>
inline void SampleRead(const uint8_t* data, uint32_t frame, int32_t& left, int32_t& right) {
  if constexpr (Bits == 8) {
    const uint8_t* p = data + static_cast<size_t>(frame) * Channels;
    left = (static_cast<int32_t>(p[0]) - 128) * 256;
    right = Channels == 2 ? (static_cast<int32_t>(p[1]) - 128) * 256 : left;
  } else {
    const uint8_t* p = data + static_cast<size_t>(frame) * 2 * Channels;
    left = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    right = Channels == 2 ? static_cast<int16_t>(static_cast<uint16_t>(p[2] | (p[3] << 8))) : left;
  }
}

// Sample k of a run (k counts samples, not frames), as 16 bits: 8-bit
// samples are unsigned around 128.
using UnalignedI16 [[gnu::may_alias, gnu::aligned(1)]] = int16_t;
static_assert(std::endian::native == std::endian::little, "the samples are read in the machine's own order");

template <int Bits>
inline int32_t Sample(const uint8_t* __restrict run, int k) {
  if constexpr (Bits == 8) {
    return (static_cast<int32_t>(run[k]) - 128) * 256;
  } else {
    return *reinterpret_cast<const UnalignedI16*>(run + 2 * k);
  }
}

// acc += sample x gain (Q15) for n frames read straight from run. A gain
// below full volume fits in 16 bits, so the products are 16 by 16 bits
// and the loop vectorises; full volume adds the samples as they are.
template <int Bits, int Channels, bool Full>
void SameRateAddAs(int32_t* __restrict acc, const uint8_t* __restrict run, int n, int16_t gain) {
  for (int k = 0; k < n; ++k) {
    if constexpr (Channels == 2) {
      const int32_t left = Sample<Bits>(run, 2 * k);
      const int32_t right = Sample<Bits>(run, 2 * k + 1);
      acc[2 * k] += Full ? left : (left * gain) >> 15;
      acc[2 * k + 1] += Full ? right : (right * gain) >> 15;
    } else {
      const int32_t value = Sample<Bits>(run, k);
      const int32_t scaled = Full ? value : (value * gain) >> 15;
      acc[2 * k] += scaled;
      acc[2 * k + 1] += scaled;
    }
  }
}

template <int Bits, int Channels>
void SameRateAdd(int32_t* acc, const uint8_t* run, int n, int32_t gain) {
  if (gain >= kFullGain) {
    SameRateAddAs<Bits, Channels, true>(acc, run, n, 0);
  } else {
    SameRateAddAs<Bits, Channels, false>(acc, run, n, static_cast<int16_t>(gain));
  }
}

// One output frame on: the whole source frames of the step, and the
// fraction carried into a whole frame when it reaches the output rate.
inline void PositionStep(uint32_t& frame, uint32_t& phase, uint32_t whole, uint32_t fraction) {
  frame += whole;
  phase += fraction;
  if (phase >= kOutputRate) {
    phase -= kOutputRate;
    ++frame;
  }
}

// One output frame between the source frame at `at` and the next, weight
// w (Q15) toward the next, scaled by gain.
template <int Bits, int Channels>
inline void InterpolatedFrameAdd(int32_t* __restrict acc, const uint8_t* __restrict at, int32_t w, int32_t gain) {
  const int32_t l0 = Sample<Bits>(at, 0);
  const int32_t left = l0 + (((Sample<Bits>(at, Channels) - l0) * w) >> 15);
  if constexpr (Channels == 2) {
    const int32_t r0 = Sample<Bits>(at, 1);
    const int32_t right = r0 + (((Sample<Bits>(at, 3) - r0) * w) >> 15);
    acc[0] += (left * gain) >> 15;
    acc[1] += (right * gain) >> 15;
  } else {
    const int32_t scaled = (left * gain) >> 15;
    acc[0] += scaled;
    acc[1] += scaled;
  }
}

constexpr int32_t Weight(uint32_t phase) { return static_cast<int32_t>((phase * kWeightScale) >> 15); }

// Source frames at exactly 1/M of the output rate (the usual 22050 and
// 11025 Hz): each of `count` source frames from `at` on serves M output
// frames, at the same M weights every time, so the weights are constants
// and the loop vectorises.
template <int Bits, int Channels, int M>
void WholeRatioAdd(int32_t* __restrict acc, const uint8_t* __restrict at, int count, int32_t gain) {
  constexpr uint32_t kRate = kOutputRate / M;
  constexpr size_t kFrameBytes = Channels * (Bits / 8);
  for (int j = 0; j < count; ++j) {
    const uint8_t* frame = at + static_cast<size_t>(j) * kFrameBytes;
    const int32_t l0 = Sample<Bits>(frame, 0);
    const int32_t ld = Sample<Bits>(frame, Channels) - l0;
    const int32_t r0 = Channels == 2 ? Sample<Bits>(frame, 1) : l0;
    const int32_t rd = Channels == 2 ? Sample<Bits>(frame, 3) - r0 : ld;
    int32_t* out = acc + 2 * M * j;
    for (int t = 0; t < M; ++t) {
      const int32_t w = Weight(t * kRate);
      out[2 * t] += ((l0 + ((ld * w) >> 15)) * gain) >> 15;
      out[2 * t + 1] += ((r0 + ((rd * w) >> 15)) * gain) >> 15;
    }
  }
}

// Straight-line interpolation between each frame and the next for n output
// frames, all of whose next frames lie inside the data.
template <int Bits, int Channels>
void InterpolatedAdd(int32_t* __restrict acc, const uint8_t* __restrict data, int n, int32_t gain, uint32_t& frame,
                     uint32_t& phase, uint32_t whole, uint32_t fraction) {
  constexpr size_t kFrameBytes = Channels * (Bits / 8);
  uint32_t f = frame;
  uint32_t p = phase;
  int k = 0;
  // Up to the start of a source frame one by one, then whole source frames
  // at once where the rate divides the output's by 2 or 4.
  const int ratio = whole == 0 && kOutputRate % fraction == 0 ? static_cast<int>(kOutputRate / fraction) : 0;
  if (ratio == 2 || ratio == 4) {
    for (; k < n && p != 0; ++k) {
      InterpolatedFrameAdd<Bits, Channels>(acc + 2 * k, data + static_cast<size_t>(f) * kFrameBytes, Weight(p), gain);
      PositionStep(f, p, whole, fraction);
    }
    const int sources = (n - k) / ratio;
    if (ratio == 2) {
      WholeRatioAdd<Bits, Channels, 2>(acc + 2 * k, data + static_cast<size_t>(f) * kFrameBytes, sources, gain);
    } else {
      WholeRatioAdd<Bits, Channels, 4>(acc + 2 * k, data + static_cast<size_t>(f) * kFrameBytes, sources, gain);
    }
    k += sources * ratio;
    f += static_cast<uint32_t>(sources);
  }
  for (; k < n; ++k) {
    InterpolatedFrameAdd<Bits, Channels>(acc + 2 * k, data + static_cast<size_t>(f) * kFrameBytes, Weight(p), gain);
    PositionStep(f, p, whole, fraction);
  }
  frame = f;
  phase = p;
}

}  // namespace

SoundBuffer* SoundBuffer::Create(const PcmFormat& format, uint32_t size) {
  if (format.channels != 1 && format.channels != 2) return nullptr;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return nullptr;
  if (format.blockAlign != format.channels * format.bitsPerSample / 8) return nullptr;
  if (format.sampleRate < kMinimumRate || format.sampleRate > kMaximumRate) return nullptr;
  if (size < kMinimumSize || size > kMaximumSize) return nullptr;
  uint8_t* data = new (std::nothrow) uint8_t[size]();
  if (!data) return nullptr;
  auto* buffer = new (std::nothrow) SoundBuffer;
  if (!buffer) {
    delete[] data;
    return nullptr;
  }
  buffer->format_ = format;
  buffer->data_ = data;
  buffer->size_ = size;
  buffer->frames_ = size / format.blockAlign;
  buffer->stepWhole_ = format.sampleRate / kOutputRate;
  buffer->stepFraction_ = format.sampleRate % kOutputRate;
  return buffer;
}

SoundBuffer::~SoundBuffer() { delete[] data_; }

int SoundBuffer::Release(SoundBuffer* buffer) {
  if (!buffer) return 0;
  delete buffer;
  // A test can make the release report a reference still held.
  return host::FaultNow(host::Fault::SoundBufferRelease) ? 1 : 0;
}

SoundBuffer::LockResult SoundBuffer::Lock(uint8_t** part1, uint32_t* size1, uint8_t** part2, uint32_t* size2) {
  *part1 = nullptr;
  *size1 = 0;
  *part2 = nullptr;
  *size2 = 0;
  if (host::FaultNow(host::Fault::SoundBufferLock)) return LockResult::Failed;
  if (host::FaultNow(host::Fault::SoundBufferLost) && !restored_) return LockResult::Lost;
  *part1 = data_;
  *size1 = size_;
  return LockResult::Ok;
}

bool SoundBuffer::Restore() {
  restored_ = true;
  return true;
}

bool SoundBuffer::Unlock() { return !host::FaultNow(host::Fault::SoundBufferUnlock); }

bool SoundBuffer::Play(bool looping) {
  if (host::FaultNow(host::Fault::SoundBufferPlay)) return false;
  looping_ = looping;
  playing_ = true;
  return true;
}

void SoundBuffer::Stop() { playing_ = false; }

bool SoundBuffer::PositionSet(uint32_t bytes) {
  uint32_t frame = bytes / format_.blockAlign;
  if (frame >= frames_) return false;
  frame_ = frame;
  phase_ = 0;
  return true;
}

void SoundBuffer::VolumeSet(int32_t volume) {
  volume_ = std::clamp(volume, kVolumeMin, kVolumeMax);
  gain_ = static_cast<int32_t>(std::lround(std::pow(10.0, volume_ / 2000.0) * 32768.0));
}

template <int Bits, int Channels, bool Resample>
void SoundBuffer::MixAs(int32_t* acc, int frames) {
  const uint8_t* data = data_;
  const uint32_t count = frames_;
  const int32_t gain = gain_;
  int i = 0;
  while (i < frames) {
    if constexpr (!Resample) {
      // One source frame per output frame: the whole run to the end of the
      // block or of the data at once.
      const int n = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(frames - i), count - frame_));
      SameRateAdd<Bits, Channels>(acc + 2 * i, data + static_cast<size_t>(frame_) * Channels * (Bits / 8), n, gain);
      frame_ += static_cast<uint32_t>(n);
      i += n;
    } else {
      // The output frames whose next source frame still lies inside the
      // data interpolate without a test; only the last frame of the data
      // looks at what follows it.
      const uint64_t at = uint64_t{frame_} * kOutputRate + phase_;
      const uint64_t lastFrameAt = uint64_t{count - 1} * kOutputRate;
      const uint64_t rate = format_.sampleRate;
      const uint64_t inside = at < lastFrameAt ? (lastFrameAt - at + rate - 1) / rate : 0;
      if (inside > 0) {
        const int n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(frames - i), inside));
        InterpolatedAdd<Bits, Channels>(acc + 2 * i, data, n, gain, frame_, phase_, stepWhole_, stepFraction_);
        i += n;
      } else {
        int32_t l0, r0, l1, r1;
        SampleRead<Bits, Channels>(data, frame_, l0, r0);
        uint32_t next = frame_ + 1;
        if (next >= count) next = looping_ ? 0 : frame_;
        SampleRead<Bits, Channels>(data, next, l1, r1);
        const int32_t w = static_cast<int32_t>((phase_ * kWeightScale) >> 15);
        const int32_t left = l0 + (((l1 - l0) * w) >> 15);
        const int32_t right = r0 + (((r1 - r0) * w) >> 15);
        acc[2 * i] += (left * gain) >> 15;
        acc[2 * i + 1] += (right * gain) >> 15;
        PositionStep(frame_, phase_, stepWhole_, stepFraction_);
        ++i;
      }
    }
    if (frame_ >= count) {
      if (looping_) {
        frame_ %= count;
      } else {
        // A sound played once stops at its end and rewinds.
        playing_ = false;
        frame_ = 0;
        phase_ = 0;
        return;
      }
    }
  }
}

void SoundBuffer::Advance(int frames) {
  if (!playing_ || frames <= 0) return;
  // Where the mixing of these frames would leave the voice: the source
  // moves by the output clock, a loop wraps and a sound played once stops
  // at its end.
  const uint64_t length = uint64_t{frames_} * kOutputRate;
  uint64_t at = uint64_t{frame_} * kOutputRate + phase_ + uint64_t(static_cast<uint32_t>(frames)) * format_.sampleRate;
  if (at >= length) {
    if (!looping_) {
      playing_ = false;
      frame_ = 0;
      phase_ = 0;
      return;
    }
    at %= length;
  }
  frame_ = static_cast<uint32_t>(at / kOutputRate);
  phase_ = static_cast<uint32_t>(at % kOutputRate);
}

void SoundBuffer::Mix(int32_t* acc, int frames) {
  if (!playing_ || frames <= 0) return;
  bool resample = format_.sampleRate != kOutputRate;
  int kind = (format_.bitsPerSample == 16 ? 2 : 0) + (format_.channels == 2 ? 1 : 0);
  switch (kind * 2 + (resample ? 1 : 0)) {
    case 0: MixAs<8, 1, false>(acc, frames); break;
    case 1: MixAs<8, 1, true>(acc, frames); break;
    case 2: MixAs<8, 2, false>(acc, frames); break;
    case 3: MixAs<8, 2, true>(acc, frames); break;
    case 4: MixAs<16, 1, false>(acc, frames); break;
    case 5: MixAs<16, 1, true>(acc, frames); break;
    case 6: MixAs<16, 2, false>(acc, frames); break;
    default: MixAs<16, 2, true>(acc, frames); break;
  }
}

void SoundMix(SoundBuffer* const* table, int count, int16_t* out, int frames) {
  if (!out) {
    for (int c = 0; c < count; ++c) {
      if (table[c]) table[c]->Advance(frames);
    }
    return;
  }
  int32_t acc[2 * kBlockFrames];
  while (frames > 0) {
    int n = std::min(frames, kBlockFrames);
    std::memset(acc, 0, sizeof(int32_t) * 2 * static_cast<size_t>(n));
    for (int c = 0; c < count; ++c) {
      if (table[c] && table[c]->Playing()) table[c]->Mix(acc, n);
    }
    for (int k = 0; k < 2 * n; ++k) out[k] = static_cast<int16_t>(std::clamp(acc[k], -32768, 32767));
    out += 2 * n;
    frames -= n;
  }
}
