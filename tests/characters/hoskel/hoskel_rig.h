// The class rig (class_rig.h) for hoskel: two hoskel characters on the tick
// driver, over small data with three ticks a frame (the frames its code
// waits in as long as its profile says), or over its placeholder data.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/hoskel/character_hoskel.h"
#include "support/class_rig.h"

class HoskelRig : public ClassRig<CharacterHoskel, kHoskelProfile> {
 protected:
  // Player 1 put into `id` at (x, y) facing `facing` at power level
  // `level`, the opponent far off on the side it faces; gauges at rest, the
  // requests cleared, ticks counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1, int32_t level = 3) {
    ClassRigBase::Start(id, x, y, facing);
    CharacterHoskel& c = P1();
    FieldsClear(c.upperEscortX, c.lowerEscortX, c.upperEscortY, c.lowerEscortY);
    c.powerLevel = level;
    c.stickX = c.stickY = 0;
    c.voiceRequest = c.soundEffectRequest = kRequestNone;
  }
};
