// Dov's tests on the class rig: two dov characters over small data written
// for the tests, with every sequence dov's code addresses given frame
// counts and durations a test can count on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/dov/character_dov.h"
#include "characters/dov/dov_profile.h"
#include "support/class_rig.h"

namespace dov_test {

using Sequences = SequenceDurations;

// The shared states (four frames of one file frame unless they need more)
// and every sequence of dov's own, long enough for what its code does.
Sequences DovSequences();

class DovRig : public ClassRig<CharacterDov, kDovProfile> {
 protected:
  void SetUp() override;

  void Fighters(const Sequences& sequences = DovSequences()) { ClassRig::Fighters(sequences); }
  // The rig's start with the mode at rest.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
};

}  // namespace dov_test
