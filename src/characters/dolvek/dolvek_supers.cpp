// Dolvek's supers: the air supers that drop a column of strikes, the ground
// volleys of bouncing shards, the pulling grabs with their follow-throughs,
// and the secret counter stance with its strike. Each pays its power at its
// flash, which freezes the opponent and darkens the screen.
#include <cmath>

#include "characters/dolvek/character_dolvek.h"
#include "context/game_context.h"

using namespace dolvek;

namespace {

constexpr uint8_t kSoundSlamSpark = 2;   // the level 3 follow-through's sparks
constexpr uint8_t kSoundColumn = 22;     // a column called down, a landing drop
constexpr uint8_t kSoundLaunch = 26;     // the opponent thrown up
constexpr uint16_t kEffectSecretFlash = 71;

constexpr int32_t kPowerPerLevel = 1000;

// The air supers by level: the lift at frame 9 and the column they call.
struct AirSuperRow {
  double vy;
  double ay;
  uint16_t column;
};
constexpr AirSuperRow kAirSupers[3] = {
    {-1.45, 0.02, kObjectColumnSmall}, {-1.8, 0.013, kObjectColumn}, {-2.5, 0.013, kObjectColumnLarge}};

// The volleys by level: frames 4 to 10 go round while actionVarB is below
// the bound, two a pass (15, 21 and 30 shots).
constexpr int32_t kVolleyBounds[3] = {27, 39, 57};

// The pulls by level: the pull's growth a tick and its cap.
struct PullRow {
  int32_t step;
  int32_t cap;
  uint16_t followThrough;
};
constexpr PullRow kPulls[3] = {{1, 150, kPullThrough1}, {1, 200, kPullThrough2}, {2, 200, kPullThrough3}};

}  // namespace

