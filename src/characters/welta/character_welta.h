// Welta, roster entry 19: the ladder's last opponent when the extra content
// is there, never on the select grid. On the ground it walks without
// breaking its stride; in the air the stick alone starts up to two air
// actions a jump (a further jump, an air move, a drop) once an air
// sequence has run a while, and every air sequence ends in a slow
// float-fall. Its specials send waves along the ground, a slowing shot and
// a fan of homing shards; its supers rain pieces across the screen, burst
// on the ground or in the air, and its secret super holds the opponent in a
// long staged sequence. Its shared states run on gorwen's frame with its
// own values; its moves, sub-objects, selection and computer player are
// spread over the files of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/welta/welta_profile.h"

namespace welta {
// Moves more than one of welta's files names.
inline constexpr uint16_t kActionGroundBurst = 303;
inline constexpr uint16_t kActionSecretSuper = 309;
}  // namespace welta

class CharacterWelta : public CharacterCommon {
 public:
  static const MovementValues kMovement;

  CharacterWelta(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                 Sound* sound, int8_t side);

  // Leaving the secret super before its last blow ends its darkening and
  // shows the other sub-objects again; leaving it before its end frees the
  // opponent from what it put on it.
  void SequenceRestart() override;  // welta_supers.cpp
  void GroundControl() override;    // welta_air.cpp
  void CommandRead() override;    // welta_select.cpp
  void ActionSelect() override;   // welta_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // Ticks an air sequence runs before the stick may start an air action
  // from it.
  int32_t airActionDelay = 60;
  // The computer player's timers (welta_cpu.cpp): 180 while welta is hit,
  // held or guarding, then counting down, keeping the close-range rules
  // off; and a pause of the air-stick rules. Both last from round to round.
  int32_t cpuHurtCooldown = 0;
  int32_t cpuAirPause = 0;
  // The burst flag of the crumpling reactions is the shared debrisActive.
  // 1 while the secret super darkens the stage for its long hold; drawing
  // only, so it stays out of the fight's state.
  int32_t secretDarkening = 0;
  // What the secret super has put on the opponent for its own length, as
  // bits: its blows' freeze or its guard against a knock-out (1), the
  // freeze that holds it in place (2). Its own ends clear them and leave
  // them to run as they are; any other way out lifts them.
  int32_t secretKeeps = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Air states, hops and the shared states played welta's way
  // (welta_air.cpp) ---
  bool StateBody(Tick& tick);
  // The stick's air actions; true when the tick's body ends there.
  bool AirActionCheck(bool floatFall);
  void AirMove(Tick& tick);
  void Fall(Tick& tick);
  void FloatFall(Tick& tick);
  // The landing of the air sequences: on frames past 3 for the air moves,
  // on any frame for the falls; true when it landed.
  bool AirLand(bool facing);
  void HopForward(Tick& tick);
  void HopBack(Tick& tick);
  void DashBrake(Tick& tick);

  // --- Normals and specials (welta_moves.cpp) ---
  bool MoveBody(Tick& tick);
  void GroundNormal(Tick& tick);
  void CrouchingC(Tick& tick);
  void AirNormal(Tick& tick);
  // The blow every palm strike deals on frame 4: on the ground with its
  // dust and ending in the stand, in the air ending in the fall.
  void PalmBlow(Tick& tick, bool grounded, bool flash);
  void PalmStrike(Tick& tick);
  void AirPalmStrike(Tick& tick);
  void HeatPalmStrike(Tick& tick);
  void RisingHit(Tick& tick);
  void RisingBarrage(Tick& tick);
  void RisingLanding(Tick& tick);
  // The landing of the rising hits: into 259; true when it landed.
  bool RisingLand();
  void WaveSpecial(Tick& tick);
  void ShotSpecial(Tick& tick);
  void ShardSpecial(Tick& tick);
  // The glow of an EX move and its heat.
  void HeatGlow(Tick& tick);
  // A sub-object of welta's at (px, py) with its facing, protected; the
  // descriptor's other fields as this tick's earlier spawns left them.
  void Spawn(Tick& tick, uint16_t id, double px, double py, uint8_t blend = 2, uint8_t layer = 1);

  // --- Supers (welta_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Rain(Tick& tick);
  void GroundBurst(Tick& tick);
  void AirBurst(Tick& tick);
  void SecretSuper(Tick& tick);
  void SecretStep(Tick& tick);
  void StandStill(Tick& tick);
  // The flash every super opens with: the freeze, the power, the darkening
  // and the level 3 flash at (trunc(x) + dx facing, trunc(y) + dy).
  void Flash(Tick& tick, int16_t freeze, int32_t darken, int dx, int dy);
  // A piece of the secret super at exactly (px, py), facing +1, moving
  // through the freeze.
  void SecretPieceSpawn(Tick& tick, uint16_t id, double px, double py, uint8_t layer);

  // --- Sub-objects 400..448 (welta_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  bool OnePass(int index, const Tick& tick);
  void Wave(int index, Tick& tick);
  void Impact(int index, const Tick& tick);
  // Removed unless the owner is in `move`, else kept at the owner's place.
  // True when it was removed.
  bool Attached(int index, uint16_t move);
  // Attached to `move` for one pass of its sequence.
  void AttachedPass(int index, uint16_t move, const Tick& tick);
  void Shot(int index, const Tick& tick);
  void RainPiece(int index, const Tick& tick);
  void Flank(int index, const Tick& tick);
  void AirBurstPiece(int index, const Tick& tick);
  void ShardSource(int index, Tick& tick);
  void Shard(int index, Tick& tick);
  void EdgeSpark(int index, Tick& tick);
  void EdgeRider(int index, const Tick& tick);
  void SecretScreen(int index, const Tick& tick);
  void SecretPiece(int index, const Tick& tick, int lastFrame);
  void SecretCounter(int index, Tick& tick);
  // Step, loop or remove by the end rule.
  enum class End : uint8_t { Remove, Loop, LoopTwo };
  bool ObjectStepEnd(int index, const Tick& tick, End end);
};
