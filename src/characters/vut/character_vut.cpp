#include "characters/vut/character_vut.h"

#include "character/fight_state.h"
#include "context/game_context.h"

namespace {

// The icon sequences of the two stances, drawn from their first frame.
constexpr uint16_t kIconStance0 = 43;
constexpr uint16_t kIconStance1 = 44;
// Where the icon's anchor sits: in from the screen's left edge for player 1,
// in from the right edge for player 2, and down from the top.
constexpr int32_t kIconInsetLeft = 45;
constexpr int32_t kIconInsetRight = 275;
constexpr int32_t kIconTop = 31;

}  // namespace

CharacterVut::CharacterVut(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                           Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kVutProfile, kStanceMovement[0]) {
  actionVarA = actionVarB = actionVarC = 0;
  debrisActive = 0;
  FieldsClear(actionRealA, actionRealB, stance, objectVarA, objectVarB, objectVarC);
}

void CharacterVut::FightReset() {
  // A new fight starts in stance 0; between rounds the stance stays.
  FieldsClear(actionRealA, actionRealB, stance);
  MovementSet(kStanceMovement[0]);
  // The shared scratch, the burst flag, the per-object arrays and the grab
  // points, then the base.
  CharacterCommon::FightReset();
}

void CharacterVut::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(actionRealA);
  hasher.Add(actionRealB);
  hasher.Add(stance);
}

void CharacterVut::SequenceRestart() {
  actionRealA = 0;
  actionRealB = 0;
  CharacterCommon::SequenceRestart();
}

void CharacterVut::DrawOverlay() {
  if (stance != 0 && stance != 1) return;
  const SpriteFrame& icon = FrameGet(stance == 0 ? kIconStance0 : kIconStance1, 0).sprite;
  if (icon.picture >= pictures.size() || !pictures[icon.picture] || graphics == nullptr) return;
  Rect source;
  RectMake(source, 0, 0, icon.width, icon.height);
  // The picture itself is never mirrored: for player 2 only its place is
  // reflected, the anchor counted in from the right edge.
  const int32_t left = side == 0 ? kIconInsetLeft - icon.anchorX : kIconInsetRight + icon.anchorX - icon.width;
  Rect destination;
  RectMake(destination, left, kIconTop - icon.anchorY, icon.width, icon.height);
  graphics->BltMasked(destination, pictures[icon.picture].get(), source, colourKey, 0);
}

// The shared states, and every id without a script of its own, are left to
// the shared bodies.
bool CharacterVut::ActionBody(Tick& tick) {
  HoldLostCheck();
  return NormalBody(tick) || ThrowBody(tick) || SpecialBody(tick) || SuperBody(tick) || SecretBody(tick);
}

bool CharacterVut::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }

void CharacterVut::ObjectPut(Tick& tick, uint16_t id, double px, double py, int8_t objectFacing, uint8_t blend,
                             uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = px;
  desc.y = py;
  desc.facing = objectFacing;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

void CharacterVut::EffectPut(Tick& tick, uint16_t type, double px, double py, uint8_t blend, uint8_t layer,
                             uint8_t sound) {
  ObjectDesc& desc = *tick.desc;
  desc.action = type;
  desc.x = px;
  desc.y = py;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.spawnSound = sound;
  gameContext->EffectSpawn(desc);
}
