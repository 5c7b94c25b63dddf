// The effect pictures, the object picture with its colours and key, and the
// one-picture loader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "context/context_fixture.h"
#include "datakit/picture_writer.h"

namespace {

namespace hl = host::headless;

constexpr uint8_t kEffectRunBase = 81;

// A picture whose every pixel tells where it is and which picture it is;
// colours stay within 0..80 so it codes with the effects' run base.
datakit::Image Numbered(int width, int height, int seed) {
  datakit::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Set(x, y, static_cast<uint8_t>((seed * 7 + x + 3 * y) % 81));
  }
  // A run across the row end of row 0 into row 1.
  if (width >= 3 && height >= 2) {
    image.Set(width - 1, 0, 9);
    image.Set(0, 1, 9);
    image.Set(1, 1, 9);
  }
  return image;
}

void ExpectPicture(const Surface* surface, const datakit::Image& image, uint8_t colourBase) {
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->width, image.width());
  ASSERT_EQ(surface->height, image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_EQ(surface->Row(y)[x], static_cast<uint8_t>(image.At(x, y) + colourBase)) << x << "," << y;
    }
  }
}

datakit::ColourTable EffectColours() { return datakit::ColourRamp({10, 20, 30}, {200, 210, 220}, 80); }
datakit::ColourTable ObjectColours() { return datakit::ColourRamp({1, 100, 3}, {251, 0, 253}, 90); }

class SystemPictures : public ContextTest {
 protected:
  void ObjectWrite() {
    objectImage = Numbered(6, 4, 3);
    objectImage.Set(0, 0, 5);
    datakit::PictureFileBuilder file(ObjectColours());
    // Only the first picture counts.
    file.Add(objectImage).Add(Numbered(2, 2, 1));
    ASSERT_TRUE(file.Write(dir.path(), "system\\object.dat"));
  }

  datakit::Image objectImage;
};

TEST_F(SystemPictures, EffectArchiveIsWalkedUntilItsEnd) {
  struct Case {
    const char* what;
    std::string file;
    int pictures;  // decoded from the start; every later one stays null
  };
  std::vector<datakit::Image> images;
  datakit::PictureFileBuilder good(EffectColours());
  for (int i = 0; i < 3; ++i) {
    images.push_back(Numbered(3 + i, 2 + 2 * i, i));
    good.Add(images.back(), kEffectRunBase);
  }
  // 80 colours: the first record starts at byte 241.
  ASSERT_EQ(good.Bytes().substr(241, 4), datakit::PictureRecordRunLength(images[0], kEffectRunBase).substr(0, 4));
  std::string fourth = datakit::PictureRecordRunLength(Numbered(5, 5, 4), kEffectRunBase);
  std::string truncated = good.Bytes() + fourth.substr(0, fourth.size() - 1);
  std::string headerOnly = good.Bytes() + fourth.substr(0, 3);

  datakit::PictureFileBuilder many(EffectColours());
  for (int i = 0; i < 925; ++i) many.Add(datakit::Image(1, 1, static_cast<uint8_t>(i % 80)), kEffectRunBase);

  const std::vector<Case> cases = {
      {"three whole records", good.Bytes(), 3},
      {"a truncated last record", truncated, 3},
      {"a last record of half a size header", headerOnly, 3},
      {"more records than pictures", many.Bytes(), kEffectPictureCount},
      {"a colour table alone", datakit::ColourTableBytes(EffectColours()), 0},
      {"a colour table longer than the file", std::string("\xC8\x01\x02\x03", 4), 0},
      {"an empty file", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("system/effect/effect.dat", c.file);
    auto ctx = Make();
    ctx->SystemPicturesLoad();
    for (int i = 0; i < kEffectPictureCount; ++i) {
      ASSERT_EQ(ctx->effectPictures[i] != nullptr, i < c.pictures) << "picture " << i;
    }
    if (c.pictures == 3) {
      for (int i = 0; i < 3; ++i) ExpectPicture(ctx->effectPictures[i].get(), images[static_cast<size_t>(i)], 175);
    }
    if (c.pictures == kEffectPictureCount) {
      EXPECT_EQ(ctx->effectPictures[919]->Row(0)[0], 175 + 919 % 80);
    }
    EXPECT_TRUE(hl::MessageBoxes().empty());
  }
}

TEST_F(SystemPictures, AnEmptyRecordIsReportedOnceAndEndsTheWalk) {
  // A picture 0 pixels wide cannot have a surface, at this index or any
  // later one: trying the same record again for each of them would leave
  // the pictures after it null all the same, with two message boxes for
  // every index. It is reported once and the walk ends.
  const datakit::Image first = Numbered(4, 3, 0);
  datakit::PictureFileBuilder file(EffectColours());
  file.Add(first, kEffectRunBase)
      .AddRecordBytes(std::string("\0\0\x05\0", 4))
      .Add(Numbered(4, 3, 2), kEffectRunBase);
  dir.Write("system/effect/effect.dat", file.Bytes());
  auto ctx = Make();
  ctx->SystemPicturesLoad();

  ExpectPicture(ctx->effectPictures[0].get(), first, 175);
  for (int i = 1; i < kEffectPictureCount; ++i) ASSERT_EQ(ctx->effectPictures[i], nullptr) << i;
  // The decoder's message, then the index alone: no owner and no caption.
  const auto& boxes = hl::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "オフスクリーンサーフェイスの生成に失敗");
  EXPECT_EQ(boxes[1].text, "1");
  EXPECT_FALSE(boxes[1].owned);
  EXPECT_FALSE(boxes[1].hasCaption);
}

