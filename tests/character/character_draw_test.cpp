// Drawing a character and its sub-objects on the headless backend: placement
// and mirroring, the afterimage ghosts, tints and silhouettes, the off-screen
// marker, the blend modes and the sub-objects' layers, visibility and clip.
#include <gtest/gtest.h>

#include "support/screen_area.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "character/character_base.h"
#include "context/game_context.h"
#include "host/host.h"
#include "support/fight_rig.h"

namespace {

constexpr uint8_t kKey = 1;
// The test tables tell the ways of drawing apart on any background.
uint8_t Mixed(int colour) { return static_cast<uint8_t>(colour + 50); }
uint8_t Added(int colour) { return static_cast<uint8_t>(colour + 100); }


class CharacterDrawTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    ASSERT_TRUE(graphics.backBuffer);
    for (int s = 0; s < 256; ++s) {
      for (int d = 0; d < 256; ++d) {
        graphics.BlendTable(0)[s * 256 + d] = Mixed(s);
        graphics.BlendTable(1)[s * 256 + d] = Added(s);
      }
    }
    Clear();
    Make(1).FightReset();
    c = &Make(0);
    c->FightReset();
    c->colourKey = kKey;
    c->pictures.resize(TestCharacter::kPictureMax + 1);
    // Picture 3: 10x10 of colour 40 with its right column 41, anchored at
    // its bottom-left; the stand pose shows it.
    PictureSet(3, 10, 10, Edged(40, 10));
    SequenceSet(kActionStand, {{1, 3, 0, 10, 10, 10}});
    context->drawEveryFrame = 1;
  }

  // A picture whose top-left pixel is the key and the rest coloured by fn.
  void PictureSet(int index, int width, int height, const std::function<uint8_t(int, int)>& fn) {
    std::unique_ptr<Surface> surface = SurfaceCreate(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) surface->Row(y)[x] = x == 0 && y == 0 ? kKey : fn(x, y);
    c->pictures[static_cast<size_t>(index)] = std::move(surface);
  }
  // Body colour, right column one higher: shows which way a picture faces.
  static std::function<uint8_t(int, int)> Edged(int body, int width) {
    return [body, width](int x, int) { return static_cast<uint8_t>(x == width - 1 ? body + 1 : body); };
  }
  void SequenceSet(int id, const std::vector<SpriteFrame>& frames) {
    FrameList<SpriteFrame>* list = c->spriteTable->Find(id);
    list->frameCount = static_cast<uint8_t>(frames.size());
    list->frames = frames;
  }

  void Clear(uint8_t colour = 0) {
    std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), colour);
  }
  uint8_t At(int x, int y) const { return graphics.backBuffer->Row(y)[x]; }
  Area Find(uint8_t value) const { return AreaFind(*graphics.backBuffer, value); }
  int Drawn() const {
    return static_cast<int>(std::count_if(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(),
                                          [](uint8_t v) { return v != 0; }));
  }
  // Where runs of a colour start on one screen row.
  std::vector<int> RunStarts(int row, uint8_t colour) const {
    std::vector<int> starts;
    for (int x = 0; x < kScreenWidth; ++x)
      if (At(x, row) == colour && (x == 0 || At(x - 1, row) != colour)) starts.push_back(x);
    return starts;
  }

  // One sub-object of sequence 400 in an otherwise empty ring.
  SubObject& OneObject(double x, double y, int8_t facing, uint8_t layer = 0) {
    c->objectNext = c->objectOldest = 0;
    c->ObjectRingClear();
    ObjectDesc desc;
    CharacterBase::ObjectDescInit(desc);
    desc.action = 400;
    desc.x = x;
    desc.y = y;
    desc.facing = facing;
    desc.layer = layer;
    c->ObjectSpawn(desc);
    return c->objects[0];
  }

  host::WindowHandle hwnd = nullptr;
  TestCharacter* c = nullptr;
};

