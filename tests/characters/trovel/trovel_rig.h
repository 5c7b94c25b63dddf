// The class rig (support/class_rig.h) for trovel: two trovel characters on
// the tick driver over small data (the shared states and every sequence
// trovel's code and its companion's address, one file frame, three ticks,
// a frame unless the code waits in it) or over the placeholder data, with
// what trovel's tests keep asking for: the companion found and put where a
// test wants it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/trovel/character_trovel.h"
#include "support/class_rig.h"

namespace trovel_test {

// The shared states' sequences and trovel's own: as many frames as the
// profile asks for, the frames the code waits in as long as it waits.
SequenceDurations TrovelSequences();

class TrovelRig : public ClassRig<CharacterTrovel, kTrovelProfile> {
 protected:
  void SetUp() override;

  CharacterTrovel& T(int side = 0) { return Fighter(side); }

  // Player 1 alone on the driver (player 2 stands still) at (x, y) facing
  // right, its gauges empty, its ring holding only the companion, beside it
  // and waiting; the opponent standing at opponentX facing it.
  void Alone(double x = 240, double y = 0, double opponentX = 400);
  // The slot of player 1's companion (-1 when none lives).
  int CompanionSlot();
  SubObject& Companion();
  // The companion into `id` at `frame`, at (x, y) facing `facing`, still.
  void CompanionPut(uint16_t id, uint16_t frame, double x, double y = 0, int8_t facing = 1);
  // Player 1 into `id` at `frame` (at rest), its selection's changes undone.
  void Pose(uint16_t id, uint16_t frame = 0);
};

}  // namespace trovel_test
