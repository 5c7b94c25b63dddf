// Lunket's sub-objects 400..436: the shots of the level-2 specials, the
// auras that ride the flights, the trap and what it sows, the charge
// supers' orb and shots, the air supers' diving shots, the sparks and the
// secret super's pieces. Damage and boxes come from the pattern data.
#include <cmath>
#include <span>

#include "characters/lunket/character_lunket.h"

namespace {

// Off the stage for the shots.
bool Outside(double x) { return x > 700 || x < -60; }

// The shots of the level-2 specials fade from this frame on.
constexpr uint16_t kShotFade = 49;

// The riding auras fade from this frame on.
constexpr uint16_t kAuraFade = 26;

// A flight aura: the owner's actions it rides (the branch, from its frame
// 6 on), and, for the super auras, where their sparks fly from.
struct AuraRow {
  uint16_t id;
  uint16_t ownerFirst;
  uint16_t ownerLast;
  uint16_t branch;
  bool sparks;
  int dx;
  int dy;
};
constexpr AuraRow kAuras[] = {
    {403, 258, 258, 262, false, 0, 0},   {404, 256, 257, 263, false, 0, 0}, {405, 259, 259, 264, false, 0, 0},
    {406, 260, 260, 265, false, 0, 0},   {407, 261, 261, 266, false, 0, 0}, {412, 0, 0, 306, true, 30, -80},
    {413, 0, 0, 308, true, 35, -20},     {414, 303, 305, 307, true, 7, -50}, {415, 0, 0, 309, true, 20, 25},
    {416, 0, 0, 310, true, -30, 20},
};
constexpr uint16_t kBranchRideFrom = 6;
constexpr int32_t kSparkEvery = 12;

// The air supers' shots: their angle down and forward, the hits and the
// rounds of their burst on the ground.
struct AirShotRow {
  uint16_t id;
  double angle;
  int16_t burstHits;
  int32_t burstRepeats;
};
constexpr AirShotRow kAirShots[] = {
    {422, 0.8726644444444445, 2, 20}, {424, 0.785398, 3, 30},           {433, 0.8726644444444445, 3, 30},
    {423, 0.959930888888889, 3, 30},  {428, 0.6981315555555556, 4, 40}, {427, 0.785398, 4, 40},
    {434, 0.8726644444444445, 4, 40}, {426, 0.959930888888889, 4, 40},  {425, 1.0471973333333335, 4, 40},
};
constexpr double kAirShotSpeed = 2.5;
constexpr uint16_t kAirShotLanded = 29;
constexpr uint16_t kAirShotSpent = 45;

bool ChargeSuperRuns(uint16_t action) { return action >= 312 && action <= 314; }

}  // namespace

bool CharacterLunket::Clock(SubObject& o, const Tick& tick, bool clears) {
  ++o.frameTimer;
  if (o.frameTimer < tick.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  if (clears) o.hitResult = kHitNone;
  return true;
}

bool CharacterLunket::ObjectBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  switch (id) {
    case kShotSlow:
    case kShotMulti:
    case kShotHeavy: ShotObject(index, tick); return true;
    case kTrap: Trap(index, tick); return true;
    case kTrapPiece:
      if (objects[index].frame == 0 && objects[index].frameTimer == 0) objects[index].hitsLeft = 1;
      PlayOut(index, tick, true);
      return true;
    case kSpark:
    case kSparkBig: PlayOut(index, tick, true); return true;
    case kOrb: Orb(index, tick); return true;
    case 418:
    case 419:
    case 420:
    case 430:
    case 431:
    case 432:
      if (objectVarA[index] == 0) {
        objects[index].hitsLeft = 1;
        objectVarA[index] = 1;
      }
      PlayOut(index, tick, false);
      return true;
    case kChargeGlow: ChargeGlow(index, tick); return true;
    case kChargeFull:
    case kSecretGlow: PlayOut(index, tick, true); return true;
    case kSecretPiece: SecretPiece(index, tick); return true;
    default: break;
  }
  for (const AuraRow& row : kAuras) {
    if (row.id == id) {
      FlightAura(index, tick);
      return true;
    }
  }
  for (const AirShotRow& row : kAirShots) {
    if (row.id == id) {
      AirShot(index, tick);
      return true;
    }
  }
  return false;
}

void CharacterLunket::PlayOut(int index, const Tick& tick, bool clears) {
  SubObject& o = objects[index];
  Clock(o, tick, clears);
  if (o.frame >= tick.frameCount) Remove(index);
}

