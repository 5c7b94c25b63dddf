#include "datakit/picture_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "datakit/data_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace datakit;

// Decodes one record as the game's plain decoder does (colourBase 0): raw
// bottom-up rows for runBase 0; otherwise one top-down stream in which a byte
// <= runBase is a literal and a byte above it repeats the current colour
// c - runBase times in all, the colour (0 at the start) and the repeat count
// carrying across row ends. Reads only the bytes it needs.
struct Decoded {
  Image image;
  size_t used = 0;
  bool complete = true;
};

Decoded Decode(std::string_view bytes, size_t offset, uint8_t runBase) {
  Decoded d;
  auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  if (offset + 4 > bytes.size()) {
    d.complete = false;
    return d;
  }
  int width = at(offset) | (at(offset + 1) << 8);
  int height = at(offset + 2) | (at(offset + 3) << 8);
  d.image = Image(width, height);
  size_t pos = offset + 4;
  if (runBase == 0) {
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) {
        if (pos >= bytes.size()) {
          d.complete = false;
          return d;
        }
        d.image.Set(x, y, at(pos++));
      }
    }
  } else {
    uint8_t colour = 0;
    int repeat = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (repeat > 0) {
          --repeat;
        } else {
          if (pos >= bytes.size()) {
            d.complete = false;
            return d;
          }
          uint8_t c = at(pos++);
          if (c <= runBase) {
            colour = c;
          } else {
            repeat = c - runBase - 1;
          }
        }
        d.image.Set(x, y, colour);
      }
    }
  }
  d.used = pos - offset;
  return d;
}

// A small deterministic generator for noisy pictures.
struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  }
};

Image Noise(int w, int h, uint8_t colours, uint32_t seed, int runLength) {
  Image img(w, h);
  Lcg rng{seed};
  uint8_t c = 0;
  for (int i = 0; i < w * h; ++i) {
    if (i % runLength == 0) c = static_cast<uint8_t>(rng.Next() % colours);
    img.Set(i % w, i / w, c);
  }
  return img;
}

struct Case {
  const char* name;
  Image image;
  uint8_t runBase;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  cases.push_back({"single pixel", Image(1, 1, 7), 128});
  cases.push_back({"empty", Image(0, 0), 128});
  cases.push_back({"no rows", Image(12, 0), 81});
  // One colour over three rows: the run crosses two row ends.
  cases.push_back({"solid across rows", Image(10, 3, 5), 128});
  // 600 pixels of one colour: runs longer than one byte can carry (127).
  cases.push_back({"long run", Image(200, 3, 40), 128});
  // Runs longer than 174 with the effects' runBase, and as long as 255 - 254.
  cases.push_back({"long run effects", Image(64, 64, 3), 81});
  cases.push_back({"long run runBase 254", Image(9, 2, 254), 254});
  // No repeat byte exists: every pixel a literal.
  cases.push_back({"runBase 255", Image(7, 5, 255), 255});
  cases.push_back({"runBase 1", Noise(17, 9, 2, 3, 4), 1});
  {
    // The last three pixels of row 0 and the first two of row 1 in one run.
    Image img(8, 2, 1);
    for (int x = 5; x < 8; ++x) img.Set(x, 0, 9);
    for (int x = 0; x < 2; ++x) img.Set(x, 1, 9);
    cases.push_back({"run over a row end", img, 128});
  }
  {
    Image checker(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) checker.Set(x, y, static_cast<uint8_t>((x + y) % 2 ? 119 : 0));
    cases.push_back({"checker, no runs", checker, 128});
  }
  cases.push_back({"noise character colours", Noise(48, 80, 120, 11, 7), 128});
  cases.push_back({"noise effect colours", Noise(33, 21, 80, 5, 13), 81});
  cases.push_back({"noise long runs", Noise(40, 40, 82, 99, 300), 81});
  return cases;
}

TEST(PictureRunLength, DecodesBackToThePictureUsingEveryByte) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::string record = PictureRecordRunLength(c.image, c.runBase);
    Decoded d = Decode(record, 0, c.runBase);
    ASSERT_TRUE(d.complete);
    EXPECT_EQ(d.image, c.image);
    // Archives are walked by the bytes each record uses: nothing may be left over.
    EXPECT_EQ(d.used, record.size());
  }
}

TEST(PictureRunLength, LongRunsUseTheLongestRepeatBytes) {
  // 600 pixels: one literal, then 599 = 4 x 127 + 91.
  std::string record = PictureRecordRunLength(Image(200, 3, 40), 128);
  EXPECT_EQ(record, std::string("\xC8\x00\x03\x00\x28\xFF\xFF\xFF\xFF\xDB", 10));
}

