// Numbers and small helpers the shared bodies of several files use; not for
// class code.
#pragma once

#include <cmath>
#include <cstdint>

#include "character/character_base.h"

namespace common_detail {

// Away from both walls a reaction hands no speed to its attacker.
inline constexpr double kWallMargin = 20;
inline constexpr double kStageEdge = 639;

// Per-tick heat lost in maxMode by the reactions.
inline constexpr double kGroundReactionDrain = 0.6;
inline constexpr double kAirReactionDrain = 0.8;
inline constexpr double kCarriedDrain = 1.5;
inline constexpr int16_t kCarriedPower = 3;  // every tick of 68 and 69

// A walk over the ring re-reads its end, so sub-objects spawned during it
// are updated in it too. Class code that spawned on every update would
// chase the end for ever; no real walk comes near this many steps.
inline constexpr int kObjectWalkLimit = 4 * kSubObjectCount;

// Whole pixels, toward zero.
inline double Whole(double v) { return std::trunc(v); }

// trunc(v) held inside the i32 range.
inline int32_t TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace common_detail
