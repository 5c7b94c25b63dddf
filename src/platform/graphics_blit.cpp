// The blitters: a rectangle of a picture onto the logical screen of the
// back buffer, clipped, keyed, optionally mirrored, one source pixel to one
// screen pixel. A keyed picture is drawn by its opaque runs.
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
  // The picture's columns [readLeft, readLeft + width) are the ones drawn,
  // and srcTop is the window's first row, in the picture's coordinates.
  int readLeft = 0;
  int srcTop = 0;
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
  // Mirrored, destination column i reads the window's column
  // srcWidth - 1 - i, so the columns read end at the window's end.
  w.readLeft = static_cast<int>(mirror ? sr - w.width : sl);
  w.srcTop = static_cast<int>(st);
  return kDraw;
}

// The first pixel a window row reads from: the row's first column, or
// mirrored its last, read backwards.
const uint8_t* SourceStart(const Window& w, int y, int32_t mirror) {
  const uint8_t* s = w.src + static_cast<ptrdiff_t>(y) * w.srcPitch;
  return mirror ? s + w.srcWidth - 1 : s;
}

uint8_t* DestinationRow(const Window& w, int y) { return w.dst + static_cast<ptrdiff_t>(y) * w.dstPitch; }

// Rows with up to this many runs are walked from their first run.
constexpr ptrdiff_t kRunsWalked = 8;

// Every opaque piece of the window's rows: fn(d, s, n) for n destination
// pixels from d on, whose source pixels run from s on (mirrored, read
// backwards from s: d[i] takes s[-i]). Destination row k reads source row
// firstRow + k x rowStep; rows runs down the destination from its top.
// Everything the loops need is held in locals: fn writes bytes, which the
// compiler must otherwise assume may change the window or the runs.
template <bool Mirror, class Fn>
void ForEachPiece(const Window& w, const Surface& src, const OpaqueRuns& runs, int firstRow, int rowStep, int rows,
                  Fn fn) {
  const int left = w.readLeft;
  const int right = w.readLeft + w.width;
  const PixelRun* const all = runs.runs.data();
  const uint32_t* const rowFirst = runs.rowFirst.data();
  const uint8_t* sourceRow = src.pixels.data() + static_cast<ptrdiff_t>(firstRow) * src.pitch;
  const ptrdiff_t sourceStep = static_cast<ptrdiff_t>(rowStep) * src.pitch;
  const ptrdiff_t dstPitch = w.dstPitch;
  uint8_t* d = w.dst;
  if (left == 0 && right == src.width) {
    // The window spans the whole picture, as it does for nearly every
    // sprite drawn: each run lies wholly inside it, so none is cut.
    for (int k = 0, y = firstRow; k < rows; ++k, y += rowStep, sourceRow += sourceStep, d += dstPitch) {
      const PixelRun* run = all + rowFirst[y];
      const PixelRun* const end = all + rowFirst[y + 1];
      for (; run != end; ++run) {
        const int a = run->begin;
        const int b = run->end;
        if constexpr (Mirror) {
          fn(d + (right - b), sourceRow + b - 1, b - a);
        } else {
          fn(d + a, sourceRow + a, b - a);
        }
      }
    }
    return;
  }
  for (int k = 0, y = firstRow; k < rows; ++k, y += rowStep, sourceRow += sourceStep, d += dstPitch) {
    const PixelRun* run = all + rowFirst[y];
    const PixelRun* const end = all + rowFirst[y + 1];
    // A sheet of many small pictures has many runs a row: the first one
    // that reaches the window is looked up, not walked to.
    if (end - run > kRunsWalked) {
      run = std::partition_point(run, end, [left](const PixelRun& r) { return r.end <= left; });
    }
    for (; run != end && run->begin < right; ++run) {
      const int a = std::max<int>(run->begin, left);
      const int b = std::min<int>(run->end, right);
      if (a >= b) continue;
      if constexpr (Mirror) {
        fn(d + (right - b), sourceRow + b - 1, b - a);
      } else {
        fn(d + (a - left), sourceRow + a, b - a);
      }
    }
  }
}

