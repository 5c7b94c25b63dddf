// The two per-tick skeletons and the states and sub-objects every class
// shares.
#include "character/character_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/class_identity.h"
#include "context/game_context.h"
#include "host/host.h"

namespace {

// Away from both walls a reaction hands no speed to its attacker.
constexpr double kWallMargin = 20;
constexpr double kStageEdge = 639;

// Per-tick heat lost in maxMode by the reactions.
constexpr double kGroundReactionDrain = 0.6;
constexpr double kAirReactionDrain = 0.8;
constexpr double kCarriedDrain = 1.5;
constexpr int16_t kCarriedPower = 3;  // every tick of 68 and 69

// Sound effects of the shared states.
constexpr uint8_t kSoundLanding = 9;
constexpr uint8_t kSoundDash = 17;
constexpr uint8_t kSoundRelease = 18;
constexpr uint8_t kSoundSpin = 30;
constexpr uint8_t kSoundWallBounce = 31;
constexpr uint8_t kSoundCrumple = 33;
constexpr uint8_t kSoundDebris = 34;
constexpr uint8_t kSoundBurst = 62;

// Effect types of the shared states.
constexpr uint16_t kEffectWallBounce = 0;
constexpr uint16_t kEffectRelease = 1;
constexpr uint16_t kEffectReleaseWave = 4;
constexpr uint16_t kEffectGuardFlash = 8;
constexpr uint16_t kEffectBurst = 9;

// A walk over the ring re-reads its end, so sub-objects spawned during it
// are updated in it too. Class code that spawned on every update would
// chase the end for ever; no real walk comes near this many steps.
constexpr int kObjectWalkLimit = 4 * kSubObjectCount;

// Whole pixels, toward zero.
double Whole(double v) { return std::trunc(v); }

// trunc(v) held inside the i32 range.
int32_t TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// A debris piece's coin: a fresh C-library draw above 16000. The pieces are
// only to look at, so they stay out of the recorded random numbers.
int Coin() { return host::Rand() > 16000 ? 1 : 0; }

struct DebrisPiece {
  uint16_t id;
  int dx;  // along the owner's facing
  int dy;
};

// The pieces a debris sub-object bursts into, in spawn order.
constexpr DebrisPiece kDebrisPieces[] = {
    {kObjectPieceSmall, 23, -4},   {kObjectPieceSmall, -4, -6},   {kObjectPieceSmall, -14, -26},
    {kObjectPieceSmall, 0, 0},     {kObjectPieceSmall, 30, -40},  {kObjectPieceSmall, -25, -80},
    {kObjectPieceLarge, -35, -42}, {kObjectPieceLarge, -18, -20}, {kObjectPieceLarge, 2, -65},
    {kObjectPieceLarge, 16, -80},
};

}  // namespace

CharacterCommon::CharacterCommon(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side, const ClassProfile& profile,
                                 const MovementValues& movement)
    : CharacterBase(opponentSlot, gameContext, graphics, input, sound, side), profile_(profile), movement_(movement) {
  ClassIdentityApply(*this, profile);
}

void CharacterCommon::SequenceRestart() {
  actionVarA = 0;
  actionVarB = 0;
  actionVarC = 0;
  CharacterBase::SequenceRestart();
}

void CharacterCommon::DrawOverlay() {}

void CharacterCommon::GroundControl() { CharacterBase::GroundControl(); }

void CharacterCommon::ActionPre() {}

void CharacterCommon::ObjectRemove(int16_t index) {
  if (index >= 0 && index < kSubObjectCount) {
    objectVarA[index] = 0;
    objectVarB[index] = 0;
    objectVarC[index] = 0;
  }
  CharacterBase::ObjectRemove(index);
}

void CharacterCommon::FightReset() {
  actionVarA = actionVarB = actionVarC = 0;
  debrisActive = 0;
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
  GrabPointsApply(*this, profile_);
  CharacterBase::FightReset();
}

bool CharacterCommon::ActionBody(Tick&) { return false; }

bool CharacterCommon::ObjectBody(int, Tick&) { return false; }

// ---------------------------------------------------------------------------
// The skeletons.

void CharacterCommon::ActionRun() {
  if (hitStop > 0 || Opponent().freezeOpponent > 0) return;
  ObjectDesc desc;
  Tick tick;
  tick.frameCount = FrameCount(action);
  tick.duration = CurrentFrame().sprite.duration;
  tick.desc = &desc;
  ObjectDescInit(desc);
  if (!ActionBody(tick)) CommonActionBody(tick);
}

