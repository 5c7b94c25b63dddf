// The display device: an 8-bit palettised screen of 320x240 logical pixels
// (shown at 640x480 by doubling when that mode is chosen). All drawing is
// done by the game's own code into 8-bit surfaces: pictures are decoded
// into them, the blitters copy rectangles of them onto the back buffer, and
// translucency comes from two colour-mixing tables built from the palette.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "host/host.h"

using PaletteEntry = host::PaletteEntry;

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// Where each kind of picture's colours sit in the fight palette: the stage
// at 1..94, player 1 at 95..134 and player 2 at 135..174 (40 each), the
// object picture, effects and the backdrop at 175..254.
constexpr uint8_t StageColourBase = 1;
constexpr uint8_t PlayerColourBase = 95;
constexpr uint8_t SystemColourBase = 175;

// Left, top, right, bottom; right and bottom exclusive.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// out = (x, y, x + w, y + h); returns out. The sums wrap like the machine's
// 32-bit arithmetic (a wrapped rectangle is empty and draws nothing).
Rect& RectMake(Rect& out, int32_t x, int32_t y, int32_t w, int32_t h);

enum class LockResult { Ok, Lost, Failed };

// A surface's pixels in one block. Reading them costs nothing extra; every
// way of reaching them for writing counts as a change, so that what a
// surface keeps about its pixels (its opaque runs) is found again after one.
class SurfacePixels {
 public:
  using iterator = std::vector<uint8_t>::iterator;
  using const_iterator = std::vector<uint8_t>::const_iterator;

  SurfacePixels() = default;
  SurfacePixels(const SurfacePixels& other) : bytes_(other.bytes_), changes_(other.changes_ + 1) {}
  SurfacePixels(SurfacePixels&& other) noexcept : bytes_(std::move(other.bytes_)), changes_(other.changes_ + 1) {
    ++other.changes_;
  }
  SurfacePixels& operator=(const SurfacePixels& other) {
    bytes_ = other.bytes_;
    changes_ = std::max(changes_, other.changes_) + 1;
    return *this;
  }
  SurfacePixels& operator=(SurfacePixels&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    changes_ = std::max(changes_, other.changes_) + 1;
    ++other.changes_;
    return *this;
  }
  SurfacePixels& operator=(const std::vector<uint8_t>& bytes) {
    bytes_ = bytes;
    ++changes_;
    return *this;
  }
  operator const std::vector<uint8_t>&() const { return bytes_; }

  size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  const uint8_t* data() const { return bytes_.data(); }
  uint8_t* data() { return Changed().data(); }
  const_iterator begin() const { return bytes_.begin(); }
  const_iterator end() const { return bytes_.end(); }
  iterator begin() { return Changed().begin(); }
  iterator end() { return Changed().end(); }
  const uint8_t& operator[](size_t i) const { return bytes_[i]; }
  uint8_t& operator[](size_t i) { return Changed()[i]; }
  void assign(size_t count, uint8_t value) { Changed().assign(count, value); }
  // The two blocks trade places (the page flip).
  void Swap(SurfacePixels& other) {
    bytes_.swap(other.bytes_);
    const uint64_t changes = std::max(changes_, other.changes_) + 1;
    changes_ = other.changes_ = changes;
  }
  // Grows with every change; equal counts mean the same pixels.
  uint64_t Changes() const { return changes_; }

 private:
  std::vector<uint8_t>& Changed() {
    ++changes_;
    return bytes_;
  }

  std::vector<uint8_t> bytes_;
  uint64_t changes_ = 0;
};

// Columns [begin, end) of a row where a picture is not its transparent
// colour. A picture is at most 65535 pixels wide (its file gives the width
// in 16 bits); a wider surface has no runs, and nothing keyed is drawn from
// it.
struct PixelRun {
  uint16_t begin = 0;
  uint16_t end = 0;
};

// A picture's opaque runs for one key, row by row: the blitters copy and
// mix whole runs and never look at a transparent pixel. Found on the first
// blit with that key and kept until the pixels change.
struct OpaqueRuns {
  bool built = false;
  uint8_t key = 0;
  uint64_t changes = 0;
  // Row y's runs are runs[rowFirst[y]] up to runs[rowFirst[y + 1]].
  std::vector<uint32_t> rowFirst;
  std::vector<PixelRun> runs;
};

// An 8-bit surface in system memory. A lost surface can no longer be
// locked, so it draws nothing and nothing is drawn into it; it is never
// restored.
struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;
  SurfacePixels pixels;
  // This surface alone was lost.
  bool lost = false;
  // The display's loss count when the surface was made: a later loss of the
  // display takes the surface with it.
  uint64_t displayLosses = 0;

  bool Lost() const { return lost || host::DisplayLossCount() != displayLosses; }
  // The address of the rectangle's top-left pixel. A lost surface reports
  // Lost; a rectangle that is empty or not wholly inside the surface cannot
  // be locked (Failed).
  LockResult Lock(const Rect& rect, uint8_t*& out);
  LockResult Lock(const Rect& rect, const uint8_t*& out) const;

  uint8_t* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * pitch; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * pitch; }

  // The runs of the pixels that are not `key`, found again when the pixels
  // or the key changed since they were last found; null when the memory
  // for them is not there.
  const OpaqueRuns* RunsFor(uint8_t key) const;

 private:
  mutable OpaqueRuns opaqueRuns_;
};

