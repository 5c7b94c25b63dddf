// What each effect type does once per frame: particle bursts, moving
// particles, rings, falling debris and the round announcer, then the frame
// animation that ends an effect when its sequence has run out.
//
// The random numbers are the C runtime generator's, drawn straight: effects
// are only seen, never recorded in a replay. Each draw is its own statement
// so the order of the draws is the written one.
#include <cmath>

#include "context/game_context.h"
#include "host/host.h"

namespace {

constexpr double kDegrees = 0.01745328888888889;  // degrees to radians, as the game has always turned them

// The announcer's effects sit at the screen's centre.
constexpr double kAnnouncerX = 160.0;
constexpr double kAnnouncerY = 120.0;

// The side sign of an effect: -1 unmirrored, +1 mirrored.
double SideSign(int32_t mirrored) { return static_cast<double>(2 * static_cast<int64_t>(mirrored) - 1); }

bool AnnouncerType(uint16_t type) {
  switch (type) {
    case 5:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 27:
      return true;
    default:
      return false;
  }
}

// Where a burst's particles come from; taken before the burst, because a burst
// into a full ring may overwrite its own slot.
struct Parent {
  double x;
  double y;
  int8_t facing;
  int32_t mirrored;
};

// Spawns count particles of one type, each on layer 0 and then on layer 1
// unless the burst keeps them on layer 0.
void ParticlesSpawn(GameContext& ctx, const Parent& parent, uint16_t type, int count, bool bothLayers) {
  EffectDesc desc;
  desc.protect = 0;
  desc.action = type;
  desc.x = static_cast<double>(static_cast<int32_t>(parent.x));
  desc.y = static_cast<double>(static_cast<int32_t>(parent.y));
  desc.facing = parent.facing;
  desc.mirrored = parent.mirrored;
  desc.blendMode = 2;
  desc.screenFixed = 0;
  desc.spawnSound = NoSound;
  for (int n = 0; n < count; ++n) {
    desc.layer = 0;
    ctx.EffectSpawn(desc);
    if (bothLayers) {
      desc.layer = 1;
      ctx.EffectSpawn(desc);
    }
  }
}

// The particles of a burst type on its first update (none for other types).
void BurstSpawn(GameContext& ctx, const Parent& p, uint16_t type) {
  if (type == 33) {
    // The ring is the one burst that shows with the bursts turned off.
    ctx.ringCounter = 0;
    ParticlesSpawn(ctx, p, 38, 40, false);
    return;
  }
  switch (type) {
    case 0:
    case 2:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 52:
      break;
    default:
      return;
  }
  if (!ctx.effectBursts) return;
  switch (type) {
    case 0:
      ParticlesSpawn(ctx, p, 10, 3, true);
      ParticlesSpawn(ctx, p, 35, 3, true);
      ParticlesSpawn(ctx, p, 36, 8, true);
      ParticlesSpawn(ctx, p, 47, 2, true);
      break;
    case 2:
      ParticlesSpawn(ctx, p, 39, 8, true);
      break;
    case 11:
      ParticlesSpawn(ctx, p, 34, 5, true);
      break;
    case 12:
      ParticlesSpawn(ctx, p, 34, 8, true);
      break;
    case 13:
      ParticlesSpawn(ctx, p, 37, 8, true);
      ParticlesSpawn(ctx, p, 34, 5, true);
      break;
    case 14:
      ParticlesSpawn(ctx, p, 42, 16, true);
      break;
    case 15:
      ParticlesSpawn(ctx, p, 44, 8, true);
      break;
    case 16:
      ParticlesSpawn(ctx, p, 43, 8, true);
      break;
    case 52: {
      ParticlesSpawn(ctx, p, 46, 16, true);
      ctx.ringCounter = 0;
      int r = host::Rand();
      ctx.ringAngleA = static_cast<int16_t>(static_cast<int32_t>(r * 0.010986596352450011));
      r = host::Rand();
      ctx.ringAngleB = static_cast<int16_t>(ctx.ringAngleA + 30 + static_cast<int32_t>(r * 0.0036620646720621087));
      ParticlesSpawn(ctx, p, 53, 40, false);
      ParticlesSpawn(ctx, p, 54, 40, false);
      break;
    }
    default:
      break;
  }
}

// A random direction, 0 to 2 pi.
double RandomAngle(int r) { return r * 0.00019174755859375; }

// The velocity a moving particle takes on its first update. False for types
// that do not move this way.
bool ParticleLaunch(GameContext& ctx, EffectSlot& e) {
  const double m = SideSign(e.mirrored);
  switch (e.type) {
    case 10: {
      const int r1 = host::Rand();
      const int r2 = host::Rand();
      const double a = RandomAngle(r1);
      const int s = r2 / 2000;
      e.vx = s * std::cos(a);
      e.vy = s * std::sin(a);
      return true;
    }
    case 34:
    case 35: {
      const int r1 = host::Rand();
      const int r2 = host::Rand();
      const double a = RandomAngle(r1);
      const double s = r2 * 0.00005;
      e.vx = s * std::cos(a);
      e.vy = s * std::sin(a);
      return true;
    }
    case 36:
    case 37: {
      const int r1 = host::Rand();
      const int r2 = host::Rand();
      const double a = RandomAngle(r1);
      const double s = r2 * 0.00007692307692307693;
      e.vx = s * std::cos(a);
      e.vy = s * std::sin(a);
      return true;
    }
    case 38: {
      // 40 particles make a flat ellipse turned by 25 degrees.
      const double a = (9 * ctx.ringCounter) * kDegrees;
      const double theta = -0.43633222222222223;
      e.vx = 3 * std::cos(a) * std::cos(theta) - std::sin(a) * std::sin(theta);
      e.vy = (3 * std::cos(a) * std::sin(theta) + std::sin(a) * std::cos(theta)) * m;
      ctx.ringCounter += 1;
      return true;
    }
    case 39: {
      const int r1 = host::Rand();
      const int r2 = host::Rand();
      const double a = RandomAngle(r1);
      const double s = r2 * 0.00007692307692307693;
      // Always toward the side m.
      e.vx = s * std::cos(a / 2 - 1.570796) * m;
      e.vy = s * std::sin(a);
      return true;
    }
    case 42:
    case 43:
    case 44:
    case 45: {
      const int r1 = host::Rand();
      const int r2 = host::Rand();
      const int r3 = host::Rand();
      const int spread = (e.type == 42 || e.type == 44) ? 20 : 40;
      int offset = 35;
      if (e.type == 43) offset = 25;
      if (e.type == 44) offset = -10;
      if (e.type == 45) offset = -20;
      const int d = r2 * spread / 32768 + 180 * (r1 < 16384 ? 1 : 0) + offset;
      const double s = r3 * 0.00007692307692307693;
      e.vx = s * std::cos(d * kDegrees) * m;
      e.vy = s * std::sin(d * kDegrees);
      return true;
    }
    case 53:
    case 54: {
      const double a = (9 * ctx.ringCounter) * kDegrees;
      const double phi = (e.type == 53 ? ctx.ringAngleA : ctx.ringAngleB) * kDegrees;
      const double c = 15 * std::cos(a);
      const double s = 5 * std::sin(a);
      e.vx = c * std::cos(phi) - s * std::sin(phi);
      e.vy = (s * std::cos(phi) + c * std::sin(phi)) * m;
      ctx.ringCounter += 1;
      return true;
    }
    default:
      return false;
  }
}

bool MovingType(uint16_t type) {
  switch (type) {
    case 10:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 42:
    case 43:
    case 44:
    case 45:
    case 53:
    case 54:
      return true;
    default:
      return false;
  }
}

// Falling debris: up, down with gravity, and off the ground line with 60 to
// 90 percent of its speed; its animation runs faster at random.
void DebrisMove(EffectSlot& e, bool first) {
  if (first) {
    const int r1 = host::Rand();
    const int r2 = host::Rand();
    if (e.type == 46) {
      e.vx = 6 * std::sin(static_cast<double>(r1));
      e.vy = -2 - r2 * 0.00025;
    } else {
      e.vx = -std::fabs(4 * std::sin(static_cast<double>(r1))) * SideSign(e.mirrored);
      e.vy = -2 - r2 * 0.00014285714285714287;
    }
  }
  e.vy += 0.2;
  const int hurry = host::Rand();
  if (hurry < 16384) e.frameTimer = static_cast<uint16_t>(e.frameTimer + 1);
  if (e.y + e.vy >= 0) {
    const int r = host::Rand();
    e.vy = -(0.9 - r * 0.0000091552734375) * e.vy;
  }
  e.x += e.vx;
  e.y += e.vy;
}

// Spawns one of the announcer's effects at the screen's centre.
void AnnouncerSpawn(GameContext& ctx, uint16_t type, uint8_t blendMode, uint8_t layer = 2, uint8_t sound = NoSound) {
  EffectDesc desc;
  desc.protect = 0;
  desc.action = type;
  desc.x = kAnnouncerX;
  desc.y = kAnnouncerY;
  desc.facing = 0;
  desc.mirrored = 0;
  desc.blendMode = blendMode;
  desc.layer = layer;
  desc.screenFixed = 1;
  desc.spawnSound = sound;
  ctx.EffectSpawn(desc);
}

// What an announcer effect does on the step to frame `frame`.
void AnnouncerStep(GameContext& ctx, uint16_t type, int frame) {
  if (type == 27 && frame == 26) {
    AnnouncerSpawn(ctx, 5, 2, 2, static_cast<uint8_t>(11 + ctx.roundNumber));
  } else if (type == 5 && frame == 10) {
    AnnouncerSpawn(ctx, 21, 0);
    AnnouncerSpawn(ctx, static_cast<uint16_t>(56 + ctx.roundNumber), 0);
  } else if (type == 5 && frame == 15) {
    AnnouncerSpawn(ctx, 26, 2, 1);
  }
}

// An announcer effect whose sequence has run out: it is freed and hands on.
void AnnouncerEnd(GameContext& ctx, int index, uint16_t type) {
  ctx.EffectFree(index);
  switch (type) {
    case 21:
      AnnouncerSpawn(ctx, 6, 2, 3);
      AnnouncerSpawn(ctx, 22, 0, 2, 23);
      break;
    case 22:
      AnnouncerSpawn(ctx, 23, 0);
      break;
    case 23:
      AnnouncerSpawn(ctx, 7, 2);
      AnnouncerSpawn(ctx, 24, 0, 2, 24);
      break;
    case 24:
      AnnouncerSpawn(ctx, 25, 0);
      break;
    case 25:
      AnnouncerSpawn(ctx, 18, 2);
      // The fight begins.
      ctx.roundPhase = 0;
      break;
    default:
      break;
  }
}

}  // namespace

