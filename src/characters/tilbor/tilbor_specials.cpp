// The first form's specials: the command grabs with their hold and its
// three follow-ups, the rushes, the leaps that change the form, the
// scatters and the pickup pose.
#include <cmath>

#include "characters/tilbor/character_tilbor.h"
#include "characters/tilbor/tilbor_ids.h"
#include "context/game_context.h"

namespace {

// How a rush goes on: the frame a guard or armour sends it to, where its
// hit follow-up ends, where its guard recoil ends and where it recovers
// from a miss.
struct RushValues {
  int16_t hits;
  double speed;
  uint16_t guarded;
  uint16_t followEnd;
  uint16_t recoilEnd;
  uint16_t whiff;
};
constexpr RushValues kRushes[3] = {
    {2, 1.6, 19, 19, 22, 22},
    {2, 3.0, 19, 19, 22, 22},
    {3, 2.0, 24, 24, 27, 27},
};

// The leaps' jump: taken away from vy at frame 4, and the gravity.
struct LeapValues {
  double lift;
  double gravity;
};
constexpr LeapValues kLeaps[3] = {{1.5, 0.026}, {2.5, 0.028}, {2.5, 0.028}};

}  // namespace

bool CharacterTilbor::SpecialBody(Tick& tick) {
  switch (action) {
    case 250:
    case 263:
    case 264: CommandGrab(tick); return true;
    case tilbor::kActionGrabHold: GrabHold(tick); return true;
    case tilbor::kActionUppercut: Uppercut(tick); return true;
    case tilbor::kActionGrabStrike: GrabStrike(tick); return true;
    case 253:
    case 254:
    case 255: Rush(tick); return true;
    case 256:
    case 257:
    case 258: Leap(tick); return true;
    case 259:
    case 260: Scatter(tick); return true;
    case 261: StrongScatter(tick); return true;
    case tilbor::kActionPickUp: PickUp(tick); return true;
    default: return false;
  }
}

// The hold lifts the opponent round tilbor's back on frames 1 to 5 and
// tosses it straight up; until frame 9 is over, a command follows it up.
void CharacterTilbor::GrabHold(Tick& tick) {
  VelocityClear();
  CameraBiasY(50, 3);
  if (frame > 5 && command == CommandQuarterForward) {
    ActionChange(tilbor::kActionGrabStrike);
    FacingUpdate();
    return;
  }
  if (frame == 9 && command == CommandQuarterForward + 1) {
    ActionChange(tilbor::kActionUppercut);
    return;
  }
  if (frame == 9 && command == CommandQuarterForward + 2 && power >= 3000 && life <= 3333) {
    ActionChange(tilbor::kActionUppercutSuper);
    return;
  }
  GrabHoldStep(tick, 0.0, -5.0);
}

void CharacterTilbor::GrabHoldStep(const Tick& tick, double tossX, double tossY) {
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    switch (frame) {
      case 1: OpponentPoseAt(11, -62, tilbor::kHeldOnBack); break;
      case 2: OpponentPoseAt(-11, -57, tilbor::kHeldOnBack); break;
      case 3: OpponentPoseAt(-11, -52, tilbor::kHeldTurned); break;
      case 4: OpponentPoseAt(-25, -55, tilbor::kHeldTurned); break;
      case 5:
        OpponentPoseAt(-37, -54, tilbor::kTossed);
        Opponent().knockbackX = tossX;
        Opponent().knockbackY = tossY;
        break;
      default: break;
    }
  }
  if (ended) ActionChange(kActionStand);
}