void CharacterCommon::ObjectUpdate() {
  if (Opponent().freezeOpponent > 0) return;
  if (objectOldest < 0 || objectOldest >= kSubObjectCount || objectNext < 0 || objectNext >= kSubObjectCount) return;
  // One descriptor for the whole walk: each object's turn resets the
  // defaults, the rest carries over.
  ObjectDesc desc;
  int i = objectOldest;
  for (int steps = 0; i != objectNext && steps < kObjectWalkLimit; ++steps) {
    SubObject& object = objects[i];
    const bool runs = objectActive[i] != 0 && object.hitStop == 0 && !(freezeOpponent > 0 && object.movesInFreeze == 0);
    if (runs) {
      Tick tick;
      tick.frameCount = object.spriteTable ? object.spriteTable->FrameCount(object.action) : 0;
      tick.duration = SpriteFrameGet(object.spriteTable, object.action, object.frame).duration;
      tick.desc = &desc;
      ObjectDescInit(desc);
      if (!ObjectBody(i, tick)) CommonObjectBody(i, tick);
      if (tick.endWalk) return;
    }
    i = (i + 1) % kSubObjectCount;
  }
}

// ---------------------------------------------------------------------------
// Pieces.

bool CharacterCommon::Advance(const Tick& tick, bool& ended) {
  ended = false;
  ++frameTimer;
  if (frameTimer < tick.duration) return false;
  frameTimer = 0;
  ++frame;
  ended = frame >= tick.frameCount;
  return true;
}

void CharacterCommon::ActionChange(uint16_t next) {
  action = next;
  SequenceRestart();
}

void CharacterCommon::StandOrCrouch() { ActionChange(stickY == 1 ? kActionCrouch : kActionStand); }

// The end rules keep the frame inside the sequence even for a sequence too
// short for them.
void CharacterCommon::FrameLoopLastTwo(const Tick& tick) {
  frame = static_cast<uint16_t>(tick.frameCount >= 2 ? tick.frameCount - 2 : 0);
}

void CharacterCommon::FrameHold(const Tick& tick) {
  frame = static_cast<uint16_t>(tick.frameCount >= 1 ? tick.frameCount - 1 : 0);
}

void CharacterCommon::DefaultBody(const Tick& tick) {
  vx = 0;
  vy = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
}

void CharacterCommon::WallPush(double factor) {
  if (x - kWallMargin > 0 && x + kWallMargin < kStageEdge) {
    cornerPush = 0;
  } else {
    cornerPush = vx * factor;
  }
}

void CharacterCommon::JumpLand() {
  y = 0;
  soundEffectRequest = kSoundLanding;
  FacingUpdate();
  ActionChange(kActionLanding);
}

void CharacterCommon::KnockDownLand() {
  y = 0;
  ActionChange(landingVariant != 0 ? kActionGroundHitVariant : kActionGroundHit);
}

void CharacterCommon::EffectAt(Tick& tick, uint16_t type, int dy, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  desc.x = Whole(x);
  desc.y = Whole(y) + dy;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  gameContext->EffectSpawn(desc);
}

void CharacterCommon::ObjectAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = Whole(x) + dx * facing;
  desc.y = Whole(y) + dy;
  desc.facing = facing;
  desc.layer = layer;
  ObjectSpawn(desc);
}

void CharacterCommon::EffectOffset(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t layer,
                                   uint8_t sound) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  desc.x = Whole(x) + dx * facing;
  desc.y = Whole(y) + dy;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.spawnSound = sound;
  gameContext->EffectSpawn(desc);
}

void CharacterCommon::ObjectOffset(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer) {
  tick.desc->blendMode = blend;
  ObjectAt(tick, id, dx, dy, layer);
}

void CharacterCommon::EndStand() {
  action = kActionStand;
  FacingUpdate();
  SequenceRestart();
}

void CharacterCommon::EndStandOrCrouch() {
  action = stickY == 1 ? kActionCrouch : kActionStand;
  FacingUpdate();
  SequenceRestart();
}

void CharacterCommon::EndFall() { ActionChange(kActionFall); }

void CharacterCommon::EndStandUpOrCrouch() { ActionChange(stickY == 1 ? kActionCrouch : kActionStandUp); }

bool CharacterCommon::JumpCancel(bool cleanOnly) {
  if (stickY != -1 || frame < 1) return false;
  if (cleanOnly ? hitResult != 3 : hitResult < 2) return false;
  action = stickX == facing ? kActionJumpForward : stickX == -facing ? kActionJumpBack : kActionJumpUp;
  hitResult = 0;
  SequenceRestart();
  return true;
}

bool CharacterCommon::AirJumpCancel() {
  if (stickY != -1 || frame < 1 || hitResult < 2 || airActions != 0) return false;
  airActions = 1;
  action = stickX == facing ? kActionAirJumpForward : stickX == -facing ? kActionAirJumpBack : kActionAirJumpUp;
  hitResult = 0;
  SequenceRestart();
  return true;
}

void CharacterCommon::HeatCost() { heat -= maxMode > 0 ? 250.0 : 500.0; }

