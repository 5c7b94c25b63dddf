// The blitters: a rectangle of a picture onto the logical screen of the
// back buffer, clipped, keyed, optionally mirrored, one pixel per pixel.
#include <algorithm>
#include <cstring>

#include "platform/graphics.h"

namespace {

// How a mode clips and reads its source.
enum class Frame { Common, Ripple, Shadow };

// The locked windows of one blit after clipping.
struct Window {
  uint8_t* dst = nullptr;
  int dstPitch = 0;
  const uint8_t* src = nullptr;  // top-left of the source window
  int srcPitch = 0;
  int srcWidth = 0;   // columns of the source window
  int srcHeight = 0;  // rows of the source window
  int width = 0;      // columns drawn
  int height = 0;     // rows drawn
};

enum : int { kDraw = -1 };

bool Empty(int64_t left, int64_t top, int64_t right, int64_t bottom) { return top >= bottom || left >= right; }

// Clips, mirrors and locks. Returns kDraw with the window filled in, or the
// blitter's result when there is nothing to draw.
int Prepare(Surface* backBuffer, const Rect& dst, const Surface* src, const Rect& srcRect, int32_t mirror, Frame frame,
            Window& w) {
  if (Empty(dst.left, dst.top, dst.right, dst.bottom) || Empty(srcRect.left, srcRect.top, srcRect.right, srcRect.bottom)) {
    return 1;
  }
  // A missing picture draws nothing.
  if (!src) return 1;
  // 64-bit, so moving the source in step never overflows.
  int64_t dl = dst.left, dt = dst.top, dr = dst.right, db = dst.bottom;
  int64_t sl = srcRect.left, st = srcRect.top, sr = srcRect.right, sb = srcRect.bottom;
  if (frame == Frame::Shadow) {
    // The shadow's rows are chosen from the source's last row, so the
    // vertical cut leaves the source alone.
    if (dt < 0) dt = 0;
    if (db > kScreenHeight - 1) db = kScreenHeight;
  } else {
    if (dt < 0) {
      st -= dt;
      dt = 0;
    }
  }
  // The ripple reads three pixels to the left of every pixel it changes,
  // which must be on the screen.
  int64_t leftEdge = frame == Frame::Ripple ? 3 : 0;
  if (dl < leftEdge) {
    sl += leftEdge - dl;
    dl = leftEdge;
  }
  if (frame != Frame::Shadow && db > kScreenHeight) {
    sb -= db - kScreenHeight;
    db = kScreenHeight;
  }
  if (dr > kScreenWidth) {
    sr -= dr - kScreenWidth;
    dr = kScreenWidth;
  }
  if (mirror) {
    // Reflect the window inside the rectangle passed in: columns cut at the
    // left of the screen come off the picture's right end.
    int64_t l = int64_t{srcRect.left} + srcRect.right - sr;
    int64_t r = int64_t{srcRect.left} + srcRect.right - sl;
    sl = l;
    sr = r;
  }
  if (Empty(dl, dt, dr, db) || Empty(sl, st, sr, sb)) return 1;

  // A window reaching outside its picture cannot be locked, nor can the
  // back buffer be read as its own source: like any other failed lock,
  // nothing is drawn.
  if (src == backBuffer) return src->Lost() ? 0 : 1;
  if (src->Lost()) return 0;
  if (sl < 0 || st < 0 || sr > src->width || sb > src->height) return 1;
  LockResult lock = src->Lock(Rect{static_cast<int32_t>(sl), static_cast<int32_t>(st), static_cast<int32_t>(sr),
                                   static_cast<int32_t>(sb)},
                              w.src);
  if (lock != LockResult::Ok) return lock == LockResult::Lost ? 0 : 1;
  if (!backBuffer) return 1;
  lock = backBuffer->Lock(Rect{static_cast<int32_t>(dl), static_cast<int32_t>(dt), static_cast<int32_t>(dr),
                               static_cast<int32_t>(db)},
                          w.dst);
  if (lock != LockResult::Ok) return lock == LockResult::Lost ? 0 : 1;
  w.dstPitch = backBuffer->pitch;
  w.srcPitch = src->pitch;
  w.srcWidth = static_cast<int>(sr - sl);
  w.srcHeight = static_cast<int>(sb - st);
  // Callers pass equal sizes; should they not, nothing outside the source
  // window is read.
  w.width = static_cast<int>(std::min(dr - dl, sr - sl));
  w.height = static_cast<int>(std::min(db - dt, sb - st));
  return kDraw;
}

// Runs op(source pixel, destination pixel) over every row of the window.
// The order within a row does not matter to these modes.
template <bool Mirror, typename Op>
void Rows(const Window& w, Op op) {
  const int width = w.width;
  for (int y = 0; y < w.height; ++y) {
    uint8_t* __restrict d = w.dst + static_cast<ptrdiff_t>(y) * w.dstPitch;
    const uint8_t* __restrict s = w.src + static_cast<ptrdiff_t>(y) * w.srcPitch;
    if constexpr (Mirror) {
      // Destination column i takes the window's column srcWidth - 1 - i.
      const uint8_t* __restrict e = s + (w.srcWidth - 1);
      for (int i = 0; i < width; ++i) d[i] = op(e[-i], d[i]);
    } else {
      for (int i = 0; i < width; ++i) d[i] = op(s[i], d[i]);
    }
  }
}

template <typename Op>
void Rows(const Window& w, int32_t mirror, Op op) {
  if (mirror) {
    Rows<true>(w, op);
  } else {
    Rows<false>(w, op);
  }
}

}  // namespace

