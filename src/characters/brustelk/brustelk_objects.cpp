// Brustelk's own sub-objects: the hovering mines and the explosion they
// become, the comet and the trails that drop its mines, the trigger of
// super 306 and its blast, the orb, the opening of the secret super and
// the followers of the spinning supers. The barrage is in
// brustelk_barrage.cpp.
//
// Motion itself is the framework's (x += facing vx, y += vy after the
// walk); the bodies only set the speeds. A mine reads its mark and clears
// it in its own update; the marks one object sets reach the objects later
// in the same walk at once and the earlier ones in the next tick.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "characters/brustelk/character_brustelk.h"
#include "context/game_context.h"

namespace {

// The owner's moves the followers watch.

constexpr uint8_t kSoundOrbBack = 26;

// A mine that stays after going off waits this long before it can again.
constexpr int32_t kMineCoolDown = 120;

// The hover: the vertical speed swings between about -0.7 and +0.7.
constexpr double kHoverSwing = 0.7;
constexpr double kHoverPull = 0.015;

// A mine's way to its resting place: the speeds it starts with, the brake
// per update, and when it stops: its horizontal speed turned (below or
// above 0) or its vertical one turned downward, or close to the ground.
enum class Stop : uint8_t { VxBelowZero, VxAboveZero, VyAboveZero };
struct Approach {
  double vx;
  double vy;
  double brakeVx;
  double brakeVy;
  Stop stop;
  bool nearGround;
};

struct MineKind {
  uint16_t id;
  int32_t loops;  // extra passes of its sequence before it is gone
  bool glides;    // it has a way to its resting place (below)
  Approach approach;
};

constexpr MineKind kMines[] = {
    {CharacterBrustelk::kObjectMine, 16, false, {}},
    {CharacterBrustelk::kObjectLastingMine, 12, false, {}},
    {CharacterBrustelk::kObjectGlideMine, 16, true, {1.8, 0, -0.015, 0, Stop::VxBelowZero, false}},
    {CharacterBrustelk::kObjectRiseMine, 16, true, {1.8, -1.8, -0.015, 0.015, Stop::VxBelowZero, false}},
    {CharacterBrustelk::kObjectDiveMine, 16, true, {1.8, 1.8, -0.015, -0.015, Stop::VxBelowZero, true}},
    {CharacterBrustelk::kObjectTrailUpMine, 10, true, {0, -1.2, 0, 0.015, Stop::VyAboveZero, true}},
    {CharacterBrustelk::kObjectTrailBackMine, 10, true, {-1.2, 1.2, 0.015, -0.015, Stop::VxAboveZero, true}},
    {CharacterBrustelk::kObjectTrailForwardMine, 10, true, {1.2, 1.2, -0.015, -0.015, Stop::VxBelowZero, true}},
};

const MineKind* MineFind(uint16_t id) {
  for (const MineKind& k : kMines)
    if (k.id == id) return &k;
  return nullptr;
}

// The orbs: launch speeds, the brake of the flight and the pull that keeps
// a circling orb by its owner. Only the B orb is thrown upward; the others
// leave with the vertical speed they have (an order to lift or drop given
// before the throw still tells).
struct OrbKind {
  double vx;
  bool throwsUp;
  double vy;
  double brake;
  double gain;
  bool marks;
};
OrbKind OrbOf(uint16_t id) {
  switch (id) {
    case CharacterBrustelk::kObjectOrbA: return {3.7, false, 0, 0.03, 0.04, true};
    case CharacterBrustelk::kObjectOrbB: return {3.5, true, -3.5, 0.02, 0.06, true};
    default: return {2.7, false, 0, 0.02, 0.04, false};
  }
}
// The orb of the EX throw drops a mine every 90 updates, six at most.
constexpr int32_t kOrbDropInterval = 89;
constexpr int32_t kOrbStateFull = 8;

// Degrees back to radians, as the explosion's push has always taken them.
constexpr double kRadiansPerDegree = 0.01745328888888889;
constexpr double kExplosionPush = 2.2;

void Hover(SubObject& o) {
  if (o.ay == 0 || o.vy > kHoverSwing) o.ay = -kHoverPull;
  if (o.vy < -kHoverSwing) o.ay = kHoverPull;
  o.vy += o.ay;
}

bool ObjectFrameStarts(const SubObject& o, int n) { return o.frame == n && o.frameTimer == 0; }

int16_t Whole16(double v) { return static_cast<int16_t>(std::trunc(v)); }

}  // namespace

