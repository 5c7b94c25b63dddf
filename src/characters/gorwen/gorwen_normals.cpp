// Gorwen's normals, its throws and its dash attacks out of the run.
//
// The ground normals that strike on one frame are rows of the shared
// runner: they slide on with whatever is left of the run's momentum, and
// the light ones jump out once they have connected. The others have bodies
// of their own: the far B's flash, the stand C repeated by C, the crouching
// C's lunge, the forward B's hop, the air normals, the two throws and the
// dash attacks.
#include <algorithm>

#include "characters/gorwen/character_gorwen.h"

namespace {

constexpr double kRunBraking = 0.03;

constexpr uint16_t kActionFarB = 202;
constexpr uint16_t kActionStandingC = 203;
constexpr uint16_t kActionCrouchingC = 206;
constexpr uint16_t kActionAirA = 207;
constexpr uint16_t kActionAirB = 208;
constexpr uint16_t kActionAirC = 209;
constexpr uint16_t kActionForwardB = 210;
constexpr uint16_t kActionThrow = 220;
constexpr uint16_t kActionThrowFollowUp = 221;
constexpr uint16_t kActionAirThrow = 248;
constexpr uint16_t kActionAirThrowHold = 249;
constexpr uint16_t kActionDashLeap = 232;
constexpr uint16_t kActionDashSweep = 235;

// Held poses of the opponent: in the ground throw, and in the air throw
// before and after it is turned over.
constexpr uint16_t kHeldThrown = 107;
constexpr uint16_t kHeldCarried = 110;
constexpr uint16_t kHeldTurned = 121;

constexpr uint16_t kObjectStandCFlash = 400;
constexpr uint16_t kObjectFarBFlash = 413;

constexpr NormalRow kNormals[] = {
    {.id = 200,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 2,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 2,
     .runSlideDecay = kRunBraking},
    {.id = 201,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 15,
     .sound = sfx::kSwing,
     .clearBelow = 2,
     .runSlideDecay = kRunBraking},
    {.id = 204,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 1,
     .power = 5,
     .sound = sfx::kLightSwing,
     .clearBelow = 2,
     .end = NormalEnd::StandOrCrouch,
     .runSlideDecay = kRunBraking},
    {.id = 205,
     .footing = Footing::RunSlide,
     .jumpOut = JumpOut::Contact,
     .strikeFrame = 2,
     .power = 13,
     .sound = sfx::kSwing,
     .clearBelow = 2,
     .end = NormalEnd::StandOrCrouch,
     .runSlideDecay = kRunBraking},
};

// The dash attacks that keep the run's momentum and wear it off: the
// button's strike, and where they end.
struct DashAttackRow {
  uint16_t id;
  uint16_t strikeFrame;
  int16_t power;
  uint8_t sound;
  uint16_t end;
};
constexpr DashAttackRow kDashAttacks[] = {
    {230, 1, 5, sfx::kLightSwing, kActionStand},
    {231, 2, 10, sfx::kSwing, kActionStand},
    {233, 1, 5, sfx::kLightSwing, kActionCrouch},
    {234, 2, 10, sfx::kSwing, kActionCrouch},
};

const DashAttackRow* DashAttackFind(uint16_t id) {
  for (const DashAttackRow& row : kDashAttacks)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

bool CharacterGorwen::NormalBody(Tick& tick) {
  if (const NormalRow* row = NormalFind(kNormals, action)) {
    NormalRun(tick, *row);
    return true;
  }
  if (DashAttackFind(action) != nullptr) {
    DashAttack(tick);
    return true;
  }
  switch (action) {
    case kActionFarB: FarB(tick); return true;
    case kActionStandingC: StandingC(tick); return true;
    case kActionCrouchingC: CrouchingC(tick); return true;
    case kActionForwardB: ForwardB(tick); return true;
    case kActionAirA:
    case kActionAirB:
    case kActionAirC: AirNormal(tick); return true;
    case kActionThrow: GroundThrow(tick); return true;
    case kActionThrowFollowUp: ThrowFollowUp(tick); return true;
    case kActionAirThrow: AirThrow(tick); return true;
    case kActionAirThrowHold: AirThrowHold(tick); return true;
    case kActionDashLeap: DashLeap(tick); return true;
    case kActionDashSweep: DashSweep(tick); return true;
    default: return false;
  }
}

void CharacterGorwen::FarB(Tick& tick) {
  MomentumSlide(kRunBraking);
  if (FrameStarts(3)) {
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  if (AdvanceClearingHits(tick, 2, ended) && frame == 4) {
    voiceRequest = 0;
    ObjectOffset(tick, kObjectFarBFlash, 34, -31, 2, 1);
  }
  if (ended) EndStand();
}

// Struck by C and struck again from frame 6 on; C pressed anew in frame 10
// swings twice more.
void CharacterGorwen::StandingC(Tick& tick) {
  MomentumSlide(0.06);
  if (FirstTick()) hitsLeft = 1;
  auto strikeAgain = [&] {
    hitsLeft = 1;
    voiceRequest = 0;
    ObjectOffset(tick, kObjectStandCFlash, 90, -50, 2, 1);
  };
  if (frame == 10 && pressed[2] == 1 && actionVarA < 2) {
    frame = 6;
    frameTimer = 0;
    hitResult = kHitNone;
    power = static_cast<int16_t>(power + 15);
    ++actionVarA;
    strikeAgain();
  }
  bool ended;
  if (AdvanceClearingHits(tick, 7, ended) && frame == 6) strikeAgain();
  if (ended) EndStand();
}

// A lunge at frame 2 whose hit stays open through three passes of frames 3
// to 5, then closes; it ends crouching.
void CharacterGorwen::CrouchingC(Tick& tick) {
  if (frame < 2) {
    MomentumSlide(kRunBraking);
  } else if (vx > 0) {
    groundDashes = 0;
    vx = std::max(0.0, vx - 0.02);
  }
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 2) vx = 1.9;
    if (frame == 6 && actionVarA < 4) {
      frame = 3;
      ++actionVarA;
      if (actionVarA > 2) hitsLeft = 0;
      ended = false;
    }
  }
  if (!ended) return;
  ActionChange(kActionCrouch);
  FacingUpdate();
}

// A hop forward from frame 3 that strikes at 6 and lands on frames 4 to 8
// into 9.
void CharacterGorwen::ForwardB(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
  }
  if (FrameStarts(3)) {
    vx = 0.6;
    vy = -1.4;
    ay = 0.036;
  }
  if (frame >= 3) vy += ay;
  if (FrameStarts(6)) {
    power = static_cast<int16_t>(power + 20);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  if (frame > 3 && frame < 9 && y + vy > 0) {
    y = 0;
    VelocityClear();
    frame = 9;
    frameTimer = 0;
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (!ended) return;
  ActionChange(kActionCrouch);
  FacingUpdate();
}

// The air normals fall on by the gravity they find, may jump again in the
// air once they have connected, and land at once; the air C is repeated by
// C twice from frame 5 on.
void CharacterGorwen::AirNormal(Tick& tick) {
  const uint16_t id = action;
  vy += ay;
  if (AirJumpCancel()) return;
  if (y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
  }
  if (id == kActionAirC && action == id && frame > 4 && pressed[2] == 1 && actionVarA < 2) {
    frame = 3;
    frameTimer = 0;
    ++actionVarA;
    hitResult = kHitNone;
  }
  const uint16_t strikeFrame = id == kActionAirA ? 2 : 3;
  if (id != kActionAirC && action == id && FrameStarts(strikeFrame)) {
    power = static_cast<int16_t>(power + (id == kActionAirA ? 5 : 13));
    soundEffectRequest = id == kActionAirA ? sfx::kLightSwing : sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, 2, ended);
  if (action != id) return;
  if (id == kActionAirC && changed && frame == 4) {
    power = static_cast<int16_t>(power + 15);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
    voiceRequest = 0;
    ObjectOffset(tick, kObjectAirCFlash, 27, -28, 2, 1);
  }
  if (!ended) return;
  if (id == kActionAirC) {
    FrameLoopLastTwo(tick);
  } else {
    EndFall();
  }
}

// Takes hold only at the first tick of frame 1, of an opponent on the
// ground; the follow-up then throws it.
void CharacterGorwen::GroundThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  hitsLeft = FrameStarts(1) && opponent.y == 0 ? 1 : 0;
  if (frame == 1 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    action = kActionThrowFollowUp;
    opponent.action = kHeldThrown;
    EffectOffset(tick, sfx::kSpark, 25, -51, 2, 1);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

// Lets the opponent go reeling at frame 1, hops after it at 2 and strikes
// at 4, landing into 9.
void CharacterGorwen::ThrowFollowUp(Tick& tick) {
  if (FrameStarts(1)) {
    CharacterBase& opponent = Opponent();
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionHitStandFirst;
  }
  if (frame >= 3) {
    vy += ay;
    vx = std::max(0.0, vx - 0.045);
  }
  if (frame > 2 && frame < 9 && y + vy > 0) {
    frame = 9;
    frameTimer = 0;
    y = 0;
    VelocityClear();
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 2) {
      vx = 1.5;
      vy = -1.6;
      ay = 0.05;
      Dust(tick);
    }
    if (frame == 4) {
      soundEffectRequest = sfx::kLightSwing;
      hitsLeft = 1;
      power = static_cast<int16_t>(power + 30);
    }
  }
  if (ended) ActionChange(kActionStand);
}

// Armed on frame 1 against an opponent in the air and free; one caught is
// carried in the hold, a miss goes on as the air C from its frame 2.
void CharacterGorwen::AirThrow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  if (frame == 1 && hitResult == kHitHit) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    VelocityClear();
    opponent.juggleFree = 1;
    frame = 0;
    frameTimer = 0;
    action = kActionAirThrowHold;
    opponent.action = kHeldCarried;
    opponent.y = y;
    opponent.x = x + 19 * facing;
    // The hold takes off on its first tick, the next.
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitsLeft = frame == 1 && opponent.y < 0 && !(opponent.action >= 50 && opponent.action <= 149) ? 1 : 0;
    hitResult = kHitNone;
  }
  if (ended) {
    action = kActionAirC;
    frame = 2;
  }
}

