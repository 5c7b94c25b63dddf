// Verdo, roster entries 4 and 16: a projectile character allowed one
// projectile of its kind out at a time. It runs and brakes on the ground,
// glides level in the air, calls its projectiles in from behind or in
// front of the two fighters, and opens in the air with a hop or a leap
// that the follow-ups hang on. Its moves, sub-objects and selection are
// spread over the files of this folder by family; its reset and its
// computer player are shared with the classes built on its frame
// (character/verdo_frame.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/verdo/verdo_profile.h"

class CharacterVerdo : public CharacterCommon {
 public:
  // The movement values of the shared states (verdo_states.cpp).
  static const MovementValues kMovement;

  CharacterVerdo(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                 Sound* sound, int8_t side);

  void CommandRead() override;   // verdo_select.cpp
  void ActionSelect() override;  // verdo_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // 0 while no projectile of the class is out; 1 while the projectile of a
  // special (or a super's, once it let its super go) is out; 2 while a
  // projectile super waits for its projectile. Cleared only by FightReset
  // and by the projectiles themselves: it carries over between rounds.
  int32_t projectileOut = 0;
  // The burst flag of the crumpling reactions is the shared debrisActive.

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Move selection (verdo_select.cpp) ---
  bool NormalSelect();

  // --- Shared states played verdo's own way (verdo_states.cpp) ---
  bool StateBody(Tick& tick);
  void BackStep(Tick& tick);

  // --- Normals, dash attacks and throws (verdo_normals.cpp) ---
  bool NormalBody(Tick& tick);
  static const NormalRow* NormalFind(uint16_t id);
  void StandingC(Tick& tick);
  void CrouchingB(Tick& tick);
  void DashAttack(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowFollowThrough(Tick& tick);
  void AirThrow(Tick& tick);
  // The carry and throw-off of the air throw 241 and the slam 268: the
  // opponent posed at fixed offsets while both fall, then thrown.
  void Slam(Tick& tick, bool fromGrab);

  // --- Specials (verdo_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  // The x a projectile special calls its projectile in at: behind the two
  // fighters' midpoint, or in front of it when `mirrored`.
  double ProjectileX(bool mirrored);
  void ProjectileSpecial(Tick& tick);
  void RisingAttack(Tick& tick);
  void RisingAttackStrong(Tick& tick);
  void DiveKick(Tick& tick);

  // --- Air openers and follow-ups (verdo_openers.cpp) ---
  bool OpenerBody(Tick& tick);
  void Opener(Tick& tick);
  void Volley(Tick& tick);
  void AirDive(Tick& tick);
  void Stomp(Tick& tick);
  void AirGrab(Tick& tick);
  void OpenerLanding(Tick& tick);

  // --- Supers (verdo_supers.cpp) ---
  bool SuperBody(Tick& tick);
  // The flash every super starts its freeze with.
  void Flash(Tick& tick, int level, int32_t cost);
  void Rain(Tick& tick);
  void Pillar(Tick& tick);
  void Drop(Tick& tick);
  void SecretSuper(Tick& tick);

  // --- Sub-objects 400..428 (verdo_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void VolleyShot(int index, const Tick& tick);      // 400, 401, 402
  void BouncingShot(int index, const Tick& tick);    // 403
  void FadingShot(int index, const Tick& tick);      // 404
  void RainShot(int index, const Tick& tick);        // 405
  void FallingShot(int index, const Tick& tick);     // 406, 407, 408
  void GroundProjectile(int index, Tick& tick);      // 409
  void BrokenProjectile(int index, Tick& tick);      // 410
  void Fragment(int index, const Tick& tick);        // 411
  void Pillar(int index, const Tick& tick);          // 412
  void LeavingProjectile(int index, const Tick& tick);  // 413
  void ArcProjectile(int index, const Tick& tick);   // 414
  void SweepProjectile(int index, const Tick& tick);  // 415
  void SweepStrike(int index, const Tick& tick);     // 416
  void DropProjectile(int index, Tick& tick);        // 417, 418, 419
  void SeizeMarker(int index, const Tick& tick);     // 420
  void ClosingPicture(int index, const Tick& tick);  // 428
  // A projectile struck by a clash or an attack breaks apart in place.
  bool Broken(int index);
  void BreakApart(int index);
};
