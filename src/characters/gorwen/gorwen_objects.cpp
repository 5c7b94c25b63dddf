// Gorwen's sub-objects 400..424: the flashes of its normals, the traps, the
// crawlers and the strikes they raise, the bouncing projectile, the orbs,
// zones and pebbles of its supers, and the lunge's aura with its sparks.
// Ids 425..494 have no body and do nothing.
#include <algorithm>
#include <cmath>

#include "characters/gorwen/character_gorwen.h"
#include "context/game_context.h"

namespace {

constexpr uint16_t kObjectRisingStrike = 409;
constexpr uint16_t kObjectFarBSpark = 414;
constexpr uint16_t kObjectAuraSpark = 424;

// The traps: the speeds they are thrown at and how many passes of frames 3
// to 5 they lie before going off by themselves.
constexpr int32_t kTrapPasses[3] = {6, 8, 30};
constexpr int kTrapLanded = 3;
constexpr int kTrapExploding = 6;
constexpr double kTrapCreep = 0.18;

// Gravity of the thrown and hopping pieces.
constexpr double kPieceGravity = 0.035;

constexpr int kCrawlerBrokenUp = 3;

// The aura lands into frame 29 and loops 27 and 28 until then.
constexpr uint16_t kAuraLanded = 29;
constexpr uint16_t kAuraLoopFirst = 27;

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

bool CharacterGorwen::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case 400:
    case 401:
    case 402:
    case kObjectFarBSpark: OnePass(index, tick); return true;
    case 403:
    case 404:
    case 405: Trap(index, tick); return true;
    case 406:
    case 407:
    case 408: Crawler(index, tick); return true;
    case kObjectRisingStrike: RisingStrike(index, tick); return true;
    case 410:
    case 411:
    case 412: BouncingProjectile(index, tick); return true;
    case 413: FarBFlash(index, tick); return true;
    case 415:
    case 416:
    case 417: Zone(index, tick); return true;
    case 418:
    case 419:
    case 420: SuperOrb(index, tick); return true;
    case 421: Pebble(index, tick); return true;
    case 422: SecretOrb(index, tick); return true;
    case 423: Aura(index, tick); return true;
    case kObjectAuraSpark: AuraSpark(index, tick); return true;
    default:
      // 425..494 do nothing at all.
      return id >= 400 && id <= 494;
  }
}

bool CharacterGorwen::PlainAdvance(SubObject& object, const Tick& tick) {
  ++object.frameTimer;
  if (object.frameTimer < tick.duration) return false;
  object.frameTimer = 0;
  ++object.frame;
  return true;
}

