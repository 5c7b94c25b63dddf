/*
 * Tests the software mixer. Buffers are made with SoundBuffer::Create from a PCM format and a byte
 * size, filled through Lock and Unlock, and started with Play. SoundMix renders them into
 * interleaved 16-bit stereo output at 44100 frames a second. The tests cover which formats Create
 * accepts, how each sample format reaches both output channels, volume as a gain of 10^(volume /
 * 2000), summing with clamping, the resampled position and interpolation, looping, and stopped
 * voices.
 */
#include "platform/sound_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct BufferDeleter {
  // Buffers are owned by unique_ptr and freed through SoundBuffer::Release.
  void operator()(SoundBuffer* b) const { SoundBuffer::Release(b); }
};
using BufferPtr = std::unique_ptr<SoundBuffer, BufferDeleter>;

// A buffer holding the given bytes.
BufferPtr Make(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& bytes) {
  PcmFormat format;
  format.channels = channels;
  format.sampleRate = rate;
  format.bitsPerSample = bits;
  // Two 16-bit channels give a block of 4 bytes; Create refuses a block that does not match.
  format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  BufferPtr buffer(SoundBuffer::Create(format, static_cast<uint32_t>(bytes.size())));
  if (!buffer) return buffer;
  uint8_t *p1, *p2;
  uint32_t s1, s2;
  // All the bytes are copied into the first locked region, and the second is left unused.
  EXPECT_EQ(buffer->Lock(&p1, &s1, &p2, &s2), SoundBuffer::LockResult::Ok);
  std::memcpy(p1, bytes.data(), bytes.size());
  buffer->Unlock();
  return buffer;
}

std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) {
    out.push_back(static_cast<uint8_t>(s & 0xFF));
    // The low byte goes first: -1000 is 0xFC18, stored as 0x18, 0xFC.
    out.push_back(static_cast<uint8_t>((static_cast<uint16_t>(s) >> 8) & 0xFF));
  }
  return out;
}

std::vector<int16_t> Mix(const std::vector<SoundBuffer*>& voices, int frames) {
  // The output is prefilled with 0x5555 so any sample SoundMix failed to write would show,
  // including the silence expected where no voice plays.
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0x5555);
  SoundMix(voices.data(), static_cast<int>(voices.size()), out.data(), frames);
  return out;
}

TEST(SoundMixer, FormatsTheMixerCannotPlayAreRefused) {
  struct Case {
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    uint16_t align;
    uint32_t size;
    bool ok;
  };
  const Case cases[] = {
      {1, 44100, 16, 2, 4, true},       {2, 44100, 8, 2, 4, true},          {2, 200000, 16, 4, 4, true},
      {1, 100, 8, 1, 4, true}, {0, 44100, 16, 0, 64, false},       {3, 44100, 16, 6, 64, false},
      {2, 44100, 24, 6, 64, false},     {2, 44100, 16, 2, 64, false},       {1, 99, 16, 2, 64, false},
      {1, 200001, 16, 2, 64, false},    {1, 44100, 16, 2, 3, false},        {1, 44100, 16, 2, 0x10000000, false},
  };
  for (const Case& c : cases) {
    PcmFormat f;
    f.channels = c.channels;
    f.sampleRate = c.rate;
    f.bitsPerSample = c.bits;
    f.blockAlign = c.align;
    BufferPtr b(SoundBuffer::Create(f, c.size));
    EXPECT_EQ(b != nullptr, c.ok) << c.channels << " ch " << c.rate << " Hz " << c.bits << " bits " << c.size;
  }
}

