// The menu screens' pictures drawn as blocks of known colours, and scripted
// menu input for both players, over the front end's devices and context.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "context/game_context.h"
#include "context/scene.h"
#include "datakit/data_folder.h"
#include "datakit/image.h"
#include "datakit/picture_writer.h"
#include "frontend/frontend_fixture.h"
#include "host/dik.h"
#include "host/headless.h"
#include "support/temp_dir.h"

namespace menutest {

// Stored colours of the fixture pictures (before their colour base).
// title.dat: one colour all over.
constexpr uint8_t kTitleInk = 7;
// config_ob.dat and score.dat and replay.dat: 0 is the transparent colour.
constexpr uint8_t kHeadingInk = 1;
constexpr uint8_t kPanelInk = 2;
constexpr uint8_t kItemInk = 10;            // + item 0..7
constexpr uint8_t kDrawEveryFrameInk = 20;  // + value 0..1
constexpr uint8_t kDamageLevelInk = 30;     // + value 1..3
constexpr uint8_t kEffectBurstsInk = 40;    // + value 0..1
constexpr uint8_t kCpuLevelInk = 43;        // + value 1..4
constexpr uint8_t kRoundsInk = 48;          // + value 1..3
constexpr uint8_t kScorePanelInk = 3;
constexpr uint8_t kDigitInk = 20;  // + digit; only the glyph's 10 left columns
// replay.dat
constexpr uint8_t kPageHeadingInk = 1;  // + page 0..8
constexpr uint8_t kPagePartInk = 12;
constexpr uint8_t kRowLabelInk = 13;  // + row 0..9
constexpr uint8_t kPlateInk = 23;     // + roster index 0..24
constexpr uint8_t kButtonInk = 48;    // + button 0..2
constexpr uint8_t kConfirmInk = 51;
constexpr uint8_t kMarkerInk = 52;
constexpr uint8_t kRuleInk = 53;

constexpr uint8_t kTitleBase = 1;
constexpr uint8_t kMenuBase = 193;
constexpr uint8_t kPortraitBase = 214;
// The title picture's colour as the menu screens show it behind them.
constexpr uint8_t kBackground = kTitleInk + kTitleBase;

enum Pad { kRight, kLeft, kDown, kUp, kA, kB, kC, kD };

// The built-in bindings, in the pad's order.
constexpr uint8_t kPadKeys[2][8] = {
    {DIK_J, DIK_G, DIK_N, DIK_Y, DIK_Q, DIK_W, DIK_E, DIK_D},
    {DIK_RIGHT, DIK_LEFT, DIK_DOWN, DIK_UP, DIK_P, DIK_AT, DIK_LBRACKET, DIK_RBRACKET},
};

inline datakit::ColourTable TitleColours() { return datakit::ColourRamp({10, 20, 30}, {200, 210, 220}, 192); }
inline datakit::ColourTable OverlayColours() { return datakit::ColourRamp({250, 5, 9}, {6, 240, 120}, 62); }
inline datakit::ColourTable ScoreColours() { return datakit::ColourRamp({3, 99, 250}, {240, 1, 60}, 62); }
inline datakit::ColourTable ReplayColours() { return datakit::ColourRamp({90, 90, 9}, {9, 180, 240}, 62); }
inline datakit::ColourTable PortraitColours(int seed) {
  return datakit::ColourRamp({static_cast<uint8_t>(seed * 11), 50, 60}, {70, static_cast<uint8_t>(200 - seed), 90},
                             40);
}

inline PaletteEntry Entry(const datakit::Colour& c) { return PaletteEntry{c.red, c.green, c.blue, 0}; }
inline PaletteEntry Scaled(const datakit::Colour& c, int percent) {
  return PaletteEntry{static_cast<uint8_t>(c.red * percent / 100), static_cast<uint8_t>(c.green * percent / 100),
                      static_cast<uint8_t>(c.blue * percent / 100), 0};
}
inline bool operator==(const PaletteEntry& a, const PaletteEntry& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class MenuTest : public FrontEndTest {
 protected:
  void PictureWrite(const std::string& name, const datakit::Image& image, const datakit::ColourTable& colours) {
    ASSERT_TRUE(datakit::DataFileWrite(dir.path(), name, datakit::PictureFileBytes(colours, image)));
  }

  // title.dat, config_ob.dat, score.dat and replay.dat.
  void MenuPicturesWrite() {
    PictureWrite("system\\title.dat", datakit::Image(320, 240, kTitleInk), TitleColours());

    datakit::Image overlay(320, 333, 0);
    datakit::RectFill(overlay, {0, 0, 320, 25}, kHeadingInk);
    overlay.Set(0, 0, 0);
    datakit::RectFill(overlay, {0, 182, 320, 151}, kPanelInk);
    const datakit::Rect items[8] = {{43, 31, 62, 18},  {44, 49, 91, 19},   {44, 69, 105, 18},  {43, 87, 71, 19},
                                    {43, 107, 62, 18}, {44, 126, 105, 18}, {44, 144, 120, 18}, {43, 164, 33, 18}};
    for (int i = 0; i < 8; ++i) datakit::RectFill(overlay, items[i], static_cast<uint8_t>(kItemInk + i));
    datakit::RectFill(overlay, {161, 32, 18, 15}, kDrawEveryFrameInk);
    datakit::RectFill(overlay, {196, 32, 17, 15}, kDrawEveryFrameInk + 1);
    datakit::RectFill(overlay, {161, 50, 25, 17}, kDamageLevelInk + 1);
    datakit::RectFill(overlay, {204, 50, 31, 17}, kDamageLevelInk + 2);
    datakit::RectFill(overlay, {252, 50, 33, 17}, kDamageLevelInk + 3);
    datakit::RectFill(overlay, {161, 69, 32, 18}, kEffectBurstsInk);
    datakit::RectFill(overlay, {204, 69, 32, 17}, kEffectBurstsInk + 1);
    datakit::RectFill(overlay, {161, 90, 8, 15}, kCpuLevelInk + 1);
    datakit::RectFill(overlay, {187, 90, 10, 15}, kCpuLevelInk + 2);
    datakit::RectFill(overlay, {214, 90, 11, 15}, kCpuLevelInk + 3);
    datakit::RectFill(overlay, {241, 90, 11, 15}, kCpuLevelInk + 4);
    datakit::RectFill(overlay, {161, 109, 8, 15}, kRoundsInk + 1);
    datakit::RectFill(overlay, {187, 109, 10, 15}, kRoundsInk + 2);
    datakit::RectFill(overlay, {214, 109, 11, 15}, kRoundsInk + 3);
    PictureWrite("system\\config_ob.dat", overlay, OverlayColours());

    datakit::Image score(287, 256, 0);
    datakit::RectFill(score, {0, 0, 287, 151}, kScorePanelInk);
    score.Set(0, 0, 0);
    for (int d = 0; d < 10; ++d) datakit::RectFill(score, {13 * d, 240, 10, 16}, static_cast<uint8_t>(kDigitInk + d));
    PictureWrite("system\\score.dat", score, ScoreColours());

    datakit::Image replay(320, 920, 0);
    for (int p = 0; p < 9; ++p) {
      datakit::RectFill(replay, {0, 19 * p, 173, 19}, static_cast<uint8_t>(kPageHeadingInk + p));
    }
    replay.Set(0, 0, 0);
    datakit::RectFill(replay, {181, 0, 34, 18}, kPagePartInk);
    for (int r = 0; r < 10; ++r) {
      datakit::RectFill(replay, {0, 179 + 14 * r, 56, 14}, static_cast<uint8_t>(kRowLabelInk + r));
    }
    for (int n = 0; n < 25; ++n) {
      datakit::RectFill(replay, {0, 322 + 14 * n, 90, 14}, static_cast<uint8_t>(kPlateInk + n));
    }
    for (int b = 0; b < 3; ++b) {
      datakit::RectFill(replay, {81, 721 + 34 * b, 154, 30}, static_cast<uint8_t>(kButtonInk + b));
    }
    datakit::RectFill(replay, {81, 823, 239, 83}, kConfirmInk);
    datakit::RectFill(replay, {80, 913, 37, 5}, kMarkerInk);
    datakit::RectFill(replay, {0, 918, 320, 2}, kRuleInk);
    PictureWrite("system\\replay.dat", replay, ReplayColours());
  }

  template <typename SceneType>
  std::unique_ptr<SceneType> SceneMake() {
    return std::make_unique<SceneType>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  }

  // The sound effect the last frames started (6 the decision, 8 the
  // cursor, -1 none); the sounds are stopped again for the next check.
  void ExpectCue(int id, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(SoundPlaying(6), id == 6);
    EXPECT_EQ(SoundPlaying(8), id == 8);
    SoundsQuiet();
  }

  // One frame with exactly these pads of the player held.
  SceneId Frame(Scene& scene, std::initializer_list<Pad> pads = {}, int player = 0) {
    host::headless::KeysClear();
    for (Pad pad : pads) host::headless::KeySet(kPadKeys[player][pad], true);
    return scene.Update();
  }
  // A press in one frame and the release in the next; the id of the second.
  SceneId Tap(Scene& scene, Pad pad, int player = 0) {
    Frame(scene, {pad}, player);
    return Frame(scene);
  }
  SceneId Taps(Scene& scene, Pad pad, int count, int player = 0) {
    SceneId id = 0;
    for (int i = 0; i < count; ++i) id = Tap(scene, pad, player);
    return id;
  }
  SceneId EscapeFrame(Scene& scene) {
    host::headless::KeysClear();
    host::headless::KeySet(DIK_ESCAPE, true);
    SceneId id = scene.Update();
    host::headless::KeysClear();
    return id;
  }

  static uint8_t Pixel(int x, int y) {
    std::vector<uint8_t> frame = host::headless::FramePixels();
    return frame.at(static_cast<size_t>(y) * 320 + static_cast<size_t>(x));
  }
  // The four corners of a w x h block at (x, y) show colour, and the pixels
  // just beside its left and right edges do not.
  static void ExpectBlock(int x, int y, int w, int h, uint8_t colour, const char* what) {
    SCOPED_TRACE(what);
    std::vector<uint8_t> frame = host::headless::FramePixels();
    auto at = [&](int px, int py) { return frame.at(static_cast<size_t>(py) * 320 + static_cast<size_t>(px)); };
    EXPECT_EQ(at(x, y), colour) << x << "," << y;
    EXPECT_EQ(at(x + w - 1, y), colour) << x + w - 1 << "," << y;
    EXPECT_EQ(at(x, y + h - 1), colour) << x << "," << y + h - 1;
    EXPECT_EQ(at(x + w - 1, y + h - 1), colour) << x + w - 1 << "," << y + h - 1;
    if (x > 0) {
      EXPECT_NE(at(x - 1, y), colour) << x - 1 << "," << y;
    }
    if (x + w < 320) {
      EXPECT_NE(at(x + w, y), colour) << x + w << "," << y;
    }
  }
};

}  // namespace menutest
