// Reads a screenshot in the X window dump format (what `xwd -root` writes)
// and prints what a test needs to judge it: the picture's size, how many
// pixels are not black, and the colour at each point asked for.
//
//   korvantis-screen-probe FILE [X Y]...
//   size W H
//   nonblack N
//   X Y R G B        (one line per point; "X Y -" outside the picture)
//
// With "text" it judges the first line of text inside a message box of the
// screenshot (the rectangle X Y W H) against the same text drawn by the X
// server of $DISPLAY with the fonts such a box draws it with: SDL's boxes
// ask the X library for a font set of the pattern below, which takes, for
// each character set of a UTF-8 locale, the first font the server lists.
// The reference is drawn from those fonts directly, one character set run
// at a time, so it shows the font's own glyphs even where the box would
// not. Exits 0 when the box shows exactly those pixels, 3 when it does not,
// 4 when the server has no fonts to draw the text.
//
//   korvantis-screen-probe FILE text X Y W H TEXT
//   box background R G B
//   fonts LATIN JAPANESE
//   drawn W H
//   reference W H
//   differing N
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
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

// ---------------------------------------------------------------------------
// Text in a message box.

// The font set SDL's X11 message boxes draw with.
constexpr char kBoxFontPattern[] = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";
// Rows without ink that end the first line of text (the gap to the button).
constexpr int kLineGap = 3;

struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> ink;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y) * width + x] != 0;
  }
};

// The mask cut down to the bounding box of its ink (empty without ink).
Mask Crop(const Mask& m) {
  int left = m.width, right = -1, top = m.height, bottom = -1;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      if (!m.At(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  Mask out;
  if (right < 0) return out;
  out.width = right - left + 1;
  out.height = bottom - top + 1;
  out.ink.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.ink[static_cast<size_t>(y) * out.width + x] = m.At(left + x, top + y);
  }
  return out;
}

// The ink of the box's first line of text: every pixel of another colour
// than the box's background (its most common colour), from the first such
// row down to the first gap.
Mask BoxFirstLine(const Dump& d, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, uint32_t& background) {
  std::unordered_map<uint32_t, uint32_t> counts;
  for (uint32_t y = y0; y < y0 + h; ++y) {
    for (uint32_t x = x0; x < x0 + w; ++x) ++counts[Pixel(d, x, y)];
  }
  background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                 return a.second < b.second;
               })->first;
  Mask box;
  box.width = static_cast<int>(w);
  box.height = static_cast<int>(h);
  box.ink.assign(static_cast<size_t>(w) * h, 0);
  int first = -1, gap = 0;
  for (uint32_t y = 0; y < h; ++y) {
    bool any = false;
    for (uint32_t x = 0; x < w; ++x) {
      const bool ink = Pixel(d, x0 + x, y0 + y) != background;
      any = any || ink;
      if (first >= 0 || ink) box.ink[static_cast<size_t>(y) * w + x] = ink;
    }
    if (any && first < 0) first = static_cast<int>(y);
    if (first < 0) continue;
    gap = any ? 0 : gap + 1;
    if (gap == kLineGap) {
      box.height = static_cast<int>(y) + 1;
      box.ink.resize(static_cast<size_t>(w) * box.height);
      break;
    }
  }
  return Crop(box);
}

// A run of characters of one character set: Latin bytes, or JIS X 0208
// codes (the two bytes of EUC-JP without their high bits).
struct Run {
  bool japanese = false;
  std::string latin;
  std::vector<XChar2b> jis;
};

bool SplitRuns(const std::string& text, std::vector<Run>& runs, std::string& error) {
  iconv_t toEuc = iconv_open("EUC-JP", "UTF-8");
  if (toEuc == reinterpret_cast<iconv_t>(-1)) {
    error = "no UTF-8 to EUC-JP converter";
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < text.size() && ok;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const bool japanese = lead >= 0x80;
    if (runs.empty() || runs.back().japanese != japanese) runs.push_back(Run{japanese, {}, {}});
    if (!japanese) {
      runs.back().latin += text[i];
      i += 1;
      continue;
    }
    std::string in = text.substr(i, length);
    char out[8];
    char* inPtr = in.data();
    char* outPtr = out;
    size_t inLeft = in.size(), outLeft = sizeof out;
    iconv(toEuc, nullptr, nullptr, nullptr, nullptr);
    const size_t converted = iconv(toEuc, &inPtr, &inLeft, &outPtr, &outLeft);
    const size_t made = sizeof out - outLeft;
    const auto b1 = static_cast<unsigned char>(out[0]), b2 = static_cast<unsigned char>(out[1]);
    if (converted == static_cast<size_t>(-1) || inLeft != 0 || made != 2 || b1 < 0xA1 || b2 < 0xA1) {
      error = "\"" + in + "\" is not a JIS X 0208 character";
      ok = false;
    } else {
      runs.back().jis.push_back(XChar2b{static_cast<unsigned char>(b1 & 0x7F), static_cast<unsigned char>(b2 & 0x7F)});
    }
    i += length;
  }
  iconv_close(toEuc);
  return ok;
}

