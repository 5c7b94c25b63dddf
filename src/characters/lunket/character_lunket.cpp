#include "characters/lunket/character_lunket.h"

#include <cmath>

#include "character/cpu_quenda.h"
#include "character/fight_state.h"
#include "character/jask_preset.h"
#include "character/sound_ids.h"
#include "context/game_context.h"

namespace {

// The family's shared states with lunket's numbers and its own ways: the
// dash tests its end on the tick it steps back, the back step is a hop
// that leaves the dash's momentum alone, the air dashes step back two
// frames at their end and each lets go after its own time, the air release
// always sets its gravity, the bursts rise 60, the recoil hop lands on 10
// and the air jumps hold their gravity on every tick.
constexpr MovementValues LunketMovement() {
  jask_preset::Parameters p;
  p.walkForwardSpeed = 0.4;
  p.walkBackSpeed = 0.4;
  p.jumpGravity = 0.04;
  p.jumpVelocityY = -2.45;
  p.airJumpGravity = 0.04;
  p.airJumpVelocityY = -2.45;
  p.dashSpeedFrame = 5;
  p.dashSpeed = 1.0;
  p.dashLoopFrames = 2;
  p.dashMaxTicks = 120;
  p.airDashSpeed = 1.3;
  p.airDashMinTicks = 39;
  p.airDashExitSpeed = 1.3;
  p.airDashExitGravity = 0.03;
  p.airDashBackReleaseGravity = 0.03;
  p.airHeatReleaseGravity = 0.035;
  p.burstRiseFrame = 2;
  p.burstFrame = 6;
  p.recoilLoopFrame = 8;
  MovementValues m = jask_preset::Movement(p);

  m.run.brakeTestOnWrap = true;

  m.backStep = BackStepFamily::Hop;
  m.hop.afterimage = 2;
  m.hop.afterimageEveryTick = true;
  m.hop.launchFrame = 1;
  m.hop.launchAfterAdvance = true;
  m.hop.vx = -1.7;
  m.hop.vy = -1.0;
  m.hop.ay = 0.04;
  m.hop.voice = kRequestNone;
  m.hop.sound = kRequestNone;
  m.hop.landSound = sfx::kLanding;
  m.hop.landFrom = 1;
  m.hop.landFrame = 3;
  m.hop.landOpenEnded = true;
  m.hop.loopFirst = 1;
  m.hop.loopEnd = 3;
  m.hop.gravityFrom = 1;
  m.hop.gravityBelow = 3;
  m.hop.facesAtEnd = true;
  m.hop.endAction = kActionStand;
  m.groundDashClearEvery.Remove(kActionBackStep);

  m.airDashLoopsWhole = false;
  m.airDashBackMinTicks = 48;
  m.airDashBackExitVx = -0.9;
  m.airReleaseAyOnlyWhenZero = false;
  m.burstEffectRise = 60;
  m.hopBackLandFrame = 10;
  m.airJumpGravityEveryTick = true;
  return m;
}

constexpr MovementValues kLunketMovement = LunketMovement();

// Actions in which lunket holds the opponent in a held pose; left any other
// way, the opponent is dropped.
constexpr uint16_t kHoldingActions[] = {CharacterLunket::kGroundThrowHold, CharacterLunket::kAirThrowHold};

// Level 3's colour cycle: a tint of 27 frames at every eighteenth step.
constexpr TintStep kAuraTintSteps[] = {{18, 209}, {36, 208}, {54, 207}, {72, 177},
                                       {90, 207}, {108, 208}, {126, 209}, {144, 210}};
constexpr TintCycle kAuraTint{.last = 144, .frames = 27, .steps = kAuraTintSteps};

// The effects that rise from the aura: level 1's, level 2's, and at level
// 3 either by chance.
constexpr uint16_t kAuraGlitter = sfx::kGlitter;
constexpr uint16_t kAuraFlame = 36;

// The indicator beside the bottom gauges, and its animation: a frame every
// six drawn frames over thirty.
constexpr int32_t kIndicatorLeft = 11;
constexpr int32_t kIndicatorRight = 310;
constexpr int32_t kIndicatorTop = 201;
constexpr int32_t kOverlayStepLast = 29;
constexpr int32_t kOverlayStepFrames = 6;

}  // namespace

