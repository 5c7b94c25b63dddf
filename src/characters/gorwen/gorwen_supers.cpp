// Gorwen's supers: the orb casts, the barrages from the air, the lunges
// inside an aura, and the secret super that tosses an orb up and waits for
// it, broken off when the opponent strikes the orb.
#include <algorithm>
#include <cmath>

#include "characters/gorwen/character_gorwen.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kActionSecretSuper = 309;
constexpr uint16_t kActionSecretBrokenOff = 310;

constexpr uint16_t kObjectPebble = 421;
constexpr uint16_t kObjectSecretOrb = 422;
constexpr uint16_t kObjectAura = 423;

constexpr int32_t kBackdropFrames = 15;
constexpr int32_t kCameraRise = 50;

// The barrage of each level: how far ahead its impacts fall, its zone and
// how often frames 17 to 19 repeat.
struct BarrageLevel {
  int level;
  int32_t cost;
  int32_t spread;
  uint16_t zone;
  int32_t repeats;
};
constexpr BarrageLevel kBarrages[] = {
    {1, 1000, 180, 415, 8},
    {2, 2000, 240, 416, 15},
    {3, 3000, 320, 417, 25},
};

// The lunge of each level.
struct LungeLevel {
  int level;
  int32_t cost;
  int16_t hits;
  double vx;
  double vy;
};
constexpr LungeLevel kLunges[] = {
    {1, 1000, 5, 1.9, -0.4},
    {2, 2000, 12, 2.3, -0.65},
    {3, 3000, 19, 2.5, -0.8},
};

}  // namespace

bool CharacterGorwen::SuperBody(Tick& tick) {
  if (action >= 300 && action <= 302) {
    OrbCast(tick);
  } else if (action >= 303 && action <= 305) {
    Barrage(tick);
  } else if (action >= 306 && action <= 308) {
    Lunge(tick);
  } else if (action == kActionSecretSuper) {
    SecretSuper(tick);
  } else if (action == kActionSecretBrokenOff) {
    SecretBrokenOff(tick);
  } else {
    return false;
  }
  return true;
}

// Frames 2 to 4 hold while the flash freezes the opponent; the orb comes
// as frame 5 first begins, and frames 5 to 7 play four times.
void CharacterGorwen::OrbCast(Tick& tick) {
  const uint16_t orb = static_cast<uint16_t>(418 + (action - 300));
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (frame < 5) CameraBiasY(kCameraRise, 3);
  if (FrameStarts(5) && actionVarA == 0) {
    tick.desc->protect = 1;
    ObjectOffset(tick, orb, 77, -43, 2, 1);
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 2) SuperFlash(tick, 1, 1000, kRequestNone, 47, -43);
  if (frame == 5 && freezeOpponent > 0) frame = 2;
  if (frame == 8 && actionVarA < 3) {
    frame = 5;
    ++actionVarA;
    ended = false;
  }
  if (ended) ActionChange(kActionStand);
}

// Leaps up and back, hangs, and drifts down while its volleys rain on the
// ground ahead; each pass of frames 17 to 19 fires one more, until the
// limit or the landing.
void CharacterGorwen::Barrage(Tick& tick) {
  const BarrageLevel& b = kBarrages[action - 303];
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    hitsLeft = 99;
  }
  if (FrameStarts(3)) {
    vy = -2.4;
    vx = -0.4;
    ay = 0.029;
    hitsLeft = 99;
  }
  if (frame == 3) CameraBiasY(kCameraRise, 3);
  if (frame > 11) Opponent().CameraBiasY(kCameraRise, 3);
  if (FrameStarts(3)) SuperFlash(tick, b.level, b.cost, kRequestNone, 0, -40);
  if (b.level == 3 && frame > 10) gameContext->BackdropTimerSet(kBackdropFrames);
  if (FrameStarts(11)) VelocityClear();
  if (FrameStarts(12)) {
    vx = -0.2;
    vy = -0.8;
    ay = 0.015;
  }
  if (FrameStarts(14)) Volley(tick, true);
  if (FrameStarts(18)) Volley(tick, false);
  vy += ay;
  if (frame < 20) vy = std::min(vy, 0.15);
  if (frame > 14 && frame < 22 && y + vy > 0) {
    y = 0;
    VelocityClear();
    frame = 22;
    frameTimer = 0;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 20 && actionVarA < b.repeats) {
      ++actionVarA;
      frame = 17;
    } else if (frame == 22) {
      frame = 20;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStandUp);
}

