// An 8-bit picture in memory to draw programmer art into, and the shapes to
// draw with. Colours are the numbers a picture file stores (before the
// loader's colourBase moves them into their palette range). As in the game,
// the colour of the top-left pixel is the picture's transparent colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datakit {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Image {
 public:
  Image() = default;
  // Negative sizes count as 0.
  Image(int width, int height, uint8_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows top-down, width bytes each.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // 0 outside the picture.
  uint8_t At(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : 0; }
  // Nothing outside the picture: every drawing call clips.
  void Set(int x, int y, uint8_t colour) {
    if (Inside(x, y)) pixels_[Index(x, y)] = colour;
  }
  void Fill(uint8_t colour);
  // Pixels x0 .. x1 - 1 of row y, clipped to the picture.
  void SpanFill(int x0, int x1, int y, uint8_t colour);

  bool operator==(const Image& other) const = default;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

void RectFill(Image& image, const Rect& rect, uint8_t colour);
// A border `thickness` pixels wide just inside the rectangle.
void RectFrame(Image& image, const Rect& rect, uint8_t colour, int thickness = 1);
// Both end points included.
void LineDraw(Image& image, int x0, int y0, int x1, int y1, uint8_t colour);
// The pixels whose centres lie within radius + 0.5 of the centre (a disc), or
// only the outermost ring of that disc.
void CircleFill(Image& image, int cx, int cy, int radius, uint8_t colour);
void CircleFrame(Image& image, int cx, int cy, int radius, uint8_t colour);
// Copies a picture onto another; pixels of colour `transparent` are skipped
// when it is given (-1 copies everything).
void ImagePaste(Image& target, const Image& source, int x, int y, int transparent = -1);

}  // namespace datakit
