#include "battle/stage_animation.h"

#include <gtest/gtest.h>

#include "support/screen_area.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "context/pattern_file.h"
#include "datakit/data_folder.h"
#include "datakit/pattern_writer.h"
#include "datakit/picture_writer.h"
#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

// Colours as the picture files store them; loading moves them up by 1 into
// the stage range, so the stored key 0 becomes 1.
constexpr uint8_t kStoredKey = 0;
constexpr uint8_t kAnimationKey = 1;
// The body colour picture i is filled with, as loaded.
uint8_t Body(int picture) { return static_cast<uint8_t>(11 + picture % 40); }
// What each way of drawing turns a source colour into on a black screen:
// the test tables are filled so that the table used can be told apart.
uint8_t Masked(uint8_t colour) { return colour; }
uint8_t Mixed(uint8_t colour) { return static_cast<uint8_t>(colour + 50); }
uint8_t Added(uint8_t colour) { return static_cast<uint8_t>(colour + 100); }

// A picture of the body colour whose top-left pixel is the key.
datakit::Image Solid(int picture, int width, int height) {
  datakit::Image image(width, height, static_cast<uint8_t>(Body(picture) - 1));
  image.Set(0, 0, kStoredKey);
  return image;
}

std::string PictureName(int stage, int picture) {
  char name[64];
  std::snprintf(name, sizeof name, "system\\bg\\bg%02d\\%03d.dat", stage, picture);
  return name;
}

std::string PatternName(int stage) {
  char name[64];
  std::snprintf(name, sizeof name, "system\\bg\\bg%02d\\bg%02d.pat", stage, stage);
  return name;
}

datakit::PatternFrameData Frame(int duration, int picture, int width, int height, int anchorX, int anchorY) {
  datakit::PatternFrameData f = datakit::PatternFrame(duration, picture);
  f.width = width;
  f.height = height;
  f.anchorX = anchorX;
  f.anchorY = anchorY;
  // Frame data and boxes are read past, not kept.
  f.damage = 1234;
  f.attackBoxes[0] = Box{1, 2, 3, 4};
  return f;
}

// The stored ids are not what counts: the sequences go by file position.
datakit::PatternData Sequence(int id, std::vector<datakit::PatternFrameData> frames) {
  datakit::PatternData p;
  p.id = id;
  p.rank = 9;
  p.cancelLevel = 8;
  p.frames = std::move(frames);
  return p;
}

// Where pixels of one colour were drawn.

