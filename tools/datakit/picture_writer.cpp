/*
 * Turns indexed-colour images into the bytes of picture files and palette files. A picture file is
 * a colour table followed by picture records stored back to back. Each record is a width and
 * height header followed by the pixels, written raw or run-length coded according to runBase.
 * PictureFileBuilder collects the encoded records in records_ as Add or AddRecordBytes is called.
 * It puts the colour table in front only when Bytes is called. A palette file is the colour table
 * alone.
 */
#include "datakit/picture_writer.h"

#include <stdexcept>

#include "datakit/byte_writer.h"
#include "datakit/data_folder.h"

namespace datakit {
namespace {

// Both sizes are stored as u16, so anything over 65535 is rejected rather than being truncated by
// the cast.
void SizeWrite(ByteWriter& out, const Image& image) {
  if (image.width() > 0xFFFF || image.height() > 0xFFFF) {
    throw std::invalid_argument("picture larger than 65535 pixels in a direction");
  }
  out.U16(static_cast<uint16_t>(image.width())).U16(static_cast<uint16_t>(image.height()));
}

// Gives the channel value at step of steps, rounded half away from zero because integer division
// truncates toward zero. For example, 0→255 at step 1 of 2 gives (510+2)/4 = 128, and 255→0 gives
// 255 + (-512/4) = 127.
uint8_t Channel(int from, int to, int step, int steps) {
  // Rounded to nearest, the same on every machine (integers only).
  int span = to - from;
  int scaled = span * step * 2 + (span >= 0 ? steps : -steps);
  return static_cast<uint8_t>(from + scaled / (2 * steps));
}

}  // namespace

ColourTable ColourRamp(Colour from, Colour to, int count) {
  ColourTable table;
  if (count <= 0) return table;
  // A single colour would make steps 0 in Channel, which would divide by zero, so that case
  // returns the start colour directly.
  if (count == 1) return {from};
  for (int i = 0; i < count; ++i) {
    table.push_back({Channel(from.red, to.red, i, count - 1), Channel(from.green, to.green, i, count - 1),
                     Channel(from.blue, to.blue, i, count - 1)});
  }
  return table;
}

std::string ColourTableBytes(const ColourTable& colours) {
  if (colours.size() > 255) throw std::invalid_argument("colour table longer than 255 entries");
  ByteWriter out;
  out.U8(static_cast<uint8_t>(colours.size()));
  // Entries are stored in blue, green, red order.
  for (const Colour& c : colours) out.U8(c.blue).U8(c.green).U8(c.red);
  return out.bytes();
}

std::string PictureRecordRaw(const Image& image) {
  ByteWriter out;
  SizeWrite(out, image);
  const std::vector<uint8_t>& pixels = image.pixels();
  const size_t width = static_cast<size_t>(image.width());
  // Rows are taken from the pixel vector in reverse, so its last width-byte row is written first.
  for (int y = image.height() - 1; y >= 0; --y) {
    const char* row = reinterpret_cast<const char*>(pixels.data()) + static_cast<size_t>(y) * width;
    out.Bytes(std::string_view(row, width));
  }
  return out.bytes();
}

std::string PictureRecordRunLength(const Image& image, uint8_t runBase) {
  if (runBase == 0) throw std::invalid_argument("run-length coding needs a runBase above 0");
  ByteWriter out;
  SizeWrite(out, image);
  // The pixels as the decoder fills them: top-down, left to right, one stream.
  const std::vector<uint8_t>& pixels = image.pixels();
  const size_t total = pixels.size();
  // The longest repeat one byte can carry (255 - runBase); 0 when every byte
  // is a literal (runBase 255).
  const size_t maxRepeat = 255u - runBase;
  size_t i = 0;
  while (i < total) {
    uint8_t colour = pixels[i];
    // Every pixel either starts a run or equals the run's first pixel, so this test covers all of
    // them.
    if (colour > runBase) throw std::invalid_argument("colour above runBase cannot be a literal");
    size_t end = i + 1;
    while (end < total && pixels[end] == colour) ++end;
    // A literal paints the first pixel; the rest go in repeats of up to
    // maxRepeat each, the decoder keeping the colour between them.
    out.U8(colour);
    size_t left = end - i - 1;
    // With runBase 255, maxRepeat is 0 and the loop below would never reduce left. The repeats are
    // therefore written as plain literals instead.
    if (maxRepeat == 0) {
      for (; left > 0; --left) out.U8(colour);
    }
    // For example, with runBase 128 and a run of 300 pixels of colour 5, the output is 5, then
    // 255, 255 and 173, which repeat 127, 127 and 45 pixels.
    while (left > 0) {
      size_t n = left < maxRepeat ? left : maxRepeat;
      out.U8(static_cast<uint8_t>(runBase + n));
      left -= n;
    }
    i = end;
  }
  return out.bytes();
}

std::string PictureRecordBytes(const Image& image, uint8_t runBase) {
  return runBase == 0 ? PictureRecordRaw(image) : PictureRecordRunLength(image, runBase);
}

PictureFileBuilder::PictureFileBuilder(ColourTable colours) : colours_(std::move(colours)) {
  // The size is checked here so that Bytes cannot throw on the table later.
  if (colours_.size() > 255) throw std::invalid_argument("colour table longer than 255 entries");
}

PictureFileBuilder& PictureFileBuilder::Add(const Image& image, uint8_t runBase) {
  records_ += PictureRecordBytes(image, runBase);
  ++count_;
  return *this;
}

// The bytes are appended unchecked and counted like an encoded record.
PictureFileBuilder& PictureFileBuilder::AddRecordBytes(const std::string& bytes) {
  records_ += bytes;
  ++count_;
  return *this;
}

// No record count is stored; count_ is only reported by count().
std::string PictureFileBuilder::Bytes() const { return ColourTableBytes(colours_) + records_; }

bool PictureFileBuilder::Write(const std::string& root, const std::string& relative) const {
  return DataFileWrite(root, relative, Bytes());
}

std::string PictureFileBytes(const ColourTable& colours, const Image& image, uint8_t runBase) {
  return PictureFileBuilder(colours).Add(image, runBase).Bytes();
}

std::string PaletteFileBytes(const ColourTable& colours) { return ColourTableBytes(colours); }

bool PaletteFileWrite(const std::string& root, const std::string& relative, const ColourTable& colours) {
  return DataFileWrite(root, relative, PaletteFileBytes(colours));
}

}  // namespace datakit
