// The replay stream: a flat file of little-endian 16-bit words, written while
// a fight is recorded and read back word by word while it is played.
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"

constexpr const char* kReplayReadErrorText = "リプレイファイルの読み込みに失敗しました。";
constexpr const char* kReplayReadErrorCaption = "確認";
constexpr const char* kReplayWriteErrorText = "リプレイファイルの書き込みに失敗しました。";
constexpr const char* kReplayWriteErrorCaption = "ReplaySave ERROR";

class ReplayFile {
 public:
  ReplayFile() = default;
  ReplayFile(const ReplayFile&) = delete;
  ReplayFile& operator=(const ReplayFile&) = delete;

  // Opens for reading; a missing file is created empty (so probing a slot
  // leaves an empty file behind). The size in bytes, or 0 when it cannot be
  // opened at all.
  uint32_t OpenRead(const char* name);
  // Creates the file anew for writing. 1 when it opened, 0 otherwise.
  int OpenWrite(const char* name);
  void Close();
  // The next word; 0 with endFlag set once no whole word is left or a read
  // failed.
  uint16_t ReadWord();
  // Appends one word. After a failed write nothing more goes to this file.
  void ReplaySave(uint16_t word);

  // 1 once a read found no data left; the battle ends the playback on it.
  int32_t endFlag = 0;
  // Bytes left to read.
  uint32_t remaining = 0;

 private:
  void Opened();

  host::File file_;
  // Each failure is reported once per opened file.
  bool writeFailed_ = false;
};

// The 9 x 9 replay slots: page and row 0 .. 8 name "replay\dataP-R.rep"
// with P and R counted from 1.
constexpr int kReplaySlotPages = 9;
constexpr int kReplaySlotRows = 9;
std::string ReplaySlotFileName(int page, int row);
