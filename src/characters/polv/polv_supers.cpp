// Polv's supers: the secret super (a grab far or close, a lift and the
// stomps with the two figures), the rising grabs, the walking flurry and the
// dash grabs with their pummels. Each flash freezes the opponent for 120
// ticks and takes 1000 power a level; level 3 keeps the backdrop lit.
//
// Holds with several slams keep the opponent from being knocked out
// (noKoTimer 30000) until the last one, which clears it: the knock-out, if
// any, comes with the last slam. Landings need the body to go past the
// ground, as in the grabs.
#include <algorithm>

#include "characters/polv/character_polv.h"
#include "context/game_context.h"

namespace {

using namespace polv;
using polv::HoldFacing;

constexpr int32_t kSuperPowerPerLevel = 1000;
constexpr int32_t kSuperBackdropFrames = 15;
constexpr int16_t kNoKnockOut = 30000;

constexpr uint16_t kEffectSuperGrab = 0;
constexpr uint16_t kEffectSecretFlash = 71;
constexpr uint8_t kSoundSecretFlash = 64;
constexpr uint8_t kSoundSuperSlam = 2;
constexpr uint8_t kSoundHeavySlam = 22;
constexpr uint8_t kSoundPunch = 21;

// The lift of the secret super, lifting the opponent over polv.
constexpr HoldPose kSecretLiftHold[] = {
    {4, kPoseOverhead, 23, -52, HoldFacing::Keep},     {5, kPoseOverhead, 15, -70, HoldFacing::Keep},
    {6, kPoseTwistedHigh, -31, -65, HoldFacing::Same}, {7, kPoseTwistedLow, -36, -32, HoldFacing::Same},
    {8, kPoseUpside, -7, -8, HoldFacing::Turned},      {9, kPoseUpside, -4, -6, HoldFacing::Turned},
    {10, kPoseUpside, -4, -6, HoldFacing::Turned},
};

// The spin of the rising grabs: one pass for level 1; levels 2 and 3 spin
// again on frames 15 to 24 after the first slam.
constexpr HoldPose kRisingSpinFirst[] = {
    {4, kPoseOverhead, 15, -70, HoldFacing::Keep},     {5, kPoseTwistedHigh, -25, -65, HoldFacing::Same},
    {6, kPoseTwistedLow, -28, -43, HoldFacing::Same},  {7, kPoseTwistedLow, -12, -29, HoldFacing::Same},
    {8, kPoseUpside, 12, -23, HoldFacing::Turned},     {9, kPoseUpside, 23, -36, HoldFacing::Turned},
    {10, kPoseOverhead, 28, -58, HoldFacing::Turned},  {11, kPoseOverhead, 14, -73, HoldFacing::Turned},
    {12, kPoseTwistedHigh, -12, -78, HoldFacing::Same},
};
constexpr HoldPose kRisingSpinSecond[] = {
    {15, kPoseOverhead, 15, -70, HoldFacing::Keep},    {16, kPoseOverhead, 15, -70, HoldFacing::Keep},
    {17, kPoseTwistedHigh, -25, -65, HoldFacing::Same}, {18, kPoseTwistedLow, -28, -43, HoldFacing::Same},
    {19, kPoseTwistedLow, -12, -29, HoldFacing::Same},  {20, kPoseUpside, 12, -23, HoldFacing::Turned},
    {21, kPoseUpside, 23, -36, HoldFacing::Turned},     {22, kPoseOverhead, 28, -58, HoldFacing::Turned},
    {23, kPoseOverhead, 14, -73, HoldFacing::Turned},   {24, kPoseTwistedHigh, -12, -78, HoldFacing::Same},
};

// The pummels of the dash grabs, by level.
struct Pummel {
  int32_t loops;         // passes back to frame 5 from frame 15
  double decay;          // of a forward vx
  double gravity;        // while airborne
  uint16_t steps[7];     // frames entered with a step of 15 forward (0 ends)
  struct Launch {
    uint16_t frame;
    double vy;
    double vx;
    int16_t hits;
  } launches[3];
  int launchCount;
  struct Landing {
    uint16_t first;
    uint16_t last;
    uint16_t to;
  } landings[3];
  int landingCount;
  uint16_t loopFrom;  // entering this frame returns to loopTo
  uint16_t loopTo;
};

constexpr Pummel kPummels[3] = {
    {1, 0.035, 0.055, {9, 10, 12, 13, 0}, {{19, -3.3, 1.5, 3}}, 1, {{19, 30, 31}}, 1, 31, 27},
    {2, 0.035, 0.055, {9, 10, 12, 13, 0}, {{25, -4.0, 1.6, 4}}, 1, {{26, 37, 38}}, 1, 38, 34},
    {10,
     0.025,
     0.045,
     {9, 10, 12, 13, 19, 20, 22},
     {{28, -1.8, 1.5, 1}, {37, -2.6, 1.5, 1}, {45, -4.5, 2.2, 8}},
     3,
     {{28, 32, 33}, {38, 41, 42}, {45, 66, 67}},
     3,
     67,
     63},
};

// The rising grabs and the dash grabs by level.
int RisingLevel(uint16_t id) { return id - kRisingGrab1 + 1; }
int DashGrabLevel(uint16_t id) { return id == kDashGrab1 ? 1 : id == kDashGrab2 ? 2 : 3; }
int PummelLevel(uint16_t id) { return id == kDashGrabHold1 ? 1 : id == kDashGrabHold2 ? 2 : 3; }

}  // namespace