void CharacterCommon::SuperFlash(Tick& tick, int level, int32_t cost, uint8_t sound) {
  static constexpr uint16_t kFlashEffect[3] = {68, 69, 70};
  static constexpr uint8_t kFlashSound[3] = {19, 5, 64};
  const int i = std::clamp(level, 1, 3) - 1;
  freezeOpponent = 120;
  ScreenDarkenSet(176, 3);
  power = static_cast<int16_t>(power - cost);
  tick.desc->protect = 1;
  EffectOffset(tick, kFlashEffect[i], 0, -40, 2, 1, sound != kRequestNone ? sound : kFlashSound[i]);
  if (level >= 3) soundEffectRequest = 37;
}

bool CharacterCommon::AdvanceClearingHits(const Tick& tick, int clearBelow, bool& ended) {
  const bool changed = Advance(tick, ended);
  if (changed && frame < clearBelow) hitResult = kHitNone;
  return changed;
}

// ---------------------------------------------------------------------------
// The shared states.

void CharacterCommon::CommonActionBody(Tick& tick) {
  const MovementValues& m = movement_;
  const uint16_t id = action;
  switch (id) {
    case kActionWalkForward: Walk(tick, m.walkForwardVx); return;
    case kActionWalkBack: Walk(tick, m.walkBackVx); return;
    case kActionCrouch: CrouchLike(tick, -1); return;
    case kActionJumpUp: Jump(tick, 0); return;
    case kActionJumpForward: Jump(tick, m.jumpForwardVx); return;
    case kActionJumpBack: Jump(tick, m.jumpBackVx); return;
    case kActionStandUp: CrouchLike(tick, kActionStand); return;
    case kActionCrouchDown: CrouchLike(tick, kActionCrouch); return;
    case kActionFall: Fall(tick); return;
    case kActionLanding: Landing(tick); return;
    case kActionAirJumpUp: AirJump(tick, 0); return;
    case kActionAirJumpForward: AirJump(tick, m.airJumpForwardVx); return;
    case kActionAirJumpBack: AirJump(tick, m.airJumpBackVx); return;
    case kActionResultPose: ResultPose(tick); return;
    default: break;
  }
  if (id >= 50 && id <= 55) return GroundReaction(tick, (id - 50) % 3, false);
  if (id >= 56 && id <= 58) return GroundReaction(tick, id - 56, true);
  if ((id >= 59 && id <= 67) || id == 71) return Launch(tick);
  if (id >= 72 && id <= 74) return Stagger(tick);
  if (id >= 75 && id <= 77) return Slide(tick);
  if (id >= 150 && id <= 152) return Guard(tick, id - 150, false);
  if (id >= 153 && id <= 155) return Guard(tick, id - 153, true);
  switch (id) {
    case 68: Carried(tick, true); return;
    case 69: Carried(tick, false); return;
    case kActionWallBounce: WallBounce(tick); return;
    case 81: Follower(tick); return;
    case kActionSpin: Spin(tick); return;
    case 83:
    case 84: Crumple(tick); return;
    case 85: CrumpleFlying(tick); return;
    case 86: CrumpleLooping(tick); return;
    case kActionMarker: Marker(tick); return;
    case kActionGetUp: GetUp(tick); return;
    case kActionGroundHitVariant:
    case kActionGroundHit: GroundHit(tick); return;
    case kActionLying: Lying(tick); return;
    case kActionAirGuard: AirGuard(tick); return;
    case kActionAirRecoverToward: AirRecovery(tick, m.airRecoveryVx); return;
    case kActionAirRecoverAway: AirRecovery(tick, -m.airRecoveryVx); return;
    case kActionBurst: Burst(tick); return;
    case kActionPowerBurst: PowerBurst(tick); return;
    case kActionForwardDash: ForwardDash(tick); return;
    case kActionBackStep: BackStep(tick); return;
    case kActionAirDashForward: AirDash(tick, true); return;
    case kActionAirDashBack: AirDash(tick, false); return;
    case kActionHeatRelease: HeatRelease(tick); return;
    case kActionHeatReleaseAir: AirHeatRelease(tick); return;
    case kActionJustGuardStand: JustGuard(tick, kActionStand); return;
    case kActionJustGuardCrouch: JustGuard(tick, kActionCrouch); return;
    case kActionJustGuardAir: AirJustGuard(tick); return;
    case kActionHopBack: HopBack(tick); return;
    default: DefaultBody(tick); return;
  }
}

void CharacterCommon::Walk(const Tick& tick, double speed) {
  const MovementValues& m = movement_;
  vx = speed;
  vy = 0;
  if (m.walkVoice != kRequestNone && frameTimer == 0 &&
      (frame == m.walkVoiceFrames[0] || frame == m.walkVoiceFrames[1])) {
    voiceRequest = m.walkVoice;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
}

// Crouch (loops, endAction -1), stand up and crouch down: still, facing the
// opponent.
void CharacterCommon::CrouchLike(const Tick& tick, int endAction) {
  vx = 0;
  vy = 0;
  FacingUpdate();
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  if (endAction < 0) {
    frame = 0;
  } else {
    ActionChange(static_cast<uint16_t>(endAction));
  }
}

void CharacterCommon::Jump(Tick& tick, double speed) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    FacingUpdate();
    vx = 0;
  }
  if (FrameStarts(m.jumpTakeoffFrame)) {
    ay = m.jumpAy;
    vy = m.jumpVy;
    vx = speed;
    if (m.jumpVoice != kRequestNone) voiceRequest = m.jumpVoice;
  }
  if (frame >= m.jumpTakeoffFrame) vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  // The take-off frames never land.
  if (frame >= m.jumpLandingFrame && y + vy >= 0) JumpLand();
}

