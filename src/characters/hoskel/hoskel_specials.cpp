// Hoskel's specials and its stance: the balls it kicks after them, the two
// charges that raise the level, the leaping uppercut, the rising strike and
// the spin, the dashing punches, and the stance with its lob, lunges, steps
// and charge. The level adds hits, stages and speed, and cuts frames.
#include <algorithm>

#include "characters/hoskel/character_hoskel.h"

using hoskel::ActionIdPowerFeint;
using hoskel::ActionIdPowerUp;
using hoskel::ActionIdStance;
using hoskel::ActionIdStancePowerUp;

namespace {

constexpr uint8_t kSoundEx = 11;
constexpr uint16_t kEffectEx = 33;
constexpr int16_t kSpecialPower = 45;

// The stance's follow-up frame, and the frame it goes on from when a
// follow-up keeps it.
constexpr uint16_t kStanceFollowUpFrame = 7;
constexpr uint16_t kStanceOnFrame = 8;

}  // namespace

bool CharacterHoskel::SpecialBody(Tick& tick) {
  switch (action) {
    case 250:
    case 251:
    case 252:
    case 279: BallThrow(tick); return true;
    case ActionIdPowerUp:
    case ActionIdStancePowerUp:
    case ActionIdPowerFeint: Charge(tick); return true;
    case 260: Uppercut(tick); return true;
    case 261: RisingStrike(tick); return true;
    case 262: Spin(tick); return true;
    case 264:
    case 265:
    case 266: Punches(tick); return true;
    case ActionIdStance: Stance(tick); return true;
    case 269:
    case 275: StanceA(tick); return true;
    case 274: StanceB(tick); return true;
    case 276: StanceC(tick); return true;
    case 281: StanceLowC(tick); return true;
    case 277:
    case 278: StanceStep(tick); return true;
    default: return false;
  }
}

// A ball is set down in front; the same special kicks it at its frame 6
// (sub-object 401 to 403). The ball of the D version is never kicked.
void CharacterHoskel::BallThrow(Tick& tick) {
  if (FirstTick()) {
    if (action == 252) {
      HeatCost();
      EffectOffset(tick, kEffectEx, 0, -50, 2, 1, kSoundEx);
    }
    VelocityClear();
  }
  if (FrameStarts(3)) {
    const uint16_t ball = action == 251 ? 402 : action == 252 ? 403 : 401;
    Spawn(tick, ball, 14, -41, 0, 0, 1);
    voiceRequest = 0;
    PowerGain(kSpecialPower);
  }
  const int cut = frame == 4 ? tick.duration - 3 * powerLevel : kNoCut;
  bool ended;
  if (AdvanceCut(tick, cut, ended)) hitResult = kHitHit;
  if (ended) ActionChange(kActionStand);
}

