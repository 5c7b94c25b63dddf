// Quenda's supers: the pillars, the waves along the ground, the shards from
// the ground and from the air, and the secret super with its flight. A
// level's flash freezes the opponent for 120 ticks and takes 1000 power per
// level; the level 3 supers keep the backdrop lit while they run.
#include <algorithm>
#include <cmath>

#include "characters/quenda/character_quenda.h"
#include "context/game_context.h"

namespace {


constexpr int32_t kBackdropFrames = 15;
constexpr uint8_t kVoicePillarCall = 4;
constexpr uint8_t kVoicePillarRise = 3;
constexpr uint8_t kSoundSecretFlash = 64;

// How many pillars rise, one every 15 ticks, 80 pixels apart.
constexpr int32_t kPillarCount = 5;
constexpr int32_t kPillarInterval = 15;
constexpr int32_t kPillarStep = -80;

// The shards: at most this many of each level, one every 6 ticks.
constexpr int32_t kShardLimit[3] = {15, 27, 50};
constexpr int32_t kShardInterval = 6;
// Repeats of frames 4..7 of the shard supers by level.
constexpr int32_t kShardRepeats[3] = {5, 8, 13};

// The secret super's flight: quenda and the opponent rise a pixel every 24
// ticks for 360 ticks before the blow.
constexpr int32_t kRiseInterval = 24;
constexpr int32_t kRiseTicks = 360;

}  // namespace

bool CharacterQuenda::SuperBody(Tick& tick) {
  switch (action) {
    case 303:
    case 304:
    case 305: Pillars(tick, action - 302); return true;
    case 306:
    case 307:
    case 308: Waves(tick, action - 305); return true;
    case 309: Summon(tick); return true;
    case 312:
    case 313:
    case 314: AirShards(tick, action - 311); return true;
    case 315:
    case 316:
    case 317: Shards(tick, action - 314); return true;
    case kSecretSuper: Secret(tick); return true;
    case kSecretFlight: SecretFlight(tick); return true;
    default: return false;
  }
}

// 303..305: pillars rise behind quenda; from level 2 a column of five.
void CharacterQuenda::Pillars(Tick& tick, int level) {
  static constexpr int16_t kHits[3] = {5, 15, 30};
  if (FirstTick()) {
    groundDashes = 0;
    SuperFlashAt(tick, level, 0, -42);
    hitsLeft = kHits[level - 1];
    VelocityClear();
  }
  if (level == 3) gameContext->BackdropTimerSet(kBackdropFrames);
  if (level == 1 || actionVarA == 0) {
    if (FrameStarts(2)) voiceRequest = kVoicePillarCall;
    if (FrameStarts(3)) voiceRequest = kVoicePillarRise;
  }
  if (level == 1) {
    if (FrameStarts(2)) {
      tick.desc->protect = 1;
      Spawn(tick, kPillar, -15, 0, 2);
      Spawn(tick, kPillarSide, -15, 0, 2);
    }
  } else if (frame >= 2 && actionVarC < kPillarCount) {
    if (actionVarB <= 0) {
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.action = kPillar;
      desc.x = std::trunc(x) - 15 * facing;
      desc.y = kPillarStep * actionVarC;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      if (actionVarC == 0) {
        Spawn(tick, kPillarSide, -15, 0, 2);
        if (level == 3) Spawn(tick, kPillarBack, -15, 0, 2);
      }
      actionVarB = kPillarInterval;
      ++actionVarC;
    }
    --actionVarB;
  }
  if (!Step(tick)) return;
  // Each new frame may hit again only by chance.
  if ((Random(0, 480) > 240 || frame == 1) && hitsLeft > 0) hitResult = kHitNone;
  if (level > 1) RepeatFrames(4, 9, actionVarA, level == 2 ? 1 : 3);
  if (!Ended(tick)) return;
  ActionChange(kActionCrouch);
  FacingUpdate();
}

// 306..308: a wave maker set down ahead, which sends waves along the ground.
void CharacterQuenda::Waves(Tick& tick, int level) {
  if (FirstTick()) VelocityClear();
  groundDashes = 0;
  if (FrameStarts(3)) SuperFlashAt(tick, level, -2, -67);
  if (level == 3 && frame >= 3) gameContext->BackdropTimerSet(kBackdropFrames);
  // Once: the repeats of frames 6..8 come back to frame 6.
  if (FrameStarts(6) && actionVarB == 0) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.action = static_cast<uint16_t>(kWaveMaker + level - 1);
    desc.x = std::trunc(x) + 50 * facing;
    desc.y = 0;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  RepeatFrames(6, 8, actionVarB, level == 3 ? 3 : 4);
  if (Ended(tick)) EndStand();
}

void CharacterQuenda::ShardRelease(Tick& tick, int level, bool air) {
  if (frame < 5 || frame > 7 || actionVarC >= kShardLimit[level - 1]) return;
  if (actionVarA <= 0) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 0;
    desc.blendMode = 0;
    desc.action = kShard;
    desc.facing = facing;
    desc.layer = 1;
    if (air) {
      const int32_t rise = Random(0, 5);
      const int d = Random(0, 2) == 0 ? -18 : 30;
      desc.x = std::trunc(x) + d * facing;
      desc.y = std::trunc(y) + rise - 32;
    } else {
      const int d = Random(0, 2) == 0 ? -31 : 17;
      desc.x = std::trunc(x) + d * facing;
      desc.y = std::trunc(y) - 22;
    }
    ObjectSpawn(desc);
    desc.action = kShardGlow;
    desc.blendMode = 2;
    ObjectSpawn(desc);
    actionVarA = kShardInterval;
    ++actionVarC;
  }
  --actionVarA;
}

