// Two brustelk characters on the tick driver, over small data: every
// sequence the shared states and brustelk's moves and sub-objects use, with
// frame counts and durations a test can count on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/brustelk/character_brustelk.h"
#include "support/fight_rig.h"

namespace brustelk_test {

// Frame durations in the file's frames; a character's ticks are three times
// as many.
using Sequences = std::map<int, std::vector<int32_t>>;

// n frames of one file frame (three ticks) each.
inline std::vector<int32_t> Frames(int n) { return std::vector<int32_t>(static_cast<size_t>(n), 1); }

// Every sequence the class addresses: the shared states four frames each,
// the moves and sub-objects long enough for every frame their bodies name.
Sequences DefaultSequences();

// A sub-object as a move or another sub-object spawned it, caught before
// its own first update.
struct Spawn {
  int tick = 0;  // 1 = the first tick driven since Mark
  uint16_t id = 0;
  double x = 0;
  double y = 0;
  int8_t facing = 0;
  uint8_t blendMode = 0;
  uint8_t layer = 0;
  int32_t protect = 0;
  int32_t movesInFreeze = 0;
  int32_t screenFixed = 0;
};

class BrustelkRig : public ::testing::Test, public FightRig {
 public:
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };

 protected:
  void SetUp() override;

  // Writes the data (again when it changed), then puts a loaded brustelk on
  // both sides: player 1 at x 240 facing right, player 2 at 400 facing left.
  void Fighters(const Sequences& sequences = DefaultSequences());
  CharacterBrustelk& P1() { return *static_cast<CharacterBrustelk*>(slots[0]); }
  CharacterBrustelk& P2() { return *static_cast<CharacterBrustelk*>(slots[1]); }

  // The id first, then the restart, as a move or the hit resolution does.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  // Player 1 at (x, y), player 2 at p2x on the ground, facing each other,
  // both still and free, with no orb, mines, comet or barrage of their own;
  // the rings, the effects, the requests and the spawn log emptied; ticks
  // are counted from here.
  void Place(double x = 240, double y = 0, double p2x = 400);
  // Player 1 into `id` at the current place; ticks counted from here.
  void Start(uint16_t id);

  // Ticks with player 1's input held.
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks until player 1 leaves `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 3000);
  int Now() const { return driver.ticks - start_; }

  // Requests of player 1 by tick since the start.
  bool Voiced(int tick, int id) const;
  bool Sounded(int tick, int id) const;
  std::vector<Request> voices;
  std::vector<Request> soundEffects;

  // The live effects of a type, in slot order.
  std::vector<EffectSlot> Effects(uint16_t type) const;
  // Player 1's live sub-objects of a sequence id, as slot indices in ring order.
  std::vector<int> Objects(uint16_t id);
  // Everything spawned since the start, and of one id.
  std::vector<Spawn> spawns;
  std::vector<Spawn> SpawnsOf(uint16_t id) const;

  // A sub-object of player 1 put into the ring as a move would spawn it.
  int Put(uint16_t id, double x, double y, int8_t facing = 1, int32_t protect = 0);

  TickDriver driver{slots, input};

 private:
  void Mark();
  void Collect();
  Sequences written_;
  int start_ = 0;
  int markNext_ = 0;
  int32_t markProtect_[kSubObjectCount] = {};
};

}  // namespace brustelk_test
