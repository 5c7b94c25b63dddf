// The animated part of a stage (stages 1, 10, 12 and 16): one object per
// fight, owned through the context's stageAnimation and deleted through this
// base when the fight ends.
#pragma once

#include <cstdint>

class StageAnimation {
 public:
  StageAnimation() = default;
  // Releases what the stage's class loaded (pictures and patterns).
  virtual ~StageAnimation() = default;
  StageAnimation(const StageAnimation&) = delete;
  StageAnimation& operator=(const StageAnimation&) = delete;

  // Once per battle frame, after the fight ticks.
  virtual void Update() = 0;
  // camX and camY are the battle's scroll; layer 0 is drawn behind the
  // characters, 1 in front of them.
  virtual void Draw(int32_t camX, int32_t camY, uint8_t layer) = 0;
};