bool HasGlyph(const XFontStruct& f, unsigned byte1, unsigned byte2) {
  if (byte1 < f.min_byte1 || byte1 > f.max_byte1 || byte2 < f.min_char_or_byte2 || byte2 > f.max_char_or_byte2) {
    return false;
  }
  if (!f.per_char) return true;  // every glyph has the font's bounds
  const unsigned columns = f.max_char_or_byte2 - f.min_char_or_byte2 + 1;
  const XCharStruct& c = f.per_char[(byte1 - f.min_byte1) * columns + (byte2 - f.min_char_or_byte2)];
  return c.width != 0 || c.lbearing != 0 || c.rbearing != 0 || c.ascent != 0 || c.descent != 0;
}

bool EndsWith(std::string name, const char* suffix) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t n = std::strlen(suffix);
  return name.size() >= n && name.compare(name.size() - n, n, suffix) == 0;
}

// The names of the fonts the box's font set takes for Latin letters and for
// JIS X 0208 (empty where the server has none).
void BoxFonts(Display* display, std::string& latin, std::string& japanese) {
  char** missing = nullptr;
  int missingCount = 0;
  char* fallback = nullptr;
  XFontSet set = XCreateFontSet(display, kBoxFontPattern, &missing, &missingCount, &fallback);
  if (missing) XFreeStringList(missing);
  if (!set) return;
  XFontStruct** fonts = nullptr;
  char** names = nullptr;
  const int count = XFontsOfFontSet(set, &fonts, &names);
  for (int i = 0; i < count; ++i) {
    if (latin.empty() && EndsWith(names[i], "-iso8859-1")) latin = names[i];
    if (japanese.empty() && EndsWith(names[i], "-jisx0208.1983-0")) japanese = names[i];
  }
  XFreeFontSet(display, set);
}