TEST_F(CharacterDrawTest, PlacementMirroredAndNot) {
  // Picture 0: 100x20, anchored 30 from its left and on its bottom row.
  PictureSet(0, 100, 20, Edged(10, 100));
  SequenceSet(kActionStand, {{1, 0, 30, 20, 100, 20}});
  struct Case {
    double x, y;
    int8_t facing;
    int32_t scrollX, scrollY;
    int left, top;
  } cases[] = {
      // clang-format off
      {200, 0, -1, 0, 0, 130, 190},  // 200 - (100 - 30)
      {200, 0, 1, 0, 0, 170, 190},
      {200.9, 0, 1, -100, 5, 70, 195},  // truncated; the scroll moves it
      {200.9, 0, -1, -100, 5, 30, 195},
      {200, -0.5, 1, 0, 0, 170, 189},  // above the ground: a pixel higher
      {200, -10, 1, 0, 0, 170, 179},
      {200, -10.7, 1, 0, 0, 170, 179},
      {200, -11, 1, 0, 0, 170, 178},
      // clang-format on
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x << ", " << k.y << " facing " << int{k.facing});
    Clear();
    c->x = k.x;
    c->y = k.y;
    c->facing = k.facing;
    c->Draw(k.scrollX, k.scrollY);
    const bool mirrored = k.facing == -1;
    const int edge = mirrored ? k.left : k.left + 99;
    EXPECT_EQ(Find(11), (Area{edge, k.top, edge + 1, k.top + 20, 20}));
    EXPECT_EQ(Find(10), (Area{mirrored ? k.left + 1 : k.left, k.top, mirrored ? k.left + 100 : k.left + 99, k.top + 20,
                              100 * 20 - 20 - 1}));
    // The key pixel of the picture's top-left corner is left alone.
    EXPECT_EQ(At(mirrored ? k.left + 99 : k.left, k.top), 0);
  }
}

TEST_F(CharacterDrawTest, ThreeGhostsAtTheirFades) {
  const int row = 205;  // the 10x10 pose stands on the ground: rows 200..209
  c->AfterimageStart(2);
  for (int f = 0; f < 6; ++f) {
    c->x = 50 + 20 * f;
    c->AfterimageRecord();
  }
  c->x = 250;
  c->Draw(0, 0);
  // Recorded 6, 4 and 2 frames ago, mixed with the screen; the pose itself
  // masked.
  EXPECT_EQ(RunStarts(row, Mixed(40)), (std::vector<int>{50, 90, 130}));
  EXPECT_EQ(RunStarts(row, 40), (std::vector<int>{250}));

  // The action changes: the trail fades over 3 x 2 drawn frames, standing
  // still.
  c->SequenceRestart();
  struct Fade {
    int fade;
    std::vector<int> ghosts;
  } fades[] = {
      {6, {50, 90, 130}}, {5, {70, 110, 150}}, {4, {90, 130}}, {3, {110, 150}}, {2, {130}}, {1, {150}}, {0, {}},
  };
  for (const Fade& k : fades) {
    SCOPED_TRACE(k.fade);
    EXPECT_EQ(c->afterimageFade, k.fade);
    Clear();
    c->Draw(0, 0);
    EXPECT_EQ(RunStarts(row, Mixed(40)), k.ghosts);
    EXPECT_EQ(RunStarts(row, 40), (std::vector<int>{250}));
    c->AfterimageRecord();
  }
}

TEST_F(CharacterDrawTest, GhostsTakeTheirOwnPoseOldestFirst) {
  // Frame 1 of the stand shows picture 2 (colour 30), mirrored for a ghost
  // that faced left.
  PictureSet(2, 10, 10, Edged(30, 10));
  SequenceSet(kActionStand, {{1, 3, 0, 10, 10, 10}, {1, 2, 0, 10, 10, 10}});
  c->AfterimageStart(1);
  const struct {
    double x;
    int8_t facing;
    uint16_t frame;
  } poses[] = {{100, 1, 0}, {104, 1, 0}, {118, -1, 1}};
  for (const auto& p : poses) {
    c->x = p.x;
    c->facing = p.facing;
    c->frame = p.frame;
    c->AfterimageRecord();
  }
  c->x = 250;
  c->facing = 1;
  c->frame = 0;
  c->Draw(0, 0);
  const int row = 205;
  // The newest ghost (108..117, mirrored: its right column first) lies over
  // the middle one (104..113).
  EXPECT_EQ(At(103, row), Mixed(40));
  EXPECT_EQ(At(107, row), Mixed(40));
  EXPECT_EQ(At(108, row), Mixed(31));
  EXPECT_EQ(At(109, row), Mixed(30));
  EXPECT_EQ(At(113, row), Mixed(30));
  EXPECT_EQ(At(117, row), Mixed(30));
  EXPECT_EQ(At(118, row), 0);
}

TEST_F(CharacterDrawTest, AfterimageStepZeroDrawsNoGhosts) {
  c->AfterimageStart(2);
  for (int f = 0; f < 6; ++f) {
    c->x = 50 + 20 * f;
    c->AfterimageRecord();
  }
  c->SequenceRestart();   // fading: afterimageFade 6
  c->AfterimageStart(0);  // a zero-length start during the fade
  ASSERT_EQ(c->afterimageStep, 0);
  ASSERT_EQ(c->afterimageFade, 6);
  c->x = 250;
  c->Draw(0, 0);
  EXPECT_EQ(Find(Mixed(40)).count, 0);
  EXPECT_EQ(RunStarts(205, 40), (std::vector<int>{250}));
}

