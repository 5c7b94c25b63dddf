// A little-endian reader over bytes already in memory. Every read checks
// what is left: a read that does not fit fails, takes nothing and leaves the
// position where it was, so data from a file can never be read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}
  explicit ByteReader(std::string_view bytes)
      : ByteReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) {}

  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  bool Has(size_t count) const { return count <= Remaining(); }

  bool Skip(size_t count) {
    if (!Has(count)) return false;
    pos_ += count;
    return true;
  }

  bool ReadU8(uint8_t& out) {
    if (!Has(1)) return false;
    out = data_[pos_++];
    return true;
  }

  bool ReadU16(uint16_t& out) {
    if (!Has(2)) return false;
    out = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return true;
  }

  bool ReadI16(int16_t& out) {
    uint16_t value;
    if (!ReadU16(value)) return false;
    out = static_cast<int16_t>(value);
    return true;
  }

  bool ReadU32(uint32_t& out) {
    if (!Has(4)) return false;
    out = uint32_t{data_[pos_]} | (uint32_t{data_[pos_ + 1]} << 8) | (uint32_t{data_[pos_ + 2]} << 16) |
          (uint32_t{data_[pos_ + 3]} << 24);
    pos_ += 4;
    return true;
  }

  bool ReadI32(int32_t& out) {
    uint32_t value;
    if (!ReadU32(value)) return false;
    out = static_cast<int32_t>(value);
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
