/*
 * Tests CharacterRecord's file under system/<name>/, which holds eight 32-bit values followed by a
 * zero word. Loading takes as many values as the file holds and zeroes the rest. Saving writes all
 * 36 bytes, shortens longer files, and leaves the old record in place when the write fails or the
 * file is read-only. A missing folder is never created. RecordCountAdd keeps counts from passing
 * the largest int32.
 */
#include "context/character_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <string>

#include "host/headless.h"
#include "datakit/byte_writer.h"
#include "support/temp_dir.h"

namespace {

class Records : public ::testing::Test, public HeadlessTest {
 protected:
  // Makes bix's folder so that its saves have somewhere to go; polv gets none.
  void SetUp() override { std::filesystem::create_directories(dir.File("system/bix")); }
  const std::string kFile = "system/bix/bix.rec";

  // Packs each value with ByteWriter::U32, in the same layout Save writes.
  static std::string Values(std::initializer_list<uint32_t> values) {
    datakit::ByteWriter out;
    for (uint32_t v : values) out.U32(v);
    return out.bytes();
  }
};

TEST_F(Records, MissingRecordLoadsAsZerosAndSavesAs36Bytes) {
  CharacterRecord record;
  // Preset so the test shows that Load zeroes fields when the file is missing.
  record.wins = 77;
  record.Load("bix");
  EXPECT_EQ(record.playCount, 0);
  EXPECT_EQ(record.wins, 0);
  EXPECT_EQ(record.maxComboDamage, 0);
  EXPECT_FALSE(dir.Exists(kFile));
  record.Save("bix");
  // Eight values of 4 bytes plus the 4-byte zero word.
  EXPECT_EQ(dir.Read(kFile), std::string(36, '\0'));
}

TEST_F(Records, SaveWritesTheEightValuesAndAZeroWord) {
  CharacterRecord record;
  record.playCount = 1;
  record.wins = 2;
  record.losses = 3;
  record.bestScore = 99999999;
  record.bestScoreHigh = 4;
  record.unused = -5;
  record.maxCombo = 6;
  record.maxComboDamage = 0x01020304;
  record.Save("bix");
  // The unused -5 is stored as its two's complement, 0xFFFFFFFB.
  EXPECT_EQ(dir.Read(kFile), Values({1, 2, 3, 99999999, 4, 0xFFFFFFFBu, 6, 0x01020304, 0}));

  CharacterRecord back;
  back.Load("bix");
  EXPECT_EQ(back.playCount, 1);
  EXPECT_EQ(back.wins, 2);
  EXPECT_EQ(back.losses, 3);
  EXPECT_EQ(back.bestScore, 99999999u);
  EXPECT_EQ(back.bestScoreHigh, 4u);
  EXPECT_EQ(back.unused, -5);
  EXPECT_EQ(back.maxCombo, 6);
  EXPECT_EQ(back.maxComboDamage, 0x01020304);
}

TEST_F(Records, LoadTakesOnlyWhatTheFileHolds) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t values[8];
  };
  const Case cases[] = {
      {"12 bytes", Values({5, 6, 7}), {5, 6, 7, 0, 0, 0, 0, 0}},
      {"empty", "", {0, 0, 0, 0, 0, 0, 0, 0}},
      // A value cut short keeps the bytes that are there.
      {"14 bytes", Values({5, 6, 7}) + std::string("\x34\x12", 2), {5, 6, 7, 0x1234, 0, 0, 0, 0}},
      {"longer than 36 bytes", Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write(kFile, c.bytes);
    CharacterRecord r;
    r.Load("bix");
    const int32_t got[8] = {r.playCount, r.wins, r.losses, static_cast<int32_t>(r.bestScore),
                            static_cast<int32_t>(r.bestScoreHigh), r.unused, r.maxCombo, r.maxComboDamage};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.values[i]) << i;
  }
}

TEST_F(Records, LoadChangeSaveShortensALongFileAndKeepsTheUnusedValue) {
  dir.Write(kFile, Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  CharacterRecord r;
  r.Load("bix");
  ++r.playCount;
  r.Save("bix");
  // Only the first eight values survive, playCount goes from 1 to 2, and the zero word replaces
  // the rest.
  EXPECT_EQ(dir.Read(kFile), Values({2, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST_F(Records, AnInterruptedSaveLeavesTheOldRecord) {
  const std::string old = Values({10, 20, 30, 40, 50, 60, 70, 80, 0});
  dir.Write(kFile, old);
  CharacterRecord r;
  r.Load("bix");
  ++r.playCount;
  // Makes the host's file writes fail so the save cannot complete.
  host::headless::FailSet(host::headless::Fail::FileWrite);
  r.Save("bix");
  EXPECT_EQ(dir.Read(kFile), old);
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("system/bix")),
                          std::filesystem::directory_iterator()),
            1);
  // With writes allowed again, the same record saves normally.
  host::headless::FailSet(host::headless::Fail::FileWrite, false);
  r.Save("bix");
  EXPECT_EQ(dir.Read(kFile), Values({11, 20, 30, 40, 50, 60, 70, 80, 0}));
}

TEST_F(Records, RecordsThatCannotBeWrittenAreLeftAlone) {
  CharacterRecord r;
  r.playCount = 3;
  // No folder for the character: nothing is created.
  r.Save("polv");
  EXPECT_FALSE(dir.Exists("system/polv"));
  // A read-only record stays as it is.
  const std::string old = Values({1, 0, 0, 0, 0, 0, 0, 0, 0});
  dir.Write(kFile, old);
  // Read-only permissions, so the save cannot replace the file.
  ASSERT_EQ(::chmod(dir.File(kFile).c_str(), 0444), 0);
  r.Save("bix");
  EXPECT_EQ(dir.Read(kFile), old);
  // Both refusals pass without any message box.
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

// A damaged record can hold a count at the largest value; one more play, win
// or loss must not wrap it round to a negative (nor overflow at all).
TEST_F(Records, CountsStopAtTheLargestValue) {
  const int32_t kMax = std::numeric_limits<int32_t>::max();
  // Each pair is a count and its value after one more: counts below the top just add one, and kMax
  // stays at kMax.
  const int32_t cases[][2] = {{0, 1}, {41, 42}, {-5, -4}, {kMax - 1, kMax}, {kMax, kMax}};
  for (const auto& c : cases) EXPECT_EQ(RecordCountAdd(c[0]), c[1]) << c[0];

  // Three stored counts at or next to the top of the range.
  dir.Write(kFile, std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F\xFE\xFF\xFF\x7F", 12));
  CharacterRecord r;
  r.Load("bix");
  r.playCount = RecordCountAdd(r.playCount);
  r.wins = RecordCountAdd(r.wins);
  r.losses = RecordCountAdd(r.losses);
  r.Save("bix");
  // After one more play, win and loss, each count is saved as the largest value.
  EXPECT_EQ(dir.Read(kFile), Values({0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Records, FileNameFollowsTheDataName) {
  // The name uses backslashes as separators.
  EXPECT_EQ(CharacterRecord::FileName("brustelk"), "system\\brustelk\\brustelk.rec");
}

}  // namespace
