// Dolvek's specials: the air throw and its carry, the rising flip kicks, the
// projectiles, the anti-air catches with their carry, the EX grab with its
// three slams, and the counter stance. The throws, catches and grabs put the
// opponent at fixed offsets from dolvek and pose it frame by frame; the
// opponent's own class runs the held sequences it is given.
#include "characters/dolvek/character_dolvek.h"

using namespace dolvek;

namespace {

// The carry, step by step from its first frame: the opponent's position
// (x along dolvek's facing, y from dolvek's), the pose it is put in (0: the
// one it shows) and whether it is turned round.
struct CarryStepRow {
  int dx;
  int dy;
  uint16_t pose;
  bool turned;
};
constexpr CarryStepRow kCarry[] = {
    {15, -59, kHeldCaught, false}, {11, -67, 0, false}, {0, -64, 0, false},
    {-22, -66, kHeldTurned, true}, {-16, -59, 0, false}, {-39, -69, 0, false},
};
constexpr int kCarrySteps = 6;
constexpr int kAirThrowCarryFirst = 1;
constexpr int kCatchCarryFirst = 8;

// The actions in which dolvek holds the opponent.
constexpr uint16_t kHolding[] = {kThrowFollowThrough, kAirThrowCarry, kCatchA, kCatchB,      kSlams,
                                 kPullThrough1,       kPullThrough2,  kPullThrough3};

}  // namespace

void CharacterDolvek::HoldCheck() { HoldLostCheck(kHolding); }

