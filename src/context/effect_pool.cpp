// The effect pool: a ring of 640 slots. Spawns are written at effectNext;
// every pass (update, drawing, start sounds) runs from effectOldest up to, not
// including, effectNext, wrapping at 640. The order of that walk is part of
// the fight's timing: the announcer's last effect starts the round inside the
// update pass, so the ring's bookkeeping must not change.
#include "context/game_context.h"

#include "context/pattern_file.h"

static_assert(NoSound == 255, "the descriptor's default spawn sound is NoSound");

namespace {

int16_t RingNext(int index) { return static_cast<int16_t>((index + 1) % kEffectSlotCount); }

bool SlotInside(int index) { return index >= 0 && index < kEffectSlotCount; }

}  // namespace

void GameContext::EffectPatternsLoad() {
  PatternFileLoad(kEffectPatternFile, PatternLayout::SpritesOnly, effectPatterns, nullptr);
}

void GameContext::EffectSlotsClear() {
  for (int i = 0; i < kEffectSlotCount; ++i) {
    effectActive[i] = 0;
    effectProtect[i] = 0;
  }
}

void GameContext::EffectSpawn(const EffectDesc& desc) {
  const int s = SlotInside(effectNext) ? effectNext : 0;
  effectActive[s] = 1;
  effectProtect[s] = desc.protect;
  EffectSlot& e = effects[s];
  e.type = desc.action;
  e.frame = 0;
  e.frameTimer = 0;
  e.x = desc.x;
  e.y = desc.y;
  e.facing = desc.facing;
  e.mirrored = desc.mirrored;
  e.blendMode = desc.blendMode;
  e.layer = desc.layer;
  e.screenFixed = desc.screenFixed;
  e.pendingSound = desc.spawnSound;
  // vx and vy stay as they were: every moving script sets them on the
  // effect's first update.
  EffectNextAdvance();
}

void GameContext::EffectNextAdvance() {
  for (int step = 0; step < kEffectSlotCount; ++step) {
    effectNext = RingNext(effectNext);
    if (effectNext == effectOldest) {
      // The ring is full: the oldest effect leaves every further pass and its
      // slot is overwritten by a coming spawn.
      effectOldest = RingNext(effectOldest);
      while (effectOldest != effectNext && !effectActive[effectOldest]) {
        effectProtect[effectOldest] = 0;
        effectOldest = RingNext(effectOldest);
      }
    }
    if (!effectProtect[effectNext]) break;
  }
}

void GameContext::EffectFree(int index) {
  if (!SlotInside(index)) return;
  effectActive[index] = 0;
  effectProtect[index] = 0;
  if (index != effectOldest) return;
  while (effectOldest != effectNext && !effectActive[effectOldest]) {
    effectProtect[effectOldest] = 0;
    effectOldest = RingNext(effectOldest);
  }
}

void GameContext::EffectUpdateAll() {
  // effectNext is read again at every step: what the pass spawns runs in it.
  for (int i = effectOldest; i != effectNext; i = RingNext(i)) {
    if (effectActive[i]) EffectUpdate(i);
  }
}

bool GameContext::EffectUsable(uint16_t type) const {
  const FrameList<SpriteFrame>* list = effectPatterns.Find(type);
  if (list == nullptr || !list->Present()) return false;
  for (int f = 0; f < list->frameCount; ++f) {
    const SpriteFrame* frame = list->At(f);
    if (frame == nullptr || frame->picture >= kEffectPictureCount) return false;
  }
  return true;
}

void GameContext::EffectDrawLayer(int32_t scrollX, int32_t scrollY, uint8_t layer) {
  if (graphics == nullptr) return;
  for (int i = effectOldest; i != effectNext; i = RingNext(i)) {
    if (!effectActive[i]) continue;
    const EffectSlot& e = effects[i];
    if (e.layer != layer) continue;
    if (!EffectUsable(e.type)) continue;
    const SpriteFrame* sprite = effectPatterns.FrameAt(e.type, e.frame);
    if (sprite == nullptr) continue;

    const int32_t k = e.screenFixed ? 0 : 1;
    const int32_t x = static_cast<int32_t>(e.x);
    const int32_t y = static_cast<int32_t>(e.y);
    int32_t left = x + k * scrollX - sprite->anchorX;
    if (e.mirrored) left = x + k * scrollX + sprite->anchorX - sprite->width;
    const int32_t top = k * (scrollY + 210) + y - sprite->anchorY;

    Rect dst, src;
    RectMake(dst, left, top, sprite->width, sprite->height);
    RectMake(src, 0, 0, sprite->width, sprite->height);
    const Surface* picture = effectPictures[sprite->picture].get();
    if (e.blendMode == 0) {
      graphics->BltMasked(dst, picture, src, objectColourKey, e.mirrored);
    } else {
      graphics->BltBlend(dst, picture, src, objectColourKey, e.mirrored, static_cast<uint8_t>(e.blendMode - 1));
    }
  }
}
