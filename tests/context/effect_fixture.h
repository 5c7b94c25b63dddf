// A game context with an empty effect pool, and the pattern tables the
// effect tests run on.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "context/game_context.h"
#include "context/pattern_file.h"
#include "datakit/pattern_writer.h"
#include "support/temp_dir.h"

class EffectTest : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    ctx = std::make_unique<GameContext>(&graphics, nullptr, nullptr);
    // As the fight reset leaves it.
    ctx->EffectSlotsClear();
    ctx->effectNext = 0;
    ctx->effectOldest = 0;
    ctx->effectBursts = 1;
    ctx->roundNumber = 1;
  }

  // Effect types 0 to count - 1, each with `frames` frames of `duration`;
  // the sequences named in `special` get those durations instead.
  static std::vector<datakit::PatternData> Patterns(int count, int frames, int duration,
                                                    const std::map<int, std::vector<int32_t>>& special = {}) {
    std::vector<datakit::PatternData> out;
    for (int type = 0; type < count; ++type) {
      auto it = special.find(type);
      // The stored id is not what counts: effects go by position in the file.
      out.push_back(datakit::PatternSequence(
          900 + type, it != special.end() ? it->second : std::vector<int32_t>(static_cast<size_t>(frames), duration)));
    }
    return out;
  }
  void PatternsSet(const std::vector<datakit::PatternData>& patterns) {
    PatternParse(datakit::PatternFileBytes(patterns), PatternLayout::SpritesOnly, ctx->effectPatterns, nullptr);
  }

  static EffectDesc Desc(uint16_t type, double x = 0.0, double y = 0.0) {
    EffectDesc desc;
    desc.action = type;
    desc.x = x;
    desc.y = y;
    return desc;
  }

  // Live slots from effectOldest up to effectNext, in walk order.
  std::vector<int> Walk() const {
    std::vector<int> out;
    for (int i = ctx->effectOldest; i != ctx->effectNext; i = (i + 1) % kEffectSlotCount) {
      if (ctx->effectActive[i]) out.push_back(i);
    }
    return out;
  }

  Graphics graphics;
  std::unique_ptr<GameContext> ctx;
};
