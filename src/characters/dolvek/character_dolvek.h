// Dolvek, roster entry 7: a plain, compact move set. Its forward dash is a
// timed run whose momentum carries into its jumps and its ground normals;
// its back step slides along the ground. One projectile in three strengths,
// a rising flip kick, an anti-air catch that carries the opponent through a
// throw in the air, a counter stance, three families of supers and a
// secret counter super.
//
// The moves are spread over the files of this folder by family: the command
// reader and move selection, the normals with the throw and the run's
// attacks, the specials, the supers and the sub-objects. The computer player
// lives in the shared layer (character/cpu_dolvek.h), since other classes
// play with it too; the ObjectRemove is the shared one over the three
// per-object arrays.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/dolvek/dolvek_profile.h"

// Dolvek's action and sub-object ids and the codes its reader gives, shared
// by the files of the class.
namespace dolvek {

enum : uint16_t {
  // Normals.
  kStandA = 200,
  kCloseB = 201,
  kFarB = 202,
  kStandC = 203,
  kCrouchA = 204,
  kCrouchB = 205,
  kSweep = 206,
  kJumpA = 207,
  kJumpB = 208,
  kJumpC = 209,
  // The throw.
  kThrow = 220,
  kThrowFollowThrough = 221,
  // The run's attacks.
  kRunA = 230,
  kRunB = 231,
  kRunC = 232,
  kRunDownA = 233,
  kRunDownB = 234,
  kRunDownC = 235,
  // Specials.
  kAirThrow = 248,
  kAirThrowCarry = 249,
  kFlipKickA = 250,
  kFlipKickB = 251,
  kFlipKickEx = 252,
  kSpecialLanding = 253,
  kProjectileA = 254,
  kProjectileB = 255,
  kProjectileEx = 256,
  kCatchA = 257,
  kGrabEx = 258,
  kSlams = 259,
  kCatchB = 260,
  kCounterStance = 261,
  kCounterAttack = 262,
  // Supers.
  kAirSuper1 = 300,
  kAirSuper2 = 301,
  kAirSuper3 = 302,
  kVolley1 = 303,
  kVolley2 = 304,
  kVolley3 = 305,
  kPull1 = 306,
  kPull2 = 307,
  kPull3 = 308,
  kPullThrough1 = 309,
  kPullThrough2 = 310,
  kPullThrough3 = 311,
  kCounterStrike = 312,
  kSecretSuper = 313,
};

// Sub-objects.
enum : uint16_t {
  kObjectBurst = 400,
  kObjectStrike = 401,
  kObjectStrikeLarge = 402,
  kObjectColumn = 403,
  kObjectColumnBase = 404,
  kObjectColumnHitter = 405,
  kObjectShotA = 406,
  kObjectShotB = 407,
  kObjectEmitterHitter = 408,
  kObjectFlipBurst = 409,
  kObjectShotSpent = 410,
  kObjectShardA = 411,
  kObjectSparkA = 412,
  kObjectShardB = 413,
  kObjectSparkB = 414,
  kObjectShardC = 415,
  kObjectSparkC = 416,
  kObjectEmitter = 417,
  kObjectPullWave = 418,
  kObjectColumnSmall = 419,
  kObjectColumnSmallBase = 421,
  kObjectColumnSmallHitter = 422,
  kObjectColumnLarge = 423,
  kObjectColumnLargeBase = 425,
  kObjectColumnLargeHitter = 426,
};

// The opponent's held poses and the reactions the throws end in.
enum : uint16_t {
  kHeldReaction = 60,
  kLaunchReaction = 63,
  kHeldCaught = 100,
  kHeldTurned = 101,
  kHeldOverhead = 103,
};

// The codes of the reader that are the class's own: the double half circle
// back (160 + button) and the secret motion.
constexpr int16_t kCommandDoubleHalfBack = 160;
constexpr int16_t kCommandSecret = 92;
constexpr int16_t kCommandHeatRelease = CommandDownDown + 2;
constexpr int16_t kCommandCounter = CommandDownDown + 3;

}  // namespace dolvek