void CharacterCommon::Fall(const Tick& tick) {
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  if (y + vy >= 0) {
    y = 0;
    VelocityClear();
    soundEffectRequest = kSoundLanding;
    ActionChange(kActionLanding);
  }
}

void CharacterCommon::Landing(const Tick& tick) {
  VelocityClear();
  y = 0;
  FacingUpdate();
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(stickY == 1 ? kActionCrouch : kActionStandUp);
}

void CharacterCommon::AirJump(Tick& tick, double speed) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    ay = m.airJumpAy;
    vy = m.airJumpVy;
    vx = speed;
    if (m.airJumpVoice != kRequestNone) voiceRequest = m.airJumpVoice;
  }
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  if (frame >= m.jumpLandingFrame && y + vy >= 0) JumpLand();
}

void CharacterCommon::ResultPose(const Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    vx = m.resultPoseVx;
    ay = m.resultPoseAy;
  }
  vy += ay;
  if (y + vy > 0 && frame < 2) {
    frame = 2;
    frameTimer = 0;
    soundEffectRequest = kSoundGroundHit;
    y = 0;
    vx = 0;
    vy = 0;
    ay = 0;
  }
  bool ended;
  if (!Advance(tick, ended)) return;
  // Frames 0 and 1 tumble in the air; the landing jumps to 2 itself.
  if (frame == 2) {
    frame = 0;
  } else if (ended) {
    FrameHold(tick);
  }
}

// ---------------------------------------------------------------------------
// Hit reactions.

void CharacterCommon::GroundReaction(const Tick& tick, int strength, bool crouching) {
  const MovementValues& m = movement_;
  if (maxMode) heat -= kGroundReactionDrain;
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.reactionPower[strength]);
    // Deep in a combo (the attacker's proration low) the push grows.
    vx = (2 - Opponent().proration * 0.0001) * m.reactionPush[strength];
    if (maxMode) heat -= m.reactionHeat[strength];
  }
  vy = 0;
  y = 0;
  vx += m.reactionDecay;
  if (vx > 0) vx = 0;
  WallPush(1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  if (crouching) {
    ActionChange(kActionCrouch);
  } else {
    StandOrCrouch();
  }
}

void CharacterCommon::Launch(Tick& tick) {
  const MovementValues& m = movement_;
  const uint16_t id = action;
  if (maxMode) heat -= kAirReactionDrain;
  if (id >= 64 && id <= 67 && frame >= 1 && EdgeCheck() != 0) {
    ActionChange(kActionWallBounce);
    return;
  }
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.airReactionPower);
    vx = knockbackX;
    // The launch keeps part of the speed the victim had, within bounds.
    int bound = -1;
    bool keepsSpeed = true;
    switch (id) {
      case 59:
      case 64: bound = 0; break;
      case 60:
      case 65: bound = 1; break;
      case 61: bound = 2; break;
      case 62:
      case 66: break;
      default: keepsSpeed = false; break;  // 63, 67, 71
    }
    if (keepsSpeed) {
      vy = 0.75 * vy + knockbackY;
    } else {
      vy = knockbackY;
    }
    if (bound >= 0) {
      if (vy < m.knockdownVyLow[bound]) {
        vy = m.knockdownVyLow[bound];
      } else if (vy > m.knockdownVyHigh) {
        vy = m.knockdownVyHigh;
      }
    }
    ay = id == 71 ? m.slamAy : m.knockdownAy;
  }
  // Frame 1 while rising, the fall pose from frame 2 once falling.
  if (vy <= 0) {
    frame = 1;
    frameTimer = 0;
  }
  if (vy >= 0 && frame <= 1) {
    frame = 2;
    frameTimer = 0;
  }
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  if (frame > 1 && y + vy >= 0) KnockDownLand();
}