bool CharacterPolv::SuperBody(Tick& tick) {
  switch (action) {
    case kSecretFar: SecretFar(tick); return true;
    case kSecretClose: SecretClose(tick); return true;
    case kSecretLift: SecretLift(tick); return true;
    case kSecretCloseHold: SecretCloseHold(tick); return true;
    case kSecretStomps: SecretStomps(tick); return true;
    case kRisingGrab1:
    case kRisingGrab2:
    case kRisingGrab3: RisingGrab(tick); return true;
    case kRisingGrabHold1:
    case kRisingGrabHold2:
    case kRisingGrabHold3: RisingGrabHold(tick); return true;
    case kFlurry1:
    case kFlurry2:
    case kFlurry3: Flurry(tick); return true;
    case kDashGrab1:
    case kDashGrab2:
    case kDashGrab3: DashGrab(tick); return true;
    case kDashGrabHold1:
    case kDashGrabHold2:
    case kDashGrabHold3: DashGrabHold(tick); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// The secret super.

// The flash of both forms: the level 3 flash and the secret's own over it.
void CharacterPolv::SecretStart(Tick& tick) {
  VelocityClear();
  SuperFlash(tick, 3, 3 * kSuperPowerPerLevel);
  EffectOffset(tick, kEffectSecretFlash, 0, -40, 2, 1, kSoundSecretFlash);
}

// 303: a leap at an opponent farther away, grabbing it on landing.
void CharacterPolv::SecretFar(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) SecretStart(tick);
  if (frame > 1) gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frame < 3) CameraBiasY(50, 3);
  if (frame == 6 && hitResult == kHitHit) {
    CatchBoth();
    action = kSecretLift;
    opponent.action = kPoseCaught;
    StandardPlacement();
    // The flash bursts on the opponent's grab point.
    ObjectDesc& desc = *tick.desc;
    desc.action = kEffectSuperGrab;
    desc.x = static_cast<double>(static_cast<int32_t>(opponent.x) + grabPointX[0]);
    desc.y = static_cast<double>(static_cast<int32_t>(opponent.y) + grabPointY[0]);
    desc.facing = facing;
    desc.blendMode = 2;
    desc.layer = 1;
    desc.spawnSound = kRequestNone;
    gameContext->EffectSpawn(desc);
    return;
  }
  if (frame >= 3 && frame <= 6) Gravity();
  if (frame == 6 && Slams()) {
    y = 0;
    VelocityClear();
    frame = 7;
    frameTimer = 0;
    hitsLeft = 0;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 3) {
    vx = 1.5;
    vy = -2.0;
    ay = 0.045;
  }
  // Armed on frame 6, as the hit test will see it.
  hitsLeft = frame == 6 && opponent.y == 0 ? 1 : 0;
  if (ended) ActionChange(kActionStand);
}