// The text drawn from the runs' fonts, one run after the other on one
// baseline, as the X library draws a font set's string.
bool Reference(const std::string& text, Mask& out, std::string& fontNames, std::string& error) {
  std::vector<Run> runs;
  if (!SplitRuns(text, runs, error)) return false;
  // The game's boxes are drawn in C.UTF-8 when the environment names no
  // UTF-8 locale; every UTF-8 locale takes the same character sets.
  if (!std::setlocale(LC_ALL, "C.UTF-8") || !XSupportsLocale()) {
    error = "the X library does not support C.UTF-8";
    return false;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    error = "no X display";
    return false;
  }
  std::string latinName, japaneseName;
  BoxFonts(display, latinName, japaneseName);
  fontNames = (latinName.empty() ? "-" : latinName) + " " + (japaneseName.empty() ? "-" : japaneseName);
  XFontStruct* latin = latinName.empty() ? nullptr : XLoadQueryFont(display, latinName.c_str());
  XFontStruct* japanese = japaneseName.empty() ? nullptr : XLoadQueryFont(display, japaneseName.c_str());
  bool ok = latin && japanese;
  if (!ok) error = "the X server has no Latin or no JIS X 0208 font of the box's size";
  for (const Run& run : runs) {
    for (size_t i = 0; ok && i < (run.japanese ? run.jis.size() : run.latin.size()); ++i) {
      const bool has = run.japanese ? HasGlyph(*japanese, run.jis[i].byte1, run.jis[i].byte2)
                                    : HasGlyph(*latin, 0, static_cast<unsigned char>(run.latin[i]));
      if (!has) {
        error = "a character of the text has no glyph in its font";
        ok = false;
      }
    }
  }
  if (ok) {
    int width = 0;
    for (const Run& run : runs) {
      width += run.japanese ? XTextWidth16(japanese, run.jis.data(), static_cast<int>(run.jis.size()))
                            : XTextWidth(latin, run.latin.data(), static_cast<int>(run.latin.size()));
    }
    const int ascent = std::max(latin->ascent, japanese->ascent);
    const int descent = std::max(latin->descent, japanese->descent);
    const int margin = 16;
    const int screen = DefaultScreen(display);
    const unsigned pw = static_cast<unsigned>(width + 2 * margin),
                   ph = static_cast<unsigned>(ascent + descent + 2 * margin);
    Pixmap pixmap = XCreatePixmap(display, RootWindow(display, screen), pw, ph, DefaultDepth(display, screen));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XSetForeground(display, gc, BlackPixel(display, screen));
    XFillRectangle(display, pixmap, gc, 0, 0, pw, ph);
    XSetForeground(display, gc, WhitePixel(display, screen));
    int x = margin;
    for (const Run& run : runs) {
      if (run.japanese) {
        XSetFont(display, gc, japanese->fid);
        XDrawString16(display, pixmap, gc, x, margin + ascent, run.jis.data(), static_cast<int>(run.jis.size()));
        x += XTextWidth16(japanese, run.jis.data(), static_cast<int>(run.jis.size()));
      } else {
        XSetFont(display, gc, latin->fid);
        XDrawString(display, pixmap, gc, x, margin + ascent, run.latin.data(), static_cast<int>(run.latin.size()));
        x += XTextWidth(latin, run.latin.data(), static_cast<int>(run.latin.size()));
      }
    }
    XImage* image = XGetImage(display, pixmap, 0, 0, pw, ph, AllPlanes, ZPixmap);
    if (image) {
      Mask drawn;
      drawn.width = static_cast<int>(pw);
      drawn.height = static_cast<int>(ph);
      drawn.ink.assign(static_cast<size_t>(pw) * ph, 0);
      for (int y = 0; y < drawn.height; ++y) {
        for (int xx = 0; xx < drawn.width; ++xx) {
          drawn.ink[static_cast<size_t>(y) * drawn.width + xx] = XGetPixel(image, xx, y) != BlackPixel(display, screen);
        }
      }
      XDestroyImage(image);
      out = Crop(drawn);
    } else {
      error = "the reference could not be read back";
      ok = false;
    }
    XFreeGC(display, gc);
    XFreePixmap(display, pixmap);
  }
  if (latin) XFreeFont(display, latin);
  if (japanese) XFreeFont(display, japanese);
  XCloseDisplay(display);
  return ok;
}

int TextMode(const Dump& d, char** argv) {
  const long x = std::strtol(argv[0], nullptr, 10), y = std::strtol(argv[1], nullptr, 10);
  const long w = std::strtol(argv[2], nullptr, 10), h = std::strtol(argv[3], nullptr, 10);
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > static_cast<long>(d.width) || y + h > static_cast<long>(d.height)) {
    std::fprintf(stderr, "the box %ld %ld %ld %ld is not inside the picture\n", x, y, w, h);
    return 2;
  }
  uint32_t background = 0;
  const Mask box = BoxFirstLine(d, static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(w),
                                static_cast<uint32_t>(h), background);
  std::printf("box background %d %d %d\n", Channel(background, d.masks[0]), Channel(background, d.masks[1]),
              Channel(background, d.masks[2]));
  Mask reference;
  std::string fonts, error;
  const bool drawable = Reference(argv[4], reference, fonts, error);
  std::printf("fonts %s\n", fonts.c_str());
  std::printf("drawn %d %d\n", box.width, box.height);
  if (!drawable) {
    std::printf("no reference: %s\n", error.c_str());
    return 4;
  }
  std::printf("reference %d %d\n", reference.width, reference.height);
  long differing = 0;
  for (int yy = 0; yy < std::max(box.height, reference.height); ++yy) {
    for (int xx = 0; xx < std::max(box.width, reference.width); ++xx)
      differing += box.At(xx, yy) != reference.At(xx, yy);
  }
  std::printf("differing %ld\n", differing);
  return differing == 0 && box.width > 0 ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  const bool text = argc == 8 && std::strcmp(argv[2], "text") == 0;
  if (!text && (argc < 2 || argc % 2 != 0)) {
    std::fprintf(stderr, "usage: korvantis-screen-probe FILE [X Y]...\n");
    std::fprintf(stderr, "       korvantis-screen-probe FILE text X Y W H TEXT\n");
    return 2;
  }
  Dump d;
  if (!Read(argv[1], d)) {
    std::fprintf(stderr, "%s: not a window dump this probe reads\n", argv[1]);
    return 1;
  }
  if (text) return TextMode(d, argv + 3);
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
