// system\object.dat: one 320x320 picture holding every piece the battle
// display cuts out of it, each at the rectangle the display reads, each
// labelled or shaped so that a wrong cut shows at once.
#include <string>

#include "korvantis_data/art.h"
#include "korvantis_data/parts.h"

namespace datagen {
namespace {

using namespace datakit;

// The top panel: 320x44 at (0, 0), drawn over the characters' life-bar plates
// (sequence 48), which show through its transparent windows.
void TopPanel(Image& p) {
  RectFill(p, {0, 0, 320, 44}, sys::kGrey + 1);
  RectFrame(p, {0, 0, 320, 44}, sys::kGrey + 4);
  // Windows for the plates behind the life bars (screen y 13..27).
  RectFill(p, {14, 12, 128, 15}, sys::kKey);
  RectFill(p, {178, 12, 128, 15}, sys::kKey);
  // The troughs the bars fill (120 pixels at y 16, right-aligned at 138 for
  // player 1, left-aligned at 182 for player 2).
  RectFill(p, {18, 16, 120, 8}, sys::kBlack);
  RectFill(p, {182, 16, 120, 8}, sys::kBlack);
  Label(p, {2, 2, 14, 9}, "1P", sys::kWhite, -1, 1);
  Label(p, {304, 2, 14, 9}, "2P", sys::kWhite, -1, 1);
  Label(p, {18, 3, 60, 9}, "LIFE", sys::kSky + 5, -1, 1, TextAlign::Left);
  Label(p, {242, 3, 60, 9}, "LIFE", sys::kSky + 5, -1, 1, TextAlign::Right);
  // Round-mark slots and the frames-per-second figure.
  RectFill(p, {119, 27, 24, 13}, sys::kGrey);
  RectFill(p, {177, 27, 24, 13}, sys::kGrey);
  RectFill(p, {140, 6, 30, 15}, sys::kBlack);
  Label(p, {146, 24, 28, 9}, "FPS", sys::kGrey + 5, -1, 1);
}

// The bottom panel: 320x28 at (0, 45), drawn at screen (0, 212).
void BottomPanel(Image& p) {
  const int top = 45;
  RectFill(p, {0, top, 320, 28}, sys::kGrey + 1);
  RectFrame(p, {0, top, 320, 28}, sys::kGrey + 4);
  // Power troughs (111 pixels at screen y 221 = panel row 9), heat troughs
  // (76 pixels at row 19), the hurt gauge's slot (row 15) and the level icons
  // (9x14 at (4, 216) and (307, 216) = rows 4..17).
  RectFill(p, {26, top + 9, 111, 11}, sys::kBlack);
  RectFill(p, {183, top + 9, 111, 11}, sys::kBlack);
  RectFill(p, {68, top + 19, 76, 3}, sys::kBlack);
  RectFill(p, {176, top + 19, 76, 3}, sys::kBlack);
  RectFill(p, {123, top + 15, 74, 2}, sys::kBlack);
  RectFill(p, {3, top + 3, 11, 16}, sys::kBlack);
  RectFill(p, {306, top + 3, 11, 16}, sys::kBlack);
  Label(p, {141, top + 4, 38, 9}, "POWER", sys::kGold + 6, -1, 1);
  Label(p, {18, top + 19, 48, 8}, "HEAT", sys::kOrange, -1, 1, TextAlign::Right);
  Label(p, {254, top + 19, 48, 8}, "HEAT", sys::kOrange, -1, 1, TextAlign::Left);
}

// A strip of the given colour whose tick marks every 12 pixels show how much
// of it a bar took.
void Strip(Image& p, const Rect& r, uint8_t colour, uint8_t tick) {
  RectFill(p, r, colour);
  RectFill(p, {r.x, r.y, r.width, 1}, static_cast<uint8_t>(colour + 1));
  for (int x = r.x + 11; x < r.x + r.width; x += 12) RectFill(p, {x, r.y, 1, r.height}, tick);
}

void LifeStrips(Image& p) {
  // Player 1: full bar (0..120, 74) and the red part (120..240, 74); player 2
  // at row 82. Below 40 pixels the bar blinks between rows 90 and 98
  // (x 80..120 for player 1, 120..160 for player 2).
  Strip(p, {0, 74, 120, 8}, sys::kGreen + 2, sys::kGreen + 4);
  Strip(p, {120, 74, 120, 8}, sys::kRed + 3, sys::kRed + 1);
  Strip(p, {0, 82, 120, 8}, sys::kGreen + 2, sys::kGreen + 4);
  Strip(p, {120, 82, 120, 8}, sys::kRed + 3, sys::kRed + 1);
  Strip(p, {80, 90, 80, 8}, sys::kYellow, sys::kAmber);
  Strip(p, {80, 98, 80, 8}, sys::kAlarm, sys::kRed + 6);
  // The hurt gauge, 74 x 2.
  RectFill(p, {0, 106, 74, 2}, sys::kPurple + 5);
}

void PowerStrips(Image& p) {
  // Rows 117 (below 1000), 128 (level 1), 139 (level 2), 150 + 11k (level 3,
  // five blinking looks); 222 wide (player 1 reads 0..111, player 2 111..222).
  const uint8_t looks[] = {sys::kBlue + 4, sys::kCyan + 4, sys::kGreen + 3, sys::kGold + 5,
                           sys::kYellow,   sys::kWhite,    sys::kAmber,     sys::kGold + 7};
  int row = 117;
  for (uint8_t colour : looks) {
    Strip(p, {0, row, 222, 11}, colour, sys::kGrey + 2);
    row += 11;
  }
  // Heat: rows 206 (below 500), 209 (from 500), 212 + 3k (max mode, five
  // looks), 152 wide.
  const uint8_t heat[] = {sys::kOrange, sys::kAlarm, sys::kWhite, sys::kYellow, sys::kPink, sys::kAmber, sys::kPale};
  row = 206;
  for (uint8_t colour : heat) {
    RectFill(p, {0, row, 152, 3}, colour);
    row += 3;
  }
}

void Icons(Image& p) {
  // Level icons 9x14 at y 227: level 1 at x 0, level 2 at 9, level 3 in four
  // blinking looks at 18, 27, 36, 45.
  const uint8_t fills[] = {sys::kBlue + 3, sys::kGreen + 1,  sys::kGold + 3,
                           sys::kRed + 4,  sys::kPurple + 4, sys::kCyan + 3};
  const char digits[] = {'1', '2', '3', '3', '3', '3'};
  for (int i = 0; i < 6; ++i) {
    Rect r{9 * i, 227, 9, 14};
    RectFill(p, r, fills[i]);
    RectFrame(p, r, sys::kWhite);
    GlyphStretch(p, r.x + 2, r.y + 3, digits[i], 1, 1, sys::kWhite);
  }
  // Round marks 6x11: won at (54, 227), empty at (60, 227).
  RectFill(p, {54, 228, 6, 9}, sys::kYellow);
  RectFrame(p, {54, 227, 6, 11}, sys::kAmber);
  RectFrame(p, {60, 227, 6, 11}, sys::kGrey + 5);
}

void ComboPanel(Image& p) {
  // 59x39 at (0, 241), drawn at (X, 51): hits up to X + 43 at the top,
  // damage ending at X + 52 (row 23), rate ending at X + 52 (row 32).
  Rect r{0, 241, 59, 39};
  RectFill(p, r, sys::kBlue);
  RectFrame(p, r, sys::kBlue + 5);
  Label(p, {44, 244, 14, 16}, "HIT", sys::kYellow, -1, 1);
  Label(p, {2, 264, 22, 7}, "DMG", sys::kSky + 6, -1, 1, TextAlign::Left);
  Label(p, {2, 273, 22, 7}, "RATE", sys::kSky + 6, -1, 1, TextAlign::Left);
}

void DigitStrips(Image& p) {
  for (int d = 0; d < 10; ++d) {
    char c = static_cast<char>('0' + d);
    // Strip 1: combo hits, 8x21 at (8d, 280), the glyph three times as high.
    GlyphStretch(p, 8 * d + 1, 280, c, 1, 3, sys::kYellow);
    // Strip 2: combo damage and rate, 5x7 at (5d, 301).
    GlyphStretch(p, 5 * d, 301, c, 1, 1, sys::kWhite);
    // Strip 0: frames per second, 6x11 at (6d, 308).
    GlyphStretch(p, 6 * d, 310, c, 1, 1, sys::kGrey + 6);
  }
  GlyphStretch(p, 50, 301, '.', 1, 1, sys::kWhite);
  GlyphStretch(p, 55, 301, '%', 1, 1, sys::kWhite);
}

}  // namespace

void ObjectPictureWrite(DataWriter& out) {
  Image p(320, 320, sys::kKey);
  TopPanel(p);
  BottomPanel(p);
  LifeStrips(p);
  PowerStrips(p);
  Icons(p);
  ComboPanel(p);
  DigitStrips(p);
  Label(p, {80, 282, 236, 36}, "system\\object.dat\nbattle display", sys::kGrey + 4, -1, 1);
  // The top-left pixel is the colour key of the display and of every effect.
  p.Set(0, 0, sys::kKey);
  out.Picture("system\\object.dat", SystemColours(), p, 0);
}

}  // namespace datagen
