#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/effect_fixture.h"

namespace {

using namespace datakit;

constexpr uint8_t kBody = 7;    // every pixel of the test picture
constexpr uint8_t kMarker = 9;  // but its top-left one
constexpr uint8_t kKey = 3;     // appears nowhere in it

// Where something was drawn on the back buffer.
struct Drawn {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int markerX = -1, markerY = -1;
  int count = 0;
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << d.left << ", " << d.top << ", " << d.right << ", " << d.bottom << ", marker " << d.markerX
             << ", " << d.markerY << ", " << d.count << " pixels}";
}

class EffectDraw : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    ASSERT_TRUE(graphics.backBuffer);
    // Each table turns every pair into a colour of its own.
    std::fill_n(graphics.BlendTable(0), 65536, uint8_t{50});
    std::fill_n(graphics.BlendTable(1), 65536, uint8_t{60});

    auto picture = SurfaceCreate(kWidth, kHeight);
    std::fill(picture->pixels.begin(), picture->pixels.end(), kBody);
    picture->Row(0)[0] = kMarker;
    ctx->effectPictures[kPicture] = std::move(picture);
    ctx->objectColourKey = kKey;

    // Type 4: one frame of picture 3 with its anchor at (10, 40).
    std::vector<PatternData> file = Patterns(6, 1, 10);
    PatternFrameData& f = file[4].frames[0];
    f.picture = kPicture;
    f.width = kWidth;
    f.height = kHeight;
    f.anchorX = 10;
    f.anchorY = 40;
    // Type 5: the same frame with a picture beyond the effect sheet.
    file[5].frames[0] = f;
    file[5].frames[0].picture = kEffectPictureCount;
    PatternsSet(file);
    Clear();
  }

  void Clear() { std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), uint8_t{0}); }

  Drawn Scan() const {
    Drawn d{kScreenWidth, kScreenHeight, 0, 0};
    const Surface& screen = *graphics.backBuffer;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        uint8_t v = screen.Row(y)[x];
        if (v == 0) continue;
        ++d.count;
        d.left = std::min(d.left, x);
        d.top = std::min(d.top, y);
        d.right = std::max(d.right, x + 1);
        d.bottom = std::max(d.bottom, y + 1);
        if (v == kMarker) {
          d.markerX = x;
          d.markerY = y;
        }
      }
    }
    if (d.count == 0) return Drawn{};
    return d;
  }

  static constexpr int kWidth = 50;
  static constexpr int kHeight = 60;
  static constexpr int kPicture = 3;
  host::WindowHandle hwnd = nullptr;
};

// The anchor lands on the effect's position: a world effect's through the
// camera and the ground line at row 210, a screen-fixed one's on the screen.
TEST_F(EffectDraw, ScreenPositionOfWorldAndScreenFixedEffects) {
  struct Case {
    const char* name;
    int32_t screenFixed;
    int32_t mirrored;
    double x, y;
    int32_t scrollX, scrollY;
    int left, top;
  };
  const Case cases[] = {
      {"world", 0, 0, 100.0, -20.0, -30, 5, 60, 155},
      {"world mirrored", 0, 1, 100.0, -20.0, -30, 5, 30, 155},
      {"world, positions truncated toward zero", 0, 0, 10.9, -20.7, 0, 0, 0, 150},
      {"mirrored, anchorX 10, width 50 at x 100, no scroll", 0, 1, 100.0, 0.0, 0, 0, 60, 170},
      {"screen-fixed at the centre ignores the camera", 1, 0, 160.0, 120.0, -30, 5, 150, 80},
      {"screen-fixed mirrored", 1, 1, 160.0, 120.0, -300, -17, 120, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
    Clear();
    EffectDesc desc = Desc(4, c.x, c.y);
    desc.screenFixed = c.screenFixed;
    desc.mirrored = c.mirrored;
    desc.layer = 1;
    ctx->EffectSpawn(desc);
    ctx->EffectDrawLayer(c.scrollX, c.scrollY, 1);
    Drawn expected{c.left, c.top, c.left + kWidth, c.top + kHeight, c.mirrored ? c.left + kWidth - 1 : c.left, c.top,
                   kWidth * kHeight};
    EXPECT_EQ(Scan(), expected);
  }
}

TEST_F(EffectDraw, OnlyTheLayerAskedForAndTheBlendModeOfEach) {
  // Four effects side by side, one per layer and blend mode.
  struct Placed {
    uint8_t layer;
    uint8_t blendMode;
    int left;
    uint8_t colour;  // what its body turns into
  };
  const Placed placed[] = {{0, 0, 0, kBody}, {2, 1, 60, 50}, {2, 2, 120, 60}, {3, 0, 180, kBody}};
  for (const Placed& p : placed) {
    EffectDesc desc = Desc(4, p.left + 10, 40.0);
    desc.screenFixed = 1;
    desc.layer = p.layer;
    desc.blendMode = p.blendMode;
    ctx->EffectSpawn(desc);
  }
  ctx->EffectSpawn(Desc(4, 300.0, 40.0));  // layer 0, freed below: not drawn
  ctx->EffectFree(4);
  for (uint8_t layer = 0; layer < 4; ++layer) {
    SCOPED_TRACE(layer);
    Clear();
    ctx->EffectDrawLayer(0, 0, layer);
    int drawn = 0;
    for (const Placed& p : placed) {
      const uint8_t at = graphics.backBuffer->Row(20)[p.left + 20];
      if (p.layer == layer) {
        ++drawn;
        EXPECT_EQ(at, p.colour) << p.left;
      } else {
        EXPECT_EQ(at, 0) << p.left;
      }
    }
    EXPECT_EQ(Scan().count, drawn * kWidth * kHeight);
  }
}

TEST_F(EffectDraw, ColourKeyIsTheObjectPictures) {
  ctx->objectColourKey = kBody;
  EffectDesc desc = Desc(4, 100.0, 100.0);
  desc.screenFixed = 1;
  ctx->EffectSpawn(desc);
  ctx->EffectDrawLayer(0, 0, 0);
  EXPECT_EQ(Scan(), (Drawn{90, 60, 91, 61, 90, 60, 1}));
}

TEST_F(EffectDraw, EffectsThatCannotBeShownDrawNothing) {
  auto drawnBy = [&](uint16_t type) {
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
    Clear();
    EffectDesc desc = Desc(type, 100.0, 100.0);
    desc.screenFixed = 1;
    ctx->EffectSpawn(desc);
    ctx->EffectDrawLayer(0, 0, 0);
    return Scan().count;
  };
  EXPECT_EQ(drawnBy(4), kWidth * kHeight);
  EXPECT_EQ(drawnBy(5), 0) << "picture beyond the sheet";
  EXPECT_EQ(drawnBy(6), 0) << "type beyond the table";
  EXPECT_EQ(drawnBy(65535), 0) << "type 65535";
  // A picture the sheet did not load.
  ctx->effectPictures[kPicture].reset();
  EXPECT_EQ(drawnBy(4), 0) << "missing picture";
  // A sequence without frames, and no effect patterns at all.
  PatternsSet({PatternSequence(0, {})});
  EXPECT_EQ(drawnBy(0), 0) << "no frames";
  ctx->effectPatterns.Reset(0);
  EXPECT_EQ(drawnBy(0), 0) << "no patterns";
}

}  // namespace
