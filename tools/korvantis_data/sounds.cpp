// The 65 sound effects (short tones, each distinct) and the music: for every
// piece the game asks for, a little tune of its own whose loop markers sit
// in the file's last 320 bytes, where the game looks for them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "datakit/wav_writer.h"
#include "korvantis_data/parts.h"

namespace datagen {
namespace {

using namespace datakit;

constexpr int kSoundEffects = 65;
// The result pieces 2, 3, 4 and 9, the staff roll 5, the select screen 8
// and the battle pieces 10 + stage for stages 0..22.
std::vector<int> MusicNumbers() {
  std::vector<int> numbers = {2, 3, 4, 5, 8, 9};
  for (int stage = 0; stage <= 22; ++stage) numbers.push_back(10 + stage);
  return numbers;
}

constexpr WavFormat kMusic{2, 11025, 16};
constexpr double kNoteSeconds = 0.25;
// An intro of 4 notes, a loop of 12 and one note after the loop's end, so
// the play position passes the loop end before the buffer ends.
constexpr int kIntroNotes = 4;
constexpr int kLoopNotes = 12;
constexpr int kNotes = kIntroNotes + kLoopNotes + 1;

std::vector<int16_t> Tune(int piece) {
  const int frames = static_cast<int>(kMusic.sampleRate * kNoteSeconds * kNotes);
  std::vector<int32_t> mix(static_cast<size_t>(frames) * kMusic.channels, 0);
  const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const double root = 196.0 * std::pow(2.0, (piece % 12) / 12.0);
  auto add = [&](const Tone& tone, int startFrame) {
    std::vector<int16_t> samples = ToneSynthesize(tone, kMusic);
    size_t at = static_cast<size_t>(startFrame) * kMusic.channels;
    for (size_t i = 0; i < samples.size() && at + i < mix.size(); ++i) mix[at + i] += samples[i];
  };
  for (int n = 0; n < kNotes; ++n) {
    // A melody stepping through the scale in a pattern set by the piece
    // number, over a bass note every four.
    int degree = (n * (piece % 5 + 1) + piece) % 8;
    Tone melody;
    melody.waveform = piece % 2 == 0 ? Waveform::Square : Waveform::Sine;
    melody.frequency = root * std::pow(2.0, scale[degree] / 12.0);
    melody.seconds = kNoteSeconds * 0.9;
    melody.attack = 0.01;
    melody.release = 0.05;
    melody.volume = melody.waveform == Waveform::Square ? 0.12 : 0.25;
    int start = static_cast<int>(kMusic.sampleRate * kNoteSeconds * n);
    add(melody, start);
    if (n % 4 == 0) {
      Tone bass;
      bass.frequency = root / 2;
      bass.seconds = kNoteSeconds * 3.8;
      bass.attack = 0.02;
      bass.release = 0.2;
      bass.volume = 0.25;
      add(bass, start);
    }
  }
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
  return out;
}

}  // namespace

void SoundsWrite(DataWriter& out) {
  const WavFormat effect{1, 22050, 16};
  for (int id = 0; id < kSoundEffects; ++id) {
    out.File("wave\\se\\" + Digits2(id) + ".wav", ToneWavBytes(SoundIdTone(id), effect));
  }
  for (int piece : MusicNumbers()) {
    std::vector<int16_t> samples = Tune(piece);
    const double note = kMusic.sampleRate * kNoteSeconds;
    LoopPoints loop{static_cast<uint32_t>(note * kIntroNotes), static_cast<uint32_t>(note * kLoopNotes)};
    out.File("wave\\bgm\\bgm" + Digits2(piece) + ".wav", WavBytes(kMusic, PcmBytes(kMusic, samples), loop));
  }
}

}  // namespace datagen
