// The shared guards, air guard and air recoveries, the bursts, the heat
// releases and the just guards.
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
// Guards, recoveries and bursts.

void CharacterCommon::Guard(const Tick& tick, int strength, bool crouching) {
  // GuardStart must run first: it sets the stance and, on the first tick, the push. GuardRecoil
  // then decays that push and advances the sequence, so even the first tick moves with the fresh
  // vx.
  GuardStart(strength);
  GuardRecoil(tick, crouching);
}

void CharacterCommon::GuardStart(int strength) {
  const MovementValues& m = *movement_;
  // The stance follows the stick without a restart; the body of the stance
  // the tick began in runs to its end.
  if (m.guardSwitchesInPlace) {
    // The stance id is the first crouch or stand guard action plus strength, so strength must stay
    // within the guard strengths. For example, strength 2 with stickY 1 gives
    // kActionGuardCrouchFirst + 2. Only action is rewritten; frame and timer carry on.
    action = static_cast<uint16_t>((stickY == 1 ? kActionGuardCrouchFirst : kActionGuardStandFirst) + strength);
  }
  if (FirstTick()) {
    // The power gain and the push are both indexed by strength and taken once, on the first tick;
    // later ticks only decay the push.
    power = static_cast<int16_t>(power + m.guardPower[strength]);
    vx = m.guardPush[strength];
    vy = 0;
    y = 0;
  }
}

void CharacterCommon::GuardRecoil(const Tick& tick, bool crouching) {
  const MovementValues& m = *movement_;
  vy = 0;
  // The push rises by guardDecay each tick and is clamped at 0, so it never turns forward. A push
  // of -2.0 with a decay of 0.5 goes -1.5, -1.0, -0.5, then stops at 0.
  vx += m.guardDecay;
  if (vx > 0) vx = 0;
  WallPush(1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  // The character turns to the opponent before the crouch or StandOrCrouch picks the next action.
  FacingUpdate();
  if (crouching) {
    ActionChange(kActionCrouch);
  } else {
    StandOrCrouch();
  }
}

void CharacterCommon::AirGuard(const Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    // The lift and the gravity are set on the first tick only. vx is forced to airGuardVx every
    // tick, and vy gathers ay.
    vy = m.airGuardVy;
    power = static_cast<int16_t>(power + m.airGuardPower);
    ay = m.airGuardAy;
  }
  vx = m.airGuardVx;
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  // y grows downward with the ground at 0, so y + vy >= 0 means the next step reaches the floor.
  // The check runs on every tick, even the one that changed to the fall.
  if (y + vy >= 0) JumpLand();
}

void CharacterCommon::AirRecovery(Tick& tick, double speed) {
  const MovementValues& m = *movement_;
  // vx and ay are rewritten every tick. Later ticks add airRecoveryAy to vy directly rather than
  // through ay.
  vx = speed;
  ay = m.airRecoveryAy;
  if (FirstTick()) {
    vy = m.airRecoveryVy;
    EffectAt(tick, sfx::kGuardFlash, 0, 2, 0);
  } else {
    vy += m.airRecoveryAy;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) {
    // With airRecoveryLoopLast above 0 the last frames keep looping until the landing; otherwise
    // the recovery hands over to the fall.
    if (m.airRecoveryLoopLast > 0) {
      FrameLoopLast(tick, m.airRecoveryLoopLast);
    } else {
      ActionChange(kActionFall);
    }
  }
  if (y + vy >= 0) JumpLand();
}

void CharacterCommon::Burst(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    EffectAt(tick, sfx::kBurstRing, -movement_->burstEffectRise, 2, 1);
    // The burst gets one hit, and the sound is requested here on its first tick.
    hitsLeft = 1;
    soundEffectRequest = sfx::kBurst;
    // The bursts of the action are counted.
    ++actionVarA;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) {
    ActionChange(kActionFall);
    // The gravity is set after ActionChange, so the fall starts with 0.035.
    ay = 0.035;
  }
}

void CharacterCommon::PowerBurst(Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) VelocityClear();
  // The burst rises first, at -1.5 with a soft gravity of 0.025. At powerBurstFrame the velocity
  // is cleared, so the body hangs and then sinks again under that gravity until
  // powerBurstFallFrame raises it.
  if (FrameStarts(m.powerBurstRiseFrame)) {
    vy = -1.5;
    ay = 0.025;
    hitsLeft = 1;
  }
  if (FrameStarts(m.powerBurstFrame)) {
    VelocityClear();
    EffectAt(tick, sfx::kBurstRing, -m.burstEffectRise, 2, 1);
    hitsLeft = 1;
    soundEffectRequest = sfx::kBurst;
    // Each burst costs 1000 power.
    power = static_cast<int16_t>(power - 1000);
    ++actionVarA;
  }
  vy += ay;
  // The landing returns before Advance, so the landing tick does not step the burst's frames.
  if (y + vy > 0) {
    ActionChange(kActionLanding);
    y = 0;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  // This only acts on the tick the frame changes onto powerBurstFallFrame, not on every tick spent
  // there.
  if (changed && frame == m.powerBurstFallFrame) ay = 0.035;
  if (ended) FrameLoopLast(tick, m.powerBurstLoopLast);
}

// ---------------------------------------------------------------------------
// Heat release and just guards.

void CharacterCommon::HeatReleaseStart() {
  const MovementValues& m = *movement_;
  // Heat is added to proration before it is zeroed; zeroing first would add nothing. In max mode,
  // heat 40 adds 200.
  if (maxMode) proration += heat * 5;
  heat = 0;
  freezeOpponent = m.heatReleaseFreeze;
  ScreenDarkenSet(m.heatReleaseDarkenColour, m.heatReleaseDarkenFrames);
}

