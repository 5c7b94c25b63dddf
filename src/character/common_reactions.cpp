// The shared hit reactions 50..99: pushed back, launched, carried, bounced
// off the wall, spun, crumpled, knocked down, lying and getting up.
#include "character/character_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/common_detail.h"
#include "character/sound_ids.h"
#include "context/game_context.h"
#include "host/host.h"

using namespace common_detail;

// ---------------------------------------------------------------------------
// Hit reactions.

void CharacterCommon::GroundReaction(const Tick& tick, int strength, bool crouching) {
  const MovementValues& m = *movement_;
  // In max mode heat drains every tick, plus a strength-indexed amount on the first tick.
  if (maxMode) heat -= kGroundReactionDrain;
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.reactionPower[strength]);
    // Deep in a combo (the attacker's proration low) the push grows.
    vx = (2 - Opponent().proration * 0.0001) * m.reactionPush[strength];
    if (maxMode) heat -= m.reactionHeat[strength];
  }
  vy = 0;
  y = 0;
  // The push rises toward 0 by reactionDecay and is clamped there, so it never turns forward.
  vx += m.reactionDecay;
  if (vx > 0) vx = 0;
  WallPush(1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  if (crouching) {
    ActionChange(kActionCrouch);
  } else {
    StandOrCrouch();
  }
}

void CharacterCommon::Launch(Tick& tick) {
  const MovementValues& m = *movement_;
  const uint16_t id = action;
  if (maxMode) heat -= kAirReactionDrain;
  // Launches 64 to 67 turn into the wall bounce from frame 1 on. This is checked before the
  // first-tick setup.
  if (id >= 64 && id <= 67 && frame >= 1 && EdgeCheck() != 0) {
    ActionChange(kActionWallBounce);
    return;
  }
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.airReactionPower);
    vx = knockbackX;
    // The launch keeps part of the speed the victim had, within bounds.
    int bound = -1;
    bool keepsSpeed = true;
    // The victim keeps 75% of its current vy plus the knockback for 59 to 62 and 64 to 66; 63, 67
    // and 71 take the knockback alone. Only ids with a bound index are clamped, so 62 and 66 keep
    // speed unbounded.
    switch (id) {
      case 59:
      case 64: bound = 0; break;
      case 60:
      case 65: bound = 1; break;
      case 61: bound = 2; break;
      case 62:
      case 66: break;
      default: keepsSpeed = false; break;  // 63, 67, 71
    }
    if (keepsSpeed) {
      vy = 0.75 * vy + knockbackY;
    } else {
      vy = knockbackY;
    }
    if (bound >= 0) {
      // Up is negative, so knockdownVyLow[bound] caps the rise and knockdownVyHigh caps the drop.
      if (vy < m.knockdownVyLow[bound]) {
        vy = m.knockdownVyLow[bound];
      } else if (vy > m.knockdownVyHigh) {
        vy = m.knockdownVyHigh;
      }
    }
    ay = id == 71 ? m.slamAy : m.knockdownAy;
  }
  // A negative launchLoopFirst chooses the pose from the sign of vy; otherwise LaunchLoopStep
  // moves the frames.
  const bool risingLoop = m.launchLoopFirst >= 0;
  if (!risingLoop) {
    // Frame 1 while rising, the fall pose from frame 2 once falling.
    if (vy <= 0) {
      frame = 1;
      frameTimer = 0;
    }
    if (vy >= 0 && frame <= 1) {
      frame = 2;
      frameTimer = 0;
    }
  }
  vy += ay;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && risingLoop) {
    LaunchLoopStep(m.launchLoopFirst, m.launchLoopEnd, m.launchRiseCheckFrame);
    // LaunchLoopStep may move the frame, so the end is worked out again from the new frame.
    ended = frame >= tick.frameCount;
  }
  if (ended) FrameLoopLastTwo(tick);
  // Frames 0 and 1 never land, so the launch cannot touch down on its first frames.
  if (frame > 1 && y + vy >= 0) KnockDownLand();
}

