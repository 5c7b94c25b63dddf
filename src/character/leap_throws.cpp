// The throws tilbor and EXtilbor share: the ground throw with its leaping
// hold, the air throw with its carried fall, and the hold that tosses the
// opponent over the back.
#include <algorithm>

#include "character/character_common.h"
#include "character/sound_ids.h"

namespace {

// The poses the holds carry the opponent in.
constexpr uint16_t kHeldOnBack = 100;
constexpr uint16_t kHeldLifted = 101;
constexpr uint16_t kHeldTurned = 104;
constexpr uint16_t kHeldSlammed = 105;
constexpr uint16_t kHeldCaught = 107;
constexpr uint16_t kHeldOverhead = 118;
constexpr uint16_t kTossed = 63;

constexpr uint16_t kThrowHold = 221;
constexpr uint16_t kAirThrowHold = 249;
constexpr uint16_t kAirC = 209;

}  // namespace

// Places the opponent dx ahead along facing, so a negative dx puts it behind, and at the absolute
// height atY, where 0 is the ground and negative is up. It then sets its pose and restarts its
// sequence so the pose shows from its start. Callers pass y minus an offset to carry the opponent
// with them.
void CharacterCommon::OpponentPoseAt(double dx, double atY, uint16_t pose) {
  CharacterBase& opponent = Opponent();
  opponent.x = x + dx * facing;
  opponent.y = atY;
  opponent.action = pose;
  opponent.SequenceRestart();
}

// Each tick stops all motion and the run's momentum. The grab is armed only as frame 1 starts, and
// only against an opponent on the ground. Unless wholeFrame keeps it armed, it is disarmed again
// on every later tick.
void CharacterCommon::LeapThrow(Tick& tick, bool wholeFrame) {
  CharacterBase& opponent = Opponent();
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FrameStarts(1)) {
    hitsLeft = opponent.y == 0 ? 1 : 0;
  } else if (!wholeFrame) {
    hitsLeft = 0;
  }
  // On a catch it switches to the hold and returns before advancing, so the hold starts next tick
  // from its frame 0.
  if (frame == 1 && hitResult == kHitHit) {
    // Away from the walls, so that the leap has room.
    x = std::clamp(x, 60.0, 580.0);
    VelocityClear();
    SequenceRestart();
    opponent.SequenceRestart();
    action = kThrowHold;
    opponent.action = kHeldCaught;
    opponent.x = x + 40 * facing;
    EffectOffset(tick, sfx::kSpark, 37, -42, 2, 1);
    opponent.VelocityClear();
    return;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) EndStand();
}

// The leap launches as frame 3 starts, with gravity added every tick. If the next step would pass
// the ground during frame 4, it lands at once on frame 5 and skips that tick's advance.
void CharacterCommon::LeapThrowHold(const Tick& tick) {
  CameraBiasY(50, 3);
  if (FirstTick()) VelocityClear();
  if (FrameStarts(3)) {
    vx = 1.0;
    vy = -2.0;
    ay = 0.04;
  }
  vy += ay;
  if (y + vy > 0 && frame == 4) {
    y = 0;
    VelocityClear();
    frame = 5;
    frameTimer = 0;
    return;
  }
  if (x > 600 || x < 40) vx = 0;
  // OpponentPoseAt runs on every tick of these frames, so the opponent is kept on its pose's first
  // frame and follows the thrower's height.
  switch (frame) {
    case 1: Opponent().x = x + 35 * facing; break;
    case 2: OpponentPoseAt(30, y - 68, kHeldLifted); break;
    case 3: OpponentPoseAt(25, y - 80, kHeldLifted); break;
    case 4: OpponentPoseAt(10, y - 90, kHeldOverhead); break;
    case 5: OpponentPoseAt(30, y - 60, kHeldSlammed); break;
    default: break;
  }
  bool ended;
  // Damage is dealt only on the tick the advance changes into frame 6, so it lands once.
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 6) {
    OpponentPoseAt(40, 0, kActionGroundHit);
    DamageDeal(1200, 750.0);
  }
  if (ended) EndStand();
}

