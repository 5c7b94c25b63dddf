// Builds little-endian byte strings for the data files the kit writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace datakit {

class ByteWriter {
 public:
  ByteWriter& U8(uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
  }
  // A whole value in one append: the sets are written a value at a time,
  // also in unoptimised builds.
  ByteWriter& U16(uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    bytes_.append(bytes, 2);
    return *this;
  }
  ByteWriter& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
  ByteWriter& U32(uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
    bytes_.append(bytes, 4);
    return *this;
  }
  ByteWriter& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
  ByteWriter& Bytes(std::string_view bytes) {
    bytes_.append(bytes);
    return *this;
  }
  ByteWriter& Fill(size_t count, uint8_t value) {
    bytes_.append(count, static_cast<char>(value));
    return *this;
  }
  // Overwrites four bytes already written (a chunk size known only later).
  void PatchU32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
  }

  const std::string& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

}  // namespace datakit
