#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "character/character_base.h"
#include "context/pattern_file.h"
#include "datakit/data_folder.h"
#include "host/headless.h"
#include "support/fight_rig.h"

namespace {

namespace hl = host::headless;
using Op = TestCharacter::Op;

class CharacterLoadTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    data = CharacterData::Small();
    datakit::DataFolderMake(dir.path(), "system\\testchr");
  }

  // Expects master entries first..first+39 to hold the given table's entries from `from` on.
  void ExpectColours(int first, const datakit::ColourTable& table, int from) {
    for (int i = 0; i < 40; ++i) {
      const PaletteEntry& e = context->palette[first + i];
      const datakit::Colour& want = table[static_cast<size_t>(from + i)];
      EXPECT_EQ(e.red, want.red) << "entry " << first + i;
      EXPECT_EQ(e.green, want.green) << "entry " << first + i;
      EXPECT_EQ(e.blue, want.blue) << "entry " << first + i;
    }
  }

  int PlayCount() {
    CharacterRecord record;
    record.Load("testchr");
    return record.playCount;
  }

  CharacterData data;
};

TEST_F(CharacterLoadTest, FirstLoadReadsPicturesPatternsVoicesAndColours) {
  data.Write(dir.path());
  Make(0);
  TestCharacter& c = Make(1);
  c.colour = 3;
  c.DataLoad();

  EXPECT_EQ(c.dataLoaded, 1);
  ASSERT_EQ(c.pictures.size(), 4u);
  const int sizes[4][2] = {{8, 6}, {5, 9}, {12, 3}, {4, 4}};
  for (int p = 0; p < 4; ++p) {
    ASSERT_NE(c.pictures[p], nullptr) << p;
    EXPECT_EQ(c.pictures[p]->width, sizes[p][0]);
    EXPECT_EQ(c.pictures[p]->height, sizes[p][1]);
  }
  // Player 2's colours 0..39 land on 135..174; colour 5 is the key.
  EXPECT_EQ(c.colourKey, 140);
  // Colour 50 is one of the shared system colours: 50 + 135.
  EXPECT_EQ(c.pictures[1]->Row(1)[1], 185);
  // Player 2 with colour 3 and no alternate palette: .dat entries 120..159.
  ExpectColours(135, data.colours, 120);
  // Durations are counted in ticks.
  const SpriteFrame* frame = c.spriteTable->FrameAt(3, 1);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->duration, 9);
  EXPECT_EQ(c.spriteTable->FrameAt(16, 0)->duration, 6);
  EXPECT_EQ(c.frameTable->Find(16)->frameCount, 2);
  for (const SubObject& object : c.objects) EXPECT_EQ(object.spriteTable, c.spriteTable);
  for (int v = 0; v < kVoiceCount; ++v) {
    if (v == 0 || v == 7) {
      EXPECT_NE(c.voices[v], NoChannel) << v;
    } else {
      EXPECT_EQ(c.voices[v], NoChannel) << v;
    }
  }
  EXPECT_TRUE(hl::MessageBoxes().empty());
  // The load ends with the fight reset.
  EXPECT_EQ(c.Ops(), (std::vector<Op>{Op::DataLoad, Op::FightReset}));
  EXPECT_EQ(c.life, 9999);
}

TEST_F(CharacterLoadTest, ColoursOfEachSideVariantAndAlternatePalette) {
  datakit::ColourTable alternate;
  for (int i = 0; i < 40; ++i) alternate.push_back(datakit::Colour{static_cast<uint8_t>(i), 1, 2});
  data.alternates = {{}, alternate};  // only variant 1 has a .pal file
  data.Write(dir.path());
  struct Case {
    int side, colour, alternateFlag;
    bool fromPal;
    int datEntry;
  } cases[] = {
      {0, 0, 0, false, 0}, {0, 5, 0, false, 200}, {1, 3, 0, false, 120}, {0, 1, 1, true, 0},
      {1, 1, 1, true, 0},  {1, 1, 0, false, 40},  {0, 2, 1, false, 80},  // the alternate file is missing: .dat colours
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " colour " << k.colour << " alt " << k.alternateFlag);
    Clear(0);
    Clear(1);
    Make(1 - k.side);
    TestCharacter& c = Make(k.side);
    c.colour = static_cast<uint8_t>(k.colour);
    context->altPalette[k.side] = k.alternateFlag;
    c.DataLoad();
    const int first = 95 + 40 * k.side;
    if (k.fromPal) {
      ExpectColours(first, alternate, 0);
    } else {
      ExpectColours(first, data.colours, k.datEntry);
    }
    context->altPalette[k.side] = 0;
  }
}

