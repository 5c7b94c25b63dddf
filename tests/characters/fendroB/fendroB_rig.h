// The class rig (class_rig.h) for fendroB: two fendroB characters on the
// tick driver, over small data with three ticks a frame (the frames its
// code waits in as long as its profile says), or over its placeholder data.
#pragma once

#include <cstdint>

#include "characters/fendroB/character_fendroB.h"
#include "support/class_rig.h"

class FendroBRig : public ClassRig<CharacterFendroB, kFendroBProfile> {
 protected:
  using F = CharacterFendroB;

  // Player 1 put into `id` at (x, y) facing `facing` with that velocity,
  // the opponent far off on the side it faces; gauges, fendroB's own fields,
  // the stick and the requests at rest, ticks counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1, double vx = 0, double vy = 0,
             double ay = 0) {
    StartMoving(id, x, y, facing, vx, vy, ay);
    CharacterFendroB& c = P1();
    FieldsClear(c.catchState, c.strikeSignal, c.grabFacing, c.levitating, c.levitateTick);
  }
  // Player 1 hovering at frame 7, levitating, at height y, its air action
  // spent as the hover's start spends it.
  void Hovering(double y = -100) {
    Start(F::kHover, 240, y);
    P1().frame = F::kHoverFrame;
    P1().levitating = 1;
    P1().airActions = 1;
  }
};