TEST(PictureRunLength, ColoursAboveRunBaseAndRunBaseZeroAreRefused) {
  Image img(3, 1, 81);
  img.Set(2, 0, 82);
  EXPECT_THROW(PictureRecordRunLength(img, 81), std::invalid_argument);
  EXPECT_NO_THROW(PictureRecordRunLength(img, 82));
  EXPECT_THROW(PictureRecordRunLength(img, 0), std::invalid_argument);
  EXPECT_THROW(PictureRecordRaw(Image(65536, 1)), std::invalid_argument);
}

TEST(PictureRaw, RowsAreStoredBottomUp) {
  Image img(2, 3);
  img.Set(0, 0, 1);
  img.Set(1, 0, 2);  // top row A
  img.Set(0, 1, 3);
  img.Set(1, 1, 4);  // B
  img.Set(0, 2, 5);
  img.Set(1, 2, 6);  // bottom row C
  EXPECT_EQ(PictureRecordRaw(img), std::string("\x02\x00\x03\x00\x05\x06\x03\x04\x01\x02", 10));
  EXPECT_EQ(PictureRecordBytes(img, 0), PictureRecordRaw(img));
  Decoded d = Decode(PictureRecordRaw(img), 0, 0);
  EXPECT_EQ(d.image, img);
  EXPECT_EQ(d.used, 10u);
}

TEST(PictureFile, ColourTableThenRecordsWalkedByBytesUsed) {
  ColourTable colours = {{255, 0, 0}, {0, 128, 0}, {1, 2, 3}};
  std::vector<Image> pictures = {Noise(30, 20, 80, 1, 9), Image(5, 5, 0), Noise(64, 3, 60, 2, 100)};
  PictureFileBuilder builder(colours);
  for (const Image& p : pictures) builder.Add(p, 81);
  EXPECT_EQ(builder.count(), 3u);
  std::string file = builder.Bytes();

  // Colour table: count, then blue, green, red.
  ASSERT_GE(file.size(), 10u);
  EXPECT_EQ(file.substr(0, 10), std::string("\x03\x00\x00\xFF\x00\x80\x00\x03\x02\x01", 10));
  size_t offset = 1 + 3 * static_cast<uint8_t>(file[0]);
  for (const Image& p : pictures) {
    Decoded d = Decode(file, offset, 81);
    ASSERT_TRUE(d.complete);
    EXPECT_EQ(d.image, p);
    offset += d.used;
  }
  EXPECT_EQ(offset, file.size());
}

TEST(PictureFile, SinglePictureAndRawFiles) {
  Image img = Noise(20, 10, 200, 4, 3);
  std::string file = PictureFileBytes({{9, 9, 9}}, img);
  Decoded d = Decode(file, 4, 0);
  EXPECT_EQ(d.image, img);
  EXPECT_EQ(4 + d.used, file.size());
}

TEST(PaletteFileWriter, IsAColourTableAloneReadByEntry) {
  ColourTable colours = ColourRamp({0, 0, 0}, {255, 200, 100}, 40);
  ASSERT_EQ(colours.size(), 40u);
  EXPECT_EQ(colours.front(), (Colour{0, 0, 0}));
  EXPECT_EQ(colours.back(), (Colour{255, 200, 100}));
  std::string pal = PaletteFileBytes(colours);
  ASSERT_EQ(pal.size(), 1u + 3 * 40);
  EXPECT_EQ(static_cast<uint8_t>(pal[0]), 40);
  // Entry i at 1 + 3i as blue, green, red: the way the palette loader reads it.
  for (size_t i = 0; i < colours.size(); ++i) {
    EXPECT_EQ(static_cast<uint8_t>(pal[1 + 3 * i]), colours[i].blue);
    EXPECT_EQ(static_cast<uint8_t>(pal[2 + 3 * i]), colours[i].green);
    EXPECT_EQ(static_cast<uint8_t>(pal[3 + 3 * i]), colours[i].red);
  }
  EXPECT_EQ(ColourTableBytes(ColourTable(255)).size(), 766u);
  EXPECT_THROW(ColourTableBytes(ColourTable(256)), std::invalid_argument);
}

TEST(DataFolder, GameNamesBecomeFilesInSubfolders) {
  TempDir dir;
  EXPECT_TRUE(PictureFileBuilder({{1, 2, 3}}).Add(Image(2, 2, 1)).Write(dir.path(), "system\\bg\\bg01.dat"));
  EXPECT_EQ(dir.Read("system/bg/bg01.dat"), PictureFileBytes({{1, 2, 3}}, Image(2, 2, 1)));
  EXPECT_TRUE(PaletteFileWrite(dir.path(), "bix\\bix1.pal", {{4, 5, 6}}));
  EXPECT_EQ(dir.Read("bix/bix1.pal"), std::string("\x01\x06\x05\x04", 4));
  EXPECT_TRUE(DataFolderMake(dir.path(), "replay"));
  EXPECT_TRUE(dir.Exists("replay"));
  // A file where a folder should be: the write fails and says so.
  dir.Write("block", "x");
  EXPECT_FALSE(DataFileWrite(dir.path(), "block\\a.dat", "y"));
}

}  // namespace
