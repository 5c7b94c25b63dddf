// Hoskel, roster entry 10: a fighter whose whole move set is shaped by one
// number, its power level from 0 to 9. Two charges raise it, every get-up
// from a knock-down lowers it, and some thirty moves read it to add hits,
// shorten frames or open further stages; it lasts from round to round, so a
// fight is a running account of how often hoskel charged and how often it
// went down. Its balls are kicked by the special that threw them, its
// bombs go off on a timer, its flights steer with two escorts, and its
// stance branches into lobs, lunges, steps and a charge of its own. Its
// shared states run on gorwen's frame with hoskel's differences.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/hoskel/hoskel_profile.h"

namespace hoskel {
// Hoskel's computer player (hoskel_cpu.cpp), opening with the frame every
// class's player shares; it reads the power level bound as the stance.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);

inline constexpr uint16_t ActionIdPowerUp = 259;
inline constexpr uint16_t ActionIdStance = 268;
inline constexpr uint16_t ActionIdStancePowerUp = 271;
inline constexpr uint16_t ActionIdPowerFeint = 280;
inline constexpr int16_t CommandSecret = 97;

inline constexpr int32_t kLevelStart = 3;
inline constexpr int32_t kLevelMax = 9;
}  // namespace hoskel

class CharacterHoskel : public CharacterCommon {
 public:
  CharacterHoskel(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void DrawOverlay() override;
  void CommandRead() override;   // hoskel_select.cpp
  void ActionSelect() override;  // hoskel_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The power level, 0 to 9: 3 at the start of every fight, up by one at
  // the height of each charge, down by one at each get-up. It lasts from
  // round to round.
  int32_t powerLevel = hoskel::kLevelStart;
  // Where the escorts of the flying supers are, whole pixels, written by
  // the escorts every tick so their hit pieces ride with them.
  int32_t upperEscortX = 0;
  int32_t lowerEscortX = 0;
  int32_t upperEscortY = 0;
  int32_t lowerEscortY = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  void CommonStateStep(Tick& tick) override;

 private:
  // The shared states' values with the walk read from the level.
  MovementValues movement_;

  // --- Shared states played hoskel's way (character_hoskel.cpp) ---
  bool StateBody(Tick& tick);
  void LowHop(Tick& tick);
  void BackHop(Tick& tick);
  void AirDash(Tick& tick, bool forward);
  void AirDashLanding(Tick& tick);

  // --- Move selection (hoskel_select.cpp) ---
  bool DashRowSelect();
  bool NormalSelect();

  // --- Normals and throws (hoskel_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void GroundNormal(Tick& tick);
  void AirNormal(Tick& tick);
  void FarB(Tick& tick);
  void StandC(Tick& tick);
  void ForwardB(Tick& tick);
  void AirCAfterFarB(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowFollowThrough(Tick& tick);
  void AirThrowHold(Tick& tick);

  // --- Specials and the stance (hoskel_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void BallThrow(Tick& tick);
  void Charge(Tick& tick);
  void Uppercut(Tick& tick);
  void RisingStrike(Tick& tick);
  void Spin(Tick& tick);
  void Punches(Tick& tick);
  void Stance(Tick& tick);
  bool StanceChain(bool all);
  void StanceA(Tick& tick);
  void StanceB(Tick& tick);
  void StanceC(Tick& tick);
  void StanceLowC(Tick& tick);
  void StanceStep(Tick& tick);

  // --- Supers (hoskel_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void BombSuper(Tick& tick);
  void FlightSuper(Tick& tick);
  void Rush(Tick& tick);
  void Bounce(Tick& tick);

  // --- Sub-objects (hoskel_objects.cpp) ---
  void Launcher(int index, const Tick& tick);
  void Ball(int index, Tick& tick);
  void Bomb(int index, Tick& tick);
  void Explosion(int index, Tick& tick);
  void Spark(int index, Tick& tick);
  void Escort(int index, Tick& tick);
  void HitPiece(int index, const Tick& tick);
  void ThrownPiece(int index, const Tick& tick);
  void LobbedPiece(int index, const Tick& tick);
  void PlayOut(int index, const Tick& tick);
  static void DropToGround(SubObject& s);

  // --- Pieces of hoskel's bodies ---
  // The swings, the stamp of a landing, and its dust.
  static constexpr uint8_t kSoundSwing = sfx::kSwing;
  static constexpr uint8_t kSoundLightSwing = sfx::kLightSwing;
  static constexpr uint8_t kSoundThud = 7;
  static constexpr uint16_t kEffectStamp = 3;
  // Whole pixels, toward zero.
  static double Whole(double v);
  // frameTimer + 1; the frame ends at its duration or once frameTimer
  // reaches `cut`, whichever comes first (kNoCut: at its duration).
  static constexpr int kNoCut = 0x7fffffff;
  bool AdvanceCut(const Tick& tick, int cut, bool& ended);
  // A sub-object of hoskel at (trunc(x) + dx f, trunc(y) + dy) with the
  // descriptor's blend, layer and shadow as given.
  void Spawn(Tick& tick, uint16_t id, int dx, int dy, uint8_t blend, uint8_t layer, uint8_t shadow);
  // An effect at (trunc(x) + dx f, trunc(y) + dy), additive in front, as
  // most of hoskel's flashes are.
  void Flash(Tick& tick, uint16_t type, int dx, int dy, uint8_t sound = kRequestNone);
  void PowerGain(int amount) { power = static_cast<int16_t>(power + amount); }
};