// The same for every row of the window, from its top.
template <bool Mirror, class Fn>
void ForEachPiece(const Window& w, const Surface& src, const OpaqueRuns& runs, Fn fn) {
  ForEachPiece<Mirror>(w, src, runs, w.srcTop, 1, w.height, fn);
}

// d = s for n > 0 pixels. A picture's runs are short, so up to 128 pixels
// are copied here rather than by a call: two blocks of a power of two, the
// second ending where the run ends (overlapping the first). A run's length
// changes little from one row to the next, so the branch to its block size
// is nearly always guessed right. Each block is as many of the machine's
// widest moves as it takes.
template <int Bytes>
inline void Move(uint8_t* __restrict d, const uint8_t* __restrict s) {
  std::memcpy(d, s, Bytes);
}

template <int Bytes>
inline void MoveBothEnds(uint8_t* __restrict d, const uint8_t* __restrict s, int n) {
  Move<Bytes>(d, s);
  Move<Bytes>(d + n - Bytes, s + n - Bytes);
}

[[gnu::always_inline]] inline void CopyForwards(uint8_t* __restrict d, const uint8_t* __restrict s, int n) {
  if (n > 64) {
    if (n > 128) {
      std::memcpy(d, s, static_cast<size_t>(n));
    } else {
      MoveBothEnds<64>(d, s, n);
    }
  } else if (n > 32) {
    MoveBothEnds<32>(d, s, n);
  } else if (n >= 16) {
    MoveBothEnds<16>(d, s, n);
  } else if (n >= 8) {
    MoveBothEnds<8>(d, s, n);
  } else if (n >= 4) {
    MoveBothEnds<4>(d, s, n);
  } else {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

// d = s for n pixels, s read backwards.
void CopyBackwards(uint8_t* __restrict d, const uint8_t* __restrict s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, s - i - 7, 8);
    eight = __builtin_bswap64(eight);
    std::memcpy(d + i, &eight, 8);
  }
  for (; i < n; ++i) d[i] = s[-i];
}

// Eight source pixels from s on, in destination order: read backwards
// (s and the seven before it, last first) when Step is -1.
template <int Step>
inline uint64_t EightSource(const uint8_t* s) {
  uint64_t eight;
  if constexpr (Step > 0) {
    std::memcpy(&eight, s, 8);
  } else {
    std::memcpy(&eight, s - 7, 8);
    eight = __builtin_bswap64(eight);
  }
  return eight;
}

// d = table[s x 256 + d], s read forwards or backwards (step +1 or -1).
// Eight pixels at a time, the pairs of colours are interleaved into eight
// 16-bit indices at once (the machine's order is little-endian: the
// destination colour is the low byte) and looked up one by one.
template <int Step>
KORVANTIS_SCALAR void BlendRun(uint8_t* __restrict d, const uint8_t* __restrict s, int n,
                               const uint8_t* __restrict table) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 8 <= n; i += 8) {
    const __m128i source = _mm_cvtsi64_si128(static_cast<long long>(EightSource<Step>(s + Step * i)));
    const __m128i screen = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + i));
    const __m128i index = _mm_unpacklo_epi8(screen, source);
    const uint64_t low = static_cast<uint64_t>(_mm_cvtsi128_si64(index));
    const uint64_t high = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(index, index)));
    for (int k = 0; k < 4; ++k) {
      d[i + k] = table[(low >> (16 * k)) & 0xFFFF];
      d[i + 4 + k] = table[(high >> (16 * k)) & 0xFFFF];
    }
  }
#endif
  for (; i < n; ++i) d[i] = table[s[Step * i] << 8 | d[i]];
}

// d = table[s], s read forwards or backwards; eight source pixels are
// read at once.
template <int Step>
KORVANTIS_SCALAR void MapRun(uint8_t* __restrict d, const uint8_t* __restrict s, int n,
                             const uint8_t* __restrict table) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t eight = EightSource<Step>(s + Step * i);
    for (int k = 0; k < 8; ++k) d[i + k] = table[(eight >> (8 * k)) & 0xFF];
  }
  for (; i < n; ++i) d[i] = table[s[Step * i]];
}

