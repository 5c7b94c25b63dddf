// Nuspa's sub-objects, 400..480, run by both forms (each reading which form
// runs it where the two differ): the bursts and projectiles of the
// specials, the streaks of the grab supers, the creatures of the first
// form's supers, the pillars, the secret super's pieces, and the stock's
// sparks and drops.
#include <algorithm>
#include <cmath>

#include "characters/nuspa/character_nuspa.h"

namespace {

constexpr uint8_t kVoiceBurst = 1;
constexpr uint8_t kVoiceCreatureBlow = 2;
constexpr uint8_t kVoicePillar = 9;
constexpr uint8_t kSoundLeap = 21;

// What a spark throws: drops of the three sizes.
struct SparkDrops {
  uint16_t spark;
  int small;
  int middle;
  int large;
};
constexpr SparkDrops kSparkDrops[] = {
    {CharacterNuspa::kSparkSmall, 3, 0, 0},   {CharacterNuspa::kSparkSpecial, 4, 1, 0},
    {CharacterNuspa::kSparkBlow, 8, 4, 1},    {CharacterNuspa::kSparkDash, 4, 1, 0},
    {CharacterNuspa::kSparkHeat, 5, 3, 1},    {CharacterNuspa::kSparkStrongest, 5, 3, 2},
};

// A drop: its launch (the angle drawn from lo..hi - 1 degrees up from its
// facing, the speed base + a tenth of a draw of 0..4) and what catching it
// is worth in each form.
struct Drop {
  uint16_t id;
  int32_t angleLo;
  int32_t angleHi;
  double speed;
  int32_t charge;
  int32_t time;
};
constexpr Drop kDrops[] = {
    {CharacterNuspa::kDropSmall, 90, 97, 3.2, 10, 10},
    {CharacterNuspa::kDropMiddle, 90, 100, 2.2, 30, 30},
    {CharacterNuspa::kDropLarge, 90, 100, 2.8, 50, 50},
};
// A drop picked up from the ground.
constexpr int32_t kLyingCharge = 8;
constexpr int32_t kLyingTime = 5;

const Drop& DropOf(uint16_t id) {
  for (const Drop& d : kDrops)
    if (d.id == id) return d;
  return kDrops[0];
}

bool Starts(const SubObject& o, int frame) { return o.frame == frame && o.frameTimer == 0; }

}  // namespace

bool CharacterNuspa::OwnObjectBody(int index, Tick& tick, bool second) {
  switch (objects[index].action) {
    case kRisingSpark: {
      SubObject& o = objects[index];
      o.x = x;
      o.y = y;
      ObjectStep(o, tick, true);
      FreedAtEnd(index, tick);
      return true;
    }
    case kStrikeBurst:
    case kGroundFlash:
    case kBlowBurst:
    case kTransformationFlash:
    case kStreakSparkA:
    case kStreakSparkB:
    case kPillarBase:
    case kPillarLow:
    case kPillarSide:
    case kPillarMiddle:
    case kPillarHigh:
    case kCreatureGone:
    case kDropCaught: PlainObject(index, tick); return true;
    case kLauncherPlain:
    case kLauncherEnhanced:
    case kLauncherStrongest:
    case kWalkerBurst: LauncherObject(index, tick); return true;
    case kProjectilePlain:
    case kProjectileEnhanced:
    case kProjectileStrongest:
    case kWalkerProjectile: ProjectileObject(index, tick, second); return true;
    case kStreakLow:
    case kStreakMiddle:
    case kStreakHigh: StreakObject(index, tick); return true;
    case kCreatureRunner:
    case kCreatureLeaper:
    case kCreatureWalker: CreatureObject(index, tick, second); return true;
    case 431:
    case 432:
    case 433:
    case 434: SecretPieceObject(index, tick); return true;
    case 435:
    case 436:
    case 437:
    case 438: SecretFallObject(index, tick); return true;
    case kSecretTouch: SecretTouchObject(index, tick, second); return true;
    case kSparkSmall:
    case kSparkSpecial:
    case kSparkBlow:
    case kSparkDash:
    case kSparkHeat:
    case kSparkStrongest: SparkObject(index, tick); return true;
    case kDropSmall:
    case kDropMiddle:
    case kDropLarge: DropObject(index, tick, second); return true;
    case kDropLying: LyingDropObject(index, tick, second); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Pieces.

bool CharacterNuspa::ObjectStep(SubObject& o, const Tick& tick, bool clearsHit) {
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  if (clearsHit) o.hitResult = kHitNone;
  return true;
}

bool CharacterNuspa::FreedAtEnd(int index, const Tick& tick) {
  if (objects[index].frame < tick.frameCount) return false;
  ObjectRemove(static_cast<int16_t>(index));
  return true;
}

bool CharacterNuspa::StillThere(int index, uint16_t id) const {
  return objectActive[index] != 0 && objects[index].action == id;
}

bool CharacterNuspa::OpponentWithin(const SubObject& o, double reach) const {
  return (Opponent().x - o.x) * o.facing < reach;
}

void CharacterNuspa::ObjectSpawnAt(Tick& tick, uint16_t id, double at, double height, int8_t towards) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = at;
  desc.y = height;
  desc.facing = towards;
  ObjectSpawn(desc);
}

// ---------------------------------------------------------------------------
// Plain animations.

void CharacterNuspa::PlainObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  if (Starts(o, 0)) {
    if (id == kPillarLow || id == kPillarMiddle || id == kPillarHigh) {
      o.hitsLeft = 1;
      voiceRequest = kVoicePillar;
    }
    if (id == kPillarSide) o.hitsLeft = 0;
  }
  const bool clears = id == kStrikeBurst || id == kGroundFlash || id == kBlowBurst || id == kTransformationFlash ||
                      id == kDropCaught;
  ObjectStep(o, tick, clears);
  FreedAtEnd(index, tick);
}

