// Cubrin's own ways with the shared states (its floating dashes, the held
// poses it does not animate), its normals, throws and specials.
#include <algorithm>
#include <cmath>

#include "characters/cubrin/character_cubrin.h"
#include "context/game_context.h"

namespace {

constexpr NormalRow kNormals[] = {
    {.id = 200, .footing = Footing::GroundStill, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3},
    {.id = 201, .footing = Footing::Ground, .jumpOut = JumpOut::Contact, .strikeFrame = 2, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 4, .slideFrame = 1, .slideVx = 0.5, .slideDecay = 0.02},
    {.id = 202, .footing = Footing::Ground, .jumpOut = JumpOut::Clean, .strikeFrame = 1, .power = 15,
     .sound = sfx::kSwing, .clearBelow = 4},
    {.id = 203, .footing = Footing::Ground, .strikeFrame = 4, .power = 35, .sound = sfx::kSwing, .clearBelow = 2},
    {.id = 204, .footing = Footing::GroundStill, .jumpOut = JumpOut::Contact, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::StandOrCrouch},
    {.id = 205, .footing = Footing::GroundStill, .jumpOut = JumpOut::Clean, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 2, .end = NormalEnd::StandOrCrouch},
    {.id = 206, .footing = Footing::GroundStill, .strikeFrame = 3, .power = 25, .sound = sfx::kSwing,
     .clearBelow = 2, .end = NormalEnd::StandOrCrouch},
    {.id = 207, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 1, .power = 5,
     .sound = sfx::kLightSwing, .clearBelow = 3, .end = NormalEnd::Fall},
    {.id = 208, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 2, .power = 13,
     .sound = sfx::kSwing, .clearBelow = 5, .end = NormalEnd::Fall},
    {.id = 209, .footing = Footing::Air, .jumpOut = JumpOut::Air, .strikeFrame = 3, .power = 30,
     .sound = sfx::kSwing, .clearBelow = 8, .end = NormalEnd::Fall, .loopFrame = 7, .loopBack = 4, .loops = 1},
};

constexpr uint16_t kCrouchC = 206;

// The rising specials' launches, on the ground (A, B, C) and in the air.
struct RisingLaunch {
  double vx;
  double vy;
  uint8_t voice;
};
constexpr RisingLaunch kGroundRising[3] = {{1.2, -1.6, 9}, {1.4, -1.5, 9}, {1.8, -1.6, 10}};
constexpr RisingLaunch kAirRising[3] = {{1.2, -1.3, 9}, {1.2, -1.5, 9}, {1.8, -1.3, 10}};

// The air throw takes an airborne, free opponent on frame 1, and the hold
// makes its first step in the same tick; a miss goes on as the jump C from
// its frame 2.
constexpr AirThrowValues kAirThrowCatch = {.reachFrame = 1,
                                           .missFrame = 2,
                                           .missAction = 209,
                                           .hold = 249,
                                           .grabbed = true,
                                           .heldPose = 100,
                                           .effectDx = 31,
                                           .effectDy = -64,
                                           .heldDx = 31,
                                           .heldDy = -64,
                                           .catchStepsHold = true};

}  // namespace

void CharacterCubrin::HeatSpend(Tick& tick, int dx) {
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, dx, -50, 2, 1, sfx::kHeatFlash);
}

// ---------------------------------------------------------------------------
// Shared states played cubrin's way.

bool CharacterCubrin::StateBody(Tick& tick) {
  switch (action) {
    // Held by the opponent, the pose stays as its throw put it.
    case 103:
    case 107:
    case 113: return true;
    case kActionForwardDash: FloatingHop(tick); return true;
    case kActionBackStep: BackHop(tick); return true;
    default: return false;
  }
}

// The forward dash floats up from the ground on frame 3 and drifts; held
// forward it lasts to its 120th tick, released to its 39th, then falls.
void CharacterCubrin::FloatingHop(Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(3);
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(3) && y >= 0) {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
    vx = 1.8;
    vy = -1.2;
    ay = 0.01;
    soundEffectRequest = sfx::kWhoosh;
  }
  vy += ay;
  bool ended;
  ++actionVarA;
  ++actionVarB;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  const bool forward = stickX == facing;
  if ((forward && actionVarB >= 120) || (!forward && actionVarA >= 39)) {
    ActionChange(kActionFall);
    vx = 0.5;
    ay = 0.03;
  }
}

// The back hop: off the ground on frame 3, down through the fall after 40
// ticks unless back is held, after 120 in any case.
void CharacterCubrin::BackHop(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    AfterimageStart(2);
  }
  if (FrameStarts(3) && y == 0) {
    vx = -1.8;
    vy = -1.3;
    ay = 0.01;
    soundEffectRequest = sfx::kWhoosh;
    tick.desc->mirrored = facing == 1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 0);
  }
  vy += ay;
  ++actionVarB;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  if ((actionVarB > 39 && stickX != -facing) || actionVarB >= 120) {
    ActionChange(kActionFall);
    vx = -0.5;
    ay = 0.03;
  }
}

