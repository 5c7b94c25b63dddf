#include "datakit/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "datakit/byte_writer.h"
#include "datakit/data_folder.h"

namespace datakit {
namespace {

constexpr uint16_t kPcmTag = 1;
// No letters of the marker names may appear here: the game takes the last
// match of each in the file's tail.
constexpr std::string_view kLoopLabel = "loop";

void FormatCheck(const WavFormat& format) {
  if ((format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.channels < 1 || format.channels > 2) {
    throw std::invalid_argument("WAV format must be 8 or 16 bits, mono or stereo");
  }
}

// A chunk with its size and the pad byte that keeps the next chunk on an even
// offset.
void ChunkWrite(ByteWriter& out, std::string_view id, std::string_view body) {
  out.Bytes(id).U32(static_cast<uint32_t>(body.size())).Bytes(body);
  if (body.size() % 2 != 0) out.U8(0);
}

std::string CueChunkBody(uint32_t position) {
  ByteWriter cue;
  cue.U32(1);               // one cue point
  cue.U32(1);               // its name
  cue.U32(position);        // its position in sample frames
  cue.Bytes("data");        // the chunk it points into
  cue.U32(0).U32(0);        // chunk start, block start
  cue.U32(position);        // sample offset
  return cue.bytes();
}

std::string AdtlChunkBody(uint32_t length) {
  ByteWriter text;
  text.U32(1);              // the cue point it labels
  text.U32(length);         // sample length of the region
  text.Bytes("rgn ");       // purpose
  text.U16(0).U16(0).U16(0).U16(0);  // country, language, dialect, code page
  text.Bytes(kLoopLabel).U8(0);
  ByteWriter list;
  list.Bytes("adtl");
  ChunkWrite(list, "ltxt", text.bytes());
  return list.bytes();
}

}  // namespace

std::string WavBytes(const WavFormat& format, std::string_view pcm, std::optional<LoopPoints> loop) {
  FormatCheck(format);
  ByteWriter fmt;
  uint16_t align = format.BlockAlign();
  fmt.U16(kPcmTag).U16(format.channels).U32(format.sampleRate).U32(format.sampleRate * align);
  fmt.U16(align).U16(format.bitsPerSample).U16(0);

  ByteWriter body;
  body.Bytes("WAVE");
  ChunkWrite(body, "fmt ", fmt.bytes());
  ChunkWrite(body, "data", pcm);
  if (loop) {
    ChunkWrite(body, "cue ", CueChunkBody(loop->position));
    ChunkWrite(body, "LIST", AdtlChunkBody(loop->length));
  }
  ByteWriter out;
  ChunkWrite(out, "RIFF", body.bytes());
  return out.bytes();
}

std::string PcmBytes(const WavFormat& format, const std::vector<int16_t>& samples) {
  FormatCheck(format);
  ByteWriter out;
  for (int16_t s : samples) {
    if (format.bitsPerSample == 8) {
      out.U8(static_cast<uint8_t>((s >> 8) + 128));
    } else {
      out.I16(s);
    }
  }
  return out.bytes();
}

std::vector<int16_t> ToneSynthesize(const Tone& tone, const WavFormat& format) {
  FormatCheck(format);
  const double rate = format.sampleRate > 0 ? format.sampleRate : 1;
  const long frames = tone.seconds > 0 ? static_cast<long>(tone.seconds * rate) : 0;
  const double endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  const double volume = tone.volume < 0 ? 0 : (tone.volume > 1 ? 1 : tone.volume);
  std::vector<int16_t> samples;
  samples.reserve(static_cast<size_t>(frames) * format.channels);
  double phase = 0;  // in cycles, 0 .. 1
  for (long i = 0; i < frames; ++i) {
    double t = i / rate;
    double progress = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0;
    double frequency = tone.frequency + (endFrequency - tone.frequency) * progress;
    double level = 1;
    if (tone.attack > 0 && t < tone.attack) level = t / tone.attack;
    double untilEnd = (frames - i) / rate;
    if (tone.release > 0 && untilEnd < tone.release) level = std::min(level, untilEnd / tone.release);
    double wave = tone.waveform == Waveform::Sine ? std::sin(2 * std::numbers::pi * phase) : (phase < 0.5 ? 1.0 : -1.0);
    auto value = static_cast<int16_t>(wave * level * volume * 32767.0);
    for (uint16_t c = 0; c < format.channels; ++c) samples.push_back(value);
    phase += frequency / rate;
    phase -= std::floor(phase);
  }
  return samples;
}

Tone SoundIdTone(int id) {
  // 48 semitones from A3, then the other waveform, then longer tones.
  int n = id < 0 ? -id : id;
  Tone tone;
  int semitone = n % 48;
  tone.frequency = 220.0 * std::pow(2.0, semitone / 12.0);
  tone.waveform = (n / 48) % 2 == 0 ? Waveform::Sine : Waveform::Square;
  tone.seconds = 0.15 + 0.1 * ((n / 96) % 4);
  // A slide up on odd ids makes neighbours differ in shape as well as pitch.
  tone.endFrequency = n % 2 != 0 ? tone.frequency * 1.5 : 0.0;
  tone.volume = tone.waveform == Waveform::Square ? 0.25 : 0.5;
  return tone;
}

std::string ToneWavBytes(const Tone& tone, const WavFormat& format) {
  return WavBytes(format, PcmBytes(format, ToneSynthesize(tone, format)));
}

bool WavFileWrite(const std::string& root, const std::string& relative, const WavFormat& format,
                  std::string_view pcm, std::optional<LoopPoints> loop) {
  return DataFileWrite(root, relative, WavBytes(format, pcm, loop));
}

}  // namespace datakit
