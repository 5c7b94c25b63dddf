// Vut's own sub-objects 404..454: the volley's shots, the thrown shots, the
// columns of the eruption, the rain of the falling-objects supers with the
// fragments of its bursting kind, the aerial shots and their trails, the
// strikes of the stance-1 secret's hold, and the pieces of the throws.
//
// Each body works in the same order: the once-only start, the per-tick
// motion and cues, the frame step, then the bounds. Motion itself is the
// framework's (x += facing vx, y += vy after the walk); the bodies only set
// the speeds. Positions of what they spawn are whole pixels.
#include <algorithm>
#include <cmath>

#include "characters/vut/character_vut.h"
#include "characters/vut/vut_ids.h"
#include "context/game_context.h"

using vut::kActionBeamFinisher;
using vut::kActionThrowHold;
using vut::kHeldDown;

namespace {

constexpr uint16_t kColumnTip = 409;
constexpr uint16_t kColumnSegment = 410;
constexpr uint16_t kTrail = 419;
constexpr uint16_t kColumnMarker = 422;
constexpr uint16_t kFinalStrikeRising = 440;
constexpr uint16_t kFinalStrikeGround = 443;
constexpr uint16_t kStrikeRising = 433;

constexpr uint16_t kEffectSpark = 36;

constexpr uint8_t kVoiceShotHit = 5;
constexpr uint8_t kVoiceColumn = 6;
constexpr uint8_t kVoiceBounce = 7;
constexpr uint8_t kVoiceFinalStrike = 8;
constexpr uint8_t kVoiceFinalWindUp = 10;
constexpr uint8_t kSoundBurst = 1;

constexpr uint16_t kActionRisingEx = 252;

bool ObjectStarts(const SubObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// The frame to loop to: k, or the first frame of a sequence too short for it.
uint16_t LoopFrame(int k, int frameCount) { return static_cast<uint16_t>(k < frameCount ? k : 0); }

// The aerial shots clear their hit result only at these new frames, so
// they strike once every three frames.
bool AerialShotClears(int frame) { return frame >= 2 && frame <= 23 && (frame - 2) % 3 == 0; }

bool OutsideShotArea(const SubObject& o) { return o.x < -100 || o.x > 800; }

// The starting speeds of the four fragments of a bursting object.
struct FragmentStart {
  double vy;
  double vx;
};
constexpr FragmentStart kFragments[4] = {{-1.0, 0.5}, {-1.3, 0.9}, {-1.0, -0.5}, {-0.8, -0.9}};

}  // namespace

bool CharacterVut::OwnObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case 404: DriftShot(index, tick, false); return true;
    case 444: DriftShot(index, tick, true); return true;
    case 405: ThrownShotObject(index, tick); return true;
    case 406: TurnedShotObject(index, tick); return true;
    case 407:
    case 419:
    case 446:
    case 447:
    case 448:
    case 449:
    case 451: PlayOnce(index, tick); return true;
    case kColumnTip: ColumnTip(index, tick); return true;
    case kColumnSegment: ColumnSegment(index, tick); return true;
    case 411:
    case 412:
    case 413: FallingObject(index, tick); return true;
    case 414:
    case 415:
    case 416:
    case 417: Fragment(index, tick); return true;
    case 418:
    case 424:
    case 425: AerialShotObject(index, tick); return true;
    case 426: VolleyObject(index, tick); return true;
    case kColumnMarker: ColumnMarker(index, tick); return true;
    case 427:
    case 428:
    case 429:
    case 430:
    case 431:
    case 434:
    case 435:
    case 436:
    case 437:
    case 438:
    case 441: HoldStrike(index, tick); return true;
    case 432:
    case kStrikeRising: RisingStrike(index, tick); return true;
    case 439: FinalStrike(index, tick); return true;
    case kFinalStrikeRising:
    case kFinalStrikeGround: Rising(index, tick); return true;
    case 442: Beam(index, tick); return true;
    case 445: Aura(index, tick); return true;
    case 450: SlamPiece(index, tick, 0.5, -1.8); return true;
    case 452: SlamPiece(index, tick, 0.4, -1.7); return true;
    case 453: EruptionObject(index, tick); return true;
    case 454: HoldMark(index, tick); return true;
    default: return false;
  }
}

