#include "characters/nuspa/character_nuspa.h"

#include <algorithm>
#include <cmath>

#include "character/cpu_quenda.h"
#include "character/fight_state.h"
#include "characters/nuspa/nuspa_movement.h"
#include "context/game_context.h"

namespace {

// The tint the second form cycles through, a step a tick over 186 steps.
constexpr TintStep kFormTints[] = {
    {6, 213},   {12, 214}, {18, 234}, {24, 233}, {30, 232}, {36, 231}, {42, 230}, {48, 229}, {54, 228},
    {60, 229},  {66, 230}, {72, 231}, {78, 232}, {84, 233}, {90, 234}, {96, 214}, {102, 213},
};
constexpr TintCycle kFormTintCycle{185, 9, kFormTints};

// The actions whose clean hit throws a spark at the opponent, and the spark.
struct SparkOf {
  uint16_t action;
  uint16_t spark;
};
constexpr SparkOf kHitSparks[] = {
    {201, CharacterNuspa::kSparkSmall},      {202, CharacterNuspa::kSparkSmall},
    {205, CharacterNuspa::kSparkSmall},      {208, CharacterNuspa::kSparkSmall},
    {231, CharacterNuspa::kSparkDash},       {234, CharacterNuspa::kSparkDash},
    {253, CharacterNuspa::kSparkSpecial},    {254, CharacterNuspa::kSparkSpecial},
    {256, CharacterNuspa::kSparkSpecial},    {257, CharacterNuspa::kSparkSpecial},
    {255, CharacterNuspa::kSparkHeat},       {258, CharacterNuspa::kSparkHeat},
    {266, CharacterNuspa::kSparkHeat},       {267, CharacterNuspa::kSparkHeat},
    {272, CharacterNuspa::kSparkHeat},       {273, CharacterNuspa::kSparkHeat},
    {269, CharacterNuspa::kSparkStrongest},  {270, CharacterNuspa::kSparkStrongest},
    {276, CharacterNuspa::kSparkStrongest},  {277, CharacterNuspa::kSparkStrongest},
};

uint16_t HitSparkOf(uint16_t action) {
  for (const SparkOf& s : kHitSparks)
    if (s.action == action) return s.spark;
  return 0;
}

// The moves that hold the opponent in a held pose; left any other way, the
// opponent is dropped.
constexpr uint16_t kHoldingActions[] = {221, 249, 264, 304, 306, 308};

// Where the pips and the charge bar sit: a pixel inside the meters' place
// beside the life bar, a pip every 8 pixels.
constexpr int32_t kPipLeft = 50;
constexpr int32_t kPipRight = 270;
constexpr int32_t kPipStep = 8;

}  // namespace

CharacterNuspa::CharacterNuspa(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                               Input* input, Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kNuspaProfile, kNuspaMovement) {
  CpuInstall(cpu::kQuendaPlayer);
}

void CharacterNuspa::FightReset() {
  // The family's reset: nuspa's own fields, then the scratch, the burst
  // flag and the per-object arrays, the first form back in place, the grab
  // points, then the base.
  jask_preset::FightReset(*this, stockCharge, stockCount, formTime, hitSparkLatch, paletteCycle, superLevel);
}

void CharacterNuspa::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  // The tint cycle only colours the drawing.
  hasher.Add(stockCharge, stockCount, formTime, hitSparkLatch, superLevel);
}

void CharacterNuspa::SequenceRestart() {
  hitSparkLatch = 0;
  CharacterCommon::SequenceRestart();
}

void CharacterNuspa::ActionPre() {
  ObjectDesc desc;
  ObjectDescInit(desc);
  // Eight stocks: the first time nuspa stands on its feet in a basic state,
  // it transforms.
  if (stockCount == kStockFull && y == 0 && action < kActionCrouchDown) ActionTakeOver(kTransformation);
  if (stockCount == kFormStock) {
    --formTime;
    // Armour, and no guarding, on every tick of the second form.
    armorTimer = 2;
    noGuardTimer = 2;
    AfterimageStart(2);
    TintCycleStep(paletteCycle, kFormTintCycle);
    if (formTime <= 0) {
      // The first form returns with the stock emptied; the move under way
      // goes on in it.
      stockCount = 0;
      stockCharge = 0;
      FormSwitch(0);
    }
  }
  if (hitResult == kHitHit && hitSparkLatch == 0) {
    const uint16_t spark = HitSparkOf(action);
    if (spark != 0) {
      const CharacterBase& opponent = Opponent();
      desc.action = spark;
      desc.x = std::trunc(opponent.x);
      desc.y = opponent.y - 40.0;
      desc.facing = facing;
      desc.blendMode = 0;
      desc.layer = 1;
      desc.protect = 0;
      ObjectSpawn(desc);
      ++hitSparkLatch;
    }
  }
}