// Up with the opponent and back down onto it: the slam at frame 8, a hop
// back at 9.
void CharacterGorwen::AirThrowHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  markerHideTimer = 30;
  opponent.markerHideTimer = 30;
  groundDashes = 0;
  if (FirstTick()) {
    vx = -2.5;
    vy = -4.5;
    ay = 0.045;
  }
  vy += ay;
  if (frame < 8) {
    vx = std::min(0.0, vx + 0.035);
    opponent.y = y;
    opponent.x = x + 19 * facing;
    if (y + vy > 0) {
      y = 0;
      opponent.y = 0;
      opponent.x = x;
      frame = 8;
      frameTimer = 0;
      tick.desc->spawnSound = 2;
      EffectAt(tick, sfx::kSpark, 0, 2, 1);
      opponent.SequenceRestart();
      opponent.action = kActionGroundHit;
    }
  }
  if (FrameStarts(8)) {
    hitStop = 60;
    opponent.hitStop = 60;
    DamageDeal(1100, 500.0);
  }
  if (FrameStarts(9)) {
    vy = -1.5;
    vx = -1.3;
    ay = 0.035;
  }
  if (frame > 9 && y + vy > 0) {
    SequenceRestart();
    VelocityClear();
    y = 0;
    action = kActionLanding;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 3 && action == kActionAirThrowHold) {
    opponent.action = kHeldTurned;
  }
  if (ended && action == kActionAirThrowHold) FrameLoopLastTwo(tick);
}

