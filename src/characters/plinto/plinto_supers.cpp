// The carrying grabs and their super forms (which may slam the opponent into
// both walls), the rush supers, the grab supers with their holds under a
// rain of falling objects, and the secret super's drop with its stomps.
#include <algorithm>
#include <cmath>

#include "characters/plinto/character_plinto.h"
#include "context/game_context.h"

namespace {

constexpr int32_t kBackdropFrames = 15;

// The wall a carry slams the opponent into, and where plinto stops.
constexpr double kWallRight = 580;
constexpr double kWallLeft = 60;
constexpr double kStopRight = 600;
constexpr double kStopLeft = 40;

// How each carrying move runs: the speed of its run, the runs it makes in
// all after a miss (the first included), what its slams do and how many it
// makes, and for a super its level.
struct CarryPlan {
  uint16_t id;
  double speed;
  int32_t runsAfterMiss;  // the run repeats while actionVarA is below this
  bool runDust;           // effect 31 as the run starts
  bool trail;             // one dust trail every 15 ticks while running
  uint16_t slamReaction;
  int32_t damage;
  double proration;
  double knockbackY;
  int level;  // 0 for the specials
  int16_t invulnerable;
  int32_t slams;
};

constexpr CarryPlan kCarryPlans[] = {
    {253, 1.8, 2, true, false, 59, 950, 900.0, -0.9, 0, 0, 1},
    {254, 2.5, 2, true, false, 59, 1050, 900.0, -0.9, 0, 0, 1},
    {255, 2.9, 4, false, true, 64, 1350, 750.0, -0.9, 0, 0, 1},
    {300, 2.5, 1, true, false, 59, 2250, 900.0, -2.9, 1, 0, 1},
    {301, 3.0, 2, true, false, 59, 1750, 900.0, -2.9, 2, 9, 2},
    {302, 3.5, 4, true, false, 59, 1800, 900.0, -3.9, 3, 45, 3},
};

const CarryPlan& CarryPlanOf(uint16_t id) {
  for (const CarryPlan& plan : kCarryPlans)
    if (plan.id == id) return plan;
  return kCarryPlans[0];
}

// The holds: how often the rain falls, how wide, for how many passes, the
// passes in all and the throw's damage.
struct HoldPlan {
  uint16_t id;
  int32_t period;
  int32_t width;
  int32_t rainPasses;
  int32_t passes;
  int32_t damage;
};

constexpr HoldPlan kHoldPlans[] = {
    {310, 30, 120, 7, 12, 1350},
    {312, 26, 160, 15, 18, 2450},
    {314, 15, 200, 24, 27, 3450},
};

const HoldPlan& HoldPlanOf(uint16_t id) {
  for (const HoldPlan& plan : kHoldPlans)
    if (plan.id == id) return plan;
  return kHoldPlans[0];
}

// The falling objects of a hold's final burst: offset from plinto's x,
// absolute height, layer, and from which hold on they fall.
struct BurstDrop {
  int dx;
  int height;
  uint8_t layer;
  uint16_t from;
};

constexpr BurstDrop kFinalBurst[] = {
    {50, -240, 0, 310},  {-50, -240, 0, 310}, {0, -225, 1, 310},   {70, -210, 1, 310},  {-70, -210, 1, 310},
    {90, -240, 1, 312},  {-90, -240, 1, 312}, {100, -230, 0, 314}, {-100, -230, 0, 314},
};

// The rush supers' parts, left behind as the barrage goes on: at which tick
// of the barrage, which part, where and in which layer.
struct RushPart {
  uint16_t super;
  int32_t count;
  uint16_t id;
  int dx;
  int dy;
  uint8_t layer;
};

constexpr RushPart kRushParts[] = {
    {306, 48, 408, 40, -3, 0},   {306, 78, 411, 40, 6, 1},   {307, 30, 408, 60, -1, 0},   {307, 55, 411, 40, 6, 1},
    {307, 70, 409, -10, 0, 0},   {307, 85, 412, -40, 8, 1},  {308, 30, 408, 80, -1, 0},   {308, 55, 411, 100, 6, 1},
    {308, 70, 409, -10, 0, 0},   {308, 85, 412, -40, 10, 1}, {308, 100, 410, 55, 5, 1},   {308, 115, 413, -70, 2, 0},
};

double Trunc(double v) { return std::trunc(v); }

}  // namespace

