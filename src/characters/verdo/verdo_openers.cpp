// Verdo's air openers and what follows them: a hop (256..258) or a long
// leap (259..261), on the ground or in the air; from the opener's 53rd tick
// a second input starts a volley of three shots (262..264), a dive kick
// (265), a stomp out of the leap (266) or an air grab out of the hop (267)
// with its slam (268). The openers and the volleys land in their own
// landing states (269, 270).
#include "characters/verdo/character_verdo.h"

namespace {

enum : uint16_t {
  kHopFirst = 256,
  kHopLast = 258,
  kLeapFirst = 259,
  kLeapLast = 261,
  kVolley = 262,
  kVolleyHigh = 263,
  kVolleyStrong = 264,
  kAirDive = 265,
  kStomp = 266,
  kAirGrab = 267,
  kGrabSlam = 268,
  kLeapLanding = 269,
  kHopLanding = 270,
};

// The opener's ticks before a follow-up may start.
constexpr int32_t kFollowUpAfter = 52;

constexpr double kHopVx[3] = {0.5, 1.0, 1.5};
constexpr double kLeapVx[3] = {4.5, 6.6, 7.9};

// Where the three shots of a volley leave from.
constexpr int kShotOffsets[3][2] = {{40, -45}, {20, -25}, {54, -24}};

constexpr uint8_t kVoiceVolley = 1;

}  // namespace

bool CharacterVerdo::OpenerBody(Tick& tick) {
  if (action >= kHopFirst && action <= kLeapLast) {
    Opener(tick);
    return true;
  }
  switch (action) {
    case kVolley:
    case kVolleyHigh:
    case kVolleyStrong: Volley(tick); return true;
    case kAirDive: AirDive(tick); return true;
    case kStomp: Stomp(tick); return true;
    case kAirGrab: AirGrab(tick); return true;
    case kGrabSlam: Slam(tick, true); return true;
    case kLeapLanding:
    case kHopLanding: OpenerLanding(tick); return true;
    default: return false;
  }
}

void CharacterVerdo::Opener(Tick& tick) {
  const bool leap = action >= kLeapFirst;
  const int strength = action - (leap ? kLeapFirst : kHopFirst);
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
    // Started in the air, it launches at once.
    if (y < 0) frame = 3;
  }
  if (leap) {
    vx -= 0.2;
    if (vx < 0) vx = 0;
  }
  if (FrameStarts(3)) {
    if (leap) {
      vy = -3.0;
      ay = 0.035;
      vx = kLeapVx[strength];
    } else {
      vy = -2.8;
      ay = 0.037;
      vx = kHopVx[strength];
    }
  }
  ++actionVarA;
  if (actionVarA > kFollowUpAfter) {
    uint16_t next = 0;
    if (command == CommandQuarterForward) {
      next = kVolley;
    } else if (command == CommandQuarterForward + 1) {
      next = kVolleyHigh;
    } else if (command == CommandQuarterForward + 2 && HeatReady()) {
      next = kVolleyStrong;
    } else if (pressed[2] == 1) {
      if (leap) {
        next = stickY == 1 ? kStomp : kAirDive;
      } else {
        next = stickY == 0 && stickX == -facing ? kAirGrab : kAirDive;
      }
    }
    if (next != 0) {
      ActionChange(next);
      return;
    }
  }
  if (frame >= 3) vy += ay;
  if (frame > 3 && y + vy >= 0) {
    if (leap) vx = 0.5;
    vy = 0;
    ay = 0;
    ActionChange(leap ? kLeapLanding : kHopLanding);
    soundEffectRequest = sfx::kLanding;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  // Frames 6 and on loop until it lands.
  if (ended) frame = 6;
}

