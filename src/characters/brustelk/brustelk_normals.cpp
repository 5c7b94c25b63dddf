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

constexpr uint16_t kActionCrouchC = 206;  // its flash and mark beside the row

// The normals written as rows. The ground ones slide on out of the run.
constexpr NormalRow kNormals[] = {
    {.id = 200, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = kSoundLightSwing, .clearBelow = 3},
    {.id = 201, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 15,
     .sound = kSoundSwing, .clearBelow = 4},
    {.id = 202, .footing = Footing::RunSlide, .strikeFrame = 2, .power = 15, .sound = kSoundSwing, .clearBelow = 4},
    {.id = 203, .footing = Footing::RunSlide, .jumpOut = JumpOut::Clean, .strikeFrame = 2, .power = 35,
     .sound = kSoundSwing, .clearBelow = 5},
    {.id = 204, .footing = Footing::RunSlide, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = kSoundLightSwing, .clearBelow = 3, .end = NormalEnd::StandOrCrouch},
    {.id = 205, .footing = Footing::RunSlide, .jumpOut = JumpOut::Clean, .strikeFrame = 3, .power = 13,
     .sound = kSoundSwing, .clearBelow = 4, .end = NormalEnd::StandOrCrouch},
    // Crouch C: six hits, connecting anew on every frame while any is left.
    {.id = kActionCrouchC, .footing = Footing::RunSlide, .strikeFrame = 1, .power = 25, .sound = kSoundSwing,
     .clearBelow = kClearWhileArmed, .end = NormalEnd::StandOrCrouch, .hits = 6},
    // Air A runs its frames 2 and 3 three more times.
    {.id = 207, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 1, .power = 5,
     .sound = kSoundLightSwing, .clearBelow = 3, .end = NormalEnd::Fall, .loopFrame = 4, .loopBack = 2, .loops = 3},
    {.id = 208, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 13, .sound = kSoundSwing,
     .clearBelow = 4, .end = NormalEnd::Fall},
    {.id = 209, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 30, .sound = kSoundSwing,
     .clearBelow = 4, .end = NormalEnd::Fall},
};

}  // namespace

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
  const NormalRow* row = NormalFind(kNormals, action);
  if (row == nullptr) return false;
  if (action == kActionCrouchC && FrameStarts(row->strikeFrame)) {
    // Its flash, and a mark that sets off the mines around it.
    tick.desc->blendMode = 2;
    ObjectAt(tick, kObjectCrouchFlash, 0, -30, 1);
    ObjectsMarkInBox(static_cast<int16_t>(std::trunc(x)), -10, 90, 50);
  }
  NormalRun(tick, *row);
  return true;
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
