#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/headless.h"
#include "platform/graphics.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Record(int width, int height, const Bytes& data) {
  Bytes out(4 + data.size());
  out[0] = static_cast<uint8_t>(width & 0xFF);
  out[1] = static_cast<uint8_t>(width >> 8);
  out[2] = static_cast<uint8_t>(height & 0xFF);
  out[3] = static_cast<uint8_t>(height >> 8);
  std::copy(data.begin(), data.end(), out.begin() + 4);
  return out;
}

Bytes Pixels(const Surface& s) {
  Bytes out;
  for (int y = 0; y < s.height; ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.width);
  return out;
}

constexpr const char* kRefusedText = "オフスクリーンサーフェイスの生成に失敗";

class Picture : public ::testing::Test, public HeadlessTest {
 protected:
  Graphics graphics;
  std::unique_ptr<Surface> out;
};

struct DecodeCase {
  const char* name;
  bool character;
  uint8_t runBase;
  uint8_t colourBase;
  int width;
  int height;
  Bytes data;
  Bytes pixels;  // top row first
  size_t used;
};

TEST_F(Picture, DecodesRawAndRunLengthRecords) {
  const DecodeCase cases[] = {
      // Raw rows are stored bottom row first: A, B, C shows C on top.
      {"raw rows bottom-up", false, 0, 0, 2, 3, {1, 2, 3, 4, 5, 6}, {5, 6, 3, 4, 1, 2}, 10},
      {"raw colour base wraps", false, 0, 175, 2, 1, {100, 0}, {19, 175}, 6},
      // A run continues across the row end.
      {"run crosses a row end", false, 81, 0, 3, 2, {5, 81 + 4, 7}, {5, 5, 5, 5, 5, 7}, 7},
      {"run starts in the last pixel of a row", false, 81, 0, 3, 2, {1, 2, 81 + 3, 9}, {1, 2, 2, 2, 2, 9}, 8},
      // A run byte before any literal repeats colour 0, not colourBase.
      {"leading run repeats colour 0", false, 81, 175, 4, 1, {81 + 3, 10}, {0, 0, 0, 185}, 6},
      // A byte equal to runBase is a literal; one above it a run of 1.
      {"runBase itself is a literal", false, 81, 2, 3, 1, {81, 82, 80}, {83, 83, 82}, 7},
      // The last run is longer than the picture: only the bytes needed are
      // read, whatever follows is the next record's.
      {"run cut at the picture's end", false, 81, 0, 2, 1, {9, 81 + 10, 99, 99}, {9, 9}, 6},
      {"character colours below 40 follow colourBase", true, 128, 135, 3, 1, {0, 39, 128 + 1}, {135, 174, 174}, 7},
      {"character colours from 40 go to the system range", true, 0, 95, 4, 1, {40, 119, 120, 200},
       {175, 254, 255, 79}, 8},
      {"raw character picture", true, 0, 95, 2, 1, {1, 50}, {96, 185}, 6},
      {"plain decoder moves every colour", false, 128, 95, 1, 1, {50}, {145}, 5},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes record = Record(c.width, c.height, c.data);
    size_t used = c.character ? graphics.SurfaceFromCharacterPicture(out, record, c.runBase, c.colourBase)
                              : graphics.SurfaceFromPicture(out, record, c.runBase, c.colourBase);
    EXPECT_EQ(used, c.used);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width, c.width);
    EXPECT_EQ(out->height, c.height);
    EXPECT_EQ(Pixels(*out), c.pixels);
  }
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

