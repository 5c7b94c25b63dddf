// The blitters: a rectangle of a picture onto the logical screen of the
// back buffer, clipped, keyed, optionally mirrored, one pixel per pixel.
#include <algorithm>
#include <cstring>

#include "platform/graphics.h"

#if defined(__GNUC__) && !defined(__clang__)
#define KORVANTIS_SCALAR [[gnu::optimize("no-tree-vectorize")]]
#else
#define KORVANTIS_SCALAR
#endif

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
  if (Empty(dst.left, dst.top, dst.right, dst.bottom)) return 1;
  if (Empty(srcRect.left, srcRect.top, srcRect.right, srcRect.bottom)) return 1;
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

// Row kernels. Each works on one row of n pixels with the source already
// in destination order; the plain loops are left for the compiler to
// vectorise, the table lookups stay scalar but free of branches.

// The source row of window row y in destination order: mirrored, column i
// is the window's column srcWidth - 1 - i, gathered into buffer.
const uint8_t* SourceRow(const Window& w, int y, int32_t mirror, uint8_t* __restrict buffer) {
  const uint8_t* s = w.src + static_cast<ptrdiff_t>(y) * w.srcPitch;
  if (!mirror) return s;
  const uint8_t* e = s + w.srcWidth;  // one past the window's last column
  int i = 0;
  for (; i + 8 <= w.width; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, e - i - 8, 8);
    eight = __builtin_bswap64(eight);
    std::memcpy(buffer + i, &eight, 8);
  }
  for (; i < w.width; ++i) buffer[i] = e[-1 - i];
  return buffer;
}

uint8_t* DestinationRow(const Window& w, int y) { return w.dst + static_cast<ptrdiff_t>(y) * w.dstPitch; }

// d = s where s is not the key.
void CopyKeyed(uint8_t* __restrict d, const uint8_t* __restrict s, int n, uint8_t key) {
  for (int i = 0; i < n; ++i) d[i] = s[i] != key ? s[i] : d[i];
}

// d = v where s is not the key.
void Select(uint8_t* __restrict d, const uint8_t* __restrict s, const uint8_t* __restrict v, int n, uint8_t key) {
  // Both values are read first so the loop has no branch to vectorise.
  for (int i = 0; i < n; ++i) {
    uint8_t chosen = v[i];
    uint8_t kept = d[i];
    d[i] = s[i] != key ? chosen : kept;
  }
}

// d = colour where s is not the key.
void FillKeyed(uint8_t* __restrict d, const uint8_t* __restrict s, int n, uint8_t key, uint8_t colour) {
  for (int i = 0; i < n; ++i) d[i] = s[i] != key ? colour : d[i];
}

// Narrows [first, last) to the part of a source row between its first and
// last pixels that are not the key: the edges of a shape cost nothing.
void Trim(const uint8_t* s, uint8_t key, int& first, int& last) {
  while (first < last && s[first] == key) ++first;
  while (last > first && s[last - 1] == key) --last;
}

// out = table[index]. Table lookups cannot be vectorised without gathers;
// the compiler's emulated ones are slower than plain scalar loads.
KORVANTIS_SCALAR void LookupIndexed(uint8_t* __restrict out, const uint8_t* __restrict table,
                                    const uint16_t* __restrict index, int n) {
  for (int i = 0; i < n; ++i) out[i] = table[index[i]];
}

// out = table[hi x 256 + lo]: the pair of colours forms the index.
void Lookup2(uint8_t* __restrict out, const uint8_t* __restrict table, const uint8_t* __restrict hi,
             const uint8_t* __restrict lo, int n) {
  uint16_t index[kScreenWidth];
  for (int i = 0; i < n; ++i) index[i] = static_cast<uint16_t>(hi[i] << 8 | lo[i]);
  LookupIndexed(out, table, index, n);
}

