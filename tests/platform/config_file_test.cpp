/*
 * Tests ConfigByteRead and ConfigByteWrite on key.ini in the test directory, and the FileReader
 * value reads. Reads return the byte at an offset, or 0 when the file is missing, read-only,
 * shorter than 32 bytes, or too short for that offset. Writes change one byte, keep the length,
 * and drop a change the file cannot hold. A failed write leaves the old file as it was. The name
 * matches in any letter case.
 */
#include "platform/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/headless.h"
#include "platform/file_reader.h"
#include "support/temp_dir.h"

namespace {

class ConfigFile : public ::testing::Test, public HeadlessTest {
 protected:
  // Byte i holds i + 1, wrapping mod 256, so offset 199 reads 200.
  std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i + 1);
    return s;
  }
};

TEST_F(ConfigFile, MissingFileReadsZeroAndWritesNothing) {
  EXPECT_EQ(ConfigByteRead(0), 0);
  ConfigByteWrite(33, 2);
  EXPECT_FALSE(dir.Exists("key.ini"));
}

TEST_F(ConfigFile, ShorterThan32BytesDoesNotCount) {
  dir.Write("key.ini", Bytes(31));
  EXPECT_EQ(ConfigByteRead(0), 0);
  ConfigByteWrite(0, 99);
  EXPECT_EQ(dir.Read("key.ini"), Bytes(31));
}

TEST_F(ConfigFile, Exactly32BytesHasBindingsButNoSettings) {
  dir.Write("key.ini", Bytes(32));
  EXPECT_EQ(ConfigByteRead(0), 1);
  EXPECT_EQ(ConfigByteRead(31), 32);
  EXPECT_EQ(ConfigByteRead(32), 0);
  EXPECT_EQ(ConfigByteRead(38), 0);
  ConfigByteWrite(33, 4);
  EXPECT_EQ(dir.Read("key.ini"), Bytes(32));
}

TEST_F(ConfigFile, WriteKeepsLengthAndEveryOtherByte) {
  dir.Write("key.ini", Bytes(200));
  ConfigByteWrite(38, 3);
  std::string after = dir.Read("key.ini");
  std::string expected = Bytes(200);
  expected[38] = 3;
  EXPECT_EQ(after, expected);
  EXPECT_EQ(ConfigByteRead(38), 3);
  EXPECT_EQ(ConfigByteRead(199), 200 % 256);
}

TEST_F(ConfigFile, ReadOnlyFileCountsAsMissing) {
  dir.Write("key.ini", Bytes(160));
  ASSERT_EQ(::chmod(dir.File("key.ini").c_str(), 0444), 0);
  EXPECT_EQ(ConfigByteRead(5), 0);
  ConfigByteWrite(5, 77);
  EXPECT_EQ(dir.Read("key.ini"), Bytes(160));
}

TEST_F(ConfigFile, InterruptedRewriteLeavesTheOldFile) {
  dir.Write("key.ini", Bytes(160));
  host::headless::FailSet(host::headless::Fail::FileWrite);
  ConfigByteWrite(33, 4);
  EXPECT_EQ(dir.Read("key.ini"), Bytes(160));
  EXPECT_EQ(ConfigByteRead(33), 34);
}

TEST_F(ConfigFile, FoundWithOtherLetterCase) {
  dir.Write("KEY.INI", Bytes(40));
  EXPECT_EQ(ConfigByteRead(39), 40);
  ConfigByteWrite(39, 1);
  EXPECT_EQ(ConfigByteRead(39), 1);
  EXPECT_FALSE(dir.Exists("key.ini"));
}

TEST_F(ConfigFile, FileReaderValuesAndShortReads) {
  dir.Write("v.bin", std::string("\x01\x02\x03\x84\x05\x86\x07", 7));
  FileReader reader;
  EXPECT_EQ(reader.IsOpen(), 0);
  EXPECT_EQ(reader.ReadInt32(), 0);
  ASSERT_EQ(reader.Open("v.bin", FileReader::kRead), 1);
  // The values are little-endian, and a read that runs past the end returns 0.
  EXPECT_EQ(reader.ReadInt32(), static_cast<int32_t>(0x84030201u));
  EXPECT_EQ(reader.ReadUInt16(), 0x8605);
  EXPECT_EQ(reader.ReadUInt16(), 0);  // one byte left
  EXPECT_EQ(reader.Close(), 1);
  EXPECT_EQ(reader.Open("missing.bin", FileReader::kRead), 0);
  EXPECT_EQ(reader.IsOpen(), 0);
}

}  // namespace