TEST_F(CharacterLoadTest, LaterLoadsReadOnlyColoursButStillResetAndCount) {
  data.Write(dir.path());
  context->gameMode = GameMode::Versus;
  Make(1);
  TestCharacter& c = Make(0);
  c.DataLoad();
  EXPECT_EQ(PlayCount(), 1);
  const Surface* picture = c.pictures[0].get();
  const uint16_t voice = c.voices[7];

  // The files change behind its back: only the colours are read again.
  std::filesystem::remove(dir.File("testchr/testchr.pat"));
  std::filesystem::remove_all(dir.File("testchr/wave"));
  datakit::ColourTable other = data.colours;
  for (auto& colour : other) colour = datakit::Colour{9, 9, 9};
  data.colours = other;
  data.pictures.resize(1);
  datakit::DataFileWrite(dir.path(), "testchr\\testchr.dat", data.PictureFileBytes());

  c.score = 4321;
  c.life = 5;
  c.action = 60;
  c.ClearCalls();
  c.colour = 1;
  c.DataLoad();
  EXPECT_EQ(c.pictures.size(), 4u);
  EXPECT_EQ(c.pictures[0].get(), picture);
  EXPECT_NE(c.pictures[3], nullptr);
  EXPECT_EQ(c.voices[7], voice);
  EXPECT_EQ(c.FrameCount(3), 2);
  ExpectColours(95, other, 40);
  EXPECT_EQ(c.Ops(), (std::vector<Op>{Op::DataLoad, Op::FightReset}));
  EXPECT_EQ(c.life, 9999);
  EXPECT_EQ(c.action, 0);
  EXPECT_EQ(c.score, 4321u);  // the score carries over from fight to fight
  EXPECT_EQ(PlayCount(), 2);
}

TEST_F(CharacterLoadTest, PlayCountByModeLadderBattleAndController) {
  data.Write(dir.path());
  struct Case {
    GameMode mode;
    int ladderNumber;
    int cpu;
    int counted;
  } cases[] = {
      {GameMode::Training, 0, 0, 1}, {GameMode::VersusCpu, 0, 0, 1}, {GameMode::Versus, 0, 0, 1},
      {GameMode::Ladder, 1, 0, 1},   {GameMode::Ladder, 2, 0, 0},    {GameMode::Ladder, 0, 0, 0},
      {GameMode::Replay, 0, 0, 0},   {GameMode::Demo, 0, 0, 0},      {GameMode::Versus, 0, 1, 0},
      {GameMode::Ladder, 1, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(k.mode) << " ladder " << k.ladderNumber << " cpu "
                                    << k.cpu);
    std::filesystem::remove(dir.File("system/testchr/testchr.rec"));
    context->gameMode = k.mode;
    context->ladderNumber = static_cast<uint8_t>(k.ladderNumber);
    Make(1);
    TestCharacter& c = Make(0);
    c.cpuControlled = k.cpu;
    c.DataLoad();
    EXPECT_EQ(PlayCount(), k.counted);
  }
}

TEST_F(CharacterLoadTest, PlayCountAddsToTheStoredRecordAndKeepsTheRest) {
  data.Write(dir.path());
  CharacterRecord stored;
  stored.playCount = 41;
  stored.wins = 3;
  stored.maxCombo = 12;
  stored.Save("testchr");
  context->gameMode = GameMode::Training;
  Make(1);
  Make(0).DataLoad();
  CharacterRecord now;
  now.Load("testchr");
  EXPECT_EQ(now.playCount, 42);
  EXPECT_EQ(now.wins, 3);
  EXPECT_EQ(now.maxCombo, 12);
}

TEST_F(CharacterLoadTest, PlayCountAtTheLargestValueStaysThere) {
  data.Write(dir.path());
  CharacterRecord stored;
  stored.playCount = std::numeric_limits<int32_t>::max();
  stored.Save("testchr");
  context->gameMode = GameMode::Training;
  Make(1);
  Make(0).DataLoad();
  EXPECT_EQ(PlayCount(), std::numeric_limits<int32_t>::max());
}

