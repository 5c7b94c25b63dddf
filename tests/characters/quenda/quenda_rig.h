// Quenda's tests on the class rig: two quenda characters over small data
// written for the tests, with every sequence quenda's code addresses given
// frame counts and durations a test can count on, and the helpers quenda's
// tests keep asking for beside the rig's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/quenda/character_quenda.h"
#include "support/class_rig.h"

namespace quenda_test {

using Sequences = SequenceDurations;

inline std::vector<int32_t> Frames(int n, int32_t duration = 1) {
  return std::vector<int32_t>(static_cast<size_t>(n), duration);
}

// The shared states and every sequence of quenda's own, long enough for
// what its code does (one file frame, three ticks, a frame unless a move
// needs more).
Sequences QuendaSequences();

// The scripted draw of Random(lo, hi) that gives `value`; with hi below lo
// the draw counts down from lo.
Draw RandomIn(int lo, int hi, int value);

class QuendaRig : public ClassRig<CharacterQuenda, kQuendaProfile> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loaded fighters on these sequences (else made without data).
  bool withData = true;
  Sequences sequences = QuendaSequences();
  // Both fighters made and loaded afresh, as SetUp left them.
  void Reset() { Fighters(sequences); }

  CharacterQuenda& Q(int side) { return Fighter(side); }

  // Player 1 into `id` at (x, y) facing `facing`, the opponent far off on
  // the side it faces, gauges at rest, its ring empty, requests and effects
  // cleared; ticks counted from here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
  // Ticks until player 1 is at the first tick of `frame` of its action.
  int RunTo(uint16_t frame, int limit = 3000);
  // Player 1's body alone, as the tick runs it before the sub-objects.
  void Body() { P1().ActionRun(); }

  using ClassRigBase::Objects;
  // Player 1's live sub-objects of ids first..last, as slots in ring order.
  std::vector<int> Objects(uint16_t first, uint16_t last);
  SubObject& Object(int slot) { return Obj(slot); }
  // The one live sub-object of an id.
  SubObject& OneObject(uint16_t id);
  // Called from driver.afterActionRun: player 1's sub-objects of these ids
  // that the action spawned in this tick (not live at the end of the last).
  std::vector<int> Fresh(uint16_t first, uint16_t last);

  // The rig's scripted draws from now on, with both characters standing as
  // training dummies so that the ticks read no input word from the stream;
  // Unscript goes back to live draws and the players' input.
  void Script(const Draws& draws);
  void Unscript();

 private:
  // Player 1's live slots and their ids at the end of the last tick.
  uint16_t liveAfterTick_[kSubObjectCount] = {};
};

}  // namespace quenda_test
