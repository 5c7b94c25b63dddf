// Brustelk's supers: the rush that turns into a grab hold, the supers that
// lay the trigger, the lasting mine and the comet, the spinning supers, and
// the secret super that opens the barrage. Each flash freezes the opponent
// for 120 ticks and takes 1000 power per level.
#include <algorithm>
#include <cmath>

#include "characters/brustelk/character_brustelk.h"
#include "context/game_context.h"

namespace {

constexpr int32_t kPowerPerLevel = 1000;
constexpr int32_t kBackdropFrames = 15;

constexpr uint8_t kSoundFinalBlow = 22;
constexpr uint8_t kSoundRoar = 37;
constexpr uint8_t kSoundSecretFlash = 64;

// A grab hold by level: where its blows land (frame, damage, proration
// factor), its final blow, the frame from which the opponent lies still,
// the hop back and the fall.
struct Blow {
  uint16_t frame;
  int32_t damage;
  double factor;
};
struct HoldMove {
  int blowCount;
  Blow blows[3];
  uint16_t finalFrame;
  int32_t finalDamage;
  uint16_t lieFrame;
  uint16_t hopFrame;
  uint16_t fallFrame;
};
constexpr HoldMove kHolds[3] = {
    {1, {{6, 100, 980.0}}, 9, 2000, 12, 14, 15},
    {2, {{6, 100, 990.0}, {10, 100, 990.0}}, 15, 2000, 20, 19, 20},
    {3, {{6, 100, 990.0}, {10, 100, 990.0}, {15, 150, 990.0}}, 20, 2500, 25, 24, 25},
};

// The passes the holds make over their blows: frame 6 eight times, frame
// 10 twenty-one times, frame 15 four times.
constexpr int32_t kFirstPasses = 8;
constexpr int32_t kSecondPasses = 20;
constexpr int32_t kThirdPasses = 3;

void BackdropHold(GameContext& context) { context.BackdropTimerSet(kBackdropFrames); }

}  // namespace

bool CharacterBrustelk::SuperBody(Tick& tick) {
  switch (action) {
    case 300:
    case 301:
    case 302: Rush(tick, action - 299); return true;
    case 303:
    case 304:
    case 305: GrabHold(tick, action - 302); return true;
    case 306:
    case 307:
    case 308: MineSuper(tick); return true;
    case 310: AirMineSuper(tick); return true;
    case 312: SecretSuper(tick); return true;
    case 313:
    case 314:
    case 315: SpinSuper(tick, action - 312); return true;
    default: return false;
  }
}

void CharacterBrustelk::FlashAt(Tick& tick, int level, int32_t cost, int dx, int dy) {
  static constexpr uint16_t kFlashEffect[3] = {68, 69, 70};
  static constexpr uint8_t kFlashSound[3] = {19, 5, 64};
  const int i = std::clamp(level, 1, 3) - 1;
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - cost);
  ScreenDarkenSet(176, 3);
  tick.desc->protect = 1;
  EffectOffset(tick, kFlashEffect[i], dx, dy, 2, 1, kFlashSound[i]);
}

void CharacterBrustelk::Rush(Tick& tick, int level) {
  CharacterBase& opponent = Opponent();
  const uint16_t recovery = level == 1 ? 11 : 19;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    hitsLeft = 1;
  }
  // The third level roars with its flash and keeps the backdrop lit.
  if (FrameStarts(2)) SuperFlash(tick, level, level * kPowerPerLevel);
  if (level == 3 && frame >= 3) BackdropHold(*gameContext);
  if (frame >= 3) {
    if (hitResult == kHitHit) {
      // The rush caught the opponent: the grab hold of the same level.
      opponent.VelocityClear();
      opponent.SequenceRestart();
      SequenceRestart();
      action = static_cast<uint16_t>(302 + level);
      opponent.action = kHeldCaught;
      EffectOffset(tick, kEffectGrab, 37, -42, 2, 1);
      opponent.x = x;
      opponent.y = 0;
      return;
    }
    if (hitResult == kHitContact) {
      // Guarded: straight to the recovery, on the ticks the rush's frame
      // has already run.
      frame = recovery;
      hitResult = kHitNone;
    }
  }
  if (FrameStarts(recovery + 1)) {
    ScreenShake(3, 0);
    EffectOffset(tick, sfx::kGroundImpact, 0, 0, 2, 0);
    soundEffectRequest = sfx::kImpact;
  }
  if (frame >= recovery) vx = std::max(vx - 0.06, 0.0);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 3) vx = 2.0;
  }
  if (!ended) return;
  if (level == 1) {
    EndStand();
  } else {
    ActionChange(kActionStand);
  }
}