bool CharacterPlinto::SuperBody(Tick& tick) {
  switch (action) {
    case kCarrySuper1:
    case kCarrySuper2:
    case kCarrySuper3: Carry(tick); return true;
    case kRush1:
    case kRush2:
    case kRush3: Rush(tick); return true;
    case kGrabSuper1:
    case kGrabSuper2:
    case kGrabSuper3: GrabSuper(tick); return true;
    case kGrabHold1:
    case kGrabHold2:
    case kGrabHold3: GrabHold(tick); return true;
    case kSecretSuper: SecretSuper(tick); return true;
    case kStomping: Stomping(tick); return true;
    default: return false;
  }
}

// A running grab: the run (repeated after a miss), the catch, the carry to
// the wall with the opponent held in front, the slam, the hop back off the
// wall and the slide to a crouch.
void CharacterPlinto::Carry(Tick& tick) {
  const CarryPlan& plan = CarryPlanOf(action);
  if (plan.level == 3 && frame >= 2) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
    if (action == kCarryEx) ExCost(tick);
  }
  if (plan.level > 0 && FrameStarts(2)) {
    VelocityClear();
    SuperFlash(tick, plan.level, 1000 * plan.level, kRequestNone, 13, -52);
  }
  if (plan.invulnerable > 0 && FrameStarts(5)) invulnTimer = plan.invulnerable;
  if ((frame == 5 || frame == 6) && hitResult == kHitHit) {
    frame = 7;
    frameTimer = 0;
    hitResult = kHitNone;
  }
  if (frame == 7 || frame == 8) {
    CharacterBase& opponent = Opponent();
    // Dust every second tick; the two draws only place it.
    if (actionVarC < 1) {
      const int32_t r1 = Random(0, 8);
      const int32_t r2 = Random(0, 6);
      ObjectDesc& desc = *tick.desc;
      desc.action = sfx::kGlitter;
      desc.x = Trunc(x) + 10 * facing - r1;
      desc.y = Trunc(y) - r2 + 3;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      gameContext->EffectSpawn(desc);
      actionVarC = 2;
    }
    --actionVarC;
    CameraBiasY(50, 30);
    opponent.action = 104;
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.x = x + (vx + 27) * facing;
    opponent.y = y - 50;
    opponent.facing = static_cast<int8_t>(-facing);
    if ((x > kWallRight && facing == 1) || (x < kWallLeft && facing == -1)) CarrySlam(tick);
  }
  if (frame >= 12 && frame <= 18) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      vx /= 2;
      vy = 0;
      frame = 19;
      frameTimer = 0;
      return;
    }
  }
  if (frame >= 19) vx = std::max(0.0, vx - 0.025);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    switch (frame) {
      case 4:
        vx = plan.speed;
        if (plan.runDust) {
          tick.desc->mirrored = facing == -1 ? 1 : 0;
          EffectOffset(tick, sfx::kDashDust, 10, 4, 0, 1);
        }
        break;
      case 7:
        // The run missed: again, or the stop.
        if (actionVarA < plan.runsAfterMiss) {
          frame = 5;
          ++actionVarA;
        } else {
          frame = 19;
        }
        break;
      case 9: frame = 7; break;
      case 12:
        vx = -2.0;
        vy = -1.5;
        ay = 0.035;
        break;
      default: break;
    }
    ended = frame >= tick.frameCount;
  }
  if (plan.trail) {
    if ((frame == 5 || frame == 7) && actionVarB < 1) {
      tick.desc->mirrored = facing == -1 ? 1 : 0;
      EffectOffset(tick, sfx::kDashDust, 0, 4, 0, 1);
      actionVarB = 15;
    }
    --actionVarB;
  }
  if (ended) {
    ActionChange(kActionCrouch);
    return;
  }
  // A super that slams again turns back once its pose at the wall has lasted
  // 90 ticks, and carries the opponent, still in its hit-stop, across the
  // stage.
  if (plan.slams > 1 && frame == 11 && frameTimer == 90 && actionVarB < plan.slams - 1) {
    frame = 7;
    frameTimer = 0;
    facing = static_cast<int8_t>(-facing);
    vx = 2.7;
    ++actionVarB;
  }
}

