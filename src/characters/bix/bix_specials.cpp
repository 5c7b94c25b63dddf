// Bix's specials: the rising strike (250, 252; EX 251), the lunge (256, 257;
// EX 258) with its rebound 259, and the dash strike (260, 261; EX 262) with
// the finisher 263. The rows of a family share one body; the EX rows pay
// their heat on the first tick.
#include "characters/bix/character_bix.h"

namespace {

enum : uint16_t {
  kRisingStrikeA = 250,
  kRisingStrikeEx = 251,
  kRisingStrikeB = 252,
  kLungeA = 256,
  kLungeB = 257,
  kLungeEx = 258,
  kLungeRebound = 259,
  kDashStrikeA = 260,
  kDashStrikeB = 261,
  kDashStrikeEx = 262,
  kDashFinisher = 263,
};

// Sub-objects: the rising strike's shot and the EX shot that comes back down.
constexpr uint16_t kObjectShot = 400;
constexpr uint16_t kObjectExShot = 408;

// Voices.
constexpr uint8_t kVoiceRise = 4;

// What the rows of a family change in its body.
struct RisingStrikeKind {
  int16_t hits;
  uint16_t shot;
  bool ex;
};

RisingStrikeKind RisingStrikeOf(uint16_t id) {
  if (id == kRisingStrikeEx) return {2, kObjectExShot, true};
  return {1, kObjectShot, false};
}

struct LungeKind {
  double riseVy;
  bool ex;  // heat, 99 hits, held frames, no rebound
};

LungeKind LungeOf(uint16_t id) {
  if (id == kLungeA) return {-3.0, false};
  if (id == kLungeEx) return {-4.0, true};
  return {-4.0, false};
}

struct DashStrikeKind {
  double speed;
  int32_t passes;  // actionVarA at which the move gives way to the finisher
  bool ex;
};

DashStrikeKind DashStrikeOf(uint16_t id) {
  if (id == kDashStrikeA) return {1.7, 2, false};
  if (id == kDashStrikeEx) return {2.3, 3, true};
  return {2.3, 2, false};
}

// The frames a dash strike's end sends it back by: its last eight run again.
constexpr int kDashStrikeRepeat = 8;

}  // namespace

bool CharacterBix::SpecialBody(Tick& tick) {
  switch (action) {
    case kRisingStrikeA:
    case kRisingStrikeEx:
    case kRisingStrikeB: RisingStrike(tick); return true;
    case kLungeA:
    case kLungeB:
    case kLungeEx: Lunge(tick); return true;
    case kLungeRebound: LungeRebound(tick); return true;
    case kDashStrikeA:
    case kDashStrikeB:
    case kDashStrikeEx: DashStrike(tick); return true;
    case kDashFinisher: DashFinisher(tick); return true;
    default: return false;
  }
}

void CharacterBix::RisingStrike(Tick& tick) {
  const RisingStrikeKind kind = RisingStrikeOf(action);
  const bool grounded = y >= 0;
  if (FirstTick()) {
    if (grounded) VelocityClear();
    hitsLeft = 1;
    if (kind.ex) {
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 20, -50, 2, 1, sfx::kHeatFlash);
      hitsLeft = kind.hits;
    }
  }
  if (FrameStarts(5)) {
    if (grounded) {
      tick.desc->mirrored = facing == -1 ? 1 : 0;
      EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
    }
    vx = 0.5;
    vy = -2.5;
    ay = 0.24 / 7;
    voiceRequest = kVoiceRise;
    power = static_cast<int16_t>(power + 30);
    ObjectOffset(tick, kind.shot, 40, -54, 0, 1);
  }
  vy += ay;
  if ((frame == 6 || frame == 7) && y + vy > 0) {
    // Down again: the landing frame, wherever the rise had got to.
    frame = 8;
    y = 0;
    VelocityClear();
    soundEffectRequest = sfx::kLanding;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame < 4) hitResult = 0;
    // Still in the air: the falling frames go round until the ground.
    if (frame == 8 && y < 0) frame = 6;
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

