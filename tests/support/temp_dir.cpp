/*
 * Creates a uniquely named folder under TMPDIR (or /tmp when that is unset or empty) and removes
 * it with everything in it when the TempDir is destroyed. Write, Read and Exists take names
 * relative to that folder. HeadlessTest switches the host to its headless backend, clears the
 * pattern-file reports and points the data root at its own folder.
 */
#include "support/temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "context/pattern_file.h"
#include "host/headless.h"

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/korvantis-test-XXXXXX";
  // If mkdtemp fails, path_ stays empty and the destructor removes nothing.
  if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p(File(relative));
  // Missing parent folders are made first, so nested names such as system/effect/effect.pat can be
  // written.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::Read(const std::string& relative) const {
  std::ifstream in(File(relative), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDir::Exists(const std::string& relative) const { return std::filesystem::exists(File(relative)); }

HeadlessTest::HeadlessTest() {
  host::headless::Use();
  // Each test is a run of its own: no file has been reported yet.
  PatternFileReportsClear();
  host::DataRootSet(dir.path());
}
