// Bix's own sub-objects: the rising strike's shots, the dash trails, the
// waves, pillars and beam of the supers, the EX shot that comes down on the
// opponent, and the pieces of the secret super.
//
// Each body works in the same order: the end tests that look at where the
// object (or its owner) stands, the once-only start, the per-tick motion,
// then the frame step. Motion itself is the framework's (x += facing vx,
// y += vy after the walk); the bodies only set the speeds.
#include "characters/bix/character_bix.h"

#include <cmath>
#include <cstdint>

#include "host/host.h"

namespace {

enum : uint16_t {
  kShot = 400,
  kTrailSmall = 401,
  kTrailLarge = 402,
  kWaveLight = 405,
  kPillar = 406,
  kPillarLarge = 407,
  kRisingShot = 408,
  kFallingShot = 409,
  kBlast = 410,
  kCarrier = 414,
  kSecretBlast = 415,
  kStarFront = 416,
  kStarBack = 417,
  kBeam = 418,
  kWaveMedium = 419,
  kWaveHeavy = 420,
  kPillarSmall = 421,
};

// The owner's moves the followers watch.
enum : uint16_t {
  kStampLight = 306,
  kStampMedium = 307,
  kStampHeavy = 308,
  kRushLight = 315,
  kRushHeavy = 317,
  kSecretSuper = 318,
};

constexpr uint8_t kVoiceBlast = 3;
constexpr uint8_t kVoiceSecretBlast = 7;

// A shot that flew this far off is gone.
bool OutOfArea(const SubObject& o) { return o.x < -100 || o.x > 800 || o.y < -480; }

bool ObjectFirstTick(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// frameTimer + 1; at the duration frameTimer 0 and the next frame. True at a
// new frame. For the objects that clear their hits by rules of their own.
bool FrameStep(SubObject& o, int duration) {
  ++o.frameTimer;
  if (o.frameTimer < duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  return true;
}

// Back to the first of the last n frames (frame 0 for a shorter sequence).
void LoopLast(SubObject& o, int frameCount, int n) {
  o.frame = static_cast<uint16_t>(frameCount >= n ? frameCount - n : 0);
}

// A trail's start: each value is base + span r / 32768 with its own draw of
// the C-library generator (the trails are only to look at, so they stay out
// of the recorded random numbers).
struct TrailStart {
  double vx, vxSpan;
  double vy, vySpan;
  double ax, axSpan;
  double ay, aySpan;
};
constexpr TrailStart kSmallTrail{-0.3, -0.2, -0.1, -0.1, -0.001, -0.005, 0.003, 0.005};
constexpr TrailStart kLargeTrail{-0.03, -0.2, 0.1, -0.2, -0.005, -0.03, 0.005, 0.005};

double TrailValue(double base, double span) { return base + span * host::Rand() / 32768.0; }

// The waves slow down to a crawl and run their sequence from frame 1 again
// `loops` times; a wave hits again only after frames 6, 12 and 18.
struct Wave {
  double startVx;  // 420 takes the speed its super handed over instead
  double decay;
  int32_t loops;
};
constexpr double kWaveSlowest = 0.3;
constexpr int16_t kWaveHits = 99;

Wave WaveOf(uint16_t id) {
  switch (id) {
    case kWaveLight: return {3.0, 0.05, 1};
    case kWaveMedium: return {3.3, 0.04, 3};
    default: return {0, 0.05, 4};
  }
}

bool WaveFrameClearsHits(int frame) { return frame == 6 || frame == 12 || frame == 18; }

// The stars of the secret super: a start speed and a lift, both drawn from
// the recorded random numbers.
struct Star {
  double vx;
  double lift;  // ay per unit of the draw
};

}  // namespace

bool CharacterBix::OwnObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kShot: ShotObject(index, tick); return true;
    case kTrailSmall:
    case kTrailLarge: TrailObject(index, tick); return true;
    case kWaveLight:
    case kWaveMedium:
    case kWaveHeavy: WaveObject(index, tick); return true;
    case kPillar:
    case kPillarLarge:
    case kPillarSmall: PillarObject(index, tick); return true;
    case kRisingShot: RisingShotObject(index, tick); return true;
    case kFallingShot: FallingShotObject(index, tick); return true;
    case kBlast: BlastObject(index, tick); return true;
    case kCarrier: CarrierObject(index, tick); return true;
    case kSecretBlast: SecretBlastObject(index, tick); return true;
    case kStarFront:
    case kStarBack: StarObject(index, tick); return true;
    case kBeam: BeamObject(index, tick); return true;
    default: return false;
  }
}

void CharacterBix::ShotObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (OutOfArea(o)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.hitsLeft = 3;
  }
  o.vx = 2.0;
  o.vy = -4.0;
  if (ObjectAdvance(o, tick)) LoopLast(o, tick.frameCount, 4);
}

