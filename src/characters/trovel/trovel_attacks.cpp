// The companion's attacks, each started by the mapping when trovel's pose
// reaches its frame: hops, leaps, rising spins, super jumps, stunning
// strikes, the volleys' barrage and the secret super's rain. While one
// runs the companion is busy; struck, or beaten in a clash, it is knocked
// away; at its end it waits beside trovel again.
#include <algorithm>
#include <cmath>

#include "characters/trovel/character_trovel.h"
#include "context/game_context.h"

using namespace trovel;

namespace {

// The hops take off at frame 9, loop 10 and 11 in the air and land on 12.
struct HopRow {
  double vx;
  double vy;
  int16_t hits;
};
constexpr HopRow kHops[3] = {{0.9, -1.1, 1}, {1.5, -1.4, 1}, {2.0, -1.4, 5}};
constexpr double kHopAy = 0.025;

// The leaps rise at frame 9, hold 14 until they land on 15, hop back at 18
// and hold 22 until they land on 23.
struct LeapRow {
  double vx;
  double vy;
  double ay;
  double backVx;
  double backVy;
  double backAy;
};
constexpr LeapRow kLeaps[3] = {
    {0.2, -2.5, 0.035, -0.8, -1.0, 0.035},
    {0.5, -2.5, 0.035, -0.8, -1.0, 0.035},
    {1.3, -3.5, 0.045, -1.0, -1.0, 0.035},
};

// The spins rise at frame 11 (once), loop 11..14 in the air, falling no
// faster than their limit, and land on 15.
struct SpinRow {
  double vy;
  int16_t hits;
  double fallLimit;
};
constexpr SpinRow kSpins[3] = {{-1.8, 4, 0.3}, {-2.8, 6, 0.3}, {-1.8, 12, 0.15}};
constexpr double kSpinAy = 0.055;
constexpr double kSpinDrift = 0.5;

// The super jumps: the camera looks up while the frame is below its limit;
// frame 15 rises (shown 1 + repeats times), the fall from 17 loops back
// until the landing.
struct JumpRow {
  uint16_t ground;  // the supers that start it
  uint16_t air;
  uint16_t cameraBelow;
  double riseVy;
  int32_t repeats;
  uint16_t landing;
  uint16_t loopFrame;
  uint16_t loopTarget;
  bool backdrop;
};
constexpr JumpRow kJumps[3] = {
    {300, 306, 16, -2.2, 2, 20, 20, 18, false},
    {301, 307, 20, -2.6, 3, 23, 23, 21, false},
    {302, 308, 23, -2.6, 4, 26, 26, 24, true},
};

// How long a strike's hit stops both the opponent and the companion, and
// how often the charged ones dash again.
struct StrikeRow {
  int16_t stun;
  int16_t chargedStun;
  int32_t dashRepeats;
  bool cameraUp;
  bool backdrop;
};
constexpr StrikeRow kStrikes[3] = {
    {45, 90, 2, false, false},
    {75, 150, 4, true, false},
    {100, 200, 6, true, true},
};
constexpr uint16_t kStrikeCameraBelow = 16;
constexpr double kDashSpeed = 2.2;
constexpr double kDashBraking = 0.1;
constexpr double kStrikeReach = 50;

constexpr uint16_t kEffectStrike = 31;
constexpr uint8_t kVoiceRain = 2;

int Level(uint16_t id, uint16_t first) { return std::clamp(id - first, 0, 2); }

int StrikeLevel(uint16_t id) {
  switch (id) {
    case kCompanionStrike2:
    case kCompanionChargedStrike2: return 1;
    case kCompanionStrike3:
    case kCompanionChargedStrike3: return 2;
    default: return 0;
  }
}

}  // namespace