// 68 and 69: carried along the hit's knockback, without gravity.
void CharacterCommon::Carried(const Tick& tick, bool wallCheck) {
  if (maxMode) heat -= kCarriedDrain;
  power = static_cast<int16_t>(power + kCarriedPower);
  vx = knockbackX;
  vy = knockbackY;
  if (wallCheck && EdgeCheck() != 0) {
    ActionChange(kActionWallBounce);
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  if (y + vy >= 0) KnockDownLand();
}

void CharacterCommon::WallBounce(Tick& tick) {
  const MovementValues& m = movement_;
  if (maxMode) heat -= kAirReactionDrain;
  if (actionVarA == 0) {
    actionVarA = 1;
    power = static_cast<int16_t>(power + m.airReactionPower);
    juggleTime = static_cast<int16_t>(juggleTime + m.wallBounceJuggle);
    vx = m.wallBounceVx;
    vy = m.wallBounceVy;
    ay = m.wallBounceAy;
    soundEffectRequest = kSoundWallBounce;
    EffectAt(tick, kEffectWallBounce, 0, 2, 1);
  }
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  if (frame > 1 && y + vy >= 0) KnockDownLand();
}

// The wall factor of 72..77: less of the speed reaches an airborne attacker.
void CharacterCommon::Stagger(const Tick& tick) {
  const uint16_t id = action;
  if (maxMode) heat -= kAirReactionDrain;
  vx = 0;
  vy = 0;
  WallPush(Opponent().y < 0 ? 0.75 : 1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  ActionChange(id == 74 || stickY == 1 ? kActionCrouch : kActionStandUp);
}

void CharacterCommon::Slide(const Tick& tick) {
  const MovementValues& m = movement_;
  const uint16_t id = action;
  if (maxMode) heat -= kGroundReactionDrain;
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.airReactionPower);
    if (maxMode) heat -= 30;
    vx = 2.2;
    vy = 0;
    y = 0;
    ay = 0;
  }
  vx -= 0.06;
  if (vx < 0) vx = 0;
  WallPush(Opponent().y < 0 ? 0.75 : 1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  ActionChange(id == 77 || stickY == 1 ? kActionCrouch : kActionStandUp);
}

void CharacterCommon::Follower(Tick& tick) {
  const MovementValues& m = movement_;
  if (maxMode) heat -= kAirReactionDrain;
  if (FirstTick()) {
    ObjectAt(tick, kObjectFollower, 0, 0, 1);
    power = static_cast<int16_t>(power + m.airReactionPower);
    vx = knockbackX;
    vy = knockbackY;
    ay = m.knockdownAy;
  }
  vx += 0.02;
  if (vx > 0) vx = 0;
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameHold(tick);
  if (frame == 1 && y + vy >= 0) KnockDownLand();
}

void CharacterCommon::Spin(const Tick& tick) {
  const MovementValues& m = movement_;
  if (maxMode) heat -= kAirReactionDrain;
  if (actionVarA == 0) {
    soundEffectRequest = kSoundSpin;
    vy = -0.45;
    vx = -0.1;
    ++actionVarA;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  if (FrameStarts(4)) {
    vx = knockbackX;
    vy = knockbackY;
    ay = m.knockdownAy;
  }
  if (frame == 4 && vy > 0) {
    frame = 5;
    frameTimer = 0;
  }
  if (frame >= 4) vy += ay;
  bool ended;
  const bool changed = Advance(tick, ended);
  // Frames 0 to 3 spin eight times before the knockback.
  if (changed && frame == 4 && actionVarA < 8) {
    frame = 0;
    ++actionVarA;
  } else if (ended) {
    FrameLoopLastTwo(tick);
  }
  if (frame > 4 && y + vy >= 0) KnockDownLand();
}

void CharacterCommon::DebrisSpawn(Tick& tick) {
  if (debrisActive == 0) {
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    desc.blendMode = 0;
    ObjectAt(tick, kObjectDebris, 0, 0, 0);
  }
  debrisActive = 1;
}

void CharacterCommon::Crumple(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    DebrisSpawn(tick);
    if (maxMode) heat -= 30;
    soundEffectRequest = kSoundCrumple;
    vy = -1.5;
    vx = -0.8;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  vy += 0.04;
  if (frame == 0 && y + vy > 0) {
    y = 0;
    vy = 0;
    frame = 1;
    frameTimer = 0;
    return;
  }
  if (frame == 1) vx += 0.01;
  if (FrameStarts(2)) vx = -2.0;
  if (frame >= 2) {
    vx += 0.06;
    if (vx > 0) vx = 0;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterCommon::CrumpleFlying(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    DebrisSpawn(tick);
    if (maxMode) heat -= 30;
    soundEffectRequest = kSoundCrumple;
    vx = knockbackX;
    vy = knockbackY;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  vy += 0.04;
  bool ended;
  Advance(tick, ended);
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
  // Tested on every tick, the one that ended the sequence too.
  if (y + vy >= 0) KnockDownLand();
}

void CharacterCommon::CrumpleLooping(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) DebrisSpawn(tick);
  if (actionVarA == 0) {
    actionVarA = 1;
    if (maxMode) heat -= 30;
    soundEffectRequest = kSoundCrumple;
    vx = knockbackX;
    vy = knockbackY;
    power = static_cast<int16_t>(power + m.airReactionPower);
  }
  vy += 0.06;
  bool ended;
  Advance(tick, ended);
  if (ended) frame = 0;
  if (y + vy >= 0) KnockDownLand();
}

void CharacterCommon::Marker(Tick& tick) {
  if (FirstTick()) {
    ObjectDesc& desc = *tick.desc;
    desc.action = kObjectMarker;
    desc.x = 60;
    desc.y = 40;
    desc.screenFixed = 1;
    desc.facing = 1;
    desc.blendMode = 0;
    desc.layer = 0;
    ObjectSpawn(desc);
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterCommon::GetUp(const Tick& tick) {
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame + 1 == tick.frameCount) FacingUpdate();
  if (ended) StandOrCrouch();
}

void CharacterCommon::GroundHit(Tick& tick) {
  if (FirstTick()) {
    ScreenShake(3, 0);
    EffectAt(tick, kEffectGroundHit, 0, 2, 0);
    soundEffectRequest = kSoundGroundHit;
  }
  vx = 0;
  vy = 0;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionLying);
}

void CharacterCommon::Lying(const Tick& tick) {
  ++frameTimer;
  // Alive, the character gets up after 100 ticks on the first frame at most.
  if (life >= 1 && frame == 0 && frameTimer > 99) {
    ActionChange(kActionGetUp);
    return;
  }
  if (frameTimer < tick.duration) return;
  frameTimer = 0;
  ++frame;
  if (frame >= tick.frameCount) {
    FacingUpdate();
    ActionChange(kActionGetUp);
  }
}

// ---------------------------------------------------------------------------
// Guards, recoveries and bursts.

void CharacterCommon::Guard(const Tick& tick, int strength, bool crouching) {
  const MovementValues& m = movement_;
  // The stance follows the stick without a restart; the body of the stance
  // the tick began in runs to its end.
  action = static_cast<uint16_t>((stickY == 1 ? kActionGuardCrouchFirst : kActionGuardStandFirst) + strength);
  if (FirstTick()) {
    power = static_cast<int16_t>(power + m.guardPower[strength]);
    vx = m.guardPush[strength];
    vy = 0;
    y = 0;
  }
  vy = 0;
  vx += m.guardDecay;
  if (vx > 0) vx = 0;
  WallPush(1);
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  FacingUpdate();
  if (crouching) {
    ActionChange(kActionCrouch);
  } else {
    StandOrCrouch();
  }
}

void CharacterCommon::AirGuard(const Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    vy = m.airGuardVy;
    power = static_cast<int16_t>(power + m.airGuardPower);
    ay = m.airGuardAy;
  }
  vx = m.airGuardVx;
  vy += ay;
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  if (y + vy >= 0) JumpLand();
}

void CharacterCommon::AirRecovery(Tick& tick, double speed) {
  const MovementValues& m = movement_;
  vx = speed;
  ay = m.airRecoveryAy;
  if (FirstTick()) {
    vy = m.airRecoveryVy;
    EffectAt(tick, kEffectGuardFlash, 0, 2, 0);
  } else {
    vy += m.airRecoveryAy;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
  if (y + vy >= 0) JumpLand();
}

void CharacterCommon::Burst(Tick& tick) {
  if (FirstTick()) {
    VelocityClear();
    EffectAt(tick, kEffectBurst, -movement_.burstEffectRise, 2, 1);
    hitsLeft = 1;
    soundEffectRequest = kSoundBurst;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) {
    ActionChange(kActionFall);
    ay = 0.035;
  }
}

void CharacterCommon::PowerBurst(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) VelocityClear();
  if (FrameStarts(m.powerBurstRiseFrame)) {
    vy = -1.5;
    ay = 0.025;
    hitsLeft = 1;
  }
  if (FrameStarts(m.powerBurstFrame)) {
    VelocityClear();
    EffectAt(tick, kEffectBurst, -m.burstEffectRise, 2, 1);
    hitsLeft = 1;
    soundEffectRequest = kSoundBurst;
    power = static_cast<int16_t>(power - 1000);
  }
  vy += ay;
  if (y + vy > 0) {
    ActionChange(kActionLanding);
    y = 0;
    return;
  }
  bool ended;
  const bool changed = Advance(tick, ended);
  if (changed && frame == m.powerBurstFallFrame) ay = 0.035;
  if (ended) FrameLoopLastTwo(tick);
}

// ---------------------------------------------------------------------------
// Dashes.

void CharacterCommon::DashTrails(Tick& tick, const DashTrail (&trails)[kDashTrailCount]) {
  for (const DashTrail& trail : trails) {
    if (host::Rand() > trail.threshold) ObjectAt(tick, trail.object, trail.dx, trail.dy, 0);
  }
}

void CharacterCommon::ForwardDash(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    AfterimageStart(m.dashAfterimage);
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (frame > 0 && frameTimer == 0) DashTrails(tick, m.forwardTrails);
  vy += ay;
  ++actionVarA;
  ++actionVarB;
  if (FrameStarts(1)) {
    tick.desc->mirrored = facing == -1 ? 1 : 0;
    EffectAt(tick, m.dashEffect, 0, 0, 0);
    vx = m.forwardDashVx;
    vy = m.forwardDashVy;
    ay = m.forwardDashAy;
    soundEffectRequest = kSoundDash;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  // Released, the hover still lasts its minimum; held, its maximum.
  const bool forward = stickX == facing;
  if ((forward && actionVarB >= m.forwardDashMaxTicks) || (!forward && actionVarA >= m.forwardDashMinTicks)) {
    ActionChange(kActionFall);
    vx = m.forwardDashExitVx;
    ay = m.forwardDashExitAy;
  }
}

void CharacterCommon::BackStep(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    ay = 0;
    AfterimageStart(m.dashAfterimage);
  }
  if (frame > 0 && frameTimer == 0) DashTrails(tick, m.backTrails);
  vy += ay;
  ++actionVarA;
  ++actionVarB;
  if (FrameStarts(1)) {
    vx = m.backStepVx;
    vy = m.backStepVy;
    ay = m.backStepAy;
    soundEffectRequest = kSoundDash;
    tick.desc->mirrored = facing == 1 ? 1 : 0;
    EffectAt(tick, m.dashEffect, 0, 0, 0);
  }
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  const bool back = stickX == -facing;
  if ((!back && actionVarB >= m.backStepMinTicks) || actionVarB >= m.backStepMaxTicks) {
    ActionChange(kActionFall);
    vx = m.backStepExitVx;
    ay = m.backStepExitAy;
  }
}

void CharacterCommon::AirDash(Tick& tick, bool forward) {
  const MovementValues& m = movement_;
  if (frame == 0 && actionVarC == 0) {
    vx = forward ? m.airDashForwardVx : m.airDashBackVx;
    vy = m.airDashVy;
    soundEffectRequest = kSoundDash;
    ++actionVarC;
  }
  if (frame > 0 && frameTimer == 0) DashTrails(tick, forward ? m.forwardTrails : m.backTrails);
  vy += m.airDashGravity;
  ++actionVarA;
  ++actionVarB;
  bool ended;
  Advance(tick, ended);
  if (ended) FrameLoopLastTwo(tick);
  const bool held = stickX == (forward ? facing : -facing);
  const int32_t minimum = forward ? m.airDashForwardMinTicks : m.airDashBackMinTicks;
  if ((held && actionVarB >= m.airDashMaxTicks) || (!held && actionVarA >= minimum)) {
    ActionChange(kActionFall);
    vx = forward ? m.airDashForwardExitVx : m.airDashBackExitVx;
    ay = m.airDashExitAy;
    // Turned round by the exit, the drift keeps its direction on screen.
    if (FacingUpdate()) vx = -vx;
  }
}

// ---------------------------------------------------------------------------
// Heat release and just guards.

void CharacterCommon::HeatReleaseStart() {
  const MovementValues& m = movement_;
  if (maxMode) proration += heat * 5;
  heat = 0;
  freezeOpponent = m.heatReleaseFreeze;
  ScreenDarkenSet(m.heatReleaseDarkenColour, m.heatReleaseDarkenFrames);
}

void CharacterCommon::HeatRelease(Tick& tick) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    HeatReleaseStart();
  }
  if (FrameStarts(1)) {
    soundEffectRequest = kSoundRelease;
    EffectAt(tick, kEffectRelease, 0, 2, 1);
  }
  if (FrameStarts(2)) EffectAt(tick, kEffectReleaseWave, 0, 2, 1);
  bool ended;
  // Each frame of the release may hit anew.
  if (Advance(tick, ended)) hitResult = 0;
  if (ended) {
    ActionChange(kActionStand);
    FacingUpdate();
  }
}

