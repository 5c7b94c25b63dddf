// The effect pool's work in one battle frame: a spark burst spawned, every
// live effect run and the four layers drawn, with the pool kept near full.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "context/game_context.h"
#include "bench_bytes.h"
#include "context/pattern_file.h"
#include "host/headless.h"

namespace {

// 60 effect types of `frames` frames of one frame each, every frame a 24x24
// picture anchored at its centre.
std::string EffectPatternBytes(int frames) {
  std::string out;
  PutI32(out, 60);
  for (int type = 0; type < 60; ++type) {
    PutI32(out, type);
    PutI32(out, 0);
    PutI32(out, 0);
    PutI32(out, frames);
    for (int f = 0; f < frames; ++f) {
      std::string frame;
      PutI32(frame, 1);         // duration
      PutI32(frame, f % 8);     // picture
      PutI32(frame, 24);        // width
      PutI32(frame, 24);        // height
      PutI32(frame, 12);        // anchorX
      PutI32(frame, 12);        // anchorY
      frame.resize(240, '\0');  // no frame data, no boxes
      out += frame;
    }
  }
  return out;
}

struct Bench {
  Bench() {
    host::headless::Use();
    host::WindowClassRegister("K", host::DefaultWindowProc);
    graphics.Init(host::WindowCreate("K", "KORVANTIS"), 0);
    ctx = std::make_unique<GameContext>(&graphics, nullptr, nullptr);
    ctx->EffectSlotsClear();
    ctx->effectNext = ctx->effectOldest = 0;
    ctx->effectBursts = 1;
    PatternParse(EffectPatternBytes(20), PatternLayout::SpritesOnly, ctx->effectPatterns, nullptr);
    for (int i = 0; i < 8; ++i) {
      ctx->effectPictures[i] = SurfaceCreate(24, 24);
      for (uint8_t& p : ctx->effectPictures[i]->pixels) p = static_cast<uint8_t>(180 + i);
    }
  }
  Graphics graphics;
  std::unique_ptr<GameContext> ctx;
};

void Frame(GameContext& ctx, int n, bool draw) {
  EffectDesc spark;
  spark.action = 0;
  spark.x = 100 + (n * 37) % 440;
  spark.y = -20.0 - (n * 13) % 100;
  spark.mirrored = n & 1;
  spark.layer = 1;
  ctx.EffectSpawn(spark);
  ctx.EffectUpdateAll();
  if (draw) {
    for (uint8_t layer = 0; layer < 4; ++layer) ctx.EffectDrawLayer(-160, -20, layer);
  }
}

void BM_EffectFrame(benchmark::State& state) {
  Bench b;
  const bool draw = state.range(0) != 0;
  int n = 0;
  for (int i = 0; i < 60; ++i) Frame(*b.ctx, n++, draw);  // fill the pool
  for (auto _ : state) Frame(*b.ctx, n++, draw);
  int live = 0;
  for (int32_t active : b.ctx->effectActive) live += active ? 1 : 0;
  state.counters["live"] = live;
}
BENCHMARK(BM_EffectFrame)->Arg(0)->Arg(1);

void BM_EffectSpawn(benchmark::State& state) {
  Bench b;
  EffectDesc desc;
  desc.action = 1;
  for (auto _ : state) {
    b.ctx->EffectSpawn(desc);
    benchmark::DoNotOptimize(b.ctx->effectNext);
  }
}
BENCHMARK(BM_EffectSpawn);

}  // namespace
