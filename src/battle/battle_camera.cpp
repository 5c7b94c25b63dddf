// The camera that follows the two characters, and the picture of the fight
// layer by layer: stage, life bars, shadows, effects, sub-objects,
// characters, overlays, gauges, combo counters and the borders.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/stage_animation.h"
#include "character/character_base.h"
#include "context/game_context.h"

namespace {

// The ground's screen row when cameraY is 0.
constexpr int32_t kGroundLine = 210;
// targetX keeps viewRect.left, the negated cameraX, between 0 and 319.
constexpr int32_t kCameraXMin = -319;
constexpr int32_t kCameraXMax = 0;
constexpr int32_t kCameraYMin = 0;
constexpr int32_t kCameraYMax = 240;
// Both characters at or below this height: the camera takes a fifth of
// their height difference off their mean height.
constexpr double kHighY = -240;
constexpr int32_t kCameraRateYLow = 20;
constexpr uint8_t kShadowColour = 176;

// trunc(y), one less above the ground: the row a character stands on.
int32_t StandingRow(double y) { return static_cast<int32_t>(y) - (y < 0 ? 1 : 0); }

// A fifteenth (horizontal) or a tenth (vertical) of the way plus one pixel,
// stopping on the target.
int32_t Eased(int32_t position, int32_t target, int32_t divisor) {
  // Truncating division still leaves the extra pixel for small gaps: from 0 toward -150 by 15
  // gives -11; from -5 toward 0 gives -4.
  const int32_t d = position - target;
  if (position < target) return std::min(position - d / divisor + 1, target);
  return std::max(position - d / divisor - 1, target);
}

}  // namespace

void BattleScene::CameraUpdate() {
  GameContext& ctx = *gameContext;
  const CharacterBase& p1 = *player1;
  const CharacterBase& p2 = *player2;
  // Bias counters hold their count during hit stop or a freeze.
  const bool freeze = p1.hitStop != 0 || p2.hitStop != 0 || p1.freezeOpponent != 0 || p2.freezeOpponent != 0;

  cameraWeight = cameraWeightDefault;
  if (ctx.cameraBiasXFrames > 0) {
    cameraWeight = ctx.cameraBiasX;
    if (!freeze) --ctx.cameraBiasXFrames;
  }
  const int32_t w = cameraWeight;
  // A weighted mean of the x positions: w 0 gives the midpoint, 50 player 1 alone, -50 player 2.
  // For p1.x 100, p2.x 300, w 0: t 200, targetX -40.
  const auto t = static_cast<int32_t>(((50 - w) * p2.x + (50 + w) * p1.x) * 0.01);
  const int32_t targetX = std::clamp(160 - t, kCameraXMin, kCameraXMax);
  cameraX = Eased(cameraX, targetX, 15);

  cameraRateY = p1.y >= kHighY && p2.y >= kHighY ? kCameraRateYLow : cameraRateYDefault;
  if (ctx.cameraBiasYFrames > 0) {
    // A running vertical bias replaces the rate, negated when player 1 is higher.
    cameraRateY = p1.y < p2.y ? -ctx.cameraBiasY : ctx.cameraBiasY;
    if (!freeze) --ctx.cameraBiasYFrames;
  }
  const int32_t y1 = StandingRow(p1.y);
  const int32_t y2 = StandingRow(p2.y);
  // s*(y1 - y2) is never positive. For p1.y -100, p2.y 0, rate 20 and no bias: y1 -101, y2 0, s 1,
  // first term -20, mean term 50, targetY 30.
  const int32_t s = p1.y - p2.y < 0 ? 1 : -1;
  const int32_t targetY = std::clamp(s * ((y1 - y2) * cameraRateY / 100) - (y1 + y2) / 2, kCameraYMin, kCameraYMax);
  cameraY = Eased(cameraY, targetY, 10);

  // The shake moves the scroll values, not viewRect.
  ctx.ShakeUpdate();

  ctx.viewRect.left = -cameraX;
  ctx.viewRect.top = -kGroundLine - cameraY;
  ctx.viewRect.right = ctx.viewRect.left + kScreenWidth;
  ctx.viewRect.bottom = ctx.viewRect.top + kScreenHeight;
  scrollX = cameraX + ctx.shakeOffsetX;
  scrollY = cameraY + ctx.shakeOffsetY;
}

