// A character's statistics: how often a human played it, its versus wins and
// losses, its best score and its best combo. Every change is a load, the
// change and a save of the whole record.
#pragma once

#include <cstdint>
#include <string>

// The file holds the eight values and a 32-bit 0.
constexpr size_t kCharacterRecordFileSize = 36;

struct CharacterRecord {
  int32_t playCount = 0;  // fights played by a human with this character
  int32_t wins = 0;       // in versus play
  int32_t losses = 0;
  uint32_t bestScore = 0;      // below 100,000,000
  uint32_t bestScoreHigh = 0;  // the hundred millions of the best score
  int32_t unused = 0;          // kept and written back as read
  int32_t maxCombo = 0;
  int32_t maxComboDamage = 0;

  // "system\<name>\<name>.rec". Starts from zeros; a missing file stays all
  // zeros and a short one fills only the values it holds.
  void Load(const char* dataName);
  // Writes the 36 bytes through a temporary file, so a failed write keeps the
  // old record. Failures are silent.
  void Save(const char* dataName) const;

  static std::string FileName(const char* dataName);
};

// One more of a count (plays, wins, losses). A count that a damaged file
// left at its largest stays there rather than wrapping round to a negative.
int32_t RecordCountAdd(int32_t count);
