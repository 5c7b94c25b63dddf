// The states below 200 that plinto plays its own way: the guards show the
// guard effect and turn into the counter while marked, the forward dash
// rises on a straight line, the power burst and the slowdown 178. The rest
// runs on the shared bodies with plinto's values.
#include "character/common_detail.h"
#include "characters/plinto/character_plinto.h"

namespace {

// Where the guard effect first shows, above plinto's feet: standing,
// crouching, in the air.
constexpr int kGuardEffectStand = -56;
constexpr int kGuardEffectCrouch = -37;
constexpr int kGuardEffectAir = -67;
constexpr int kGuardEffectAhead = 28;

}  // namespace

bool CharacterPlinto::StateBody(Tick& tick) {
  const uint16_t id = action;
  if (id >= 150 && id <= 152) {
    GuardWithCounter(tick, id - 150, false);
    return true;
  }
  if (id >= 153 && id <= 155) {
    GuardWithCounter(tick, id - 153, true);
    return true;
  }
  switch (id) {
    case kActionAirGuard:
      if (FirstTick()) GuardEffectSpawn(tick, kGuardEffectAir);
      AirGuard(tick);
      return true;
    case kActionJustGuardStand:
    case kActionJustGuardCrouch: {
      // The guard effect comes after the shared set-up's own flash.
      const bool entering = FirstTick();
      JustGuard(tick, id == kActionJustGuardStand ? kActionStand : kActionCrouch);
      if (entering) GuardEffectSpawn(tick, id == kActionJustGuardStand ? kGuardEffectStand : kGuardEffectCrouch);
      return true;
    }
    case kActionJustGuardAir:
      if (Airborne()) GuardEffectSpawn(tick, kGuardEffectAir);
      AirJustGuard(tick);
      return true;
    case kActionHeatReleaseAir:
      AirHeatRelease(tick);
      // Out of the release plinto faces the opponent again.
      if (action == kActionFall) FacingUpdate();
      return true;
    case kActionPowerBurst: PowerBurst(tick); return true;
    case kActionForwardDash: ForwardDash(tick); return true;
    case kActionRunBrake: Slowdown(tick); return true;
    default: return false;
  }
}

// One guard effect at a time: it follows plinto through a whole run of
// guards and goes when plinto stops guarding.
void CharacterPlinto::GuardEffectSpawn(Tick& tick, int dy) {
  if (guardEffectOut != 0) return;
  ObjectDesc& desc = *tick.desc;
  desc.protect = 1;
  ObjectOffset(tick, kGuardEffect, kGuardEffectAhead, dy, 0, 1);
  guardEffectOut = 1;
}

void CharacterPlinto::GuardWithCounter(Tick& tick, int strength, bool crouching) {
  const bool entering = FirstTick();
  GuardStart(strength);
  if (entering) {
    const bool low = action >= kActionGuardCrouchFirst;
    GuardEffectSpawn(tick, low ? kGuardEffectCrouch : kGuardEffectStand);
  }
  // Guarding the remembered move, a fresh A, B or C answers it at once.
  if (actionVarA == 1 && (pressed[0] == 1 || pressed[1] == 1 || pressed[2] == 1)) {
    SequenceRestart();
    VelocityClear();
    action = kCounter;
    return;
  }
  GuardRecoil(tick, crouching);
}

// The forward dash rises on a 45-degree line without gravity until the
// stick lets it go: held forward for 120 ticks at most, released after 39.
void CharacterPlinto::ForwardDash(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    AfterimageStart(3);
  }
  ++actionVarA;
  ++actionVarB;
  if (FrameStarts(3)) {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectAt(tick, sfx::kDashDust, 0, 0, 0);
    vx = 1.5;
    vy = -1.5;
    soundEffectRequest = sfx::kWhoosh;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  const bool forward = stickX == facing;
  if ((forward && actionVarB >= 120) || (!forward && actionVarA >= 39)) {
    ActionChange(kActionFall);
    vx = 0.5;
    vy = -0.7;
    ay = kForwardDashExitAy;
  }
}

// The power burst: the rise on frame 3, the burst on frame 8, and from
// frame 19 the heavier fall, taken after the tick's own gravity.
void CharacterPlinto::PowerBurst(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    vy = -1.5;
    ay = 0.025;
    hitsLeft = 1;
  }
  if (FrameStarts(8)) {
    VelocityClear();
    EffectAt(tick, sfx::kBurstRing, -Movement().burstEffectRise, 2, 1);
    hitsLeft = 1;
    soundEffectRequest = sfx::kBurst;
    power = static_cast<int16_t>(power - 1000);
    ++actionVarA;
  }
  vy += ay;
  if (y + vy > 0) {
    ActionChange(kActionLanding);
    y = 0;
    return;
  }
  if (FrameStarts(19)) ay = 0.035;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
}

// 178, entered from frame data: the speed wears off; up jumps out of it.
void CharacterPlinto::Slowdown(Tick& tick) {
  vx -= 0.03;
  if (vx < 0) vx = 0;
  if (stickY == -1 && frame > 0) {
    JumpByStick();
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}
