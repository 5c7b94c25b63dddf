// Builds little-endian byte strings for the data files tests write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Each call appends to one string and returns the writer, so calls chain. Wider values go low byte
// first: U32(0x01020304) appends 04 03 02 01. Signed values are cast to unsigned, which writes
// their two's-complement bytes.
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

  const std::string& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};
