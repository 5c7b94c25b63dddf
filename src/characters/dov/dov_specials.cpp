// Dov's specials: the rising attacks and their landing, the charged strikes
// and their follow-ups, the EX dash strike, and the specials that feed the
// mode: the thrown objects, the placing special, the rolling and sent
// objects that end as a placed one, and the pose that sets a placed object
// off.
#include <algorithm>

#include "characters/dov/character_dov.h"

namespace {

// How far ahead the three distances of a move put their object.
constexpr int kThrowReach[3] = {40, 120, 200};
constexpr int kSuperModeThrowReach[3] = {80, 160, 240};
constexpr int kSendReach[3] = {80, 160, 240};

// The placing special keeps its object on the stage.
constexpr int32_t kPlaceLeftmost = 20;
constexpr int32_t kPlaceRightmost = 620;

// A charged strike's button must be held this many ticks before frame 5.
constexpr int32_t kChargeTicks = 31;

}  // namespace

bool CharacterDov::SpecialBody(Tick& tick) {
  switch (action) {
    case kRisingA:
    case kRisingB:
    case kRisingEx: Rising(tick); return true;
    case kRisingLanding: RisingLanding(tick); return true;
    case kChargedA:
    case kChargedB: Charged(tick); return true;
    case kDashStrikeEx: DashStrikeEx(tick); return true;
    case kThrowNear:
    case kThrowMid:
    case kThrowFar: Thrown(tick); return true;
    case kPlace: Place(tick); return true;
    case kChargedAFollow: ChargedAFollow(tick); return true;
    case kChargedBFollow: ChargedBFollow(tick); return true;
    case kRollA:
    case kRollB:
    case kRollEx: Roll(tick); return true;
    case kSendNear:
    case kSendMid:
    case kSendFar: Send(tick); return true;
    case kSetOff: SetOff(tick); return true;
    default: return false;
  }
}

void CharacterDov::Rising(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    if (y < 0) actionVarA = 1;  // started in the air: every frame runs short
    if (y == 0) vx = 0;
    ay = 0;
    if (id == kRisingEx) {
      EffectOffset(tick, sfx::kHeatGlow, 0, -20, 2, 1, sfx::kHeatFlash);
      AfterimageStart(3);
      ExCost();
    }
  }
  if (FrameStarts(1)) {
    power = static_cast<int16_t>(power + 25);
    hitsLeft = id == kRisingEx ? 2 : 1;
    vx *= 0.5;
    vy *= 0.5;
    ay = id == kRisingB ? 0.035 : 0.025;
  }
  if (id == kRisingEx && FrameStarts(7)) {
    tick.desc->protect = 0;
    ObjectOffset(tick, kRisingExObject, 37, -40, 2, 1);
  }
  if (frame >= 2 && y + vy >= 0) {
    // Down again: the landing recovery from its first frame, the counters
    // kept.
    frame = 0;
    frameTimer = 0;
    action = kRisingLanding;
    if (id == kRisingB) actionVarB = 1;
    if (id != kRisingEx) return;
    // The EX one counts this tick as the landing's own.
  }
  vy += ay;
  const int duration = actionVarA == 1 ? tick.duration - 3 : tick.duration;
  if (Step(duration)) hitResult = kHitNone;
  if (Ended(tick)) ActionChange(kActionStand);
}

void CharacterDov::RisingLanding(Tick& tick) {
  vx = 0;
  vy = 0;
  FacingUpdate();
  // After the B one the second frame of the landing lasts longer.
  const int duration = frame == 2 && actionVarB == 1 ? 21 : tick.duration;
  if (Step(duration)) hitResult = kHitNone;
  if (Ended(tick)) EndStandUpOrCrouch();
}

