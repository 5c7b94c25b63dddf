// The battle display: the life bars with the round marks and the frame rate
// at the top, the power, heat and hurt gauges at the bottom, the juggle bars
// under the characters and each player's combo counter. Everything is cut
// from the object picture, the bars as partial copies of full-length strips.
#include <algorithm>

#include "battle/battle_scene.h"
#include "character/character_base.h"
#include "context/game_context.h"

namespace {

// 120 pixels for 9999 life, slightly above 120 / 9999 so that a full bar is
// not cut to 119.
constexpr double kLifeBarScale = 0.012001200120012002;
constexpr int32_t kLifeStep = 200;  // the shown life moves this far per drawn frame
constexpr int32_t kRedLifeDrain = 100;
// Shorter bars than this blink.
constexpr int32_t kLifeBarBlinkBelow = 40;

constexpr uint16_t kSequenceLifeBarPortrait = 48;
constexpr uint16_t kSequenceLifeBarName = 45;

// The juggle bar's colours by juggle time left, and its underline.
constexpr uint8_t kJuggleColourShort = 211;
constexpr uint8_t kJuggleColourMiddle = 208;
constexpr uint8_t kJuggleColourLong = 201;
constexpr uint8_t kJuggleUnderline = 194;

}  // namespace

void BattleScene::NumberDraw(int32_t x, int32_t y, uint32_t value, uint8_t strip, uint8_t spacing, bool blend) {
  if (strip >= kDigitStripCount) return;
  const DigitStrip& digits = digitStrips[strip];
  ::NumberDraw(*graphics, gameContext->objectPicture.get(), gameContext->objectColourKey, digits, x, y, value,
               digits.width + spacing, blend);
}

void BattleScene::LifeGaugesDraw() {
  GameContext& ctx = *gameContext;
  CharacterBase& p1 = *player1;
  CharacterBase& p2 = *player2;

  // The bars move on while the display is hidden, so they are current when
  // it comes back.
  for (CharacterBase* c : {&p1, &p2}) {
    if (c->lifeShown > c->life) {
      c->lifeShown = std::max(c->lifeShown - kLifeStep, c->life);
    } else if (c->lifeShown < c->life) {
      c->lifeShown = std::min(c->lifeShown + kLifeStep, c->life);
    }
    // The red part holds while the opponent's combo runs.
    if (c->Opponent().comboHits == 0) {
      if (c->redLife > c->life) {
        c->redLife -= kRedLifeDrain;
      } else if (c->redLife < c->life) {
        c->redLife = c->life;
      }
    }
  }

  if (ctx.hudHideTimer > 0) return;

  const Surface* object = ctx.objectPicture.get();
  const uint8_t key = ctx.objectColourKey;
  Rect dst, src;
  auto cut = [&](int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    graphics->BltMasked(RectMake(dst, dx, dy, w, h), object, RectMake(src, sx, sy, w, h), key, 0);
  };
  // Frame 0 of one of the character's own sequences, at x; right-aligned
  // pictures give x as their right edge.
  auto characterPicture = [&](CharacterBase& c, uint16_t sequence, int32_t x, bool rightAligned, int32_t y,
                            int32_t mirror) {
    const SpriteFrame& sprite = c.FrameGet(sequence, 0).sprite;
    const Surface* picture = sprite.picture < c.pictures.size() ? c.pictures[sprite.picture].get() : nullptr;
    const int32_t left = rightAligned ? x - sprite.width : x;
    graphics->BltMasked(RectMake(dst, left, y, sprite.width, sprite.height), picture,
                        RectMake(src, 0, 0, sprite.width, sprite.height), c.colourKey, mirror);
  };

  characterPicture(p1, kSequenceLifeBarPortrait, 0, false, 15, 0);
  characterPicture(p2, kSequenceLifeBarPortrait, kScreenWidth, true, 15, 1);
  cut(kScreenWidth, 44, 0, 0, 0, 0);
  characterPicture(p1, kSequenceLifeBarName, 1, false, 40, 0);
  characterPicture(p2, kSequenceLifeBarName, 319, true, 40, 0);

  for (CharacterBase* c : {&p1, &p2}) {
    const auto r = static_cast<int32_t>(c->redLife * kLifeBarScale);
    const auto s = static_cast<int32_t>(c->lifeShown * kLifeBarScale);
    const int32_t blinkRow = 90 + 8 * ((c->blinkCounter % 36) / 18);
    if (c == &p1) {
      if (r > 0) cut(r, 8, 240 - r, 74, 138 - r, 16);
      if (s >= kLifeBarBlinkBelow) {
        cut(s, 8, 120 - s, 74, 138 - s, 16);
      } else if (s > 0) {
        cut(s, 8, 120 - s, blinkRow, 138 - s, 16);
      }
    } else {
      if (r > 0) cut(r, 8, 120, 82, 182, 16);
      if (s >= kLifeBarBlinkBelow) {
        cut(s, 8, 0, 82, 182, 16);
      } else if (s > 0) {
        cut(s, 8, 120, blinkRow, 182, 16);
      }
    }
  }

  static constexpr int32_t kMarkX[2][3] = {{135, 128, 121}, {179, 186, 193}};
  for (int k = 1; k <= 3; ++k) {
    if (ctx.roundsToWin < k) continue;
    cut(6, 11, 60, 227, kMarkX[0][k - 1], 28);
    cut(6, 11, 60, 227, kMarkX[1][k - 1], 28);
  }
  for (int k = 1; k <= 3; ++k) {
    if (p1.roundsWon >= k) cut(6, 11, 54, 227, kMarkX[0][k - 1], 28);
    if (p2.roundsWon >= k) cut(6, 11, 54, 227, kMarkX[1][k - 1], 28);
  }

  NumberDraw(167, 8, static_cast<uint32_t>(framesPerSecond), 0, 2, false);
}