void CharacterBix::Lunge(Tick& tick) {
  const LungeKind kind = LungeOf(action);
  if (FirstTick()) {
    if (kind.ex) {
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
      HeatCost();
      vx = 0;
      vy = 0;
      ay = 0;
      hitsLeft = 99;
      if (y < 0) frame = 2;
    } else {
      if (y >= 0) {
        vx = 0;
        vy = 0;
      }
      hitsLeft = 1;
      if (y < 0) {
        // From the air the wind-up is skipped.
        frame = 2;
        actionVarB = 1;
      }
    }
  }
  if (y < 0) vy += ay;
  if (frame >= 4 && y + vy > 0) {
    y = 0;
    frame = 7;
    frameTimer = 0;
    vy = 0;
    ay = 0;
    ScreenShake(3, 0);
    EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0);
    soundEffectRequest = sfx::kImpact;
  }
  // Any touch of the opponent in flight throws bix back off it.
  if (!kind.ex && hitResult >= 1 && frame >= 3 && frame <= 6) {
    ActionChange(kLungeRebound);
    return;
  }
  if (frame == 4 && vy > 0) {
    frame = 5;
    frameTimer = 0;
    hitResult = 0;
  }
  if (frame >= 7) {
    vx -= 0.02;
    if (vx < 0) vx = 0;
  }
  const uint16_t before = frame;
  bool ended;
  if (Advance(tick, ended)) {
    // The EX lunge waits for the top of its arc and then for the ground.
    if (kind.ex && before == 4 && vy <= 0) frame = 4;
    if (kind.ex && before == 6 && y < 0) frame = 6;
    hitResult = 0;
    if (frame == 3) {
      power = static_cast<int16_t>(power + 35);
      vx = 1.5;
      vy = kind.riseVy;
      ay = 0.065;
    }
  }
  if (frame >= tick.frameCount) {
    action = kActionCrouch;
    FacingUpdate();
    SequenceRestart();
  }
}

void CharacterBix::LungeRebound(const Tick& tick) {
  vy += ay;
  if (FirstTick()) {
    vx = vx * -0.3;
    if (vy > -2) {
      vy = -2;
    } else if (vy < -2.5) {
      vy = -2.5;
    }
    ay = 0.035;
  }
  if (frame < 9 && y + vy > 0) {
    y = 0;
    soundEffectRequest = sfx::kLanding;
    SequenceRestart();
    VelocityClear();
    frame = 9;
  }
  bool ended;
  // Still in the air: the tumbling frames go round until the ground.
  if (Advance(tick, ended) && frame == 9 && y < 0) frame = 7;
  if (frame >= tick.frameCount) ActionChange(kActionCrouch);
}

void CharacterBix::DashStrike(Tick& tick) {
  const DashStrikeKind kind = DashStrikeOf(action);
  if (FirstTick()) {
    if (kind.ex) {
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
      AfterimageStart(3);
      HeatCost();
    }
    vx = 0;
    vy = 0;
    ax = 0;
  }
  // Every pass pushes off again; only the first raises dust.
  if (FrameStarts(3) || (kind.ex && FrameStarts(7))) {
    vx = kind.speed;
    if (actionVarA == 0) {
      tick.desc->mirrored = facing == -1 ? 1 : 0;
      EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
    }
  }
  // Armed once: a strike that missed stays live through the repeats.
  if (FrameStarts(6) && actionVarA == 0) {
    hitsLeft = 1;
    ++actionVarA;
  }
  if (hitResult >= 2 || actionVarA >= kind.passes) {
    ActionChange(kDashFinisher);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    if (ended) {
      frame = static_cast<uint16_t>(frame >= kDashStrikeRepeat ? frame - kDashStrikeRepeat : 0);
      ++actionVarA;
    }
    if (kind.ex && frame == 3) invulnTimer = 27;
  }
}

void CharacterBix::DashFinisher(Tick& tick) {
  if (FrameStarts(3)) {
    ScreenShake(3, 0);
    EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0);
    soundEffectRequest = sfx::kImpact;
    hitsLeft = 1;
  }
  vx -= 0.03;
  if (vx < 0) vx = 0;
  bool ended;
  if (Advance(tick, ended) && frame < 4) hitResult = 0;
  if (ended) {
    // Bix comes out of it crouching, as if down were held.
    SequenceRestart();
    stickY = 1;
    action = kActionCrouch;
  }
}
