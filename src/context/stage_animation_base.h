// The animated part of a stage as the context holds it: the battle set-up
// makes one for the stages that have it, the battle steps and draws it, and
// the context owns it so that whoever ends the fight can let it go.
#pragma once

#include <cstdint>

class StageAnimationBase {
 public:
  StageAnimationBase() = default;
  virtual ~StageAnimationBase() = default;
  StageAnimationBase(const StageAnimationBase&) = delete;
  StageAnimationBase& operator=(const StageAnimationBase&) = delete;

  // Once per battle frame, after the fight ticks.
  virtual void Update() = 0;
  // camX and camY are the battle's scroll; layer 0 is drawn behind the
  // characters, 1 in front of them.
  virtual void Draw(int32_t camX, int32_t camY, uint8_t layer) = 0;
};
