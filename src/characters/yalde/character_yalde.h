// Yalde, roster entry 13: built on verdo's frame (its reset, its sub-object
// bookkeeping and its computer player), with a forward dash that is a move
// of its own and leads into three dash attacks, a back hop that can turn
// into a faster dash, specials that leave a lasting piece on the stage,
// three super families of three levels, and a secret super that answers a
// blow on its guard point with a full-screen cut-in. It plays the shared
// states as the family built on jask's design does (jask_preset.h), with
// its own numbers.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/yalde/yalde_profile.h"

class CharacterYalde : public CharacterCommon {
 public:
  // Moves used by name.
  enum : uint16_t {
    kAirC = 209,
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kDash = 250,
    kFastDash = 251,
    kDashA = 259,
    kDashC = 260,
    kDashB = 263,
    kSecretSuper = 315,
    kCutIn = 316,
  };

  // Sub-objects.
  enum : uint16_t {
    kRider = 400,
    kShard = 401,
    kStreakFirst = 402,  // 402..404
    kStreakLast = 404,
    kBursterFirst = 405,  // 405..407
    kBursterLast = 407,
    kCutInBack = 408,
    kCutInFront = 409,
    kField = 410,
    kFollower = 411,
  };

  CharacterYalde(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                 Sound* sound, int8_t side);

  void CommandRead() override;   // yalde_select.cpp
  void ActionSelect() override;  // yalde_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The one-projectile flag of verdo's frame; nothing of yalde's writes it,
  // so it stays 0, and the shared reset clears it.
  int32_t projectileOut = 0;
  // Set while the cut-in has hidden the gauges and the sub-objects, until it
  // shows them again. Only the drawing depends on it.
  int32_t cutInHiding = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Normals, dashes and throws (yalde_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void CrouchingB(const Tick& tick);
  void Dash(const Tick& tick);
  void BackHop(const Tick& tick);
  void DashAttack(const Tick& tick);
  void GroundThrow(Tick& tick);
  void GroundThrowHold(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials and supers (yalde_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Rush(Tick& tick);
  void Stance(Tick& tick);
  // A super's start: the stop, the freeze, the power of its level, the
  // darkening and the level's effect at (dx, dy).
  void SuperStart(Tick& tick, int level, int dx, int dy);
  void Strike(Tick& tick);
  void StrikeFollow(Tick& tick);
  void Charge(Tick& tick);
  void ChargeFollow(Tick& tick);
  void Leap(Tick& tick);
  void Secret(Tick& tick);
  void CutIn(Tick& tick);

  // --- Sub-objects (yalde_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
};
