#include "characters/vut/character_vut.h"

#include <algorithm>
#include <cstring>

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
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kStanceMovement[0]) {
  std::strncpy(dataName, kDataName, sizeof dataName);
  pictureMax = kPictureMax;
  actionVarA = actionVarB = actionVarC = 0;
  actionRealA = actionRealB = 0;
  stance = 0;
  debrisActive = 0;
  GrabPointsWrite();
  // Quote 10 + k after beating the k-th opponent listed.
  winQuoteCount = kWinQuoteCount;
  winQuoteOpponents[0] = 4;    // verdo
  winQuoteOpponents[1] = 7;    // dolvek
  winQuoteOpponents[2] = 1;    // bix
  winQuoteOpponents[10] = 11;  // vut itself
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
}

void CharacterVut::GrabPointsWrite() {
  for (int i = 0; i < kGrabPointCount; ++i) {
    grabPointX[i] = kGrabPoints[i][0];
    grabPointY[i] = kGrabPoints[i][1];
  }
}

void CharacterVut::FightReset() {
  // A new fight starts in stance 0; between rounds the stance stays.
  actionRealA = actionRealB = 0;
  stance = 0;
  MovementSet(kStanceMovement[0]);
  GrabPointsWrite();
  // The shared scratch, the burst flag and the per-object arrays, then the base.
  CharacterCommon::FightReset();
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
