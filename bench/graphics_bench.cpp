// Drawing costs: each blit mode on a 96x128 sprite beside SDL's own keyed
// 8-bit blits (plain and run-length encoded), the blend-table build, and a
// whole busy battle frame as the player's display gets it: presented and
// converted to 32 bits, and with an X display also shown through SDL on a
// 1280x960 screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/headless.h"
#include "platform/graphics.h"

namespace {

constexpr int kSpriteW = 96;
constexpr int kSpriteH = 128;

uint32_t g_seed = 1;
uint32_t Next() {
  g_seed = g_seed * 1103515245u + 12345u;
  return g_seed >> 16;
}

// A filled ellipse of varied colours inside a keyed background, like a
// character or effect picture.
std::unique_ptr<Surface> Sprite(int w, int h, uint8_t firstColour, int colours) {
  auto s = SurfaceCreate(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      bool inside = dx * dx + dy * dy < 0.9;
      s->Row(y)[x] = inside ? static_cast<uint8_t>(firstColour + (x * 7 + y * 3 + Next() % 3) % colours) : 0;
    }
  }
  return s;
}

std::vector<PaletteEntry> Palette() {
  std::vector<PaletteEntry> p(256);
  for (auto& e : p) e = PaletteEntry{static_cast<uint8_t>(Next()), static_cast<uint8_t>(Next()),
                                     static_cast<uint8_t>(Next()), 0};
  return p;
}

// The headless display by default: no window on screen, Present keeps the
// 8-bit frame. On the SDL backend the game's own window and renderer.
struct Screen {
  explicit Screen(uint8_t mode = 0, host::BackendKind backend = host::BackendKind::Headless) {
    if (backend == host::BackendKind::Headless) {
      host::headless::Use();
    } else {
      host::BackendSelect(backend);
    }
    host::WindowClassRegister("KORVANTIS", host::DefaultWindowProc);
    hwnd = host::WindowCreate("KORVANTIS", "KORVANTIS");
    graphics = std::make_unique<Graphics>();
    graphics->Init(hwnd, mode);
    std::vector<PaletteEntry> palette = Palette();
    graphics->BlendTablesBuild(palette.data());
    graphics->PaletteApply(palette.data());
    Rect r;
    graphics->FillRect(RectMake(r, 0, 0, kScreenWidth, kScreenHeight), 3);
  }
  ~Screen() {
    graphics->Release();
    host::WindowDestroy(hwnd);
    // Back to the headless backend, which closes SDL's window.
    host::headless::Use();
  }
  // What a real display does with a presented frame before it is shown:
  // each pixel through the palette to 32 bits (the SDL backend does it
  // into its streaming texture).
  void Convert() {
    const Surface& shown = *graphics->primarySurface;
    argb.resize(static_cast<size_t>(shown.width) * static_cast<size_t>(shown.height));
    PaletteEntry palette[256];
    host::DisplayPaletteGet(palette, 0, 256);
    host::FrameToArgb(shown.pixels.data(), shown.width, shown.height, shown.pitch, palette, argb.data(), shown.width);
    benchmark::DoNotOptimize(argb.data());
  }
  std::vector<uint32_t> argb;
  host::WindowHandle hwnd = nullptr;
  std::unique_ptr<Graphics> graphics;
};

enum Mode { Masked, MaskedMirrored, Blend0, Blend1, BlendMirrored, AddColour, Silhouette, Shadow, Ripple, Fill };

// Outside every picture's colours below.
constexpr uint8_t kRealKey = 255;

// A sprite keyed with a real colour (key 0 means "no key" to the blitters).
std::unique_ptr<Surface> KeyedSprite(uint8_t key) {
  auto sprite = Sprite(kSpriteW, kSpriteH, 95, 40);
  for (auto& p : sprite->pixels) {
    if (p == 0) p = key;
  }
  return sprite;
}

