// Two dolvek characters on the tick driver, over small data: every sequence
// the shared states use, and dolvek's own moves with frame counts and
// durations a test can count on (a test may give others).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/dolvek/character_dolvek.h"
#include "support/bix_rig.h"
#include "support/fight_rig.h"

// The shared states as bix's tests have them, with dolvek's longer jumps,
// run, brake and slide, and dolvek's moves: each of its sequences long
// enough for the frames its code addresses, one file frame (three ticks) a
// frame.
SequenceDurations DolvekSequences();
CharacterData DolvekData(const SequenceDurations& sequences = DolvekSequences());

class DolvekRig : public ::testing::Test, public FightRig {
 public:
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };
  // One draw Random(0, range) that gives value.
  struct Draw {
    int value;
    int range;
  };

 protected:
  void SetUp() override;

  // Writes the data (when it changed), then a loaded dolvek on both sides:
  // player 1 at x 240 facing right, player 2 at 400 facing left.
  void Fighters(const SequenceDurations& sequences = DolvekSequences());
  CharacterDolvek& Dolvek(int side) { return *static_cast<CharacterDolvek*>(slots[side]); }
  CharacterDolvek& P1() { return Dolvek(0); }
  CharacterDolvek& P2() { return Dolvek(1); }

  // Every frame of every sequence of both cancelable, every rank 1 and
  // cancel level 0: anything may start anything unless a test says
  // otherwise.
  void TablesOpen();
  // The frame records of one sequence of player 1, to give a frame flags.
  std::vector<FrameRecord>& Records(int id);

  // The id first, then the restart, as a move or the hit resolution does.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks while player 1 stays in `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 2000, uint8_t player1 = 0);
  // Ticks until player 1 shows `frame` of its action at the start of a tick
  // (at most `limit`); false when it never came.
  bool RunToFrame(uint16_t frame, int limit = 2000, uint8_t player1 = 0);

  // Player 1's voice and sound-effect requests by tick (1 = the first tick
  // driven).
  std::vector<Request> voices;
  std::vector<Request> soundEffects;
  // The live effects of a type, in slot order.
  std::vector<EffectSlot> Effects(uint16_t type) const;
  // A side's live sub-objects of an id, as slot indices in ring order.
  std::vector<int> Objects(uint16_t id, int side = 0);

  // The draws to come, as the words of a replay stream played back: each
  // draw gives its value. DrawsLeft says how many words are still unread,
  // DrawsOverrun whether a draw found none.
  void DrawsScript(const std::vector<Draw>& draws);
  uint32_t DrawsLeft() const;
  bool DrawsOverrun() const;
  void TearDown() override;

  TickDriver driver{slots, input};

 private:
  SequenceDurations written_;
};
