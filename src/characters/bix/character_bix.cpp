#include "characters/bix/character_bix.h"

#include <algorithm>
#include <cstring>

CharacterBix::CharacterBix(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                           Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kReferenceMovement) {
  std::strncpy(dataName, kDataName, sizeof dataName);
  pictureMax = kPictureMax;
  actionVarA = actionVarB = actionVarC = 0;
  debrisActive = 0;
  superObjectSpeed = 0;
  GrabPointsWrite();
  CpuInstall(bix::kCpuPlayer);
  // Quote 10 + k after beating the k-th opponent listed; entry 1 names none.
  winQuoteCount = kWinQuoteCount;
  winQuoteOpponents[0] = 1;   // bix itself
  winQuoteOpponents[2] = 2;   // dov
  winQuoteOpponents[3] = 3;   // gorwen
  winQuoteOpponents[4] = 4;   // verdo
  winQuoteOpponents[5] = 10;  // hoskel
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
}

void CharacterBix::GrabPointsWrite() {
  for (int i = 0; i < kGrabPointCount; ++i) {
    grabPointX[i] = kGrabPoints[i][0];
    grabPointY[i] = kGrabPoints[i][1];
  }
}

void CharacterBix::FightReset() {
  superObjectSpeed = 0;
  GrabPointsWrite();
  // The shared scratch, the burst flag and the per-object arrays, then the base.
  CharacterCommon::FightReset();
}

bool CharacterBix::ActionBody(Tick& tick) {
  switch (action) {
    // Held by a throw: the thrower poses bix frame by frame, so nothing
    // moves and the frame stays where it was put.
    case 103:
    case 107:
    case 113: return true;
    default: break;
  }
  return NormalBody(tick) || ThrowBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterBix::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
