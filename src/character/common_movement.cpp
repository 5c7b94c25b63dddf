// The shared movement states: walks, crouches, jumps, the fall, the landing,
// the air jumps and the result pose.
#include "character/character_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/common_detail.h"
#include "character/sound_ids.h"
#include "context/game_context.h"
#include "host/host.h"

using namespace common_detail;

void CharacterCommon::Walk(const Tick& tick, double speed) {
  const MovementValues& m = *movement_;
  // The walk speed is reapplied every tick, so outside pushes do not carry over.
  vx = speed;
  vy = 0;
  // Two frames of the cycle may carry a footstep voice. It is only requested while frameTimer is
  // 0; kRequestNone turns it off.
  if (m.walkVoice != kRequestNone && frameTimer == 0 &&
      (frame == m.walkVoiceFrames[0] || frame == m.walkVoiceFrames[1])) {
    voiceRequest = m.walkVoice;
  }
  bool ended;
  Advance(tick, ended);
  // The walk loops from frame 0 for as long as the action lasts.
  if (ended) frame = 0;
}

// Crouch (loops, endAction -1), stand up and crouch down: still, facing the
// opponent.
void CharacterCommon::CrouchLike(const Tick& tick, int endAction) {
  vx = 0;
  vy = 0;
  FacingUpdate();
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  // A negative endAction loops the crouch; otherwise the given action follows.
  if (endAction < 0) {
    frame = 0;
  } else {
    ActionChange(static_cast<uint16_t>(endAction));
  }
}

void CharacterCommon::Jump(Tick& tick, double speed) {
  // A momentumVx of -1 fails the >= 0 test, so this form never takes the run bonus.
  Jump(tick, speed, movement_->jumpTakeoffFrame, -1);
}

void CharacterCommon::Jump(Tick& tick, double speed, uint16_t takeoffFrame, double momentumVx) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    // Out of a run the jump keeps the run's facing.
    if (!(m.jumpKeepsRunFacing && groundDashes != 0)) FacingUpdate();
    vx = 0;
  }
  if (FrameStarts(takeoffFrame)) {
    ay = m.jumpAy;
    vy = m.jumpVy;
    vx = speed;
    // The run's momentum carries the neutral and forward jumps farther,
    // once.
    if (momentumVx >= 0 && groundDashes == 1) {
      // The bonus is spent: groundDashes 0 keeps a later jump from taking it again.
      vx = momentumVx;
      groundDashes = 0;
    }
    if (m.jumpVoice != kRequestNone) voiceRequest = m.jumpVoice;
  }
  // Before jumpGravityFrame vy is held as set, so the take-off keeps its full speed.
  if (frame >= m.jumpGravityFrame) vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) {
    // With neutralJumpsFall the neutral jump falls even when the class loops its last frames.
    if (m.jumpLoopLast > 0 && !(m.neutralJumpsFall && action == kActionJumpUp)) {
      FrameLoopLast(tick, m.jumpLoopLast);
    } else {
      ActionChange(kActionFall);
    }
  }
  // The take-off frames never land.
  if (frame >= m.jumpLandingFrame && y + vy >= 0) JumpLand();
}

void CharacterCommon::JumpByStick() {
  // stickX equal to facing means forward, the opposite means back, and 0 means up. Facing -1 with
  // stickX -1 is a forward jump.
  ActionChange(stickX == facing ? kActionJumpForward : stickX == -facing ? kActionJumpBack : kActionJumpUp);
  hitResult = 0;
}

void CharacterCommon::Fall(const Tick& tick) {
  const MovementValues& m = *movement_;
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  // Touching down always snaps y to 0 and requests the landing sound; fallLandingClears also drops
  // the velocity.
  if (y + vy >= 0) {
    y = 0;
    if (m.fallLandingClears) VelocityClear();
    soundEffectRequest = sfx::kLanding;
    ActionChange(m.landingAction);
  }
}

void CharacterCommon::Landing(const Tick& tick) {
  const MovementValues& m = *movement_;
  if (m.landingClearsAll) {
    VelocityClear();
    y = 0;
  } else {
    vx = 0;
    vy = 0;
  }
  FacingUpdate();
  bool ended;
  Advance(tick, ended);
  // Holding down ends the landing in a crouch, whatever landingEnd says.
  if (ended) ActionChange(stickY == 1 ? uint16_t{kActionCrouch} : m.landingEnd);
}

void CharacterCommon::AirJump(Tick& tick, double speed) {
  const MovementValues& m = *movement_;
  if (m.airJumpGravityEveryTick) ay = m.airJumpAy;
  // back is read before Advance can change the action to the fall, so the landing frame still
  // follows the air jump's direction.
  const bool back = action == kActionAirJumpBack;
  if (FirstTick()) {
    ay = m.airJumpAy;
    vy = m.airJumpVy;
    vx = speed;
    // The hop's momentum carries the neutral and forward air jumps, once.
    if (m.airJumpDashBonus && groundDashes == 1) {
      if (action == kActionAirJumpUp) vx = m.airJumpDashUpVx;
      if (action == kActionAirJumpForward) vx = m.airJumpDashForwardVx;
      groundDashes = 0;
    }
    if (m.airJumpVoice != kRequestNone) voiceRequest = m.airJumpVoice;
  }
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) {
    if (m.airJumpLoopLast > 0 && !(m.neutralJumpsFall && action == kActionAirJumpUp)) {
      FrameLoopLast(tick, m.airJumpLoopLast);
    } else {
      ActionChange(kActionFall);
    }
  }
  const int16_t ownLanding = back ? m.airJumpBackLandingFrame : m.airJumpLandingFrame;
  // A negative landing frame of the class's own falls back to jumpLandingFrame; -1 with
  // jumpLandingFrame 3 lands from frame 3.
  const int landingFrame = ownLanding >= 0 ? ownLanding : m.jumpLandingFrame;
  if (frame >= landingFrame && y + vy >= 0) JumpLand();
}

void CharacterCommon::ResultPose(const Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    vx = m.resultPoseVx;
    ay = m.resultPoseAy;
  }
  vy += ay;
  // Touching down during frames 0 and 1 jumps straight to frame 2 and stops all motion.
  if (y + vy > 0 && frame < 2) {
    frame = 2;
    frameTimer = 0;
    soundEffectRequest = sfx::kImpact;
    y = 0;
    vx = 0;
    vy = 0;
    ay = 0;
  }
  bool ended;
  // The frame checks below only run on a tick where the frame changed.
  if (!Advance(tick, ended)) return;
  // Frames 0 and 1 tumble in the air; the landing jumps to 2 itself.
  if (frame == 2) {
    frame = 0;
  } else if (ended) {
    FrameHold(tick);
  }
}