void CharacterLunket::ShotObject(int index, const Tick& tick) {
  switch (objects[index].action) {
    case kShotSlow: ShotSlow(index, tick); return;
    case kShotMulti: ShotMulti(index, tick); return;
    default: ShotHeavy(index, tick); return;
  }
}

// Five rounds of frames 29 to 48, then the fade; any contact fades it at
// once and frees the shots again.
void CharacterLunket::ShotSlow(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    o.hitsLeft = 1;
    o.vx = 2.5;
    objectVarA[index] = 1;
  }
  if (o.hitResult > 0 && o.frame < kShotFade) {
    o.frame = kShotFade;
    o.frameTimer = 0;
    shotObjectOut = 0;
    return;
  }
  if (o.frame > kShotFade) o.vx = std::max(0.3, o.vx - 0.06);
  if (Outside(o.x)) {
    Remove(index);
    shotObjectOut = 0;
    return;
  }
  if (Clock(o, tick, true) && o.frame == kShotFade) {
    if (objectVarA[index] < 5) {
      o.frame = 29;
      ++objectVarA[index];
    } else {
      shotObjectOut = 0;
    }
  }
  if (o.frame >= tick.frameCount) ShotEnd(index);
}

// Three hits, a new one after each 30 ticks of contact; seven rounds of
// frames 29 to 48.
void CharacterLunket::ShotMulti(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    o.hitsLeft = 3;
    o.vx = 1.2;
    objectVarA[index] = 1;
  }
  if (o.frame > kShotFade) o.vx = std::max(0.3, o.vx - 0.02);
  if (o.frame < kShotFade && o.hitResult > 0) {
    ++objectVarB[index];
    if (o.hitsLeft == 0) {
      o.frame = kShotFade;
      shotObjectOut = 0;
    }
  }
  if (Outside(o.x)) {
    Remove(index);
    shotObjectOut = 0;
    return;
  }
  if (Clock(o, tick, false)) {
    if (objectVarB[index] > 30) {
      o.hitResult = kHitNone;
      objectVarB[index] = 0;
    }
    if (o.frame == kShotFade) {
      if (objectVarA[index] < 7) {
        o.frame = 29;
        ++objectVarA[index];
      } else {
        shotObjectOut = 0;
      }
    }
  }
  if (o.frame >= tick.frameCount) ShotEnd(index);
}

// A shot whose sequence ends before its fading frames has never let the
// specials go: it does so as it goes, or they would stay shut for the rest
// of the fight. One that reached them let go there already (another shot
// may be out by now).
void CharacterLunket::ShotEnd(int index) {
  if (objects[index].frame < kShotFade) shotObjectOut = 0;
  Remove(index);
}

// Slow to start and ever faster, it strikes again after each 15 ticks of
// contact and ends only off the stage.
void CharacterLunket::ShotHeavy(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (objectVarA[index] == 0) {
    o.hitsLeft = 99;
    o.vx = 0;
    objectVarA[index] = 1;
  }
  o.vx += 0.0025;
  if (o.hitResult > 0) ++objectVarB[index];
  if (Outside(o.x)) {
    Remove(index);
    shotObjectOut = 0;
    return;
  }
  if (Clock(o, tick, false) && objectVarB[index] > 15) {
    o.hitResult = kHitNone;
    objectVarB[index] = 0;
  }
  if (o.frame >= tick.frameCount) o.frame = 0;
}

// Rides its owner while the owner flies the moves it belongs to; the
// super auras throw sparks as they go. Once the owner is out of them the
// aura fades.
void CharacterLunket::FlightAura(int index, Tick& tick) {
  SubObject& o = objects[index];
  const AuraRow* row = nullptr;
  for (const AuraRow& r : kAuras) {
    if (r.id == o.action) row = &r;
  }
  if (row == nullptr) return;
  const bool rides = (row->ownerFirst != 0 && action >= row->ownerFirst && action <= row->ownerLast) ||
                     (action == row->branch && frame >= kBranchRideFrom);
  // The fade takes over the ticks the frame has run.
  if (!rides && o.frame < kAuraFade) {
    o.frame = kAuraFade;
    return;
  }
  if (rides && o.frame < kAuraFade) {
    o.x = x;
    o.y = y;
    if (row->sparks && --objectVarA[index] <= 0) {
      const int32_t across = Random(0, 50) + row->dx;
      const int32_t up = Random(0, 50);
      ObjectDesc& desc = *tick.desc;
      desc.action = kSparkBig;
      desc.x = std::trunc(x) + across * facing;
      desc.y = std::trunc(y) - up + row->dy;
      desc.facing = facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      objectVarA[index] = kSparkEvery;
    }
  }
  Clock(o, tick, true);
  if (o.frame >= tick.frameCount) Remove(index);
}

