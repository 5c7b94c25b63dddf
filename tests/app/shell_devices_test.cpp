// The shell's use of the input and sound devices: the start-up bindings and
// the music loop kept by the main loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/shell_fixture.h"
#include "context/game_context.h"
#include "datakit/picture_writer.h"
#include "datakit/wav_writer.h"
#include "host/dik.h"
#include "host/headless.h"
#include "support/temp_dir.h"
#include "support/wav_builder.h"

namespace {

namespace hl = host::headless;

class ShellDevicesTest : public ::testing::Test, public HeadlessTest {
 protected:
  ShellDevicesTest() { StartUpPatternsWrite(); }
};

// Runs every frame's body, then closes the window after `frames` frames.
class FrameScene : public Scene {
 public:
  FrameScene(Shell& s, std::function<void()> body)
      : Scene(s.hwnd, &s.characterSlot[0], &s.characterSlot[1], s.gameContext, &s.graphics, &s.input, &s.sound),
        body_(std::move(body)) {}
  void Draw() override {}
  SceneId Update() override {
    body_();
    return kSceneTitle;
  }
  void PollSystemKeys() override {}

 private:
  std::function<void()> body_;
};

std::string BindingSet(uint8_t player2A) {
  std::string set(32, '\0');
  set[16 + 2 * 4 + 1] = static_cast<char>(player2A);
  return set;
}

TEST_F(ShellDevicesTest, StartUpLoadsThePresetOfByte156ElseTheFirstSet) {
  struct Case {
    uint8_t preset;
    size_t size;
    uint16_t player2A;
  };
  const Case cases[] = {
      {0, 160, DIK_Z},  // the first set
      {2, 160, DIK_X},  // preset 2
      {3, 160, DIK_C},
      {200, 160, DIK_P},  // beyond the file: the built-in binding stays
  };
  for (const Case& c : cases) {
    hl::Use();
    host::DataRootSet(dir.path());
    std::string ini(c.size, '\0');
    ini.replace(0, 32, BindingSet(DIK_Z));
    ini.replace(39, 32, BindingSet(DIK_V));
    ini.replace(78, 32, BindingSet(DIK_X));
    ini.replace(117, 32, BindingSet(DIK_C));
    ini[156] = static_cast<char>(c.preset);
    dir.Write("key.ini", ini);
    Shell shell;
    uint16_t seen = 0;
    shell.sceneFactory = [&](Shell& s) {
      s.sceneTable[kSceneTitle] = new FrameScene(s, [&] { seen = s.input.binding[1][4]; });
    };
    CloseAfterFrames(shell, 1);
    EXPECT_EQ(shell.Run(), 1000);
    EXPECT_EQ(seen, c.player2A) << "preset " << int(c.preset);
  }
}

TEST_F(ShellDevicesTest, TheMainLoopKeepsTheMusicInsideItsLoop) {
  // 16-bit stereo, 8000 frames; loop markers at sample 1000, length 5000:
  // past byte 24000 the music goes back 20000 bytes.
  std::string body = wav::Chunk("fmt ", wav::Fmt(1, 2, 44100, 4, 16)) + wav::Chunk("data", std::string(32000, '\0')) +
                     wav::CueChunk(1000) + wav::AdtlChunk(5000);
  dir.Write("wave/bgm/bgm10.wav", wav::Riff(body));
  Shell shell;
  std::vector<uint32_t> positions;
  shell.sceneFactory = [&](Shell& s) {
    // The shell made the context before the scenes.
    ASSERT_NE(s.gameContext, nullptr);
    ASSERT_EQ(s.gameContext->BgmPlay(10), 1);
    s.sceneTable[kSceneTitle] = new FrameScene(s, [&] { positions.push_back(s.sound.PositionGet(s.gameContext->bgmChannel)); });
  };
  // 16 ms a frame: 2822 bytes of music a frame, 30 frames.
  CloseAfterFrames(shell, 30, 16);
  EXPECT_EQ(shell.Run(), 1000);
  ASSERT_GE(positions.size(), 30u);
  int jumps = 0;
  for (size_t i = 1; i < positions.size(); ++i) {
    if (positions[i] < positions[i - 1]) {
      ++jumps;
      // Back by 20000 bytes, less one frame of playing: never the natural
      // wrap at the end of the data.
      EXPECT_GE(positions[i], 4000u);
    }
    EXPECT_LE(positions[i], 24000u + 2823u);
  }
  EXPECT_GE(jumps, 3);
}

// Start-up makes the context before the scenes and loads its sounds and
// pictures, each only through a device whose set-up went through.
TEST_F(ShellDevicesTest, StartUpMakesTheContextAndLoadsThroughWorkingDevicesOnly) {
  struct Case {
    const char* what;
    std::vector<hl::Fail> failures;
    bool sounds;
    bool pictures;
    size_t messages;  // the failing devices' own reports
  };
  const Case cases[] = {
      {"every device works", {}, true, true, 0},
      {"no audio device", {hl::Fail::AudioCreate}, false, true, 1},
      {"no display", {hl::Fail::DisplayCreate}, true, false, 1},
      {"a display mode that cannot be set", {hl::Fail::DisplayMode}, true, false, 1},
      {"neither", {hl::Fail::AudioCreate, hl::Fail::DisplayCooperate}, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hl::Use();
    host::DataRootSet(dir.path());
    dir.Write("wave/se/06.wav", datakit::ToneWavBytes(datakit::Tone{}, datakit::WavFormat{}));
    datakit::PictureFileBuilder effects(datakit::ColourRamp({0, 0, 0}, {255, 255, 255}, 80));
    effects.Add(datakit::Image(2, 2, 3), 81);
    dir.Write("system/effect/effect.dat", effects.Bytes());
    StartUpPatternsWrite();
    dir.Write("system/object.dat", datakit::PictureFileBytes(datakit::ColourRamp({9, 9, 9}, {90, 90, 90}, 80),
                                                             datakit::Image(3, 3, 4)));
    for (hl::Fail f : c.failures) hl::FailSet(f);

    Shell shell;
    bool made = false, sounds = false, pictures = false, palette = false, sceneHasIt = false;
    size_t messages = 0;
    shell.sceneFactory = [&](Shell& s) {
      made = s.gameContext != nullptr;
      if (!made) return;
      sounds = s.gameContext->seChannels[6] != NoChannel;
      pictures = s.gameContext->effectPictures[0] != nullptr && s.gameContext->objectPicture != nullptr;
      palette = s.gameContext->palette[175].red == 9;
      messages = hl::MessageBoxes().size();
      auto* scene = new FrameScene(s, [] {});
      sceneHasIt = scene->gameContext == s.gameContext;
      s.sceneTable[kSceneTitle] = scene;
    };
    CloseAfterFrames(shell, 1);
    EXPECT_EQ(shell.Run(), 1000);
    ASSERT_TRUE(made);
    EXPECT_TRUE(sceneHasIt);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_EQ(palette, c.pictures);
    EXPECT_EQ(messages, c.messages);
    // Destroyed at the close.
    EXPECT_EQ(shell.gameContext, nullptr);
  }
}

}  // namespace