// The charges: 259 and the stance's 271 raise the level at their height,
// never past 9; the feint only breathes.
void CharacterHoskel::Charge(Tick& tick) {
  VelocityClear();
  if (action != ActionIdStancePowerUp && FirstTick()) voiceRequest = 4;
  const uint16_t rise = action == ActionIdPowerUp ? 10 : 5;
  if (action != ActionIdPowerFeint) {
    if (FrameStarts(rise)) {
      ++powerLevel;
      voiceRequest = 5;
    }
    if (powerLevel > hoskel::kLevelMax) powerLevel = hoskel::kLevelMax;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitHit;
  if (ended) ActionChange(action == ActionIdPowerFeint ? kActionStand : kActionStandUp);
}

// The uppercut leaves faster by bands of the level and shows its rising
// frame by band: 5, 6, 7 or 8.
void CharacterHoskel::Uppercut(Tick& tick) {
  const int32_t pl = powerLevel;
  if (FirstTick()) {
    vx = vy = ax = 0;
    ay = 0.035;
    hitsLeft = 1;
  }
  if (Airborne()) vy += ay;
  if (frame > 8 && y + vy > 0) {
    y = 0;
    VelocityClear();
    frameTimer = 0;
    frame = 12;
  }
  if (frame > 4 && frame < 9) vx -= 0.025;
  bool ended;
  if (Advance(tick, ended)) {
    ++actionVarB;
    hitResult = kHitNone;
    if (frame == 4) {
      PowerGain(kSpecialPower);
      static constexpr double kTakeoff[4][2] = {{1.8, -1.9}, {2.1, -2.0}, {2.4, -2.1}, {3.0, -2.2}};
      const int band = pl <= 2 ? 0 : pl <= 5 ? 1 : pl <= 8 ? 2 : 3;
      vx = kTakeoff[band][0];
      vy = kTakeoff[band][1];
    } else if (frame == 5) {
      frame = static_cast<uint16_t>(pl == 9 ? 8 : pl >= 6 ? 7 : pl >= 3 ? 6 : 5);
      return;
    } else if (frame >= 6 && frame <= 9) {
      // The frame after the rising one, reached by stepping, is always 9,
      // where the climb slows.
      frame = 9;
      ay = 0.035;
      vx *= 0.3;
    }
  }
  if (ended) {
    VelocityClear();
    ActionChange(kActionStandUp);
  }
}

// The rising strike climbs in up to three stages: the second from level
// 5, the third from level 7, which also leaves steeper.
void CharacterHoskel::RisingStrike(Tick& tick) {
  const int32_t pl = powerLevel;
  if (FirstTick()) {
    vx = vy = ax = 0;
    hitsLeft = 3;
  }
  if (Airborne()) vy += ay;
  if (frame > 5 && y + vy > 0) {
    y = 0;
    VelocityClear();
    frameTimer = 0;
    frame = 16;
  }
  bool ended;
  if (Advance(tick, ended)) {
    ++actionVarB;
    if (frame == 5 || frame == 9 || frame == 13) hitResult = kHitNone;
    if (frame == 4) {
      PowerGain(kSpecialPower);
      vx = 1.2;
      vy = pl >= 7 ? -2.2 : -1.2;
      ay = 0.03;
    }
    if ((frame == 8 && pl < 5) || (frame == 11 && pl < 7)) frame = 15;
    if (frame == 15) {
      if (vy < 0) vy *= 0.5;
      vx *= 0.5;
    }
  }
  if (ended) {
    VelocityClear();
    ActionChange(kActionStandUp);
  }
}

// The spin rises through more checkpoints the higher the level, and is
// out of reach of blows for longer.
void CharacterHoskel::Spin(Tick& tick) {
  const int32_t pl = powerLevel;
  if (FirstTick()) {
    HeatCost();
    EffectOffset(tick, kEffectEx, 0, -50, 2, 1, kSoundEx);
    vx = vy = ax = 0;
    hitsLeft = 99;
  }
  vy += ay;
  if (frame > 11 && y + vy > 0) {
    y = 0;
    VelocityClear();
    frameTimer = 0;
    frame = 16;
  }
  bool ended;
  if (Advance(tick, ended)) {
    ++actionVarB;
    if (frame == 5 || frame == 9 || frame == 13) hitResult = kHitNone;
    if (frame == 4) {
      PowerGain(kSpecialPower);
      vx = 0.8;
      vy = -1.5;
      ay = 0.035;
      invulnTimer = static_cast<int16_t>(12 * pl + 30);
    }
    if (frame == 7 || frame == 11) vy = -1.4;
    if (frame == 12) frame = 4;
    if (frame == 8 || frame == 11) {
      if (actionVarA > pl) {
        frame = 12;
      } else {
        ++actionVarA;
      }
    }
    if (frame == 15 && vy < 0) vy *= 0.5;
  }
  if (ended) {
    VelocityClear();
    ActionChange(kActionStandUp);
  }
}

// Three punches on the run: forward, backward, or forward with a hit for
// each level. Their recovery shortens with the level.
void CharacterHoskel::Punches(Tick& tick) {
  const int32_t pl = powerLevel;
  if (FirstTick()) {
    if (action == 266) {
      HeatCost();
      EffectOffset(tick, kEffectEx, 0, -50, 2, 1, kSoundEx);
    }
    vx = vy = ax = 0;
    hitsLeft = static_cast<int16_t>(action == 266 ? pl + 1 : 2);
  }
  if (frame > 9) {
    if (action == 264) {
      vx = std::max(vx - 0.08, 0.0);
    } else if (action == 265) {
      vx = std::min(vx + 0.08, 0.0);
    } else {
      vx = std::max(vx - 0.3, 0.0);
      hitsLeft = 1;
    }
  }
  if (FrameStarts(4) || FrameStarts(6)) soundEffectRequest = kSoundLightSwing;
  int cut = kNoCut;
  bool capped = false;
  if (frame == 1 && pl >= 3) cut = tick.duration - 3;
  if (frame == 2 && pl >= 5) cut = tick.duration - 3;
  if (frame == 11) {
    // The cap comes first: where the level's cut would end the frame on
    // the same tick, the cap ends it and the contact is still forgotten.
    cut = tick.duration - 3 * pl;
    if (pl >= 4 && cut >= 24) {
      cut = 24;
      capped = true;
    }
  }
  bool ended;
  if (AdvanceCut(tick, cut, ended)) {
    if (frame < 11 || (capped && frame == 12)) hitResult = kHitNone;
    if (frame == 4) {
      PowerGain(kSpecialPower);
      vx = action == 264 ? 2.2 : action == 265 ? -2.2 : 2.5;
    }
    if (frame == 7 && actionVarB < 2) {
      frame = 4;
      ++actionVarB;
    }
  }
  if (ended) {
    VelocityClear();
    ActionChange(kActionStandUp);
  }
}

// The stance: on its frame 7 it takes a follow-up, the first of them that
// the input gives.
void CharacterHoskel::Stance(Tick& tick) {
  VelocityClear();
  if (frame == kStanceFollowUpFrame) {
    const int32_t pl = powerLevel;
    // The double taps hop toward the tap, whatever the facing.
    if (command == CommandDoubleTapRight) {
      MoveStart(facing == -1 ? kActionBackStep : kActionForwardDash);
      return;
    }
    if (command == CommandDoubleTapLeft) {
      MoveStart(facing == -1 ? kActionForwardDash : kActionBackStep);
      return;
    }
    if (pl >= 1 && (command == 10 || command == 11 || command == 20)) {
      MoveStart(command == 10 ? 250 : command == 11 ? 251 : 260);
      return;
    }
    if (StanceChain(true)) return;
  }
  bool ended;
  if (Advance(tick, ended)) ++actionVarB;
  if (ended) {
    VelocityClear();
    ActionChange(kActionStand);
  }
}

// The buttons of the stance and of its steps: A the leap, B the lob, C the
// lunges (low with down), D a step (in the stance, with a direction) or the
// charge, which at level 9 keeps the stance instead.
bool CharacterHoskel::StanceChain(bool stance) {
  const int32_t pl = powerLevel;
  uint16_t next = 0;
  if (pressed[0] == 1) {
    next = pl >= 5 ? 269 : 275;
  } else if (pressed[1] == 1) {
    next = 274;
  } else if (pressed[2] == 1) {
    next = stickY == 1 ? 281 : 276;
  } else if (pressed[3] == 1) {
    if (stance && stickX == facing) {
      next = 277;
    } else if (stance && stickX == -facing) {
      next = 278;
    } else if (pl == hoskel::kLevelMax) {
      MoveStartAt(ActionIdStance, kStanceOnFrame);
      return true;
    } else {
      next = stickY == 1 ? ActionIdPowerFeint : ActionIdStancePowerUp;
    }
  }
  if (next == 0) return false;
  MoveStart(next);
  return true;
}

// The stance's A: a leap that stamps where it lands.
void CharacterHoskel::StanceA(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  if (Airborne()) vy += ay;
  if (y + vy > 0 && frame > 2 && frame < 8) {
    frameTimer = 0;
    y = 0;
    VelocityClear();
    frame = 8;
    ScreenShake(3, 0);
    EffectOffset(tick, kEffectStamp, 30, 0, 2, 0);
    soundEffectRequest = kSoundThud;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame == 3) {
      PowerGain(kSpecialPower);
      vx = 1.4;
      vy = -2.1;
      ay = 0.045;
    }
    if (frame == 8) frame = 7;
  }
  if (ended) {
    FacingUpdate();
    VelocityClear();
    ActionChange(kActionStand);
  }
}

