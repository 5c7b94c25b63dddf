/*
 * Builds polv on the shared character base with its profile, movement numbers and computer player,
 * and runs each tick's action through the move families in a fixed order. Also holds small helpers
 * the moves share: speed decay, multi-hit frame advance, endings and follow-ups, the EX cost, and
 * placing the opponent during holds from per-frame tables.
 */
#include "characters/polv/character_polv.h"

#include <algorithm>
#include <cmath>

#include "context/game_context.h"

namespace {

constexpr uint16_t kEffectHeatFlash = 33;
constexpr uint8_t kSoundHeatFlash = 11;

}  // namespace

CharacterPolv::CharacterPolv(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                             Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kPolvProfile, polv::kMovement) {
  CpuInstall(polv::kCpuPlayer);
}

void CharacterPolv::ObjectRemove(int16_t index) {
  ObjectRemoveClearing(*this, index, objectVarA, objectVarB, objectVarC);
}

bool CharacterPolv::ActionBody(Tick& tick) {
  HoldsLostCheck();
  // The first family that returns true ends the tick's action, so the earlier families take
  // precedence; HoldsLostCheck always runs first.
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || GrabBody(tick) || SuperBody(tick);
}

bool CharacterPolv::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }

// ---------------------------------------------------------------------------
// Pieces the moves share.

void CharacterPolv::VxDecay(double step) {
  if (vx > 0) {
    // Clamped at zero so it never overshoots: vx 1.5 with step 2 becomes 0, not -0.5.
    vx = std::max(0.0, vx - step);
  } else if (vx < 0) {
    vx = std::min(0.0, vx + step);
  }
}

bool CharacterPolv::AdvanceClearingWhileHits(const Tick& tick, bool& ended) {
  const bool changed = Advance(tick, ended);
  // Cleared only when a new frame began.
  if (changed && hitsLeft > 0) hitResult = kHitNone;
  return changed;
}

void CharacterPolv::EndCrouch() {
  action = kActionCrouch;
  FacingUpdate();
  SequenceRestart();
}

bool CharacterPolv::FollowOnTen(uint16_t next) {
  // Any other command leaves the action unchanged.
  if (command != CommandQuarterForward) return false;
  SequenceRestart();
  action = next;
  return true;
}

void CharacterPolv::HeatFlash(Tick& tick) {
  HeatCost();
  EffectOffset(tick, kEffectHeatFlash, 20, -50, 2, 1, kSoundHeatFlash);
}

void CharacterPolv::OpponentOffset(int dx, int dy) {
  CharacterBase& opponent = Opponent();
  // The offset adds this tick's vx and vy, and the x part is mirrored by facing: x 100, facing -1,
  // vx 2, dx 10 gives 88.
  opponent.x = x + facing * (vx + dx);
  opponent.y = y + vy + dy;
}

void CharacterPolv::OpponentAbs(int dx, int dy) {
  CharacterBase& opponent = Opponent();
  opponent.x = x + facing * dx;
  opponent.y = y + dy;
}

void CharacterPolv::OpponentGround() {
  CharacterBase& opponent = Opponent();
  opponent.VelocityClear();
  opponent.SequenceRestart();
  opponent.action = kActionGroundHit;
  opponent.y = 0;
}

void CharacterPolv::HoldApply(std::span<const polv::HoldPose> table) {
  CharacterBase& opponent = Opponent();
  for (const polv::HoldPose& pose : table) {
    // The first row for the current frame wins; with no row, the opponent is left as it is.
    if (pose.frame != frame) continue;
    opponent.action = pose.pose;
    if (pose.fromPosition) {
      OpponentAbs(pose.dx, pose.dy);
    } else {
      OpponentOffset(pose.dx, pose.dy);
    }
    if (pose.facing == polv::HoldFacing::Same) opponent.facing = facing;
    if (pose.facing == polv::HoldFacing::Turned) opponent.facing = static_cast<int8_t>(-facing);
    return;
  }
}
