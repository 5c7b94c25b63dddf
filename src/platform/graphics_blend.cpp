// The two colour-mixing tables: for every pair of palette indices, the
// index nearest to their 50 % mix and to their additive sum.
#include <algorithm>
#include <vector>

#include "platform/graphics.h"

namespace {

// Candidates are the entries 1..254, kept at positions 0..253 of a row of
// 256 so the search runs over whole vectors; the two spare positions hold a
// distance that can never win (three of them sum to 65535 >= 40000).
constexpr int kRow = 256;
constexpr int kCandidates = 254;
constexpr uint16_t kNeverNearest = 0x5555;
constexpr uint16_t kFarthest = 40000;

uint8_t Channel(const PaletteEntry& e, int c) { return c == 0 ? e.red : (c == 1 ? e.green : e.blue); }

// The lowest candidate whose summed distance is below 40000 and smallest,
// the same one a search in increasing order with a strict comparison would
// keep; 0 when none comes that close.
int Nearest(const uint16_t* red, const uint16_t* green, const uint16_t* blue) {
  alignas(32) uint16_t sum[kRow];
  for (int k = 0; k < kRow; ++k) sum[k] = static_cast<uint16_t>(red[k] + green[k] + blue[k]);
  uint16_t best = 0xFFFF;
  for (int k = 0; k < kRow; ++k) best = std::min(best, sum[k]);
  if (best >= kFarthest) return 0;
  for (int k = 0; k < kCandidates; ++k) {
    if (sum[k] == best) return k + 1;
  }
  return 0;
}

}  // namespace

void Graphics::BlendTablesBuild(const PaletteEntry* palette) {
  // distance[channel][target][candidate]: the channel's share of the
  // distance, halfSquare of the difference, for every target value.
  std::vector<uint16_t> distance(static_cast<size_t>(3) * 256 * kRow);
  for (int c = 0; c < 3; ++c) {
    for (int t = 0; t < 256; ++t) {
      uint16_t* row = &distance[(static_cast<size_t>(c) * 256 + t) * kRow];
      for (int k = 1; k <= kCandidates; ++k) row[k - 1] = halfSquare[Channel(palette[k], c) - t + 256];
      row[254] = row[255] = kNeverNearest;
    }
  }
  auto rowOf = [&distance](int c, int t) { return &distance[(static_cast<size_t>(c) * 256 + t) * kRow]; };

  uint8_t* mixTable = BlendTable(0);
  uint8_t* addTable = BlendTable(1);
  // The lower triangle with the diagonal; pairs with 255 as the second
  // colour are never computed and keep what they held.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b <= std::min(a, 254); ++b) {
      int mix[3], add[3];
      for (int c = 0; c < 3; ++c) {
        int sum = Channel(palette[a], c) + Channel(palette[b], c);
        mix[c] = sum >> 1;
        add[c] = std::min(sum, 254);
      }
      // A pair with no candidate closer than the start distance keeps its
      // previous value.
      if (int k = Nearest(rowOf(0, mix[0]), rowOf(1, mix[1]), rowOf(2, mix[2]))) {
        mixTable[a << 8 | b] = static_cast<uint8_t>(k);
      }
      if (int k = Nearest(rowOf(0, add[0]), rowOf(1, add[1]), rowOf(2, add[2]))) {
        addTable[a << 8 | b] = static_cast<uint8_t>(k);
      }
    }
  }
  // The upper triangle mirrors the lower one.
  for (int b = 1; b <= 254; ++b) {
    for (int a = 0; a < b; ++a) {
      mixTable[a << 8 | b] = mixTable[b << 8 | a];
      addTable[a << 8 | b] = addTable[b << 8 | a];
    }
  }
}
