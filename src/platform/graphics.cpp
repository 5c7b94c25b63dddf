#include "platform/graphics.h"

#include <new>

std::unique_ptr<Surface> SurfaceCreate(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<Surface> surface(new (std::nothrow) Surface);
  if (!surface) return nullptr;
  surface->width = width;
  surface->height = height;
  surface->pitch = width;
  surface->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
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
  if (screenMode == 1 && ScaleUp2x() == 0) return 0;
  if (backBuffer->lost || primarySurface->lost) return 0;
  // The flip: the back buffer becomes what the display shows.
  host::DisplayPresent(backBuffer->pixels.data(), backBuffer->pitch);
  return 1;
}

int Graphics::ScaleUp2x() {
  if (!backBuffer) return 1;
  if (backBuffer->lost) return 0;
  if (backBuffer->width < 640 || backBuffer->height < 480) return 1;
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