void CharacterBix::TrailObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (OutOfArea(o)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectFirstTick(o)) {
    const TrailStart& s = o.action == kTrailSmall ? kSmallTrail : kLargeTrail;
    o.vx = TrailValue(s.vx, s.vxSpan);
    o.vy = TrailValue(s.vy, s.vySpan);
    o.ax = TrailValue(s.ax, s.axSpan);
    o.ay = TrailValue(s.ay, s.aySpan);
  }
  o.vx += o.ax;
  o.vy += o.ay;
  if (ObjectAdvance(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterBix::WaveObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const Wave wave = WaveOf(o.action);
  if (ObjectFirstTick(o)) {
    o.hitsLeft = kWaveHits;
    o.vx = o.action == kWaveHeavy ? superObjectSpeed * 0.1 : wave.startVx;
  }
  o.vy = 0;
  o.vx -= wave.decay;
  if (o.vx < kWaveSlowest) o.vx = kWaveSlowest;

  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return;
  o.frameTimer = 0;
  if (WaveFrameClearsHits(o.frame)) o.hitResult = 0;
  ++o.frame;
  if (o.frame < tick.frameCount) return;
  // objectVarA counts the passes run again.
  if (objectVarA[index] < wave.loops) {
    ++objectVarA[index];
    o.frame = 1;
    return;
  }
  ObjectRemove(static_cast<int16_t>(index));
}

// The pillars stand beside the stamping owner, one on each side, and keep
// rising (frames 5 and 6 again) until the stamp they belong to is over.
void CharacterBix::PillarObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  bool follows = false;
  bool holds = false;
  switch (o.action) {
    case kPillar:
      follows = action == kStampMedium || action == kStampHeavy;
      holds = (action == kStampMedium && frame < 13) || (action == kStampHeavy && frame < 29);
      break;
    case kPillarLarge:
      follows = action == kStampHeavy;
      holds = action == kStampHeavy && frame < 45;
      break;
    default:
      follows = action == kStampLight || action == kStampHeavy;
      holds = follows && frame < 13;
      break;
  }
  if (follows) o.x = x + 10 * o.facing;
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (o.frameTimer == 0 && o.frame == 7 && holds) o.frame = 5;
}

// Up and out of sight, then it comes back down as 409 (below).
void CharacterBix::RisingShotObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.y < -680) {
    // Placed so that a fall of 3 across for every 6 down ends where the
    // opponent stands now. The record turns in place and the rest of the
    // ring waits for the next tick.
    const CharacterBase& opponent = Opponent();
    o.action = kFallingShot;
    o.frame = 0;
    o.frameTimer = 0;
    o.x = opponent.x + (o.y - opponent.y) * 0.5 * o.facing;
    tick.endWalk = true;
    return;
  }
  if (ObjectFirstTick(o)) o.hitsLeft = 4;
  o.vx = 2.0;
  o.vy = -4.0;
  if (!FrameStep(o, tick.duration)) return;
  // High above the screen it hits nothing new.
  if (o.y > -480) o.hitResult = 0;
  if (o.frame >= tick.frameCount) LoopLast(o, tick.frameCount, 4);
}

void CharacterBix::FallingShotObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.y > 0) {
    // On the ground it bursts (410), in place; the rest of the ring waits.
    o.action = kBlast;
    o.frame = 0;
    o.frameTimer = 0;
    o.vx = 0;
    o.vy = 0;
    o.y = 0;
    o.blendMode = 2;
    tick.endWalk = true;
    return;
  }
  if (ObjectFirstTick(o)) o.hitsLeft = 4;
  o.vx = 3.0;
  o.vy = 6.0;
  if (ObjectAdvance(o, tick)) LoopLast(o, tick.frameCount, 4);
}

void CharacterBix::BlastObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectFirstTick(o)) voiceRequest = kVoiceBlast;
  o.hitsLeft = 1;
  if (ObjectAdvance(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// Rides with the owner through the secret super and lets its blast go once
// on the way; it goes the moment the owner is out of the super.
void CharacterBix::CarrierObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (action != kSecretSuper) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.x = x - 4 * facing;
  o.y = y - 45;
  if (o.frame == 12 && o.frameTimer == 0) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kSecretBlast;
    desc.x = std::trunc(o.x);
    desc.y = std::trunc(o.y);
    desc.facing = o.facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (ObjectAdvance(o, tick)) LoopLast(o, tick.frameCount, 2);
}

void CharacterBix::SecretBlastObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectFirstTick(o)) {
    o.hitsLeft = 1;
    voiceRequest = kVoiceSecretBlast;
  }
  if (ObjectAdvance(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}

// The stars drift across the screen and float up. Their frames turn twice
// as fast as their sequence says (a step of their own on top of the common
// one), so they sparkle and strike again at that rate.
void CharacterBix::StarObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if ((o.facing > 0 && o.x > 680) || (o.facing < 0 && o.x < -60) || o.y < -320) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    const Star star = o.action == kStarFront ? Star{2.5, 0.00015} : Star{1.0, 0.0002};
    o.hitsLeft = 1;
    // Three recorded draws, in this order: speed, lift, first frame.
    o.vx = star.vx + Random(0, 100) * 0.01;
    o.ay = Random(0, 100) * star.lift;
    o.vy = 0.5;
    o.frame = static_cast<uint16_t>(Random(0, 15));
  }
  o.vy -= o.ay;
  ++o.frameTimer;
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// In front of the rushing owner; it waits through the owner's hit-stops so
// that it stays in step with the rush.
void CharacterBix::BeamObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = x + (action == kRushHeavy ? 92 : 68) * facing;
  o.y = y - 63;
  if (action >= kRushLight && action <= kRushHeavy && hitStop > 0) return;
  if (ObjectAdvance(o, tick)) ObjectRemove(static_cast<int16_t>(index));
}