// Makes a zeroed surface; null when it cannot be made.
std::unique_ptr<Surface> SurfaceCreate(int width, int height);

// The picture records of a picture file: the bytes after its colour table
// (a count byte n and n entries of three bytes). Empty when the table does
// not fit in the file.
std::span<const uint8_t> PictureRecords(std::span<const uint8_t> file);

// The bytes the picture record at the start of `bytes` takes (its size header
// included) when decoded with runBase, or 0 when the record does not lie
// wholly inside `bytes`. Needs no surface: a walk through a file of records
// tells a damaged end of file from a picture whose surface cannot be made.
size_t PictureRecordSize(std::span<const uint8_t> bytes, uint8_t runBase);

// The record at the start of `bytes` has its size header but is 0 pixels
// wide or high: no surface can ever be made of it, however often it is
// tried. Only a damaged file holds one (a zeroed stretch holds a row of
// them); the walks through a file of records report it once, not again for
// every picture after it.
bool PictureRecordEmpty(std::span<const uint8_t> bytes);

class Graphics {
 public:
  Graphics();

  int Init(host::WindowHandle hwnd, uint8_t mode);
  void Release();
  int Quit();
  int Present();
  int ScaleUp2x();

  // Picture decoding. record holds the bytes from the record's start to the
  // end of the file; the result is the number of bytes the record used (its
  // size header included), or 0 when no surface could be made -- which is
  // also the answer for a zero-sized picture and for a record that does not
  // fit in the bytes given. A 0 has been reported to the user.
  size_t SurfaceFromPicture(std::unique_ptr<Surface>& out, std::span<const uint8_t> record, uint8_t runBase,
                            uint8_t colourBase);
  // The same for a character's pictures: colours 40 and up go to the system
  // range instead of being moved by colourBase.
  size_t SurfaceFromCharacterPicture(std::unique_ptr<Surface>& out, std::span<const uint8_t> record,
                                     uint8_t runBase, uint8_t colourBase);
  // Decodes the first picture of a picture file (the record after its
  // colour table) into out; the colours are not loaded. False when the file
  // cannot be read, out then stays as it was; a damaged record is reported
  // by the decoder and leaves out empty.
  bool PictureFileLoad(std::unique_ptr<Surface>& out, const char* fileName, uint8_t runBase, uint8_t colourBase);
  // Copies count colour-table entries of a file, from firstFileEntry on,
  // into destination entries from firstDstEntry on. 0 when the file cannot
  // be opened.
  int PaletteLoad(PaletteEntry* destination, const char* fileName, int firstFileEntry, int firstDstEntry, int count);
  // The colour at (0, 0): a picture's transparent colour.
  uint8_t SurfaceTopLeftPixel(const Surface* surface);

  // Palette operations on the hardware palette.
  int PaletteApply(const PaletteEntry* entries);
  int PaletteApplyRange(const PaletteEntry* entries, uint8_t start, uint8_t count);
  int PaletteFadeBlack(const PaletteEntry* source, uint8_t from, uint8_t to, uint8_t percent);
  int PaletteFadeWhite(const PaletteEntry* source, uint8_t from, uint8_t to, uint8_t percent);

  // Blitters onto the logical screen of the back buffer. key is the source's
  // transparent colour; mirror non-zero flips left-right. They return 1
  // when done or when there is nothing to draw, 0 when a surface was lost.
  int BltMasked(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror);
  int BltBlend(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
               uint8_t selector);
  int BltAddColour(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                   uint8_t colour);
  int BltSilhouette(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                    uint8_t colour);
  int BltShadow(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                uint8_t colour);
  int BltRipple(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror);
  int FillRect(const Rect& rect, uint8_t colour);

  // Rebuilds both mixing tables from a 256-entry palette.
  void BlendTablesBuild(const PaletteEntry* palette);
  uint8_t* BlendTable(int t) { return blendTable.data() + static_cast<size_t>(t) * 65536; }
  const uint8_t* BlendTable(int t) const { return blendTable.data() + static_cast<size_t>(t) * 65536; }

  bool Initialised() const { return directDraw; }

  host::WindowHandle hwnd = nullptr;
  uint8_t screenMode = 0;
  PaletteEntry initialPalette[256] = {};
  // [2][65536], indexed by first colour x 256 + second colour: 0 the 50 %
  // mix, 1 the additive sum.
  std::vector<uint8_t> blendTable;
  uint16_t halfSquare[512] = {};
  bool directDraw = false;
  std::unique_ptr<Surface> primarySurface;
  std::unique_ptr<Surface> backBuffer;
  bool hardwarePalette = false;

 private:
  int Fail(const char* text);
  size_t Decode(std::unique_ptr<Surface>& out, std::span<const uint8_t> record, uint8_t runBase,
                const uint8_t* colourMap);
};