// 304: close by, the grab comes at once and freezes the opponent.
void CharacterPolv::SecretClose(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (FirstTick()) SecretStart(tick);
  gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frame < 3) CameraBiasY(50, 3);
  if (frame == 4 && hitResult == kHitHit) {
    CatchBoth();
    action = kSecretCloseHold;
    opponent.action = kPoseCaught;
    opponent.hitStop = 120;
    opponent.x = x + 30 * facing;
    EffectOffset(tick, kEffectSuperGrab, 44, -7, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitsLeft = frame == 4 && opponent.y == 0 ? 1 : 0;
  if (ended) ActionChange(kActionStand);
}

// 306: the close grab's hold; at its end polv leaps as the lift does.
void CharacterPolv::SecretCloseHold(Tick& tick) {
  CameraBiasX(50, 3);
  CameraBiasY(50, 3);
  gameContext->BackdropTimerSet(kSuperBackdropFrames);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  ActionChange(kSecretLift);
  frame = 4;
  Opponent().hitStop = 0;
  // The leap heads for the middle of the stage.
  vy = -5.0;
  ay = 0.06;
  vx = (x <= 320 ? 0.6 : -0.6) * facing;
}

// 305: the lift: a high leap with the opponent overhead, slammed on landing.
void CharacterPolv::SecretLift(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasX(50, 3);
  CameraBiasY(50, 3);
  gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frame > 3) Gravity();
  // From here on only the last stomp may knock the opponent out.
  if (frame == 4) opponent.noKoTimer = kNoKnockOut;
  if (frame > 8 && Slams()) {
    VelocityClear();
    opponent.VelocityClear();
    SequenceRestart();
    opponent.SequenceRestart();
    opponent.action = kActionGroundHit;
    opponent.y = 0;
    opponent.x = x;
    y = 0;
    action = kSecretStomps;
    DamageDeal(1000, 960);
    EffectOffset(tick, kEffectSuperGrab, 0, 0, 2, 1, kSoundSuperSlam);
    return;
  }
  HoldApply(kSecretLiftHold);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 4) {
    vy = -5.0;
    ay = 0.06;
    vx = (x <= 320 ? 0.6 : -0.6) * facing;
  }
  if (ended) FrameLoopLastTwo(tick);
}

void CharacterPolv::StompLanding(Tick& tick, bool last) {
  CharacterBase& opponent = Opponent();
  VelocityClear();
  frame = static_cast<uint16_t>(last ? 16 : 10);
  frameTimer = 0;
  OpponentGround();
  opponent.noKoTimer = last ? 0 : kNoKnockOut;
  if (last) opponent.hitStop = 120;
  y = 0;
  if (last) {
    DamageDeal(1400, 960);
    ScreenShake(10, 10);
    EffectOffset(tick, kEffectSuperGrab, 0, 0, 2, 1, kSoundHeavySlam);
  } else {
    DamageDeal(300, 960);
    EffectOffset(tick, kEffectSuperGrab, 0, 0, 2, 1, kSoundSuperSlam);
  }
}