// ---------------------------------------------------------------------------
// The stock: sparks, drops and their reward.

void CharacterNuspa::SparkObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  if (Starts(o, 2)) {
    const SparkDrops* drops = nullptr;
    for (const SparkDrops& s : kSparkDrops)
      if (s.spark == id) drops = &s;
    ObjectDesc& desc = *tick.desc;
    desc.x = std::trunc(o.x);
    desc.y = std::trunc(o.y);
    desc.facing = o.facing;
    desc.blendMode = 0;
    desc.layer = 1;
    desc.protect = 0;
    const int counts[3] = {drops->small, drops->middle, drops->large};
    for (int size = 0; size < 3; ++size) {
      desc.action = kDrops[size].id;
      for (int n = 0; n < counts[size]; ++n) ObjectSpawn(desc);
    }
    // A full ring may have handed the spark's own slot to a drop.
    if (!StillThere(index, id)) return;
  }
  ObjectStep(o, tick, true);
  FreedAtEnd(index, tick);
}

void CharacterNuspa::DropObject(int index, Tick& tick, bool second) {
  SubObject& o = objects[index];
  const Drop& drop = DropOf(o.action);
  o.vy += 0.035;
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    const int32_t angle = Random(drop.angleLo, drop.angleHi);
    objectVarB[index] = angle;
    const int32_t tenths = Random(0, 5);
    const double speed = drop.speed + 0.1 * tenths;
    // Slightly less than pi / 180: the launch angle is turned into radians
    // by it.
    constexpr double kDegree = 0.01745328888888889;
    o.vx = std::cos(-angle * kDegree) * speed;
    o.vy = std::sin(-angle * kDegree) * speed;
  }
  if (o.vy > 0 && o.frame == 0) {
    // Falling now.
    o.frameTimer = 0;
    o.frame = 1;
    return;
  }
  const bool catchable = drop.id == kDropSmall ? o.frame > 0 : o.vy > 0;
  const double dx = o.x - x;
  const double dy = o.y - y;
  if (catchable && dx > -15 && dx < 15 && dy > -50 && dy < 0) {
    o.vx = 0;
    o.vy = 0;
    o.frame = 0;
    o.frameTimer = 0;
    o.action = kDropCaught;
    Reward(drop.charge, drop.time, second);
    return;
  }
  if (o.frame > 0 && o.y >= 0) {
    o.vx = 0;
    o.vy = 0;
    o.frame = 0;
    o.frameTimer = 0;
    o.action = kDropLying;
    o.layer = 0;
    return;
  }
  // The small drop shows its first frame until it falls.
  if (ObjectStep(o, tick, true) && drop.id == kDropSmall && o.frame == 1) o.frame = 0;
  if (o.frame >= tick.frameCount) o.frame = static_cast<uint16_t>(tick.frameCount > 0 ? tick.frameCount - 1 : 0);
}

void CharacterNuspa::LyingDropObject(int index, const Tick& tick, bool second) {
  SubObject& o = objects[index];
  const double dx = o.x - x;
  if (o.frame == 4 && dx > -15 && dx < 15 && y == 0) {
    Reward(kLyingCharge, kLyingTime, second);
    o.frameTimer = 0;
    o.frame = 7;
    return;
  }
  ObjectStep(o, tick, true);
  FreedAtEnd(index, tick);
}

void CharacterNuspa::Reward(int32_t charge, int32_t time, bool second) {
  if (second) {
    formTime = std::min(formTime + time, kFormTicks);
    return;
  }
  if (stockCount >= kStockFull) return;
  stockCharge += charge;
  if (stockCharge >= kChargeFull) {
    // What is left over is lost.
    stockCharge = 0;
    stockCount = std::min(stockCount + 1, kStockFull);
  }
}