void CharacterCommon::HeatRelease(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    if (movement_->heatReleaseAfterimage > 0) AfterimageStart(movement_->heatReleaseAfterimage);
    HeatReleaseStart();
  }
  // The sound and flash come on frame 1 and the wave on frame 2.
  if (FrameStarts(1)) {
    soundEffectRequest = sfx::kRelease;
    EffectAt(tick, sfx::kReleaseFlash, 0, 2, 1);
  }
  if (FrameStarts(2)) EffectAt(tick, sfx::kReleaseWave, 0, 2, 1);
  bool ended;
  // Each frame of the release may hit anew.
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterCommon::AirHeatRelease(Tick& tick) {
  const MovementValues& m = *movement_;
  // A replayed sequence starts over at frame 0: only the first pass
  // releases.
  if (FirstTick() && actionVarC == 0) {
    // The velocity waits in hundredths until the release is over.
    actionVarA = TruncToInt(vx * 100);
    // With vx 1.5 and vy -2.0 the stored values are 150 and -200.
    actionVarB = TruncToInt(vy * 100);
    vx = 0;
    vy = 0;
    if (m.heatReleaseAfterimage > 0) AfterimageStart(m.heatReleaseAfterimage);
    HeatReleaseStart();
    // airReleaseFlash picks when the flash shows. ByFrame waits for frames 1 and 2; the other
    // modes show it at once, and AtOnceWithWave adds the wave too.
    if (m.airReleaseFlash != AirReleaseFlash::ByFrame) {
      soundEffectRequest = sfx::kRelease;
      EffectAt(tick, sfx::kReleaseFlash, 0, 2, 1);
      if (m.airReleaseFlash == AirReleaseFlash::AtOnceWithWave) EffectAt(tick, sfx::kReleaseWave, 0, 2, 1);
    }
  }
  // actionVarC 0 keeps the frame-timed flash to the first pass.
  if (m.airReleaseFlash == AirReleaseFlash::ByFrame && actionVarC == 0) {
    if (FrameStarts(1)) {
      soundEffectRequest = sfx::kRelease;
      EffectAt(tick, sfx::kReleaseFlash, 0, 2, 1);
    }
    if (FrameStarts(2)) EffectAt(tick, sfx::kReleaseWave, 0, 2, 1);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  // Once never repeats. Otherwise actionVarC counts the extra passes up to airReleaseRepeats, so 2
  // repeats give three passes in all. Replay restarts at frame 0; the other plan loops the last
  // two frames.
  if (m.airReleasePlan != AirReleasePlan::Once && actionVarC < m.airReleaseRepeats) {
    ++actionVarC;
    if (m.airReleasePlan == AirReleasePlan::Replay) {
      frame = 0;
    } else {
      FrameLoopLastTwo(tick);
    }
    return;
  }
  // The two ways back from hundredths can differ in the last bit of a double, since 0.01 is not
  // exact. The flag keeps a class's own rounding.
  const double savedVx = m.airReleaseTimesHundredth ? actionVarA * 0.01 : actionVarA / 100.0;
  const double savedVy = m.airReleaseTimesHundredth ? actionVarB * 0.01 : actionVarB / 100.0;
  // The saved velocity is read into locals before ActionChange and written after it, so the fall
  // begins with it.
  ActionChange(kActionFall);
  vx = savedVx;
  vy = savedVy;
  // With airReleaseAyOnlyWhenZero, a gravity already set is kept.
  if (!m.airReleaseAyOnlyWhenZero || ay == 0) ay = m.airReleaseAy;
}

void CharacterCommon::JustGuard(Tick& tick, int endAction) {
  // The first tick stops every motion and clears backTimer and cornerPush. The caller picks the
  // action that follows.
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    y = 0;
    ay = 0;
    ax = 0;
    backTimer = 0;
    cornerPush = 0;
    EffectAt(tick, sfx::kGuardFlash, 0, 2, 1);
  }
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  FacingUpdate();
  ActionChange(static_cast<uint16_t>(endAction));
}

void CharacterCommon::AirJustGuard(const Tick& tick) {
  const MovementValues& m = *movement_;
  if (FirstTick()) {
    actionVarA = TruncToInt(vx * 100);
    actionVarB = TruncToInt(vy * 100);
    vx = 0;
    vy = 0;
    // A gravity already set is kept; airJustGuardAy only fills a zero.
    if (ay == 0) ay = m.airJustGuardAy;
    // Out of a diving air dash the lift would carry the guard away for
    // ever: it takes the gravity the dash leaves with.
    if (m.airDashDives && ay < 0) ay = m.dive.exitAy;
    backTimer = 0;
    cornerPush = 0;
    freezeOpponent = m.airJustGuardFreeze;
  }
  // While freezeOpponent is nonzero the guard hangs still. The first tick it reads 0 restores the
  // saved velocity once, and actionVarC marks that as done.
  if (freezeOpponent == 0) {
    if (actionVarC == 0) {
      actionVarC = 1;
      vx = m.airJustGuardTimesHundredth ? actionVarA * 0.01 : actionVarA / 100.0;
      vy = m.airJustGuardTimesHundredth ? actionVarB * 0.01 : actionVarB / 100.0;
    }
    vy += ay;
  }
  if (y + vy > 0) {
    // Down on the ground the guard goes on crouching, mid-sequence.
    VelocityClear();
    y = 0;
    action = kActionJustGuardCrouch;
    // With airJustGuardLandingSteps the sequence goes on advancing on the ground; without it the
    // tick ends here.
    if (!m.airJustGuardLandingSteps) return;
  }
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  if (m.airJustGuardFacesAtEnd) FacingUpdate();
  ActionChange(kActionFall);
}