class StageAnimationTest : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    ASSERT_TRUE(graphics.backBuffer);
    for (int s = 0; s < 256; ++s) {
      for (int d = 0; d < 256; ++d) {
        graphics.BlendTable(0)[s * 256 + d] = Mixed(static_cast<uint8_t>(s));
        graphics.BlendTable(1)[s * 256 + d] = Added(static_cast<uint8_t>(s));
      }
    }
    Clear();
    root = dir.path();
  }

  void Clear() { std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), uint8_t{0}); }
  uint8_t At(int x, int y) const { return graphics.backBuffer->Row(y)[x]; }

  Area Find(uint8_t value) const { return AreaFind(*graphics.backBuffer, value); }
  int Drawn() const {
    return static_cast<int>(std::count_if(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(),
                                          [](uint8_t v) { return v != 0; }));
  }

  void PictureWrite(int stage, int picture, const datakit::Image& image) {
    // A colour table of three entries, skipped by the loader.
    datakit::PictureFileBuilder file(datakit::ColourRamp({0, 0, 0}, {255, 255, 255}, 3));
    file.Add(image, 0);
    ASSERT_TRUE(file.Write(root, PictureName(stage, picture)));
  }
  void PicturesWrite(int stage, int count, int width, int height) {
    for (int i = 0; i < count; ++i) PictureWrite(stage, i, Solid(i, width, height));
  }
  void PatternsWrite(int stage, const std::vector<datakit::PatternData>& patterns) {
    ASSERT_TRUE(datakit::PatternFileWrite(root, PatternName(stage), patterns));
  }

  // Stage 1: pattern 0 runs pictures 5, 6, 7 for 2, 1 and 3 frames, each
  // with its own anchor; pattern 1 runs pictures 57 and 0 for a frame each.
  void Stage1Write() {
    PicturesWrite(1, 58, 8, 6);
    PatternsWrite(1, {Sequence(300, {Frame(2, 5, 8, 6, -200, -300), Frame(1, 6, 8, 6, -210, -300),
                                     Frame(3, 7, 8, 6, -220, -310)}),
                      Sequence(7, {Frame(1, 57, 8, 6, -220, -250), Frame(1, 0, 8, 6, -220, -250)})});
  }
  // Stage 10: one pattern, pictures 4 then 3 for 1 and 2 frames.
  void Stage10Write() {
    PicturesWrite(10, 5, 10, 4);
    PatternsWrite(10, {Sequence(0, {Frame(1, 4, 10, 4, -250, -280), Frame(2, 3, 10, 4, -250, -280)})});
  }
  // Stage 12: two 640-wide pictures, a colour per column so that every pixel
  // tells which column of which picture it shows.
  void Stage12Write() {
    for (int picture = 0; picture < 2; ++picture) {
      datakit::Image image(640, 3);
      for (int x = 0; x < 640; ++x) {
        for (int y = 0; y < 3; ++y) image.Set(x, y, Column(picture, x));
      }
      image.Set(0, 0, picture == 0 ? kStoredKey : 77);
      // Picture 1 also holds the key of picture 0 at its right end.
      if (picture == 1) image.Set(639, 2, kStoredKey);
      PictureWrite(12, picture, image);
    }
    PatternsWrite(12, {Sequence(1, {Frame(5, 0, 640, 3, 0, -300)}), Sequence(2, {Frame(5, 1, 640, 3, 0, -320)})});
  }
  // The stored colour of column x of a stage 12 picture.
  static uint8_t Column(int picture, int x) { return static_cast<uint8_t>(1 + picture * 60 + x % 50); }
  // Stage 16: four 40x10 pictures, sprite k on the rows from 60 + 20k with
  // the camera at rest.
  void Stage16Write() {
    PicturesWrite(16, 4, 40, 10);
    std::vector<datakit::PatternData> patterns;
    for (int k = 0; k < 4; ++k) patterns.push_back(Sequence(10 * k, {Frame(1, k, 40, 10, 0, -(300 + 20 * k))}));
    PatternsWrite(16, patterns);
  }

  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
  // Where the data files are written.
  std::string root;
};

// ---------------------------------------------------------------------------
// Loading

TEST_F(StageAnimationTest, EachStageLoadsItsPicturesAndPatternsInFileOrder) {
  Stage1Write();
  Stage10Write();
  Stage12Write();
  Stage16Write();
  struct Case {
    int stage;
    int lastPicture;
    size_t patterns;
    std::vector<std::pair<int, int>> sprites;  // pattern, layer
  };
  const Case cases[] = {
      {1, 57, 2, {{0, 0}, {1, 0}}},
      {10, 4, 1, {{0, 1}}},
      {12, 1, 2, {{0, 1}, {1, 0}}},
      {16, 3, 4, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    std::unique_ptr<StageAnimation> a = StageAnimationCreate(&graphics, c.stage);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->FilesPresent());
    EXPECT_EQ(a->stage, c.stage);
    EXPECT_EQ(a->lastPicture, c.lastPicture);
    EXPECT_EQ(a->graphics, &graphics);
    ASSERT_EQ(a->pictures.size(), static_cast<size_t>(c.lastPicture + 1));
    for (const auto& p : a->pictures) EXPECT_TRUE(p);
    EXPECT_EQ(a->patterns.Size(), c.patterns);
    EXPECT_EQ(a->colourKey, kAnimationKey);
    ASSERT_EQ(a->sprites.size(), c.sprites.size());
    for (size_t i = 0; i < c.sprites.size(); ++i) {
      const StageSprite& s = a->sprites[i];
      EXPECT_EQ(s.pattern, c.sprites[i].first);
      EXPECT_EQ(s.layer, c.sprites[i].second);
      EXPECT_EQ(s.frame, 0);
      EXPECT_EQ(s.frameTimer, 0);
      EXPECT_EQ(s.x, 0.0);
      EXPECT_EQ(s.y, -450.0);
      EXPECT_EQ(s.facing, 1);
      EXPECT_EQ(s.blendMode, 2);
    }
  }
  EXPECT_TRUE(host::headless::MessageBoxes().empty());
}