// ---------------------------------------------------------------------------
// The specials' bursts.

// 403, 410, 412 and the walker's 428: the bursts, which send up their
// projectile at once.
void CharacterNuspa::LauncherObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  if (o.frame == 0) o.hitsLeft = 1;
  if (Starts(o, 0)) {
    const uint16_t projectile = id == kLauncherPlain      ? kProjectilePlain
                                : id == kLauncherEnhanced ? kProjectileEnhanced
                                : id == kWalkerBurst      ? kWalkerProjectile
                                                          : kProjectileStrongest;
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawnAt(tick, projectile, std::trunc(o.x), std::trunc(o.y), o.facing);
    voiceRequest = kVoiceBurst;
    if (!StillThere(index, id)) return;
  }
  ObjectStep(o, tick, true);
  FreedAtEnd(index, tick);
}

// 406, 411, 413 and 429: the bursts' projectiles; spent, they vanish from
// frame 47. Unspent, the enhanced one plays frames 32 to 46 twice, the
// strongest and the walker's four times.
void CharacterNuspa::ProjectileObject(int index, const Tick& tick, bool second) {
  SubObject& o = objects[index];
  struct Projectile {
    uint16_t id;
    int16_t hits;
    bool clearsHit;  // at every new frame
    int32_t replays;
  };
  static constexpr Projectile kProjectiles[] = {{kProjectilePlain, 1, true, 0},
                                                {kProjectileEnhanced, 1, true, 1},
                                                {kProjectileStrongest, 2, false, 3},
                                                {kWalkerProjectile, 4, false, 3}};
  Projectile p = kProjectiles[0];
  for (const Projectile& k : kProjectiles)
    if (k.id == o.action) p = k;
  // The walker's has two hits in the second form.
  if (p.id == kWalkerProjectile && second) p.hits = 2;
  if (o.frame == 0) o.hitsLeft = p.hits;
  if (o.hitsLeft == 0 && o.frame < 47) {
    o.frameTimer = 0;
    o.frame = 47;
    return;
  }
  if (ObjectStep(o, tick, p.clearsHit) && o.frame == 47 && objectVarA[index] < p.replays) {
    ++objectVarA[index];
    o.frame = 32;
    o.hitResult = kHitNone;
  }
  FreedAtEnd(index, tick);
}

// ---------------------------------------------------------------------------
// The grab supers' streaks: they repeat while the hold shakes its victim;
// the strongest throws sparks where four draws put them.

void CharacterNuspa::StreakObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.action == kStreakHigh && o.frameTimer == 0 && (o.frame == 0 || o.frame == 10 || o.frame == 20 || o.frame == 30)) {
    const int32_t kind = Random(0, 100);
    const int32_t across = Random(0, 120);
    const int32_t up = Random(0, 160);
    const int32_t turn = Random(0, 100);
    ObjectDesc& desc = *tick.desc;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.protect = 0;
    ObjectSpawnAt(tick, kind < 50 ? kStreakSparkB : kStreakSparkA, std::trunc(o.x) + across - 60,
                  std::trunc(o.y) - up, turn < 50 ? static_cast<int8_t>(-o.facing) : o.facing);
    if (!StillThere(index, kStreakHigh)) return;
  }
  // It plays again only while the hold that raised it still shakes its
  // victim: once nuspa is out of the hold, the streak plays out and goes.
  const bool shaking = (action == 304 || action == 306 || action == 308) && frame < 7;
  if (ObjectStep(o, tick, false) && o.frame == 40 && shaking) o.frame = 0;
  FreedAtEnd(index, tick);
}

// ---------------------------------------------------------------------------
// The creatures of the first form's supers. Each gathers (frames 0 and 1
// nine times), then goes about its attack; it vanishes the moment nuspa is
// hit, and at its end.

