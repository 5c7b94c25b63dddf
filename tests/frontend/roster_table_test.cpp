// The roster: indices to classes and data names, and where each can occur.
#include "frontend/roster_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

TEST(Roster, EveryIndexNamesItsClassAndDataName) {
  const char* names[kRosterCount] = {"tilbor", "bix",    "dov",    "gorwen", "verdo",  "polv",     "brustelk",
                                     "dolvek", "quenda", "plinto", "hoskel", "vut",    "EXtilbor", "yalde",
                                     "nuspa",  "lunket", "verdo",  "polv",   "fendroB", "welta",   "jask",
                                     "trovel", "hoskel", "cubrin", "fendro"};
  std::set<CharacterClass> classes;
  for (int i = 0; i < kRosterCount; ++i) {
    const RosterEntry* entry = RosterEntryFind(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->dataName, names[i]) << i;
    // The class is named after its data name.
    std::string expected = std::string("Character") + names[i];
    // The letter after the nine-character prefix "Character" is uppercased, so "tilbor" expects
    // "CharacterTilbor", while "EXtilbor" keeps its uppercase "E" as "CharacterEXtilbor".
    expected[9] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[9])));
    EXPECT_EQ(entry->className, expected) << i;
    classes.insert(entry->characterClass);
  }
  // The distinct classes reached must number exactly kCharacterClassCount, so the repeated indices
  // add no class of their own.
  EXPECT_EQ(classes.size(), static_cast<size_t>(kCharacterClassCount));
  // The repeats build the same class as the first index of it.
  EXPECT_EQ(RosterTable[16].characterClass, RosterTable[4].characterClass);
  EXPECT_EQ(RosterTable[17].characterClass, RosterTable[5].characterClass);
  EXPECT_EQ(RosterTable[22].characterClass, RosterTable[10].characterClass);
  // Lookups below zero, at the count itself or far past it all return null rather than a table
  // entry.
  EXPECT_EQ(RosterEntryFind(-1), nullptr);
  EXPECT_EQ(RosterEntryFind(kRosterCount), nullptr);
  EXPECT_EQ(RosterEntryFind(65535), nullptr);
}

TEST(Roster, WhereEachIndexOccurs) {
  for (int i = 0; i < kRosterCount; ++i) {
    const uint8_t occurs = RosterTable[i].occurs;
    SCOPED_TRACE(i);
    // Indices 16, 17 and 22 are the repeats checked above.
    if (i == 16 || i == 17 || i == 22) {
      EXPECT_EQ(occurs, 0);  // never produced
    } else if (i == 19 || i == 24) {
      EXPECT_EQ(occurs, kRosterBoss);
    } else if (i == 18) {
      EXPECT_EQ(occurs, kRosterGrid);
    } else {
      // Masking keeps only the three mode bits, so these indices must carry grid, demo and ladder
      // together, whatever other bits they also hold.
      EXPECT_EQ(occurs & (kRosterGrid | kRosterDemo | kRosterLadder), kRosterGrid | kRosterDemo | kRosterLadder);
      // Of these ordinary indices, only 20, 21 and 23 are marked extra content, and only 15 is
      // excluded from a random pick.
      EXPECT_EQ((occurs & kRosterExtraContent) != 0, i == 20 || i == 21 || i == 23);
      EXPECT_EQ((occurs & kRosterNoRandomPick) != 0, i == 15);
    }
  }
  EXPECT_EQ(kRosterSelectCount, 24);
}

}  // namespace
