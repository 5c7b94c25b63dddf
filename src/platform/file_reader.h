// The sequential little-endian reader every file loader uses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host.h"

class FileReader {
 public:
  // Open flags: bit 0 read, bit 1 write; bit 4 truncates (with bit 5 it
  // creates always), without bit 4 bit 5 opens always.
  enum : uint32_t { kRead = 0x01, kWrite = 0x02, kTruncate = 0x10, kCreate = 0x20 };

  FileReader() = default;
  ~FileReader() { Close(); }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  int Open(const char* name, uint32_t flags);
  int Close();
  size_t Read(void* buffer, size_t count);
  // 0 when fewer bytes remain.
  int32_t ReadInt32();
  uint16_t ReadUInt16();
  int IsOpen() const { return file_.IsOpen() ? 1 : 0; }

 private:
  host::File file_;
};