void CharacterPlinto::CarrySlam(Tick& tick) {
  const CarryPlan& plan = CarryPlanOf(action);
  CharacterBase& opponent = Opponent();
  if (x > kWallRight && facing == 1) x = kStopRight;
  if (x < kWallLeft && facing == -1) x = kStopLeft;
  frame = 9;
  frameTimer = 0;
  VelocityClear();
  opponent.SequenceRestart();
  opponent.action = plan.slamReaction;
  opponent.x = facing == 1 ? 640 : 0;
  opponent.y = -1;
  opponent.knockbackX = -2.0;
  opponent.knockbackY = plan.knockbackY;
  DamageDeal(plan.damage, plan.proration);
  ObjectDesc& desc = *tick.desc;
  if (plan.level == 0) {
    opponent.hitStop = 90;
    ScreenShake(6, 9);
    desc.action = sfx::kSpark;
    desc.x = x + 25 * facing;
    desc.y = -41;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = plinto::kSoundWallHit;
    gameContext->EffectSpawn(desc);
    voiceRequest = plinto_profile::kVoiceSlam;
    hitResult = kHitHit;
    return;
  }
  // A super slams again while slams remain: until the last one the
  // opponent cannot be knocked out and stays in its hit-stop.
  const bool last = actionVarB >= plan.slams - 1;
  opponent.hitStop = 90;
  if (plan.slams > 1) {
    if (last) {
      opponent.noKoTimer = 0;
    } else {
      opponent.noKoTimer = 18000;
      opponent.hitStop = 300;
    }
  }
  ScreenShake(10, 10);
  desc.action = kSlamEffect;
  desc.x = x;
  desc.y = 0;
  desc.facing = facing;
  desc.mirrored = 0;
  desc.blendMode = 2;
  desc.layer = 1;
  ObjectSpawn(desc);
  soundEffectRequest = plinto::kSoundSlam;
  voiceRequest = plinto_profile::kVoiceSlam;
  hitResult = kHitHit;
}

// The rush supers: a standing barrage that throws its strike 8, 12 or 25
// times and leaves its parts on the stage as it goes.
void CharacterPlinto::Rush(Tick& tick) {
  const uint16_t id = action;
  const int level = id - kRush1 + 1;
  if (level == 3 && frame >= 1) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) {
    actionVarB = 0;
    VelocityClear();
    SuperFlash(tick, level, 1000 * level, kRequestNone, 23, -30);
  }
  if (frame >= 17 && frame <= 21) {
    ++actionVarB;
    for (const RushPart& part : kRushParts) {
      if (part.super != id || part.count != actionVarB) continue;
      ObjectDesc& desc = *tick.desc;
      desc.shadowOn = 1;
      ObjectOffset(tick, part.id, part.dx, part.dy, 0, part.layer);
    }
  }
  if (FrameStarts(17)) {
    voiceRequest = plinto_profile::kVoiceRush;
    ObjectOffset(tick, kRushStrike, 114, -42, 2, 1);
    ++actionVarA;
  }
  if (frame >= 2) CameraBiasY(50, 3);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    const int32_t strikes = level == 1 ? 8 : level == 2 ? 12 : 25;
    if (frame == 22 && actionVarA < strikes) frame = 17;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// The grab supers: a grab on frame 5 against a standing opponent; missed,
