// EXtilbor's specials: the three grabs, their hold with its outcomes and
// the escape from it, the projectiles and the advancing specials.
#include <algorithm>

#include "characters/extilbor/character_extilbor.h"

namespace {

constexpr uint8_t kSoundEscape = 26;

// The frame a grab takes on and the one the hold goes on from.
constexpr uint16_t kGrabFrame = 6;

// The projectiles: frames 8 and 9 loop this many extra times.
constexpr int32_t kProjectileLoops[3] = {3, 2, 3};
// The advancing specials: frames 4 to 7 loop this many extra times; their
// speed and the speed they lose a tick.
constexpr int32_t kAdvanceLoops[3] = {4, 7, 5};
constexpr double kAdvanceVx[3] = {2.5, 2.8, 0};
constexpr double kAdvanceSlow[3] = {0.03, 0.018, 0.025};
// 45 ticks after a contact an advancing special may connect again.
constexpr int32_t kRehitTicks = 45;

}  // namespace

bool CharacterEXtilbor::SpecialBody(Tick& tick) {
  switch (action) {
    case kGrab:
    case kAirGrab: GrabReach(tick); return true;
    case kStrongGrab: StrongGrab(tick); return true;
    case kGrabHold: GrabHold(tick); return true;
    case kFollowUp: FollowUp(tick); return true;
    case kBackToss:
      // The toss carries the opponent over EXtilbor's back and throws it
      // behind.
      VelocityClear();
      BackTossStep(tick, 0.5, -2.6);
      return true;
    case kRelease: Release(tick); return true;
    case kEscape: Escape(tick); return true;
    case 271:
    case 272:
    case 273: Projectile(tick); return true;
    case 274:
    case 275:
    case 276: Advancing(tick); return true;
    default: return false;
  }
}

// 252 takes an opponent standing on the ground, 253 one in the air, on
// frame 6 alone.
void CharacterEXtilbor::GrabReach(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const bool air = action == kAirGrab;
  if (FirstTick()) VelocityClear();
  if (hitResult == kHitHit) {
    CameraBiasY(50, 3);
    hitResult = kHitNone;
    OpponentPoseAt(air ? 40 : 50, air ? -80.0 : 0.0, air ? kHeldHigh : kHeldCaught);
    opponent.VelocityClear();
    opponent.juggleFree = 1;
    SequenceRestart();
    action = kGrabHold;
    if (air) frame = 2;
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    hitsLeft = 0;
    if (frame == kGrabFrame) hitsLeft = (air ? opponent.y < 0 : opponent.y == 0) ? 1 : 0;
  }
  if (ended) EndStand();
}

// The strong grab takes on frame 2 an opponent on the ground and free,
// shows frame 3 only after a catch and hands over to the hold at 4.
void CharacterEXtilbor::StrongGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (frame == 2 && hitResult == kHitHit) {
    vx = 0;
    vy = 0;
    cornerPush = 0;
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.action = kHeldCaught;
    opponent.hitStop = 90;
    opponent.x = x + 40 * facing;
    opponent.juggleFree = 1;
    opponent.VelocityClear();
    frameTimer = 0;
    frame = 3;
    Spark(tick, 55, -41);
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 2) {
      const bool free = opponent.action < 50 || opponent.action > 150;
      hitsLeft = opponent.y == 0 && free ? 1 : 0;
    } else if (frame == 4) {
      action = kGrabHold;
      frame = 1;
      OpponentPutKeep(40, -81.0, kHeldHigh);
      return;
    } else if (frame == 3) {
      // Missed: the catch's frame is skipped.
      frame = 4;
      ended = frame >= tick.frameCount;
    }
  }
  if (ended) EndStandOrCrouchDown();
}

// The hold lifts the opponent while it guesses, then by EXtilbor's motion
// goes on into the follow-up (quarter circle forward + A), the toss
// behind (+ B) or lets it fall (anything else); a right guess breaks free.
void CharacterEXtilbor::GrabHold(const Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  if (frame == 2) GuessRead();
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && (frame == 1 || frame == 2)) {
    OpponentPoseAt(40, frame == 1 ? -81.0 : -80.0, kHeldHigh);
    opponent.VelocityClear();
    opponent.juggleFree = 1;
  }
  if (!ended) return;
  action = kRelease;
  opponent.action = kTossed;
  opponent.SequenceRestart();
  opponent.VelocityClear();
  opponent.juggleFree = 1;
  if (command == CommandQuarterForward) {
    if (actionVarA == 3) {
      EscapeStart();
      return;
    }
    action = kFollowUp;
    frame = 0;
    frameTimer = 0;
    opponent.action = kHeldHigh;
  } else if (command == CommandQuarterForward + 1) {
    if (actionVarA == 2) {
      EscapeStart();
      return;
    }
    action = kBackToss;
    frame = 1;
    frameTimer = 0;
    OpponentPutKeep(11, -62.0, kHeldOnBack);
  } else {
    frame = 0;
    frameTimer = 0;
    opponent.y = -40.0;
  }
}

