/*
 * Draws shapes into an Image, clipping everything to the picture: rectangles and discs become row
 * spans through SpanFill, while lines, rings and pastes go point by point through Image::Set,
 * which ignores points outside.
 */
#include "datakit/image.h"

#include <algorithm>
#include <cstdlib>

namespace datakit {

Image::Image(int width, int height, uint8_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void Image::Fill(uint8_t colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// The span is half-open, x0 up to but not including x1, so x0 == x1 draws nothing.
void Image::SpanFill(int x0, int x1, int y, uint8_t colour) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) return;
  auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y));
  std::fill(row + x0, row + x1, colour);
}

void RectFill(Image& image, const Rect& rect, uint8_t colour) {
  // Bounds in long long so x + width cannot overflow int before the clamp; an empty or negative
  // size draws no rows.
  long long x0 = std::max<long long>(rect.x, 0);
  long long y0 = std::max<long long>(rect.y, 0);
  long long x1 = std::min<long long>(static_cast<long long>(rect.x) + rect.width, image.width());
  long long y1 = std::min<long long>(static_cast<long long>(rect.y) + rect.height, image.height());
  if (x0 >= x1) return;
  for (long long y = y0; y < y1; ++y) {
    image.SpanFill(static_cast<int>(x0), static_cast<int>(x1), static_cast<int>(y), colour);
  }
}

void RectFrame(Image& image, const Rect& rect, uint8_t colour, int thickness) {
  if (rect.width <= 0 || rect.height <= 0 || thickness <= 0) return;
  // Thickness is capped at half each side rounded up, so opposite strips meet but never pass the
  // middle and side strips of height 0 or less draw nothing; a 5x3 frame of thickness 4 uses t = 2
  // and fills the whole rectangle.
  int t = std::min({thickness, (rect.width + 1) / 2, (rect.height + 1) / 2});
  RectFill(image, {rect.x, rect.y, rect.width, t}, colour);
  RectFill(image, {rect.x, rect.y + rect.height - t, rect.width, t}, colour);
  RectFill(image, {rect.x, rect.y + t, t, rect.height - 2 * t}, colour);
  RectFill(image, {rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, colour);
}

void LineDraw(Image& image, int x0, int y0, int x1, int y1, uint8_t colour) {
  // Bresenham, stepping from the first point so that the line is the same
  // whichever way round the points are given (up to where ties fall).
  int dx = std::abs(x1 - x0);
  int dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1;
  int sy = y0 < y1 ? 1 : -1;
  // Traced from (0, 0) to (3, 1): dx 3, dy -1, err 2, plotting (0, 0), (1, 0), (2, 1), (3, 1).
  // Points off the picture are stepped through but not set.
  int err = dx + dy;
  for (;;) {
    image.Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

namespace {

// Inside the disc when dx² + dy² <= (r + 0.5)², in integers: 4(dx² + dy²) <= (2r + 1)².
bool InDisc(int dx, int dy, int radius) {
  // In long long so large offsets cannot overflow: radius 2 allows 4(dx² + dy²) <= 25, so (2, 1)
  // at 20 is inside and (2, 2) at 32 is not.
  long long lhs = 4LL * (static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy);
  long long d = 2LL * radius + 1;
  return lhs <= d * d;
}

}  // namespace

void CircleFill(Image& image, int cx, int cy, int radius, uint8_t colour) {
  if (radius < 0) return;
  for (int dy = -radius; dy <= radius; ++dy) {
    // Each row of the disc is one span, symmetric about the centre.
    int half = radius;
    while (half > 0 && !InDisc(half, dy, radius)) --half;
    // half stops at 0 at worst, so every row from -radius to radius gets at least the centre
    // pixel; radius 0 fills one pixel.
    image.SpanFill(cx - half, cx + half + 1, cy + dy, colour);
  }
}

void CircleFrame(Image& image, int cx, int cy, int radius, uint8_t colour) {
  if (radius < 0) return;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (!InDisc(dx, dy, radius)) continue;
      // A pixel of the disc with a 4-neighbour outside it lies on the ring.
      bool edge = !InDisc(dx + 1, dy, radius) || !InDisc(dx - 1, dy, radius) || !InDisc(dx, dy + 1, radius) ||
                  !InDisc(dx, dy - 1, radius);
      if (edge) image.Set(cx + dx, cy + dy, colour);
    }
  }
}

void ImagePaste(Image& target, const Image& source, int x, int y, int transparent) {
  for (int sy = 0; sy < source.height(); ++sy) {
    for (int sx = 0; sx < source.width(); ++sx) {
      uint8_t c = source.At(sx, sy);
      if (transparent >= 0 && c == transparent) continue;
      target.Set(x + sx, y + sy, c);
    }
  }
}

}  // namespace datakit