// Back to front; layer 0 sub-objects and effects go behind the characters, the other layers in
// front.
void BattleScene::Draw() {
  GameContext& ctx = *gameContext;
  CharacterBase& p1 = *player1;
  CharacterBase& p2 = *player2;

  p1.AfterimageRecord();
  p2.AfterimageRecord();
  StageDraw();
  LifeGaugesDraw();
  ShadowsDraw();
  ctx.EffectDrawLayer(scrollX, scrollY, 0);
  p1.ObjectsDraw(scrollX, scrollY, 0);
  p2.ObjectsDraw(scrollX, scrollY, 0);

  // A character frozen by a hit shakes by 2 pixels every other tick.
  auto characterDraw = [this](CharacterBase& c) {
    // Odd hitStop counts move a hit-stunned character 2 pixels right.
    const int32_t d = c.IsInHitStun() && (c.hitStop % 2) != 0 ? 1 : 0;
    c.Draw(scrollX + 2 * d, scrollY);
  };
  // The attacker is drawn over its opponent.
  if (p2.action >= kActionAttackFirst) {
    characterDraw(p1);
    characterDraw(p2);
  } else {
    characterDraw(p2);
    characterDraw(p1);
  }

  p1.ObjectsDraw(scrollX, scrollY, 1);
  p2.ObjectsDraw(scrollX, scrollY, 1);
  for (uint8_t layer = 1; layer <= 3; ++layer) ctx.EffectDrawLayer(scrollX, scrollY, layer);
  // The front layer stays hidden while StageDraw shows a darkening or the backdrop, whose counters
  // it already stepped this frame.
  if (ctx.stageAnimation && p1.darkenFrames == 0 && p2.darkenFrames == 0 && ctx.backdropTimer == 0) {
    ctx.stageAnimation->Draw(scrollX, scrollY, 1);
  }
  p1.DrawOverlay();
  p2.DrawOverlay();
  GaugesDraw();
  for (CharacterBase* c : {&p1, &p2}) {
    if (c->comboShownHits > 1 && c->comboShownTimer > 0) ComboDraw(*c);
  }
  ScreenBordersDraw();
}

void BattleScene::StageDraw() {
  GameContext& ctx = *gameContext;
  CharacterBase& p1 = *player1;
  CharacterBase& p2 = *player2;
  const double p = ctx.stageParallax;
  // The scroll scaled by the parallax: with p 1, sx is -scrollX; p 0.5 and scrollX -100 give 160 -
  // 80 + 50 = 130.
  auto sx = static_cast<int32_t>(160 - 160 * p - p * scrollX);
  auto sy = static_cast<int32_t>(120 - 120 * p + p * (240 - scrollY));
  int32_t dx = 0;
  int32_t dy = 0;
  // Out-of-screen offsets are clamped and the excess shifts the destination: sx -30 draws from
  // column 0 at dx 30.
  if (sx > kScreenWidth) {
    dx = kScreenWidth - sx;
    sx = kScreenWidth;
  } else if (sx < 0) {
    dx = -sx;
    sx = 0;
  }
  if (sy > kScreenHeight) {
    dy = kScreenHeight - sy;
    sy = kScreenHeight;
  } else if (sy < 0) {
    dy = -sy;
    sy = 0;
  }
  Rect dst, src;
  RectMake(dst, dx, dy, kScreenWidth, kScreenHeight);
  RectMake(src, sx, sy, kScreenWidth, kScreenHeight);

  // The darkening and backdrop counters count drawn frames and stand still
  // while a freeze runs.
  const bool freeze = p1.freezeOpponent != 0 || p2.freezeOpponent != 0;
  // When both are darkened, ctx.darkenSide picks whose colour fills the screen.
  if (p1.darkenFrames > 0 && p2.darkenFrames > 0) {
    graphics->FillRect(dst, ctx.darkenSide == 0 ? p1.darkenColour : p2.darkenColour);
    if (!freeze) {
      --p1.darkenFrames;
      --p2.darkenFrames;
    }
  } else if (p1.darkenFrames > 0 || p2.darkenFrames > 0) {
    CharacterBase& c = p1.darkenFrames > 0 ? p1 : p2;
    graphics->FillRect(dst, c.darkenColour);
    if (!freeze) --c.darkenFrames;
  } else if (ctx.backdropTimer > 0) {
    graphics->BltMasked(dst, ctx.backdropPicture.get(), src, 0, 0);
    if (!freeze) --ctx.backdropTimer;
  } else {
    graphics->BltMasked(dst, ctx.stagePicture.get(), src, 0, 0);
    if (ctx.stageAnimation) ctx.stageAnimation->Draw(scrollX, scrollY, 0);
  }
}

