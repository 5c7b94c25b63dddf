// Writes pattern files (.pat) from tables, so each test (and the placeholder
// data) builds the animation and collision data it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/frame_types.h"

namespace datakit {

// One frame with the values as the file stores them (before any scaling or
// narrowing). The boxes are named as in memory; the writer puts them in the
// file's order.
struct PatternFrameData {
  int32_t duration = 0;
  int32_t picture = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t anchorX = 0;
  int32_t anchorY = 0;
  int32_t damage = 0;
  int32_t attackFlags = 0;
  int32_t airReaction = 0;
  int32_t flags = 0;
  int32_t juggleWindow = 0;
  int32_t guardDamage = 0;
  int32_t powerGainHit = 0;
  int32_t powerGainGuard = 0;
  int16_t knockbackY = 0;  // hundredths
  int16_t knockbackX = 0;  // hundredths, the opposite sign of the loaded value
  uint16_t hitSound = 0;
  uint16_t sparkType = 0;
  int32_t attackerHitStop = 0;
  int32_t defenderHitStop = 0;
  int32_t prorationFactor = 0;
  int32_t hitReaction = 0;
  Box hurtBoxes[5];
  Box attackBoxes[4];
  Box pushBox;
};

struct PatternData {
  int32_t id = 0;
  int32_t rank = 0;
  int32_t cancelLevel = 0;
  std::vector<PatternFrameData> frames;
  // The stored frame count when it must differ from frames.size().
  std::optional<int32_t> frameCount;
};

// A frame showing `picture` for `duration`, with nothing else set.
PatternFrameData PatternFrame(int32_t duration, int32_t picture);
// A sequence of frames with the given durations (pictures 0, 1, 2 ...).
PatternData PatternSequence(int32_t id, std::vector<int32_t> durations);

// The 240 bytes of one frame.
std::string PatternFrameBytes(const PatternFrameData& frame);
// A whole file; count replaces the stored pattern count when given.
std::string PatternFileBytes(const std::vector<PatternData>& patterns, std::optional<int32_t> count = std::nullopt);
// Writes the file below a data folder; false when it cannot.
bool PatternFileWrite(const std::string& root, const std::string& relative, const std::vector<PatternData>& patterns,
                      std::optional<int32_t> count = std::nullopt);

}  // namespace datakit
