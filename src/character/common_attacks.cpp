// The pieces attacks are made of: offset spawns, the ends of the attacks,
// jump cancels, the EX cost and the super flash.
#include "character/character_common.h"

#include <algorithm>
#include <cstdint>

#include "character/common_detail.h"
#include "character/sound_ids.h"
#include "context/game_context.h"

using namespace common_detail;

namespace {

// Where only a blow or the opponent's throw puts a character: a reaction
// short of the get-up and of the ground (a move's own end may tumble to the
// ground or rise through the get-up), or a held pose.
bool TakenOutOfMove(uint16_t action) {
  // Both ranges are half-open, so a character already at kActionGetUp or at kActionGuardFirst and
  // beyond does not count as taken out.
  return (action >= kActionHitFirst && action < kActionGetUp) ||
         (action >= kActionHeldFirst && action < kActionGuardFirst);
}

}  // namespace

// The spawn point is the character's whole-pixel position plus the offset mirrored by facing: x
// 100.7, dx 10, facing -1 gives 90. Fields set earlier on the shared tick.desc that this does not
// write (such as protect or mirrored) reach the effect too.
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

// Unlike ObjectOffset, the position keeps its fraction: x 100.7, dx 2.5, facing 1 gives 103.2.
void CharacterCommon::ObjectExact(Tick& tick, uint16_t id, double dx, double dy, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = x + dx * facing;
  desc.y = y + dy;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

// Writes action directly instead of going through ActionChange, then turns toward the opponent and
// restarts, so the stand begins at its first frame with the new facing.
void CharacterCommon::EndStand() {
  action = kActionStand;
  FacingUpdate();
  SequenceRestart();
}

// stickY 1 is down (JumpCancelWhen takes -1 as up), so a held down ends in the crouch.
void CharacterCommon::EndStandOrCrouch() {
  action = stickY == 1 ? kActionCrouch : kActionStand;
  FacingUpdate();
  SequenceRestart();
}

void CharacterCommon::EndFall() { ActionChange(kActionFall); }

void CharacterCommon::EndStandUpOrCrouch() { ActionChange(stickY == 1 ? kActionCrouch : kActionStandUp); }

// cleanOnly accepts only hitResult 3; otherwise any hitResult of 2 or more lets the jump out.
bool CharacterCommon::JumpCancel(bool cleanOnly) {
  return JumpCancelWhen(cleanOnly ? hitResult == 3 : hitResult >= 2);
}

// Up must be held and frame 0 passed. stickX equal to facing jumps forward, opposite jumps back,
// neutral jumps straight up. hitResult is cleared so the jump does not inherit the move's contact.
bool CharacterCommon::JumpCancelWhen(bool connected) {
  if (stickY != -1 || frame < 1 || !connected) return false;
  action = stickX == facing ? kActionJumpForward : stickX == -facing ? kActionJumpBack : kActionJumpUp;
  hitResult = 0;
  SequenceRestart();
  return true;
}

// airActions set to 1 allows one air jump cancel until something else resets it.
bool CharacterCommon::AirJumpCancel() {
  if (stickY != -1 || frame < 1 || hitResult < 2 || airActions != 0) return false;
  airActions = 1;
  action = stickX == facing ? kActionAirJumpForward : stickX == -facing ? kActionAirJumpBack : kActionAirJumpUp;
  hitResult = 0;
  SequenceRestart();
  return true;
}

// Max mode halves the cost: 500 normally, 250 with maxMode above 0.
void CharacterCommon::HeatCost() { heat -= maxMode > 0 ? 250.0 : 500.0; }

void CharacterCommon::SuperFlash(Tick& tick, int level, int32_t cost, uint8_t sound, int dx, int dy) {
  static constexpr uint16_t kFlashEffect[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2, sfx::kSuperFlashEffect3};
  static constexpr uint8_t kFlashSound[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  // The level picks the effect and sound: level 0 uses index 0, level 5 uses index 2.
  const int i = std::clamp(level, 1, 3) - 1;
  freezeOpponent = 120;
  ScreenDarkenSet(176, 3);
  power = static_cast<int16_t>(power - cost);
  // protect is set on the shared descriptor before EffectOffset so the flash effect is spawned
  // with it.
  tick.desc->protect = 1;
  EffectOffset(tick, kFlashEffect[i], dx, dy, 2, 1, sound != kRequestNone ? sound : kFlashSound[i]);
  if (level >= 3) soundEffectRequest = sfx::kRoar;
}

// After a frame change onto a frame below clearBelow, hitResult is cleared so later frames can
// connect again.
bool CharacterCommon::AdvanceClearingHits(const Tick& tick, int clearBelow, bool& ended) {
  const bool changed = Advance(tick, ended);
  if (changed && frame < clearBelow) hitResult = kHitNone;
  return changed;
}

void CharacterCommon::NormalRun(Tick& tick, const NormalRow& row) {
  switch (row.footing) {
    case Footing::GroundStill:
      vx = 0;
      vy = 0;
      break;
    case Footing::Ground:
      if (FirstTick()) {
        vx = 0;
        vy = 0;
      }
      break;
    case Footing::Air: vy += ay; break;
    case Footing::RunSlide: MomentumSlide(row.runSlideDecay); break;
  }
  // The jump-out checks run before the strike frame and the advance, so a taken cancel skips the
  // rest of the tick.
  switch (row.jumpOut) {
    case JumpOut::None: break;
    case JumpOut::Contact:
      if (JumpCancel(false)) return;
      break;
    case JumpOut::Clean:
      if (JumpCancel(true)) return;
      break;
    case JumpOut::Air:
      if (AirJumpCancel()) return;
      break;
    case JumpOut::Touched:
      // Any contact counts except one turned aside by a guard point.
      if (JumpCancelWhen(hitResult >= 1 && hitResult != kHitGuardPoint)) return;
      break;
    case JumpOut::HitOrAbove:
      if (JumpCancelWhen(hitResult >= kHitHit)) return;
      break;
  }
  if (row.slideFrame >= 0 && FrameStarts(row.slideFrame)) vx = row.slideVx;
  if (FrameStarts(row.strikeFrame)) {
    power = static_cast<int16_t>(power + row.power);
    soundEffectRequest = row.sound;
    hitsLeft = row.hits;
  }
  // Braking runs from the strike frame on and never reverses: vx 3 with decay 1 gives 2, 1, 0, 0.
  if (row.slideDecay > 0 && frame >= row.strikeFrame) vx = std::max(0.0, vx - row.slideDecay);
  if (row.effectFrame >= 0 && FrameStarts(row.effectFrame)) {
    EffectOffset(tick, row.effectType, row.effectDx, row.effectDy, row.effectBlend, row.effectLayer, row.effectSound);
    if (row.voice != kRequestNone) voiceRequest = row.voice;
  }
  // Tested before Advance: when the next step would reach the ground, the character lands and this
  // tick's frame is not advanced.
  if (row.footing == Footing::Air && y + vy >= 0) {
    y = 0;
    ActionChange(kActionLanding);
    return;
  }
  bool ended;
  if (Advance(tick, ended)) {
    // With row.loops 2, frame loopFrame is sent back to loopBack twice (counted in actionVarA) and
    // passed on the third arrival. The end is then recomputed, so a loop-back cancels it.
    if (row.clearBelow == kClearWhileArmed ? hitsLeft >= 1 : frame < row.clearBelow) hitResult = kHitNone;
    if (row.loops > 0 && frame == row.loopFrame && actionVarA < row.loops) {
      ++actionVarA;
      frame = row.loopBack;
    }
    ended = frame >= tick.frameCount;
  }
  if (!ended) return;
  switch (row.end) {
    case NormalEnd::Stand: EndStand(); break;
    case NormalEnd::StandOrCrouch: EndStandOrCrouch(); break;
    case NormalEnd::Fall: EndFall(); break;
    case NormalEnd::StandUpOrCrouch:
      FacingUpdate();
      EndStandUpOrCrouch();
      break;
  }
}

// Without momentum (groundDashes 0) the character stops. With it, vx brakes each tick until it is
// no longer positive; then the momentum is dropped, and vx too unless keepsSpent.
void CharacterCommon::MomentumSlide(double braking, bool keepsSpent) {
  if (groundDashes == 0) {
    vx = 0;
    vy = 0;
  }
  if (vx > 0 && groundDashes == 1) {
    vx -= braking;
  } else {
    if (!keepsSpent) vx = 0;
    groundDashes = 0;
  }
}

void CharacterCommon::OpponentPlace(int dx, int dy) {
  CharacterBase& opponent = Opponent();
  opponent.x = Whole(x) + dx * facing;
  opponent.y = Whole(y) + dy;
}

// A move listed in holding keeps the hold. While a sub-object holds the opponent, nothing is
// released.
void CharacterCommon::HoldLostCheck(std::span<const uint16_t> holding) {
  if (std::find(holding.begin(), holding.end(), action) != holding.end()) {
    holdOn = 1;
    return;
  }
  if (OpponentHeldByObject()) return;
  // Read before holdOn is zeroed on the next line; the other order would always give false.
  const bool takenOut = holdOn != 0 && TakenOutOfMove(action);
  holdOn = 0;
  CharacterBase& opponent = Opponent();
  // An opponent still in a held pose is dropped into a knock-down and may be juggled.
  if (opponent.action >= kActionHeldFirst && opponent.action < kActionGuardFirst) {
    // It falls as from a knock-down, where it hangs, and gets up as usual.
    OpponentDrop(kActionKnockDown);
    opponent.juggleFree = 1;
    HoldEffectsLift();
  } else if (takenOut) {
    // Between the blows of a hold the opponent may lie on the ground or
    // reel in place, frozen and beyond a knock-out until the next blow.
    HoldEffectsLift();
  }
}

void CharacterCommon::HoldEffectsLift() {
  CharacterBase& opponent = Opponent();
  opponent.hitStop = 0;
  opponent.noKoTimer = 0;
}

bool CharacterCommon::OpponentHeldByObject() const {
  for (int i = 0; i < kSubObjectCount; ++i) {
    if (objectActive[i] && ObjectHolds(i)) return true;
  }
  return false;
}

// The opponent's sequence restarts before its new reaction is set, and its knockback is zeroed so
// the drop carries no earlier push.
void CharacterCommon::OpponentDrop(uint16_t reaction) {
  CharacterBase& opponent = Opponent();
  opponent.SequenceRestart();
  opponent.action = reaction;
  opponent.knockbackX = 0;
  opponent.knockbackY = 0;
}

