// Picture files (.dat) and palette files (.pal).
//
// A picture file is a colour table (a count byte, then blue, green, red per
// entry) followed by picture records back to back: width and height (u16),
// then the pixels. The coding of the pixels is not stored; the loader of each
// file chooses it with its runBase:
//   runBase 0: raw, width x height bytes, the bottom row first.
//   runBase > 0: run-length, rows top-down, one stream across row ends. A
//     byte c <= runBase is a literal colour; a byte c > runBase repeats the
//     current colour c - runBase times in all. Current colour and repeat count
//     carry over from row to row, so a run may continue into the next row.
// Literal colours must therefore be <= runBase: a picture with a colour above
// its runBase cannot be coded, and the encoder refuses it. (The game's
// run-length pictures stay well inside that: character colours 0..119 under
// runBase 128, effect colours 0..79 under runBase 81.)
// A palette file is a colour table alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/image.h"

namespace datakit {

struct Colour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const Colour&) const = default;
};

// At most 255 entries: the count is one byte.
using ColourTable = std::vector<Colour>;

// count colours evenly from `from` to `to`, both included.
ColourTable ColourRamp(Colour from, Colour to, int count);

// The table as stored; throws std::invalid_argument above 255 entries.
std::string ColourTableBytes(const ColourTable& colours);

// One record: size header and pixels. Throws std::invalid_argument for a
// picture wider or higher than 65535, or (run-length) for runBase 0 or a
// colour above runBase.
std::string PictureRecordRaw(const Image& image);
std::string PictureRecordRunLength(const Image& image, uint8_t runBase);
// Raw for runBase 0, run-length otherwise: the coding the loader picks.
std::string PictureRecordBytes(const Image& image, uint8_t runBase);

// A whole picture file built up record by record.
class PictureFileBuilder {
 public:
  explicit PictureFileBuilder(ColourTable colours = {});

  PictureFileBuilder& Add(const Image& image, uint8_t runBase = 0);
  // A record given as bytes, for damaged or hand-made data.
  PictureFileBuilder& AddRecordBytes(const std::string& bytes);

  size_t count() const { return count_; }
  std::string Bytes() const;
  bool Write(const std::string& root, const std::string& relative) const;

 private:
  ColourTable colours_;
  std::string records_;
  size_t count_ = 0;
};

// One-picture file, the form of every single-picture file of the game.
std::string PictureFileBytes(const ColourTable& colours, const Image& image, uint8_t runBase = 0);

// A palette file (.pal).
std::string PaletteFileBytes(const ColourTable& colours);
bool PaletteFileWrite(const std::string& root, const std::string& relative, const ColourTable& colours);

}  // namespace datakit
