// The shared rules of a fight: guarding, the damage scaling, direct damage,
// the combo records and score, and the one source of random numbers that
// decides a fight, which replays record and play back.
#include <algorithm>

#include "character/character_base.h"
#include "context/game_context.h"
#include "host/host.h"

namespace {

// A fresh back press counts for guarding in the air (and for just guards)
// while backTimer is at least this: within 30 ticks of the press.
constexpr int16_t kBackWindowOpen = 30;

constexpr int16_t kComboShownTicks = 180;
constexpr uint32_t kScoreCarry = 100000000;

// A replay word stands for one value of the C runtime generator, which
// never exceeds 15 bits.
constexpr uint16_t kRandomMask = 0x7FFF;

}  // namespace

bool CharacterBase::JuggleExhausted() const { return juggleTime <= 0 && y < 0 && juggleFree == 0 && IsInHitStun(); }

int8_t CharacterBase::BackDirection() const { return Opponent().x > x ? -1 : 1; }

bool CharacterBase::BackWindowOpen() const { return backTimer >= kBackWindowOpen; }

bool CharacterBase::GuardCheck(const FrameRecord& attack, const FrameRecord& own) {
  if (noGuardTimer > 0) return false;
  if (attack.attackFlags & kAttackUnguardable) return false;
  if (!(own.flags & kFrameGuardCapable)) return false;
  // In the air an attack that is not air-guardable is guarded only shortly
  // after pressing back.
  if (!(attack.attackFlags & kAttackGuardAir) && y < 0 && !BackWindowOpen()) return false;
  return GuardDirectionCheck(attack);
}

bool CharacterBase::GuardDirectionCheck(const FrameRecord& attack) {
  const uint16_t classes = attack.attackFlags;
  if (cpuControlled != 0) {
    if (gameContext->gameMode == GameMode::Training) {
      // The dummy guards only when told to, in the stance it was given.
      if (gameContext->dummyAutoGuard == 0) return false;
    } else {
      // The computer's guard is its own dice roll, outside the replay
      // stream: replays have no computer player.
      const int r = host::Rand();
      if (cpuLevel * 10000.0f < static_cast<float>(r)) return false;
      if (!(classes & kAttackGuardStand)) {
        stickY = 1;
      } else if (!(classes & kAttackGuardCrouch)) {
        stickY = 0;
      }
    }
  } else if (stickX != BackDirection() && !(IsGuarding() && stickX != 0)) {
    return false;
  }
  // Any stance guards in the air.
  if (y != 0) return true;
  if (stickY == 1) return (classes & kAttackGuardCrouch) != 0;
  return (classes & kAttackGuardStand) != 0;
}

double CharacterBase::DamageScaleAttacker() const {
  double setting = 2.0;
  if (gameContext->damageLevel == 1) {
    setting = 0.5;
  } else if (gameContext->damageLevel == 2) {
    setting = 1.0;
  }
  return (heat * 0.0001 + 1) * setting;
}

double CharacterBase::DamageScaleLife() const { return life * 0.00005 + 0.5; }

double CharacterBase::DamageScaleCombo() const { return std::min(1.0, proration * 0.0001); }

void CharacterBase::DamageDeal(int32_t amount, double prorationFactor) {
  CharacterBase& defender = Opponent();
  if (comboHits == 0) defender.redLife = defender.life;
  const double damage = defender.DamageScaleLife() * DamageScaleCombo() * DamageScaleAttacker() * amount;
  defender.life -= static_cast<int32_t>(damage);

  comboShownRate = proration * 0.01;
  proration = proration * (prorationFactor * 0.001);
  if (proration > 10000) proration = proration * (prorationFactor * 0.001);

  comboHits = static_cast<int16_t>(comboHits + 1);
  comboShownHits = comboHits;
  comboShownTimer = kComboShownTicks;
  comboShownDamage = defender.redLife - defender.life;
  ComboScore(amount);
}

void CharacterBase::ComboScoreAdd(const FrameRecord& attack) { ComboScore(attack.damage); }

void CharacterBase::ComboScore(int32_t damage) {
  // The records compare as unsigned values.
  maxCombo = std::max(maxCombo, static_cast<uint32_t>(static_cast<int32_t>(comboHits)));
  maxComboDamage = std::max(maxComboDamage, static_cast<uint32_t>(comboShownDamage));
  ++scoreMultiplier;
  // The product wraps as the machine's 32-bit arithmetic does.
  const uint32_t points = static_cast<uint32_t>(static_cast<int32_t>(comboHits)) * static_cast<uint32_t>(damage / 100) *
                          static_cast<uint32_t>(scoreMultiplier) * maxCombo;
  ScoreAdd(points);
}

void CharacterBase::ScoreAdd(uint32_t n) {
  score += n;
  while (score >= kScoreCarry) {
    score -= kScoreCarry;
    ++scoreHigh;
  }
}

int32_t CharacterBase::Random(int32_t lo, int32_t hi) {
  // The generator is drawn in every mode, so that a played-back fight leaves
  // it where the recorded one did.
  uint32_t r = static_cast<uint32_t>(host::Rand());
  if (gameContext->replayMode == ReplayMode::Play) {
    // A word of a damaged file could otherwise give a value beyond hi.
    r = gameContext->replayFile.ReadWord() & kRandomMask;
  } else if (gameContext->replayMode == ReplayMode::Record) {
    gameContext->replayFile.ReplaySave(static_cast<uint16_t>(r));
  }
  const int32_t span = static_cast<int32_t>(static_cast<int16_t>(hi)) - static_cast<int32_t>(static_cast<int16_t>(lo));
  const int64_t offset = static_cast<int64_t>(span) * r / 32768;
  return static_cast<int32_t>(lo + offset);
}
