// Our own mixer: every loaded sound is a buffer of PCM bytes of its own
// format, played at its own rate into the one 16-bit stereo 44100 Hz stream.
// Buffers and the table of them are shared with the audio thread: change
// them only while holding the audio lock (host::AudioLock).
#pragma once

#include <cstdint>

struct PcmFormat {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

class SoundBuffer {
 public:
  // What a buffer may hold: 8-bit unsigned or 16-bit signed samples, one or
  // two channels, at a rate the mixer can follow.
  static constexpr uint32_t kMinimumSize = 4;
  static constexpr uint32_t kMaximumSize = 0x0FFFFFFF;
  static constexpr uint32_t kMinimumRate = 100;
  static constexpr uint32_t kMaximumRate = 200000;
  // Volumes in hundredths of a decibel.
  static constexpr int32_t kVolumeMin = -10000;
  static constexpr int32_t kVolumeMax = 0;

  // A silent, stopped buffer of size bytes at full volume; null when the
  // format or the size cannot be played or the memory is not there.
  static SoundBuffer* Create(const PcmFormat& format, uint32_t size);
  // Frees the buffer; the result is the number of references still held
  // elsewhere (0 when it is really gone).
  static int Release(SoundBuffer* buffer);

  enum class LockResult { Ok, Lost, Failed };
  // The whole buffer for writing: one part here (the second part is always
  // empty, but callers take it as it comes).
  LockResult Lock(uint8_t** part1, uint32_t* size1, uint8_t** part2, uint32_t* size2);
  bool Restore();
  bool Unlock();

  bool Play(bool looping);
  void Stop();
  bool Playing() const { return playing_; }
  bool Looping() const { return looping_; }
  // The play position in bytes of the buffer's own PCM data.
  uint32_t PositionGet() const { return frame_ * format_.blockAlign; }
  // False (and nothing changes) for a position outside the data.
  bool PositionSet(uint32_t bytes);
  // Kept within kVolumeMin .. kVolumeMax; the gain is 10^(volume / 2000).
  void VolumeSet(int32_t volume);
  int32_t Volume() const { return volume_; }
  const PcmFormat& Format() const { return format_; }
  uint32_t Size() const { return size_; }

  // Adds the next frames of this voice, resampled to the output rate, to
  // the interleaved stereo accumulator, and moves the play position on.
  void Mix(int32_t* acc, int frames);
  // Moves the play position on as mixing that many frames would (a loop
  // wraps, a sound played once stops and rewinds at its end), without
  // reading a sample: the device plays to nobody.
  void Advance(int frames);

 private:
  SoundBuffer() = default;
  ~SoundBuffer();

  template <int Bits, int Channels, bool Resample>
  void MixAs(int32_t* acc, int frames);

  PcmFormat format_;
  uint8_t* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t frames_ = 0;  // whole sample frames in the data
  // Play position: a whole source frame and the fraction of the next one in
  // units of 1/44100, so the source position never drifts from the clock.
  uint32_t frame_ = 0;
  uint32_t phase_ = 0;
  uint32_t stepWhole_ = 0;
  uint32_t stepFraction_ = 0;
  int32_t volume_ = 0;
  int32_t gain_ = 1 << 15;  // Q15
  bool playing_ = false;
  bool looping_ = false;
  bool restored_ = false;
};

// Mixes the playing buffers of the table (null entries skipped) into frames
// of interleaved 16-bit stereo output, clamping the sum. With a null output
// nobody hears the frames: the voices only move on (SoundBuffer::Advance).
void SoundMix(SoundBuffer* const* table, int count, int16_t* out, int frames);