TEST_F(StageAnimationTest, PatternsKeepTheSpriteValuesWithDurationsInFrames) {
  Stage1Write();
  auto a = StageAnimationCreate(&graphics, 1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->patterns.FrameCount(0), 3);
  EXPECT_EQ(a->patterns.FrameCount(1), 2);
  const SpriteFrame* f = a->patterns.FrameAt(0, 2);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->duration, 3);
  EXPECT_EQ(f->picture, 7);
  EXPECT_EQ(f->width, 8);
  EXPECT_EQ(f->height, 6);
  EXPECT_EQ(f->anchorX, -220);
  EXPECT_EQ(f->anchorY, -310);
  // The pictures keep their own colours at the stage's range, raw rows
  // bottom first: the key stays in the top-left corner.
  const Surface& p = *a->pictures[7];
  EXPECT_EQ(p.width, 8);
  EXPECT_EQ(p.height, 6);
  EXPECT_EQ(p.Row(0)[0], kAnimationKey);
  EXPECT_EQ(p.Row(5)[7], Body(7));
}

TEST_F(StageAnimationTest, OnlyTheFourAnimatedStagesHaveAnAnimation) {
  Stage1Write();
  Stage10Write();
  Stage12Write();
  Stage16Write();
  for (int stage = 0; stage < 23; ++stage) {
    SCOPED_TRACE(stage);
    const bool animated = stage == 1 || stage == 10 || stage == 12 || stage == 16;
    EXPECT_EQ(StageAnimated(stage), animated);
    EXPECT_EQ(StageAnimationCreate(&graphics, stage) != nullptr, animated);
  }
  EXPECT_EQ(StageAnimationCreate(&graphics, -1), nullptr);
  EXPECT_EQ(StageAnimationCreate(&graphics, 255), nullptr);
}

// A stage whose animation files are not all there is shown still: the
// factory gives no animation, and an object made without them draws nothing.
// A missing picture passes in silence, a missing pattern file is reported by
// its name.
TEST_F(StageAnimationTest, AMissingFileLeavesTheStageWithoutAnimation) {
  struct Case {
    const char* name;
    int stage;
    const char* removed;  // null: nothing written at all
    const char* reported;  // the pattern file a message names, or null
  };
  const Case cases[] = {
      {"no files at all", 1, nullptr, "system/bg/bg01/bg01.pat"},
      {"the last picture of stage 1", 1, "system/bg/bg01/057.dat", nullptr},
      {"the first picture of stage 1, which gives the key", 1, "system/bg/bg01/000.dat", nullptr},
      {"stage 1's patterns", 1, "system/bg/bg01/bg01.pat", "system/bg/bg01/bg01.pat"},
      {"stage 10's patterns", 10, "system/bg/bg10/bg10.pat", "system/bg/bg10/bg10.pat"},
      {"a picture of stage 12", 12, "system/bg/bg12/001.dat", nullptr},
      {"a picture of stage 16", 16, "system/bg/bg16/002.dat", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir data;
    host::DataRootSet(data.path());
    root = data.path();
    host::headless::MessageBoxesClear();
    PatternFileReportsClear();
    if (c.removed) {
      Stage1Write();
      Stage10Write();
      Stage12Write();
      Stage16Write();
      ASSERT_EQ(std::remove(data.File(c.removed).c_str()), 0);
    }
    EXPECT_EQ(StageAnimationCreate(&graphics, c.stage), nullptr);
    const auto& boxes = host::headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(boxes[0].text, std::string(c.reported) + " を読み込めません");
    }
  }
}

