// Tilbor, roster entry 0: a fighter with two forms. Each form has its own
// pattern file, move list and bodies; the first form enters the second with
// three specials and three supers that throw an object away as they change,
// and the second form returns only by picking that object up again when it
// comes to rest (or with the next fight). A timed buff, started by a super
// of the first form, keeps tilbor armoured and unable to guard, and shows as
// a bar beside the life bar. The form, the buff and the thrown object last
// from round to round. The moves, sub-objects and selection are spread over
// the files of this folder; its computer player is shared
// (character/cpu_tilbor.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/tilbor/tilbor_ids.h"
#include "characters/tilbor/tilbor_profile.h"

class CharacterTilbor : public CharacterCommon {
 public:
  // The numbers of the shared states in the first and the second form
  // (tilbor_states.cpp).
  static const MovementValues kFormMovement[2];

  // What the buff timer starts at and the bar shows full.
  static constexpr int32_t kBuffFull = 3000;

  CharacterTilbor(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  // The buff's bar beside the life bar, while the buff runs.
  void DrawOverlay() override;
  void CommandRead() override;   // tilbor_select.cpp
  void ActionSelect() override;  // tilbor_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // Ticks of the buff left (0: none).
  int32_t buffTimer = 0;
  // 1 while the second form's move list applies: the selection, the
  // command reader and the computer player read it. It changes with the
  // tables (formFlag), in the same tick.
  int32_t inSecondForm = 0;
  // Where the object a form-changing super threw is, in whole pixels, while
  // it flies; thrownY is 0 once it has landed.
  int32_t thrownX = 0;
  int32_t thrownY = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  bool AltActionBody(Tick& tick) override;
  bool AltObjectBody(int index, Tick& tick) override;

 private:
  // --- Move selection (tilbor_select.cpp) ---
  bool FormSuperSelect();
  bool LeapSelect();
  bool NormalSelect();

  // --- The pieces the throws and blows are made of (tilbor_moves.cpp) ---
  // The opponent put at (x + dx facing, y + dy) into the held pose `pose`
  // (its restart after), as a throw carries it.
  void OpponentPose(double dx, double dy, uint16_t pose);
  // The same at a height of its own.
  void OpponentPoseAt(double dx, double atY, uint16_t pose);
  // An effect at the whole-pixel point (px, py) with the character's facing.
  void EffectPoint(Tick& tick, uint16_t type, double px, double py, uint8_t blend, uint8_t layer,
                   uint8_t sound = kRequestNone);

  // --- The first form's normals, throws and dash attacks
  // (tilbor_moves.cpp) ---
  bool MoveBody(Tick& tick);
  void GroundNormal(const Tick& tick, const tilbor::GroundNormalRow& row);
  void AirNormal(const Tick& tick, const tilbor::AirNormalRow& row);
  void DashAttack(const Tick& tick, const tilbor::DashAttackRow& row);
  // The throws of both forms: the same bodies with each form's frame of
  // contact and damage.
  void GroundThrow(Tick& tick);                   // 220
  void GroundThrowHold(const Tick& tick);         // 221
  void AirThrow(Tick& tick, uint16_t reachFrame, uint16_t missFrame);  // 248
  void AirThrowHold(const Tick& tick, int32_t damage);  // 249
  void CommandGrab(Tick& tick);                   // 250, 263, 264

  // --- The first form's specials and supers (tilbor_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void GrabHold(Tick& tick);       // 251
  // The hold's frames, in both forms: the opponent round tilbor's back on
  // frames 1 to 4, tossed with (tossX, tossY) as frame 5 begins.
  void GrabHoldStep(const Tick& tick, double tossX, double tossY);
  void Uppercut(Tick& tick);       // 252, 306
  // The uppercut's blow on an opponent low in the air.
  void UppercutBlow(Tick& tick, double extraPush, int32_t damage);
  void GrabStrike(const Tick& tick);  // 262
  void Rush(Tick& tick);           // 253..255
  void Leap(Tick& tick);           // 256..258, and their tails
  void Scatter(Tick& tick);        // 259, 260
  void StrongScatter(Tick& tick);  // 261
  void PickUp(const Tick& tick);   // 299
  // A piece: id 409 + Random(0, 1), spawned at (x + dx facing, y).
  void PieceSpawn(Tick& tick, int dx);
  bool SuperBody(Tick& tick);
  void Blow(Tick& tick);           // 300..302
  void Buff(Tick& tick);           // 307
  void Throwaway(Tick& tick);      // 308..310, and their tails

  // --- The second form's actions (tilbor_second.cpp) ---
  void SecondGroundNormal(const Tick& tick, const tilbor::SecondNormalRow& row);
  void SecondLunge(const Tick& tick);                  // 203
  void SecondAirNormal(const Tick& tick, const tilbor::SecondNormalRow& row);
  void SecondDashAttack(const Tick& tick, const tilbor::DashAttackRow& row);
  void SecondGrabHold(const Tick& tick);               // 251
  void RushingSuper(Tick& tick);                       // 303..305
  // The air jump cancel of the second form: the facing first.
  bool SecondAirJumpCancel();

  // --- Sub-objects (tilbor_objects.cpp) ---
  bool PieceBody(int index, Tick& tick, bool second);
  void Piece(int index, Tick& tick, bool second);          // 405..408
  void Shard(int index, const Tick& tick);                 // 409
  void Scatterer(int index, Tick& tick);                   // 429
  void Sparkle(int index, const Tick& tick);               // 427
  void BuffObject(int index, Tick& tick);                  // 431
  void PlayOnce(int index, const Tick& tick);              // 402 (first form), 411, 412
  void ThrownObject(int index, Tick& tick);                // 400, 413
  void Glitter(int index, Tick& tick);                     // 401
  void Bouncing(int index, const Tick& tick);              // 403, 424
  void Resting(int index, const Tick& tick);               // 404
  void SuperThrown(int index, Tick& tick);                 // 419, 420, 428
  void ThrownGlow(int index, Tick& tick);                  // 423
  void Blast(int index, Tick& tick, int chance);           // 402, 421, 422, 425, 426
  void Column(int index, Tick& tick);                      // 414
  // Effect 34 thrown off the object's point.
  void GlitterEffect(int index, Tick& tick);
  // With Random(0, 100) below `chance`, sparkle 427 near the object.
  void SparkleChance(int index, Tick& tick, int chance);
  // A sub-object at (px, py) with the character's facing; the descriptor's
  // other fields as they stand.
  void ObjectPoint(Tick& tick, uint16_t id, double px, double py, uint8_t blend, uint8_t layer);
  // Keeps an object between the walls; true when it was at one.
  static bool Walls(SubObject& object);
  void StepArmingOn1And5(SubObject& object, const Tick& tick);
};