// A catch needs a hit while on reachFrame. If grabbed, the thrower restarts into the hold with the
// catch gravity. If not, the thrower keeps its sequence position reset by hand and frees the
// opponent from juggle limits.
void CharacterCommon::CarryAirThrow(Tick& tick, const AirThrowValues& values) {
  CharacterBase& opponent = Opponent();
  vy += ay;
  const bool caught = frame == values.reachFrame && hitResult == kHitHit;
  if (caught) {
    opponent.VelocityClear();
    opponent.SequenceRestart();
    if (values.grabbed) {
      SequenceRestart();
      VelocityClear();
      ay = values.catchGravity;
      action = values.hold;
      opponent.action = values.heldPose;
      CatchSpark(tick, values);
      if (values.heldFromWholePixel) {
        OpponentPlace(static_cast<int>(values.heldDx), static_cast<int>(values.heldDy));
      } else {
        opponent.x = x + values.heldDx * facing;
        opponent.y = y + values.heldDy;
      }
    } else {
      VelocityClear();
      opponent.juggleFree = 1;
      CatchSpark(tick, values);
      frame = 0;
      frameTimer = 0;
      action = values.hold;
      OpponentPoseAt(values.heldDx, y + values.heldDy, values.heldPose);
    }
    if (values.catchBiasesCamera) {
      CameraBiasX(50, 3);
      CameraBiasY(50, 3);
    }
    if (values.catchStepsHold) {
      // The catch tick's advance runs against the hold's sequence: a copy of the tick takes the
      // hold's frame count and its first frame's duration.
      Tick held = tick;
      held.frameCount = FrameCount(values.hold);
      held.duration = SpriteFrameGet(spriteTable, values.hold, 0).duration;
      bool heldEnded;
      AdvanceClearingHits(held, kClearEveryFrame, heldEnded);
      if (heldEnded) FrameLoopLastTwo(held);
      return;
    }
    if (values.catchEndsTick) return;
  }
  bool ended;
  const bool changed = AdvanceClearingHits(tick, kClearEveryFrame, ended);
  // After a frame change the grab is rearmed only on reachFrame, against an airborne opponent
  // whose action lies outside 50 to 149.
  if (changed && (!values.hitsLeftOnlyAtReach || frame == values.reachFrame)) {
    const bool free = opponent.action < 50 || opponent.action > 149;
    hitsLeft = frame == values.reachFrame && opponent.y < 0 && free ? 1 : 0;
  }
  // A sequence that ends without a catch goes to missAction at missFrame. It goes through
  // ActionChange only when missRestarts is set.
  if (ended && !caught) {
    if (values.missRestarts) {
      ActionChange(values.missAction);
    } else {
      action = values.missAction;
    }
    frame = values.missFrame;
  }
}

void CharacterCommon::CatchSpark(Tick& tick, const AirThrowValues& values) {
  const uint8_t sound = values.effectKeepsSound ? tick.desc->spawnSound : kRequestNone;
  EffectOffset(tick, sfx::kSpark, values.effectDx, values.effectDy, 2, 1, sound);
}

// This works like LeapThrowHold, but it launches on the first tick and lands from frame 1 onto 2.
// The damage is given by the caller and lands on the change into frame 3. Both markers are hidden
// again every tick.
void CharacterCommon::CarryAirThrowHold(const Tick& tick, int32_t damage) {
  markerHideTimer = 30;
  Opponent().markerHideTimer = 30;
  CameraBiasY(50, 3);
  if (FirstTick()) {
    VelocityClear();
    vx = 1.0;
    vy = -2.0;
    ay = 0.04;
  }
  vy += ay;
  if (y + vy > 0 && frame == 1) {
    y = 0;
    VelocityClear();
    frame = 2;
    frameTimer = 0;
    return;
  }
  if (x > 600 || x < 40) vx = 0;
  switch (frame) {
    case 0: OpponentPoseAt(25, y - 80, kHeldLifted); break;
    case 1: OpponentPoseAt(10, y - 90, kHeldOverhead); break;
    case 2: OpponentPoseAt(30, y - 60, kHeldSlammed); break;
    default: break;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended) && frame == 3) {
    OpponentPoseAt(40, 0, kActionGroundHit);
    DamageDeal(damage, 500.0);
  }
  if (ended) EndStand();
}

// Poses are set only on frame changes. The x offset swings from 11 to -37, passing the opponent
// over to the back, and frame 5 adds the given knockback.
void CharacterCommon::BackTossStep(const Tick& tick, double tossX, double tossY) {
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    switch (frame) {
      case 1: OpponentPoseAt(11, -62, kHeldOnBack); break;
      case 2: OpponentPoseAt(-11, -57, kHeldOnBack); break;
      case 3: OpponentPoseAt(-11, -52, kHeldTurned); break;
      case 4: OpponentPoseAt(-25, -55, kHeldTurned); break;
      case 5:
        OpponentPoseAt(-37, -54, kTossed);
        Opponent().knockbackX = tossX;
        Opponent().knockbackY = tossY;
        break;
      default: break;
    }
  }
  if (ended) ActionChange(kActionStand);
}