bool CharacterDolvek::SuperBody(Tick& tick) {
  switch (action) {
    case kAirSuper1:
    case kAirSuper2:
    case kAirSuper3: AirSuper(tick, action - kAirSuper1 + 1); return true;
    case kVolley1:
    case kVolley2:
    case kVolley3: Volley(tick, action - kVolley1 + 1); return true;
    case kPull1:
    case kPull2:
    case kPull3: Pull(tick, action - kPull1 + 1); return true;
    case kPullThrough1: PullThrough1(tick); return true;
    case kPullThrough2: PullThrough2(tick); return true;
    case kPullThrough3: PullThrough3(tick); return true;
    case kCounterStrike: CounterStrike(tick); return true;
    case kSecretSuper: SecretSuper(tick); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// The air supers: a slow float upward, the flash at frame 7, a lift at
// frame 9 with the column called down; down on the ground they land.

void CharacterDolvek::AirSuper(Tick& tick, int level) {
  const AirSuperRow& row = kAirSupers[level - 1];
  if (FirstTick()) {
    vx = 0;
    vy = -1.0;
    ay = 0.002;
    hitsLeft = 1;
  }
  if (FrameStarts(7)) {
    SuperFlash(tick, level, level * kPowerPerLevel);
    VelocityClear();
  }
  if (frame == 7) CameraBiasY(50, 3);
  if (frame > 7) CameraBiasY(-45, 3);
  if (level == 3 && frame > 6) gameContext->BackdropTimerSet(15);
  if (FrameStarts(9)) {
    vy = row.vy;
    ay = row.ay;
    soundEffectRequest = kSoundColumn;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    ObjectOffset(tick, row.column, 0, 0, 2, 1);
  }
  const uint16_t super = action;
  // Down on the ground, it lands; the tick's frame step still runs.
  if (y >= 0) ActionChange(kActionLanding);
  vy += ay;
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (action != super) return;
  // Frames 10 to 12 go round while rising.
  if (changed && frame == 13 && vy < 0) {
    frame = 10;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The ground volleys: one shard a pass through frame 9, its kind drawn.

void CharacterDolvek::Volley(Tick& tick, int level) {
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(3)) {
    SuperFlash(tick, level, level * kPowerPerLevel);
    if (level == 2) invulnTimer = 135;
    if (level == 3) invulnTimer = 153;
    CameraBiasY(50, 45);
  }
  if (level == 3 && frame > 2) gameContext->BackdropTimerSet(15);
  if (FrameStarts(9)) {
    actionVarA = 0;
    // Half the shots are the long ones; the second draw splits the rest.
    uint16_t shard = 0;
    if (Random(0, 100) < 50) shard = kObjectShardA;
    if (Random(0, 100) < 50 && shard == 0) shard = kObjectShardB;
    if (shard == 0) shard = kObjectShardC;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 0;
    ObjectOffset(tick, shard, 20, -74, 0, 1);
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 11 && actionVarB < kVolleyBounds[level - 1]) {
    frame = 4;
    actionVarB += 2;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The pulling grabs: frames 5 to 7 go round sixteen times, drawing the
// opponent in ever faster, until the grab takes hold.

void CharacterDolvek::Pull(Tick& tick, int level) {
  CharacterBase& opponent = Opponent();
  const PullRow& row = kPulls[level - 1];
  const uint16_t flashFrame = level == 3 ? 0 : 3;
  if (FrameStarts(flashFrame)) {
    SuperFlash(tick, level, level * kPowerPerLevel);
    groundDashes = 0;
    VelocityClear();
    CameraBiasY(50, 45);
  }
  if (level == 3) {
    gameContext->BackdropTimerSet(15);
    // The level 3 pull takes an opponent in the air as well.
    if (frame >= 5) hitsLeft = 1;
  } else {
    hitsLeft = frame > 4 && opponent.y == 0 ? 1 : 0;
  }
  if (FrameStarts(5) && actionVarB % 3 == 0 && actionVarB <= 15) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 0;
    ObjectOffset(tick, kObjectPullWave, 15, 0, 2, 1);
  }
  if (frame >= 5 && frame <= 7) {
    actionVarA += row.step;
    if (actionVarA > row.cap + 1) actionVarA = row.cap;
    hitLatch = 1;
    if (opponent.x > x) {
      cornerPush = -opponent.facing * actionVarA * 0.01;
    } else if (opponent.x < x) {
      cornerPush = opponent.facing * actionVarA * 0.01;
    }
  }
  if (frame > 4 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    SequenceRestart();
    opponent.juggleFree = 1;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    EffectOffset(tick, sfx::kSpark, 29, -83, 2, 1);
    action = row.followThrough;
    opponent.action = kHeldOverhead;
    opponent.y = -100;
    opponent.x = x + 22 * facing;
    opponent.facing = facing;
    return;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 5) soundEffectRequest = sfx::kRelease;
  if (changed && frame == 8 && actionVarB < 15) {
    frame = 5;
    ++actionVarB;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// The lift and slam of the follow-throughs, on the tick a frame began: up
// overhead at frame 1, held at frame 2 (a repeated pass leaves it on its
// next tick), slammed down at frame 3.
void CharacterDolvek::LiftAndSlam(int frameTimerAtTwo, int32_t slamDamage, double slamFactor) {
  CharacterBase& opponent = Opponent();
  if (frame == 1) {
    opponent.SequenceRestart();
    opponent.action = kHeldOverhead;
    opponent.y = -98;
    opponent.x = x + 35 * facing;
  }
  if (frame == 2) {
    opponent.y = -98;
    opponent.x = x + 33 * facing;
    if (actionVarA > 0) frameTimer = static_cast<uint16_t>(frameTimerAtTwo);
  }
  if (frame == 3) {
    opponent.y = 0;
    opponent.x = x + 33 * facing;
    opponent.facing = static_cast<int8_t>(-facing);
    opponent.SequenceRestart();
    opponent.action = kActionGroundHitVariant;
    opponent.landingVariant = 1;
    DamageDeal(slamDamage, slamFactor);
  }
}

// Level 1: four slams, a leap and a drop that lands the finishing blow.
void CharacterDolvek::PullThrough1(Tick& tick) {
  CharacterBase& opponent = Opponent();
  AfterimageStart(2);
  if (frame < 6) CameraBiasY(50, 3);
  // Slammed down, the opponent stays down until the drop.
  if (frame < 14 && opponent.action == kActionLying) opponent.SequenceRestart();
  if (frame > 8) {
    if (y + vy > 0 && frame < 14) {
      y = 0;
      frame = 14;
      frameTimer = 0;
      VelocityClear();
      ScreenShake(15, 10);
      soundEffectRequest = kSoundColumn;
      DamageDeal(1400, 900.0);
      // The drop may end the round.
      opponent.noKoTimer = 0;
      opponent.SequenceRestart();
      opponent.action = kActionGroundHit;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 0;
      ObjectOffset(tick, kObjectBurst, 0, 0, 2, 1);
      EffectOffset(tick, sfx::kSpark, 0, 0, 2, 1);
      opponent.hitStop = 180;
    }
    vy += ay;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    LiftAndSlam(150, 300, 980.0);
    if (frame == 6 && actionVarA < 3) {
      ++actionVarA;
      frame = 0;
    }
    if (frame == 9) {
      vx = 0.3;
      vy = -7.0;
      ay = 0.15;
    }
    hitResult = kHitNone;
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// Level 2: seven slams, a launch, and a second leap that showers columns.
void CharacterDolvek::PullThrough2(Tick& tick) {
  CharacterBase& opponent = Opponent();
  AfterimageStart(2);
  if (frame < 6) CameraBiasY(50, 3);
  if (frame > 16) vy += ay;
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    LiftAndSlam(165, 300, 920.0);
    if (frame == 6 && actionVarA < 6) {
      ++actionVarA;
      frame = 0;
    }
    if (frame == 10) {
      opponent.VelocityClear();
      opponent.SequenceRestart();
      opponent.juggleFree = 1;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      EffectOffset(tick, sfx::kSpark, 15, -5, 2, 1);
      opponent.y = 0;
      opponent.x = x + 17 * facing;
      opponent.facing = static_cast<int8_t>(-facing);
      opponent.knockbackX = 0;
      opponent.knockbackY = -3.5;
      opponent.action = kLaunchReaction;
      opponent.SequenceRestart();
      soundEffectRequest = kSoundLaunch;
    }
    if (frame == 16) {
      vy = -3.0;
      ay = 0.035;
    }
    if (frame == 27) {
      vy = -2.0;
      ay = 0.013;
      soundEffectRequest = kSoundColumn;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      ObjectOffset(tick, kObjectColumn, 0, 0, 2, 1);
    }
    if (frame == 32 && actionVarC < 11) {
      frame = 29;
      ++actionVarC;
    }
    hitResult = kHitNone;
    ended = frame >= tick.frameCount;
  }
  if (ended) {
    action = kSpecialLanding;
    FacingUpdate();
    SequenceRestart();
  }
}

// Level 3: the opponent shaken overhead ten times, released with a blow,
// then a finishing strike.
void CharacterDolvek::PullThrough3(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) opponent.SequenceRestart();
  gameContext->BackdropTimerSet(15);
  if (frame < 7) {
    CameraBiasY(50, 45);
    opponent.hitStop = 3;
  }
  if (frame == 7) CameraBiasY(0, 0);
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed) {
    ObjectDesc& desc = *tick.desc;
    if (frame == 3 || frame == 6) {
      // A spark anywhere on the shaken body.
      const int32_t spreadX = Random(0, 30);
      const int32_t spreadY = Random(0, 30);
      desc.protect = 1;
      desc.action = sfx::kSpark;
      desc.x = std::trunc(x) + 14 * facing + spreadX;
      desc.y = std::trunc(y) - 98 + spreadY;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      desc.spawnSound = kSoundSlamSpark;
      gameContext->EffectSpawn(desc);
    }
    if (frame == 1) {
      opponent.action = kHeldOverhead;
      opponent.SequenceRestart();
      opponent.y = -101;
      opponent.x = x + 21 * facing;
    }
    if (frame == 2) {
      opponent.y = -99;
      opponent.x = x + 15 * facing;
      soundEffectRequest = kSoundColumn;
      desc.protect = 1;
      ObjectOffset(tick, kObjectColumn, 0, -250, 2, 1);
    }
    if (frame >= 3 && frame <= 6) {
      // Shaken: the held poses in turn, without restarting them.
      opponent.action = frame % 2 == 1 ? kHeldCaught : kHeldOverhead;
      opponent.y = -99;
      opponent.x = x + 15 * facing;
      if (frame == 3) ScreenShake(4, 0);
    }
    if (frame == 7) {
      if (actionVarA > 8) {
        opponent.SequenceRestart();
        opponent.action = kLaunchReaction;
        opponent.knockbackX = 0.2;
        opponent.knockbackY = -1.9;
        DamageDeal(1000, 1000.0);
        hitsLeft = 1;
      }
      if (actionVarA < 9) {
        ++actionVarA;
        frame = 2;
      }
    }
    if (frame == 16) {
      desc.protect = 1;
      EffectOffset(tick, sfx::kDashDust, 0, 4, 0, 1);
      ObjectOffset(tick, kObjectStrike, 40, 0, 2, 1);
      ScreenShake(10, 60);
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The secret super and its strike.

void CharacterDolvek::SecretFlash(Tick& tick, bool spendPower) {
  freezeOpponent = 120;
  if (spendPower) power = static_cast<int16_t>(power - 3 * kPowerPerLevel);
  ScreenDarkenSet(176, 3);
  ObjectDesc& desc = *tick.desc;
  desc.protect = 1;
  EffectOffset(tick, sfx::kSuperFlashEffect3, 23, -30, 2, 1, sfx::kSuperFlash3);
  EffectOffset(tick, kEffectSecretFlash, 23, -30, 2, 1, sfx::kSuperFlash3);
}

void CharacterDolvek::SecretSuper(Tick& tick) {
  if (FirstTick()) {
    SecretFlash(tick, true);
    soundEffectRequest = sfx::kRoar;
    VelocityClear();
    CameraBiasY(50, 45);
  }
  gameContext->BackdropTimerSet(15);
  groundDashes = 0;
  if (hitResult == kHitGuardPoint && frame == 2) {
    SequenceRestart();
    frame = 3;
    hitResult = kHitNone;
    freezeOpponent = 160;
    soundEffectRequest = sfx::kGuard;
    EffectOffset(tick, sfx::kSpark, 10, -40, 2, 1);
    return;
  }
  const uint16_t before = frame;
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed && frame == 3) {
    // Frame 3 shows only after a counter.
    frame = 4;
  } else if (changed && frame == 4 && before == 3) {
    ActionChange(kCounterStrike);
    return;
  }
  if (ended) EndStand();
}

void CharacterDolvek::CounterStrike(Tick& tick) {
  CharacterBase& opponent = Opponent();
  gameContext->BackdropTimerSet(15);
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 2;
  }
  ObjectDesc& desc = *tick.desc;
  if (FrameStarts(2)) {
    freezeOpponent = 0;
    desc.protect = 1;
    EffectOffset(tick, sfx::kDashDust, 0, 4, 0, 1);
    ObjectOffset(tick, kObjectStrikeLarge, 45, 0, 2, 1);
  }
  if (frame == 2 && hitResult == kHitHit) {
    ScreenShake(6, 60);
    opponent.hitStop = 500;
    gameContext->BackdropTimerSet(15);
  }
  if (FrameStarts(6)) {
    CameraBiasY(50, 45);
    SecretFlash(tick, false);
  }
  if (FrameStarts(8)) {
    desc.protect = 1;
    EffectOffset(tick, sfx::kDashDust, 0, 4, 0, 1);
    ObjectOffset(tick, kObjectStrike, 40, 0, 2, 1);
  }
  if (FrameStarts(10)) ScreenShake(10, 60);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed) {
    // Without a strike that connected the finish is skipped.
    if (hitResult != kHitHit && frame == 6) frame = 12;
    if (frame == 1 || frame == 9) hitResult = kHitNone;
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}
