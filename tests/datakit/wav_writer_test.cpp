#include "datakit/wav_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace datakit;

uint32_t U32At(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]) | (static_cast<uint8_t>(b[i + 1]) << 8) |
         (static_cast<uint8_t>(b[i + 2]) << 16) | (static_cast<uint32_t>(static_cast<uint8_t>(b[i + 3])) << 24);
}
uint16_t U16At(std::string_view b, size_t i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | (static_cast<uint8_t>(b[i + 1]) << 8));
}

// What the game's loader takes from a file: the RIFF "WAVE" chunk, the first
// sub-chunk read as 18 bytes of format whatever its name, then the "data"
// chunk searched for among the chunks after it.
struct Walked {
  bool ok = false;
  uint16_t tag = 0, channels = 0, align = 0, bits = 0, extra = 0;
  uint32_t rate = 0, byteRate = 0;
  std::string data;
  std::vector<std::string> chunks;  // every chunk id after the format, in order
  size_t end = 0;                   // where the chunk walk stopped
};

Walked Walk(std::string_view f) {
  Walked w;
  if (f.size() < 12 || f.substr(0, 4) != "RIFF" || f.substr(8, 4) != "WAVE") return w;
  size_t riffEnd = 8 + U32At(f, 4);
  if (riffEnd > f.size()) return w;
  size_t pos = 12;
  uint32_t fmtSize = U32At(f, pos + 4);
  if (fmtSize < 18) return w;
  size_t fmt = pos + 8;
  w.tag = U16At(f, fmt);
  w.channels = U16At(f, fmt + 2);
  w.rate = U32At(f, fmt + 4);
  w.byteRate = U32At(f, fmt + 8);
  w.align = U16At(f, fmt + 12);
  w.bits = U16At(f, fmt + 14);
  w.extra = U16At(f, fmt + 16);
  pos = fmt + fmtSize + (fmtSize & 1);
  bool found = false;
  while (pos + 8 <= riffEnd) {
    std::string id(f.substr(pos, 4));
    uint32_t size = U32At(f, pos + 4);
    if (pos + 8 + size > riffEnd) return w;
    w.chunks.push_back(id);
    if (id == "data" && !found) {
      w.data = std::string(f.substr(pos + 8, size));
      found = true;
    }
    pos += 8 + size + (size & 1);
  }
  w.end = pos;
  w.ok = found;
  return w;
}

// The game's scan of the file's last 320 bytes: at every position where a
// 32-bit value still fits 16 bytes further on, "cue" gives the position and
// otherwise "adtl" the length, each 16 bytes after its first letter; a later
// match replaces an earlier one. Then both must be found and not 0.
struct Scanned {
  int32_t loopLength = 0;
  int32_t loopEnd = 0;
  uint32_t position = 0;
  uint32_t length = 0;
};

Scanned Scan(std::string_view file) {
  std::string_view tail = file.size() > 320 ? file.substr(file.size() - 320) : file;
  std::optional<uint32_t> position, length;
  for (size_t i = 0; i + 20 <= tail.size(); ++i) {
    if (tail.substr(i, 3) == "cue") {
      position = U32At(tail, i + 16);
    } else if (tail.substr(i, 4) == "adtl") {
      length = U32At(tail, i + 16);
    }
  }
  Scanned s;
  if (position && length && *position != 0 && *length != 0) {
    s.position = *position;
    s.length = *length;
    s.loopLength = static_cast<int32_t>(4 * *length);
    s.loopEnd = static_cast<int32_t>(4 * (*position + *length));
  }
  return s;
}

std::string Pcm(size_t n, uint8_t seed) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 37 + seed) & 0xFF);
  return s;
}

TEST(WavWriter, FormatAndDataAsTheLoaderReadsThem) {
  struct Case {
    WavFormat format;
    size_t bytes;
  };
  const Case cases[] = {
      {{1, 11025, 8}, 101},  // odd: a pad byte follows the data
      {{1, 44100, 16}, 200},
      {{2, 22050, 8}, 64},
      {{2, 22050, 16}, 4000},
      {{2, 22050, 16}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format.channels << "ch " << c.format.bitsPerSample << "bit "
                                    << c.bytes << " bytes");
    std::string pcm = Pcm(c.bytes, 3);
    std::string file = WavBytes(c.format, pcm);
    EXPECT_EQ(U32At(file, 4), file.size() - 8);
    EXPECT_EQ(file.substr(12, 4), "fmt ");  // the format must be the first sub-chunk
    Walked w = Walk(file);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.tag, 1);
    EXPECT_EQ(w.channels, c.format.channels);
    EXPECT_EQ(w.rate, c.format.sampleRate);
    EXPECT_EQ(w.align, c.format.channels * c.format.bitsPerSample / 8);
    EXPECT_EQ(w.byteRate, c.format.sampleRate * w.align);
    EXPECT_EQ(w.bits, c.format.bitsPerSample);
    EXPECT_EQ(w.extra, 0);
    EXPECT_EQ(w.data, pcm);
    EXPECT_EQ(w.end, file.size());
    EXPECT_EQ(file.size() % 2, 0u);
    Scanned s = Scan(file);
    EXPECT_EQ(s.loopEnd, 0);
  }
}

