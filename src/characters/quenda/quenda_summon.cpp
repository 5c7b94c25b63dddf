// The summon: D calls the companion (sub-object 423), which rides above
// quenda and strikes on its own while its time drains; the meter beside the
// life bar shows the time left.
#include <cmath>

#include "characters/quenda/character_quenda.h"

namespace {

// The companion comes in on frames 0..7, loops 8..27 and leaves from 28.
constexpr uint16_t kCompanionLoopFirst = 8;
constexpr uint16_t kCompanionDeparture = 28;
constexpr int32_t kCompanionCost = 4;  // of its time, every tick
constexpr int kCompanionRide = 50;     // above quenda's feet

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
  // The meter of the companion's time, while it has time left.
  if (summonTime > 0) MeterDraw(kMeterFrame, kMeterBar, summonTime, kSummonBudget);
}