// A, B and their crouching versions out of the run.
void CharacterGorwen::DashAttack(Tick& tick) {
  const DashAttackRow& row = *DashAttackFind(action);
  AfterimageStart(3);
  groundDashes = 0;
  vx = vx > 0 ? std::max(0.0, vx - 0.03) : 0.0;
  if (FirstTick()) vy = 0;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(row.end);
}

// C out of the run: a leap at frame 2 that lands 30 pixels on.
void CharacterGorwen::DashLeap(Tick& tick) {
  AfterimageStart(3);
  groundDashes = 0;
  if (FirstTick()) hitsLeft = 1;
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
  }
  if (frame == 2) {
    vy += ay;
    if (y + vy > 0) {
      y = 0;
      x += 30 * facing;
      VelocityClear();
      frame = 3;
      frameTimer = 0;
    }
  }
  bool ended;
  if (Advance(tick, ended) && frame == 2) {
    vx = 1.8;
    vy = -1.5;
    ay = 0.045;
  }
  if (ended) EndStand();
}

// Down C out of the run: a sweep whose hit closes after the third pass of
// frames 3 to 5.
void CharacterGorwen::DashSweep(Tick& tick) {
  AfterimageStart(3);
  groundDashes = 0;
  vx = vx > 0 ? std::max(0.0, vx - 0.01) : 0.0;
  if (FirstTick()) hitsLeft = 1;
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 25);
    soundEffectRequest = sfx::kSwing;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 1) hitResult = kHitNone;
    if (frame == 6 && actionVarA < 4) {
      frame = 3;
      ++actionVarA;
      if (actionVarA > 2) hitsLeft = 0;
      ended = false;
    }
  }
  if (!ended) return;
  ActionChange(kActionCrouch);
  FacingUpdate();
}
