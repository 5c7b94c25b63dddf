// The 23 stages: each a 640x480 picture (ground line at row 450) in the 94
// stage colours, a backdrop in the system colours, a preview for the select
// screen; and the animated parts of stages 1, 10, 12 and 16.
#include <cmath>
#include <string>
#include <vector>

#include "datakit/pattern_writer.h"
#include "korvantis_data/art.h"
#include "korvantis_data/parts.h"

namespace datagen {
namespace {

using namespace datakit;

constexpr int kStages = 23;
constexpr int kGroundRow = 450;

// Stage colours, file values 0..93 (palette 1..94 in a fight).
namespace st {
constexpr uint8_t kSky = 0;      // 0..23 top to horizon
constexpr uint8_t kFar = 24;     // 24..39
constexpr uint8_t kMid = 40;     // 40..55
constexpr uint8_t kGround = 56;  // 56..71
constexpr uint8_t kAccent = 72;  // 72..83
constexpr uint8_t kBlack = 84;
constexpr uint8_t kWhite = 85;
constexpr uint8_t kYellow = 86;
constexpr uint8_t kGrey = 87;  // 87..93
constexpr int kCount = 94;
static_assert(kGrey + 7 == kCount, "the greys are the last colours");
}  // namespace st

double StageHue(int stage) { return stage * 360.0 / kStages; }

ColourTable StageColours(int stage) {
  double hue = StageHue(stage);
  ColourTable t;
  RampAppend(t, Hsv(hue + 200, 0.7, 0.25), Hsv(hue + 190, 0.35, 0.95), 24);
  RampAppend(t, Hsv(hue + 230, 0.45, 0.3), Hsv(hue + 230, 0.3, 0.7), 16);
  RampAppend(t, Hsv(hue, 0.5, 0.2), Hsv(hue, 0.4, 0.75), 16);
  RampAppend(t, Hsv(hue + 30, 0.5, 0.25), Hsv(hue + 40, 0.35, 0.7), 16);
  RampAppend(t, Hsv(hue + 150, 0.8, 0.4), Hsv(hue + 150, 0.5, 1.0), 12);
  t.push_back({12, 12, 16});
  t.push_back({255, 255, 255});
  t.push_back({255, 230, 60});
  RampAppend(t, {50, 50, 56}, {210, 210, 216}, 7);
  return t;
}

Image StagePicture(int stage) {
  Image p(640, 480, st::kSky);
  std::vector<uint8_t> sky;
  for (int i = 0; i < 24; ++i) sky.push_back(static_cast<uint8_t>(st::kSky + i));
  Bands(p, {0, 0, 640, 330}, sky);
  // Far hills, their outline set by the stage number.
  for (int x = 0; x < 640; ++x) {
    double h = 70 + 35 * std::sin(x / 53.0 + stage) + 20 * std::sin(x / 17.0 + 2 * stage);
    int top = 330 - static_cast<int>(h);
    for (int y = top; y < kGroundRow; ++y) {
      p.Set(x, y, static_cast<uint8_t>(st::kFar + std::min(15, (y - top) / 8)));
    }
  }
  // Houses along the middle, with windows.
  for (int i = 0; i < 12; ++i) {
    int w = 30 + (i * 7 + stage * 3) % 25;
    int h = 40 + (i * 13 + stage * 5) % 60;
    int x = i * 54 + (stage * 11) % 20;
    Rect house{x, kGroundRow - h, w, h};
    RectFill(p, house, static_cast<uint8_t>(st::kMid + 4 + (i % 6)));
    RectFrame(p, house, static_cast<uint8_t>(st::kMid + 1));
    for (int wy = house.y + 6; wy < kGroundRow - 10; wy += 14) {
      for (int wx = house.x + 5; wx < house.x + w - 6; wx += 10) RectFill(p, {wx, wy, 4, 6}, st::kAccent + 8);
    }
  }
  // The ground with a ruler every 40 pixels, labelled every 80.
  std::vector<uint8_t> ground;
  for (int i = 0; i < 16; ++i) ground.push_back(static_cast<uint8_t>(st::kGround + 15 - i));
  Bands(p, {0, kGroundRow, 640, 30}, ground);
  RectFill(p, {0, kGroundRow, 640, 1}, st::kWhite);
  for (int x = 0; x < 640; x += 40) {
    RectFill(p, {x, kGroundRow, 1, x % 80 == 0 ? 8 : 4}, st::kWhite);
    if (x % 80 == 0) Label(p, {x + 2, kGroundRow + 10, 30, 8}, std::to_string(x), st::kYellow, -1, 1, TextAlign::Left);
  }
  Label(p, {160, 250, 320, 36}, "STAGE " + Digits2(stage), st::kWhite, -1, 4);
  Label(p, {160, 290, 320, 10}, "system\\bg\\bg" + Digits2(stage) + ".dat", st::kGrey + 5, -1, 1);
  return p;
}

Image BackdropPicture(int stage) {
  // Diagonal stripes, shifted per stage, behind a label.
  Image p(640, 480, sys::kPurple + 1);
  for (int y = 0; y < 480; ++y) {
    for (int x = -64 + (y + 8 * stage) % 64; x < 640; x += 64) p.SpanFill(x, x + 32, y, sys::kPurple + 3);
  }
  Label(p, {160, 240, 320, 40}, "BACKDROP " + Digits2(stage), sys::kWhite, -1, 3);
  return p;
}

// One animated stage: its pictures (each file with the stage's colour table,
// which the game skips) and the pattern file of its sprites.
struct Animation {
  int stage = 0;
  std::vector<Image> pictures;
  std::vector<PatternData> patterns;
};

PatternFrameData SpriteFrame(int duration, int picture, const Image& image, int anchorX, int anchorY) {
  PatternFrameData f = PatternFrame(duration, picture);
  f.width = image.width();
  f.height = image.height();
  f.anchorX = anchorX;
  f.anchorY = anchorY;
  return f;
}

// A sprite sits at stage point (x, y) (picture coordinates of the stage, y
// from its top): the sprites start at x 0 and the stage's top edge, so their
// anchors are the negated point.
void Place(PatternFrameData& f, int x, int y) {
  f.anchorX = -x;
  f.anchorY = -y;
}

Animation StageOne() {
  // Behind the characters: a turning wheel (pattern 0, pictures 0..28) and a
  // waving flag (pattern 1, pictures 29..57).
  Animation a;
  a.stage = 1;
  PatternData wheel, flag;
  wheel.id = 0;
  flag.id = 1;
  for (int i = 0; i < 29; ++i) {
    Image p(48, 48, st::kBlack);
    double turn = i * 2 * 3.14159265358979323846 / 29;
    for (int spoke = 0; spoke < 4; ++spoke) {
      double s = turn + spoke * 3.14159265358979323846 / 2;
      ThickLine(p, 24, 24, 24 + 20 * std::cos(s), 24 + 20 * std::sin(s), 1, st::kAccent + 6);
    }
    CircleFrame(p, 24, 24, 21, st::kAccent + 9);
    p.Set(0, 0, st::kBlack);
    PatternFrameData f = SpriteFrame(2, static_cast<int>(a.pictures.size()), p, 0, 0);
    Place(f, 96, 300);
    wheel.frames.push_back(f);
    a.pictures.push_back(p);
  }
  for (int i = 0; i < 29; ++i) {
    Image p(64, 40, st::kBlack);
    RectFill(p, {2, 0, 2, 40}, st::kGrey + 5);
    for (int x = 4; x < 60; ++x) {
      int wave = static_cast<int>(std::lround(4 * std::sin(x / 8.0 + i * 0.45)));
      RectFill(p, {x, 3 + wave, 1, 16}, static_cast<uint8_t>(st::kAccent + 3 + (x / 14) % 4));
    }
    PatternFrameData f = SpriteFrame(2, static_cast<int>(a.pictures.size()), p, 0, 0);
    Place(f, 470, 330);
    flag.frames.push_back(f);
    a.pictures.push_back(p);
  }
  a.patterns = {wheel, flag};
  return a;
}

Animation StageTen() {
  // In front of the characters: five frames of rain across the foreground.
  Animation a;
  a.stage = 10;
  PatternData rain;
  for (int i = 0; i < 5; ++i) {
    Image p(640, 80, st::kBlack);
    for (int k = 0; k < 90; ++k) {
      int x = (k * 71 + i * 13) % 640;
      int y = (k * 37 + i * 16) % 72;
      LineDraw(p, x, y, x - 3, y + 7, st::kAccent + 10);
    }
    p.Set(0, 0, st::kBlack);
    PatternFrameData f = SpriteFrame(3, i, p, 0, 0);
    Place(f, 0, 380);
    rain.frames.push_back(f);
    a.pictures.push_back(p);
  }
  a.patterns = {rain};
  return a;
}

// A band of puffs as wide as the picture, for the scrolling layers.
Image Clouds(int width, int height, int seed, uint8_t colour) {
  Image p(width, height, st::kBlack);
  for (int k = 0; k < width / 40; ++k) {
    int x = (k * 41 + seed * 17) % width;
    int y = height / 2 + static_cast<int>((k * 13 + seed) % (height / 3 + 1)) - height / 6;
    CircleFill(p, x, y, height / 4 + (k + seed) % 5, colour);
  }
  Label(p, {0, 0, width, 10}, "layer " + std::to_string(seed), st::kWhite, -1, 1, TextAlign::Left);
  p.Set(0, 0, st::kBlack);
  return p;
}

Animation StageTwelve() {
  // Two endless layers 640 wide: fog in front (pattern 0), clouds behind
  // (pattern 1).
  Animation a;
  a.stage = 12;
  a.pictures = {Clouds(640, 48, 0, st::kAccent + 9), Clouds(640, 80, 1, st::kAccent + 5)};
  PatternData front, back;
  PatternFrameData f = SpriteFrame(60, 0, a.pictures[0], 0, 0);
  Place(f, 0, 410);
  front.frames.push_back(f);
  f = SpriteFrame(60, 1, a.pictures[1], 0, 0);
  Place(f, 0, 40);
  back.frames.push_back(f);
  a.patterns = {front, back};
  return a;
}

Animation StageSixteen() {
  // Four layers as wide as the distances at which they wrap (850, 806, 789)
  // and the last, which runs to 947 once.
  Animation a;
  a.stage = 16;
  const int widths[] = {850, 806, 789, 947};
  const int rows[] = {30, 110, 390, 425};
  for (int i = 0; i < 4; ++i) {
    a.pictures.push_back(Clouds(widths[i], i < 2 ? 60 : 40, i + 2, static_cast<uint8_t>(st::kAccent + 4 + 2 * i)));
    PatternData layer;
    PatternFrameData f = SpriteFrame(60, i, a.pictures.back(), 0, 0);
    Place(f, 0, rows[i]);
    layer.frames.push_back(f);
    a.patterns.push_back(layer);
  }
  return a;
}

void AnimationWrite(DataWriter& out, const Animation& a) {
  std::string folder = "system\\bg\\bg" + Digits2(a.stage) + "\\";
  ColourTable colours = StageColours(a.stage);
  for (size_t i = 0; i < a.pictures.size(); ++i) {
    out.Picture(folder + Digits3(static_cast<int>(i)) + ".dat", colours, a.pictures[i], 0);
  }
  out.File(folder + "bg" + Digits2(a.stage) + ".pat", PatternFileBytes(a.patterns));
}

// The select screen's previews: all.dat (23 strips of 296x69 at (1, 69n), 16
// colours at palette 175) and NN.dat (one strip at (1, 0), 64 colours at
// palette 191).
void PreviewsWrite(DataWriter& out) {
  ColourTable strip;
  strip.push_back({255, 0, 255});
  strip.push_back({10, 10, 20});
  strip.push_back({255, 255, 255});
  strip.push_back({255, 230, 60});
  RampAppend(strip, {30, 40, 90}, {150, 190, 255}, 6);
  RampAppend(strip, {50, 40, 20}, {180, 150, 100}, 6);
  Image all(297, 69 * kStages, 0);
  for (int n = 0; n < kStages; ++n) {
    Rect r{1, 69 * n, 296, 69};
    Bands(all, {r.x, r.y, r.width, 50}, {4, 5, 6, 7, 8, 9});
    Bands(all, {r.x, r.y + 50, r.width, 19}, {12, 13, 14, 15});
    RectFrame(all, r, 2);
    Label(all, {r.x + 4, r.y + 8, 288, 30}, "STAGE " + Digits2(n), 2, -1, 3);
  }
  all.Set(0, 0, 0);
  out.Picture("system\\stage\\all.dat", strip, all, 0);
  for (int n = 0; n < kStages; ++n) {
    ColourTable colours;
    colours.push_back({255, 0, 255});
    colours.push_back({10, 10, 20});
    colours.push_back({255, 255, 255});
    colours.push_back({255, 230, 60});
    double hue = StageHue(n);
    RampAppend(colours, Hsv(hue + 200, 0.7, 0.3), Hsv(hue + 190, 0.35, 0.95), 30);
    RampAppend(colours, Hsv(hue + 30, 0.5, 0.25), Hsv(hue + 40, 0.35, 0.7), 30);
    Image p(297, 69, 0);
    std::vector<uint8_t> sky, ground;
    for (int i = 0; i < 30; ++i) sky.push_back(static_cast<uint8_t>(4 + i));
    for (int i = 0; i < 30; ++i) ground.push_back(static_cast<uint8_t>(34 + 29 - i));
    Bands(p, {1, 0, 296, 50}, sky);
    Bands(p, {1, 50, 296, 19}, ground);
    RectFrame(p, {1, 0, 296, 69}, 3);
    Label(p, {5, 6, 288, 36}, "STAGE " + Digits2(n), 2, -1, 4);
    Label(p, {5, 50, 288, 16}, "preview", 1, -1, 1);
    p.Set(0, 0, 0);
    out.Picture("system\\stage\\" + Digits2(n) + ".dat", colours, p, 0);
  }
}

}  // namespace

void StagesWrite(DataWriter& out) {
  for (int stage = 0; stage < kStages; ++stage) {
    out.Picture("system\\bg\\bg" + Digits2(stage) + ".dat", StageColours(stage), StagePicture(stage), 0);
    out.Picture("system\\bg\\bg" + Digits2(stage) + "b.dat", SystemColours(), BackdropPicture(stage), 0);
  }
  AnimationWrite(out, StageOne());
  AnimationWrite(out, StageTen());
  AnimationWrite(out, StageTwelve());
  AnimationWrite(out, StageSixteen());
  PreviewsWrite(out);
}

}  // namespace datagen