// Without any of its files a character loads nothing and fights on; only
// the pattern file is reported (without it the character would be invisible
// and could not be hit), once however many characters read it.
TEST_F(CharacterLoadTest, MissingFilesLoadNothingAndOnlyThePatternFileIsReported) {
  TestCharacter& other = Make(1);
  TestCharacter& c = Make(0);
  c.DataLoad();
  other.DataLoad();
  EXPECT_EQ(c.dataLoaded, 1);
  ASSERT_EQ(c.pictures.size(), 4u);
  for (const auto& picture : c.pictures) EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(c.colourKey, 0);
  for (int id = 0; id < 505; ++id) EXPECT_EQ(c.FrameCount(id), 0);
  for (uint16_t voice : c.voices) EXPECT_EQ(voice, NoChannel);
  ASSERT_EQ(hl::MessageBoxes().size(), 1u);
  EXPECT_EQ(hl::MessageBoxes()[0].text, "testchr/testchr.pat を読み込めません");
  EXPECT_FALSE(hl::MessageBoxes()[0].hasCaption);
  EXPECT_EQ(c.life, 9999);
}

// A pattern file cut short or emptied is reported too; the sequences read
// whole before the cut are kept, so the character shows what it can.
TEST_F(CharacterLoadTest, ACutOrEmptiedPatternFileIsReportedAndWhatWasReadIsKept) {
  data.Write(dir.path());
  const std::string whole = dir.Read("testchr/testchr.pat");
  struct Case {
    const char* what;
    size_t length;
    bool standKept;
  };
  const Case cases[] = {
      {"emptied", 0, false},
      {"cut inside the count", 2, false},
      {"cut in the last pattern", whole.size() - 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    hl::MessageBoxesClear();
    PatternFileReportsClear();
    dir.Write("testchr/testchr.pat", whole.substr(0, k.length));
    TestCharacter& c = Make(0);
    c.DataLoad();
    EXPECT_EQ(c.FrameCount(kActionStand) > 0, k.standKept);
    ASSERT_EQ(hl::MessageBoxes().size(), 1u);
    EXPECT_EQ(hl::MessageBoxes()[0].text, "testchr/testchr.pat を読み込めません");
  }
  // The whole file is not reported.
  hl::MessageBoxesClear();
  PatternFileReportsClear();
  dir.Write("testchr/testchr.pat", whole);
  Make(0).DataLoad();
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

// A picture whose surface cannot be made (here one of zero width) is
// reported with its index, and the pictures after it keep their places.
TEST_F(CharacterLoadTest, APictureThatCannotBeMadeDoesNotShiftTheOthers) {
  datakit::PictureFileBuilder builder(data.colours);
  builder.Add(data.pictures[0], 128);
  builder.AddRecordBytes(std::string("\x00\x00\x05\x00", 4));  // 0 x 5
  builder.Add(data.pictures[2], 128);
  builder.Add(data.pictures[3], 128);
  datakit::DataFileWrite(dir.path(), "testchr\\testchr.dat", builder.Bytes());
  Make(1);
  TestCharacter& c = Make(0);
  c.PicturesLoad();
  ASSERT_EQ(c.pictures.size(), 4u);
  EXPECT_NE(c.pictures[0], nullptr);
  EXPECT_EQ(c.pictures[1], nullptr);
  ASSERT_NE(c.pictures[2], nullptr);
  ASSERT_NE(c.pictures[3], nullptr);
  EXPECT_EQ(c.pictures[2]->width, 12);
  EXPECT_EQ(c.pictures[3]->width, 4);
  const auto& boxes = hl::MessageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, "1");
  EXPECT_FALSE(boxes.back().hasCaption);
}

// A zeroed stretch of the file reads as a row of empty records: the first is
// reported, the others are stepped over in silence, and the pictures after
// the stretch keep their places.
TEST_F(CharacterLoadTest, AZeroedStretchIsReportedOnce) {
  datakit::PictureFileBuilder builder(data.colours);
  builder.Add(data.pictures[0], 128);
  builder.AddRecordBytes(std::string(8, '\0'));                 // two empty records
  builder.AddRecordBytes(std::string("\x00\x00\x05\x00", 4));  // and a third, 0 x 5
  const datakit::Image small(3, 2, 5);
  builder.Add(small, 128).Add(small, 128);
  datakit::DataFileWrite(dir.path(), "testchr\\testchr.dat", builder.Bytes());
  Make(1);
  TestCharacter& c = Make(0);
  c.pictureMax = 5;
  c.PicturesLoad();
  ASSERT_EQ(c.pictures.size(), 6u);
  EXPECT_NE(c.pictures[0], nullptr);
  for (int i : {1, 2, 3}) EXPECT_EQ(c.pictures[static_cast<size_t>(i)], nullptr) << i;
  for (int i : {4, 5}) {
    ASSERT_NE(c.pictures[static_cast<size_t>(i)], nullptr) << i;
    EXPECT_EQ(c.pictures[static_cast<size_t>(i)]->width, 3);
  }
  const auto& boxes = hl::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "オフスクリーンサーフェイスの生成に失敗");
  EXPECT_EQ(boxes[1].text, "1");
}