// The uppercut (and its super) meets the tossed opponent as frame 2 begins:
// only one low in the air, and the lower it is, the harder.
void CharacterTilbor::Uppercut(Tick& tick) {
  const bool super = action == tilbor::kActionUppercutSuper;
  CameraBiasY(50, 3);
  if (super) gameContext->BackdropTimerSet(tilbor::kBackdropFrames);
  if (super && FirstTick()) {
    SuperFlash(tick, 3, 3000, sfx::kSuperFlash3, 0, -40);
    EffectOffset(tick, sfx::kSecretFlashEffect, 0, -40, 2, 1, sfx::kSuperFlash3);
  }
  if (FrameStarts(2)) {
    if (super) ObjectOffset(tick, tilbor::kObjectUppercutFlash, 0, -38, 2, 1);
    soundEffectRequest = sfx::kSwing;
    UppercutBlow(tick, super ? 1 : 0, super ? 6500 : 4500);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (!ended) return;
  FacingUpdate();
  ActionChange(stickY == 1 ? kActionCrouch : kActionStand);
}

void CharacterTilbor::UppercutBlow(Tick& tick, double extraPush, int32_t damage) {
  CharacterBase& opponent = Opponent();
  if (!(opponent.y > -80 && opponent.y < 0)) return;
  // From 80 up (0) to the ground (1).
  const double k = 1 + 0.0125 * opponent.y;
  soundEffectRequest = tilbor::kSoundUppercut;
  opponent.action = tilbor::kUppercutReaction;
  opponent.FacingUpdate();
  opponent.SequenceRestart();
  opponent.VelocityClear();
  opponent.knockbackX = 8 * k + extraPush;
  opponent.knockbackY = -8 * k;
  if (opponent.y > -30) voiceRequest = tilbor::kVoiceUppercut;
  DamageDeal(static_cast<int32_t>(std::trunc(damage * k)), 500.0);
  const auto stop = static_cast<int16_t>(std::trunc(120 * k));
  hitStop = stop;
  opponent.hitStop = stop;
  ScreenShake(static_cast<int32_t>(std::trunc(10 * k)), 0);
  EffectPoint(tick, sfx::kSpark, opponent.x, std::trunc(opponent.y) - 50, 2, 1);
}

// The strike out of the hold: frames 3 and 4 play only after a hit in
// frame 2.
void CharacterTilbor::GrabStrike(const Tick& tick) {
  if (frame < 3) CameraBiasY(50, 3);
  if (FirstTick()) hitsLeft = 1;
  if (frame == 2 && hitResult == kHitHit) {
    frame = 3;
    frameTimer = 0;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 3) frame = 5;
  if (frame >= tick.frameCount) ended = true;
  if (ended) EndStand();
}

void CharacterTilbor::Rush(Tick& tick) {
  const int level = action - 253;
  const RushValues& r = kRushes[level];
  const bool strong = action == 255;
  groundDashes = 0;
  if (frame > 2 && frame < 11) {
    if (hitResult == kHitContact || hitResult == kHitAbsorbed) {
      frame = r.guarded;
      frameTimer = 0;
      hitResult = kHitNone;
      ax = 0.025;
      return;
    }
    if (hitResult == kHitHit && Opponent().y == 0) {
      frame = 11;
      frameTimer = 0;
      hitResult = kHitNone;
      return;
    }
    // The strong rush glitters on every second tick of its run.
    if (strong) {
      actionVarC ^= 1;
      if (actionVarC == 1) EffectOffset(tick, sfx::kGlitter, 71, -49, 2, 1);
    }
  }
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = r.hits;
    if (strong) {
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    }
  }
  if (FrameStarts(3)) {
    soundEffectRequest = sfx::kSwing;
    power = static_cast<int16_t>(power + 15);
    vx = r.speed;
  }
  if (FrameStarts(11)) VelocityClear();
  if (strong) {
    if (FrameStarts(24)) vx = 1.4;
    if (FrameStarts(25)) ax = -0.035;
    if (FrameStarts(29)) VelocityClear();
  } else {
    if (FrameStarts(14)) vx = 1.4;
    if (FrameStarts(19)) VelocityClear();
    if (FrameStarts(20)) ax = -0.035;
  }
  vx += ax;
  if (vx < 0) vx = 0;
  ++frameTimer;
  // The follow-up of a hit lays a staggered opponent down.
  if (!strong && frame > 12 && frame < 19) {
    CharacterBase& opponent = Opponent();
    if (opponent.hitStop == 0 && opponent.action == tilbor::kStaggered) {
      opponent.action = kActionGroundHit;
      opponent.SequenceRestart();
      return;
    }
  }
  if (frameTimer < tick.duration) return;
  frameTimer = 0;
  ++frame;
  hitResult = kHitNone;
  if (frame == 11) {
    // The rush went by without contact; the middle one runs twice.
    if (action == 254 && actionVarA == 0) {
      actionVarA = 1;
      frame = 3;
    } else {
      frame = r.whiff;
      ax = -0.02;
    }
    return;
  }
  if (frame == r.followEnd) {
    EndStand();
    return;
  }
  if (frame == r.recoilEnd) {
    ActionChange(kActionCrouch);
    return;
  }
  if (frame >= tick.frameCount) ActionChange(kActionStand);
}

