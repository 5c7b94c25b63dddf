// The shared dashes: the hovering dashes, the air dashes and the hop back.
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
// Dashes.

void CharacterCommon::DashTrails(Tick& tick, const DashTrail (&trails)[kDashTrailCount]) {
  for (const DashTrail& trail : trails) {
    if (host::Rand() > trail.threshold) ObjectAt(tick, trail.object, trail.dx, trail.dy, 0);
  }
}

void CharacterCommon::ForwardDash(Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    AfterimageStart(m.dashAfterimage);
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (frame > 0 && frameTimer == 0) DashTrails(tick, m.forwardTrails);
  vy += ay;
  ++actionVarA;
  ++actionVarB;
  if (FrameStarts(1)) {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectAt(tick, m.dashEffect, 0, 0, 0);
    vx = m.forwardDashVx;
    vy = m.forwardDashVy;
    ay = m.forwardDashAy;
    soundEffectRequest = sfx::kWhoosh;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  // Released, the hover still lasts its minimum; held, its maximum.
  const bool forward = stickX == facing;
  if ((forward && actionVarB >= m.forwardDashMaxTicks) || (!forward && actionVarA >= m.forwardDashMinTicks)) {
    ActionChange(kActionFall);
    vx = m.forwardDashExitVx;
    ay = m.forwardDashExitAy;
  }
}

void CharacterCommon::BackStep(Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    AfterimageStart(m.dashAfterimage);
  }
  if (frame > 0 && frameTimer == 0) DashTrails(tick, m.backTrails);
  vy += ay;
  ++actionVarA;
  ++actionVarB;
  if (FrameStarts(1)) {
    vx = m.backStepVx;
    vy = m.backStepVy;
    ay = m.backStepAy;
    soundEffectRequest = sfx::kWhoosh;
    tick.desc->mirrored = facing == 1 ? 1 : 0;
    EffectAt(tick, m.dashEffect, 0, 0, 0);
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  const bool back = stickX == -facing;
  if ((!back && actionVarB >= m.backStepMinTicks) || actionVarB >= m.backStepMaxTicks) {
    ActionChange(kActionFall);
    vx = m.backStepExitVx;
    ay = m.backStepExitAy;
  }
}

void CharacterCommon::AirDash(Tick& tick, bool forward) {
  const MovementValues& m = *movement_;
  // The take-off: once per dash, or on every pass through frame 0.
  const bool takeoff = m.airDashTakeoffFirstTickOnly ? actionVarA == 0
                       : m.airDashRenews                ? frameTimer == 0
                                                        : actionVarC == 0;
  if (frame == 0 && takeoff) {
    vx = forward ? m.airDashForwardVx : m.airDashBackVx;
    vy = m.airDashVy;
    if (m.airDashAfterimage > 0) {
      AfterimageStart(m.airDashAfterimage);
      ay = 0;
    }
    if (!m.airDashRenews || m.airDashSoundEveryPass || actionVarA == 0) soundEffectRequest = m.airDashSound;
    if (!m.airDashRenews && !m.airDashTakeoffFirstTickOnly) ++actionVarC;
  } else if (m.airDashTakeoffFirstTickOnly && m.airDashSoundEveryPass && FrameStarts(0)) {
    // Back in frame 0 the dash sounds again, without a new take-off.
    soundEffectRequest = m.airDashSound;
  }
  // A dash started later in its sequence takes off there at its own speed.
  if (m.airDashLateFrame >= 0 && FrameStarts(m.airDashLateFrame)) {
    vx = forward ? m.airDashLateForwardVx : m.airDashLateBackVx;
    vy = m.airDashLateVy;
    if (m.airDashAfterimage > 0) AfterimageStart(m.airDashAfterimage);
    ay = 0;
    soundEffectRequest = m.airDashSound;
  }
  if (m.airDashTrails && frame > 0 && frameTimer == 0) DashTrails(tick, forward ? m.forwardTrails : m.backTrails);
  vy += m.airDashGravity;
  ++actionVarA;
  ++actionVarB;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && m.airDashLoopEnd >= 0 && frame == m.airDashLoopEnd) {
    frame = 0;
    ended = false;
  }
  if (ended) {
    if (m.airDashLoopsWhole) {
      frame = 0;
    } else {
      FrameLoopLastTwo(tick);
    }
  }
  const bool held = stickX == (forward ? facing : -facing);
  const int32_t minimum = forward ? m.airDashForwardMinTicks : m.airDashBackMinTicks;
  const int32_t maximum = forward || m.airDashBackMaxTicks < 0 ? m.airDashMaxTicks : m.airDashBackMaxTicks;
  if ((held && actionVarB >= maximum) || (!held && actionVarA >= minimum)) {
    ActionChange(kActionFall);
    if (forward) {
      vx = !held && m.airDashForwardReleaseOwnVx ? m.airDashForwardReleaseVx : m.airDashForwardExitVx;
    } else {
      vx = m.airDashBackExitVx;
    }
    ay = !forward && !held && m.airDashBackReleaseOwnAy ? m.airDashBackReleaseAy : m.airDashExitAy;
    // Turned round by the exit, the drift keeps its direction on screen.
    if (FacingUpdate()) vx = -vx;
  }
}

