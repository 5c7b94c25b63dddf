// Reads a screenshot in the X window dump format (what `xwd -root` writes)
// and prints what a test needs to judge it: the picture's size, how many
// pixels are not black, and the colour at each point asked for.
//
//   korvantis-screen-probe FILE [X Y]...
//   size W H
//   nonblack N
//   X Y R G B        (one line per point; "X Y -" outside the picture)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Dump {
  uint32_t width = 0, height = 0;
  uint32_t bitsPerPixel = 0, bytesPerLine = 0, byteOrder = 0;
  uint32_t masks[3] = {};
  size_t pixels = 0;  // offset of the first pixel row
  std::vector<uint8_t> bytes;
};

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

bool Read(const char* name, Dump& d) {
  std::ifstream in(name, std::ios::binary);
  d.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (d.bytes.size() < 100) return false;
  const uint32_t headerSize = Be32(d.bytes, 0);
  if (Be32(d.bytes, 4) != 7 || headerSize < 100) return false;
  d.width = Be32(d.bytes, 16);
  d.height = Be32(d.bytes, 20);
  d.byteOrder = Be32(d.bytes, 28);
  d.bitsPerPixel = Be32(d.bytes, 44);
  d.bytesPerLine = Be32(d.bytes, 48);
  for (int i = 0; i < 3; ++i) d.masks[i] = Be32(d.bytes, 56 + 4 * static_cast<size_t>(i));
  const uint32_t colours = Be32(d.bytes, 76);
  d.pixels = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
  if (d.bitsPerPixel != 32 && d.bitsPerPixel != 24) return false;
  return d.pixels + static_cast<size_t>(d.bytesPerLine) * d.height <= d.bytes.size() &&
         static_cast<uint64_t>(d.width) * (d.bitsPerPixel / 8) <= d.bytesPerLine;
}

// The channel of a pixel under a mask, scaled to 0..255.
int Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const uint32_t max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

uint32_t Pixel(const Dump& d, uint32_t x, uint32_t y) {
  const size_t at = d.pixels + static_cast<size_t>(y) * d.bytesPerLine + static_cast<size_t>(x) * (d.bitsPerPixel / 8);
  uint32_t p = 0;
  const int n = static_cast<int>(d.bitsPerPixel / 8);
  for (int i = 0; i < n; ++i) {
    const uint32_t byte = d.bytes[at + static_cast<size_t>(i)];
    p |= d.byteOrder == 0 ? byte << (8 * i) : byte << (8 * (n - 1 - i));
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: korvantis-screen-probe FILE [X Y]...\n");
    return 2;
  }
  Dump d;
  if (!Read(argv[1], d)) {
    std::fprintf(stderr, "%s: not a window dump this probe reads\n", argv[1]);
    return 1;
  }
  std::printf("size %u %u\n", d.width, d.height);
  uint64_t nonBlack = 0;
  for (uint32_t y = 0; y < d.height; ++y) {
    for (uint32_t x = 0; x < d.width; ++x) nonBlack += (Pixel(d, x, y) & (d.masks[0] | d.masks[1] | d.masks[2])) != 0;
  }
  std::printf("nonblack %llu\n", static_cast<unsigned long long>(nonBlack));
  for (int i = 2; i + 1 < argc; i += 2) {
    const long x = std::strtol(argv[i], nullptr, 10), y = std::strtol(argv[i + 1], nullptr, 10);
    if (x < 0 || y < 0 || x >= static_cast<long>(d.width) || y >= static_cast<long>(d.height)) {
      std::printf("%ld %ld -\n", x, y);
      continue;
    }
    const uint32_t p = Pixel(d, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    std::printf("%ld %ld %d %d %d\n", x, y, Channel(p, d.masks[0]), Channel(p, d.masks[1]), Channel(p, d.masks[2]));
  }
  return 0;
}