int Graphics::BltMasked(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  if (key == 0) {
    if (!mirror) {
      for (int y = 0; y < w.height; ++y) {
        std::memcpy(w.dst + static_cast<ptrdiff_t>(y) * w.dstPitch, w.src + static_cast<ptrdiff_t>(y) * w.srcPitch,
                    static_cast<size_t>(w.width));
      }
    } else {
      Rows<true>(w, [](uint8_t s, uint8_t) { return s; });
    }
  } else {
    Rows(w, mirror, [key](uint8_t s, uint8_t d) { return s != key ? s : d; });
  }
  return 1;
}

int Graphics::BltBlend(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                       uint8_t selector) {
  if (selector > 1) return 0;
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  const uint8_t* table = BlendTable(selector);
  if (key == 0) {
    Rows(w, mirror, [table](uint8_t s, uint8_t d) { return table[s << 8 | d]; });
  } else {
    // The lookup is made for keyed pixels too: no branch in the loop.
    Rows(w, mirror, [table, key](uint8_t s, uint8_t d) {
      uint8_t mixed = table[s << 8 | d];
      return s != key ? mixed : d;
    });
  }
  return 1;
}

int Graphics::BltAddColour(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                           uint8_t colour) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  // The destination is not used: each source colour has one result.
  uint8_t lit[256];
  const uint8_t* table = BlendTable(1);
  for (int s = 0; s < 256; ++s) lit[s] = table[s << 8 | colour];
  if (key == 0) {
    Rows(w, mirror, [&lit](uint8_t s, uint8_t) { return lit[s]; });
  } else {
    Rows(w, mirror, [&lit, key](uint8_t s, uint8_t d) { return s != key ? lit[s] : d; });
  }
  return 1;
}

int Graphics::BltSilhouette(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                            uint8_t colour) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  // Key 0 draws nothing here, unlike the other modes.
  if (key != 0) Rows(w, mirror, [key, colour](uint8_t s, uint8_t d) { return s != key ? colour : d; });
  return 1;
}

int Graphics::BltShadow(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                        uint8_t colour) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Shadow, w);
  if (result != kDraw) return result;
  // Row k reads the source row 3k above the window's last row, so the
  // shadow is the shape upside down and flattened to a third; rows that
  // would lie above the window are not drawn. A shadow cut at the top of
  // the screen still starts at the last row.
  int rows = std::min(w.height, (w.srcHeight - 1) / 3 + 1);
  uint8_t shade[256];
  const uint8_t* table = BlendTable(0);
  for (int d = 0; d < 256; ++d) shade[d] = table[d << 8 | colour];
  // The key is tested even when it is 0.
  auto op = [&shade, key](uint8_t s, uint8_t d) { return s != key ? shade[d] : d; };
  for (int k = 0; k < rows; ++k) {
    Window row = w;
    row.dst = w.dst + static_cast<ptrdiff_t>(k) * w.dstPitch;
    row.src = w.src + static_cast<ptrdiff_t>(w.srcHeight - 1 - 3 * k) * w.srcPitch;
    row.height = 1;
    Rows(row, mirror, op);
  }
  return 1;
}

int Graphics::BltRipple(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Ripple, w);
  if (result != kDraw) return result;
  // Each changed pixel takes the pixel 3 to its left as it was before the
  // row was touched (the original walks each row right to left): the
  // background inside the shape shows shifted 3 pixels to the right.
  uint8_t before[kScreenWidth];
  for (int y = 0; y < w.height; ++y) {
    uint8_t* d = w.dst + static_cast<ptrdiff_t>(y) * w.dstPitch;
    if (key == 0) {
      std::memmove(d, d - 3, static_cast<size_t>(w.width));
      continue;
    }
    std::memcpy(before, d - 3, static_cast<size_t>(w.width));
    const uint8_t* s = w.src + static_cast<ptrdiff_t>(y) * w.srcPitch;
    if (mirror) {
      const uint8_t* e = s + (w.srcWidth - 1);
      for (int i = 0; i < w.width; ++i) d[i] = e[-i] != key ? before[i] : d[i];
    } else {
      for (int i = 0; i < w.width; ++i) d[i] = s[i] != key ? before[i] : d[i];
    }
  }
  return 1;
}

int Graphics::FillRect(const Rect& rect, uint8_t colour) {
  if (Empty(rect.left, rect.top, rect.right, rect.bottom)) return 1;
  int32_t left = std::max(rect.left, 0);
  int32_t top = std::max(rect.top, 0);
  int32_t right = std::min(rect.right, kScreenWidth);
  int32_t bottom = std::min(rect.bottom, kScreenHeight);
  if (Empty(left, top, right, bottom)) return 1;
  if (!backBuffer) return 1;
  uint8_t* d = nullptr;
  LockResult lock = backBuffer->Lock(Rect{left, top, right, bottom}, d);
  if (lock != LockResult::Ok) return lock == LockResult::Lost ? 0 : 1;
  for (int32_t y = top; y < bottom; ++y) {
    std::memset(d + static_cast<ptrdiff_t>(y - top) * backBuffer->pitch, colour, static_cast<size_t>(right - left));
  }
  return 1;
}
