// Fendro's sub-objects of its normals, specials, throw and of the salvo and
// chain supers: plain effects and those that follow fendro, the voice
// effects, the ground wave chain, the stampede, the catching shots and the
// volley, the fan shots, the chain, and the throw's trio that carries the
// opponent off. Most outlive the move that put them out.
#include <cmath>
#include <cstdint>

#include "characters/fendro/character_fendro.h"
#include "characters/fendro/fendro_ids.h"
#include "context/game_context.h"

using namespace fendro_ids;

namespace {

// The catching shots' frames: the flight, the catch and the fade.
constexpr uint16_t kFlightFrame = 4;
constexpr uint16_t kCatchFrame = 37;
constexpr uint16_t kFadeFrame = 40;

// Degrees to radians and back, as the game counts them.
constexpr double kRadian = 0.01745328888888889;
constexpr double kDegreeOf = 57.29579143313326;

}  // namespace

bool CharacterFendro::ObjectLives(uint16_t id) const {
  for (int i = 0; i < kSubObjectCount; ++i)
    if (objectActive[i] != 0 && objects[i].action == id) return true;
  return false;
}

bool CharacterFendro::ObjectHolds(int index) const {
  const SubObject& o = objects[index];
  if (o.action >= kShotStraight && o.action <= kShotDown) return objectVarB[index] == 1;
  return o.action == kCarrier && o.frame >= 2 && o.frame <= 5;
}

bool CharacterFendro::StepOrRemove(int index, const Tick& tick) {
  bool ended;
  ObjectAdvance(objects[index], tick, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
  return ended;
}

bool CharacterFendro::OwnObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case kCloseBPuff:
    case kFarBPuff:
    case kCrouchBPuff:
    case kPlainPuff:
    case kStandAPuff:
    case kCrouchAPuff: StepOrRemove(index, tick); return true;
    case kAirAPuff:
    case kAirBPuff:
    case kAirCPuff:
    case kAirForwardCPuff: AttachedObject(index, tick); return true;
    case kWaveCry:
    case kPillar:
    case kAirWaveObject: VoiceObject(index, tick); return true;
    case kShotStraight:
    case kShotUp:
    case kVolleyShot:
    case kShotDown: CatchingShot(index, tick); return true;
    case kChainLink: ChainPiece(index, tick); return true;
    case kCarrier: Carrier(index, tick); return true;
    case kTrioLeft:
    case kTrioRight: Runner(index, tick); return true;
    default: break;
  }
  if (id >= kGroundWaveFirst && id <= kGroundWaveLast) {
    GroundWave(index, tick);
    return true;
  }
  if (id >= kRunnerFirst && id <= kRunnerLast) {
    Stampede(index, tick);
    return true;
  }
  if (id >= kFanFirst && id <= kFanLast) {
    FanShot(index, tick);
    return true;
  }
  return false;
}

// The effects that stay at fendro's body while its air normal lasts: the
// air A's and B's go with their move, the air C's and the air forward C's
// loop their middle frames until their move reaches its last swing.
void CharacterFendro::AttachedObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  struct Attach {
    uint16_t id;
    uint16_t move;
    int16_t dx;
    int16_t dy;
    uint16_t loopsBefore;  // the move's frame the loop lasts until (0: none)
  };
  static constexpr Attach kAttached[] = {
      {kAirAPuff, 207, -7, -41, 0}, {kAirBPuff, 208, 37, -72, 0}, {kAirCPuff, 209, 4, 5, 8}, {kAirForwardCPuff, 210, 56, -44, 9}};
  const Attach* a = &kAttached[0];
  for (const Attach& k : kAttached)
    if (k.id == o.action) a = &k;
  if (a->id == kAirBPuff && action != a->move) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  o.x = x + a->dx * facing;
  o.y = y + a->dy;
  if (a->id == kAirAPuff && action != a->move) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended) && a->loopsBefore > 0 && o.frame == 4 && action == a->move &&
      frame < a->loopsBefore) {
    o.frame = 2;
    ended = false;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The effects that cry out as they appear and strike once (the air wave up
// to 99 times).
void CharacterFendro::VoiceObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
    o.hitsLeft = o.action == kAirWaveObject ? 99 : 1;
    voiceRequest = o.action == kWaveCry ? 0 : o.action == kPillar ? 1 : 13;
  }
  StepOrRemove(index, tick);
}

