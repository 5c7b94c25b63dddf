// Picture decoding and palette loading.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/graphics.h"

namespace {

constexpr const char* kSurfaceFailText = "オフスクリーンサーフェイスの生成に失敗";

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::span<const uint8_t> PictureRecords(std::span<const uint8_t> file) {
  if (file.empty()) return {};
  size_t table = 1 + 3 * static_cast<size_t>(file[0]);
  if (table > file.size()) return {};
  return file.subspan(table);
}

size_t PictureRecordSize(std::span<const uint8_t> bytes, uint8_t runBase) {
  if (bytes.size() < 4) return 0;
  size_t count = static_cast<size_t>(ReadU16(bytes, 0)) * ReadU16(bytes, 2);
  std::span<const uint8_t> data = bytes.subspan(4);
  if (runBase == 0) return count <= data.size() ? 4 + count : 0;
  // The same walk as the decoder's: a literal is one pixel, a run byte
  // repeats the colour up to what the picture still needs.
  size_t filled = 0;
  size_t used = 0;
  while (filled < count) {
    if (used >= data.size()) return 0;
    uint8_t c = data[used++];
    filled += c <= runBase ? 1 : std::min<size_t>(static_cast<size_t>(c - runBase), count - filled);
  }
  return 4 + used;
}

bool PictureRecordEmpty(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && (ReadU16(bytes, 0) == 0 || ReadU16(bytes, 2) == 0);
}

size_t Graphics::SurfaceFromPicture(std::unique_ptr<Surface>& out, std::span<const uint8_t> record, uint8_t runBase,
                                    uint8_t colourBase) {
  uint8_t map[256];
  for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c + colourBase);
  return Decode(out, record, runBase, map);
}

size_t Graphics::SurfaceFromCharacterPicture(std::unique_ptr<Surface>& out, std::span<const uint8_t> record,
                                             uint8_t runBase, uint8_t colourBase) {
  // A character's own 40 colours follow its side's palette range; the rest
  // of its colours are the shared system colours.
  uint8_t map[256];
  for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c < 40 ? c + colourBase : c + 135);
  return Decode(out, record, runBase, map);
}

size_t Graphics::Decode(std::unique_ptr<Surface>& out, std::span<const uint8_t> record, uint8_t runBase,
                        const uint8_t* map) {
  auto refuse = [&out]() -> size_t {
    host::MessageBox(nullptr, kSurfaceFailText, nullptr);
    out.reset();
    return 0;
  };
  if (record.size() < 4) return refuse();
  int width = ReadU16(record, 0);
  int height = ReadU16(record, 2);
  if (width == 0 || height == 0) return refuse();
  std::span<const uint8_t> data = record.subspan(4);
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // Refuse a record that cannot fit in what is left of the file before
  // making a surface for it: a raw picture needs a byte a pixel, a coded
  // one at least a byte for every (255 - runBase) pixels.
  size_t mostPerByte = runBase == 0 ? 1 : std::max<size_t>(1, 255u - runBase);
  if (count / mostPerByte > data.size()) return refuse();

  std::unique_ptr<Surface> surface = SurfaceCreate(width, height);
  if (!surface) return refuse();
  // The pixels of a fresh surface are contiguous, top row first.
  uint8_t* pixels = surface->pixels.data();
  size_t used = 0;
  if (runBase == 0) {
    // Raw rows, stored bottom row first (the size was checked above).
    for (int row = 0; row < height; ++row) {
      const uint8_t* in = data.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
      uint8_t* line = surface->Row(height - 1 - row);
      for (int x = 0; x < width; ++x) line[x] = map[in[x]];
    }
    used = count;
  } else {
    // Runs fill top-down and carry over row ends; a run byte before any
    // literal repeats colour 0. Only the bytes needed are read.
    uint8_t colour = 0;
    size_t filled = 0;
    while (filled < count) {
      if (used >= data.size()) return refuse();
      uint8_t c = data[used++];
      if (c <= runBase) {
        colour = map[c];
        pixels[filled++] = colour;
      } else {
        size_t run = std::min<size_t>(static_cast<size_t>(c - runBase), count - filled);
        std::memset(pixels + filled, colour, run);
        filled += run;
      }
    }
  }
  // The picture's opaque runs for its own transparent colour (its top-left
  // pixel, which the game keys its pictures with) are found while loading,
  // not at its first blit in a fight.
  const Surface& decoded = *surface;
  decoded.RunsFor(decoded.Row(0)[0]);
  out = std::move(surface);
  return 4 + used;
}

bool Graphics::PictureFileLoad(std::unique_ptr<Surface>& out, const char* fileName, uint8_t runBase,
                               uint8_t colourBase) {
  std::string file;
  if (!host::FileReadAll(fileName, file)) return false;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  SurfaceFromPicture(out, PictureRecords(bytes), runBase, colourBase);
  return true;
}

int Graphics::PaletteLoad(PaletteEntry* destination, const char* fileName, int firstFileEntry, int firstDstEntry,
                          int count) {
  std::string data;
  if (!host::FileReadAll(fileName, data)) return 0;
  // The caller names the entries; only those whose three bytes are in the
  // file and whose destination is one of the 256 entries are copied.
  for (int64_t i = firstDstEntry < 0 ? -int64_t{firstDstEntry} : 0; i < count; ++i) {
    int64_t dst = int64_t{firstDstEntry} + i;
    int64_t entry = int64_t{firstFileEntry} + i;
    if (dst > 255) break;
    if (dst < 0 || entry < 0) continue;
    size_t at = 1 + 3 * static_cast<size_t>(entry);
    if (at + 3 > data.size()) continue;
    PaletteEntry& e = destination[dst];
    e.blue = static_cast<uint8_t>(data[at]);
    e.green = static_cast<uint8_t>(data[at + 1]);
    e.red = static_cast<uint8_t>(data[at + 2]);
    e.flags = 0;
  }
  return 1;
}

uint8_t Graphics::SurfaceTopLeftPixel(const Surface* surface) {
  // A missing or lost picture has no pixel to give: 0.
  if (!surface) return 0;
  const uint8_t* locked = nullptr;
  if (surface->Lock(Rect{0, 0, surface->width, surface->height}, locked) != LockResult::Ok) return 0;
  return locked[0];
}
