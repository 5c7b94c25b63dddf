// Steering the C runtime generator in tests: the seed whose first value is a
// chosen one, and the values a seed gives.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host.h"

namespace rand_seed {

constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;

// The multiplicative inverse modulo 2^32 (Newton's iteration on an odd number).
constexpr uint32_t Inverse(uint32_t a) {
  uint32_t x = a;
  for (int i = 0; i < 5; ++i) x *= 2u - a * x;
  return x;
}

// A seed after which host::Rand() first returns r (0..32767).
constexpr uint32_t SeedFor(int r) {
  const uint32_t state = static_cast<uint32_t>(r) << 16;
  return (state - kIncrement) * Inverse(kMultiplier);
}

// Seeds the generator so that its next value is r.
inline void Next(int r) { host::Srand(SeedFor(r)); }

// The first n values after Srand(seed). It reseeds the generator, so call it
// before seeding for the test itself.
inline std::vector<int> Values(uint32_t seed, int n) {
  host::Srand(seed);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(host::Rand());
  return values;
}

static_assert(Inverse(kMultiplier) * kMultiplier == 1u);

}  // namespace rand_seed