void CharacterDov::Charged(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const bool a = action == kChargedA;
  // Always counted as connected, so supers may cut it short.
  hitResult = kHitContact;
  if (held[a ? 0 : 1] != 0) ++actionVarB;
  if (FrameStarts(2)) {
    voiceRequest = kVoiceAttack;
    EffectFacing(tick, kEffectSlash, 60, 0, 0, 1, kRequestNone, static_cast<int8_t>(-facing));
  }
  if (FrameStarts(5)) {
    VelocityClear();
    if (actionVarB >= kChargeTicks) actionVarA = 1;
  }
  vx += ax;
  if (vx < 0) vx = 0;
  if (frame == 5 && frameTimer == 20 && actionVarA == 0) {
    if (a) {
      vx = -3.0;  // a step back on this tick only
    } else {
      x = opponent.x - 180 * facing;
    }
  }
  if (FrameStarts(6)) {
    vx = 1.5;
    ax = -0.05;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  // The A one reappears just short of the opponent.
  if (a && changed && frame == 5) x = opponent.x - 60 * facing;
  if (changed && frame == 6 && actionVarA == 1) {
    frame = 0;
    frameTimer = 0;
    action = a ? kChargedAFollow : kChargedBFollow;
    if (!a) {
      // The B one comes down from above, kept off the far wall.
      x += 100 * facing;
      if (facing == 1 && x > 540) x = 540;
      if (facing == -1 && x < 100) x = 100;
      y = -100;
    }
    return;
  }
  if (changed) hitResult = kHitNone;
  if (ended) EndStand();
}

void CharacterDov::DashStrikeEx(Tick& tick) {
  if (FirstTick()) {
    EffectOffset(tick, sfx::kHeatGlow, 0, -20, 2, 1, sfx::kHeatFlash);
    AfterimageStart(3);
    ExCost();
    hitsLeft = 1;
  }
  if (FrameStarts(2)) {
    voiceRequest = kVoiceAttack;
    EffectFacing(tick, kEffectSlash, 60, 0, 0, 1, kRequestNone, static_cast<int8_t>(-facing));
  }
  if (frame == 4 && hitResult == kHitContact) {
    // Guarded or touching: straight to the recovery, without the dash.
    frameTimer = 0;
    frame = 6;
    return;
  }
  if (FrameStarts(5)) VelocityClear();
  vx += ax;
  if (vx < 0) vx = 0;
  if (frame == 5 && frameTimer == 20) vx = 8.0;
  if (FrameStarts(6)) {
    vx = 3.5;
    ax = -0.05;
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (ended) EndStand();
}

void CharacterDov::Thrown(Tick& tick) {
  const int distance = action - kThrowNear;
  hitResult = kHitContact;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(2)) {
    if (mode == kModeSuper) {
      modeTimer = std::max(modeTimer - 1000, 0);
      ModeObject(tick, kBurstObject, kSuperModeThrowReach[distance], 0);
    } else {
      mode = kModeAtWork;
      ModeObject(tick, kRiser, kThrowReach[distance], 0);
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterDov::Place(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    voiceRequest = kVoicePlace;
    modeTimer = kModeFull;
    placedObjectOut = 1;
    modeTimerRate = kRateFast;
    // The object keeps the dust's mirroring: both come from one descriptor.
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 1);
    const int offset = actionVarC == 1 ? 60 * facing : actionVarC == 2 ? -60 * facing : 0;
    int32_t at = static_cast<int32_t>(x) + offset;
    if (at >= kPlaceRightmost + 1) at = kPlaceRightmost;
    if (at < kPlaceLeftmost) at = kPlaceLeftmost;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.action = kPlaced;
    desc.x = at;
    desc.y = static_cast<int32_t>(y) - 17;
    desc.facing = facing;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterDov::ChargedAFollow(Tick& tick) {
  if (FirstTick()) {
    vx = 2.0;
    hitsLeft = 1;
  }
  if (frame >= 7) {
    vx -= 0.055;
    if (vx < 0) vx = 0;
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
  if (ended) EndStand();
}

void CharacterDov::ChargedBFollow(Tick& tick) {
  if (FirstTick()) {
    vx = 1.0;
    vy = 0;
    hitsLeft = 1;
  }
  if (frame >= 3) vy += 0.035;
  if (y + vy > 0 && frame < 12) {
    frame = 12;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

void CharacterDov::Roll(Tick& tick) {
  static constexpr uint16_t kRollers[3] = {kRollerA, kRollerB, kRollerEx};
  const int strength = action - kRollA;
  if (FirstTick()) {
    VelocityClear();
    if (action == kRollEx) {
      EffectOffset(tick, sfx::kHeatGlow, 0, -40, 2, 1, sfx::kHeatFlash);
      AfterimageStart(3);
      ExCost();
    }
  }
  if (FrameStarts(3)) {
    mode = kModeAtWork;
    voiceRequest = kVoicePlace;
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 1);
    ModeObject(tick, kRollers[strength], 0, -20);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterDov::Send(Tick& tick) {
  hitResult = kHitContact;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    mode = kModeAtWork;
    ModeObject(tick, kSender, kSendReach[action - kSendNear], -20);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterDov::SetOff(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    voiceRequest = kVoicePlace;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}