TEST_F(CharacterLoadTest, ATruncatedPictureFileStopsAtItsEnd) {
  const std::string bytes = data.PictureFileBytes();
  struct Case {
    size_t keep;
    int loaded;
  } cases[] = {{0, 0}, {1, 0}, {1 + 3 * 240, 0}, {1 + 3 * 240 + 3, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keep);
    hl::MessageBoxesClear();
    datakit::DataFileWrite(dir.path(), "testchr\\testchr.dat", bytes.substr(0, k.keep));
    Make(1);
    TestCharacter& c = Make(0);
    c.PicturesLoad();
    for (const auto& picture : c.pictures) EXPECT_EQ(picture, nullptr);
  }
  // Cut inside the third picture: the first two load, then loading stops with
  // one report for the picture that was cut.
  datakit::PictureFileBuilder two(data.colours);
  two.Add(data.pictures[0], 128).Add(data.pictures[1], 128);
  const size_t cut = two.Bytes().size() + 3;
  datakit::DataFileWrite(dir.path(), "testchr\\testchr.dat", bytes.substr(0, cut));
  hl::MessageBoxesClear();
  Make(1);
  TestCharacter& c = Make(0);
  c.PicturesLoad();
  EXPECT_NE(c.pictures[0], nullptr);
  EXPECT_NE(c.pictures[1], nullptr);
  EXPECT_EQ(c.pictures[2], nullptr);
  EXPECT_EQ(c.pictures[3], nullptr);
  int indexBoxes = 0;
  for (const auto& box : hl::MessageBoxes()) {
    if (!box.hasCaption && box.text == "2") ++indexBoxes;
    EXPECT_NE(box.text, "3");
  }
  EXPECT_EQ(indexBoxes, 1);
}

TEST_F(CharacterLoadTest, ATruncatedPatternFileKeepsItsWholePatterns) {
  data.Write(dir.path());
  std::string pat = datakit::PatternFileBytes(data.patterns);
  // Cut in the middle of the second frame of sequence 2.
  const size_t cut = 4 + 2 * (16 + 2 * 240) + 16 + 240 + 100;
  datakit::DataFileWrite(dir.path(), "testchr\\testchr.pat", pat.substr(0, cut));
  Make(1);
  TestCharacter& c = Make(0);
  c.DataLoad();
  EXPECT_EQ(c.FrameCount(0), 2);
  EXPECT_EQ(c.FrameCount(1), 2);
  EXPECT_EQ(c.FrameCount(2), 1);
  EXPECT_EQ(c.FrameCount(3), 0);
  EXPECT_FALSE(c.FrameGet(2, 1).present);
}

// Bytes that are not what they claim to be: every load ends, nothing is read
// outside the data, and a frame reached afterwards is a real one or empty.
TEST_F(CharacterLoadTest, DamagedFilesLoadSafely) {
  uint32_t state = 99;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<char>(state >> 24);
  };
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    std::string dat(static_cast<size_t>(round * 97), '\0');
    for (char& b : dat) b = next();
    std::string pat = datakit::PatternFileBytes(data.patterns);
    // Damage some bytes of the heads and frames, counts and ids included.
    for (int i = 0; i < 40; ++i) pat[static_cast<size_t>(static_cast<uint8_t>(next())) * 37 % pat.size()] = next();
    if (round % 3 == 0) pat.resize(pat.size() / 2);
    datakit::DataFileWrite(dir.path(), "testchr\\testchr.dat", dat);
    datakit::DataFileWrite(dir.path(), "testchr\\testchr.pat", pat);
    hl::MessageBoxesClear();
    Make(1);
    TestCharacter& c = Make(0);
    c.DataLoad();
    EXPECT_EQ(c.pictures.size(), 4u);
    EXPECT_LE(hl::MessageBoxes().size(), 8u);  // at most two reports a picture
    for (int id = 0; id < 505; ++id) {
      for (int f = 0; f <= c.FrameCount(id); ++f) {
        const SequenceFrame frame = c.FrameGet(id, f);
        EXPECT_EQ(frame.present, f < c.FrameCount(id));
      }
    }
  }
}

}  // namespace
