// A digest of the state that decides a fight: two runs of the same fight
// (a recording and its playback, the same seed twice) must give the same
// digest after every tick. Links, loaded data, records and what only the
// drawing reads (afterimages, tints, shown gauges, draw layers) stay out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class CharacterBase;

// Mixes each value added into the digest, whole: cheap enough to run after
// every tick of a long fight.
class FightStateHasher {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= sizeof(uint64_t));
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    Mix(bits);
  }
  // An array by its bytes, eight at a time.
  template <class T, size_t N>
  void Add(const T (&values)[N]) {
    static_assert(std::is_arithmetic_v<T>);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(values);
    size_t left = sizeof values;
    for (; left >= sizeof(uint64_t); left -= sizeof(uint64_t), bytes += sizeof(uint64_t)) {
      uint64_t bits;
      std::memcpy(&bits, bytes, sizeof bits);
      Mix(bits);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, bytes, left);
    Mix(rest);
  }
  // Several fields, each as Add takes it, in the order given.
  template <class First, class Second, class... Rest>
  void Add(const First& first, const Second& second, const Rest&... rest) {
    Add(first);
    Add(second);
    (Add(rest), ...);
  }
  uint64_t Value() const { return hash_; }

 private:
  void Mix(uint64_t bits) {
    hash_ = (hash_ ^ bits) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
  }

  uint64_t hash_ = 14695981039346656037ull;
};

// The fields every character has that decide a fight, its live sub-objects
// included.
void FightStateAddBase(FightStateHasher& hasher, const CharacterBase& character);

// Those, then the class's own (CharacterBase::FightStateAdd).
uint64_t FightStateHash(const CharacterBase& character);
