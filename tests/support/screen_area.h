// Where a colour lies on the back buffer: tests of drawing compare these.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "platform/graphics.h"

struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int count = 0;
  bool operator==(const Area&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Area& a) {
  return out << "{" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom << ", " << a.count << " pixels}";
}

// The bounding box and count of the logical screen's pixels of one colour;
// an empty Area when there are none.
inline Area AreaFind(const Surface& screen, uint8_t value) {
  Area a{kScreenWidth, kScreenHeight, 0, 0, 0};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.Row(y)[x] != value) continue;
      ++a.count;
      a.left = std::min(a.left, x);
      a.top = std::min(a.top, y);
      a.right = std::max(a.right, x + 1);
      a.bottom = std::max(a.bottom, y + 1);
    }
  }
  return a.count ? a : Area{};
}
