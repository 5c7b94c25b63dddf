// Brustelk on the class rig, over small data: every sequence the shared
// states and brustelk's moves and sub-objects use, with frame counts and
// durations a test can count on; and the placing a test starts from.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/brustelk/character_brustelk.h"
#include "support/class_rig.h"

namespace brustelk_test {

using Sequences = SequenceDurations;

// The shared states' sequences, and brustelk's moves and sub-objects long
// enough for every frame their bodies name.
Sequences DefaultSequences();

class BrustelkRig : public ClassRig<CharacterBrustelk, kBrustelkProfile> {
 protected:
  // Loaded fighters on the default data, placed; every spawn of player 1's
  // moves noted.
  void SetUp() override;

  // The data (again when it changed), new loaded fighters, placed.
  void Fighters(const Sequences& sequences = DefaultSequences());

  // Player 1 at (x, y), player 2 at p2x on the ground, facing each other,
  // both still and free, with no orb, mines, comet, barrage or momentum of
  // their own; the rings, the effects, the requests and the spawns emptied;
  // ticks are counted from here.
  void Place(double x = 240, double y = 0, double p2x = 400);
  // Player 1 into `id` where it stands; ticks and spawns counted from here.
  void Start(uint16_t id);
};

}  // namespace brustelk_test