TEST(WavWriter, LoopMarkersAreFoundByTheTailScan) {
  struct Case {
    size_t frames;
    LoopPoints loop;
  };
  const Case cases[] = {
      {20000, {1000, 5000}},
      {10, {1, 8}},                    // the whole file shorter than 320 bytes
      {100000, {44100, 55900}},
      {70000, {0x01020304, 0x0A0B0C0D}},  // every byte of the values matters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    std::string pcm = Pcm(c.frames * 4, 1);
    std::string file = WavBytes(kMusicFormat, pcm, c.loop);
    Walked w = Walk(file);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.data, pcm);
    EXPECT_EQ(w.chunks, (std::vector<std::string>{"data", "cue ", "LIST"}));
    EXPECT_EQ(w.end, file.size());
    Scanned s = Scan(file);
    EXPECT_EQ(s.position, c.loop.position);
    EXPECT_EQ(s.length, c.loop.length);
  }
}

TEST(WavWriter, MarkersWinOverLookAlikesInTheSound) {
  // Sound data ending in the marker names: the real markers come later.
  std::string pcm = Pcm(4000, 0) + "cue" + std::string(17, 'x') + "adtl" + std::string(16, 'y');
  std::string file = WavBytes(kMusicFormat, pcm, LoopPoints{1000, 5000});
  Scanned s = Scan(file);
  EXPECT_EQ(s.position, 1000u);
  EXPECT_EQ(s.length, 5000u);
  EXPECT_EQ(s.loopLength, 20000);
  EXPECT_EQ(s.loopEnd, 24000);
}

TEST(WavWriter, PcmConversionAndRefusedFormats) {
  std::vector<int16_t> samples = {-32768, -1, 0, 255, 256, 32767};
  EXPECT_EQ(PcmBytes({1, 8000, 8}, samples), std::string("\x00\x7F\x80\x80\x81\xFF", 6));
  EXPECT_EQ(PcmBytes({1, 8000, 16}, {-2, 0x1234}), std::string("\xFE\xFF\x34\x12", 4));
  EXPECT_THROW(WavBytes({1, 8000, 12}, ""), std::invalid_argument);
  EXPECT_THROW(WavBytes({3, 8000, 16}, ""), std::invalid_argument);
  EXPECT_THROW(WavBytes({0, 8000, 16}, ""), std::invalid_argument);
}

TEST(ToneSynth, LengthChannelsEnvelopeAndPitch) {
  Tone tone;
  tone.frequency = 500;
  tone.seconds = 0.2;
  tone.attack = 0.01;
  tone.release = 0.05;
  tone.volume = 0.5;
  WavFormat stereo{2, 20000, 16};
  std::vector<int16_t> s = ToneSynthesize(tone, stereo);
  ASSERT_EQ(s.size(), 2u * 4000);
  int crossings = 0;
  int peak = 0;
  for (size_t i = 0; i < 4000; ++i) {
    EXPECT_EQ(s[2 * i], s[2 * i + 1]);
    peak = std::max(peak, std::abs(static_cast<int>(s[2 * i])));
    if (i > 0 && (s[2 * i - 2] < 0) != (s[2 * i] < 0)) ++crossings;
  }
  EXPECT_EQ(s[0], 0);                        // silent start: no click
  EXPECT_LE(std::abs(s[2 * 3999]), 200);      // faded out at the end
  EXPECT_LE(peak, 16384);
  EXPECT_GE(peak, 16000);
  EXPECT_NEAR(crossings, 2 * 500 * 0.2, 4);  // two zero crossings a cycle
  EXPECT_EQ(ToneSynthesize(tone, stereo), s);  // the same every time

  tone.waveform = Waveform::Square;
  std::vector<int16_t> sq = ToneSynthesize(tone, {1, 20000, 8});
  // Past the attack and before the release only the two levels remain.
  for (size_t i = 400; i < 2900; ++i) EXPECT_EQ(std::abs(sq[i]), 16383) << i;
}

TEST(ToneSynth, EverySoundIdSoundsDifferent) {
  WavFormat format{1, 11025, 8};
  std::set<std::string> seen;
  for (int id = 0; id < 200; ++id) {
    Walked w = Walk(ToneWavBytes(SoundIdTone(id), format));
    ASSERT_TRUE(w.ok);
    std::string pcm = w.data;
    EXPECT_EQ(pcm, PcmBytes(format, ToneSynthesize(SoundIdTone(id), format)));
    EXPECT_FALSE(pcm.empty());
    EXPECT_TRUE(seen.insert(pcm).second) << id;
  }
}

}  // namespace
