#include "battle/stage_animation.h"

#include <cstdio>

#include "context/pattern_file.h"

namespace {

// The battle shows the ground line on screen row 210 when the camera is at
// rest; a sprite's y counts from it.
constexpr int32_t kGroundRow = 210;
// Stage 12's pictures are as wide as the stage and repeat across it.
constexpr int32_t kStageWidth = 640;

}  // namespace

StageAnimation::StageAnimation(Graphics* graphics, int16_t stage, int16_t lastPicture,
                               std::initializer_list<SpriteSetup> setup)
    : stage(stage), lastPicture(lastPicture), graphics(graphics) {
  pictures.resize(static_cast<size_t>(lastPicture + 1));
  sprites.resize(setup.size());
  PicturesLoad();
  PatternsLoad();
  size_t i = 0;
  for (const SpriteSetup& s : setup) {
    sprites[i].pattern = s.pattern;
    sprites[i].layer = s.layer;
    ++i;
  }
}

void StageAnimation::PicturesLoad() {
  for (int i = 0; i <= lastPicture; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "system\\bg\\bg%02d\\%03d.dat", stage, i);
    // The colour table is skipped: the pictures share the stage's colours.
    if (graphics == nullptr || !graphics->PictureFileLoad(pictures[static_cast<size_t>(i)], name, 0, StageColourBase)) {
      filesPresent = false;
    }
  }
  colourKey = graphics ? graphics->SurfaceTopLeftPixel(pictures.empty() ? nullptr : pictures[0].get()) : 0;
}

void StageAnimation::PatternsLoad() {
  char name[64];
  std::snprintf(name, sizeof name, "system\\bg\\bg%02d\\bg%02d.pat", stage, stage);
  if (!PatternFileLoad(name, PatternLayout::SpritesOnly, patterns, nullptr)) filesPresent = false;
}

void StageAnimation::SpriteAnimate(StageSprite& sprite) const {
  sprite.frameTimer = static_cast<uint16_t>(sprite.frameTimer + 1);
  // An absent sequence reads as one frame of duration 0, so it stays on
  // frame 0 instead of counting on.
  if (sprite.frameTimer < SpriteFrameGet(&patterns, sprite.pattern, sprite.frame).duration) return;
  sprite.frameTimer = 0;
  sprite.frame = static_cast<uint16_t>(sprite.frame + 1);
  if (sprite.frame >= patterns.FrameCount(sprite.pattern)) sprite.frame = 0;
}

StageAnimation::Placement StageAnimation::SpritePlace(const StageSprite& sprite, int32_t camX, int32_t camY) const {
  Placement place;
  const SpriteFrame* frame = patterns.FrameAt(sprite.pattern, sprite.frame);
  if (frame == nullptr) return place;
  // A frame naming a picture that was never loaded shows nothing.
  if (frame->picture >= pictures.size() || !pictures[frame->picture]) return place;
  place.frame = frame;
  place.picture = pictures[frame->picture].get();
  const int32_t x = static_cast<int32_t>(sprite.x);
  const int32_t y = static_cast<int32_t>(sprite.y);
  place.left = sprite.facing == -1 ? x + camX + frame->anchorX - frame->width : x + camX - frame->anchorX;
  place.top = y + camY - frame->anchorY + kGroundRow;
  return place;
}

void StageAnimation::SpriteDraw(const StageSprite& sprite, const Placement& place, int32_t shift) const {
  if (graphics == nullptr || place.frame == nullptr) return;
  const int32_t mirror = sprite.facing == -1 ? 1 : 0;
  Rect dst, src;
  RectMake(dst, place.left - shift, place.top, place.frame->width, place.frame->height);
  RectMake(src, 0, 0, place.frame->width, place.frame->height);
  if (sprite.blendMode == 0) {
    graphics->BltMasked(dst, place.picture, src, colourKey, mirror);
  } else {
    graphics->BltBlend(dst, place.picture, src, colourKey, mirror, static_cast<uint8_t>(sprite.blendMode - 1));
  }
}

// ---------------------------------------------------------------------------
// Stage 1

StageAnimBack::StageAnimBack(Graphics* graphics) : StageAnimation(graphics, 1, 57, {{0, 0}, {1, 0}}) {}

void StageAnimBack::Update() {
  for (StageSprite& sprite : sprites) {
    if (sprite.pattern == 0 || sprite.pattern == 1) SpriteAnimate(sprite);
  }
}

