// The first form's supers: the blows, the uppercut out of the grab hold,
// the buff, and the throws that change the form.
#include "characters/tilbor/character_tilbor.h"
#include "characters/tilbor/tilbor_ids.h"
#include "context/game_context.h"

namespace {

// The buff's charge: ticks before frame 4, then frames 9 and 10 ten times,
// of which the first three may strike.
constexpr int32_t kBuffCharge = 66;
constexpr int32_t kBuffPasses = 10;
constexpr int32_t kBuffStrikingPasses = 3;

}  // namespace

bool CharacterTilbor::SuperBody(Tick& tick) {
  switch (action) {
    case 300:
    case 301:
    case 302: Blow(tick); return true;
    case tilbor::kActionUppercutSuper: Uppercut(tick); return true;
    case tilbor::kActionBuff: Buff(tick); return true;
    case 308:
    case 309:
    case 310: Throwaway(tick); return true;
    default: return false;
  }
}

void CharacterTilbor::Blow(Tick& tick) {
  const int level = action - 299;
  if (FirstTick()) {
    groundDashes = 0;
    vx = 0;
    vy = 0;
    ay = 0;
    hitsLeft = 1;
  }
  CameraBiasY(50, 3);
  if (FrameStarts(2)) SuperFlash(tick, level, 1000 * level, kRequestNone, -13, -93);
  if (level == 3 && frame >= 2) gameContext->BackdropTimerSet(tilbor::kBackdropFrames);
  if (FrameStarts(6)) {
    ScreenShake(20, 0);
    soundEffectRequest = tilbor::kSoundThud;
    // The strongest blow that lands as its frame 6 begins holds the
    // opponent for six seconds.
    if (level == 3 && hitResult == kHitHit) Opponent().hitStop = 360;
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}

void CharacterTilbor::Buff(Tick& tick) {
  groundDashes = 0;
  if (frame < 4) --actionVarA;
  gameContext->BackdropTimerSet(tilbor::kBackdropFrames);
  if (FirstTick()) {
    VelocityClear();
    hitsLeft = 1;
    actionVarA = kBuffCharge;
    CameraBiasY(50, 120);
    SuperFlash(tick, 3, 3000, kRequestNone, 19, -34);
  }
  // Frames 1 to 3 go round until the charge is spent, whatever they last.
  if (frame < 4 && actionVarA < 1) {
    frame = 4;
    frameTimer = 0;
    return;
  }
  bool ended;
  if (AdvanceClearingHits(tick, kClearEveryFrame, ended)) {
    if (frame == 4) frame = 1;
    if (frame == 9) {
      ScreenShake(10, 0);
      voiceRequest = tilbor::kVoiceChange;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      ObjectOffset(tick, tilbor::kObjectBuff, 0, -38, 2, 0);
      buffTimer = kBuffFull;
    }
    if (frame == 11) {
      ++actionVarB;
      if (actionVarB >= kBuffStrikingPasses) hitsLeft = 0;
      if (actionVarB < kBuffPasses) frame = 9;
    }
    ended = frame >= tick.frameCount;
  }
  if (ended) ActionChange(kActionStand);
}

// The supers that throw the object away: as frame 12 begins the object
// flies with its glow, and the form changes; the second form plays the
// rest of the super.
void CharacterTilbor::Throwaway(Tick& tick) {
  const int level = action - 307;
  if (!SecondForm()) {
    if (FirstTick()) {
      groundDashes = 0;
      vx = 0;
      vy = 0;
      ay = 0;
      hitsLeft = 1;
    }
    CameraBiasY(50, 3);
    if (level == 3 && frame > 0) gameContext->BackdropTimerSet(tilbor::kBackdropFrames);
    if (FirstTick()) SuperFlash(tick, level, 1000 * level, kRequestNone, 0, -43);
    if (FrameStarts(12)) {
      voiceRequest = tilbor::kVoiceThrowaway;
      ObjectDesc& desc = *tick.desc;
      desc.protect = 1;
      desc.shadowOn = 1;
      ObjectOffset(tick, tilbor::kObjectSuperThrown[level - 1], 40, -40, 0, 1);
      ObjectOffset(tick, tilbor::kObjectThrownGlow, 40, -40, 2, 1);
      inSecondForm = 1;
      FormSwitch(1);
    }
  } else {
    CameraBiasY(50, 3);
    if (level == 3) gameContext->BackdropTimerSet(tilbor::kBackdropFrames);
  }
  bool ended;
  AdvanceClearingHits(tick, kClearEveryFrame, ended);
  if (ended) ActionChange(kActionStand);
}
