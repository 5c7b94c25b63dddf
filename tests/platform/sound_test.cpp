/*
 * Tests the Sound channel table against the headless host. Each test starts from a Sound the
 * fixture has initialised on a fake window, and requires that the device exists and that no
 * message box is showing. Files are written into the test directory before they are loaded. Error
 * dialogs are read, and cleared, through TakeMessage. Host failures are switched on and off with
 * FailSet, and the tests play sound by rendering output frames directly or by moving the host's
 * virtual clock. The tests cover WAVE parsing and refusals, the numbering of channels, playback,
 * volume, buffer failures, timing, and the loop markers read from music files.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/headless.h"
#include "support/temp_dir.h"
#include "support/wav_builder.h"

namespace {

namespace hl = host::headless;

// The address of a function-local static is the same on every call and is never a real window, so
// it works as a stable handle for Init.
host::WindowHandle AudioWindow() {
  static int tag;
  return reinterpret_cast<host::WindowHandle>(&tag);
}

class SoundTest : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    sound.Init(AudioWindow());
    // Every test below assumes a live device, so stopping here keeps them from running against a
    // Sound that refuses everything without a message.
    ASSERT_TRUE(sound.directSound);
    ASSERT_TRUE(hl::MessageBoxes().empty());
  }

  // Writes the bytes under `name` in the test directory and loads them by that same name. It
  // returns the channel the load took, or NoChannel.
  uint16_t Load(const std::string& bytes, const std::string& name = "t.wav") {
    dir.Write(name, bytes);
    return sound.WaveLoad(name.c_str());
  }

  // The one message shown since the last call, checked for owner and caption.
  std::string TakeMessage(const std::string& caption = "DS") {
    const auto& boxes = hl::MessageBoxes();
    EXPECT_EQ(boxes.size(), 1u);
    // Returning early avoids indexing an empty list. The wrong count has already been reported by
    // the EXPECT above.
    if (boxes.size() != 1) return "";
    EXPECT_EQ(boxes[0].caption, caption);
    EXPECT_TRUE(boxes[0].owned);
    std::string text = boxes[0].text;
    // Clearing the list means the next call sees only the boxes shown after this one.
    hl::MessageBoxesClear();
    return text;
  }

  Sound sound;
};

// Byte i is i*7 truncated to 8 bits, so byte 40 is 280 mod 256 = 24. The pattern varies, so a copy
// that is shifted or cut short fails the exact comparison below.
std::string Tone(size_t bytes) {
  std::string out(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<char>(i * 7);
  return out;
}

// ---------------------------------------------------------------------------
// Loading.

struct WavCase {
  // Label shown by SCOPED_TRACE when a case fails.
  const char* what;
  std::string bytes;
  const char* message;  // null: the file loads
};

// Each case is written to the same file name and loaded into a table that starts empty, so a file
// that loads must land on channel 0.
TEST_F(SoundTest, WavFilesAreAcceptedAndRefusedAsTheWalkReadsThem) {
  using namespace wav;
  const std::string pcm = Tone(64);
  // A leading chunk that reads as a PCM format: it is taken as the format.
  const std::string fmtLike = Fmt(1, 2, 44100, 4, 16, true);
  const std::vector<WavCase> cases = {
      {"16-bit stereo", Wav(2, 44100, 16, pcm), nullptr},
      {"16-bit mono", Wav(1, 22050, 16, pcm), nullptr},
      {"8-bit mono", Wav(1, 11025, 8, pcm), nullptr},
      {"8-bit stereo", Wav(2, 8000, 8, pcm), nullptr},
      {"18-byte format", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16, true)) + Chunk("data", pcm)), nullptr},
      {"odd chunk and list before data",
       Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)) + Chunk("junk", "abc") + AdtlChunk(5) + Chunk("data", pcm)), nullptr},
      {"first sub-chunk read as the format", Riff(Chunk("JUNK", fmtLike) + Chunk("data", pcm)), nullptr},
      {"not RIFF", "RIFX" + Le32(40) + "WAVE" + Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)), "WAVEファイルではありません"},
      {"RIFF of another form", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)) + Chunk("data", pcm), "AVI "),
       "WAVEファイルではありません"},
      {"text file", "hello, this is not a sound at all", "WAVEファイルではありません"},
      {"empty file", "", "WAVEファイルではありません"},
      {"no sub-chunk", Riff(""), "ファイルを開くことができません"},
      {"format cut short", "RIFF" + Le32(100) + "WAVE" + ChunkClaiming("fmt ", 16, Fmt(1, 1, 44100, 2, 16).substr(0, 10)),
       "fmtチャンクを読み取ることができません"},
      {"16-byte format at the end of the file", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16))),
       "fmtチャンクを読み取ることができません"},
      {"IEEE float", Wav(1, 44100, 16, pcm).replace(20, 2, Le16(3)), "WAVEファイルはPCMフォーマットではありません"},
      {"ADPCM", Riff(Chunk("fmt ", Fmt(2, 1, 22050, 256, 4, true)) + Chunk("data", pcm)),
       "WAVEファイルはPCMフォーマットではありません"},
      {"first sub-chunk not the format", Riff(Chunk("LIST", "INFO") + Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)) + Chunk("data", pcm)),
       "WAVEファイルはPCMフォーマットではありません"},
      {"format chunk past what a seek can reach",
       Riff(ChunkClaiming("fmt ", 0x7FFFFFF0u, Fmt(1, 1, 44100, 2, 16)) + Chunk("data", pcm)), "アセンドできません"},
      {"missing data chunk", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)) + Chunk("note", "hi")),
       "WAVEファイルにdataチャンクがありません"},
      {"data outside the RIFF chunk", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16))) + Chunk("data", pcm),
       "WAVEファイルにdataチャンクがありません"},
      {"truncated data", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)) + ChunkClaiming("data", 1000, pcm)),
       "dataチャンクを読み取ることができません"},
      {"data claiming 4 GiB", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 2, 16)) + ChunkClaiming("data", 0xFFFFFFF0u, pcm)),
       "dataチャンクを読み取ることができません"},
      {"0 channels", Riff(Chunk("fmt ", Fmt(1, 0, 44100, 2, 16)) + Chunk("data", pcm)), "バッファが作成できませんでした"},
      {"0 block alignment", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 0, 16)) + Chunk("data", pcm)),
       "バッファが作成できませんでした"},
      {"0 sample rate", Riff(Chunk("fmt ", Fmt(1, 1, 0, 2, 16)) + Chunk("data", pcm)), "バッファが作成できませんでした"},
      {"24-bit samples", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 6, 24)) + Chunk("data", pcm)),
       "バッファが作成できませんでした"},
      {"empty data", Wav(1, 44100, 16, ""), "バッファが作成できませんでした"},
  };
  for (const WavCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites "t.wav", so every case reads only its own bytes.
    uint16_t channel = Load(c.bytes);
    if (c.message == nullptr) {
      EXPECT_EQ(channel, 0);
      EXPECT_TRUE(hl::MessageBoxes().empty());
      // A missing buffer stops the loop: the reads of pcmData that follow need a loaded channel.
      ASSERT_NE(sound.soundBuffer[0], nullptr);
      EXPECT_EQ(sound.pcmSize[0], pcm.size());
      // The stored copy has to match the source data byte for byte.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(sound.pcmData[0].get()), sound.pcmSize[0]), pcm);
      // Freeing channel 0 here lets the next case expect channel 0 again.
      sound.ChannelFree(0);
    } else {
      EXPECT_EQ(channel, NoChannel);
      EXPECT_EQ(TakeMessage(), c.message);
    }
    // Nothing of a failed load stays behind.
    EXPECT_EQ(sound.soundBuffer[0], nullptr);
    EXPECT_EQ(sound.pcmData[0], nullptr);
  }
}

TEST_F(SoundTest, BitsPerSampleFollowFromTheBlockSize) {
  // The file says 16 bits, but two bytes a frame over two channels is 8-bit.
  uint16_t channel = Load(wav::Riff(wav::Chunk("fmt ", wav::Fmt(1, 2, 22050, 2, 16)) + wav::Chunk("data", Tone(40))));
  ASSERT_EQ(channel, 0);
  // Here 2 bytes a frame / 2 channels = 1 byte a sample, so the buffer is made 8-bit despite the
  // 16 in the header.
  EXPECT_EQ(sound.soundBuffer[0]->Format().bitsPerSample, 8);
  EXPECT_EQ(sound.soundBuffer[0]->Format().channels, 2);
  EXPECT_EQ(sound.soundBuffer[0]->Format().sampleRate, 22050u);
}

// Unlike a malformed file, a file that cannot be opened shows no message.
TEST_F(SoundTest, MissingFileIsSilent) {
  EXPECT_EQ(sound.WaveLoad("wave\\se\\99.wav"), NoChannel);
  // Writing a file inside "wave" creates the directory, so the next load is asked to open a
  // directory.
  dir.Write("wave/placeholder", "");
  EXPECT_EQ(sound.WaveLoad("wave"), NoChannel);  // a directory
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

// The backslash-separated name the game uses reaches the file written with forward slashes.
TEST_F(SoundTest, GameNamesReachFilesBelowTheDataRoot) {
  dir.Write("wave/se/07.wav", wav::Wav(1, 22050, 16, Tone(32)));
  EXPECT_EQ(sound.WaveLoad("wave\\se\\07.wav"), 0);
}

TEST_F(SoundTest, WithoutTheDeviceNothingLoadsAndNothingIsReported) {
  Sound silent;
  // The injected failure is set before Init, so the device is never created.
  hl::FailSet(hl::Fail::AudioCreate);
  silent.Init(AudioWindow());
  EXPECT_EQ(TakeMessage(), "DirectSoundオブジェクトが生成できません");
  EXPECT_FALSE(silent.directSound);
  dir.Write("good.wav", wav::Wav(1, 22050, 16, Tone(32)));
  dir.Write("bad.wav", "not a wave");
  // Even a valid file is refused once there is no device, and with no further message.
  EXPECT_EQ(silent.WaveLoad("good.wav"), NoChannel);
  EXPECT_EQ(silent.WaveLoad("bad.wav"), NoChannel);
  EXPECT_TRUE(hl::MessageBoxes().empty());
  // Play on a Sound without a device reports that nothing started.
  EXPECT_EQ(silent.Play(0, 1), 0);
}

TEST_F(SoundTest, CooperationFailureIsReportedAndSoundsStillLoad) {
  Sound other;
  hl::FailSet(hl::Fail::AudioCooperate);
  other.Init(AudioWindow());
  EXPECT_EQ(TakeMessage(), "協調レベルを設定できません");
  // A failed cooperation level still leaves the device, so loading goes on as normal.
  EXPECT_TRUE(other.directSound);
  dir.Write("a.wav", wav::Wav(1, 22050, 16, Tone(32)));
  EXPECT_EQ(other.WaveLoad("a.wav"), 0);
}

// ---------------------------------------------------------------------------
// The channel table.

TEST_F(SoundTest, The151stLoadFindsNoChannelAndFreedChannelsAreReusedLowestFirst) {
  dir.Write("a.wav", wav::Wav(1, 22050, 16, Tone(16)));
  // Every load of the same file takes the next lowest channel, 0 up to kSoundChannels - 1, until
  // the table is full.
  for (uint16_t i = 0; i < kSoundChannels; ++i) ASSERT_EQ(sound.WaveLoad("a.wav"), i);
  EXPECT_EQ(sound.ChannelFindFree(), NoChannel);

  EXPECT_EQ(sound.WaveLoad("a.wav"), NoChannel);
  // This message carries its own caption instead of the default "DS".
  EXPECT_EQ(TakeMessage("DS使用できるチャンネルがありません"), "使用できるチャンネルがありません");
  // A bad file is still refused for what it is, before the table is looked at.
  dir.Write("bad.wav", "junk");
  // The parse fails first, so the full table is never reached and the file's own error is shown.
  EXPECT_EQ(sound.WaveLoad("bad.wav"), NoChannel);
  EXPECT_EQ(TakeMessage(), "WAVEファイルではありません");

  // Channels are freed in the order 7 then 3. The reloads below come back as 3 then 7, lowest
  // first rather than in the order they were freed.
  sound.ChannelFree(7);
  sound.ChannelFree(3);
  EXPECT_EQ(sound.soundBuffer[3], nullptr);
  EXPECT_EQ(sound.pcmData[3], nullptr);
  EXPECT_EQ(sound.WaveLoad("a.wav"), 3);
  EXPECT_EQ(sound.WaveLoad("a.wav"), 7);
  EXPECT_EQ(sound.WaveLoad("a.wav"), NoChannel);
  EXPECT_EQ(TakeMessage("DS使用できるチャンネルがありません"), "使用できるチャンネルがありません");
}

TEST_F(SoundTest, NoChannelAndLargerNumbersAreIgnoredEverywhere) {
  ASSERT_EQ(Load(wav::Wav(1, 44100, 16, Tone(64))), 0);
  // NoChannel, the first number past the table, and the largest uint16_t are each ignored without
  // a message.
  for (uint16_t channel : {NoChannel, uint16_t{151}, uint16_t{0xFFFF}}) {
    EXPECT_EQ(sound.Play(channel, 1), 0);
    sound.Stop(channel);
    sound.VolumeSet(channel, -500);
    sound.ChannelFree(channel);
    sound.LoopUpdate(channel);
    EXPECT_EQ(sound.PositionGet(channel), 0u);
  }
  // A free channel below 150 is ignored the same way.
  EXPECT_EQ(sound.Play(5, 1), 0);
  sound.ChannelFree(5);
  // Freeing the empty channel 5 must not touch the loaded channel 0.
  EXPECT_NE(sound.soundBuffer[0], nullptr);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(SoundTest, ReleaseFreesEveryChannelAndRunsTwice) {
  dir.Write("a.wav", wav::Wav(1, 22050, 16, Tone(16)));
  // These loads fill channels 0 to 4, and channel 2 is left playing when Release runs.
  for (int i = 0; i < 5; ++i) sound.WaveLoad("a.wav");
  sound.Play(2, 1);
  sound.Release();
  for (uint16_t i = 0; i < kSoundChannels; ++i) {
    EXPECT_EQ(sound.soundBuffer[i], nullptr);
    EXPECT_EQ(sound.pcmData[i], nullptr);
  }
  EXPECT_FALSE(sound.directSound);
  EXPECT_FALSE(hl::AudioRunning());
  // The second Release runs on an empty table with no device, and shows no message.
  sound.Release();
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

// ---------------------------------------------------------------------------
// Playing.

std::vector<int16_t> Constant16(size_t frames, int16_t value) { return std::vector<int16_t>(frames, value); }

TEST_F(SoundTest, PlayRestartsFromTheStartAndLoopsOnlyForOne) {
  // 100 frames of mono 16-bit at the output rate.
  ASSERT_EQ(Load(wav::Wav(1, 44100, 16, wav::Pcm16(Constant16(100, 1000)))), 0);
  EXPECT_FALSE(sound.IsPlaying(0));
  // Render returns interleaved stereo, so 10 frames give 20 samples. Nothing is playing yet, so
  // all are silent.
  EXPECT_TRUE(hl::AudioRender(10) == std::vector<int16_t>(20, 0));

  for (int loop : {0, 2, -1}) {
    SCOPED_TRACE(loop);
    // Loop values 0, 2 and -1 all play once. Only 1 loops.
    EXPECT_EQ(sound.Play(0, loop), 1);
    std::vector<int16_t> out = hl::AudioRender(150);
    EXPECT_EQ(out[0], 1000);
    // Index 2*99+1 is the right sample of frame 99, the last frame of the sound.
    EXPECT_EQ(out[2 * 99 + 1], 1000);
    EXPECT_EQ(out[2 * 100], 0);  // played once: silence after the end
    EXPECT_FALSE(sound.IsPlaying(0));
  }

  EXPECT_EQ(sound.Play(0, 1), 1);
  std::vector<int16_t> out = hl::AudioRender(250);
  // 250 frames run through the 100-frame sound twice and stop halfway into the third pass, still
  // at full level.
  EXPECT_EQ(out[2 * 249], 1000);
  EXPECT_TRUE(sound.IsPlaying(0));
  // 250 mod 100 = 50 frames, at 2 bytes a mono 16-bit frame, is byte 100.
  EXPECT_EQ(sound.PositionGet(0), 50u * 2);

  // Playing again starts over; Stop keeps the position.
  EXPECT_EQ(sound.Play(0, 1), 1);
  EXPECT_EQ(sound.PositionGet(0), 0u);
  hl::AudioRender(30);
  sound.Stop(0);
  EXPECT_FALSE(sound.IsPlaying(0));
  // 30 frames at 2 bytes is byte 60. Stop left it there.
  EXPECT_EQ(sound.PositionGet(0), 60u);
  // After Stop the output is silent.
  EXPECT_TRUE(hl::AudioRender(5) == std::vector<int16_t>(10, 0));
}

TEST_F(SoundTest, VolumeIsInHundredthsOfADecibel) {
  ASSERT_EQ(Load(wav::Wav(1, 44100, 16, wav::Pcm16(Constant16(1000, 20000)))), 0);
  sound.Play(0, 1);
  for (int32_t volume : {0, -500, -600, -2000, -10000}) {
    SCOPED_TRACE(volume);
    sound.VolumeSet(0, volume);
    // The level is scaled by 10^(volume/2000). -600 gives 20000*0.501, about 10024, and -10000
    // gives 0.2, which rounds to 0.
    double expected = 20000.0 * std::pow(10.0, volume / 2000.0);
    std::vector<int16_t> out = hl::AudioRender(4);
    EXPECT_NEAR(out[0], expected, 1.0);
    EXPECT_NEAR(out[1], expected, 1.0);
  }
  // Raising the level again after -10000 brings it back up, so the scaling is not left stuck at
  // silence.
  sound.VolumeSet(0, -600);
  EXPECT_NEAR(hl::AudioRender(1)[0], 20000.0 * std::pow(10.0, -0.3), 1.0);
}

TEST_F(SoundTest, BufferFailuresAreReportedAndTheGameGoesOn) {
  const std::string file = wav::Wav(1, 44100, 16, wav::Pcm16(Constant16(64, 1234)));

  // A lost buffer is restored and filled on the second lock.
  hl::FailSet(hl::Fail::AudioBufferLost);
  // A lost buffer does not fail the load and shows no message.
  ASSERT_EQ(Load(file), 0);
  EXPECT_TRUE(hl::MessageBoxes().empty());
  sound.Play(0, 1);
  EXPECT_EQ(hl::AudioRender(1)[0], 1234);
  // The injected failure is switched off before the next step, so each step tests only one
  // failure.
  hl::FailSet(hl::Fail::AudioBufferLost, false);

  // A lock that fails copies nothing: the channel is loaded but silent.
  hl::FailSet(hl::Fail::AudioBufferLock);
  ASSERT_EQ(Load(file), 1);
  EXPECT_EQ(TakeMessage(), "Lockに失敗しました");
  hl::FailSet(hl::Fail::AudioBufferLock, false);
  // Stopping channel 0 keeps its 1234 out of the mix, so the output shows channel 1 alone.
  sound.Stop(0);
  sound.Play(1, 1);
  EXPECT_EQ(hl::AudioRender(1)[0], 0);

  hl::FailSet(hl::Fail::AudioBufferUnlock);
  // A failed Unlock is reported, yet the load still takes channel 2.
  ASSERT_EQ(Load(file), 2);
  EXPECT_EQ(TakeMessage(), "Unlockに失敗しました");
  hl::FailSet(hl::Fail::AudioBufferUnlock, false);

  hl::FailSet(hl::Fail::AudioBufferPlay);
  // Play returns 0 when the buffer refuses to start.
  EXPECT_EQ(sound.Play(2, 1), 0);
  EXPECT_EQ(TakeMessage("DS再生できません"), "再生できません");
  EXPECT_FALSE(sound.IsPlaying(2));
  hl::FailSet(hl::Fail::AudioBufferPlay, false);

  hl::FailSet(hl::Fail::AudioBufferRelease);
  sound.ChannelFree(2);
  EXPECT_EQ(TakeMessage(), "バッファの解放に失敗しました");
  // Even when the buffer's release fails, the channel is cleared and becomes free again. Channels
  // 0 and 1 are still loaded, so 2 is the lowest free.
  EXPECT_EQ(sound.soundBuffer[2], nullptr);
  EXPECT_EQ(sound.pcmData[2], nullptr);
  EXPECT_EQ(sound.ChannelFindFree(), 2);
}

TEST_F(SoundTest, PositionsFollowTheVirtualClock) {
  // 22050 Hz 16-bit stereo: four bytes a frame, half a frame per output frame.
  ASSERT_EQ(Load(wav::Wav(2, 22050, 16, wav::Pcm16(Constant16(2 * 22050, 3000)))), 0);
  // Listening keeps the rendered output, so it can be read back after the clock moves.
  hl::AudioListen(true);
  hl::AudioOutputClear();
  sound.Play(0, 1);
  hl::ClockAdvance(100);
  // 100 ms is 4410 output frames, 2205 source frames.
  EXPECT_EQ(sound.PositionGet(0), 2205u * 4);
  hl::ClockAdvance(900);
  // 1000 ms is 22050 source frames, exactly the length of the sound, so the looping sound is back
  // at byte 0.
  EXPECT_EQ(sound.PositionGet(0), 0u);  // one second: wrapped exactly once
  std::vector<int16_t> out = hl::AudioOutput();
  // One second of stereo output is 44100 frames, 2 samples each.
  ASSERT_EQ(out.size(), 2u * 44100);
  EXPECT_EQ(out[0], 3000);
  EXPECT_EQ(out.back(), 3000);
  hl::AudioOutputClear();
  EXPECT_TRUE(hl::AudioOutput().empty());
}

// The same schedule is run twice, once with the output kept and once discarded. Positions and play
// states must match step for step.
TEST_F(SoundTest, UnheardVoicesMoveOnExactlyAsHeardOnes) {
  // A loop at half the output rate, a short 8-bit sound at a quarter that
  // ends on the way, and one at an uneven rate.
  ASSERT_EQ(Load(wav::Wav(2, 22050, 16, wav::Pcm16(Constant16(2 * 3000, 700)))), 0);
  // 1500 one-byte frames at 11025 Hz last about 136 ms, well within the 420 ms run.
  ASSERT_EQ(Load(wav::Wav(1, 11025, 8, wav::Pcm8(std::vector<uint8_t>(1500, 200)))), 1);
  ASSERT_EQ(Load(wav::Wav(1, 32000, 16, wav::Pcm16(Constant16(9000, -40)))), 2);
  using Trace = std::vector<std::pair<uint32_t, bool>>;
  auto play = [this](bool listening) {
    hl::AudioListen(listening);
    hl::AudioOutputClear();
    // Only channel 0 loops. The other two play once.
    sound.Play(0, 1);
    sound.Play(1, 0);
    sound.Play(2, 0);
    Trace trace;
    // 420 ms in all: the second run starts where 44.1 frames a millisecond
    // come out even again.
    for (uint32_t ms : {1u, 3u, 17u, 40u, 100u, 250u, 9u}) {
      hl::ClockAdvance(ms);
      for (uint16_t channel = 0; channel < 3; ++channel) {
        trace.emplace_back(sound.PositionGet(channel), sound.IsPlaying(channel));
      }
    }
    return trace;
  };
  const Trace heard = play(true);
  EXPECT_FALSE(hl::AudioOutput().empty());
  // Each step appends 3 entries, so size()-2 is channel 1 at the last step.
  EXPECT_FALSE(heard[heard.size() - 2].second) << "the short sound ended on the way";
  EXPECT_EQ(play(false), heard);
  EXPECT_TRUE(hl::AudioOutput().empty()) << "nothing unheard is kept";
}

TEST_F(SoundTest, ClockSetBackOrFarAheadDoesNotStallTheDevice) {
  ASSERT_EQ(Load(wav::Wav(1, 44100, 16, wav::Pcm16(Constant16(441, 5)))), 0);
  sound.Play(0, 1);
  // Jumping to 1000 ms is 44100 output frames, exactly 100 passes of the 441-frame sound.
  hl::ClockSet(1000);
  EXPECT_EQ(sound.PositionGet(0), 0u);  // 44100 frames: 100 whole loops
  // Setting the clock back does not move the sound.
  hl::ClockSet(10);
  EXPECT_EQ(sound.PositionGet(0), 0u);
  hl::ClockSet(15);
  // From 10 to 15 ms is 5 ms: 220.5 frames truncated to 220, at 2 bytes, is byte 440.
  EXPECT_EQ(sound.PositionGet(0), 5u * 441 / 10 * 2);
  // A jump of a day must not render a day of output. At most a minute of stereo frames is kept,
  // and the sound is still looping.
  hl::ClockAdvance(24u * 3600 * 1000);
  EXPECT_LE(hl::AudioOutput().size(), 2u * 44100 * 60);
  EXPECT_TRUE(sound.IsPlaying(0));
}

// ---------------------------------------------------------------------------
// Music loop points.

// A 16-bit stereo music file of `frames` frames with the markers after its
// data (or none when a value is 0).
std::string Music(uint32_t frames, uint32_t cuePosition, uint32_t regionLength) {
  // Stereo 16-bit makes 4 bytes a frame, so the data is frames*4 bytes of silence.
  std::string body = wav::Chunk("fmt ", wav::Fmt(1, 2, 44100, 4, 16)) + wav::Chunk("data", std::string(frames * 4, '\0'));
  if (cuePosition) body += wav::CueChunk(cuePosition);
  if (regionLength) body += wav::AdtlChunk(regionLength);
  return wav::Riff(body);
}

struct LoopCase {
  const char* what;
  std::string bytes;
  // Both expected values are in bytes of data.
  int32_t length;
  int32_t end;
};

TEST_F(SoundTest, LoopPointsComeFromTheMarkersNearTheEnd) {
  // Eight bytes, too short to hold a marker.
  std::string shortFile = "cue 1234";
  std::string farMarkers = Music(7000, 1000, 5000);
  // Markers followed by more than 320 bytes are out of reach.
  std::string beyondTail = wav::Riff(farMarkers.substr(12) + wav::Chunk("pad ", std::string(400, 'x')));
  const std::vector<LoopCase> cases = {
      {"both markers", Music(7000, 1000, 5000), 20000, 24000},
      {"loop ending at the end of the data", Music(6000, 1000, 5000), 20000, 24000},
      {"no cue point", Music(7000, 0, 5000), 0, 0},
      {"no labelled region", Music(7000, 1000, 0), 0, 0},
      {"region of length 0", Music(7000, 1000, 0) + wav::AdtlChunk(0), 0, 0},
      {"loop beyond the data", Music(5000, 1000, 5000), 0, 0},
      {"values that overflow 32 bits", Music(100, 0x40000000u, 0x40000000u), 0, 0},
      {"shorter than a marker", shortFile, 0, 0},
      {"empty file", "", 0, 0},
      {"markers out of reach", beyondTail, 0, 0},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Nonzero starting values make a case that leaves the fields untouched fail instead of passing
    // on zeros.
    sound.loopLength = 77;
    sound.loopEnd = 88;
    dir.Write("m.wav", c.bytes);
    sound.LoopPointsRead("m.wav");
    EXPECT_EQ(sound.loopLength, c.length);
    EXPECT_EQ(sound.loopEnd, c.end);
  }
  sound.loopEnd = 88;
  sound.LoopPointsRead("missing.wav");
  // A file that cannot be opened resets both values to 0, without a message.
  EXPECT_EQ(sound.loopEnd, 0);
  EXPECT_EQ(sound.loopLength, 0);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(SoundTest, LoopUpdateJumpsBackKeepingTheOvershoot) {
  dir.Write("bgm.wav", Music(8000, 1000, 5000));
  uint16_t channel = sound.WaveLoad("bgm.wav");
  sound.LoopPointsRead("bgm.wav");
  ASSERT_EQ(channel, 0);
  // 8000 frames of data is 32000 bytes. The loop ends at byte 24000 and is 20000 bytes long.
  ASSERT_EQ(sound.loopEnd, 24000);
  sound.Play(channel, 1);

  // 6000 frames * 4 = 24000, which is equal to the end but not past it, so nothing jumps.
  hl::AudioRender(6000);  // byte 24000: not past the end yet
  sound.LoopUpdate(channel);
  EXPECT_EQ(sound.PositionGet(channel), 24000u);

  hl::AudioRender(100);  // byte 24400
  sound.LoopUpdate(channel);
  // 24400 is past the end, so it moves back by the length: 24400 - 20000 = 4400.
  EXPECT_EQ(sound.PositionGet(channel), 4400u);
  sound.LoopUpdate(channel);
  // A second update below the end leaves the position unchanged.
  EXPECT_EQ(sound.PositionGet(channel), 4400u);

  // Without markers the music only wraps at the end of its data.
  sound.LoopPointsRead("missing.wav");
  // 4950 frames from 4400 is 4400 + 19800 = 24200. With no markers, LoopUpdate leaves that
  // position.
  hl::AudioRender(6000 - 1100 + 50);
  sound.LoopUpdate(channel);
  EXPECT_EQ(sound.PositionGet(channel), 24200u);
  hl::AudioRender(2000);
  // 2000 more frames reach 32200, past the 32000 bytes of data, so it wraps to 200.
  EXPECT_EQ(sound.PositionGet(channel), 200u);
}

}  // namespace