TEST_F(StageAnimationTest, AnObjectMadeWithoutItsFilesRunsAndDrawsNothing) {
  StageAnimBack back(&graphics);
  StageAnimFront front(&graphics);
  StageScrollPair pair(&graphics);
  StageScrollQuad quad(&graphics);
  StageAnimation* all[] = {&back, &front, &pair, &quad};
  for (StageAnimation* a : all) {
    EXPECT_FALSE(a->FilesPresent());
    EXPECT_EQ(a->patterns.Size(), 0u);
    EXPECT_EQ(a->colourKey, 0);
    for (int frame = 0; frame < 5; ++frame) {
      a->Update();
      for (uint8_t layer = 0; layer < 3; ++layer) a->Draw(-160, 0, layer);
    }
    // Without patterns the looping sprites stay on their first frame; the
    // scrolling ones still move.
    for (const StageSprite& s : a->sprites) EXPECT_EQ(s.frame, 0);
  }
  EXPECT_EQ(Drawn(), 0);
  EXPECT_NEAR(quad.sprites[3].x, 11.0, 1e-9);
  // Without a device nothing is loaded and nothing drawn either.
  StageScrollPair none(nullptr);
  EXPECT_FALSE(none.FilesPresent());
  none.Update();
  none.Draw(0, 240, 1);
  EXPECT_EQ(Drawn(), 0);
}

// A pattern file cut short keeps the sequences read completely; a sprite
// whose sequence is absent or has no frames stays on frame 0 and is not
// drawn, the other one plays on.
TEST_F(StageAnimationTest, AShortPatternFileLeavesTheLostSequencesUndrawn) {
  PicturesWrite(1, 58, 8, 6);
  const std::vector<datakit::PatternData> patterns = {
      Sequence(0, {Frame(1, 5, 8, 6, -200, -300), Frame(1, 6, 8, 6, -200, -300)}),
      Sequence(1, {Frame(1, 57, 8, 6, -100, -250), Frame(1, 0, 8, 6, -100, -250)})};
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string whole = datakit::PatternFileBytes(patterns);
  datakit::PatternData empty = patterns[1];
  empty.frames.clear();
  const Case cases[] = {
      {"cut inside the second sequence's first frame", whole.substr(0, 4 + 16 + 2 * 240 + 16 + 100)},
      {"cut after the first sequence", whole.substr(0, 4 + 16 + 2 * 240)},
      {"a count of one", datakit::PatternFileBytes(patterns, 1)},
      {"a second sequence without frames", datakit::PatternFileBytes({patterns[0], empty})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("system/bg/bg01/bg01.pat", c.bytes);
    auto a = StageAnimationCreate(&graphics, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->patterns.FrameCount(1), 0);
    for (int frame = 0; frame < 3; ++frame) {
      Clear();
      a->Draw(-160, 0, 0);
      EXPECT_EQ(Find(Added(Body(5 + frame % 2))), (Area{40, 60, 48, 66, 47}));
      EXPECT_EQ(Drawn(), 47);
      a->Update();
      EXPECT_EQ(a->sprites[1].frame, 0);
      EXPECT_EQ(a->sprites[1].frameTimer, 0);
    }
  }
}

// A frame naming a picture the stage does not have, or one whose file was
// damaged, shows nothing; the animation runs through it.
TEST_F(StageAnimationTest, AFrameWithoutAPictureDrawsNothing) {
  PicturesWrite(10, 5, 10, 4);
  // Picture 2's record is cut short: reported by the decoder, left empty.
  dir.Write("system/bg/bg10/002.dat", std::string("\0\x0a\0\x04\0\x01\x02", 7));
  PatternsWrite(10, {Sequence(0, {Frame(1, 4, 10, 4, -250, -280), Frame(1, 5, 10, 4, -250, -280),
                                  Frame(1, 60000, 10, 4, -250, -280), Frame(1, 2, 10, 4, -250, -280)})});
  auto a = StageAnimationCreate(&graphics, 10);
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->pictures[2]);
  EXPECT_EQ(host::headless::MessageBoxes().size(), 1u);
  const int expected[] = {39, 0, 0, 0, 39};
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    Clear();
    a->Draw(-160, 0, 1);
    EXPECT_EQ(Drawn(), expected[frame]);
    a->Update();
  }
}

// ---------------------------------------------------------------------------
// Stage 1 and stage 10: looping animations

