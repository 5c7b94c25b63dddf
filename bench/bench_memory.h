// The process's resident memory, for the benchmarks' memory counters.
#pragma once

#include <cstring>
#include <fstream>
#include <string>

// Resident memory from /proc/self/status, in MiB: the peak (field "VmHWM")
// or the current size ("VmRSS"). 0 where the file is not there.
inline double ResidentMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::stod(line.substr(length + 1)) / 1024.0;  // kB
    }
  }
  return 0;
}

// Starts the resident peak over from the current size, so that it shows what
// the work after it needed; where the kernel does not allow it the peak
// stays the whole process's.
inline void ResidentPeakReset() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}