void CharacterGorwen::Volley(Tick& tick, bool first) {
  const BarrageLevel& b = kBarrages[action - 303];
  ObjectDesc& desc = *tick.desc;
  desc.protect = 0;
  desc.action = sfx::kGroundImpact;
  desc.x = std::trunc(x + Random(0, static_cast<int16_t>(b.spread)) * facing);
  desc.y = 0;
  desc.facing = facing;
  desc.blendMode = 2;
  desc.layer = 1;
  gameContext->EffectSpawn(desc);
  if (first) {
    desc.protect = 1;
    desc.action = b.zone;
    desc.x = std::trunc(x);
    desc.y = 0;
    ObjectSpawn(desc);
  }
  ObjectOffset(tick, kObjectAirCFlash, 27, -28, 2, 1);
  ObjectOffset(tick, kObjectPebble, 16, -43, 0, 1);
  ObjectOffset(tick, kObjectPebble, 21, -51, 0, 0);
  voiceRequest = 0;
}

// Charges through ten passes of frames 0 and 1, calls up its aura at 4 and
// lunges at 5, which holds until the lunge lands.
void CharacterGorwen::Lunge(Tick& tick) {
  const LungeLevel& l = kLunges[action - 306];
  groundDashes = 0;
  if (FirstTick()) {
    if (actionVarA == 0) {
      SuperFlash(tick, l.level, l.cost, kRequestNone, 5, -43);
      ++actionVarA;
      hitsLeft = l.hits;
    }
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (l.level == 3) {
    gameContext->BackdropTimerSet(kBackdropFrames);
    if (frame == 5 && actionVarC < 0) {
      Dust(tick);
      actionVarC = 12;
    }
    --actionVarC;
  }
  if (FrameStarts(4)) {
    tick.desc->protect = 1;
    SpawnTurned(tick, kObjectAura, 45, -43, 2, 0);
  }
  if (frame < 5) CameraBiasY(kCameraRise, 3);
  if (frame == 5) {
    vy += 0.01;
    if (y + vy > 0) {
      frame = 6;
      frameTimer = 0;
      y = 0;
      vy = 0;
    }
  }
  if (frame > 5) vx = std::max(0.0, vx - 0.025);
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 2 && actionVarB < 9) {
      frame = 0;
      ++actionVarB;
    } else if (frame == 5) {
      vx = l.vx;
      vy = l.vy;
      x += 30 * facing;
      voiceRequest = 4;
      if (l.level == 2) Dust(tick);
    } else if (frame == 6) {
      frame = 5;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

// Tosses its orb up at 3 and waits at 5 for it: back down, it finishes
// and heals through frames 9 to 12; struck away, the super breaks off.
void CharacterGorwen::SecretSuper(Tick& tick) {
  if (FirstTick()) {
    SuperFlash(tick, 3, 3000, kRequestNone, 5, -56);
    ++actionVarA;
    hitsLeft = 19;
    tick.desc->action = sfx::kSecretFlashEffect;
    gameContext->EffectSpawn(*tick.desc);
  }
  gameContext->BackdropTimerSet(kBackdropFrames);
  vx = 0;
  vy = 0;
  ay = 0;
  hitLatch = 0;
  Opponent().hitLatch = 0;
  // An orb no longer in the ring (a full ring handed its slot out) has
  // come down as far as the super is concerned.
  if (frame == 5 && actionVarB == 0) {
    bool orbLive = false;
    for (int i = 0; i < kSubObjectCount; ++i) orbLive = orbLive || (objectActive[i] && objects[i].action == kObjectSecretOrb);
    if (!orbLive) actionVarB = kOrbBack;
  }
  if (actionVarB == kOrbBack && frame == 5) {
    frame = 6;
    voiceRequest = 3;
    frameTimer = 0;
    return;
  }
  if (actionVarB == kOrbStruck && frame == 5) {
    ActionChange(kActionSecretBrokenOff);
    return;
  }
  if (frame > 8 && frame < 13) life += 16;
  life = std::min(life, 10000);
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 3) {
      tick.desc->protect = 1;
      ObjectOffset(tick, kObjectSecretOrb, 6, -80, 0, 1);
    } else if (frame == 6) {
      frame = 5;
    } else if (frame == 13 && actionVarA < 2) {
      ++actionVarA;
      frame = 11;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterGorwen::SecretBrokenOff(Tick& tick) {
  vx = 0;
  vy = 0;
  ay = 0;
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 2 && actionVarA < 8) {
    ++actionVarA;
    frame = 0;
    ended = false;
  }
  if (ended) ActionChange(kActionStand);
}