// ---------------------------------------------------------------------------
// Normals and throws.

bool CharacterCubrin::NormalBody(Tick& tick) {
  if (const NormalRow* row = NormalFind(kNormals, action)) {
    // The crouch C's flash and cry come as it reaches its striking frame.
    const uint16_t before = frame;
    NormalRun(tick, *row);
    if (row->id == kCrouchC && action == kCrouchC && before == 2 && frame == 3) {
      EffectOffset(tick, sfx::kSpark, 37, -2, 2, 1);
      voiceRequest = 3;
    }
    return true;
  }
  switch (action) {
    case 211: ForwardC(tick); return true;
    case 220: GroundThrow(tick); return true;
    case 221: ThrowHold(tick); return true;
    case 248: CarryAirThrow(tick, kAirThrowCatch); return true;
    case 249: AirThrowHold(tick); return true;
    default: return false;
  }
}

// Forward C hops on frame 7 and strikes on 8; touching down in the air puts
// it on the first tick of 8.
void CharacterCubrin::ForwardC(Tick& tick) {
  if (y < 0) {
    vy += 0.055;
    if (y + vy > 0) {
      VelocityClear();
      y = 0;
      frameTimer = 0;
      frame = 8;
      return;
    }
  }
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(8)) {
    power = static_cast<int16_t>(power + 35);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame < 5) hitResult = kHitNone;
    if (frame == 7) {
      vx = 0.5;
      vy = -1.2;
    }
  }
  if (ended) EndStand();
}

// The ground throw takes hold only on the first tick of frame 1, and only
// of an opponent standing on the ground.
void CharacterCubrin::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = 221;
    opponent.action = 110;
    opponent.juggleFree = 1;
    EffectOffset(tick, sfx::kSpark, 36, -44, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) {
    action = stickY == 1 ? kActionCrouch : kActionStandUp;
    FacingUpdate();
    SequenceRestart();
  }
}

// The hold: carried close in front, thrown off high on frame 5.
void CharacterCubrin::ThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 10);
  if (FirstTick()) {
    opponent.action = 100;
    opponent.VelocityClear();
    opponent.y = 0;
    opponent.x = x + 42 * facing;
    opponent.SequenceRestart();
  }
  if (FrameStarts(5)) {
    opponent.SequenceRestart();
    opponent.action = kActionKnockDown;
    opponent.knockbackX = 2.0;
    opponent.knockbackY = -1.0;
    opponent.ay = 0.035;
    opponent.y = -59;
    opponent.x = x + 15 * facing;
    opponent.juggleFree = 1;
    DamageDeal(1200, 750.0);
    // The throw's damage counts no hit of its own.
    --comboHits;
    --comboShownHits;
    opponent.facing = static_cast<int8_t>(-facing);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    switch (frame) {
      case 1:
        opponent.action = 108;
        opponent.y = 0;
        opponent.x = x + 36 * facing;
        break;
      case 2:
        opponent.action = 108;
        opponent.y = 0;
        opponent.x = x + 35 * facing;
        break;
      case 3:
        opponent.y = 0;
        opponent.x = x + 34 * facing;
        break;
      case 4:
        opponent.action = 104;
        opponent.y = -48;
        opponent.x = x - 2 * facing;
        opponent.facing = facing;
        break;
      default: break;
    }
  }
  if (ended) EndStand();
}

void CharacterCubrin::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 4) {
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame == 0 && frameTimer == 1) opponent.facing = static_cast<int8_t>(-facing);
  vy += ay;
  if (y + vy > 0 && frame > 5) {
    VelocityClear();
    y = 0;
    SequenceRestart();
    action = kActionLanding;
    return;
  }
  const auto hold = [&](double dx, double dy) {
    opponent.x = x + dx * facing;
    opponent.y = y + dy;
  };
  if (frame == 1) hold(30, -64);
  if (frame == 2) hold(29, -64);
  if (frame == 3) {
    hold(11, -96);
    opponent.action = 104;
    opponent.facing = facing;
  }
  if (FrameStarts(4)) {
    hold(-33, -39);
    opponent.action = 63;
    DamageDeal(1200, 500.0);
    opponent.SequenceRestart();
    opponent.knockbackX = -2.0;
    opponent.knockbackY = 0;
  }
  if (FrameStarts(7)) ay = 0.035;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 8) facing = static_cast<int8_t>(-facing);
  }
  if (ended) FrameLoopLastTwo(tick);
}

