// Polv's specials: the lunge and leap of the quarter-forward motion with the
// uppercut and dives that follow them, the dives from a jump, the leaping
// strikes, and the wall jumps with the attacks from the wall.
//
// Every body runs in the same order: the first-tick set-up and what starts
// on the first tick of a frame, the per-tick speeds and gravity, the
// landings and other events (a jump to another frame ends the tick's
// body), the follow-ups, then the frame step with what comes on entering a
// frame, and the end of the sequence.
#include <algorithm>
#include <cmath>

#include "characters/polv/character_polv.h"
#include "context/game_context.h"

namespace {

using namespace polv;

constexpr uint8_t kSoundSwingLightSpecial = 21;
constexpr uint8_t kSoundDive = 35;
constexpr uint8_t kSoundWallTouch = 26;

// The wall jumps cling this far inside the edge of the visible area.
constexpr int32_t kWallCling = 15;

// Each leaping strike's take-off, its drift and whether it is the EX one.
struct LeapStrikeKind {
  double ay;
  double vy;
  double vx;
  double decay;
  bool ex;
};

LeapStrikeKind LeapStrikeOf(uint16_t id) {
  if (id == kLeapStrikeA) return {0.09, -3.0, 3.0, 0.06, false};
  if (id == kLeapStrikeB) return {0.11, -4.5, 4.0, 0.06, false};
  return {0.09, -4.0, 2.0, 0.04, true};
}

// The leap of each wall jump on the first tick of its frame 4.
struct WallLeap {
  double vx;
  double vy;
};

WallLeap WallLeapOf(uint16_t id) {
  switch (id) {
    case kWallJumpA: return {-3.0, -2.0};
    case kWallJumpC: return {3.0, -2.0};
    default: return {-3.0, -1.5};  // 289 and the grab 273
  }
}

// The two dives of the wall: a steep one and a long one.
struct DiveKind {
  double vx;
  double vy;
};

DiveKind WallDiveOf(uint16_t id) {
  switch (id) {
    case kWallAttackA: return {0.5, 3.0};
    case kWallAttackB: return {2.2, 2.2};
    case kWallDropNear: return {0.5, 3.0};
    case kWallDropMiddle: return {2.2, 2.2};
    default: return {4.0, 1.5};  // 287
  }
}

}  // namespace

bool CharacterPolv::SpecialBody(Tick& tick) {
  switch (action) {
    case kLungeA: LungeA(tick); return true;
    case kLeapB: LeapB(tick); return true;
    case kLungeEx: LungeEx(tick); return true;
    case kAirDiveA:
    case kAirDiveB:
    case kAirDiveEx: AirDive(tick); return true;
    case kWallDive: WallDive(tick); return true;
    case kWallDiveLanding:
    case kJumpStrikeLanding: DiveLanding(tick); return true;
    case kUppercut:
    case kUppercutFollow: Uppercut(tick); return true;
    case kLeapFollow: LeapFollow(tick); return true;
    case kLeapStrikeA:
    case kLeapStrikeB:
    case kLeapStrikeEx: LeapStrike(tick); return true;
    case kWallJumpA:
    case kWallJumpB:
    case kWallJumpC: WallJump(tick); return true;
    case kWallAttackA:
    case kWallAttackB: WallAttackDive(tick); return true;
    case kWallAttackC: WallAttackC(tick); return true;
    case kWallDropNear:
    case kWallDropMiddle:
    case kWallDropFar: WallDrop(tick); return true;
    case kWallDropRebound: WallDropRebound(tick); return true;
    case kWallDropLanding:
    case kWallDiveFinish: WallLanding(tick); return true;
    default: return false;
  }
}

// 259: a lunge that turns into the uppercut with A held, or the leap with B.
void CharacterPolv::LungeA(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(7)) {
    hitsLeft = 1;
    vx = 3.0;
  }
  if (frame > 7) VxDecay(0.02);
  if (frame >= 9 && frame <= 14) {
    if (held[1] != 0) {
      ActionChange(kLeapFollow);
      return;
    }
    if (held[0] != 0) {
      ActionChange(kUppercut);
      return;
    }
  }
  bool ended;
  const bool changed = AdvanceClearingWhileHits(tick, ended);
  if (changed && frame == 12 && actionVarA < 3) {
    frame = 8;
    ++actionVarA;
  }
  if (ended) EndCrouch();
}