// The run: on the ground at its speed, the momentum flag up on every tick;
// released it lasts its minimum, held forward its maximum, then it brakes.
void CharacterCommon::Run(Tick& tick, const RunValues& run) {
  if (FirstTick()) {
    // A run without a trail leaves the trail's record alone.
    if (run.afterimage > 0) AfterimageStart(run.afterimage);
    if (run.clearsVelocityAtStart) VelocityClear();
  }
  if (run.jumpsOut && stickY == -1 && frame > 0) {
    JumpByStick();
    return;
  }
  if (FirstTick()) {
    vy = 0;
    ay = 0;
  }
  if (run.speedFrom < 0 || frame >= run.speedFrom) vx = run.vx;
  groundDashes = 1;
  ++actionVarA;
  ++actionVarB;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && run.loopEnd >= 0 && frame == run.loopEnd) {
    frame = static_cast<uint16_t>(run.loopFirst);
    ended = frame >= tick.frameCount;
  }
  if (ended) {
    // A run with a loop of its own stands once its sequence is spent; a
    // run that loops whole simply goes round.
    if (run.loopEnd >= 0) {
      ActionChange(kActionStand);
      return;
    }
    frame = static_cast<uint16_t>(run.stepBackAtEnd > 0 && frame > run.stepBackAtEnd ? frame - run.stepBackAtEnd : 0);
    if (!run.brakeTestOnWrap) return;
  }
  const bool forward = stickX == facing;
  const bool may = run.brakeBefore < 0 || frame < run.brakeBefore;
  if (may && ((forward && actionVarB >= run.maxTicks) || (!forward && actionVarA >= run.minTicks))) {
    ActionChange(kActionRunBrake);
  }
}

