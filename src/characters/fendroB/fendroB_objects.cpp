// FendroB's sub-objects of its normals and specials: the effects that play
// once or follow its air normals, the bursts and pillars that cry out, the
// travelling chain, the spirits and the grabbing ghost, the shards, and the
// three pursuers of the throw (the family's trio, character/fendro_family.h).
#include <cmath>
#include <cstdint>

#include "character/sound_ids.h"
#include "characters/fendroB/character_fendroB.h"
#include "context/game_context.h"

namespace {

// The spirit's frames: the flight from 4, the last of it at 37, the fade
// from 38, the end of a spirit that came to rest at 41.
constexpr uint16_t kFlightFrame = 4;
constexpr uint16_t kFlightLast = 37;
constexpr uint16_t kFadeFrame = 38;
constexpr uint16_t kRestFrame = 41;
// The ghost's catch and its fade after a guard.
constexpr uint16_t kCatchFrame = 37;
constexpr uint16_t kGuardedFrame = 40;

// The shards' angles, 444 to 451.
constexpr double kShardAngles[] = {0, 0, 0, 0, -35, -60, -60, -85};

}  // namespace

bool CharacterFendroB::MoveObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case kCloseBPuff:
    case kFarBPuff:
    case kCrouchBPuff:
    case kStandAPuff:
    case kCrouchAPuff: StepOrRemove(index, tick); return true;
    case kAirAPuff:
    case kAirBPuff:
    case kAirCPuff:
    case kAirForwardCPuff: AttachedObject(index, tick); return true;
    case kBurstObject:
    case kPillarObject: CryObject(index, tick); return true;
    case kSpiritNear:
    case kSpiritFar: SpiritObject(index, tick); return true;
    case kSpiritFlying: SpiritFlying(index, tick); return true;
    case kGhostObject: GhostObject(index, tick); return true;
    case kPursuerLeft:
    case kPursuer:
    case kPursuerRight: CarrierTrioObject(index, tick, kPursuers, grabFacing); return true;
    default: break;
  }
  if (id >= kChainFirst && id <= kChainLast) {
    ChainLink(index, tick);
    return true;
  }
  if (id >= kShardFirst && id <= kShardLast) {
    Shard(index, tick);
    return true;
  }
  return false;
}

