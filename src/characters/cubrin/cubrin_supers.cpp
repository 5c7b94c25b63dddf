// Cubrin's supers: the counters and their strike, the barrages, the stock
// supers that buy charges and the companion supers that spend them, and
// the secret with its follow-up.
#include <algorithm>

#include "characters/cubrin/character_cubrin.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kCounterStrike = 303;
constexpr uint16_t kCounterShockwave = 435;
constexpr uint16_t kSecretAura = 450;
constexpr uint16_t kFinisher = 449;

bool CubrinHitOrHeld(uint16_t action) { return action >= 50 && action <= 149; }

}  // namespace

bool CharacterCubrin::SuperBody(Tick& tick) {
  switch (action) {
    case 300:
    case 301:
    case 302: Counter(tick); return true;
    case kCounterStrike: CounterStrike(tick); return true;
    case 307:
    case 308:
    case 309: Barrage(tick); return true;
    case 310:
    case 311:
    case 312: StockCharge(tick); return true;
    case 313:
    case 314:
    case 315: CompanionSuper(tick); return true;
    case 316: Secret(tick); return true;
    case 317: SecretFollowUp(tick); return true;
    default: return false;
  }
}

// A super's flash of level 1 to 3, its height above the feet.
void CharacterCubrin::Flash(Tick& tick, int level, int dy) {
  CameraBiasY(50, 45);
  SuperFlash(tick, level, 1000 * level, kRequestNone, 0, dy);
}

// The counters stand ready with a guard point on frame 7; a blow caught
// there shows the counter pose (frame 8) and then the strike with its
// blast. Uncaught, frame 8 is skipped.
void CharacterCubrin::Counter(Tick& tick) {
  const int level = action - 299;
  if (action == 302) gameContext->BackdropTimerSet(15);
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    Flash(tick, level, -44);
  }
  if (frame == 7 && hitResult == kHitGuardPoint) {
    SequenceRestart();
    frame = 8;
    hitResult = kHitNone;
    freezeOpponent = 159;
    soundEffectRequest = sfx::kGuard;
    EffectOffset(tick, sfx::kSpark, 10, -40, 2, 1);
    return;
  }
  const uint16_t before = frame;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 8) {
      frame = 9;
      return;
    }
    if (frame == 9 && before == 8) {
      static constexpr uint16_t kBlasts[3] = {425, 426, 427};
      const uint16_t blast = kBlasts[level - 1];
      SequenceRestart();
      action = kCounterStrike;
      ObjectOffset(tick, blast, -15, -44, 0, 1);
      return;
    }
  }
  if (ended) EndStand();
}

// The strike leaps on frame 2, repeats 8 and 9 in the air and lands on 10
// with the frame's count kept.
void CharacterCubrin::CounterStrike(Tick& tick) {
  if (FirstTick()) VelocityClear();
  if (FrameStarts(1)) ObjectOffset(tick, kCounterShockwave, 0, 0, 0, 1);
  if (y < 0) vy += ay;
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 2) {
      y = 0;
      vy = -2.9;
      ay = 0.035;
    }
    if (frame == 10) {
      frame = 8;
      ended = false;
    }
    if (ended || frame >= tick.frameCount) {
      SequenceRestart();
      action = kActionStand;
      return;
    }
  }
  if (y + vy > 0 && frame >= 4 && frame <= 9) {
    y = 0;
    frame = 10;
    ay = 0;
    VelocityClear();
  }
}

// The barrages hold cubrin still while their spout fires.
void CharacterCubrin::Barrage(Tick& tick) {
  const int level = action - 306;
  static constexpr int32_t kPasses[3] = {6, 7, 10};
  if (action == 309 && frame > 3) gameContext->BackdropTimerSet(15);
  groundDashes = 0;
  VelocityClear();
  if (FrameStarts(4)) {
    Flash(tick, level, -44);
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.shadowOn = 1;
    desc.movesInFreeze = 1;
    static constexpr int16_t kSpouts[3][3] = {{436, 60, 0}, {438, 60, -45}, {440, -50, 200}};
    const int16_t* spout = kSpouts[level - 1];
    ObjectOffset(tick, static_cast<uint16_t>(spout[0]), spout[1], spout[2], 0, 1);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 9 && actionVarA < kPasses[level - 1]) {
      frame = 6;
      ++actionVarA;
      ended = false;
    }
  }
  if (ended) EndStand();
}

// The stock supers: the power paid on the flash, the charges on frame 9,
// never more than three.
void CharacterCubrin::StockCharge(Tick& tick) {
  const int level = action - 309;
  if (action == 312 && frame > 3) gameContext->BackdropTimerSet(15);
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    Flash(tick, level, -57);
  }
  if (FrameStarts(9)) stockCount = std::min(stockCount + level, 3);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 15 && actionVarA < 1) {
      frame = 11;
      ++actionVarA;
      return;
    }
  }
  if (ended) EndStand();
}

