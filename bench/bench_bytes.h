// Little-endian words for the pattern files the benchmarks build.
#pragma once

#include <cstdint>
#include <string>

inline void PutI32(std::string& out, int32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
}