// 260: a jumping strike; A on the way down dives, the quarter-forward
// motion after the landing rises into the uppercut.
void CharacterPolv::LeapB(Tick& tick) {
  if (FirstTick()) VelocityClear();
  Gravity();
  if (frame > 13) VxDecay(0.03);
  if (frame >= 6 && frame <= 13 && Lands()) {
    frame = 14;
    frameTimer = 0;
    y = 0;
    vy = 0;
    ay = 0;
    return;
  }
  if (vy > 0 && pressed[0] != 0) {
    ActionChange(kWallDive);
    VelocityClear();
    return;
  }
  if (frame > 13 && FollowOnTen(kUppercutFollow)) return;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 1) hitResult = kHitNone;
  if (changed && frame == 3) {
    vx = 1.2;
    vy = -3.3;
    ay = 0.055;
    hitsLeft = 1;
  }
  if (changed && frame == 10) frame = 6;
  if (ended) EndCrouch();
}

// 261: a flying charge that rebounds off whatever it strikes.
void CharacterPolv::LungeEx(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    HeatFlash(tick);
    y -= 25;
    vx = 3.0;
    hitsLeft = 1;
  }
  Gravity();
  if (frame > 9) VxDecay(0.03);
  if (frame >= 2 && frame <= 5 && hitResult > 1) {
    frame = 6;
    frameTimer = 0;
    vx *= -0.1;
    vy = -1.5;
    ay = 0.036;
    return;
  }
  if (frame >= 6 && frame <= 9 && Lands()) {
    frame = 10;
    frameTimer = 0;
    y = 0;
    vy = 0;
    ay = 0;
    return;
  }
  if (frame > 9 && FollowOnTen(kUppercut)) return;
  bool ended;
  const bool changed = AdvanceClearingWhileHits(tick, ended);
  if (changed && frame == 6) {
    // The charge flies on four more times, then drops.
    if (actionVarA < 4) {
      frame = 2;
      ++actionVarA;
    } else {
      frame = 10;
      y = 0;
    }
  } else if (changed && frame == 10) {
    frame = 6;
  }
  if (ended) EndCrouch();
}