// two pairs of falling objects come down while frames 10 and 11 play on.
void CharacterPlinto::GrabSuper(Tick& tick) {
  const uint16_t id = action;
  const int level = id == kGrabSuper1 ? 1 : id == kGrabSuper2 ? 2 : 3;
  if (level == 3 && frame >= 1) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) VelocityClear();
  if ((level == 3 && FirstTick()) || (level < 3 && FrameStarts(1))) {
    SuperFlash(tick, level, 1000 * level, kRequestNone, -24, -53);
  }
  CharacterBase& opponent = Opponent();
  if (frame == 5 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = id + 1;
    opponent.action = 101;
    opponent.x = x + 18 * facing;
    opponent.y = -87;
    opponent.facing = static_cast<int8_t>(-facing);
    EffectOffset(tick, sfx::kSpark, 18, -87, 2, 1);
    return;
  }
  if (frame == 10 || frame == 11) {
    ++actionVarB;
    const auto drop = [&](int dx, int height, uint8_t layer) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kFalling;
      desc.x = Trunc(x) + dx * facing;
      desc.y = height;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = layer;
      ObjectSpawn(desc);
    };
    if (actionVarB == 12) {
      drop(50, -240, 0);
      drop(-50, -240, 0);
    }
    if (actionVarB == 21) {
      drop(70, -210, 1);
      drop(-70, -210, 1);
    }
  }
  if (frame >= 2) CameraBiasY(50, 3);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    hitsLeft = frame == 5 && opponent.y == 0 ? 1 : 0;
    if (frame == 12 && actionVarA < 8) {
      frame = 10;
      ++actionVarA;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// The holds: the opponent held high takes the falling objects, then is
// thrown down under a last burst of them.
void CharacterPlinto::GrabHold(Tick& tick) {
  const HoldPlan& plan = HoldPlanOf(action);
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  if (action == kGrabHold3 && frame != 0) gameContext->BackdropTimerSet(kBackdropFrames);
  if (frame == 4 || frame == 5) {
    ++actionVarB;
    if (actionVarB == plan.period && actionVarA < plan.rainPasses) {
      actionVarB = 0;
      // The two draws decide where the object falls.
      const int32_t r1 = Random(0, plan.width);
      const int32_t r2 = Random(0, 20);
      ObjectDesc& desc = *tick.desc;
      desc.action = kFalling;
      desc.x = Trunc(x) - plan.width / 2 + r1;
      desc.y = -230 - r2;
      desc.blendMode = 2;
      desc.facing = facing;
      desc.layer = desc.y <= -240 ? 0 : 1;
      ObjectSpawn(desc);
      EffectOffset(tick, sfx::kSpark, 18, -87, 2, 1, plinto::kSoundHeavyImpact);
      opponent.hitStop = 30;
      ScreenShake(3, 0);
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    switch (frame) {
      case 1:
        opponent.x = x + 16 * facing;
        opponent.y = -95;
        opponent.action = 101;
        opponent.SequenceRestart();
        break;
      case 2:
        opponent.x = x + 13 * facing;
        opponent.y = -98;
        opponent.action = 101;
        break;
      case 3:
        opponent.x = x + 13 * facing;
        opponent.y = -97;
        opponent.action = 101;
        break;
      case 6:
        if (actionVarA < plan.passes) {
          frame = 4;
          ++actionVarA;
          break;
        }
        opponent.x = x;
        opponent.y = -88;
        opponent.action = kActionKnockDown;
        DamageDeal(plan.damage, 750.0);
        opponent.SequenceRestart();
        opponent.VelocityClear();
        opponent.facing = static_cast<int8_t>(-facing);
        opponent.knockbackX = -1.5;
        opponent.knockbackY = -1.0;
        for (const BurstDrop& drop : kFinalBurst) {
          if (drop.from > action) continue;
          ObjectDesc& desc = *tick.desc;
          desc.action = kFalling;
          desc.x = Trunc(x) + drop.dx * facing;
          desc.y = drop.height;
          desc.facing = facing;
          desc.blendMode = 2;
          desc.layer = drop.layer;
          ObjectSpawn(desc);
        }
        break;
      case 9:
        if (actionVarC < 15) {
          frame = 7;
          ++actionVarC;
        }
        break;
      default: break;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// The secret super: plinto appears above the opponent, drops onto it and,
// caught, rides it down into the stomps.
void CharacterPlinto::SecretSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame >= 4) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FirstTick()) VelocityClear();
  if (FrameStarts(1)) {
    SuperFlash(tick, 3, 3000, kRequestNone, -24, -43);
    EffectOffset(tick, sfx::kSecretFlashEffect, -24, -43, 2, 1, sfx::kSuperFlash3);
  }
  if ((frame == 11 || frame == 12) && hitResult == kHitHit) {
    VelocityClear();
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kStomping;
    opponent.hitStop = 30;
    opponent.action = 107;
    x = opponent.x + facing * (opponent.grabPointX[0] + 15);
    y = opponent.y + opponent.grabPointY[0] + 46;
    opponent.facing = static_cast<int8_t>(-facing);
    EffectOffset(tick, sfx::kSpark, 0, -53, 2, 1);
    return;
  }
  if (frame == 11 || frame == 12) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      VelocityClear();
      frameTimer = 0;
      frame = 13;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 10) {
      x = opponent.x;
      y = opponent.y - 100;
      ObjectDesc& desc = *tick.desc;
      desc.action = kSecretEffect;
      desc.x = Trunc(x);
      desc.y = y - 60;
      desc.facing = facing;
      desc.blendMode = 0;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
    if (frame == 11) {
      ay = 0.035;
      vy = 1.0;
    }
    hitsLeft = frame == 12 || frame == 13 ? 1 : 0;
    if (frame == 13) frame = 11;
    ended = frame >= tick.frameCount;
  }
  if (ended) {
    ActionChange(kActionCrouch);
    FacingUpdate();
  }
}

// The stomps: 23 passes of two blows each on the opponent held down, which
// cannot be knocked out until the last stomp.
void CharacterPlinto::Stomping(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame != 0) gameContext->BackdropTimerSet(kBackdropFrames);
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  opponent.CameraBiasY(50, 3);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    const int f = frame;
    if (f == 2) {
      x = opponent.x;
      y = 0;
      ScreenShake(6, 0);
      opponent.action = kActionGroundHit;
      opponent.y = 0;
      opponent.VelocityClear();
      opponent.SequenceRestart();
      EffectOffset(tick, sfx::kSpark, 0, 0, 2, 1, plinto::kSoundHeavyImpact);
    }
    if (f == 10 || f == 16 || f == 22 || f == 25 || f == 28) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kStompEffect;
      desc.x = Trunc(x);
      desc.y = 0;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 0;
      ObjectSpawn(desc);
    }
    if (f == 10 || f == 13 || f == 16 || f == 19 || f == 22 || f == 25) {
      DamageDeal(100, 998.0);
      ScreenShake(2, 0);
      opponent.noKoTimer = 18000;
      EffectOffset(tick, sfx::kSpark, 0, 0, 2, 1, plinto::kSoundHeavyImpact);
      opponent.hitStop = 30;
    }
    if (f == 15 && actionVarA < 22) {
      frame = 9;
      ++actionVarA;
    }
    if (f == 28) {
      DamageDeal(50, 999.0);
      opponent.noKoTimer = 0;
      ScreenShake(6, 0);
      EffectOffset(tick, sfx::kSpark, 0, 0, 2, 1, plinto::kSoundWallHit);
      opponent.hitStop = 30;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}
