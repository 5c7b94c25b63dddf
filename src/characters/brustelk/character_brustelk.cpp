#include "characters/brustelk/character_brustelk.h"

#include <algorithm>
#include <cmath>

#include "character/fight_state.h"
#include "platform/graphics.h"

namespace {

// Brustelk's numbers for the shared states: a quicker walk, a lower jump
// that may not land in its first four frames and flies farther out of the
// run, no voices; a run with its brake instead of a hover, a hop for the
// back step, air dashes without trails or gravity.
constexpr MovementValues kBrustelkMovement = [] {
  MovementValues m;
  m.walkForwardVx = 1.0;
  m.walkBackVx = -1.0;
  m.walkVoice = kRequestNone;
  m.jumpTakeoffFrame = 2;
  m.jumpGravityFrame = 3;
  m.jumpLandingFrame = 4;
  m.jumpKeepsRunFacing = true;
  m.runJumps = true;
  m.runJumpUpVx = 0.4;
  m.runJumpForwardVx = 1.1;
  m.fallLandingClears = false;
  m.landingClearsAll = false;
  m.landingEnd = kActionStand;
  m.jumpVy = -2.9;
  m.jumpAy = 0.045;
  m.jumpForwardVx = 0.7;
  m.jumpBackVx = -0.7;
  m.jumpVoice = kRequestNone;
  m.airJumpVy = -2.9;
  m.airJumpAy = 0.045;
  m.airJumpForwardVx = 0.9;
  m.airJumpBackVx = -0.9;
  m.airJumpVoice = kRequestNone;
  m.airJumpGravityEveryTick = true;
  m.powerBurstFrame = 6;
  m.powerBurstFallFrame = 17;

  m.forwardDash = ForwardDashFamily::Run;
  m.run.afterimage = 3;
  m.run.vx = 1.5;
  m.run.minTicks = 60;
  m.run.maxTicks = 120;
  m.run.brakeTestOnWrap = true;
  m.run.brakeDecay = 0.03;
  m.run.brakeStandsAtRest = false;
  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 2;
  m.hop.launchFrame = 2;
  m.hop.vx = -1.8;
  m.hop.vy = -0.9;
  m.hop.ay = 0.038;
  // Down on any frame from 3 on, it goes on from frame 11.
  m.hop.landFrom = 3;
  m.hop.landFrame = 11;
  m.hop.landOpenEnded = true;
  m.hop.landKeepsTimer = true;
  // The hop falls by a constant of its own, leaving ay alone, and goes on
  // falling by it once down.
  m.hop.constantGravity = true;
  m.hop.fallsOnceDown = true;
  m.airDashTrails = false;
  m.airDashRenews = true;
  m.airDashAfterimage = 3;
  m.airDashVy = 0;
  m.airDashGravity = 0;

  m.airReleasePlan = AirReleasePlan::Replay;
  m.airReleaseFlash = AirReleaseFlash::AtOnceWithWave;
  m.airReleaseRepeats = 4;

  // Only a jump straight out of the run is a running jump: everything else
  // spends the momentum.
  m.groundDashClearEvery.Add(1, 3)
      .Add(7, 9)
      .Add(13, 16)
      .Add(50, 58)
      .Add(kActionLying)
      .Add(150, 155)
      .Add(kActionBackStep)
      .Add(168, 170);
  m.groundDashClearFirst.Add(kActionHeatRelease);
  // Standing, held by a throw or in any state without a body of its own,
  // the run is over too.
  m.defaultClearsGroundDashes = true;
  m.resultPoseVx = 0;
  m.resultPoseAy = 0.035;
  return m;
}();

// The meter's sequences and where it sits: beside player 1's life bar on
// the left, mirrored about the screen's middle for player 2.
constexpr int kMeterFrameSequence = 43;
constexpr int kMeterBarSequence = 44;
constexpr int32_t kMeterLeftX = 49;
constexpr int32_t kMeterRightX = 271;
constexpr int32_t kMeterY = 31;

// The grab holds, in which the opponent's knock-out guard is held up.
bool InGrabHold(uint16_t action) { return action >= 303 && action <= 305; }

}  // namespace