bool CharacterTrovel::AttackBody(int index, Tick& tick) {
  const uint16_t id = objects[index].action;
  if ((id >= kCompanionHopA && id <= kCompanionHopEx) ||
      (id >= kCompanionChargedHopA && id <= kCompanionChargedHopEx)) {
    Hop(index, tick);
  } else if (id >= kCompanionLeapA && id <= kCompanionLeapEx) {
    Leap(index, tick);
  } else if ((id >= kCompanionSpinA && id <= kCompanionSpinEx) ||
             (id >= kCompanionChargedSpinA && id <= kCompanionChargedSpinEx)) {
    RisingSpin(index, tick);
  } else if ((id >= kCompanionJump1 && id <= kCompanionJump3) ||
             (id >= kCompanionChargedJump1 && id <= kCompanionChargedJump3)) {
    SuperJump(index, tick);
  } else if (id == kCompanionStrike1 || id == kCompanionStrike2 || id == kCompanionStrike3) {
    StunStrike(index, tick);
  } else if (id == kCompanionChargedStrike1 || id == kCompanionChargedStrike2 || id == kCompanionChargedStrike3) {
    ChargedStrike(index, tick);
  } else if (id == kCompanionBarrage) {
    Barrage(index, tick);
  } else if (id == kCompanionRain) {
    Rain(index, tick);
  } else {
    return false;
  }
  return true;
}

bool CharacterTrovel::Struck(SubObject& o) {
  if (o.hitResult != kHitClashDestroyed && o.hitResult != kHitStruckObject) return false;
  Begin(o, kCompanionKnocked);
  return true;
}

void CharacterTrovel::StrikeFlash(const SubObject& o, Tick& tick) {
  ObjectDesc& desc = *tick.desc;
  desc.action = kEffectStrike;
  desc.x = std::trunc(o.x);
  desc.y = std::trunc(o.y);
  desc.facing = o.facing;
  desc.mirrored = o.facing == 1 ? 1 : 0;
  desc.blendMode = 0;
  desc.layer = 1;
  gameContext->EffectSpawn(desc);
}

void CharacterTrovel::Hop(int index, const Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  const bool charged = o.action >= kCompanionChargedHopA;
  const HopRow& row = kHops[Level(o.action, charged ? kCompanionChargedHopA : kCompanionHopA)];
  if (FrameStartsOf(o, 9)) {
    o.vx = row.vx;
    o.vy = row.vy;
    o.ay = kHopAy;
    o.hitsLeft = row.hits;
  }
  if (o.y < 0 && o.frame < 12) {
    o.vy += o.ay;
    if (o.y + o.vy > 0) {
      Touchdown(o, 12);
      return;
    }
  }
  // Having touched anything, the plain hop bounces off; the charged one
  // flies on.
  if (!charged && o.hitResult > 0) {
    Begin(o, kCompanionBounce);
    return;
  }
  StageBounds(o);
  if (StepRound(o, tick, 12, 10)) Done(o);
}

void CharacterTrovel::Leap(int index, const Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  const CharacterBase& opponent = Opponent();
  const LeapRow& row = kLeaps[Level(o.action, kCompanionLeapA)];
  const bool ex = o.action == kCompanionLeapEx;
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
    o.hitsLeft = 0;
  }
  if (FrameStartsOf(o, 9)) {
    o.vx = row.vx;
    o.vy = row.vy;
    o.ay = row.ay;
  }
  // Its first airborne frame catches only an opponent in the air.
  if (o.frame == 9) o.hitsLeft = opponent.y < 0 ? 1 : 0;
  if (FrameStartsOf(o, 10)) o.hitsLeft = 1;
  // The EX leap brakes above the opponent.
  if (ex && o.y < 0 && o.vx > 0 && std::fabs(o.x - opponent.x) < 50 && o.frame < 17) {
    o.vx = std::max(0.0, o.vx - 0.02);
  }
  if (o.y < 0 && o.frame < 15) {
    o.vy += o.ay;
    if (o.y + o.vy > 0) {
      Touchdown(o, 15);
      if (ex) o.hitResult = kHitNone;
    }
  }
  if (FrameStartsOf(o, 18)) {
    o.vx = row.backVx;
    o.vy = row.backVy;
    o.ay = row.backAy;
    o.hitsLeft = 1;
  }
  if (o.y < 0 && o.frame >= 19 && o.frame <= 22) {
    o.vy += o.ay;
    if (o.y + o.vy > 0) Touchdown(o, 23);
  }
  StageBounds(o);
  // Each flight holds its last airborne frame until it lands.
  if (StepRound(o, tick, o.frame < 15 ? 15 : 23, o.frame < 15 ? 14 : 22)) Done(o);
}

