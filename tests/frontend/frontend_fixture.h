// The devices and a game context on the headless backend for the menu
// scenes, with both players' default keys and long sounds whose playing can
// be seen after a fade.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "context/context_fixture.h"
#include "context/game_context.h"
#include "datakit/wav_writer.h"
#include "host/dik.h"
#include "platform/sound_mixer.h"

// The default bindings of each player.
struct PlayerKeys {
  uint8_t up, down, a, b, c, d;
};
constexpr PlayerKeys kKeys[2] = {
    {DIK_Y, DIK_N, DIK_Q, DIK_W, DIK_E, DIK_D},
    {DIK_UP, DIK_DOWN, DIK_P, DIK_AT, DIK_LBRACKET, DIK_RBRACKET},
};

// A scene with every drawn frame's palette and music volume noted: a draw
// inside a fade sees the step before it.
template <typename S>
class Observed : public S {
 public:
  using S::S;
  struct Seen {
    std::vector<PaletteEntry> palette;
    int32_t volume;  // 1 when no music is loaded
  };
  void Draw() override {
    int32_t volume = 1;
    const uint16_t channel = this->gameContext->bgmChannel;
    if (channel < kSoundChannels && this->sound->soundBuffer[channel]) {
      volume = this->sound->soundBuffer[channel]->Volume();
    }
    seen.push_back({host::headless::Palette(), volume});
    S::Draw();
  }
  std::vector<Seen> seen;
};

// Little-endian 16-bit words, as a replay file stores them.
inline std::string Words(std::initializer_list<uint16_t> words) {
  std::string bytes;
  for (uint16_t w : words) {
    bytes.push_back(static_cast<char>(w & 0xFF));
    bytes.push_back(static_cast<char>(w >> 8));
  }
  return bytes;
}

class FrontEndTest : public ContextTest {
 protected:
  // Holds exactly these keys from now on.
  static void Hold(const std::vector<uint8_t>& keys) {
    host::headless::KeysClear();
    for (uint8_t key : keys) host::headless::KeySet(key, true);
  }

  // A quiet sound long enough to outlast a few fades on the virtual clock.
  static const std::string& LongSound() {
    static const std::string bytes =
        datakit::WavBytes(datakit::WavFormat{1, 11025, 8}, std::string(11025 * 4, '\x81'));
    return bytes;
  }

  void ContextMake() {
    ctx = Make();
    if (!dir.Exists("wave/se/06.wav")) dir.Write("wave/se/06.wav", LongSound());
    if (!dir.Exists("wave/se/08.wav")) dir.Write("wave/se/08.wav", LongSound());
    ctx->SoundEffectsLoad();
  }

  SoundBuffer* Buffer(uint16_t channel) const {
    return channel < kSoundChannels ? sound.soundBuffer[channel] : nullptr;
  }
  // Stops the menu sounds so that the next frame's can be seen.
  void SoundsQuiet() {
    for (int id : {6, 8}) sound.Stop(ctx->seChannels[id]);
  }
  bool SoundPlaying(int id) { return sound.IsPlaying(ctx->seChannels[id]); }

  std::unique_ptr<GameContext> ctx;
  CharacterBase* slots[2] = {nullptr, nullptr};
};
