// Bix, roster entry 1: the first character class. Its shared states run on
// the reference movement values; its moves, its own sub-objects and its
// computer player are spread over the files of this folder by family.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/bix/bix_profile.h"

namespace bix {
// Bix's computer player (bix_cpu.cpp): one pass over the character's own
// fields, installable in any class.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kCpuPlayer{&CpuPass};
}  // namespace bix

class CharacterBix : public CharacterCommon {
 public:
  CharacterBix(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side);

  void CommandRead() override;   // bix_select.cpp
  void ActionSelect() override;  // bix_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The speed a super hands to each sub-object it releases, in tenths of a
  // pixel per tick.
  int32_t superObjectSpeed = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // --- Move selection (bix_select.cpp) ---
  // Each returns true when the selection is over for this tick (a move
  // started, or a rule ended it without one).
  bool NormalSelect();

  // --- The glide and the normals 200..214 (bix_normals.cpp) ---
  // True when the current action is one of them and its body ran.
  bool NormalBody(Tick& tick);
  // The row of a normal written in the table most normals are written in.
  static const NormalRow* NormalFind(uint16_t id);
  void Glide(Tick& tick);
  void ForwardHop(Tick& tick);
  void Dive(Tick& tick);
  void DiveRebound(Tick& tick);
  void DiveLanding(Tick& tick);

  // --- The throws 220, 221, 240, 241 (bix_throws.cpp) ---
  bool ThrowBody(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowFollowThrough(Tick& tick);
  void AirThrowSlam(Tick& tick);
  // A throw left before it let go drops the opponent.
  void ThrowHoldCheck();

  // --- The specials 250..263 (bix_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  // The rising strike 250, 252 and its EX form 251.
  void RisingStrike(Tick& tick);
  // The lunge 256, 257 and its EX form 258; the rebound 259 off a lunge
  // that touched the opponent.
  void Lunge(Tick& tick);
  void LungeRebound(const Tick& tick);
  // The dash strike 260, 261 and its EX form 262; the finisher 263 they
  // all end in.
  void DashStrike(Tick& tick);
  void DashFinisher(Tick& tick);

  // --- The supers 300..318 (bix_supers.cpp) ---
  bool SuperBody(Tick& tick);
  // The wave supers from the ground (300..302) and from the air (303..305),
  // the stamps (306..308) and the rushes (315..317), by level 1..3.
  void GroundWave(Tick& tick, int level);
  void AirWave(Tick& tick, int level);
  void Stamp(Tick& tick, int level);
  void Rush(Tick& tick, int level);
  // The secret super 318 and the stars it scatters on its last frames.
  void SecretSuper(Tick& tick);
  void SecretStar(Tick& tick);
  // A wave sub-object (protected) released in front at (+15, dy).
  void WaveRelease(Tick& tick, uint16_t id, int dy);
  // Two stamp sub-objects back to back, one facing each way.
  void StampPair(Tick& tick, uint16_t id, bool wide);

  // --- Bix's own sub-objects 400..421 (bix_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void ShotObject(int index, const Tick& tick);         // 400
  void TrailObject(int index, const Tick& tick);        // 401, 402
  void WaveObject(int index, const Tick& tick);         // 405, 419, 420
  void PillarObject(int index, const Tick& tick);       // 406, 407, 421
  void RisingShotObject(int index, Tick& tick);         // 408
  void FallingShotObject(int index, Tick& tick);        // 409
  void BlastObject(int index, const Tick& tick);        // 410
  void CarrierObject(int index, Tick& tick);            // 414
  void SecretBlastObject(int index, const Tick& tick);  // 415
  void StarObject(int index, const Tick& tick);         // 416, 417
  void BeamObject(int index, const Tick& tick);         // 418
};