bool CharacterBrustelk::ObjectStep(SubObject& object, const Tick& tick, bool& ended) {
  ended = false;
  ++object.frameTimer;
  if (object.frameTimer < tick.duration) return false;
  object.frameTimer = 0;
  ++object.frame;
  object.hitResult = kHitNone;
  ended = object.frame >= tick.frameCount;
  return true;
}

void CharacterBrustelk::ObjectSpawnAt(Tick& tick, uint16_t id, double px, double py, int8_t way, uint8_t blend,
                                      uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(px);
  desc.y = std::trunc(py);
  desc.facing = way;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

bool CharacterBrustelk::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  if (MineFind(id) != nullptr) {
    MineObject(index, tick);
    return true;
  }
  if (id >= kObjectBarrageFirst && id <= kObjectBarrageLast) {
    BarragePieceObject(index, tick);
    return true;
  }
  switch (id) {
    case kObjectComet: CometObject(index, tick); return true;
    case kObjectTrigger: TriggerObject(index, tick); return true;
    case kObjectCrouchFlash:
    case kObjectDust: EffectObject(index, tick); return true;
    case kObjectExplosion: ExplosionObject(index, tick); return true;
    case kObjectTrail: TrailObject(index, tick); return true;
    case kObjectOrbA:
    case kObjectOrbB:
    case kObjectOrbEx: OrbObject(index, tick); return true;
    case kObjectBlast: BlastObject(index, tick); return true;
    case kObjectBarrage: BarrageObject(index, tick); return true;
    case kObjectOpening:
    case kObjectOpeningEnd: OpeningObject(index, tick); return true;
    case kObjectSpinSmall:
    case kObjectSpinSmall + 1:
    case kObjectSpinLarge:
    case kObjectSpinFollower: SpinObject(index, tick); return true;
    default: return false;
  }
}

void CharacterBrustelk::MineObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const MineKind& kind = *MineFind(o.action);
  int32_t& loops = objectVarA[index];
  int32_t& coolDown = objectVarB[index];
  int32_t& state = objectVarC[index];

  // The lasting mine's cool-down runs twice as fast.
  if (o.action == kObjectLastingMine) --coolDown;
  if (kind.glides) {
    const Approach& a = kind.approach;
    if (state == 0) {
      o.vx = a.vx;
      o.vy = a.vy;
      state = 1;
    } else if (state == 1) {
      o.vx += a.brakeVx;
      o.vy += a.brakeVy;
      bool stops = false;
      switch (a.stop) {
        case Stop::VxBelowZero: stops = o.vx < 0; break;
        case Stop::VxAboveZero: stops = o.vx > 0; break;
        case Stop::VyAboveZero: stops = o.vy > 0; break;
      }
      if (a.nearGround && o.y > -10) stops = true;
      if (stops) {
        state = 2;
        o.vx = 0;
        o.vy = 0;
      }
    }
  }
  const bool resting = !kind.glides || state == 2;
  if (resting) Hover(o);

  if (objectMarked[index] == 1 && coolDown <= 0 && resting) {
    tick.desc->protect = 0;
    ObjectSpawnAt(tick, kObjectExplosion, o.x, o.y, o.facing, 2, 1);
    objectMarked[index] = 0;
    coolDown = kMineCoolDown;
    // The lasting mine stays, and so does every mine while super 306's
    // blast is on its way.
    if (o.action != kObjectLastingMine && minesPersist != 1) ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  objectMarked[index] = 0;
  --coolDown;
  bool ended;
  ObjectStep(o, tick, ended);
  if (!ended) return;
  if (loops >= kind.loops) {
    ObjectRemove(static_cast<int16_t>(index));
  } else {
    o.frame = 0;
    ++loops;
  }
}