// 307: polv stomps the opponent in place while the two figures it called
// stomp with it, and finishes with a high jump.
void CharacterPolv::SecretStomps(Tick& tick) {
  CharacterBase& opponent = Opponent();
  opponent.CameraBiasY(50, 3);
  gameContext->BackdropTimerSet(kSuperBackdropFrames);
  markerHideTimer = 2;
  // The opponent stays down for as long as the stomps last.
  if (opponent.action == kActionLying) opponent.frameTimer = 0;
  if (frame > 5) ++actionVarA;
  ObjectDesc& desc = *tick.desc;
  if (actionVarA == 80 || actionVarA == 120) {
    // The figures drop in from above the screen, one in front, one behind.
    const bool front = actionVarA == 80;
    desc.action = front ? kFigureFront : kFigureBack;
    desc.x = static_cast<int32_t>(x) + (front ? 30 : -20) * facing;
    desc.y = -320;
    desc.facing = facing;
    desc.protect = 1;
    desc.shadowOn = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (actionVarA >= 121 && actionVarA <= 719 && frame >= 6 && frame <= 11) {
    if (Random(0, 100) < 5) {
      const int32_t across = Random(0, 160);
      const int32_t up = Random(0, 50);
      desc.action = kDebris;
      desc.x = x + 80 - across;
      desc.y = -up;
      desc.facing = facing;
      desc.protect = 0;
      desc.blendMode = 0;
      desc.layer = 1;
      ObjectSpawn(desc);
    }
  }
  if (frame > 3) Gravity();
  if (frame == 11 && actionVarA > 820) {
    // The last, high jump.
    frame = 12;
    frameTimer = 0;
    vy = -5.0;
    ay = 0.06;
    return;
  }
  if (frame == 9 && Slams()) {
    StompLanding(tick, false);
    return;
  }
  if (frame == 15 && Slams()) {
    StompLanding(tick, true);
    return;
  }
  if (frame == 20 && Slams()) {
    VelocityClear();
    frame = 21;
    frameTimer = 0;
    opponent.VelocityClear();
    opponent.SequenceRestart();
    y = 0;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 6) {
    vx = 0;
    vy = -3.9;
    ay = 0.08;
  } else if (changed && frame == 12) {
    if (actionVarA <= 730) {
      frame = 6;
      vx = 0;
      vy = -3.9;
      ay = 0.08;
    } else {
      frame = 11;
    }
  } else if (changed && frame == 18) {
    vx = -0.6;
    vy = -1.5;
    ay = 0.038;
  } else if (changed && frame == 31 && actionVarB < 4) {
    frame = 29;
    ++actionVarB;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The rising grabs 308..310 and their holds 311..313.

void CharacterPolv::RisingWallLimit() {
  if (x < 60) {
    x = 60;
    vx = 0;
  } else if (x > 580) {
    x = 580;
    vx = 0;
  }
}

void CharacterPolv::RisingGrab(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int level = RisingLevel(action);
  if (FirstTick()) {
    VelocityClear();
    SuperFlash(tick, level, level * kSuperPowerPerLevel);
  }
  if (level == 3) gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frame < 3) CameraBiasY(50, 3);
  const bool window = frame == 3 || frame == 4;
  if (window && hitResult == kHitHit) {
    // Caught near a wall, polv first keeps off it; then it rises on.
    RisingWallLimit();
    opponent.VelocityClear();
    opponent.SequenceRestart();
    SequenceRestart();
    action = static_cast<uint16_t>(kRisingGrabHold1 + level - 1);
    ay = 0.025;
    opponent.action = kPoseOverhead;
    OpponentAbs(22, -52);
    EffectOffset(tick, kEffectSuperGrab, 44, -44, 2, 1);
    return;
  }
  if (frame >= 5 && frame < 112) Gravity();
  if (frame > 6) VxDecay(0.025);
  if (frame < 12 && Slams()) {
    y = 0;
    VelocityClear();
    frame = 12;
    frameTimer = 0;
    hitsLeft = 0;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 3) {
    vx = 2.0;
    vy = -3.2;
    ay = 0.035;
    invulnTimer = static_cast<int16_t>(6 * level);
  } else if (changed && frame == 5 && actionVarA < 2 * level - 1) {
    // The window frames repeat on the way up.
    frame = 3;
    ++actionVarA;
  } else if (changed && frame == 6) {
    vy *= 0.5;
  } else if (changed && frame == 12) {
    frame = 8;
  }
  // Armed on the window's frames, as the hit test will see them.
  hitsLeft = (frame == 3 || frame == 4) && opponent.y < 0 ? 1 : 0;
  if (ended) ActionChange(kActionCrouch);
}

void CharacterPolv::RisingGrabHold(Tick& tick) {
  CharacterBase& opponent = Opponent();
  const int level = action - kRisingGrabHold1 + 1;
  const bool twice = level > 1;
  markerHideTimer = 2;
  if (level == 3) gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frame < (twice ? 25 : 14)) {
    RisingWallLimit();
    CameraBiasX(50, 3);
    CameraBiasY(50, 3);
  }
  if (frame < 13) VxDecay(0.025);
  if (twice && frame >= 15 && frame <= 24) VxDecay(0.025);
  const bool falls = frame <= 12 || (frame >= 15 && frame <= (twice ? 24 : 17)) || (twice && frame >= 27 && frame <= 29);
  if (falls) Gravity();

  if (frame < 13 && Slams()) {
    y = 0;
    VelocityClear();
    OpponentGround();
    opponent.x = x + facing;
    opponent.facing = static_cast<int8_t>(-facing);
    if (twice) {
      opponent.hitStop = 150;
      opponent.noKoTimer = kNoKnockOut;
      DamageDeal(1000, 980);
    } else {
      opponent.hitStop = 126;
      DamageDeal(2350, 750);
    }
    ScreenShake(10, 0);
    soundEffectRequest = kSoundHeavySlam;
    frame = 13;
    frameTimer = 0;
    return;
  }
  if (!twice && frame == 17 && Slams()) {
    y = 0;
    VelocityClear();
    frame = 18;
    frameTimer = 0;
    return;
  }
  if (twice && frame >= 15 && frame <= 24 && Slams()) {
    // The last slam: from now on the opponent can be knocked out.
    y = 0;
    VelocityClear();
    OpponentGround();
    opponent.x = x + facing;
    opponent.facing = static_cast<int8_t>(-facing);
    opponent.noKoTimer = 0;
    if (level == 3) {
      opponent.hitStop = 186;
      DamageDeal(3800, 980);
      ScreenShake(20, 30);
    } else {
      opponent.hitStop = 126;
      ScreenShake(15, 0);
      DamageDeal(2100, 980);
    }
    soundEffectRequest = kSoundHeavySlam;
    frame = 25;
    frameTimer = 0;
    return;
  }
  if (twice && frame == 29 && Slams()) {
    y = 0;
    VelocityClear();
    frame = 30;
    frameTimer = 0;
    return;
  }

  if (frame < 4) {
    opponent.action = kPoseOverhead;
    OpponentAbs(22, -52);
  }
  HoldApply(kRisingSpinFirst);
  if (twice) HoldApply(kRisingSpinSecond);

  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 13) {
    frame = 5;
  } else if (twice && changed && frame == 25) {
    frame = 17;
  } else if (changed && frame == 15) {
    opponent.hitStop = 3;
    if (twice) {
      // A second rise with the opponent.
      vx = -4.0;
      vy = level == 3 ? -7.0 : -4.0;
      ay = 0.025;
    } else {
      opponent.y = -1.0;
      opponent.VelocityClear();
      opponent.SequenceRestart();
      opponent.knockbackX = -1.2;
      opponent.knockbackY = -2.0;
      opponent.action = kActionKnockDown;
      vx = -1.2;
      vy = -2.0;
      ay = 0.035;
    }
  } else if (twice && changed && frame == 27) {
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.knockbackX = -1.8;
    opponent.knockbackY = -2.3;
    opponent.action = kActionKnockDown;
    vx = -1.8;
    vy = -2.3;
    ay = 0.035;
  }
  if (!ended) return;
  if (twice) {
    ActionChange(kActionCrouch);
  } else {
    EndCrouch();
  }
}

