// EXtilbor, roster entry 12: tilbor's heavier double, a grappler whose grab
// hold leads into chains of supers while the held opponent guesses at a
// button to break free. Once a fight, in the deciding round, at low life
// with a full power gauge, it powers up by itself: from then on until the
// next fight its gauge refills a point a tick, a trail, a tint cycle and an
// aura follow it, and it walks, jumps and dashes faster and plays its free
// states, normals, dash attacks and some specials two ticks a frame faster.
// It plays the shared states as the family built on jask's design does
// (jask_preset.h) and tilbor's computer player (character/cpu_tilbor.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/extilbor/extilbor_profile.h"

class CharacterEXtilbor : public CharacterCommon {
 public:
  // The moves read by more than one file and the poses the grabs hold the
  // opponent in.
  enum : uint16_t {
    kGroundThrow = 220,
    kGroundThrowHold = 221,
    kAirThrow = 248,
    kAirThrowHold = 249,
    kStrongGrab = 250,
    kBackToss = 251,
    kGrab = 252,
    kAirGrab = 253,
    kGrabHold = 254,
    kFollowUp = 255,
    kRelease = 257,
    kEscape = 258,
    kBarrage = 300,
    kCharge = 302,
    kUppercutSuper = 306,
    kLeapSuper = 307,
    kCarrySuper = 318,
    kWaveChain = 319,
    kPowerUp = 320,
  };
  enum : uint16_t {
    kHeldOnBack = 100,
    kHeldLifted = 101,
    kHeldHigh = 103,
    kHeldTurned = 104,
    kHeldSlammed = 105,
    kHeldCaught = 107,
    kHeldOverhead = 118,
    kTossed = 63,
  };
  // The thud both the grabs and the supers play.
  static constexpr uint8_t kSoundThud = 2;
  // Sub-objects.
  enum : uint16_t {
    kFinisherSmall = 400,
    kShotFirst = 401,  // 401..403 by button
    kAuraFirst = 404,  // 404..406 by button
    kUppercutBlast = 407,
    kFinisher = 408,
    kSpark = 409,
    kGlow = 410,
    kImpact = 411,
    kWaveFirst = 412,  // 412..414 by level
    kWaveGround = 415,
    kCarry = 416,
    kCarryLoop = 417,
    kChainWave = 418,
  };
  // Voices.
  static constexpr uint8_t kVoiceShot = 1;
  static constexpr uint8_t kVoiceFinish = 2;
  static constexpr uint8_t kVoiceSpark = 3;
  static constexpr uint8_t kVoiceGlow = 4;

  CharacterEXtilbor(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                    Sound* sound, int8_t side);

  void CommandRead() override;   // extilbor_select.cpp
  void ActionSelect() override;  // extilbor_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // 1 while a finisher 408 lives: the charge sparks and glow go.
  int32_t finishObjectOut = 0;
  // The power mode's tint cycle, 0..144, and the ticks to its next aura.
  int32_t paletteCycle = 0;
  int32_t auraEffectTimer = 0;
  // 1 from the power-up until the next fight.
  int32_t powerMode = 0;
  // Drawing only: the long darkening of the charge and the leap supers is
  // on, to be lifted if the move is left before it lifts it itself.
  int32_t darkenHeld = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  int FrameDuration(int duration) const override;

 private:
  // --- Pieces ---
  // The opponent at (x + dx facing, atY) in `pose`, without a restart (the
  // catches' placements; OpponentPoseAt restarts it).
  void OpponentPutKeep(double dx, double atY, uint16_t pose);
  // The held opponent breaks free: EXtilbor recoils in 258.
  void EscapeStart();
  // The held opponent's guess, read while none is kept: its buttons of the
  // tick, A, B then C, the last winning.
  void GuessRead();
  // The opponent's new presses, A 1, B 2, C 3, the last winning; 0 for none.
  int GuessOfTick() const;
  // A super's flash at (trunc(x) + dx facing, trunc(y) + dy): the freeze,
  // the power, the darkening for `darken` frames and the effect with its
  // sound.
  void Flash(Tick& tick, uint16_t effect, uint8_t sound, int32_t cost, int dx, int dy, int32_t darken);
  // A sub-object at (trunc(x) + dx facing, trunc(y) + dy) facing `f`.
  void Spawn(Tick& tick, uint16_t id, int dx, int dy, int8_t f, uint8_t blend, uint8_t layer, int32_t protect);
  // An effect 0 spark at (trunc(x) + dx facing, trunc(y) + dy).
  void Spark(Tick& tick, int dx, int dy, uint8_t sound = kRequestNone);
  // The opponent launched out of a hold in reaction 63.
  void OpponentRelease(double kx, double ky);
  // The long darkening lifted.
  void DarkenEnd();
  // The end of the specials: stand, or crouch down with down held.
  void EndStandOrCrouchDown();

  // --- Normals, dash attacks, the shared throws (extilbor_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void GroundNormal(const Tick& tick);
  void AirNormal(const Tick& tick);
  void DashAttack(const Tick& tick);

  // --- Specials (extilbor_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void GrabReach(Tick& tick);
  void StrongGrab(Tick& tick);
  void GrabHold(const Tick& tick);
  void FollowUp(Tick& tick);
  void Release(const Tick& tick);
  void Escape(const Tick& tick);
  void Projectile(Tick& tick);
  void Advancing(Tick& tick);

  // --- Supers (extilbor_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void PowerUp(Tick& tick);
  void RushGrab(Tick& tick);
  void Catch(Tick& tick);
  void GroundWave(Tick& tick);
  void WaveAt(Tick& tick, uint16_t wave);
  void Barrage(Tick& tick);
  void Charge(Tick& tick);
  void SparksAt(Tick& tick, int dx, int dy);
  void UppercutSuper(Tick& tick);
  void LeapSuper(Tick& tick);
  void CarrySuper(Tick& tick);
  void WaveChain(Tick& tick);

  // --- Sub-objects (extilbor_objects.cpp) ---
  void PlayOut(int index, const Tick& tick, bool clearing);
  void AdvancingAura(int index, const Tick& tick);
  void FinisherObject(int index, const Tick& tick);
  void SparkObject(int index, const Tick& tick);
  void CarryObject(int index, const Tick& tick);
};