void CharacterCommon::AirHeatRelease(Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    // The velocity waits in hundredths until the release is over.
    actionVarA = TruncToInt(vx * 100);
    actionVarB = TruncToInt(vy * 100);
    vx = 0;
    vy = 0;
    HeatReleaseStart();
    soundEffectRequest = kSoundRelease;
    EffectAt(tick, kEffectRelease, 0, 2, 1);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = 0;
  if (!ended) return;
  if (actionVarC < m.airReleaseRepeats) {
    ++actionVarC;
    FrameLoopLastTwo(tick);
    return;
  }
  const double savedVx = actionVarA / 100.0;
  const double savedVy = actionVarB / 100.0;
  ActionChange(kActionFall);
  vx = savedVx;
  vy = savedVy;
  ay = m.airReleaseAy;
}

void CharacterCommon::JustGuard(Tick& tick, int endAction) {
  if (FirstTick()) {
    vx = 0;
    vy = 0;
    y = 0;
    ay = 0;
    ax = 0;
    backTimer = 0;
    cornerPush = 0;
    EffectAt(tick, kEffectGuardFlash, 0, 2, 1);
  }
  bool ended;
  Advance(tick, ended);
  if (!ended) return;
  FacingUpdate();
  ActionChange(static_cast<uint16_t>(endAction));
}