void CharacterTrovel::RisingSpin(int index, const Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  const bool charged = o.action >= kCompanionChargedSpinA;
  const SpinRow& row = kSpins[Level(o.action, charged ? kCompanionChargedSpinA : kCompanionSpinA)];
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
  }
  if (FrameStartsOf(o, 9)) objectVarA[index] = objectVarB[index] = 0;
  // The charged spins drift back toward trovel while up.
  if (charged && o.y < 0) o.vx = o.facing * (o.x >= x ? -kSpinDrift : kSpinDrift);
  if (FrameStartsOf(o, 11) && objectVarA[index] == 0) {
    o.vx = 0;
    o.vy = row.vy;
    o.hitsLeft = row.hits;
    o.ay = kSpinAy;
    ++objectVarA[index];
  }
  if (o.y < 0 && o.frame < 15) {
    o.vy += o.ay;
    if (o.vy > row.fallLimit) o.vy = row.fallLimit;
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vy = 0;
      o.frameTimer = 0;
      o.frame = 15;
      if (charged) o.vx = 0;
      return;
    }
  }
  StageBounds(o);
  if (StepRound(o, tick, 15, 11)) Done(o);
}

void CharacterTrovel::SuperJump(int index, const Tick& tick) {
  SubObject& o = objects[index];
  const bool charged = o.action >= kCompanionChargedJump1;
  const JumpRow& row = kJumps[Level(o.action, charged ? kCompanionChargedJump1 : kCompanionJump1)];
  if (o.frame < row.cameraBelow) {
    Opponent().CameraBiasY(50, 30);
    if (row.backdrop) gameContext->BackdropTimerSet(kBackdropFrames);
  }
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
    o.movesInFreeze = 1;
  }
  // Through trovel's own freeze only while trovel still performs the
  // super that started it.
  if (action != row.ground && action != row.air) o.movesInFreeze = 0;
  if (o.y < 0 && o.frame >= 17) {
    o.vy += 0.035;
    if (o.y + o.vy > 0) {
      Touchdown(o, row.landing);
      return;
    }
  }
  StageBounds(o);
  const uint16_t before = o.frame;
  const bool ended = Step(o, tick);
  if (o.frame != before) {
    if (o.frame == 10) {
      // Frames 10 to 13 are never shown: it strikes from 14 on.
      o.hitsLeft = 99;
      objectVarA[index] = objectVarB[index] = 0;
      o.frame = 14;
      return;
    }
    if (o.frame == 15) {
      o.vx = 0.5;
      o.vy = row.riseVy;
    }
    if (o.frame == 16 && objectVarA[index] < row.repeats) {
      ++objectVarA[index];
      o.frame = 15;
    }
    if (o.frame == row.loopFrame) o.frame = row.loopTarget;
  }
  if (ended && o.frame >= tick.frameCount) Done(o);
}

void CharacterTrovel::StunStrike(int index, Tick& tick) {
  SubObject& o = objects[index];
  const StrikeRow& row = kStrikes[StrikeLevel(o.action)];
  if (row.cameraUp && o.frame < kStrikeCameraBelow) Opponent().CameraBiasY(50, 30);
  if (row.backdrop) gameContext->BackdropTimerSet(kBackdropFrames);
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
    objectVarA[index] = 0;
  }
  if (FrameStartsOf(o, 4)) {
    StrikeFlash(o, tick);
    o.hitsLeft = 1;
  }
  // A clean hit on frame 5 stops the opponent and the companion alike.
  if (o.frame == 5 && o.hitResult == kHitHit && objectVarA[index] == 0) {
    Opponent().hitStop = row.stun;
    o.hitStop = row.stun;
    objectVarA[index] = 1;
  }
  StageBounds(o);
  if (Step(o, tick)) Done(o);
}