// 315..317: shards burst out to both sides while quenda stands.
void CharacterQuenda::Shards(Tick& tick, int level) {
  if (FrameStarts(1)) {
    groundDashes = 0;
    SuperFlashAt(tick, level, 0, -42);
    VelocityClear();
  }
  if (level == 3 && frame >= 1) gameContext->BackdropTimerSet(kBackdropFrames);
  ShardRelease(tick, level, false);
  if (!Step(tick)) return;
  RepeatFrames(4, 7, actionVarB, kShardRepeats[level - 1]);
  if (Ended(tick)) EndStand();
}

// 312..314: the same in the air; the flash stops quenda, which then drifts
// on as it moved before and falls once the shards are out.
void CharacterQuenda::AirShards(Tick& tick, int level) {
  if (FirstTick()) {
    vx *= 0.5;
    vy *= 0.5;
    ay = 0.01;
  }
  if (frame != 1) {
    vy += ay;
    if (frame < 8 && vy > 0.2) vy = 0.2;
  }
  if (FrameStarts(1)) {
    // The motion waits in hundredths until the flash is over.
    actionVarB = static_cast<int32_t>(std::trunc(vx * 100));
    actionVarC = static_cast<int32_t>(std::trunc(vy * 100));
    vx = 0;
    vy = 0;
    SuperFlashAt(tick, level, 0, -42);
    VelocityClear();
  }
  if (level == 3 && frame >= 1) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(2)) {
    vx = actionVarB / 100.0;
    vy = actionVarC / 100.0;
    actionVarA = 0;
    actionVarB = 0;
    actionVarC = 0;
  }
  ShardRelease(tick, level, true);
  if (FrameStarts(8)) ay = 0.035;
  if (frame >= 8 && y + vy > 0) {
    SequenceRestart();
    action = kActionLanding;
    return;
  }
  if (!Step(tick)) return;
  RepeatFrames(4, 7, actionVarB, kShardRepeats[level - 1]);
  if (Ended(tick)) FrameLoopLastTwo(tick);
}

// 318: a seal rises, the flash, then quenda reaches out to grab (440).
void CharacterQuenda::Secret(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(3)) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kSeal;
    desc.x = std::trunc(x) + 6 * facing;
    desc.y = std::trunc(y) - 52;
    desc.facing = static_cast<int8_t>(-facing);
    desc.protect = 1;
    desc.movesInFreeze = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (frame >= 3) {
    gameContext->BackdropTimerSet(3);
    ScreenDarkenSet(176, 6);
  }
  if (FrameStarts(4)) {
    SuperFlashAt(tick, 3, 28, -51);
    Effect(tick, 71, 28, -51, 2, kSoundSecretFlash);
  }
  if (FrameStarts(11)) {
    tick.desc->protect = 1;
    Spawn(tick, kGrabReach, 20, -52, 2);
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (Ended(tick)) ActionChange(kActionStand);
}

// 319: the grab has caught. Quenda leaps at the opponent, strikes, and both
// rise slowly until the blow (sub-object 445) and the fall.
void CharacterQuenda::SecretFlight(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 3;
  if (frame <= 1) ScreenDarkenSet(176, 3);
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 2;
  }
  if (frame == 1) {
    if (frameTimer == 0) {
      x = opponent.x;
      vy = -6.5;
    }
    if (hitResult == kHitHit) {
      ScreenShake(5, 0);
      opponent.x = x + facing;
      VelocityClear();
      frame = 2;
      frameTimer = 0;
      opponent.frame = 0;
      opponent.frameTimer = 0;
      OpponentHold(kSecretFlight, kHeldCarried);
      ObjectDesc& desc = *tick.desc;
      desc.action = kBlow;
      desc.x = opponent.x;
      desc.y = opponent.y;
      desc.facing = facing;
      desc.protect = 1;
      desc.blendMode = 0;
      desc.layer = 0;
      ObjectSpawn(desc);
    }
  }
  if (frame == 2) {
    --actionVarA;
    ++actionVarB;
    if (actionVarA < 1) {
      actionVarA = kRiseInterval;
      y -= 1;
      opponent.y -= 1;
    }
    if (actionVarB == kRiseTicks) {
      frame = 3;
      frameTimer = 0;
      hitResult = kHitNone;
      vy = -3.5;
    }
  }
  if (frame == 3 && vy > 0) {
    // Past the top of the flight: the normal pace again.
    frame = 4;
    frameTimer = 0;
    gameContext->TicksPerFrameRequest(3);
    slowMotionHeld = 0;
  }
  if (frame >= 3) {
    CameraBiasY(50, 3);
    if (opponent.action == kActionLying) opponent.frameTimer = 0;
    vy += 0.035;
    if (y + vy > 0) {
      VelocityClear();
      y = 0;
      SequenceRestart();
      action = kActionLanding;
      return;
    }
  }
  if (!Step(tick)) return;
  hitResult = kHitNone;
  if (Ended(tick)) FrameLoopLastTwo(tick);
}

void CharacterQuenda::ActionPre() {
  // The blow slowed the fight down and the flight was left before it could
  // ask for the normal pace: ask for it now, or the rest of the fight would
  // crawl.
  if (slowMotionHeld != 0 && action != kSecretFlight) {
    slowMotionHeld = 0;
    gameContext->TicksPerFrameRequest(3);
  }
  // Knocked out of a hold before it let the opponent go: the opponent would
  // stay in its held pose, unable to move, until something struck it. It
  // drops as it would from the blow, without the blow.
  if (holdAction != 0 && action != holdAction) {
    if (Opponent().action == heldPose) OpponentDrop(kReactionBlown);
    OpponentRelease();
  }
}