// 280..282: hang in the air, then dive; a dive that hits strikes on.
void CharacterPolv::AirDive(Tick& tick) {
  const bool ex = action == kAirDiveEx;
  if (FirstTick()) {
    FacingUpdate();
    VelocityClear();
    hitsLeft = 1;
    if (ex) HeatFlash(tick);
  }
  if (frame == 5 && hitResult == kHitHit) {
    frame = 8;
    frameTimer = 0;
    hitsLeft = 99;
    return;
  }
  // Only the dive and its strikes come down; from frame 12 on polv stands.
  if (frame > 4 && frame < 12 && Lands()) {
    frame = 12;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  if (ex && frame > 12 && command == CommandQuarterForward) {
    FollowOnTen(kUppercutFollow);
    VelocityClear();
    return;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 5) {
    vx = action == kAirDiveA ? 0.7 : 2.0;
    vy = 2.0;
  } else if (changed && frame == 6) {
    frame = 5;
  } else if (changed && frame == 12) {
    frame = 6;
  }
  if (ended) EndCrouch();
}

// 256: the steep dive out of the leaps.
void CharacterPolv::WallDive(Tick& tick) {
  if (FirstTick()) {
    FacingUpdate();
    VelocityClear();
  }
  if (FrameStarts(3)) {
    vx = 0.5;
    vy = 3.0;
    hitsLeft = 1;
    soundEffectRequest = kSoundDive;
    power = static_cast<int16_t>(power + 35);
  }
  if (frame > 2 && Lands()) {
    y = 0;
    VelocityClear();
    ActionChange(kWallDiveLanding);
    return;
  }
  bool ended;
  AdvanceClearingWhileHits(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
}

// 257, 258: the landings of the dives, which the quarter-forward motion
// turns into the uppercut.
void CharacterPolv::DiveLanding(Tick& tick) {
  VxDecay(0.04);
  if (FollowOnTen(kUppercutFollow)) return;
  bool ended;
  Advance(tick, ended);
  if (ended) EndCrouch();
}

// 262, 290: the uppercut, a three-hit rising strike.
void CharacterPolv::Uppercut(Tick& tick) {
  VxDecay(0.035);
  if (y < 0) {
    ay = 0.055;
    vy += 0.055;
  }
  if (frame >= 5 && frame <= 14 && Lands()) {
    frame = 15;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 7, ended);
  if (changed && frame == 4) {
    vy = -3.3;
    hitsLeft = 3;
  } else if (changed && frame == 15) {
    frame = 11;
  }
  if (ended) EndCrouch();
}

// 263: the leap out of the lunge; A on the way down dives.
void CharacterPolv::LeapFollow(Tick& tick) {
  if (FirstTick()) VelocityClear();
  Gravity();
  if (frame > 10) VxDecay(0.03);
  if (vy > 0 && pressed[0] != 0) {
    ActionChange(kWallDive);
    VelocityClear();
    return;
  }
  if (frame >= 3 && frame <= 9 && Lands()) {
    ActionChange(kJumpStrikeLanding);
    VelocityClear();
    y = 0;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 1) hitResult = kHitNone;
  if (changed && frame == 3) {
    vx = 0.8;
    vy = -3.1;
    ay = 0.055;
    hitsLeft = 1;
  }
  // The fall loops its last four frames until the landing.
  if (ended) frame = static_cast<uint16_t>(tick.frameCount >= 4 ? tick.frameCount - 4 : 0);
}

// 266..268: a leap forward that strikes on the way.
void CharacterPolv::LeapStrike(Tick& tick) {
  const LeapStrikeKind kind = LeapStrikeOf(action);
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    hitsLeft = 1;
    if (kind.ex) HeatFlash(tick);
  }
  if (FrameStarts(2)) {
    soundEffectRequest = kSoundSwingLightSpecial;
    power = static_cast<int16_t>(power + 35);
    hitsLeft = 1;
  }
  if (frame > 1) {
    Gravity();
    VxDecay(kind.decay);
  }
  const bool landingFrame = kind.ex ? frame >= 9 && frame <= 12 : frame == 7;
  if (landingFrame && Lands()) {
    frame = static_cast<uint16_t>(kind.ex ? 13 : 8);
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && (!kind.ex || frame == 1)) hitResult = kHitNone;
  if (changed && frame == 2) {
    ay = kind.ay;
    vy = kind.vy;
    vx = kind.vx;
  } else if (changed && frame == 6 && actionVarA == 0) {
    frame = 4;
    actionVarA = 1;
  } else if (kind.ex && changed && frame == 13) {
    frame = 9;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The wall jumps.

bool CharacterPolv::WallFlight() {
  const uint16_t id = action;
  // 272 and 274 fly on until frame 19; the dives and the grab stop at 18.
  const bool attacks = id == kWallJumpA || id == kWallJumpC;
  const int flightEnd = attacks ? 19 : 18;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(4)) {
    const WallLeap leap = WallLeapOf(id);
    ay = 0.03;
    vx = leap.vx;
    vy = leap.vy;
  }
  if ((frame >= 5 && frame <= 11) || (frame >= 16 && frame <= flightEnd)) Gravity();
  if (frame >= 5 && frame <= 11 && EdgeCheck() != 0) {
    vx = 0;
    vy = 0;
    frame = 12;
    frameTimer = 0;
    soundEffectRequest = kSoundWallTouch;
    // The leap toward the opponent meets the far wall and turns there.
    if (id == kWallJumpC) facing = static_cast<int8_t>(-facing);
    return true;
  }
  if (frame >= 12 && frame <= 15) {
    const GameContext::ViewRect& view = gameContext->viewRect;
    x = facing == 1 ? view.left + kWallCling : view.right - kWallCling;
  }
  const bool landingFrames = attacks ? frame >= 5 && frame <= 19 : frame >= 16 && frame <= 18;
  if (landingFrames && Lands()) {
    y = 0;
    VelocityClear();
    frame = 20;
    frameTimer = 0;
    return true;
  }
  if (attacks && frame >= 16 && frame <= 19) {
    // Steered in flight; a button strikes from the air, turned round when
    // back is held.
    const bool back = stickX == -facing;
    if (stickX == facing) vx += 0.015;
    if (back) vx -= 0.015;
    vx = std::clamp(vx, -2.5, 2.5);
    static constexpr uint16_t kWallAttacks[3] = {kWallAttackA, kWallAttackB, kWallAttackC};
    for (int b = 0; b < 3; ++b) {
      if (pressed[b] == 0) continue;
      ActionChange(kWallAttacks[b]);
      if (back) facing = static_cast<int8_t>(-facing);
      return true;
    }
  }
  return false;
}

void CharacterPolv::WallJump(Tick& tick) {
  if (WallFlight()) return;
  const uint16_t id = action;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 12) {
    // The flight loops until the wall.
    frame = 8;
  } else if (changed && frame == 16) {
    if (id == kWallJumpB) {
      // The dive off the wall is chosen by how far the opponent is now.
      const double gap = std::fabs(x - Opponent().x);
      ActionChange(gap < 70 ? kWallDropNear : gap < 140 ? kWallDropMiddle : kWallDropFar);
      VelocityClear();
      return;
    }
    vx = 1.5;
    vy = -2.5;
    ay = 0.035;
  } else if (changed && frame == 20 && id != kWallJumpB) {
    frame = 16;
  }
  if (ended) EndCrouch();
}

// 269, 270: a dive from the wall jump.
void CharacterPolv::WallAttackDive(Tick& tick) {
  const DiveKind dive = WallDiveOf(action);
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    vx = dive.vx;
    vy = dive.vy;
    hitsLeft = 1;
    soundEffectRequest = kSoundDive;
    power = static_cast<int16_t>(power + 35);
  }
  if (frame > 2 && Lands()) {
    y = 0;
    VelocityClear();
    ActionChange(kWallDropLanding);
    return;
  }
  bool ended;
  AdvanceClearingWhileHits(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
}

// 271: a body press from the wall that bounces once along the ground.
void CharacterPolv::WallAttackC(Tick& tick) {
  if (FirstTick()) {
    power = static_cast<int16_t>(power + 40);
    hitsLeft = 4;
  }
  if (frame < 7 || (frame >= 10 && frame <= 13)) Gravity();
  if (frame < 7 && Lands()) {
    y = 0;
    vy = 0;
    SequenceRestart();
    // The speed of the fall is kept, in hundredths, for the bounce.
    actionVarA = static_cast<int32_t>(vx * 100);
    vx = 0;
    frame = 7;
    return;
  }
  if (frame >= 10 && frame <= 13 && Lands()) {
    y = 0;
    VelocityClear();
    SequenceRestart();
    frame = 14;
    return;
  }
  if (frame > 14 && FollowOnTen(kUppercut)) return;
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && (frame == 7 || frame == 14)) {
    frame = static_cast<uint16_t>(frame - 4);
    ++actionVarA;
  } else if (changed && frame == 9) {
    vx = actionVarA * 0.005;
    vy = -0.8;
  }
  if (ended) EndCrouch();
}

