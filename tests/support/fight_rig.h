// What a fight needs around its characters, without the battle scene: the
// devices on the headless backend, a game context, the two character slots,
// a writer of a character's data files, a tick driver that runs one or two
// characters through the battle's per-tick order with scripted input bytes,
// and a hash of the state that decides a fight.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/character_base.h"
#include "context/game_context.h"
#include "datakit/image.h"
#include "datakit/pattern_writer.h"
#include "datakit/picture_writer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "support/temp_dir.h"
#include "support/test_character.h"

// The data files of one character, built from tables.
struct CharacterData {
  std::string name = TestCharacter::kDataName;
  // The .dat colour table: six variants of 40 colours.
  datakit::ColourTable colours;
  // Pictures 0..pictureMax, run-length coded as characters are.
  std::vector<datakit::Image> pictures;
  std::vector<datakit::PatternData> patterns;
  // A second pattern file in the character's folder (none when the name is
  // empty), as a class with two forms reads.
  std::string secondPatternFile;
  std::vector<datakit::PatternData> secondPatterns;
  // Alternate palettes by colour variant (N = variant + 1); absent when empty.
  std::vector<datakit::ColourTable> alternates;
  // Voices that exist, by number.
  std::vector<int> voices;

  // A small complete set: four pictures, six colour variants of distinct
  // colours, sequences for the free states with the given frames each, two
  // voices.
  static CharacterData Small();
  // The .dat bytes.
  std::string PictureFileBytes() const;
  // Writes every file below the data root.
  void Write(const std::string& root) const;
};

// The colour of a test colour table entry: distinct for every index.
datakit::Colour TestColour(int index);

// The context starts in the middle of a round being fought (no announcement
// pending, no round over).
class FightRig : public HeadlessTest {
 public:
  FightRig();
  ~FightRig();

  // A new test character in the side's slot (the old one is deleted).
  TestCharacter& Make(int side, const char* dataName = TestCharacter::kDataName);
  TestCharacter& Character(int side) { return *static_cast<TestCharacter*>(slots[side]); }
  void Clear(int side);

  Graphics graphics;
  Input input;
  Sound sound;
  std::unique_ptr<GameContext> context;
  CharacterBase* slots[2] = {nullptr, nullptr};
};

// Holds down exactly the keys that make `byte` the player's input byte under
// the current bindings (keyboard bindings, as the defaults are).
void InputKeysSet(const Input& input, int player, uint8_t byte);

// One tick's raw input byte of each player.
struct TickInput {
  uint8_t player1 = 0;
  uint8_t player2 = 0;
};

// Runs characters through the battle's own tick (FightTickRun): the input
// step of player 1 then player 2, the round call, both control steps,
// ActionPre, ActionRun, ObjectUpdate, the hit resolution and the body push,
// Move, the timers, then the sounds and the round judge. The battle's own
// steps are stand-ins a test may fill.
class TickDriver {
 public:
  TickDriver(CharacterBase** slots, Input& input) : slots_(slots), input_(input) {}

  // 2 runs both characters; 1 runs player 1 only, with player 2 standing in
  // its slot as the opponent.
  int players = 2;
  std::function<void()> roundCall;
  std::function<void()> hitResolve;
  std::function<void()> bodyPush;
  std::function<void()> afterTick;  // sounds and the round judge
  // Between ActionRun and ObjectUpdate: what the moves spawned, before the
  // sub-objects' own first update has touched it.
  std::function<void()> afterActionRun;

  // The input bytes reach the characters through the keyboard and the
  // default bindings, as a player's keys would.
  void Tick(TickInput in);
  void Run(const std::vector<TickInput>& script);
  // The same byte for player 1 for `ticks` ticks.
  void Hold(uint8_t player1, int ticks, uint8_t player2 = 0);
  int ticks = 0;

 private:
  CharacterBase** slots_;
  Input& input_;
};

// FNV-1a over every field of the base character that decides the fight or
// shows (not its links, loaded data or records), byte by byte: the stored
// replay fixtures hold it. The game's own digest, FightStateHash
// (character/fight_state.h), leaves the drawing out and adds the class's
// fields.
uint64_t StateHash(const CharacterBase& character);
