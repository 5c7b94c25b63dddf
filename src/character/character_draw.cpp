// Drawing a character: its afterimage trail, then its sprite (tinted, as a
// silhouette or by its blend mode), or a marker at the bottom edge when it is
// below the view; and its live sub-objects of one layer.
#include "character/character_base.h"
#include "context/game_context.h"

namespace {

// The ghosts of the trail are mixed half and half with the screen.
constexpr uint8_t kGhostTable = 0;
// The marker sits on the screen's bottom row.
constexpr int32_t kMarkerRow = kScreenHeight - 1;

// How far left of the anchor the picture starts, as drawn with the facing:
// a mirrored picture has its anchor as far from the right edge as it lies
// from the left edge of the stored picture.
int32_t AnchorOffset(const SpriteFrame& sprite, int8_t facing) {
  return facing == -1 ? sprite.width - sprite.anchorX : sprite.anchorX;
}

// A character's sprite with its anchor on the world point (x, y).
Rect CharacterRect(const SpriteFrame& sprite, double x, double y, int8_t facing, int32_t scrollX, int32_t scrollY) {
  Rect rect;
  return RectMake(rect, scrollX + static_cast<int32_t>(x) - AnchorOffset(sprite, facing),
                  scrollY + PixelHeight(y) - sprite.anchorY + kScreenGroundRow, sprite.width, sprite.height);
}

Rect SourceRect(const SpriteFrame& sprite) {
  Rect rect;
  return RectMake(rect, 0, 0, sprite.width, sprite.height);
}

int32_t Mirror(int8_t facing) { return facing == -1 ? 1 : 0; }

// The blit of a character's or a sub-object's blend mode. A mode the game
// does not know draws nothing.
void BlitByMode(Graphics& graphics, uint8_t mode, const Rect& dst, const Surface* picture, const Rect& src, uint8_t key,
                int32_t mirror) {
  switch (mode) {
    case 0: graphics.BltMasked(dst, picture, src, key, mirror); break;
    case 1:
    case 2: graphics.BltBlend(dst, picture, src, key, mirror, static_cast<uint8_t>(mode - 1)); break;
    case 3: graphics.BltRipple(dst, picture, src, key, mirror); break;
    default: break;
  }
}

// The picture a sprite frame names; null (nothing drawn) for an index beyond
// the class's pictures, the empty frame's index, or a picture that could not
// be made.
const Surface* PictureFor(const CharacterBase& character, const SpriteFrame& sprite) {
  const uint16_t index = sprite.picture;
  if (index > character.pictureMax || index >= character.pictures.size()) return nullptr;
  return character.pictures[index].get();
}

}  // namespace

void CharacterBase::Draw(int32_t scrollX, int32_t scrollY) {
  if (!graphics) return;

  if (afterimageLength != 0 || afterimageFade != 0) {
    // A running trail of length L shows the poses recorded 3L, 2L and L
    // frames ago, oldest first; a fading one fewer as its fade runs out.
    const int total = afterimageFade + 3 * afterimageLength;
    const int step = afterimageStep;
    // A zero-length start during a fade leaves no step to walk by.
    if (step != 0) {
      int index = ((trailPos - total) % kTrailLength + kTrailLength) % kTrailLength;
      for (int walked = 0; walked < total; walked += step) {
        const SpriteFrame& ghost = FrameGet(trailAction[index], trailFrame[index]).sprite;
        const Surface* picture = PictureFor(*this, ghost);
        if (picture) {
          graphics->BltBlend(CharacterRect(ghost, trailX[index], trailY[index], trailFacing[index], scrollX, scrollY),
                             picture, SourceRect(ghost), colourKey, Mirror(trailFacing[index]), kGhostTable);
        }
        index = (index + step) % kTrailLength;
      }
    }
  }

  const SpriteFrame& sprite = CurrentFrame().sprite;
  const Rect dst = CharacterRect(sprite, x, y, facing, scrollX, scrollY);

  if (dst.top >= kScreenHeight) {
    // Wholly below the view (the camera follows the other character up): a
    // marker on the bottom row shows where it is.
    if (markerHideTimer != 0) return;
    const SpriteFrame& marker = FrameGet(kActionOffscreenMarker, 0).sprite;
    const Surface* picture = PictureFor(*this, marker);
    if (picture) {
      Rect at;
      RectMake(at, scrollX + static_cast<int32_t>(x) - AnchorOffset(marker, facing), kMarkerRow - marker.anchorY,
               marker.width, marker.height);
      graphics->BltMasked(at, picture, SourceRect(marker), colourKey, Mirror(facing));
    }
    return;
  }

  const Surface* picture = PictureFor(*this, sprite);
  if (tintFrames != 0) {
    if (picture) {
      if (tintVariant != 0) {
        graphics->BltAddColour(dst, picture, SourceRect(sprite), colourKey, Mirror(facing), tintColour);
      } else {
        graphics->BltSilhouette(dst, picture, SourceRect(sprite), colourKey, Mirror(facing), tintColour);
      }
    }
    // The tint counts drawn frames; the silhouette form lasts one tint.
    if (--tintFrames == 0) tintVariant = 1;
    return;
  }
  if (picture) BlitByMode(*graphics, blendMode, dst, picture, SourceRect(sprite), colourKey, Mirror(facing));
}

void CharacterBase::ObjectsDraw(int32_t scrollX, int32_t scrollY, uint8_t layer) {
  if (!graphics) return;
  ForEachLiveObject([&](int i) {
    const SubObject& object = objects[i];
    if (object.layer != layer) return;
    if (object.alwaysVisible == 0 && gameContext->objectHideTimer != 0) return;
    const SpriteFrame& sprite = SpriteFrameGet(spriteTable, object.action, object.frame);
    const Surface* picture = PictureFor(*this, sprite);
    if (!picture) return;

    // Sub-objects take their height as it is: no pixel higher in the air.
    int32_t left = static_cast<int32_t>(object.x) - AnchorOffset(sprite, object.facing);
    int32_t top = static_cast<int32_t>(object.y) - sprite.anchorY;
    if (object.screenFixed == 0) {
      left += scrollX;
      top += scrollY + kScreenGroundRow;
    }
    Rect dst;
    RectMake(dst, left, top, sprite.width, sprite.height);
    Rect src = SourceRect(sprite);

    const ClipRect& clip = object.clipRect;
    if (clip.y1 != clip.y2) {
      // The window cuts the source by the same amounts on the same sides;
      // a mirrored object is then flipped inside what is left.
      if (dst.left < clip.x1) {
        src.left += clip.x1 - dst.left;
        dst.left = clip.x1;
      }
      if (dst.top < clip.y1) {
        src.top += clip.y1 - dst.top;
        dst.top = clip.y1;
      }
      if (dst.right > clip.x2) {
        src.right -= dst.right - clip.x2;
        dst.right = clip.x2;
      }
      if (dst.bottom > clip.y2) {
        src.bottom -= dst.bottom - clip.y2;
        dst.bottom = clip.y2;
      }
    }
    BlitByMode(*graphics, object.blendMode, dst, picture, src, colourKey, Mirror(object.facing));
  });
}