void BattleScene::ShadowDraw(const SpriteFrame& sprite, const Surface* picture, uint8_t colourKey, int32_t left,
                             int32_t yTerm, int8_t facing) {
  // Only rows above the anchor cast shadow, squeezed to a third: anchorY 90 and height 80 give h
  // 80, gap 10 and 26 rows.
  const int32_t h = std::min<int32_t>(sprite.anchorY, sprite.height);
  const int32_t gap = sprite.anchorY >= sprite.height ? sprite.anchorY - sprite.height : 0;
  const int32_t top = scrollY + kGroundLine + gap - yTerm;
  const int32_t bottom = top + h / 3;
  // Skipped only when wholly off screen vertically.
  if (!(top < kScreenHeight && bottom > 0)) return;
  const Rect dst{left, top, left + sprite.width, bottom};
  Rect src;
  RectMake(src, 0, 0, sprite.width, h);
  graphics->BltShadow(dst, picture, src, colourKey, facing == -1 ? 1 : 0, kShadowColour);
}

// A character or live sub-object casts a shadow only when its own flag is set; a picture index
// past the table gives null.
void BattleScene::ShadowsDraw() {
  for (CharacterBase* c : {player1, player2}) {
    auto picture = [c](uint16_t index) -> const Surface* {
      return index < c->pictures.size() ? c->pictures[index].get() : nullptr;
    };
    if (c->shadowOn) {
      const SpriteFrame& sprite = c->CurrentFrame().sprite;
      int32_t left = static_cast<int32_t>(c->x) + scrollX;
      // A facing other than 1 or -1 leaves the left edge at x.
      if (c->facing == -1) left -= sprite.width - sprite.anchorX;
      if (c->facing == 1) left -= sprite.anchorX;
      ShadowDraw(sprite, picture(sprite.picture), c->colourKey, left, StandingRow(c->y), c->facing);
    }
    c->ForEachLiveObject([&](int i) {
      const SubObject& o = c->objects[i];
      if (!o.shadowOn) return;
      const SpriteFrame& sprite = SpriteFrameGet(c->spriteTable, o.action, o.frame);
      const int32_t left =
          static_cast<int32_t>(o.x) + scrollX - (o.facing == -1 ? sprite.width - sprite.anchorX : sprite.anchorX);
      ShadowDraw(sprite, picture(sprite.picture), c->colourKey, left, static_cast<int32_t>(o.y), o.facing);
    });
  }
}

// Matches StageDraw at parallax 1, where a and c are its sx and sy, so dx and dy size the
// uncovered strips, filled with colour 0.
void BattleScene::ScreenBordersDraw() {
  const int32_t a = -scrollX;
  const int32_t dx = a > kScreenWidth ? kScreenWidth - a : a < 0 ? -a : 0;
  const int32_t c = kScreenHeight - scrollY;
  const int32_t dy = c > kScreenHeight ? kScreenHeight - c : c < 0 ? -c : 0;
  const int32_t bandHeight = dy < 0 ? -dy : dy;
  const int32_t bandWidth = dx < 0 ? -dx : dx;
  Rect band;
  // The horizontal band sits at the bottom for negative dy, else at the top; the vertical band
  // fills the other rows, on the right for negative dx.
  graphics->FillRect(RectMake(band, 0, dy < 0 ? dy + kScreenHeight : 0, kScreenWidth, bandHeight), 0);
  graphics->FillRect(
      RectMake(band, dx < 0 ? dx + kScreenWidth : 0, dy >= 0 ? dy : 0, bandWidth, kScreenHeight - bandHeight), 0);
  graphics->Present();
}