TEST_F(StageAnimationTest, Stage1PlaysBothSequencesFrameByFrameAndLoops) {
  Stage1Write();
  auto a = StageAnimationCreate(&graphics, 1);
  ASSERT_TRUE(a);
  struct Step {
    int frame0, timer0, frame1, timer1;
    // What is drawn: sprite 0's picture at its frame's anchor, sprite 1's.
    int picture0, left0, top0, picture1;
  };
  // With the camera at (-160, 0): left = -160 - anchorX, top = -240 - anchorY.
  const Step steps[] = {
      {0, 0, 0, 0, 5, 40, 60, 57}, {0, 1, 1, 0, 5, 40, 60, 0}, {1, 0, 0, 0, 6, 50, 60, 57},
      {2, 0, 1, 0, 7, 60, 70, 0},  {2, 1, 0, 0, 7, 60, 70, 57}, {2, 2, 1, 0, 7, 60, 70, 0},
      {0, 0, 0, 0, 5, 40, 60, 57}, {0, 1, 1, 0, 5, 40, 60, 0},
  };
  for (size_t n = 0; n < std::size(steps); ++n) {
    SCOPED_TRACE(n);
    const Step& s = steps[n];
    EXPECT_EQ(a->sprites[0].frame, s.frame0);
    EXPECT_EQ(a->sprites[0].frameTimer, s.timer0);
    EXPECT_EQ(a->sprites[1].frame, s.frame1);
    EXPECT_EQ(a->sprites[1].frameTimer, s.timer1);
    Clear();
    a->Draw(-160, 0, 0);
    // Blend table 1 for both; the key pixel in each top-left corner stays.
    EXPECT_EQ(Find(Added(Body(s.picture0))), (Area{s.left0, s.top0, s.left0 + 8, s.top0 + 6, 47}));
    EXPECT_EQ(At(s.left0, s.top0), 0);
    EXPECT_EQ(Find(Added(Body(s.picture1))), (Area{60, 10, 68, 16, 47}));
    EXPECT_EQ(Drawn(), 94);
    a->Update();
  }
}

TEST_F(StageAnimationTest, Stage10PlaysItsSequenceInFront) {
  Stage10Write();
  auto a = StageAnimationCreate(&graphics, 10);
  ASSERT_TRUE(a);
  const int pictures[] = {4, 3, 3, 4, 3, 3, 4};
  for (size_t n = 0; n < std::size(pictures); ++n) {
    SCOPED_TRACE(n);
    Clear();
    a->Draw(-160, 0, 1);
    // left = -160 + 250, top = -240 + 280.
    EXPECT_EQ(Find(Added(Body(pictures[n]))), (Area{90, 40, 100, 44, 39}));
    EXPECT_EQ(Drawn(), 39);
    a->Update();
  }
}

TEST_F(StageAnimationTest, EachClassDrawsOnlyItsLayers) {
  Stage1Write();
  Stage10Write();
  Stage12Write();
  Stage16Write();
  struct Case {
    int stage;
    uint8_t layer;
    // 47 a stage 1 sprite, 39 stage 10's, 320 x 3 less a key pixel a stage
    // 12 layer, 50 x 10 less a key pixel a stage 16 one at x 10.
    int pixels;
  };
  const Case cases[] = {
      {1, 0, 94}, {1, 1, 0},  {1, 2, 94},  {1, 255, 94}, {10, 0, 0},  {10, 1, 39}, {10, 2, 39}, {10, 255, 39},
      {12, 0, 959}, {12, 1, 959}, {12, 2, 0}, {16, 0, 998}, {16, 1, 998}, {16, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " layer " << int{c.layer});
    auto a = StageAnimationCreate(&graphics, c.stage);
    ASSERT_TRUE(a);
    for (StageSprite& s : a->sprites) s.x = 10.0;
    Clear();
    a->Draw(c.stage == 1 || c.stage == 10 ? -160 : 0, 0, c.layer);
    EXPECT_EQ(Drawn(), c.pixels);
  }
}