class CharacterDolvek : public CharacterCommon {
 public:
  CharacterDolvek(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void CommandRead() override;   // dolvek_select.cpp
  void ActionSelect() override;  // dolvek_select.cpp
  // The class's own state is the shared layer's scratch, burst flag and
  // per-object arrays: the shared FightReset, FightStateAdd and
  // ObjectRemove (over the three arrays) serve it unchanged.

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Move selection (dolvek_select.cpp) ---
  // The normals and the run's attacks by button; true once the selection
  // is over for the tick.
  bool NormalSelect();

  // A hold left before it lets go drops the opponent (dolvek_specials.cpp).
  void HoldCheck();

  // --- Normals, the throw and the run's attacks (dolvek_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void StandC(Tick& tick);
  void Sweep(Tick& tick);
  void RunAttack(Tick& tick);
  void Throw(Tick& tick);
  void ThrowFollowThrough(Tick& tick);

  // --- Specials (dolvek_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  // The heat an EX special spends at its first tick, with its glow.
  void ExCost(Tick& tick);
  // The catch that takes hold of an airborne opponent: the mover goes on
  // at `moverFrame` with frame timer 0.
  void Catch(Tick& tick, uint16_t moverFrame);
  // One step of the carry, on the tick frame c + step began.
  void CarryStep(int step, double knockbackX, double knockbackY, int32_t damage, double prorationFactor);
  // The end of a carry: turned round, falling through the landing.
  void CarryEnd();
  void SpecialLanding(const Tick& tick);
  // Into the landing 253 without a restart.
  void LandingDirect();
  void AirThrow(Tick& tick);
  void AirThrowCarry(Tick& tick);
  void FlipKick(Tick& tick);
  void Projectile(Tick& tick);
  void AntiAirCatch(Tick& tick);
  void GrabEx(Tick& tick);
  void Slams(const Tick& tick);
  void CounterStance(Tick& tick);
  void CounterAttack(Tick& tick);

  // --- Supers (dolvek_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void AirSuper(Tick& tick, int level);
  void Volley(Tick& tick, int level);
  void Pull(Tick& tick, int level);
  void PullThrough1(Tick& tick);
  void PullThrough2(Tick& tick);
  void PullThrough3(Tick& tick);
  // The opponent lifted overhead (frame 1), held (frame 2) and slammed
  // (frame 3) by the pull's follow-throughs, on the tick the frame began.
  void LiftAndSlam(int frameTimerAtTwo, int32_t slamDamage, double slamFactor);
  void SecretSuper(Tick& tick);
  void CounterStrike(Tick& tick);
  // The level 3 flash with its second effect, at (23, -30); the counter
  // strike's flash spends nothing.
  void SecretFlash(Tick& tick, bool spendPower);

  // --- Sub-objects 400..426 (dolvek_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  // The animation step of a sub-object: the next frame at the duration
  // (clearing its hit result unless `clearing` is false). True when the
  // sequence reached its end.
  bool ObjectStep(SubObject& object, const Tick& tick, bool clearing);
  // A child of a sub-object at its x cut to whole pixels and at `y`, facing
  // as the character faces now (protect 0, layer 1).
  void ObjectChild(Tick& tick, uint16_t id, const SubObject& parent, double y, uint8_t blend);
  void OnePass(int index, const Tick& tick);
  void ColumnPiece(int index, Tick& tick, int passes, uint16_t next, uint16_t base);
  void ColumnBase(int index, Tick& tick, int passes, uint16_t hitter);
  void RepeatingHitter(int index, const Tick& tick, int passes);
  void Shot(int index, const Tick& tick, double startVx, double floorVx);
  void EmitterHitter(int index, const Tick& tick);
  void Shard(int index, Tick& tick);
  void Spark(int index, const Tick& tick);
  void Emitter(int index, Tick& tick);
};
