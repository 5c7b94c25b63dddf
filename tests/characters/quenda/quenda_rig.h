// Two quenda characters on the tick driver, over small data written for the
// tests: every sequence quenda's code addresses, with frame counts and
// durations a test can count on; and a replay stream of chosen words that
// makes every Random draw a test's own and counts them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/quenda/character_quenda.h"
#include "support/fight_rig.h"

namespace quenda_test {

// Frame durations in the file's frames; a character's ticks are three times
// as many.
using Sequences = std::map<int, std::vector<int32_t>>;

inline std::vector<int32_t> Frames(int n, int32_t duration = 1) {
  return std::vector<int32_t>(static_cast<size_t>(n), duration);
}

// The shared states (four frames of one file frame unless they need more)
// and every sequence of quenda's own, long enough for what its code does.
Sequences QuendaSequences();

// One draw Random(lo, hi) that gives value.
struct Draw {
  int value;
  int range;  // hi - lo
  int lo = 0;
};
using Draws = std::vector<Draw>;
Draws operator+(Draws a, const Draws& b);

class QuendaRig : public ::testing::Test, public FightRig {
 public:
  // A voice or sound-effect request and the tick it was made on.
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the data (again when it changed), then puts a loaded quenda on
  // both sides: player 1 at x 240 facing right, player 2 at 400 facing left.
  void Fighters(const Sequences& sequences = QuendaSequences());
  CharacterQuenda& Q(int side) { return *static_cast<CharacterQuenda*>(slots[side]); }
  CharacterQuenda& P1() { return Q(0); }
  CharacterQuenda& P2() { return Q(1); }

  // Every frame of every sequence cancelable, every rank 1 and every cancel
  // level 0, so that anything may start anything unless a test says so.
  void TablesOpen(CharacterQuenda& c);

  // Into a state as a move or the hit resolution puts it: the id first,
  // then the restart.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  // Player 1 into `id` at (x, y) facing `facing`, the opponent far off on
  // the side it faces, gauges at rest, requests and effects cleared.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
  // Ticks with player 1's input byte held.
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks until player 1 leaves `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 3000);
  // Ticks until player 1 is at the first tick of `frame` of its action.
  int RunTo(uint16_t frame, int limit = 3000);
  // Player 1's body alone, as the tick runs it before the sub-objects.
  void Body() { P1().ActionRun(); }
  // The tick (1 = the first since Start).
  int Now() const { return driver.ticks - start; }

  // Player 1's live sub-objects of a sequence id, as slots in ring order.
  std::vector<int> Objects(uint16_t id);
  std::vector<int> Objects(uint16_t first, uint16_t last);
  SubObject& Object(int slot) { return P1().objects[slot]; }
  // The one live sub-object of an id.
  SubObject& OneObject(uint16_t id);
  // Called from driver.afterActionRun: player 1's sub-objects of these ids
  // that the action spawned in this tick (not live at the end of the last).
  std::vector<int> Fresh(uint16_t first, uint16_t last);
  // The live effects of the context's pool of a type.
  std::vector<EffectSlot> Effects(uint16_t type) const;

  // The words that make these draws, played back as a replay stream; the
  // draws a test makes after this come from it. Until Unscript both
  // characters stand as training dummies, so that the ticks read no input.
  void Script(const Draws& draws);
  // All scripted words were drawn, and no more.
  void ExpectAllDrawn();
  // Back to live draws.
  void Unscript();

  std::vector<Request> voices;
  std::vector<Request> soundEffects;
  int start = 0;
  TickDriver driver{slots, input};

 private:
  Sequences written_;
  // Player 1's live slots and their ids at the end of the last tick.
  uint16_t liveAfterTick_[kSubObjectCount] = {};
};

}  // namespace quenda_test