void CharacterNuspa::CreatureObject(int index, Tick& tick, bool second) {
  SubObject& o = objects[index];
  const auto vanish = [&o] {
    o.action = kCreatureGone;
    o.frame = 0;
    o.frameTimer = 0;
    o.vx = 0;
    o.vy = 0;
  };
  if (action >= kActionHitFirst && action < kActionGuardFirst) {
    vanish();
    return;
  }
  const uint16_t id = o.action;
  bool changed = false;
  if (id == kCreatureRunner) {
    if (Starts(o, 27)) {
      o.vy = 0;
      o.vx = 2.5;
      o.hitsLeft = 3;
      if (!second) objectVarB[index] = 1;
    }
    // In the second form it looks out for the opponent four frames later.
    if (second && Starts(o, 31)) objectVarB[index] = 1;
    if (Starts(o, 37)) {
      soundEffectRequest = sfx::kSwing;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawnAt(tick, kStrikeBurst, std::trunc(o.x), std::trunc(o.y), o.facing);
      voiceRequest = kVoiceCreatureBlow;
      if (!StillThere(index, id)) return;
    }
    if (o.frame > 38) o.vx = std::max(0.0, o.vx - (second ? 0.045 : 0.07));
    if (objectVarB[index] != 0 && o.frame < 35 && OpponentWithin(o, 150)) {
      o.frameTimer = 0;
      o.frame = 35;
      return;
    }
    changed = ObjectStep(o, tick, true);
    // Unless the opponent comes within reach, the run plays twice.
    if (changed && o.frame == 35 && objectVarC[index] < 1) {
      ++objectVarC[index];
      o.frame = 27;
    }
  } else if (id == kCreatureLeaper) {
    if (o.frame >= 5 && o.frame <= 26 && OpponentWithin(o, 50)) {
      o.frameTimer = 0;
      o.frame = 27;
      return;
    }
    if (o.frameTimer == 0 && (o.frame == 30 || o.frame == 38 || o.frame == 47)) {
      soundEffectRequest = kSoundLeap;
      o.hitsLeft = 1;
    }
    if (o.y < 0) {
      o.vy += 0.035;
      if (o.y + o.vy > 0 && o.frame < 55) {
        o.frameTimer = 0;
        o.frame = 55;
        o.y = 0;
        o.vx = 0;
        o.vy = 0;
        return;
      }
    }
    changed = ObjectStep(o, tick, true);
    if (changed) {
      if (o.frame == 27 && objectVarA[index] < 13) {
        ++objectVarA[index];
        o.frame = 5;
      } else if (o.frame == 45) {
        o.vx = 1.0;
        o.vy = -1.5;
      } else if (o.frame == 55) {
        // In the air it keeps to frames 53 and 54 until it lands.
        o.frame = 53;
      }
    }
  } else {
    if (o.frame == 6) o.vx = 0.6;
    if (o.frame >= 6 && o.frame <= 13 && OpponentWithin(o, 50)) {
      o.frameTimer = 0;
      o.frame = 14;
      o.vx = 0;
      return;
    }
    changed = ObjectStep(o, tick, true);
    if (changed && o.frame == 14) {
      if (objectVarB[index] < 5) {
        // The walk repeats up to five times.
        ++objectVarB[index];
        o.frame = 6;
        return;
      }
      o.vx = 0;
    }
    if (changed && o.frame == 21) {
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawnAt(tick, kWalkerBurst, std::trunc(o.x) + 50 * o.facing, 0.0, facing);
      if (!StillThere(index, id)) return;
    }
  }
  if (changed && o.frame == 2 && objectVarA[index] < 8) {
    ++objectVarA[index];
    o.frame = 0;
  }
  if (o.frame >= tick.frameCount) vanish();
}

// ---------------------------------------------------------------------------
// The secret super's pieces.

// 431..434: they shoot across the opponent.
void CharacterNuspa::SecretPieceObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
    const bool flat = o.action <= 432;
    o.hitsLeft = 1;
    o.vx = flat ? 7.0 : 3.5;
    o.vy = flat ? -3.5 : -7.0;
  }
  ObjectStep(o, tick, false);
  FreedAtEnd(index, tick);
}

// 435..438: they fall, lie until the follow-up's frame 24 and fly back up;
// 435 and 437 tell the follow-up when they land.
void CharacterNuspa::SecretFallObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool reporting = o.action == 435 || o.action == 437;
  if (Starts(o, 0)) {
    o.vx = reporting ? 4.0 : 2.0;
    o.vy = reporting ? 4.0 : 6.0;
  }
  if (o.y > 0 && o.frame == 0) {
    o.y = 0;
    o.vx = 0;
    o.vy = 0;
    o.frameTimer = 0;
    o.frame = 1;
    if (reporting) actionVarA = 1;
  }
  if (frame == 24 && o.frame == 1) {
    o.frameTimer = 0;
    o.frame = 2;
    return;
  }
  if (o.frame == 2) {
    o.vx = reporting ? 4.0 : 2.0;
    o.vy = reporting ? -4.0 : -6.0;
  }
  ObjectStep(o, tick, false);
  FreedAtEnd(index, tick);
}

// 439: the last touch; in the first form its contact lets the follow-up
// give up keeping the opponent alive.
void CharacterNuspa::SecretTouchObject(int index, const Tick& tick, bool second) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) o.hitsLeft = 1;
  if (!second && o.hitResult > 0) actionVarB = 1;
  ObjectStep(o, tick, false);
  FreedAtEnd(index, tick);
}
