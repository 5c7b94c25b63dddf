// The summon: D calls the companion (sub-object 423), which rides above
// quenda and strikes on its own while its time drains; the meter beside the
// life bar shows the time left.
#include <cmath>

#include "characters/quenda/character_quenda.h"
#include "platform/graphics.h"

namespace {

// The companion comes in on frames 0..7, loops 8..27 and leaves from 28.
constexpr uint16_t kCompanionLoopFirst = 8;
constexpr uint16_t kCompanionDeparture = 28;
constexpr int32_t kCompanionCost = 4;  // of its time, every tick
constexpr int kCompanionRide = 50;     // above quenda's feet

// Where the meter hangs below the life bars: player 1's left edge, player
// 2's right edge, the top.
constexpr int32_t kMeterLeft = 49;
constexpr int32_t kMeterRight = 271;
constexpr int32_t kMeterTop = 31;

}  // namespace

void CharacterQuenda::Summon(Tick& tick) {
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(5)) {
    summonTime = kSummonBudget;
    ObjectDesc& desc = *tick.desc;
    desc.action = kCompanion;
    desc.x = std::trunc(x);
    desc.y = std::trunc(y);
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (!Ended(tick)) return;
  action = kActionCrouch;
  FacingUpdate();
  SequenceRestart();
}

void CharacterQuenda::CompanionObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  // It rides above quenda wherever it goes, and may strike on every tick
  // its frame carries an attack.
  o.x = x;
  o.y = y - kCompanionRide;
  o.hitsLeft = 1;
  if (summonTime < 0 && o.frame < kCompanionDeparture) {
    o.frame = kCompanionDeparture;
    o.frameTimer = 0;
    summonTime = 0;
    return;
  }
  o.facing = facing;
  o.hitResult = kHitNone;
  summonTime -= kCompanionCost;
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame == kCompanionDeparture) o.frame = kCompanionLoopFirst;
  if (o.frame >= tick.frameCount) {
    ObjectRemove(static_cast<int16_t>(index));
    summonTime = 0;
  }
}

void CharacterQuenda::DrawOverlay() {
  if (summonTime <= 0 || !graphics) return;
  // The picture of a sprite frame, or null for one the class does not have.
  auto picture = [this](const SpriteFrame& sprite) -> const Surface* {
    if (sprite.picture > pictureMax || sprite.picture >= pictures.size()) return nullptr;
    return pictures[sprite.picture].get();
  };
  Rect src;
  Rect dst;

  const SpriteFrame& frameSprite = FrameGet(kMeterFrame, 0).sprite;
  if (const Surface* p = picture(frameSprite)) {
    const int32_t w = frameSprite.width;
    const int32_t left = side == 0 ? kMeterLeft - frameSprite.anchorX : kMeterRight + frameSprite.anchorX - w;
    RectMake(src, 0, 0, w, frameSprite.height);
    RectMake(dst, left, kMeterTop - frameSprite.anchorY, w, frameSprite.height);
    graphics->BltMasked(dst, p, src, colourKey, 0);
  }

  // Player 1's bar shrinks toward its left edge, player 2's toward its
  // right edge; both show the left part of the picture.
  const SpriteFrame& bar = FrameGet(kMeterBar, 0).sprite;
  if (const Surface* p = picture(bar)) {
    const int32_t w = static_cast<int32_t>(static_cast<int64_t>(bar.width) * summonTime / kSummonBudget);
    const int32_t left = side == 0 ? kMeterLeft - bar.anchorX : kMeterRight + bar.anchorX - w;
    RectMake(src, 0, 0, w, bar.height);
    RectMake(dst, left, kMeterTop - bar.anchorY, w, bar.height);
    graphics->BltMasked(dst, p, src, colourKey, 0);
  }
}
