/*
 * Each byte read or written loads the whole of key.ini afresh and keeps nothing between calls, so
 * every call sees the file as it stands on disk.
 */
#include "platform/config_file.h"

#include "host/host.h"

bool ConfigFileLoad(std::string& bytes) {
  // Opened for writing too: a read-only file counts as missing.
  host::File file;
  if (!file.Open(kConfigFileName, host::kFileRead | host::kFileWrite, host::FileDisposition::OpenExisting)) return false;
  int64_t size = file.Size();
  if (size < static_cast<int64_t>(kConfigMinimumSize)) return false;
  bytes.resize(static_cast<size_t>(size));
  // Shrinks to the bytes actually read, so a short read fails the length test below.
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes.size() >= kConfigMinimumSize;
}

uint8_t ConfigByteRead(uint8_t index) {
  std::string bytes;
  if (!ConfigFileLoad(bytes) || index >= bytes.size()) return 0;
  return static_cast<uint8_t>(bytes[index]);
}

void ConfigByteWrite(uint8_t index, uint8_t value) {
  std::string bytes;
  if (!ConfigFileLoad(bytes)) return;
  if (index < bytes.size()) bytes[index] = static_cast<char>(value);
  host::FileReplace(kConfigFileName, bytes.data(), bytes.size());
}