// d = table[d].
KORVANTIS_SCALAR void MapInPlace(uint8_t* __restrict d, int n, const uint8_t* __restrict table) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t eight = EightSource<1>(d + i);
    for (int k = 0; k < 8; ++k) d[i + k] = table[(eight >> (8 * k)) & 0xFF];
  }
  for (; i < n; ++i) d[i] = table[d[i]];
}

// The masked copy of unmirrored pieces, the game's most frequent blit.
// Built a second time for processors with AVX2, whose 32-byte moves copy a
// sprite's run in half as many moves; which one runs is decided once.
void CopyPiecesBaseline(const Window& w, const Surface& src, const OpaqueRuns& runs) {
  ForEachPiece<false>(w, src, runs, [](uint8_t* d, const uint8_t* s, int n) { CopyForwards(d, s, n); });
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define KORVANTIS_AVX2 [[gnu::target("avx2")]]

KORVANTIS_AVX2 inline void Move32(uint8_t* d, const uint8_t* s) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
}

// The same blocks as CopyForwards, those of 32 bytes and more in 32-byte
// moves.
KORVANTIS_AVX2 inline void CopyForwardsAvx2(uint8_t* __restrict d, const uint8_t* __restrict s, int n) {
  if (n > 64) {
    if (n > 128) {
      std::memcpy(d, s, static_cast<size_t>(n));
    } else {
      Move32(d, s);
      Move32(d + 32, s + 32);
      Move32(d + n - 64, s + n - 64);
      Move32(d + n - 32, s + n - 32);
    }
  } else if (n > 32) {
    Move32(d, s);
    Move32(d + n - 32, s + n - 32);
  } else {
    CopyForwards(d, s, n);
  }
}

// ForEachPiece's walk of a whole-width window, its pieces copied by
// CopyForwardsAvx2; a cut window is left to the common walk.
KORVANTIS_AVX2 void CopyPiecesAvx2(const Window& w, const Surface& src, const OpaqueRuns& runs) {
  if (w.readLeft != 0 || w.width != src.width) {
    CopyPiecesBaseline(w, src, runs);
    return;
  }
  const PixelRun* const all = runs.runs.data();
  const uint32_t* const rowFirst = runs.rowFirst.data();
  const ptrdiff_t sourcePitch = src.pitch;
  const ptrdiff_t dstPitch = w.dstPitch;
  const uint8_t* sourceRow = src.pixels.data() + static_cast<ptrdiff_t>(w.srcTop) * sourcePitch;
  uint8_t* d = w.dst;
  const int last = w.srcTop + w.height;
  for (int y = w.srcTop; y < last; ++y, sourceRow += sourcePitch, d += dstPitch) {
    const PixelRun* const end = all + rowFirst[y + 1];
    for (const PixelRun* run = all + rowFirst[y]; run != end; ++run) {
      CopyForwardsAvx2(d + run->begin, sourceRow + run->begin, run->end - run->begin);
    }
  }
}

// Asked of the processor once, before the first blit.
const bool kHasAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();

void CopyPieces(const Window& w, const Surface& src, const OpaqueRuns& runs) {
  if (kHasAvx2) {
    CopyPiecesAvx2(w, src, runs);
  } else {
    CopyPiecesBaseline(w, src, runs);
  }
}
#else
void CopyPieces(const Window& w, const Surface& src, const OpaqueRuns& runs) { CopyPiecesBaseline(w, src, runs); }
#endif

}  // namespace

// The loops run over the clipped destination rectangle row by row. The
// order within a row does not matter to any mode: only the ripple reads the
// screen it writes, and it reads each row as it was before the row was
// touched. A keyed picture is drawn by its opaque runs, so its transparent
// pixels cost nothing.

