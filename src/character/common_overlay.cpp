// The pieces a class's overlay is drawn with: a sequence's frame anchored to
// the character's side, cut to a width; meters and stepped pips made of it.
#include <algorithm>

#include "character/character_common.h"
#include "platform/graphics.h"

void CharacterCommon::SidePictureDraw(uint16_t sequence, int32_t width, int32_t left, int32_t right, int32_t top) {
  SideFrameDraw(sequence, 0, width, left, right, top);
}

void CharacterCommon::SideFrameDraw(uint16_t sequence, int frame, int32_t width, int32_t left, int32_t right,
                                    int32_t top) {
  // Without graphics nothing is drawn.
  if (graphics == nullptr) return;
  const SpriteFrame& sprite = FrameGet(sequence, frame).sprite;
  // The picture index has to pass both pictureMax and the size of pictures; a failed check, or a
  // missing surface, draws nothing.
  if (sprite.picture > pictureMax || sprite.picture >= pictures.size()) return;
  const Surface* picture = pictures[sprite.picture].get();
  if (picture == nullptr) return;
  // kWholePicture draws the full sprite width, and any other width is capped at it. A width of 0
  // or less draws nothing.
  const int32_t w = width == kWholePicture ? sprite.width : std::min<int32_t>(width, sprite.width);
  if (w <= 0) return;
  // Side 0 anchors from the left. The other side mirrors the anchor and ends the cut at right +
  // anchorX: with right 600, anchorX 10 and w 50, the drawing spans 560 to 610. The source is
  // always taken from column 0.
  const int32_t x = side == 0 ? left - sprite.anchorX : right + sprite.anchorX - w;
  Rect src;
  Rect dst;
  RectMake(src, 0, 0, w, sprite.height);
  RectMake(dst, x, top - sprite.anchorY, w, sprite.height);
  graphics->BltMasked(dst, picture, src, colourKey, 0);
}

void CharacterCommon::PictureDraw(uint16_t sequence, int32_t x, int32_t y) {
  if (graphics == nullptr) return;
  const SpriteFrame& sprite = FrameGet(sequence, 0).sprite;
  if (sprite.picture > pictureMax || sprite.picture >= pictures.size()) return;
  const Surface* picture = pictures[sprite.picture].get();
  if (picture == nullptr) return;
  Rect src;
  Rect dst;
  RectMake(src, 0, 0, sprite.width, sprite.height);
  RectMake(dst, x, y, sprite.width, sprite.height);
  graphics->BltMasked(dst, picture, src, colourKey, 0);
}

int32_t CharacterCommon::WidthCut(int32_t width, int64_t value, int64_t full) {
  if (full <= 0 || width <= 0) return 0;
  // The value is clamped to plus or minus full, scaled to width, then clamped to 0..width, so a
  // negative value draws nothing. Width 100, value 30 and full 120 give 25, with integer division.
  const int64_t cut = static_cast<int64_t>(width) * std::clamp<int64_t>(value, -full, full) / full;
  return static_cast<int32_t>(std::clamp<int64_t>(cut, 0, width));
}

void CharacterCommon::MeterDraw(uint16_t frameSequence, uint16_t barSequence, int64_t value, int64_t full,
                                int32_t left, int32_t right, int32_t top) {
  SidePictureDraw(frameSequence, kWholePicture, left, right, top);
  SidePictureDraw(barSequence, WidthCut(FrameGet(barSequence, 0).sprite.width, value, full), left, right, top);
}

void CharacterCommon::PipsDraw(uint16_t sequence, int32_t count, int32_t left, int32_t right, int32_t top,
                               int32_t step) {
  // Each pip moves one step inward: rightward on side 0, leftward from right on the other side.
  for (int32_t k = 0; k < count; ++k) SidePictureDraw(sequence, kWholePicture, left + k * step, right - k * step, top);
}
