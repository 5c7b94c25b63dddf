// WAV sounds as the game's loader walks them: a RIFF chunk of form "WAVE"
// whose first sub-chunk is the format (18 bytes: PCM tag 1, channels, rate,
// byte rate, block alignment, bits, extra size 0), then the "data" chunk.
//
// Music carries its loop in two marker chunks after the data, inside the last
// 320 bytes of the file, where the game looks for them: a "cue " chunk whose
// first cue point holds the loop start (sample frames) 16 bytes after the "c",
// and a "LIST" chunk of type "adtl" whose first entry is a labelled text
// ("ltxt") whose sample length is the loop length, 16 bytes after the "a".
// The game turns both into bytes by 4, so music is 16-bit stereo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datakit {

struct WavFormat {
  uint16_t channels = 1;        // 1 mono, 2 stereo
  uint32_t sampleRate = 22050;  // sample frames per second
  uint16_t bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)

  uint16_t BlockAlign() const { return static_cast<uint16_t>(channels * (bitsPerSample / 8)); }
};

// The format of the game's music.
constexpr WavFormat kMusicFormat{2, 22050, 16};

// In sample frames.
struct LoopPoints {
  uint32_t position = 0;  // where the loop starts
  uint32_t length = 0;    // how long it is
};

// A WAV file around PCM bytes already in the format's layout. Loop markers go
// after the data chunk. Throws std::invalid_argument for a format other than
// 8 or 16 bits with 1 or 2 channels.
std::string WavBytes(const WavFormat& format, std::string_view pcm, std::optional<LoopPoints> loop = std::nullopt);

// Samples at 16-bit scale, channels interleaved, turned into the format's PCM
// bytes (8-bit keeps the top byte, offset to unsigned).
std::string PcmBytes(const WavFormat& format, const std::vector<int16_t>& samples);

// A short synthesized tone.
enum class Waveform { Sine, Square };

struct Tone {
  Waveform waveform = Waveform::Sine;
  double frequency = 440.0;     // Hz at the start
  double endFrequency = 0.0;    // Hz at the end; 0 keeps the start frequency
  double seconds = 0.25;        // whole length
  double attack = 0.01;         // seconds of linear rise
  double release = 0.08;        // seconds of linear fall at the end
  double volume = 0.5;          // 0 .. 1 of full scale
};

// The tone as samples for the format, the same on every channel.
std::vector<int16_t> ToneSynthesize(const Tone& tone, const WavFormat& format);
// A distinct short tone per sound id (a different pitch, waveform or length
// for each id from 0 to 383), so each sound can be told apart by ear.
Tone SoundIdTone(int id);
// A whole WAV file of one tone.
std::string ToneWavBytes(const Tone& tone, const WavFormat& format);

bool WavFileWrite(const std::string& root, const std::string& relative, const WavFormat& format,
                  std::string_view pcm, std::optional<LoopPoints> loop = std::nullopt);

}  // namespace datakit