int Graphics::BltMasked(const Rect& dst, const Surface* src, const Rect& srcRect, uint8_t key, int32_t mirror) {
  Window w;
  int result = Prepare(backBuffer.get(), dst, src, srcRect, mirror, Frame::Common, w);
  if (result != kDraw) return result;
  if (key == 0) {
    for (int y = 0; y < w.height; ++y) {
      if (mirror) {
        CopyBackwards(DestinationRow(w, y), SourceStart(w, y, mirror), w.width);
      } else {
        std::memcpy(DestinationRow(w, y), SourceStart(w, y, mirror), static_cast<size_t>(w.width));
      }
    }
    return 1;
  }
  const OpaqueRuns* runs = src->RunsFor(key);
  if (!runs) return 1;
  if (mirror) {
    ForEachPiece<true>(w, *src, *runs, [](uint8_t* d, const uint8_t* s, int n) { CopyBackwards(d, s, n); });
  } else {
    CopyPieces(w, *src, *runs);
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
    for (int y = 0; y < w.height; ++y) {
      if (mirror) {
        BlendRun<-1>(DestinationRow(w, y), SourceStart(w, y, mirror), w.width, table);
      } else {
        BlendRun<1>(DestinationRow(w, y), SourceStart(w, y, mirror), w.width, table);
      }
    }
    return 1;
  }
  const OpaqueRuns* runs = src->RunsFor(key);
  if (!runs) return 1;
  if (mirror) {
    ForEachPiece<true>(w, *src, *runs, [table](uint8_t* d, const uint8_t* s, int n) { BlendRun<-1>(d, s, n, table); });
  } else {
    ForEachPiece<false>(w, *src, *runs, [table](uint8_t* d, const uint8_t* s, int n) { BlendRun<1>(d, s, n, table); });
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
  if (key == 0) {
    for (int y = 0; y < w.height; ++y) {
      if (mirror) {
        MapRun<-1>(DestinationRow(w, y), SourceStart(w, y, mirror), w.width, lit);
      } else {
        MapRun<1>(DestinationRow(w, y), SourceStart(w, y, mirror), w.width, lit);
      }
    }
    return 1;
  }
  const OpaqueRuns* runs = src->RunsFor(key);
  if (!runs) return 1;
  if (mirror) {
    ForEachPiece<true>(w, *src, *runs, [&lit](uint8_t* d, const uint8_t* s, int n) { MapRun<-1>(d, s, n, lit); });
  } else {
    ForEachPiece<false>(w, *src, *runs, [&lit](uint8_t* d, const uint8_t* s, int n) { MapRun<1>(d, s, n, lit); });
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
  const OpaqueRuns* runs = src->RunsFor(key);
  if (!runs) return 1;
  auto fill = [colour](uint8_t* d, const uint8_t*, int n) { std::memset(d, colour, static_cast<size_t>(n)); };
  if (mirror) {
    ForEachPiece<true>(w, *src, *runs, fill);
  } else {
    ForEachPiece<false>(w, *src, *runs, fill);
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
  // The key is tested even when it is 0.
  const OpaqueRuns* runs = src->RunsFor(key);
  if (!runs) return 1;
  auto darken = [&shade](uint8_t* d, const uint8_t*, int n) { MapInPlace(d, n, shade); };
  const int lastRow = w.srcTop + w.srcHeight - 1;
  if (mirror) {
    ForEachPiece<true>(w, *src, *runs, lastRow, -3, rows, darken);
  } else {
    ForEachPiece<false>(w, *src, *runs, lastRow, -3, rows, darken);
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
  if (key == 0) {
    for (int y = 0; y < w.height; ++y) {
      uint8_t* d = DestinationRow(w, y);
      std::memmove(d, d - 3, static_cast<size_t>(w.width));
    }
    return 1;
  }
  const OpaqueRuns* runs = src->RunsFor(key);
  if (!runs) return 1;
  // One row at a time, each kept as it was (from 3 pixels left of the
  // window on) before any of it changes.
  uint8_t before[kScreenWidth + 3];
  for (int y = 0; y < w.height; ++y) {
    uint8_t* row = DestinationRow(w, y);
    std::memcpy(before, row - 3, static_cast<size_t>(w.width) + 3);
    Window one = w;
    one.dst = row;
    auto shift = [row, &before](uint8_t* d, const uint8_t*, int n) {
      std::memcpy(d, before + (d - row), static_cast<size_t>(n));
    };
    if (mirror) {
      ForEachPiece<true>(one, *src, *runs, w.srcTop + y, 1, 1, shift);
    } else {
      ForEachPiece<false>(one, *src, *runs, w.srcTop + y, 1, 1, shift);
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
