// Lunket's tests on the class rig: two lunket characters over small data
// written for the tests, every sequence lunket's code addresses as long as
// its profile asks and one file frame (three ticks) a frame, and the helpers
// lunket's tests keep asking for beside the rig's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "characters/lunket/character_lunket.h"
#include "support/class_rig.h"

namespace lunket_test {

// The shared states and every sequence of lunket's own.
SequenceDurations LunketSequences();

class LunketRig : public ClassRig<CharacterLunket, kLunketProfile> {
 protected:
  void SetUp() override;

  // Loaded fighters on these sequences (else made without data).
  bool withData = true;
  SequenceDurations sequences = LunketSequences();
  void Reset() { Fighters(sequences); }

  CharacterLunket& L(int side) { return Fighter(side); }

  // The rig's start with lunket's own fields cleared, then player 1 at
  // aura `level` (level 3 with its whole time).
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1, int level = 0);
  // Ticks of player 1 with these buttons newly pressed on the first and
  // the stick held, as the input step leaves them for the selection.
  void Press(uint8_t buttons, int8_t stickX, int8_t stickY);
};

}  // namespace lunket_test
