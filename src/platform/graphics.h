// The display device: an 8-bit palettised screen of 320x240 logical pixels
// (shown at 640x480 by doubling when that mode is chosen). All drawing is
// done by the game's own code into 8-bit surfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/host.h"

using PaletteEntry = host::PaletteEntry;

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// An 8-bit surface in system memory. A lost surface draws nothing and is
// never restored.
struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;
  std::vector<uint8_t> pixels;
  bool lost = false;

  uint8_t* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * pitch; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * pitch; }
};

// Makes a zeroed surface; null when it cannot be made.
std::unique_ptr<Surface> SurfaceCreate(int width, int height);

class Graphics {
 public:
  Graphics();

  int Init(host::WindowHandle hwnd, uint8_t mode);
  void Release();
  int Quit();
  int Present();
  int ScaleUp2x();

  // Palette operations on the hardware palette.
  int PaletteApply(const PaletteEntry* entries);
  int PaletteApplyRange(const PaletteEntry* entries, uint8_t start, uint8_t count);
  int PaletteFadeBlack(const PaletteEntry* source, uint8_t from, uint8_t to, uint8_t percent);
  int PaletteFadeWhite(const PaletteEntry* source, uint8_t from, uint8_t to, uint8_t percent);

  bool Initialised() const { return directDraw; }

  host::WindowHandle hwnd = nullptr;
  uint8_t screenMode = 0;
  PaletteEntry initialPalette[256] = {};
  std::vector<uint8_t> blendTable;  // [2][65536]
  uint16_t halfSquare[512] = {};
  bool directDraw = false;
  std::unique_ptr<Surface> primarySurface;
  std::unique_ptr<Surface> backBuffer;
  bool hardwarePalette = false;

 private:
  int Fail(const char* text);
};
