// Picture files: a single picture as the scenes load it, a sheet of
// run-coded pictures walked as the effect sheet and a character's pictures
// are, and colour tables copied the way every loader copies them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "fuzz_root.h"
#include "host/host.h"
#include "platform/graphics.h"

namespace {

constexpr const char* kFile = "picture.dat";
// As the effect sheet and the characters' sheets are coded.
constexpr uint8_t kEffectRunBase = 81;
constexpr uint8_t kCharacterRunBase = 128;
// Enough pictures of a sheet to reach records the mutations made.
constexpr int kSheetPictures = 24;

// A decoded picture has the size its record names.
void SurfaceCheck(const std::unique_ptr<Surface>& surface, std::span<const uint8_t> record) {
  if (!surface) return;
  const int width = record[0] | (record[1] << 8);
  const int height = record[2] | (record[3] << 8);
  if (surface->width != width || surface->height != height) fuzz::Broken("picture of another size than its record");
  if (surface->pixels.size() < static_cast<size_t>(surface->pitch) * static_cast<size_t>(height))
    fuzz::Broken("picture smaller than its rows");
}

// The walk of a sheet: the decoder must use exactly the bytes the record
// walker says the record takes.
void SheetWalk(Graphics& graphics, std::span<const uint8_t> records, uint8_t runBase, bool character) {
  size_t offset = 0;
  for (int i = 0; i < kSheetPictures && offset <= records.size(); ++i) {
    const std::span<const uint8_t> rest = records.subspan(offset);
    const size_t size = PictureRecordSize(rest, runBase);
    std::unique_ptr<Surface> surface;
    const size_t used = character ? graphics.SurfaceFromCharacterPicture(surface, rest, runBase, PlayerColourBase)
                                  : graphics.SurfaceFromPicture(surface, rest, runBase, SystemColourBase);
    if (used != 0 && used != size) fuzz::Broken("decoder and record walker disagree");
    if (used != 0 && !surface) fuzz::Broken("a decoded record without a picture");
    if (used > rest.size()) fuzz::Broken("decoder used more bytes than given");
    if (used != 0) SurfaceCheck(surface, rest);
    if (PictureRecordEmpty(rest) && (used != 0 || size != 4)) fuzz::Broken("an empty record that decodes");
    graphics.SurfaceTopLeftPixel(surface.get());
    // As the characters' loading does: a record that does not decode is
    // stepped over, one cut off by the end of the file ends the walk.
    if (size == 0) break;
    offset += size;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Graphics graphics;
  fuzz::FileWrite(kFile, data, size);

  std::unique_ptr<Surface> single;
  if (!graphics.PictureFileLoad(single, kFile, 0, StageColourBase)) fuzz::Broken("an existing file did not read");
  graphics.SurfaceTopLeftPixel(single.get());

  std::string file;
  if (!host::FileReadAll(kFile, file)) fuzz::Broken("an existing file did not read");
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  const std::span<const uint8_t> records = PictureRecords(bytes);
  if (records.size() > bytes.size()) fuzz::Broken("records beyond the file");
  if (single) SurfaceCheck(single, records);
  SheetWalk(graphics, records, 0, false);
  SheetWalk(graphics, records, kEffectRunBase, false);
  SheetWalk(graphics, records, kCharacterRunBase, true);

  // The ranges the game copies: a stage's, each colour of a character, the
  // system colours, a loading picture's, and ranges that run off either end.
  PaletteEntry palette[256];
  const struct {
    int firstFile, firstDst, count;
  } ranges[] = {{0, 1, 94},   {0, 95, 40},  {40, 135, 40}, {200, 95, 40}, {0, 175, 80},
                {0, 1, 254},  {250, 250, 20}, {-5, -5, 30}, {3, 0, 256},  {0, 255, 1}};
  for (const auto& r : ranges) {
    if (graphics.PaletteLoad(palette, kFile, r.firstFile, r.firstDst, r.count) != 1)
      fuzz::Broken("an existing colour table did not load");
  }
  fuzz::MessagesClear();
  return 0;
}
