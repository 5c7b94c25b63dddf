/*
 * Holds the 25 roster entries in index order, each pairing a class with its class name, its data
 * name and the modes that may produce it, and RosterEntryFind reads them by index with a bounds
 * check.
 */
#include "frontend/roster_table.h"

namespace {
// Grid, demo and ladder together: an entry marked so can be picked on the select screen, shown in
// the demo and met as a ladder opponent.
constexpr uint8_t kEveryMode = kRosterGrid | kRosterDemo | kRosterLadder;
}  // namespace

// Position is the roster index, so 16 and 17 must stay after Lunket at 15 and 22 between Trovel
// and Cubrin; an occurs of 0 makes the factory refuse the index.
const RosterEntry RosterTable[kRosterCount] = {
    {CharacterClass::Tilbor, "CharacterTilbor", "tilbor", kEveryMode},
    {CharacterClass::Bix, "CharacterBix", "bix", kEveryMode},
    {CharacterClass::Dov, "CharacterDov", "dov", kEveryMode},
    {CharacterClass::Gorwen, "CharacterGorwen", "gorwen", kEveryMode},
    {CharacterClass::Verdo, "CharacterVerdo", "verdo", kEveryMode},
    {CharacterClass::Polv, "CharacterPolv", "polv", kEveryMode},
    {CharacterClass::Brustelk, "CharacterBrustelk", "brustelk", kEveryMode},
    {CharacterClass::Dolvek, "CharacterDolvek", "dolvek", kEveryMode},
    {CharacterClass::Quenda, "CharacterQuenda", "quenda", kEveryMode},
    {CharacterClass::Plinto, "CharacterPlinto", "plinto", kEveryMode},
    {CharacterClass::Hoskel, "CharacterHoskel", "hoskel", kEveryMode},
    {CharacterClass::Vut, "CharacterVut", "vut", kEveryMode},
    {CharacterClass::EXtilbor, "CharacterEXtilbor", "EXtilbor", kEveryMode},
    {CharacterClass::Yalde, "CharacterYalde", "yalde", kEveryMode},
    {CharacterClass::Nuspa, "CharacterNuspa", "nuspa", kEveryMode},
    {CharacterClass::Lunket, "CharacterLunket", "lunket", kEveryMode | kRosterNoRandomPick},
    // 16 and 17 repeat classes; no mode produces them.
    {CharacterClass::Verdo, "CharacterVerdo", "verdo", 0},
    {CharacterClass::Polv, "CharacterPolv", "polv", 0},
    {CharacterClass::FendroB, "CharacterFendroB", "fendroB", kRosterGrid},
    {CharacterClass::Welta, "CharacterWelta", "welta", kRosterBoss},
    {CharacterClass::Jask, "CharacterJask", "jask", kEveryMode | kRosterExtraContent},
    {CharacterClass::Trovel, "CharacterTrovel", "trovel", kEveryMode | kRosterExtraContent},
    // Another repeat that no mode produces.
    {CharacterClass::Hoskel, "CharacterHoskel", "hoskel", 0},
    {CharacterClass::Cubrin, "CharacterCubrin", "cubrin", kEveryMode | kRosterExtraContent},
    {CharacterClass::Fendro, "CharacterFendro", "fendro", kRosterBoss},
};

const RosterEntry* RosterEntryFind(int rosterIndex) {
  // Takes an int so a negative value is rejected too; 25 itself returns null.
  if (rosterIndex < 0 || rosterIndex >= kRosterCount) return nullptr;
  return &RosterTable[rosterIndex];
}
