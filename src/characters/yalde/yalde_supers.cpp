// Yalde's specials and supers: the rushes, the stances that leave a lasting
// piece, the three super families of three levels, and the secret super
// that answers a blow on its guard point with the cut-in.
#include <cmath>

#include "character/sound_ids.h"
#include "characters/yalde/character_yalde.h"
#include "context/game_context.h"

namespace {

// Both darkening values go to ScreenDarkenSet for 3. The supers' flashes use the first; the cut-in
// uses the second for its first three frames.
constexpr uint8_t kDarken = 176;
constexpr uint8_t kCutInDarken = 177;
// The EX specials' effect and its sound.
constexpr uint16_t kExEffect = 33;
constexpr uint8_t kExSound = sfx::kHeatFlash;
// The cut-in's own sound.
constexpr uint8_t kCutInSound = 36;
// What the specials' and supers' hits leave the opponent in.
constexpr uint16_t kReactionCharged = 72;
// Set on the opponent at the cut-in's frame 3, when it is dropped from above the screen.
constexpr uint16_t kReactionThrownDown = 63;
// The ticks an opponent caught by a super's first hit waits.
constexpr int16_t kCaughtStop = 180;
// The cut-in hides the gauges and the sub-objects this long, until it shows
// them again itself.
constexpr int16_t kHideAll = 30000;

// A super's level by its first move: 1, 2 or 3.
int LevelOf(uint16_t first, uint16_t id) { return (id - first) / 2 + 1; }
// The leap's levels follow one another.
int LeapLevel(uint16_t id) { return id - 312 + 1; }

}  // namespace

// Sends each special and super to its own handler by action. It returns false for any other
// action, so the caller can handle it elsewhere.
bool CharacterYalde::SuperBody(Tick& tick) {
  switch (action) {
    case 253:
    case 254:
    case 255: Rush(tick); return true;
    case 256:
    case 257:
    case 258: Stance(tick); return true;
    case 300:
    case 302:
    case 304: Strike(tick); return true;
    case 301:
    case 303:
    case 305: StrikeFollow(tick); return true;
    case 306:
    case 308:
    case 310: Charge(tick); return true;
    case 307:
    case 309:
    case 311: ChargeFollow(tick); return true;
    case 312:
    case 313:
    case 314: Leap(tick); return true;
    case kSecretSuper: Secret(tick); return true;
    case kCutIn: CutIn(tick); return true;
    default: return false;
  }
}

// Action 253 stays in place. 254 is pushed at 2.1 and loses 0.03 a tick, so it stops after 70
// ticks. 255 is pushed at 2.0 and loses 0.04, so it stops after 50 ticks. Only 255 pays heat and
// shows the EX effect.
void CharacterYalde::Rush(Tick& tick) {
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    if (action == 255) {
      HeatCost();
      EffectOffset(tick, kExEffect, 0, -50, 2, 1, kExSound);
    }
  }
  if (action != 253) {
    const double speed = action == 254 ? 2.1 : 2.0;
    const double loss = action == 254 ? 0.03 : 0.04;
    if (FrameStarts(4)) vx = speed;
    if (vx > 0) vx -= loss;
  }
  if (vx < 0) vx = 0;
  if (FrameStarts(6)) {
    power = static_cast<int16_t>(power + 45);
    hitsLeft = 1;
  }
  bool ended;
  if (Advance(tick, ended)) {
    if (frame >= 1 && frame <= 5) hitResult = kHitNone;
    // When the second hit is skipped, the rush jumps to frame 15 and recovers from there. The end
    // check is redone because that jump may pass the sequence's end.
    if (frame == 11) {
      // The second hit only after a clean first one; 254 makes it always.
      if (action == 254 || hitResult == kHitHit) {
        hitsLeft = 1;
        hitResult = kHitNone;
      } else {
        frame = 15;
      }
      ended = frame >= tick.frameCount;
    }
  }
  if (ended) EndStand();
}

