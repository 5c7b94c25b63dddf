// The class rig (class_rig.h) for welta: two welta characters on the tick
// driver, over small data with three ticks a frame (the frames its code
// waits in as long as its profile says), or over its placeholder data.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/welta/character_welta.h"
#include "support/class_rig.h"

class WeltaRig : public ClassRig<CharacterWelta, kWeltaProfile> {
 protected:
  // Player 1's input bytes, screen directions.
  static constexpr uint8_t kRightKey = 0x01;
  static constexpr uint8_t kLeftKey = 0x02;
  static constexpr uint8_t kDownKey = 0x04;
  static constexpr uint8_t kUpKey = 0x08;

  // Player 1 put into `id` at (x, y) facing `facing`, its computer timers
  // at rest, the opponent on the side it faces near enough for either to
  // move freely; gauges at rest, the screen and the requests cleared, ticks
  // counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1) {
    ClassRigBase::Start(id, x, y, facing);
    P1().cpuHurtCooldown = 0;
    P1().cpuAirPause = 0;
    P1().stickX = P1().stickY = 0;
    P2().x = x + 160 * facing;
  }
};
