// Pattern files, read as a character's two tables and as an effect sheet's
// or a stage animation's sprite table, then every frame reached the way the
// game reaches them.
#include <cstdint>

#include "context/frame_list.h"
#include "context/pattern_file.h"
#include "fuzz_root.h"

namespace {

constexpr const char* kFile = "pattern.pat";

// Every sequence the tables claim can be walked to its end, and a frame one
// past the end is not there.
template <class Frame>
void TableWalk(const SequenceTable<Frame>& table) {
  for (int id = -1; id <= static_cast<int>(table.Size()); ++id) {
    const int count = table.FrameCount(id);
    for (int f = 0; f < count; ++f) {
      if (!table.FrameAt(id, f)) fuzz::Broken("a counted frame is missing");
    }
    if (table.FrameAt(id, count) || table.FrameAt(id, -1)) fuzz::Broken("a frame beyond the count");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FileWrite(kFile, data, size);

  SpriteTable sprites;
  RecordTable records;
  if (!PatternFileLoad(kFile, PatternLayout::Character, sprites, &records)) fuzz::Broken("an existing file did not read");
  if (sprites.Size() != kSequenceIdCount || records.Size() != kSequenceIdCount)
    fuzz::Broken("a character table not one entry per sequence id");
  TableWalk(sprites);
  TableWalk(records);
  for (int id = 0; id < kSequenceIdCount; ++id) {
    if (sprites.FrameCount(id) != records.FrameCount(id)) fuzz::Broken("the two tables of a character disagree");
    for (int f = 0; f <= sprites.FrameCount(id); ++f) {
      const SequenceFrame frame = SequenceFrameGet(&sprites, &records, id, f);
      if (frame.present != (f < sprites.FrameCount(id))) fuzz::Broken("a sequence frame present beyond its count");
    }
  }

  // A second load into the same tables, as the two-form classes do.
  PatternFileLoad(kFile, PatternLayout::Character, sprites, nullptr);
  TableWalk(sprites);

  SpriteTable sheet;
  if (!PatternFileLoad(kFile, PatternLayout::SpritesOnly, sheet, nullptr)) fuzz::Broken("an existing file did not read");
  if (sheet.Size() > size / kPatternHeadSize) fuzz::Broken("a sprite table longer than the file could fill");
  TableWalk(sheet);
  fuzz::MessagesClear();
  return 0;
}
