// A digest of the state that decides a fight: two runs of the same fight
// (a recording and its playback, the same seed twice) must give the same
// digest after every tick. Links, loaded data, records and what only the
// drawing reads stay out of a class's part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class CharacterBase;

// FNV-1a over the bytes of the values added, in order.
class FightStateHasher {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) {
      hash_ ^= b;
      hash_ *= 1099511628211ull;
    }
  }
  template <class T, size_t N>
  void Add(const T (&values)[N]) {
    for (const T& v : values) Add(v);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// The fields every character has that decide a fight, its live sub-objects
// included.
void FightStateAddBase(FightStateHasher& hasher, const CharacterBase& character);

// Those, then the class's own (CharacterBase::FightStateAdd).
uint64_t FightStateHash(const CharacterBase& character);