void CharacterBrustelk::GrabHold(Tick& tick, int level) {
  CharacterBase& opponent = Opponent();
  const HoldMove& m = kHolds[level - 1];
  if (level == 3) BackdropHold(*gameContext);
  if (frame == 0) {
    // Until the final blow the opponent cannot be knocked out.
    opponent.noKoTimer = kHoldNoKo;
    hitsLeft = 1;
    opponent.action = kHeldLifted;
    opponent.x = x + 35 * facing;
    opponent.y = -35;
    hitResult = kHitNone;
    actionVarA = kFirstPasses;
  }
  if (frame < 2) {
    vx = std::max(vx - 0.02, 0.0);
  } else {
    vx = 0;
  }
  for (int i = 0; i < m.blowCount; ++i) {
    const Blow& b = m.blows[i];
    if (!FrameStarts(b.frame)) continue;
    opponent.hitStop = 30;
    EffectOffset(tick, kEffectGrab, 0, 0, 2, 1, kSoundPunch);
    DamageDeal(b.damage, b.factor);
  }
  if (FrameStarts(m.finalFrame)) {
    // The last spark is drawn plain, not blended like the pummelling's.
    EffectOffset(tick, kEffectGrab, 0, 0, 0, 1, kSoundFinalBlow);
    ScreenShake(10, 10);
    opponent.noKoTimer = 0;
    DamageDeal(m.finalDamage, 800.0);
    opponent.action = kActionGroundHit;
    opponent.SequenceRestart();
    opponent.hitStop = 180;
  }
  if (frame >= m.lieFrame) {
    opponent.action = kActionLying;
    opponent.frame = 0;
    opponent.frameTimer = 0;
  }
  if (frame >= m.fallFrame) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      ActionChange(kActionLanding);
      VelocityClear();
      return;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) {
      opponent.action = kHeldPinned;
      // Kept clear of the walls while it pins the opponent down.
      if (facing == 1) {
        if (x < 40) x = 40;
      } else if (x > 620) {
        x = 620;
      }
      opponent.y = 0;
      opponent.x = x;
    } else if (frame == 2) {
      x = opponent.x - facing * (opponent.grabPointX[1] + 17);
    } else if (frame == m.hopFrame) {
      vx = -1.0;
      vy = -1.7;
      ay = 0.037;
    }
    // The blow loops, one chain per frame step: a jump back does not meet
    // the tests before it again, a step on meets the ones after it.
    if (frame == 6 && actionVarA == 0) frame = 7;
    if (frame == 7) {
      if (actionVarA < 1) {
        actionVarA = kSecondPasses;
      } else {
        frame = 5;
        --actionVarA;
      }
    }
    if (level >= 2 && frame == 12) {
      if (actionVarA < 1) {
        actionVarA = kThirdPasses;
      } else {
        frame = 7;
        --actionVarA;
      }
    }
    if (level == 3 && frame == 17 && actionVarA >= 1) {
      frame = 12;
      --actionVarA;
    }
    ended = frame >= tick.frameCount;
  }
  // The hop back lands by itself; until then its last two frames repeat.
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterBrustelk::MineSuper(Tick& tick) {
  ObjectDesc& desc = *tick.desc;
  if (FirstTick()) VelocityClear();
  groundDashes = 0;
  if (FrameStarts(2)) SuperFlash(tick, 1, kPowerPerLevel);
  if (FrameStarts(3)) {
    voiceRequest = kVoicePop;
    desc.protect = 0;
    desc.blendMode = 2;
    // The trigger and the comet wait out the flash's freeze to act on it.
    desc.movesInFreeze = action == 307 ? 0 : 1;
    const uint16_t id = action == 306 ? kObjectTrigger : action == 307 ? kObjectLastingMine : kObjectComet;
    ObjectAt(tick, id, 30, -30, 1);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (!ended) return;
  if (action == 306) {
    EndStand();
  } else {
    ActionChange(kActionStand);
  }
}

void CharacterBrustelk::AirMineSuper(Tick& tick) {
  if (FirstTick()) {
    FlashAt(tick, 1, kPowerPerLevel, 23, -30);
    VelocityClear();
  }
  vy += ay;
  if (y + vy > 0) {
    y = 0;
    vx = vy = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 1) {
      // The hop back that lays the mine; the loop below comes back to
      // frame 1 without a step, so it comes once.
      vx = -0.9;
      vy = -2.1;
      ay = 0.05;
      voiceRequest = kVoicePop;
      tick.desc->protect = 0;
      tick.desc->blendMode = 2;
      ObjectAt(tick, kObjectLastingMine, 30, -30, 1);
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) frame = tick.frameCount > 1 ? 1 : 0;
}

void CharacterBrustelk::SecretSuper(Tick& tick) {
  CharacterBase& opponent = Opponent();
  ObjectDesc& desc = *tick.desc;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  // On its 46th tick the opening sub-object comes out; it releases the
  // super's first two loops when its own frames come.
  if (actionVarB == 45) {
    desc.protect = 1;
    desc.movesInFreeze = 1;
    desc.blendMode = 2;
    ObjectAt(tick, kObjectOpening, 0, -50, 1);
  }
  ++actionVarB;
  if (FrameStarts(6)) {
    freezeOpponent = 160;
    power = static_cast<int16_t>(power - 3 * kPowerPerLevel);
    ScreenDarkenSet(176, 3);
    desc.protect = 1;
    EffectOffset(tick, 70, 0, -40, 2, 1, kSoundSecretFlash);
    EffectOffset(tick, 71, 0, -40, 2, 1, kSoundSecretFlash);
    soundEffectRequest = kSoundRoar;
  }
  if (FrameStarts(7)) {
    voiceRequest = kVoiceSecret;
    gameContext->FlashWhiteStart(20, 15, 10);
    freezeOpponent = 300;
  }
  if (FrameStarts(8)) {
    if (actionVarC == 0) {
      // The barrage begins: the opponent stays frozen while it runs.
      freezeOpponent = static_cast<int16_t>(kBarrageTicks);
      ScreenDarkenSet(177, 3);
      desc.protect = 1;
      desc.movesInFreeze = 1;
      desc.blendMode = 0;
      ObjectAt(tick, kObjectBarrage, 30, -30, 0);
      voiceRequest = kVoiceBarrageStart;
    }
    if (actionVarC == 5) {
      opponent.action = kActionKnockDown;
      opponent.juggleFree = 1;
      opponent.SequenceRestart();
    }
    ++actionVarC;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 2 && actionVarA == 0) frame = 0;
    if (frame == 4 && actionVarA == 1) frame = 2;
    if (frame == 6 && actionVarA < 12) {
      frame = 4;
      ++actionVarA;
    }
    if (frame == 10 && actionVarA < 24) {
      frame = 8;
      ++actionVarA;
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  barrageTime = kBarrageTicks;
  ScreenDarkenSet(177, 3);
  EndStand();
}

void CharacterBrustelk::SpinSuper(Tick& tick, int level) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(5)) FlashAt(tick, level, level * kPowerPerLevel, 0, -115);
  if (FrameStarts(6)) {
    tick.desc->protect = 1;
    tick.desc->blendMode = 2;
    ObjectAt(tick, static_cast<uint16_t>(kObjectSpinSmall + level - 1), 0, -55, 1);
    voiceRequest = kVoiceSpin;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (!ended) return;
  if (level == 1) {
    EndStand();
  } else {
    ActionChange(kActionStand);
  }
}