// 285..287: the dives of 289, rebounding off whatever they touch.
void CharacterPolv::WallDrop(Tick& tick) {
  const DiveKind dive = WallDiveOf(action);
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    vx = dive.vx;
    vy = dive.vy;
    hitsLeft = 1;
    soundEffectRequest = kSoundDive;
    power = static_cast<int16_t>(power + 35);
  }
  if (hitResult > 0) {
    ActionChange(kWallDropRebound);
    VelocityClear();
    return;
  }
  if (frame > 2 && Lands()) {
    y = 0;
    VelocityClear();
    ActionChange(kWallDiveFinish);
    return;
  }
  bool ended;
  AdvanceClearingWhileHits(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterPolv::WallDropRebound(Tick& tick) {
  if (FirstTick()) {
    vx = -0.4;
    vy = -0.9;
    ay = 0.045;
  }
  Gravity();
  if (frame < 8 && Lands()) {
    frame = 8;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  const bool changed = AdvanceClearingWhileHits(tick, ended);
  if (changed && frame == 8) frame = 4;
  if (ended) EndCrouch();
}

// 264, 265: the landings of the wall dives; 265 may rise into the uppercut.
void CharacterPolv::WallLanding(Tick& tick) {
  VxDecay(0.05);
  if (action == kWallDiveFinish && FollowOnTen(kUppercutFollow)) return;
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) {
    VelocityClear();
    EndCrouch();
  }
}