// The anchor sits at the sprite's position in stage-picture coordinates,
// moved by the battle's scroll in full; positions are truncated toward zero.
TEST_F(StageAnimationTest, PlacementFollowsTheScrollAndTheFacing) {
  Stage10Write();
  auto a = StageAnimationCreate(&graphics, 10);
  ASSERT_TRUE(a);
  struct Case {
    const char* name;
    double x, y;
    int8_t facing;
    int32_t camX, camY;
    int left, top;
  };
  // Anchor (-250, -280), 10 x 4: left = x + camX + 250 (mirrored
  // x + camX - 250 - 10), top = y + camY + 280 + 210.
  const Case cases[] = {
      {"start, camera at the left end and the floor", 0.0, -450.0, 1, 0, 0, 250, 40},
      {"camera at the right end", 300.0, -450.0, 1, -319, 0, 231, 40},
      {"camera raised", 0.0, -450.0, 1, -100, 150, 150, 190},
      {"positions truncated toward zero", 20.9, -449.9, 1, -100, 100, 170, 141},
      {"mirrored: anchorX counts from the right", 400.0, -450.0, -1, -100, 100, 40, 140},
      {"shaken past the stage edge", 0.0, -450.0, 1, 7, -5, 257, 35},
      {"cut by the right edge", 0.0, -450.0, 1, 65, 0, 315, 40},
      {"mirrored, cut by the left edge", 255.0, -450.0, -1, 0, 0, -5, 40},
      {"cut by the top edge", 0.0, -450.0, 1, 0, -42, 250, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a->sprites[0].x = c.x;
    a->sprites[0].y = c.y;
    a->sprites[0].facing = c.facing;
    Clear();
    a->Draw(c.camX, c.camY, 1);
    // The picture's top-left pixel is the key, so it stays black; mirrored
    // it is the last of the top row.
    const int keyX = c.facing == -1 ? c.left + 9 : c.left;
    Area expected{std::max(c.left, 0), std::max(c.top, 0), std::min(c.left + 10, kScreenWidth),
                  std::min(c.top + 4, kScreenHeight), 0};
    const bool keyShown = keyX >= 0 && keyX < kScreenWidth && c.top >= 0;
    expected.count = (expected.right - expected.left) * (expected.bottom - expected.top) - (keyShown ? 1 : 0);
    EXPECT_EQ(Find(Added(Body(4))), expected);
    EXPECT_EQ(Drawn(), expected.count);
    if (keyShown) {
      EXPECT_EQ(At(keyX, c.top), 0);
    }
  }
}

TEST_F(StageAnimationTest, BlendModeChoosesTheBlitter) {
  Stage10Write();
  auto a = StageAnimationCreate(&graphics, 10);
  ASSERT_TRUE(a);
  const std::pair<uint8_t, uint8_t> cases[] = {
      {0, Masked(Body(4))}, {1, Mixed(Body(4))}, {2, Added(Body(4))}};
  for (auto [mode, colour] : cases) {
    SCOPED_TRACE(int{mode});
    a->sprites[0].blendMode = mode;
    Clear();
    a->Draw(0, 0, 1);
    EXPECT_EQ(Find(colour), (Area{250, 40, 260, 44, 39}));
    EXPECT_EQ(Drawn(), 39);
  }
}

// ---------------------------------------------------------------------------
// Stage 12: two scrolling layers

TEST_F(StageAnimationTest, Stage12ScrollsAndWrapsToExactlyZero) {
  Stage12Write();
  auto a = StageAnimationCreate(&graphics, 12);
  ASSERT_TRUE(a);
  StageSprite& front = a->sprites[0];  // pattern 0, 0.75 a frame in two steps
  StageSprite& back = a->sprites[1];   // pattern 1, 0.25 a frame
  struct Check {
    int frame;
    double front, back;
  };
  // The front layer passes 640 in the first step of frame 854 and drops the
  // remainder before its second step; the next time round it reaches 640
  // exactly in its second step. The back layer takes 2560 frames.
  const Check checks[] = {{1, 0.75, 0.25},        {2, 1.5, 0.5},      {852, 639.0, 213.0}, {853, 639.75, 213.25},
                          {854, 0.25, 213.5},     {855, 1.0, 213.75}, {1706, 639.25, 426.5}, {1707, 0.0, 426.75},
                          {2559, 639.0, 639.75},  {2560, 639.75, 0.0}};
  int frame = 0;
  for (const Check& c : checks) {
    while (frame < c.frame) {
      a->Update();
      ++frame;
    }
    SCOPED_TRACE(frame);
    EXPECT_EQ(front.x, c.front);
    EXPECT_EQ(back.x, c.back);
  }
  // Positions only: the frames stay.
  EXPECT_EQ(front.frame, 0);
  EXPECT_EQ(front.frameTimer, 0);
  EXPECT_EQ(front.y, -450.0);
}

TEST_F(StageAnimationTest, Stage12OtherPatternsStandStill) {
  Stage12Write();
  auto a = StageAnimationCreate(&graphics, 12);
  ASSERT_TRUE(a);
  a->sprites[0].pattern = 2;
  a->sprites[1].pattern = 7;
  for (int i = 0; i < 10; ++i) a->Update();
  EXPECT_EQ(a->sprites[0].x, 0.0);
  EXPECT_EQ(a->sprites[1].x, 0.0);
}

// Each layer is drawn at left and at left - 640, so the 640-wide picture
// covers the screen without a gap wherever it has scrolled to.
TEST_F(StageAnimationTest, Stage12DrawsEachLayerTwiceAStageWidthApart) {
  Stage12Write();
  auto a = StageAnimationCreate(&graphics, 12);
  ASSERT_TRUE(a);
  struct Case {
    uint8_t layer;
    double x;
    int32_t camX, camY;
    int left, top;  // of the first copy
  };
  const Case cases[] = {
      {1, 300.75, -160, 0, 140, 60}, {1, 0.0, -160, 0, -160, 60}, {1, 639.9, 0, 10, 639, 70},
      {0, 300.0, -160, 0, 140, 80},  {0, 100.0, -319, 100, -219, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << int{c.layer} << " x " << c.x << " cam " << c.camX);
    const int picture = c.layer == 1 ? 0 : 1;
    a->sprites[picture].x = c.x;
    Clear();
    a->Draw(c.camX, c.camY, c.layer);
    int drawn = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      const bool row = y >= c.top && y < c.top + 3;
      for (int sx = 0; sx < kScreenWidth; ++sx) {
        const uint8_t got = At(sx, y);
        if (!row) {
          ASSERT_EQ(got, 0) << sx << ", " << y;
          continue;
        }
        // The column of the picture shown here, from one copy or the other.
        const int column = sx >= c.left ? sx - c.left : sx - (c.left - 640);
        ASSERT_TRUE(column >= 0 && column < 640) << sx;
        uint8_t stored = Column(picture, column);
        if (picture == 0 && column == 0 && y == c.top) stored = kStoredKey;
        if (picture == 1 && column == 0 && y == c.top) stored = 77;
        if (picture == 1 && column == 639 && y == c.top + 2) stored = kStoredKey;
        // The key is picture 0's top-left pixel, for both pictures.
        const uint8_t expected = stored == kStoredKey ? 0 : Added(static_cast<uint8_t>(stored + 1));
        ASSERT_EQ(got, expected) << sx << ", " << y;
        if (got) ++drawn;
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

// ---------------------------------------------------------------------------
// Stage 16: four scrolling layers

TEST_F(StageAnimationTest, Stage16ScrollsThreeLayersRoundAndStopsTheFourth) {
  Stage16Write();
  auto a = StageAnimationCreate(&graphics, 16);
  ASSERT_TRUE(a);
  struct Wrap {
    int sprite;
    int lastFrameBefore;  // the last frame before the wrap
    double before, after;  // x then and one frame later
  };
  // Subtraction keeps the remainder; sprite 3 stops at 947 for good.
  const Wrap wraps[] = {
      {0, 849, 849.0, 0.0},
      {1, 575, 805.0, 0.4},
      {2, 438, 788.4, 1.2},
  };
  std::vector<std::vector<double>> xs(4);
  for (int frame = 1; frame <= 1000; ++frame) {
    a->Update();
    for (int k = 0; k < 4; ++k) xs[static_cast<size_t>(k)].push_back(a->sprites[static_cast<size_t>(k)].x);
  }
  // Frame by frame at the start.
  EXPECT_EQ(xs[0][0], 1.0);
  EXPECT_DOUBLE_EQ(xs[1][0], 1.4);
  EXPECT_DOUBLE_EQ(xs[2][0], 1.8);
  EXPECT_DOUBLE_EQ(xs[3][0], 2.2);
  EXPECT_DOUBLE_EQ(xs[3][1], 4.4);
  for (const Wrap& w : wraps) {
    SCOPED_TRACE(w.sprite);
    const std::vector<double>& x = xs[static_cast<size_t>(w.sprite)];
    // The first frame whose position went down (or stopped), 1-based.
    size_t first = 1;
    while (first < x.size() && x[first] > x[first - 1]) ++first;
    EXPECT_EQ(first, static_cast<size_t>(w.lastFrameBefore));
    EXPECT_NEAR(x[first - 1], w.before, 1e-9);
    EXPECT_NEAR(x[first], w.after, 1e-9);
  }
  // Sprite 3 arrives in frame 431 and stays.
  EXPECT_NEAR(xs[3][429], 946.0, 1e-9);
  EXPECT_EQ(xs[3][430], 947.0);
  EXPECT_EQ(xs[3][431], 947.0);
  EXPECT_EQ(xs[3][999], 947.0);
  // Sprite 0 goes round again: 1.0 a frame from 0.
  EXPECT_EQ(xs[0][850 + 99], 100.0);
}

// Each layer is drawn at left and at left - width: the copy behind fills
// the gap the sprite leaves as it moves right.
TEST_F(StageAnimationTest, Stage16DrawsEachLayerTwiceAPictureWidthApart) {
  Stage16Write();
  auto a = StageAnimationCreate(&graphics, 16);
  ASSERT_TRUE(a);
  // Positions are truncated toward zero.
  const double positions[] = {50.0, 70.5, 90.9, 110.0};
  const int xs[] = {50, 70, 90, 110};
  for (size_t k = 0; k < 4; ++k) a->sprites[k].x = positions[k];
  struct Case {
    int32_t camX, camY;
  };
  // The sprites move with the battle's scroll in full, whatever the
  // stage picture's parallax.
  const Case cases[] = {{0, 0}, {-20, 0}, {-75, 30}, {-319, 240}, {-160, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.camX << ", " << c.camY);
    for (uint8_t layer = 0; layer < 2; ++layer) {
      Clear();
      a->Draw(c.camX, c.camY, layer);
      int total = 0;
      for (int k = 0; k < 4; ++k) {
        const bool onLayer = (k >= 2) == (layer == 1);
        const int left = xs[k] + c.camX;
        const int top = 60 + 20 * k + c.camY;
        Area expected;
        if (onLayer) {
          // Two copies side by side: [left - 40, left + 40) less the two
          // key pixels, clipped to the screen.
          const int l = std::max(left - 40, 0), r = std::min(left + 40, kScreenWidth);
          const int t = std::max(top, 0), b = std::min(top + 10, kScreenHeight);
          if (l < r && t < b) {
            int keys = 0;
            if (top >= 0 && top < kScreenHeight) keys = (left >= 0 && left < kScreenWidth) + (left - 40 >= 0);
            expected = Area{l, t, r, b, (r - l) * (b - t) - keys};
          }
        }
        EXPECT_EQ(Find(Added(Body(k))), expected) << "sprite " << k << " layer " << int{layer};
        total += expected.count;
        if (onLayer && top >= 0 && top < kScreenHeight && left >= 0 && left < kScreenWidth) {
          EXPECT_EQ(At(left, top), 0);
        }
      }
      EXPECT_EQ(Drawn(), total);
    }
  }
}

// Deleted through the base as the context does; ASan's leak check sees that
// the pictures and patterns go with it.
TEST_F(StageAnimationTest, DeletedThroughTheBase) {
  Stage16Write();
  StageAnimation* a = StageAnimationCreate(&graphics, 16).release();
  ASSERT_TRUE(a);
  a->Update();
  delete a;
}

}  // namespace
