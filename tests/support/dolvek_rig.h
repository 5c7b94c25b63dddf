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
  // Player 1 alone on the driver at (240, y) facing right, still, nothing
  // armed, its hit outcome and the noted sounds cleared; player 2 standing
  // at (opponentX, opponentY) facing left. The caller sets the rest and
  // enters the move.
  void Alone(double y, double opponentX, double opponentY) {
    driver.players = 1;
    driver.ticks = 0;
    hitOutcome = 0;
    armed.clear();
    soundEffects.clear();
    CharacterDolvek& c = P1();
    c.x = 240;
    c.y = y;
    c.vx = c.vy = c.ay = 0;
    c.facing = 1;
    c.hitsLeft = 0;
    P2().x = opponentX;
    P2().y = opponentY;
    P2().facing = -1;
    P2().action = kActionStand;
  }
  // Both sides' selection tables opened (see SelectionTablesOpen).
  void TablesOpen() {
    SelectionTablesOpen(P1());
    SelectionTablesOpen(P2());
  }
};
