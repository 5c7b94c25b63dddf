// The class rig (class_rig.h) for bix: two bix characters on the tick
// driver, over small data written for the shared states or over bix's
// placeholder data.
#pragma once

#include "characters/bix/character_bix.h"
#include "support/class_rig.h"

using BixRig = ClassRig<CharacterBix, kBixProfile>;

// The shared states' sequences, and bix's files made of them.
inline SequenceDurations BixSequences() { return SharedSequences(); }
inline CharacterData BixData(const SequenceDurations& sequences = SharedSequences()) {
  return ClassData(kBixProfile, sequences);
}
// Bix's pictures and patterns exactly as the placeholder data set writes
// them, into `folder`.
inline void BixPlaceholderWrite(const std::string& folder) { PlaceholderWrite(kBixProfile, folder); }
