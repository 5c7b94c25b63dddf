// EXtilbor's sub-objects. None moves by itself: each stays where it was
// spawned or is pinned to EXtilbor; the code decides how long each lives,
// when it may hit and how it follows its owner.
#include "characters/extilbor/character_extilbor.h"

namespace {

// The advancing specials' aura closes from this frame and loops 15..28
// while its move runs.
constexpr uint16_t kAuraClose = 29;
constexpr uint16_t kAuraLoopFirst = 15;
constexpr uint16_t kAuraLoopLast = 28;
// The last frame of its move's run on which the aura keeps looping.
constexpr uint16_t kAuraMoveLast = 7;
// The carry loops from this frame, and goes once its move is past frame 10.
constexpr uint16_t kCarryLoopFrame = 5;
constexpr uint16_t kCarryMoveLast = 10;

}  // namespace

bool CharacterEXtilbor::ObjectBody(int index, Tick& tick) {
  SubObject& o = objects[index];
  switch (o.action) {
    case kFinisherSmall: PlayOut(index, tick, false); return true;
    case kShotFirst:
    case kShotFirst + 1:
    case kShotFirst + 2:
      if (o.frame == 0 && o.frameTimer == 0) o.hitsLeft = 1;
      PlayOut(index, tick, false);
      return true;
    case kAuraFirst:
    case kAuraFirst + 1:
    case kAuraFirst + 2: AdvancingAura(index, tick); return true;
    case kUppercutBlast:
    case kImpact:
    case kWaveGround:
    case kCarryLoop: PlayOut(index, tick, true); return true;
    case kFinisher: FinisherObject(index, tick); return true;
    case kSpark:
    case kGlow: SparkObject(index, tick); return true;
    case kWaveFirst:
    case kWaveFirst + 1:
    case kWaveFirst + 2:
    case kChainWave:
      // A wave hits once, and only on its frame 1.
      if (o.frame == 1) o.hitsLeft = 1;
      PlayOut(index, tick, true);
      return true;
    case kCarry: CarryObject(index, tick); return true;
    default: return false;
  }
}

// Plays its sequence once and goes; `clearing` lets each new frame connect
// anew.
void CharacterEXtilbor::PlayOut(int index, const Tick& tick, bool clearing) {
  SubObject& o = objects[index];
  const int32_t kept = o.hitResult;
  const bool ended = ObjectAdvance(o, tick);
  if (!clearing) o.hitResult = kept;
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterEXtilbor::AdvancingAura(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = x;
  o.y = y;
  const uint16_t move = static_cast<uint16_t>(274 + (o.action - kAuraFirst));
  if ((action != move || frame > kAuraMoveLast) && o.frame < kAuraClose) {
    o.frame = kAuraClose;
    o.frameTimer = 0;
  }
  // It stands still while its owner is held in a hit stop.
  if (hitStop != 0) return;
  bool ended;
  if (ObjectAdvance(o, tick, ended) && o.frame == kAuraLoopLast + 1) {
    // Only a running move steps past 28 (a finished one has closed it
    // already): round again.
    o.frame = kAuraLoopFirst;
    ended = false;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterEXtilbor::FinisherObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 0 && o.frameTimer == 0) finishObjectOut = 1;
  if (!ObjectAdvance(o, tick)) return;
  ObjectRemove(static_cast<int16_t>(index));
  finishObjectOut = 0;
}

// The charge sparks and glow stay on their last frame until a finisher
// comes.
void CharacterEXtilbor::SparkObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (finishObjectOut > 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = static_cast<uint16_t>(tick.frameCount >= 1 ? tick.frameCount - 1 : 0);
}

void CharacterEXtilbor::CarryObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = x + 80 * facing;
  if (action != kCarrySuper || frame > kCarryMoveLast) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = kCarryLoopFrame;
}