// The brake (or slide) after a run: the speed wears off, and with it the
// momentum; up still jumps out with whatever momentum is left.
void CharacterCommon::RunBrake(const Tick& tick, const RunValues& run) {
  if (run.brakeAfterimage > 0) AfterimageStart(run.brakeAfterimage);
  vx -= run.brakeDecay;
  if (vx < 0) {
    vx = 0;
    if (!run.brakeKeepsMomentum) groundDashes = 0;
  }
  if (run.brakeStandsAtRest && vx == 0) {
    ActionChange(kActionStand);
    return;
  }
  if (run.jumpsOut && stickY == -1 && frame > 0) {
    JumpByStick();
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  if (run.brakeStandsAtRest) {
    frame = 0;
  } else {
    ActionChange(run.brakeEnd);
  }
}

// The hop back-step: a small jump backward that touches down once on a
// frame of its own and plays out its sequence on the ground.
void CharacterCommon::Hop(const Tick& tick, const HopValues& hop) {
  if (hop.afterimageEveryTick || FirstTick()) AfterimageStart(hop.afterimage);
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  auto launch = [&] {
    vx = hop.vx;
    vy = hop.vy;
    if (!hop.constantGravity) ay = hop.ay;
    if (hop.voice != kRequestNone) voiceRequest = hop.voice;
    if (hop.sound != kRequestNone) soundEffectRequest = hop.sound;
  };
  if (!hop.launchAfterAdvance && FrameStarts(hop.launchFrame)) launch();
  const bool flying = actionVarA == 0;
  const int gravityFrom = hop.gravityFrom >= 0 ? hop.gravityFrom : hop.launchFrame;
  const bool falls = hop.gravityWhileAirborne
                         ? y < 0
                         : frame >= gravityFrom && (hop.gravityBelow < 0 || frame < hop.gravityBelow);
  if ((flying || hop.fallsOnceDown) && falls) vy += hop.constantGravity ? hop.ay : ay;
  const bool touches = hop.landsBelowGround ? y + vy > 0 : y + vy >= 0;
  const bool mayLand = frame >= hop.landFrom && (hop.landOpenEnded || frame < hop.landFrame);
  if (flying && mayLand && touches) {
    if (hop.landClearsAll) {
      VelocityClear();
    } else {
      vx = 0;
      vy = 0;
      ax = 0;
    }
    ++actionVarA;
    y = 0;
    if (hop.landSound != kRequestNone) soundEffectRequest = hop.landSound;
    frame = hop.landFrame;
    if (!hop.landKeepsTimer) frameTimer = 0;
    if (hop.landEndsTick) return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && hop.launchAfterAdvance && frame == hop.launchFrame) launch();
  if (changed && hop.loopFirst >= 0 && frame == hop.loopEnd && actionVarA == 0) {
    frame = static_cast<uint16_t>(hop.loopFirst);
    ended = false;
  }
  if (!ended) return;
  if (hop.facesAtEnd) FacingUpdate();
  ActionChange(hop.endAction);
}

// The slide back-step: one push-off along the ground, worn off by friction;
// spent, it stands at once.
void CharacterCommon::GroundSlideBack(const Tick& tick, const SlideValues& slide) {
  AfterimageStart(slide.afterimage);
  if (slide.clearsVelocityAtStart && FirstTick()) VelocityClear();
  if (FrameStarts(slide.launchFrame) && actionVarA == 0) {
    vx = slide.vx;
    vy = 0;
    ay = 0;
    actionVarA = 1;
    if (slide.sound != kRequestNone) soundEffectRequest = slide.sound;
  }
  if (frame >= slide.launchFrame) {
    vx += slide.decay;
    if (vx >= 0 && (!slide.standsAfterLaunchFrame || frame > slide.launchFrame)) {
      vx = 0;
      vy = 0;
      ActionChange(kActionStand);
      return;
    }
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  // The fast part of the slide keeps its frames going round.
  if (changed && frame == slide.loopEnd && vx < slide.loopWhileBelow) {
    frame = static_cast<uint16_t>(slide.loopFirst);
    ended = frame >= tick.frameCount;
  }
  if (ended) {
    frame = static_cast<uint16_t>(std::min<int>(slide.holdFrame, tick.frameCount >= 1 ? tick.frameCount - 1 : 0));
  }
}

// The sliding hop back-step: pushed off up and back at once, it wears its
// speed off whether up or down, and once spent on the ground it lands.
void CharacterCommon::GroundSlideHop(const Tick& tick, const SlideValues& slide) {
  AfterimageStart(slide.afterimage);
  if (FirstTick()) VelocityClear();
  if (FrameStarts(slide.launchFrame) && actionVarA == 0) {
    actionVarA = 1;
    vx = slide.vx;
    vy = slide.hopVy;
    ay = 0;
    if (slide.sound != kRequestNone) soundEffectRequest = slide.sound;
  }
  vx += slide.decay;
  if (vx > 0) vx = 0;
  if (y < 0 && frame > slide.launchFrame) vy += slide.hopAy;
  if (y + vy > 0) {
    y = 0;
    vy = 0;
  }
  if (vx >= 0 && y == 0 && frame > slide.launchFrame) {
    vx = 0;
    vy = 0;
    ActionChange(slide.hopEndAction);
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameHold(tick);
}

// The skid back-step: one push-off along the ground, worn off by friction,
// its frames played out by count; it ends facing the opponent, still.
void CharacterCommon::SkidBack(const Tick& tick, const SkidValues& skid) {
  AfterimageStart(skid.afterimage);
  if (FirstTick()) {
    vx = 0;
    vy = 0;
  }
  if (FrameStarts(skid.launchFrame)) vx = skid.vx;
  vx += skid.decay;
  if (vx > 0) vx = 0;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == skid.loopEnd && actionVarA < skid.loopPasses) {
    frame = skid.loopFirst;
    ++actionVarA;
    ended = false;
  }
  if (!ended) return;
  FacingUpdate();
  ActionChange(kActionStand);
  VelocityClear();
}

// The diving air dash: down at first, then lifted by its negative gravity
// while the flight brakes, both within their floors; it leaves into the
// fall with the speed it has, turned round with the facing so that it
// keeps its direction on the screen.
void CharacterCommon::AirDive(Tick& tick, bool forward) {
  const DiveValues& d = movement_->dive;
  const double along = forward ? 1 : -1;
  if (FirstTick() && actionVarA == 0) {
    vx = d.vx * along;
    vy = d.vy;
    AfterimageStart(d.afterimage);
    ax = d.ax * along;
    ay = d.ay;
    soundEffectRequest = d.sound;
  }
  vy += ay;
  vx += ax;
  vx = forward ? std::max(vx, d.minVx) : std::min(vx, -d.minVx);
  vy = std::max(vy, d.minVy);
  ++actionVarA;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  const bool held = stickX == (forward ? facing : -facing);
  if ((held && actionVarA >= d.heldTicks) || (!held && actionVarA >= d.releasedTicks)) {
    ActionChange(kActionFall);
    ay = d.exitAy;
    if (FacingUpdate()) vx = -vx;
  }
}

void CharacterCommon::HopBack(const Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    AfterimageStart(m.dashAfterimage);
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (y < 0) vy += ay;
  auto launch = [&] {
    vx = -0.5;
    vy = -1.0;
    ay = 0.028;
    if (m.hopBackVoice != kRequestNone) voiceRequest = m.hopBackVoice;
  };
  if (!m.hopBackLaunchAfterAdvance && FrameStarts(m.hopBackFrame)) launch();
  if (y + vy > 0 && frame < m.hopBackLandFrame) {
    VelocityClear();
    y = 0;
    frame = m.hopBackLandFrame;
    frameTimer = 0;
    soundEffectRequest = sfx::kLanding;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && m.hopBackLaunchAfterAdvance && frame == m.hopBackFrame) launch();
  // Reached by the advance (not by the landing), the landing frame loops
  // the airborne frames before it.
  if (changed && m.hopBackLoopFirst >= 0 && frame == m.hopBackLandFrame) {
    frame = static_cast<uint16_t>(m.hopBackLoopFirst);
    ended = false;
  }
  if (!ended) return;
  if (m.hopBackFacesAtEnd) FacingUpdate();
  ActionChange(kActionStand);
}