// keyed: the picture's real key, or key 0 (no key test).
void BM_Blit(benchmark::State& state, Mode mode, bool keyed) {
  Screen screen;
  Graphics& g = *screen.graphics;
  const uint8_t k = keyed ? kRealKey : 0;
  auto sprite = KeyedSprite(kRealKey);
  Rect d, s, shadow;
  RectMake(d, 100, 60, kSpriteW, kSpriteH);
  RectMake(s, 0, 0, kSpriteW, kSpriteH);
  RectMake(shadow, 100, 190, kSpriteW, kSpriteH / 3);
  for (auto _ : state) {
    switch (mode) {
      case Masked: g.BltMasked(d, sprite.get(), s, k, 0); break;
      case MaskedMirrored: g.BltMasked(d, sprite.get(), s, k, 1); break;
      case Blend0: g.BltBlend(d, sprite.get(), s, k, 0, 0); break;
      case Blend1: g.BltBlend(d, sprite.get(), s, k, 0, 1); break;
      case BlendMirrored: g.BltBlend(d, sprite.get(), s, k, 1, 0); break;
      case AddColour: g.BltAddColour(d, sprite.get(), s, k, 0, 200); break;
      case Silhouette: g.BltSilhouette(d, sprite.get(), s, k, 0, 200); break;
      case Shadow: g.BltShadow(shadow, sprite.get(), s, k, 0, 176); break;
      case Ripple: g.BltRipple(d, sprite.get(), s, k, 0); break;
      case Fill: g.FillRect(d, 5); break;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSpriteW * kSpriteH);
}

// The same keyed 8-bit copy by SDL: two 8-bit surfaces sharing one
// palette, a colour key on the source; rle: SDL's fastest path for it, the
// source run-length encoded (done once, at the first blit).
void BM_SdlKeyedBlit(benchmark::State& state, bool rle) {
  std::vector<PaletteEntry> ours = Palette();
  SDL_Palette* palette = SDL_AllocPalette(256);
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = SDL_Color{ours[i].red, ours[i].green, ours[i].blue, 255};
  SDL_SetPaletteColors(palette, colours, 0, 256);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kSpriteW, kSpriteH, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_SetSurfacePalette(src, palette);
  SDL_SetSurfacePalette(dst, palette);
  auto sprite = KeyedSprite(kRealKey);
  for (int y = 0; y < kSpriteH; ++y) {
    std::memcpy(static_cast<uint8_t*>(src->pixels) + y * src->pitch, sprite->Row(y), kSpriteW);
  }
  SDL_SetColorKey(src, SDL_TRUE, kRealKey);
  if (rle) SDL_SetSurfaceRLE(src, 1);
  SDL_FillRect(dst, nullptr, 3);
  SDL_Rect at{100, 60, kSpriteW, kSpriteH};
  // Check once that SDL draws what BltMasked draws, indices unchanged.
  SDL_BlitSurface(src, nullptr, dst, &at);
  const Surface& picture = *sprite;
  for (int y = 0; y < kSpriteH; ++y) {
    for (int x = 0; x < kSpriteW; ++x) {
      uint8_t s = picture.Row(y)[x];
      uint8_t d = static_cast<uint8_t*>(dst->pixels)[(60 + y) * dst->pitch + 100 + x];
      if (d != (s == kRealKey ? 3 : s)) {
        state.SkipWithError("SDL's blit differs from the keyed copy");
        y = kSpriteH;
        break;
      }
    }
  }
  for (auto _ : state) {
    SDL_Rect r = at;
    SDL_BlitSurface(src, nullptr, dst, &r);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSpriteW * kSpriteH);
  state.counters["rle"] = (SDL_HasSurfaceRLE(src) == SDL_TRUE) ? 1 : 0;
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  SDL_FreePalette(palette);
}

void BM_BlendTablesBuild(benchmark::State& state) {
  Graphics g;
  std::vector<PaletteEntry> palette = Palette();
  for (auto _ : state) {
    g.BlendTablesBuild(palette.data());
    benchmark::DoNotOptimize(g.blendTable.data());
  }
}

// One busy battle frame: clear, the stage across the whole screen, two
// characters, 120 sub-objects, 640 blended 64x64 effects.
struct BusyFrame {
  BusyFrame() {
    stage = Sprite(640, 240, 1, 94);
    fighter = KeyedSprite(kRealKey);
    object = Sprite(48, 48, 95, 40);
    for (auto& p : object->pixels) p = p == 0 ? kRealKey : p;
    effect = Sprite(64, 64, 175, 80);
    for (auto& p : effect->pixels) p = p == 0 ? kRealKey : p;
    for (int i = 0; i < 120; ++i) {
      objects.push_back({static_cast<int>(Next() % 360) - 20, static_cast<int>(Next() % 280) - 20,
                         static_cast<int>(Next() % 2), static_cast<int>(Next() % 3)});
    }
    for (int i = 0; i < 640; ++i) {
      effects.push_back({static_cast<int>(Next() % 384) - 32, static_cast<int>(Next() % 304) - 32,
                         static_cast<int>(Next() % 2), static_cast<int>(Next() % 2)});
    }
  }
  void Draw(Graphics& g) const {
    Rect d, s;
    g.FillRect(RectMake(d, 0, 0, kScreenWidth, kScreenHeight), 0);
    g.BltMasked(RectMake(d, 0, 0, kScreenWidth, kScreenHeight), stage.get(), RectMake(s, 160, 0, 320, 240), 0, 0);
    g.BltMasked(RectMake(d, 60, 90, kSpriteW, kSpriteH), fighter.get(), RectMake(s, 0, 0, kSpriteW, kSpriteH),
                kRealKey, 0);
    g.BltMasked(RectMake(d, 170, 90, kSpriteW, kSpriteH), fighter.get(), RectMake(s, 0, 0, kSpriteW, kSpriteH),
                kRealKey, 1);
    RectMake(s, 0, 0, 48, 48);
    for (const Placed& o : objects) {
      RectMake(d, o.x, o.y, 48, 48);
      if (o.mode == 0) {
        g.BltMasked(d, object.get(), s, kRealKey, o.mirror);
      } else if (o.mode == 1) {
        g.BltBlend(d, object.get(), s, kRealKey, o.mirror, 0);
      } else {
        g.BltRipple(d, object.get(), s, kRealKey, o.mirror);
      }
    }
    RectMake(s, 0, 0, 64, 64);
    for (const Placed& e : effects) {
      g.BltBlend(RectMake(d, e.x, e.y, 64, 64), effect.get(), s, kRealKey, e.mirror, static_cast<uint8_t>(e.mode));
    }
  }

  struct Placed {
    int x, y, mirror, mode;
  };
  std::unique_ptr<Surface> stage, fighter, object, effect;
  std::vector<Placed> objects, effects;
};

// The busy frame drawn, presented and converted to 32 bits: what the game's
// own work on a player's frame costs, the upload to the screen aside.
void BM_Frame(benchmark::State& state) {
  Screen screen(static_cast<uint8_t>(state.range(0)));
  const BusyFrame frame;
  for (auto _ : state) {
    frame.Draw(*screen.graphics);
    screen.graphics->Present();
    screen.Convert();
  }
}

// The headless present (the flip and the kept copy) with the conversion.
void BM_Present(benchmark::State& state) {
  Screen screen(static_cast<uint8_t>(state.range(0)));
  for (auto _ : state) {
    screen.graphics->Present();
    screen.Convert();
  }
}

// The busy frame as the game shows it through SDL: drawn, presented by the
// SDL backend (converted into its texture, enlarged to the window and
// shown). Needs an X display; run it on a 1280x960 screen, for instance
//   xvfb-run -s '-screen 0 1280x960x24' korvantis_bench --benchmark_filter=OnScreen
// The counters give the screen's size and the enlargement.
void BM_FrameOnScreen(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no X display (DISPLAY is not set)");
    return;
  }
  Screen screen(static_cast<uint8_t>(state.range(0)), host::BackendKind::Sdl);
  if (!screen.graphics->Initialised() || !screen.graphics->backBuffer) {
    state.SkipWithError("the SDL display could not be set up");
    return;
  }
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  const BusyFrame frame;
  for (auto _ : state) {
    frame.Draw(*screen.graphics);
    screen.graphics->Present();
  }
  const int shown = state.range(0) == 1 ? 640 : kScreenWidth;
  // The renderer SDL chose for the game's window, by name.
  for (Uint32 id = 1; id < 16; ++id) {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(id));
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
      state.SetLabel(std::string("renderer ") + info.name);
      break;
    }
  }
  state.counters["screen_width"] = desktop.w;
  state.counters["screen_height"] = desktop.h;
  state.counters["enlargement"] = desktop.w / shown;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Blit, masked_keyed, Masked, true);
