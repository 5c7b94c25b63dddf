// Lunket's specials: the aura specials that may raise the aura, the rushes
// and flights of level 1 with their branches and recovery, and the shots
// and trap of level 2; the levels they use up at their ends.
#include <algorithm>
#include <cmath>

#include "character/sound_ids.h"
#include "characters/lunket/character_lunket.h"
#include "context/game_context.h"

namespace {

constexpr uint8_t kVoiceAura = 0;
constexpr uint8_t kVoiceShot = 1;
constexpr uint8_t kVoiceHeavyShot = 2;
constexpr uint8_t kVoiceTrap = 3;
constexpr uint8_t kVoiceFlight = 5;

// The flights: the angle (radians, positive downward), the frame they take
// off on with their aura, the frame whose arrival repeats the two before
// it, the frames a button may branch on (-1: none), whether they start on
// the ground with dust, and whether they come down onto the recovery.
struct FlightRow {
  uint16_t id;
  double angle;
  uint16_t flightFrame;
  uint16_t aura;
  uint16_t repeatFrame;
  int16_t windowFirst;
  bool ground;
  bool lands;
};
constexpr double kUp = -1.570796;
constexpr double kUpForward = -0.785398;
constexpr double kDownForward = 0.785398;
constexpr double kDown = 1.570796;
constexpr FlightRow kFlights[] = {
    {256, kUpForward, 5, 404, 7, 5, true, false},   {257, kUpForward, 5, 404, 7, 5, true, false},
    {258, kUp, 5, 403, 7, 5, true, false},          {259, 0.0, 3, 405, 5, 3, false, false},
    {260, kDownForward, 4, 406, 6, 4, false, true}, {261, kDown, 4, 407, 6, 4, false, true},
    {262, kUp, 7, 403, 9, -1, false, false},        {263, kUpForward, 7, 404, 9, -1, false, false},
    {264, 0.0, 7, 405, 9, -1, false, false},        {265, kDownForward, 8, 406, 10, -1, false, true},
    {266, kDown, 8, 407, 10, -1, false, true},
};
constexpr double kFlightSpeed = 2.2;
constexpr int32_t kFlightRepeats = 4;
// A flight's scratch mark: it was branched into before lunket left the
// ground.
constexpr int32_t kBranchedOnGround = 1;

const FlightRow* FlightFind(uint16_t id) {
  for (const FlightRow& row : kFlights) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

bool CharacterLunket::SpecialBody(Tick& tick) {
  switch (action) {
    case 250:
    case 251: AuraSpecial(tick); return true;
    case 252: AuraSpecialHeat(tick); return true;
    case 253:
    case 254:
    case 255: Rush(tick); return true;
    case kFlightRecovery: Recovery(tick, false); return true;
    case 268:
    case 269:
    case 270: Shot(tick); return true;
    case 271:
    case 272: Placed(tick); return true;
    default: break;
  }
  if (FlightFind(action) != nullptr) {
    Flight(tick);
    return true;
  }
  return false;
}

// Any contact by its end (hit, guard, clash or armour) may raise a level-0
// aura.
void CharacterLunket::AuraSpecial(const Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    power = static_cast<int16_t>(power + 45);
    actionVarA = 5;
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame < 2) hitResult = kHitNone;
    if (frame == 3) voiceRequest = kVoiceAura;
  }
  if (!ended) return;
  action = kActionStand;
  if (hitResult > 0) AuraRise();
  SequenceRestart();
}

// Two hits for heat; a contact with either counts at the end.
void CharacterLunket::AuraSpecialHeat(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    power = static_cast<int16_t>(power + 45);
    hitsLeft = 2;
    HeatCost();
    EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    vx = 0;
    vy = 0;
    ax = 0;
  }
  if (hitResult >= 1) actionVarA = 1;
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 2 || frame == 11) hitResult = kHitNone;
    if (frame == 3 || frame == 12) voiceRequest = kVoiceAura;
  }
  if (!ended) return;
  action = kActionStand;
  if (actionVarA >= 1) AuraRise();
  SequenceRestart();
}