TEST_F(Picture, BytesUsedWalkAnArchive) {
  // Three records back to back, walked by the counts the decoder returns:
  // a coded one whose last run overruns, a raw one and a coded one.
  Bytes file = {2, 1, 2, 3, 4, 5, 6};  // colour table of two entries
  Bytes first = Record(2, 2, {4, 81 + 9});
  Bytes second = Record(1, 2, {7, 8});
  Bytes third = Record(2, 1, {81 + 1, 3});
  for (const Bytes* r : {&first, &second, &third}) file.insert(file.end(), r->begin(), r->end());

  std::span<const uint8_t> records = PictureRecords(file);
  ASSERT_EQ(records.size(), file.size() - 7);
  size_t at = 0;
  std::unique_ptr<Surface> pictures[3];
  for (auto& picture : pictures) {
    size_t used = graphics.SurfaceFromPicture(picture, records.subspan(at), 81, 0);
    ASSERT_NE(used, 0u);
    at += used;
  }
  EXPECT_EQ(at, records.size());
  EXPECT_EQ(Pixels(*pictures[0]), (Bytes{4, 4, 4, 4}));
  EXPECT_EQ(Pixels(*pictures[1]), (Bytes{7, 8}));
  EXPECT_EQ(Pixels(*pictures[2]), (Bytes{0, 3}));
}

TEST_F(Picture, RecordsThatDoNotFitAreRefusedLikeASurfaceThatCannotBeMade) {
  struct Case {
    const char* name;
    Bytes record;
    uint8_t runBase;
  } cases[] = {
      {"no size header", {3, 0, 1}, 0},
      {"zero width", Record(0, 5, {}), 0},
      {"zero height", Record(5, 0, {1, 2, 3}), 81},
      {"raw data short by a byte", Record(3, 2, {1, 2, 3, 4, 5}), 0},
      {"coded data ends before the picture is full", Record(3, 2, {1, 2, 81 + 2}), 81},
      {"huge picture, few bytes", Record(65535, 65535, {1, 2, 3, 4}), 81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::headless::MessageBoxesClear();
    out = SurfaceCreate(1, 1);
    EXPECT_EQ(graphics.SurfaceFromPicture(out, c.record, c.runBase, 0), 0u);
    EXPECT_FALSE(out);
    auto boxes = host::headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kRefusedText);
    EXPECT_FALSE(boxes[0].hasCaption);
    EXPECT_FALSE(boxes[0].owned);
  }
  // The character decoder refuses the same way.
  host::headless::MessageBoxesClear();
  EXPECT_EQ(graphics.SurfaceFromCharacterPicture(out, Record(2, 2, {1, 2, 3}), 0, 95), 0u);
  EXPECT_EQ(host::headless::MessageBoxes().size(), 1u);
}

TEST_F(Picture, ColourTableIsSkippedOnlyWhenItFits) {
  Bytes file = {1, 9, 9, 9, 0xAA};
  EXPECT_EQ(PictureRecords(file).size(), 1u);
  EXPECT_EQ(PictureRecords(file)[0], 0xAA);
  EXPECT_TRUE(PictureRecords(Bytes{2, 1, 2, 3, 4}).empty());
  EXPECT_TRUE(PictureRecords(Bytes{}).empty());
}

TEST_F(Picture, TopLeftPixelIsTheDecodedColour) {
  // Raw: the top-left pixel is the first byte of the last stored row.
  ASSERT_EQ(graphics.SurfaceFromPicture(out, Record(2, 2, {1, 2, 3, 4}), 0, 10), 8u);
  EXPECT_EQ(graphics.SurfaceTopLeftPixel(out.get()), 13);
  // Nothing to read from a missing or lost picture.
  EXPECT_EQ(graphics.SurfaceTopLeftPixel(nullptr), 0);
  out->lost = true;
  EXPECT_EQ(graphics.SurfaceTopLeftPixel(out.get()), 0);
}

class PaletteFile : public Picture {
 protected:
  void SetUp() override {
    // Four entries stored blue, green, red; the count byte says 2.
    dir.Write("p.pal", std::string("\x02\x01\x02\x03\x11\x12\x13\x21\x22\x23\x31\x32\x33", 13));
    for (int i = 0; i < 256; ++i) palette[i] = PaletteEntry{7, 7, 7, 9};
  }
  PaletteEntry palette[256];
};