TEST(SoundMixer, SamplesOfEachFormatReachBothOutputChannels) {
  // 8-bit is unsigned around 128, 16-bit signed; mono goes to both sides.
  BufferPtr u8mono = Make(1, 44100, 8, {0, 128, 255, 192});
  BufferPtr u8stereo = Make(2, 44100, 8, {0, 255, 128, 64});
  BufferPtr s16mono = Make(1, 44100, 16, Bytes16({-32768, 32767}));
  BufferPtr s16stereo = Make(2, 44100, 16, Bytes16({1000, -1000, -7, 7}));
  struct Case {
    SoundBuffer* buffer;
    std::vector<int16_t> expected;
  };
  const Case cases[] = {
      {u8mono.get(), {-32768, -32768, 0, 0, 32512, 32512, 16384, 16384}},
      {u8stereo.get(), {-32768, 32512, 0, -16384}},
      {s16mono.get(), {-32768, -32768, 32767, 32767}},
      {s16stereo.get(), {1000, -1000, -7, 7}},
  };
  for (const Case& c : cases) {
    c.buffer->Play(false);
    int frames = static_cast<int>(c.expected.size() / 2);
    // One extra frame shows that a sound played once gives silence after its data and stops
    // playing.
    std::vector<int16_t> out = Mix({c.buffer}, frames + 1);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 2 * frames), c.expected);
    EXPECT_EQ(out[2 * frames], 0);
    EXPECT_EQ(out[2 * frames + 1], 0);
    EXPECT_FALSE(c.buffer->Playing());
  }
}

TEST(SoundMixer, VolumeIsAGainOfTenToTheVolumeOver2000) {
  BufferPtr b = Make(1, 44100, 16, Bytes16(std::vector<int16_t>(64, 30000)));
  b->Play(true);
  for (int32_t volume : {0, -1, -300, -600, -1000, -4000, -9999, -10000}) {
    b->VolumeSet(volume);
    EXPECT_EQ(b->Volume(), volume);
    // At -10000 the gain is 10^-5, so 30000 falls to 0.3, within 1 of 0.
    double expected = 30000.0 * std::pow(10.0, volume / 2000.0);
    std::vector<int16_t> out = Mix({b.get()}, 8);
    for (int16_t v : out) EXPECT_NEAR(v, expected, 1.0) << volume;
  }
  // The gain of -600 is 10^-0.3, about one half.
  b->VolumeSet(-600);
  EXPECT_NEAR(Mix({b.get()}, 1)[0], 30000.0 * 0.501187, 1.0);
  // Out of range values are held at the ends of the range.
  b->VolumeSet(300);
  EXPECT_EQ(b->Volume(), 0);
  EXPECT_EQ(Mix({b.get()}, 1)[0], 30000);
  b->VolumeSet(-20000);
  EXPECT_EQ(b->Volume(), -10000);
}

TEST(SoundMixer, VoicesSumAndClampWithoutWrapping) {
  BufferPtr a = Make(1, 44100, 16, Bytes16({30000, -30000, 1000, 12000}));
  BufferPtr b = Make(1, 44100, 16, Bytes16({30000, -30000, -3000, 12000}));
  BufferPtr c = Make(1, 44100, 16, Bytes16({0, 0, 0, 12000}));
  a->Play(false);
  b->Play(false);
  c->Play(false);
  // A null slot is skipped; 30000 + 30000 clamps to 32767, 1000 - 3000 gives -2000, and 36000
  // clamps to 32767.
  std::vector<int16_t> out = Mix({a.get(), nullptr, b.get(), c.get()}, 4);
  EXPECT_EQ(out, (std::vector<int16_t>{32767, 32767, -32768, -32768, -2000, -2000, 32767, 32767}));

  // 150 voices at full scale still clamp.
  std::vector<BufferPtr> many;
  std::vector<SoundBuffer*> table;
  for (int i = 0; i < 150; ++i) {
    many.push_back(Make(1, 44100, 16, Bytes16({-32768, 32767})));
    many.back()->Play(true);
    table.push_back(many.back().get());
  }
  // The sum of 150 full-scale samples lies far outside 16 bits, yet comes out at the ends of the
  // range instead of wrapping.
  EXPECT_EQ(Mix(table, 2), (std::vector<int16_t>{-32768, -32768, 32767, 32767}));
}

TEST(SoundMixer, ResamplingKeepsTheSourceBytePositionExact) {
  // Rendered in uneven blocks, the position is always the whole source
  // frames the output clock has reached: floor(n x rate / 44100).
  const uint32_t rates[] = {100, 8000, 11025, 22050, 32000, 44100, 48000, 96000, 200000};
  const int blocks[] = {1, 2, 7, 100, 333, 512, 513, 1024, 4099, 44100};
  for (uint32_t rate : rates) {
    for (uint16_t channels : {1, 2}) {
      // Long enough never to wrap within the run.
      uint32_t frames = rate * 2;
      BufferPtr b = Make(channels, rate, 16, std::vector<uint8_t>(static_cast<size_t>(frames) * 2 * channels, 0));
      b->Play(true);
      uint64_t done = 0;
      for (int n : blocks) {
        Mix({b.get()}, n);
        done += static_cast<uint64_t>(n);
        // Example: at 8000 Hz after 110 output frames, 110 x 8000 / 44100 = 19 whole frames, which
        // is 38 bytes in mono.
        uint64_t expected = done * rate / 44100 * 2 * channels;
        ASSERT_EQ(b->PositionGet(), expected) << rate << " Hz, " << channels << " channels, after " << done;
      }
    }
  }
}

