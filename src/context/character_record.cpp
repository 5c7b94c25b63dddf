/*
 * Stores a character's record as eight little-endian 32-bit values in a fixed slot order that Load
 * and Save share: slot 0 plays, 1 wins, 2 losses, 3 and 4 the two parts of the best score, 5
 * unused, 6 and 7 the combo values. Save builds the whole 36-byte image in memory and writes it in
 * one call.
 */
#include "context/character_record.h"

#include <limits>

#include "host/host.h"

namespace {

constexpr size_t kValuesSize = 32;

// Least significant byte first: bytes 01 00 00 00 give 1, and FF FF FF FF give -1 after the cast.
int32_t ValueAt(const uint8_t* bytes, size_t index) {
  const uint8_t* p = bytes + 4 * index;
  return static_cast<int32_t>(uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24));
}

void ValuePut(uint8_t* bytes, size_t index, uint32_t value) {
  uint8_t* p = bytes + 4 * index;
  // The inverse of ValueAt: the low byte of value goes first.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

int32_t RecordCountAdd(int32_t count) {
  // Saturates, so INT32_MAX stays INT32_MAX instead of overflowing.
  return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

std::string CharacterRecord::FileName(const char* dataName) {
  std::string name = dataName ? dataName : "";
  // A null name counts as empty.
  return "system\\" + name + "\\" + name + ".rec";
}

void CharacterRecord::Load(const char* dataName) {
  *this = CharacterRecord{};
  host::File file;
  if (!file.Open(FileName(dataName).c_str(), host::kFileRead, host::FileDisposition::OpenExisting)) return;
  // Bytes a short file lacks stay 0, as if the file were padded with zeros.
  uint8_t bytes[kValuesSize] = {};
  file.Read(bytes, kValuesSize);
  playCount = ValueAt(bytes, 0);
  wins = ValueAt(bytes, 1);
  losses = ValueAt(bytes, 2);
  bestScore = static_cast<uint32_t>(ValueAt(bytes, 3));
  bestScoreHigh = static_cast<uint32_t>(ValueAt(bytes, 4));
  unused = ValueAt(bytes, 5);
  maxCombo = ValueAt(bytes, 6);
  maxComboDamage = ValueAt(bytes, 7);
}

void CharacterRecord::Save(const char* dataName) const {
  uint8_t bytes[kCharacterRecordFileSize] = {};
  ValuePut(bytes, 0, static_cast<uint32_t>(playCount));
  ValuePut(bytes, 1, static_cast<uint32_t>(wins));
  ValuePut(bytes, 2, static_cast<uint32_t>(losses));
  ValuePut(bytes, 3, bestScore);
  ValuePut(bytes, 4, bestScoreHigh);
  ValuePut(bytes, 5, static_cast<uint32_t>(unused));
  ValuePut(bytes, 6, static_cast<uint32_t>(maxCombo));
  ValuePut(bytes, 7, static_cast<uint32_t>(maxComboDamage));
  // bytes 32..35 stay 0
  host::FileReplace(FileName(dataName).c_str(), bytes, sizeof bytes);
}
