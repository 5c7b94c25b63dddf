// Plinto, roster entry 9: a fighter who reads the opponent. Its stance 256
// catches an attack on a guard point and remembers the move it caught;
// whenever plinto later starts guarding while the opponent performs that
// same move, the guard is marked (tinted), and A, B or C turns it into the
// counter uppercut 258. The class's moves, its sub-objects and its computer
// player are spread over the files of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/plinto/plinto_profile.h"

namespace plinto {
// Plinto's computer player (plinto_cpu.cpp): one pass over the character's
// fields.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kCpuPlayer{&CpuPass};

// The system sounds of plinto's moves beyond the shared ones.
inline constexpr uint8_t kSoundHeavyImpact = 2;  // a falling object or a stomp strikes
inline constexpr uint8_t kSoundBurst = 4;        // a rush part's burst
inline constexpr uint8_t kSoundSlam = 22;        // a super slams the opponent into the wall
inline constexpr uint8_t kSoundStamp = 26;       // the stance throw's last stamp
inline constexpr uint8_t kSoundWallHit = 36;     // a body driven into the wall or the ground
}  // namespace plinto

class CharacterPlinto : public CharacterCommon {
 public:
  // No move remembered.
  static constexpr int32_t kNothingRemembered = 999;
  // The mark's tint: colour and drawn frames.
  static constexpr uint8_t kMarkTint = 177;
  static constexpr int32_t kMarkTintFrames = 10;
  // The gravity the forward dash hands on when it ends.
  static constexpr double kForwardDashExitAy = 0.03;

  // --- Plinto's own moves used by name ---
  enum : uint16_t {
    kStandA = 200,
    kCloseB = 201,
    kFarB = 202,
    kStandC = 203,
    kCrouchA = 204,
    kCrouchB = 205,
    kCrouchC = 206,
    kAirA = 207,
    kAirB = 208,
    kAirC = 209,
    kThrow = 220,
    kThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kShotA = 250,  // low throw
    kShotB = 251,  // high throw
    kShotEx = 252,  // both
    kCarryA = 253,
    kCarryB = 254,
    kCarryEx = 255,
    kStance = 256,  // the guard point that remembers
    kCounter = 258,
    kDiveA = 259,
    kDiveB = 260,
    kDiveEx = 261,
    kRisingA = 262,
    kRisingB = 263,
    kRisingEx = 264,
    kAirShotA = 265,
    kAirShotB = 266,
    kAirShotC = 267,
    kBounce = 268,
    kStanceThrow = 299,
    kCarrySuper1 = 300,
    kCarrySuper2 = 301,
    kCarrySuper3 = 302,
    kRush1 = 306,
    kRush2 = 307,
    kRush3 = 308,
    kGrabSuper1 = 309,
    kGrabHold1 = 310,
    kGrabSuper2 = 311,
    kGrabHold2 = 312,
    kGrabSuper3 = 313,
    kGrabHold3 = 314,
    kSecretSuper = 315,
    kStomping = 316,
  };

  // --- Plinto's sub-objects ---
  enum : uint16_t {
    kGuardEffect = 400,
    kShot = 401,
    kAirShot = 402,
    kDiveStart = 403,
    kDiveTrail = 404,
    kSlamEffect = 405,
    kRushStrike = 406,
    kRushBurst = 407,
    kRushPartFirst = 408,
    kRushPartLast = 413,
    kSecretEffect = 414,
    kStompEffect = 415,
    kFalling = 416,
    kFallingBurst = 417,
    kAirShotRising = 419,
    kAirShotHeavy = 420,
    kCounterEffect = 421,
    kAirThrowEffect = 422,
  };

  // The command codes plinto reads beyond the shared families.
  static constexpr int16_t kCommandSecret = CommandSecret + 8;  // 98
  // Forward, down-forward, down-back twice: the grab supers' other motion.
  static constexpr int16_t kCommandHalfCircle = CommandDownBackForwardAtOnce;  // 160
  static constexpr int16_t kCommandRunSuper = CommandDownBackForward;         // 170

  CharacterPlinto(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void CommandRead() override;   // plinto_select.cpp
  void ActionSelect() override;  // plinto_select.cpp
  // The mark's second test, on every tick before the action runs (also in
  // the character's own hit-stop).
  void ActionPre() override;
  // The slot's three scratch entries cleared, then the slot freed; trovel,
  // EXtilbor and welta free their slots the same way.
  void ObjectRemove(int16_t index) override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // 1 while the guard effect 400 is out: one effect serves a whole run of
  // guards.
  int32_t guardEffectOut = 0;
  // The projectiles of the projectile specials still out; no new throw
  // while one is.
  int32_t projectileOut = 0;
  // The opponent's move caught by the stance 256 (kNothingRemembered for
  // none); it lasts the fight.
  int32_t rememberedAction = kNothingRemembered;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- The mark (character_plinto.cpp) ---
  // Marks a guard reaction on its first tick against the remembered move,
  // tinting plinto; `keep`: another move leaves the mark as it is.
  void MarkTest(bool keep);

  // --- Move selection (plinto_select.cpp) ---
  void MoveSelect();
  bool NormalSelect();
  bool ProjectileSelect();
  bool AirSpecialSelect();

  // --- States below 200 played plinto's way (plinto_states.cpp) ---
  bool StateBody(Tick& tick);
  void GuardEffectSpawn(Tick& tick, int dy);
  void GuardWithCounter(Tick& tick, int strength, bool crouching);
  void ForwardDash(Tick& tick);
  void PowerBurst(Tick& tick);
  void Slowdown(Tick& tick);  // 178

  // --- Normals and throws (plinto_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowHold(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials (plinto_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void Shot(Tick& tick);
  void AirShot(Tick& tick);
  void Stance(Tick& tick);
  void StanceThrow(Tick& tick);
  void Counter(Tick& tick);
  void Dive(Tick& tick);
  void Bounce(Tick& tick);
  void RisingStrike(Tick& tick);
  void RisingStrikeEx(Tick& tick);
  // The EX cost with its glow.
  void ExCost(Tick& tick);

  // --- Supers (plinto_supers.cpp) ---
  bool SuperBody(Tick& tick);
  // The carrying grabs 253..255 and their super forms 300..302.
  void Carry(Tick& tick);
  void CarrySlam(Tick& tick);
  void Rush(Tick& tick);
  void GrabSuper(Tick& tick);
  void GrabHold(Tick& tick);
  void SecretSuper(Tick& tick);
  void Stomping(Tick& tick);

  // --- Sub-objects (plinto_objects.cpp) ---
  void GuardEffectObject(int index, const Tick& tick);
  void ProjectileObject(int index, const Tick& tick);
  void DiveObject(int index, const Tick& tick);
  void RushPartObject(int index, Tick& tick);
  void CounterEffectObject(int index, const Tick& tick);
  void AirThrowEffectObject(int index, const Tick& tick);
  void FallingObject(int index, Tick& tick);
  void PlayOnce(int index, const Tick& tick);
};
