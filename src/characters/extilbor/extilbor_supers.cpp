// EXtilbor's supers: the rush grabs and their catches, the ground waves and
// the chain supers reached from the grab hold's follow-up.
#include <algorithm>
#include <cmath>

#include "characters/extilbor/character_extilbor.h"
#include "context/game_context.h"

namespace {

constexpr uint8_t kSoundQuake = 22;
// A super's stage backdrop is kept lit this many frames at a time.
constexpr int32_t kBackdropFrames = 15;
// The darkening of a flash while its move runs on.
constexpr int32_t kFlashDarken = 3;

struct Level {
  uint16_t effect;
  uint8_t sound;
  int32_t cost;
};
constexpr Level kLevels[3] = {{sfx::kSuperFlashEffect1, sfx::kSuperFlash1, 1000},
                              {sfx::kSuperFlashEffect2, sfx::kSuperFlash2, 2000},
                              {sfx::kSuperFlashEffect3, sfx::kSuperFlash3, 3000}};
constexpr Level kChainTop = {sfx::kSuperFlashEffect3, sfx::kSuperFlash3, 1000};
constexpr Level kChainFirst = {sfx::kSuperFlashEffect1, sfx::kSuperFlash1, 1000};

// The rush grabs by level: their ids, the rush's speed and the extra passes
// of the rush frames 8 and 9.
constexpr uint16_t kRushIds[3] = {309, 311, 313};
constexpr double kRushVx[3] = {1.3, 1.7, 2.1};
constexpr int32_t kRushPasses[3] = {2, 4, 6};
// The catches by level.
constexpr uint16_t kCatchIds[3] = {310, 312, 314};
constexpr int32_t kCatchDamage[3] = {2300, 3300, 4900};
constexpr int32_t kCatchShake[3][2] = {{10, 5}, {15, 10}, {20, 10}};

// The ticks of the long frame at which the charge sparks come.
constexpr int32_t kSparkTicks[] = {270, 315, 360, 390, 420, 450, 465, 480};
constexpr int32_t kGlowTick = 180;

// The frame and ticks of the waves by level.
constexpr uint16_t kWaveFrame = 5;
constexpr int32_t kWaveTicks[3] = {0, 60, 120};

int LevelOf(uint16_t id, const uint16_t (&ids)[3]) {
  for (int i = 0; i < 3; ++i)
    if (ids[i] == id) return i;
  return -1;
}

}  // namespace

bool CharacterEXtilbor::SuperBody(Tick& tick) {
  switch (action) {
    case kPowerUp: PowerUp(tick); return true;
    case 309:
    case 311:
    case 313: RushGrab(tick); return true;
    case 310:
    case 312:
    case 314: Catch(tick); return true;
    case 315:
    case 316:
    case 317: GroundWave(tick); return true;
    case kBarrage: Barrage(tick); return true;
    case kCharge: Charge(tick); return true;
    case kUppercutSuper: UppercutSuper(tick); return true;
    case kLeapSuper: LeapSuper(tick); return true;
    case kCarrySuper: CarrySuper(tick); return true;
    case kWaveChain: WaveChain(tick); return true;
    default: return false;
  }
}

// The rush grabs rush on frame 6, repeat the rush frames 8 and 9 and give up;
// an opponent within 80 pixels skips the rush to the grab frame 10, and one
// caught on frame 12 is held in the catch.
void CharacterEXtilbor::RushGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int level = LevelOf(action, kRushIds);
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
    groundDashes = 0;
    Flash(tick, kLevels[level].effect, kLevels[level].sound, kLevels[level].cost, 0, -85, kFlashDarken);
    if (level == 2) soundEffectRequest = sfx::kRoar;
  }
  if (frame >= 11) vx = std::max(0.0, vx - 0.015);
  if (frame >= 6 && frame <= 9 && (opponent.x - x) * facing < 80) {
    frame = 10;
    frameTimer = 0;
    return;
  }
  if (frame == 12 && hitResult == kHitHit) {
    opponent.hitStop = static_cast<int16_t>(opponent.hitStop + 1800);
    VelocityClear();
    CameraBiasY(50, 3);
    hitResult = kHitNone;
    opponent.facing = static_cast<int8_t>(-facing);
    OpponentPoseAt(24, -40.0, kHeldHigh);
    opponent.VelocityClear();
    opponent.juggleFree = 1;
    SequenceRestart();
    action = kCatchIds[level];
    Spark(tick, 69, -35);
    return;
  }
  if (level == 2) gameContext->BackdropTimerSet(kBackdropFrames);
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 6) vx = kRushVx[level];
    if (frame == 10 && actionVarA < kRushPasses[level]) {
      ++actionVarA;
      frame = 8;
    }
  }
  if (ended) EndStand();
}