void CharacterVut::PlayOnce(int index, const Tick& tick) {
  if (ObjectAdvance(objects[index], tick)) ObjectRemove(static_cast<int16_t>(index));
}

// 404 from the volleys, 444 from the EX volley: it falls by the owner's
// oscillator at the moment it leaves.
void CharacterVut::DriftShot(int index, const Tick& tick, bool fromOscillator) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) {
    o.hitsLeft = 1;
    if (fromOscillator) {
      o.vy = actionRealB;
      o.vx = 2.8 - 0.5 * actionRealB;
    } else {
      o.vy = 1.5 + 0.1 * Random(0, 10);
      o.vx = 2.1 - 0.1 * Random(0, 5);
    }
  }
  o.vx = std::max(o.vx - 0.02, 0.1);
  o.vy -= 0.02;
  PlayOnce(index, tick);
}

// 405: on a hit it stops and shows its hit frames; guarded, it bounces up
// and away and falls out of the fight.
void CharacterVut::ThrownShotObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) {
    o.hitsLeft = 1;
    o.vx = 6.0;
    o.vy = 0;
  }
  // It animates at twice the rate of its frames.
  ++o.frameTimer;
  if (o.frame == 1) o.vy += 0.04;
  if (o.hitResult == kHitHit && o.frame == 0) {
    o.vx = 0;
    o.frame = 2;
    o.frameTimer = 0;
    voiceRequest = kVoiceShotHit;
    Opponent().hitStop = static_cast<int16_t>(Opponent().hitStop + 60);
    o.hitResult = 0;
    return;
  }
  if (o.hitResult > 1) {
    o.vx = -1.0;
    o.vy = -2.0;
    o.frame = 1;
    o.frameTimer = 0;
    o.hitResult = 0;
    return;
  }
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (OutsideShotArea(o) || o.y > 30) ObjectRemove(static_cast<int16_t>(index));
}

// 406: the EX shot. Past the far edges of the stage it comes back in once
// from the other side, moving the same way.
void CharacterVut::TurnedShotObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) {
    o.hitsLeft = 1;
    o.vx = 6.0;
    o.vy = 0;
  }
  ++o.frameTimer;
  if (o.frame == 0 && (o.x < -960 || o.x > 1640)) {
    o.x = -o.x;
    o.frame = 1;
  }
  if (o.frame == 2) o.vy += 0.04;
  if (o.hitResult == kHitHit && (o.frame == 0 || o.frame == 1)) {
    o.vx = 0;
    o.frame = 3;
    o.frameTimer = 0;
    voiceRequest = kVoiceShotHit;
    Opponent().hitStop = static_cast<int16_t>(Opponent().hitStop + 60);
    o.hitResult = 0;
    return;
  }
  if (o.hitResult > 1) {
    o.vx = -1.0;
    o.vy = -2.0;
    o.frame = 2;
    o.frameTimer = 0;
    o.hitResult = 0;
    return;
  }
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (o.frame >= 1 && (o.x < -2000 || o.x > 2000 || o.y > 30)) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterVut::ColumnTip(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) o.hitsLeft = 1;
  PlayOnce(index, tick);
}

// 410: a segment of a column falling in steps of 160 pixels; the lowest
// puts a tip on the ground.
void CharacterVut::ColumnSegment(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 2 && o.frameTimer == 0) {
    o.hitsLeft = 1;
    const double ox = std::trunc(o.x);
    const double oy = std::trunc(o.y);
    tick.desc->protect = 1;
    if (o.y < -190) {
      ObjectPut(tick, kColumnSegment, ox, oy + 160, facing, 2, 1);
    } else {
      ObjectPut(tick, kColumnTip, ox, 0, facing, 2, 1);
    }
  }
  PlayOnce(index, tick);
}