// ---------------------------------------------------------------------------
// Specials.

bool CharacterCubrin::SpecialBody(Tick& tick) {
  switch (action) {
    case 250:
    case 251:
    case 252:
    case 253:
    case 254:
    case 255: TrapCast(tick); return true;
    case 256:
    case 257:
    case 258: CompanionCall(tick); return true;
    case 259:
    case 260:
    case 261: Rising(tick); return true;
    case 262:
    case 263:
    case 264: AirRising(tick); return true;
    case 265:
    case 266:
    case 267: WispCast(tick); return true;
    default: return false;
  }
}

// The traps: the anti-air ones hang 80 above on frame 3, the ground ones
// are laid 30 ahead on frame 2 while the cast repeats frames 3 and 4.
void CharacterCubrin::TrapCast(Tick& tick) {
  const bool air = action <= 252;
  const bool ex = action == 252 || action == 255;
  if (FirstTick()) {
    if (ex) {
      if (y == 0) VelocityClear();
      HeatSpend(tick, 20);
      if (air) VelocityClear();
    } else {
      VelocityClear();
    }
  }
  const int castFrame = air ? 3 : 2;
  if (FrameStarts(castFrame)) {
    power = static_cast<int16_t>(power + 15);
    if (air) voiceRequest = 1;
    tick.desc->protect = 1;
    const uint16_t trap = static_cast<uint16_t>(action + 153);
    if (air) {
      ObjectExact(tick, trap, 0, -80, tick.desc->blendMode, 1);
    } else {
      ObjectExact(tick, trap, 30, 0, tick.desc->blendMode, 1);
    }
  }
  bool ended;
  if (Advance(tick, ended) && !air && frame == 5 && actionVarA < (ex ? 1 : 2)) {
    frame = 3;
    ++actionVarA;
  }
  if (ended && frame >= tick.frameCount) ActionChange(kActionStand);
}

// The companion attacks: the companion sees frame 5 and goes. The hit
// result is set at every new frame so the attack may be cut short whether
// or not the companion strikes.
void CharacterCubrin::CompanionCall(Tick& tick) {
  if (FirstTick()) {
    if (action == 258) {
      if (y == 0) VelocityClear();
      HeatSpend(tick, 20);
    } else {
      VelocityClear();
    }
  }
  if (FrameStarts(5)) power = static_cast<int16_t>(power + 15);
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}

void CharacterCubrin::WispCast(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    if (action == 267) HeatSpend(tick, 0);
  }
  if (FrameStarts(12)) {
    power = static_cast<int16_t>(power + 15);
    voiceRequest = 6;
    static constexpr uint16_t kCasters[3] = {413, 416, 419};
    ObjectExact(tick, kCasters[action - 265], 0, 0, 2, 1);
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

// The rising specials from the ground: a launch on frame 8, frames 15 and
// 16 repeating in the air until the landing into 17.
void CharacterCubrin::Rising(Tick& tick) {
  const RisingLaunch& launch = kGroundRising[action - 259];
  if (FirstTick()) {
    groundDashes = 0;
    if (y == 0) {
      vx = 0;
      vy = 0;
    }
    if (action == 261) {
      VelocityClear();
      hitsLeft = 1;
      HeatSpend(tick, 0);
    }
  }
  if (FrameStarts(8)) {
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 1);
    vx = launch.vx;
    vy = launch.vy;
    ay = 0.035;
    hitsLeft = 1;
  }
  if (y + vy < 0) vy += ay;
  ++frameTimer;
  if (frame > 8 && y + vy > 0) {
    vx = 0;
    vy = 0;
    y = 0;
    frame = 17;
    frameTimer = 0;
    return;
  }
  if (frameTimer < tick.duration) return;
  frameTimer = 0;
  ++frame;
  if (frame == 10) voiceRequest = launch.voice;
  if (frame == 17) frame = 15;
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

// The same from the air: launched at once, landing in any frame into 9.
void CharacterCubrin::AirRising(Tick& tick) {
  const RisingLaunch& launch = kAirRising[action - 262];
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    if (action == 264) {
      VelocityClear();
      hitsLeft = 1;
      HeatSpend(tick, 0);
    }
    vx = launch.vx;
    vy = launch.vy;
    ay = 0.025;
    hitsLeft = 1;
  }
  if (y + vy < 0) vy += ay;
  ++frameTimer;
  if (y + vy > 0) {
    vx = 0;
    vy = 0;
    y = 0;
    frame = 9;
    frameTimer = 0;
    return;
  }
  if (frameTimer < tick.duration) return;
  frameTimer = 0;
  ++frame;
  if (frame == 2) voiceRequest = launch.voice;
  if (frame == 9) frame = 7;
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}
