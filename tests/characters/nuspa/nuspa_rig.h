// Nuspa's tests on the class rig: two nuspa characters over small data
// written for the tests, each sequence nuspa's code addresses as long as its
// profile asks (one file frame, three ticks, a frame, longer where a frame
// is waited in), in both pattern files; and the helpers nuspa's tests keep
// asking for beside the rig's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "characters/nuspa/character_nuspa.h"
#include "support/class_rig.h"

namespace nuspa_test {

// The shared states and every sequence of nuspa's profile.
SequenceDurations NuspaSequences();

class NuspaRig : public ClassRig<CharacterNuspa, kNuspaProfile> {
 protected:
  void SetUp() override;

  // The first form's sequences, and the second's (the first's when empty).
  SequenceDurations sequences = NuspaSequences();
  SequenceDurations second;
  // Both fighters made and loaded afresh.
  void Reset() { Fighters(sequences, second); }

  CharacterNuspa& N(int side) { return Fighter(side); }

  // The rig's start, nuspa's own fields as a fight starts them (the first
  // form, no stock).
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
  // A side put into the second form as the transformation leaves it, with
  // `time` of it left.
  void SecondFormPut(int32_t time = CharacterNuspa::kFormTicks, int side = 0);
};

}  // namespace nuspa_test
