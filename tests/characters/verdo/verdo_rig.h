// The class rig (class_rig.h) for verdo: two verdo characters on the tick
// driver, over small data with three ticks a frame, or over verdo's
// placeholder data.
#pragma once

#include <cstdint>

#include "characters/verdo/character_verdo.h"
#include "support/class_rig.h"

class VerdoRig : public ClassRig<CharacterVerdo, kVerdoProfile> {
 protected:
  // Player 1 put into `id` at (x, y) facing `facing` with that velocity,
  // the opponent far off on the side it faces; gauges at rest, the screen
  // and the requests cleared, ticks counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1, double vx = 0, double vy = 0,
             double ay = 0) {
    StartMoving(id, x, y, facing, vx, vy, ay);
  }
};