// The ground wave: each piece lets the next go 60 further on at its frame
// 9, until a piece finds itself off the stage.
void CharacterFendro::GroundWave(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
    o.hitsLeft = 1;
    voiceRequest = 0;
  }
  if (Starts(o, 9) && o.x > 0 && o.x < 640) {
    ObjectDesc& desc = *tick.desc;
    desc.action = static_cast<uint16_t>(o.action == kGroundWaveLast ? kGroundWaveFirst : o.action + 1);
    desc.x = std::trunc(o.x) + 60 * o.facing;
    desc.y = 0;
    desc.facing = o.facing;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  StepOrRemove(index, tick);
}

// The stampede: each runner takes a speed of its own once and runs off the
// stage.
void CharacterFendro::Stampede(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0) && objectVarA[index] == 0) {
    o.vx = 0.7 + 0.01 * Random(0, 20);
    o.hitsLeft = 1;
    ++objectVarA[index];
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
  if ((o.x < -30 && o.facing == -1) || (o.x > 670 && o.facing == 1)) ObjectRemove(static_cast<int16_t>(index));
}

// The catching shots fly (the volley's shots homing on the opponent) up to
// seven times over; one that hits catches the opponent and holds it until
// the shot fades, then drops it from above the screen onto fendro. A shot
// that meets anything else fades at once.
void CharacterFendro::CatchingShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool volley = o.action == kVolleyShot;
  CharacterBase& opponent = Opponent();
  if (!volley && Starts(o, kFlightFrame)) {
    o.vx = o.action == kShotStraight ? 0.5 : 0.35;
    o.vy = o.action == kShotStraight ? 0 : o.action == kShotUp ? -0.35 : 0.35;
    o.hitsLeft = 1;
  }
  if (volley && o.frame >= kFlightFrame && o.frame < kCatchFrame) {
    const double dx = opponent.x - o.x;
    const double dy = opponent.y - 50 - o.y;
    const double degrees = std::trunc(std::atan2(dy, dx) * kDegreeOf);
    o.vx = 1.4 * std::cos(degrees * kRadian);
    o.vy = 1.4 * std::sin(degrees * kRadian);
    if (o.facing == -1) o.vx = -o.vx;
    o.hitsLeft = 1;
  }
  if (o.frame < kCatchFrame && o.hitResult == kHitHit) {
    o.frame = kCatchFrame;
    o.frameTimer = 0;
    o.vx = 0;
    if (volley) {
      o.vy = 0;
      volleyHit = 1;
    }
    voiceRequest = 12;
    return;
  }
  if (o.frame < kCatchFrame && o.hitResult > 1) {
    o.frame = kFadeFrame;
    o.frameTimer = 0;
    o.vx = 0;
    return;
  }
  if (o.frame == kCatchFrame && o.hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    opponent.action = kHeldCaught;
    o.hitResult = 0;
    objectVarB[index] = 1;
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended) && o.frame == kCatchFrame) {
    if (objectVarA[index] < 6) {
      o.frame = kFlightFrame;
      ++objectVarA[index];
    } else {
      o.vx = 0;
      o.frame = kFadeFrame;
    }
  }
  if (volley && volleyHit == 1 && o.frame < kCatchFrame) {
    o.frame = kCatchFrame;
    o.frameTimer = 0;
    o.vx = 0;
    o.vy = 0;
  }
  if (!ended) return;
  ObjectRemove(static_cast<int16_t>(index));
  if (opponent.action == kHeldCaught) {
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.y = -480;
    opponent.x = x;
    opponent.action = kActionKnockDown;
  }
}

// The fan shots fly straight while in frame 0, bounce back and up off
// anything they meet, then fall, bouncing on the ground; the second bounce
// on the ground ends them.
void CharacterFendro::FanShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  static constexpr double kAngles[] = {0, 0, 0, 0, -35, -60, -60, -85};
  if (Starts(o, 0)) {
    const double angle = kAngles[o.action - kFanFirst];
    o.hitsLeft = 1;
    o.vx = 3.6 * std::cos(angle * kRadian);
    o.vy = 3.6 * std::sin(angle * kRadian);
  }
  if (o.frame == 0 && o.hitResult > 0) {
    o.frame = 1;
    o.frameTimer = 0;
    o.vx = -0.9;
    o.vy = -2.7;
    return;
  }
  if (o.frame >= 1) o.vy += 0.045;
  if (o.y + o.vy > 0) {
    o.y = 0;
    o.vy *= -0.5;
    if (++objectVarA[index] >= 2) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
    o.blendMode = 1;
  }
  const bool flying = o.frame == 0;
  bool ended;
  if (ObjectAdvance(o, tick, ended) && flying) {
    o.frame = 0;
    ended = false;
  }
  if (ended) o.frame = 1;
  if (o.x < -30 || o.x > 670 || o.y < -510) ObjectRemove(static_cast<int16_t>(index));
}

