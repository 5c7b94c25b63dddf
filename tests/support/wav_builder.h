// Hand-made RIFF/WAV files for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wav {

inline std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

inline std::string Le32(uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                     static_cast<char>(v >> 24)};
}

// A chunk with its header; an odd body gets its pad byte.
inline std::string Chunk(const std::string& id, const std::string& body) {
  std::string out = id + Le32(static_cast<uint32_t>(body.size())) + body;
  if (body.size() % 2) out += '\0';
  return out;
}

// A chunk header claiming `size` bytes, followed by whatever body is given.
inline std::string ChunkClaiming(const std::string& id, uint32_t size, const std::string& body) {
  return id + Le32(size) + body;
}

inline std::string Riff(const std::string& body, const std::string& form = "WAVE") {
  return "RIFF" + Le32(static_cast<uint32_t>(4 + body.size())) + form + body;
}

// The 16 bytes of a format chunk (18 with the extra-size word).
inline std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits,
                       bool withExtra = false) {
  std::string out = Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * blockAlign) + Le16(blockAlign) + Le16(bits);
  if (withExtra) out += Le16(0);
  return out;
}

inline std::string Pcm16(const std::vector<int16_t>& samples) {
  std::string out;
  for (int16_t s : samples) out += Le16(static_cast<uint16_t>(s));
  return out;
}

inline std::string Pcm8(const std::vector<uint8_t>& samples) { return std::string(samples.begin(), samples.end()); }

// A plain PCM file.
inline std::string Wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& pcm) {
  uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  return Riff(Chunk("fmt ", Fmt(1, channels, rate, align, bits)) + Chunk("data", pcm));
}

// The loop markers of a music file: a cue point at `position` and a labelled
// region of `length` sample frames.
inline std::string CueChunk(uint32_t position) {
  return Chunk("cue ", Le32(1) + Le32(1) + Le32(position) + "data" + Le32(0) + Le32(0) + Le32(position));
}

inline std::string AdtlChunk(uint32_t length) {
  return Chunk("LIST", "adtl" + Chunk("ltxt", Le32(1) + Le32(length) + "rgn " + Le16(0) + Le16(0) + Le16(0) + Le16(0)));
}

}  // namespace wav