// Strikes on its first frame and again at 18, then sows pieces every 15
// ticks until it ends; it frees the trap special again as it goes.
void CharacterLunket::Trap(int index, Tick& tick) {
  SubObject& o = objects[index];
  if ((o.frame == 0 || o.frame == 18) && o.frameTimer == 0) o.hitsLeft = 1;
  if (o.frame >= 19 && --objectVarA[index] <= 0) {
    const int32_t across = 50 - Random(0, 100);
    const int32_t down = 50 - Random(0, 100);
    ObjectDesc& desc = *tick.desc;
    desc.action = kTrapPiece;
    desc.x = std::trunc(o.x) + across;
    desc.y = std::trunc(o.y) + down;
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
    objectVarA[index] = 15;
  }
  if (Clock(o, tick, true) && o.frame == 16) voiceRequest = 4;
  if (o.frame >= tick.frameCount) {
    Remove(index);
    placedObjectOut = 0;
  }
}

// The charge supers' orb: above the owner while it charges, thrown forward
// with the shots, and round again from 11 for each of the first four.
void CharacterLunket::Orb(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (!ChargeSuperRuns(action) && o.frame < kAuraFade) {
    o.frame = kAuraFade;
    o.hitsLeft = 0;
    return;
  }
  if (objectVarA[index] == 0) {
    o.hitsLeft = 1;
    objectVarA[index] = 1;
  }
  if (o.frame < kAuraFade) {
    const double ox = std::trunc(x);
    const double oy = std::trunc(y);
    if (frame < 10) {
      o.x = ox + 15 * facing;
      o.y = oy - 148;
    } else if (frame == 11) {
      o.x = ox + 16 * facing;
      o.y = oy - 147;
      o.hitsLeft = 0;
    } else if (frame == 12) {
      o.x = ox + 104 * facing;
      o.y = oy - 54;
    } else if (frame >= 13 && frame <= 17) {
      o.x = ox + 104 * facing;
      o.y = oy - 53;
    }
  }
  if (Clock(o, tick, false) && o.frame == kAuraFade && actionVarB < 4) {
    o.frame = 11;
    o.hitResult = kHitNone;
    voiceRequest = 7;
  }
  if (o.frame >= tick.frameCount) Remove(index);
}

void CharacterLunket::ChargeGlow(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (ChargeSuperRuns(action)) {
    o.x = std::trunc(x) + 15 * facing;
    o.y = std::trunc(y) - 148;
  }
  PlayOut(index, tick, true);
}

// Flies down and forward, repeating 19 to 28; on the ground it bursts for
// its rounds of 35 to 44 with the hits it has, or ends at once without any.
void CharacterLunket::AirShot(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const AirShotRow* row = nullptr;
  for (const AirShotRow& r : kAirShots) {
    if (r.id == o.action) row = &r;
  }
  if (row == nullptr) return;
  if (objectVarA[index] == 0) {
    o.hitsLeft = 1;
    o.vx = std::cos(row->angle) * kAirShotSpeed;
    o.vy = std::sin(row->angle) * kAirShotSpeed;
    objectVarA[index] = 1;
  }
  if (o.frame < kAirShotLanded && o.y + o.vy > 0) {
    o.vx = 0;
    o.vy = 0;
    o.y = 0;
    o.frameTimer = 0;
    o.frame = kAirShotLanded;
    o.hitsLeft = row->burstHits;
  }
  if (o.frame < kAirShotSpent && o.y == 0 && o.hitsLeft == 0) {
    o.frame = kAirShotSpent;
    return;
  }
  const bool flying = o.y < 0;
  if (Clock(o, tick, false)) {
    if (flying) o.hitResult = kHitNone;
    if (o.frame == kAirShotLanded) o.frame = 19;
    if (o.frame == kAirShotSpent && objectVarB[index] < row->burstRepeats) {
      o.frame = 35;
      ++objectVarB[index];
      o.hitResult = kHitNone;
    }
  }
  if (o.frame >= tick.frameCount) Remove(index);
}

void CharacterLunket::SecretPiece(int index, const Tick& tick) {
  SubObject& o = objects[index];
  if (action == kSecretSuper) {
    o.x = std::trunc(x) + 5 * facing;
    o.y = std::trunc(y) - 45;
  }
  if (objectVarA[index] == 0) {
    o.hitsLeft = 1;
    objectVarA[index] = 1;
  }
  PlayOut(index, tick, false);
}
