// The roster: the 25 indices by which the front end, the replay header and
// the statistics name a character class. Several indices lead to the same
// class; three of them (16, 17, 22) are never produced by any mode, and the
// two bosses (19, 24) only by the battle set-up of the ladder's last battle.
#pragma once

#include <cstdint>

// The 22 character classes.
enum class CharacterClass : uint8_t {
  Tilbor,
  Bix,
  Dov,
  Gorwen,
  Verdo,
  Polv,
  Brustelk,
  Dolvek,
  Quenda,
  Plinto,
  Hoskel,
  Vut,
  EXtilbor,
  Yalde,
  Nuspa,
  Lunket,
  FendroB,
  Welta,
  Jask,
  Trovel,
  Cubrin,
  Fendro,
};
constexpr int kCharacterClassCount = 22;

// Where a roster index can occur (RosterEntry::occurs).
enum : uint8_t {
  kRosterGrid = 0x01,          // a cell of the character select
  kRosterDemo = 0x02,          // a character of the attract demo
  kRosterLadder = 0x04,        // a ladder opponent of battles 1 to 8
  kRosterExtraContent = 0x08,  // only while the extra content is installed
  kRosterNoRandomPick = 0x10,  // a grid cell the random pick never lands on
  kRosterBoss = 0x20,          // the ladder's last battle only
};

struct RosterEntry {
  CharacterClass characterClass;
  const char* className;
  // The class's data name: its folders and files are named by it.
  const char* dataName;
  uint8_t occurs;
};

constexpr int kRosterCount = 25;
// The select screen builds characters of indices 0 .. 23 only.
constexpr int kRosterSelectCount = 24;

extern const RosterEntry RosterTable[kRosterCount];

// The entry of a roster index; null outside 0 .. 24, so an index read from a
// file never reaches the table unchecked.
const RosterEntry* RosterEntryFind(int rosterIndex);
