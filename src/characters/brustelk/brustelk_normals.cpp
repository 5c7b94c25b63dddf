// Brustelk's normals and its attacks out of the run.
//
// The ground normals start still, or slide on at the run's speed when the
// run was under way; the jumping normals keep the jump's arc. Most of them
// share one shape and are a table; the slam that calls the orb down, the
// forward kick and the run attacks move in their own ways.
#include <algorithm>
#include <cmath>

#include "characters/brustelk/character_brustelk.h"

namespace {

constexpr uint8_t kSoundLightSwing = sfx::kLightSwing;
constexpr uint8_t kSoundSwing = sfx::kSwing;

constexpr uint16_t kActionCrouchC = 206;
constexpr uint16_t kObjectCrouchFlash = 404;

// A normal out of the run slides on, this much slower every tick.
constexpr double kRunSlideDecay = 0.06;

}  // namespace

struct CharacterBrustelk::NormalRow {
  uint16_t id = 0;
  bool air = false;
  JumpOut jumpOut = JumpOut::None;
  // On the first tick of this frame the move strikes: power gained, the
  // swing's sound, `hits` hits armed.
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  int16_t hits = 1;
  // A new frame below this one may connect again (kClearEveryFrame: every
  // new frame while a hit is still armed).
  int clearBelow = 0;
  NormalEnd end = NormalEnd::Stand;
  // The air A runs its frames 2 and 3 again this many times.
  int loops = 0;
};

