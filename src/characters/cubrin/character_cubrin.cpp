#include "characters/cubrin/character_cubrin.h"

#include "character/cpu_dolvek.h"
#include "character/fight_state.h"
#include "character/gorwen_frame.h"
#include "context/game_context.h"

namespace {

// Cubrin's numbers for the shared states, against gorwen's: a quicker walk,
// a higher and floatier jump that falls on in 9 whatever its direction,
// no dash jump, a landing into the stand-up, the get-up straight into the
// stand, the air dashes gliding, the hop back launched on 3.
constexpr MovementValues kCubrinMovement = [] {
  MovementValues m = gorwen_frame::kMovement;
  m.walkForwardVx = 0.8;
  m.walkBackVx = -0.8;
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 2;
  m.jumpLandingFrame = 3;
  m.airJumpLandingFrame = 4;
  m.airJumpBackLandingFrame = 4;
  m.jumpKeepsRunFacing = false;
  m.runJumps = false;
  m.jumpVy = -3.0;
  m.jumpAy = 0.048;
  m.jumpForwardVx = 0.9;
  m.jumpBackVx = -0.9;
  m.jumpLoopLast = 0;
  m.airJumpVy = -3.0;
  m.airJumpAy = 0.048;
  m.airJumpForwardVx = 0.9;
  m.airJumpBackVx = -0.9;
  m.airJumpLoopLast = 0;
  m.fallLandingClears = true;
  m.landingClearsAll = true;
  m.landingEnd = kActionStandUp;
  m.resultPoseVx = 0.3;
  m.getUpEnd = kActionStand;
  m.lyingWake = LyingWake::AfterCount;
  m.airRecoveryLoopLast = 0;
  m.burstEffectRise = 70;
  m.powerBurstRiseFrame = 2;
  m.powerBurstFallFrame = 15;
  m.airDashDives = false;
  m.airDashTrails = false;
  m.airDashForwardVx = 1.8;
  m.airDashBackVx = -1.8;
  m.airDashVy = -0.3;
  m.airDashGravity = 0.01;
  m.airDashForwardMinTicks = 48;
  m.airDashBackMinTicks = 48;
  m.airDashMaxTicks = 120;
  m.airDashForwardExitVx = 1.3;
  m.airDashBackExitVx = -0.9;
  m.airDashExitAy = 0.03;
  m.hopBackFrame = 3;
  m.hopBackLandFrame = 5;
  m.hopBackLoopFirst = 3;
  m.hopBackLaunchAfterAdvance = true;
  // Nothing of cubrin's spends a dash's momentum.
  m.groundDashClearEvery = ActionIdSet{};
  m.groundDashClearFirst = ActionIdSet{};
  m.defaultClearsGroundDashes = false;
  return m;
}();

// The provisional grab points the character is made with; the fight's
// reset writes the final ones of the profile.
constexpr int16_t kGrabsAtBirth[5][2] = {{-2, -62}, {1, -10}, {24, -18}, {-11, -23}, {21, -22}};

// The throws and the secret's grab hold the opponent in a held pose; the
// secret's follow-up keeps it down and beyond a knock-out until its blow.
constexpr uint16_t kHoldingActions[] = {220, 221, 248, 249, 316, 317};

constexpr uint16_t kObjectCompanion = 400;
constexpr uint16_t kObjectFinisher = 449;
constexpr uint16_t kSecret = 316;
constexpr uint16_t kSecretFollowUp = 317;

constexpr int32_t kCurseFull = 3000;
constexpr int32_t kCurseTop = 5;

}  // namespace

CharacterCubrin::CharacterCubrin(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kCubrinProfile, kCubrinMovement) {
  for (int i = 0; i < 5; ++i) {
    grabPointX[i] = kGrabsAtBirth[i][0];
    grabPointY[i] = kGrabsAtBirth[i][1];
  }
  CpuInstall(cpu::kDolvekPlayer);
}

void CharacterCubrin::FightReset() {
  FieldsClear(companionX, companionY, companionBusy, sparkCount, curseTick, curseTime, curseLevel, stockCount,
              launchCue, airTrapOutA, airTrapOutB, airTrapOutC, groundTrapOutA, groundTrapOutB, groundTrapOutC,
              secretHidden, secretMusicFaded);
  CharacterCommon::FightReset();
}

// The companion, from the middle of the stage high up, facing as the
// character has just been turned.
void CharacterCubrin::LastingObjectsSpawn() {
  ObjectDesc desc{};
  ObjectDescInit(desc);
  desc.protect = 1;
  desc.action = kObjectCompanion;
  desc.x = 320.0;
  desc.y = -320.0;
  desc.facing = facing;
  desc.blendMode = 0;
  desc.layer = 1;
  desc.shadowOn = 1;
  LastingObjectSpawn(desc);
}

void CharacterCubrin::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(companionX);
  hasher.Add(companionY);
  hasher.Add(companionBusy);
  hasher.Add(sparkCount);
  hasher.Add(curseTick);
  hasher.Add(curseTime);
  hasher.Add(curseLevel);
  hasher.Add(stockCount);
  hasher.Add(launchCue);
  hasher.Add(airTrapOutA);
  hasher.Add(airTrapOutB);
  hasher.Add(airTrapOutC);
  hasher.Add(groundTrapOutA);
  hasher.Add(groundTrapOutB);
  hasher.Add(groundTrapOutC);
}

void CharacterCubrin::CurseRaise(int32_t amount) {
  curseLevel += amount;
  curseTime = kCurseFull;
  if (curseLevel > kCurseTop) curseLevel = kCurseTop;
}

// The curse: the opponent tinted and bitten for 20 life at a pace set by
// the level, never below 1; it ends when its time runs out, when cubrin is
// hit or held, or when the opponent is down.
void CharacterCubrin::ActionPre() {
  SecretLeftCheck();
  CharacterBase& opponent = Opponent();
  if (curseTime > 0) --curseTime;
  if (curseLevel > 0) {
    opponent.TintSet(203, 3);
    ++curseTick;
    if (curseTick > 45 - 7 * curseLevel) {
      opponent.life -= 20;
      if (opponent.life <= 0) opponent.life = 1;
      curseTick = 0;
    }
    if (action >= 50 && action <= 149) {
      curseLevel = 0;
      curseTime = 0;
    }
  }
  if ((curseTime <= 0 && curseLevel > 0) || opponent.life <= 0) {
    curseLevel = 0;
    curseTime = 0;
  }
}

// The stock as pips under the power gauge, the curse as its mark with a bar
// that shrinks with the time left.
void CharacterCubrin::DrawOverlay() {
  PipsDraw(42, stockCount, 32, 277, 218, 10);
  if (curseLevel >= 1) MeterDraw(43, 44, curseTime, kCurseFull);
}

bool CharacterCubrin::ObjectHolds(int index) const { return objects[index].action == kObjectFinisher; }

bool CharacterCubrin::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  return StateBody(tick) || NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

// The secret hides the display from its descent on and fades the music out
// on its sixth rise; only its landing blow and its follow-up bring them
// back. Left any other way (struck out of it), they come back at once.
void CharacterCubrin::SecretLeftCheck() {
  if (action == kSecret || action == kSecretFollowUp) return;
  if (secretMusicFaded != 0) gameContext->BgmFadeTo(0, 1000);
  if (secretHidden != 0) {
    gameContext->hudHideTimer = 0;
    gameContext->objectHideTimer = 0;
  }
  secretMusicFaded = 0;
  secretHidden = 0;
}