void GameContext::EffectUpdate(int index) {
  if (index < 0 || index >= kEffectSlotCount) return;
  EffectSlot& e = effects[index];
  const uint16_t type = e.type;
  const bool first = e.frame == 0 && e.frameTimer == 0;

  if (first && !EffectUsable(type)) {
    // Never shown: freed at once. An announcer effect still hands on at once,
    // with every step it would have taken, so the round can begin.
    if (AnnouncerType(type)) {
      if (type == 27) AnnouncerStep(*this, type, 26);
      if (type == 5) {
        AnnouncerStep(*this, type, 10);
        AnnouncerStep(*this, type, 15);
      }
      AnnouncerEnd(*this, index, type);
    } else {
      EffectFree(index);
    }
    return;
  }

  if (AnnouncerType(type)) {
    e.frameTimer = static_cast<uint16_t>(e.frameTimer + 1);
    if (e.frameTimer < SpriteFrameGet(&effectPatterns, type, e.frame).duration) return;
    e.frameTimer = 0;
    e.frame = static_cast<uint16_t>(e.frame + 1);
    const int frame = e.frame;
    AnnouncerStep(*this, type, frame);
    if (frame >= effectPatterns.FrameCount(type)) AnnouncerEnd(*this, index, type);
    return;
  }

  if (first) BurstSpawn(*this, Parent{e.x, e.y, e.facing, e.mirrored}, type);

  if (MovingType(type)) {
    if (first) ParticleLaunch(*this, e);
    if (type == 53 || type == 54) {
      e.vx *= 0.94;
      e.vy *= 0.94;
    }
    e.x += e.vx;
    e.y += e.vy;
  } else if (type == 46 || type == 47) {
    DebrisMove(e, first);
  }

  // The common animation, of whatever the slot holds now (a burst into a
  // full ring can have overwritten it).
  e.frameTimer = static_cast<uint16_t>(e.frameTimer + 1);
  if (e.frameTimer < SpriteFrameGet(&effectPatterns, e.type, e.frame).duration) return;
  e.frameTimer = 0;
  e.frame = static_cast<uint16_t>(e.frame + 1);
  if (e.frame >= effectPatterns.FrameCount(e.type)) EffectFree(index);
}
