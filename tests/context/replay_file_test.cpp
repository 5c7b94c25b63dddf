/*
 * Checks how ReplayFile stores and plays back a stream of 16-bit words under a replay folder in a
 * temporary directory. OpenWrite truncates or creates the slot and returns 1 on success,
 * ReplaySave appends each word low byte first, and Close finishes the file. OpenRead returns the
 * slot's size in bytes, and ReadWord then hands back whole words until it runs out. From then on
 * it returns 0 and latches endFlag to 1 until the next open. Failed writes and short reads each
 * raise one message box through the headless host.
 */
#include "context/replay_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

using host::headless::Fail;

class Replay : public ::testing::Test, public HeadlessTest {
 protected:
  // The replay folder must exist before any open, since neither open creates it.
  void SetUp() override { std::filesystem::create_directories(dir.File("replay")); }
  // The game-side name uses a backslash separator, while kSlotFile is the same slot as the test
  // directory helper addresses it.
  const char* kSlot = "replay\\data1-1.rep";
  const std::string kSlotFile = "replay/data1-1.rep";
};

TEST_F(Replay, WordsRoundTripLittleEndian) {
  ReplayFile replay;
  ASSERT_EQ(replay.OpenWrite(kSlot), 1);
  // Each word is written low byte first, so 0x1234 becomes 34 12.
  for (uint16_t w : {0x1234, 0xABCD, 0x0000, 0xFFFF, 0x0001}) replay.ReplaySave(w);
  replay.Close();
  EXPECT_EQ(dir.Read(kSlotFile), std::string("\x34\x12\xCD\xAB\x00\x00\xFF\xFF\x01\x00", 10));

  // The result is the size in bytes, not in words: five words give 10.
  ASSERT_EQ(replay.OpenRead(kSlot), 10u);
  for (uint16_t w : {0x1234, 0xABCD, 0x0000, 0xFFFF, 0x0001}) {
    EXPECT_EQ(replay.ReadWord(), w);
    EXPECT_EQ(replay.endFlag, 0);
  }
  // A sixth read finds no bytes left, so it yields 0 and sets the end flag.
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.endFlag, 1);
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

// Whole words are read, then every further read gives 0 with the end flag.
TEST_F(Replay, ReadingEndsAfterTheLastWholeWord) {
  struct Case {
    const char* name;
    std::string bytes;
    int words;
  };
  // Only whole words are read: 5 bytes give two words, and the fifth byte is never returned.
  const Case cases[] = {
      {"six header words", std::string(12, '\x07'), 6},
      {"odd length loses its last byte", std::string(5, '\x07'), 2},
      {"one byte", std::string(1, '\x07'), 0},
      {"empty", std::string(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write(kSlotFile, c.bytes);
    ReplayFile replay;
    EXPECT_EQ(replay.OpenRead(kSlot), c.bytes.size());
    for (int i = 0; i < c.words; ++i) {
      EXPECT_EQ(replay.ReadWord(), 0x0707);
      EXPECT_EQ(replay.endFlag, 0);
    }
    // Three reads past the end show that the flag stays set and every result stays 0.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(replay.ReadWord(), 0);
      EXPECT_EQ(replay.endFlag, 1);
    }
  }
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

TEST_F(Replay, OpeningAgainClearsTheEndFlag) {
  dir.Write(kSlotFile, std::string("\x01\x00", 2));
  ReplayFile replay;
  EXPECT_EQ(replay.endFlag, 0);
  replay.OpenRead(kSlot);
  replay.ReadWord();
  replay.ReadWord();
  ASSERT_EQ(replay.endFlag, 1);
  // Reopening rewinds to the start and clears the latched flag.
  EXPECT_EQ(replay.OpenRead(kSlot), 2u);
  EXPECT_EQ(replay.endFlag, 0);
  EXPECT_EQ(replay.ReadWord(), 1);
  replay.ReadWord();
  ASSERT_EQ(replay.endFlag, 1);
  // OpenWrite clears the flag as well.
  EXPECT_EQ(replay.OpenWrite(kSlot), 1);
  EXPECT_EQ(replay.endFlag, 0);
}

TEST_F(Replay, ProbingAMissingSlotLeavesAnEmptyFile) {
  ReplayFile replay;
  // A missing slot opens with size 0 and is left behind as an empty file.
  EXPECT_EQ(replay.OpenRead("replay\\data9-9.rep"), 0u);
  EXPECT_TRUE(dir.Exists("replay/data9-9.rep"));
  EXPECT_EQ(dir.Read("replay/data9-9.rep"), "");
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.endFlag, 1);
}

TEST_F(Replay, WithoutTheReplayFolderNothingOpens) {
  std::filesystem::remove_all(dir.File("replay"));
  ReplayFile replay;
  EXPECT_EQ(replay.OpenRead(kSlot), 0u);
  EXPECT_EQ(replay.OpenWrite(kSlot), 0);
  // A failed open does not create the folder.
  EXPECT_FALSE(dir.Exists("replay"));
  // Nothing was opened, so the reads simply end.
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.endFlag, 1);
}

