// Hoskel's normals, dash attacks and throws. The level adds hits, cuts
// frames and opens the far B's first strike and the stand C's jump cancel.
#include <algorithm>

#include "characters/hoskel/character_hoskel.h"

namespace {

constexpr uint8_t kSoundHopLanding = sfx::kLanding;

constexpr uint16_t kHeldThrown = 107;
constexpr uint16_t kHeldCarried = 100;
constexpr uint16_t kThrownDown = 63;

// The air throw takes an airborne opponent that is not in a hit reaction,
// armed only as frame 1 begins; missed, it goes on as the air C from its
// frame 2.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = 209,
                                           .hold = 249,
                                           .grabbed = true,
                                           .heldPose = kHeldCarried,
                                           .effectDx = 33,
                                           .effectDy = -51,
                                           .heldDx = 33,
                                           .heldDy = -61,
                                           .hitsLeftOnlyAtReach = true};

}  // namespace

bool CharacterHoskel::NormalBody(Tick& tick) {
  switch (action) {
    case 200:
    case 201:
    case 204:
    case 205:
    case 206: GroundNormal(tick); return true;
    case 202: FarB(tick); return true;
    case 203: StandC(tick); return true;
    case 207:
    case 208:
    case 209:
    case 230:
    case 231:
    case 232: AirNormal(tick); return true;
    case 210: ForwardB(tick); return true;
    case 214: AirCAfterFarB(tick); return true;
    case 220: GroundThrow(tick); return true;
    case 221: ThrowFollowThrough(tick); return true;
    case 248: CarryAirThrow(tick, kAirThrowCatch); return true;
    case 249: AirThrowHold(tick); return true;
    default: return false;
  }
}

// The ground normals stand still and jump out once connected. The close B
// and crouching A skip frame 3, and show it instead of frame 2 from levels 4
// and 5; the crouching B and C quicken with the level.
void CharacterHoskel::GroundNormal(Tick& tick) {
  const int32_t pl = powerLevel;
  vx = 0;
  vy = 0;
  if (JumpCancel(false)) return;
  struct Strike {
    uint16_t frame;
    int16_t power;
    uint8_t sound;
  };
  Strike strike{};
  switch (action) {
    case 200: strike = {2, 5, kSoundLightSwing}; break;
    case 201: strike = {1, 15, kSoundSwing}; break;
    case 204: strike = {1, 5, kSoundLightSwing}; break;
    case 205: strike = {2, 13, kSoundSwing}; break;
    default: strike = {3, 25, kSoundSwing}; break;
  }
  if (FrameStarts(strike.frame)) {
    PowerGain(strike.power);
    soundEffectRequest = strike.sound;
    hitsLeft = 1;
  }
  int cut = kNoCut;
  if (action == 205) {
    static constexpr int32_t kQuickFrom[5] = {99, 1, 2, 4, 6};
    if (frame >= 1 && frame <= 4 && pl >= kQuickFrom[frame]) cut = 3;
  }
  if (action == 206 && frame <= 3 && frame < pl - 4) cut = tick.duration - 3;
  bool ended;
  if (AdvanceCut(tick, cut, ended)) {
    if (action == 205) {
      hitResult = kHitNone;
      if (frame == 1 || frame == 2) x += 15 * facing;
    } else if (frame < 2) {
      hitResult = kHitNone;
    }
    if (action == 201 || action == 204) {
      const int32_t from = action == 201 ? 4 : 5;
      if (frame == 2 && pl >= from) frame = 3;
      else if (frame == 3) frame = 4;
      ended = frame >= tick.frameCount;
    }
  }
  if (!ended) return;
  if (action == 200 || action == 201) {
    EndStand();
  } else if (action == 205) {
    action = kActionCrouch;
    FacingUpdate();
    SequenceRestart();
  } else {
    EndStandOrCrouch();
  }
}

// The air normals and the dash attacks that copy them: they fall on, jump
// again once connected, and land into 13. The air B strikes more times the
// higher the level; the air C quickens.
void CharacterHoskel::AirNormal(Tick& tick) {
  const int32_t pl = powerLevel;
  const int kind = action >= 230 ? action - 230 : action - 207;  // 0 A, 1 B, 2 C
  vy += ay;
  if (AirJumpCancel()) return;
  if (kind == 0 && FrameStarts(2)) {
    PowerGain(5);
    soundEffectRequest = kSoundLightSwing;
    hitsLeft = 1;
  } else if (kind == 1 && FrameStarts(1)) {
    PowerGain(13);
    soundEffectRequest = kSoundSwing;
    hitsLeft = static_cast<int16_t>(pl / 2 + 2);
  } else if (kind == 2 && FrameStarts(2)) {
    PowerGain(30);
    soundEffectRequest = kSoundSwing;
    hitsLeft = 3;
  }
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  const int cut = kind == 2 && frame <= 3 && frame < pl - 3 ? tick.duration - 3 : kNoCut;
  bool ended;
  if (AdvanceCut(tick, cut, ended) && frame < (kind == 1 ? 6 : 2)) hitResult = kHitNone;
  if (ended) EndFall();
}

