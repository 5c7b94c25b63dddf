/*
 * Runs Scene::FadeRun against a headless window and checks the palette arithmetic behind it.
 * FadeScene records the host clock and hardware palette entry 10 at each Draw, so the tests can
 * see which percent each step had applied. The fixture fills all 256 source entries with the
 * colour {200, 100, 51}, so any entry shows the percent the fade used. The last test pins the
 * first and last value of each percent and volume function.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/character_base.h"
#include "context/scene.h"
#include "host/headless.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "support/temp_dir.h"

namespace {

struct DrawSeen {
  uint32_t clock;
  host::PaletteEntry entry10;
};

class FadeScene : public Scene {
 public:
  FadeScene(Graphics* g, Input* i, Sound* s, CharacterBase** slots)
      : Scene(nullptr, &slots[0], &slots[1], nullptr, g, i, s) {
    state = kSceneEnterFade;
  }
  void Draw() override {
    // The values are taken before Present, so they show the palette as it stood when this step
    // drew.
    DrawSeen seen{host::headless::ClockNow(), host::headless::Palette()[10]};
    draws.push_back(seen);
    graphics->Present();
  }
  SceneId Update() override { return kSceneTitle; }
  void PollSystemKeys() override {}
  using Scene::FadeRun;
  std::vector<DrawSeen> draws;
};

class Fade : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    // With every entry the same, the colour of any entry tells the percent. At 10 percent, red is
    // 200*10/100 = 20.
    for (int i = 0; i < 256; ++i) source[i] = PaletteEntry{200, 100, 51, 0};
  }
  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
  Input input;
  Sound sound;
  CharacterBase* slots[2] = {nullptr, nullptr};
  PaletteEntry source[256];
};

TEST_F(Fade, FadeInDrawsThenSetsThePaletteEachStepAndPacesOnTheClock) {
  FadeScene scene(&graphics, &input, &sound, slots);
  PaletteEntry hw255{9, 8, 7, 0};
  // A marker colour in entry 255 shows whether the fade touches that entry.
  host::DisplayPaletteSet(&hw255, 255, 1);
  scene.FadeRun(source, {FadeRange{0, 255, FadePercentIn}});
  ASSERT_EQ(scene.draws.size(), static_cast<size_t>(FadeSteps));
  // The first step draws with the palette still black; each later draw sees
  // the percent of the step before it.
  for (int k = 0; k < FadeSteps; ++k) {
    int percent = k == 0 ? 0 : 5 * (k - 1);
    EXPECT_EQ(scene.draws[k].entry10.red, 200 * percent / 100) << k;
    EXPECT_EQ(scene.draws[k].entry10.blue, 51 * percent / 100) << k;
  }
  for (int k = 1; k < FadeSteps; ++k) {
    // Steps alternate 16 and 15 clock units apart, starting with 16.
    EXPECT_EQ(scene.draws[k].clock - scene.draws[k - 1].clock, (k - 1) % 2 == 0 ? 16u : 15u) << k;
  }
  auto hw = host::headless::Palette();
  EXPECT_EQ(hw[10].red, 200);
  // A range of 0..255 covers entry 254 but not entry 255.
  EXPECT_EQ(hw[254].green, 100);
  // Entry 255 is never touched by a fade.
  EXPECT_EQ(hw[255].red, 9);
  EXPECT_EQ(hw[255].blue, 7);
}

TEST_F(Fade, FadeOutEndsBlackAndWhiteFadesEndWhite) {
  FadeScene scene(&graphics, &input, &sound, slots);
  // The second range sets the flag that fades toward white instead of black.
  scene.FadeRun(source, {FadeRange{0, 100, FadePercentOut}, FadeRange{100, 255, FadePercentOut, true}});
  auto hw = host::headless::Palette();
  EXPECT_EQ(hw[50].red, 0);
  EXPECT_EQ(hw[50].blue, 0);
  EXPECT_EQ(hw[150].red, 255);
  EXPECT_EQ(hw[150].blue, 255);
  // The screen showed the last frame through each new palette without a
  // new present.
  EXPECT_EQ(host::headless::PresentCount(), static_cast<uint64_t>(FadeSteps));
}

TEST_F(Fade, PaletteArithmetic) {
  graphics.PaletteFadeBlack(source, 0, 255, 50);
  // At 50 percent, each channel is halved and truncated, so blue 51 becomes 25.
  EXPECT_EQ(host::headless::Palette()[3].red, 100);
  EXPECT_EQ(host::headless::Palette()[3].green, 50);
  EXPECT_EQ(host::headless::Palette()[3].blue, 25);
  graphics.PaletteFadeWhite(source, 0, 255, 50);
  // Toward white each channel moves part of the way to 255: 200 + 55*50/100 = 227 and 51 +
  // 204*50/100 = 153.
  EXPECT_EQ(host::headless::Palette()[3].red, 227);
  EXPECT_EQ(host::headless::Palette()[3].green, 177);
  EXPECT_EQ(host::headless::Palette()[3].blue, 153);
  // Outside [from, to) the hardware keeps what it held.
  graphics.PaletteFadeBlack(source, 10, 20, 0);
  EXPECT_EQ(host::headless::Palette()[9].red, 227);
  EXPECT_EQ(host::headless::Palette()[10].red, 0);
  EXPECT_EQ(host::headless::Palette()[20].red, 227);
}

TEST(FadeFunctions, PercentAndVolumeTables) {
  struct Case {
    int (*fn)(int);
    int first;
    int last;
  } cases[] = {
      {FadePercentIn, 0, 100},        {FadePercentOut, 100, 0},        {FadePercentDim, 100, 40},
      {FadePercentUndim, 40, 100},    {FadePercentDarkIn, 0, 40},      {FadePercentDarkOut, 40, 0},
      {FadeVolumeLoading, -500, -2500}, {FadeVolumeLeave, 0, -1000},   {FadeVolumeSelect, 0, -500},
      {FadeVolumeHold, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fn(0), c.first);
    // Step 0 and step FadeSteps-1 are the ends of each table.
    EXPECT_EQ(c.fn(FadeSteps - 1), c.last);
  }
}

}  // namespace