// Each of 256, 257 and 258 leaves its own piece 40 pixels ahead at frame 3. It arms its own hit
// count at frame 4 and repeats frame 7 a set number of times. For 256 there are no hits of its own
// and six repeats; its field does the hitting.
void CharacterYalde::Stance(Tick& tick) {
  static constexpr uint16_t kPieces[3] = {kField, kRider, kFollower};
  static constexpr int16_t kHits[3] = {0, 10, 1};
  static constexpr int32_t kLoops[3] = {6, 10, 7};
  const int k = action - 256;
  if (FirstTick()) {
    groundDashes = 0;
    VelocityClear();
    if (action == 258) {
      HeatCost();
      EffectOffset(tick, kExEffect, 0, -50, 2, 1, kExSound);
    }
  }
  if (FrameStarts(3)) ObjectOffset(tick, kPieces[k], 40, 0, 2, 1);
  if (FrameStarts(4)) {
    power = static_cast<int16_t>(power + 35);
    hitsLeft = kHits[k];
  }
  bool ended;
  if (Advance(tick, ended)) {
    hitResult = kHitNone;
    // Frame 7 is shown again the stance's number of times.
    if (frame == 8 && actionVarA < kLoops[k]) {
      frame = 7;
      ++actionVarA;
      ended = false;
    }
  }
  if (ended) EndStand();
}

// Shared opening of every leveled super. It stops all motion, freezes the opponent for 120 ticks,
// and pays 1000 power per level (level 2 costs 2000). It then darkens the screen and spawns that
// level's flash with its sound, protected through the descriptor.
void CharacterYalde::SuperStart(Tick& tick, int level, int dx, int dy) {
  static constexpr uint16_t kEffects[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2,
                                           sfx::kSuperFlashEffect3};
  static constexpr uint8_t kSounds[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  vx = 0;
  vy = 0;
  ay = 0;
  VelocityClear();
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - 1000 * level);
  ScreenDarkenSet(kDarken, 3);
  tick.desc->protect = 1;
  EffectOffset(tick, kEffects[level - 1], dx, dy, 2, 1, kSounds[level - 1]);
}