void BattleScene::GaugesDraw() {
  GameContext& ctx = *gameContext;
  if (ctx.hudHideTimer > 0) return;
  CharacterBase& p1 = *player1;
  CharacterBase& p2 = *player2;
  const Surface* object = ctx.objectPicture.get();
  const uint8_t key = ctx.objectColourKey;
  Rect dst, src;
  auto cut = [&](int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    graphics->BltMasked(RectMake(dst, dx, dy, w, h), object, RectMake(src, sx, sy, w, h), key, 0);
  };

  cut(kScreenWidth, 28, 0, 45, 0, 212);

  for (CharacterBase* c : {&p1, &p2}) {
    const bool left = c == &p1;
    const int32_t w = 111 * c->power / 3000;
    int32_t row = 117;
    int32_t iconX = -1;
    if (c->power >= 3000) {
      row = 150 + 11 * ((c->blinkCounter % 90) / 18);
      iconX = 9 * ((c->blinkCounter % 72) / 18 + 2);
    } else if (c->power >= 2000) {
      row = 139;
      iconX = 9;
    } else if (c->power >= 1000) {
      row = 128;
      iconX = 0;
    }
    if (iconX >= 0) cut(9, 14, iconX, 227, left ? 4 : 307, 216);
    if (left) {
      cut(w, 11, 111 - w, row, 137 - w, 221);
    } else {
      cut(w, 11, 111, row, 183, 221);
    }
  }

  for (CharacterBase* c : {&p1, &p2}) {
    const bool left = c == &p1;
    int32_t w = 0;
    int32_t row = 0;
    if (c->maxMode == 0) {
      if (c->heat < 500) {
        w = static_cast<int32_t>(c->heat * 0.152);
        row = 206;
      } else {
        // From 500 the bar starts again from empty in its second colour.
        w = static_cast<int32_t>((c->heat - 500) * 0.152);
        row = 209;
      }
    } else {
      w = static_cast<int32_t>(c->heat * 0.076);
      row = 212 + 3 * ((c->blinkCounter % 90) / 18);
    }
    if (left) {
      cut(w, 3, 76 - w, row, 144 - w, 231);
    } else {
      cut(w, 3, 76, row, 176, 231);
    }
  }

  // One hurt gauge at a time, player 1's first.
  constexpr float kHurtScale = 37.0f / 360.0f;
  if (p1.hurtGauge > 0) {
    const auto w = static_cast<int32_t>(p1.hurtGauge * kHurtScale);
    cut(w, 2, 37 - w, 106, 160 - w, 227);
  } else {
    const auto w = static_cast<int32_t>(p2.hurtGauge * kHurtScale);
    cut(w, 2, 37, 106, 160, 227);
  }

  if (ctx.roundOver != 0) return;
  for (CharacterBase* c : {&p1, &p2}) {
    if (!(c->juggleTime > 0 && c->juggleFree == 0 && c->y < 0 && c->action >= 50 && c->action <= 149)) continue;
    if (c->CurrentFrame().record.attackFlags & kAttackJuggleFree) continue;
    const int32_t length = std::min<int32_t>(c->juggleTime, 100);
    const uint8_t colour = c->juggleTime <= 30   ? kJuggleColourShort
                           : c->juggleTime <= 60 ? kJuggleColourMiddle
                                                 : kJuggleColourLong;
    const int32_t top = static_cast<int32_t>(c->y) - 1 + scrollY + 210;
    const int32_t x = static_cast<int32_t>(c->x) + scrollX;
    for (int32_t k = 0; k < 3; ++k) {
      const int32_t from = c->facing == 1 ? x + k : x - k - length;
      Rect line;
      graphics->FillRect(RectMake(line, from, top + k, length, 1), colour);
      graphics->FillRect(RectMake(line, from, top + k + 2, length, 1), kJuggleUnderline);
    }
  }
}

void BattleScene::ComboDraw(CharacterBase& c) {
  GameContext& ctx = *gameContext;
  const uint32_t hits = static_cast<uint32_t>(std::min<int32_t>(c.comboShownHits, 99));
  const int32_t x = c.side == 0 ? 0 : 260;
  // The counter fades out over its last 6 frames.
  const bool blend = c.comboShownTimer <= 6;
  const Surface* object = ctx.objectPicture.get();
  const uint8_t key = ctx.objectColourKey;
  Rect dst, src;
  auto cut = [&](int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    RectMake(dst, dx, dy, w, h);
    RectMake(src, sx, sy, w, h);
    if (blend) {
      graphics->BltBlend(dst, object, src, key, 0, 0);
    } else {
      graphics->BltMasked(dst, object, src, key, 0);
    }
  };

  cut(59, 39, 0, 241, x, 51);
  NumberDraw(hits < 10 ? x + 39 : x + 43, 49, hits, 1, 0, blend);
  NumberDraw(x + 52, 74, static_cast<uint32_t>(c.comboShownDamage), 2, 0, blend);
  // The rate as whole percent and one decimal.
  const auto rate = static_cast<int64_t>(c.comboShownRate);
  const auto tenths = static_cast<int64_t>(c.comboShownRate * 10) % 10;
  NumberDraw(x + 42, 83, static_cast<uint32_t>(rate), 2, 0, blend);
  NumberDraw(x + 52, 83, static_cast<uint32_t>(tenths), 2, 0, blend);
  cut(5, 7, 50, 301, x + 42, 83);
  cut(5, 7, 55, 301, x + 52, 83);
}
