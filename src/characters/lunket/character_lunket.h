// Lunket, roster entry 15: a fighter with an aura of level 0 to 3 that
// decides which of its specials and supers it may call. The aura specials
// raise it to 1 or 2 by chance when they make contact, the moves of those
// levels use it up, and the secret super lifts it to 3 for 4500 ticks with
// a colour cycle on the fighter. The level shows beside the life bar, with
// the time left at level 3. It plays the shared states as the family built
// on jask's design does (jask_preset.h), jask's reset, and quenda's
// computer player.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/lunket/lunket_profile.h"

class CharacterLunket : public CharacterCommon {
 public:
  // Level 3's time, and the indicator's sequences: level 0's picture, then
  // one animated sequence per level, then the time's frame and bar.
  static constexpr int32_t kAuraTimeFull = 4500;
  static constexpr uint16_t kIndicatorLevel0 = 39;
  static constexpr uint16_t kTimeFrame = 43;
  static constexpr uint16_t kTimeBar = 44;

  // Moves used by name.
  enum : uint16_t {
    kForwardB = 210,
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kAuraSpecialFirst = 250,
    kAuraSpecialLast = 252,
    kFlightRecovery = 267,
    kDashSuperRecovery = 311,
    kSecretSuper = 318,
  };

  // The branches of a flight and of a dash super by the stick: up,
  // up-forward, forward, down-forward, down.
  static constexpr uint16_t kFlightBranches[5] = {262, 263, 264, 265, 266};
  static constexpr uint16_t kDashBranches[5] = {306, 307, 308, 309, 310};

  // Sub-objects.
  enum : uint16_t {
    kShotSlow = 400,
    kShotMulti = 401,
    kShotHeavy = 402,
    kTrap = 408,
    kTrapPiece = 409,
    kSpark = 410,
    kSparkBig = 411,
    kOrb = 417,
    kChargeFull = 421,
    kChargeGlow = 429,
    kSecretPiece = 435,
    kSecretGlow = 436,
  };

  CharacterLunket(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void DrawOverlay() override;
  void CommandRead() override;   // lunket_select.cpp
  void ActionSelect() override;  // lunket_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // 1 while a shot of the level-2 specials is out, and while the trap is:
  // neither special family starts again until its own is gone.
  int32_t shotObjectOut = 0;
  int32_t placedObjectOut = 0;
  // The dash supers' branches taken so far, and their level (1 to 3), which
  // allows that many branches plus one.
  int32_t superCounter = 0;
  int32_t superLevel = 0;
  // The aura, 0..3, and what keeps it going: the ticks to the next rising
  // effect, the step of level 3's colour cycle, the indicator's animation
  // step (drawing only) and the ticks left at level 3. All of it lasts from
  // round to round.
  int32_t auraLevel = 0;
  int32_t auraEffectTimer = 0;
  int32_t auraPaletteStep = 0;
  int32_t auraOverlayStep = 0;
  int32_t auraTime = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Pieces ---
  // A sub-object at (trunc(x) + dx facing, trunc(y) + dy) with the
  // character's facing; blend and layer as given, protect as the
  // descriptor holds it unless given.
  void SpawnAt(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend = 2, uint8_t layer = 1);
  // The dash dust at the feet, mirrored when facing left.
  void DashDust(Tick& tick, int dx);
  // A level's aura used up: the level falls to 0 when it is exactly this.
  void AuraUse(int32_t level) {
    if (auraLevel == level) auraLevel = 0;
  }
  // Any of the four buttons pressed this tick.
  bool NewlyPressed() const;
  // The branch the stick picks when a button comes during a flight: the
  // id of its up, up-forward, forward, down-forward and down flights, with
  // the facing turned for the backward ones; 0 for a neutral stick.
  uint16_t BranchPick(const uint16_t (&ids)[5]);
  // A super's flash: the freeze, the power of its level, the darkening,
  // the level's effect with its sound at (dx, dy), and the body stopped.
  void Flash(Tick& tick, int level, int dx, int dy);
  // The level-1 or level-2 rise of the aura specials after contact.
  void AuraRise();

  // --- Normals, throws, dash attacks (lunket_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void ForwardB(const Tick& tick);
  void GroundThrow(Tick& tick);
  void GroundThrowHold(const Tick& tick);
  void AirThrow(Tick& tick);
  void AirThrowHold(Tick& tick);
  void DashAttack(Tick& tick);

  // --- Specials (lunket_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void AuraSpecial(const Tick& tick);
  void AuraSpecialHeat(Tick& tick);
  void Rush(Tick& tick);
  void Flight(Tick& tick);
  // The fall after a flight (or a dash super), which may still branch while
  // its chain allows, lands on frame 7 and uses up level 1 at its end.
  void Recovery(const Tick& tick, bool super);
  void Shot(Tick& tick);
  void Placed(Tick& tick);

  // --- Supers (lunket_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void RushingSuper(Tick& tick);
  void DashSuper(Tick& tick);
  void DashBranch(Tick& tick);
  void ChargeSuper(Tick& tick);
  void AirSuper(Tick& tick);
  void Secret(Tick& tick);

  // --- Sub-objects (lunket_objects.cpp) ---
  // One step of a sub-object's clock, clearing its hit result on a new
  // frame when asked; true when the frame changed.
  static bool Clock(SubObject& o, const Tick& tick, bool clears);
  void Remove(int index) { ObjectRemove(static_cast<int16_t>(index)); }
  void PlayOut(int index, const Tick& tick, bool clears);
  void ShotObject(int index, const Tick& tick);
  void ShotSlow(int index, const Tick& tick);
  void ShotMulti(int index, const Tick& tick);
  void ShotHeavy(int index, const Tick& tick);
  void ShotEnd(int index);
  void FlightAura(int index, Tick& tick);
  void Trap(int index, Tick& tick);
  void Orb(int index, const Tick& tick);
  void ChargeGlow(int index, const Tick& tick);
  void AirShot(int index, const Tick& tick);
  void SecretPiece(int index, const Tick& tick);
};
