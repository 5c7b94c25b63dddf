// The class rig (class_rig.h) for polv: two polv characters on the tick
// driver, over small data (every sequence the shared states use, and polv's
// moves with frame counts and durations a test can count on) or over polv's
// placeholder data.
#pragma once

#include <cstdint>

#include "characters/polv/character_polv.h"
#include "support/class_rig.h"

// The shared states' sequences and polv's own: each long enough for the
// frames its code addresses, one file frame (three ticks) a frame, longer
// where polv waits in a frame until it lands.
SequenceDurations PolvSequences();

class PolvRig : public ClassRig<CharacterPolv, kPolvProfile> {
 protected:
  void Fighters(const SequenceDurations& sequences = PolvSequences()) { ClassRigBase::Fighters(sequences); }
};
