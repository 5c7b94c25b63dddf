/*
 * Checks that a refused host::FileReplace leaves everything as it was, both the old bytes and, for
 * a name not yet present, the absence of the file; dir, from the HeadlessTest base, is the
 * temporary data root the names resolve against.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/headless.h"
#include "host/host.h"
#include "support/temp_dir.h"

namespace {

class FileReplacing : public ::testing::Test, public HeadlessTest {};

// Replacing is refused wherever opening for writing is refused.
TEST_F(FileReplacing, RefusesWhatCannotBeOpenedForWriting) {
  dir.Write("ro.bin", "read only");
  ASSERT_EQ(::chmod(dir.File("ro.bin").c_str(), 0444), 0);
  EXPECT_FALSE(host::FileReplace("ro.bin", "new", 3));
  EXPECT_EQ(dir.Read("ro.bin"), "read only");

  std::filesystem::create_directories(dir.File("folder"));
  EXPECT_FALSE(host::FileReplace("folder", "new", 3));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));

  dir.Write("rw.bin", "old");
  // The headless backend now fails opens for writing, so an existing file and a fresh name must
  // both be refused.
  host::headless::FailSet(host::headless::Fail::FileOpenWrite);
  EXPECT_FALSE(host::FileReplace("rw.bin", "new", 3));
  EXPECT_FALSE(host::FileReplace("fresh.bin", "new", 3));
  EXPECT_EQ(dir.Read("rw.bin"), "old");
  EXPECT_FALSE(dir.Exists("fresh.bin"));
}

}  // namespace