void CharacterVerdo::Volley(Tick& tick) {
  const bool strong = action == kVolleyStrong;
  if (strong && FirstTick()) {
    HeatCost();
    EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
  }
  if (FrameStarts(3)) {
    FacingUpdate();
    power = static_cast<int16_t>(power + 25);
    // Verdo recoils back and up while the shots fly.
    vx = strong ? -1.0 : -0.5;
    vy = -1.0;
    ay = strong ? 0.02 : 0.015;
    voiceRequest = kVoiceVolley;
    const uint16_t shot = static_cast<uint16_t>(400 + (action - kVolley));
    for (const auto& offset : kShotOffsets) ObjectOffset(tick, shot, offset[0], offset[1], 0, 1);
  }
  vy += ay;
  if (y + vy >= 0) {
    vx = 0.5;
    vy = 0;
    ay = 0;
    ActionChange(kLeapLanding);
    soundEffectRequest = sfx::kLanding;
    return;
  }
  // The volley falls at twice its gravity, and counts as connected so that
  // it may be cut short.
  vy += ay;
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}

void CharacterVerdo::AirDive(Tick& tick) {
  if (FirstTick()) {
    FacingUpdate();
    ay = 0;
    vy = 0;
    vx = 0;
  }
  if (FrameStarts(1)) {
    soundEffectRequest = sfx::kLightSwing;
    power = static_cast<int16_t>(power + 35);
    hitsLeft = 1;
    // Straight forward and down, without gravity.
    vx = 1.0;
    vy = 2.0;
  }
  if (frame < 2 && y + vy >= 0) {
    vx = 0.5;
    vy = 0;
    y = 0;
    ay = 0;
    frame = 2;
    frameTimer = 0;
    soundEffectRequest = sfx::kLanding;
  }
  if (vx > 0 && y == 0) {
    vx -= 0.03;
    if (vx < 0) vx = 0;
  }
  // Its frames run at double speed.
  frameTimer = static_cast<uint16_t>(frameTimer + 2);
  if (frameTimer >= tick.duration) {
    frameTimer = 0;
    ++frame;
    hitResult = 0;
    if (frame >= tick.frameCount) ActionChange(kActionCrouch);
  }
}

void CharacterVerdo::Stomp(Tick& tick) {
  if (FirstTick()) {
    hitsLeft = 3;
    VelocityClear();
  }
  if (FrameStarts(4)) {
    power = static_cast<int16_t>(power + 2);
    vx = 0;
    vy = 2.1;
    ay = 0;
    soundEffectRequest = sfx::kSwing;
  }
  if (frame < 6 && y + vy >= 0) {
    vx = 0;
    vy = 0;
    y = 0;
    ay = 0;
    frame = 6;
    frameTimer = 0;
    soundEffectRequest = sfx::kLanding;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = 0;
    // Frames 4 and 5 stamp down until it lands.
    if (frame == 6) frame = 4;
  }
  if (ended) ActionChange(kActionCrouch);
}

void CharacterVerdo::AirGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 2 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    SequenceRestart();
    vx = 1.0;
    vy = -2.5;
    ay = 0.035;
    action = kGrabSlam;
    opponent.action = 107;
    EffectOffset(tick, sfx::kSpark, 29, -39, 2, 1);
    // The slam places it from its first tick.
    opponent.x = x;
    opponent.y = 0;
  }
  if (frame < 4 && y + vy > 0) {
    y = 0;
    vy = 0;
    vx = 0;
    frame = 4;
    frameTimer = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    // The grab takes hold only during frame 2.
    hitsLeft = frame == 2 ? 1 : 0;
    hitResult = 0;
  }
  if (ended) EndStand();
}

void CharacterVerdo::OpenerLanding(Tick& tick) {
  const bool fromHop = action == kHopLanding;
  if (vx > 0) {
    vx -= fromHop ? 0.015 : 0.03;
    if (vx < 0) vx = 0;
  }
  if (fromHop && FrameStarts(1)) hitsLeft = 1;
  y = 0;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (fromHop && changed) hitResult = 0;
  if (!ended) return;
  if (fromHop) {
    ActionChange(kActionCrouch);
  } else {
    ActionChange(stickY == 1 ? kActionCrouch : kActionStandUp);
  }
}
