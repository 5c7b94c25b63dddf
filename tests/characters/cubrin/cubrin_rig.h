// The class rig (class_rig.h) for cubrin: two cubrin characters on the tick
// driver, over small data with three ticks a frame (the frames its code
// waits in as long as its profile says), or over its placeholder data.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/cubrin/character_cubrin.h"
#include "support/class_rig.h"

class CubrinRig : public ClassRig<CharacterCubrin, kCubrinProfile> {
 protected:
  // Player 1 put into `id` at (x, y) facing `facing`, its own fields at
  // rest (the companion stays where it is), the opponent on the side it
  // faces; gauges at rest, the screen and the requests cleared, ticks
  // counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1) {
    ClassRigBase::Start(id, x, y, facing);
    CharacterCubrin& c = P1();
    c.companionBusy = c.sparkCount = c.launchCue = 0;
    c.curseTick = c.curseTime = c.curseLevel = c.stockCount = 0;
    c.airTrapOutA = c.airTrapOutB = c.airTrapOutC = 0;
    c.groundTrapOutA = c.groundTrapOutB = c.groundTrapOutC = 0;
    c.secretHidden = c.secretMusicFaded = 0;
    c.stickX = c.stickY = 0;
    P2().x = x + 160 * facing;
  }
  // Frame `frame` of player 1's sequence `id` lasts `ticks` ticks: a frame
  // the code waits in, as long as the content makes it.
  void FrameTicks(uint16_t id, uint16_t frame, uint16_t ticks) {
    P1().spriteTable->Find(id)->frames[frame].duration = ticks;
  }
};
