// key.ini: a flat byte file of key bindings and settings, read and changed
// one byte at a time.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* kConfigFileName = "key.ini";
// The file counts only when it holds at least this many bytes.
constexpr size_t kConfigMinimumSize = 32;

// The byte at index; 0 when the file is missing, not writable, shorter than
// 32 bytes or the index lies beyond its end.
uint8_t ConfigByteRead(uint8_t index);
// Replaces one byte of an existing file of at least 32 bytes; the length never
// changes. The file is rewritten through a temporary file, so a failed write
// leaves the old one whole.
void ConfigByteWrite(uint8_t index, uint8_t value);
// The whole file as the two calls above see it; false when it does not count.
bool ConfigFileLoad(std::string& bytes);