// LevelOf gives 300 → 1, 302 → 2 and 304 → 3. If the hit lands on frame 6, it turns into the next
// action, the follow-up.
void CharacterYalde::Strike(Tick& tick) {
  vx = 0;
  vy = 0;
  groundDashes = 0;
  if (FirstTick()) {
    SuperStart(tick, LevelOf(300, action), 8, -27);
    hitsLeft = 1;
  }
  if (frame < 8) CameraBiasY(50, 10);
  if (action == 304 && frame >= 1) gameContext->BackdropTimerSet(15);
  if (frame == 6 && hitResult == kHitHit) {
    gameContext->FlashWhiteStart(9, 36, 9);
    // The return skips Advance, so the follow-up begins from its own start on the next tick. The
    // opponent is held for 180 ticks meanwhile.
    SequenceRestart();
    action = static_cast<uint16_t>(action + 1);
    Opponent().hitStop = kCaughtStop;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

// The follow-up of 300 and 302 gets two hits and spawns the three streaks. The follow-up of 304
// gets three hits and spawns the three bursters. The k-th object of the family comes out at frames
// 1, 10 and 18, at yalde's truncated position.
void CharacterYalde::StrikeFollow(Tick& tick) {
  CharacterBase& opponent = Opponent();
  CameraBiasY(50, 10);
  if (action == 305) gameContext->BackdropTimerSet(15);
  if (FirstTick()) hitsLeft = action == 305 ? 3 : 2;
  if (FrameStarts(1)) {
    // Yalde takes the left side facing right, whatever side it came from,
    // with room for the opponent beside the left wall.
    facing = 1;
    opponent.facing = -1;
    // Example: an opponent at x = 30 is moved to 70, and yalde goes to 30, so yalde's x stays at 0
    // or more.
    if (opponent.x < 40) opponent.x += 40;
    x = opponent.x - 40;
  }
  const uint16_t first = action == 305 ? kBursterFirst : kStreakFirst;
  static constexpr int kSpawnFrames[3] = {1, 10, 18};
  for (int k = 0; k < 3; ++k) {
    if (!FrameStarts(kSpawnFrames[k])) continue;
    ObjectDesc& desc = *tick.desc;
    desc.action = static_cast<uint16_t>(first + k);
    desc.x = std::trunc(x);
    desc.y = std::trunc(y);
    desc.facing = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

// The charge starts running at frame 10 with speed 4.0, 4.3 or 4.6 by level. Losing 0.08 a tick,
// level 1 comes to rest after 50 ticks. A hit on frame 12 grounds the opponent in the charged
// reaction and moves yalde to the follow-up.
void CharacterYalde::Charge(Tick& tick) {
  static constexpr double kSpeeds[3] = {4.0, 4.3, 4.6};
  const int level = LevelOf(306, action);
  groundDashes = 0;
  if (FirstTick()) {
    SuperStart(tick, level, 0, -40);
    hitsLeft = 1;
  }
  if (action == 310) gameContext->BackdropTimerSet(60);
  if (FrameStarts(10)) vx = kSpeeds[level - 1];
  if (vx > 0) vx -= 0.08;
  if (vx < 0) vx = 0;
  if (frame < 13) CameraBiasY(50, 10);
  if (frame == 12 && hitResult == kHitHit) {
    CharacterBase& opponent = Opponent();
    opponent.SequenceRestart();
    opponent.action = kReactionCharged;
    opponent.VelocityClear();
    opponent.y = 0;
    SequenceRestart();
    action = static_cast<uint16_t>(action + 1);
    opponent.hitStop = kCaughtStop;
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

// There is no FrameStarts check on the speed here. Any remaining vx keeps draining by 0.08 a tick
// until it reaches zero. 307 gets six hits; 309 and 311 get fifteen.
void CharacterYalde::ChargeFollow(Tick& tick) {
  groundDashes = 0;
  vx -= 0.08;
  if (vx < 0) vx = 0;
  if (action == 311) gameContext->BackdropTimerSet(15);
  if (FirstTick()) {
    Opponent().y = 0;
    hitsLeft = action == 307 ? 6 : 15;
    FacingUpdate();
  }
  if (frame < 36) CameraBiasY(50, 10);
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

// actionVarC records how far the catches got. It goes 0 → 1 on a connect at frame 12, and 1 → 2 at
// frame 16; each catch stops yalde and holds the opponent.
void CharacterYalde::Leap(Tick& tick) {
  CharacterBase& opponent = Opponent();
  groundDashes = 0;
  if (FirstTick()) VelocityClear();
  if (action == 314 && frame >= 8) gameContext->BackdropTimerSet(15);
  if (FrameStarts(8)) {
    // The flight goes on after the flash with the speed it had.
    actionVarA = static_cast<int32_t>(vx * 100);
    actionVarB = static_cast<int32_t>(vy * 100);
    SuperStart(tick, LeapLevel(action), -31, -72);
    hitsLeft = 2;
  }
  if (frame == 8) CameraBiasY(50, 3);
  if (frame == 12 && hitResult >= 1 && actionVarC == 0) {
    opponent.hitStop = kCaughtStop;
    VelocityClear();
    actionVarC = 1;
  }
  if (frame == 16 && hitResult >= 1 && actionVarC == 1) {
    opponent.hitStop = kCaughtStop;
    VelocityClear();
    actionVarC = 2;
  }
  // Landing on frame 13, 30 or 31 jumps straight to frame 32 with a fresh timer. Returning before
  // Advance keeps case 32 from looping the landing back into the air.
  if ((frame == 13 || frame == 30 || frame == 31) && y + vy > 0) {
    y = 0;
    VelocityClear();
    frameTimer = 0;
    frame = 32;
    return;
  }
  vy += ay;
  bool ended;
  if (Advance(tick, ended)) {
    switch (frame) {
      case 1:
      case 15: hitResult = kHitNone; break;
      case 3:
        vx = 0.7;
        vy = -1.8;
        ay = 0.028;
        break;
      case 9:
        vx = actionVarA * 0.01;
        vy = actionVarB * 0.01;
        ay = 0.025;
        break;
      // Frame 13 is held until something connects, or the landing.
      case 14:
        if (hitResult < 1) frame = 13;
        break;
      case 17:
        if (hitResult == kHitNone) {
          ay = 0.035;
          opponent.hitStop = 0;
        }
        break;
      case 18:
        if (hitResult >= 1) {
          // A back flip off the opponent.
          opponent.hitStop = 0;
          vx = -2.5;
          vy = -2.5;
          ay = 0.035;
        }
        break;
      // Frames 30 and 31 go round in the air; 32 comes only with the landing.
      case 32: frame = 30; break;
      default: break;
    }
    if (frame == 15) opponent.hitStop = 0;
    ended = frame >= tick.frameCount;
  }
  // The leap ends in a crouch rather than through EndStand.
  if (!ended) return;
  action = kActionCrouch;
  FacingUpdate();
  SequenceRestart();
}

// The power cost of 3000 is paid on the first tick. The same descriptor is reused: after the
// level-3 flash, it is given the secret flash's action and spawned as a second effect.
void CharacterYalde::Secret(Tick& tick) {
  gameContext->BackdropTimerSet(15);
  groundDashes = 0;
  if (FirstTick()) {
    VelocityClear();
    CameraBiasY(50, 45);
    freezeOpponent = 120;
    ScreenDarkenSet(kDarken, 3);
    power = static_cast<int16_t>(power - 3000);
    ObjectDesc& desc = *tick.desc;
    desc.protect = 1;
    EffectOffset(tick, sfx::kSuperFlashEffect3, -1, -52, 2, 1, sfx::kSuperFlash3);
    soundEffectRequest = sfx::kRoar;
    desc.action = sfx::kSecretFlashEffect;
    gameContext->EffectSpawn(desc);
  }
  // A blow on the guard point of frame 6 is answered by the cut-in.
  if (frame == 6 && hitResult == kHitGuardPoint) {
    SequenceRestart();
    hitResult = kHitNone;
    freezeOpponent = 160;
    soundEffectRequest = sfx::kGuard;
    action = kCutIn;
    gameContext->FlashWhiteStart(20, 60, 60);
    EffectOffset(tick, sfx::kSpark, 10, -40, 2, 1);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}

// Frame 1 hides the sub-objects and the HUD and deals the damage. It puts the opponent in the
// marker action and spawns the back and front pictures, fixed to the screen on layers 0 and 1.
// Frame 3 shows everything again, which is also when the pictures remove themselves.
void CharacterYalde::CutIn(Tick& tick) {
  CharacterBase& opponent = Opponent();
  if (frame < 3) {
    gameContext->BackdropTimerSet(3);
    ScreenDarkenSet(kCutInDarken, 3);
  }
  groundDashes = 0;
  if (FrameStarts(1)) {
    gameContext->objectHideTimer = kHideAll;
    gameContext->hudHideTimer = kHideAll;
    cutInHiding = 1;
    DamageDeal(5000, 1000.0);
    opponent.SequenceRestart();
    opponent.VelocityClear();
    opponent.action = kActionMarker;
    opponent.juggleFree = 1;
    soundEffectRequest = kCutInSound;
    ObjectDesc& desc = *tick.desc;
    desc.x = 0;
    desc.y = 0;
    desc.screenFixed = 1;
    desc.blendMode = 0;
    desc.facing = 1;
    desc.action = kCutInBack;
    desc.layer = 0;
    ObjectSpawn(desc);
    desc.action = kCutInFront;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  if (FrameStarts(2)) gameContext->FlashWhiteStart(40, 50, 40);
  if (frame == 3) CameraBiasY(50, 3);
  if (FrameStarts(3)) {
    gameContext->objectHideTimer = 0;
    gameContext->hudHideTimer = 0;
    cutInHiding = 0;
    // The opponent comes down from above the screen.
    opponent.frame = 0;
    opponent.juggleFree = 1;
    opponent.action = kReactionThrownDown;
    opponent.ay = 0.035;
    opponent.facing = facing;
    opponent.y = -640;
    // The opponent drops from 640 above the ground, 60 pixels on the side yalde faces away from.
    // It faces the same way as yalde and is pushed by a 1.5 knockback.
    opponent.x = x - 60 * facing;
    opponent.knockbackX = 1.5;
  }
  bool ended;
  if (Advance(tick, ended)) hitResult = kHitNone;
  if (ended) EndStand();
}
