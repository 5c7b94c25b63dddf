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
  void TablesOpen();
  // The frame records of one sequence of player 1, to give a frame flags.
  std::vector<FrameRecord>& Records(int id);
  // Ticks until player 1 shows `frame` of its action at the start of a tick
  // (frame timer 0; at most `limit`); false when it never came.
  bool RunToFrame(uint16_t frame, int limit = 2000, uint8_t player1 = 0);
  // The draws to come, played back as words of the recorded stream; the
  // words still unread, and whether a draw found none.
  void DrawsScript(const Draws& draws) { RandomScript(draws); }
  uint32_t DrawsLeft() const;
  bool DrawsOverrun() const;
};