TEST_F(CharacterDrawTest, TintsAndTheSilhouette) {
  c->x = 100;
  c->blendMode = 1;  // a tint takes the place of the blend mode
  c->TintSet(200, 1);
  ASSERT_EQ(c->tintVariant, 1);
  c->Draw(0, 0);
  EXPECT_EQ(Find(Added(40)).count, 89);
  EXPECT_EQ(Find(Added(41)).count, 10);
  EXPECT_EQ(c->tintFrames, 0);
  EXPECT_EQ(c->tintVariant, 1);
  Clear();
  c->Draw(0, 0);
  EXPECT_EQ(Find(Mixed(40)).count, 89);  // by the blend mode again

  // The silhouette lasts its frames, then the variant returns to colour.
  c->blendMode = 0;
  c->tintVariant = 0;
  c->TintSet(77, 2);
  for (int frame = 0; frame < 2; ++frame) {
    Clear();
    c->Draw(0, 0);
    EXPECT_EQ(Find(77), (Area{100, 200, 110, 210, 99})) << frame;
  }
  EXPECT_EQ(c->tintFrames, 0);
  EXPECT_EQ(c->tintVariant, 1);
  Clear();
  c->Draw(0, 0);
  EXPECT_EQ(Find(40).count, 89);

  // Halved: with every second frame drawn, a 3-frame tint shows once.
  context->drawEveryFrame = 0;
  c->TintSet(200, 3);
  c->Draw(0, 0);
  EXPECT_EQ(c->tintFrames, 0);
}

TEST_F(CharacterDrawTest, BlendModes) {
  struct Case {
    uint8_t mode;
    int body;  // the colour the body shows, -1 for the background shifted
  } cases[] = {{0, 40}, {1, Mixed(40)}, {2, Added(40)}, {3, -1}, {4, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(int{k.mode});
    // A background that changes along the row, so a shift shows.
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) graphics.backBuffer->Row(y)[x] = static_cast<uint8_t>(150 + x % 50);
    c->x = 100;
    c->blendMode = k.mode;
    c->Draw(0, 0);
    const uint8_t expected = k.body == -1  ? static_cast<uint8_t>(150 + (105 - 3) % 50)
                             : k.body == 0 ? static_cast<uint8_t>(150 + 105 % 50)  // an unknown mode draws nothing
                                           : static_cast<uint8_t>(k.body);
    EXPECT_EQ(At(105, 205), expected);
  }
}

