// A character's statistics record: loaded, saved and loaded again as every
// finished fight does.
#include <cstdint>

#include "context/character_record.h"
#include "fuzz_root.h"

namespace {

constexpr const char* kName = "bix";

bool Same(const CharacterRecord& a, const CharacterRecord& b) {
  return a.playCount == b.playCount && a.wins == b.wins && a.losses == b.losses && a.bestScore == b.bestScore &&
         a.bestScoreHigh == b.bestScoreHigh && a.unused == b.unused && a.maxCombo == b.maxCombo &&
         a.maxComboDamage == b.maxComboDamage;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FileWrite(CharacterRecord::FileName(kName).c_str(), data, size);

  CharacterRecord record;
  record.Load(kName);
  // The counts as a fight and its result add to them.
  record.playCount = RecordCountAdd(record.playCount);
  record.wins = RecordCountAdd(record.wins);
  record.losses = RecordCountAdd(record.losses);
  record.Save(kName);
  CharacterRecord back;
  back.Load(kName);
  if (!Same(record, back)) fuzz::Broken("a record changed on its way through the file");
  fuzz::MessagesClear();
  return 0;
}