// The far B is a jumping kick: a first strike from level 6, eight hits
// through the flight, a stamp on landing and a last strike from level 5.
void CharacterHoskel::FarB(Tick& tick) {
  const int32_t pl = powerLevel;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) hitsLeft = 0;
  if (FrameStarts(4)) {
    PowerGain(15);
    soundEffectRequest = kSoundSwing;
    if (pl >= 6) hitsLeft = 1;
  }
  if (FrameStarts(5)) hitsLeft = 8;
  if (frame > 5 && frame < 10) vy += ay;
  if (y + vy > 0) {
    y = 0;
    frameTimer = 0;
    if (frame > 5 && frame < 10) {
      frame = 10;
      ScreenShake(3, 0);
      EffectOffset(tick, kEffectStamp, 30, 0, 2, 0);
      soundEffectRequest = kSoundThud;
    }
    vy = 0;
  }
  if (frame >= 10) {
    vx -= 0.035;
    if (vx < 0) vx = 0;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 5) {
      vy = -1.5;
      vx = 1.0 + 0.05 * pl;
      ay = 0.06;
    }
    if (frame == 10) frame = 6;
    if (frame == 11) hitsLeft = pl >= 5 ? 1 : 0;
    if (frame == 4 || frame == 5 || frame == 7 || frame == 9 || frame == 11) hitResult = kHitNone;
  }
  if (ended) EndStand();
}

// The stand C lunges forward three times, forty pixels each, and hops out
// of the last; it jumps out once connected only from level 7.
void CharacterHoskel::StandC(Tick& tick) {
  const int32_t pl = powerLevel;
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 0;
  }
  if (pl >= 7 && Grounded() && JumpCancel(false)) return;
  if (FrameStarts(8)) {
    PowerGain(35);
    soundEffectRequest = kSoundSwing;
    if (pl >= 6) hitsLeft = 1;
  }
  if (FrameStarts(10)) hitsLeft = 1;
  if (frame > 13) {
    vy += ay;
    if (y + vy > 0) {
      ActionChange(kActionLanding);
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 10) voiceRequest = 3;
    if (frame < 9) hitResult = kHitNone;
    if (frame == 8 || frame == 9 || frame == 10) x += 40 * facing;
    if (frame == 14) {
      vy = -1.0;
      vx = 0.7;
      ay = 0.033;
    }
  }
  if (ended) FrameHold(tick);
}

// The forward B is a hop kick that gains no power.
void CharacterHoskel::ForwardB(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(4)) {
    ay = 0.055;
    vy = -1.7;
    vx = 0.5;
    hitsLeft = 1;
  }
  if (FrameStarts(8)) soundEffectRequest = kSoundSwing;
  if (frame > 4) vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) {
    action = kActionCrouch;
    SequenceRestart();
    FacingUpdate();
    return;
  }
  if (y + vy >= 0 && frame > 4 && frame < 11) {
    y = 0;
    soundEffectRequest = kSoundHopLanding;
    frame = 11;
    frameTimer = 0;
    VelocityClear();
  }
}

void CharacterHoskel::AirCAfterFarB(Tick& tick) {
  vy += ay;
  if (FrameStarts(2)) {
    PowerGain(30);
    soundEffectRequest = kSoundSwing;
    hitsLeft = 3;
  }
  if (y + vy > 0) {
    y = 0;
    frameTimer = 0;
    VelocityClear();
    frame = 10;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) ActionChange(kActionStandUp);
}

// The ground throw takes hold only on the first tick of its frame 1, and
// only a grounded opponent; it moves hoskel inside the stage first.
void CharacterHoskel::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    x = std::clamp(x, 40.0, 600.0);
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = 221;
    opponent.action = kHeldThrown;
    opponent.x = x + 15 * facing;
    Flash(tick, 0, 37, -22);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

void CharacterHoskel::ThrowFollowThrough(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FrameStarts(4)) {
    DamageDeal(1000, 750.0);
    opponent.action = kThrownDown;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.knockbackX = 1.0;
    opponent.knockbackY = -2.5;
    opponent.y = -50;
    opponent.x = x;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame >= 1 && frame <= 3) opponent.x -= facing;
  }
  if (ended) EndStand();
}

// The hold carries the opponent over hoskel's head, slams it down behind,
// turns round and lands.
void CharacterHoskel::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int8_t f = facing;
  if (frame < 7) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-f);
  vy += ay;
  if (y + vy > 0 && frame > 5) {
    VelocityClear();
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  static constexpr int kCarry[7][2] = {{0, 0}, {23, -66}, {21, -69}, {19, -73}, {19, -74}, {17, -71}, {16, -70}};
  if (frame >= 1 && frame <= 6) {
    opponent.x = x + kCarry[frame][0] * f;
    opponent.y = y + kCarry[frame][1];
  }
  if (FrameStarts(7)) {
    opponent.facing = f;
    opponent.y = y - 60;
    opponent.x = x - 37 * f;
    opponent.action = kThrownDown;
    DamageDeal(1300, 500.0);
    opponent.SequenceRestart();
    opponent.knockbackX = -2.0;
    opponent.knockbackY = -1.0;
  }
  if (FrameStarts(11)) ay = 0.035;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 11) facing = static_cast<int8_t>(-facing);
  }
  if (ended) FrameLoopLastTwo(tick);
}
