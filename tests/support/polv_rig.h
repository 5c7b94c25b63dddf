// Two polv characters on the tick driver, over small data: every sequence
// the shared states use, and polv's own moves with frame counts and
// durations a test can count on (a test may give others).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/polv/character_polv.h"
#include "support/bix_rig.h"
#include "support/fight_rig.h"

// The shared states as bix's tests have them, and polv's moves: each of its
// sequences long enough for the frames its code addresses, one file frame
// (three ticks) a frame.
SequenceDurations PolvSequences();
CharacterData PolvData(const SequenceDurations& sequences = PolvSequences());

class PolvRig : public ::testing::Test, public FightRig {
 public:
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };

 protected:
  void SetUp() override;

  // Writes the data (when it changed), then a loaded polv on both sides:
  // player 1 at x 240 facing right, player 2 at 400 facing left.
  void Fighters(const SequenceDurations& sequences = PolvSequences());
  CharacterPolv& Polv(int side) { return *static_cast<CharacterPolv*>(slots[side]); }
  CharacterPolv& P1() { return Polv(0); }
  CharacterPolv& P2() { return Polv(1); }

  // Every frame of every sequence of both cancelable, every rank 1 and
  // cancel level 0: anything may start anything unless a test says
  // otherwise.
  void TablesOpen();

  // The id first, then the restart, as a move or the hit resolution does.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks while player 1 stays in `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 2000, uint8_t player1 = 0);
  // Ticks until player 1's frame is `frame` at the start of a tick (at most
  // `limit`); false when it never came.
  bool RunToFrame(uint16_t frame, int limit = 2000, uint8_t player1 = 0);

  // Player 1's sound-effect requests by tick (1 = the first tick driven).
  std::vector<Request> soundEffects;
  // The live effects of a type, in slot order.
  std::vector<EffectSlot> Effects(uint16_t type) const;
  // Player 1's live sub-objects of an id, as slot indices in ring order.
  std::vector<int> Objects(uint16_t id);

  TickDriver driver{slots, input};

 private:
  SequenceDurations written_;
};