// The catches hold the opponent (frozen by the added hit stop) and let it
// go at frame 4 with the finisher; the top one charges through its long
// frame 3 first.
void CharacterEXtilbor::Catch(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int level = LevelOf(action, kCatchIds);
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  CameraBiasY(50, 3);
  if (level == 2) {
    if (frame < 4) ScreenDarkenSet(176, kFlashDarken);
    if (frame == 3) SparksAt(tick, 37, -87);
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    switch (frame) {
      case 1: OpponentPutKeep(28, -56.0, kHeldHigh); break;
      case 2: OpponentPutKeep(40, -93.0, kHeldLifted); break;
      case 3: OpponentPutKeep(16, -92.0, kHeldLifted); break;
      case 4:
        Spawn(tick, level == 0 ? kFinisherSmall : kFinisher, 12, -87, facing, 2, 1, 1);
        OpponentRelease(-4.0, -2.0);
        ScreenShake(kCatchShake[level][0], kCatchShake[level][1]);
        DamageDeal(kCatchDamage[level], 850.0);
        voiceRequest = kVoiceFinish;
        noKoTimer = 0;
        opponent.hitStop = 0;
        ScreenDarkenSet(176, 0);
        break;
      default: break;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The glow, then the charge sparks at random points before the body, each
// point's two draws in reading order.
void CharacterEXtilbor::SparksAt(Tick& tick, int dx, int dy) {
  if (frameTimer == kGlowTick) {
    Spawn(tick, kGlow, dx, dy, 1, 2, 1, 1);
    voiceRequest = kVoiceGlow;
  }
  for (int32_t at : kSparkTicks) {
    if (frameTimer != at) continue;
    const int32_t ahead = Random(0, 80) + 7;
    const int32_t up = Random(0, 80);
    Spawn(tick, kSpark, ahead, -up - 57, 1, 2, 1, 1);
    voiceRequest = kVoiceSpark;
  }
}

void CharacterEXtilbor::GroundWave(Tick& tick) {
  const int level = action - 315;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  CameraBiasY(50, 3);
  if (level == 2 && frame >= 1) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(1)) Flash(tick, kLevels[level].effect, kLevels[level].sound, kLevels[level].cost, -6, -45, kFlashDarken);
  if (frame == kWaveFrame) {
    for (int i = 0; i <= level; ++i)
      if (frameTimer == kWaveTicks[i]) WaveAt(tick, static_cast<uint16_t>(kWaveFirst + level));
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

// A wave ahead by the frame's ticks, kept on the stage, with its ground
// effect behind the characters.
void CharacterEXtilbor::WaveAt(Tick& tick, uint16_t wave) {
  ScreenShake(5, 0);
  soundEffectRequest = kSoundQuake;
  ObjectDesc& desc = *tick.desc;
  desc.x = std::clamp(std::trunc(x) + (frameTimer + 60) * facing, 20.0, 620.0);
  desc.y = std::trunc(y);
  desc.facing = facing;
  desc.protect = 1;
  desc.blendMode = 2;
  desc.action = wave;
  desc.layer = 1;
  ObjectSpawn(desc);
  desc.action = kWaveGround;
  desc.layer = 0;
  ObjectSpawn(desc);
}

// The barrage: ten passes of frames 2 to 7 with a blow on 2 and 5, then the
// last blows; through it EXtilbor cannot be knocked out, and a motion goes
// on into the charge (quarter circle forward + A) or the leap (+ B).
void CharacterEXtilbor::Barrage(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 1;
    actionVarA = 0;
  }
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame < 10) GuessRead();
  CameraBiasY(50, 3);
  if (FrameStarts(1)) Flash(tick, kChainFirst.effect, kChainFirst.sound, kChainFirst.cost, 15, -56, kFlashDarken);
  if (frame < 14) noKoTimer = 3;
  if (frameTimer == 0 && (frame == 2 || frame == 5 || frame == 8 || frame == 11 || frame == 14)) {
    soundEffectRequest = kSoundThud;
    Spark(tick, 0, 7);
    if (frame == 14) {
      DamageDeal(500, 1000.0);
      ScreenShake(10, 10);
      noKoTimer = 0;
    } else {
      DamageDeal(50, 1000.0);
      ScreenShake(2, 2);
    }
  }
  if (frame >= 2 && frame <= 7 && power >= 1000) {
    if (command == CommandDoubleQuarterForward) {
      if (actionVarA == 3) {
        EscapeStart();
      } else {
        ActionChange(kCharge);
      }
      return;
    }
    if (command == CommandDoubleQuarterForward + 1) {
      if (actionVarA == 2) {
        EscapeStart();
      } else {
        ActionChange(kLeapSuper);
        facing = static_cast<int8_t>(-facing);
      }
      return;
    }
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 8 && actionVarB < 10) {
    ++actionVarB;
    frame = 2;
  }
  if (ended) ActionChange(kActionStand);
}

// The charge lifts the opponent overhead, darkens the stage through its
// long frame 6 with the glow and the sparks, and lets go at 7.
void CharacterEXtilbor::Charge(Tick& tick) {
  if (frame < 7) noKoTimer = 3;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  CameraBiasY(50, 3);
  if (frame == 6) {
    if (frameTimer == 60) {
      Flash(tick, kChainTop.effect, kChainTop.sound, kChainTop.cost, 37, -87, 1800);
      darkenHeld = 1;
    }
    SparksAt(tick, 37, -87);
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    switch (frame) {
      case 3:
        Opponent().facing = static_cast<int8_t>(-facing);
        OpponentPoseAt(46, -38.0, kHeldHigh);
        break;
      case 4: OpponentPoseAt(49, -56.0, kHeldHigh); break;
      case 5: OpponentPoseAt(40, -93.0, kHeldLifted); break;
      case 6: OpponentPoseAt(37, -87.0, kHeldLifted); break;
      case 7:
        Spawn(tick, kFinisher, 37, -87, facing, 2, 1, 1);
        OpponentRelease(-6.0, -2.0);
        ScreenShake(20, 10);
        DamageDeal(4200, 850.0);
        voiceRequest = kVoiceFinish;
        noKoTimer = 0;
        DarkenEnd();
        break;
      default: break;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The uppercut blasts the lying opponent at frame 4 and holds it in the hit
// stop; at frame 8 a motion goes on into the carry (quarter circle forward
// + A) or the wave (+ B).
void CharacterEXtilbor::UppercutSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 1;
    actionVarA = 0;
  }
  if (frame < 10) GuessRead();
  if (opponent.action == kActionLying && frame < 9) opponent.frameTimer = 0;
  CameraBiasY(50, 3);
  if (FrameStarts(1)) Flash(tick, kChainFirst.effect, kChainFirst.sound, kChainFirst.cost, 15, -56, kFlashDarken);
  if (FrameStarts(4)) {
    DamageDeal(1800, 1000.0);
    ScreenShake(10, 10);
    opponent.hitStop = 180;
    soundEffectRequest = kSoundQuake;
    Spawn(tick, kUppercutBlast, 15, 8, facing, 2, 1, 1);
  }
  if (frame == 8 && power >= 1000) {
    const bool carry = command == CommandDoubleQuarterForward;
    const bool wave = command == CommandDoubleQuarterForward + 1;
    if ((carry && actionVarA == 3) || (wave && actionVarA == 2)) {
      EscapeStart();
      opponent.hitStop = 0;
      return;
    }
    if (carry) {
      ActionChange(kCarrySuper);
      return;
    }
    if (wave) {
      ActionChange(kWaveChain);
      FacingUpdate();
      return;
    }
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

// The leap: up at frame 2, a hang with the flash on the way down, then a
// dive that lands on the lying opponent.
void CharacterEXtilbor::LeapSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (opponent.action == kActionLying && frame < 9) opponent.frameTimer = 0;
  if (frame < 4 && vy > 0) {
    frame = 4;
    frameTimer = 0;
  }
  if (Airborne() && freezeOpponent == 0) vy += ay;
  if (frame == 4) {
    if (freezeOpponent == 0 && actionVarA == 1) {
      vy = 10.0;
      actionVarA = 2;
    }
    if (vy > 0 && y > -90 && actionVarA == 0) {
      actionVarA = 1;
      vy = 0;
      Flash(tick, kChainTop.effect, kChainTop.sound, kChainTop.cost, -25, -60, 1800);
      darkenHeld = 1;
    }
    if (y + vy > 0) {
      VelocityClear();
      frame = 5;
      frameTimer = 0;
      y = 0;
      DamageDeal(4500, 1000.0);
      ScreenShake(10, 10);
      opponent.hitStop = 300;
      soundEffectRequest = kSoundQuake;
      Spawn(tick, kImpact, 17, 11, facing, 2, 1, 1);
    }
  }
  CameraBiasY(-50, 3);
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 2) {
    vy = -10.0;
    ay = 0.045;
  }
  if (!ended) return;
  ActionChange(kActionStand);
  DarkenEnd();
}

// The carry runs the opponent along the ground to a wall, striking it on
// the way, and bounces off it into EXtilbor's own fall.
void CharacterEXtilbor::CarrySuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  CameraBiasY(50, 3);
  if (frame >= 3) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(3)) Flash(tick, kChainTop.effect, kChainTop.sound, kChainTop.cost, -23, -57, kFlashDarken);
  if (frame >= 5 && frame <= 10) {
    opponent.action = kActionLying;
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.y = 0;
    opponent.x = x + 40 * facing;
    if (x > 610 || x < 30) {
      opponent.action = kTossed;
      opponent.SequenceRestart();
      opponent.VelocityClear();
      opponent.knockbackX = -6.0;
      opponent.knockbackY = -3.5;
      opponent.y = -5.0;
      ScreenShake(20, 10);
      DamageDeal(3000, 1000.0);
      voiceRequest = kVoiceFinish;
      frame = 11;
      frameTimer = 0;
      vx = -6.0;
      vy = -3.5;
      Spawn(tick, kFinisher, 40, -11, facing, 2, 1, 1);
    }
  }
  if (frameTimer == 0 && (frame == 6 || frame == 8 || frame == 10)) {
    Spark(tick, 60, 0, kSoundThud);
    DamageDeal(80, 1000.0);
  }
  if (Airborne()) {
    vy += 0.035;
    if (y + vy > 0) {
      y = 0;
      VelocityClear();
      SequenceRestart();
      action = kActionGroundHit;
      return;
    }
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 5) {
      vx = 3.5;
      Spawn(tick, kCarry, 80, 0, facing, 2, 1, 1);
    } else if (frame == 11) {
      frame = 5;
      Spawn(tick, kCarryLoop, 40, 0, facing, 2, 1, 1);
    }
  }
  if (ended) FrameLoopLastTwo(tick);
}

// The wave chain: three waves from frame 5, the opponent thrown up off the
// ground 15 ticks in.
void CharacterEXtilbor::WaveChain(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  CameraBiasY(50, 3);
  if (frame >= 1) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(1)) Flash(tick, kChainTop.effect, kChainTop.sound, kChainTop.cost, -6, -45, kFlashDarken);
  if (frame == kWaveFrame) {
    for (int32_t at : kWaveTicks)
      if (frameTimer == at) WaveAt(tick, kChainWave);
    if (frameTimer == 15) {
      opponent.action = kTossed;
      opponent.frame = 0;
      opponent.frameTimer = 0;
      opponent.y = -2.0;
      opponent.knockbackY = -1.0;
    }
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}