// The stance's B lobs a piece: far by default, farther with forward, short
// with back.
void CharacterHoskel::StanceB(Tick& tick) {
  if (FirstTick()) VelocityClear();
  const int cut = frame == 9 ? tick.duration - 3 * powerLevel : kNoCut;
  bool ended;
  if (AdvanceCut(tick, cut, ended)) {
    hitResult = kHitNone;
    if (frame == 7) {
      const uint16_t piece = stickX == facing ? 429 : stickX == -facing ? 427 : 428;
      Spawn(tick, piece, 30, -50, 0, 0, 1);
      voiceRequest = 0;
      PowerGain(kSpecialPower);
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The stance's C: three lunges of forty pixels, sooner the higher the
// level, and a hop out of the last.
void CharacterHoskel::StanceC(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 0;
  }
  if (FrameStarts(3)) {
    PowerGain(35);
    soundEffectRequest = kSoundSwing;
  }
  if (frame > 8) {
    vy += ay;
    if (y + vy > 0) {
      ActionChange(kActionLanding);
      return;
    }
  }
  const int cut = frame == 1 ? 3 * (13 - powerLevel) : kNoCut;
  bool ended;
  if (AdvanceCut(tick, cut, ended)) {
    if (frame == 5) {
      voiceRequest = 3;
      hitsLeft = 1;
    }
    if (frame < 3) hitResult = kHitNone;
    if (frame >= 3 && frame <= 5) x += 40 * facing;
    if (frame == 9) {
      vy = -0.7;
      vx = 0.7;
      ay = 0.033;
    }
  }
  if (ended) FrameHold(tick);
}

void CharacterHoskel::StanceLowC(Tick& tick) {
  vx = 0;
  vy = 0;
  if (FrameStarts(3)) {
    PowerGain(25);
    soundEffectRequest = kSoundSwing;
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended) && frame < 2) hitResult = kHitNone;
  if (ended) EndStandOrCrouch();
}

// The stance's steps: four passes at most, any button in their first
// frames chaining into a follow-up, then back into the stance.
void CharacterHoskel::StanceStep(Tick& tick) {
  if (FirstTick()) {
    vx = action == 277 ? 1.4 : -1.4;
    vy = 0;
    ax = 0;
  }
  if (frame > 3) {
    vx -= 0.08;
    if (vx < 0) vx = 0;
  }
  if (FrameStarts(1) || FrameStarts(3)) soundEffectRequest = kSoundLightSwing;
  if (frame < 4 && StanceChain(false)) return;
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitHit;
    if (frame == 4 && actionVarB < 3) {
      frame = 0;
      ++actionVarB;
    }
  }
  if (ended) {
    VelocityClear();
    ActionChange(ActionIdStance);
    frame = kStanceOnFrame;
  }
}