TEST(SoundMixer, ResamplingInterpolatesBetweenSourceFrames) {
  // Half the output rate: every second output frame lies halfway.
  BufferPtr b = Make(1, 22050, 16, Bytes16({0, 1000, 3000, -1000}));
  b->Play(false);
  std::vector<int16_t> out = Mix({b.get()}, 10);
  std::vector<int16_t> left;
  for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
  // The last frame of a sound played once holds its value; then silence.
  EXPECT_EQ(left, (std::vector<int16_t>{0, 500, 1000, 2000, 3000, 1000, -1000, -1000, 0, 0}));
  EXPECT_FALSE(b->Playing());
  // A sound played once returns to position 0 when it ends.
  EXPECT_EQ(b->PositionGet(), 0u);

  // Twice the output rate takes every second frame.
  BufferPtr fast = Make(1, 88200, 8, {0, 10, 20, 30, 40, 50});
  fast->Play(true);
  out = Mix({fast.get()}, 4);
  EXPECT_EQ(out[0], (0 - 128) * 256);
  EXPECT_EQ(out[2], (20 - 128) * 256);
  EXPECT_EQ(out[4], (40 - 128) * 256);
  // The fourth output frame would read source frame 6 of 6, so the looping sound takes frame 0
  // again.
  EXPECT_EQ(out[6], (0 - 128) * 256);  // wrapped
}

TEST(SoundMixer, LoopingWrapsAndPositionsStayInsideTheData) {
  // Six bytes at four bytes a frame: the partial frame is never played.
  BufferPtr b = Make(2, 44100, 16, {1, 0, 2, 0, 9, 9});
  ASSERT_TRUE(b);
  b->Play(true);
  std::vector<int16_t> out = Mix({b.get()}, 3);
  EXPECT_EQ(out, (std::vector<int16_t>{1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(b->PositionGet(), 0u);
  EXPECT_FALSE(b->PositionSet(4));
  EXPECT_FALSE(b->PositionSet(6));
  EXPECT_TRUE(b->PositionSet(3));
  // Only offsets within the whole frames are accepted: 4 and 6 are refused, while 3 is taken and
  // lands on 0, the start of its frame.
  EXPECT_EQ(b->PositionGet(), 0u);

  BufferPtr music = Make(2, 44100, 16, std::vector<uint8_t>(4000, 0));
  music->Play(true);
  EXPECT_TRUE(music->PositionSet(2400));
  Mix({music.get()}, 100);
  // 4000 bytes hold 1000 frames; starting at byte 2400 (frame 600), 100 frames reach byte 2800.
  EXPECT_EQ(music->PositionGet(), 2800u);
  Mix({music.get()}, 400);
  // 400 more frames reach frame 1100, which wraps to frame 100, byte 400, with the sound still
  // playing.
  EXPECT_EQ(music->PositionGet(), 400u);
  EXPECT_TRUE(music->Playing());
}

TEST(SoundMixer, StoppedVoicesAreNotMixedAndKeepTheirPlace) {
  BufferPtr b = Make(1, 44100, 16, Bytes16({100, 200, 300, 400}));
  b->Play(true);
  Mix({b.get()}, 2);
  b->Stop();
  EXPECT_EQ(Mix({b.get()}, 3), std::vector<int16_t>(6, 0));
  // The two frames mixed before Stop advanced the position to byte 4, and mixing while stopped
  // gives silence and leaves it there.
  EXPECT_EQ(b->PositionGet(), 4u);
  b->Play(true);
  // Playing again resumes at the third sample, 300.
  EXPECT_EQ(Mix({b.get()}, 1)[0], 300);
}

}  // namespace
