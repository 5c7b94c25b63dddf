// The screen effects a character's moves start: the afterimage trail, the
// screen shake, the camera bias, the tint of its sprite and the darkening
// behind it. The setters only store values; the battle's camera and drawing
// and the character's Draw act on them.
#include "character/character_base.h"
#include "context/game_context.h"

void CharacterBase::AfterimageStart(uint8_t n) {
  // A trail that runs or still fades keeps its poses; only the length
  // changes.
  if (afterimageLength == 0 && afterimageFade == 0) {
    for (int i = 0; i < kTrailLength; ++i) {
      trailX[i] = x;
      trailY[i] = y;
      trailFacing[i] = facing;
      trailAction[i] = action;
      trailFrame[i] = frame;
    }
  }
  afterimageLength = n;
  afterimageStep = n;
}

void CharacterBase::AfterimageRecord() {
  // The opponent's freeze stops the trail: it neither records nor fades.
  if (Opponent().freezeOpponent != 0) return;
  if (afterimageLength == 0) {
    if (afterimageFade > 0) --afterimageFade;
    return;
  }
  afterimageStep = afterimageLength;
  afterimageFade = 0;
  if (trailPos < 0 || trailPos >= kTrailLength) trailPos = 0;
  trailX[trailPos] = x;
  trailY[trailPos] = y;
  trailFacing[trailPos] = facing;
  trailAction[trailPos] = action;
  trailFrame[trailPos] = frame;
  trailPos = static_cast<int16_t>((trailPos + 1) % kTrailLength);
}

void CharacterBase::ScreenShake(int32_t amount, int32_t frames) {
  gameContext->shakeAmplitude = amount;
  gameContext->shakeHold = frames;
}

void CharacterBase::CameraBiasX(int32_t amount, int32_t frames) {
  gameContext->cameraBiasX = amount * (1 - 2 * side);
  gameContext->cameraBiasXFrames = frames;
}

void CharacterBase::CameraBiasY(int32_t amount, int32_t frames) {
  gameContext->cameraBiasY = amount * (1 - 2 * side);
  gameContext->cameraBiasYFrames = frames;
}

void CharacterBase::TintSet(uint8_t colour, int32_t frames) {
  tintColour = colour;
  tintFrames = gameContext->DrawnFrames(frames);
}

void CharacterBase::ScreenDarkenSet(uint8_t colour, int32_t frames) {
  darkenColour = colour;
  darkenFrames = gameContext->DrawnFrames(frames);
  gameContext->darkenSide = static_cast<uint8_t>(side);
}
