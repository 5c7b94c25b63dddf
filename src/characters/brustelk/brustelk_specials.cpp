// Brustelk's specials: the rising attack, the mines laid on the ground, in
// the air and with a hop back, the orb throws and the two orders that steer
// the orb, and the jumping slam. Mines cost 50 power each as they are laid;
// the EX versions cost heat instead.
#include <cmath>

#include "characters/brustelk/character_brustelk.h"

namespace {

constexpr uint16_t kEffectHeat = 33;
constexpr uint8_t kSoundHeat = 11;
constexpr uint16_t kEffectLaunch = 31;
constexpr uint8_t kSoundOrb = 32;
constexpr uint8_t kSoundSlam = 35;

constexpr int16_t kMineCost = 50;

// The mine each of the three buttons lays, by move family.
constexpr uint16_t kGroundMines[3] = {CharacterBrustelk::kObjectMine, CharacterBrustelk::kObjectGlideMine,
                                      CharacterBrustelk::kObjectRiseMine};
constexpr uint16_t kAirMines[3] = {CharacterBrustelk::kObjectMine, CharacterBrustelk::kObjectGlideMine,
                                   CharacterBrustelk::kObjectDiveMine};

// A rising attack's jump: the frame it comes on, its speeds, and whether
// it marks the mines above it.
struct Impulse {
  uint16_t frame;
  double vx;
  double vy;
  bool marks;
  int16_t power;
};

// One rising attack: its hits, its jumps, the frames on which it looks for
// the ground and where that takes it, the frame a step to which falls back
// while still airborne (0: none), and the frames that may connect again.
struct Rising {
  int16_t hits;
  int impulseCount;
  Impulse impulses[3];
  uint16_t landingFirst;
  uint16_t landingLast;
  uint16_t landedFrame;
  uint16_t holdStep;
  uint16_t holdBack;
  int clearBelow;
};

constexpr Rising kRisings[3] = {
    {1, 1, {{2, 1.1, -2.2, true, 30}}, 6, 6, 7, 0, 0, 3},
    {2, 2, {{2, 1.1, -2.2, true, 15}, {5, 1.1, -2.2, true, 15}}, 10, 10, 11, 0, 0, 8},
    {3, 3, {{2, 1.1, -2.2, true, 15}, {5, 1.1, -2.2, true, 15}, {11, 1.1, -2.8, false, 15}}, 20, 21, 22, 22, 20, 14},
};

// A jumping slam: its leap, its hits, and what its landing leaves.
struct Slam {
  double vx;
  double vy;
  double ay;
  int16_t hits;
  bool laysMine;
};
constexpr Slam kSlams[3] = {{1.5, -1.4, 0.09, 2, false}, {0.8, -3.3, 0.09, 2, true}, {1.8, -1.0, 0.03, 1, true}};

}  // namespace

bool CharacterBrustelk::SpecialBody(Tick& tick) {
  switch (action) {
    case 250:
    case 251:
    case 252: RisingAttack(tick); return true;
    case 255:
    case 256:
    case 257: MineLay(tick); return true;
    case 260:
    case 261:
    case 262: AirMineDrop(tick); return true;
    case kActionMineLanding: MineLanding(tick); return true;
    case 267:
    case 268:
    case 269: OrbThrow(tick); return true;
    case 270:
    case 271:
    case 272: JumpingSlam(tick); return true;
    case 273:
    case 274: OrbOrder(tick); return true;
    case 275:
    case 276:
    case 277: MineHop(tick); return true;
    default: return false;
  }
}

void CharacterBrustelk::HeatSpend(Tick& tick, int dx) {
  HeatCost();
  EffectOffset(tick, kEffectHeat, dx, -50, 2, 1, kSoundHeat);
}

void CharacterBrustelk::RisingAttack(Tick& tick) {
  const Rising& r = kRisings[action - 250];
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    hitsLeft = r.hits;
    if (action == 252) HeatSpend(tick, 20);
    // Started in the air it skips its crouch.
    if (Airborne()) frame = 1;
  }
  for (int i = 0; i < r.impulseCount; ++i) {
    const Impulse& imp = r.impulses[i];
    if (!FrameStarts(imp.frame)) continue;
    power = static_cast<int16_t>(power + imp.power);
    vx = imp.vx;
    vy = imp.vy;
    ay = 0.05;
    if (imp.marks)
      ObjectsMarkInBox(static_cast<int16_t>(std::trunc(x) + 51 * facing), static_cast<int16_t>(std::trunc(y) - 63), 36,
                       80);
  }
  if (frame >= 2) vy += ay;
  if (frame >= r.landingFirst && frame <= r.landingLast && y + vy > 0) {
    y = 0;
    frame = r.landedFrame;
    frameTimer = 0;
    VelocityClear();
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame < r.clearBelow) hitResult = kHitNone;
    if (r.holdStep != 0 && frame == r.holdStep && Airborne()) frame = r.holdBack;
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterBrustelk::MineLay(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power - kMineCost);
    tick.desc->blendMode = 2;
    ObjectAt(tick, kGroundMines[action - 255], 30, -30, 1);
    voiceRequest = kVoicePop;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (!ended) return;
  if (action == 255) {
    EndStand();
  } else {
    ActionChange(kActionStand);
  }
}

