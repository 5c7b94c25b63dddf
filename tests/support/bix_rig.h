// Two bix characters on the tick driver, over small data written for the
// shared states: every sequence the shared states and sub-objects use, with
// frame counts and durations a test can count on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/bix/character_bix.h"
#include "support/fight_rig.h"

// Frame durations in the file's frames; a character's ticks are three times
// as many.
using SequenceDurations = std::map<int, std::vector<int32_t>>;

// n frames of one file frame each.
inline std::vector<int32_t> UnitFrames(int n) { return std::vector<int32_t>(static_cast<size_t>(n), 1); }

// The sequences of the shared states: four frames of one file frame (three
// ticks) each unless `overrides` says otherwise.
SequenceDurations BixSequences();
CharacterData BixData(const SequenceDurations& sequences = BixSequences());

// Bix's pictures and patterns exactly as the placeholder data set writes
// them, into `folder`.
void BixPlaceholderWrite(const std::string& folder);

class BixRig : public ::testing::Test, public FightRig {
 public:
  // A voice or sound-effect request and the tick it was made on.
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };

 protected:
  void SetUp() override;

  // Writes the data (again), then puts a loaded bix on both sides: player 1
  // at x 240 facing right, player 2 at 400 facing left.
  void Fighters(const SequenceDurations& sequences = BixSequences());
  // Bix's files as the placeholder data set writes them (attack boxes and
  // all), then a loaded bix on both sides as Fighters puts them.
  void PlaceholderFighters();
  CharacterBix& Bix(int side) { return *static_cast<CharacterBix*>(slots[side]); }
  CharacterBix& P1() { return Bix(0); }
  CharacterBix& P2() { return Bix(1); }

  // Puts a character into a state as the hit resolution or a move would:
  // the id first, then the restart.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  // Ticks with player 1's input held.
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks until player 1 leaves `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 2000, uint8_t player1 = 0);

  // Player 1's voice and sound-effect requests by tick (1 = the first tick
  // driven), cleared after each tick as the battle does once it has played
  // them.
  std::vector<Request> voices;
  std::vector<Request> soundEffects;

  // The live effects of the context's pool of a type, in slot order.
  std::vector<EffectSlot> Effects(uint16_t type) const;
  // Player 1's live sub-objects of a sequence id, as slot indices in ring order.
  std::vector<int> Objects(uint16_t id);

  TickDriver driver{slots, input};

 private:
  SequenceDurations written_;  // what the data folder holds now
};
