// The class rig (class_rig.h) for dolvek: two dolvek characters on the tick
// driver over small data (the shared states, dolvek's longer jumps, run,
// brake and slide, and each of its moves long enough for the frames its
// code addresses) or over its placeholder data.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/dolvek/character_dolvek.h"
#include "support/class_rig.h"

// The shared states' sequences with dolvek's own, one file frame (three
// ticks) a frame unless a move needs a frame to last.
SequenceDurations DolvekSequences();

class DolvekRig : public ClassRig<CharacterDolvek, kDolvekProfile> {
 protected:
  void Fighters(const SequenceDurations& sequences = DolvekSequences()) { ClassRigBase::Fighters(sequences); }
  // Both sides' selection tables opened (see SelectionTablesOpen).
  void TablesOpen() {
    SelectionTablesOpen(P1());
    SelectionTablesOpen(P2());
  }
};