// ---------------------------------------------------------------------------
// The walking flurry 314..316.

void CharacterPolv::Flurry(Tick& tick) {
  static constexpr uint16_t kFlashEffect[3] = {68, 69, 70};
  static constexpr uint8_t kFlashSound[3] = {19, 5, 64};
  static constexpr int16_t kHits[3] = {12, 99, 99};
  static constexpr double kSpeedLimit[3] = {1.2, 1.3, 1.4};
  static constexpr int32_t kPasses[3] = {3, 5, 10};
  const int level = action - kFlurry1 + 1;
  const int i = level - 1;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (FrameStarts(1)) {
    // The flash comes from polv's fists rather than over its head.
    freezeOpponent = 120;
    power = static_cast<int16_t>(power - level * kSuperPowerPerLevel);
    ScreenDarkenSet(176, 3);
    tick.desc->protect = 1;
    EffectOffset(tick, kFlashEffect[i], 15, -34, 2, 1, kFlashSound[i]);
    CameraBiasY(50, 120);
    hitsLeft = kHits[i];
    if (level == 3) soundEffectRequest = 37;
  }
  if (level == 3 && frame >= 1) gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frameTimer == 0 && (frame == 9 || frame == 11 || frame == 13 || frame == 15)) soundEffectRequest = kSoundPunch;
  if (frame >= 8 && frame <= 15) {
    // Walked forward or back while punching.
    if (stickX == facing) vx += 0.012;
    if (stickX == -facing) vx -= 0.012;
    vx = std::clamp(vx, -kSpeedLimit[i], kSpeedLimit[i]);
  }
  if (frame > 15) VxDecay(0.01);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed &&
      (frame == 1 || frame == 9 || frame == 11 || frame == 13 || frame == 15 || frame == 16)) {
    hitResult = kHitNone;
  }
  if (changed && frame == 16 && actionVarA < kPasses[i]) {
    frame = 12;
    ++actionVarA;
  }
  if (ended) EndStand();
}

