// Vut, roster entry 11: a fighter with two stances. The stance picks one of
// two complete move lists, part of the commands and the computer player's
// rules; only the stance change on button D (move 270) flips it, an icon
// beside the life bar shows it, and it lasts from round to round until the
// next fight. The shared states run vut's own numbers (its walk and jump
// change with the stance) and its forward dash is a run that slides to a
// stop. The moves, sub-objects and computer player are spread over the files
// of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/vut/vut_profile.h"

namespace cpu {
struct Distances;
}

class CharacterVut : public CharacterCommon {
 public:
  // The secret motion of stance 1: B, an empty entry, A, down, A, B.
  static constexpr int16_t kCommandSecretVut = CommandSecret + 4;

  CharacterVut(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side);

  // Clears the per-action values; the stance and the burst flag stay.
  void SequenceRestart() override;
  // The stance icon beside the life bar.
  void DrawOverlay() override;
  void CommandRead() override;   // vut_select.cpp
  void ActionSelect() override;  // vut_select.cpp
  void CpuThink() override;      // vut_cpu.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // Per-action values a move builds up (a speed, a count in ticks, an
  // oscillator), and the two cues between the hold of the stance-1 secret
  // and its sub-objects. Cleared at every action change.
  double actionRealA = 0;
  double actionRealB = 0;
  // 0 or 1: which move list, command set and computer rules are in use.
  int32_t stance = 0;

  // The numbers of the shared states in stance 0 and in stance 1.
  static const MovementValues kStanceMovement[2];

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  // The shared states run on the value set of the stance (vut_states.cpp).
  void CommonStateEnter(Tick& tick) override;
  void CommonStateStep(Tick& tick) override;

 private:
  // The opponent held by a move vut has left drops (vut_throws.cpp).
  void HoldLostCheck();

  // --- Move selection (vut_select.cpp) ---
  bool HeatReleaseSelect();
  bool SecretSelect();
  bool CommandMoveSelect();
  bool DashesSelect();
  bool AirJumpUpTapSelect();
  bool ButtonSelectStance0();
  bool ButtonSelectStance1();
  bool StanceChangeSelect();

  // --- Normals, dash attacks and the dive (vut_normals.cpp) ---
  struct GroundNormalRow;
  struct AirNormalRow;
  struct DashAttackRow;
  bool NormalBody(Tick& tick);
  void GroundNormal(const Tick& tick, const GroundNormalRow& row);
  void AirNormal(const Tick& tick, const AirNormalRow& row);
  void DashAttack(const Tick& tick, const DashAttackRow& row);
  // The momentum a ground normal keeps from the run.
  void RunMomentum(double deceleration, bool whileRunning);
  bool StanceOneAirJumpCancel(bool cleanOnly);
  void Sweep(const Tick& tick);       // 206
  void Lunge(const Tick& tick);       // 225
  void Dive(const Tick& tick);        // 223
  void DiveLanding(const Tick& tick); // 224
  void DashSweep(const Tick& tick);   // 235

  // --- Throws (vut_throws.cpp) ---
  bool ThrowBody(Tick& tick);
  void GroundThrow(Tick& tick);  // 220
  void ThrowHold(Tick& tick);    // 221
  void HoldPlace();
  void AirThrowSlam(Tick& tick); // 249

  // --- Specials (vut_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  // EX moves pay their heat on their first tick and flash.
  void ExStart(Tick& tick);
  void StanceChange(const Tick& tick);   // 270
  void RisingAttack(Tick& tick);         // 250..252
  void RisingLanding(const Tick& tick);  // 253
  void GroundStrike(const Tick& tick);   // 254
  void Rush(Tick& tick);                 // 256
  void ColumnBurst(Tick& tick);          // 255
  void HoppingCharge(Tick& tick);        // 258..260
  void HoveringVolley(Tick& tick);       // 261..263
  void ThrownShot(Tick& tick);           // 264..266
  void Eruption(Tick& tick);             // 267..269

  // --- Supers (vut_supers.cpp) ---
  bool SuperBody(Tick& tick);
  // The flash of a level 1..3 super with its effect at an offset.
  void Flash(Tick& tick, int level, int dx, int dy);
  void FallingObjects(Tick& tick, int level);  // 303..305
  void Barrage(Tick& tick, int level);         // 309, 310
  void BindingShot(Tick& tick);                // 311
  void AerialShot(Tick& tick, int level);      // 306..308
  void TripleVolley(Tick& tick, int level);    // 312..314

  // --- Secret supers (vut_secret.cpp) ---
  bool SecretBody(Tick& tick);
  void SecretFlash(Tick& tick, int dx, int dy);
  void FinisherFlash(Tick& tick, int dx, int dy);
  void SecretRush(Tick& tick);        // 315
  void ChainLink(const Tick& tick);   // 316..322
  void LeapFinisher(Tick& tick);      // 323
  void BeamFinisher(Tick& tick);      // 324
  void SecretGrab(Tick& tick);        // 330
  void SecretHold(Tick& tick);        // 331
  void SecretHoldSpawns(Tick& tick);

  // --- Spawning ---
  // A sub-object at (x, y) with the given facing, blend and layer; protect,
  // shadowOn and the descriptor's other fields as they stand.
  void ObjectPut(Tick& tick, uint16_t id, double x, double y, int8_t objectFacing, uint8_t blend, uint8_t layer);
  // An effect at (x, y); mirrored and the other fields as they stand.
  void EffectPut(Tick& tick, uint16_t type, double x, double y, uint8_t blend, uint8_t layer, uint8_t sound);

  // --- Sub-objects (vut_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void DriftShot(int index, const Tick& tick, bool fromOscillator);  // 404, 444
  void ThrownShotObject(int index, const Tick& tick);                // 405
  void TurnedShotObject(int index, const Tick& tick);                // 406
  void PlayOnce(int index, const Tick& tick);                        // 407, 419, 446..449, 451
  void ColumnTip(int index, const Tick& tick);                       // 409
  void ColumnSegment(int index, Tick& tick);                         // 410
  void FallingObject(int index, Tick& tick);                         // 411..413
  void Fragment(int index, const Tick& tick);                        // 414..417
  void AerialShotObject(int index, Tick& tick);                      // 418, 424, 425
  void VolleyObject(int index, const Tick& tick);                    // 426
  void ColumnMarker(int index, Tick& tick);                          // 422
  void HoldStrike(int index, const Tick& tick);                      // 427..431, 434..438, 441
  void RisingStrike(int index, const Tick& tick);                    // 432, 433
  void FinalStrike(int index, Tick& tick);                           // 439
  void Rising(int index, const Tick& tick);                          // 440, 443
  void Beam(int index, const Tick& tick);                            // 442
  void Aura(int index, const Tick& tick);                            // 445
  void SlamPiece(int index, const Tick& tick, double vx, double vy); // 450, 452
  void EruptionObject(int index, Tick& tick);                        // 453
  void HoldMark(int index, const Tick& tick);                        // 454

  // --- The computer player (vut_cpu.cpp) ---
  bool CpuHitStun(const cpu::Distances& d);
  bool CpuJustGuardCounter(const cpu::Distances& d);
  bool CpuJustGuardSpecials(const cpu::Distances& d);
  bool CpuAirJustGuard(const cpu::Distances& d);
  bool CpuAnswerJustGuard();
  bool CpuJumpPlan();
  bool CpuDashPlans();
  bool CpuDivePlan();
  bool CpuFollowUp(const cpu::Distances& d);
  bool CpuNeutral(const cpu::Distances& d);
  bool CpuMovement(const cpu::Distances& d);
};