// The leaps of both forms. The first form leaps, throws its object away and
// changes form as frame 13 begins; the second form runs the rest of the
// same leap until it lands.
void CharacterTilbor::Leap(Tick& tick) {
  const int level = action - 256;
  const bool strong = action == 258;
  const bool second = SecondForm();
  if (!second) {
    groundDashes = 0;
    if (FirstTick()) {
      VelocityClear();
      hitsLeft = 1;
      if (strong) {
        HeatCost();
        EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
      }
    }
    // Started in the air, the strong leap pays its heat on its first tick.
    if (strong && actionVarC == 1) {
      actionVarC = 0;
      hitsLeft = 1;
      HeatCost();
      EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
    }
    if (FrameStarts(4)) {
      vy -= kLeaps[level].lift;
      ay = kLeaps[level].gravity;
    }
    if (FrameStarts(13)) {
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.shadowOn = 1;
      ObjectOffset(tick, strong ? tilbor::kObjectThrownStrong : tilbor::kObjectThrownLight, 75, -44, 0, 0);
      ObjectOffset(tick, tilbor::kObjectThrownGlitter, 75, -44, 2, 1);
      FormSwitch(1);
      inSecondForm = 1;
      voiceRequest = tilbor::kVoiceChange;
    }
  }
  vy += ay;
  ++frameTimer;
  if (frame > 13 && frame < 19 && y + vy > 0) {
    y = 0;
    VelocityClear();
    frame = 19;
    frameTimer = 0;
    return;
  }
  if (frameTimer < tick.duration) return;
  frameTimer = 0;
  ++frame;
  // The first form lets a leap hit again only from its frame 1.
  if (second || frame == 1) hitResult = kHitNone;
  // In the air frames 17 and 18 play again until the landing.
  if (frame == 19) frame = 17;
  if (frame >= tick.frameCount) ActionChange(kActionCrouch);
}

void CharacterTilbor::PieceSpawn(Tick& tick, int dx) {
  const auto id = static_cast<uint16_t>(tilbor::kObjectShard + Random(0, 1));
  ObjectOffset(tick, id, dx, 0, 0, 1);
}

void CharacterTilbor::Scatter(Tick& tick) {
  const bool strong = action == 260;
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
  }
  // The first connection holds the opponent a little longer.
  if (hitResult > 1 && actionVarA == 0) {
    actionVarA = 1;
    Opponent().hitStop = static_cast<int16_t>(Opponent().hitStop + 30);
  }
  if (FrameStarts(5)) {
    for (int n = strong ? 8 : 5; n > 0; --n) {
      // The id is drawn first, then the offset.
      const auto id = static_cast<uint16_t>(tilbor::kObjectShard + Random(0, 1));
      const int offset = 40 - Random(0, 70);
      ObjectOffset(tick, id, offset, 0, 0, 1);
    }
    ObjectOffset(tick, tilbor::kObjectPieceBurst, 11, 0, 0, 1);
    for (int n = 0; n < 5; ++n) PieceSpawn(tick, 11);
    ScreenShake(strong ? 10 : 6, 0);
    voiceRequest = tilbor::kVoiceScatter;
  }
  bool ended;
  if (Advance(tick, ended) && frame == 1) hitResult = kHitNone;
  if (ended) EndStand();
}

void CharacterTilbor::StrongScatter(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
    HeatCost();
    EffectOffset(tick, sfx::kHeatGlow, 0, -50, 2, 1, sfx::kHeatFlash);
  }
  if (FrameStarts(6)) {
    ObjectOffset(tick, tilbor::kObjectScatterer, 16, 0, 0, 1);
    ScreenShake(6, 0);
    voiceRequest = tilbor::kVoiceScatter;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

void CharacterTilbor::PickUp(const Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    soundEffectRequest = tilbor::kSoundPickUp;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}