void CharacterNuspa::DrawOverlay() {
  if (formTime > 0) {
    // The second form shows only the time it has left.
    MeterDraw(kTimeFrame, kTimeBar, formTime, kFormTicks);
    return;
  }
  SidePictureDraw(kStockFrame, kWholePicture, kMeterLeft, kMeterRight, kMeterTop);
  const int32_t stocks = std::clamp(stockCount, 0, kStockFull);
  // The charge bar starts right after the last pip.
  const int32_t chargeWidth = WidthCut(FrameGet(kChargeBar, 0).sprite.width, stockCharge, kChargeFull);
  SidePictureDraw(kChargeBar, chargeWidth, kPipLeft + kPipStep * stocks, kPipRight - kPipStep * stocks, kMeterTop);
  const uint16_t pip = stocks <= 2 ? kPipLow : stocks <= 5 ? kPipMiddle : kPipHigh;
  PipsDraw(pip, stocks, kPipLeft, kPipRight, kMeterTop, kPipStep);
}

bool CharacterNuspa::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  // The bursts of other classes have no body here: nuspa stands.
  if (action == kActionBurst || action == kActionPowerBurst) {
    DefaultBody(tick);
    return true;
  }
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterNuspa::AltActionBody(Tick& tick) {
  // The secret super belongs to the first form: in the second its ids stand.
  if (action == kSecret || action == kSecretFollowUp) {
    HoldLostCheck(kHoldingActions);
    DefaultBody(tick);
    return true;
  }
  return ActionBody(tick);
}

bool CharacterNuspa::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick, false); }

bool CharacterNuspa::AltObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick, true); }

// ---------------------------------------------------------------------------
// Pieces.

bool CharacterNuspa::Step(const Tick& tick) {
  bool ended;
  return Advance(tick, ended);
}

void CharacterNuspa::Spawn(Tick& tick, uint16_t id, int dx, double y0, uint8_t blend, uint8_t layer) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = std::trunc(x) + dx * facing;
  desc.y = y0;
  desc.facing = facing;
  desc.blendMode = blend;
  desc.layer = layer;
  ObjectSpawn(desc);
}

void CharacterNuspa::Effect(Tick& tick, uint16_t type, int dx, int dy, uint8_t blend, uint8_t sound) {
  EffectOffset(tick, type, dx, dy, blend, 1, sound);
}

void CharacterNuspa::OpponentThrow(uint16_t reaction, double kbx, double kby) {
  CharacterBase& opponent = Opponent();
  opponent.SequenceRestart();
  opponent.action = reaction;
  opponent.knockbackX = kbx;
  opponent.knockbackY = kby;
}

void CharacterNuspa::Flash(Tick& tick, int level, int dx, int dy, bool paid) {
  static constexpr uint16_t kFlashEffect[3] = {sfx::kSuperFlashEffect1, sfx::kSuperFlashEffect2,
                                               sfx::kSuperFlashEffect3};
  static constexpr uint8_t kFlashSound[3] = {sfx::kSuperFlash1, sfx::kSuperFlash2, sfx::kSuperFlash3};
  const int i = std::clamp(level, 1, 3) - 1;
  groundDashes = 0;
  freezeOpponent = 120;
  if (paid) power = static_cast<int16_t>(power - 1000 * (i + 1));
  ScreenDarkenSet(176, 3);
  tick.desc->protect = 1;
  Effect(tick, kFlashEffect[i], dx, dy, 2, kFlashSound[i]);
  VelocityClear();
}

void CharacterNuspa::Backdrop() { gameContext->BackdropTimerSet(15); }
