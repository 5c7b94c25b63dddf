// Gorwen's specials, four families of three (the third the EX version):
// thrown traps, ground crawlers, a leaping strike and the bouncing
// projectile, one of which may be out at a time.
#include <algorithm>
#include <cmath>

#include "characters/gorwen/character_gorwen.h"
#include "context/game_context.h"

namespace {

// A spawned trap, crawler or projectile keeps its slot while it lives.
constexpr int32_t kProtected = 1;

constexpr uint16_t kObjectMuzzle = 402;

bool Ex(uint16_t id) { return id == 252 || id == 255 || id == 258 || id == 261; }

}  // namespace

bool CharacterGorwen::SpecialBody(Tick& tick) {
  if (action >= 250 && action <= 252) {
    TrapThrow(tick);
  } else if (action >= 253 && action <= 255) {
    CrawlerSend(tick);
  } else if (action >= 256 && action <= 258) {
    Leap(tick);
  } else if (action >= 259 && action <= 261) {
    ProjectileSpecial(tick);
  } else {
    return false;
  }
  return true;
}

void CharacterGorwen::SpecialOpening(Tick& tick, bool ex) {
  groundDashes = 0;
  VelocityClear();
  if (!ex) return;
  HeatCost();
  EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
}

void CharacterGorwen::SpawnTurned(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(x) + dx * facing;
  desc.y = std::trunc(y) + dy;
  desc.facing = static_cast<int8_t>(-facing);
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

void CharacterGorwen::Dust(Tick& tick) {
  ObjectDesc& desc = *tick.desc;
  desc.action = sfx::kDashDust;
  desc.x = std::trunc(x);
  desc.y = 0;
  desc.facing = facing;
  desc.mirrored = facing != 1 ? 1 : 0;
  desc.blendMode = 0;
  desc.layer = 0;
  gameContext->EffectSpawn(desc);
}

// A trap thrown as frame 3 begins; the EX version throws one more on every
// tick it spends in frame 3. Every frame change counts as a connection, so
// the throw may be cut short like an attack that hit.
void CharacterGorwen::TrapThrow(Tick& tick) {
  const uint16_t id = action;
  const uint16_t trap = static_cast<uint16_t>(403 + (id - 250));
  auto throwTrap = [&] {
    tick.desc->protect = kProtected;
    ObjectOffset(tick, trap, 23, -76, 0, 1);
    soundEffectRequest = sfx::kLightSwing;
  };
  if (FirstTick()) {
    SpecialOpening(tick, Ex(id));
    power = static_cast<int16_t>(power + 45);
  }
  if (Ex(id) && frame == 3) {
    throwTrap();
    voiceRequest = 5;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitHit;
    if (frame == 3) {
      throwTrap();
      if (!Ex(id)) voiceRequest = 5;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// A crawler sent off as frame 4 begins.
void CharacterGorwen::CrawlerSend(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) {
    SpecialOpening(tick, Ex(id));
    power = static_cast<int16_t>(power + 45);
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitHit;
    if (frame == 4) {
      ObjectDesc& desc = *tick.desc;
      desc.protect = kProtected;
      desc.shadowOn = 1;
      ObjectOffset(tick, static_cast<uint16_t>(406 + (id - 253)), 17, -26, 0, 1);
      soundEffectRequest = sfx::kLightSwing;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// A leap at frame 1 that strikes at 3 and lands into 8; the EX version
// leaps again, higher, at 12, strikes at 13 and lands into 19.
void CharacterGorwen::Leap(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) SpecialOpening(tick, Ex(id));
  if (frame > 1) {
    vy += ay;
    vx = std::max(0.0, vx - 0.045);
  }
  const bool firstWindow = frame > 1 && frame < 8;
  const bool secondWindow = Ex(id) && frame > 12 && frame < 19;
  if ((firstWindow || secondWindow) && y + vy > 0) {
    frame = firstWindow ? 8 : 19;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame < 2) hitResult = kHitNone;
    auto strike = [&] {
      soundEffectRequest = sfx::kLightSwing;
      hitsLeft = 1;
      power = static_cast<int16_t>(power + 30);
    };
    if (frame == 1) {
      vx = id == 258 ? 0.9 : 1.5;
      vy = id == 256 ? -1.5 : id == 257 ? -1.8 : -1.0;
      ay = 0.05;
      Dust(tick);
    }
    if (frame == 3) strike();
    if (Ex(id) && frame == 12) {
      vx = 1.4;
      vy = -2.9;
      ay = 0.05;
      hitResult = kHitNone;
      Dust(tick);
    }
    if (Ex(id) && frame == 13) strike();
  }
  if (ended) ActionChange(kActionStand);
}

// The projectile as frame 4 begins, with its muzzle flash: ahead, or (B)
// behind the character flying away from the opponent.
void CharacterGorwen::ProjectileSpecial(Tick& tick) {
  const uint16_t id = action;
  if (FirstTick()) SpecialOpening(tick, Ex(id));
  if (FrameStarts(4)) {
    const bool behind = id == 260;
    const int dx = behind ? -36 : 36;
    tick.desc->protect = kProtected;
    ObjectOffset(tick, static_cast<uint16_t>(410 + (id - 259)), dx, -78, 2, 1);
    // The flash of the shot behind faces away from the opponent.
    if (behind) {
      SpawnTurned(tick, kObjectMuzzle, dx, -78, 2, 1);
    } else {
      ObjectOffset(tick, kObjectMuzzle, dx, -78, 2, 1);
    }
    voiceRequest = 0;
    projectileOut = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}
