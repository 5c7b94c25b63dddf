#include "platform/sound_mixer.h"

#include <algorithm>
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
constexpr int kBlockFrames = 512;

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
      // One source frame per output frame: run to the end of the block or
      // of the data, whichever comes first.
      int n = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(frames - i), count - frame_));
      int32_t* a = acc + 2 * i;
      for (int k = 0; k < n; ++k) {
        int32_t left, right;
        SampleRead<Bits, Channels>(data, frame_ + static_cast<uint32_t>(k), left, right);
        a[2 * k] += (left * gain) >> 15;
        a[2 * k + 1] += (right * gain) >> 15;
      }
      frame_ += static_cast<uint32_t>(n);
      i += n;
    } else {
      // Straight-line interpolation between the frame and the next one.
      int32_t l0, r0, l1, r1;
      SampleRead<Bits, Channels>(data, frame_, l0, r0);
      uint32_t next = frame_ + 1;
      if (next >= count) next = looping_ ? 0 : frame_;
      SampleRead<Bits, Channels>(data, next, l1, r1);
      int32_t w = static_cast<int32_t>((phase_ * kWeightScale) >> 15);
      int32_t left = l0 + (((l1 - l0) * w) >> 15);
      int32_t right = r0 + (((r1 - r0) * w) >> 15);
      acc[2 * i] += (left * gain) >> 15;
      acc[2 * i + 1] += (right * gain) >> 15;
      frame_ += stepWhole_;
      phase_ += stepFraction_;
      if (phase_ >= kOutputRate) {
        phase_ -= kOutputRate;
        ++frame_;
      }
      ++i;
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
