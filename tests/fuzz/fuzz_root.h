// What every fuzz target shares: the headless backend with a data root of
// its own, into which each input is written as the file the game would read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Selects the headless backend and a fresh temporary data root (with the
// folders the game's file names need), removed again at exit. Call once,
// from LLVMFuzzerInitialize.
void Setup();

// Writes the bytes as the named file below the data root; the name is the
// game's own ("replay\\data1-1.rep").
void FileWrite(const char* name, const uint8_t* data, size_t size);

// Forgets the message boxes the last input raised: a long run would
// otherwise keep every one of them.
void MessagesClear();

// Stops the run as a crash: the reader broke a promise of its interface.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