TEST_F(CharacterDrawTest, TheOffScreenMarker) {
  // Sequence 49: picture 1, 6x4 of colour 20, anchored at (1, 4).
  PictureSet(1, 6, 4, Edged(20, 6));
  SequenceSet(kActionOffscreenMarker, {{1, 1, 1, 4, 6, 4}});
  c->x = 200;
  // The sprite's top at row 239 still draws the sprite (its top row).
  c->Draw(0, 39);
  EXPECT_EQ(Find(40), (Area{201, 239, 209, 240, 8}));
  EXPECT_EQ(Find(20).count, 0);

  // At row 240 and below: the marker on the bottom row, nothing else, and a
  // running tint is left for later.
  c->TintSet(200, 2);
  for (int scrollY : {40, 500}) {
    Clear();
    c->Draw(-50, scrollY);
    EXPECT_EQ(Find(20), (Area{149, 235, 154, 239, 5 * 4 - 1})) << scrollY;
    EXPECT_EQ(Find(21), (Area{154, 235, 155, 239, 4})) << scrollY;  // -50 + 200 - 1
    EXPECT_EQ(Drawn(), 4 * 6 - 1);
  }
  EXPECT_EQ(c->tintFrames, 2);
  c->facing = -1;  // mirrored: 200 - (6 - 1)
  Clear();
  c->Draw(-50, 40);
  EXPECT_EQ(Find(21), (Area{145, 235, 146, 239, 4}));

  c->markerHideTimer = 1;
  Clear();
  c->Draw(-50, 40);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(CharacterDrawTest, PicturesThePatternsCannotReachDrawNothing) {
  c->x = 100;
  PictureSet(2, 10, 10, Edged(30, 10));
  c->pictures[1].reset();  // a picture that could not be made
  struct Case {
    const char* name;
    SpriteFrame frame;
  } cases[] = {
      {"beyond pictureMax", {1, 4, 0, 10, 10, 10}},
      {"far beyond", {1, 9999, 0, 10, 10, 10}},
      {"the empty frame's picture", {1, kPictureNone, 0, 10, 10, 10}},
      {"a picture that was not made", {1, 1, 0, 10, 10, 10}},
      {"wider than its picture", {1, 2, 0, 10, 11, 10}},
      {"taller than its picture", {1, 2, 0, 10, 10, 40}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SequenceSet(kActionStand, {k.frame});
    SequenceSet(400, {k.frame});
    OneObject(100, 0, 1);
    Clear();
    c->Draw(0, 0);
    c->ObjectsDraw(0, 0, 0);
    EXPECT_EQ(Drawn(), 0);
  }
  // An absent sequence draws nothing either.
  c->action = 17;
  Clear();
  c->Draw(0, 0);
  EXPECT_EQ(Drawn(), 0);
  // pictureMax may promise more pictures than were loaded.
  c->pictureMax = 9;
  SequenceSet(kActionStand, {{1, 7, 0, 10, 10, 10}});
  c->action = kActionStand;
  c->Draw(0, 0);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(CharacterDrawTest, SubObjectPlacementLayersAndVisibility) {
  // Sequence 400: picture 2, 10x10 of colour 30, anchored at (2, 10).
  PictureSet(2, 10, 10, Edged(30, 10));
  SequenceSet(400, {{1, 2, 2, 10, 10, 10}});
  struct Case {
    const char* name;
    double x, y;
    int8_t facing;
    int32_t screenFixed;
    int left, top;
  } cases[] = {
      {"facing right", 100, 0, 1, 0, 78, 210},  // -20 + 100 - 2; 10 + 210 - 10
      {"facing left", 100, 0, -1, 0, 72, 210},  // -20 + 100 + 2 - 10
      {"no pixel higher in the air", 100.9, -0.5, 1, 0, 78, 210},
      {"in the air", 100, -20.7, 1, 0, 78, 190},
      {"fixed to the screen", 100, 50, 1, 1, 98, 40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OneObject(k.x, k.y, k.facing).screenFixed = k.screenFixed;
    Clear();
    c->ObjectsDraw(-20, 10, 0);
    const int edge = k.facing == -1 ? k.left : k.left + 9;
    EXPECT_EQ(Find(31), (Area{edge, k.top, edge + 1, k.top + 10, 10}));
    EXPECT_EQ(Find(30).count, 89);
  }

  SubObject& o = OneObject(100, 0, 1, 1);
  Clear();
  c->ObjectsDraw(0, 0, 0);
  EXPECT_EQ(Drawn(), 0);  // another layer
  c->ObjectsDraw(0, 0, 1);
  EXPECT_EQ(Drawn(), 99);

  o.blendMode = 2;
  context->objectHideTimer = 5;
  Clear();
  c->ObjectsDraw(0, 0, 1);
  EXPECT_EQ(Drawn(), 0);  // hidden
  o.alwaysVisible = 1;
  c->ObjectsDraw(0, 0, 1);
  EXPECT_EQ(Find(Added(30)).count, 89);
  context->objectHideTimer = 0;

  // Only the live slots of the walked range are drawn: a freed slot inside
  // it and a live slot outside it are not.
  c->objectActive[0] = 0;
  c->objectActive[5] = 1;
  c->objects[5] = c->objects[0];
  c->objectNext = 3;
  Clear();
  c->ObjectsDraw(0, 0, 1);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(CharacterDrawTest, SubObjectClip) {
  // Sequence 400: picture 2 with one colour per column (100 + column),
  // 10x10, anchored at its bottom-left; drawn at left 50, top 200.
  PictureSet(2, 10, 10, [](int x, int) { return static_cast<uint8_t>(100 + x); });
  SequenceSet(400, {{1, 2, 0, 10, 10, 10}});
  auto column = [this](int x) { return At(x, 205); };

  SubObject& o = OneObject(50, 0, 1);
  o.clipRect = ClipRect{0, 0, 0, 0};  // none
  c->ObjectsDraw(0, 0, 0);
  EXPECT_EQ(Drawn(), 99);

  o.clipRect = ClipRect{53, 202, 58, 400};
  Clear();
  c->ObjectsDraw(0, 0, 0);
  EXPECT_EQ(Drawn(), 5 * 8);
  EXPECT_EQ(Find(103), (Area{53, 202, 54, 210, 8}));
  EXPECT_EQ(column(57), 107);

  // Mirrored, the cut source window is flipped in itself: columns 7 down
  // to 3 where an uncut picture would show 6 down to 2.
  o.facing = -1;
  o.x = 60;  // left edge 60 + 0 - 10 = 50 again
  Clear();
  c->ObjectsDraw(0, 0, 0);
  EXPECT_EQ(Drawn(), 5 * 8);
  EXPECT_EQ(column(53), 107);
  EXPECT_EQ(column(57), 103);

  // Equal y1 and y2 mean no clip, whatever the x values.
  o.facing = 1;
  o.x = 50;
  o.clipRect = ClipRect{53, 7, 58, 7};
  Clear();
  c->ObjectsDraw(0, 0, 0);
  EXPECT_EQ(Drawn(), 99);

  // A window the object lies outside of leaves nothing.
  o.clipRect = ClipRect{100, 0, 200, 100};
  Clear();
  c->ObjectsDraw(0, 0, 0);
  EXPECT_EQ(Drawn(), 0);
}

}  // namespace
