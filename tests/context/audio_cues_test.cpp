// Sound effects and music of the context: loading, playing by number, the
// music pieces that loop or play once, their loop points and the fade.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "context/context_fixture.h"
#include "datakit/wav_writer.h"

namespace {

namespace hl = host::headless;

// Pads to at least two digits: 6 gives "06" and 64 gives "64". Sixteen bytes hold any int, so the
// text is never cut.
std::string Two(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Effect(6) is "wave/se/06.wav"; Music(10) is "wave/bgm/bgm10.wav".
std::string Effect(int id) { return "wave/se/" + Two(id) + ".wav"; }
std::string Music(int n) { return "wave/bgm/bgm" + Two(n) + ".wav"; }

// A default tone in the default format, used for every effect.
std::string ShortTone() { return datakit::ToneWavBytes(datakit::Tone{}, datakit::WavFormat{}); }

// 8000 frames of 16-bit stereo music, markers optional.
std::string MusicFile(std::optional<datakit::LoopPoints> loop = std::nullopt) {
  // 32000 bytes at 4 bytes per 16-bit stereo frame give the 8000 frames.
  return datakit::WavBytes(datakit::kMusicFormat, std::string(32000, '\x01'), loop);
}

class AudioCues : public ContextTest {
 protected:
  // Counts the channels that still hold a buffer, to check that stopped pieces are freed.
  int BuffersHeld() const {
    int held = 0;
    for (SoundBuffer* buffer : sound.soundBuffer) held += buffer != nullptr;
    return held;
  }
  // Gives null for a channel at or past kSoundChannels instead of indexing past the table.
  SoundBuffer* Buffer(uint16_t channel) const { return channel < kSoundChannels ? sound.soundBuffer[channel] : nullptr; }
  // Counts the channels the sound object reports as playing.
  int Playing() {
    int playing = 0;
    for (uint16_t c = 0; c < kSoundChannels; ++c) playing += sound.IsPlaying(c);
    return playing;
  }
};

TEST_F(AudioCues, SoundEffectsLoadAtMinus500AndPlayOnceFromTheStart) {
  for (int id : {0, 6, 64}) dir.Write(Effect(id), ShortTone());
  // A RIFF header whose form is not WAVE; it causes the one message box below.
  dir.Write(Effect(7), std::string("RIFF\x04\0\0\0AVI ", 12));
  auto ctx = Make();
  ctx->SoundEffectsLoad();

  // The bad file was reported; missing ones are silent.
  ASSERT_EQ(hl::MessageBoxes().size(), 1u);
  EXPECT_EQ(hl::MessageBoxes()[0].text, "WAVEファイルではありません");
  for (int id = 0; id < kSoundEffectCount; ++id) {
    const bool present = id == 0 || id == 6 || id == 64;
    ASSERT_EQ(ctx->seChannels[id] != NoChannel, present) << id;
    if (present) {
      EXPECT_EQ(Buffer(ctx->seChannels[id])->Volume(), -500) << id;
    }
  }

  ctx->SoundEffectPlay(6);
  SoundBuffer* six = Buffer(ctx->seChannels[6]);
  EXPECT_TRUE(six->Playing());
  EXPECT_FALSE(six->Looping());
  // Renders audio so that the effect's position moves past 0 before it is played again.
  hl::AudioRender(1000);
  ASSERT_GT(six->PositionGet(), 0u);
  // Played again while still playing: back to the start.
  ctx->SoundEffectPlay(6);
  EXPECT_EQ(six->PositionGet(), 0u);
  EXPECT_TRUE(six->Playing());
}

TEST_F(AudioCues, IdsOutsideTheTableAndMissingEffectsPlayNothing) {
  for (int id = 0; id < kSoundEffectCount; ++id) {
    if (id != 1) dir.Write(Effect(id), ShortTone());
  }
  auto ctx = Make();
  ctx->SoundEffectsLoad();
  // Covers negative ids, ids past 64, NoSound, and id 1, whose file was never written; none of
  // them may start a channel.
  for (int id : {-1, 65, 200, static_cast<int>(NoSound), 1000, -100000, 1}) ctx->SoundEffectPlay(id);
  EXPECT_EQ(Playing(), 0);
  ctx->SoundEffectPlay(64);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(AudioCues, ResultPiecesPlayOnceAndEveryOtherPieceLoops) {
  struct Case {
    int n;
    bool loops;
  };
  // Pieces 2, 3, 4 and 9 play once; every other number loops.
  const Case cases[] = {{2, false}, {3, false}, {4, false}, {9, false}, {5, true},
                        {8, true},  {10, true}, {1, true},  {32, true}};
  for (const Case& c : cases) dir.Write(Music(c.n), MusicFile());
  auto ctx = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // BgmPlay returns 1 when the piece was loaded and started.
    ASSERT_EQ(ctx->BgmPlay(c.n), 1);
    SoundBuffer* music = Buffer(ctx->bgmChannel);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Playing());
    EXPECT_EQ(music->Looping(), c.loops);
    // The piece before was stopped and freed.
    EXPECT_EQ(BuffersHeld(), 1);
  }
  // Stopping frees the last buffer. The second stop, with nothing playing, still leaves NoChannel.
  ctx->BgmStop();
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
  EXPECT_EQ(BuffersHeld(), 0);
  ctx->BgmStop();
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
}

TEST_F(AudioCues, LoopPointsComeWithThePieceAndGoWithAMissingOne) {
  // The markers are in frames: a start of 1000 and a length of 5000 give 4000 and 20000 bytes, so
  // the loop ends at 24000.
  dir.Write(Music(10), MusicFile(datakit::LoopPoints{1000, 5000}));
  dir.Write(Music(12), MusicFile());
  dir.Write(Music(13), "not a wave file at all");
  auto ctx = Make();
  ASSERT_EQ(ctx->BgmPlay(10), 1);
  // In bytes of 16-bit stereo: the loop runs from 4000 to 24000.
  EXPECT_EQ(sound.loopLength, 20000);
  EXPECT_EQ(sound.loopEnd, 24000);

  // Piece 11 was never written: the call returns 0, and the old piece and its loop points are
  // gone.
  EXPECT_EQ(ctx->BgmPlay(11), 0);
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
  EXPECT_EQ(BuffersHeld(), 0);
  EXPECT_EQ(sound.loopLength, 0);
  EXPECT_EQ(sound.loopEnd, 0);

  ASSERT_EQ(ctx->BgmPlay(10), 1);
  // A piece without markers clears the loop end left by the one before.
  ASSERT_EQ(ctx->BgmPlay(12), 1);
  EXPECT_EQ(sound.loopEnd, 0);

  // A damaged piece is reported, and nothing plays.
  EXPECT_EQ(ctx->BgmPlay(13), 0);
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
  EXPECT_EQ(BuffersHeld(), 0);
  EXPECT_EQ(hl::MessageBoxes().size(), 1u);
}

TEST_F(AudioCues, ANewPieceStartsAtFullVolumeEvenDuringAFade) {
  dir.Write(Music(10), MusicFile());
  dir.Write(Music(8), MusicFile());
  auto ctx = Make();
  ASSERT_EQ(ctx->BgmPlay(10), 1);
  // Steps of 1000 toward -4000, so two ticks reach -2000.
  ctx->BgmFadeTo(-4000, 1000);
  ctx->TimersTick();
  ctx->TimersTick();
  EXPECT_EQ(Buffer(ctx->bgmChannel)->Volume(), -2000);

  ASSERT_EQ(ctx->BgmPlay(8), 1);
  // The new buffer starts at 0 while bgmVolume keeps the fade's -2000.
  EXPECT_EQ(Buffer(ctx->bgmChannel)->Volume(), 0);
  EXPECT_EQ(ctx->bgmVolume, -2000);
  // The fade goes on from where it was, on the new piece.
  ctx->TimersTick();
  EXPECT_EQ(Buffer(ctx->bgmChannel)->Volume(), -3000);
}

TEST_F(AudioCues, TheFadeStepsToItsTargetFromEitherSide) {
  struct Case {
    const char* what;
    int32_t from;
    int32_t target;
    int16_t step;
    // For example, 0 to -1000 by 300 goes -300, -600, -900, then -1000: four ticks, with the last
    // step cut short.
    int frames;  // until the fade has ended; 0: it never runs
  };
  const Case cases[] = {
      {"down by 10", 0, -10000, 10, 1000},
      {"down by 1000", 0, -10000, 1000, 10},
      {"up by 1000", -10000, 0, 1000, 10},
      {"up by 10", -10000, 0, 10, 1000},
      {"down, last step short", 0, -1000, 300, 4},
      {"up, last step short", -1000, 0, 300, 4},
      {"target already reached", -500, -500, 100, 1},
      {"step 0", 0, -1000, 0, 0},
      {"negative step", 0, -1000, -100, 0},
  };
  dir.Write(Music(10), MusicFile());
  auto ctx = Make();
  ASSERT_EQ(ctx->BgmPlay(10), 1);
  SoundBuffer* music = Buffer(ctx->bgmChannel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ctx->bgmVolume = c.from;
    // A value the fade never produces, so any write to the music shows.
    music->VolumeSet(-777);
    ctx->BgmFadeTo(c.target, c.step);
    int frames = 0;
    int32_t last = c.from;
    // The 5000-tick cap stops the loop if the fade never ends; a step of 0 or below never enters
    // it.
    while (ctx->bgmVolumeStep > 0 && frames < 5000) {
      ctx->TimersTick();
      ++frames;
      // Every step moves toward the target and reaches the music.
      EXPECT_EQ(music->Volume(), ctx->bgmVolume);
      if (c.target < c.from) {
        EXPECT_LE(ctx->bgmVolume, last);
      } else if (c.target > c.from) {
        EXPECT_GE(ctx->bgmVolume, last);
      }
      last = ctx->bgmVolume;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(ctx->bgmVolume, c.frames > 0 ? c.target : c.from);
    // Once over (or never started) the fade leaves the music alone.
    music->VolumeSet(-777);
    ctx->TimersTick();
    EXPECT_EQ(music->Volume(), -777);
    EXPECT_EQ(ctx->bgmVolume, c.frames > 0 ? c.target : c.from);
  }
}

TEST_F(AudioCues, TheFadeRunsWithoutMusicToo) {
  auto ctx = Make();
  // With no music there is no buffer to set, yet three ticks of 100 still reach -300 and clear the
  // step.
  ctx->BgmFadeTo(-300, 100);
  for (int f = 0; f < 3; ++f) ctx->TimersTick();
  EXPECT_EQ(ctx->bgmVolume, -300);
  EXPECT_EQ(ctx->bgmVolumeStep, 0);
}

}  // namespace