// The companion supers: a charge paid on the flash, the companion doing
// the rest.
void CharacterCubrin::CompanionSuper(Tick& tick) {
  groundDashes = 0;
  if (FrameStarts(action == 313 ? 2 : 1)) {
    VelocityClear();
    CameraBiasY(50, 3);
    freezeOpponent = 180;
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect1, 0, -57, 2, 1, sfx::kSuperFlash1);
    --stockCount;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = action == 314 ? kHitHit : kHitNone;
  if (ended) EndStand();
}

// The secret: a hover that rises eleven times and sinks back, a grab on
// frame 37, the hold on 38 that lets the finisher in, and the blow of 41.
void CharacterCubrin::Secret(Tick& tick) {
  CharacterBase& opponent = Opponent();
  groundDashes = 0;
  VelocityClear();
  if (FirstTick()) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kSecretAura;
    desc.x = x + 7 * facing;
    desc.y = -42;
    desc.facing = 1;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.movesInFreeze = 1;
    ObjectSpawn(desc);
  }
  if (frame >= 7 && frame <= 41) freezeOpponent = 2;
  if (FrameStarts(7)) {
    power = static_cast<int16_t>(power - 3000);
    CameraBiasY(50, 45);
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, 0, -44, 2, 1, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
    EffectOffset(tick, sfx::kSecretFlashEffect, 0, -44, 2, 1, sfx::kSuperFlash3);
  }
  if (FrameStarts(10)) vy = -0.9;
  if (FrameStarts(12)) {
    vy = 0.7;
    ScreenDarkenSet(177, 3);
    gameContext->objectHideTimer = 30000;
    gameContext->hudHideTimer = 30000;
    secretHidden = 1;
  }
  if (frame == 38) {
    gameContext->objectHideTimer = 30000;
    gameContext->hudHideTimer = 30000;
    secretHidden = 1;
  }
  if ((frame == 12 || frame == 13) && y + vy > 0) {
    frameTimer = 0;
    frame = 14;
    y = 0;
    vy = 0;
  }
  if (frame == 37 && hitResult == kHitHit) {
    frame = 38;
    frameTimer = 0;
    opponent.action = 107;
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.VelocityClear();
  }
  if (frame == 38) {
    if (frameTimer == 60) gameContext->FlashWhiteStart(15, 120, 120);
    if (frameTimer == 120) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kFinisher;
      desc.x = 0;
      desc.y = 0;
      desc.screenFixed = 1;
      desc.facing = 1;
      desc.protect = 1;
      desc.blendMode = 0;
      desc.layer = 1;
      desc.movesInFreeze = 1;
      ObjectSpawn(desc);
    }
  }
  if (FrameStarts(41)) {
    gameContext->objectHideTimer = 0;
    gameContext->hudHideTimer = 0;
    secretHidden = 0;
  }
  const uint16_t before = frame;
  bool ended;
  if (!Advance(tick, ended)) return;
  hitResult = kHitNone;
  switch (frame) {
    case 7:
      if (actionVarC < 1) {
        frame = 3;
        ++actionVarC;
      }
      break;
    case 12:
      if (actionVarA == 5) {
        gameContext->FlashWhiteStart(15, 45, 180);
        gameContext->BgmFadeTo(-10000, 10);
        secretMusicFaded = 1;
      }
      if (actionVarA < 10) {
        ++actionVarA;
        frame = static_cast<uint16_t>(frame - 2);
      }
      break;
    case 14: frame = 12; break;
    case 37: hitsLeft = !CubrinHitOrHeld(opponent.action) && opponent.y == 0 ? 1 : 0; break;
    case 38:
      if (before == 37) frame = 39;
      break;
    case 41:
      x += 97 * facing;
      ScreenShake(3, 0);
      EffectAt(tick, sfx::kGroundImpact, 0, 2, 0);
      soundEffectRequest = sfx::kImpact;
      gameContext->BgmFadeTo(0, 1000);
      secretMusicFaded = 0;
      break;
    default: break;
  }
  if (frame >= tick.frameCount) ActionChange(kActionGetUp);
}

// The follow-up after the finisher: the opponent's lying pose held, the
// music back once, the guard against a knock-out lifted on frame 4.
void CharacterCubrin::SecretFollowUp(Tick& tick) {
  CharacterBase& opponent = Opponent();
  groundDashes = 0;
  secretHidden = 0;
  if (frame < 4) opponent.frameTimer = 0;
  if (FirstTick() && actionVarB == 0) {
    gameContext->BgmFadeTo(0, 20);
    secretMusicFaded = 0;
    ++actionVarB;
  }
  if (FrameStarts(4)) opponent.noKoTimer = 0;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 4 && actionVarB < 19) {
      frame = 0;
      ++actionVarB;
      ended = false;
    }
  }
  if (ended) EndStand();
}