// The rushes of level 1: 253 runs frames 5 and 6 three times and, having
// touched nothing, skips to its recovery; 254 strikes four times in place;
// 255 is 253 for heat, faster and longer.
void CharacterLunket::Rush(Tick& tick) {
  const bool heavy = action == 255;
  if (FirstTick()) {
    if (heavy) {
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    }
    groundDashes = 0;
    VelocityClear();
    hitsLeft = action == 253 ? 6 : action == 254 ? 4 : 99;
  }
  if (action == 254) {
    if (FrameStarts(6) || FrameStarts(9) || FrameStarts(12) || FrameStarts(15)) {
      soundEffectRequest = sfx::kLightSwing;
      power = static_cast<int16_t>(power + 5);
    }
    bool ended;
    if (Advance(tick, ended) && (frame < 2 || frame == 6 || frame == 9 || frame == 12 || frame == 15)) {
      hitResult = kHitNone;
    }
    if (ended) ActionChange(kActionStand);
    return;
  }
  if (vx > 0) vx = std::max(0.0, vx - 0.035);
  bool ended;
  if (Advance(tick, ended)) {
    const bool renews = frame < 2 || (frame >= 10 && frame <= (heavy ? 31 : 19) && (frame - 10) % 3 == 0);
    if (renews) hitResult = kHitNone;
    if (frame == 5) {
      DashDust(tick, 40);
      vx = heavy ? 3.2 : 2.5;
    }
    if (frame == 7) {
      if (actionVarA < 2) {
        ++actionVarA;
        frame = 5;
        if (heavy) hitResult = kHitNone;
      } else if (hitResult == kHitNone) {
        frame = heavy ? 31 : 22;
      }
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

// A straight flight with its riding aura; a button during the window turns
// it once into another flight, chosen by the stick.
void CharacterLunket::Flight(Tick& tick) {
  const FlightRow& row = *FlightFind(action);
  if (FirstTick()) {
    VelocityClear();
    if (row.windowFirst >= 0) groundDashes = 0;
  }
  if (FrameStarts(row.flightFrame)) {
    voiceRequest = kVoiceFlight;
    hitsLeft = 1;
    vx = std::cos(row.angle) * kFlightSpeed;
    vy = std::sin(row.angle) * kFlightSpeed;
    power = static_cast<int16_t>(power + (row.windowFirst >= 0 ? 20 : 5));
    if (row.ground) DashDust(tick, 0);
    SpawnAt(tick, row.aura, 0, 0);
  }
  if (row.windowFirst >= 0 && (frame == row.windowFirst || frame == row.windowFirst + 1) && NewlyPressed()) {
    if (const uint16_t next = BranchPick(kFlightBranches); next != 0) {
      const bool grounded = y == 0;
      ActionChange(next);
      if (grounded && FlightFind(next)->lands) actionVarC = kBranchedOnGround;
      return;
    }
  }
  // A flight down taken before lunket left the ground has nowhere to go:
  // it lands on its first tick, before its own take-off.
  const bool nowhere = FirstTick() && actionVarC == kBranchedOnGround;
  if (row.lands && (nowhere || y + vy > 0)) {
    actionVarC = 0;
    vy = 0;
    y = 0;
    action = kFlightRecovery;
    frame = 7;
    frameTimer = 0;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (action == 256 && frame == 4) facing = static_cast<int8_t>(-facing);
    if (frame == row.repeatFrame && actionVarA < kFlightRepeats) {
      ++actionVarA;
      frame = static_cast<uint16_t>(frame - 2);
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  // The recovery goes on from the flight's scratch: a branch taken counts.
  if (row.windowFirst < 0) ++actionVarB;
  action = kFlightRecovery;
  frame = 0;
  frameTimer = 0;
}

// A chain of flights branches once, in the flight or here; the dash
// supers' chains their level plus one times in all.
void CharacterLunket::Recovery(const Tick& tick, bool super) {
  if (super && superLevel == 3) gameContext->BackdropTimerSet(15);
  if (actionVarC == 0) {
    vx *= 0.5;
    if (vy < 0) vy *= 0.75;
    actionVarC = 1;
  }
  const bool branches = super ? superCounter < superLevel + 1 : actionVarB == 0;
  if (frame < 5 && branches && NewlyPressed()) {
    if (const uint16_t next = BranchPick(super ? kDashBranches : kFlightBranches); next != 0) {
      ActionChange(next);
      if (super) {
        ++superCounter;
      } else {
        actionVarB = 1;
      }
      return;
    }
  }
  if (frame < 7) {
    vy += 0.035;
    if (y + vy > 0) {
      y = 0;
      vy = 0;
      frame = 7;
      frameTimer = 0;
    }
  }
  if (frame >= 7) vx = std::max(0.0, vx - 0.05);
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    if (frame == 7) frame = 5;
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  FacingUpdate();
  EndStandUpOrCrouch();
  AuraUse(1);
}

// The shots of level 2: 268 slow, 269 hitting three times (and counting as
// connected for the cancels from its first new frame), 270 for heat.
void CharacterLunket::Shot(Tick& tick) {
  if (FirstTick()) {
    if (action == 270) {
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    }
    VelocityClear();
  }
  vy += ay;
  if (FrameStarts(7)) {
    tick.desc->protect = 1;
    if (action == 270) {
      voiceRequest = kVoiceHeavyShot;
      SpawnAt(tick, kShotHeavy, 20, -60);
    } else {
      voiceRequest = kVoiceShot;
      SpawnAt(tick, action == 268 ? kShotSlow : kShotMulti, 64, 0);
    }
    shotObjectOut = 1;
    power = static_cast<int16_t>(power + 25);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = action == 269 ? kHitHit : kHitNone;
  if (!ended) return;
  const bool spends = action != 268;
  ActionChange(kActionStand);
  if (spends) AuraUse(2);
}

// The trap: on the opponent within 150 (271) or beyond it (272), otherwise
// 150 toward it.
void CharacterLunket::Placed(Tick& tick) {
  if (FirstTick()) VelocityClear();
  vy += ay;
  if (FrameStarts(5)) {
    const double ox = Opponent().x;
    const double d = x - ox;
    const bool near = d > -150 && d < 150;
    const bool onOpponent = action == 271 ? near : !near;
    double px = 0;
    if (onOpponent) {
      px = std::trunc(ox);
    } else if (d == 0) {
      // Right on top of the opponent there is no side to aim for: ahead.
      px = std::trunc(x) + 150 * facing;
    } else {
      px = std::trunc(x) + (ox > x ? 150 : -150);
    }
    ObjectDesc& desc = *tick.desc;
    desc.action = kTrap;
    desc.x = px;
    desc.y = std::trunc(y);
    desc.facing = facing;
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
    placedObjectOut = 1;
    power = static_cast<int16_t>(power + 25);
    voiceRequest = kVoiceTrap;
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitHit;
    if (frame == 10 && actionVarA < 2) {
      ++actionVarA;
      frame = 8;
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  ActionChange(kActionStand);
  AuraUse(2);
}
