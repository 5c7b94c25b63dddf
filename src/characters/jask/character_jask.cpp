#include "characters/jask/character_jask.h"

#include <cmath>

#include "character/cpu_quenda.h"
#include "character/fight_state.h"
#include "character/jask_preset.h"
#include "context/game_context.h"

namespace {

constexpr MovementValues kJaskMovement = jask_preset::Movement();

// Actions in which jask holds the opponent in a held pose; left any other
// way, the opponent is dropped.
constexpr uint16_t kHoldingActions[] = {CharacterJask::kGroundThrowHold, CharacterJask::kAirThrowHold,
                                        CharacterJask::kSecretSuper, CharacterJask::kSecretHold};

// Ticks standing still that earn the bonus, and what it brings.
constexpr int32_t kStillTicks = 630;
constexpr int16_t kStillPower = 300;
// The falling objects: the first after the arming, the rest apart.
constexpr int32_t kFallApart = 180;

}  // namespace

CharacterJask::CharacterJask(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                             Sound* sound, int8_t side)
    : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kJaskProfile, kJaskMovement) {
  CpuInstall(cpu::kQuendaPlayer);
}

void CharacterJask::FightReset() {
  jask_preset::FightReset(*this, privateMeter, powerTickCounter, stillTicks, fallCount, fallTimer, fallSide,
                          skyObjectsOut, shotsOut, groundObjectsOut);
}

void CharacterJask::FightStateAdd(FightStateHasher& hasher) const {
  CharacterCommon::FightStateAdd(hasher);
  hasher.Add(privateMeter, powerTickCounter, stillTicks, fallCount, fallTimer, fallSide, skyObjectsOut, shotsOut,
             groundObjectsOut);
}

bool CharacterJask::ActionBody(Tick& tick) {
  HoldLostCheck(kHoldingActions);
  return NormalBody(tick) || SpecialBody(tick) || SuperBody(tick);
}

bool CharacterJask::ObjectBody(int index, Tick& tick) { return OwnObjectBody(index, tick); }

void CharacterJask::ActionPre() {
  ObjectDesc desc;
  ObjectDescInit(desc);
  // Power comes by itself, a point every 3, 7, 11 or 15 counted ticks by
  // level; the count stops while the opponent's flash holds the fight and
  // through the secret hold.
  const bool paused = Opponent().freezeOpponent != 0 || action == kSecretHold;
  if (!paused) ++powerTickCounter;
  const int32_t wait = 2 - 4 * static_cast<int32_t>(-0.001 * power);
  if (powerTickCounter > wait) {
    power = static_cast<int16_t>(power + 1);
    powerTickCounter = 0;
  }
  // Standing still long enough brings a bonus of power.
  if (vx == 0 && !paused) {
    ++stillTicks;
  } else {
    stillTicks = 0;
  }
  if (stillTicks > kStillTicks) {
    power = static_cast<int16_t>(power + kStillPower);
    stillTicks = 0;
    desc.action = kStillBonus;
    desc.x = std::trunc(x);
    desc.y = y - 50;
    desc.facing = 1;
    desc.blendMode = 0;
    desc.layer = 1;
    ObjectSpawn(desc);
  }
  // The objects the top super armed fall whatever jask is doing.
  --fallTimer;
  if (fallCount > 0 && fallTimer <= 0) {
    const int32_t r = Random(0, 240);
    desc.action = kFalling;
    desc.x = std::trunc(x) - 192 * fallSide + 120 - r;
    desc.y = -480;
    desc.facing = static_cast<int8_t>(fallSide);
    desc.protect = 1;
    desc.blendMode = 2;
    desc.layer = 1;
    ObjectSpawn(desc);
    fallTimer = kFallApart;
    --fallCount;
  }
}

void CharacterJask::DrawOverlay() {
  if (privateMeter >= kMeterFull) {
    SidePictureDraw(kMeterFullPicture, kWholePicture, kMeterLeft, kMeterRight, kMeterTop);
    return;
  }
  if (privateMeter <= 0) return;
  // The bar grows from the left end for player 1 and toward the left from
  // its right end for player 2.
  SidePictureDraw(kMeterFrame, kWholePicture, kMeterLeft, kMeterRight, kMeterTop);
  const int32_t width = WidthCut(FrameGet(kMeterBar, 0).sprite.width, privateMeter, kMeterFull);
  SidePictureDraw(kMeterBar, width, kMeterLeft, kMeterRight, kMeterTop);
}

// ---------------------------------------------------------------------------
// Pieces.

void CharacterJask::Spawn(Tick& tick, uint16_t id, double px, double py, int8_t f, uint8_t blend, uint8_t layer,
                          int32_t protect) {
  ObjectDesc& desc = *tick.desc;
  desc.action = id;
  desc.x = px;
  desc.y = py;
  desc.facing = f;
  desc.blendMode = blend;
  desc.layer = layer;
  desc.protect = protect;
  ObjectSpawn(desc);
}

void CharacterJask::SpawnAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer, int32_t protect) {
  Spawn(tick, id, std::trunc(x) + dx * facing, std::trunc(y) + dy, facing, blend, layer, protect);
}

void CharacterJask::ChargeAura(Tick& tick) {
  if (!FrameStarts(3)) return;
  SpawnAt(tick, kAuraFront, 0, 0, 2, 1, 0);
  SpawnAt(tick, kAuraBack, 0, 0, 2, 0, 0);
}

void CharacterJask::FullMeterStart(int32_t left) {
  if (privateMeter < kMeterFull) return;
  frame = 7;
  frameTimer = 0;
  privateMeter = left;
}

void CharacterJask::EndStandUpFacing() {
  action = stickY == 1 ? kActionCrouch : kActionStandUp;
  FacingUpdate();
  SequenceRestart();
}