void CharacterBrustelk::AirMineDrop(Tick& tick) {
  if (FirstTick()) {
    power = static_cast<int16_t>(power - kMineCost);
    voiceRequest = kVoicePop;
    tick.desc->blendMode = 2;
    ObjectAt(tick, kAirMines[action - 260], 30, -30, 1);
  }
  // The jump's arc goes on.
  vy += ay;
  if (y + vy > 0) {
    y = 0;
    vx = vy = ay = 0;
    ActionChange(kActionMineLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) frame = tick.frameCount > 1 ? 1 : 0;
}

void CharacterBrustelk::MineLanding(Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  FacingUpdate();
  bool ended;
  Advance(tick, ended);
  if (ended) StandOrCrouch();
}

void CharacterBrustelk::OrbThrow(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    if (action == 269) HeatSpend(tick, 0);
  }
  const bool orbB = action == 268;
  if (FrameStarts(orbB ? 4 : 5)) {
    soundEffectRequest = kSoundOrb;
    orbState = 1;
    tick.desc->protect = 1;
    ObjectAt(tick, action == 267 ? kObjectOrbA : orbB ? kObjectOrbB : kObjectOrbEx, 33, -56, 1);
  }
  bool ended;
  // Counted as connected from its first new frame, so its cancelable
  // frames give way to another special even after a throw into nothing.
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}

void CharacterBrustelk::JumpingSlam(Tick& tick) {
  const Slam& s = kSlams[action - 270];
  ObjectDesc& desc = *tick.desc;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    if (action == 272) HeatSpend(tick, 0);
  }
  if (FrameStarts(2)) {
    desc.mirrored = facing != 1 ? 1 : 0;
    EffectOffset(tick, kEffectLaunch, 0, 0, 0, 1);
    hitsLeft = s.hits;
  }
  if (frame == 4 || frame == 5) {
    vy += ay;
    if (Airborne())
      ObjectsMarkInBox(static_cast<int16_t>(std::trunc(x) - 34 * facing), static_cast<int16_t>(std::trunc(y) - 66), 39,
                       42);
    if (y + vy > 0) {
      // Down on frame 6 with the flight frame's ticks already counted: the
      // later in its frame it lands, the sooner it gets up.
      y = 0;
      frame = 6;
      VelocityClear();
      soundEffectRequest = kSoundSlam;
      if (s.laysMine) {
        if (action == 272) hitsLeft = 1;
        desc.blendMode = 2;
        ObjectAt(tick, kObjectMine, 50, -30, 1);
        ObjectAt(tick, kObjectDust, 50, -30, 1);
      } else {
        ObjectsMarkInBox(static_cast<int16_t>(std::trunc(x) + 39 * facing), static_cast<int16_t>(std::trunc(y) - 35),
                         70, 75);
      }
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    // It connects only from the landing's frame 7 on (the heavy one from
    // the leap, and the EX one while it has hits armed).
    hitResult = kHitHit;
    if (frame == 7 || (frame == 3 && action != 270) || (action == 272 && hitsLeft >= 1)) hitResult = kHitNone;
    if (frame == 3) {
      vx = s.vx;
      vy = s.vy;
      ay = s.ay;
    } else if (frame == 6) {
      frame = 4;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterBrustelk::OrbOrder(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(2)) {
    // Lift (A) or drop (B, C): the orb obeys in its next update.
    const bool lift = action == 273;
    orbCommand = lift ? 1 : -1;
    voiceRequest = lift ? 4 : 3;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterBrustelk::MineHop(Tick& tick) {
  if (FirstTick()) {
    power = static_cast<int16_t>(power - kMineCost);
    vx = -0.9;
    vy = -1.5;
    ay = 0.05;
    voiceRequest = kVoicePop;
    tick.desc->blendMode = 2;
    ObjectAt(tick, kAirMines[action - 275], 30, -30, 1);
  }
  vy += ay;
  if (y + vy > 0) {
    y = 0;
    vx = vy = ay = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) frame = tick.frameCount > 1 ? 1 : 0;
}
