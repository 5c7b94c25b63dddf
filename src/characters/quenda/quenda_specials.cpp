// Quenda's specials. Each family has a ground and an air form or two; C is
// the EX form where it needs heat. Several count as connected from their
// first frame step on (every step sets hitResult 3), so that a super may
// cancel them whether or not they struck.
#include "characters/quenda/character_quenda.h"

namespace {


constexpr uint8_t kVoiceDiver = 1;
constexpr uint8_t kVoiceStones = 6;

// The EX shot's two later shots: at these ticks after frame 5, this high.
struct LateShot {
  int32_t tick;
  int dx;
  int dy;
  int32_t offset;  // which of the air EX shot's places it takes
};
constexpr LateShot kShotExLate[2] = {{20, 45, -20, 1}, {40, 45, -60, 2}};
constexpr LateShot kAirShotExLate[2] = {{20, 36, -38, 1}, {40, 36, -72, 2}};

// The EX caller's three extra calls, by its tick count from frame 2 on.
constexpr LateShot kCallerExtras[3] = {{16, 30, -30, 0}, {32, 20, -10, 0}, {48, -20, -10, 0}};

// The three stones of each strength: the near ones first.
constexpr int kStoneDx[3][3] = {{100, 80, 130}, {180, 160, 210}, {260, 240, 290}};
constexpr int kStoneDy[3] = {-480, -520, -530};

}  // namespace

bool CharacterQuenda::SpecialBody(Tick& tick) {
  switch (action) {
    case 250:
    case 251: Shot(tick); return true;
    case 252: ShotEx(tick); return true;
    case 253:
    case 254:
    case 255: Flurry(tick); return true;
    case 256:
    case 257:
    case 258: Dive(tick); return true;
    case 259:
    case 260:
    case 261:
    case 268:
    case 269:
    case 270: Caller(tick); return true;
    case 262:
    case 263: AirShot(tick); return true;
    case 264: AirShotEx(tick); return true;
    case 265:
    case 266:
    case 267: FallingStones(tick); return true;
    default: return false;
  }
}

// 250, 251: a shot from the hand while frames 5 and 6 repeat.
void CharacterQuenda::Shot(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    power = static_cast<int16_t>(power + 45);
    actionVarA = action == 250 ? 5 : 3;
  }
  if (!Step(tick)) return;
  hitResult = kHitHit;
  if (frame == 4) {
    Spawn(tick, kShot, 38, -40, 2);
    voiceRequest = kVoiceShot;
  }
  if (frame == 7 && actionVarA > 0) {
    frame = 5;
    --actionVarA;
  }
  if (Ended(tick)) ActionChange(kActionStand);
}

// 252: three shots, one as frame 5 comes and two later, sliding on.
void CharacterQuenda::ShotEx(Tick& tick) {
  if (FirstTick()) {
    ExFlash(tick);
    vx = 0;
    vy = 0;
    ax = 0;
    power = static_cast<int16_t>(power + 45);
    actionVarA = 6;
  }
  vx += ax;
  if (vx < 0) vx = 0;
  groundDashes = 0;
  if (frame >= 5) {
    ++actionVarB;
    for (const LateShot& late : kShotExLate) {
      if (actionVarB != late.tick) continue;
      Spawn(tick, kShotEx, late.dx, late.dy, 2);
      voiceRequest = kVoiceShot;
    }
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (frame == 5) {
    tick.desc->spawnSound = 1;
    Spawn(tick, kShotEx, 38, -40, 2);
    voiceRequest = kVoiceShot;
  }
  if (frame == 7 && actionVarA > 0) {
    frame = 5;
    --actionVarA;
  }
  if (Ended(tick)) ActionChange(kActionStand);
}

// 253..255: a flurry of blows on frames 3 to 6, repeated; the EX form
// wraps quenda in an aura that strikes too.
void CharacterQuenda::Flurry(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ax = 0;
    if (id == 255) {
      hitsLeft = 18;
      ExFlash(tick);
    } else {
      actionVarA = id == 253 ? 6 : 8;
      hitsLeft = id == 253 ? 5 : 9;
    }
  }
  if (id == 255 && FrameStarts(3) && actionVarA == 0) Spawn(tick, kAura, 23, -48, 2);
  if (FrameStarts(4) || FrameStarts(6)) {
    soundEffectRequest = kSoundSwing;
    power = static_cast<int16_t>(power + 1);
  }
  if (!Step(tick)) return;
  if (id == 254 || hitsLeft > 0) hitResult = kHitNone;
  if (frame == 7) {
    if (id == 255) {
      RepeatFrames(3, 6, actionVarA, 12);
    } else if (actionVarA > 0) {
      frame = 3;
      --actionVarA;
    }
  }
  if (Ended(tick)) ActionChange(kActionStand);
}

