#include "context/replay_file.h"

#include <limits>

void ReplayFile::Opened() {
  remaining = 0;
  writeFailed_ = false;
}

uint32_t ReplayFile::OpenRead(const char* name) {
  Opened();
  if (!file_.Open(name, host::kFileRead, host::FileDisposition::OpenAlways)) return 0;
  int64_t size = file_.Size();
  if (size < 0) size = 0;
  constexpr int64_t kLargest = std::numeric_limits<uint32_t>::max();
  remaining = static_cast<uint32_t>(size > kLargest ? kLargest : size);
  endFlag = 0;
  return remaining;
}

int ReplayFile::OpenWrite(const char* name) {
  Opened();
  if (!file_.Open(name, host::kFileWrite, host::FileDisposition::CreateAlways)) return 0;
  endFlag = 0;
  return 1;
}

void ReplayFile::Close() {
  file_.Close();
  // Nothing is left to read from a closed file: reads end instead of failing.
  remaining = 0;
}

uint16_t ReplayFile::ReadWord() {
  if (remaining < 2) {
    endFlag = 1;
    return 0;
  }
  uint8_t bytes[2];
  if (file_.Read(bytes, 2) != 2) {
    // Trying again would fail again: report it once and let the playback end.
    host::MessageBox(nullptr, kReplayReadErrorText, kReplayReadErrorCaption);
    remaining = 0;
    endFlag = 1;
    return 0;
  }
  remaining -= 2;
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

void ReplayFile::ReplaySave(uint16_t word) {
  if (writeFailed_) return;
  const uint8_t bytes[2] = {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
  if (file_.Write(bytes, 2) != 2) {
    // A stream with a gap in it is useless; one message, then stop writing.
    writeFailed_ = true;
    host::MessageBox(nullptr, kReplayWriteErrorText, kReplayWriteErrorCaption);
  }
}

std::string ReplaySlotFileName(int page, int row) {
  return "replay\\data" + std::to_string(page + 1) + "-" + std::to_string(row + 1) + ".rep";
}