// 68 and 69: carried along the hit's knockback, without gravity.
void CharacterCommon::Carried(const Tick& tick, bool wallCheck) {
  if (maxMode) heat -= kCarriedDrain;
  power = static_cast<int16_t>(power + kCarriedPower);
  // The knockback is reapplied every tick, and with no gravity the body moves in a straight line.
  vx = knockbackX;
  vy = knockbackY;
  if (wallCheck && EdgeCheck() != 0) {
    ActionChange(kActionWallBounce);
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  if (y + vy >= 0) KnockDownLand();
}

void CharacterCommon::WallBounce(Tick& tick) {
  const MovementValues& m = *movement_;
  if (maxMode) heat -= kAirReactionDrain;
  // actionVarA marks the start as done, so the bounce's speed, juggle time and spark are applied
  // once.
  if (actionVarA == 0) {
    actionVarA = 1;
    power = static_cast<int16_t>(power + m.airReactionPower);
    juggleTime = static_cast<int16_t>(juggleTime + m.wallBounceJuggle);
    vx = m.wallBounceVx;
    vy = m.wallBounceVy;
    ay = m.wallBounceAy;
    soundEffectRequest = sfx::kWallBounce;
    EffectAt(tick, sfx::kSpark, 0, 2, 1);
  }
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  if (frame > 1 && y + vy >= 0) KnockDownLand();
}

// The wall factor of 72..77: less of the speed reaches an airborne attacker.
void CharacterCommon::Stagger(const Tick& tick) {
  const uint16_t id = action;
  if (maxMode) heat -= kAirReactionDrain;
  vx = 0;
  vy = 0;
  // The wall push drops to 0.75 while the opponent is in the air (y < 0).
  WallPush(Opponent().y < 0 ? 0.75 : 1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  // Action 74 or holding down ends in a crouch.
  ActionChange(id == 74 || stickY == 1 ? kActionCrouch : kActionStandUp);
}

void CharacterCommon::Slide(const Tick& tick) {
  const MovementValues& m = *movement_;
  const uint16_t id = action;
  if (maxMode) heat -= kGroundReactionDrain;
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.airReactionPower);
    if (maxMode) heat -= 30;
    // Starting at 2.2 and losing 0.06 per tick, the slide stops after 37 ticks.
    vx = 2.2;
    vy = 0;
    y = 0;
    ay = 0;
  }
  if (m.slideHeldEveryTick) {
    vy = 0;
    y = 0;
    ay = 0;
    ax = 0.06;
  }
  vx -= 0.06;
  if (vx < 0) vx = 0;
  WallPush(Opponent().y < 0 ? 0.75 : 1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  ActionChange(id == 77 || stickY == 1 ? kActionCrouch : kActionStandUp);
}

void CharacterCommon::Follower(Tick& tick) {
  const MovementValues& m = *movement_;
  if (maxMode) heat -= kAirReactionDrain;
  if (FirstTick()) {
    // The follower object copies the character's x and y each tick until its sequence ends.
    ObjectAt(tick, kObjectFollower, 0, 0, 1);
    power = static_cast<int16_t>(power + m.airReactionPower);
    vx = knockbackX;
    vy = knockbackY;
    ay = m.knockdownAy;
  }
  // Only a backward knock decays here: vx rises by 0.02 and is clamped at 0.
  vx += 0.02;
  if (vx > 0) vx = 0;
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameHold(tick);
  // Only frame 1 can land.
  if (frame == 1 && y + vy >= 0) KnockDownLand();
}

void CharacterCommon::Spin(const Tick& tick) {
  const MovementValues& m = *movement_;
  if (maxMode) heat -= kAirReactionDrain;
  // actionVarA counts the spin's turns; the first one also starts a small hop and requests the
  // sound.
  if (actionVarA == 0) {
    soundEffectRequest = sfx::kSpin;
    vy = -0.45;
    vx = -0.1;
    ++actionVarA;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  if (FrameStarts(4)) {
    vx = knockbackX;
    vy = knockbackY;
    ay = m.knockdownAy;
  }
  // A body already falling on frame 4 skips to frame 5.
  if (frame == 4 && vy > 0) {
    frame = 5;
    frameTimer = 0;
  }
  if (frame >= 4) vy += ay;
  bool ended;
  const bool changed = Advance(tick, ended);
  // Frames 0 to 3 spin their turns before the knockback.
  if (changed && frame == 4 && actionVarA < m.spinTurns) {
    // With spinTurns 3 the frames 0 to 3 play three times before frame 4 is kept.
    frame = 0;
    ++actionVarA;
  } else if (changed) {
    if (m.spinLoopFirst >= 0) LaunchLoopStep(m.spinLoopFirst, m.spinLoopEnd, m.spinRiseCheckFrame);
    if (frame >= tick.frameCount) FrameLoopLastTwo(tick);
  }
  // Frames up to spinLandAfter never land.
  if (frame > m.spinLandAfter && y + vy >= 0) KnockDownLand();
}

void CharacterCommon::DebrisSpawn(Tick& tick) {
  // debrisActive allows one debris object at a time; the debris clears it again when it bursts.
  if (debrisActive == 0) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.blendMode = 0;
    ObjectAt(tick, kObjectDebris, 0, 0, 0);
  }
  debrisActive = 1;
}

void CharacterCommon::Crumple(Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    DebrisSpawn(tick);
    if (maxMode) heat -= 30;
    soundEffectRequest = sfx::kCrumple;
    vy = -1.5;
    vx = -0.8;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  vy += 0.04;
  // The first touch of the ground on frame 0 moves to frame 1 and ends the tick without advancing.
  if (frame == 0 && y + vy > 0) {
    y = 0;
    vy = 0;
    frame = 1;
    frameTimer = 0;
    return;
  }
  if (frame == 1) vx += 0.01;
  // The throw back at -2.0 decays by 0.06 per tick and stops at 0 after 34 ticks.
  if (FrameStarts(2)) vx = -2.0;
  if (frame >= 2) {
    vx += 0.06;
    if (vx > 0) vx = 0;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterCommon::CrumpleFlying(Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    DebrisSpawn(tick);
    if (maxMode) heat -= 30;
    soundEffectRequest = sfx::kCrumple;
    vx = knockbackX;
    vy = knockbackY;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  vy += 0.04;
  bool ended;
  Advance(tick, ended);
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
  // Tested on every tick, the one that ended the sequence too.
  if (y + vy >= 0) KnockDownLand();
}

void CharacterCommon::CrumpleLooping(Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) DebrisSpawn(tick);
  // The start is guarded by actionVarA rather than the first tick, but the debris is still only
  // asked for on the first tick.
  if (actionVarA == 0) {
    actionVarA = 1;
    if (maxMode) heat -= 30;
    soundEffectRequest = sfx::kCrumple;
    vx = knockbackX;
    vy = knockbackY;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  vy += 0.06;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  if (y + vy >= 0) KnockDownLand();
}

void CharacterCommon::Marker(Tick& tick) {
  if (FirstTick()) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kObjectMarker;
    // The marker sits fixed on screen at 60, 40. It removes itself once the action leaves
    // kActionMarker.
    desc.x = 60;
    desc.y = 40;
    desc.screenFixed = 1;
    desc.facing = 1;
    desc.blendMode = 0;
    desc.layer = 0;
    ObjectSpawn(desc);
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterCommon::GetUp(const Tick& tick) {
  const MovementValues& m = *movement_;
  // A getUpHopVy of 0 means this class's get-up has no hop.
  const bool hops = m.getUpHopVy != 0;
  const bool groundGravity = m.getUpGravityBelow >= 0;
  if (hops) {
    if (groundGravity) {
      // With getUpGravityBelow set, the hop gathers ay only on the frames below it; without it,
      // getUpHopAy applies only while airborne.
      if (frame < m.getUpGravityBelow) vy += ay;
    } else if (y < 0) {
      vy += m.getUpHopAy;
    }
    // getUpHopLandFrom, when set, gives the first frame that may land; otherwise landing is
    // allowed after the hop frame.
    const bool mayLand = m.getUpHopLandFrom >= 0 ? frame >= m.getUpHopLandFrom : frame > m.getUpHopFrame;
    if (y + vy > 0 && mayLand) {
      y = 0;
      vy = 0;
      frame = m.getUpHopLandFrame;
      frameTimer = 0;
    }
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  // The hop is set after Advance, so FrameStarts tests the frame just reached.
  if (hops && FrameStarts(m.getUpHopFrame)) {
    vy = m.getUpHopVy;
    if (groundGravity) ay = m.getUpHopAy;
  }
  // Still in the air at the landing frame, the hop's frames play again.
  if (hops && changed && m.getUpHopLoopFirst >= 0 && frame == m.getUpHopLandFrame && y < 0) {
    frame = static_cast<uint16_t>(m.getUpHopLoopFirst);
  }
  // The character turns to the opponent on reaching the last frame.
  if (changed && frame + 1 == tick.frameCount) FacingUpdate();
  if (ended) ActionChange(stickY == 1 ? uint16_t{kActionCrouch} : m.getUpEnd);
}

void CharacterCommon::GroundHit(Tick& tick) {
  if (FirstTick()) {
    ScreenShake(3, 0);
    EffectAt(tick, sfx::kGroundImpact, 0, 2, 0);
    soundEffectRequest = sfx::kImpact;
  }
  vx = 0;
  vy = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionLying);
}

void CharacterCommon::Lying(const Tick& tick) {
  const MovementValues& m = *movement_;
  // Alive, the character gets up after 100 ticks on the first frame at most
  // (on any frame, for a class whose wake-up is counted that way).
  const bool wakes = life >= 1 && (frame == 0 || m.lyingWake == LyingWake::BeforeCountAnyFrame);
  // The count is checked before the increment in both BeforeCount modes and after it in
  // AfterCount. With the same lyingWakeTicks, AfterCount therefore wakes one tick sooner.
  if (m.lyingWake != LyingWake::AfterCount && wakes && frameTimer >= m.lyingWakeTicks) {
    ActionChange(kActionGetUp);
    // Counted after the wake-up, the get-up starts one tick into its frame.
    if (m.lyingWake == LyingWake::BeforeCountStops) return;
  }
  // Lying steps its frames itself instead of calling Advance.
  ++frameTimer;
  if (m.lyingWake == LyingWake::AfterCount && wakes && frameTimer >= m.lyingWakeTicks) {
    ActionChange(kActionGetUp);
    return;
  }
  if (frameTimer < tick.duration) return;
  frameTimer = 0;
  ++frame;
  // lyingFacesAtLastFrame turns the character on entering the last frame rather than when the
  // sequence runs out.
  if (m.lyingFacesAtLastFrame && frame + 1 == tick.frameCount) FacingUpdate();
  if (frame >= tick.frameCount) {
    if (!m.lyingFacesAtLastFrame) FacingUpdate();
    ActionChange(kActionGetUp);
  }
}

// The rising loop of a launch: frames first..end - 1 play again while the
// body still rises fast, and a body slower than that at `check` skips to
// the falling frames from `end` on.
void CharacterCommon::LaunchLoopStep(int first, int end, int check) {
  // With first 3, end 6 and check 4: frame 6 goes back to 3, and at frame 4 a body with vy above
  // launchRiseVy jumps to 6.
  if (frame == end) frame = static_cast<uint16_t>(first);
  if (frame == check && vy > movement_->launchRiseVy) frame = static_cast<uint16_t>(end);
}
