#include "platform/graphics.h"

#include <bit>
#include <cstring>
#include <new>
#include <utility>

Rect& RectMake(Rect& out, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Unsigned sums wrap instead of overflowing.
  out.left = x;
  out.top = y;
  out.right = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(w));
  out.bottom = static_cast<int32_t>(static_cast<uint32_t>(y) + static_cast<uint32_t>(h));
  return out;
}

namespace {

template <typename Byte>
LockResult SurfaceLockAt(const Surface& surface, const Rect& rect, Byte*& out, Byte* base) {
  if (surface.Lost()) return LockResult::Lost;
  if (rect.left < 0 || rect.top < 0 || rect.left >= rect.right || rect.top >= rect.bottom ||
      rect.right > surface.width || rect.bottom > surface.height || surface.pixels.empty()) {
    return LockResult::Failed;
  }
  out = base + static_cast<ptrdiff_t>(rect.top) * surface.pitch + rect.left;
  return LockResult::Ok;
}

// The first column from x on (width when there is none) whose pixel is the
// key (isKey) or is not. Eight pixels are compared at once: a pixel equal to
// the key is a zero byte of the word xor the key in every byte.
int KeyFind(const uint8_t* row, int x, int width, uint8_t key, bool isKey) {
  static_assert(std::endian::native == std::endian::little, "byte k of the word is pixel k");
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  const uint64_t keys = kOnes * key;
  for (; x + 8 <= width; x += 8) {
    uint64_t word;
    std::memcpy(&word, row + x, 8);
    const uint64_t diff = word ^ keys;
    // Zero bytes of diff are key pixels; the lowest marked byte is exact.
    const uint64_t marks = isKey ? (diff - kOnes) & ~diff & kHighs : diff;
    if (marks != 0) return x + std::countr_zero(marks) / 8;
  }
  for (; x < width; ++x) {
    if ((row[x] == key) == isKey) return x;
  }
  return width;
}

}  // namespace

LockResult Surface::Lock(const Rect& rect, uint8_t*& out) { return SurfaceLockAt(*this, rect, out, pixels.data()); }

LockResult Surface::Lock(const Rect& rect, const uint8_t*& out) const {
  return SurfaceLockAt(*this, rect, out, pixels.data());
}