CharacterBrustelk::CharacterBrustelk(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                     Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBrustelkProfile, kBrustelkMovement) {
  OwnFieldsClear();
  // An order to the orb starts empty here only: a fight reset keeps it.
  orbCommand = 0;
  CpuInstall(brustelk::kCpuPlayer);
  FieldsClear(objectVarA, objectVarB, objectVarC);
}

void CharacterBrustelk::OwnFieldsClear() {
  // Everything of its own but the order to the orb, which is the player's.
  FieldsClear(actionVarA, actionVarB, actionVarC, debrisActive, orbState, minesPersist, barrageTime, trailStep, cometOut,
              objectMarked);
}

void CharacterBrustelk::FightReset() {
  OwnFieldsClear();
  // The shared scratch, the burst flag, the per-object arrays and the grab
  // points, then the base.
  CharacterCommon::FightReset();
}

void CharacterBrustelk::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(orbState);
  hasher.Add(minesPersist);
  hasher.Add(barrageTime);
  hasher.Add(orbCommand);
  hasher.Add(trailStep);
  hasher.Add(cometOut);
  hasher.Add(objectMarked);
}

void CharacterBrustelk::ObjectRemove(int16_t index) {
  if (index >= 0 && index < kSubObjectCount) {
    objectMarked[index] = 0;
    // The comet and the blast are not protected: when the ring hands their
    // slot to a new object they leave without their own goodbye, and the
    // flags they hold would otherwise stay set for the rest of the fight.
    if (objectActive[index] != 0) {
      if (objects[index].action == kObjectComet) cometOut = 0;
      if (objects[index].action == kObjectBlast) minesPersist = 0;
    }
  }
  CharacterCommon::ObjectRemove(index);
}

void CharacterBrustelk::ObjectsMarkInBox(int16_t px, int16_t py, int16_t halfWidth, int16_t halfHeight) {
  ForEachLiveObject([&](int i) {
    const SubObject& o = objects[i];
    if (std::fabs(px - o.x) < halfWidth && std::fabs(py - o.y) < halfHeight) objectMarked[i] = 1;
  });
}

void CharacterBrustelk::ActionPre() {
  // Knocked out of a grab hold before its final blow, brustelk would leave
  // the opponent beyond any knock-out for the rest of the fight.
  CharacterBase& opponent = Opponent();
  if (!InGrabHold(action) && opponent.noKoTimer == kHoldNoKo) opponent.noKoTimer = 0;
}

void CharacterBrustelk::DrawOverlay() {
  if (barrageTime <= 0 || graphics == nullptr) return;
  const auto picture = [this](const SpriteFrame& s) -> const Surface* {
    if (s.picture > pictureMax || s.picture >= pictures.size()) return nullptr;
    return pictures[s.picture].get();
  };
  const bool left = side == 0;

  const SpriteFrame frame = FrameGet(kMeterFrameSequence, 0).sprite;
  if (const Surface* p = picture(frame)) {
    Rect src, dst;
    RectMake(src, 0, 0, frame.width, frame.height);
    const int32_t x = left ? kMeterLeftX - frame.anchorX : kMeterRightX + frame.anchorX - frame.width;
    RectMake(dst, x, kMeterY - frame.anchorY, frame.width, frame.height);
    graphics->BltMasked(dst, p, src, colourKey, 0);
  }

  // The bar shrinks toward the meter's outer edge: player 1's left, player
  // 2's right, always showing the picture's left columns.
  const SpriteFrame bar = FrameGet(kMeterBarSequence, 0).sprite;
  if (const Surface* p = picture(bar)) {
    const int32_t w = static_cast<int32_t>(bar.width) * barrageTime / kBarrageTicks;
    Rect src, dst;
    RectMake(src, 0, 0, w, bar.height);
    const int32_t x = left ? kMeterLeftX - bar.anchorX : kMeterRightX + bar.anchorX - w;
    RectMake(dst, x, kMeterY - bar.anchorY, w, bar.height);
    graphics->BltMasked(dst, p, src, colourKey, 0);
  }
}

bool CharacterBrustelk::ActionBody(Tick& tick) {
  // Knocked out of a hold, brustelk lets the opponent drop.
  static constexpr uint16_t kHoldingActions[] = {221, 249, 303, 304, 305};
  HoldLostCheck(kHoldingActions);
  return NormalBody(tick) || ThrowBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterBrustelk::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }
