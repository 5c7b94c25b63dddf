// Quenda's tests on the class rig: two quenda characters over small data
// written for the tests, with every sequence quenda's code addresses given
// frame counts and durations a test can count on, and the helpers quenda's
// tests keep asking for beside the rig's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/quenda/character_quenda.h"
#include "support/class_rig.h"

namespace quenda_test {

using Sequences = SequenceDurations;

// The shared states and every sequence of quenda's own, long enough for
// what its code does (one file frame, three ticks, a frame unless a move
// needs more).
Sequences QuendaSequences();

class QuendaRig : public ClassRig<CharacterQuenda, kQuendaProfile> {
 protected:
  void SetUp() override;

  // Loaded fighters on these sequences (else made without data).
  bool withData = true;
  Sequences sequences = QuendaSequences();
  // Both fighters made and loaded afresh, as SetUp left them.
  void Reset() { Fighters(sequences); }

  CharacterQuenda& Q(int side) { return Fighter(side); }

  // The rig's start with heat to spend and no shot or companion out.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
};

}  // namespace quenda_test