const OpaqueRuns* Surface::RunsFor(uint8_t key) const {
  OpaqueRuns& r = opaqueRuns_;
  if (r.built && r.key == key && r.changes == pixels.Changes()) return &r;
  r.built = false;
  if (width <= 0 || width > 65535 || height <= 0 || pitch < width ||
      pixels.size() < static_cast<size_t>(pitch) * static_cast<size_t>(height)) {
    return nullptr;
  }
  // Found once and kept: a picture is blitted every frame and changes
  // almost never.
  try {
    r.rowFirst.assign(static_cast<size_t>(height) + 1, 0);
    r.runs.clear();
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = Row(y);
      int x = 0;
      while (x < width) {
        x = KeyFind(row, x, width, key, false);
        if (x >= width) break;
        const int begin = x;
        x = KeyFind(row, x, width, key, true);
        r.runs.push_back(PixelRun{static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
      }
      r.rowFirst[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(r.runs.size());
    }
    // Kept for as long as the picture: no room to spare.
    r.runs.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  r.built = true;
  r.key = key;
  r.changes = pixels.Changes();
  return &r;
}

std::unique_ptr<Surface> SurfaceCreate(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<Surface> surface(new (std::nothrow) Surface);
  if (!surface) return nullptr;
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The game throws nothing: a picture too large for memory is a surface
  // that could not be made.
  try {
    surface->pixels.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  surface->width = width;
  surface->height = height;
  surface->pitch = width;
  surface->displayLosses = host::DisplayLossCount();
  return surface;
}

Graphics::Graphics() : blendTable(2 * 65536, 0) {
  // The colour search's per-channel distance: d x d / 4 for d = -256..255.
  for (int i = 0; i < 512; ++i) {
    int d = i - 256;
    halfSquare[i] = static_cast<uint16_t>((d * d) / 4);
  }
}

int Graphics::Fail(const char* text) {
  host::MessageBox(nullptr, text, "ERROR");
  Quit();
  return 1;
}

int Graphics::Init(host::WindowHandle window, uint8_t mode) {
  hwnd = window;
  screenMode = mode;
  if (!host::DisplayCreate(hwnd)) return Fail("DirectDrawオブジェクトの生成に失敗");
  directDraw = true;
  if (!host::DisplayCooperate()) return Fail("DirectDraw協調に失敗");
  int width = screenMode == 1 ? 640 : kScreenWidth;
  int height = screenMode == 1 ? 480 : kScreenHeight;
  if (!host::DisplayModeSet(width, height)) {
    return Fail(screenMode == 1 ? "640*480の解像度の設定に失敗" : "320*240の解像度の設定に失敗");
  }
  primarySurface = SurfaceCreate(width, height);
  if (!primarySurface) return Fail("主サーフェイスの生成に失敗");
  backBuffer = SurfaceCreate(width, height);
  if (!backBuffer) return Fail("バックバッファの生成に失敗");
  host::DisplayPaletteSet(initialPalette, 0, 256);
  hardwarePalette = true;
  return 1;
}

void Graphics::Release() {
  hardwarePalette = false;
  backBuffer.reset();
  primarySurface.reset();
  if (directDraw) host::DisplayRelease();
  directDraw = false;
}

int Graphics::Quit() {
  host::MessagePost(hwnd, host::kMsgClose);
  return 1;
}

int Graphics::Present() {
  if (!backBuffer || !primarySurface) return 1;
  if (screenMode == 1) ScaleUp2x();
  if (backBuffer->Lost() || primarySurface->Lost()) return 0;
  // The flip: the two buffers trade places, so the back buffer now holds
  // the frame before, and the display shows the new front.
  primarySurface->pixels.Swap(backBuffer->pixels);
  host::DisplayPresent(primarySurface->pixels.data(), primarySurface->pitch);
  return 1;
}

int Graphics::ScaleUp2x() {
  if (!backBuffer) return 1;
  uint8_t* locked = nullptr;
  LockResult lock = backBuffer->Lock(Rect{0, 0, 640, 480}, locked);
  if (lock == LockResult::Lost) return 0;
  if (lock != LockResult::Ok) return 1;
  // From the bottom-right corner upward no source pixel is overwritten
  // before it is read.
  for (int y = kScreenHeight - 1; y >= 0; --y) {
    const uint8_t* src = backBuffer->Row(y);
    uint8_t* top = backBuffer->Row(2 * y);
    uint8_t* bottom = backBuffer->Row(2 * y + 1);
    for (int x = kScreenWidth - 1; x >= 0; --x) {
      uint8_t c = src[x];
      bottom[2 * x] = c;
      bottom[2 * x + 1] = c;
      top[2 * x + 1] = c;
      top[2 * x] = c;
    }
  }
  return 1;
}

int Graphics::PaletteApply(const PaletteEntry* entries) {
  host::DisplayPaletteSet(entries, 0, 255);
  return 1;
}

int Graphics::PaletteApplyRange(const PaletteEntry* entries, uint8_t start, uint8_t count) {
  host::DisplayPaletteSet(entries + start, start, count);
  return 1;
}

int Graphics::PaletteFadeBlack(const PaletteEntry* source, uint8_t from, uint8_t to, uint8_t percent) {
  PaletteEntry work[255];
  host::DisplayPaletteGet(work, 0, 255);
  for (int i = from; i < to && i < 255; ++i) {
    work[i].red = static_cast<uint8_t>(source[i].red * percent / 100);
    work[i].green = static_cast<uint8_t>(source[i].green * percent / 100);
    work[i].blue = static_cast<uint8_t>(source[i].blue * percent / 100);
  }
  host::DisplayPaletteSet(work, 0, 255);
  return 0;
}

int Graphics::PaletteFadeWhite(const PaletteEntry* source, uint8_t from, uint8_t to, uint8_t percent) {
  PaletteEntry work[255];
  host::DisplayPaletteGet(work, 0, 255);
  for (int i = from; i < to && i < 255; ++i) {
    work[i].red = static_cast<uint8_t>(source[i].red + (255 - source[i].red) * (100 - percent) / 100);
    work[i].green = static_cast<uint8_t>(source[i].green + (255 - source[i].green) * (100 - percent) / 100);
    work[i].blue = static_cast<uint8_t>(source[i].blue + (255 - source[i].blue) * (100 - percent) / 100);
  }
  host::DisplayPaletteSet(work, 0, 255);
  return 0;
}