void CharacterCommon::AirJustGuard(const Tick& tick) {
  const MovementValues& m = movement_;
  if (FirstTick()) {
    actionVarA = TruncToInt(vx * 100);
    actionVarB = TruncToInt(vy * 100);
    vx = 0;
    vy = 0;
    if (ay == 0) ay = m.airJustGuardAy;
    backTimer = 0;
    cornerPush = 0;
    freezeOpponent = m.airJustGuardFreeze;
  }
  if (freezeOpponent == 0) {
    if (actionVarC == 0) {
      actionVarC = 1;
      vx = actionVarA / 100.0;
      vy = actionVarB / 100.0;
    }
    vy += ay;
  }
  if (y + vy > 0) {
    // Down on the ground the guard goes on crouching, mid-sequence.
    VelocityClear();
    y = 0;
    action = kActionJustGuardCrouch;
    return;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionFall);
}

void CharacterCommon::HopBack(const Tick& tick) {
  if (FirstTick()) {
    AfterimageStart(movement_.dashAfterimage);
    vx = 0;
    vy = 0;
    ay = 0;
  }
  if (y < 0) vy += ay;
  if (FrameStarts(1)) {
    vx = -0.5;
    vy = -1.0;
    ay = 0.028;
  }
  if (y + vy > 0 && frame < 7) {
    VelocityClear();
    y = 0;
    frame = 7;
    frameTimer = 0;
    soundEffectRequest = kSoundLanding;
  }
  bool ended;
  Advance(tick, ended);
  if (ended) ActionChange(kActionStand);
}