TEST_F(Replay, OpenWriteEmptiesAnExistingSlot) {
  dir.Write(kSlotFile, "old replay data");
  ReplayFile replay;
  ASSERT_EQ(replay.OpenWrite(kSlot), 1);
  // Opening for writing truncates the old contents at once, before any word is saved.
  EXPECT_EQ(dir.Read(kSlotFile), "");
  replay.ReplaySave(0x0201);
  replay.Close();
  EXPECT_EQ(dir.Read(kSlotFile), std::string("\x01\x02", 2));
}

TEST_F(Replay, OpenWriteReportsAFileThatCannotBeCreated) {
  // The headless host makes creating the file fail, so OpenWrite reports 0.
  host::headless::FailSet(Fail::FileOpenWrite);
  ReplayFile replay;
  EXPECT_EQ(replay.OpenWrite(kSlot), 0);
}

TEST_F(Replay, AWriteFailureShowsOneMessageAndStopsWriting) {
  ReplayFile replay;
  ASSERT_EQ(replay.OpenWrite(kSlot), 1);
  replay.ReplaySave(0x1111);
  host::headless::FailSet(Fail::FileWrite);
  // This save fails and raises the message box. The following save is dropped without a second
  // box.
  replay.ReplaySave(0x2222);
  replay.ReplaySave(0x3333);
  host::headless::FailSet(Fail::FileWrite, false);
  // The device works again, but the stream already has a gap: nothing more.
  replay.ReplaySave(0x4444);
  replay.Close();
  EXPECT_EQ(dir.Read(kSlotFile), std::string("\x11\x11", 2));

  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "リプレイファイルの書き込みに失敗しました。");
  EXPECT_EQ(boxes[0].caption, "ReplaySave ERROR");
  EXPECT_TRUE(boxes[0].hasCaption);
  EXPECT_FALSE(boxes[0].owned);

  // A file opened anew is written again, and reports its own failure once.
  ASSERT_EQ(replay.OpenWrite(kSlot), 1);
  replay.ReplaySave(0x5555);
  host::headless::FailSet(Fail::FileWrite);
  replay.ReplaySave(0x6666);
  replay.ReplaySave(0x7777);
  replay.Close();
  EXPECT_EQ(dir.Read(kSlotFile), std::string("\x55\x55", 2));
  // The new open re-arms the report, so its own failure adds exactly one more box.
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Replay, AReadFailureShowsOneMessageAndEndsThePlayback) {
  dir.Write(kSlotFile, std::string("\x01\x00\x02\x00\x03\x00", 6));
  ReplayFile replay;
  ASSERT_EQ(replay.OpenRead(kSlot), 6u);
  EXPECT_EQ(replay.ReadWord(), 1);
  // The file shrinks under the open handle: the size said more was there.
  std::filesystem::resize_file(dir.File(kSlotFile), 3);
  // Only 3 bytes remain, so the second word cannot be read whole. The read gives 0, ends playback
  // and reports once.
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.endFlag, 1);
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.endFlag, 1);

  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "リプレイファイルの読み込みに失敗しました。");
  EXPECT_EQ(boxes[0].caption, "確認");
  EXPECT_FALSE(boxes[0].owned);
}

TEST_F(Replay, AClosedFileReadsAsEnded) {
  dir.Write(kSlotFile, std::string("\x01\x00\x02\x00", 4));
  ReplayFile replay;
  replay.OpenRead(kSlot);
  replay.Close();
  // After Close the reads end quietly, and no message box is shown.
  EXPECT_EQ(replay.ReadWord(), 0);
  EXPECT_EQ(replay.endFlag, 1);
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

}  // namespace
