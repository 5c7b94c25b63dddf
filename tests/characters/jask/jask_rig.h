// Jask's tests on the class rig: two jask characters over small data
// written for the tests, every sequence jask's code addresses as long as its
// profile asks and one file frame (three ticks) a frame, and the helpers
// jask's tests keep asking for beside the rig's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "characters/jask/character_jask.h"
#include "support/class_rig.h"

namespace jask_test {

// The shared states and every sequence of jask's own.
SequenceDurations JaskSequences();

class JaskRig : public ClassRig<CharacterJask, kJaskProfile> {
 protected:
  void SetUp() override;

  // Loaded fighters on these sequences (else made without data).
  bool withData = true;
  SequenceDurations sequences = JaskSequences();
  void Reset() { Fighters(sequences); }

  CharacterJask& J(int side) { return Fighter(side); }

  // The rig's start with jask's own fields cleared: no meter, no counted
  // power or stillness, nothing armed to fall, no pieces out.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
};

}  // namespace jask_test
