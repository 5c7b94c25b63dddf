// Cubrin, roster entry 23 (extra content): a companion that floats behind
// it for the whole fight and attacks on its cue, a curse its wisps and
// counter blasts lay on the opponent that drains life at a rate set by its
// level, and a stock of up to three charges its stock supers buy and its
// companion supers spend. Its shared states run on gorwen's frame with its
// own numbers; it plays with dolvek's computer player, which never calls
// the companion, the wisps, the stock or the secret.
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/cubrin/cubrin_profile.h"

class CharacterCubrin : public CharacterCommon {
 public:
  CharacterCubrin(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void DrawOverlay() override;
  void CommandRead() override;   // cubrin_select.cpp
  void ActionSelect() override;  // cubrin_select.cpp
  void ActionPre() override;
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The companion's whole-pixel place, written while it follows or makes
  // its own attacks; the companion attacks start only near it.
  int32_t companionX = 0;
  int32_t companionY = 0;
  // 1 while the companion is attacking: no companion attack may start.
  int32_t companionBusy = 0;
  // Sparks the rising spout of the top barrage has let go.
  int32_t sparkCount = 0;
  // The curse: ticks since its last bite (kept from one curse to the
  // next), ticks left, and its level 0..5.
  int32_t curseTick = 0;
  int32_t curseTime = 0;
  int32_t curseLevel = 0;
  // Charges for the companion supers, 0..3.
  int32_t stockCount = 0;
  // Set while the companion's launch super lets its waiting shot go.
  int32_t launchCue = 0;
  // 1 while the trap of the matching special lies out: no second one.
  int32_t airTrapOutA = 0;
  int32_t airTrapOutB = 0;
  int32_t airTrapOutC = 0;
  int32_t groundTrapOutA = 0;
  int32_t groundTrapOutB = 0;
  int32_t groundTrapOutC = 0;

  // What the secret super has hidden or faded for its cut-scene, so that
  // leaving it early brings the display and the music back. Drawing only:
  // it stays out of the fight's state.
  int32_t secretHidden = 0;
  int32_t secretMusicFaded = 0;

  // The curse raised by one of its sub-objects' hits: the full time again,
  // the level up to 5.
  void CurseRaise(int32_t amount);

 protected:
  void LastingObjectsSpawn() override;
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  // The finisher holds the opponent while it lives.
  bool ObjectHolds(int index) const override;

 private:
  // --- Move selection (cubrin_select.cpp) ---
  bool CompanionRowsTry();
  bool CompanionNear() const;
  bool NormalSelect();

  // --- Shared states it plays its own way, normals, throws, specials
  // (cubrin_actions.cpp) ---
  bool StateBody(Tick& tick);
  void FloatingHop(Tick& tick);
  void BackHop(Tick& tick);
  bool NormalBody(Tick& tick);
  void ForwardC(Tick& tick);
  void AirNormal(Tick& tick);
  void GroundThrow(Tick& tick);
  void ThrowHold(Tick& tick);
  void AirThrowHold(Tick& tick);
  bool SpecialBody(Tick& tick);
  void TrapCast(Tick& tick);
  void CompanionCall(Tick& tick);
  void WispCast(Tick& tick);
  void Rising(Tick& tick);
  void AirRising(Tick& tick);
  // An EX special's heat, and its glow dx ahead, 50 up.
  void HeatSpend(Tick& tick, int dx);

  // --- Supers (cubrin_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Flash(Tick& tick, int level, int dy);
  void Counter(Tick& tick);
  void CounterStrike(Tick& tick);
  void Barrage(Tick& tick);
  void StockCharge(Tick& tick);
  void CompanionSuper(Tick& tick);
  void Secret(Tick& tick);
  void SecretFollowUp(Tick& tick);
  // The secret's hiding and music fade brought back once it is left early.
  void SecretLeftCheck();

  // --- Sub-objects 400..452 (cubrin_objects.cpp) ---
  void Companion(int index, Tick& tick);
  void CompanionAttack(int index, Tick& tick);
  void CompanionBig(int index, Tick& tick);
  void LaunchShot(int index, Tick& tick);
  void Trap(int index, Tick& tick);
  int32_t& TrapFlag(uint16_t id);
  void TrapRemove(int index);
  void WispCaster(int index, Tick& tick);
  void WispRelease(int index, Tick& tick);
  void Wisp(int index, Tick& tick);
  void CounterBlast(int index, Tick& tick);
  void Spark(int index, Tick& tick);
  void Ember(int index, const Tick& tick);
  void Spout(int index, Tick& tick);
  void SpoutShot(int index, const Tick& tick);
  void Geyser(int index, Tick& tick);
  void GeyserSpark(int index, const Tick& tick);
  void Finisher(int index, Tick& tick);
  void SecretAura(int index, Tick& tick);
  // One pass: step, removed at the end.
  void Once(int index, const Tick& tick);
  // A spawn from a sub-object's turn at (x, y) with the owner's facing.
  void ObjectSpawnAt(Tick& tick, uint16_t id, double ox, double oy, uint8_t blend, uint8_t layer);
  // The finisher's hit decides the match.
  bool MatchPoint() const;
};