// The chain: frames 3 and 4 five times; on the third pass the next link
// goes out 60 further on, while fendro is not yet at its frame 12.
void CharacterFendro::ChainPiece(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Starts(o, 0)) {
    o.hitsLeft = 1;
    voiceRequest = 4;
  }
  if (Starts(o, 4) && frame < 12 && objectVarA[index] == 2) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kChainLink;
    desc.x = std::trunc(o.x) + 60 * o.facing;
    desc.y = o.y;
    desc.facing = o.facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  bool ended;
  if (ObjectAdvance(o, tick, ended) && o.frame == 5 && objectVarA[index] < 4) {
    ++objectVarA[index];
    o.frame = 3;
    ended = false;
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The throw's carrier: it jumps, catches the opponent from above, carries
// it down and runs with it toward the middle of the stage, throws it off
// 160 from fendro and runs off the stage.
void CharacterFendro::Carrier(int index, Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  objectLink = o.facing;
  if (Starts(o, 1)) {
    o.vx = 0;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opponent.y - o.y > 0) {
    ObjectDesc& desc = *tick.desc;
    desc.action = 0;
    desc.x = std::trunc(x) + 37 * facing;
    desc.y = std::trunc(y) - 42;
    desc.facing = 1;
    desc.mirrored = 0;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kRequestNone;
    gameContext->EffectSpawn(desc);
    soundEffectRequest = 26;
    opponent.action = kHeldCarried;
    opponent.frame = 0;
    opponent.frameTimer = 0;
    opponent.VelocityClear();
    o.frame = 2;
    o.frameTimer = 0;
  }
  auto carry = [&] {
    opponent.y = o.y - 50;
    opponent.x = o.x;
  };
  if (o.frame == 2) {
    carry();
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vx = 0;
      o.vy = 0;
      o.frame = 3;
      o.frameTimer = 0;
      o.facing = o.x > 320 ? -1 : 1;
      objectLink = o.facing;
    }
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    carry();
    if (std::fabs(o.x - x) > 160) {
      o.frame = 6;
      o.vx = 0;
      o.frameTimer = 0;
      opponent.frame = 0;
      opponent.frameTimer = 0;
      opponent.facing = static_cast<int8_t>(-o.facing);
      opponent.knockbackX = -2.1;
      opponent.knockbackY = -1.5;
      opponent.action = kThrownOff;
      DamageDeal(1200, 750.0);
    }
  }
  if (o.frame > 7) {
    o.vx = 3.1;
    if (o.x < -30 || o.x > 670) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  }
  TrioStep(o, tick);
}

// The carrier's two runners, facing the way it does: they jump beside it,
// land, run with it and stop when the opponent is thrown off.
void CharacterFendro::Runner(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t opponentAction = Opponent().action;
  o.facing = static_cast<int8_t>(objectLink);
  if (Starts(o, 1)) {
    o.vx = o.action == kTrioLeft ? 1.5 : -1.5;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opponentAction == kHeldCarried) {
    o.frame = 2;
    o.frameTimer = 0;
    o.vx = 0;
  }
  if (o.frame == 2 && o.y + o.vy > 0) {
    o.y = 0;
    o.vx = 0;
    o.vy = 0;
    o.frame = 3;
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    if (opponentAction == kThrownOff) {
      o.vx = 0;
      o.frame = 6;
      o.frameTimer = 0;
    }
  }
  if (o.frame > 7) {
    o.vx = 3.1;
    if (o.x < -30 || o.x > 670) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
  }
  TrioStep(o, tick);
}

// The trio's step: frames 3 to 5 go round while carrying, and their last
// three frames while running off.
void CharacterFendro::TrioStep(SubObject& o, const Tick& tick) {
  bool ended;
  if (ObjectAdvance(o, tick, ended) && o.frame == 6 && !ended) o.frame = 3;
  if (ended) o.frame = static_cast<uint16_t>(tick.frameCount >= 3 ? tick.frameCount - 3 : 0);
}