// 411 falls; 412 bounces once and no longer hits after; 413 bursts into
// four fragments.
void CharacterVut::FallingObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  if (ObjectStarts(o)) o.hitsLeft = 1;
  if (id == 411) {
    o.vy += 0.045;
  } else if (id == 412) {
    o.vy += 0.035;
    if ((o.hitResult > 1 || o.y > 0) && objectVarA[index] == 0) {
      voiceRequest = kVoiceBounce;
      o.hitsLeft = 0;
      objectVarA[index] = 1;
      o.vy = -1.5;
    }
  } else {
    o.vy += 0.04;
    if ((o.hitResult > 1 || o.y > 0) && o.frame == 0) {
      soundEffectRequest = kSoundBurst;
      o.hitsLeft = 0;
      o.frame = 1;
      o.vy = -1.5;
      const double ox = std::trunc(o.x);
      const double oy = std::trunc(o.y);
      ObjectDesc& desc = *tick.desc;
      desc.facing = facing;
      desc.blendMode = 0;
      desc.layer = 1;
      const double places[4][2] = {{ox, oy - 15}, {ox, oy + 15}, {ox + 15, oy}, {ox - 15, oy}};
      for (int k = 0; k < 4; ++k) {
        desc.action = static_cast<uint16_t>(414 + k);
        desc.x = places[k][0];
        desc.y = places[k][1];
        ObjectSpawn(desc);
      }
    }
  }
  SubObject& self = objects[index];
  if (ObjectAdvance(self, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (self.y > 100) ObjectRemove(static_cast<int16_t>(index));
}

void CharacterVut::Fragment(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) {
    const FragmentStart& start = kFragments[o.action - 414];
    o.vy = 0.1 * Random(0, 10) + start.vy;
    o.vx = 0.1 * Random(0, 10) + start.vx;
  }
  o.vy += 0.04;
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (o.y > 100) ObjectRemove(static_cast<int16_t>(index));
}

// 418, 424, 425: the aerial shots, speeding up as they go; 424 and 425
// leave trails, 425 also sparks and, low enough, ground dust.
void CharacterVut::AerialShotObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  const uint16_t id = o.action;
  if (objectVarA[index] == 0) {
    o.hitsLeft = 7;
    o.vx = 1.0;
    objectVarA[index] = 1;
  }
  double speedUp = 0.02;
  if (id != 418) {
    ObjectDesc& desc = *tick.desc;
    const double ox = std::trunc(o.x);
    const double oy = std::trunc(o.y);
    if (id == 425) {
      const int32_t sparkX = Random(0, 80);
      const int32_t sparkY = Random(0, 80);
      desc.mirrored = 0;
      EffectPut(tick, kEffectSpark, ox - sparkX + 40, oy - sparkY + 40, 2, 1, kRequestNone);
    }
    int32_t& untilTrail = objectVarB[index];
    if (untilTrail < 0) {
      ObjectPut(tick, kTrail, ox + 40 * o.facing, oy, facing, 2, 1);
      untilTrail = id == 424 ? 18 : 6;
      if (id == 425) {
        int32_t& untilDust = objectVarC[index];
        if (o.y > -80 && untilDust < 0) {
          desc.mirrored = o.facing == -1 ? 1 : 0;
          EffectPut(tick, sfx::kDashDust, ox, 0, 0, 1, kRequestNone);
          untilDust = 3;
        }
        --untilDust;
      }
    }
    --untilTrail;
    speedUp = id == 424 ? 0.03 : 0.04;
  }
  SubObject& self = objects[index];
  self.vx += speedUp;
  ++self.frameTimer;
  if (self.frameTimer >= tick.duration) {
    self.frameTimer = 0;
    ++self.frame;
    if (AerialShotClears(self.frame)) self.hitResult = 0;
    if (self.frame >= tick.frameCount) self.frame = LoopFrame(id == 418 ? 0 : 1, tick.frameCount);
  }
  if (OutsideShotArea(self) || self.y > 0) ObjectRemove(static_cast<int16_t>(index));
}

// 426: one throw of the triple volley, up and forward out of the view.
void CharacterVut::VolleyObject(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) {
    o.hitsLeft = 1;
    o.vx = 6.0;
    o.vy = -4.5;
  }
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (o.y < -640) ObjectRemove(static_cast<int16_t>(index));
}