void CharacterBrustelk::CometObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  int32_t& frames = objectVarC[index];
  // It waits for the owner's frame 13, whatever the move.
  if (frame == 13 && frameTimer == 0 && o.vx == 0) {
    o.vx = 0.5;
    o.vy = -1.5;
    trailStep = 0;
    cometOut = 1;
  }
  if (freezeOpponent <= 0) o.movesInFreeze = 0;
  if (o.vx > 0) {
    o.vx += 0.025;
    o.vy += 0.015;
    // Every sixth frame it drops a trail that lays three mines.
    if (o.frameTimer == 0 && frames >= 6) {
      tick.desc->protect = 0;
      ObjectSpawnAt(tick, kObjectTrail, o.x, o.y, o.facing, 2, 1);
      frames = 0;
    }
  }
  if (o.x > 680 || o.x < -40) {
    ObjectRemove(static_cast<int16_t>(index));
    cometOut = 0;
    return;
  }
  bool ended;
  if (ObjectStep(o, tick, ended)) ++frames;
  if (ended) o.frame = 0;
}

void CharacterBrustelk::TriggerObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (action != kActionTriggerSuper) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  Hover(o);
  if (frame == 15 && frameTimer == 0) {
    // Every mine on the stage goes off, and stays until the blast is under way.
    minesPersist = 1;
    o.action = kObjectBlast;
    o.frame = 0;
    o.frameTimer = 0;
    objectMarked[index] = 0;
    ObjectsMarkInBox(Whole16(o.x), Whole16(o.y), 1000, 1000);
    return;
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (!ended) return;
  if (objectVarA[index] >= 16) {
    ObjectRemove(static_cast<int16_t>(index));
  } else {
    o.frame = 0;
    ++objectVarA[index];
  }
}