BENCHMARK_CAPTURE(BM_Blit, masked_key0, Masked, false);
BENCHMARK_CAPTURE(BM_Blit, masked_mirrored_keyed, MaskedMirrored, true);
BENCHMARK_CAPTURE(BM_Blit, masked_mirrored_key0, MaskedMirrored, false);
BENCHMARK_CAPTURE(BM_Blit, blend0_keyed, Blend0, true);
BENCHMARK_CAPTURE(BM_Blit, blend0_key0, Blend0, false);
BENCHMARK_CAPTURE(BM_Blit, blend1_keyed, Blend1, true);
BENCHMARK_CAPTURE(BM_Blit, blend0_mirrored_keyed, BlendMirrored, true);
BENCHMARK_CAPTURE(BM_Blit, add_colour_keyed, AddColour, true);
BENCHMARK_CAPTURE(BM_Blit, add_colour_key0, AddColour, false);
BENCHMARK_CAPTURE(BM_Blit, silhouette_keyed, Silhouette, true);
BENCHMARK_CAPTURE(BM_Blit, shadow_keyed, Shadow, true);
BENCHMARK_CAPTURE(BM_Blit, ripple_keyed, Ripple, true);
BENCHMARK_CAPTURE(BM_Blit, ripple_key0, Ripple, false);
BENCHMARK_CAPTURE(BM_Blit, fill, Fill, false);
BENCHMARK_CAPTURE(BM_SdlKeyedBlit, plain, false);
BENCHMARK_CAPTURE(BM_SdlKeyedBlit, rle, true);
BENCHMARK(BM_BlendTablesBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->ArgName("screenMode")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present)->Arg(0)->Arg(1)->ArgName("screenMode")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOnScreen)->Arg(0)->Arg(1)->ArgName("screenMode")->Unit(benchmark::kMicrosecond);