// out = table[in].
KORVANTIS_SCALAR void Lookup1(uint8_t* __restrict out, const uint8_t* __restrict table, const uint8_t* __restrict in,
                              int n) {
  for (int i = 0; i < n; ++i) out[i] = table[in[i]];
}

}  // namespace

// The loops run over the clipped destination rectangle row by row. The
// order within a row does not matter to any mode: only the ripple reads the
// screen it writes, and it reads each row as it was before the row was
// touched.

int Graphics::BltMasked(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  uint8_t buffer[kScreenWidth];
  for (int y = 0; y < w.height; ++y) {
    const uint8_t* s = SourceRow(w, y, mirror, buffer);
    uint8_t* d = DestinationRow(w, y);
    if (key == 0) {
      std::memcpy(d, s, static_cast<size_t>(w.width));
    } else {
      CopyKeyed(d, s, w.width, key);
    }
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
  uint8_t buffer[kScreenWidth], mixed[kScreenWidth];
  for (int y = 0; y < w.height; ++y) {
    const uint8_t* s = SourceRow(w, y, mirror, buffer);
    uint8_t* d = DestinationRow(w, y);
    if (key == 0) {
      Lookup2(mixed, table, s, d, w.width);
      std::memcpy(d, mixed, static_cast<size_t>(w.width));
      continue;
    }
    // Inside the shape every pixel is looked up and the key chooses after.
    int first = 0, last = w.width;
    Trim(s, key, first, last);
    Lookup2(mixed + first, table, s + first, d + first, last - first);
    Select(d + first, s + first, mixed + first, last - first, key);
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
  for (int c = 0; c < 256; ++c) lit[c] = table[c << 8 | colour];
  uint8_t buffer[kScreenWidth], added[kScreenWidth];
  for (int y = 0; y < w.height; ++y) {
    const uint8_t* s = SourceRow(w, y, mirror, buffer);
    uint8_t* d = DestinationRow(w, y);
    if (key == 0) {
      Lookup1(d, lit, s, w.width);
    } else {
      int first = 0, last = w.width;
      Trim(s, key, first, last);
      Lookup1(added + first, lit, s + first, last - first);
      Select(d + first, s + first, added + first, last - first, key);
    }
  }
  return 1;
}

int Graphics::BltSilhouette(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror,
                            uint8_t colour) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  // Key 0 draws nothing here, unlike the other modes.
  if (key == 0) return 1;
  uint8_t buffer[kScreenWidth];
  for (int y = 0; y < w.height; ++y) {
    FillKeyed(DestinationRow(w, y), SourceRow(w, y, mirror, buffer), w.width, key, colour);
  }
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
  uint8_t buffer[kScreenWidth], shaded[kScreenWidth];
  for (int k = 0; k < rows; ++k) {
    const uint8_t* s = SourceRow(w, w.srcHeight - 1 - 3 * k, mirror, buffer);
    uint8_t* d = DestinationRow(w, k);
    // The key is tested even when it is 0.
    int first = 0, last = w.width;
    Trim(s, key, first, last);
    Lookup1(shaded + first, shade, d + first, last - first);
    Select(d + first, s + first, shaded + first, last - first, key);
  }
  return 1;
}

int Graphics::BltRipple(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Ripple, w);
  if (result != kDraw) return result;
  // Each changed pixel takes the pixel 3 to its left as it was before the
  // row was touched: the background inside the shape shows shifted 3
  // pixels to the right. Key 0 moves the whole row without reading the
  // picture.
  uint8_t buffer[kScreenWidth], before[kScreenWidth];
  for (int y = 0; y < w.height; ++y) {
    uint8_t* d = DestinationRow(w, y);
    if (key == 0) {
      std::memmove(d, d - 3, static_cast<size_t>(w.width));
    } else {
      std::memcpy(before, d - 3, static_cast<size_t>(w.width));
      Select(d, SourceRow(w, y, mirror, buffer), before, w.width, key);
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