// 256..258 in the air: quenda nearly stops and sends two divers down.
void CharacterQuenda::Dive(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    if (id == 258) ExFlash(tick);
    vx *= 0.25;
    vy *= 0.25;
    ay = 0.01;
  }
  vy += ay;
  if (vy > 0.2) vy = 0.2;
  if (y == 0 && vy >= 0) vy = 0;
  if (!Step(tick)) return;
  hitResult = kHitHit;
  if (frame == 4) {
    ay = 0.01;
    voiceRequest = kVoiceDiver;
    const uint16_t diver = id == 258 ? kDiverEx : kDiver;
    Spawn(tick, diver, 14, 0, 0);
    Spawn(tick, diver, 60, -16, 0);
  }
  RepeatFrames(5, 6, actionVarA, id == 258 ? 3 : 4);
  if (!Ended(tick)) return;
  // It drops out of the move as it is, into the fall.
  frame = 0;
  action = kActionFall;
  ay = 0.028;
}

// 259..261 on the ground, 268..270 in the air: a call that brings out a
// hovering attacker; the EX forms call three more.
void CharacterQuenda::Caller(Tick& tick) {
  const uint16_t id = action;
  const bool air = id >= 268;
  if (FirstTick()) {
    if (air) {
      vx *= 0.5;
      vy *= 0.5;
      ay = 0.01;
      power = static_cast<int16_t>(power + 45);
      actionVarA = 3;
    } else {
      groundDashes = 0;
      VelocityClear();
    }
    if (id == 261 || id == 270) ExFlash(tick);
  }
  if (air) vy += ay;
  if (FrameStarts(2)) Spawn(tick, kCall, -30, -30, 2);
  if (id == 261 || id == 270) CallerExtras(tick);
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (!air) RepeatFrames(3, 6, actionVarA, id == 261 ? 2 : 1);
  if (!Ended(tick)) return;
  if (air) {
    ActionChange(kActionFall);
    ay = 0.035;
  } else {
    EndStand();
  }
}

void CharacterQuenda::CallerExtras(Tick& tick) {
  if (frame < 2) return;
  ++actionVarB;
  for (const LateShot& extra : kCallerExtras)
    if (actionVarB == extra.tick) Spawn(tick, kCall, extra.dx, extra.dy, 2);
}

// 262, 263: a shot from the air that follows quenda while it lasts.
void CharacterQuenda::AirShot(Tick& tick) {
  if (FirstTick()) {
    vx *= 0.5;
    vy *= 0.5;
    ay = 0.01;
    power = static_cast<int16_t>(power + 45);
    actionVarA = action == 262 ? 4 : 3;
  }
  vy += ay;
  if (!Step(tick)) return;
  hitResult = kHitHit;
  if (frame == 4) {
    Spawn(tick, kAirShot, 36, -48, 2);
    voiceRequest = kVoiceShot;
  }
  if (frame == 7 && actionVarA > 0) {
    frame = 5;
    --actionVarA;
  }
  if (Ended(tick)) ActionChange(kActionFall);
}

// 264: three shots from the air; actionVarC tells each which place it
// keeps beside quenda.
void CharacterQuenda::AirShotEx(Tick& tick) {
  if (FirstTick()) {
    ExFlash(tick);
    power = static_cast<int16_t>(power + 45);
    actionVarA = 6;
    vx *= 0.5;
    vy *= 0.5;
    ay = 0.01;
  }
  vy += ay;
  if (frame >= 5) {
    ++actionVarB;
    for (const LateShot& late : kAirShotExLate) {
      if (actionVarB != late.tick) continue;
      Spawn(tick, kAirShotExObject, late.dx, late.dy, 2);
      actionVarC = late.offset;
      voiceRequest = kVoiceShot;
    }
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (frame == 5) {
    tick.desc->spawnSound = 1;
    Spawn(tick, kAirShotExObject, 29, -52, 2);
    voiceRequest = kVoiceShot;
  }
  if (frame == 7 && actionVarA > 0) {
    frame = 5;
    --actionVarA;
  }
  if (Ended(tick)) ActionChange(kActionFall);
}

// 265..267: three stones fall from high above, farther off the stronger
// the button.
void CharacterQuenda::FallingStones(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    actionVarA = 2;
  }
  if (FrameStarts(3)) {
    voiceRequest = kVoiceStones;
    const int strength = action - 265;
    for (int i = 0; i < 3; ++i) Spawn(tick, kStone, kStoneDx[strength][i], kStoneDy[i], 2);
  }
  if (!Step(tick)) return;
  hitResult = kHitHit;
  if (!Ended(tick)) return;
  ActionChange(kActionStand);
  FacingUpdate();
}