void CharacterTrovel::ChargedStrike(int index, Tick& tick) {
  SubObject& o = objects[index];
  const StrikeRow& row = kStrikes[StrikeLevel(o.action)];
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  // It dashes at the opponent on frames 2 to 5 and strikes as soon as it
  // is near.
  if (o.frame >= 2 && o.frame <= 5) {
    if (std::fabs(o.x - Opponent().x) < kStrikeReach) {
      o.frameTimer = 0;
      o.frame = 6;
    }
    o.vx = kDashSpeed;
  } else if (o.frame > 5) {
    o.vx -= kDashBraking;
  }
  if (o.vx < 0) o.vx = 0;
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
    objectVarA[index] = 0;
  }
  if (FrameStartsOf(o, 10)) {
    StrikeFlash(o, tick);
    o.hitsLeft = 1;
  }
  if (o.frame == 11 && o.hitResult == kHitHit && objectVarA[index] == 0) {
    Opponent().hitStop = row.chargedStun;
    o.hitStop = row.chargedStun;
    objectVarA[index] = 1;
  }
  StageBounds(o);
  const uint16_t before = o.frame;
  bool ended = Step(o, tick);
  if (before == 5 && o.frame == 6 && objectVarB[index] < row.dashRepeats) {
    ++objectVarB[index];
    o.frame = 2;
    ended = false;
  }
  if (ended) {
    Done(o);
    objectVarA[index] = objectVarB[index] = 0;
  }
}

// The volleys' barrage: shots through frames 4 to 7, played 6, 9 or 12
// times by the volley trovel performs. The count between shots goes on
// from whatever the last barrage or rain left.
void CharacterTrovel::Barrage(int index, Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
    o.movesInFreeze = 1;
  }
  if (action != kVolley1 && action != kVolley2 && action != kVolley3) o.movesInFreeze = 0;
  StageBounds(o);
  if (o.frame >= 4 && o.frame <= 7) {
    --objectVarC[index];
    if (objectVarC[index] <= 0) {
      ObjectDesc& desc = *tick.desc;
      desc.action = kObjectBarrageShot;
      desc.x = std::trunc(o.x) + 23 * o.facing;
      desc.y = std::trunc(o.y) - 33;
      desc.facing = o.facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      objectVarC[index] = 21;
    }
  }
  const int k = action == kVolley2 ? 1 : action == kVolley3 ? 2 : 0;
  PassesStep(index, tick, 8, 4, 5 + 3 * k);
}

// The secret super's rain: objects fall from high above, spread over 480
// pixels centred 120 behind trovel, one every 18 ticks through frames 10
// to 21, with frames 16 to 21 played 18 times.
void CharacterTrovel::Rain(int index, Tick& tick) {
  SubObject& o = objects[index];
  companionMode = kCompanionBusy;
  if (Struck(o)) return;
  if (FrameStartsOf(o, 0)) {
    o.vx = 0;
    o.vy = 0;
    o.movesInFreeze = 1;
    voiceRequest = kVoiceRain;
  }
  if (action != kSecretSuper) o.movesInFreeze = 0;
  StageBounds(o);
  if (o.frame >= 10 && o.frame <= 21) {
    --objectVarC[index];
    if (objectVarC[index] <= 0) {
      const int32_t spread = Random(0, 480);
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.action = kObjectRainDrop;
      // Spread around trovel's whole pixel, like every spawn of its moves.
      desc.x = std::trunc(x) - spread + 240 - 120 * o.facing;
      desc.y = -480;
      desc.facing = o.facing;
      desc.blendMode = 2;
      desc.layer = 1;
      ObjectSpawn(desc);
      objectVarC[index] = 18;
    }
  }
  PassesStep(index, tick, 22, 16, 17);
}

void CharacterTrovel::PassesStep(int index, const Tick& tick, uint16_t past, uint16_t back, int32_t passes) {
  SubObject& o = objects[index];
  const uint16_t before = o.frame;
  bool ended = Step(o, tick);
  if (before + 1 == past && o.frame == past && objectVarB[index] < passes) {
    ++objectVarB[index];
    o.frame = back;
    ended = false;
  }
  if (ended) {
    Done(o);
    objectVarB[index] = 0;
    o.movesInFreeze = 0;
  }
}