bool CharacterDolvek::SpecialBody(Tick& tick) {
  switch (action) {
    case kAirThrow: AirThrow(tick); return true;
    case kAirThrowCarry: AirThrowCarry(tick); return true;
    case kFlipKickA:
    case kFlipKickB:
    case kFlipKickEx: FlipKick(tick); return true;
    case kSpecialLanding: SpecialLanding(tick); return true;
    case kProjectileA:
    case kProjectileB:
    case kProjectileEx: Projectile(tick); return true;
    case kCatchA:
    case kCatchB: AntiAirCatch(tick); return true;
    case kGrabEx: GrabEx(tick); return true;
    case kSlams: Slams(tick); return true;
    case kCounterStance: CounterStance(tick); return true;
    case kCounterAttack: CounterAttack(tick); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Shared pieces.

void CharacterDolvek::ExCost(Tick& tick) {
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
  AfterimageStart(3);
}

void CharacterDolvek::Catch(Tick& tick, uint16_t moverFrame) {
  CharacterBase& opponent = Opponent();
  opponent.VelocityClear();
  opponent.SequenceRestart();
  VelocityClear();
  opponent.juggleFree = 1;
  EffectOffset(tick, sfx::kSpark, 54, -84, 2, 1);
  frame = moverFrame;
  frameTimer = 0;
  opponent.action = kHeldCaught;
  opponent.x = x + 19 * facing;
  opponent.y = y - 61;
}

void CharacterDolvek::CarryStep(int step, double knockbackX, double knockbackY, int32_t damage,
                                double prorationFactor) {
  CharacterBase& opponent = Opponent();
  const CarryStepRow& row = kCarry[step];
  const bool last = step == kCarrySteps - 1;
  if (last) {
    opponent.SequenceRestart();
    opponent.action = kHeldReaction;
  } else if (row.pose != 0) {
    opponent.action = row.pose;
  }
  opponent.x = x + row.dx * facing;
  opponent.y = y + row.dy;
  if (row.turned) opponent.facing = static_cast<int8_t>(-facing);
  if (!last) return;
  opponent.knockbackX = knockbackX;
  opponent.knockbackY = knockbackY;
  opponent.ay = 0.035;
  DamageDeal(damage, prorationFactor);
  // The carry's damage is the throw's own: it adds no hit to the combo.
  comboHits = static_cast<int16_t>(comboHits - 1);
  comboShownHits = static_cast<int16_t>(comboShownHits - 1);
  opponent.juggleFree = 1;
}

void CharacterDolvek::CarryEnd() {
  facing = static_cast<int8_t>(-facing);
  ay = 0.035;
  ActionChange(kSpecialLanding);
}

// The landing of the specials: frames 0 and 1 go round in the air, and
// touching down once puts it on frame 2.
void CharacterDolvek::SpecialLanding(const Tick& tick) {
  vy += ay;
  if (y + vy >= 0 && frame < 2 && actionVarA == 0) {
    y = 0;
    actionVarA = 1;
    soundEffectRequest = sfx::kLanding;
    frame = 2;
    frameTimer = 0;
    ay = 0;
    vx = 0;
    vy = 0;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 2) {
    frame = 0;
    ended = false;
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterDolvek::LandingDirect() {
  action = kSpecialLanding;
  frame = 0;
  frameTimer = 0;
  actionVarA = 0;
}

// ---------------------------------------------------------------------------
// The air throw and its carry.

void CharacterDolvek::AirThrow(Tick& tick) {
  const CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    Catch(tick, 0);
    action = kAirThrowCarry;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    hitResult = kHitNone;
    // Only an opponent in the air that is not reeling or held can be caught.
    const bool reeling = opponent.action >= 50 && opponent.action <= 149;
    hitsLeft = frame == 1 && opponent.y < 0 && !reeling ? 1 : 0;
  }
  if (ended) {
    // A miss goes on as the jumping C from its active frame.
    action = kJumpC;
    frame = 2;
  }
}

void CharacterDolvek::AirThrowCarry(Tick& tick) {
  groundDashes = 0;
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  const int step = frame - kAirThrowCarryFirst;
  if (changed && step >= 0 && step < kCarrySteps) CarryStep(step, 2.2, -1.0, 1300, 500.0);
  if (ended) CarryEnd();
}

// ---------------------------------------------------------------------------
// The rising flip kicks: A and B rise and dive, the EX one rises higher,
// dives only after connecting and hops again with a burst at frame 18.

void CharacterDolvek::FlipKick(Tick& tick) {
  // The kick's own id: a landing or a dive may turn the action into the
  // landing 253 before the tick's frame step, which still runs the kick's.
  const uint16_t kick = action;
  const bool ex = kick == kFlipKickEx;
  if (FirstTick()) {
    groundDashes = 0;
    if (ex) {
      ExCost(tick);
      vx = 0;
      vy = 0;
      ax = 0;
      hitsLeft = 1;
      // Out of the air it begins at the kick itself.
      if (Airborne()) frame = 6;
    } else {
      vx = 0;
      vy = 0;
      power = static_cast<int16_t>(power + 45);
      hitsLeft = 0;
    }
  }
  if (FrameStarts(2) && kick != kFlipKickA) {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 1);
    if (kick == kFlipKickB) hitsLeft = 1;
  }
  if (FrameStarts(6)) {
    if (kick == kFlipKickA) {
      tick.desc->mirrored = facing == -1 ? 1 : 0;
      EffectOffset(tick, sfx::kDashDust, 0, 0, 0, 1);
      hitsLeft = 0;
    }
    EffectAt(tick, sfx::kGuardFlash, 0, 2, 1);
    if (ex) {
      vx = 1.2;
      vy = -2.9;
      ay = 0.035;
    } else {
      vx = 1.4;
      vy = -1.5;
      ay = 0.03;
    }
  }
  if (!ex && FrameStarts(14)) hitsLeft = 1;
  if (ex && FrameStarts(18)) {
    vx = 0;
    vy = -1.8;
    soundEffectRequest = sfx::kRelease;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 0;
    ObjectOffset(tick, kObjectFlipBurst, 0, -20, 2, 1);
    hitsLeft = 1;
  }
  vy += ay;
  // The dive, once the fall is under way.
  const double diveVy = kick == kFlipKickB ? 0.8 : 0.2;
  if (frame > 5 && vy > diveVy && actionVarA == 0) {
    if (ex && hitsLeft == 1) {
      // The rise did not connect: down through the landing.
      ActionChange(kSpecialLanding);
    } else {
      frame = 13;
      frameTimer = 0;
      if (!ex) hitsLeft = 1;
      actionVarA = 1;
    }
  }
  if (!ex && action == kick && frame > 6 && y + vy > 0) {
    vy = 0;
    y = 0;
    LandingDirect();
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    if (ex || frame < 3 || frame == 5 || frame == 14) hitResult = kHitNone;
    // On the way up frames 7 to 12 go round (not for B).
    if (kick != kFlipKickB && action == kick && frame == 13) frame = 7;
    if (ex && frame == 6) invulnTimer = 60;
    ended = frame >= tick.frameCount;
  }
  if (!ended || action != kick) return;
  if (ex) {
    LandingDirect();
  } else {
    ActionChange(kSpecialLanding);
  }
}

// ---------------------------------------------------------------------------
// The projectiles: thrown at frame 3; from their first frame change they
// count as connected, so they may be cancelled even when the shot misses.

void CharacterDolvek::Projectile(Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (action == kProjectileEx && FirstTick()) ExCost(tick);
  if (FrameStarts(3)) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 0;
    switch (action) {
      case kProjectileA:
        ObjectOffset(tick, kObjectShotA, 0, 0, 2, 1);
        soundEffectRequest = sfx::kRelease;
        power = static_cast<int16_t>(power + 25);
        break;
      case kProjectileB:
        ObjectOffset(tick, kObjectShotB, 0, 0, 2, 1);
        soundEffectRequest = sfx::kRelease;
        power = static_cast<int16_t>(power + 25);
        break;
      default:
        // The EX glow carries its own sound.
        ObjectOffset(tick, kObjectEmitter, 20, 0, 2, 1);
        power = static_cast<int16_t>(power + 15);
        break;
    }
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The anti-air catches: a rise whose frames 5 and 6 go round up to ten
// times, catching only an opponent in the air on the way up, then the carry.

void CharacterDolvek::AntiAirCatch(Tick& tick) {
  const CharacterBase& opponent = Opponent();
  const bool strong = action == kCatchB;
  groundDashes = 0;
  if (y >= 0) hitsLeft = 0;
  if (frame > 6) hitResult = kHitHit;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    power = static_cast<int16_t>(power + 45);
  }
  const bool rising = frame == 5 || frame == 6;
  if (rising && hitResult == kHitHit && opponent.y < 0) {
    Catch(tick, 7);
    // Only a caught opponent is carried.
    actionVarB = 1;
    return;
  }
  if (rising && vy > 0 && y < 0) {
    // Past the top without a catch: down through the landing.
    vx = 0;
    ActionChange(kSpecialLanding);
  }
  if (FrameStarts(5) && actionVarA == 0) {
    EffectAt(tick, sfx::kGuardFlash, 0, 2, 1);
    vx = 1.4;
    vy = strong ? -4.0 : -3.0;
    ay = 0.059;
  }
  vy += ay;
  const uint16_t catching = action;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    hitResult = kHitNone;
    hitsLeft = y < -40 && opponent.y < 0 ? 1 : 0;
    if (frame == 7 && actionVarA < 10) {
      frame = 5;
      ++actionVarA;
    }
    ended = frame >= tick.frameCount;
  }
  if (action != catching) return;
  const int step = frame - kCatchCarryFirst;
  if (changed && step >= 0 && step < kCarrySteps && actionVarB == 1) {
    if (strong) {
      CarryStep(step, 0.8, proration * -0.0005, 650, 890.0);
    } else {
      CarryStep(step, 2.5, -0.3, 850, 890.0);
    }
  }
  if (ended) CarryEnd();
}

// ---------------------------------------------------------------------------
// The EX grab and its slams.

void CharacterDolvek::GrabEx(Tick& tick) {
  CharacterBase& opponent = Opponent();
  groundDashes = 0;
  if (FirstTick()) {
    ExCost(tick);
    hitsLeft = 0;
    vx = 0;
    vy = 0;
    ax = 0;
  }
  if (frame == 4 && hitResult == kHitHit) {
    actionVarA = 0;
    opponent.VelocityClear();
    opponent.SequenceRestart();
    SequenceRestart();
    opponent.juggleFree = 1;
    opponent.y = -85;
    opponent.x = x + 39 * facing;
    EffectOffset(tick, sfx::kSpark, 36, -41, 2, 1);
    action = kSlams;
    opponent.action = kHeldOverhead;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitsLeft = frame == 4 && opponent.y < 0 ? 1 : 0;
    hitResult = kHitNone;
  }
  if (ended) EndStand();
}

// Three lifts and slams of 350 each, then the opponent is thrown up while
// the rest of the sequence plays with one hit left.
void CharacterDolvek::Slams(const Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 6) CameraBiasY(50, 3);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    if (frame == 1) {
      opponent.SequenceRestart();
      opponent.action = kHeldOverhead;
      opponent.y = -98;
      opponent.x = x + 35 * facing;
    }
    if (frame == 2) {
      opponent.SequenceRestart();
      opponent.y = -98;
      opponent.x = x + 33 * facing;
    }
    if (frame == 3 && actionVarA < 3) {
      opponent.y = 0;
      opponent.x = x + 33 * facing;
      opponent.facing = static_cast<int8_t>(-facing);
      opponent.SequenceRestart();
      opponent.action = kActionGroundHitVariant;
      opponent.landingVariant = 1;
      DamageDeal(350, 960.0);
    } else if (frame == 3) {
      frame = 6;
      opponent.y = -75;
      opponent.action = kLaunchReaction;
      opponent.SequenceRestart();
      hitsLeft = 1;
      hitResult = kHitNone;
    }
    if (frame == 6 && actionVarA < 3) {
      ++actionVarA;
      frame = 0;
      opponent.y = -85;
      opponent.x = x + 39 * facing;
      opponent.action = kHeldOverhead;
      opponent.SequenceRestart();
    }
    hitResult = kHitNone;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The counter stance: a guard point on frame 3 that, struck, freezes the
// opponent and answers with the counter attack.

void CharacterDolvek::CounterStance(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) power = static_cast<int16_t>(power + 20);
  if (hitResult == kHitGuardPoint && frame == 3) {
    SequenceRestart();
    hitResult = kHitNone;
    freezeOpponent = 90;
    soundEffectRequest = sfx::kGuard;
    action = kCounterAttack;
    EffectOffset(tick, sfx::kSpark, -8, -53, 2, 1);
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

void CharacterDolvek::CounterAttack(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    ObjectOffset(tick, kObjectStrike, 40, 0, 2, 1);
  }
  bool ended;
  AdvanceClearingHits(tick, 3, ended);
  if (ended) EndStand();
}
