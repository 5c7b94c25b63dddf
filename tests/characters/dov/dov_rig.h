// Two dov characters on the tick driver, over small data written for the
// tests: every sequence dov's code addresses, with frame counts and
// durations a test can count on; and a replay stream of chosen words that
// makes every Random draw a test's own and counts them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/dov/character_dov.h"
#include "support/fight_rig.h"

namespace dov_test {

// Frame durations in the file's frames; a character's ticks are three times
// as many.
using Sequences = std::map<int, std::vector<int32_t>>;

inline std::vector<int32_t> Frames(int n, int32_t duration = 1) {
  return std::vector<int32_t>(static_cast<size_t>(n), duration);
}

// The shared states (four frames of one file frame unless they need more)
// and every sequence of dov's own, long enough for what its code does.
Sequences DovSequences();

// One draw Random(0, range) that gives value.
struct Draw {
  int value;
  int range;
};
using Draws = std::vector<Draw>;

class DovRig : public ::testing::Test, public FightRig {
 public:
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the data (again when it changed), then puts a loaded dov on both
  // sides: player 1 at x 240 facing right, player 2 at 400 facing left.
  void Fighters(const Sequences& sequences = DovSequences());
  CharacterDov& D(int side) { return *static_cast<CharacterDov*>(slots[side]); }
  CharacterDov& P1() { return D(0); }
  CharacterDov& P2() { return D(1); }

  // Every frame of every sequence cancelable, every rank 1 and every cancel
  // level 0, so that anything may start anything unless a test says so.
  void TablesOpen(CharacterDov& c);

  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  // Player 1 into `id` at (x, y) facing `facing`, the opponent far off on
  // the side it faces, gauges and the mode at rest, the ring empty.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
  // Ticks with player 1's input byte held.
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks until player 1 leaves `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 3000);
  // Ticks until player 1 is at the first tick of `frame` of its action.
  int RunTo(uint16_t frame, int limit = 3000);
  int Now() const { return driver.ticks - start; }

  std::vector<int> Objects(uint16_t id) { return Objects(id, id); }
  std::vector<int> Objects(uint16_t first, uint16_t last);
  SubObject& Object(int slot) { return P1().objects[slot]; }
  std::vector<EffectSlot> Effects(uint16_t type) const;

  // The words that make these draws, played back as a replay stream; until
  // Unscript both characters stand as training dummies, so that the ticks
  // read no input word.
  void Script(const Draws& draws);
  void ExpectAllDrawn();
  void Unscript();

  std::vector<Request> voices;
  std::vector<Request> soundEffects;
  int start = 0;
  TickDriver driver{slots, input};

 private:
  Sequences written_;
};

}  // namespace dov_test
