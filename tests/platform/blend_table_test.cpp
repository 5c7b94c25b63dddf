#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/graphics.h"

namespace {

constexpr uint8_t kUntouched = 0xAB;

// A fixed pseudo-random palette with some repeated colours, so that ties
// happen.
std::vector<PaletteEntry> MixedPalette() {
  std::vector<PaletteEntry> p(256);
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<uint8_t>(state >> 16);
  };
  for (int i = 0; i < 256; ++i) p[i] = PaletteEntry{next(), next(), next(), 0};
  for (int i = 200; i < 230; ++i) p[i] = p[i - 150];
  p[17] = PaletteEntry{255, 255, 255, 0};
  p[240] = PaletteEntry{0, 0, 0, 0};
  return p;
}

class BlendTables : public ::testing::Test {
 protected:
  void SetUp() override { std::memset(graphics.blendTable.data(), kUntouched, graphics.blendTable.size()); }
  uint8_t At(int t, int a, int b) const { return graphics.BlendTable(t)[a * 256 + b]; }
  Graphics graphics;
};

TEST(HalfSquare, QuarterSquaresFromMinus256) {
  Graphics g;
  EXPECT_EQ(g.halfSquare[0], 16384);  // d = -256
  EXPECT_EQ(g.halfSquare[256 - 3], 2);
  EXPECT_EQ(g.halfSquare[256], 0);
  EXPECT_EQ(g.halfSquare[256 + 1], 0);
  EXPECT_EQ(g.halfSquare[256 + 255], 16256);
}

// The build written plainly from its definition: for every computed pair,
// every candidate 1..254 in increasing order with a strict comparison
// against a best distance that starts at 40000; then the mirror.
void SlowBuild(const PaletteEntry* p, uint8_t* mix, uint8_t* add) {
  auto q = [](int d) { return (d * d) / 4; };
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b <= std::min(a, 254); ++b) {
      int mr = (p[a].red + p[b].red) >> 1, mg = (p[a].green + p[b].green) >> 1, mb = (p[a].blue + p[b].blue) >> 1;
      int ar = std::min(p[a].red + p[b].red, 254), ag = std::min(p[a].green + p[b].green, 254),
          ab = std::min(p[a].blue + p[b].blue, 254);
      int bestMix = 40000, bestAdd = 40000;
      for (int k = 1; k <= 254; ++k) {
        int dm = q(p[k].red - mr) + q(p[k].green - mg) + q(p[k].blue - mb);
        if (dm < bestMix) {
          mix[a * 256 + b] = static_cast<uint8_t>(k);
          bestMix = dm;
        }
        int da = q(p[k].red - ar) + q(p[k].green - ag) + q(p[k].blue - ab);
        if (da < bestAdd) {
          add[a * 256 + b] = static_cast<uint8_t>(k);
          bestAdd = da;
        }
      }
    }
  }
  for (int b = 1; b <= 254; ++b) {
    for (int a = 0; a < b; ++a) {
      mix[a * 256 + b] = mix[b * 256 + a];
      add[a * 256 + b] = add[b * 256 + a];
    }
  }
}

TEST_F(BlendTables, FullBuildMatchesTheDefinition) {
  std::vector<PaletteEntry> palette = MixedPalette();
  std::vector<uint8_t> mix(65536, kUntouched), add(65536, kUntouched);
  SlowBuild(palette.data(), mix.data(), add.data());
  graphics.BlendTablesBuild(palette.data());
  EXPECT_TRUE(std::equal(mix.begin(), mix.end(), graphics.BlendTable(0)));
  EXPECT_TRUE(std::equal(add.begin(), add.end(), graphics.BlendTable(1)));
}

TEST_F(BlendTables, SymmetricAndNeverZeroOr255WithColumn255LeftAlone) {
  std::vector<PaletteEntry> palette = MixedPalette();
  graphics.BlendTablesBuild(palette.data());
  for (int t = 0; t < 2; ++t) {
    for (int a = 0; a <= 254; ++a) {
      for (int b = 0; b <= 254; ++b) {
        ASSERT_EQ(At(t, a, b), At(t, b, a)) << t << " " << a << " " << b;
        ASSERT_NE(At(t, a, b), 0);
        ASSERT_NE(At(t, a, b), 255);
      }
      // Second colour 255 is never computed (first colour 255 is: the full
      // build above compares it).
      EXPECT_EQ(At(t, a, 255), kUntouched);
    }
    EXPECT_EQ(At(t, 255, 255), kUntouched);
  }
}

TEST_F(BlendTables, TiesGoToTheLowestIndex) {
  std::vector<PaletteEntry> palette(256, PaletteEntry{10, 20, 30, 0});
  palette[40] = palette[90] = palette[120] = PaletteEntry{100, 100, 100, 0};
  palette[3] = PaletteEntry{0, 0, 0, 0};
  graphics.BlendTablesBuild(palette.data());
  // The mix of a colour with itself is the lowest index holding it.
  EXPECT_EQ(At(0, 120, 120), 40);
  EXPECT_EQ(At(0, 90, 40), 40);
  EXPECT_EQ(At(0, 3, 3), 3);
  EXPECT_EQ(At(0, 60, 60), 1);
}

TEST_F(BlendTables, AllEqualPaletteGivesOneEverywhere) {
  std::vector<PaletteEntry> palette(256, PaletteEntry{77, 0, 200, 0});
  palette[0] = PaletteEntry{1, 2, 3, 0};
  palette[255] = PaletteEntry{250, 250, 250, 0};
  graphics.BlendTablesBuild(palette.data());
  for (int a = 1; a <= 254; ++a) {
    for (int b = 1; b <= 254; ++b) {
      ASSERT_EQ(At(0, a, b), 1);
      ASSERT_EQ(At(1, a, b), 1);
    }
  }
}

TEST_F(BlendTables, AddTargetStopsAt254) {
  // Against a target of 254, grey 253 (entry 1) and white (entry 2) are
  // equally near and the lower index wins; a target of 255 would pick
  // white.
  std::vector<PaletteEntry> palette(256, PaletteEntry{0, 0, 0, 0});
  palette[1] = PaletteEntry{253, 253, 253, 0};
  palette[2] = PaletteEntry{255, 255, 255, 0};
  graphics.BlendTablesBuild(palette.data());
  EXPECT_EQ(At(1, 2, 2), 1);
  // The mix of white and white is white itself: entry 2.
  EXPECT_EQ(At(0, 2, 2), 2);
}

TEST_F(BlendTables, PairWithNothingNearKeepsItsOldValue) {
  // Every candidate is black; the mix of white 0 with white 255 is white,
  // farther than 40000 from black (3 x 16256), so it is never written.
  std::vector<PaletteEntry> palette(256, PaletteEntry{0, 0, 0, 0});
  palette[0] = palette[255] = PaletteEntry{255, 255, 255, 0};
  graphics.BlendTablesBuild(palette.data());
  EXPECT_EQ(At(0, 255, 0), kUntouched);
  EXPECT_EQ(At(1, 255, 0), kUntouched);
  EXPECT_EQ(At(0, 0, 0), kUntouched);
  EXPECT_EQ(At(0, 0, 1), 1);  // half white: 3 x 4032 away
  EXPECT_EQ(At(0, 1, 0), 1);
}

}  // namespace
