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
  ByteWriter& U16(uint16_t value) { return U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8)); }
  ByteWriter& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
  ByteWriter& U32(uint32_t value) { return U16(static_cast<uint16_t>(value)).U16(static_cast<uint16_t>(value >> 16)); }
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