// The ground burst and the pillar: armed and crying out as they appear,
// played once.
void CharacterFendroB::CryObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    voiceRequest = o.action == kBurstObject ? kVoiceBurst : kVoicePillar;
  }
  bool ended;
  ObjectStep(o, tick, false, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The travelling burst: each link lets the next go 60 further on at its
// frame 9, until a link stands off the stage.
void CharacterFendroB::ChainLink(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    voiceRequest = kVoiceBurst;
  }
  if (Begins(o, 9) && o.x > 0 && o.x < 640) {
    const uint16_t next = o.action == kChainLast ? uint16_t{kChainFirst} : static_cast<uint16_t>(o.action + 1);
    Spawn(tick, next, std::trunc(o.x) + 60 * o.facing, 0, o.facing, 0, 1);
  }
  bool ended;
  ObjectStep(o, tick, false, ended);
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The spirit: it stops and turns dangerous on frame 3; the follow-up of its
// move launches it (it becomes 420, and its launch tick already counts as
// one of its flight's, on the step read for this tick); it fades when spent,
// when fendroB is hit or held, or when a new spirit move starts. It may
// strike again every sixth frame; a spirit of the air versions flies its
// frames 4 to 36 twice.
void CharacterFendroB::SpiritObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool near = o.action == kSpiritNear;
  if (Begins(o, 3)) {
    o.vx = 0;
    o.vy = 0;
    o.hitsLeft = 5;
  }
  const bool following = (action == kSpiritA || action == kSpiritB) && frame == 13;
  if (o.frame >= 5 && o.frame <= kFlightLast && following) {
    o.vy = 0;
    o.vx = near ? 3.0 : 3.5;
    o.ax = near ? -0.05 : -0.04;
    o.hitsLeft = near ? 3 : 5;
    o.frame = 0;
    o.frameTimer = 0;
    o.action = kSpiritFlying;
  }
  const bool ownerHeld = action >= kActionHitFirst && action < kActionGuardFirst;
  const bool newMove = frame == 0 && (action == kSpiritA || action == kSpiritB || action == kAirSpiritA ||
                                      action == kAirSpiritB);
  if (o.frame < kFadeFrame &&
      ((o.frame >= kFlightFrame && o.frame <= kFlightLast && o.hitsLeft == 0) || ownerHeld || newMove)) {
    o.frame = kFadeFrame;
    o.frameTimer = 0;
    return;
  }
  bool ended;
  if (ObjectStep(o, tick, false, ended)) {
    if (++objectVarC[index] > 5) {
      o.hitResult = 0;
      objectVarC[index] = 0;
    }
    if (o.frame == kFlightLast) {
      if (objectVarA[index] == 0 && o.y < -38) {
        o.frame = kFlightFrame;
        ++objectVarA[index];
      } else {
        o.vx = 0;
        o.frame = kRestFrame;
      }
      ended = o.frame >= tick.frameCount;
    }
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The launched spirit flies while it has speed, braking as it goes.
void CharacterFendroB::SpiritFlying(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.vx += o.ax;
  if (o.vx < 0) o.vx = 0;
  bool ended;
  if (ObjectStep(o, tick, false, ended)) {
    if (++objectVarC[index] > 5) {
      o.hitResult = 0;
      objectVarC[index] = 0;
    }
    if (o.frame == kFlightLast && o.vx > 0) {
      o.frame = kFlightFrame;
      ++objectVarA[index];
      ended = false;
    }
  }
  if (ended) ObjectRemove(static_cast<int16_t>(index));
}

// The ghost: it speeds up from frame 3 and flies its frames 4 to 36 up to
// seven times. Hitting, it catches the opponent (held in 121) until its own
// end, then drops it from the top of the screen above fendroB; guarded or
// met, it fades without a catch.
void CharacterFendroB::GhostObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  CharacterBase& opponent = Opponent();
  if (Begins(o, 3)) {
    o.vx = 0.35;
    o.hitsLeft = 1;
  }
  o.vx += 0.008;
  if (o.hitResult == kHitHit && o.frame < kCatchFrame) {
    o.frame = kCatchFrame;
    o.frameTimer = 0;
    o.vx = 0;
    voiceRequest = kVoiceGhost;
    return;
  }
  if (o.hitResult >= kHitContact && o.hitResult != kHitHit && o.frame < kCatchFrame) {
    o.frame = kGuardedFrame;
    o.frameTimer = 0;
    o.vx = 0;
    return;
  }
  if (o.frame == kCatchFrame && o.hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    opponent.action = kHeldGhost;
    o.hitResult = 0;
  }
  const bool ownerHeld = action >= kActionHitFirst && action < kActionGuardFirst;
  if ((o.frame >= kFlightFrame && o.frame <= kCatchFrame && o.hitsLeft == 0) || (ownerHeld && o.frame < kFadeFrame)) {
    o.frame = kFadeFrame;
    o.frameTimer = 0;
  } else {
    const uint16_t before = o.frame;
    bool ended;
    if (ObjectAdvance(o, tick, ended) && before == 36) {
      if (objectVarA[index] > 5) {
        o.frame = kGuardedFrame;
        o.vx = 0;
      } else {
        o.frame = kFlightFrame;
        ++objectVarA[index];
      }
      ended = o.frame >= tick.frameCount;
    }
    if (!ended) return;
    ObjectRemove(static_cast<int16_t>(index));
    if (opponent.action == kHeldGhost) {
      opponent.SequenceRestart();
      opponent.VelocityClear();
      opponent.y = -480;
      opponent.x = x;
      opponent.action = kActionKnockDown;
    }
  }
}

// The shards fly straight while in frame 0, bounce back and up off anything
// they touch, then fall and bounce on the ground; the second bounce on the
// ground ends them.
void CharacterFendroB::Shard(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (Begins(o, 0)) {
    o.hitsLeft = 1;
    o.VelocityPolarSet(kShardAngles[o.action - kShardFirst], 3.6);
  }
  if (o.frame == 0 && o.hitResult >= 1) {
    o.frame = 1;
    o.frameTimer = 0;
    o.vx = -0.9;
    o.vy = -2.7;
    return;
  }
  if (o.frame != 0) o.vy += 0.045;
  if (o.y + o.vy > 0) {
    o.y = 0;
    o.vy = -0.5 * o.vy;
    if (o.blendMode != 0) {
      ObjectRemove(static_cast<int16_t>(index));
      return;
    }
    o.blendMode = 1;
  }
  const bool flying = o.frame == 0;
  bool ended;
  if (ObjectStep(o, tick, false, ended) && flying) {
    o.frame = 0;
    ended = false;
  }
  if (ended) o.frame = 1;
  if (o.x < -30 || o.x > 670 || o.y < -510) ObjectRemove(static_cast<int16_t>(index));
}
