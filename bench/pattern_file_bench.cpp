// Loading a character's pattern file happens at every battle set-up; this
// measures the parse of a file shaped like a full character's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_bytes.h"
#include "context/pattern_file.h"

namespace {

// sequences patterns of framesEach frames, every frame with a few boxes set.
std::string CharacterPatternBytes(int sequences, int framesEach) {
  std::string out;
  PutI32(out, sequences);
  for (int id = 0; id < sequences; ++id) {
    PutI32(out, id);
    PutI32(out, id % 7);
    PutI32(out, id % 5);
    PutI32(out, framesEach);
    for (int f = 0; f < framesEach; ++f) {
      std::string frame(kPatternFrameSize, '\0');
      for (size_t i = 0; i < kPatternFrameSize; i += 4) frame[i] = static_cast<char>((id + f + i) & 0x3F);
      out += frame;
    }
  }
  return out;
}

void BM_PatternParseCharacter(benchmark::State& state) {
  const std::string bytes = CharacterPatternBytes(static_cast<int>(state.range(0)), 8);
  SpriteTable sprites(kSequenceIdCount);
  RecordTable records(kSequenceIdCount);
  for (auto _ : state) {
    PatternParse(bytes, PatternLayout::Character, sprites, &records);
    benchmark::DoNotOptimize(sprites.FrameCount(0));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PatternParseCharacter)->Arg(100)->Arg(400);

void BM_PatternParseSprites(benchmark::State& state) {
  const std::string bytes = CharacterPatternBytes(static_cast<int>(state.range(0)), 8);
  SpriteTable sprites;
  for (auto _ : state) {
    PatternParse(bytes, PatternLayout::SpritesOnly, sprites, nullptr);
    benchmark::DoNotOptimize(sprites.Size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PatternParseSprites)->Arg(400);

}  // namespace