CharacterLunket::CharacterLunket(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                 Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kLunketProfile, kLunketMovement) {
  CpuInstall(cpu::kQuendaPlayer);
}

void CharacterLunket::FightReset() {
  jask_preset::FightReset(*this, shotObjectOut, placedObjectOut, superCounter, superLevel, auraLevel,
                          auraEffectTimer, auraPaletteStep, auraOverlayStep, auraTime);
}

void CharacterLunket::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  // The indicator's animation step is the drawing's alone.
  hasher.Add(shotObjectOut, placedObjectOut, superCounter, superLevel, auraLevel, auraEffectTimer, auraPaletteStep,
             auraTime);
}

bool CharacterLunket::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

void CharacterLunket::ActionPre() {
  ObjectDesc desc;
  ObjectDescInit(desc);
  // Level 3 runs out with its time, which stands still while the secret
  // super that gave it plays.
  if (auraTime > 0 && auraLevel == 3) {
    if (action != kSecretSuper) --auraTime;
    if (auraTime <= 0) auraLevel = 0;
  }
  if (auraLevel <= 0) return;
  --auraEffectTimer;
  if (auraLevel == 3) TintCycleStep(auraPaletteStep, kAuraTint);
  if (!AuraDue(auraEffectTimer)) return;
  uint16_t type = auraLevel == 1 ? kAuraGlitter : kAuraFlame;
  if (auraLevel == 3) type = Random(0, 100) > 50 ? kAuraFlame : kAuraGlitter;
  // The rising effects keep their pattern's own direction.
  desc.mirrored = 0;
  AuraSpawn(desc, type, auraEffectTimer);
}

void CharacterLunket::DrawOverlay() {
  if (++auraOverlayStep > kOverlayStepLast) auraOverlayStep = 0;
  if (auraLevel <= 0) {
    SideFrameDraw(kIndicatorLevel0, 0, kWholePicture, kIndicatorLeft, kIndicatorRight, kIndicatorTop);
  } else {
    SideFrameDraw(static_cast<uint16_t>(kIndicatorLevel0 + auraLevel), auraOverlayStep / kOverlayStepFrames,
                  kWholePicture, kIndicatorLeft, kIndicatorRight, kIndicatorTop);
  }
  // Level 3's time as a bar that shrinks toward the side's outer end; none
  // at all once it has run out.
  if (auraTime > 0) MeterDraw(kTimeFrame, kTimeBar, auraTime, kAuraTimeFull);
}

// ---------------------------------------------------------------------------
// Pieces.

void CharacterLunket::SpawnAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer) {
  ObjectOffset(tick, id, dx, dy, blend, layer);
}

void CharacterLunket::DashDust(Tick& tick, int dx) {
  tick.desc->mirrored = facing == -1 ? 1 : 0;
  EffectOffset(tick, sfx::kDashDust, dx, 0, 0, 0);
}

bool CharacterLunket::NewlyPressed() const {
  for (int b = 0; b < 4; ++b) {
    if (pressed[b] == 1) return true;
  }
  return false;
}

uint16_t CharacterLunket::BranchPick(const uint16_t (&ids)[5]) {
  uint16_t id = 0;
  if (stickY == -1) {
    id = stickX == 0 ? ids[0] : ids[1];
  } else if (stickY == 0) {
    id = stickX == 0 ? 0 : ids[2];
  } else {
    id = stickX == 0 ? ids[4] : ids[3];
  }
  // A backward branch is the forward one turned round.
  if (id != 0 && stickX == -facing) facing = static_cast<int8_t>(-facing);
  return id;
}

void CharacterLunket::Flash(Tick& tick, int level, int dx, int dy) {
  static constexpr uint8_t kFlashSound[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  freezeOpponent = 120;
  power = static_cast<int16_t>(power - 1000 * level);
  ScreenDarkenSet(176, 3);
  tick.desc->protect = 1;
  EffectOffset(tick, static_cast<uint16_t>(sfx::kSuperFlashEffect1 + level - 1), dx, dy, 2, 1,
               kFlashSound[level - 1]);
  VelocityClear();
}

void CharacterLunket::AuraRise() {
  if (auraLevel != 0) return;
  auraLevel = Random(0, 1000) < 500 ? 1 : 2;
}
