#include "fuzz_root.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/headless.h"
#include "host/host.h"

namespace fuzz {
namespace {

std::string g_root;
// Standard error as it was at start-up: the runs are made with the target's
// own standard error closed (every message box is echoed there), and the
// reason of a broken promise must still be seen.
int g_report = 2;

void RootRemove() {
  std::error_code ec;
  if (!g_root.empty()) std::filesystem::remove_all(g_root, ec);
}

}  // namespace

void Setup() {
  const int report = ::dup(2);
  if (report >= 0) g_report = report;
  host::headless::Use();
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/korvantis-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data())) Broken("no temporary data root");
  g_root = pattern;
  std::atexit(RootRemove);
  for (const char* folder : {"replay", "wave", "system/bix"}) std::filesystem::create_directories(g_root + "/" + folder);
  host::DataRootSet(g_root);
}

void FileWrite(const char* name, const uint8_t* data, size_t size) {
  std::string path = g_root + "/" + name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) Broken("cannot write the input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) Broken("cannot write the input file");
  std::fclose(file);
}

void MessagesClear() { host::headless::MessageBoxesClear(); }

void Broken(const char* what) {
  const std::string line = std::string("fuzz: ") + what + "\n";
  if (::write(g_report, line.data(), line.size()) < 0) {
    // Nothing left to tell it on; the abort still marks the input.
  }
  std::abort();
}

}  // namespace fuzz
