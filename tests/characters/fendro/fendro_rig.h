// The class rig (class_rig.h) for fendro: two fendro characters on the
// tick driver, over small data with three ticks a frame, or over fendro's
// placeholder data.
#pragma once

#include <cstdint>

#include "characters/fendro/character_fendro.h"
#include "support/class_rig.h"

class FendroRig : public ClassRig<CharacterFendro, kFendroProfile> {
 protected:
  // Player 1 put into `id` at (x, y) facing `facing` with that velocity,
  // the opponent far off on the side it faces; gauges, fendro's own fields
  // and the requests at rest, ticks counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1, double vx = 0, double vy = 0,
             double ay = 0) {
    StartMoving(id, x, y, facing, vx, vy, ay);
    CharacterFendro& c = P1();
    FieldsClear(c.cutSceneStage, c.cutSceneCue, c.objectLink, c.volleyHit, c.flightTime);
  }
};