// ---------------------------------------------------------------------------
// The dash grabs 317, 319, 321 and their pummels 318, 320, 322.

void CharacterPolv::DashGrab(Tick& tick) {
  static constexpr double kDashSpeed[3] = {3.2, 4.0, 4.5};
  static constexpr int32_t kRepeats[3] = {2, 3, 3};
  CharacterBase& opponent = Opponent();
  const int level = DashGrabLevel(action);
  const int i = level - 1;
  // The dash runs its frames 14..17 again until it has repeated enough.
  auto repeat = [&] {
    if (actionVarA < kRepeats[i]) {
      ++actionVarA;
      frame = static_cast<uint16_t>(frame - 4);
    }
  };
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    SuperFlash(tick, level, level * kSuperPowerPerLevel);
    // One hit for the whole move.
    hitsLeft = 1;
    CameraBiasY(50, 120);
  }
  if (level == 3) gameContext->BackdropTimerSet(kSuperBackdropFrames);
  if (frame >= 14 && frame <= 17) {
    if (hitResult == kHitHit) {
      // Caught: the opponent is frozen in front of polv for the pummel.
      VelocityClear();
      SequenceRestart();
      opponent.VelocityClear();
      action = static_cast<uint16_t>(action + 1);
      opponent.hitStop = 180;
      opponent.y = 0;
      opponent.action = 73;
      opponent.x = x + 30 * facing;
      opponent.facing = static_cast<int8_t>(-facing);
      return;
    }
    if (hitResult > 0) {
      // Guarded: the dash is cut short, and may still run again.
      frame = 18;
      frameTimer = 0;
      repeat();
      return;
    }
  }
  if (vx > 0) vx = std::max(0.0, vx - 0.035);
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == 14) {
    vx = kDashSpeed[i];
  } else if (changed && frame == 18) {
    repeat();
  }
  if (ended) ActionChange(kActionCrouch);
}

void CharacterPolv::DashGrabHold(Tick& tick) {
  const Pummel& p = kPummels[PummelLevel(action) - 1];
  const bool second = action == kDashGrabHold2;
  if (FirstTick()) hitsLeft = 99;
  if (frameTimer == 0 && (frame == 5 || frame == 10)) soundEffectRequest = kSoundPunch;
  if (vx > 0) vx = std::max(0.0, vx - p.decay);
  if (y < 0) {
    ay = p.gravity;
    vy += ay;
  }
  for (int k = 0; k < p.landingCount; ++k) {
    const Pummel::Landing& landing = p.landings[k];
    if (frame >= landing.first && frame <= landing.last && Slams()) {
      frame = landing.to;
      frameTimer = 0;
      y = 0;
      VelocityClear();
      return;
    }
  }
  bool ended;
  // Every frame of the pummel may strike the frozen opponent anew.
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (changed) {
    if (second && frame == 13 && actionVarA > 1) {
      // The last pass skips the step and the rest of the loop.
      frame = 15;
    } else {
      for (uint16_t step : p.steps) {
        if (step != 0 && step == frame) x += 15 * facing;
      }
    }
    if (frame == 15 && actionVarA < p.loops) {
      frame = 5;
      ++actionVarA;
    }
    for (int k = 0; k < p.launchCount; ++k) {
      const Pummel::Launch& launch = p.launches[k];
      if (launch.frame != frame) continue;
      vy = launch.vy;
      vx = launch.vx;
      hitsLeft = launch.hits;
    }
    if (frame == p.loopFrom) frame = p.loopTo;
  }
  if (ended) ActionChange(kActionCrouch);
}
