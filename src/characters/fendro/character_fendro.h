// Fendro, roster entry 24: the ladder's last opponent, never on the select
// grid. It flies on button D for up to 1000 ticks, steered in four
// directions; it reads the widest set of motions of the roster, throws
// shots that catch the opponent and carry it off, and its supers drop an
// object on the opponent and play a scene with it, or leap into a long
// staged super. Its moves, sub-objects and selection are spread over the
// files of this folder by family; its computer player is shared with the
// class built on its moves (character/cpu_fendro.h).
#pragma once

#include <cstdint>

#include "character/character_common.h"
#include "characters/fendro/fendro_profile.h"

class CharacterFendro : public CharacterCommon {
 public:
  // The movement values of the shared states (fendro_states.cpp).
  static const MovementValues kMovement;

  CharacterFendro(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                  Sound* sound, int8_t side);

  void CommandRead() override;   // fendro_select.cpp
  void ActionSelect() override;  // fendro_select.cpp
  void FightReset() override;
  void FightStateAdd(FightStateHasher& hasher) const override;

  // The stage of a scene super, shared with its dropped object 440: 0 idle,
  // 1 the object struck, 2 a turn of the scene running, 3 an escape and 4 a
  // finish drawn, 5 the finishing blow landed.
  int32_t cutSceneStage = 0;
  // 1: a cue shot of the scene reached the held opponent; 440 reads and
  // clears it.
  int32_t cutSceneCue = 0;
  // The facing the throw's carrier writes on every tick and its two
  // runners take as theirs; 0 until the first such throw of a fight.
  int32_t objectLink = 0;
  // 1 once a shot of the volley hit: the others show the catch too.
  int32_t volleyHit = 0;
  // Ticks of flight left; 0 when no flight runs, -1 after a flight that
  // ran out or was ended with D (a new one may then start in the air).
  int32_t flightTime = 0;
  // The burst flag of the crumpling reactions is the shared debrisActive.

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;
  // A catching shot that caught the opponent holds it until the shot ends;
  // the throw's carrier from its pickup to the throw-off.
  bool ObjectHolds(int index) const override;

 private:
  // --- Move selection (fendro_select.cpp) ---
  bool DashRowSelect();
  bool NormalSelect();

  // --- Shared states played fendro's own way, and the flight
  // (fendro_states.cpp) ---
  bool StateBody(Tick& tick);
  void Hover(Tick& tick);
  void FlightMove(Tick& tick);
  void Dash(Tick& tick);
  void DashBrake(const Tick& tick);
  void BackHop(const Tick& tick);
  void AirDashStraight(Tick& tick);
  // An air move ending: the fall, or back to hovering while the flight
  // still has time.
  void AirEnd();
  // A shared air state that has just fallen goes back to hovering instead
  // while the flight still has time (its restart already made).
  void HoverIfFlying();

  // --- Normals, the throw and the dash attacks (fendro_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void AirNormal(Tick& tick, const NormalRow& row);
  void Slide(Tick& tick);
  void Throw(Tick& tick);
  void ThrowFollowThrough(Tick& tick);
  void DashAttack(Tick& tick);

  // --- Specials (fendro_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void ExCost(Tick& tick);
  void VolleyLaunch(Tick& tick);
  void ShotSpecial(Tick& tick);
  void AirShotSpecial(Tick& tick);
  void WaveSpecial(Tick& tick);
  void Burst(Tick& tick);
  void Rising(Tick& tick);
  void RisingStrong(Tick& tick);

  // --- Supers (fendro_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void Flash(Tick& tick, int level, int dx, int dy, bool overlaid);
  void Salvo(Tick& tick);
  void Drop(Tick& tick);
  void Scene(Tick& tick);
  void SceneStep();
  void Leap(Tick& tick);
  void LongSuper(Tick& tick);
  void Chain(Tick& tick);

  // --- Sub-objects of the moves (fendro_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void AttachedObject(int index, const Tick& tick);
  void VoiceObject(int index, const Tick& tick);
  void GroundWave(int index, Tick& tick);
  void Stampede(int index, const Tick& tick);
  void CatchingShot(int index, const Tick& tick);
  void FanShot(int index, const Tick& tick);
  void ChainPiece(int index, Tick& tick);
  void Carrier(int index, Tick& tick);
  void Runner(int index, const Tick& tick);
  void TrioStep(SubObject& object, const Tick& tick);
  // A live sub-object of this id is in the ring.
  bool ObjectLives(uint16_t id) const;
  // A sub-object removed after its last frame: true when it was.
  bool StepOrRemove(int index, const Tick& tick);

  // --- Sub-objects of the scene supers and the long super
  // (fendro_scene_objects.cpp) ---
  bool SceneObjectBody(int index, Tick& tick);
  void Backdrop(int index, const Tick& tick);
  void Riser(int index, const Tick& tick);
  void LongShot(int index, const Tick& tick);
  void Seizer(int index, const Tick& tick);
  void Dropped(int index, Tick& tick);
  void Companion(int index, const Tick& tick);
  void CueShot(int index, Tick& tick);
};