const CharacterBrustelk::NormalRow* CharacterBrustelk::NormalFind(uint16_t id) {
  using Row = NormalRow;
  static const Row kNormals[] = {
      {.id = 200, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5, .sound = kSoundLightSwing, .clearBelow = 3},
      {.id = 201, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 15, .sound = kSoundSwing, .clearBelow = 4},
      {.id = 202, .strikeFrame = 2, .power = 15, .sound = kSoundSwing, .clearBelow = 4},
      {.id = 203, .jumpOut = JumpOut::Clean, .strikeFrame = 2, .power = 35, .sound = kSoundSwing, .clearBelow = 5},
      {.id = 204,
       .jumpOut = JumpOut::Contact,
       .strikeFrame = 1,
       .power = 5,
       .sound = kSoundLightSwing,
       .clearBelow = 3,
       .end = NormalEnd::StandOrCrouch},
      {.id = 205,
       .jumpOut = JumpOut::Clean,
       .strikeFrame = 3,
       .power = 13,
       .sound = kSoundSwing,
       .clearBelow = 4,
       .end = NormalEnd::StandOrCrouch},
      // Crouch C: six hits, its flash and a mark that sets off the mines
      // around it.
      {.id = kActionCrouchC,
       .strikeFrame = 1,
       .power = 25,
       .sound = kSoundSwing,
       .hits = 6,
       .clearBelow = kClearEveryFrame,
       .end = NormalEnd::StandOrCrouch},
      {.id = 207,
       .air = true,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 1,
       .power = 5,
       .sound = kSoundLightSwing,
       .clearBelow = 3,
       .end = NormalEnd::Fall,
       .loops = 3},
      {.id = 208,
       .air = true,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 2,
       .power = 13,
       .sound = kSoundSwing,
       .clearBelow = 4,
       .end = NormalEnd::Fall},
      {.id = 209,
       .air = true,
       .jumpOut = JumpOut::Air,
       .strikeFrame = 2,
       .power = 30,
       .sound = kSoundSwing,
       .clearBelow = 4,
       .end = NormalEnd::Fall},
  };
  for (const Row& row : kNormals) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

bool CharacterBrustelk::NormalBody(Tick& tick) {
  switch (action) {
    case 215: OrbSlam(tick); return true;
    case 216: ForwardKick(tick); return true;
    case 230:
    case 231:
    case 232:
    case 233: RunAttack(tick); return true;
    case 234: RunHop(tick); return true;
    case 235: RunSlam(tick); return true;
    default: break;
  }
  const NormalRow* row = NormalFind(action);
  if (row == nullptr) return false;
  Normal(tick, *row);
  return true;
}

void CharacterBrustelk::GroundPrelude() {
  if (groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  // Out of the run (the momentum flag still set) the move slides on.
  if (vx > 0 && groundDashes == 1) {
    vx -= kRunSlideDecay;
  } else {
    vx = 0;
    groundDashes = 0;
  }
}

void CharacterBrustelk::Normal(Tick& tick, const NormalRow& row) {
  if (row.air) {
    vy += ay;
  } else {
    GroundPrelude();
  }
  switch (row.jumpOut) {
    case JumpOut::None: break;
    case JumpOut::Contact:
      if (JumpCancel(false)) return;
      break;
    case JumpOut::Clean:
      if (JumpCancel(true)) return;
      break;
    case JumpOut::Air:
      if (AirJumpCancel()) return;
      break;
  }
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
    if (row.id == kActionCrouchC) {
      tick.desc->blendMode = 2;
      ObjectAt(tick, kObjectCrouchFlash, 0, -30, 1);
      ObjectsMarkInBox(static_cast<int16_t>(std::trunc(x)), -10, 90, 50);
    }
  }
  if (row.air && y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    // The crouch C connects anew on every frame while hits are armed.
    const bool clears = row.clearBelow == kClearEveryFrame ? hitsLeft >= 1 : frame < row.clearBelow;
    if (clears) hitResult = kHitNone;
    if (row.loops > 0 && frame == 4 && actionVarA < row.loops) {
      ++actionVarA;
      frame = 2;
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  switch (row.end) {
    case NormalEnd::Stand: EndStand(); break;
    case NormalEnd::StandOrCrouch: EndStandOrCrouch(); break;
    case NormalEnd::Fall: EndFall(); break;
  }
}

// Down C while the orb is out: a leap forward that comes down hard. Frames
// 3 and 4 are the flight and last until the landing.
void CharacterBrustelk::OrbSlam(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  if (frame == 3 || frame == 4) {
    vy += ay;
    vx = std::max(vx - 0.035, 0.0);
    if (y + vy > 0) {
      frame = 5;
      frameTimer = 0;
      ScreenShake(3, 0);
      EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0);
      soundEffectRequest = sfx::kImpact;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 3) {
      vx = 2.0;
      vy = -0.8;
      ay = 0.035;
    } else if (frame == 5) {
      frame = 3;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// Forward B: a kick that steps in on its strike and slows to a stop.
void CharacterBrustelk::ForwardKick(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    groundDashes = 0;
  }
  if (vx > 0) vx = std::max(vx - 0.035, 0.0);
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 20);
    soundEffectRequest = kSoundSwing;
    hitsLeft = 1;
    vx = 1.5;
  }
  bool ended;
  AdvanceClearingHits(tick, 5, ended);
  if (ended) EndStand();
}

// A, B, C and down A out of the run: a lunge that carries the run on.
void CharacterBrustelk::RunAttack(Tick& tick) {
  struct Strike {
    uint16_t frame;
    int16_t power;
    uint8_t sound;
    int clearBelow;
  };
  static constexpr Strike kStrikes[4] = {
      {1, 5, kSoundLightSwing, 3}, {2, 10, kSoundSwing, 4}, {2, 10, kSoundSwing, 4}, {1, 5, kSoundLightSwing, 3}};
  const Strike& s = kStrikes[action - 230];
  AfterimageStart(3);
  vx = std::max(vx - 0.03, 0.0);
  groundDashes = 0;
  if (FirstTick()) {
    vx = 1.9;
    vy = 0;
  }
  // Only the C may be jumped out of, and only after a clean hit.
  if (action == 232 && JumpCancel(true)) return;
  if (FrameStarts(s.frame)) {
    power = static_cast<int16_t>(power + s.power);
    soundEffectRequest = s.sound;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, s.clearBelow, ended);
  if (ended) ActionChange(kActionStand);
}

// Down B out of the run: a hop that strikes on the way down.
void CharacterBrustelk::RunHop(Tick& tick) {
  AfterimageStart(3);
  groundDashes = 0;
  vy += ay;
  if (FirstTick()) {
    hitsLeft = 1;
    ax = 0;
  }
  if (FrameStarts(2)) {
    vx = 1.1;
    vy = -1.2;
    ay = 0.034;
  }
  if (FrameStarts(6)) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = kSoundSwing;
  }
  if (y + vy > 0) {
    y = 0;
    ActionChange(kActionLanding);
    VelocityClear();
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, 9, ended);
  if (ended) EndFall();
}

// Down C out of the run: a long, low leap that lands hard and skids.
void CharacterBrustelk::RunSlam(Tick& tick) {
  AfterimageStart(3);
  groundDashes = 0;
  if (FirstTick()) {
    ax = 0;
    VelocityClear();
    hitsLeft = 1;
  }
  if (frame == 3 || frame == 4) {
    vy += ay;
    vx -= 0.025;
    if (y + vy > 0) {
      hitsLeft = 1;
      frame = 5;
      frameTimer = 0;
      ScreenShake(3, 0);
      vx *= 0.3;
      EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0);
      soundEffectRequest = sfx::kImpact;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 3) {
      vx = 2.5;
      vy = -0.8;
      ay = 0.035;
    } else if (frame == 5) {
      frame = 3;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}
