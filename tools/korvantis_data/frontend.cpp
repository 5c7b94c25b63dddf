// The front end's pictures. Every rectangle a scene cuts out of a picture (a
// menu item, a highlighted label, a digit, a name plate, a panel) holds a
// readable label at exactly that place, so each screen can be checked by
// eye; the colours of each picture are the number the scene loads.
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "korvantis_data/art.h"
#include "korvantis_data/parts.h"
#include "korvantis_data/roster.h"

namespace datagen {
namespace {

using namespace datakit;

// The colours of a menu picture, by slot; a table of count colours whose
// slots past the named ones are a long ramp for backgrounds.
namespace mi {
constexpr uint8_t kKey = 0;
constexpr uint8_t kBlack = 1;
constexpr uint8_t kWhite = 2;
constexpr uint8_t kYellow = 3;
constexpr uint8_t kGrey = 4;   // 4..11
constexpr uint8_t kHueA = 12;  // 12..19
constexpr uint8_t kHueB = 20;  // 20..27
constexpr uint8_t kRamp = 28;  // 28.. the background ramp
}  // namespace mi

ColourTable MenuColours(int count, double hueA, double hueB) {
  ColourTable t;
  t.push_back({255, 0, 255});
  t.push_back({10, 10, 18});
  t.push_back({255, 255, 255});
  t.push_back({255, 230, 60});
  RampAppend(t, {40, 40, 48}, {220, 220, 228}, 8);
  for (int i = 0; i < 8; ++i) t.push_back(Hsv(hueA, 0.7, 0.25 + 0.1 * i));
  for (int i = 0; i < 8; ++i) t.push_back(Hsv(hueB, 0.7, 0.25 + 0.1 * i));
  int ramp = count - static_cast<int>(t.size());
  if (ramp > 0) RampAppend(t, Hsv(hueA + 20, 0.6, 0.12), Hsv(hueB - 20, 0.4, 0.7), ramp);
  t.resize(static_cast<size_t>(count));
  return t;
}

// Background in the ramp colours: bands top to bottom, at most the number
// the table has past the named slots.
void RampBackground(Image& p, int rampColours, int offset = 0) {
  std::vector<uint8_t> bands;
  for (int i = 0; i < rampColours; ++i) bands.push_back(static_cast<uint8_t>(offset + mi::kRamp + i));
  Bands(p, {0, 0, p.width(), p.height()}, bands);
}

// title.dat: 320x240, 192 colours at palette 1.
void Title(DataWriter& out) {
  Image p(320, 240, mi::kBlack);
  RampBackground(p, 192 - mi::kRamp);
  Grid(p, {0, 0, 320, 240}, 20, mi::kGrey + 2);
  Label(p, {10, 30, 300, 48}, "KORVANTIS", mi::kYellow, -1, 5);
  Label(p, {10, 84, 300, 10}, "placeholder data - programmer art", mi::kWhite, -1, 1);
  Label(p, {100, 140, 210, 60}, "title.dat\n320 x 240", mi::kGrey + 7, -1, 1);
  out.Picture("system\\title.dat", MenuColours(192, 220, 30), p, 0);
}

constexpr const char* kTitleItems[] = {"LADDER", "VS CPU", "VERSUS", "TRAINING", "REPLAY", "OPTIONS", "QUIT"};

// title_ob.dat: the menu block (1, 0, 64, 75), item k at row 11k, and the
// highlighted items (1, 77 + 11k, 64, 9); 48 colours at palette 193.
void TitleOverlay(DataWriter& out) {
  Image p(66, 154, mi::kKey);
  RectFill(p, {1, 0, 64, 75}, mi::kHueA + 1);
  for (int k = 0; k < 7; ++k) {
    Label(p, {1, 11 * k, 64, 9}, kTitleItems[k], mi::kWhite, -1, 1);
    Label(p, {1, 77 + 11 * k, 64, 9}, kTitleItems[k], mi::kBlack, mi::kYellow, 1);
  }
  out.Picture("system\\title_ob.dat", MenuColours(48, 220, 40), p, 0);
}

struct LabelRect {
  Rect rect;
  const char* text;
};

// config_ob.dat (62 colours at palette 193): the heading (0, 0, 320, 25);
// the highlighted label of each item and of each setting's value at its own
// rectangle; the panel (0, 182, 320, 151), drawn at (x, 51), holding the
// plain labels 31 rows lower than their highlighted rectangles' screen
// places (a label at (x, y) is drawn at (x, y + 20)).
void ConfigOverlay(DataWriter& out) {
  const LabelRect items[] = {{{43, 31, 62, 18}, "DRAW ALL"},  {{44, 49, 91, 19}, "DAMAGE"},
                             {{44, 69, 105, 18}, "EFFECTS"},  {{43, 87, 71, 19}, "CPU LEVEL"},
                             {{43, 107, 62, 18}, "ROUNDS"},   {{44, 126, 105, 18}, "GALLERY"},
                             {{44, 144, 120, 18}, "RECORDS"}, {{43, 164, 33, 18}, "BACK"}};
  const LabelRect values[] = {{{161, 32, 18, 15}, "OFF"}, {{196, 32, 17, 15}, "ON"},   {{161, 50, 25, 17}, "LOW"},
                              {{204, 50, 31, 17}, "MID"}, {{252, 50, 33, 17}, "HIGH"}, {{161, 69, 32, 18}, "OFF"},
                              {{204, 69, 32, 17}, "ON"},  {{161, 90, 8, 15}, "1"},     {{187, 90, 10, 15}, "2"},
                              {{214, 90, 11, 15}, "3"},   {{241, 90, 11, 15}, "4"},    {{161, 109, 8, 15}, "1"},
                              {{187, 109, 10, 15}, "2"},  {{214, 109, 11, 15}, "3"}};
  Image p(320, 333, mi::kKey);
  Panel(p, {1, 0, 319, 25}, mi::kHueA + 2, mi::kWhite, "OPTIONS", mi::kYellow);
  Rect panel{0, 182, 320, 151};
  RectFill(p, panel, mi::kHueA);
  RectFrame(p, panel, mi::kHueA + 5);
  for (const LabelRect* set : {items, values}) {
    size_t n = set == items ? std::size(items) : std::size(values);
    for (size_t i = 0; i < n; ++i) {
      const Rect& r = set[i].rect;
      Label(p, r, set[i].text, mi::kBlack, mi::kYellow, 1);
      Label(p, {r.x, r.y + 151, r.width, r.height}, set[i].text, mi::kWhite, -1, 1);
    }
  }
  out.Picture("system\\config_ob.dat", MenuColours(62, 200, 40), p, 0);
}

// score.dat (62 colours at palette 193, but only the first 20 used: the
// record page's portrait takes 214..253): the record panel (0, 0, 287, 151)
// with the five labels whose numbers end at x 165, and the digits
// (13d, 240, 13, 16).
void Score(DataWriter& out) {
  Image p(320, 256, mi::kKey);
  Rect panel{1, 0, 286, 151};
  RectFill(p, panel, mi::kHueA);
  RectFrame(p, panel, mi::kHueA + 6);
  Label(p, {4, 6, 280, 16}, "RECORDS", mi::kYellow, -1, 2);
  const char* rows[] = {"PLAYED", "WINS", "LOSSES", "BEST DAMAGE", "BEST COMBO"};
  for (int i = 0; i < 5; ++i) {
    Label(p, {8, 32 + 20 * i, 100, 16}, rows[i], mi::kWhite, -1, 1, TextAlign::Left);
    RectFill(p, {110, 31 + 20 * i, 58, 18}, mi::kHueA + 2);
  }
  for (int d = 0; d < 10; ++d) {
    GlyphStretch(p, 13 * d + 2, 240 + 1, static_cast<char>('0' + d), 2, 2, mi::kYellow);
  }
  out.Picture("system\\score.dat", MenuColours(62, 120, 40), p, 0);
}

// replay.dat (62 colours at palette 193): page headings (0, 19p, 173, 19),
// the page count part (181, 0, 34, 18), the row labels (0, 179 + 14i, 56,
// 14), the name plates (0, 322 + 14n, 90, 14) by roster index, the three
// action buttons, the overwrite panel with its marker and the cursor rule.
void Replay(DataWriter& out) {
  Image p(320, 920, mi::kKey);
  for (int page = 0; page < 9; ++page) {
    Panel(p, {0, 19 * page, 173, 19}, mi::kHueA + 2, mi::kHueA + 6, "REPLAY PAGE " + std::to_string(page + 1),
          mi::kWhite);
  }
  Panel(p, {181, 0, 34, 18}, mi::kHueA + 1, mi::kHueA + 6, "OF 9", mi::kYellow);
  for (int row = 0; row < 10; ++row) {
    Label(p, {0, 179 + 14 * row, 56, 14}, row == 9 ? "BACK" : "SLOT " + std::to_string(row + 1), mi::kWhite,
          mi::kHueB + 1, 1);
  }
  for (int n = 0; n < 25; ++n) {
    const ClassInfo* c = ClassOfRoster(n);
    Panel(p, {0, 322 + 14 * n, 90, 14}, mi::kHueB + 2, mi::kHueB + 5, c ? Upper(c->dataName) : "?", mi::kWhite);
  }
  const char* actions[] = {"PLAY", "RECORD", "CANCEL"};
  for (int i = 0; i < 3; ++i) {
    Panel(p, {81, 721 + 34 * i, 154, 30}, mi::kHueA + 3, mi::kYellow, actions[i], mi::kWhite);
  }
  Panel(p, {81, 823, 239, 83}, mi::kHueA + 1, mi::kWhite, "", mi::kWhite);
  Label(p, {85, 830, 231, 20}, "OVERWRITE?", mi::kYellow, -1, 2);
  // The marker sits under YES at panel x 72 and under NO at 98.
  Label(p, {81 + 72, 823 + 56, 26, 10}, "YES", mi::kWhite, -1, 1, TextAlign::Left);
  Label(p, {81 + 100, 823 + 56, 26, 10}, "NO", mi::kWhite, -1, 1, TextAlign::Left);
  RectFill(p, {80, 913, 37, 5}, mi::kYellow);
  RectFill(p, {0, 918, 320, 2}, mi::kYellow);
  p.Set(0, 0, mi::kKey);
  out.Picture("system\\replay.dat", MenuColours(62, 260, 160), p, 0);
}

// chr_sel_bg.dat: 320 x 480 (a 320x240 window scrolls from row 95 to 234),
// 48 colours at palette 1.
constexpr int kSelectBackgroundColours = 48;

ColourTable SelectBackgroundColours() { return MenuColours(kSelectBackgroundColours, 250, 190); }

void SelectBackground(DataWriter& out) {
  Image p(320, 480, mi::kBlack);
  RampBackground(p, kSelectBackgroundColours - mi::kRamp);
  Grid(p, {0, 0, 320, 480}, 32, mi::kGrey + 1);
  for (int y = 16; y < 480; y += 64) {
    Label(p, {0, y, 320, 10}, "CHARACTER SELECT  row " + std::to_string(y), mi::kGrey + 5, -1, 1);
  }
  out.Picture("system\\chr_sel_bg.dat", SelectBackgroundColours(), p, 0);
}

// The select grid: roster index, cell x and y (the cursors are drawn at
// (x + 36, y + 20) for player 1 and (x + 38, y + 25) for player 2; the grid
// panel's source (24, 0) lands at screen (77, 40)).
struct Cell {
  int roster;
  int x;
  int y;
};
constexpr Cell kCells[] = {{0, 74, 125},  {1, 154, 44},   {2, 90, 44},   {3, 138, 71},  {4, 106, 125},
                           {5, 58, 98},   {6, 90, 98},    {7, 154, 98},  {8, 58, 44},   {9, 122, 44},
                           {10, 74, 71},  {11, 138, 125}, {12, 89, 152}, {13, 42, 71},  {14, 123, 152},
                           {15, 170, 71}, {18, 122, 98},  {20, 106, 17}, {21, 138, 17}, {23, 74, 17}};
// Name plate row by roster index 0..23 (-1 where none).
constexpr int kNamePlateRow[24] = {1,  7,  9,  13, 4,  2,  0, 3,  11, 10, 8,  5,
                                   20, 12, 19, 14, 18, -1, 6, 21, 16, 17, -1, 15};

// chr_sel_ob.dat: 320 x 1600, 174 colours at palette 1. Its first 48
// entries are those of chr_sel_bg.dat, which the scene loads over them; the
// overlay draws only with entries 48 and up.
void SelectOverlay(DataWriter& out) {
  constexpr uint8_t o = kSelectBackgroundColours;  // the overlay's own slots start here
  auto c = [](uint8_t slot) { return static_cast<uint8_t>(o + slot); };
  Image p(320, 1600, c(mi::kKey));
  // The grid panel (24, 0, 166, 171) with a cell per reachable roster index.
  RectFill(p, {24, 0, 166, 171}, c(mi::kHueA));
  RectFrame(p, {24, 0, 166, 171}, c(mi::kHueA + 6));
  for (const Cell& cell : kCells) {
    Rect r{cell.x - 15, cell.y - 16, 30, 25};
    const ClassInfo* info = ClassOfRoster(cell.roster);
    Panel(p, r, c(mi::kHueA + 3), c(mi::kHueA + 7), "", c(mi::kWhite));
    std::string name = info ? Upper(info->dataName).substr(0, 5) : "?";
    Label(p, {r.x + 1, r.y + 3, 28, 8}, name, c(mi::kWhite), -1, 1);
    Label(p, {r.x + 1, r.y + 13, 28, 8}, std::to_string(cell.roster), c(mi::kYellow), -1, 1);
  }
  // Cursors: player 1 (7, 172, 34, 37), player 2 (42, 172, 41, 36), drawn
  // around the cell.
  RectFrame(p, {8, 175, 32, 27}, c(mi::kYellow), 2);
  Label(p, {7, 202, 34, 7}, "1P", c(mi::kYellow), -1, 1);
  RectFrame(p, {42, 172, 32, 27}, c(mi::kHueB + 7), 2);
  Label(p, {42, 200, 32, 7}, "2P", c(mi::kHueB + 7), -1, 1);
  // The alternate-colour marker (115, 172, 63, 19).
  Panel(p, {115, 172, 63, 19}, c(mi::kHueB + 3), c(mi::kWhite), "ALT COL", c(mi::kWhite));
  // Middle panel (0, 212, 320, 136) and lower panel (0, 348, 320, 95).
  Panel(p, {0, 212, 320, 136}, c(mi::kHueA + 1), c(mi::kHueA + 5), "", c(mi::kWhite));
  Label(p, {4, 216, 312, 10}, "middle panel", c(mi::kGrey + 5), -1, 1);
  Panel(p, {0, 348, 320, 95}, c(mi::kHueB + 1), c(mi::kHueB + 5), "", c(mi::kWhite));
  Label(p, {4, 352, 312, 10}, "lower panel", c(mi::kGrey + 5), -1, 1);
  // Name plates: player 1's at (0, 443 + 34 row), player 2's at (160, ...).
  for (int roster = 0; roster < 24; ++roster) {
    int row = kNamePlateRow[roster];
    const ClassInfo* info = ClassOfRoster(roster);
    if (row < 0 || info == nullptr) continue;
    for (int side = 0; side < 2; ++side) {
      Rect r{160 * side, 443 + 34 * row, 160, 34};
      Panel(p, r, c(side == 0 ? mi::kHueA + 2 : mi::kHueB + 2), c(mi::kWhite), "", c(mi::kWhite));
      Label(p, {r.x + 4, r.y + 4, 152, 20}, Upper(info->dataName), c(mi::kWhite), -1, 2);
      Label(p, {r.x + 4, r.y + 24, 152, 8}, (side == 0 ? "1P  roster " : "2P  roster ") + std::to_string(roster),
            c(mi::kYellow), -1, 1);
    }
  }
  // The locked-stage strip (1, 1531, 296, 69).
  Panel(p, {1, 1531, 296, 69}, c(mi::kGrey + 1), c(mi::kWhite), "", c(mi::kWhite));
  Label(p, {5, 1540, 288, 50}, "LOCKED", c(mi::kGrey + 6), -1, 4);
  p.Set(0, 0, c(mi::kKey));
  ColourTable colours = SelectBackgroundColours();
  for (const Colour& colour : MenuColours(174 - kSelectBackgroundColours, 40, 200)) colours.push_back(colour);
  out.Picture("system\\chr_sel_ob.dat", colours, p, 0);
}

// result.dat (system colours): the continue panel (0, 474, 153, 25) and the
// yes and no labels, highlighted and plain.
void Result(DataWriter& out) {
  Image p(160, 540, sys::kKey);
  Panel(p, {0, 474, 153, 25}, sys::kBlue + 1, sys::kWhite, "CONTINUE?", sys::kYellow);
  Label(p, {0, 499, 51, 21}, "YES", sys::kBlack, sys::kYellow, 2);
  Label(p, {51, 500, 39, 20}, "NO", sys::kBlack, sys::kYellow, 2);
  Label(p, {0, 520, 38, 15}, "YES", sys::kWhite, sys::kBlue + 2, 1);
  Label(p, {38, 520, 30, 16}, "NO", sys::kWhite, sys::kBlue + 2, 1);
  p.Set(0, 0, sys::kKey);
  out.Picture("system\\result.dat", SystemColours(), p, 0);
}

// winner.dat (system colours): tiles of 160x48 in rows 0 and 48, the
// panorama in rows 320..479 (a window of it from x 240 down to 40 is shown).
void Winner(DataWriter& out) {
  Image p(640, 480, sys::kBlack);
  for (int x = 0; x < 640; x += 160) {
    Panel(p, {x, 0, 160, 48}, sys::kPurple + 1, sys::kPurple + 4, "WINNER", sys::kPurple + 6);
    Panel(p, {x, 48, 160, 48}, sys::kGold + 1, sys::kGold + 4, "WINNER", sys::kGold + 6);
  }
  std::vector<uint8_t> sky;
  for (int i = 0; i < 8; ++i) sky.push_back(static_cast<uint8_t>(sys::kSky + i));
  Bands(p, {0, 320, 640, 120}, sky);
  RectFill(p, {0, 440, 640, 40}, sys::kGreen + 2);
  for (int x = 0; x < 640; x += 80) Label(p, {x, 424, 80, 10}, std::to_string(x), sys::kWhite, -1, 1);
  Label(p, {40, 330, 560, 40}, "THE WINNER", sys::kWhite, -1, 4);
  // The tiles are drawn keyed by the top-left pixel: a colour used nowhere
  // else keeps them whole.
  p.Set(0, 0, sys::kKey);
  out.Picture("system\\winner.dat", SystemColours(), p, 0);
}

// stfr.dat: the staff roll, 320 x 2520 (it scrolls to row 2280), 250
// colours at palette 1.
void StaffRoll(DataWriter& out) {
  Image p(320, 2520, mi::kBlack);
  const char* lines[] = {"KORVANTIS",      "",      "a fighting game", "", "PLACEHOLDER DATA",
                         "programmer art", "tones", "and tables",      "", "THANK YOU",
                         "FOR PLAYING"};
  int y = 260;
  for (const char* line : lines) {
    Label(p, {0, y, 320, 24}, line, mi::kWhite, -1, 2);
    y += 80;
  }
  for (int row = 0; row < 2520; row += 120) Label(p, {260, row, 60, 8}, std::to_string(row), mi::kGrey + 3, -1, 1);
  Label(p, {0, 2280 + 100, 320, 40}, "THE END", mi::kYellow, -1, 4);
  out.Picture("system\\stfr.dat", MenuColours(250, 240, 60), p, 0);
}

// The 174 loading pictures nl000..nl173: 320x240 in 254 colours at palette 1.
void Loading(DataWriter& out) {
  for (int n = 0; n < 174; ++n) {
    Image p(320, 240, mi::kBlack);
    RampBackground(p, 254 - mi::kRamp);
    Grid(p, {0, 0, 320, 240}, 16 + (n % 4) * 8, mi::kGrey + 2);
    Label(p, {10, 80, 300, 40}, "LOADING", mi::kWhite, -1, 5);
    Label(p, {10, 130, 300, 30}, "nl" + Digits3(n), mi::kYellow, -1, 3);
    out.Picture("system\\nl\\nl" + Digits3(n) + ".dat", MenuColours(254, n * 2.07, n * 2.07 + 120), p, 0);
  }
}

}  // namespace

void FrontEndWrite(DataWriter& out) {
  Title(out);
  TitleOverlay(out);
  ConfigOverlay(out);
  Score(out);
  Replay(out);
  SelectBackground(out);
  SelectOverlay(out);
  Result(out);
  Winner(out);
  StaffRoll(out);
  Loading(out);
}

}  // namespace datagen