// 422: a marker of the eruption. Only one placed exactly on the ground
// drops its three columns.
void CharacterVut::ColumnMarker(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 3 && o.y == 0) {
    struct Drop {
      uint16_t at;
      int dx;
      int y;
    };
    static constexpr Drop kDrops[3] = {{30, -15, -556}, {39, 6, -564}, {48, -36, -560}};
    for (const Drop& drop : kDrops) {
      if (o.frameTimer != drop.at) continue;
      tick.desc->protect = 1;
      ObjectPut(tick, kColumnSegment, std::trunc(o.x) + drop.dx * o.facing, drop.y, facing, 2, 1);
      voiceRequest = kVoiceColumn;
    }
  }
  PlayOnce(index, tick);
}

// The hold's strikes and ground marks finish on the owner's cue; the
// strikes then put the opponent back into its held pose.
void CharacterVut::HoldStrike(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool strike = o.action != 441;
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (actionRealB != 1.0) return;
  ObjectRemove(static_cast<int16_t>(index));
  if (!strike) return;
  CharacterBase& opponent = Opponent();
  opponent.SequenceRestart();
  opponent.action = kHeldDown;
}

// 432 turns into the rising 433 when the final blow is due.
void CharacterVut::RisingStrike(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.action == kStrikeRising) {
    Rising(index, tick);
    return;
  }
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (actionRealA == 1.0) {
    // It keeps its frame.
    o.frameTimer = 0;
    o.action = kStrikeRising;
  }
}

// 439: the last strike. Instead of ending it calls the final blow and rises
// away as 440.
void CharacterVut::FinalStrike(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frame == 1 && o.frameTimer == 0) voiceRequest = kVoiceFinalWindUp;
  if (!ObjectAdvance(o, tick)) return;
  ObjectPut(tick, kFinalStrikeGround, std::trunc(Opponent().x), 0, facing, 2, 1);
  SubObject& self = objects[index];
  self.action = kFinalStrikeRising;
  self.frame = 0;
  self.frameTimer = 0;
  self.vy = -15.0;
  actionRealA = 1.0;
  voiceRequest = kVoiceFinalStrike;
}

// 433, 440, 443: they rise out of the view.
void CharacterVut::Rising(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (o.action == kStrikeRising && ObjectStarts(o)) {
    o.vx = 0;
    o.vy = -15.0;
  }
  if (ObjectAdvance(o, tick)) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (o.y < -640) ObjectRemove(static_cast<int16_t>(index));
}

// 442: the beam lives while the beam finisher shows frame 5 or earlier.
void CharacterVut::Beam(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ObjectStarts(o)) o.hitsLeft = 2;
  if (action != kActionBeamFinisher || frame > 5) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = 0;
}

// 445: the EX rising attack's aura follows vut while the move lasts.
void CharacterVut::Aura(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.x = x;
  o.y = y - 50;
  if (action != kActionRisingEx) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = LoopFrame(7, tick.frameCount);
}

void CharacterVut::SlamPiece(int index, const Tick& tick, double startVx, double startVy) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    o.vx = startVx;
    o.vy = startVy;
  }
  o.vy += 0.05;
  if (o.y > 100) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(o, tick)) o.frame = static_cast<uint16_t>(tick.frameCount > 0 ? tick.frameCount - 1 : 0);
}

// 453: the eruption puts down three markers, one a frame; only the middle
// one, exactly on the ground, starts columns.
void CharacterVut::EruptionObject(int index, Tick& tick) {
  SubObject& o = objects[index];
  if (o.frameTimer == 0 && o.frame <= 2) {
    static constexpr int kDx[3] = {0, 27, 9};
    static constexpr int kY[3] = {-3, 0, 4};
    tick.desc->protect = 1;
    ObjectPut(tick, kColumnMarker, std::trunc(o.x) + kDx[o.frame] * facing, kY[o.frame], facing, 0, 0);
  }
  PlayOnce(index, tick);
}

// 454: the hold's mark, lit while the hold strikes.
void CharacterVut::HoldMark(int index, const Tick& tick) {
  SubObject& o = objects[index];
  o.frame = frame == 4 ? 1 : 0;
  if (ObjectAdvance(o, tick)) o.frame = 0;
  if (action != kActionThrowHold || frame > 4) ObjectRemove(static_cast<int16_t>(index));
}