// ---------------------------------------------------------------------------
// The shared sub-objects.

bool CharacterCommon::CommonObjectBody(int index, Tick& tick) {
  switch (objects[index].action) {
    case kObjectMarker: MarkerObject(index, tick); return true;
    case kObjectDebris: DebrisObject(index, tick); return true;
    case kObjectPieceSmall: PieceObject(index, tick, false); return true;
    case kObjectPieceLarge: PieceObject(index, tick, true); return true;
    case kObjectFollower: FollowerObject(index, tick); return true;
    default: return false;
  }
}

bool CharacterCommon::ObjectAdvance(SubObject& object, const Tick& tick) {
  ++object.frameTimer;
  if (object.frameTimer < tick.duration) return false;
  object.frameTimer = 0;
  ++object.frame;
  object.hitResult = 0;
  return object.frame >= tick.frameCount;
}

void CharacterCommon::MarkerObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.vx = -0.02;
  object.alwaysVisible = 1;
  if (action != kActionMarker) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

void CharacterCommon::DebrisObject(int index, Tick& tick) {
  SubObject& object = objects[index];
  const bool crumpling = action == 85 || action == 86 || ((action == 83 || action == 84) && frame <= 1);
  if (crumpling) {
    if (ObjectAdvance(object, tick)) object.frame = 0;
    return;
  }
  // The owner is up (or skidding): the debris flies apart around it.
  ObjectDesc& desc = *tick.desc;
  const double ownerX = Whole(x);
  const double ownerY = Whole(y);
  for (const DebrisPiece& piece : kDebrisPieces) {
    desc.action = piece.id;
    desc.x = ownerX + piece.dx * facing;
    desc.y = ownerY + piece.dy;
    desc.protect = 0;
    desc.layer = 1;
    desc.facing = facing;
    ObjectSpawn(desc);
  }
  soundEffectRequest = kSoundDebris;
  ObjectRemove(static_cast<int16_t>(index));
  debrisActive = 0;
}

void CharacterCommon::PieceObject(int index, const Tick& tick, bool large) {
  SubObject& object = objects[index];
  int32_t& remaining = objectVarB[index];  // ticks left
  if (objectVarA[index] == 0) {
    objectVarA[index] = 1;
    int b[8];
    for (int& coin : b) coin = Coin();
    if (large) {
      remaining = 60 * (2 + b[0]) + 40 * b[1];
      object.vx = 0.5 * b[2] + 1.5 * b[3] + 1.0 * b[4] - 1.5;
      object.vy = -1.0 - (1.2 * b[5] + 0.5 * b[6] + 0.8 * b[7]);
    } else {
      remaining = 20 * (4 + 2 * b[0] + b[1]);
      object.vx = 0.7 * b[2] + 1.2 * b[3] + 1.7 * b[4] - 1.8;
      object.vy = -1.2 - (0.9 * b[5] + 1.4 * b[6] + 0.6 * b[7]);
    }
  }
  object.vy += large ? 0.03 : 0.05;
  // Below the ground and still falling: it bounces back up.
  if (object.y > 0 && object.vy > 0) object.vy = -object.vy;
  if (remaining < 10) object.blendMode = 1;
  if (remaining < 0) {
    ObjectRemove(static_cast<int16_t>(index));
    return;
  }
  --remaining;
  if (ObjectAdvance(object, tick)) object.frame = 0;
}

void CharacterCommon::FollowerObject(int index, const Tick& tick) {
  SubObject& object = objects[index];
  object.x = x;
  object.y = y;
  if (ObjectAdvance(object, tick)) ObjectRemove(static_cast<int16_t>(index));
}