void StageAnimBack::Draw(int32_t camX, int32_t camY, uint8_t layer) {
  if (layer == 1) return;
  for (const StageSprite& sprite : sprites) SpriteDraw(sprite, SpritePlace(sprite, camX, camY), 0);
}

// ---------------------------------------------------------------------------
// Stage 10

StageAnimFront::StageAnimFront(Graphics* graphics) : StageAnimation(graphics, 10, 4, {{0, 1}}) {}

void StageAnimFront::Update() {
  for (StageSprite& sprite : sprites) {
    if (sprite.pattern == 0 || sprite.pattern == 1) SpriteAnimate(sprite);
  }
}

void StageAnimFront::Draw(int32_t camX, int32_t camY, uint8_t layer) {
  if (layer == 0) return;
  for (const StageSprite& sprite : sprites) SpriteDraw(sprite, SpritePlace(sprite, camX, camY), 0);
}

// ---------------------------------------------------------------------------
// Stage 12

StageScrollPair::StageScrollPair(Graphics* graphics) : StageAnimation(graphics, 12, 1, {{0, 1}, {1, 0}}) {}

void StageScrollPair::Update() {
  for (StageSprite& sprite : sprites) {
    // At the wrap the remainder is dropped: the layer restarts at exactly 0.
    if (sprite.pattern == 0) {
      sprite.x += 0.5;
      if (sprite.x >= 640.0) sprite.x = 0.0;
      sprite.x += 0.25;
      if (sprite.x >= 640.0) sprite.x = 0.0;
    } else if (sprite.pattern == 1) {
      sprite.x += 0.25;
      if (sprite.x >= 640.0) sprite.x = 0.0;
    }
  }
}

void StageScrollPair::Draw(int32_t camX, int32_t camY, uint8_t layer) {
  for (const StageSprite& sprite : sprites) {
    if (sprite.layer != layer) continue;
    // A second copy one stage width to the left fills what the first leaves
    // open as it moves right.
    const Placement place = SpritePlace(sprite, camX, camY);
    SpriteDraw(sprite, place, 0);
    SpriteDraw(sprite, place, kStageWidth);
  }
}

// ---------------------------------------------------------------------------
// Stage 16

StageScrollQuad::StageScrollQuad(Graphics* graphics)
    : StageAnimation(graphics, 16, 3, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}) {}

void StageScrollQuad::Update() {
  for (StageSprite& sprite : sprites) {
    // The first three wrap by subtraction and keep the remainder; the last
    // crosses once and stops.
    switch (sprite.pattern) {
      case 0:
        sprite.x += 1.0;
        if (sprite.x >= 850.0) sprite.x -= 850.0;
        break;
      case 1:
        sprite.x += 1.4;
        if (sprite.x >= 806.0) sprite.x -= 806.0;
        break;
      case 2:
        sprite.x += 1.8;
        if (sprite.x >= 789.0) sprite.x -= 789.0;
        break;
      case 3:
        sprite.x += 2.2;
        if (sprite.x >= 947.0) sprite.x = 947.0;
        break;
      default:
        break;
    }
  }
}

void StageScrollQuad::Draw(int32_t camX, int32_t camY, uint8_t layer) {
  for (const StageSprite& sprite : sprites) {
    if (sprite.layer != layer) continue;
    const Placement place = SpritePlace(sprite, camX, camY);
    SpriteDraw(sprite, place, 0);
    if (place.frame != nullptr) SpriteDraw(sprite, place, place.frame->width);
  }
}

// ---------------------------------------------------------------------------

bool StageAnimated(int stageNumber) {
  return stageNumber == 1 || stageNumber == 10 || stageNumber == 12 || stageNumber == 16;
}

std::unique_ptr<StageAnimation> StageAnimationCreate(Graphics* graphics, int stageNumber) {
  std::unique_ptr<StageAnimation> animation;
  switch (stageNumber) {
    case 1:
      animation = std::make_unique<StageAnimBack>(graphics);
      break;
    case 10:
      animation = std::make_unique<StageAnimFront>(graphics);
      break;
    case 12:
      animation = std::make_unique<StageScrollPair>(graphics);
      break;
    case 16:
      animation = std::make_unique<StageScrollQuad>(graphics);
      break;
    default:
      return nullptr;
  }
  // A stage whose animation files are not all there is shown still.
  if (!animation->FilesPresent()) return nullptr;
  return animation;
}
