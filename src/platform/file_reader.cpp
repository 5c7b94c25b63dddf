/*
 * Wraps one host::File behind the int-returning calls the loaders use, turning the reader's flag
 * bits into host access and disposition; Open closes any file already held, so one reader can be
 * opened again.
 */
#include "platform/file_reader.h"

int FileReader::Open(const char* name, uint32_t flags) {
  Close();
  unsigned access = 0;
  if (flags & kRead) access |= host::kFileRead;
  if (flags & kWrite) access |= host::kFileWrite;
  host::FileDisposition disposition;
  if (flags & kTruncate) {
    disposition = (flags & kCreate) ? host::FileDisposition::CreateAlways : host::FileDisposition::TruncateExisting;
  } else {
    disposition = (flags & kCreate) ? host::FileDisposition::OpenAlways : host::FileDisposition::OpenExisting;
  }
  return file_.Open(name, access, disposition) ? 1 : 0;
}

int FileReader::Close() {
  file_.Close();
  return 1;
}

size_t FileReader::Read(void* buffer, size_t count) { return file_.IsOpen() ? file_.Read(buffer, count) : 0; }

int32_t FileReader::ReadInt32() {
  uint8_t b[4];
  // A stored zero and a short read both give 0, so callers cannot tell them apart from the value.
  if (Read(b, 4) != 4) return 0;
  return static_cast<int32_t>(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24));
}

uint16_t FileReader::ReadUInt16() {
  uint8_t b[2];
  if (Read(b, 2) != 2) return 0;
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}