TEST_F(PaletteFile, CopiesNamedEntriesAsRedGreenBlue) {
  // The count byte is not consulted: entries 2 and 3 are copied too.
  EXPECT_EQ(graphics.PaletteLoad(palette, "p.pal", 1, 100, 3), 1);
  EXPECT_EQ(palette[99].red, 7);
  EXPECT_EQ(palette[100].red, 0x13);
  EXPECT_EQ(palette[100].green, 0x12);
  EXPECT_EQ(palette[100].blue, 0x11);
  EXPECT_EQ(palette[100].flags, 0);
  EXPECT_EQ(palette[101].red, 0x23);
  EXPECT_EQ(palette[102].blue, 0x31);
  EXPECT_EQ(palette[103].red, 7);
  EXPECT_EQ(palette[103].flags, 9);
}

TEST_F(PaletteFile, EntriesOutsideTheFileOrThePaletteAreLeftAlone) {
  // File entries 2, 3 exist, 4 and 5 do not; destinations 254, 255 exist,
  // 256 and 257 do not.
  EXPECT_EQ(graphics.PaletteLoad(palette, "p.pal", 2, 252, 6), 1);
  EXPECT_EQ(palette[252].red, 0x23);
  EXPECT_EQ(palette[253].red, 0x33);
  EXPECT_EQ(palette[254].red, 7);
  EXPECT_EQ(palette[255].red, 7);
  // Negative positions are skipped, not wrapped.
  EXPECT_EQ(graphics.PaletteLoad(palette, "p.pal", -1, 10, 2), 1);
  EXPECT_EQ(palette[10].red, 7);
  EXPECT_EQ(palette[11].red, 3);
  EXPECT_EQ(graphics.PaletteLoad(palette, "p.pal", 0, -2, 3), 1);
  EXPECT_EQ(palette[0].red, 0x23);
}

TEST_F(PaletteFile, MissingFileChangesNothing) {
  EXPECT_EQ(graphics.PaletteLoad(palette, "none.pal", 0, 0, 4), 0);
  for (const PaletteEntry& e : palette) EXPECT_EQ(e.red, 7);
}

// The size a record takes, known without a surface; agrees with what the
// decoder uses, and 0 for a record that runs past the bytes given.
TEST_F(Picture, RecordSizeMatchesTheDecoderOrIsZeroPastTheEnd) {
  struct Case {
    const char* name;
    uint8_t runBase;
    Bytes record;
    size_t size;
  };
  const Case cases[] = {
      {"raw, exact", 0, Record(2, 2, {1, 2, 3, 4}), 8},
      {"raw, more bytes follow", 0, Record(2, 1, {1, 2, 3, 4}), 6},
      {"raw, one byte short", 0, Record(2, 2, {1, 2, 3}), 0},
      {"runs across the row end", 81, Record(3, 2, {5, 81 + 4, 6}), 7},
      {"a run longer than the picture needs", 81, Record(2, 2, {5, 200, 9, 9}), 6},
      {"runs short of the picture", 81, Record(3, 3, {5, 81 + 4}), 0},
      {"zero-sized", 81, Record(0, 5, {}), 4},
      {"zero rows", 0, Record(7, 0, {1, 2}), 4},
      {"zeroed bytes", 0, Bytes(12, 0), 4},
      {"half a size header", 81, Bytes{1, 0, 1}, 0},
      {"nothing", 81, Bytes{}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureRecordSize(c.record, c.runBase), c.size);
    // Empty: whole, but without a pixel.
    EXPECT_EQ(PictureRecordEmpty(c.record), c.size == 4);
    if (c.size > 4) {
      EXPECT_EQ(graphics.SurfaceFromPicture(out, c.record, c.runBase, 0), c.size);
    }
  }
}

}  // namespace
