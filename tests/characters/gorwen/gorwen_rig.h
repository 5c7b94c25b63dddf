// The class rig (class_rig.h) for gorwen: two gorwen characters on the tick
// driver, over small data with three ticks a frame (the frames its code
// waits in as long as its profile says), or over its placeholder data.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/gorwen/character_gorwen.h"
#include "support/class_rig.h"

class GorwenRig : public ClassRig<CharacterGorwen, kGorwenProfile> {
 protected:
  // Player 1 put into `id` at (x, y) facing `facing`, its projectile flag
  // down, the opponent on the side it faces near enough for either to move
  // freely; gauges at rest, the screen and the requests cleared, ticks
  // counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1) {
    ClassRigBase::Start(id, x, y, facing);
    P1().projectileOut = 0;
    P1().stickX = P1().stickY = 0;
    P2().x = x + 160 * facing;
  }
};
