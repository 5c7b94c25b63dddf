#include "characters/fendroB/character_fendroB.h"

#include <cmath>

#include "character/cpu_fendro.h"
#include "character/fight_state.h"
#include "character/jask_preset.h"
#include "context/game_context.h"

namespace {

// Actions in which fendroB itself holds the opponent in a held pose: the
// air throw's hold (110), the finishes (122) and the secret scene (121
// until the seizer takes it). Left any other way, the opponent is dropped
// unless one of the sub-objects that take hold holds it (ObjectHolds).
constexpr uint16_t kHoldingActions[] = {CharacterFendroB::kAirThrowHold, 306, 307, CharacterFendroB::kFinishLast,
                                        CharacterFendroB::kSecretScene};

// The shared states that keep the drawing mode they are in: the result
// pose, the marker, the get-up, the guards and recoveries, the bursts, the
// dashes and the air release. Every other shared state draws fendroB
// plainly on every tick, which clears the dash's blur.
constexpr ActionIdSet kKeepsDrawing =
    ActionIdSet{}.Add(47).Add(87).Add(96).Add(150, 158).Add(161, 166).Add(171).Add(178);

}  // namespace

CharacterFendroB::CharacterFendroB(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                   Input* input, Sound* sound, int8_t side)
    : FendroFamily(opponentSlot, gameContext, graphics, input, sound, side, kFendroBProfile, kMovement) {
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, objectVarA, objectVarB, objectVarC, catchState,
              strikeSignal, grabFacing, levitating, levitateTick);
  CpuInstall(cpu::FendroPlayer(levitating));
}

void CharacterFendroB::FightReset() {
  jask_preset::FightReset(*this, catchState, strikeSignal, grabFacing, levitating, levitateTick);
}

void CharacterFendroB::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(catchState, strikeSignal, grabFacing, levitating, levitateTick);
}

// The levitation burns a point of heat a tick, before the action and
// whatever stops the character (its own hit stop, the opponent's freeze);
// the framework's timers add the passive gain later in the tick and keep
// the gauge within its bounds.
void CharacterFendroB::ActionPre() {
  if (levitating <= 0) return;
  ++levitateTick;
  if (levitateTick > 0) {
    heat -= 1.0;
    levitateTick = 0;
  }
  if (heat <= 0.0) {
    levitating = 0;
  } else if (action < 49) {
    levitating = 0;
  } else if (y == 0.0) {
    levitating = 0;
  }
}

bool CharacterFendroB::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterFendroB::ObjectBody(int index, Tick& tick) {
  return MoveObjectBody(index, tick) || SuperObjectBody(index, tick);
}

// The ghost holds the opponent it caught until its own end, the middle
// pursuer from its catch to its throw.
bool CharacterFendroB::ObjectHolds(int index) const {
  const SubObject& o = objects[index];
  if (o.action == kGhostObject) return o.frame >= 37 && Opponent().action == kHeldGhost;
  return CarrierHolds(o, kPursuers);
}

void CharacterFendroB::CommonStateStep(Tick&) {
  if (!kKeepsDrawing.Has(action)) blendMode = 0;
  // Lying wakes early with the dash's momentum spent; otherwise lying keeps
  // it.
  if (action == kActionLying && frame == 0 && life > 0 && frameTimer > 99) groundDashes = 0;
}

// ---------------------------------------------------------------------------
// Pieces.

void CharacterFendroB::Spawn(Tick& tick, uint16_t id, double px, double py, int8_t f, uint8_t blend,
                             uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(px);
  desc.y = std::trunc(py);
  desc.facing = f;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

void CharacterFendroB::EffectSpawn(Tick& tick, uint16_t type, double px, double py, int8_t f, uint8_t blend,
                                   uint8_t layer, uint8_t sound) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  desc.x = std::trunc(px);
  desc.y = std::trunc(py);
  desc.facing = f;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.spawnSound = sound;
  gameContext->EffectSpawn(desc);
}

void CharacterFendroB::HoverReturn() {
  ActionChange(kHover);
  frame = kHoverFrame;
}

void CharacterFendroB::AirEnd(uint16_t fall) {
  if (levitating >= 1) {
    HoverReturn();
    return;
  }
  ActionChange(fall);
}

void CharacterFendroB::ExCost(Tick& tick) {
  HeatCost();
  EffectSpawn(tick, sfx::kHeatGlow, x, std::trunc(y) - 50, facing, 2, 1, sfx::kHeatFlash);
}