void CharacterBrustelk::EffectObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.action == kObjectDust) {
    o.vx = 0;
    o.vy = 0;
    if (ObjectFrameStarts(o, 5)) voiceRequest = kVoicePop;
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterBrustelk::ExplosionObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.vx = 0;
  o.vy = 0;
  if (ObjectFrameStarts(o, 5)) voiceRequest = kVoicePop;
  if (ObjectFrameStarts(o, 14)) {
    // It strikes, and sets off the mines around it: a row of mines goes
    // off in a chain.
    o.hitsLeft = 1;
    ObjectsMarkInBox(Whole16(o.x), Whole16(o.y), 90, 90);
    objectMarked[index] = 0;
  }
  if (o.hitResult == kHitHit) {
    // The opponent is flung away from the blast, whichever way it faces.
    CharacterBase& opponent = Opponent();
    const double degrees = std::atan2(o.y - opponent.y - 50, o.x - opponent.x) * 180.0 / std::numbers::pi;
    const int32_t a = static_cast<int32_t>(degrees);
    objectVarA[index] = a;
    opponent.vx = kExplosionPush * std::cos(a * kRadiansPerDegree);
    opponent.vy = kExplosionPush * std::sin(a * kRadiansPerDegree);
    if (opponent.facing == 1) opponent.vx = -opponent.vx;
    o.hitResult = 1;
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterBrustelk::TrailObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  o.vx = 0;
  o.vy = 0;
  if (ObjectFrameStarts(o, 5)) voiceRequest = kVoicePop;
  if (ObjectFrameStarts(o, 6)) {
    if (++trailStep > 2) trailStep = 0;
    tick.desc->protect = 0;
    for (const uint16_t mine : {kObjectTrailForwardMine, kObjectTrailBackMine, kObjectTrailUpMine})
      ObjectSpawnAt(tick, mine, o.x, o.y, o.facing, 2, 1);
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterBrustelk::OrbObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const OrbKind kind = OrbOf(o.action);
  int32_t& phase = objectVarA[index];
  int32_t& dropTimer = objectVarB[index];

  if (kind.marks) ObjectsMarkInBox(Whole16(o.x), Whole16(o.y), 30, 30);
  // The player's orders: a circling orb also loses half its sideways speed.
  if (orbCommand == 1 || orbCommand == -1) {
    o.vy += orbCommand == 1 ? -2.5 : 2.5;
    if (phase > 1) o.vx *= 0.5;
    orbCommand = 0;
  }
  if (ObjectFrameStarts(o, 0) && phase == 0) {
    o.vx = kind.vx;
    if (kind.throwsUp) o.vy = kind.vy;
    ++o.hitsLeft;
    phase = 1;
  }
  if (phase == 1) {
    o.vx = std::max(o.vx - kind.brake, 0.0);
    if (o.vx == 0) {
      // Spent: it circles its owner and no longer hits.
      phase = 2;
      orbState = 2;
      o.hitsLeft = 0;
    }
  }
  if (phase >= 2) {
    if (o.y < y - 50) o.vy += 0.06;
    if (o.y > y - 70) o.vy -= 0.06;
    if (o.x < x) o.vx += o.facing * kind.gain;
    if (o.x > x) o.vx -= o.facing * kind.gain;
    o.vy = std::clamp(o.vy, -2.0, 2.0);
    o.vx = std::clamp(o.vx, -2.0, 2.0);
    if (o.action == kObjectOrbEx && dropTimer > kOrbDropInterval && orbState < kOrbStateFull) {
      tick.desc->protect = 0;
      ObjectSpawnAt(tick, kObjectMine, o.x, o.y, o.facing, 2, 1);
      ObjectSpawnAt(tick, kObjectDust, o.x, o.y, o.facing, 2, 1);
      dropTimer = 0;
      ++orbState;
    }
  }
  // Back in its owner's hands it is collected.
  if (orbState >= 2 && o.y > y - 70 && o.y < y - 20 && o.x > x - 10 && o.x < x + 10) {
    ObjectRemove(static_cast<int16_t>(index));
    orbState = 0;
    soundEffectRequest = kSoundOrbBack;
    return;
  }
  if (o.action == kObjectOrbEx) ++dropTimer;
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) o.frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
}

void CharacterBrustelk::BlastObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.vx = 0;
  o.vy = 0;
  if (ObjectFrameStarts(o, 5)) {
    voiceRequest = kVoicePop;
    minesPersist = 0;
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (!ended) return;
  ObjectRemove(static_cast<int16_t>(index));
  minesPersist = 0;
}

void CharacterBrustelk::OpeningObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.action == kObjectOpeningEnd) {
    if (action != kActionSecret) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
    bool ended;
    ObjectStep(o, tick, ended);
    if (ended) ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // Gone with the secret super, though this update still runs to its end.
  if (action != kActionSecret) ObjectRemove(static_cast<int16_t>(index));
  if (o.frame == 25) {
    if (actionVarA == 0) {
      voiceRequest = 3;
      ObjectsMarkInBox(Whole16(x), Whole16(y), 320, 320);
      gameContext->FlashWhiteStart(3, 6, 9);
    }
    actionVarA = 1;
  }
  if (o.frame == 40) {
    if (actionVarA == 1) voiceRequest = 4;
    actionVarA = 2;
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) {
    o.action = kObjectOpeningEnd;
    o.frame = 0;
  }
}

void CharacterBrustelk::SpinObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  o.x = x;
  o.y = y - 55;
  if (o.action != kObjectSpinFollower) {
    const int level = o.action - kObjectSpinSmall;
    if (o.frame > 9) {
      const int16_t half = static_cast<int16_t>(o.frame + 55 + 20 * level);
      ObjectsMarkInBox(Whole16(o.x), Whole16(o.y), half, half);
    }
    if (ObjectFrameStarts(o, 1)) {
      o.hitsLeft = static_cast<int16_t>(5 * (level + 1));
      tick.desc->protect = 1;
      ObjectSpawnAt(tick, kObjectSpinFollower, o.x, o.y, o.facing, 2, 1);
    }
  }
  bool ended;
  ObjectStep(o, tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}