void CharacterGorwen::OnePass(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterGorwen::TrapExplode(int index) {
  SubObject& object = objects[index];
  object.blendMode = 2;
  voiceRequest = 0;
  object.hitsLeft = 1;
  object.frame = kTrapExploding;
  object.frameTimer = 0;
  object.vx = 0;
}

// Thrown in an arc (frames 0 to 2 repeat in flight), it lies on the ground
// creeping to and fro (frames 3 to 5) until the opponent steps on it, the
// owner throws again or its passes run out, then explodes (frames 6 on).
// Its fuse sparks every third update until it explodes.
void CharacterGorwen::Trap(int index, Tick& tick) {
  SubObject& object = objects[index];
  const int kind = object.action - 403;
  int32_t& fuse = objectVarB[index];
  --fuse;
  if (object.frame < kTrapExploding && fuse <= 0) {
    ObjectDesc& desc = *tick.desc;
    desc.action = sfx::kGlitter;
    desc.x = std::trunc(object.x);
    desc.y = std::trunc(object.y);
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    fuse = 3;
  }
  if (object.frame == 0 && objectVarA[index] == 0) {
    if (kind == 0) {
      object.vx = 0.5;
      object.vy = -2.7;
    } else if (kind == 1) {
      object.vx = 1.1;
      object.vy = -2.2;
    } else {
      // Each EX trap flies at a speed of its own.
      object.vx = 0.5 + 0.1 * Random(0, 15);
      object.vy = -1.5 - 0.1 * Random(0, 10);
    }
    object.ax = kTrapCreep;
    objectVarA[index] = 1;
  }
  if (object.frame < kTrapLanded && object.y + object.vy > 0) {
    object.y = 0;
    object.vx = 0;
    object.vy = 0;
    object.frameTimer = 0;
    object.frame = kTrapLanded;
    return;
  }
  const bool lying = Between(object.frame, kTrapLanded, kTrapExploding - 1);
  const CharacterBase& opponent = Opponent();
  if (lying && !Between(opponent.action, 50, 199)) {
    const double apart = object.x - opponent.x;
    const bool steppedOn = apart > -25 && apart < 25 && opponent.y > -20;
    if (steppedOn || Between(action, 250, 252)) {
      TrapExplode(index);
      return;
    }
  }
  if (lying) {
    if (object.vx > 2.0) object.ax = -kTrapCreep;
    if (object.vx < -2.0) object.ax = kTrapCreep;
    object.vx += object.ax;
  }
  ++object.frameTimer;
  if (object.y < 0) object.vy += kPieceGravity;
  if (object.frameTimer < tick.duration) return;
  object.frameTimer = 0;
  ++object.frame;
  object.hitResult = kHitNone;
  if (object.frame == kTrapLanded) {
    object.frame = 0;
  } else if (object.frame == kTrapExploding) {
    if (objectVarA[index] < kTrapPasses[kind]) {
      object.frame = kTrapLanded;
      ++objectVarA[index];
    } else {
      TrapExplode(index);
    }
  }
  if (object.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

// Hops out, crawls on (frames 1 and 2) dropping a rising strike whenever
// its countdown runs out in frame 2, and ends in a burst of four (406 and
// 408) or its last frames (407). Struck, clashed or overtaken by a new
// crawler special before frame 3, it breaks up and drifts back.
void CharacterGorwen::Crawler(int index, Tick& tick) {
  SubObject& object = objects[index];
  const int kind = object.action - 406;
  int32_t& countdown = objectVarB[index];
  --countdown;
  const bool struck = object.hitResult == kHitClashDestroyed || object.hitResult == kHitStruckObject;
  if (struck || (Between(action, 253, 255) && frame == 0)) {
    if (object.frame < kCrawlerBrokenUp) {
      object.frame = kCrawlerBrokenUp;
      object.frameTimer = 0;
      object.hitResult = kHitNone;
      object.vx = -0.8;
      object.vy = -1.0;
      object.blendMode = 1;
      return;
    }
  }
  if (object.frame == 0 && objectVarA[index] == 0) {
    object.vx = kind == 0 ? 0.2 : kind == 1 ? 0.4 : 0.3;
    object.vy = -0.5;
    objectVarA[index] = 1;
  }
  ObjectDesc& desc = *tick.desc;
  auto strikeAt = [&](double sx, double sy) {
    desc.action = kObjectRisingStrike;
    desc.x = sx;
    desc.y = sy;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  };
  if (object.frame == 2 && countdown <= 0) {
    strikeAt(std::trunc(object.x), 0);
    countdown = kind == 1 ? 21 : 15;
  }
  if (kind == 1) --countdown;
  if (object.frame == 0 && object.y + object.vy > 0) {
    object.y = 0;
    object.vy = 0;
    object.frameTimer = 0;
    object.frame = 1;
    if (kind == 1) object.vx = 0;
    return;
  }
  ++object.frameTimer;
  if (object.y < 0) object.vy += kPieceGravity;
  if (object.frameTimer < tick.duration) return;
  object.frameTimer = 0;
  ++object.frame;
  object.hitResult = kHitNone;
  if (kind != 1 && object.frame == kCrawlerBrokenUp) {
    if (objectVarA[index] < (kind == 0 ? 3 : 6)) {
      object.frame = 1;
      ++objectVarA[index];
      return;
    }
    const double bx = std::trunc(object.x);
    strikeAt(bx, 5);
    strikeAt(bx - 5, 0);
    strikeAt(bx + 5, 0);
    strikeAt(bx, -5);
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (object.frame >= tick.frameCount) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterGorwen::RisingStrike(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (object.frame == 0 && objectVarA[index] == 0) {
    object.vy = -1.5;
    object.hitsLeft = 1;
    objectVarA[index] = 1;
  }
  OnePass(index, tick);
}

void CharacterGorwen::ProjectileEnd(int index) {
  ObjectRemove(static_cast<int16_t>(index));
  projectileOut = 0;
}

// Flies diagonally, the direction held in its frames (0-1 forward and up,
// 2-3 forward and down, 4-5 back and down, 6-7 back and up), and turns off
// the edges of the visible area, counting them: 410 is gone at its third
// edge, 411 (which starts back and up) at its fourth, 412 (faster, armed
// again at every edge) at its eighth; 410 and 411 also once they connect.
void CharacterGorwen::BouncingProjectile(int index, const Tick& tick) {
  SubObject& object = objects[index];
  const uint16_t id = object.action;
  int32_t& edges = objectVarA[index];
  if (id == 410 && object.frame == 0 && edges == 0) {
    object.hitsLeft = 1;
    edges = 1;
  } else if (id != 410 && object.frame == 0 && objectVarB[index] == 0) {
    object.hitsLeft = 1;
    objectVarB[index] = 1;
    if (id == 411) object.frame = 6;
  }
  if (id != 412 && object.hitsLeft == 0) {
    ProjectileEnd(index);
    return;
  }
  const double speed = id == 412 ? 3.0 : 1.5;
  const int pair = std::clamp(object.frame / 2, 0, 3);
  const bool forward = pair <= 1;
  const bool up = pair == 0 || pair == 3;
  object.vx = forward ? speed : -speed;
  object.vy = up ? -speed : speed;
  const auto& view = gameContext->viewRect;
  const bool right = object.facing * object.vx > 0;
  int turn = 0;
  if (up ? object.y < view.top : object.y > view.bottom) {
    turn = pair == 0 || pair == 2 ? 2 : -2;
  } else if (right ? object.x > view.right : object.x < view.left) {
    turn = pair == 0 ? 6 : pair == 3 ? -6 : pair == 1 ? 2 : -2;
  }
  if (turn != 0) {
    object.frame = static_cast<uint16_t>(object.frame + turn);
    ++edges;
    voiceRequest = 1;
    if (id == 412) object.hitsLeft = 1;
    if (edges > (id == 412 ? 7 : 3)) ProjectileEnd(index);
    return;
  }
  const uint16_t before = object.frame;
  const bool ended = ObjectAdvance(object, tick);
  // The two frames of a pair take turns.
  if (object.frame != before && object.frame % 2 == 0 && object.frame <= 8) {
    object.frame = static_cast<uint16_t>(object.frame - 2);
  } else if (ended) {
    ProjectileEnd(index);
  }
}

void CharacterGorwen::FarBFlash(int index, Tick& tick) {
  SubObject& object = objects[index];
  if (!ObjectAdvance(object, tick)) return;
  ObjectDesc& desc = *tick.desc;
  desc.action = kObjectFarBSpark;
  desc.x = std::trunc(object.x) + 60 * object.facing;
  desc.y = 5;
  desc.facing = facing;
  desc.blendMode = 2;
  desc.layer = 1;
  ObjectSpawn(desc);
  ObjectRemove(static_cast<int16_t>(index));
}

// Strikes the ground under the barrage for as long as its volleys last.
void CharacterGorwen::Zone(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.hitsLeft = 99;
  if (action != 303 + (object.action - 415) || frame > 19) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = static_cast<uint16_t>(std::max(tick.frameCount - 1, 0));
}

// Slow orbs that hit at most once every 91 updates, five times in all:
// 418 sinks slowly forward, 419 bobs in place for thirteen passes, 420
// drifts forward and sinks faster.
void CharacterGorwen::SuperOrb(int index, const Tick& tick) {
  SubObject& object = objects[index];
  const uint16_t id = object.action;
  if (object.frame == 0 && object.frameTimer == 0 && objectVarA[index] == 0) {
    object.hitsLeft = 5;
    objectVarA[index] = 1;
    if (id == 418) {
      object.vx = 0.02;
      object.vy = -0.45;
    } else if (id == 419) {
      object.vx = 0;
      object.vy = 0;
      object.ay = 0.005;
    } else {
      object.vx = 0.3;
      object.vy = -0.5;
    }
  }
  if (object.hitsLeft == 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (objectVarB[index] > 90) {
    object.hitResult = kHitNone;
    objectVarB[index] = 0;
  }
  ++objectVarB[index];
  if (id == 418) {
    object.vy += 0.0012;
    object.vx = std::max(0.0, object.vx - 0.00001);
  } else if (id == 419) {
    if (object.vy > 0.3) object.ay = -0.005;
    if (object.vy < -0.3) object.ay = 0.005;
    object.vy += object.ay;
  } else {
    object.vy += 0.0015;
  }
  if (id != 419 && object.y + object.vy > 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (!PlainAdvance(object, tick) || object.frame < tick.frameCount) return;
  object.frame = 0;
  if (id == 419) {
    if (objectVarC[index] < 12) {
      ++objectVarC[index];
    } else {
      ObjectRemove(static_cast<int16_t>(index));
    }
  }
}

// Thrown back off the barrage, bouncing lower each time until it is too
// slow to bounce, or gone after 180 updates.
void CharacterGorwen::Pebble(int index, const Tick& tick) {
  SubObject& object = objects[index];
  int32_t& age = objectVarA[index];
  if (age == 0) {
    object.vy = 0.01 * Random(0, 20) - 2.6;
    object.vx = -1.0 - 0.01 * Random(0, 20);
  }
  if (object.y + object.vy > 0) {
    voiceRequest = 2;
    object.y = 0;
    object.vy = -0.5 * object.vy;
    if (object.vy > -1.0) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  }
  ++age;
  object.vy += 0.05;
  if (age > 180) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (PlainAdvance(object, tick) && object.frame >= tick.frameCount) object.frame = 0;
}

// Tossed up by the secret super: back down within 70 of the ground it
// tells the super to finish; struck by the opponent's side it is knocked
// away the way the opponent faces and breaks the super off.
void CharacterGorwen::SecretOrb(int index, const Tick& tick) {
  SubObject& object = objects[index];
  if (objectVarA[index] == 0) {
    object.vy = -3.2;
    object.vx = -0.07;
  }
  if (object.hitResult == kHitStruckObject && object.frame == 0) {
    object.frame = 1;
    object.frameTimer = 0;
    actionVarB = kOrbStruck;
    object.vx = Opponent().facing * facing * 1.5;
    object.vy = -1.5;
    return;
  }
  if (object.y + object.vy > -70 && object.frame == 0) {
    actionVarB = kOrbBack;
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  ++objectVarA[index];
  object.vy += 0.025;
  if (!PlainAdvance(object, tick)) return;
  if (object.frame == 1) {
    object.frame = 0;
  } else if (object.frame >= tick.frameCount) {
    ObjectRemove(static_cast<int16_t>(index));
  }
}

// Rides with the lunging owner shedding glitter and (in the stronger
// lunges) sparks; once the lunge lands it plays out from frame 29.
void CharacterGorwen::Aura(int index, Tick& tick) {
  SubObject& object = objects[index];
  int32_t& shed = objectVarB[index];
  if (object.frame < kAuraLanded) {
    object.x = x + 12 * facing;
    object.y = y - 50;
  }
  ObjectDesc& desc = *tick.desc;
  if (object.frame < kAuraLanded && shed <= 0) {
    desc.action = sfx::kGlitter;
    desc.x = std::trunc(object.x) - 47 * object.facing + Random(0, 10);
    desc.y = std::trunc(object.y) + Random(0, 10) + 12;
    desc.blendMode = 2;
    desc.layer = 1;
    gameContext->EffectSpawn(desc);
    shed = 2;
  }
  if (object.frame < kAuraLanded) {
    // Drawn on every update, whether or not a spark can come of it.
    const int n = action == 308 ? Random(0, 50) : Random(0, 100);
    if (n < 10 && action > 306) {
      desc.action = kObjectAuraSpark;
      desc.x = std::trunc(object.x) - 60 * object.facing + Random(0, 40);
      desc.y = std::trunc(object.y) + Random(0, 60) - 32;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
  }
  --shed;
  if (y + vy >= 0 && frame > 5 && objectVarA[index] == 0) {
    object.frameTimer = 0;
    object.frame = kAuraLanded;
    objectVarA[index] = 1;
  }
  if (!Between(action, 306, 308) && object.frame < kAuraLanded) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  // It pauses with the owner.
  if (hitStop > 0) return;
  const uint16_t before = object.frame;
  const bool ended = ObjectAdvance(object, tick);
  if (object.frame != before && object.frame == kAuraLanded) {
    object.frame = kAuraLoopFirst;
  } else if (ended) {
    ObjectRemove(static_cast<int16_t>(index));
  }
}

void CharacterGorwen::AuraSpark(int index, const Tick& tick) {
  // It pauses with the owner.
  if (hitStop > 0) return;
  OnePass(index, tick);
}
