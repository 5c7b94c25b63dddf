// Gorwen, roster entry 3: a trap and projectile character. It throws traps
// that lie on the ground until someone steps on them, sends crawlers along
// the ground that drop rising strikes, leaps at the opponent, and keeps one
// projectile out at a time that bounces about the visible area; its supers
// release slow orbs, rain strikes from the air, lunge inside an aura, and
// toss an orb up that heals it when it comes back down. Its shared states
// run on gorwen's frame (character/gorwen_frame.h), the one the classes
// after it start from; its moves, sub-objects, selection and computer
// player are spread over the files of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/gorwen/gorwen_profile.h"

namespace gorwen {
// Gorwen's computer player (gorwen_cpu.cpp): one pass over the character's
// fields, opening with the frame every class's player shares.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kCpuPlayer{&CpuPass};
}  // namespace gorwen

class CharacterGorwen : public CharacterCommon {
 public:
  CharacterGorwen(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void CommandRead() override;   // gorwen_select.cpp
  void ActionSelect() override;  // gorwen_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // 1 while the projectile of a projectile special is out, and no other
  // may start. Only the projectile clears it (and FightReset): it carries
  // over between rounds.
  int32_t projectileOut = 0;
  // The burst flag of the crumpling reactions is the shared debrisActive.

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // The air C's flash, which the barrage's volleys fire as well.
  static constexpr uint16_t kObjectAirCFlash = 401;
  // The secret super's orb reports on the owner's actionVarB: back down,
  // or struck away.
  static constexpr int32_t kOrbBack = 1;
  static constexpr int32_t kOrbStruck = 2;

  // --- Move selection (gorwen_select.cpp) ---
  bool NormalSelect();

  // --- Normals, throws and dash attacks (gorwen_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void FarB(Tick& tick);
  void StandingC(Tick& tick);
  void CrouchingC(Tick& tick);
  void ForwardB(Tick& tick);
  void AirNormal(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowFollowUp(Tick& tick);
  void AirThrow(Tick& tick);
  void AirThrowHold(Tick& tick);
  void DashAttack(Tick& tick);
  void DashLeap(Tick& tick);
  void DashSweep(Tick& tick);

  // --- Specials (gorwen_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  // The first tick of every special (and the heat of the EX ones).
  void SpecialOpening(Tick& tick, bool ex);
  // The dust thrown up where the character stands.
  void Dust(Tick& tick);
  // A sub-object at (trunc(x) + dx facing, trunc(y) + dy) facing the other
  // way from the character.
  void SpawnTurned(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer);
  void TrapThrow(Tick& tick);
  void CrawlerSend(Tick& tick);
  void Leap(Tick& tick);
  void ProjectileSpecial(Tick& tick);

  // --- Supers (gorwen_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void OrbCast(Tick& tick);
  void Barrage(Tick& tick);
  // One volley of the barrage: the impact somewhere ahead on the ground,
  // the zone with the first, the flash and the pebbles.
  void Volley(Tick& tick, bool first);
  void Lunge(Tick& tick);
  void SecretSuper(Tick& tick);
  void SecretBrokenOff(Tick& tick);

  // --- Sub-objects 400..424 (gorwen_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void OnePass(int index, const Tick& tick);            // 400, 401, 402, 414
  void Trap(int index, Tick& tick);                     // 403, 404, 405
  void TrapExplode(int index);
  void Crawler(int index, Tick& tick);                  // 406, 407, 408
  void RisingStrike(int index, const Tick& tick);       // 409
  void BouncingProjectile(int index, const Tick& tick);  // 410, 411, 412
  void ProjectileEnd(int index);
  void FarBFlash(int index, Tick& tick);                // 413
  void Zone(int index, const Tick& tick);               // 415, 416, 417
  void SuperOrb(int index, const Tick& tick);           // 418, 419, 420
  void Pebble(int index, const Tick& tick);             // 421
  void SecretOrb(int index, const Tick& tick);          // 422
  void Aura(int index, Tick& tick);                     // 423
  void AuraSpark(int index, const Tick& tick);          // 424
  // The step without the hit result cleared.
  bool PlainAdvance(SubObject& object, const Tick& tick);
};