TEST_F(SystemPictures, ObjectPictureGivesThePaletteItsEightyColoursAndTheKey) {
  ObjectWrite();
  dir.Write("system/effect/effect.dat", datakit::PictureFileBuilder(EffectColours()).Add(Numbered(2, 2, 0), 81).Bytes());
  auto ctx = Make();
  const PaletteEntry marker{7, 8, 9, 0};
  for (auto& entry : ctx->palette) entry = marker;
  ctx->SystemPicturesLoad();

  ExpectPicture(ctx->objectPicture.get(), objectImage, 175);
  EXPECT_EQ(ctx->objectColourKey, 180);
  // Entries 175..254 are the object picture's first 80 colours; effect.dat's
  // colours never reach the palette.
  const datakit::ColourTable colours = ObjectColours();
  for (int i = 0; i < 80; ++i) {
    const PaletteEntry& e = ctx->palette[175 + i];
    EXPECT_EQ(e.red, colours[static_cast<size_t>(i)].red) << i;
    EXPECT_EQ(e.green, colours[static_cast<size_t>(i)].green) << i;
    EXPECT_EQ(e.blue, colours[static_cast<size_t>(i)].blue) << i;
  }
  for (int i : {0, 1, 174, 255}) EXPECT_EQ(ctx->palette[i].red, marker.red) << i;
  EXPECT_NE(ctx->effectPictures[0], nullptr);
}

TEST_F(SystemPictures, MissingFilesLeaveThePicturesNull) {
  {
    // No effect archive: the object picture still loads.
    ObjectWrite();
    auto ctx = Make();
    ctx->SystemPicturesLoad();
    for (const auto& picture : ctx->effectPictures) ASSERT_EQ(picture, nullptr);
    EXPECT_NE(ctx->objectPicture, nullptr);
  }
  {
    std::remove(dir.File("system/object.dat").c_str());
    auto ctx = Make();
    ctx->palette[175] = PaletteEntry{7, 8, 9, 0};
    ctx->SystemPicturesLoad();
    EXPECT_EQ(ctx->objectPicture, nullptr);
    EXPECT_EQ(ctx->objectColourKey, 0);
    EXPECT_EQ(ctx->palette[175].red, 7);
  }
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(SystemPictures, PictureLoadDecodesTheFirstPictureOnly) {
  const datakit::Image first = Numbered(7, 5, 1);
  datakit::PictureFileBuilder file(datakit::ColourRamp({0, 0, 0}, {255, 255, 255}, 40));
  file.Add(first, 128).Add(Numbered(3, 3, 2), 128);
  ASSERT_TRUE(file.Write(dir.path(), "system\\title.dat"));
  auto ctx = Make();
  std::unique_ptr<Surface> picture;
  ctx->PictureLoad(picture, "system\\title.dat", 128, 1);
  ExpectPicture(picture.get(), first, 1);
  // Its colours are left to the caller.
  EXPECT_EQ(ctx->palette[1].red, 0);
  EXPECT_EQ(ctx->palette[40].red, 0);

  // A file that cannot be read leaves what was there.
  Surface* before = picture.get();
  ctx->PictureLoad(picture, "system\\missing.dat", 128, 1);
  EXPECT_EQ(picture.get(), before);
  EXPECT_TRUE(hl::MessageBoxes().empty());

  // A first record that cannot be decoded is reported and gives no picture.
  dir.Write("system/bad.dat", datakit::ColourTableBytes({}) + std::string("\x10\0\x10\0\x01", 5));
  ctx->PictureLoad(picture, "system\\bad.dat", 0, 1);
  EXPECT_EQ(picture, nullptr);
  ASSERT_EQ(hl::MessageBoxes().size(), 1u);
}

}  // namespace