// The follow-up carries the opponent round and slams it down at 6; by the
// next motion at frame 10 it goes on into a chain super.
void CharacterEXtilbor::FollowUp(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 3);
  VelocityClear();
  if (FrameStarts(1)) actionVarA = 0;
  if (FrameStarts(6)) {
    DamageDeal(1500, 1000.0);
    soundEffectRequest = kSoundThud;
    Spark(tick, -7, 7);
  }
  if (frame < 10) GuessRead();
  if (FrameStarts(10) && power >= 1000) {
    if (command == CommandQuarterForward) {
      if (actionVarA == 3) {
        EscapeStart();
      } else {
        action = kBarrage;
        frame = 0;
        frameTimer = 0;
      }
      return;
    }
    if (command == CommandQuarterForward + 1) {
      if (actionVarA == 2) {
        EscapeStart();
      } else {
        action = kUppercutSuper;
        frame = 0;
        frameTimer = 0;
        facing = static_cast<int8_t>(-facing);
      }
      return;
    }
  }
  struct Place {
    int dx;
    double atY;
    uint16_t pose;
  };
  static constexpr Place kPlaces[] = {{0, 0, 0},          {36, -78.0, kHeldHigh}, {43, -75.0, kHeldHigh},
                                      {45, -69.0, kHeldHigh}, {23, -66.0, kHeldTurned}, {-10, -62.0, kHeldSlammed},
                                      {0, 0.0, kActionGroundHit}};
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame >= 1 && frame <= 6) {
    const Place& at = kPlaces[frame];
    OpponentPoseAt(at.dx, at.atY, at.pose);
    if (frame == 4) opponent.facing = facing;
    if (frame == 6) opponent.VelocityClear();
  }
  if (ended) ActionChange(kActionStand);
}

void CharacterEXtilbor::Release(const Tick& tick) {
  CameraBiasY(50, 3);
  if (FrameStarts(2)) {
    power = static_cast<int16_t>(power + 30);
    soundEffectRequest = sfx::kSwing;
    hitsLeft = 1;
  }
  bool ended;
  AdvanceClearingHits(tick, 2, ended);
  if (ended) EndStand();
}

void CharacterEXtilbor::Escape(const Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

// The projectiles throw on frame 8 and loop 8 and 9: 271 throws once on
// its first pass, 272 and 273 on every pass.
void CharacterEXtilbor::Projectile(Tick& tick) {
  const int level = action - 271;
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (action == 273 && FirstTick()) {
    EffectOffset(tick, sfx::kHeatGlow, -10, -56, 2, 1, sfx::kHeatFlash);
    HeatCost();
  }
  const uint16_t shot = static_cast<uint16_t>(kShotFirst + level);
  if (action != 271 && FrameStarts(8)) {
    Spawn(tick, shot, 0, -58, facing, 2, 1, 0);
    voiceRequest = kVoiceShot;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 10 && actionVarA < kProjectileLoops[level]) {
      ++actionVarA;
      frame = 8;
      ended = false;
    } else if (frame == 8) {
      power = static_cast<int16_t>(power + 30);
      if (action == 271) {
        Spawn(tick, shot, 0, -58, facing, 2, 1, 0);
        voiceRequest = kVoiceShot;
      }
    }
  }
  if (ended) EndStandOrCrouchDown();
}

// The advancing specials set off on frame 4 with their aura and loop 4 to
// 7; 274 and 275 may connect again 45 ticks after each contact.
void CharacterEXtilbor::Advancing(Tick& tick) {
  const int level = action - 274;
  const bool strong = action == 276;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    if (strong) {
      vx = 0;
      vy = 0;
      EffectOffset(tick, sfx::kHeatGlow, -10, -56, 2, 1, sfx::kHeatFlash);
      HeatCost();
    }
  }
  // The advancing ones slow to a stop; the strong one, which stays in
  // place, drifts back from its frame 8 on.
  if (strong) {
    if (frame >= 8) vx -= kAdvanceSlow[level];
  } else if (frame >= 4) {
    vx = std::max(0.0, vx - kAdvanceSlow[level]);
  }
  if (!strong && frame > 3 && hitResult > 0) {
    if (actionVarB == 0) {
      actionVarC = kRehitTicks;
      actionVarB = 1;
    }
    if (actionVarC > 0) --actionVarC;
    if (actionVarC == 0) {
      hitResult = kHitNone;
      actionVarB = 0;
    }
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (strong) hitResult = kHitNone;
    if (frame == 8 && actionVarA < kAdvanceLoops[level]) {
      ++actionVarA;
      frame = 4;
      ended = false;
    } else if (frame == 4) {
      Spawn(tick, static_cast<uint16_t>(kAuraFirst + level), 0, 0, facing, 2, 0, 0);
      power = static_cast<int16_t>(power + 30);
      if (strong) {
        invulnTimer = 60;
        hitsLeft = 15;
      } else {
        vx = kAdvanceVx[level];
        hitsLeft = 3;
        hitResult = kHitNone;
      }
    }
  }
  if (ended) EndStandOrCrouchDown();
}
